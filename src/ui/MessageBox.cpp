// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include "ui/DialogScale.h"
#include "ui/SvgPicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace zelmora {

const QString MessageBox::kName = QStringLiteral("Messaggio");
const QString MessageBox::kTextName = QStringLiteral("TestoMessaggio");
const QString MessageBox::kIconName = QStringLiteral("IconaMessaggio");
const QString MessageBox::kOkName = QStringLiteral("MessaggioOK");
const QString MessageBox::kYesName = QStringLiteral("MessaggioSi");
const QString MessageBox::kNoName = QStringLiteral("MessaggioNo");

namespace {

// What the box looks like in twips of the page it stands over.
constexpr double kTextPoints = 14;
constexpr QSize kButtonTwips{1700, 900};
constexpr int kIconTwips = 720;
// The room between the picture and the text, and above the buttons.
constexpr QSize kGapTwips{360, 300};

// Our own pictures, drawn sharp at whatever size the box takes.
QPixmap boxIcon(MessageBox::Kind kind, int side, qreal pixelRatio)
{
    return svgPixmap(kind == MessageBox::Kind::Question ? QStringLiteral(":/pictures/domanda.svg")
                                                        : QStringLiteral(":/pictures/informazione.svg"),
                     side, pixelRatio);
}

// An alert to a screen reader, named by its title, its text as its value: it reads the box as it
// comes up, as it reads Qt's.
class MessageBoxAccessible final : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(MessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* box = static_cast<const MessageBox*>(widget());
        if (kind == QAccessible::Value) return box->text();
        const QString own = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && own.isEmpty() ? box->text() : own;
    }
};

QAccessibleInterface* messageBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("zelmora::MessageBox"))
        if (auto* box = qobject_cast<MessageBox*>(object)) return new MessageBoxAccessible(box);
    return nullptr;
}

}   // namespace

MessageBox::MessageBox(Kind kind, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent),
      icon_(new QLabel(this)),
      text_(new QLabel(text, this))
{
    static const bool installed = [] {
        QAccessible::installFactory(messageBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(kName);
    setWindowTitle(title);
    setModal(true);

    icon_->setObjectName(kIconName);
    text_->setObjectName(kTextName);
    // A path or a typed code with "<" in it is text all the same.
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    text_->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));

    // The buttons speak Italian whatever the system's language, words alone.
    auto* buttons = new QDialogButtonBox(this);
    buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    QPushButton* answer = nullptr;
    if (kind == Kind::Question) {
        answer = buttons->addButton(QCoreApplication::translate("zelmora::MessageBox", "S\u00ec"),
                                    QDialogButtonBox::YesRole);
        answer->setObjectName(kYesName);
        buttons->addButton(QCoreApplication::translate("zelmora::MessageBox", "No"), QDialogButtonBox::NoRole)
            ->setObjectName(kNoName);
    } else {
        answer =
            buttons->addButton(QCoreApplication::translate("zelmora::MessageBox", "OK"), QDialogButtonBox::AcceptRole);
        answer->setObjectName(kOkName);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    answer->setDefault(true);
    buttons_ = buttons->buttons();

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon_, 0, 0, Qt::AlignTop);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    // Whatever room the box has beyond its least goes to the text.
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    takePageScale(kind, parent);
    answer->setFocus();
}

bool MessageBox::ask()
{
    return exec() == QDialog::Accepted;
}

QString MessageBox::text() const
{
    return text_->text();
}

QPixmap MessageBox::iconPixmap() const
{
    return icon_->pixmap();
}

// A box over a page takes the page's scale; one without a page keeps the desktop's type.
void MessageBox::takePageScale(Kind kind, QWidget* over)
{
    const std::optional<double> scale = pageScale(over);
    if (scale) scaleDialog(*this, over, kTextPoints, true);
    // Polished now: the sizes given below are final, not grown again by the dialog's style.
    ensurePolished();
    int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QScreen* shown = over ? over->screen() : screen();
    int room = shown ? shown->availableGeometry().width() / 2 : 640;
    if (scale) {
        const auto pixels = [&](int twips) { return static_cast<int>(std::lround(twips * *scale)); };
        for (QAbstractButton* button : buttons_)
            button->setMinimumSize(pixels(kButtonTwips.width()), pixels(kButtonTwips.height()));
        side = pixels(kIconTwips);
        auto* grid = static_cast<QGridLayout*>(layout());
        grid->setHorizontalSpacing(pixels(kGapTwips.width()));
        grid->setVerticalSpacing(pixels(kGapTwips.height()));
        // The room round the text grows with the page too: the box may take a little more of it.
        room = over->width() * 5 / 6;
    }
    icon_->setPixmap(boxIcon(kind, side, over ? over->devicePixelRatioF() : devicePixelRatioF()));
    fitLines(room);
}

// Each line of the text on one line of the box, as far as `room` allows; the box is as large as
// its lines and buttons need.
void MessageBox::fitLines(int room)
{
    text_->setWordWrap(false);
    layout()->invalidate();
    QSize size = layout()->totalMinimumSize();
    if (size.width() > room) {
        text_->setWordWrap(true);
        layout()->invalidate();
        size = QSize(room, layout()->totalHeightForWidth(room));
    }
    setFixedSize(size);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    // The whole message to the clipboard, as the desktop's boxes do, unless part of it is chosen.
    if (event->matches(QKeySequence::Copy) && !text_->hasSelectedText()) {
        QGuiApplication::clipboard()->setText(windowTitle() + QLatin1Char('\n') + text());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}   // namespace zelmora
