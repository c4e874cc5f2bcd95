// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: the catalogues it loads for each one, where the choice is kept
// and how the teacher makes it.
#include "TeacherFixture.h"
#include "app/Startup.h"
#include "base/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zelmora::testing {
namespace {

using numbers::Language;

// Checks which language the program speaks, from loading catalogues to the words on its pages.
// Translators and the default locale belong to the whole process, so the tests that install
// another language put Italian back when they end. The choice itself is followed through two
// settings files, the shared state and the command line, then through the teacher's window, whose
// list stores a language code. Each group of cases is a table of plain structs that runs one test
// body per row, and the last group installs its catalogues before the fixture builds any page.
struct CatalogueCase {
    Language language;
    const char* qtUndo;   // the context menu's "&Undo", from Qt's own catalogue
    QLocale::Language locale;
};

class CatalogueTest : public ::testing::TestWithParam<CatalogueCase> {
protected:
    // The translators sit on the one application object that later tests share, so Italian has to
    // return even when a check in the body has stopped the test early.
    void TearDown() override { installItalianTranslations(*QCoreApplication::instance()); }
};

TEST_P(CatalogueTest, QtsCatalogueAndTheProgramsOwnAreLoaded)
{
    const CatalogueCase& c = GetParam();
    // A failed load ends the test here, since without Qt's catalogue the comparisons below would
    // only repeat the same failure.
    ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), c.language))
        << "Qt's catalogue for " << numbers::languageCode(c.language) << " is not installed";
    // This text comes from Qt, so it shows that Qt's own catalogue is in force and not just the
    // program's.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.qtUndo));
    // A QLocale built without arguments is a copy of the default one, so this shows that
    // installing a language also moves the default locale to it.
    EXPECT_EQ(QLocale().language(), c.locale);
    // Every text of Qt's dialogs that Qt's catalogues lack is in the program's own, in this language.
    QTranslator own;
    // This second copy of the program's catalogue is loaded but not installed, so it can be asked
    // alone, with no help from Qt's catalogue.
    ASSERT_TRUE(
        own.load(QStringLiteral(":/i18n/zelmora_%1.qm").arg(QString::fromUtf8(numbers::languageCode(c.language)))));
    for (const auto& [context, source] : qtTextsTheProgramTranslates()) {
        // A translator asked directly gives an empty string for a text it lacks, whereas the
        // application falls back to the source text, which would hide the gap.
        EXPECT_FALSE(own.translate(context, source).isEmpty()) << context << " " << source;
        // The installed translators together must give the same words as the program's catalogue
        // alone; a different text from Qt's catalogue taking precedence would show here.
        EXPECT_EQ(QCoreApplication::translate(context, source), own.translate(context, source)) << source;
    }
}

// The language code names each run, as in "de" for the German row, so a failure tells which
// catalogue is concerned.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest,
                         ::testing::Values(CatalogueCase{Language::Italian, "Ann&ulla", QLocale::Italian},
                                           CatalogueCase{Language::German, "&R\u00fcckg\u00e4ngig", QLocale::German},
                                           CatalogueCase{Language::French, "&Annuler", QLocale::French},
                                           // Debian ships only Qt's older, whole catalogue in Slovene.
                                           CatalogueCase{Language::Slovene, "&Razveljavi", QLocale::Slovenian}),
                         [](const auto& info) { return std::string(numbers::languageCode(info.param.language)); });

