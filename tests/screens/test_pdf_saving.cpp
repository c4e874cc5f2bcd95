// SPDX-License-Identifier: GPL-3.0-or-later
// "Salva PDF…" when the disk is full, with the longest names a folder allows and with quotes in
// the name; and a mistyped sheet code named as it was typed.
#include "support/AppFixture.h"
#include "support/NeededOnCi.h"
#include "ui/Printer.h"
#include "ui/SaveFileDialog.h"
#include "worksheets/FormStampa.h"
#include "worksheets/SheetOutput.h"
#include "worksheets/generators/SheetCode.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <thread>

using namespace zelmora;
using zelmora::testing::AppFixture;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

class PdfSavingTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        printer.pdfWriter = &pdfPrinter_;
        app->state.TipoScheda = 5;
        random.pushDraw(77, static_cast<int>(worksheets::kSeedCount));
        ASSERT_NE(qobject_cast<FormStampa*>(open(QStringLiteral("formStampa"))), nullptr);
    }

    // "Salva PDF…" of the sheet into `path`; the messages shown after the save dialog.
    QList<ScriptedDialogs::Shown> saveAs(const QString& path)
    {
        dialogs.shown.clear();
        dialogs.savePaths.append(path);
        click(QStringLiteral("BottoneSalvaPdf"));
        QList<ScriptedDialogs::Shown> messages = dialogs.shown;
        if (!messages.isEmpty()) messages.removeFirst();   // the save dialog itself
        return messages;
    }

    static bool isPdf(const QString& path) { return contentOf(path).startsWith("%PDF-"); }

    QtPrinter pdfPrinter_{dialogs};
};

// A disk with no room left: a tmpfs of its own where the test may mount one, else a limit on the
// size of the files this process writes.
class FullDisk {
public:
    explicit FullDisk(const QString& folder) : folder_(folder)
    {
        mounted_ = ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk()
    {
        lift();
        if (mounted_) ::umount(folder_.toLocal8Bit().constData());
    }
    // Fills what room is left, or from now on lets no file grow past `bytes`.
    void fill(qint64 bytes)
    {
        if (mounted_) {
            QFile filler(QDir(folder_).filePath(QStringLiteral("riempitivo")));
            if (!filler.open(QIODevice::WriteOnly)) return;
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {}
            return;
        }
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit small = before_;
        small.rlim_cur = static_cast<rlim_t>(bytes);
        limited_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    void lift()
    {
        if (limited_) setrlimit(RLIMIT_FSIZE, &before_);
        limited_ = false;
    }
    bool mounted() const { return mounted_; }
    QStringList files() const
    {
        QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("riempitivo"));
        return names;
    }

private:
    QString folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit before_{};
};

TEST_F(PdfSavingTest, AFullDiskLeavesTheOldPdfWholeAndANewOneUnmadeAndSaysSo)
{
    QTemporaryDir folder;
    FullDisk disk(folder.path());
    if (!disk.mounted()) std::cerr << "no tmpfs could be mounted: the disk is made full with RLIMIT_FSIZE\n";
    const QString old = folder.filePath(QStringLiteral("scheda.pdf"));
    const QByteArray before = "%PDF-1.4\n% the sheet of last week\n%%EOF\n";
    ASSERT_TRUE(writeFile(old, before));
    disk.fill(before.size());

    for (const QString& name : {QStringLiteral("scheda.pdf"), QStringLiteral("nuova.pdf")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        const QList<ScriptedDialogs::Shown> messages = saveAs(path);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].title, QStringLiteral("Salva PDF"));
        EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Non riesco a salvare il file\n") + path))
            << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("il disco \u00e8 pieno")));
        // Nothing half written, nothing left beside it.
        EXPECT_EQ(contentOf(old), before);
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("scheda.pdf")});
    }
    disk.lift();
}

