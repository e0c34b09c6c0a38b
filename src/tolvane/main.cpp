/*
 * Configures the framework, waits out the splash, then builds the screens and connects them to the
 * save record and the sounds. Control passes from the constructor through a timer to `init`; from
 * then on the stage's signals mute the sounds or restore the saved levels. Starting a play
 * replaces the game object, while the screens stay.
 */
#include "tolvane/main.h"

#include "orvel/build_settings.h"
#include "orvel/component_buttons/video_btn.h"
#include "orvel/model/game_urls.h"
#include "orvel/model/lib_consts.h"
#include "orvel/my_statistics.h"
#include "orvel/utils/device_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/share_util.h"
#include "platform/services.h"
#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/screens.h"
#include "tolvane/ui/strips.h"

namespace tolvane {
namespace {

namespace build = orvel::build;
using orvel::DeviceUtil;
using orvel::LibConsts;

constexpr Point VIDEO_BUTTON{42, 42};

// The version is part of the name, so raising it starts from another store: version 17 uses
// "Thrennic117".
std::string saveStore() { return "Thrennic1" + std::to_string(Main::saveVersion); }

/// One line a field, as "curChapter: 3".
void logFields(const nlohmann::json& record) {
  if (!record.is_object()) return;
  for (const auto& [key, value] : record.items()) orvel::Log::plain(key + ": " + value.dump());
}

}  // namespace

// Main names this as its first base, so it runs before the constructor of `Root`.
Configuration::Configuration() {
  LibConsts& hub = LibConsts::get();
  hub.SHARED_OBJECT_NAME = "Quorlith3_zarn_so";
  hub.targetAppStore = build::STORE_TARGET;
  hub.statistics = std::make_unique<orvel::MyStatistics>();
  hub.statistics->initialize();
  hub.WIDTH_FLA = 800;
  hub.HEIGHT_FLA = 480;
  hub.APP_NAME_EN = hub.APP_NAME_RU = hub.APP_NAME_IT = "Quorlith 3?";
  hub.APP_NAME_CN = "阔里斯之门 3？";
  hub.APP_NAME_TW = "闊里斯之門 3？";
  hub.isDebug = build::DEBUG;
  hub.SPLASH_TIME = 5000;
  hub.FLURRY_API_KEY_ANDROID = build::ANALYTICS_KEY_ANDROID;
  hub.FLURRY_API_KEY_IOS = build::ANALYTICS_KEY_IOS;
  orvel::GameURLs::get() = {.PLAY_APP_ID = build::PLAY_APP_ID, .APPLE_APP_ID = build::APPLE_APP_ID};

  Engine::stage().lowQuality =
      DeviceUtil::isAndroid() || (DeviceUtil::isIOS() && DeviceUtil::isLowAppleProduct());
}

Main::Main() : videoBtn(&make<orvel::VideoBtn>()) {
  videoBtn->moveTo(VIDEO_BUTTON);
  videoBtn->lower();  // Beneath the splash.
  Engine::stage().perspective = {.fieldOfView = 84.51821, .center = {424, 200}};
  // The save record isn't loaded until this fires, so `gameInfo` holds its start values before.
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
  // Views that are made or raised later would otherwise cover it.
  everyTick([this] { amazonBg->raise(); });

  platform::services().application->keepAwake();
  logFields(platform::services().stores->open(saveStore()).data());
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
  videoBtn->raise();
  Engine::stage().expect(*chapters);
  // Brings the music started above to its saved level. This must follow `FXSounds::init`, as a
  // volume set for a name without a channel is dropped.
  onResume();
}

void Main::saveData() {
  orvel::Log::plain("Saving data!");
  logFields(LocalStorage::recordOf(gameInfo));
  LocalStorage::saveData(saveStore(), gameInfo);
  walktrough->resetChapters();
}

void Main::gotoGame() {
  if (game != nullptr) {
    game->leaveRoom();
    // The intro hangs on the document, so removing the game alone would leave it behind.
    game->intro().remove();
    game->remove();
  }
  game = &make<Game>();
  menu->hide();
  chapters->hide();
  videoBtn->raise();
}

void Main::playVideo(int level) {
  onPause();
  orvel::ShareUtil::walkthrough(level);
}

void Main::rateNowClick() { orvel::ShareUtil::rate(); }

void Main::onPause() { FXSounds::setMasterVolume(0); }

void Main::onResume() {
  // The order matters, because the first call also changes the music. With effects off and music
  // on, it silences both, and the second call brings the music back.
  FXSounds::setMasterVolume(gameInfo.effects ? 1 : 0);
  FXSounds::setVol(FXSounds::MUSIC, gameInfo.music ? 1 : 0);
}

}  // namespace tolvane
