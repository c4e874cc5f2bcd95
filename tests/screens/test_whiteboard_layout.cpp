// SPDX-License-Identifier: GPL-3.0-or-later
// Whiteboard mode at a laptop's, a whiteboard's and a 4K board's size: the keys leave the exercise
// nearly its desk size, every key's caption has one type, and the text of the screens reads from
// the back of a classroom (25 mm on an 86-inch 4K board, about 50 pixels). The class diary's pages
// and corner fit at every size too.
#include "app/ScreenRegistry.h"
#include "base/Translations.h"
#include "exercises/ExerciseScreen.h"
#include "screens/DiaryPagesFixture.h"
#include "support/AppFixture.h"
#include "support/DiaryInTest.h"
#include "ui/Button.h"
#include "ui/PictureLabel.h"

#include <QLabel>
#include <QLineEdit>

#include <cstdio>

namespace zelmora::testing {
namespace {

const QList<QSize> kSizes{{1280, 800}, {1920, 1080}, {3840, 2160}};
const QSize k4K{3840, 2160};
// 25 mm on an 86-inch board 3840 pixels wide (about 1904 mm).
constexpr double kReadablePixels = 25.0 * 3840 / 1904;

// The screens with a typed answer: the letter keyboard on Form2, Form5 and Form8, digits elsewhere.
const char* const kKeyScreens[] = {"Form2",  "Form3",  "Form5",  "Form6",  "Form7",  "Form8",  "Form9",
                                   "Form12", "Form13", "Form14", "Form18", "Form19", "Form21", "Form22",
                                   "Form23", "Form24", "Form25", "Form26", "Form27"};
const char* const kLetterScreens[] = {"Form2", "Form5", "Form8"};

// How tall the capitals and digits of a font stand.
double capitals(const QFont& font)
{
    return QFontMetricsF(font).capHeight();
}

class WhiteboardLayoutTest : public AppFixture {
protected:
    void resizeTo(QSize size)
    {
        window().resize(size);
        QCoreApplication::processEvents();
    }
    Page* openIn(const QString& screen, bool whiteboard)
    {
        app->state.Lavagna = whiteboard;
        Page* page = nullptr;
        withAnyDraws([&] { page = open(screen); });
        QCoreApplication::processEvents();
        return page;
    }
    void close(const QString& screen)
    {
        withAnyDraws([&] { app->nav().unload(screen); });
        settle();
    }
    // The page's scale in whiteboard mode against its desk layout, at the window's size.
    double keptScale(const QString& screen)
    {
        const double desk = openIn(screen, false)->twips().scale();
        close(screen);
        const double board = openIn(screen, true)->twips().scale();
        close(screen);
        return board / desk;
    }

    // The problems of the page's layout that concern `control`.
    static std::string problemsOf(QWidget* page, const QString& control)
    {
        QStringList mine;
        for (const QString& problem : QString::fromStdString(layoutProblems(page)).split(QStringLiteral(", ")))
            if (problem.contains(control)) mine.append(problem);
        return mine.join(QStringLiteral(", ")).toStdString();
    }

