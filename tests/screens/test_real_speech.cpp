// SPDX-License-Identifier: GPL-3.0-or-later
// The production voice from the voice module as the program loads it. The real test needs a
// speech server: run under scripts/with-speech (CTest does), which starts a private one, or says in
// ZELMORA_NO_SPEECH why it could not; on CI a test that cannot speak fails.
#include "base/Translations.h"
#include "support/AppFixture.h"
#include "support/NeededOnCi.h"
#include "ui/LazyMedia.h"
#include "ui/MediaInterface.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QLocale>
#include <QPluginLoader>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <libspeechd.h>
#include <mutex>
#include <string_view>
#include <vector>

namespace zelmora {
namespace {

const QString kModule = QStringLiteral(ZELMORA_VOICE_MODULE);

// The module built is of this program's interface, whose factory makes the voice.
TEST(MediaModuleSpeechTest, TheModuleOffersAVoice)
{
    QPluginLoader loader(kModule);
    EXPECT_EQ(loader.metaData().value(QLatin1StringView("IID")).toString(), QLatin1StringView(ZELMORA_MEDIA_IID));
    EXPECT_NE(qobject_cast<MediaFactory*>(loader.instance()), nullptr) << loader.errorString().toStdString();
}

// Without a speech server there is no voice: the engine says why at once, stays unavailable (so no
// speaker button shows), and what it is asked to say or stop goes nowhere.
TEST(MediaModuleSpeechTest, WithoutASpeechServerThereIsNoVoice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray address = qgetenv("SPEECHD_ADDRESS");
    const bool hadAddress = qEnvironmentVariableIsSet("SPEECHD_ADDRESS");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + dir.filePath(QStringLiteral("none.sock")).toUtf8());
    const auto restore = qScopeGuard([&] {
        if (hadAddress)
            qputenv("SPEECHD_ADDRESS", address);
        else
            qunsetenv("SPEECHD_ADDRESS");
    });