// The longest name a folder allows (255 bytes; here 251, accented letters counting two), new and
// over an old file; and a name with quotes, which the file dialog takes as it is.
TEST_F(PdfSavingTest, AnyLegalNameSavesWhereItWasChosen)
{
    QTemporaryDir folder;
    const QString accented = QString(120, QChar(0x00e8));   // 240 bytes
    const QString longName = accented + QStringLiteral("scheda1.pdf");
    ASSERT_EQ(longName.toUtf8().size(), 251);
    const QString quoted = QStringLiteral("la \"prima\" scheda.pdf");
    for (const QString& name : {longName, quoted}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        EXPECT_TRUE(saveAs(path).isEmpty());
        EXPECT_TRUE(isPdf(path));
        // Over the file just written: replaced in place.
        ASSERT_TRUE(writeFile(path, "old"));
        EXPECT_TRUE(saveAs(path).isEmpty());
        EXPECT_TRUE(isPdf(path));
    }
    QStringList expected{longName, quoted};
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
}

// "Salva PDF…" pressed while another job is still waited for (the window answers input
// meanwhile): the file chosen is not written, and the teacher hears so.
TEST_F(PdfSavingTest, ASaveWhileAnotherJobIsWaitedForSaysTheFileWasNotSaved)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scheda.pdf"));
    // The other job: a PDF whose foot is drawn only once the save has been tried.
    std::atomic<bool> tried = false;
    PrintJob other = PrintJob::ofText(QStringLiteral("Arial"), 12, QStringLiteral("3 + 4 = ...."));
    other.foot = [&tried](int, int) {
        for (int i = 0; i < 1000 && !tried; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return QStringLiteral("piede");
    };
    QList<ScriptedDialogs::Shown> messages;
    QTimer::singleShot(0, [&] {
        messages = saveAs(path);
        tried = true;
    });
    const QString otherPath = folder.filePath(QStringLiteral("altra.pdf"));
    EXPECT_TRUE(pdfPrinter_.print(other, PrintTarget::pdf(otherPath)));
    ASSERT_TRUE(tried);
    EXPECT_TRUE(isPdf(otherPath));

    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].question);
    EXPECT_EQ(messages[0].title, QStringLiteral("Salva PDF"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Non ho salvato il file\n%1\n\nLa stampa di prima non \u00e8 ancora "
                                               "finita: riprova tra poco.")
                                    .arg(path));
    EXPECT_EQ(messages[0].over, QStringLiteral("formStampa"));
    EXPECT_FALSE(QFile::exists(path));

    // Once it has ended, the same choice saves.
    EXPECT_TRUE(saveAs(path).isEmpty());
    EXPECT_TRUE(isPdf(path));
}

// The worksheet window closed while its PDF is made: what went wrong is said all the same, over
// the page left on show.
TEST_F(PdfSavingTest, AWindowClosedWhileItsPdfIsMadeStillHearsThatItWasNotSaved)
{
    // The sheet's window over an exercise.
    withAnyDraws([&] { open(QStringLiteral("Form21")); });
    withAnyDraws([&] { open(QStringLiteral("formStampa")); });
    ASSERT_EQ(app->nav().stack(), (QStringList{QStringLiteral("Form21"), QStringLiteral("formStampa")}));
    Page* sheet = top();
    printer.whilePrinting = [&] {
        printer.whilePrinting = nullptr;
        app->nav().unload(QStringLiteral("formStampa"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // A "folder" that is a file: nothing can be written there.
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("documento"));
    ASSERT_TRUE(writeFile(notAFolder, "gi\xc3\xa0 qui"));
    const QString path = notAFolder + QStringLiteral("/scheda.pdf");
    dialogs.shown.clear();
    dialogs.savePaths.append(path);
    const PrintJob job = PrintJob::ofText(QStringLiteral("Arial"), 12, QStringLiteral("3 + 4 = ...."));
    withAnyDraws([&] { savePdf(*sheet, job, QStringLiteral("scheda.pdf")); });

    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("Form21")});
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Salva PDF"));
    EXPECT_TRUE(dialogs.shown[1].text.startsWith(QStringLiteral("Non riesco a salvare il file\n") + path))
        << dialogs.shown[1].text.toStdString();
    EXPECT_EQ(dialogs.shown[1].over, QStringLiteral("Form21"));
}

