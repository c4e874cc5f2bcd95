// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog the teacher opens over a page, read while it is open at a laptop's, a whiteboard's
// and a 4K board's size: its type and buttons grow with the page, nothing in it is cut off, and no
// word of it is Qt's English.
#include "base/Translations.h"
#include "support/AppFixture.h"
#include "ui/DialogScale.h"
#include "ui/MessageBox.h"
#include "ui/Printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <climits>
#include <functional>

namespace zelmora::testing {
namespace {

// The order matters: expectInProportion() takes the second as the whiteboard and the third as the
// 4K board, whose sides are exactly twice as long.
const QList<QSize> kSizes{{1280, 800}, {1920, 1080}, {3840, 2160}};

// Words Qt's dialogs say in English where no Italian catalogue answers.
const QStringList kQtEnglish{
    "Print",     "Printer", "Pages",      "Page",     "Cancel",    "Folder", "Name",    "Size",     "Date",
    "Close",     "Options", "Properties", "Copies",   "Save",      "Type",   "Kind",    "Modified", "Location",
    "Preview",   "Zoom",    "Setup",      "Portrait", "Landscape", "Color",  "Collate", "Reverse",  "Duplex",
    "Off",       "Long",    "Short",      "Double",   "Sided",     "Drive",  "Output",  "Settings", "Range",
    "Selection", "Current", "All",        "Yes",      "Look",      "Back",   "Forward", "Parent",   "Detail",
    "List",      "View",    "Files",      "Fit",      "width",     "First",  "Last",    "Next",     "Previous",
    "Dec",       "Nov",     "Jan",        "Mon",      "Tue",       "Wed",    "Thu",     "Fri",      "Sat",
    "Sun",       "PM",      "AM",         "bytes",
};

// What the spooler says of its printers (their place, model and description), which the print
// dialog shows as it is: not Qt's words.
QStringList spoolersWords()
{
    QStringList words;
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        words << printer.location() << printer.makeAndModel() << printer.description();
    // Drops what a printer leaves blank; a null QString equals an empty one, so both go.
    words.removeAll(QString());
    return words;
}

// What a dialog looks like while it is open.
struct DialogLook {
    // Starts at the top of the range so that the first measure replaces it. A dialog where nothing
    // was measured keeps INT_MAX.
    int smallestType = INT_MAX;     // pixels
    int smallestButton = INT_MAX;   // the height of the lowest push button
    // Adds up over repeated reads of the same dialog, so it tells whether there were buttons, not
    // how many.
    int buttons = 0;
    // With the window frame, as of the last read.
    QSize size;
    QStringList problems;   // cut captions and columns, English words, a dialog larger than the screen
};

// Takes out the marks of the keyboard shortcuts, working on its own copy. Left in, "Pr&int" would
// split into "Pr" and "int" and pass as no English word, and the mark would count in the width.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Compares whole words with their capitals as listed: "Page" is reported, "Pagina" is not. Digits,
// dots and spaces only separate words, so "Print..." is still found as "Print".
void checkWords(const QString& text, const QString& where, DialogLook& look)
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    for (const QString& word : text.split(notLetters, Qt::SkipEmptyParts))
        if (kQtEnglish.contains(word)) look.problems.append(QStringLiteral("English '%1' in %2").arg(word, where));
}

void seeType(const QWidget* widget, DialogLook& look)
{
    // QFontInfo gives the pixels really used, where QFont::pixelSize() is -1 for a type set in
    // points.
    look.smallestType = std::min(look.smallestType, QFontInfo(widget->font()).pixelSize());
}

// The widest line of a text in the widget's type.
int widthOf(const QWidget* widget, const QString& text)
{
    int widest = 0;
    // Each line is measured alone, as horizontalAdvance() knows nothing of line breaks; an empty
    // text gives 0.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Checks the titles and cells of each visible column against the column's width. It sees only the
// rows the model holds now: a folder not yet read has none and would pass, so the save dialog's
// test waits for its rows before calling this.
void readList(QTreeView* list, DialogLook& look)
{
    QAbstractItemModel* model = list->model();
    QHeaderView* header = list->header();
    for (int column = 0; column < model->columnCount(list->rootIndex()); ++column) {
        if (header->isSectionHidden(column)) continue;
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        checkWords(title, QStringLiteral("the list's header"), look);
        const int room = header->sectionSize(column);
        if (widthOf(header, title) > room)
            look.problems.append(QStringLiteral("header '%1' cut (%2 px)").arg(title).arg(room));
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex cell = model->index(row, column, list->rootIndex());
            const QString text = cell.data().toString();
            checkWords(text, QStringLiteral("the list"), look);
            // The names stand after their icon.
            const int used = widthOf(list, text) + (column == 0 ? list->iconSize().width() : 0);
            if (used > room)
                look.problems.append(QStringLiteral("'%1' cut (%2 of %3 px)").arg(text).arg(room).arg(used));
            // In the file system model column 3 is the date of the last change. It must be all
            // figures: a single letter, even of an Italian month's name, is reported.
            if (column == 3 && text.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
                look.problems.append(QStringLiteral("date '%1' in words").arg(text));
        }
    }
    seeType(list, look);
    seeType(header, look);
}

// Everything of `dialog` on screen now.
void read(QWidget* dialog, DialogLook& look)
{
    look.size = dialog->frameGeometry().size();
    checkWords(dialog->windowTitle(), QStringLiteral("the title"), look);
    const QStringList spoolers = spoolersWords();
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // Pages of a tab widget that are not in front are not visible and are skipped here, so a
        // caller must bring each to the front and read again.
        if (!widget->isVisible()) continue;
        // Class and object name, to find the widget from the failure message.
        const QString name =
            QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
        // Each widget takes at most one branch. A label with only a picture or a button with only
        // an icon has no text, fits none of the later branches and is left out of the measures.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            const QString text = plain(label->text());
            // The printer's place and model, as the spooler describes them, are not Qt's words.
            if (!spoolers.contains(text)) checkWords(text, name, look);
            seeType(label, look);
            // A label that wraps is allowed a text wider than itself, so only the others are
            // measured.
            if (!label->wordWrap() && widthOf(label, text) > label->contentsRect().width())
                look.problems.append(QStringLiteral("label '%1' cut").arg(text));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            const QString text = plain(button->text());
            checkWords(text, name, look);
            seeType(button, look);
            if (widthOf(button, text) > button->width())
                look.problems.append(QStringLiteral("button '%1' cut").arg(text));
            // Only push buttons count for the height and may carry no icon. Check boxes, options
            // and tool buttons are checked above for their words, type and width.
            if (qobject_cast<QPushButton*>(button)) {
                ++look.buttons;
                look.smallestButton = std::min(look.smallestButton, button->height());
                if (!button->icon().isNull()) look.problems.append(QStringLiteral("icon on '%1'").arg(text));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            checkWords(plain(group->title()), name, look);
            seeType(group, look);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // All the tabs' captions are read at once, whichever page is in front.
            for (int i = 0; i < tabs->count(); ++i) checkWords(plain(tabs->tabText(i)), name, look);
            seeType(tabs, look);
        } else if (auto* choice = qobject_cast<QComboBox*>(widget)) {
            // Only the entry now chosen is read, not the rest of the list.
            checkWords(choice->currentText(), name, look);
            seeType(choice, look);
        } else if (auto* list = qobject_cast<QTreeView*>(widget)) {
            readList(list, look);
        }
    }
    // Without a parent the size stays invalid and the comparison is skipped.
    const QSize screen = dialog->parentWidget() ? dialog->parentWidget()->window()->size() : QSize();
    if (screen.isValid() && (look.size.width() > screen.width() || look.size.height() > screen.height()))
        look.problems.append(QStringLiteral("the dialog (%1x%2) is larger than the window")
                                 .arg(look.size.width())
                                 .arg(look.size.height()));
}

// Runs `open`, which opens a modal dialog, reads the dialog with `look` as soon as it is up and
// closes it.
DialogLook whileOpen(const std::function<void()>& open, const std::function<void(QWidget*, DialogLook&)>& look)
{
    DialogLook seen;
    // Tells a call that came back without a dialog from a dialog in which nothing was wrong.
    bool handled = false;
    // The printer asks the spooler for its default first, off the window's thread and with the
    // events still running, so the dialog may come some moments after the call.
    QTimer poll;
    poll.setInterval(10);
    // Runs inside open(), from the dialog's own event loop. That is why it may hold the locals by
    // reference, and why open() must not return before its dialog is closed.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // Not up yet: the timer tries again in 10 ms.
        if (!dialog) return;
        // Stopped before anything else, since the lines below let events run, and another tick
        // would read the same dialog a second time from within the first.
        poll.stop();
        handled = true;
        // Lets the dialog finish its layout before it is measured.
        QCoreApplication::processEvents();
        look(dialog, seen);
        // Ends the dialog's loop, so that open() returns. Without it the test would hang here.
        dialog->close();
    });
    poll.start();
    open();
    if (!handled) seen.problems.append(QStringLiteral("no dialog opened"));
    return seen;
}

