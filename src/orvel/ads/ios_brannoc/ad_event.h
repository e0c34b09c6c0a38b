// What an ad network reports through its bridge.
#pragma once

#include <array>
#include <string>
#include <variant>

#include "orvel/ads/ios_brannoc/ad_size.h"

namespace orvel {

// The type is text compared by content, so a bridge can pass on a status code unchanged:
// AdAdcolony does so, and AdBase acts when the code equals one of the names it handles.
struct AdEvent {
  static constexpr auto onBannerDismiss = "onBannerDismiss";
  static constexpr auto onBannerFailedReceive = "onBannerFailedReceive";
  static constexpr auto onBannerLeaveApplication = "onBannerLeaveApplication";
  static constexpr auto onBannerPresent = "onBannerPresent";
  static constexpr auto onBannerReceive = "onBannerReceive";
  // AdBase acts on the interstitial's Dismiss, FailedReceive, Present and Receive; it merely logs
  // the banner and MoreApp types.
  static constexpr auto onInterstitialDismiss = "onInterstitialDismiss";
  static constexpr auto onInterstitialFailedReceive = "onInterstitialFailedReceive";
  static constexpr auto onInterstitialLeaveApplication = "onInterstitialLeaveApplication";
  static constexpr auto onInterstitialPresent = "onInterstitialPresent";
  static constexpr auto onInterstitialReceive = "onInterstitialReceive";
  static constexpr auto onMoreAppDismiss = "onMoreAppDismiss";
  static constexpr auto onMoreAppFailedReceive = "onMoreAppFailedReceive";
  static constexpr auto onMoreAppLeaveApplication = "onMoreAppLeaveApplication";
  static constexpr auto onMoreAppPresent = "onMoreAppPresent";
  static constexpr auto onMoreAppReceive = "onMoreAppReceive";

  // AdBase::_init subscribes to each entry, so a new type must be added here too before the
  // adapters can hear it. The array's size follows from its entries.
  static constexpr std::array ALL{
      onBannerDismiss,
      onBannerFailedReceive,
      onBannerLeaveApplication,
      onBannerPresent,
      onBannerReceive,
      onInterstitialDismiss,
      onInterstitialFailedReceive,
      onInterstitialLeaveApplication,
      onInterstitialPresent,
      onInterstitialReceive,
      onMoreAppDismiss,
      onMoreAppFailedReceive,
      onMoreAppLeaveApplication,
      onMoreAppPresent,
      onMoreAppReceive,
  };

  /// A log line of the native side. It ends at the bridge.
  static constexpr auto onLogging = "LOGGING";

  // One of the names above, or whatever other code the network sent.
  std::string type;
  /// The status message's level, or the size of a banner that was received.
  std::variant<std::monostate, std::string, AdSize> data{};
};

}  // namespace orvel
