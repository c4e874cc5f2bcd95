// SPDX-License-Identifier: GPL-3.0-or-later
// Zelmora: number exercises within 20 for the first school year.
#include "app/Startup.h"
#include "base/Settings.h"
#include "base/Switches.h"
#include "base/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("zelmora::CommandLine", text);
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(translated(
        QT_TRANSLATE_NOOP("zelmora::CommandLine", "Esercizi con i numeri entro il 20 per la prima classe.")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const zelmora::SwitchRow& row : zelmora::switchTable())
        if (row.option)
            parser.addOption(QCommandLineOption(QString::fromLatin1(row.option), translated(row.optionHelp)));
    parser.addOption(
        QCommandLineOption(QStringLiteral("lingua"),
                           translated(QT_TRANSLATE_NOOP("zelmora::CommandLine",
                                                        "Lingua del programma: it, de, fr o sl (per questa volta).")),
                           translated(QT_TRANSLATE_NOOP("zelmora::CommandLine", "lingua"))));
    // Qt's own option, named here so that --help lists it and a parse without a display accepts it.
    parser.addOption(QCommandLineOption(
        QStringLiteral("platform"),
        translated(QT_TRANSLATE_NOOP("zelmora::CommandLine",
                                     "Piattaforma grafica di Qt (xcb, wayland, offscreen, eglfs...).")),
        translated(QT_TRANSLATE_NOOP("zelmora::CommandLine", "nome"))));
}

// The value of --lingua (or -lingua, --lingua=…), read before the parser, which describes the
// options in that language; nothing when it is not given.
std::optional<QByteArray> linguaArgument(int argc, char** argv)
{
    std::optional<QByteArray> value;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        for (const char* name : {"--lingua", "-lingua"}) {
            if (argument == name && i + 1 < argc) value = QByteArray(argv[i + 1]);
            if (argument.startsWith(QByteArray(name) + '=')) value = argument.mid(qsizetype(std::strlen(name)) + 1);
        }
    }
    return value;
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELMORA_VERSION));
}

bool asks(int argc, char** argv, std::initializer_list<const char*> options)
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : options)
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

}   // namespace

int main(int argc, char** argv)
{
    zelmora::StartOptions options;
    if (const std::optional<QByteArray> code = linguaArgument(argc, argv)) {
        options.language =
            zelmora::numbers::languageOfCode(std::string_view(code->constData(), std::size_t(code->size())));
        if (!options.language) {
            std::fprintf(stderr, "zelmora: --lingua takes it, de, fr or sl, not \"%s\"\n", code->constData());
            return 1;
        }
    }

    // --help and --version answer without a window, and so without a display.
    if (asks(argc, argv, {"--help", "-h", "-?", "--help-all", "--version", "-v"})) {
        QCoreApplication core(argc, argv);
        nameTheProgram();
        zelmora::installTranslations(core, zelmora::startLanguage(options, zelmora::Settings()));
        QCommandLineParser parser;
        describe(parser);
        parser.process(core);   // prints and exits
        return 0;
    }

    // A platform chosen on the command line or in the environment is Qt's to honour; with none and
    // no display at all, one line says how to start the program anyway.
    const bool platformChosen =
        asks(argc, argv, {"-platform", "--platform"}) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!platformChosen && !display) {
        std::fprintf(stderr,
                     "zelmora: no display found; run it under a virtual X server: "
                     "xvfb-run -s '-screen 0 1920x1080x24' %s\n",
                     argv[0]);
        return 1;
    }

    QApplication application(argc, argv);
    nameTheProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("Zelmora"));
    // The application id: the desktop entry's name and the installed icon's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmora.Zelmora"));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("org.zelmora.Zelmora"), QIcon(QStringLiteral(":/pictures/animale.svg"))));
    zelmora::installTranslations(application, zelmora::startLanguage(options, zelmora::Settings()));
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);

    for (const zelmora::SwitchRow& row : zelmora::switchTable())
        if (row.option && parser.isSet(QString::fromLatin1(row.option)))
            options.switchesOn.append(QString::fromLatin1(row.key));
    const auto program = zelmora::startProgram(options);
    const int status = QApplication::exec();
    // The program and Qt are torn down in order only when no print job is left that could wake
    // inside them.
    if (!program->printingEnded()) program->endAtOnce(status);
    return status;
}
