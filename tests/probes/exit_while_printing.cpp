// SPDX-License-Identifier: GPL-3.0-or-later
// Zelmora started exactly as the program starts, made to print a worksheet on the default printer
// and then asked to end through the window's close request, its exit question answered "Sì", as
// the teacher would. The test that starts it (test_real_printing.cpp) stops the spooler first.
//   exit_while_printing during   asks while the window still waits for the spooler
//   exit_while_printing after    asks once the window has given the job up and said so
// It writes "asking to end" on standard error as it answers the question. Back from the event
// loop, the program did not end when asked: the probe says so and ends with status 3.
#include "app/Startup.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "base/Page.h"
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

enum class When { During, After };

// Once the window has waited this long for the spooler, the "during" probe asks to end.
constexpr int kWaitBeforeAskingMs = 1500;

}   // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString asked = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (asked != QLatin1String("during") && asked != QLatin1String("after")) {
        std::fprintf(stderr, "usage: %s during|after\n", argv[0]);
        return 2;
    }
    const When when = asked == QLatin1String("during") ? When::During : When::After;

    const auto program = zelmora::startProgram();
    zelmora::App& app = program->app();
    app.state.TipoScheda = 5;
    zelmora::Page* sheet = app.nav().show(QStringLiteral("formStampa"));
    auto* stampa = sheet ? sheet->findChild<QAbstractButton*>(QStringLiteral("btnCD")) : nullptr;
    if (!stampa) {
        std::fprintf(stderr, "exit_while_printing: no formStampa with a btnCD\n");
        return 2;
    }

    bool closeAsked = false;
    QElapsedTimer printing;
    const auto askToEnd = [&] { app.nav().window().close(); };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<zelmora::MessageBox*>(QApplication::activeModalWidget())) {
            if (auto* yes = box->findChild<QAbstractButton*>(zelmora::MessageBox::kYesName)) {
                std::fprintf(stderr, "exit_while_printing: asking to end\n");
                std::fflush(stderr);
                yes->click();
            } else if (auto* ok = box->findChild<QAbstractButton*>(zelmora::MessageBox::kOkName)) {
                // The window gave the job up and says so.
                std::fprintf(stderr, "exit_while_printing: told \"%s\"\n", qPrintable(box->text()));
                ok->click();
                if (when == When::After && !closeAsked) {
                    closeAsked = true;
                    QTimer::singleShot(0, askToEnd);
                }
            }
            return;
        }
        // The window's close request comes from an event of its own: this timer does not fire again
        // while its own timeout is being handled, and the question waits in there.
        if (when == When::During && !closeAsked && printing.isValid() && printing.elapsed() > kWaitBeforeAskingMs) {
            closeAsked = true;
            QTimer::singleShot(0, askToEnd);
        }
    });
    watch.start(50);
    QTimer::singleShot(0, stampa, [&] {
        printing.start();
        stampa->click();
    });
    QApplication::exec();
    std::fprintf(stderr, "exit_while_printing: the program did not end when asked\n");
    return 3;
}
