// Pieces that follow the pointer, and hands and wheels that point at it.
#pragma once

#include <optional>

#include "tolvane/engine_names.h"

namespace tolvane {

struct Draggable {
  /// Where the piece's origin may go, in its parent's coordinates. No height keeps it level.
  std::optional<Rect> limits{};
  Action grabbed{};
  Action moved{};
  /// Also runs when the drag is interrupted.
  Action dropped{};
};

/// The piece follows the pointer, keeping the offset at which it was grabbed.
void makeDraggable(View& piece, Draggable how);

/// The direction from a view's origin to a point on the stage: 0 to 360, clockwise from the right.
double bearing(const View& from, Point onStage);

}  // namespace tolvane
