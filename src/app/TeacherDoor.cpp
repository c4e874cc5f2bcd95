// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TeacherDoor.h"

#include "app/FormPin.h"
#include "app/TeacherGate.h"
#include "app/TeacherPin.h"
#include "base/App.h"
#include "base/Page.h"

namespace zelmora {

namespace {

// Opens `door` over `page`; `through` runs once it is accepted, after it has closed and given the
// page its focus back.
void openBehind(Page& page, QuestionDialog* door, const std::function<void()>& through)
{
    QObject::connect(door, &QDialog::accepted, &page, through, Qt::QueuedConnection);
    door->open();
}

}   // namespace

bool diaryOn(const App& app)
{
    return app.settings.value(Settings::kDiario, false).toBool();
}

void openTeacherDoor(Page& page, const std::function<void()>& through)
{
    App& app = page.app();
    if (diaryOn(app) && TeacherPin(app.settings, app.platform.clock).isSet()) {
        openBehind(page, new FormPin(page, FormPin::Purpose::Enter), through);
        return;
    }
    if (TeacherGate::closed(app)) {
        app.platform.dialogs.inform(&page, App::boxTitle(), TeacherGate::closedMessage(app));
        return;
    }
    if (!diaryOn(app)) {
        openBehind(page, new TeacherGate(page), through);
        return;
    }
    // The diary is on without a PIN: whoever answers the question chooses a new PIN first.
    openBehind(page, new TeacherGate(page),
               [&page, through] { openBehind(page, new FormPin(page, FormPin::Purpose::Replace), through); });
}

qint64 secondsNow(App& app)
{
    return app.platform.clock.now().toSecsSinceEpoch();
}

qint64 secondsClosed(App& app, const teacher::TriesLock& lock, const teacher::TriesRule& rule)
{
    return teacher::secondsClosed(lock, secondsNow(app), rule);
}

QString opensAt(App& app, const teacher::TriesLock& lock, const teacher::TriesRule& rule)
{
    return timeOfDay(app.platform.clock.now().addSecs(secondsClosed(app, lock, rule)));
}

QString timeOfDay(const QDateTime& time)
{
    const QTime exact = time.time();
    const bool onTheMinute = exact.second() == 0 && exact.msec() == 0;
    return time.addSecs(onTheMinute ? 0 : 60 - exact.second()).toString(QStringLiteral("HH:mm"));
}

}   // namespace zelmora
