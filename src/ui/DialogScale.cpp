// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogScale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zelmora {

namespace {

// The desktop's own type, which Qt's dialogs are drawn for: every measure of the style grows as
// the dialog's type grows beyond it.
constexpr double kDesktopTypePixels = 12;
// Qt's narrowest button with words, in the desktop's pixels.
constexpr int kDesktopButtonWidth = 80;
// Marks a widget whose icon size has been scaled already.
constexpr const char* kScaledMark = "zelmoraDialogScaled";

bool scalesWithType(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonIconSize:
    case QStyle::PM_SmallIconSize:
    case QStyle::PM_LargeIconSize:
    case QStyle::PM_IconViewIconSize:
    case QStyle::PM_ListViewIconSize:
    case QStyle::PM_ToolBarIconSize:
    case QStyle::PM_TabBarIconSize:
    case QStyle::PM_MessageBoxIconSize:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_HeaderMargin:
    case QStyle::PM_HeaderMarkSize:
    case QStyle::PM_HeaderGripMargin:
    case QStyle::PM_TabBarTabHSpace:
    case QStyle::PM_TabBarTabVSpace:
    case QStyle::PM_TabBarScrollButtonWidth:
    case QStyle::PM_ToolBarItemSpacing:
    case QStyle::PM_ToolBarItemMargin:
    case QStyle::PM_ToolBarSeparatorExtent:
    case QStyle::PM_ToolBarExtensionExtent:
    case QStyle::PM_SplitterWidth:
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuScrollerHeight:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_SizeGripSize:
    case QStyle::PM_TreeViewIndentation:
    case QStyle::PM_MenuButtonIndicator:
    case QStyle::PM_SpinBoxSliderHeight: return true;
    default: return false;
    }
}

// The application's style with every measure that goes with the type grown by `factor`; it
// follows a dialog's widgets as they are made, and deletes itself with the dialog.
class ScaledStyle final : public QProxyStyle {
public:
    ScaledStyle(double factor, const QFont& type)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())),
          factor_(factor),
          type_(type)
    {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        return scalesWithType(metric) && base > 0 ? scaled(base) : base;
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        // Qt's smallest button with words is 80 desktop pixels wide, whatever its type.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (type == CT_PushButton && button && !button->text.isEmpty())
            size.setWidth(std::max(size.width(), scaled(kDesktopButtonWidth)));
        return size;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Words on the buttons, no pictures before them.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        widget->installEventFilter(this);
        // A window of the dialog (a menu, the list of a choice, a question) takes no type from it.
        if (widget->isWindow() && widget->font() != type_) widget->setFont(type_);
        if (widget->property(kScaledMark).toBool()) return;
        widget->setProperty(kScaledMark, true);
        // Limits set in pixels for the desktop's type, such as the file dialog's 22-pixel tool
        // buttons, grow with it; a window keeps the size its maker gave it.
        if (!widget->isWindow()) {
            const QSize most = widget->maximumSize();
            widget->setMaximumSize(most.width() < QWIDGETSIZE_MAX ? scaled(most.width()) : QWIDGETSIZE_MAX,
                                   most.height() < QWIDGETSIZE_MAX ? scaled(most.height()) : QWIDGETSIZE_MAX);
            widget->setMinimumSize(widget->minimumSize() * factor_);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Words alone on a dialog's buttons, whatever the desktop's habit.
            if (qobject_cast<QPushButton*>(button) && qobject_cast<QDialogButtonBox*>(button->parentWidget()))
                button->setIcon(QIcon());
            // An icon size set for the desktop's type; one left to the style has grown already.
            const int ordinary = pixelMetric(PM_ButtonIconSize, nullptr, button);
            if (!button->icon().isNull() && button->iconSize().width() < ordinary)
                button->setIconSize(button->iconSize() * factor_);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            const int side = pixelMetric(PM_SmallIconSize, nullptr, view);
            view->setIconSize(QSize(side, side));
        }
    }

    void unpolish(QWidget* widget) override
    {
        widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }

protected:
    // A widget made later in the dialog (the pages of its options, a menu, the printer's
    // properties) takes the style as soon as Qt has polished it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
            if (child && child->style() != this) adopt(child);
        }
        // A dialog that grows (the print dialog showing its options) stays on the screen.
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            keepOnScreen(window);
        return QProxyStyle::eventFilter(watched, event);
    }

public:
    void adopt(QWidget* widget)
    {
        widget->setStyle(this);
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->style() != this) adopt(child);
    }

private:
    static void keepOnScreen(QWidget* window)
    {
        if (!window->isVisible() || !window->screen()) return;
        const QRect room = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (room.contains(frame)) return;
        const int left = std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width() + 1));
        const int top = std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1));
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
    }

    int scaled(int value) const { return std::max(1, static_cast<int>(std::lround(value * factor_))); }

    double factor_;
    QFont type_;
};

}   // namespace

std::optional<double> pageScale(const QWidget* over)
{
    // The page itself, then the window over it, then whatever the page holds.
    for (const QWidget* widget = over; widget; widget = widget->parentWidget()) {
        const QVariant scale = widget->property(kTwipsScaleProperty);
        if (scale.isValid()) return scale.toDouble();
        if (const auto* page = qobject_cast<const QMainWindow*>(widget)) {
            if (const QWidget* area = page->centralWidget()) {
                const QVariant own = area->property(kTwipsScaleProperty);
                if (own.isValid()) return own.toDouble();
            }
        }
    }
    return std::nullopt;
}

int dialogTypePixels(double twipScale)
{
    // One point is 20 twips.
    return std::max(1, static_cast<int>(std::lround(kDialogPoints * 20.0 * twipScale)));
}

void scaleDialog(QWidget& dialog, const QWidget* over, double points, bool bold)
{
    const std::optional<double> scale = pageScale(over);
    if (!scale) return;
    QFont type(QStringLiteral("Arial"));
    type.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20.0 * *scale))));
    type.setBold(bold);
    dialog.setFont(type);
    auto* style = new ScaledStyle(type.pixelSize() / kDesktopTypePixels, type);
    // The style outlives every widget of the dialog: it goes once the dialog's children have gone.
    QObject::connect(&dialog, &QObject::destroyed, [style] { delete style; });
    style->adopt(&dialog);
}

}   // namespace zelmora