// The texts the program supplied by hand before its catalogues did, as the teacher read them.
TEST(ItalianCatalogue, QtsDialogsReadAsBefore)
{
    // German goes in first so that the Italian call has something to replace; a German translator
    // left active could still answer for texts that the Italian one does not hold.
    ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), Language::German));
    ASSERT_TRUE(installItalianTranslations(*QCoreApplication::instance()));   // in place of the German
    const struct {
        const char* context;
        const char* source;
        const char* italian;
    } texts[] = {
        {"QAbstractFileIconProvider", "Folder", "Cartella"},
        {"QAbstractFileIconProvider", "Drive", "Unit\u00e0"},
        {"QAbstractFileIconProvider", "%1 File", "File %1"},
        {"QAbstractFileIconProvider", "Shortcut", "Collegamento"},
        {"QAbstractFileIconProvider", "Unknown", "Sconosciuto"},
        {"QPrintSettingsOutput", "Pages", "Pagine"},
        {"QPrintSettingsOutput",
         "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
         "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         "Pagine o intervalli separati da virgole; un intervallo \u00e8 fatto di due numeri separati da un trattino. "
         "Per esempio, 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."},
        {"QPrintSettingsOutput", "Double Sided Printing", "Stampa fronte/retro"},
        {"QPrintSettingsOutput", "Off", "No"},
        {"QPrintSettingsOutput", "Long side binding", "Rilegatura sul lato lungo"},
        {"QPrintSettingsOutput", "Short side binding", "Rilegatura sul lato corto"},
        {"QPrintPropertiesDialog", "Job Options", "Opzioni del processo"},
        {"QPrintPropertiesDialog", "Printer Properties", "Propriet\u00e0 della stampante"},
        {"QPrintPropertiesDialog", "Job", "Processo"},
        {"QPrintPropertiesDialog", "Page", "Pagina"},
        {"QPrintPropertiesWidget", "Advanced", "Avanzate"},
    };
    for (const auto& text : texts)
        EXPECT_EQ(QCoreApplication::translate(text.context, text.source), QString::fromUtf8(text.italian))
            << text.source;
    // The program's own texts are their Italian sources.
    EXPECT_EQ(QCoreApplication::translate("zelmora::FormInsegnante", "Lingua"), QStringLiteral("Lingua"));
}

// --- the choice --------------------------------------------------------------------------------------

struct LanguageFileCase {
    // The name becomes the test's suffix, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    const char* system;   // [lingua] lingua= in the system-wide file (nullptr: none)
    const char* user;     // and in the user's
    // When true, the lock is written to the system-wide file, and that file's language then wins
    // over the user's.
    bool locked;
    Language expected;
};

class LanguageFilesTest : public TeacherTest, public ::testing::WithParamInterface<LanguageFileCase> {};

