#include "tolvane/main.h"

#include "orvel/model/lib_consts.h"
#include "orvel/utils/device_util.h"
#include "platform/services.h"
#include "tolvane/framework_calls.h"
#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/screens.h"
#include "tolvane/ui/strips.h"

namespace tolvane {
namespace {

using orvel::DeviceUtil;
using orvel::LibConsts;

std::string saveStore() { return "Thrennic1" + std::to_string(Main::saveVersion); }

}  // namespace

Configuration::Configuration() {
  LibConsts& hub = LibConsts::get();
  hub.SHARED_OBJECT_NAME = "Quorlith3_zarn_so";
  hub.WIDTH_FLA = 800;
  hub.HEIGHT_FLA = 480;
  hub.APP_NAME_EN = hub.APP_NAME_RU = hub.APP_NAME_IT = "Quorlith 3?";
  hub.APP_NAME_CN = "阔里斯之门 3？";
  hub.APP_NAME_TW = "闊里斯之門 3？";
  hub.SPLASH_TIME = 5000;

  Engine::stage().lowQuality =
      DeviceUtil::isAndroid() || (DeviceUtil::isIOS() && DeviceUtil::isLowAppleProduct());
}

Main::Main() {
  Engine::stage().perspective = {.fieldOfView = 84.51821, .center = {424, 200}};
  after(std::chrono::milliseconds(LibConsts::get().SPLASH_TIME), [this] { init(); });
}

template <class Screen, class... Args>
Screen* Main::makeHidden(Args&&... args) {
  Screen& screen = make<Screen>(std::forward<Args>(args)...);
  screen.hide();
  return &screen;
}

void Main::init() {
  amazonBg = &make("AmazonBG");
  amazonBg->setX(-480);
  everyTick([this] { amazonBg->raise(); });

  platform::services().application->keepAwake();
  gameInfo = LocalStorage::loadData(saveStore());
  FXSounds::init();
  Engine::stage().activated.connect(*this, [this] { onResume(); });
  Engine::stage().deactivated.connect(*this, [this] { onPause(); });

  menu = &make<MainMenu>();
  options = makeHidden<OptionsMenu>();
  chapters = makeHidden<ChapterMenu>();
  more = makeHidden<View>("MoreMenu");
  howToPlay = makeHidden<HowToPlay>();
  end = makeHidden<EndScreen>();
  walktrough = makeHidden<WalktroughScreen>();
  chapters->initChapter(gameInfo.curChapter);
  walktrough->initChapter(gameInfo.curChapter);
  Engine::stage().expect(*chapters);
  onResume();
}

void Main::saveData() {
  LocalStorage::saveData(saveStore(), gameInfo);
  walktrough->resetChapters();
}

void Main::gotoGame() {
  if (game != nullptr) {
    game->leaveRoom();
    game->intro().remove();
    game->remove();
  }
  game = &make<Game>();
  menu->hide();
  chapters->hide();
}

void Main::playVideo(int level) {
  onPause();
  framework::walkthrough(level);
}

void Main::rateNowClick() { framework::rate(); }

void Main::onPause() { FXSounds::setMasterVolume(0); }

void Main::onResume() {
  FXSounds::setMasterVolume(gameInfo.effects ? 1 : 0);
  FXSounds::setVol(FXSounds::MUSIC, gameInfo.music ? 1 : 0);
}

}  // namespace tolvane
