// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/SheetOutput.h"

#include "base/App.h"
#include "base/Page.h"
#include "ui/PrintAndTell.h"
#include "worksheets/generators/SheetFooter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

namespace zelmora {

namespace {

QString translated(const char* italian)
{
    return QCoreApplication::translate("zelmora::SheetOutput", italian);
}

QString codeTitle()
{
    return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput", "Codice della scheda"));
}

QString saveTitle()
{
    return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput", "Salva PDF"));
}

// What each sheet is called in the name of its file.
QString sheetName(const worksheets::SheetRecipe& recipe)
{
    switch (recipe.picture) {
    case 1: return QStringLiteral("disegna-decine-e-unita");
    case 2: return QStringLiteral("abaco-da-completare");
    case 3: return QStringLiteral("leggi-abaco");
    case 4: return QStringLiteral("leggi-decine-e-unita");
    default: break;
    }
    switch (recipe.tipoScheda) {
    case 2:
        return recipe.percorso.limite < kLimiteMassimo ? QStringLiteral("componi-10") : QStringLiteral("componi-20");
    case 5:
    case 6: return QStringLiteral("addizioni");
    case 7: return QStringLiteral("numeri-in-cifre");
    case 8: return QStringLiteral("decine-e-unita");
    case 9: return QStringLiteral("maggiore-minore");
    case 14: return QStringLiteral("ordinare");
    case 17: return QStringLiteral("numero-dopo");
    case 18: return QStringLiteral("numero-in-mezzo");
    case 23: return QStringLiteral("numero-prima");
    case 26:
    case 28: return QStringLiteral("sottrazioni");
    default: return QStringLiteral("di-lavoro");
    }
}

QString unwritable(const QString& path)
{
    return translated(
               QT_TRANSLATE_NOOP("zelmora::SheetOutput",
                                 "Non riesco a salvare il file\n%1\n\nLa cartella non si pu\u00f2 scrivere o il disco "
                                 "\u00e8 pieno.\nScegli un'altra cartella."))
        .arg(QDir::toNativeSeparators(path));
}

QString notNow(const QString& path)
{
    return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput",
                                        "Non ho salvato il file\n%1\n\nLa stampa di prima non \u00e8 ancora finita: "
                                        "riprova tra poco."))
        .arg(QDir::toNativeSeparators(path));
}

// The character typed where the code went wrong, as the teacher would name it: a letter or sign
// as it is, one that cannot be seen by what it is.
QString typedCharacter(const std::string& typed, std::size_t at)
{
    const QList<uint> rest = QString::fromUtf8(typed.substr(std::min(at, typed.size()))).toUcs4();
    const char32_t ch = rest.isEmpty() ? U'?' : rest.constFirst();
    switch (QChar::category(ch)) {
    case QChar::Other_Control:
        return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput", "Un carattere di controllo"));
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput", "Uno spazio invisibile"));
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput", "Un accento da solo"));
    default:
        return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput", "Il carattere \u00ab%1\u00bb"))
            .arg(QString::fromUcs4(&ch, 1));
    }
}

QString codeProblem(const worksheets::CodeReading& reading, const std::string& typed)
{
    switch (reading.error) {
    case worksheets::CodeError::Length:
        return translated(QT_TRANSLATE_NOOP(
            "zelmora::SheetOutput", "Il codice ha 8 caratteri (9 sulle schede fatte per la classe), lettere e cifre:\n"
                                    "copialo come \u00e8 stampato in fondo alla scheda."));
    case worksheets::CodeError::Character:
        return translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput",
                                            "%1 non c'\u00e8 nei codici delle schede\n(non usano 0, "
                                            "O, 1, I e L).\nControlla il codice in fondo alla scheda."))
            .arg(typedCharacter(typed, reading.wrongAt));
    default:
        return translated(QT_TRANSLATE_NOOP(
            "zelmora::SheetOutput", "Questo codice non \u00e8 giusto: forse un carattere \u00e8 sbagliato\no due sono "
                                    "scambiati.\nControlla il codice in fondo alla scheda."));
    }
}

}   // namespace

