// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's pages of the class diary over the main menu, on a diary in a file of the test's
// own, filled through the diary's own API; the settings in files of the test's own.
#include "app/FormClasse.h"
#include "app/FormDiario.h"
#include "base/Settings.h"
#include "diary/Diary.h"
#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QTemporaryDir>

#include <string>

namespace zelmora::testing {

class DiaryPagesFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        app->settings = Settings(folder.filePath(QStringLiteral("user/Zelmora.conf")),
                                 folder.filePath(QStringLiteral("system/Zelmora.conf")));
        ASSERT_EQ(diary.open(diaryPath()), diary::OpenStatus::Ok);
        window().resize(1280, 800);
        window().show();
        withAnyDraws([this] { open(QStringLiteral("FormMenu")); });
    }
    void TearDown() override
    {
        for (QDialog* page : {static_cast<QDialog*>(classe()), static_cast<QDialog*>(diario())})
            if (page) page->reject();
        settle();
        diary.close();
        AppFixture::TearDown();
    }
    QString diaryPath() const { return folder.filePath(QStringLiteral("diario.sqlite")); }

    FormClasse* openClasse()
    {
        auto* page = new FormClasse(*top(), diary);
        page->open();
        return page;
    }
    FormDiario* openDiario()
    {
        auto* page = new FormDiario(*top(), diary);
        page->open();
        return page;
    }
    FormClasse* classe() { return window().findChild<FormClasse*>(QStringLiteral("FormClasse")); }
    FormDiario* diario() { return window().findChild<FormDiario*>(QStringLiteral("FormDiario")); }

    qint64 addClass(const QString& name)
    {
        const diary::Added<qint64> added = diary.addClass(name);
        EXPECT_EQ(added.change, diary::Change::Done) << name.toStdString();
        return added.id;
    }
    qint64 addPupil(qint64 classId, const QString& name, int picture)
    {
        const diary::Added<qint64> added = diary.addPupil(classId, name, picture);
        EXPECT_EQ(added.change, diary::Change::Done) << name.toStdString();
        return added.id;
    }
    // One session of the pupil, `daysAgo` days back, in which each fact of `facts` is answered on
    // `exercise`: right at the first try where `right` says so.
    void session(qint64 pupilId, const QString& exercise, const QList<std::pair<QString, bool>>& facts, int daysAgo = 0)
    {
        const diary::Session started = diary.startSession(pupilId);
        ASSERT_TRUE(started.isValid());
        const QDateTime when = QDateTime::currentDateTime().addDays(-daysAgo);
        for (const auto& [fact, right] : facts) {
            diary::Answer answer;
            answer.session = started;
            answer.exercise = exercise;
            answer.fact = fact;
            answer.rightAtFirstTry = right;
            answer.given =
                right ? QStringList{QStringLiteral("13")} : QStringList{QStringLiteral("12"), QStringLiteral("13")};
            answer.seconds = 4.5;
            answer.when = when;
            ASSERT_FALSE(diary.record(answer).isEmpty());
        }
        diary.flush();
    }

    // The texts of a page that do not fit their place: a label's wrapped lines taller than the
    // label, a line wider than it, a tick box's or option's caption cut. Empty when all fit.
    static std::string cutTexts(QWidget& page)
    {
        QStringList cut;
        for (QWidget* control : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isHidden() || control->objectName().isEmpty()) continue;
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
                const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                    : label->sizeHint().width() <= label->width();
                if (!fits) cut.append(label->objectName());
            } else if (auto* box = qobject_cast<QAbstractButton*>(control);
                       box && !box->text().isEmpty() && !box->inherits("QPushButton")) {
                // Tick boxes and options wrap their caption inside their box.
                const QRect needed = box->fontMetrics().boundingRect(box->rect(), Qt::TextWordWrap, box->text());
                if (needed.height() > box->height()) cut.append(box->objectName());
            }
        }
        return cut.join(QStringLiteral(", ")).toStdString();
    }

    QTemporaryDir folder;
    diary::Diary diary;
};

}   // namespace zelmora::testing
