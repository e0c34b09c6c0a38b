/*
 * Gathers the board's 36 tiles by name and hands them to TurningTiles along with those of the
 * smaller copy. When that reports the board solved, the tiles light up and puzzleDone follows.
 */
#include "tolvane/rooms/room12/circuit_puzzle.h"

#include "tolvane/puzzles/turning_tiles.h"

namespace tolvane::room12 {
namespace {

/// A tile's frame with current in it.
constexpr int LIVE = 2;

Symmetry symmetryOf(const View& tile) {
  return tile.kind() == "CircuitItem4" ? Symmetry::Half : Symmetry::None;
}

}  // namespace

Views CircuitPuzzle::tiles() const {
  Views all;
  for (int row = 1; row <= SIZE; ++row)
    all = all + board_.numbered("part_" + std::to_string(row) + "_", 1, SIZE);
  return all;
}

void CircuitPuzzle::init(Action puzzleDone, const CircuitPuzzle& copy) const {
  board_.show();
  // The solved handler captures this object by value, because a caller may build it as a temporary
  // that is gone before the last tile is turned. The board it refers to must live on.
  hook(TurningTiles{.tiles = tiles(),
                    .sound = "Click",
                    .symmetry = symmetryOf,
                    .trigger = Trigger::Press,
                    .copy = copy.tiles(),
                    .solved = [*this, puzzleDone = std::move(puzzleDone)] {
                      for (View* tile : tiles()) tile->setFrame(LIVE);
                      board_.after(1s, puzzleDone);
                    }});
}

}  // namespace tolvane::room12