    MediaModule module({kModule});
    SpeechEngine* engine = module.speaker();
    ASSERT_NE(engine, nullptr);
    auto* voice = dynamic_cast<QObject*>(engine);
    ASSERT_NE(voice, nullptr);
    QSignalSpy missing(voice, SIGNAL(unavailable(QString)));
    QSignalSpy changed(voice, SIGNAL(availableChanged(bool)));
    ASSERT_TRUE(missing.wait(30000)) << "no word from the engine in 30 s";
    EXPECT_TRUE(missing.first().first().toString().startsWith(QStringLiteral("no speech server")))
        << missing.first().first().toString().toStdString();
    EXPECT_FALSE(engine->available());
    engine->say(QStringLiteral("diciassette"));
    engine->stop();
    QTest::qWait(200);
    EXPECT_FALSE(engine->available());
    EXPECT_TRUE(changed.isEmpty());
}

#define ZELMORA_NEEDS_SPEECH_SERVER()                                                                                  \
    do {                                                                                                               \
        if (qEnvironmentVariableIsSet("ZELMORA_NO_SPEECH"))                                                            \
            ZELMORA_SKIP_UNLESS_CI("no speech server: " + qEnvironmentVariable("ZELMORA_NO_SPEECH").toStdString());    \
        if (!qEnvironmentVariableIsSet("SPEECHD_ADDRESS"))                                                             \
            ZELMORA_SKIP_UNLESS_CI("no private speech server: run under scripts/with-speech");                         \
    } while (false)

// The program's voice from the module, once it has found its voice for the program's language (a
// failure otherwise).
// The class of the speaker is the module's own: its signals are reached by name.
QObject* startedVoice(SpeechEngine* engine)
{
    auto* speaker = dynamic_cast<QObject*>(engine);
    if (!speaker) {
        ADD_FAILURE() << "the module's voice is no QObject";
        return nullptr;
    }
    QSignalSpy found(speaker, SIGNAL(availableChanged(bool)));
    QSignalSpy missing(speaker, SIGNAL(unavailable(QString)));
    for (int i = 0; i < 300 && !engine->available() && found.isEmpty() && missing.isEmpty(); ++i) found.wait(100);
    if (!engine->available()) {
        ADD_FAILURE() << "no voice: "
                      << (missing.isEmpty() ? std::string("no answer from the engine in 30 s")
                                            : missing.first().first().toString().toStdString());
        return nullptr;
    }
    return speaker;
}

// Another program speaking through the same server, as a screen reader does: a connection of its
// own, messages of priority "message" (Orca's), and the server's word on how each one ended.
class OtherClient {
public:
    OtherClient()
    {
        char* error = nullptr;
        connection_ = spd_open2("lettore", "schermo", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
        if (!connection_) {
            why_ = error ? error : "no reason given";
            std::free(error);
            return;
        }
        std::lock_guard lock(mutex());
        clients().push_back(this);
        connection_->callback_begin = connection_->callback_end = connection_->callback_cancel = &event;
        spd_set_notification_on(connection_, SPD_BEGIN);
        spd_set_notification_on(connection_, SPD_END);
        spd_set_notification_on(connection_, SPD_CANCEL);
    }
    ~OtherClient()
    {
        {
            std::lock_guard lock(mutex());
            std::erase(clients(), this);
        }
        if (connection_) spd_close(connection_);
    }
    bool open() const { return connection_ != nullptr; }
    const std::string& why() const { return why_; }
    int say(const char* text)
    {
        spd_set_language(connection_, "it");
        return spd_say(connection_, SPD_MESSAGE, text);
    }
    // What the server said of the messages, in order: "begin", "end" or "cancel".
    std::vector<std::string> events() const
    {
        std::lock_guard lock(mutex());
        return events_;
    }
    // Waits, keeping the program's events moving, until one of `any` is among the events or `ms`
    // pass.
    bool waitFor(std::initializer_list<std::string_view> any, int ms) const
    {
        QElapsedTimer clock;
        clock.start();
        do {
            for (const std::string& seen : events())
                if (std::find(any.begin(), any.end(), seen) != any.end()) return true;
            QTest::qWait(20);
        } while (clock.elapsed() < ms);
        return false;
    }

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<OtherClient*>& clients()
    {
        static std::vector<OtherClient*> all;
        return all;
    }
    // The client library's callbacks carry no pointer of ours: this test has one other client.
    static void event(size_t, size_t, SPDNotificationType type)
    {
        std::lock_guard lock(mutex());
        for (OtherClient* client : clients())
            client->events_.push_back(type == SPD_EVENT_BEGIN ? "begin" : type == SPD_EVENT_END ? "end" : "cancel");
    }

    SPDConnection* connection_ = nullptr;
    std::string why_;
    std::vector<std::string> events_;
};

TEST(RealSpeechTest, AnItalianVoiceIsFoundAndReadsANumberToTheEnd)
{
    ZELMORA_NEEDS_SPEECH_SERVER();

    MediaModule module({kModule});
    SpeechEngine* engine = module.speaker();
    ASSERT_NE(engine, nullptr);
    QObject* speaker = startedVoice(engine);
    ASSERT_NE(speaker, nullptr);
    const QLocale locale = speaker->property("voiceLocale").toLocale();
    EXPECT_EQ(locale.language(), QLocale::Italian) << locale.name().toStdString();

    QSignalSpy finished(speaker, SIGNAL(finished(QString)));
    engine->say(QStringLiteral("diciassette"));
    ASSERT_TRUE(finished.wait(30000)) << "the number was not read to its end in 30 s";
    EXPECT_EQ(finished.first().first().toString(), QString());
    EXPECT_TRUE(engine->available());
}

// The voice speaks the program's language: the module's voice for it, set before the voice is first
// asked for.
struct VoiceCase {
    numbers::Language language;
    QLocale::Language spoken;
    const char* sentence;
};

class RealSpeechLanguageTest : public ::testing::TestWithParam<VoiceCase> {
protected:
    void SetUp() override { installTranslations(*QCoreApplication::instance(), GetParam().language); }
    void TearDown() override { installItalianTranslations(*QCoreApplication::instance()); }
};

TEST_P(RealSpeechLanguageTest, TheVoiceSpeaksTheProgramsLanguage)
{
    ZELMORA_NEEDS_SPEECH_SERVER();

    MediaModule module({kModule});
    SpeechEngine* engine = module.speaker();
    ASSERT_NE(engine, nullptr);
    QObject* speaker = startedVoice(engine);
    ASSERT_NE(speaker, nullptr);
    const QLocale locale = speaker->property("voiceLocale").toLocale();
    EXPECT_EQ(locale.language(), GetParam().spoken) << locale.name().toStdString();

    QSignalSpy finished(speaker, SIGNAL(finished(QString)));
    engine->say(QString::fromUtf8(GetParam().sentence));
    ASSERT_TRUE(finished.wait(30000)) << "the sentence was not read to its end in 30 s";
    EXPECT_EQ(finished.first().first().toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Languages, RealSpeechLanguageTest,
                         ::testing::Values(VoiceCase{numbers::Language::German, QLocale::German, "zw\u00f6lf"},
                                           VoiceCase{numbers::Language::French, QLocale::French, "dix-sept"},
                                           VoiceCase{numbers::Language::Slovene, QLocale::Slovenian,
                                                     "\u0161tirinajst"}),
                         [](const auto& info) { return std::string(numbers::languageCode(info.param.language)); });

// A language no module of the server speaks leaves the program without a voice, rather than with
// one reading its words with another language's sounds.
TEST(RealSpeechTest, ALanguageTheServerHasNoVoiceForGivesNoVoice)
{
    ZELMORA_NEEDS_SPEECH_SERVER();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Faroese));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });

    MediaModule module({kModule});
    SpeechEngine* engine = module.speaker();
    ASSERT_NE(engine, nullptr);
    auto* speaker = dynamic_cast<QObject*>(engine);
    ASSERT_NE(speaker, nullptr);
    QSignalSpy missing(speaker, SIGNAL(unavailable(QString)));
    ASSERT_TRUE(missing.wait(60000)) << "no word from the engine in 60 s";
    EXPECT_TRUE(missing.first().first().toString().contains(QStringLiteral("does not take the language \"fo\"")))
        << missing.first().first().toString().toStdString();
    EXPECT_FALSE(engine->available());
}

