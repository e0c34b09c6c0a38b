// Tiles, pipes and dials that turn a quarter at a time until all of them lie right.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tolvane/views.h"

namespace tolvane {

/// After how many quarter turns a tile counts as lying the same.
enum class Symmetry { Any = 1, Half = 2, None = 4 };

/// The rules, in quarter turns clockwise.
struct QuarterTurns {
  struct Tile {
    int turns = 0;
    int goal = 0;
    Symmetry symmetry = Symmetry::None;

    bool right() const { return (turns - goal) % static_cast<int>(symmetry) == 0; }
  };
  std::vector<Tile> tiles;

  void turn(int tile) { tiles.at(tile).turns = (tiles.at(tile).turns + 1) % 4; }
  bool solved() const { return std::ranges::all_of(tiles, &Tile::right); }
};

/// Each tile turns about its origin.
struct TurningTiles {
  Views tiles;
  std::string sound;
  /// The angles to reach. Without them the artwork shows the goal, and the tiles are scrambled.
  std::vector<double> goal{};
  std::function<Symmetry(const View& tile)> symmetry{};
  Trigger trigger = Trigger::Tap;
  /// How long a turn takes. A tap on a tile that is still turning finishes that turn first.
  Seconds duration{};
  Views copy{};  ///< A miniature, whose tiles take each new angle at once.
  Action
      solved{};  ///< Runs once, when the last turn has ended and the tiles have stopped reacting.
  Action
      turned{};  ///< Runs as each turn starts and again as it ends, for art that follows the tiles.
};

void hook(TurningTiles puzzle);

/// From 0 to 3.
int quarterTurnsOf(double degrees);

}  // namespace tolvane