// Opens Form21 with Qt's Italian catalogue installed, then lets each test open its dialog at the
// three sizes. A test hands atEverySize() a function that calls whileOpen(); the looks that come
// back go to expectInProportion(), which compares one size with another.
class DialogLookTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Comes before any dialog is built, because texts are translated as the widgets are made.
        // A failure here keeps the test from running, but TearDown() still does.
        ASSERT_TRUE(installItalianTranslations(*QCoreApplication::instance()))
            << "Qt's Italian catalogue is not installed";
        withAnyDraws([&] { page = open(QStringLiteral("Form21")); });
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        // Translators belong to the application and would stay for the tests that follow. The list
        // is a copy of the pointers, so deleting while going through it is fine.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // The default locale is shared by the whole process too.
        QLocale::setDefault(QLocale::c());
        AppFixture::TearDown();
    }
    void resizeTo(QSize size)
    {
        window().resize(size);
        QCoreApplication::processEvents();
    }
    // Read afresh at each call, so after resizeTo() it is the scale of the new size.
    double scale() const { return *pageScale(page); }

    // The dialog's look at each of the three sizes, with what is wrong in it.
    QList<DialogLook> atEverySize(const std::function<DialogLook()>& openAndRead)
    {
        QList<DialogLook> looks;
        for (const QSize size : kSizes) {
            resizeTo(size);
            looks.append(openAndRead());
            // Compared as text with "", so that a failure prints what is wrong instead of a
            // number.
            EXPECT_EQ(looks.last().problems.join(QStringLiteral("; ")).toStdString(), "")
                << size.width() << "x" << size.height();
            // One pixel less is allowed for rounding to whole pixels.
            EXPECT_GE(looks.last().smallestType, dialogTypePixels(scale()) - 1) << size.width();
            // Needed for the check below: with no button read, the smallest height would still be
            // INT_MAX and pass.
            EXPECT_GT(looks.last().buttons, 0) << size.width();
            // A button is a little taller than its type.
            EXPECT_GE(looks.last().smallestButton, looks.last().smallestType * 5 / 4) << size.width();
        }
        return looks;
    }

    // Type and buttons grow with the page: twice from the whiteboard to the 4K board.
    static void expectInProportion(const QList<DialogLook>& looks)
    {
        // From laptop to whiteboard only growth is asked, as the two windows differ in shape and
        // have no single ratio between their sides.
        EXPECT_LT(looks[0].smallestType, looks[1].smallestType);
        // Divided as doubles, since 47 / 24 in whole numbers would be 1 instead of 1.96. The
        // margin leaves room for rounding to whole pixels.
        EXPECT_NEAR(double(looks[2].smallestType) / looks[1].smallestType, 2.0, 0.15);
        EXPECT_NEAR(double(looks[2].smallestButton) / looks[1].smallestButton, 2.0, 0.2);
    }

    Page* page = nullptr;
};

