// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up language that marks every text it is asked to translate, ⟦so⟧: on a page shown in it, a
// text without the marks never went through the translation system, and no language would reach it.
// The pages listed here have every text of theirs translatable; a page joins the list once it has.
#include "TeacherFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zelmora::testing {
namespace {

const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

class MarkingTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (!source || !*source) return {};
        return kOpen + QString::fromUtf8(source) + kClose;
    }
    bool isEmpty() const override { return false; }
};

// Texts that no language writes otherwise: numbers, signs, blanks.
bool needsNoTranslation(const QString& text)
{
    static const QRegularExpression signsAndDigits(QStringLiteral("^[\\d\\s+\\-=<>:.,/()?_%]*$"));
    return signsAndDigits.match(text).hasMatch();
}

// Every text of `root` and its visible controls that a person reads or hears, which did not come
// through the translation: "CommandInsegnante: insegnante".
QStringList unmarked(QWidget* root)
{
    QStringList found;
    const auto check = [&](const QWidget* widget, const char* what, const QString& text) {
        if (text.isEmpty() || needsNoTranslation(text) || text.contains(kOpen)) return;
        found.append(QStringLiteral("%1 %2: %3").arg(widget->objectName(), QLatin1String(what), text));
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root) && widget != root) continue;
        if (widget == root) check(widget, "title", widget->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(widget)) check(widget, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(widget, "caption", button->text());
        check(widget, "tooltip", widget->toolTip());
        check(widget, "name", widget->accessibleName());
        check(widget, "description", widget->accessibleDescription());
    }
    return found;
}

class PseudoLanguageTest : public TeacherTest {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&marking);
        TeacherTest::SetUp();
    }
    void TearDown() override
    {
        TeacherTest::TearDown();
        QCoreApplication::removeTranslator(&marking);
    }
    MarkingTranslator marking;
};

TEST_F(PseudoLanguageTest, EveryTextOfTheMainMenuIsTranslatable)
{
    for (const int limite : {20, 10}) {
        app->state.percorso.limite = limite;
        openMenu();
        QWidget* menu = find<QWidget>(QStringLiteral("FormMenu"));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(unmarked(menu).join(QLatin1Char('\n')).toStdString(), "") << "counting to " << limite;
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
}

TEST_F(PseudoLanguageTest, EveryTextOfTheTeachersWindowIsTranslatable)
{
    FormInsegnante* form = openTeacherWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(unmarked(form).join(QLatin1Char('\n')).toStdString(), "");
    clickInWindow(QStringLiteral("BottoneAnnulla"));
}

}   // namespace
}   // namespace zelmora::testing
