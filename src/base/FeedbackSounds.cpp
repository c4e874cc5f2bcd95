// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FeedbackSounds.h"

#include "random/Random.h"
#include "ui/SoundPlayer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <array>

namespace zelmora {

namespace {

constexpr std::array<const char*, 5> kSounds{"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"};

}   // namespace

FeedbackSounds::FeedbackSounds(SoundPlayer& player, Random& random, QString folder)
    : player_(player),
      random_(random),
      folder_(std::move(folder))
{
    QStringList present;
    for (const char* name : kSounds) {
        const QString path = QDir(folder_).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(path)) present.append(path);
    }
    player_.preload(present);
}

QStringList FeedbackSounds::unusable(const QString& folder)
{
    QStringList bad;
    for (const char* name : kSounds) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        // A wave file opens with "RIFF", its size, then "WAVE"; anything else plays nothing.
        const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(12) : QByteArray();
        if (start.size() < 12 || !start.startsWith("RIFF") || start.mid(8, 4) != "WAVE")
            bad.append(QString::fromLatin1(name));
    }
    return bad;
}

QString FeedbackSounds::defaultFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Installed: the data folder, found from the program's own place.
    return chooseFolder(programFolder.filePath(QStringLiteral("suoni")),
                        QDir::cleanPath(programFolder.filePath(QStringLiteral(ZELMORA_DATA_DIR "/suoni"))));
}

QString FeedbackSounds::chooseFolder(const QString& beside, const QString& installed)
{
    // The folder beside the program wins when it is there, as a build tree has it; an empty or
    // damaged one gives way to a good installed one.
    const bool besideThere = QFileInfo(beside).isDir();
    QString folder = besideThere ? beside : installed;
    QStringList bad = unusable(folder);
    if (!bad.isEmpty() && besideThere && unusable(installed).isEmpty()) {
        folder = installed;
        bad.clear();
    }
    // The program goes on silent without them, but an installation that lost them is worth a line.
    if (!bad.isEmpty())
        qWarning().noquote() << QStringLiteral(
                                    "zelmora: the feedback sounds %1 are missing or damaged in %2, answers will be "
                                    "silent")
                                    .arg(bad.join(QStringLiteral(", ")), folder);
    return folder;
}

void FeedbackSounds::SuonoGiusto()
{
    const int n = draw(random_, 4, 1);
    playIfPresent(QStringLiteral("si%1.wav").arg(n));
}

void FeedbackSounds::SuonoSbagliato()
{
    playIfPresent(QStringLiteral("no.wav"));
}

void FeedbackSounds::playIfPresent(const QString& name)
{
    // A missing or unreadable file only means silence; the exercise goes on the same.
    const QString path = QDir(folder_).filePath(name);
    if (QFileInfo(path).isReadable()) player_.play(path);
}

}   // namespace zelmora