TEST_F(DialogLookTest, ThePrintDialogWithItsOptionsTakesThePageScaleInItalian)
{
    QtPrinter printer(dialogs);
    const QList<DialogLook> looks = atEverySize([&] {
        return whileOpen([&] { printer.choosePrinter(page); },
                         [](QWidget* dialog, DialogLook& look) {
                             // First as it opens, with the options still folded away.
                             read(dialog, look);
                             // Opened with its options, each page of them in turn.
                             for (QPushButton* button : dialog->findChildren<QPushButton*>())
                                 if (button->text().contains(QStringLiteral("Opzioni"))) button->click();
                             QCoreApplication::processEvents();
                             auto* tabs = dialog->findChild<QTabWidget*>();
                             // Reported rather than asserted, so that whileOpen() still goes on to
                             // close the dialog.
                             if (!tabs || !tabs->isVisible()) look.problems.append(QStringLiteral("no options"));
                             for (int i = 0; tabs && i < tabs->count(); ++i) {
                                 tabs->setCurrentIndex(i);
                                 QCoreApplication::processEvents();
                                 // Only the page in front is visible, so each needs a read of its
                                 // own. The smallest type and button are kept over all the reads,
                                 // and the problems add up.
                                 read(dialog, look);
                             }
                         });
    });
    expectInProportion(looks);
}

