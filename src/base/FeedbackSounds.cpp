// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/FeedbackSounds.h"

#include "random/Random.h"
#include "ui/SoundPlayer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace zelmora {

FeedbackSounds::FeedbackSounds(SoundPlayer& player, Random& random, QString folder)
    : player_(player),
      random_(random),
      folder_(std::move(folder))
{
    QStringList present;
    for (const char* name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"}) {
        const QString path = QDir(folder_).filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(path)) present.append(path);
    }
    player_.preload(present);
}

QString FeedbackSounds::defaultFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("suoni"));
    if (QFileInfo(beside).isDir()) return beside;
    // Installed: the data folder, found from the program's own place.
    const QString installed = QDir::cleanPath(programFolder.filePath(QStringLiteral(ZELMORA_DATA_DIR "/suoni")));
    // The program goes on silent without them, but an installation that lost them is worth a line.
    QStringList missing;
    for (const char* name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
        if (!QFileInfo::exists(QDir(installed).filePath(QString::fromLatin1(name))))
            missing.append(QString::fromLatin1(name));
    if (!missing.isEmpty())
        qWarning().noquote() << QStringLiteral(
                                    "zelmora: the feedback sounds %1 are missing in %2, answers will be silent")
                                    .arg(missing.join(QStringLiteral(", ")), installed);
    return installed;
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
