// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/DiaryWorker.h"

#include "diary/DiarySql.h"
#include "diary/SqliteFile.h"

#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace zelmora::diary {

DiaryWorker::DiaryWorker(QString path, std::function<void()> failed, bool outbox)
    : path_(std::move(path)),
      failed_(std::move(failed)),
      outbox_(outbox)
{
    // The thread is not started here: answers queued before start() stay in the queue until run()
    // takes them.
    setObjectName(u"zelmora-diario"_s);
}

DiaryWorker::~DiaryWorker()
{
    {
        // The lock ends before wait(), since run() needs the mutex to drain the queue and finish.
        const QMutexLocker lock(&mutex_);
        stopping_ = true;
        work_.wakeAll();
    }
    wait();
}

void DiaryWorker::enqueue(QueuedAnswer answer)
{
    const QMutexLocker lock(&mutex_);
    queue_.push_back(std::move(answer));
    work_.wakeOne();
}

void DiaryWorker::flush()
{
    // Without isRunning(), a thread not started or already ended would leave the caller waiting
    // for good.
    QMutexLocker lock(&mutex_);
    while (isRunning() && (writing_ || !queue_.empty())) idle_.wait(&mutex_);
}

std::size_t DiaryWorker::queued()
{
    // A batch already taken by takeBatch() is not counted, even while it is being written.
    const QMutexLocker lock(&mutex_);
    return queue_.size();
}

std::vector<QueuedAnswer> DiaryWorker::takeBatch()
{
    QMutexLocker lock(&mutex_);
    while (queue_.empty() && !stopping_) work_.wait(&mutex_);
    std::vector<QueuedAnswer> batch;
    // With 20 answers queued, one call takes 16 and the next 4.
    while (!queue_.empty() && batch.size() < kMostInBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
    // Set under the same lock that empties the queue, so flush() cannot take a batch in hand for
    // finished work.
    writing_ = !batch.empty();
    return batch;
}

void DiaryWorker::finishBatch()
{
    const QMutexLocker lock(&mutex_);
    writing_ = false;
    if (queue_.empty()) idle_.wakeAll();
}

void DiaryWorker::run()
{
    const QString name = connectionName(u"scrittura"_s);
    {
        const QSqlDatabase db = sqlite::connect(path_, name);
        std::optional<AnswerWriter> writer;
        // If the file does not open, the loop still runs: each batch is reported as failed and
        // dropped, so flush() can return.
        if (db.isOpen()) writer.emplace(db, outbox_);
        for (;;) {
            const std::vector<QueuedAnswer> batch = takeBatch();
            if (batch.empty()) break;   // stopping, with nothing left to write
            bool written = writer && writer->write(batch);
            if (!written && writer && batch.size() > 1) {   // save what can be saved
                written = true;
                // write() stands before &&, so one failure does not stop the answers after it from
                // being tried.
                for (const QueuedAnswer& answer : batch) written = writer->write({answer}) && written;
            }
            if (!written) failed_();
            finishBatch();
        }
    }
    // Called after the block has destroyed the writer and the connection object, as Qt requires
    // before a connection is removed.
    sqlite::disconnect(name);
    const QMutexLocker lock(&mutex_);
    idle_.wakeAll();
}

}   // namespace zelmora::diary