TEST_P(LanguageFilesTest, TheUsersFileThenTheSystemWideOneThenItalian)
{
    const LanguageFileCase& c = GetParam();
    // Whatever the system's language.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QSettings system(systemFile(), QSettings::IniFormat);
    // A null pointer leaves the key out of the file altogether, which is a different case from a
    // key with an unknown value.
    if (c.system) system.setValue(Settings::kLingua, QString::fromLatin1(c.system));
    if (c.locked) system.setValue(Settings::kBloccato, true);
    // QSettings may hold its changes back for a while, so they are written out before the settings
    // are read below.
    system.sync();
    QSettings user(userFile(), QSettings::IniFormat);
    if (c.user) user.setValue(Settings::kLingua, QString::fromLatin1(c.user));
    user.sync();

    // The same answer is asked for in three ways: from the settings, through the state the
    // teacher's choices are loaded into, and as the starting language with no option given.
    EXPECT_EQ(settings().language(), c.expected);
    SharedState state;
    settings().loadTeacher(state);
    EXPECT_EQ(state.lingua, c.expected);
    EXPECT_EQ(startLanguage({}, settings()), c.expected);
    // The command line's choice holds for the run, whatever the files say.
    StartOptions options;
    // Slovene differs from what most rows' files give, so there the option must really override
    // them; in the "Locked" row it wins even over the system-wide German.
    options.language = Language::Slovene;
    EXPECT_EQ(startLanguage(options, settings()), Language::Slovene);
    // The default locale outlives the test, so it is set back to Italian; the checks above are all
    // of the kind that lets the body run on to this line.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

// In "UserOverSystem" the files hold "de" and "sl", and "sl" wins; in "Locked" the same pair gives
// "de". "Blanks" shows that spaces round a code are ignored. In "NoLanguageOfOurs" the user's "en"
// is not one of the four languages and the result is Italian, not the system-wide "fr": an unknown
// value in the user's file does not pass the choice on to the other file.
INSTANTIATE_TEST_SUITE_P(Files, LanguageFilesTest,
                         ::testing::Values(LanguageFileCase{"NoFiles", nullptr, nullptr, false, Language::Italian},
                                           LanguageFileCase{"User", nullptr, "fr", false, Language::French},
                                           LanguageFileCase{"System", "de", nullptr, false, Language::German},
                                           LanguageFileCase{"UserOverSystem", "de", "sl", false, Language::Slovene},
                                           LanguageFileCase{"Locked", "de", "sl", true, Language::German},
                                           LanguageFileCase{"Blanks", nullptr, " de ", false, Language::German},
                                           LanguageFileCase{"NoLanguageOfOurs", "fr", "en", false, Language::Italian},
                                           LanguageFileCase{"NameNotCode", nullptr, "Deutsch", false,
                                                            Language::Italian}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeacherTest, LinguaListsTheLanguagesByTheirOwnNamesAndShowsTheOneInForce)
{
    // The state is set before the window opens, because the list picks its current entry from the
    // language in force at that time.
    app->state.lingua = Language::French;
    ASSERT_NE(openTeacherWindow(), nullptr);
    auto* lingua = control<QComboBox>(QStringLiteral("ComboLingua"));
    ASSERT_NE(lingua, nullptr);
    QStringList entries;
    for (int i = 0; i < lingua->count(); ++i) entries.append(lingua->itemText(i));
    // The order counts as well as the names, since the language choice tests below select entries
    // by their position.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("italiano"), QStringLiteral("Deutsch"),
                                    QStringLiteral("fran\u00e7ais"), QStringLiteral("sloven\u0161\u010dina")}));
    EXPECT_EQ(lingua->currentText(), QStringLiteral("fran\u00e7ais"));
    // The label stays Italian although the state says French: changing the state alone installs no
    // catalogue.
    EXPECT_EQ(labelText(QStringLiteral("EtichettaLingua")), QStringLiteral("Lingua"));
    EXPECT_EQ(lingua->accessibleName(), QStringLiteral("lingua"));
    clickInWindow(QStringLiteral("BottoneAnnulla"));
    // "Annulla" must leave both places alone, the state in memory and the user's file, where not
    // even the key may appear.
    EXPECT_EQ(app->state.lingua, Language::French);
    EXPECT_FALSE(QSettings(userFile(), QSettings::IniFormat).contains(Settings::kLingua));
}

struct ChoiceOfLanguage {
    // Position in the language list, counted from 0.
    int entry;
    const char* stored;
    Language language;
};

class LanguageChoiceTest : public TeacherTest, public ::testing::WithParamInterface<ChoiceOfLanguage> {};

