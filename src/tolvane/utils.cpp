/*
 * Answers small questions of chance and geometry without keeping any state of its own.
 */
#include "tolvane/utils.h"

#include <cmath>

namespace tolvane {

// The 1 lets `max` itself come up: for 3 to 5, below(3) adds 0, 1 or 2.
int Utils::randRange(int min, int max) { return min + Engine::random().below(max - min + 1); }

double Utils::positiveAngle(double angle) {
  while (angle > 360) angle -= 360;
  while (angle < 0) angle += 360;
  return angle;
}

double Utils::shortAngle(double a, double b) {
  // 350 and 10 differ by 340, which is over half a turn, so the answer is 20.
  const double turn = std::fmod(std::abs(a - b), 360);
  return turn > 180 ? 360 - turn : turn;
}

int MathUtils::Orientation(Point a, Point b, Point p) {
  const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
  if (side == 0) return 0;
  return side > 0 ? 1 : -1;
}

bool MathUtils::PntInQuad(Point p, const engine::Quad& quad) {
  // The first edge sets the side that the other three must match, so the corners may run either
  // way round.
  const int side = Orientation(quad[0], quad[1], p);
  return Orientation(quad[1], quad[2], p) == side && Orientation(quad[2], quad[3], p) == side &&
         Orientation(quad[3], quad[0], p) == side;
}

}  // namespace tolvane
