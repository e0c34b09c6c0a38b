// The measures of the promotion strip.
#pragma once

namespace orvel {

struct PromotionConst {
  static constexpr double APP_ITEM_WIDTH = 64;
  static constexpr double APP_ITEM_HEIGHT = 64;
  static constexpr double APP_ITEM_GAP_X = 6;
  static constexpr double SLOT_WIDTH = APP_ITEM_WIDTH + APP_ITEM_GAP_X;
};

}  // namespace orvel