worksheets::SheetWords sheetWords()
{
    using Words = worksheets::SheetWords;
    struct Entry {
        std::string Words::*word;
        const char* italian;
    };
    // The headings as the translators see them: without the blanks that set them in.
    static constexpr Entry kEntries[] = {
        {&Words::componi, QT_TRANSLATE_NOOP("zelmora::SheetWords", "COMPONI IL %1")},
        {&Words::addizioni, QT_TRANSLATE_NOOP("zelmora::SheetWords", "ESEGUI LE ADDIZIONI")},
        {&Words::sottrazioni, QT_TRANSLATE_NOOP("zelmora::SheetWords", "ESEGUI LE SOTTRAZIONI")},
        {&Words::inCifre, QT_TRANSLATE_NOOP("zelmora::SheetWords", "SCRIVI I NUMERI IN CIFRE")},
        {&Words::simboli, QT_TRANSLATE_NOOP("zelmora::SheetWords", "INSERISCI I SIMBOLI   >  <  =")},
        {&Words::successivo, QT_TRANSLATE_NOOP("zelmora::SheetWords", "INSERISCI IL NUMERO SUCCESSIVO")},
        {&Words::inMezzo, QT_TRANSLATE_NOOP("zelmora::SheetWords", "INSERISCI IL NUMERO IN MEZZO")},
        {&Words::precedente, QT_TRANSLATE_NOOP("zelmora::SheetWords", "INSERISCI IL NUMERO PRECEDENTE")},
        {&Words::ordinaCrescente, QT_TRANSLATE_NOOP("zelmora::SheetWords", "Ordina i numeri dal minore al maggiore")},
        {&Words::ordinaDecrescente, QT_TRANSLATE_NOOP("zelmora::SheetWords", "Ordina i numeri dal maggiore al minore")},
        {&Words::correzione, QT_TRANSLATE_NOOP("zelmora::SheetWords", "CORREZIONE")},
        {&Words::codice, QT_TRANSLATE_NOOP("zelmora::SheetWords", "codice %1")},
        {&Words::pagina, QT_TRANSLATE_NOOP("zelmora::SheetWords", "pagina %1 di %2")},
        // The date at the foot of a sheet: %1 the day, %2 the month's name, %3 the year.
        {&Words::data, QT_TRANSLATE_NOOP("zelmora::SheetWords", "%1 %2 %3")},
        // The first of the month, as the date at the foot of a sheet writes it in place of "1".
        {&Words::primoDelMese, QT_TRANSLATE_NOOP("zelmora::SheetWords", "1\u00ba")},
    };
    static constexpr const char* kMesi[] = {
        QT_TRANSLATE_NOOP("zelmora::SheetWords", "gennaio"),   QT_TRANSLATE_NOOP("zelmora::SheetWords", "febbraio"),
        QT_TRANSLATE_NOOP("zelmora::SheetWords", "marzo"),     QT_TRANSLATE_NOOP("zelmora::SheetWords", "aprile"),
        QT_TRANSLATE_NOOP("zelmora::SheetWords", "maggio"),    QT_TRANSLATE_NOOP("zelmora::SheetWords", "giugno"),
        QT_TRANSLATE_NOOP("zelmora::SheetWords", "luglio"),    QT_TRANSLATE_NOOP("zelmora::SheetWords", "agosto"),
        QT_TRANSLATE_NOOP("zelmora::SheetWords", "settembre"), QT_TRANSLATE_NOOP("zelmora::SheetWords", "ottobre"),
        QT_TRANSLATE_NOOP("zelmora::SheetWords", "novembre"),  QT_TRANSLATE_NOOP("zelmora::SheetWords", "dicembre"),
    };
    const auto translated = [](const char* italian) {
        return QCoreApplication::translate("zelmora::SheetWords", italian).toStdString();
    };
    Words words;
    for (const Entry& entry : kEntries) words.*entry.word = translated(entry.italian);
    for (std::size_t m = 0; m < words.mesi.size(); ++m) words.mesi[m] = translated(kMesi[m]);
    return words;
}

QString correctionMark()
{
    return QString::fromStdString(sheetWords().correzione);
}

std::function<QString(int page, int pages)> sheetFoot(const QString& code, bool correction)
{
    // The words of the language in force as the sheet is printed.
    const worksheets::SheetWords words = sheetWords();
    const QDate today = QDate::currentDate();
    const std::string date = worksheets::sheetDate(words, today.day(), today.month(), today.year());
    const std::string sheetCode = code.toStdString();
    return [words, date, sheetCode, correction](int page, int pages) {
        return QString::fromStdString(worksheets::sheetFooter(words, date, sheetCode, page, pages, correction));
    };
}

QString codeOf(const worksheets::SheetRecipe& recipe)
{
    const std::optional<std::string> code = worksheets::encodeSheetCode(recipe);
    return code ? QString::fromStdString(*code) : QString();
}

void showCode(QLabel& label, const QString& code)
{
    label.setText(code);
    QStringList characters;
    for (const QChar character : code) characters.append(QString(character));
    label.setAccessibleName(translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput", "codice della scheda: %1"))
                                .arg(characters.join(QLatin1Char(' '))));
}

