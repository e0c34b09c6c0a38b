/*
 * Builds the sample ads as views on the stage. A banner draws a framed box of the requested size,
 * fits its captioned content inside and shrinks as a whole if the stage is narrower; its owner
 * then positions it. A full-screen ad takes the whole stage as its hit area, and its close button
 * and outside callers share one way of closing.
 */
#include "desktop/sample_ads/ad_views.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/engine.h"
#include "engine/text_field.h"
#include "orvel/utils/log.h"

namespace desktop {
namespace {

using engine::Stage;

constexpr engine::Point BANNER_CONTENT{310, 50};

}  // namespace

SampleBanner::SampleBanner(const std::string& network, int width, int height) {
  setName("SampleBanner");
  const engine::Rect area{0, 0, 1.0 * width, 1.0 * height};
  make<engine::Image>(engine::Color::rgb(0x4A2A1C), area);
  make<engine::Image>(engine::Color::rgb(0xFBE9C2), area.grown(-2));

  View& content = make("SampleBannerContent");
  content.moveTo(area.center());
  // The smaller ratio keeps the content whole: at 728 x 90 the ratios are about 2.35 and 1.8, so
  // 1.8 is used.
  content.setScale(std::min(area.width / BANNER_CONTENT.x, area.height / BANNER_CONTENT.y));
  content.textField("caption").setText(orvel::joined(" ", network, "banner,", width, "x", height));
  setMask(area);
  setTakesInput(false);  // A wide banner lies over the back button, and a sample leads nowhere.
  setScale(std::min(1.0, Stage::WIDTH / area.width));
}

void SampleBanner::anchor(int code) {
  // Codes run from 1 row by row: 6 gives row 1, column 2, which is halfway down at the right edge.
  const auto [row, column] = std::div(code - 1, 3);
  moveTo({(Stage::WIDTH - width()) * column / 2, (Stage::HEIGHT - height()) * row / 2});
}

FullScreenAd::FullScreenAd(const std::string& symbol, const std::string& network,
                           engine::Action onClose)
    : View(symbol), onClose_(std::move(onClose)) {
  engine::Engine::stage().leave();  // A drag under way must not go on beneath the ad.
  setHitArea(Stage::AREA);
  textField("network").setText(network);
  child("close").onTap([this] { close(); });
}

void FullScreenAd::close() {
  // The callback moves to a local first, so nothing after remove() depends on this view's members.
  const engine::Action onClose = std::move(onClose_);
  remove();
  onClose();
}

}  // namespace desktop
