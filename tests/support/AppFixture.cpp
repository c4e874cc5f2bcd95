// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AppFixture.h"

#include "app/ScreenRegistry.h"
#include "ui/OptionButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTextDocument>
#include <cmath>

namespace zelmora::testing {

// Builds a fresh program for each test on the fixture's doubles, drives its widgets by objectName
// and measures how they are laid out. SetUp fills the sound folder and creates the app through
// restartWithSoundFolder; TearDown checks that the scripted queues are used up, then destroys it.
// The helpers that act on a control look it up with find or action, which record a failure and
// return null when the name is missing, so they test the pointer before using it. The two layout
// checks return their findings as one string.
void AppFixture::SetUp()
{
    ASSERT_TRUE(soundDir.isValid());
    for (const char* name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"}) {
        QFile file(soundDir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    restartWithSoundFolder(soundDir.path());
}

void AppFixture::restartWithSoundFolder(const QString& folder)
{
    // The old program and its pending deletions are finished before a new one is built on the same
    // doubles. On the first call app is still null and the reset does nothing.
    app.reset();
    settle();
    app = std::make_unique<App>(programPlatform(), screenRegistry(), folder, [this] { ++quits; });
    // A class diary turned on in a test keeps its file beside the test's sounds, not in the home.
    app->diaryFile = soundDir.filePath(QStringLiteral("diario.sqlite"));
    window().resize(1280, 800);
    window().show();
}

void AppFixture::TearDown()
{
    // These are EXPECT checks, not ASSERT: a failed one does not return, so the program below is
    // still destroyed.
    EXPECT_FALSE(random.ranDry()) << "the scripted random values ran dry";
    // A value scripted for a draw that never came means the screen drew less than the test meant;
    // a test that leaves values on purpose clears them.
    EXPECT_EQ(random.remaining(), 0u) << "scripted random values were left unused";
    EXPECT_FALSE(dialogs.ranDry) << "a question was asked with no scripted answer";
    EXPECT_TRUE(dialogs.answers.isEmpty()) << "scripted dialog answers were left unused";
    EXPECT_TRUE(dialogs.savePaths.isEmpty()) << "scripted save paths were left unused";
    EXPECT_TRUE(printer.printerChoices.isEmpty()) << "scripted printer choices were left unused";
    app.reset();
    settle();
}

bool AppFixture::shown(const QString& name)
{
    const QWidget* widget = find<QWidget>(name);
    // isHidden looks at the control's own flag, so a control inside a hidden parent still counts
    // as shown.
    return widget && !widget->isHidden();
}

QString AppFixture::labelText(const QString& name)
{
    const auto* label = find<QLabel>(name);
    return label ? label->text() : QString();
}

QAction* AppFixture::action(const QString& name)
{
    QAction* found = nullptr;
    // Only the top page is searched, not the whole window; if several actions share the name, the
    // last one found is returned.
    if (Page* page = top())
        for (QAction* a : page->findChildren<QAction*>(name)) found = a;
    EXPECT_NE(found, nullptr) << "no menu action named " << name.toStdString();
    return found;
}

Page* AppFixture::open(const QString& screen)
{
    Page* page = app->nav().show(screen);
    EXPECT_NE(page, nullptr) << "cannot show " << screen.toStdString();
    return page;
}

void AppFixture::click(const QString& name)
{
    auto* button = find<QAbstractButton>(name);
    if (button) QTest::mouseClick(button, Qt::LeftButton);
}

void AppFixture::trigger(const QString& name)
{
    if (QAction* a = action(name)) a->trigger();
}

void AppFixture::answer(const QString& text)
{
    auto* box = find<QLineEdit>(QStringLiteral("Text1"));
    if (!box) return;
    // Without the clear, the typed keys would be added to what the box already holds.
    box->clear();
    QTest::keyClicks(box, text);
    pressEnter();
}

void AppFixture::pressEnter()
{
    if (auto* box = find<QLineEdit>(QStringLiteral("Text1"))) QTest::keyClick(box, Qt::Key_Return);
}

// Stepping by the golden ratio and keeping the fraction scatters the values over 0 to 1: 0.137,
// then about 0.755, then 0.373. Values pushed before the call stay in the queue too, and the final
// clear drops them along with the rest.
void AppFixture::withAnyDraws(const std::function<void()>& step)
{
    // Spread values: a sheet that draws until each number is new gets there.
    for (int i = 0; i < 200; ++i) random.push(std::fmod(0.137 + i * 0.6180339887498949, 1.0));
    step();
    random.clear();
}

QString AppFixture::unwritableSettingsFile()
{
    const QString plain = soundDir.filePath(QStringLiteral("impostazioni"));
    // Opening for writing creates the file, which must exist for the returned path to run through
    // it.
    QFile file(plain);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    return plain + QStringLiteral("/Zelmora.conf");
}

void AppFixture::settle()
{
    // processEvents alone can leave deleteLater objects alive when no event loop is running, so
    // their deletion is sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList AppFixture::playedSounds() const
{
    QStringList names;
    for (const QString& path : sound.played) names.append(QFileInfo(path).fileName());
    return names;
}

std::string AppFixture::layoutProblems(QWidget* page, const QStringList& mayOverlap)
{
    QStringList problems;
    // Slivers of a design pixel or so are how some neighbours were laid out; they are not overlaps.
    auto* asPage = qobject_cast<Page*>(page);
    // Twenty twips in pixels, rounded up: at a scale of 0.07 that is 1.4, so 2 pixels.
    const int sliver = asPage ? int(std::ceil(20 * asPage->twips().scale())) : 1;
    auto* canvas = page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Later choices override the first direct child taken above. A main window without a central
    // widget ends at the null check.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(page)) canvas = mainWindow->centralWidget();
    if (qobject_cast<QDialog*>(page)) canvas = page;   // a window over a page holds its controls itself
    if (!canvas) return "page has no canvas";
    QList<QWidget*> controls;
    // Direct children only, so that all the geometries compared share the canvas's coordinates.
    for (QWidget* child : canvas->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->objectName().isEmpty()) controls.append(child);
    const QRect area = canvas->rect();
    for (QWidget* control : controls)
        if (!area.contains(control->geometry())) problems.append(control->objectName() + QStringLiteral(" sticks out"));
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QString a = controls[i]->objectName(), b = controls[j]->objectName();
            // A trailing star makes a prefix: "Bottone*" allows "Bottone3", while "Bottone" allows
            // only itself. One allowed name is enough to excuse a pair.
            const auto allowed = [&mayOverlap](const QString& name) {
                for (const QString& pattern : mayOverlap)
                    if (pattern.endsWith(QLatin1Char('*')) ? name.startsWith(pattern.chopped(1)) : name == pattern)
                        return true;
                return false;
            };
            if (allowed(a) || allowed(b)) continue;
            const QRect common = controls[i]->geometry().intersected(controls[j]->geometry());
            // Both sides must exceed the sliver, so a strip 2 pixels wide and 300 high passes when
            // the sliver is 2.
            if (common.width() > sliver && common.height() > sliver)
                problems.append(a + QStringLiteral(" overlaps ") + b);
        }
    return problems.join(QStringLiteral(", ")).toStdString();
}

namespace {

// Lines as tall as the font's line height can stand a little past their room: the glyphs do not fill
// it. A line more than half outside, or a word wider than the room, is cut.
bool textFits(const QRect& needed, const QRect& room, const QFontMetrics& metrics)
{
    // With a font 16 pixels high, a room of 20 takes text up to 28 high. The width gets one pixel
    // of tolerance only.
    return needed.width() <= room.width() + 1 && needed.height() <= room.height() + metrics.height() / 2;
}

}   // namespace

std::string AppFixture::cutTexts(QWidget* page)
{
    QStringList cut;
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Visibility is judged relative to the page, so the check also works on a page that is not
        // itself on screen.
        if (!widget->isVisibleTo(page) || widget->objectName().isEmpty()) continue;
        QString text;
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty() || !label->pixmap().isNull()) continue;
            const QRect room =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            QString plain = text;
            // Font metrics would measure the tags as text, so rich text is reduced to its plain
            // words, measured in the label's own font.
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                plain = document.toPlainText();
            }
            // With wrapping, text too long for the room shows up as extra height; without it, as
            // extra width.
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QRect needed = label->fontMetrics().boundingRect(room, flags, plain);
            fits = textFits(needed, room, label->fontMetrics());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && (widget->inherits("QCheckBox") || widget->inherits("QRadioButton"))) {
            text = button->text();
            if (text.isEmpty()) continue;
            if (qobject_cast<CheckButton*>(widget) || qobject_cast<OptionButton*>(widget)) {
                // Ours wrap their caption beside the indicator, which is three quarters of a line high.
                const int side = std::max(10, button->fontMetrics().height() * 3 / 4);
                // For a font 20 pixels high, side is 15 and the caption starts 3 + 14 + 7 = 24
                // pixels from the left.
                const QRect room = button->rect().adjusted(side / 4 + side - 1 + side / 2, 0, 0, 0);
                const QRect needed =
                    button->fontMetrics().boundingRect(room, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
                fits = textFits(needed, room, button->fontMetrics());
            } else {
                // Other check boxes and radio buttons keep their caption unwrapped, so the width
                // they ask for tells whether it fits.
                fits = button->sizeHint().width() <= button->width() + 1;
            }
        } else {
            continue;
        }
        if (!fits) cut.append(widget->objectName() + QStringLiteral(" cut: ") + text);
    }
    return cut.join(QStringLiteral(", ")).toStdString();
}

}   // namespace zelmora::testing
