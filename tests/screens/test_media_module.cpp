// SPDX-License-Identifier: GPL-3.0-or-later
// The production sound player and printer as the program gets them: from the media module the
// build made, loaded at run time. Also the feedback sounds the build synthesised, and what happens
// when the module is missing or of another version, or no print spooler answers.
#include "base/FeedbackSounds.h"
#include "support/NeededOnCi.h"
#include "support/ScriptedDialogs.h"
#include "support/SpoolerPdfs.h"
#include "ui/LazyMedia.h"
#include "ui/MediaInterface.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

const QString kModule = QStringLiteral(ZELMORA_MEDIA_MODULE);
const QString kSoundDir = QStringLiteral(ZELMORA_SOUND_DIR);
const char* const kSoundNames[] = {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"};

// Collects the warnings Qt reports while it lives.
class CapturedWarnings {
public:
    CapturedWarnings()
    {
        current_ = this;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg) current_->messages.append(text);
        });
    }
    ~CapturedWarnings()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    CapturedWarnings(const CapturedWarnings&) = delete;
    CapturedWarnings& operator=(const CapturedWarnings&) = delete;

    QStringList messages;

private:
    static inline CapturedWarnings* current_ = nullptr;
    QtMessageHandler previous_;
};

// --- the feedback sounds ---------------------------------------------------------------------

struct Wave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;   // the data chunk
    double seconds() const { return double(samples.size()) / (sampleRate * channels * (bitsPerSample / 8)); }
};

std::uint32_t le32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

std::uint16_t le16(const QByteArray& bytes, qsizetype at)
{
    return std::uint16_t(std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8));
}

// Reads a PCM wave file, checking its structure: the RIFF header gives the file's length, every
// chunk lies inside the file and the last one ends where the file does, the fmt chunk comes before
// the data and agrees with itself. Says what is wrong in `problem` when it gives nothing.
std::optional<Wave> readWave(const QByteArray& file, std::string& problem)
{
    const auto fail = [&](std::string what) {
        problem = std::move(what);
        return std::nullopt;
    };
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return fail("no RIFF/WAVE header");
    if (le32(file, 4) != std::uint64_t(file.size()) - 8)
        return fail("RIFF length " + std::to_string(le32(file, 4)) + " for a file of " + std::to_string(file.size())
                    + " bytes");
    Wave wave;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    while (at < file.size()) {
        if (file.size() - at < 8) return fail("a chunk header is cut off at byte " + std::to_string(at));
        const QByteArray id = file.mid(at, 4);
        const std::uint64_t length = le32(file, at + 4);
        const qsizetype body = at + 8;
        if (body + length > std::uint64_t(file.size()))
            return fail("chunk '" + id.toStdString() + "' of " + std::to_string(length) + " bytes runs past the end");
        if (id == "fmt ") {
            if (length < 16) return fail("fmt chunk too short");
            const int format = le16(file, body);
            wave.channels = le16(file, body + 2);
            wave.sampleRate = int(le32(file, body + 4));
            const std::uint32_t byteRate = le32(file, body + 8);
            const int blockAlign = le16(file, body + 12);
            wave.bitsPerSample = le16(file, body + 14);
            if (format != 1) return fail("not PCM: format " + std::to_string(format));
            if (wave.channels < 1 || wave.channels > 2) return fail("channels " + std::to_string(wave.channels));
            if (wave.sampleRate < 8000 || wave.sampleRate > 192000)
                return fail("sample rate " + std::to_string(wave.sampleRate));
            if (wave.bitsPerSample != 8 && wave.bitsPerSample != 16)
                return fail("bits " + std::to_string(wave.bitsPerSample));
            if (blockAlign != wave.channels * wave.bitsPerSample / 8)
                return fail("block align " + std::to_string(blockAlign));
            if (byteRate != std::uint32_t(wave.sampleRate) * blockAlign)
                return fail("byte rate " + std::to_string(byteRate));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("data before fmt");
            if (haveData) return fail("two data chunks");
            if (length == 0 || length % std::uint64_t(wave.channels * wave.bitsPerSample / 8) != 0)
                return fail("data length " + std::to_string(length) + " is not a whole number of samples");
            wave.samples = file.mid(body, qsizetype(length));
            haveData = true;
        }
        at = body + qsizetype(length) + qsizetype(length % 2);   // chunks are padded to even lengths
    }
    if (at != file.size()) return fail("the last chunk's padding runs past the end");
    if (!haveData) return fail("no data chunk");
    return wave;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GeneratedSoundTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedSoundTest, IsAShortAudiblePcmWave)
{
    const QByteArray file = contents(QDir(kSoundDir).filePath(QString::fromLatin1(GetParam())));
    ASSERT_FALSE(file.isEmpty()) << "missing or empty: " << GetParam() << " in " << kSoundDir.toStdString();
    std::string problem;
    const std::optional<Wave> wave = readWave(file, problem);
    ASSERT_TRUE(wave) << problem;
    EXPECT_GT(wave->seconds(), 0.1);
    EXPECT_LT(wave->seconds(), 1.5);
    // Not silence: some sample is well away from zero.
    int loudest = 0;
    for (qsizetype i = 0; wave->bitsPerSample == 16 && i + 1 < wave->samples.size(); i += 2)
        loudest = std::max(loudest, std::abs(int(std::int16_t(le16(wave->samples, i)))));
    for (qsizetype i = 0; wave->bitsPerSample == 8 && i < wave->samples.size(); ++i)
        loudest = std::max(loudest, std::abs(int(std::uint8_t(wave->samples[i])) - 128) * 256);
    EXPECT_GT(loudest, 3000);
}

