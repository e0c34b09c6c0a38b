#include "orvel/utils/share_util.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "orvel/ads/model/ad_manifest.h"
#include "orvel/component_buttons/phisic_constants.h"
#include "orvel/model/game_urls.h"
#include "orvel/model/lib_consts.h"
#include "orvel/model/native/dialog/my_dialog_for_ios_and_android.h"
#include "orvel/model/share/my_share.h"
#include "orvel/my_statistics.h"
#include "orvel/utils/delay.h"
#include "orvel/utils/dispatcher.h"
#include "orvel/utils/location_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/manifest_util_ios.h"
#include "platform/services.h"

namespace orvel {
namespace {

/// Nothing tells whether the player rated or shared, so the reward simply comes after this long.
constexpr int REWARD_DELAY_MS = 6000;

constexpr Localized<const char*> RATE_GATE_MESSAGE{
    .en = "Give us 5 star rate, you will get walkthrough!",
    .cn = "给我们一个五星评价, 你将得到 通关秘籍!",
    .tw = "给我们一个五星评价, 你將得到 通关秘籍!",
    .ru = "Дайте нам 5 играют главные роли тариф, вы получите ответ!",
    .it = "Dacci tasso di 5 stelle, si otterrà risposta!",
};

struct Question {
  const char* title;
  const char* message;
  const char* yes;
  const char* no;
};
constexpr Question WATCH_NOW_ENGLISH{"Walkthrough", "Do you want see the walkthrough video now?",
                                     "YES", "NO"};
constexpr Localized<Question> WATCH_NOW{
    .en = WATCH_NOW_ENGLISH,
    .cn = {"通关秘籍", "您想现在观看 通关秘籍 视频吗?", "是", "不"},
    .tw = {"通關秘籍", "您想現在觀看 通關秘籍 視頻嗎?", "是", "不"},
    .ru = WATCH_NOW_ENGLISH,
    .it = WATCH_NOW_ENGLISH,
};

constexpr Localized<const char*> CHALLENGE{
    .en = "Try to beat my Highscore in: ",
    .cn = "小伙伴们, 快来挑战我的战绩吧: ",
    .tw = "小伙伴們, 快來挑戰我的戰績吧: ",
    .ru = "Попробуй побить мой рекорд: ",
    .it = "Prova a battere il mio punteggio più alto in: ",
};

ShareUtil& state() { return engine::perRun<ShareUtil>(); }
const AdManifest& manifest() { return *LibConsts::get().manifest; }
MyStatistics& statistics() { return *LibConsts::get().statistics; }
void open(const std::string& url) { platform::services().links->open(url); }

void grantHints() {
  using Limits = std::numeric_limits<int>;
  const std::int64_t total = std::int64_t{PhisicConstants::hints()} + manifest().hints_share;
  PhisicConstants::setHints(
      static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max())));
}

std::string marketLink(const std::string& appId) {
  const LibConsts& consts = LibConsts::get();
  if (consts.isIOS) return GameURLs::appStoreLink(appId);
  if (LocationUtil::isLocatedInChina()) return manifest().sequel_app.value_or("");
  if (consts.targetsAmazon()) return GameURLs::amazonLink(appId);
  if (consts.targetsSamsung()) return GameURLs::samsungLink(appId);
  return GameURLs::googlePlayLink(appId);
}

/// The store target alone decides, also on iOS.
std::string moreGamesLink() {
  const LibConsts& consts = LibConsts::get();
  const AdManifest& settings = manifest();
  if (consts.targetsAmazon())
    return GameURLs::amazonLink(settings.url_moregame_amazon.value_or(""));
  if (consts.targetsSamsung())
    return GameURLs::samsungLink(settings.url_moregame_samsung.value_or(""));

  const bool google = consts.targetAppStore == LibConsts::TARGET_APP_STORE_GOOGLE;
  if (!google && consts.targetAppStore != LibConsts::TARGET_APP_STORE_APPLE) {
    return GameURLs::googlePlayLink(GameURLs::get().PLAY_APP_ID, "http");
  }
  const bool oneTitle =
      settings.is_moregame_target_one && !(google && settings.is_moregame_linkto_all_apps);
  return (oneTitle ? settings.url_moregame : settings.url_allgame).value_or("");
}

