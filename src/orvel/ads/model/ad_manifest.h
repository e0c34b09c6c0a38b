// The ad manifest: the settings for ads, promotion and links that the server can change.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace orvel {

struct AdManifest {
  /// The server may set a text to null. Whatever reads one takes that as the empty text.
  using Text = std::optional<std::string>;

#define SETTING(type, key, ...) type key{};
#include "orvel/ads/model/ad_manifest_settings.inc"
#undef SETTING

  /// The built-in defaults.
  AdManifest();

  /// Takes each member of `object` that names a setting, converted to the setting's type.
  void assign(const nlohmann::json& object);

  /// Calls `visit(key, value)` for each setting of `manifest`, which may be const or not.
  template <class Manifest, class Visit>
  static void forEachProperty(Manifest& manifest, Visit visit) {
#define SETTING(type, key, ...) visit(#key, manifest.key);
#include "orvel/ads/model/ad_manifest_settings.inc"
#undef SETTING
  }
};

/// The built-in defaults for an interface in Simplified Chinese.
struct AdManifest_china : AdManifest {
  AdManifest_china();
};

}  // namespace orvel
