// SPDX-License-Identifier: GPL-3.0-or-later
// High-contrast colours: chosen at the desk ("colori ad alto contrasto") or brought by whiteboard
// mode, every text of every page reads at least 4.5:1 (WCAG) against what lies under it, on every
// colour a page can take; without them the desk's colours are exactly the ones it always had.
#include "app/ScreenRegistry.h"
#include "base/Palettes.h"
#include "support/AppFixture.h"
#include "ui/Contrast.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <vector>

namespace zelmora::testing {
namespace {

// Today's palettes, colour 1 to 18, as the desk has always shown them.
// clang-format off
const char* const kPaletteA[kPaletteSize] = {
    "#ffc0c0", "#ff8080", "#ff0000", "#ffc080", "#ff8000", "#ffffc0", "#ffff00", "#c04000", "#80ff80",
    "#00c000", "#c0ffff", "#00ffff", "#c0c0ff", "#ffc0ff", "#ffc0ff", "#e0e0e0", "#0000ff", "#ff00ff"};
const char* const kPaletteB[kPaletteSize] = {
    "#ffc0c0", "#ff8080", "#ffc0c0", "#ffc080", "#ff8000", "#ffffc0", "#ffff00", "#c04000", "#80ff80",
    "#00c000", "#c0ffff", "#00ffff", "#c0c0ff", "#ffc0ff", "#ffc0ff", "#e0e0e0", "#ffc0ff", "#ff00ff"};
const char* const kPaletteC[kPaletteSize] = {
    "#ffc0c0", "#ff8080", "#ffc0c0", "#ffc080", "#ff8000", "#00ffff", "#ffff00", "#c04000", "#80ff80",
    "#00c000", "#c0ffff", "#00ffff", "#c0c0ff", "#ffc0ff", "#ffc0ff", "#e0e0e0", "#ffc0ff", "#ff00ff"};
// clang-format on

// Every colour a page takes: the three palettes and the fixed backgrounds of the number lines.
QList<QColor> pageColours()
{
    QList<QColor> colours;
    for (const Palette palette : {Palette::A, Palette::B, Palette::C})
        for (int k = 1; k <= kPaletteSize; ++k) colours.append(paletteColour(palette, k));
    colours << QColor(192, 0, 192) << QColor(192, 64, 0);
    return colours;
}

// A text on a page: the colour it is drawn in and the colour under it.
struct Text {
    QString control;
    QColor ink;
    QColor paper;
};

// The colour under `widget`: the window colour of the nearest of it and its parents that fills
// its own background.
QColor paperUnder(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow()) return w->palette().color(QPalette::Window);
    return {};
}

// Every control of the page that draws a text (labels, check boxes, options, buttons), the menu
// bar aside (it keeps the desktop's colours), and so does a control while it is disabled: its
// greyed text says it cannot be used, and the measure leaves inactive controls out.
std::vector<Text> textsOn(Page* page)
{
    std::vector<Text> texts;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->window() != page->window() || !widget->isEnabled()) continue;
        bool inMenus = false;
        for (const QWidget* w = widget; w && !inMenus; w = w->parentWidget())
            inMenus = qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
        if (inMenus) continue;
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
            texts.push_back({widget->objectName(), widget->palette().color(QPalette::WindowText), paperUnder(widget)});
        else if (qobject_cast<QAbstractButton*>(widget))
            texts.push_back({widget->objectName(), widget->palette().color(QPalette::ButtonText),
                             widget->palette().color(QPalette::Button)});
    }
    return texts;
}

QStringList exerciseScreens()
{
    QStringList names;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) names.append(QString::fromLatin1(row.name));
    return names;
}

struct Mode {
    const char* name;
    bool contrasto;
    bool lavagna;
};

class ContrastTest : public AppFixture, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->state.Contrasto = GetParam().contrasto;
        app->state.Lavagna = GetParam().lavagna;
    }

    // What does not read at 4.5:1 on `page` as it stands, one line per text.
    static QStringList unreadable(Page* page)
    {
        QStringList problems;
        for (const Text& text : textsOn(page)) {
            const double ratio = contrastRatio(text.ink, text.paper);
            if (ratio < 4.5)
                problems.append(QStringLiteral("%1 %2 on %3 (%4:1)")
                                    .arg(text.control, text.ink.name(), text.paper.name())
                                    .arg(ratio, 0, 'f', 2));
        }
        return problems;
    }

    // The main menu as it opens on colour k of its palette.
    Page* menuOn(int k)
    {
        random.pushDraw(k, kPaletteSize, 1);
        Page* menu = open(QStringLiteral("FormMenu"));
        random.clear();
        return menu;
    }
};

class HighContrastTest : public ContrastTest {};

