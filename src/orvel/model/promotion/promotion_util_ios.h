// The promotion list: downloads the apps to promote and lays their logos out in a strip.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/view.h"
#include "orvel/model/promotion/promotion_app_item.h"
#include "platform/http.h"

namespace orvel {

/// The manifest loader asks for the strip only before the list can have arrived, so the app builds
/// the strip and never shows it.
class PromotionUtil_IOS : engine::Owner {
 public:
  /// Each entry costs a download, and a dozen fill the screen's width. Further ones are ignored.
  static constexpr std::size_t MAX_APPS = 64;

  /// Starts the request for the list.
  void initialize();

  /// Asks `show_topCenter` for its usual height, just below the top of the screen.
  static constexpr double DEFAULT_Y = -999;

  // These two do nothing until the list has loaded.
  void show_topCenter(double y = DEFAULT_Y);
  void show_bottomCenter();
  void hide();

  bool loadJsonComplete() const { return loadJsonComplete_; }
  /// In the order of the list, whether their logos have arrived or not.
  const std::vector<PromotionAppItem*>& appItemList() const { return appItemList_; }
  const engine::View& container() const { return container_; }

 private:
  void onList(const platform::HttpResult& result);
  void addTiles(const nlohmann::json& apps);
  void onAppItemLogoLoaded(PromotionAppItem& tile);
  /// Draws the backing and centres the strip. False when that has been done before.
  bool layOutOnce();

  engine::View offstage_;  ///< Holds the strip while it is not shown, and tiles without a logo.
  engine::View& container_ = offstage_.make();
  engine::View* bg_ = nullptr;
  std::vector<PromotionAppItem*> appItemList_;
  bool loadJsonComplete_ = false;
};

}  // namespace orvel
