// SPDX-License-Identifier: GPL-3.0-or-later
// The production voice from the media module as the program loads it. The real test needs a
// speech server: run under scripts/with-speech (CTest does), which starts a private one, or says in
// ZELMORA_NO_SPEECH why it could not; on CI a test that cannot speak fails.
#include "support/NeededOnCi.h"
#include "ui/LazyMedia.h"
#include "ui/MediaInterface.h"

#include <QJsonObject>
#include <QLocale>
#include <QPluginLoader>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace zelmora {
namespace {

const QString kModule = QStringLiteral(ZELMORA_MEDIA_MODULE);

// The module built is of this program's interface, whose factory makes the voice.
TEST(MediaModuleSpeechTest, TheModuleOffersAVoice)
{
    QPluginLoader loader(kModule);
    EXPECT_EQ(loader.metaData().value(QLatin1StringView("IID")).toString(), QLatin1StringView(ZELMORA_MEDIA_IID));
    EXPECT_NE(qobject_cast<MediaFactory*>(loader.instance()), nullptr) << loader.errorString().toStdString();
}

TEST(RealSpeechTest, AnItalianVoiceIsFoundAndReadsANumberToTheEnd)
{
    if (qEnvironmentVariableIsSet("ZELMORA_NO_SPEECH"))
        ZELMORA_SKIP_UNLESS_CI("no speech server: " + qEnvironmentVariable("ZELMORA_NO_SPEECH").toStdString());
    if (!qEnvironmentVariableIsSet("SPEECHD_ADDRESS"))
        ZELMORA_SKIP_UNLESS_CI("no private speech server: run under scripts/with-speech");

    MediaModule module({kModule});
    SpeechEngine* engine = module.speaker();
    ASSERT_NE(engine, nullptr);
    // The class of the speaker is the module's own: its signals are reached by name.
    auto* speaker = dynamic_cast<QObject*>(engine);
    ASSERT_NE(speaker, nullptr);
    QSignalSpy found(speaker, SIGNAL(availableChanged(bool)));
    QSignalSpy missing(speaker, SIGNAL(unavailable(QString)));
    for (int i = 0; i < 300 && found.isEmpty() && missing.isEmpty(); ++i) found.wait(100);
    ASSERT_TRUE(engine->available()) << "no Italian voice: "
                                     << (missing.isEmpty() ? std::string("no answer from the engine in 30 s")
                                                           : missing.first().first().toString().toStdString());
    const QLocale locale = speaker->property("voiceLocale").toLocale();
    EXPECT_EQ(locale.language(), QLocale::Italian) << locale.name().toStdString();

    QSignalSpy finished(speaker, SIGNAL(finished(QString)));
    engine->say(QStringLiteral("diciassette"));
    ASSERT_TRUE(finished.wait(30000)) << "the number was not read to its end in 30 s";
    EXPECT_EQ(finished.first().first().toString(), QString());
    EXPECT_TRUE(engine->available());
}

}   // namespace
}   // namespace zelmora
