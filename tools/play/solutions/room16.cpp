// Room 16, the apartment.
#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room16/slide_puzzle.h"

namespace play {
namespace {

using tolvane::room16::SlideBoard;

/// Stands for every tile whose place does not matter yet, which keeps a search small.
constexpr int ANY = -1;

View& tileView(int tile) { return Player::view("panel/buttons/b", tile); }

SlideBoard boardOnScreen() {
  constexpr tolvane::Grid GRID = SlideBoard::GRID;
  SlideBoard board;
  for (int tile = 1; tile <= SlideBoard::TILES; ++tile) {
    board.cells.at(GRID.indexOf(GRID.nearest(tileView(tile).position()))) = tile;
  }
  return board;
}

/// The cells to tap, to bring `wanted` home in reading order and leave `placed` alone.
std::vector<int> wayHome(const std::set<int>& wanted, const std::set<int>& placed) {
  constexpr tolvane::Grid GRID = SlideBoard::GRID;
  auto start = boardOnScreen().cells;
  std::ranges::replace_if(
      start, [&](int tile) { return tile != SlideBoard::GAP && !wanted.contains(tile); }, ANY);

  const auto expand = [&](const auto& cells, const auto& visit) {
    const tolvane::Cell gap = SlideBoard{cells}.cellOf(SlideBoard::GAP);
    for (const tolvane::Cell step : tolvane::DIRECTIONS) {
      const int from = GRID.indexOf(gap + step);
      if (!GRID.contains(gap + step) || placed.contains(from + 1)) continue;
      auto next = cells;
      std::swap(next.at(from), next.at(GRID.indexOf(gap)));
      visit(from, next);
    }
  };
  return shortestSolution<int>(start, expand, [&](const auto& cells) {
    return std::ranges::all_of(wanted, [&](int tile) { return cells.at(tile - 1) == tile; });
  });
}

void slidePicture(Player& player) {
  std::set<int> placed;
  for (const std::set<int>& wanted :
       {std::set{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 13}, {10, 11, 12, 14, 15}}) {
    for (const int cell : wayHome(wanted, placed)) {
      player.tap(tileView(boardOnScreen().cells.at(cell)));
    }
    placed.insert(wanted.begin(), wanted.end());
  }
}

void solve(Player& player) {
  player.open(10);
  player.tap("c1");
  player.tap("cushions");
  player.tap("remote");
  player.open(2);
  player.use("ItemRemote16", "display");

  player.open(3);
  player.tap("panelBtn");
  for (const int key : {7, 4, 1, 6, 3, 9, 2, 8, 5}) player.tap(Player::view("panel/b", key));
  player.waitFor("knife");
  player.tap("knife");
  player.open(2);
  player.use("ItemKnife16", "display");
  player.open(4);
  player.use("ItemKnife16", "cutBtn");
  player.tap("sofaMug");
  player.open(5);
  player.tap("glasses");
  player.combine("ItemGlasses16", "ItemCuts16");

  player.open(10);
  player.tap("c6");
  player.back();
  player.tap("c8");
  player.tap("panelBtn");
  player.use("ItemGlassesReady16", "dispencer/glassesBtn");
  player.dial("dispencer/buttons/d", 1, "35264");
  player.waitFor("glassBtn");
  player.use("ItemMug16", "glassBtn");
  player.tap("panelBtn");
  player.tap("glassBtn");

  player.open(7);
  player.use("ItemMugFull16", "fireBtn");
  player.tap("puzzle");
  slidePicture(player);
  player.waitFor("card");
  player.tap("card");

  player.open(10);
  player.tap("c9");
  player.use("ItemCard16", "cardBtn");
  player.waitFor("door_open");
  player.tap("door_open");
}

const Solution solution(16, solve, Solution::FromTheStart);

}  // namespace
}  // namespace play
