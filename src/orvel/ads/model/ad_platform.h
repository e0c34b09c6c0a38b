// The names of the ad networks: the suffix of their manifest keys and the tag of their log lines.
#pragma once

namespace orvel {

struct AdPlatform {
  static constexpr auto ADMOB = "admob";
  static constexpr auto CHARTBOOST = "chartboost";
  static constexpr auto INMOBI = "inmobi";
  static constexpr auto BAIDU = "baidu";
  static constexpr auto IAD = "iad";  ///< Has keys in the manifest, but no adapter.
  static constexpr auto ADCOLONY = "adcolony";
};

}  // namespace orvel
