// SPDX-License-Identifier: GPL-3.0-or-later
// The two modules the program loads: the media module makes the sound player and the printer, the
// voice module the voice. Reading aloud brings in speech-dispatcher's client alone: neither the
// audio system nor the print spooler client that the media module needs, nor Qt's drawing.
#include "support/ScriptedDialogs.h"
#include "ui/LazyMedia.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace zelmora {
namespace {

const QString kMediaModule = QStringLiteral(ZELMORA_MEDIA_MODULE);
const QString kVoiceModule = QStringLiteral(ZELMORA_VOICE_MODULE);

// The libraries the file of a module names to be loaded with it; empty when it cannot be read.
QStringList librariesNeededBy(const QString& module)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), QStringLiteral("--wide"), module});
    if (!readelf.waitForFinished(30'000) || readelf.exitStatus() != QProcess::NormalExit || readelf.exitCode() != 0)
        return {};
    static const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    QStringList needed;
    for (const QRegularExpressionMatch& match :
         entry.globalMatch(QString::fromLocal8Bit(readelf.readAllStandardOutput())))
        needed.append(match.captured(1));
    return needed;
}

bool needsOneOf(const QStringList& needed, const QStringList& prefixes)
{
    return std::any_of(needed.begin(), needed.end(), [&](const QString& library) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const QString& prefix) { return library.startsWith(prefix); });
    });
}

TEST(VoiceModuleTest, EachModuleMakesItsOwnPart)
{
    ScriptedDialogs dialogs;
    MediaModule media({kMediaModule});
    EXPECT_NE(media.soundPlayer(), nullptr);
    EXPECT_NE(media.printer(dialogs), nullptr);
    EXPECT_EQ(media.speaker(), nullptr);
    // The voice it makes is tried for real in test_real_speech.cpp.
    MediaModule voice({kVoiceModule});
    EXPECT_EQ(voice.soundPlayer(), nullptr);
    EXPECT_EQ(voice.printer(dialogs), nullptr);
}

TEST(VoiceModuleTest, TheVoiceBringsInSpeechDispatchersClientAlone)
{
    const QStringList voice = librariesNeededBy(kVoiceModule);
    ASSERT_FALSE(voice.isEmpty()) << "readelf could not read " << kVoiceModule.toStdString();
    const std::string named = voice.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(needsOneOf(voice, {QStringLiteral("libspeechd.")})) << named;
    const QStringList heavy{QStringLiteral("libQt6Multimedia."), QStringLiteral("libQt6PrintSupport."),
                            QStringLiteral("libQt6Widgets."), QStringLiteral("libQt6Gui."), QStringLiteral("libpulse")};
    EXPECT_FALSE(needsOneOf(voice, heavy)) << named;
    // What the media module needs, read the same way.
    EXPECT_TRUE(needsOneOf(librariesNeededBy(kMediaModule), {QStringLiteral("libQt6Multimedia.")}));
}

}   // namespace
}   // namespace zelmora