// A screen reader beside the program keeps its voice: the program's new questions and its stop
// cut only the program's own speech.
TEST(RealSpeechTest, AnotherProgramsSpeechIsNotCutWhenTheProgramStopsItsOwn)
{
    ZELMORA_NEEDS_SPEECH_SERVER();

    MediaModule module({kModule});
    SpeechEngine* engine = module.speaker();
    ASSERT_NE(engine, nullptr);
    QObject* speaker = startedVoice(engine);
    ASSERT_NE(speaker, nullptr);

    OtherClient reader;
    ASSERT_TRUE(reader.open()) << reader.why();
    ASSERT_GT(reader.say("Il lettore di schermo legge una frase lunga, parola per parola, con calma, mentre il "
                         "programma fa le sue domande una dopo l'altra e poi smette di parlare."),
              0);
    ASSERT_TRUE(reader.waitFor({"begin"}, 30000)) << "the other client's sentence did not start in 30 s";

    // A question, a new one that takes its place, and the program leaving the screen.
    QSignalSpy finished(speaker, SIGNAL(finished(QString)));
    engine->say(QStringLiteral("Quanto fa tre pi\u00f9 quattro?"));
    QTest::qWait(300);
    engine->say(QStringLiteral("Quanto fa nove meno due?"));
    QTest::qWait(300);
    engine->stop();
    EXPECT_TRUE(finished.wait(30000)) << "the program's question was neither read nor stopped in 30 s";

    ASSERT_TRUE(reader.waitFor({"end", "cancel"}, 90000))
        << "the other client's sentence neither ended nor was cancelled in 90 s";
    const std::vector<std::string> events = reader.events();
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

// --- the server killed mid-sentence ------------------------------------------------------------

// The program with the production voice from the module in place of the recording one.
class RealSpeechScreenTest : public testing::AppFixture {
protected:
    Platform& programPlatform() override { return voiced_; }

    // The private server of scripts/with-speech: its process id, and its start once it is gone.
    static qint64 serverProcess()
    {
        QFile file(qEnvironmentVariable("ZELMORA_SPEECHD_PID_FILE"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }
    static bool startServerAgain() { return QProcess::execute(qEnvironmentVariable("ZELMORA_SPEECHD_START"), {}) == 0; }
    bool voiceWithin(bool there, int ms)
    {
        return QTest::qWaitFor([&] { return voice_.available() == there; }, ms);
    }

    MediaModule module_{{kModule}};
    LazySpeaker voice_{module_};
    Platform voiced_{random, sound, dialogs, printer, voice_};
};

// The speech server dies (SIGKILL) while a long sentence is read. The program does not hang on the
// next question, the sentence ends with the reason, and, the server being named in
// SPEECHD_ADDRESS (no client may start one of its own), the voice is reported lost: the speaker
// button and the menu's option go. They come back with the server, and the voice reads again.
TEST_F(RealSpeechScreenTest, AServerKilledMidSentenceTakesTheButtonAwayUntilItIsBack)
{
    ZELMORA_NEEDS_SPEECH_SERVER();
    if (!qEnvironmentVariableIsSet("ZELMORA_SPEECHD_PID_FILE") || !qEnvironmentVariableIsSet("ZELMORA_SPEECHD_START"))
        ZELMORA_SKIP_UNLESS_CI("scripts/with-speech gave no way to stop and start its speech server");
    const QString kButton = QStringLiteral("BottoneAscolta");
    const QString kOption = QStringLiteral("CheckVoce");

    withAnyDraws([&] { open(QStringLiteral("FormMenu")); });   // the menu starts the voice
    ASSERT_TRUE(voiceWithin(true, 30000)) << "no Italian voice in 30 s";
    QObject* engine = dynamic_cast<QObject*>(module_.speaker());
    ASSERT_NE(engine, nullptr);
    withAnyDraws([&] { open(QStringLiteral("Form21")); });
    ASSERT_TRUE(shown(kButton));
    ASSERT_TRUE(shown(kOption));
    struct sigaction brokenPipe = {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &brokenPipe), 0);
    EXPECT_EQ(brokenPipe.sa_handler, SIG_IGN) << "a request written to a dead server would end the program";

    QSignalSpy changed(&voice_, &Speaker::availableChanged);
    QSignalSpy finished(engine, SIGNAL(finished(QString)));
    QSignalSpy unavailable(engine, SIGNAL(unavailable(QString)));
    voice_.say(QStringLiteral("Questa \u00e8 una frase molto lunga, letta con calma, parola per parola: uno, due, "
                              "tre, quattro, cinque, sei, sette, otto, nove, dieci, undici, dodici, tredici, "
                              "quattordici, quindici, sedici, diciassette, diciotto, diciannove, venti."));
    QTest::qWait(1500);
    ASSERT_TRUE(finished.isEmpty()) << "the sentence ended before the server could be killed";

    const qint64 server = serverProcess();
    ASSERT_GT(server, 0);
    bool serverBack = false;
    // The tests after this one speak through the same server.
    const auto bringBack = qScopeGuard([&] {
        if (!serverBack) startServerAgain();
    });
    ASSERT_EQ(kill(pid_t(server), SIGKILL), 0);

    // The next question, read aloud with the option on, comes while the loss is being noticed.
    app->state.Voce = true;
    withAnyDraws([&] { trigger(QStringLiteral("mnusomma")); });
    ASSERT_TRUE(voiceWithin(false, 30000)) << "the voice still seems there 30 s after its server was killed";
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(shown(kButton));
    EXPECT_FALSE(shown(kOption));
    ASSERT_FALSE(finished.isEmpty()) << "the sentence cut by the server's death never ended";
    for (const QList<QVariant>& end : finished)
        EXPECT_TRUE(end.first().toString().contains(QStringLiteral("went away")))
            << end.first().toString().toStdString();
    ASSERT_FALSE(unavailable.isEmpty());
    EXPECT_TRUE(unavailable.last().first().toString().contains(QStringLiteral("went away")))
        << unavailable.last().first().toString().toStdString();

    // While nobody listens, looking for the server again does not bring back a voice.
    QTest::qWait(3000);
    EXPECT_FALSE(voice_.available());
    EXPECT_FALSE(shown(kButton));

    serverBack = startServerAgain();
    ASSERT_TRUE(serverBack) << "the speech server did not start again";
    ASSERT_TRUE(voiceWithin(true, 30000)) << "the voice did not come back with its server in 30 s";
    EXPECT_TRUE(shown(kButton));
    EXPECT_TRUE(shown(kOption));
    finished.clear();
    click(kButton);
    ASSERT_TRUE(finished.wait(30000)) << "the question was not read to its end in 30 s";
    EXPECT_EQ(finished.last().first().toString(), QString());
}

}   // namespace
}   // namespace zelmora
