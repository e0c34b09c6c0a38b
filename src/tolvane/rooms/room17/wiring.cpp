/*
 * Works out which tiles carry current by a flood fill from the feed, crossing between neighbours
 * only where both have a wire end on the shared side. The lock test builds on that fill, while the
 * tests for loose ends look at neighbouring tiles alone, whether live or not.
 */
#include "tolvane/rooms/room17/wiring.h"

#include <algorithm>

namespace tolvane::room17 {
namespace {

constexpr Cell WEST{-1, 0};
constexpr Cell EAST{1, 0};

bool has(const Ends& ends, Cell side) { return std::ranges::find(ends, side) != ends.end(); }

}  // namespace

Ends endsOf(std::string_view sides, int quarterTurns) {
  Ends ends;
  for (const char side : sides) {
    Cell step = side == 'N' ? Cell{0, -1} : side == 'E' ? EAST : side == 'S' ? Cell{0, 1} : WEST;
    // Rows grow downwards, so (x, y) to (-y, x) is a clockwise quarter: north (0, -1) becomes east
    // (1, 0).
    for (int turn = 0; turn < quarterTurns % 4; ++turn) step = {-step.row, step.column};
    ends.push_back(step);
  }
  return ends;
}

std::vector<bool> Wiring::live() const {
  std::vector<bool> reached(tiles.size());
  const auto at = [&](Cell cell) -> const Ends& { return tiles.at(BOARD.indexOf(cell)); };
  if (!has(at(FEED), WEST)) return reached;
  std::vector<Cell> frontier{FEED};
  reached[BOARD.indexOf(FEED)] = true;
  while (!frontier.empty()) {
    const Cell cell = frontier.back();
    frontier.pop_back();
    for (const Cell side : at(cell)) {
      const Cell next = cell + side;
      if (!BOARD.contains(next) || reached[BOARD.indexOf(next)] || !has(at(next), side * -1))
        continue;
      // Marked when queued, so a tile enters the frontier only once and loops of wire still end.
      reached[BOARD.indexOf(next)] = true;
      frontier.push_back(next);
    }
  }
  return reached;
}

bool Wiring::reaches(int lock) const {
  const Cell cell = LOCKS.at(lock);
  // A live tile is not enough: its wire must also leave by the east side, where the lock joins.
  return live()[BOARD.indexOf(cell)] && has(tiles.at(BOARD.indexOf(cell)), EAST);
}

bool Wiring::loose(Cell cell, Cell side) const {
  const Cell next = cell + side;
  if (BOARD.contains(next)) return !has(tiles.at(BOARD.indexOf(next)), side * -1);
  // Off the board, only the feed's west side and the east sides of the lock tiles count as joined.
  const bool port = (cell == FEED && side == WEST) ||
                    (side == EAST && std::ranges::find(LOCKS, cell) != LOCKS.end());
  return !port;
}

bool Wiring::closed() const {
  for (int index = 0; index < BOARD.size(); ++index) {
    for (const Cell side : tiles.at(index)) {
      if (loose(BOARD.cell(index), side)) return false;
    }
  }
  return true;
}

}  // namespace tolvane::room17
