/*
 * Lets blocks be dragged along their lanes, with the rules' cells as the board's true state.
 * During a drag only the view moves; its release writes the nearest cell into the rules and tweens
 * the view onto it. The end of that tween checks for the win, slides the dynamite off and then,
 * after a pause, tells the host. One index serves both the rules' blocks and the views.
 */
#include "tolvane/rooms/room3/unblock_game.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tolvane/fx_sounds.h"
#include "tolvane/views.h"

namespace tolvane::room3 {
namespace {

using Block = SlidingBlocks::Block;

constexpr Grid GRID = SlidingBlocks::GRID;
constexpr Point HOLDER{159, 28};
constexpr double DOT_INSET = 30;
constexpr double SNAP_SPEED = 200;
constexpr Seconds SHORTEST_SNAP = 0.1s;

bool horizontal(const Block& block) { return block.axis == SlidingBlocks::ACROSS; }

std::string symbolOf(const Block& block) {
  const std::string type = horizontal(block) ? "h" : "v";
  return block.dynamite ? "DynamiteBlock_" + type
                        : "block_" + type + "_" + std::to_string(block.length);
}

/// From a block's near end to its far end.
Point spanOf(const Block& block) { return GRID.cornerOf(block.axis * block.length); }

}  // namespace

UnblockGame::UnblockGame(Action gameReady) : View("UnblockGame"), gameReady_(std::move(gameReady)) {
  setName("board");
  buildLevel();
  child("top").raise();
  child("light").raise();
}

void UnblockGame::buildLevel() {
  View& holder = make();
  holder.setName("block_holder");
  holder.moveTo(HOLDER);
  for (const Block& entry : rules_.blocks) {
    const int index = static_cast<int>(blocks_.size());
    View& view = holder.make(symbolOf(entry));
    blocks_.push_back(&view);
    view.setName("block" + std::to_string(index + 1));
    view.moveTo(GRID.cornerOf(entry.cell));
    view.setHitArea(view.localBounds());
    view.onDrag({.begin = [&view] { view.killTweens(); },
                 .move = [this, index](const Drag& drag) { slide(index, drag.step()); },
                 .end =
                     [this, index](const Drag& drag) {
                       // An interrupted drag makes no click, but its block must still settle on a
                       // cell.
                       if (!drag.interrupted) FXSounds::doPlay("Click");
                       dot_->hide();
                       snapToGrid(index);
                     }});
  }
  dot_ = &holder.make("Dot");
  dot_->hide();
}

void UnblockGame::slide(int index, Point step) {
  const Block& entry = rules_.blocks[index];
  // The rules keep the cell of the last release throughout a drag, so the lane does not shift with
  // the view.
  const SlidingBlocks::Lane lane = rules_.laneOf(index);
  const Point first = GRID.cornerOf(lane.first);
  const Point last = GRID.cornerOf(lane.last);
  // Crosswise these limits have no extent, so a slanting drag cannot pull the block off its row or
  // column.
  const Rect limits{first.x, first.y, last.x - first.x, last.y - first.y};
  block(index).moveTo(limits.clamp(block(index).position() + step));

  const bool forward = (horizontal(entry) ? step.x : step.y) > 0;
  const Point inset = horizontal(entry) ? Point{0, DOT_INSET} : Point{DOT_INSET, 0};
  // The dot marks the end of the lane that the block is heading for; going forward, that is the
  // block's far edge, hence the added span.
  dot_->moveTo((forward ? last + spanOf(entry) : first) + inset);
  dot_->show();
}

// The block holds its new cells from the release on, so nothing can slip in while it settles.
void UnblockGame::snapToGrid(int index) {
  View& view = block(index);
  Cell& cell = rules_.blocks[index].cell;
  const Cell before = std::exchange(cell, GRID.nearest(view.position()));
  const Point to = GRID.cornerOf(cell);
  // A block 30 units from its cell takes 0.15 s; under 20 units the 0.1 s minimum applies.
  const Seconds time{std::hypot(to.x - view.x(), to.y - view.y()) / SNAP_SPEED};
  view.tween({.x = to.x, .y = to.y}, std::max(time, SHORTEST_SNAP), Ease::Linear,
             [this, index, moved = cell != before] { moveDone(index, moved); });
}

void UnblockGame::moveDone(int index, bool moved) {
  if (moved) FXSounds::doPlay("SFXRoom8Handle");
  const Block& entry = rules_.blocks[index];
  // The rules count the dynamite as out from its release on, so another block that settles
  // meanwhile must not start the exit.
  if (!entry.dynamite || !rules_.solved()) return;
  Views(blocks_).unhook();
  // The dynamite covers the exit from {3, 2}, and its span of three 80-unit cells carries it from
  // x = 240 to 480, just past the board.
  const Point out = block(index).position() + spanOf(entry);
  block(index).tween({.x = out.x, .y = out.y}, 1s, Ease::In, [this] { levelOver(); });
}

/// Once the dynamite is out, the board waits a second before it tells its host.
void UnblockGame::levelOver() { after(1s, gameReady_); }

}  // namespace tolvane::room3
