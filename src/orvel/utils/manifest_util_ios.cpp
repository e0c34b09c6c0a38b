#include "orvel/utils/manifest_util_ios.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/ads/ios_brannoc/ad_position.h"
#include "orvel/ads/model/ad_manifest.h"
#include "orvel/app/root.h"
#include "orvel/model/game_urls.h"
#include "orvel/model/lib_consts.h"
#include "orvel/model/promotion/promotion_util_ios.h"
#include "orvel/utils/json_values.h"
#include "orvel/utils/local_store_util.h"
#include "orvel/utils/location_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/reflect_util.h"
#include "orvel/utils/text.h"
#include "platform/services.h"

namespace orvel {
namespace {

constexpr auto CACHE_KEY = "game_ad_manifest";
constexpr std::chrono::seconds BANNER_REFRESH{60};

AdManifest& manifest() { return *LibConsts::get().manifest; }

bool splashIsGone() { return LibConsts::get().root->splash == nullptr; }

std::string cachedText() {
  const auto cached = LocalStoreUtil::getProperty(LibConsts::get().SHARED_OBJECT_NAME, CACHE_KEY);
  return cached.is_string() ? cached.get<std::string>() : "";
}

std::string defaultsText() {
  return LocationUtil::isLocatedInChina() ? ReflectUtil::getPropertyList(AdManifest_china()).dump()
                                          : ReflectUtil::getPropertyList(AdManifest()).dump();
}

std::string manifestAddress() {
  return manifest().manifest_url.value_or("") + GameURLs::appPath("config") +
         (LocationUtil::isLocatedInChina() ? "_china.manifest.json" : ".manifest.json");
}

/// The text reads "en~air.com.example.Game|ru~http://example.com/game".
void readPromotionByCountry(const std::string& text) {
  if (text.empty()) return;
  ManifestUtil_IOS::Shared& shared = ManifestUtil_IOS::shared();
  auto& apps = shared.vector_promotion_app_by_country;
  for (const std::string& piece : split(text, '|')) {
    const std::vector<std::string> parts = split(piece, '~');
    if (parts.size() != 2) continue;
    apps[parts[0]] = parts[1];
    Log::plain("promotion_app_by_country", parts[0], parts[1]);
  }
  if (const auto own = apps.find(LocationUtil::language()); own != apps.end()) {
    shared.cur_promotion_app_by_country = own->second;
    Log::plain("cur_promotion_app_by_country", own->second, own->first);
  }
}

void startPromotionList() {
  std::unique_ptr<PromotionUtil_IOS>& promotion = LibConsts::get().promotion;
  if (!promotion) {
    promotion = std::make_unique<PromotionUtil_IOS>();
    promotion->initialize();
  }
  if (splashIsGone()) promotion->show_topCenter();
}

}  // namespace

void ManifestUtil_IOS::initialize() {
  LibConsts& consts = LibConsts::get();
  if (!consts.manifest) consts.manifest = std::make_unique<AdManifest>();
  Log::traced("updateAdManifest from embed data");

  if (const std::string cached = cachedText(); !cached.empty() && updateAdManifest(cached)) {
    Log::traced("updateAdManifest from the local store");
  } else {
    updateAdManifest(defaultsText());
  }
  platform::services().http->get(
      *this, manifestAddress(),
      [this](const platform::HttpResult& result) { onRequestEnded(result); });
}

bool ManifestUtil_IOS::updateAdManifest(const std::string& text) {
  try {
    const nlohmann::json object = parseUntrusted(text);
    if (!object.is_object()) throw std::runtime_error("the text is not a JSON object");
    manifest().assign(object);
  } catch (const std::exception& failure) {
    Log::error("updateAdManifest", failure.what());
    return false;
  }
  readPromotionByCountry(manifest().promotion_app_by_country.value_or(""));
  return true;
}

void ManifestUtil_IOS::onRequestEnded(const platform::HttpResult& result) {
  LibConsts& consts = LibConsts::get();
  // What is no manifest, such as the page of a captive portal or an empty answer, did not come
  // from the server as it should, and counts as a failure: the last good copy stays.
  const bool answered = !result.error && updateAdManifest(result.body);
  if (answered) {
    Log::traced("updateAdManifest when load from server");
    LocalStoreUtil::setProperty(consts.SHARED_OBJECT_NAME, CACHE_KEY, result.body);
    Log::traced("The manifest text was handed to the local store");
  }
  consts.setLoadMinifestOk(answered);
  if (!answered) Log::plain("ioErrorHandler:", result.error.value_or("The answer is no manifest"));

  initAdManager();
  if (answered && manifest().promotion_enable) startPromotionList();
}

void ManifestUtil_IOS::initAdManager() {
  const AdManifest& settings = manifest();
  AdIosUtil& ads = AdIosUtil::getInstance();
  ads.enable = settings.ad_enable_all;
  if (settings.ad_enable_all) {
    ads.init(settings);
    AdIosUtil_video::getInstance().init(settings);
    ads.setBannerAligh(AdPosition::BOTTOM_CENTER);
    if (settings.is_show_interstitial_on_start) ads.showGameStartInterstitial();
    if (settings.is_show_banner_on_game_view) {
      if (splashIsGone()) showFirstBanner();
      every(BANNER_REFRESH, [&ads] {
        if (LibConsts::get().isActvated) ads.showBannerAd(true);
      });
    }
  }
  if (splashIsGone() && settings.is_show_promotion_on_start) tryPromotion();
}

void ManifestUtil_IOS::showFirstBanner() {
  LibConsts& consts = LibConsts::get();
  consts.SCALE_Y = consts.SCALE_Y_DEFAULT;
  consts.root->setScale(consts.root->scaleX(), consts.SCALE_Y);
  if (!std::exchange(shared().is_already_show_banner_at_first, true)) {
    AdIosUtil::getInstance().showBannerAd(true);
  }
}

void ManifestUtil_IOS::tryPromotion(bool force) { startPromotion_.tryToShow(force); }

void ManifestUtil_IOS::tryPromotion_gameing(bool force) { gamePromotion_.tryToShow(force); }

}  // namespace orvel