    // The texts shown on the page now, each with the height of its capitals (the menu bar apart).
    QList<std::pair<QString, double>> textsOnPage()
    {
        QList<std::pair<QString, double>> texts;
        for (QWidget* widget : top()->centralWidget()->findChildren<QWidget*>()) {
            if (!widget->isVisible()) continue;
            const QString name = widget->objectName();
            if (auto* button = qobject_cast<Button*>(widget); button && !button->text().trimmed().isEmpty())
                texts.append({name, capitals(button->captionFont())});
            else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().trimmed().isEmpty())
                texts.append({name, capitals(label->font())});
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                texts.append({name, capitals(box->font())});
        }
        return texts;
    }
};

TEST_F(WhiteboardLayoutTest, TheKeysLeaveTheExerciseNearlyItsDeskSize)
{
    for (const QSize size : kSizes) {
        resizeTo(size);
        for (const char* screen : kKeyScreens) {
            const double kept = keptScale(QString::fromLatin1(screen));
            std::printf("%s at %dx%d keeps %.3f of its desk scale\n", screen, size.width(), size.height(), kept);
            // On a 16:9 screen; a 16:10 laptop has less room beside the page.
            if (size != QSize(1280, 800)) {
                EXPECT_GE(kept, 0.85) << screen << " at " << size.width();
            }
            EXPECT_GE(kept, 0.75) << screen << " at " << size.width();
        }
    }
}

TEST_F(WhiteboardLayoutTest, EveryKeyCaptionHasTheTypeOfTheOthers)
{
    for (const QSize size : kSizes) {
        resizeTo(size);
        for (const char* screen : kKeyScreens) {
            openIn(QString::fromLatin1(screen), true);
            int smallest = INT_MAX;
            int largest = 0;
            for (Button* key : top()->findChildren<Button*>()) {
                const QString name = key->objectName();
                if (!name.startsWith(QStringLiteral("Tasto")) && !name.startsWith(QStringLiteral("Lettera"))) continue;
                const int type = key->captionFont().pixelSize();
                smallest = std::min(smallest, type);
                largest = std::max(largest, type);
            }
            ASSERT_GT(largest, 0) << screen << ": no keys";
            EXPECT_EQ(smallest, largest) << screen << " at " << size.width() << ": a caption drawn smaller";
            if (size == k4K) {
                QFont caption = top()->findChild<Button*>(QStringLiteral("TastoCancella"))->captionFont();
                EXPECT_GE(capitals(caption), kReadablePixels) << screen;
                std::printf("%s at 4K: key captions %d px\n", screen, smallest);
            }
            close(QString::fromLatin1(screen));
        }
    }
}

TEST_F(WhiteboardLayoutTest, EveryTextOfTheLetterScreensReadsFromTheBackOfTheRoom)
{
    resizeTo(k4K);
    for (const char* screen : kLetterScreens) {
        openIn(QString::fromLatin1(screen), true);
        const auto texts = textsOnPage();
        EXPECT_GT(texts.size(), 30) << screen;
        for (const auto& [name, height] : texts)
            EXPECT_GE(height, kReadablePixels) << screen << " " << name.toStdString();
        close(QString::fromLatin1(screen));
    }
}

TEST_F(WhiteboardLayoutTest, CountersAndTheAbacusHintReadFromAfarOnAWhiteboardOnly)
{
    resizeTo(k4K);
    for (const ScreenRow& row : screenRegistry()) {
        const QString screen = QString::fromLatin1(row.name);
        Page* page = openIn(screen, true);
        if (!qobject_cast<ExerciseScreen*>(page)) {
            close(screen);
            continue;
        }
        for (const char* name : {"Label1", "Label2", "EtichettaEsatti", "EtichettaErrati"}) {
            auto* label = top()->findChild<QLabel*>(QString::fromLatin1(name));
            if (!label) continue;
            EXPECT_GE(capitals(label->font()), kReadablePixels) << row.name << " " << name;
            // The caption stays whole in its box.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().trimmed()), label->width())
                << row.name << " " << name;
        }
        close(screen);
    }

    auto* hint = openIn(QStringLiteral("Form4"), true)->findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_NE(hint, nullptr);
    EXPECT_GE(capitals(hint->font()), kReadablePixels);
    EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << "the hint is cut off";
    EXPECT_EQ(layoutProblems(top(), {QStringLiteral("FiloAbaco*"), QStringLiteral("pal_*")}), "");
    close(QStringLiteral("Form4"));

    // At the desk, as designed.
    Page* desk = openIn(QStringLiteral("Form4"), false);
    EXPECT_EQ(desk->findChild<QLabel*>(QStringLiteral("Label3"))->font().pixelSize(), desk->twips().pixelSizeFor(8.25));
    EXPECT_EQ(desk->findChild<QLabel*>(QStringLiteral("Label1"))->font().pixelSize(), desk->twips().pixelSizeFor(12));
}

// --- the class diary ------------------------------------------------------------------------------

// The pupil practising shows in a corner of every exercise page, at the desk and at the whiteboard,
// at every size, and covers nothing of the page; the name stays whole beside the picture.
TEST_F(WhiteboardLayoutTest, ThePupilInTheCornerCoversNothing)
{
    app->state.Alunno = {QStringLiteral("Margherita"), QStringLiteral(":/pictures/alunni/giraffa.svg"),
                         QStringLiteral("giraffa")};
    const QString corner = QStringLiteral("EtichettaAlunno");
    for (const bool whiteboard : {false, true})
        for (const ScreenRow& row : screenRegistry()) {
            if (!row.profile) continue;
            const QString screen = QString::fromLatin1(row.name);
            Page* page = openIn(screen, whiteboard);
            for (const QSize size : kSizes) {
                resizeTo(size);
                auto* label = page->findChild<PictureLabel*>(corner);
                ASSERT_NE(label, nullptr) << row.name;
                EXPECT_TRUE(label->isVisible()) << row.name;
                EXPECT_EQ(problemsOf(page, corner), "") << row.name << (whiteboard ? " (LIM) " : " ") << size.width();
                EXPECT_EQ(label->textFont().pixelSize(), label->font().pixelSize()) << row.name << " the name shrinks";
            }
            close(screen);
        }
    app->state.Alunno = {};
}

// The pupils' page with a class of every picture: nothing overlaps or sticks out, and every pupil's
// button is at least as large as a key of the whiteboard.
TEST_F(WhiteboardLayoutTest, EveryPupilOfAFullClassHasABigButton)
{
    DiaryInTest diary(*app);
    diary.turnOn(wholeClass());
    for (const bool whiteboard : {false, true}) {
        for (const QSize size : kSizes) {
            resizeTo(size);
            const QSize key =
                openIn(QStringLiteral("Form21"), true)->findChild<QWidget*>(QStringLiteral("Tasto(5)"))->size();
            close(QStringLiteral("Form21"));
            Page* page = openIn(QStringLiteral("FormChiSei"), whiteboard);
            EXPECT_EQ(layoutProblems(page), "") << size.width() << (whiteboard ? " (LIM)" : "");
            const int pupils = int(pupilPictures().size());
            for (int i = 0; i < pupils; ++i) {
                auto* button = page->findChild<Button*>(Page::indexed(QStringLiteral("Alunno"), i));
                ASSERT_NE(button, nullptr) << i;
                EXPECT_GE(button->width(), key.width()) << i << " at " << size.width();
                EXPECT_GE(button->height(), key.height()) << i << " at " << size.width();
            }
            EXPECT_EQ(page->findChild<QWidget*>(Page::indexed(QStringLiteral("Alunno"), pupils)), nullptr);
            close(QStringLiteral("FormChiSei"));
        }
    }
}

// The teacher's pages of the class diary, at the desk and on a whiteboard, at each size, in every
// view and every language: no control sticks out of its window or overlaps another, and no text is
// cut.
class DiaryPagesLayoutTest : public DiaryPagesFixture, public ::testing::WithParamInterface<numbers::Language> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), GetParam()));
        DiaryPagesFixture::SetUp();
        app->state.lingua = GetParam();
    }
    void TearDown() override
    {
        DiaryPagesFixture::TearDown();
        installItalianTranslations(*QCoreApplication::instance());
    }
};

