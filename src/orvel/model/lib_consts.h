// The framework's configuration hub: the app's settings, the device's facts and the live records.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace orvel {

class PromotionUtil_IOS;
class Root;
struct AdManifest;
struct MyStatistics;

class LibConsts {
 public:
  static constexpr auto TARGET_APP_STORE_GOOGLE = "google";
  static constexpr auto TARGET_APP_STORE_AMAZON = "amazon";
  static constexpr auto TARGET_APP_STORE_APPLE = "apple";
  static constexpr auto TARGET_APP_STORE_SAMSUNG = "samsung";

  /// After this many ms in the background, the return asks for an interstitial.
  static constexpr int INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE = 120000;

  static LibConsts& get() { return engine::perRun<LibConsts>(); }

  LibConsts();
  ~LibConsts();

  // --- Written by the document object, before `Root` starts

  engine::Stage* stage = &engine::Engine::stage();
  std::string targetAppStore = TARGET_APP_STORE_GOOGLE;
  std::string SHARED_OBJECT_NAME;  ///< The name of the framework's store.
  std::unique_ptr<MyStatistics> statistics;
  std::string APP_NAME_EN;
  std::string APP_NAME_CN;
  std::string APP_NAME_TW;
  std::string APP_NAME_RU;
  std::string APP_NAME_IT;
  std::string app_version = "1.0.0";
  std::string FLURRY_API_KEY_ANDROID;
  std::string FLURRY_API_KEY_IOS;
  double WIDTH_FLA = 640;  ///< The layout size by which the logo strip is placed.
  double HEIGHT_FLA = 480;
  double SCALE_Y_DEFAULT = 1;  ///< The root's vertical scale while the banner is on.
  int SPLASH_TIME = 3500;      ///< In ms.
  bool isDebug = false;

  // --- Written by the framework

  Root* root = nullptr;
  std::unique_ptr<AdManifest> manifest;  ///< Filled in place, and never replaced.
  std::unique_ptr<PromotionUtil_IOS> promotion;
  double SCALE_Y = 1;
  bool isIOS = false;
  std::string os_version;  ///< The iOS version word; empty elsewhere.
  bool isIOS7 = false;     ///< iOS 7 or later.
  bool isActvated = true;  ///< The app is in the foreground.

  /// Whether the server answered the manifest request.
  bool isLoadMinifestOk() const { return isLoadMinifestOk_; }
  /// Also announces the value on the bus.
  void setLoadMinifestOk(bool answered);

  bool targetsAmazon() const { return targetAppStore == TARGET_APP_STORE_AMAZON; }
  bool targetsSamsung() const { return targetAppStore == TARGET_APP_STORE_SAMSUNG; }
  /// The app's title in the interface language.
  std::string appName() const;

 private:
  bool isLoadMinifestOk_ = false;
};

}  // namespace orvel
