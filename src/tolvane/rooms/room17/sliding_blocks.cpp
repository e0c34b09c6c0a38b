/*
 * Lets blocks be dragged about a tray until the master reaches its goal cell. The starting layout
 * is measured from the views, and from then on the rules hold the true position of each block.
 * During a drag only the view moves, within the free run that the rules allow; the drop writes the
 * new cell back and tests for the solution. All listeners share one state object.
 */
#include "tolvane/rooms/room17/sliding_blocks.h"

#include <algorithm>
#include <memory>

#include "tolvane/fx_sounds.h"
#include "tolvane/views.h"

namespace tolvane::room17 {
namespace {

constexpr int PIECES = 10;
constexpr int MASTER = 4;
/// How far the pointer goes before it chooses a direction.
constexpr double SLACK = 20;

constexpr Grid TRAY = SlidingBlocks::TRAY;

Point vectorOf(Cell direction) { return {1.0 * direction.column, 1.0 * direction.row}; }

double along(Point travel, Cell direction) {
  return travel.x * direction.column + travel.y * direction.row;
}

/// Kept alive by the pieces' listeners.
struct Live {
  // Initialisers run in order of declaration: the pieces and the start are read from the tray, and
  // the rules copy the start, so the tray must come first.
  BlockTray tray;
  Views pieces = tray.pieces.numbered("p", 1, PIECES);
  SlidingBlocks start = layoutOf(tray.pieces);
  SlidingBlocks rules = start;
  Cell heading{};  ///< Of the drag; none until the pointer has chosen.

  /// Always measured from the block's own cells, so a change of direction cannot cut a corner.
  void follow(int block, Point travel) {
    // A direction needs both enough travel and a free cell. If none qualifies, the earlier heading
    // stays, so pulling back past the start clamps to 0 instead of moving the block the other way.
    const auto chosen = std::ranges::find_if(DIRECTIONS, [&](Cell direction) {
      return along(travel, direction) > SLACK && rules.freeRun(block, direction) > 0;
    });
    if (chosen != DIRECTIONS.end()) heading = *chosen;
    if (heading == Cell{}) return;
    const double run = rules.freeRun(block, heading) * SlidingBlocks::CELL;
    pieces[block].moveTo(TRAY.cornerOf(rules.blocks[block].corner) +
                         vectorOf(heading) * std::clamp(along(travel, heading), 0.0, run));
  }

  void drop(int block) {
    heading = {};
    // The nearest cell is free, because the view stopped within the free run. From column 1 with
    // two free cells, a drag of 200 ends at x = 328, nearer to column 3 (384) than to column 2
    // (256).
    rules.blocks[block].corner = TRAY.nearest(pieces[block].position());
    showLayout();
    FXSounds::doPlay("HeavySlide");
    if (!rules.solved()) return;
    pieces.unhook();
    tray.reset.unhook();
    tray.solved();
  }

  void reset() {
    rules = start;
    showLayout();
  }

  void showLayout() const {
    for (int block = 0; block < PIECES; ++block)
      pieces[block].moveTo(TRAY.cornerOf(rules.blocks[block].corner));
  }
};

}  // namespace

Rect SlidingBlocks::Block::rect() const {
  const Point origin = TRAY.cornerOf(corner);
  return {origin.x, origin.y, 1.0 * size.column * CELL, 1.0 * size.row * CELL};
}

int SlidingBlocks::freeRun(int block, Cell direction) const {
  const Block& held = blocks.at(block);
  // Tries one cell further each time until the block would leave the tray or hit another. A block
  // two cells wide at column 0 of an empty row can go 3 cells east, as column 4 would put its edge
  // at 768, beyond 640. The direction must not be zero, or the loop would not end.
  for (int run = 0;; ++run) {
    const Rect next = Block{held.corner + direction * (run + 1), held.size}.rect();
    const auto inTheWay = [&](const Block& other) {
      return &other != &held && other.rect().overlaps(next);
    };
    if (!TRAY.area.contains(next) || std::ranges::any_of(blocks, inTheWay)) return run;
  }
}

bool SlidingBlocks::solved() const {
  return std::ranges::any_of(
      blocks, [](const Block& block) { return block.master && block.corner == GOAL; });
}

SlidingBlocks layoutOf(const View& pieces) {
  const auto cells = [](double length) {
    // Rounding absorbs artwork that is slightly off size: 250 / 128 = 1.95 becomes 2 cells.
    return static_cast<int>(std::lround(length / SlidingBlocks::CELL));
  };
  SlidingBlocks layout;
  for (int number = 1; number <= PIECES; ++number) {
    const View& piece = pieces.child("p", number);
    layout.blocks.push_back({TRAY.nearest(piece.position()),
                             {cells(piece.width()), cells(piece.height())},
                             number == MASTER});
  }
  return layout;
}

void hook(BlockTray tray) {
  const auto live = std::make_shared<Live>(Live{std::move(tray)});
  for (int block = 0; block < PIECES; ++block) {
    live->pieces[block].onDrag(
        {.move = [live, block](const Drag& drag) { live->follow(block, drag.travel()); },
         .end = [live, block] { live->drop(block); }});
  }
  live->tray.reset.onTap([live] { live->reset(); });
}

}  // namespace tolvane::room17