INSTANTIATE_TEST_SUITE_P(Suoni, GeneratedSoundTest, ::testing::ValuesIn(kSoundNames), [](const auto& info) {
    return QString::fromLatin1(info.param).remove(QStringLiteral(".wav")).toStdString();
});

TEST(GeneratedSoundsTest, AreDistinct)
{
    std::map<QByteArray, std::string> seen;
    for (const char* name : kSoundNames) {
        std::string problem;
        const std::optional<Wave> wave =
            readWave(contents(QDir(kSoundDir).filePath(QString::fromLatin1(name))), problem);
        ASSERT_TRUE(wave) << name << ": " << problem;
        const auto [where, fresh] = seen.emplace(wave->samples, name);
        EXPECT_TRUE(fresh) << name << " sounds the same as " << where->second;
    }
}

// The checks above can fail: a damaged copy of a good file is turned down, each for its reason.
TEST(GeneratedSoundsTest, DamagedWavesAreTurnedDown)
{
    const QByteArray good = contents(QDir(kSoundDir).filePath(QStringLiteral("si1.wav")));
    std::string problem;
    ASSERT_TRUE(readWave(good, problem)) << problem;
    const qsizetype data = good.indexOf("data");
    ASSERT_GT(data, 0);
    const auto setLe32 = [](QByteArray bytes, qsizetype at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xff);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"cut short", good.left(good.size() - 2)},
        {"RIFF length wrong", setLe32(good, 4, std::uint32_t(good.size()))},
        {"data longer than the file", setLe32(good, data + 4, std::uint32_t(good.size()))},
        {"not WAVE", QByteArray(good).replace(8, 4, "AVI ")},
        {"not PCM", QByteArray(good).replace(20, 1, "\x03")},
        {"byte rate wrong", setLe32(good, 28, 12345)},
        {"no data chunk", QByteArray(good).replace(data, 4, "junk")},
    };
    for (const auto& [what, bytes] : damaged) {
        problem.clear();
        EXPECT_FALSE(readWave(bytes, problem)) << what;
        EXPECT_FALSE(problem.empty()) << what;
    }
}

// An empty or damaged sounds folder beside the program warns as a missing one does; a good
// installed folder is taken instead of an empty one.
TEST(FeedbackSoundsTest, AnEmptyOrDamagedFolderWarnsAsAMissingOneDoes)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("vuota"));
    const QString damaged = dir.filePath(QStringLiteral("rovinata"));
    const QString missing = dir.filePath(QStringLiteral("mancante"));
    ASSERT_TRUE(QDir().mkpath(empty) && QDir().mkpath(damaged));
    for (const char* name : kSoundNames) {
        QFile file(QDir(damaged).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One sound empty, the others not sounds at all.
        if (QLatin1String(name) != QLatin1String("no.wav")) file.write("RIFF\x10\0\0\0text of a letter");
    }
    struct Case {
        QString beside;
        QString installed;
        QString chosen;
        bool warned;
    };
    for (const Case& c : {
             Case{missing, missing, missing, true},
             Case{empty, missing, empty, true},
             Case{damaged, missing, damaged, true},
             Case{empty, kSoundDir, kSoundDir, false},
             Case{kSoundDir, empty, kSoundDir, false},
             Case{missing, kSoundDir, kSoundDir, false},
         }) {
        SCOPED_TRACE((c.beside + QStringLiteral(" | ") + c.installed).toStdString());
        CapturedWarnings warnings;
        EXPECT_EQ(FeedbackSounds::chooseFolder(c.beside, c.installed), c.chosen);
        const QString said = warnings.messages.join(QLatin1Char('\n'));
        EXPECT_EQ(said.contains(QStringLiteral("answers will be silent")), c.warned) << said.toStdString();
        if (c.warned) {
            EXPECT_TRUE(said.contains(c.chosen)) << said.toStdString();
            for (const char* name : kSoundNames) EXPECT_TRUE(said.contains(QLatin1String(name))) << said.toStdString();
        }
    }
}

