/*
 * Connects the buttons of the full-screen menus to the rest of the program. The screens hold no
 * pointers to each other: a tap looks its target up through Main::_instance, shows or hides it and
 * then clicks. OptionsMenu reads the save record while it is being built, so Main::_instance must
 * be set by then. The game itself may still be null, and is checked before use.
 */
#include "tolvane/ui/screens.h"

#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/utils/share_util.h"
#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/ui/strips.h"

namespace tolvane {
namespace {

using orvel::ShareUtil;

Main& app() { return *Main::_instance; }

// Raising matters because the caller may stay visible: the options do not hide when they open the
// walkthroughs or the instructions.
void showOnTop(View& screen) {
  screen.show();
  screen.raise();
}

}  // namespace

// The whole stage is the hit area, so a tap between the buttons stops here and does not reach what
// lies beneath.
Screen::Screen(const std::string& symbol) : View(symbol) { setHitArea(engine::Stage::AREA); }

void Screen::onButton(std::string_view name, Action action) const {
  child(name).onTap([action = std::move(action)] {
    action();
    FXSounds::doPlay("Click");
  });
}

MainMenu::MainMenu() : Screen("MainMenu") {
  onButton("playBtn", [this] {
    // The number of finished chapters is also the index of the next one: after 3, index 3 is
    // chapter 4. Focusing comes before showing, so the strip appears already in place.
    app().chapters->initChapter(app().gameInfo.curChapter);
    app().chapters->show();
    hide();
  });
  onButton("optionsBtn", [] { app().options->show(); });
  onButton("bonusBtn", ShareUtil::MOREGAMES);
  onButton("moreBtn", ShareUtil::MOREGAMES);
}

OptionsMenu::OptionsMenu() : Screen("OptionsMenu") {
  // The switches keep references into this record, so it must outlive the menu.
  GameInfo& info = app().gameInfo;
  hookSwitch("soundsBtn", "soundsOffBtn", info.effects, [] { app().onResume(); });
  hookSwitch("musicBtn", "musicOffBtn", info.music,
             [&info] { FXSounds::setVol(FXSounds::MUSIC, info.music ? 1 : 0); });

  onButton("backBtn", [this] {
    hide();
    if (app().game != nullptr) app().game->menuClosed();
  });
  onButton("menuBtn", [this] { leaveForMenu(); });
  onButton("chaptersBtn", [this] {
    app().menu->hide();
    hide();
    showOnTop(*app().chapters);
    app().chapters->resetChapters();
  });
  onButton("walktroughsBtn", [] {
    showOnTop(*app().walktrough);
    app().chapters->resetChapters();
  });
  onButton("howToPlayBtn", [] { showOnTop(*app().howToPlay); });
  // Hooked directly rather than through onButton, so no click is played from here.
  child("rateBtn").onTap([] { app().rateNowClick(); });
  onButton("bonusBtn", ShareUtil::MOREGAMES);
  onButton("moreBtn", ShareUtil::MOREGAMES);
}

void OptionsMenu::hookSwitch(std::string_view onName, std::string_view offName, bool& setting,
                             Action apply) const {
  const auto showSetting = [&on = child(onName), &off = child(offName), &setting] {
    on.setVisible(setting);
    off.setVisible(!setting);
  };
  const auto toggle = [showSetting, &setting, apply = std::move(apply)] {
    // The flip comes first because `apply` reads the new value. Both buttons share this toggle:
    // with the setting on, a tap on the first turns it off and brings up the second.
    setting = !setting;
    apply();
    showSetting();
    app().saveData();
  };
  showSetting();
  onButton(onName, toggle);
  onButton(offName, toggle);
}

void OptionsMenu::leaveForMenu() {
  app().menu->show();
  hide();
  // Opened from the main menu before any game exists, the options have no room to leave, and no
  // advertisement is asked for.
  if (app().game == nullptr) return;
  app().game->leaveRoom();
  app().game->hide();
  app().chapters->initChapter(app().gameInfo.curChapter);
  orvel::AdIosUtil::getInstance().showInterstitialByAdTypeAndFailTimes(1);
}

HowToPlay::HowToPlay() : Screen("HowToPlay") {
  onButton("back", [this] { hide(); });
}

EndScreen::EndScreen() : Screen("EndScreen") {
  onButton("proceed", [this] {
    app().menu->show();
    ShareUtil::MOREGAMES();
    hide();
  });
}

}  // namespace tolvane
