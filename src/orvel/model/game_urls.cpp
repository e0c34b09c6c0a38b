/*
 * Puts together the addresses of store pages and of the promotion server's files as plain strings;
 * nothing is opened or fetched here. Store addresses pass through `link`, while server paths are
 * joined directly. The functions for this app read its ids at each call, so those must be written
 * first. `reviewUrl` and `appPath` also depend on the platform set in `LibConsts`.
 */
#include "orvel/model/game_urls.h"

#include "orvel/build_settings.h"
#include "orvel/model/lib_consts.h"
#include "orvel/utils/log.h"
#include "orvel/utils/text.h"
#include "platform/services.h"

namespace orvel {
namespace {

constexpr auto GOOGLE_PLAY_HOST = "play.google.com";
constexpr auto AMAZON_HOST = "www.amazon.com";
constexpr auto APP_STORE_HOST = "itunes.apple.com";

template <class... Pieces>
std::string link(std::string_view scheme, const Pieces&... pieces) {
  return joined("", scheme, "://", pieces...);
}

}  // namespace

std::string GameURLs::googlePlayLink(std::string_view id, std::string_view scheme) {
  return link(scheme, GOOGLE_PLAY_HOST, "/store/apps/details?id=", percentEncoded(id));
}

std::string GameURLs::amazonLink(std::string_view id) {
  return link("http", AMAZON_HOST, "/gp/mas/dl/android?p=", percentEncoded(id));
}

std::string GameURLs::samsungLink(std::string_view id) {
  return link("samsungapps", "ProductDetail/", percentEncoded(id));
}

std::string GameURLs::appStoreLink(std::string_view id) {
  return link("https", APP_STORE_HOST, "/app/id", percentEncoded(id), "?ls=1&mt=8");
}

std::string GameURLs::getIosAppStoreProductUrl() {
  return link("http", APP_STORE_HOST, "/app/id", get().APPLE_APP_ID, "?mt=8");
}

std::string GameURLs::getGooglePlayProductUrl() { return googlePlayLink(get().PLAY_APP_ID); }

std::string GameURLs::getAmazonAppStoreProductUrl() { return amazonLink(get().PLAY_APP_ID); }

std::string GameURLs::getIosAppStoreReviewUrl() {
  const std::string& id = get().APPLE_APP_ID;
  // From iOS 7 on this is the app's page with the affiliate token; earlier versions get the
  // address of the reviews.
  if (LibConsts::get().isIOS7) {
    return link("itms-apps", APP_STORE_HOST, "/app/id", id, "?at=", build::APPLE_AFFILIATE_TOKEN);
  }
  return link("itms-apps", APP_STORE_HOST, "/WebObjects/MZStore.woa/wa/viewContentsUserReviews",
              "?onlyLatestVersion=false&type=Purple+Software&id=", id);
}

// Joined with "&" because the product address already has its "?id=" query.
std::string GameURLs::getGooglePlayReviewUrl() { return getGooglePlayProductUrl() + "&reviewId=0"; }

std::string GameURLs::getAmazonAppStoreReviewUrl() { return getAmazonAppStoreProductUrl(); }

std::string GameURLs::getSamsungAppStoreReviewUrl() { return samsungLink(get().PLAY_APP_ID); }

// iOS is tested first, so the store target counts only elsewhere; a target that is neither Amazon
// nor Samsung falls through to Google Play.
std::string GameURLs::reviewUrl() {
  const LibConsts& consts = LibConsts::get();
  if (consts.isIOS) return getIosAppStoreReviewUrl();
  if (consts.targetsAmazon()) return getAmazonAppStoreReviewUrl();
  if (consts.targetsSamsung()) return getSamsungAppStoreReviewUrl();
  return getGooglePlayReviewUrl();
}

// An override replaces the server part alone and should not end in "/", since the suffix starts
// with one.
std::string GameURLs::promotionFolder() {
  return platform::services().application->serverOverride().value_or(build::PROMOTION_SERVER) +
         "/public/project/";
}

std::string GameURLs::appPath(std::string_view kind) {
  return LibConsts::get().isIOS ? joined("/", "ios", kind, get().APPLE_APP_ID)
                                : joined("/", "android", kind, get().PLAY_APP_ID);
}

}  // namespace orvel
