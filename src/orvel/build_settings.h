// Everything that changes from one build of the app to the next, in one place.
#pragma once

#include <array>

namespace orvel::build {

/// Turns on the debug overlay: at start on iOS, and on the menu key everywhere.
inline constexpr bool DEBUG = false;

// Stores

/// "google", "amazon", "samsung" or "apple".
inline constexpr auto STORE_TARGET = "google";
inline constexpr auto PLAY_APP_ID = "air.com.zarn.apps.Quorlith3";
/// The numeric App Store id. An iOS build must set it.
inline constexpr auto APPLE_APP_ID = "";
inline constexpr auto APPLE_AFFILIATE_TOKEN = "7pQw3z";

// Promotion

/// Serves the ad manifest, the promotion list and its logos, over TLS: its answers decide which
/// pages the app opens and where it asks next time. A host under ".invalid" is never contacted.
/// `--server` overrides this for one run.
inline constexpr auto PROMOTION_SERVER = "https://promotion.invalid";
/// The title that the more-games buttons and the promotion dialogs lead to.
inline constexpr auto PROMOTED_APP_ID = "air.com.zarn.apps.Quorlith1";
/// Stands in for every store page on Android in China. A placeholder.
inline constexpr auto CHINA_SEQUEL_PAGE =
    "http://app-store.invalid/apps/air.com.zarn.apps.Quorlith1";

// Ad networks: what the ad manifest holds until the server says otherwise

inline constexpr auto ADMOB_BANNER_UNIT = "ca-app-pub-4417308259160735/2894016653";
inline constexpr auto ADMOB_INTERSTITIAL_UNIT = "ca-app-pub-4417308259160735/1269943075";
inline constexpr auto CHARTBOOST_APP_ID = "a7c03e9fd216b84e0c59a3d7";
inline constexpr auto CHARTBOOST_SIGNATURE = "7b19c4f0e26a85d3b7f01c9e4a61e79b03fe71ca";
inline constexpr auto CHARTBOOST_AMAZON_APP_ID = "e8b1f07c3a95d2640be7c1f9";
inline constexpr auto CHARTBOOST_AMAZON_SIGNATURE = "3c70d9e15ab24f68c0e39d71b5a82f4e06c1d97b";
inline constexpr auto INMOBI_PROPERTY_ID = "5e02d9c7a4f1836b0de95c27f48a1b3e";
inline constexpr auto BAIDU_KEY = "e3f0a916";
inline constexpr auto ADCOLONY_APP_ID = "appe6093fd27a4c8b51d0";
inline constexpr auto ADCOLONY_ZONE_ID = "vzc2d91e5806b7f3a4e9";
inline constexpr auto ADCOLONY_AMAZON_APP_ID = "app7d41e06fa93c52b8e1";
inline constexpr auto ADCOLONY_AMAZON_ZONE_ID = "vz59e2f7b14c08ad3e6f";
inline constexpr auto WECHAT_APP_ID = "wx3a9d61f7e0b5c48e";

// Analytics

/// 20 upper-case letters and digits. A placeholder.
inline constexpr auto ANALYTICS_KEY_ANDROID = "PLACEHOLDER000000000";
inline constexpr auto ANALYTICS_KEY_IOS = "";

// Walkthrough videos, in the order of the rooms. Placeholders, all of them.

using VideoIds = std::array<const char*, 20>;

inline constexpr VideoIds YOUTUBE_VIDEO_IDS{
    "PLACEHOLD01", "PLACEHOLD02", "PLACEHOLD03", "PLACEHOLD04", "PLACEHOLD05",
    "PLACEHOLD06", "PLACEHOLD07", "PLACEHOLD08", "PLACEHOLD09", "PLACEHOLD10",
    "PLACEHOLD11", "PLACEHOLD12", "PLACEHOLD13", "PLACEHOLD14", "PLACEHOLD15",
    "PLACEHOLD16", "PLACEHOLD17", "PLACEHOLD18", "PLACEHOLD19", "PLACEHOLD20",
};

/// Used when the interface language is Simplified Chinese.
inline constexpr VideoIds YOUKU_VIDEO_IDS{
    "id_PLACEHOLDER0001", "id_PLACEHOLDER0002", "id_PLACEHOLDER0003", "id_PLACEHOLDER0004",
    "id_PLACEHOLDER0005", "id_PLACEHOLDER0006", "id_PLACEHOLDER0007", "id_PLACEHOLDER0008",
    "id_PLACEHOLDER0009", "id_PLACEHOLDER0010", "id_PLACEHOLDER0011", "id_PLACEHOLDER0012",
    "id_PLACEHOLDER0013", "id_PLACEHOLDER0014", "id_PLACEHOLDER0015", "id_PLACEHOLDER0016",
    "id_PLACEHOLDER0017", "id_PLACEHOLDER0018", "id_PLACEHOLDER0019", "id_PLACEHOLDER0020",
};

}  // namespace orvel::build
