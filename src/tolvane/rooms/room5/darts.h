// The janitor's game of darts: reach the target exactly, with up to three darts in different
// sectors.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>

#include "tolvane/utils.h"

namespace tolvane::room5 {

class Darts {
 public:
  /// The poster on the pinboard names it.
  static constexpr int TARGET = 39;
  static constexpr int PER_SERIES = 3;

  /// Where the board's middle stands in its close-up, and how far out from it a dart lands.
  static constexpr Point CENTER{440, 270};
  static constexpr double DART_RADIUS = 170;

  static constexpr int numSectors = 16;
  static constexpr double anglePerSector = 360.0 / numSectors;
  /// Clockwise from 12 o'clock, as on the board's rim.
  static constexpr std::array<int, numSectors> sectorNums{11, 17, 13, 1,  4,  15, 7, 20,
                                                          5,  12, 8,  10, 14, 19, 2, 9};

  /// Points are measured from the middle of the board.
  static int sectorAt(Point point) {
    const double angle = Utils::positiveAngle(point.angle() + 90);
    return std::min(static_cast<int>(angle / anglePerSector), numSectors - 1);
  }
  static Point middleOf(int sector, double radius) {
    return Point::polar(radius, (sector + 0.5) * anglePerSector - 90);
  }

  /// Answers false, and costs no dart, when one sits in that sector already.
  bool hit(int sector) {
    if (sectorsTaken_.test(sector)) return false;
    sectorsTaken_.set(sector);
    score_ += sectorNums[sector];
    return true;
  }

  /// The darts thrown in this series.
  int round() const { return static_cast<int>(sectorsTaken_.count()); }
  int score() const { return score_; }
  bool won() const { return score_ == TARGET; }
  bool lost() const { return round() == PER_SERIES && !won(); }

 private:
  std::bitset<numSectors> sectorsTaken_;
  int score_ = 0;
};

}  // namespace tolvane::room5