// --- the module -------------------------------------------------------------------------------

TEST(MediaModuleTest, BuiltModuleGivesASoundPlayerThatLoadsEverySound)
{
    ScriptedDialogs dialogs;
    CapturedWarnings warnings;
    MediaModule module({kModule});
    SoundPlayer* player = module.soundPlayer();
    ASSERT_NE(player, nullptr) << warnings.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(module.soundPlayer(), player) << "loaded once, the same player after";
    for (const QString& warning : std::as_const(warnings.messages))
        EXPECT_FALSE(warning.contains(QStringLiteral("media module"))) << warning.toStdString();
    auto* owner = dynamic_cast<QObject*>(player);
    ASSERT_NE(owner, nullptr) << "the production player is a QObject owning its sound effects";

    QStringList paths;
    for (const char* name : kSoundNames) paths.append(QDir(kSoundDir).filePath(QString::fromLatin1(name)));
    player->preload(paths);
    const QList<QSoundEffect*> effects = owner->findChildren<QSoundEffect*>();
    ASSERT_EQ(effects.size(), paths.size()) << "one sound effect per file";
    const auto settled = [&] {
        return std::all_of(effects.begin(), effects.end(), [](QSoundEffect* effect) {
            return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error;
        });
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, 20'000)) << "the sounds are still loading";
    QStringList sources;
    for (QSoundEffect* effect : effects) {
        sources.append(effect->source().toLocalFile());
        EXPECT_EQ(effect->status(), QSoundEffect::Ready) << effect->source().toString().toStdString();
    }
    sources.sort();
    paths.sort();
    EXPECT_EQ(sources, paths);

    // Playing a sound preloaded uses its effect, and the same file again makes no new one.
    player->play(paths.first());
    player->play(paths.first());
    EXPECT_EQ(owner->findChildren<QSoundEffect*>().size(), paths.size());
    EXPECT_NE(module.printer(dialogs), nullptr);
}

// Where the module is not to be found, sound and printing are off, and one warning says every
// place looked in and why each failed.
TEST(MediaModuleTest, MissingModuleWarnsNamingEveryPathTried)
{
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile junk(dir.filePath(QStringLiteral("junk.so")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'z'));
    junk.close();
    const QString nowhere = dir.filePath(QStringLiteral("nowhere/zelmora_media"));
    // A library that is no Qt plugin.
    const QString qtCore =
        QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath(QStringLiteral("libQt6Core.so.6"));
    ASSERT_TRUE(QFile::exists(qtCore)) << qtCore.toStdString();
    const QStringList paths{nowhere, junk.fileName(), qtCore};

    CapturedWarnings warnings;
    MediaModule module(paths);
    LazySoundPlayer sound(module);
    LazyPrinter printer(module, dialogs);
    // The program starts without the module: nothing is tried before the first screen is up.
    sound.preload({QDir(kSoundDir).filePath(QStringLiteral("si1.wav"))});
    EXPECT_TRUE(warnings.messages.isEmpty()) << "the module was looked for at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !warnings.messages.isEmpty(); }, 10'000))
        << "the module was never looked for";

    EXPECT_EQ(module.soundPlayer(), nullptr);
    EXPECT_EQ(module.printer(dialogs), nullptr);
    sound.play(QDir(kSoundDir).filePath(QStringLiteral("si1.wav")));
    QLabel widget(QStringLiteral("3 + 4"));
    const PrintTarget paper = PrintTarget::defaultPrinter();
    EXPECT_FALSE(printer.print(PrintJob::ofText(QStringLiteral("Arial"), 12, QStringLiteral("3 + 4 = 7")), paper));
    EXPECT_FALSE(printer.print(PrintJob::ofWidget(widget, widget.rect()), paper));

    ASSERT_EQ(warnings.messages.size(), 1) << "one warning, once:\n"
                                           << warnings.messages.join(QLatin1Char('\n')).toStdString();
    const QString& warning = warnings.messages.first();
    const std::string text = warning.toStdString();
    // Each path with the loader's reason, in the order tried.
    const struct {
        QString path;
        QString reason;
    } tried[] = {
        {nowhere, QStringLiteral("no such file")},
        {junk.fileName(), QStringLiteral("not a valid ELF object")},
        {qtCore, QStringLiteral("not a Qt plugin")},
    };
    qsizetype from = 0;
    for (const auto& [path, reason] : tried) {
        // Each on a line of its own.
        const qsizetype at = warning.indexOf(QStringLiteral("\n  ") + path, from) + 1;
        ASSERT_GT(at, 0) << path.toStdString() << " is not named (in order) in:\n" << text;
        const qsizetype lineEnd = warning.indexOf(QLatin1Char('\n'), at);
        EXPECT_TRUE(warning.mid(at, lineEnd < 0 ? -1 : lineEnd - at).contains(reason))
            << "no reason \"" << reason.toStdString() << "\" for " << path.toStdString() << " in:\n"
            << text;
        from = at + path.size();
    }
}

// Whether the file at `path` is mapped into this process, that is whether it was ever loaded:
// nothing unloads the media module.
bool mapped(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    const QByteArray canonical = QFileInfo(path).canonicalFilePath().toLocal8Bit();
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.endsWith(' ' + canonical)) return true;
    return false;
}

