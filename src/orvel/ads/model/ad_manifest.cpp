/*
 * Fills the settings from a single list, included anew with a different SETTING macro for each
 * job, so that a setting added to the list gets its default and its conversion too.
 */
#include "orvel/ads/model/ad_manifest.h"

#include "orvel/build_settings.h"
#include "orvel/model/game_urls.h"
#include "orvel/utils/json_values.h"

namespace orvel {
namespace {

void convert(const nlohmann::json& value, bool& setting) { setting = toFlag(value); }

void convert(const nlohmann::json& value, int& setting) { setting = toWholeNumber(value); }

void convert(const nlohmann::json& value, AdManifest::Text& setting) {
  setting = value.is_null() ? AdManifest::Text() : toText(value);
}

}  // namespace

AdManifest::AdManifest() {
#define SETTING(type, key, value, ...) key = value;
#include "orvel/ads/model/ad_manifest_settings.inc"
#undef SETTING
}

// The base constructor has already set every default, so an entry without a fourth argument keeps
// it.
AdManifest_china::AdManifest_china() {
#define SETTING(type, key, value, ...) __VA_OPT__(key = __VA_ARGS__;)
#include "orvel/ads/model/ad_manifest_settings.inc"
#undef SETTING
}

// A setting that `object` does not name keeps its value. The overloads of convert pick the
// conversion by the setting's type.
void AdManifest::assign(const nlohmann::json& object) {
  forEachProperty(*this, [&](const char* key, auto& setting) {
    if (const auto member = object.find(key); member != object.end()) convert(*member, setting);
  });
}

}  // namespace orvel