TEST_P(LanguageChoiceTest, OkStoresTheLanguageAndSaysItSpeaksFromTheNextStart)
{
    ASSERT_NE(openTeacherWindow(), nullptr);
    auto* lingua = control<QComboBox>(QStringLiteral("ComboLingua"));
    ASSERT_NE(lingua, nullptr);
    // Italian is the starting point of each row, which is what makes entry 0 the case without a
    // change.
    EXPECT_EQ(lingua->currentText(), QStringLiteral("italiano"));
    lingua->setCurrentIndex(GetParam().entry);
    clickInWindow(QStringLiteral("BottoneOK"));
    EXPECT_EQ(teacherWindow(), nullptr);
    EXPECT_EQ(stored(Settings::kLingua).toString(), QLatin1String(GetParam().stored));
    // "OK" updates the running state at once as well as the file, although the texts on screen
    // wait for the next start.
    EXPECT_EQ(app->state.lingua, GetParam().language);
    EXPECT_EQ(settings().language(), GetParam().language);
    // Choosing Italian again still stores "it", but nothing changes for the teacher, so no message
    // is expected; the other three entries give exactly one.
    const bool changed = GetParam().language != Language::Italian;
    // The count must hold before the first message is read, so a missing one ends the test instead
    // of indexing an empty list.
    ASSERT_EQ(dialogs.shown.size(), changed ? 1 : 0);
    if (changed) {
        // The message is in Italian even when German was chosen, because the catalogues of this
        // run are still the old ones.
        EXPECT_EQ(dialogs.shown[0].text,
                  QStringLiteral("Il programma parler\u00e0 la nuova lingua dal prossimo avvio."));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, LanguageChoiceTest,
                         ::testing::Values(ChoiceOfLanguage{0, "it", Language::Italian},
                                           ChoiceOfLanguage{1, "de", Language::German},
                                           ChoiceOfLanguage{2, "fr", Language::French},
                                           ChoiceOfLanguage{3, "sl", Language::Slovene}),
                         [](const auto& info) { return std::string(info.param.stored); });

// --- the pages in each language ------------------------------------------------------------------------

struct PagesCase {
    Language language;
    const char* menuTitle;
    const char* teacherTitle;
    const char* esci;
};

class LanguagePagesTest : public TeacherTest, public ::testing::WithParamInterface<PagesCase> {
protected:
    void SetUp() override
    {
        // Widgets take their texts when they are built, so the catalogue goes in before the base
        // fixture sets anything up.
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), GetParam().language));
        TeacherTest::SetUp();
        app->state.lingua = GetParam().language;
    }
    void TearDown() override
    {
        // The reverse of the setup: the pages go first, then Italian returns for the tests that
        // follow.
        TeacherTest::TearDown();
        installItalianTranslations(*QCoreApplication::instance());
    }
};

TEST_P(LanguagePagesTest, TheMenuAndTheTeachersWindowSpeakTheLanguageAndFitAtEverySize)
{
    const PagesCase& c = GetParam();
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        // The window gets its size before the pages open, so they are laid out for it from the
        // start.
        window().resize(size);
        QCoreApplication::processEvents();
        FormInsegnante* form = openTeacherWindow();
        ASSERT_NE(form, nullptr);
        QWidget* menu = find<QWidget>(QStringLiteral("FormMenu"));
        EXPECT_EQ(menu->windowTitle(), QString::fromUtf8(c.menuTitle));
        EXPECT_EQ(find<QAbstractButton>(QStringLiteral("Command1"))->text(), QString::fromUtf8(c.esci));
        // Both helpers describe what they find as text, so an empty string means no fault, and a
        // failure prints the controls concerned. They are run on the menu and the teacher's window
        // separately, as a long translation may fit in one and not in the other.
        EXPECT_EQ(layoutProblems(menu), "");
        EXPECT_EQ(cutTexts(menu), "");
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.teacherTitle));
        EXPECT_EQ(layoutProblems(form), "");
        EXPECT_EQ(cutTexts(form), "");
        // Longer words can widen the teacher's window, which must still not outgrow the main
        // window at 1280 by 800, the tightest of the three sizes.
        EXPECT_LE(form->width(), size.width());
        EXPECT_LE(form->height(), size.height());
        clickInWindow(QStringLiteral("BottoneAnnulla"));
        // The menu is unloaded so that the next size opens a fresh one instead of reusing this
        // one.
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguagePagesTest,
    ::testing::Values(
        PagesCase{Language::Italian, "Utilizzare i numeri entro il 20", "Scelte dell'insegnante", "Esci"},
        PagesCase{Language::German, "Mit den Zahlen bis 20 arbeiten", "Einstellungen der Lehrkraft", "Beenden"},
        PagesCase{Language::French, "Utiliser les nombres jusqu'\u00e0 20", "Choix de l'enseignant", "Quitter"},
        PagesCase{Language::Slovene, "Ra\u010dunamo s \u0161tevili do 20", "Izbire u\u010ditelja", "Izhod"}),
    [](const auto& info) { return std::string(numbers::languageCode(info.param.language)); });

}   // namespace
}   // namespace zelmora::testing