// A module that another version of the program left where this one looks, built from the same
// source for another interface number: it is never loaded, one warning names the file and both
// numbers, nothing is made, and the program's seams stay silent.
TEST(MediaModuleTest, ModuleOfAnotherVersionIsNeverLoaded)
{
    ScriptedDialogs dialogs;
    static_assert(ZELMORA_STALE_MEDIA_ABI != ZELMORA_MEDIA_ABI);
    const QString stale = QStringLiteral(ZELMORA_STALE_MEDIA_MODULE);
    ASSERT_TRUE(QFileInfo(stale).isFile()) << stale.toStdString();
    ASSERT_EQ(QFileInfo(stale).fileName(), QFileInfo(kModule).fileName()) << "the same name as the program's";
    const QString si1 = QDir(kSoundDir).filePath(QStringLiteral("si1.wav"));

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));

    CapturedWarnings warnings;
    MediaModule module({stale});
    LazySoundPlayer sound(module);
    LazyPrinter printer(module, dialogs);
    LazySpeaker speaker(module);
    QSignalSpy voice(&speaker, &Speaker::availableChanged);
    sound.preload({si1});
    speaker.prepare();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !warnings.messages.isEmpty(); }, 10'000))
        << "the module was never looked for";
    QTest::qWait(500);   // the voice's own look, a moment after

    EXPECT_EQ(module.soundPlayer(), nullptr);
    EXPECT_EQ(module.printer(dialogs), nullptr);
    EXPECT_EQ(module.speaker(), nullptr);
    sound.play(si1);
    QLabel widget(QStringLiteral("3 + 4"));
    const PrintTarget paper = PrintTarget::defaultPrinter();
    const PrintJob text = PrintJob::ofText(QStringLiteral("Arial"), 12, QStringLiteral("3 + 4 = 7"));
    EXPECT_FALSE(printer.print(text, paper));
    EXPECT_FALSE(printer.print(PrintJob::ofWidget(widget, widget.rect()), PrintTarget::pdf(pdf)));
    EXPECT_EQ(printer.choosePrinter(&widget), std::nullopt);
    printer.preview(&widget, text);
    speaker.say(QStringLiteral("diciassette"));
    speaker.stop();
    EXPECT_FALSE(speaker.available());
    EXPECT_TRUE(voice.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(mapped(stale)) << "the module of another version was loaded";

    ASSERT_EQ(warnings.messages.size(), 1) << "one warning, once:\n"
                                           << warnings.messages.join(QLatin1Char('\n')).toStdString();
    const QString& warning = warnings.messages.first();
    EXPECT_TRUE(warning.contains(QStringLiteral("\n  ") + stale)) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("another version"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("media interface %1,").arg(ZELMORA_STALE_MEDIA_ABI)))
        << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("needs media interface %1").arg(ZELMORA_MEDIA_ABI)))
        << warning.toStdString();

    // The same look finds the program's own module mapped once it is loaded.
    MediaModule own({kModule});
    ASSERT_NE(own.printer(dialogs), nullptr);
    EXPECT_TRUE(mapped(kModule));
}

// --- printing through the module --------------------------------------------------------------

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(it.next());
    return files;
}

constexpr const char* kChildVariable = "ZELMORA_MEDIA_TEST_IN_CHILD";

