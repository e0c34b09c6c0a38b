/*
 * Runs a puzzle of tiles that turn by quarters until all reach their goals. A tap changes the
 * state in the rules at once, the tile on screen follows, and the check comes when the turn is
 * over. The listeners share one state object, which lets the puzzle be solved only once.
 */
#include "tolvane/puzzles/turning_tiles.h"

#include <memory>

#include "tolvane/fx_sounds.h"
#include "tolvane/utils.h"

namespace tolvane {
namespace {

/// Kept alive by the tiles' listeners and tweens.
struct Live : std::enable_shared_from_this<Live> {
  TurningTiles puzzle;
  QuarterTurns rules;
  bool done = false;

  void updateCopy(int index) const {
    if (puzzle.copy.size() > 0) puzzle.copy[index].setRotation(90 * rules.tiles[index].turns);
  }

  void turn(int index) {
    View& tile = puzzle.tiles[index];
    // Ends a running turn first, so that the next angle counts from a full quarter. `done` is
    // tested afterwards, because the end of a turn may solve the puzzle.
    tile.finishTweens();
    if (done) return;
    rules.turn(index);
    updateCopy(index);
    FXSounds::doPlay(puzzle.sound);
    const double angle = tile.rotation() + 90;
    if (puzzle.duration > 0s) {
      // An animated turn calls `turned` twice, at its start and at its end.
      tile.tween({.rotation = angle}, puzzle.duration, Ease::Out, [self = shared_from_this()] {
        self->turned();
        self->check();
      });
      return turned();
    }
    tile.setRotation(angle);
    turned();
    check();
  }

  void turned() const {
    if (puzzle.turned) puzzle.turned();
  }

  void check() {
    // The rules run ahead of the picture, so a solved board waits until the last tile has stopped.
    if (done || !rules.solved() || std::ranges::any_of(puzzle.tiles, &View::tweening)) return;
    done = true;
    puzzle.tiles.unhook();
    if (puzzle.solved) puzzle.solved();
  }
};

}  // namespace

int quarterTurnsOf(double degrees) {
  // Rounding can reach 4, which is the same as 0: 359 degrees give 4 and then 0.
  return static_cast<int>(std::lround(Utils::positiveAngle(degrees) / 90)) % 4;
}

void hook(TurningTiles puzzle) {
  const auto live = std::make_shared<Live>();
  live->puzzle = std::move(puzzle);
  const TurningTiles& design = live->puzzle;
  for (int index = 0; index < design.tiles.size(); ++index) {
    View& tile = design.tiles[index];
    // Read before the shuffle, since without given goals the position in the artwork is the goal.
    const int goal = quarterTurnsOf(design.goal.empty() ? tile.rotation() : design.goal.at(index));
    if (design.goal.empty()) tile.setRotation(90 * Utils::randRange(0, 3));
    live->rules.tiles.push_back({quarterTurnsOf(tile.rotation()), goal,
                                 design.symmetry ? design.symmetry(tile) : Symmetry::None});
    live->updateCopy(index);
    hook(tile, design.trigger, [live, index] { live->turn(index); });
  }
}

}  // namespace tolvane
