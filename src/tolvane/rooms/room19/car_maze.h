// The maze of presents under the tree, through which a toy car fetches the sweets.
#pragma once

#include <set>

#include "tolvane/puzzles/grid.h"

namespace tolvane::room19 {

/// The cells on which the car may stand.
using Road = std::set<Cell>;

constexpr int CELL_PITCH = 43;

/// A cell is road where its one pixel of the picture, laid on white, is pure white.
Road readRoad(const View& collisionPicture);

/// The rules.
struct Car {
  /// In the order of right turns.
  enum Heading { South, West, North, East };

  static constexpr Cell START{13, 2};
  static constexpr Cell LOADING{6, 9};
  static constexpr std::array<Cell, 2> DELIVERY{{{4, 9}, {10, 9}}};

  Cell curPos = START;
  Heading curRot = South;
  bool loaded = false;

  /// One cell forward for 1, backward for -1. Answers whether there was road to move to.
  bool drive(const Road& road, int way);
  /// A quarter to the right for 1, to the left for -1.
  void turn(int way) { curRot = static_cast<Heading>((curRot + way + 4) % 4); }
  bool delivered() const;

  auto operator<=>(const Car&) const = default;
};

/// Steers the car on the panel by the panel's four buttons.
class CarMaze {
 public:
  CarMaze(View& panel, Action loaded, Action delivered);
  CarMaze(const CarMaze&) = delete;

 private:
  void drive(int way);
  void turn(int way);
  void checkComplete();

  View& panel_;
  Road road_;
  Car carInfo_;
  Action loaded_;
  Action delivered_;
};

}  // namespace tolvane::room19
