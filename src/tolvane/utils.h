// The puzzles' small arithmetic: chance, angles in degrees, and points in quadrilaterals.
#pragma once

#include "tolvane/engine_names.h"

namespace tolvane {

struct Utils {
  /// From `min` to `max`, both included.
  static int randRange(int min, int max);
  /// From 0 to 360: -90 gives 270, and 360 stays 360.
  static double positiveAngle(double angle);
  /// The size of the smaller turn between two directions, from 0 to 180.
  static double shortAngle(double a, double b);
};

struct MathUtils {
  /// On which side of the line from `a` to `b` the point lies: 1, -1, or 0 when on it.
  static int Orientation(Point a, Point b, Point p);
  /// For a convex quadrilateral. A point on an edge is outside.
  static bool PntInQuad(Point p, const engine::Quad& quad);
};

}  // namespace tolvane
