// The yardstick for start-up time: the smallest Qt Widgets window, built like the program,
// exiting as soon as it is painted.
#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

class ExitOnPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Zelmora"));
    ExitOnPaint exitOnPaint;
    window.installEventFilter(&exitOnPaint);
    window.showMaximized();
    return QApplication::exec();
}