// The save dialog itself: a name with double quotes is one name, in the folder the dialog shows.
TEST_F(PdfSavingTest, TheSaveDialogTakesANameWithQuotesAsItIs)
{
    QTemporaryDir folder;
    QString chosen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SaveFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The box the name is typed in, found without Qt's own name for it: the one that shows
        // the name offered.
        QLineEdit* name = dialog->nameBox();
        ASSERT_NE(name, nullptr) << "the save dialog has no single box for the name";
        EXPECT_EQ(name->text(), QStringLiteral("scheda.pdf"));
        name->setText(QStringLiteral("la \"prima\" scheda"));
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    QtDialogs real;
    chosen = real.askSavePdf(top(), QStringLiteral("Salva PDF"), folder.filePath(QStringLiteral("scheda.pdf")));
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("la \"prima\" scheda.pdf")));
}

// A mistyped code names the character typed, whatever it is; one that cannot be seen is named by
// what it is.
TEST_F(PdfSavingTest, AMistypedCodeNamesTheCharacterTyped)
{
    struct Typed {
        QString code;
        QString says;
    };
    const QString e = QStringLiteral("e\u0300");   // e and its accent typed apart
    for (const Typed& t : {
             Typed{QStringLiteral("7KQ\u00e82M9X"), QStringLiteral("\u00ab\u00e8\u00bb")},
             Typed{QStringLiteral("\u00e07KQ2M9X"), QStringLiteral("\u00ab\u00e0\u00bb")},
             Typed{QStringLiteral("7KQ2M9X\u00ec"), QStringLiteral("\u00ab\u00ec\u00bb")},
             Typed{QStringLiteral("7K\u00f2Q2M9X"), QStringLiteral("\u00ab\u00f2\u00bb")},
             Typed{QStringLiteral("7KQ2\u00f9M9X"), QStringLiteral("\u00ab\u00f9\u00bb")},
             Typed{QStringLiteral("7KQ2\u00c8M9X"), QStringLiteral("\u00ab\u00c8\u00bb")},
             Typed{QStringLiteral("7KQ") + e + QStringLiteral("2M9X"), QStringLiteral("\u00ab\u00e8\u00bb")},
             Typed{QStringLiteral("7KQ2\u00dfM9X"), QStringLiteral("\u00ab\u00df\u00bb")},
             Typed{QStringLiteral("7KQ2\u0436M9X"), QStringLiteral("\u00ab\u0436\u00bb")},
             Typed{QStringLiteral("7KQ2M9X") + QString::fromUcs4(U"\U0001F600", 1),
                   QStringLiteral("\u00ab") + QString::fromUcs4(U"\U0001F600", 1) + QStringLiteral("\u00bb")},
             Typed{QStringLiteral("7KQ2O9X"), QStringLiteral("\u00abO\u00bb")},
             Typed{QStringLiteral("7KQ\x01") + QStringLiteral("2M9X"), QStringLiteral("Un carattere di controllo")},
             Typed{QStringLiteral("7KQ2M9X\x7f"), QStringLiteral("Un carattere di controllo")},
             Typed{QStringLiteral("7KQ2\u0085M9X"), QStringLiteral("Un carattere di controllo")},
             Typed{QStringLiteral("7KQ2\u200bM9X"), QStringLiteral("Uno spazio invisibile")},
             Typed{QStringLiteral("7KQ2\u00a0M9X"), QStringLiteral("Uno spazio invisibile")},
         }) {
        SCOPED_TRACE(t.code.toStdString());
        dialogs.shown.clear();
        EXPECT_FALSE(recipeFromTyped(*top(), t.code, 0));
        ASSERT_EQ(dialogs.shown.size(), 1);
        const QString text = dialogs.shown[0].text;
        EXPECT_TRUE(text.contains(t.says + QStringLiteral(" non c'\u00e8 nei codici"))) << text.toStdString();
        // Nothing of a character read byte by byte: no "Ã", no character that cannot be seen.
        EXPECT_FALSE(text.contains(QChar(0x00c3))) << text.toStdString();
        for (const QChar ch : text)
            EXPECT_TRUE(ch == QLatin1Char('\n') || ch.category() != QChar::Other_Control) << text.toStdString();
    }
}

}   // namespace