TEST_P(DiaryPagesLayoutTest, TheDiaryPagesFitEverySize)
{
    const qint64 classId = addClass(QStringLiteral("1A"));
    const qint64 anna = addPupil(classId, QStringLiteral("Anna"), 0);
    for (int i = 0; i < 25; ++i) addPupil(classId, QStringLiteral("Alunno %1").arg(i + 1), i + 1);
    session(anna, QStringLiteral("Form21"), {{"8+5", false}, {"3+4", true}});
    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        app->nav().unload(QStringLiteral("FormMenu"));
        withAnyDraws([this] { open(QStringLiteral("FormMenu")); });
        for (const QSize size : kSizes) {
            window().resize(size);
            QCoreApplication::processEvents();
            const std::string where = std::to_string(size.width()) + (whiteboard ? " LIM" : "");
            FormClasse* classPage = openClasse();
            QCoreApplication::processEvents();
            EXPECT_EQ(layoutProblems(classPage), "") << where;
            EXPECT_EQ(cutTexts(*classPage), "") << where;
            classPage->reject();
            settle();
            FormDiario* diaryPage = openDiario();
            for (const FormDiario::Vista vista :
                 {FormDiario::Vista::Classe, FormDiario::Vista::Alunno, FormDiario::Vista::FattiClasse}) {
                diaryPage->mostra(vista);
                QCoreApplication::processEvents();
                // The window stands inside the program's window.
                EXPECT_TRUE(window().geometry().contains(diaryPage->geometry())) << where;
                EXPECT_EQ(layoutProblems(diaryPage), "") << where << " view " << int(vista);
                EXPECT_EQ(cutTexts(*diaryPage), "") << where << " view " << int(vista);
            }
            diaryPage->reject();
            settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DiaryPagesLayoutTest, ::testing::ValuesIn(numbers::kLanguages),
                         [](const auto& info) { return std::string(numbers::languageCode(info.param)); });

}   // namespace
}   // namespace zelmora::testing
