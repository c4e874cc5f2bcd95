// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/App.h"

#include "base/MainWindow.h"

#include <QCoreApplication>
#include <QPixmapCache>

namespace zelmora {

QString App::boxTitle()
{
    return QCoreApplication::translate("zelmora::App", "Utilizzare i numeri entro il 20");
}

Credits Credits::fromBuild()
{
    return {QStringLiteral(ZELMORA_MAKER_NAME), QStringLiteral(ZELMORA_MAKER_WEB), QStringLiteral(ZELMORA_MAKER_MAIL)};
}

App::App(Platform& platform_, ScreenTable pages, const QString& soundFolder, std::function<void()> quit,
         Credits credits)
    : questionRandom_(platform_.random),
      platform{questionRandom_,   platform_.sound,   platform_.dialogs,
               platform_.printer, platform_.speaker, platform_.clock},
      sounds(platform.sound, platform.random, soundFolder),
      quit_(std::move(quit)),
      credits_(std::move(credits)),
      navigator_(*this, pages)
{
    // Qt keeps drawn pictures for reuse (the bevels of the buttons, above all) up to 10 MB. A
    // page's buttons come in one colour per background, and the backgrounds are drawn at random, so
    // the pictures of the pages seen before are rarely asked for again: the cache kept filling to
    // its limit over many visits. What the page on show draws fits easily in 2 MB.
    QPixmapCache::setCacheLimit(kPictureCacheKilobytes);
}

void App::AvvioProgramma()
{
    platform.random.reseed();
    state.AttendiBottone = true;
    navigator_.show(QStringLiteral("FormAvvio"));
}

void App::MostraInformazioni(QWidget* parent)
{
    const QString text = credits_.name + QStringLiteral("  \r\n") + QStringLiteral(" ----------------------- \r\n")
                         + credits_.web + QStringLiteral("\r\n") + QCoreApplication::translate("zelmora::App", "mail: ")
                         + credits_.mail;
    platform.dialogs.inform(parent, boxTitle(), text);
}

void App::ChiediUscita(QWidget* parent)
{
    if (platform.dialogs.askYesNo(parent, boxTitle(),
                                  QCoreApplication::translate("zelmora::App", "Vuoi uscire dal programma?")))
        quit_();
}

}   // namespace zelmora