QString pdfFileName(const worksheets::SheetRecipe& recipe, bool correction)
{
    return QStringLiteral("scheda-%1%2-%3.pdf")
        .arg(sheetName(recipe), correction ? QStringLiteral("-correzione") : QString(),
             QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

void showPreview(Page& page, const PrintJob& job)
{
    page.app().platform.printer.preview(&page, job);
}

void savePdf(Page& page, const PrintJob& job, const QString& fileName)
{
    App& app = page.app();
    Platform& platform = app.platform;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = platform.dialogs.askSavePdf(&page, saveTitle(), QDir(folder).filePath(fileName));
    if (path.isEmpty()) return;

    // The window answers input while the pages are made: it may be closed meanwhile, and what
    // there is to say is said over the page left on show.
    const QPointer<Page> alive(&page);
    const PrintOutcome saved = writePdf(platform.printer, job, path);
    if (saved) return;
    QWidget* over = alive ? alive.data() : app.nav().top();
    switch (saved.kind) {
    case PrintOutcome::Kind::NoAnswer: platform.dialogs.inform(over, saveTitle(), noAnswerMessage()); break;
    // Another job is still waited for, and this one did not start: the teacher chose a file, and
    // hears that nothing went into it.
    case PrintOutcome::Kind::Busy: platform.dialogs.inform(over, saveTitle(), notNow(path)); break;
    default: platform.dialogs.inform(over, saveTitle(), unwritable(path)); break;
    }
}

namespace {

// Copies `pages` into `path` through a QSaveFile: the file appears, or changes, only once every
// byte is on the disk; a short write (no room, a quota) leaves what was there.
bool copyInOneStep(QFile& pages, const QString& path)
{
    QSaveFile file(path);
    // Unbuffered: a write the disk refuses fails here, where it is seen. Buffered, the last bytes
    // would fail inside commit(), which does not always notice.
    if (!pages.seek(0) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    for (QByteArray chunk = pages.read(1 << 16); !chunk.isEmpty(); chunk = pages.read(1 << 16)) {
        if (file.write(chunk) != chunk.size()) {
            file.cancelWriting();
            return false;
        }
    }
    if (pages.error() != QFileDevice::NoError) file.cancelWriting();
    // The last bytes reach the disk only here.
    return file.commit();
}

// QSaveFile may work under the file's own name and seven characters more, which a long name
// leaves no room for.
bool roomForSaveFile(const QString& path)
{
    const QFileInfo file(path);
    const long longest = pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
    return QFile::encodeName(file.fileName()).size() + 7 <= (longest > 0 ? longest : 255);
}

}   // namespace

PrintOutcome writePdf(Printer& printer, const PrintJob& job, const QString& path)
{
    // The pages are made in a folder of the program's own, then copied into place in one step.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const QString made = scratch.filePath(QStringLiteral("pagine.pdf"));
    const PrintOutcome printed = printer.print(job, PrintTarget::pdf(made));
    if (!printed) return printed;
    QFile pages(made);
    if (!pages.open(QIODevice::ReadOnly)) return false;
    if (roomForSaveFile(path)) return copyInOneStep(pages, path);

    // A name as long as the folder allows: written whole under a short name beside it, then put
    // in the old file's place in one step.
    const QFileInfo target(path);
    const QString beside = target.absoluteDir().filePath(QStringLiteral(".zelmora-%1-%2.pdf")
                                                             .arg(QCoreApplication::applicationPid())
                                                             .arg(QDateTime::currentMSecsSinceEpoch()));
    if (!copyInOneStep(pages, beside)) return false;
    if (target.exists()) QFile::setPermissions(beside, target.permissions());
    if (::rename(QFile::encodeName(beside).constData(), QFile::encodeName(path).constData()) == 0) return true;
    QFile::remove(beside);
    return false;
}

void printNow(Page& page, const PrintJob& job)
{
    Platform& platform = page.app().platform;
    printAndTell(platform.printer, platform.dialogs, &page, job, PrintTarget::defaultPrinter());
}

void printTo(Page& page, const PrintJob& job)
{
    Platform& platform = page.app().platform;
    // A printer that fails changes nothing and says nothing, as the direct printing does; one that
    // does not answer is reported.
    if (const std::optional<PrintTarget> target = platform.printer.choosePrinter(&page))
        printAndTell(platform.printer, platform.dialogs, &page, job, *target);
}

std::optional<worksheets::SheetRecipe> recipeFromTyped(Page& page, const QString& typed, int picture)
{
    // An accented letter typed as a letter and its accent is one character all the same.
    const std::string bytes = typed.normalized(QString::NormalizationForm_C).toStdString();
    const worksheets::CodeReading reading = worksheets::readSheetCode(bytes);
    QString problem;
    if (!reading.recipe) {
        problem = codeProblem(reading, bytes);
    } else if (reading.recipe->picture != picture) {
        problem = picture == 0
                      ? translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput",
                                                     "Questo \u00e8 il codice di una scheda con i disegni:\nricreala "
                                                     "dalla sua finestra."))
                      : translated(QT_TRANSLATE_NOOP("zelmora::SheetOutput",
                                                     "Questo \u00e8 il codice di un'altra scheda:\nricreala dalla sua "
                                                     "finestra."));
    }
    if (!problem.isEmpty()) {
        page.app().platform.dialogs.inform(&page, codeTitle(), problem);
        return std::nullopt;
    }
    return reading.recipe;
}

}   // namespace zelmora