TEST_P(HighContrastTest, EveryTextOfEveryScreenReadsOnEveryPageColour)
{
    for (const QString& screen : exerciseScreens()) {
        Page* page = nullptr;
        withAnyDraws([&] { page = open(screen); });
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(textsOn(page).empty()) << screen.toStdString();
        for (const QColor& colour : pageColours()) {
            page->setBackground(colour);
            EXPECT_EQ(unreadable(page).join(QStringLiteral(", ")).toStdString(), "")
                << screen.toStdString() << " on " << colour.name().toStdString();
        }
        withAnyDraws([&] { app->nav().unload(screen); });
        settle();
    }
}

TEST_P(HighContrastTest, EveryTextOfTheMenuReadsOnEachColourItDraws)
{
    for (int k = 1; k <= kPaletteSize; ++k) {
        Page* menu = menuOn(k);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->background(), paletteColour(Palette::A, k));
        EXPECT_EQ(unreadable(menu).join(QStringLiteral(", ")).toStdString(), "") << "colour " << k;
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
}

// The two building buttons of Form1 keep their faces, blue and red; their captions read on them.
TEST_P(HighContrastTest, TheBuildingButtonsCaptionsReadOnTheirFaces)
{
    withAnyDraws([&] { open(QStringLiteral("Form1")); });
    for (const auto& [name, face] :
         {std::pair{"BottoneUnita", QColor(0, 0, 255)}, {"BottoneDecine", QColor(255, 0, 0)}}) {
        auto* button = find<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->palette().color(QPalette::Button), face);
        EXPECT_GE(contrastRatio(button->palette().color(QPalette::ButtonText), face), 4.5) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(ChosenOrOnTheWhiteboard, HighContrastTest,
                         ::testing::Values(Mode{"chosen", true, false}, Mode{"whiteboard", false, true},
                                           Mode{"both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- at the desk, without the option ---------------------------------------------------------------

class DeskColoursTest : public ContrastTest {};

TEST(DeskColours, ThePalettesAreTodays)
{
    const std::pair<Palette, const char* const*> palettes[] = {
        {Palette::A, kPaletteA}, {Palette::B, kPaletteB}, {Palette::C, kPaletteC}};
    for (const auto& [palette, colours] : palettes)
        for (int k = 1; k <= kPaletteSize; ++k)
            EXPECT_EQ(paletteColour(palette, k).name(), QLatin1StringView(colours[k - 1])) << "colour " << k;
}

TEST_P(DeskColoursTest, TextIsTheDesktopsBlackOnEveryScreenAndColour)
{
    for (const QString& screen : exerciseScreens()) {
        Page* page = nullptr;
        withAnyDraws([&] { page = open(screen); });
        ASSERT_NE(page, nullptr);
        for (const QColor& colour : pageColours()) {
            page->setBackground(colour);
            for (const Text& text : textsOn(page)) {
                if (text.control == QLatin1StringView("BottoneUnita")
                    || text.control == QLatin1StringView("BottoneDecine"))
                    continue;   // white on their own faces, below
                EXPECT_EQ(text.ink.name().toStdString(), "#000000")
                    << screen.toStdString() << " " << text.control.toStdString() << " on "
                    << colour.name().toStdString();
            }
        }
        withAnyDraws([&] { app->nav().unload(screen); });
        settle();
    }
}

TEST_P(DeskColoursTest, TheMenuAndTheBuildingButtonsKeepTheirColours)
{
    Page* menu = menuOn(17);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->background().name(), QStringLiteral("#0000ff"));
    for (const char* name : {"Option1(0)", "Option1(1)", "CheckLIM", "CheckContrasto"}) {
        auto* option = find<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->palette().color(QPalette::WindowText).name(), QStringLiteral("#000000")) << name;
        EXPECT_EQ(option->palette().color(QPalette::Window).name(), QStringLiteral("#0000ff")) << name;
    }
    app->nav().unload(QStringLiteral("FormMenu"));
    settle();

    withAnyDraws([&] { open(QStringLiteral("Form1")); });
    const struct {
        const char* name;
        const char* face;
        const char* caption;
    } faces[] = {{"BottoneUnita", "#0000ff", "#ffffff"}, {"BottoneDecine", "#ff0000", "#ffffff"}};
    for (const auto& face : faces) {
        auto* button = find<QAbstractButton>(QString::fromLatin1(face.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->palette().color(QPalette::Button).name(), QLatin1StringView(face.face));
        EXPECT_EQ(button->palette().color(QPalette::ButtonText).name(), QLatin1StringView(face.caption));
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheDesk, DeskColoursTest, ::testing::Values(Mode{"desk", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace zelmora::testing
