// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/SheetOutput.h"

#include "base/App.h"
#include "base/Page.h"
#include "worksheets/generators/SheetFooter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zelmora {

namespace {

const QString kCodeTitle = QStringLiteral("Codice della scheda");
const QString kSaveTitle = QStringLiteral("Salva PDF");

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
    return QStringLiteral("Non riesco a salvare il file\n%1\n\nLa cartella non si pu\u00f2 scrivere o il disco \u00e8 "
                          "pieno.\nScegli un'altra cartella.")
        .arg(QDir::toNativeSeparators(path));
}

QString codeProblem(const worksheets::CodeReading& reading)
{
    switch (reading.error) {
    case worksheets::CodeError::Length:
        return QStringLiteral("Il codice ha 8 caratteri (9 sulle schede fatte per la classe), lettere e cifre:\n"
                              "copialo come \u00e8 stampato in fondo alla scheda.");
    case worksheets::CodeError::Character:
        return QStringLiteral("Il carattere \u00ab%1\u00bb non c'\u00e8 nei codici delle schede\n(non usano 0, O, 1, "
                              "I e L).\nControlla il codice in fondo alla scheda.")
            .arg(QChar::fromLatin1(reading.wrongCharacter));
    default:
        return QStringLiteral("Questo codice non \u00e8 giusto: forse un carattere \u00e8 sbagliato\no due sono "
                              "scambiati.\nControlla il codice in fondo alla scheda.");
    }
}

}   // namespace

std::function<QString(int page, int pages)> sheetFoot(const QString& code)
{
    const QDate today = QDate::currentDate();
    const std::string date = worksheets::italianDate(today.day(), today.month(), today.year());
    const std::string sheetCode = code.toStdString();
    return [date, sheetCode](int page, int pages) {
        return QString::fromStdString(worksheets::sheetFooter(date, sheetCode, page, pages));
    };
}

QString codeOf(const worksheets::SheetRecipe& recipe)
{
    const std::optional<std::string> code = worksheets::encodeSheetCode(recipe);
    return code ? QString::fromStdString(*code) : QString();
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
    Platform& platform = page.app().platform;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = platform.dialogs.askSavePdf(&page, kSaveTitle, QDir(folder).filePath(fileName));
    if (path.isEmpty()) return;

    // Written beside the target first, so that a file already there stays whole until the new one
    // is complete.
    const QString partial = path + QStringLiteral(".part");
    const bool written = platform.printer.print(job, PrintTarget::pdf(partial)) && QFileInfo(partial).isFile();
    const bool placed = written && (!QFileInfo::exists(path) || QFile::remove(path)) && QFile::rename(partial, path);
    if (!placed) {
        QFile::remove(partial);
        platform.dialogs.inform(&page, kSaveTitle, unwritable(path));
    }
}

void printTo(Page& page, const PrintJob& job)
{
    Printer& printer = page.app().platform.printer;
    // A printer that fails changes nothing and says nothing, as the direct printing does.
    if (const std::optional<PrintTarget> target = printer.choosePrinter(&page)) printer.print(job, *target);
}

std::optional<worksheets::SheetRecipe> recipeFromTyped(Page& page, const QString& typed, int picture)
{
    const worksheets::CodeReading reading = worksheets::readSheetCode(typed.toStdString());
    QString problem;
    if (!reading.recipe) {
        problem = codeProblem(reading);
    } else if (reading.recipe->picture != picture) {
        problem = picture == 0 ? QStringLiteral("Questo \u00e8 il codice di una scheda con i disegni:\nricreala "
                                                "dalla sua finestra.")
                               : QStringLiteral("Questo \u00e8 il codice di un'altra scheda:\nricreala dalla sua "
                                                "finestra.");
    }
    if (!problem.isEmpty()) {
        page.app().platform.dialogs.inform(&page, kCodeTitle, problem);
        return std::nullopt;
    }
    return reading.recipe;
}

}   // namespace zelmora
