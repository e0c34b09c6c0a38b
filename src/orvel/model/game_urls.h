// The build's store ids, and the form of every store and server address.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace orvel {

class GameURLs {
 public:
  static GameURLs& get() { return engine::perRun<GameURLs>(); }

  // Written by the document object, before `Root` starts.
  std::string PLAY_APP_ID;
  std::string APPLE_APP_ID;

  // --- The store page of any app. The id may come from the server, so it is percent-encoded.

  static std::string googlePlayLink(std::string_view id, std::string_view scheme = "https");
  static std::string amazonLink(std::string_view id);
  static std::string samsungLink(std::string_view id);
  static std::string appStoreLink(std::string_view id);

  // --- The pages of this app

  static std::string getIosAppStoreProductUrl();
  static std::string getGooglePlayProductUrl();
  static std::string getAmazonAppStoreProductUrl();
  static std::string getIosAppStoreReviewUrl();
  static std::string getGooglePlayReviewUrl();
  static std::string getAmazonAppStoreReviewUrl();
  static std::string getSamsungAppStoreReviewUrl();
  /// The review page for the platform and the store target.
  static std::string reviewUrl();

  // --- The promotion server

  /// The folder that holds the manifests, the promotion lists and the logos; it ends in "/".
  static std::string promotionFolder();
  /// This app's file of one kind in such a folder, without its suffix: "ios/config/123456".
  static std::string appPath(std::string_view kind);
};

}  // namespace orvel
