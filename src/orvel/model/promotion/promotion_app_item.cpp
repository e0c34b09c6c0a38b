/*
 * Turns one entry of the promotion list into a tile. `init` reads the entry and requests the logo;
 * `onLogo` checks and decodes the answer, keeps the picture and emits `logoLoaded`; a listener can
 * then call `showContent` to build the visible parts. A tile whose logo fails never emits the
 * signal and stays empty.
 */
#include "orvel/model/promotion/promotion_app_item.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text_field.h"
#include "orvel/model/game_urls.h"
#include "orvel/model/lib_consts.h"
#include "orvel/model/promotion/promotion_const.h"
#include "orvel/utils/device_util.h"
#include "orvel/utils/json_values.h"
#include "orvel/utils/location_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/share_util.h"
#include "orvel/utils/text.h"
#include "platform/services.h"

namespace orvel {
namespace {

constexpr std::uint32_t MAX_LOGO_SIDE = 512;
constexpr double CAPTION_WIDTH =
    PromotionConst::APP_ITEM_WIDTH + PromotionConst::APP_ITEM_GAP_X / 2;
constexpr double CAPTION_TOP = PromotionConst::APP_ITEM_HEIGHT + 2;

/// A few bytes of PNG can unpack to gigabytes, so the size that the file declares is read first.
std::optional<engine::Pixels> decodeLogo(std::string_view file) {
  // The length is given because the text contains zero bytes, at which a plain C string would end.
  constexpr std::string_view HEADER{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
  // Needs 16 + 8 = 24 bytes: the width follows the header at offset 16 and the height at 20.
  if (!file.starts_with(HEADER) || file.size() < HEADER.size() + 8) return std::nullopt;
  for (const std::size_t offset : {HEADER.size(), HEADER.size() + 4}) {
    std::uint32_t side = 0;
    // Big-endian: 0, 0, 2, 0 gives 512 and passes, while 0, 0, 2, 1 gives 513 and is refused. The
    // cast keeps bytes above 127 from turning negative.
    for (const char byte : file.substr(offset, 4))
      side = side << 8 | static_cast<std::uint8_t>(byte);
    if (side > MAX_LOGO_SIDE) return std::nullopt;
  }
  return engine::Pixels::decode(file);
}

// A missing key and a null both give an empty text; other values are converted, so they need not
// be strings.
std::string textAt(const nlohmann::json& entry, const char* key) {
  const auto value = entry.find(key);
  return value == entry.end() || value->is_null() ? "" : toText(*value);
}

}  // namespace

void PromotionAppItem::init(const nlohmann::json& entry) {
  // A null entry leaves the defaults and starts no download.
  if (entry.is_null()) return;
  if (entry.contains("index")) index = toWholeNumber(entry["index"]);
  id = textAt(entry, "id");
  appName = textAt(entry, LocationUtil::isLocatedInChina() ? "name_cn" : "name_en");

  const bool large = LibConsts::get().isIOS && DeviceUtil::isIpad();
  logoUrl =
      GameURLs::promotionFolder() + "logo/" + percentEncoded(id) + (large ? "/114.png" : "/72.png");
  Log::plain("logoUrl", logoUrl);
  platform::services().http->get(*this, logoUrl,
                                 [this](const platform::HttpResult& result) { onLogo(result); });
}

void PromotionAppItem::onLogo(const platform::HttpResult& result) {
  std::optional<engine::Pixels> pixels = decodeLogo(result.body);
  if (!pixels)
    return Log::plain("ioErrorHandler:", result.error.value_or("The logo is no small PNG picture"));
  Log::traced(joined(" ", "load app logo", index, "complete."));
  // Set before the signal, because listeners may call `showContent`, which returns at once without
  // a logo.
  logo_ = engine::Picture::of(std::move(*pixels));
  logoLoaded.emit();
}

void PromotionAppItem::showContent() {
  // The child named "logo" marks a filled tile, so a second call adds nothing.
  if (!loaded() || find("logo") != nullptr) return;

  View& logo = make<engine::Image>(
      logo_, engine::Rect{0, 0, PromotionConst::APP_ITEM_WIDTH, PromotionConst::APP_ITEM_HEIGHT});
  logo.setName("logo");
  logo.onTap([this] {
    Log::plain("onClick", id);
    ShareUtil::gotoMarket(id);
  });

  engine::TextStyle style;
  style.size = 11;
  style.anchor = engine::TextStyle::Anchor::Middle;
  style.origin = {CAPTION_WIDTH / 2, style.size};
  View& caption = make<engine::TextField>(style, std::string(beginning(appName, 64)));
  caption.setName("caption");
  caption.setY(CAPTION_TOP);
  // The mask is 64 + 6 / 2 = 67 wide and 1.2 * 1.25 * 11 = 16.5 high; a longer name is cut off
  // there, within the 70 of its slot.
  caption.setMask(engine::Rect{0, 0, CAPTION_WIDTH, 1.2 * 1.25 * style.size});
  caption.setTakesInput(false);
}

}  // namespace orvel
