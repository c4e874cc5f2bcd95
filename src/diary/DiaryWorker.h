// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread that writes the answers queued by Diary::record(), with a connection of its own, a
// small batch a transaction. A batch that fails is tried again answer by answer; an answer that
// still fails is dropped and `failed` is called (on this thread), and writing goes on with the
// next ones.
#include "diary/AnswerWriter.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <functional>

namespace zelmora::diary {

class DiaryWorker final : public QThread {
public:
    static constexpr std::size_t kMostInBatch = 16;

    // With `outbox`, each answer is also put in line for the school's server (AnswerWriter).
    DiaryWorker(QString path, std::function<void()> failed, bool outbox = false);
    ~DiaryWorker() override;   // writes what is queued, then ends

    void enqueue(QueuedAnswer answer);
    // Waits until everything queued so far is written or has failed.
    void flush();
    // Answers queued and not yet written.
    std::size_t queued();

protected:
    void run() override;

private:
    std::vector<QueuedAnswer> takeBatch();
    void finishBatch();

    const QString path_;
    const std::function<void()> failed_;
    const bool outbox_;
    QMutex mutex_;
    QWaitCondition work_;
    QWaitCondition idle_;
    std::deque<QueuedAnswer> queue_;
    bool writing_ = false;
    bool stopping_ = false;
};

}   // namespace zelmora::diary