TEST_F(DialogLookTest, ThePreviewHasWordsOnItsButtonsAndItsOwnClose)
{
    QtPrinter printer(dialogs);
    const PrintJob job = PrintJob::ofText(QStringLiteral("Arial"), 14, QStringLiteral("3 + 4 = ....\n5 + 2 = ...."));
    // Set by the last part of the test, from inside the open dialog.
    bool closed = false;
    const QList<DialogLook> looks = atEverySize([&] {
        return whileOpen([&] { printer.preview(page, job); },
                         [&](QWidget* dialog, DialogLook& look) {
                             read(dialog, look);
                             auto* pages = dialog->findChild<QPrintPreviewWidget*>();
                             if (!pages) look.problems.append(QStringLiteral("no pages"));
                             QStringList captions;
                             // The captions are compared whole and as they are set, so one with a
                             // shortcut mark in it would not match.
                             for (QPushButton* button : dialog->findChildren<QPushButton*>())
                                 captions.append(button->text());
                             for (const char* caption :
                                  {"Pagina precedente", "Pagina successiva", "Ingrandisci", "Rimpicciolisci", "Chiudi"})
                                 if (!captions.contains(QString::fromUtf8(caption)))
                                     look.problems.append(QStringLiteral("no '%1'").arg(QString::fromUtf8(caption)));
                         });
    });
    expectInProportion(looks);

    // "Chiudi" ends the preview.
    const DialogLook closing = whileOpen([&] { printer.preview(page, job); },
                                         [&](QWidget* dialog, DialogLook&) {
                                             for (QPushButton* button : dialog->findChildren<QPushButton*>())
                                                 if (button->text() == QStringLiteral("Chiudi")) button->click();
                                             // Asked straight after the click, before whileOpen()
                                             // closes the dialog itself and would hide a button
                                             // that does nothing.
                                             closed = !dialog->isVisible();
                                         });
    // Nothing is read in this round, so the one problem possible is that no dialog opened.
    EXPECT_TRUE(closing.problems.isEmpty()) << closing.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(closed);
}

TEST_F(DialogLookTest, TheSaveDialogListsFilesInItalianWithWholeColumns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // One folder and one file, so that the list has exactly two rows, with both kinds of entry in
    // it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("schede")));
    {
        // The block closes the file, so its 20000 bytes are written out before the dialog lists
        // its size.
        QFile sheet(folder.filePath(QStringLiteral("scheda-addizioni.pdf")));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write(QByteArray(20000, 'x'));
    }
    // Real dialogs, hiding the fixture's member of the same name for this test.
    QtDialogs dialogs;
    const QList<DialogLook> looks = atEverySize([&] {
        return whileOpen(
            [&] {
                // The suggested file does not exist, so it adds no third row to the list.
                dialogs.askSavePdf(page, QStringLiteral("Salva PDF"), folder.filePath(QStringLiteral("nuova.pdf")));
            },
            [](QWidget* dialog, DialogLook& look) {
                // The list with columns: the dialog's one tree.
                auto* list = dialog->findChild<QTreeView*>();
                // The folder is read on a thread of its own.
                const bool listed =
                    QTest::qWaitFor([&] { return list && list->model()->rowCount(list->rootIndex()) == 2; }, 5000);
                // Also reached when the dialog has no tree: the wait then runs its full five
                // seconds.
                if (!listed) look.problems.append(QStringLiteral("the folder was not listed"));
                // The columns take their widths from what is listed once the view has settled.
                static_cast<void>(QTest::qWaitFor(
                    [&] {
                        // Nothing to wait for without a list; the missing list has been reported
                        // above.
                        if (!list) return true;
                        // A look to throw away: what is cut while the columns still move must not
                        // count. If they never settle, the wait ends after two seconds and the
                        // read below reports what is still wrong.
                        DialogLook settled;
                        readList(list, settled);
                        return settled.problems.isEmpty();
                    },
                    2000));
                read(dialog, look);
            });
    });
    expectInProportion(looks);
}

