// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zelmora {

namespace {

// Marks the translators installed here, so that a later call finds these among the application's
// children and leaves others alone.
const auto kTranslatorName = QStringLiteral("zelmora-translator");

// One row per language. The locale serves twice: it picks the file of Qt's catalogue and becomes
// the program's default, so each row joins its language with Italy as the country.
struct LanguageCatalogues {
    numbers::Language language;
    QLocale locale;
    // Qt's own catalogue; Debian ships the Slovene one only as the older, whole "qt" catalogue.
    const char* qtCatalogue;
};

const LanguageCatalogues& cataloguesOf(numbers::Language language)
{
    // Static because the caller is handed a reference to a row; the rows are built at the first
    // call.
    static const LanguageCatalogues rows[] = {
        {numbers::Language::Italian, QLocale(QLocale::Italian, QLocale::Italy), "qtbase"},
        {numbers::Language::German, QLocale(QLocale::German, QLocale::Italy), "qtbase"},
        {numbers::Language::French, QLocale(QLocale::French, QLocale::Italy), "qtbase"},
        {numbers::Language::Slovene, QLocale(QLocale::Slovenian, QLocale::Italy), "qt"},
    };
    for (const LanguageCatalogues& row : rows)
        if (row.language == language) return row;
    // A language without a row gets the Italian one, so Italian must stay first.
    return rows[0];
}

// Takes over a translator that has already loaded its catalogue. installTranslator does not take
// ownership, so the application is made its parent: it deletes the translator at its own end, and
// installTranslations can find it there by name. Qt asks the translator installed last first.
void install(QCoreApplication& application, QTranslator* translator)
{
    translator->setParent(&application);
    translator->setObjectName(kTranslatorName);
    QCoreApplication::installTranslator(translator);
}

}   // namespace

// QT_TRANSLATE_NOOP translates nothing here: it leaves the text as it is and marks it for lupdate,
// which puts it in the catalogues. Qt looks a text up by context and source together, so both must
// match Qt's own letter for letter, and "Advanced" needs an entry under each of its two contexts.
const std::vector<std::pair<const char*, const char*>>& qtTextsTheProgramTranslates()
{
    static const std::vector<std::pair<const char*, const char*>> texts = {
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "%1 File")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Alias")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Shortcut")},
        {"QAbstractFileIconProvider", QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Pages")},
        {"QPrintSettingsOutput",
         QT_TRANSLATE_NOOP("QPrintSettingsOutput",
                           "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
                           "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Double Sided Printing")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Off")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Long side binding")},
        {"QPrintSettingsOutput", QT_TRANSLATE_NOOP("QPrintSettingsOutput", "Short side binding")},
        {"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Advanced")},
        {"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Job Options")},
        {"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Printer Properties")},
        {"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Job")},
        {"QPrintPropertiesDialog", QT_TRANSLATE_NOOP("QPrintPropertiesDialog", "Page")},
        {"QPrintPropertiesWidget", QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "Advanced")},
        {"QPrintPropertiesWidget", QT_TRANSLATE_NOOP("QPrintPropertiesWidget", "Job Options")},
    };
    return texts;
}

// The ampersands, which mark the shortcut letters, are part of the source text: "N&o to All"
// without its own would be another text and would not be found.
const std::vector<std::pair<const char*, const char*>>& qtButtonTexts()
{
    static const std::vector<std::pair<const char*, const char*>> texts = {
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Help")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Open")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Abort")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Apply")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Close")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Reset")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Retry")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save All")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Discard")},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All")},
    };
    return texts;
}

bool installTranslations(QCoreApplication& application, numbers::Language language)
{
    // findChildren returns a list of its own, so deleting children while walking it is harmless.
    // Clearing the earlier ones first keeps a text missing from the new catalogues from being
    // answered in the language used before.
    for (QTranslator* earlier : application.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    const LanguageCatalogues& catalogues = cataloguesOf(language);
    // From here on a QLocale made without arguments is this one, so numbers and dates formatted
    // through it follow the chosen language too.
    QLocale::setDefault(catalogues.locale);

    // Without a parent until its catalogue loads: install then gives it one, and otherwise it is
    // deleted at once.
    auto* qt = new QTranslator;
    // load joins the catalogue's name, "_" and the locale's language, trying the fuller name
    // before the shorter: for German it can settle on qtbase_de.qm in Qt's translations directory.
    // A missing file only makes it return false, and Qt's texts then stay in English unless the
    // program's own catalogue has them.
    const bool qtFound = qt->load(catalogues.locale, QString::fromLatin1(catalogues.qtCatalogue), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtFound)
        install(application, qt);
    else
        delete qt;
    // Installed last, so consulted first: it completes Qt's catalogue.
    auto* own = new QTranslator;
    // The language's code fills the %1, so "de" loads :/i18n/zelmora_de.qm from the program's
    // resources. If that fails, the program's texts appear as written in the source, and Qt's
    // catalogue stays installed.
    if (own->load(QStringLiteral(":/i18n/zelmora_%1.qm").arg(QString::fromUtf8(numbers::languageCode(language)))))
        install(application, own);
    else
        delete own;
    // Tells of Qt's catalogue alone; a failure to load the program's own does not show in the
    // result.
    return qtFound;
}

bool installItalianTranslations(QCoreApplication& application)
{
    return installTranslations(application, numbers::Language::Italian);
}

}   // namespace zelmora
