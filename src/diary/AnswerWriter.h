// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes answers into the diary: each answer and the move of its fact in the pupil's box schedule
// (diary/LeitnerLogic.h), in one transaction for a batch. An answer whose session is gone (the
// pupil was removed meanwhile) is left out; one written before (the same id) is not written twice
// and moves nothing.
#include "diary/Diary.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <vector>

namespace zelmora::diary {

struct QueuedAnswer {
    QString id;   // a UUID
    Answer answer;
};

class AnswerWriter {
public:
    // `db` is used only from the thread that made the writer. With `outbox` (a school lab's
    // computer) each answer written is also put in line to be sent to the school's server.
    explicit AnswerWriter(const QSqlDatabase& db, bool outbox = false);

    // All or nothing: false if the batch could not be written (full disk...).
    bool write(const std::vector<QueuedAnswer>& batch);
    // The same in a transaction the caller began.
    bool writeWithin(const std::vector<QueuedAnswer>& batch);

private:
    bool writeOne(const QueuedAnswer& queued);
    bool moveInSchedule(const QueuedAnswer& queued, long sessionNumber);

    QSqlDatabase db_;
    QSqlQuery session_;
    QSqlQuery insert_;
    QSqlQuery box_;
    QSqlQuery storeBox_;
    QSqlQuery dropBox_;
    QSqlQuery outbox_;
    bool toSend_ = false;
    bool prepared_ = false;
};

}   // namespace zelmora::diary
