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
    // Taking the nearest cell means that a tile need not lie exactly on its place to be read
    // correctly.
    board.cells.at(GRID.indexOf(GRID.nearest(tileView(tile).position()))) = tile;
  }
  return board;
}

/// The cells to tap, to bring `wanted` home in reading order and leave `placed` alone.
std::vector<int> wayHome(const std::set<int>& wanted, const std::set<int>& placed) {
  constexpr tolvane::Grid GRID = SlideBoard::GRID;
  auto start = boardOnScreen().cells;
  // For the wanted tiles 1 and 2 the start keeps 1, 2 and the gap, and every other cell becomes
  // ANY. Boards that differ only in the other tiles are then one state to the search. Tiles placed
  // earlier are blanked too; what protects them is the ban on their cells below.
  std::ranges::replace_if(
      start, [&](int tile) { return tile != SlideBoard::GAP && !wanted.contains(tile); }, ANY);

  const auto expand = [&](const auto& cells, const auto& visit) {
    const tolvane::Cell gap = SlideBoard{cells}.cellOf(SlideBoard::GAP);
    for (const tolvane::Cell step : tolvane::DIRECTIONS) {
      const int from = GRID.indexOf(gap + step);
      // Cells count from 0 and tiles from 1, so from + 1 is the tile whose home that cell is.
      // Skipping it when it is placed keeps finished tiles still. The index is used only after the
      // bounds check has passed.
      if (!GRID.contains(gap + step) || placed.contains(from + 1)) continue;
      auto next = cells;
      std::swap(next.at(from), next.at(GRID.indexOf(gap)));
      // The move is recorded as the cell that the tile leaves, not as a tile number, since most
      // tiles are anonymous here.
      visit(from, next);
    }
  };
  // Only the wanted tiles are tested. The placed ones cannot have moved.
  return shortestSolution<int>(start, expand, [&](const auto& cells) {
    return std::ranges::all_of(wanted, [&](int tile) { return cells.at(tile - 1) == tile; });
  });
}

void slidePicture(Player& player) {
  std::set<int> placed;
  // Each group is solved as a whole and then frozen. Tiles 3 and 4 go together because freezing 3
  // alone could leave no way to bring 4 into the corner; 9 and 13 pair up for the same reason at
  // the left edge. The last group has the remaining cells to move in.
  for (const std::set<int>& wanted :
       {std::set{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 13}, {10, 11, 12, 14, 15}}) {
    for (const int cell : wayHome(wanted, placed)) {
      // The board is read again for each tap, as the tap before has changed which tile lies in the
      // cell.
      player.tap(tileView(boardOnScreen().cells.at(cell)));
    }
    placed.insert(wanted.begin(), wanted.end());
  }
}

/// Close-ups 1, 6, 8 and 9 are reached through the corner by the door. Opens it afresh.
void openBranch(Player& player, int closeup) {
  player.open(10);
  player.tap("c" + std::to_string(closeup));
}

// The cushions hide the remote control, which switches on the television. The knife from the
// vacuum cabinet is needed twice later, for the picture and for the sofa.
void findKnife(Player& player) {
  player.step(
      "move the cushions aside", [] { return !shown(1, "cushions"); },
      [&] {
        openBranch(player, 1);
        player.tap("cushions");
      });
  player.step(
      "take the remote control", [&] { return player.gotten("ItemRemote16"); },
      [&] {
        openBranch(player, 1);
        player.tap("remote");
      });
  player.useIn(
      "switch the television on", [] { return Player::in(2, "display").alpha() > 0; }, 2,
      "ItemRemote16", "display");
  player.step(
      "open the vacuum cabinet", [] { return shown(3, "openCover"); },
      [&] {
        player.open(3);
        player.tap("panelBtn");
        for (const int key : {7, 4, 1, 6, 3, 9, 2, 8, 5}) player.tap(Player::view("panel/b", key));
      });
  player.take("ItemKnife16", 3, "knife");
}

void fillMug(Player& player) {
  // Wraps a step so that its action always begins with close-up 8 newly opened. The actions below
  // can therefore tap its buttons without first finding their way there.
  const auto dispenser = [&](const char* name, const std::function<bool()>& done,
                             const std::function<void()>& take) {
    player.step(name, done, [&] {
      openBranch(player, 8);
      take();
    });
  };
  // The mug leaves the dispenser when it is taken, so having it counts as filled too. Without
  // that, the filling would look undone afterwards.
  const auto filled = [&] { return shown(8, "fullGlass") || player.gotten("ItemMugFull16"); };
  dispenser(
      "clip the glasses on", [] { return !shown(8, "dispencer/glassesBtn"); },
      [&] {
        player.tap("panelBtn");
        player.use("ItemGlassesReady16", "dispencer/glassesBtn");
      });
  dispenser(
      "unlock the dispenser", [] { return shown(8, "unlocked"); },
      [&] {
        player.tap("panelBtn");
        player.dial("dispencer/buttons/d", 1, "35264");
      });
  // A full mug also meets this goal, as the empty glass need not show any more by then.
  dispenser(
      "put the mug under the tap", [&] { return shown(8, "glass") || filled(); },
      [&] {
        player.waitFor("glassBtn");
        player.use("ItemMug16", "glassBtn");
      });
  dispenser("fill the mug", filled, [&] { player.tap("panelBtn"); });
  dispenser(
      "take the full mug", [&] { return player.gotten("ItemMugFull16"); },
      [&] { player.tap("glassBtn"); });
}

// The lenses need the television's picture, so the remote comes first, and the glasses need the
// lenses before they can go on the dispenser. The full mug puts the fire out, and the sliding
// picture in the same close-up yields the card for the door.
void solve(Player& player) {
  findKnife(player);
  player.useIn(
      "cut the lenses out of the picture", [&] { return player.gotten("ItemCuts16"); }, 2,
      "ItemKnife16", "display");
  player.useIn(
      "cut the mustard sofa open", [] { return !shown(4, "cutBtn"); }, 4, "ItemKnife16", "cutBtn");
  player.take("ItemMug16", 4, "sofaMug");
  player.take("ItemGlasses16", 5, "glasses");
  player.combineInto("ItemGlassesReady16", "ItemGlasses16", "ItemCuts16");
  fillMug(player);

  player.useIn(
      "put the fire out", [] { return !shown(7, "fireBtn"); }, 7, "ItemMugFull16", "fireBtn");
  player.step(
      "slide the picture together", [] { return shown(7, "box"); },
      [&] {
        player.open(7);
        player.tap("puzzle");
        slidePicture(player);
      });
  player.take("ItemCard16", 7, "card");
  player.step(
      "unlock the door", [] { return shown(9, "card"); },
      [&] {
        openBranch(player, 9);
        player.use("ItemCard16", "cardBtn");
      });
  player.leave("door_open");
}

const Solution solution(16, solve);

}  // namespace
}  // namespace play
