// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TeacherPin.h"

#include "base/Settings.h"
#include "ui/Clock.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace zelmora {

namespace {

std::string bytes(const QByteArray& array)
{
    return std::string(array.constData(), std::size_t(array.size()));
}

QByteArray derivedKey(const QString& pin, const std::string& salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(),
                                              QByteArray(salt.data(), qsizetype(salt.size())), rounds,
                                              teacher::kKeyBytes);
}

}   // namespace

const QString TeacherPin::kKey = QStringLiteral("diario/pin");
const QString TeacherPin::kWrongKey = QStringLiteral("diario/pin-errori");
const QString TeacherPin::kClosedKey = QStringLiteral("diario/pin-chiuso-fino");

bool TeacherPin::isSet() const
{
    return teacher::parsePinRecord(settings_.value(kKey).toString().toStdString()).has_value();
}

bool TeacherPin::choose(const QString& pin)
{
    teacher::PinRecord record;
    // The salt from the system's own source of secrets: the program's random source draws the
    // exercises, and its values are not to be touched, nor guessed from them.
    QByteArray salt(qsizetype(teacher::kSaltBytes), Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          qsizetype(teacher::kSaltBytes / sizeof(quint32)));
    record.salt = bytes(salt);
    record.key = bytes(derivedKey(pin, record.salt, record.rounds));
    const bool stored = settings_.storeValue(kKey, QString::fromStdString(teacher::formatPinRecord(record)));
    // A new PIN starts with the door open.
    return storeLock({}) && stored;
}

TeacherPin::Outcome TeacherPin::check(const QString& pin)
{
    const teacher::TriesLock before = lock();
    if (teacher::secondsClosed(before, now(), teacher::kPinRule) > 0) return {Verdict::Closed, 0, true};
    const auto record = teacher::parsePinRecord(settings_.value(kKey).toString().toStdString());
    if (record && teacher::sameBytes(bytes(derivedKey(pin, record->salt, record->rounds)), record->key))
        return {Verdict::Right, teacher::kPinRule.tries, before == teacher::TriesLock{} || storeLock({})};
    const teacher::TriesLock after = teacher::afterWrong(before, now(), teacher::kPinRule);
    const bool written = storeLock(after);
    if (after.closedUntil != 0) return {Verdict::Closed, 0, written};
    return {Verdict::Wrong, teacher::triesLeft(after, teacher::kPinRule), written};
}

teacher::TriesLock TeacherPin::lock()
{
    teacher::TriesLock kept;
    kept.wrong = settings_.value(kWrongKey, 0).toInt();
    const QDateTime until = QDateTime::fromString(settings_.value(kClosedKey).toString(), Qt::ISODate);
    if (until.isValid()) kept.closedUntil = until.toSecsSinceEpoch();
    const teacher::TriesLock lock = teacher::atTime(kept, now(), teacher::kPinRule);
    if (lock != kept) {
        // Kept as it now stands, or the time it opens would move on with the clock. Not written, it
        // holds for this look all the same.
        [[maybe_unused]] const bool written = storeLock(lock);
    }
    return lock;
}

bool TeacherPin::closed()
{
    return teacher::secondsClosed(lock(), now(), teacher::kPinRule) > 0;
}

QDateTime TeacherPin::opensAt()
{
    return clock_.now().addSecs(teacher::secondsClosed(lock(), now(), teacher::kPinRule));
}

bool TeacherPin::storeLock(const teacher::TriesLock& lock)
{
    // An open door leaves nothing behind in the file.
    bool written = lock.wrong > 0 ? settings_.storeValue(kWrongKey, lock.wrong) : settings_.removeValue(kWrongKey);
    if (lock.closedUntil > 0)
        written = settings_.storeValue(kClosedKey,
                                       QDateTime::fromSecsSinceEpoch(lock.closedUntil, Qt::UTC).toString(Qt::ISODate))
                  && written;
    else
        written = settings_.removeValue(kClosedKey) && written;
    return written;
}

qint64 TeacherPin::now() const
{
    return clock_.now().toSecsSinceEpoch();
}

}   // namespace zelmora
