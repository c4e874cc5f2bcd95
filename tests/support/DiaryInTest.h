// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class diary of a test program: a settings file and a diary file in a folder of the test's own,
// a scripted clock, and today's class with the pupils a test asks for, turned on as the program turns
// it on (applyDiarySetting).
#include "app/DiarySetting.h"
#include "base/App.h"
#include "diary/ClassDiary.h"
#include "support/ScriptedClock.h"
#include "ui/PupilPictures.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelmora::testing {

class DiaryInTest {
public:
    // The settings of `app` go to a file of the folder's; the diary is not on yet.
    explicit DiaryInTest(App& app) : app_(app)
    {
        EXPECT_TRUE(folder_.isValid());
        app_.settings = Settings(folder_.filePath(QStringLiteral("Zelmora.conf")));
    }
    ~DiaryInTest()
    {
        // The diary goes before its folder.
        delete app_.classDiary;
    }

    QString diaryFolder() const { return folder_.filePath(QStringLiteral("dati")); }
    QString diaryPath() const { return diaryFolder() + QStringLiteral("/diario.sqlite"); }

    // Turns the diary on, with today's class "1A" of `pupils` (picture i for the i-th).
    diary::ClassDiary& turnOn(const QStringList& pupils = {})
    {
        EXPECT_TRUE(app_.settings.storeValue(Settings::kDiario, true));
        applyDiarySetting(app_, diaryPath(), clock);
        diary::ClassDiary& classDiary = *app_.classDiary;
        const auto added = classDiary.diary().addClass(QStringLiteral("1A"));
        EXPECT_EQ(added.change, diary::Change::Done);
        classId = added.id;
        EXPECT_TRUE(classDiary.setTodaysClass(classId));
        pupilIds.clear();
        for (int i = 0; i < pupils.size(); ++i) {
            const auto pupil = classDiary.diary().addPupil(classId, pupils[i], i);
            EXPECT_EQ(pupil.change, diary::Change::Done) << pupils[i].toStdString();
            pupilIds.append(pupil.id);
        }
        return classDiary;
    }

    // The rows of `sql` on the diary file, read on a connection of the test's own after every answer
    // queued is written; the columns of a row joined by "|".
    QStringList rows(const QString& sql)
    {
        if (app_.classDiary) app_.classDiary->flush();
        QStringList found;
        const QString connection = QStringLiteral("lettura-del-test");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(diaryPath());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
            while (query.next()) {
                QStringList columns;
                for (int i = 0; i < query.record().count(); ++i) columns.append(query.value(i).toString());
                found.append(columns.join(QLatin1Char('|')));
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return found;
    }

    ScriptedClock clock;
    qint64 classId = 0;
    QList<qint64> pupilIds;

private:
    App& app_;
    QTemporaryDir folder_;
};

// The names of a class of every picture: "Alunno a", "Alunno b"...
inline QStringList wholeClass()
{
    QStringList names;
    for (std::size_t i = 0; i < pupilPictures().size(); ++i)
        names.append(QStringLiteral("Bimbo ") + QChar(u'a' + int(i % 26))
                     + (i >= 26 ? QStringLiteral("a") : QString()));
    return names;
}

}   // namespace zelmora::testing
