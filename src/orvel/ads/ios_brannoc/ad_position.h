// Where a banner is anchored: a 3 x 3 grid over the screen, row by row.
#pragma once

namespace orvel {

/// The codes go to the native modules as they are.
struct AdPosition {
  enum Code : int {
    TOP_LEFT = 1,
    TOP_CENTER,
    TOP_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
  };
};

}  // namespace orvel