TEST_F(DialogLookTest, MessageBoxesShowASharpIconPlainButtonsAndRoomBetweenThem)
{
    QtDialogs dialogs;
    // One gap for each size, in the order of kSizes.
    QList<int> gaps;
    const QList<DialogLook> looks = atEverySize([&] {
        return whileOpen([&] { dialogs.askYesNo(page, QStringLiteral("Zelmora"), QStringLiteral("Vuoi uscire?")); },
                         [&](QWidget* dialog, DialogLook& look) {
                             read(dialog, look);
                             auto* box = qobject_cast<MessageBox*>(dialog);
                             if (!box) {
                                 look.problems.append(QStringLiteral("not the program's message box"));
                                 return;
                             }
                             const QRect yes = box->findChild<QWidget*>(MessageBox::kYesName)->geometry();
                             const QRect no = box->findChild<QWidget*>(MessageBox::kNoName)->geometry();
                             // Works whichever button stands first: the difference taken the wrong
                             // way round is negative and loses. right() is the last pixel inside
                             // the button, hence the 1: with one ending at 59 and the other
                             // starting at 70, pixels 60 to 69 lie between them, and 70 - 59 - 1
                             // is 10.
                             gaps.append(std::max(no.left() - yes.right(), yes.left() - no.right()) - 1);
                             // The icon is drawn at the size it shows, with a crisp edge: from
                             // outside the disc to inside it in a pixel or two, where an enlarged
                             // small bitmap blurs over many.
                             const QPixmap icon = box->iconPixmap();
                             auto* shown = box->findChild<QLabel*>(MessageBox::kIconName);
                             // Equal sizes mean that the label shows the picture pixel for pixel,
                             // without scaling it.
                             if (!shown || shown->pixmap().size() != icon.size())
                                 look.problems.append(QStringLiteral("the icon is not shown at its size"));
                             const QImage image = icon.toImage();
                             // The middle row meets the disc's edge head on. Higher or lower the
                             // edge runs aslant and would look wider than it is.
                             const int middle = image.height() / 2;
                             int outside = -1;
                             int inside = -1;
                             // Goes in from the left and stops at the first pixel that is all but
                             // opaque; `outside` keeps the first one that shows at all. With these
                             // at 3 and 5 the edge is sharp enough, with 3 and 6 it is reported as
                             // 4 px.
                             for (int x = 0; x < image.width() && inside < 0; ++x) {
                                 const int alpha = qAlpha(image.pixel(x, middle));
                                 if (outside < 0 && alpha > 10) outside = x;
                                 if (alpha > 245) inside = x;
                             }
                             if (outside < 0 || inside - outside > 2)
                                 look.problems.append(
                                     QStringLiteral("the icon's edge is blurred over %1 px").arg(inside - outside + 1));
                             const double expected = 720 * *pageScale(dialog->parentWidget());
                             // Measured in device-independent pixels, because on a dense screen
                             // the picture holds more real pixels than the width it takes up.
                             if (std::abs(icon.deviceIndependentSize().width() - expected) > 2)
                                 look.problems.append(QStringLiteral("icon of %1 px").arg(icon.width()));
                         });
    });
    expectInProportion(looks);
    // The callback leaves early, without a gap, when the dialog is not a MessageBox, so the count
    // is checked before the gaps are indexed.
    ASSERT_EQ(gaps.size(), 3);
    EXPECT_LT(gaps[0], gaps[1]);
    // A wider margin than for the type: a gap is small, and one pixel of rounding moves the ratio
    // more.
    EXPECT_NEAR(double(gaps[2]) / gaps[1], 2.0, 0.3);
    EXPECT_GE(gaps[2], 24);
}

}   // namespace
}   // namespace zelmora::testing
