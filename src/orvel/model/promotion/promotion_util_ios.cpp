/*
 * Downloads a list of apps, makes a tile for each entry and moves a tile into the strip once its
 * logo arrives. `offstage_` holds what is not on view, and showing or hiding the strip moves
 * `container_` between it and the root. The backing is drawn at the first showing after the list
 * has loaded, and is not redrawn later.
 */
#include "orvel/model/promotion/promotion_util_ios.h"

#include <algorithm>
#include <stdexcept>

#include "orvel/app/root.h"
#include "orvel/model/game_urls.h"
#include "orvel/model/lib_consts.h"
#include "orvel/model/promotion/promotion_const.h"
#include "orvel/utils/json_values.h"
#include "orvel/utils/log.h"
#include "platform/services.h"

namespace orvel {
namespace {

constexpr auto LOADED_LINE = "updatePromoManifest when load from server";
constexpr double BACKING_HEIGHT = PromotionConst::APP_ITEM_HEIGHT + 26;
constexpr double BACKING_END_WIDTH = 5;
constexpr double TOP_Y = 10;

/// A rounded rectangle of any width: a plain one between two drawn ends.
std::unique_ptr<engine::View> makeBacking(double width) {
  auto backing = std::make_unique<engine::View>();
  backing->setName("bg");
  backing->setAlpha(0.25);
  backing->setY(-5);
  // An empty list has width 0; it still gets a view, so `bg_` is set and the layout counts as
  // done.
  if (width <= 0) return backing;

  // Leaves room for the ends: two apps give a width of 140, so the middle runs from 5 to 135.
  backing->make<engine::Image>(
      engine::Color::rgb(0),
      engine::Rect{BACKING_END_WIDTH, 0, width - 2 * BACKING_END_WIDTH, BACKING_HEIGHT});
  backing->make("PromotionBackingEnd");
  engine::View& rightEnd = backing->make("PromotionBackingEnd");
  rightEnd.setX(width);
  // Mirrored, so this end extends to the left from `width`.
  rightEnd.setScale(-1, 1);
  return backing;
}

}  // namespace

void PromotionUtil_IOS::initialize() {
  container_.setName("promotion");
  platform::services().http->get(
      *this, GameURLs::promotionFolder() + GameURLs::appPath("promotion") + ".json",
      [this](const platform::HttpResult& result) { onList(result); });
}

void PromotionUtil_IOS::onList(const platform::HttpResult& result) {
  if (result.error) return Log::plain("ioErrorHandler:", *result.error);
  Log::traced(LOADED_LINE, result.body);
  try {
    const nlohmann::json list = parseUntrusted(result.body);
    if (list.is_null()) throw std::runtime_error("the list is null");
    const auto apps = list.find("apps");
    Log::traced(LOADED_LINE, apps == list.end() ? "null" : toText(*apps));
    if (apps == list.end()) return;
    // Set before the tiles are made: if `addTiles` throws partway, the strip can still be shown
    // with those already made.
    loadJsonComplete_ = true;
    addTiles(*apps);
  } catch (const std::exception& failure) {
    Log::traced("updatePromoManifest error", failure.what());
  }
}

void PromotionUtil_IOS::addTiles(const nlohmann::json& apps) {
  if (!apps.is_array()) throw std::runtime_error("\"apps\" is not a list");
  for (const nlohmann::json& entry : apps) {
    // Entry 65 stops the loop; the 64 tiles before it stay in the list.
    if (appItemList_.size() == MAX_APPS) throw std::runtime_error("the list is too long");
    auto& tile = offstage_.make<PromotionAppItem>();
    // Connected before `init`, so that a logo which arrives at once is not missed.
    tile.logoLoaded.connect(*this, [this, &tile] { onAppItemLogoLoaded(tile); });
    tile.init(entry);
    appItemList_.push_back(&tile);
  }
}

void PromotionUtil_IOS::onAppItemLogoLoaded(PromotionAppItem& tile) {
  // The place comes from the entry's own index, not from the order of arrival: index 3 gives x =
  // 140.
  tile.moveTo({(tile.index - 1.0) * PromotionConst::SLOT_WIDTH, 0});
  tile.showContent();
  container_.adopt(tile);
  Log::plain("onAppItemLogoLoaded", tile.index, tile.appName, tile.x(), tile.y(), tile.visible());
}

bool PromotionUtil_IOS::layOutOnce() {
  if (bg_ != nullptr) return false;
  // Counts all tiles, with or without a logo. Four give 280, and with the default width of 640 the
  // strip starts at x = 180.
  const double width = static_cast<double>(appItemList_.size()) * PromotionConst::SLOT_WIDTH;
  bg_ = &container_.add(makeBacking(width));
  bg_->lower();
  container_.setX((LibConsts::get().WIDTH_FLA - width) / 2);
  return true;
}

void PromotionUtil_IOS::show_topCenter(double y) {
  if (!loadJsonComplete_) return;
  layOutOnce();
  container_.setY(y == DEFAULT_Y ? TOP_Y : y);
  LibConsts::get().root->adopt(container_);
  Log::plain("show_topCenter", container_.x(), container_.y(), bg_->width(), bg_->height());
}

void PromotionUtil_IOS::show_bottomCenter() {
  if (!loadJsonComplete_) return;
  if (layOutOnce()) container_.setY(LibConsts::get().HEIGHT_FLA - BACKING_HEIGHT);
  LibConsts::get().root->adopt(container_);
  Log::plain("show_bottomCenter", container_.x(), container_.y());
}

void PromotionUtil_IOS::hide() {
  // The tiles, the backing and the position stay with the container, ready for the next showing.
  offstage_.adopt(container_);
  Log::plain("hide");
}

}  // namespace orvel