std::string sharedLink() {
  const LibConsts& consts = LibConsts::get();
  if (consts.isIOS) return GameURLs::getIosAppStoreProductUrl();
  if (LocationUtil::isLocatedInChina()) return manifest().app_link.value_or("");
  return consts.targetsAmazon() ? GameURLs::getAmazonAppStoreProductUrl()
                                : GameURLs::getGooglePlayProductUrl();
}

/// The "Yes" of the rate gate. It opens no video; the next request does.
void showRate() {
  ShareUtil::rate();
  statistics().isRated.set(true);
  statistics().isAlreadyClickRatePromt.set(true);
  Delay::doIt(REWARD_DELAY_MS, grantHints);
}

}  // namespace

void ShareUtil::init() {
  Dispatcher::eventDispatcher().addEventListener("yesShare", state(), [] { share_1(); });
}

void ShareUtil::gotoMarket(const std::string& appId) {
  const std::string link = marketLink(appId);
  if (link.empty()) return;
  open(link);
  Log::plain("gotoMarket", link);
}

void ShareUtil::MOREGAMES() {
  const std::string promoted = ManifestUtil_IOS::shared().cur_promotion_app_by_country;
  if (promoted.starts_with("air.")) {
    gotoMarket(promoted);
  } else {
    open(promoted.empty() ? moreGamesLink() : promoted);
  }
}

void ShareUtil::rate() {
  if (manifest().is_enable_illegal_rate) {
    open(GameURLs::reviewUrl());
  } else {
    MOREGAMES();
  }
}

void ShareUtil::setVideoIds(std::vector<std::string> ids) { state().videoIds_ = std::move(ids); }

void ShareUtil::walkthrough(int level) {
  state().level_ = level;
  if (statistics().isRated.get() || !manifest().is_enable_illegal_rate) return showWalkthrough();
  MyDialogForIosAndAndroid::getInstance().showAlert("Rate", RATE_GATE_MESSAGE.current(),
                                                    {"No", "Yes"}, {engine::Action(), showRate});
}

void ShareUtil::showWalkthrough() {
  grantHints();
  showWalkthrough_ignore_rate();
  statistics().isRated.set(true);
}

void ShareUtil::walkthrough_ignore_rate() {
  const Question& question = WATCH_NOW.current();
  MyDialogForIosAndAndroid::getInstance().showAlert(
      question.title, question.message, {question.yes, question.no}, {showWalkthrough_ignore_rate});
}

void ShareUtil::showWalkthrough_ignore_rate() {
  const auto index = static_cast<std::size_t>(state().level_) - 1;
  if (index >= state().videoIds_.size())
    return Log::error("There is no walkthrough video of room", state().level_);
  const std::string& id = state().videoIds_[index];
  open(LocationUtil::isLocatedInChina() ? "http://v.youku.com/v_show/" + id + "==.html"
                                        : "https://www.youtube.com/watch?v=" + id);
}

void ShareUtil::share_1() {
  Log::plain("share_1");
  const LibConsts& consts = LibConsts::get();
  const std::string title = consts.appName();
  const std::string text = joined("", CHALLENGE.current(), "#", title, "# for ",
                                  consts.isIOS ? "ios" : "android", " @ ", sharedLink());
  MyShare::getInstance().shareText(title, text, "Share");
  Delay::doIt(REWARD_DELAY_MS, [] {
    grantHints();
    Dispatcher::eventDispatcher().dispatchEvent({OrvelEvent::SHARE_COMPLETE});
  });
}

}  // namespace orvel
