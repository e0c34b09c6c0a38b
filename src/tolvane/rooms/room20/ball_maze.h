// The maze on the television, whose ball rolls on until a hedge stops it.
#pragma once

#include <optional>

#include "tolvane/puzzles/grid.h"

namespace tolvane::room20 {

/// The rules, in the close-up's coordinates. The walls are the pixels of their picture.
struct BallMaze {
  static constexpr Point START{475, 129};
  static constexpr Point GOAL{388, 310};
  static constexpr int BALL_RADIUS = 18;
  /// In the order of `DIRECTIONS`.
  static constexpr std::array BUTTONS{"leftBtn", "rightBtn", "upBtn", "downBtn"};

  engine::Pixels walls;
  Point corner;

  static BallMaze drawnIn(const View& picture);
  static bool solvedAt(Point ball) { return distance(ball, GOAL) < 10; }

  /// Where a ball sent that way comes to rest, which is where it is when a wall stands close by.
  /// None when no wall is in sight.
  std::optional<Point> findTargetPosition(Point ball, Cell direction) const;
};

}  // namespace tolvane::room20