// Printing where no spooler answers: false from both kinds of job, no exception, no file, and the
// widget printed stays as it was. Qt and the CUPS client keep what they learnt about printers for
// the rest of the process, so the test runs itself again in a fresh process whose CUPS_SERVER is
// a socket that does not exist, with a home and a working folder of its own to watch.
TEST(MediaModuleTest, PrinterWithoutASpoolerFailsAndChangesNothing)
{
    ScriptedDialogs dialogs;
    if (qEnvironmentVariableIsEmpty(kChildVariable)) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Watched: home, work and tmp. Qt's own runtime and cache files go to folders of their own.
        for (const char* folder : {"home", "work", "tmp", "cache", "runtime"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("CUPS_SERVER"), dir.filePath(QStringLiteral("no-spooler/cups.sock")));
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        environment.remove(QStringLiteral("ZELMORA_PDF_DIR"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(dir.filePath(QStringLiteral("work")));
        child.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1.%2")
                         .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
        ASSERT_TRUE(child.waitForFinished(100'000)) << "the child process did not end";
        const std::string log = QString::fromLocal8Bit(child.readAll()).toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << log;
        EXPECT_EQ(child.exitCode(), 0) << log;
        EXPECT_NE(log.find("[  PASSED  ] 1 test."), std::string::npos) << log;
        for (const char* folder : {"home", "work", "tmp"})
            EXPECT_EQ(filesUnder(dir.filePath(QString::fromLatin1(folder))).join(QLatin1Char('\n')).toStdString(), "")
                << "written in " << folder;
        return;
    }

    // In the child: no printer is known at all, so this is the path of a spooler out of reach.
    ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty());
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    MediaModule module({kModule});
    Printer* printer = module.printer(dialogs);
    ASSERT_NE(printer, nullptr);

    QLabel widget(QStringLiteral("3 + 4 = 7"));
    widget.resize(300, 120);
    widget.show();
    QCoreApplication::processEvents();
    const QImage before = widget.grab().toImage();
    const QRect geometry = widget.geometry();

    bool printed = true;
    const PrintTarget paper = PrintTarget::defaultPrinter();
    EXPECT_NO_THROW(
        printed = static_cast<bool>(printer->print(
            PrintJob::ofText(QStringLiteral("Arial"), 12, QStringLiteral("3 + 4 = 7\r\n5 - 2 = 3")), paper)));
    EXPECT_FALSE(printed);
    printed = true;
    EXPECT_NO_THROW(printed =
                        static_cast<bool>(printer->print(PrintJob::ofWidget(widget, QRect(0, 0, 300, 100)), paper)));
    EXPECT_FALSE(printed);
    EXPECT_EQ(widget.geometry(), geometry);
    EXPECT_TRUE(widget.isVisible());
    EXPECT_EQ(widget.grab().toImage(), before);
}

// The module's printer printing for real, on the spooler of scripts/with-printer: the text comes
// back from the PDF, and a widget makes a page.
class MediaModuleRealPrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdfDir_ = spoolerPdfFolder();
        if (pdfDir_.isEmpty()) ZELMORA_SKIP_UNLESS_CI(noSpooler());
        for (const char* tool : {"pdftotext", "pdfinfo", "lpstat"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
        ASSERT_TRUE(QDir().mkpath(pdfDir_));
    }

    QString pdfDir_;
};

TEST_F(MediaModuleRealPrintingTest, TextAndWidgetReachThePrinter)
{
    ScriptedDialogs dialogs;
    MediaModule module({kModule});
    Printer* printer = module.printer(dialogs);
    ASSERT_NE(printer, nullptr);

    auto before = pdfsIn(pdfDir_);
    const PrintTarget paper = PrintTarget::defaultPrinter();
    ASSERT_TRUE(printer->print(
        PrintJob::ofText(QStringLiteral("Arial"), 14, QStringLiteral("3 + 4 = 7\r\nventi meno due\r\n18")), paper));
    const QString text = newPdfSince(pdfDir_, before);
    ASSERT_FALSE(text.isEmpty());
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    EXPECT_EQ(output(QStringLiteral("pdftotext"), {text, QStringLiteral("-")}).remove(blanks),
              QStringLiteral("3+4=7ventimenodue18"));
    QFile::remove(text);

    QLabel widget(QStringLiteral("12"));
    widget.resize(400, 200);
    before = pdfsIn(pdfDir_);
    ASSERT_TRUE(printer->print(PrintJob::ofWidget(widget, widget.rect()), paper));
    const QString page = newPdfSince(pdfDir_, before);
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(
        output(QStringLiteral("pdfinfo"), {page})
            .contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)));
    QFile::remove(page);
}

}   // namespace
