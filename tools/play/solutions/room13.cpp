/*
 * Plays room 13 by steps that each pair a test for being done with the taps that get there. The
 * box comes first and gives the knife, which opens the coconuts once the mended ladder stands; the
 * loft gives the blade and the white dial, the totem gives the rope, and blade and rope make the
 * machete for the door. The line puzzle on the box is solved by an exhaustive search on a model of
 * the board, then drawn as the difference from what is on the screen. The stages rely on items
 * from earlier ones.
 */
#include "play/solutions/room13.h"

#include <span>

#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"

namespace play::room13 {

using tolvane::room13::Line;
using tolvane::room13::LinePuzzle;

namespace {

/// Tries every choice among `open`, as long as it could still beat `best`.
void extend(LinePuzzle& puzzle, std::span<const Line> open, std::set<Line>& best) {
  // Even if all the open lines fitted, they could at best equal the best set, so the branch is
  // dropped. With 3 lines laid, 2 open and a best of 5, nothing can be gained.
  if (puzzle.lines.size() + open.size() <= best.size()) return;
  // A set that gets here is strictly larger than the best one, as the test above has let it
  // through with nothing open.
  if (open.empty()) {
    best = puzzle.lines;
    return;
  }
  // The line is tried first as laid, which finds a large set early and lets the test above cut
  // more. It must be erased afterwards, because all the branches share one puzzle and its lines
  // decide what is obstructed.
  if (!puzzle.obstructed(open.front())) {
    puzzle.lines.insert(open.front());
    extend(puzzle, open.subspan(1), best);
    puzzle.lines.erase(open.front());
  }
  extend(puzzle, open.subspan(1), best);
}

/// The lines drawn on the board, told by where their bars lie.
std::set<Line> linesShown(const View& board, const LinePuzzle& empty) {
  std::set<Line> drawn;
  for (const auto& bar : board.children()) {
    if (bar->name() != "line") continue;
    for (const Line line : grooves(empty)) {
      // A bar carries no record of its ends, so it is matched by its centre, to within one unit,
      // against the lines that fit on the empty board.
      if (distance(empty.boundsOf(line).center(), bar->position()) < 1) drawn.insert(line);
    }
  }
  return drawn;
}

/// Draws the most lines, from whatever is drawn already.
void drawLines(Player& player) {
  const View& board = Player::view("boxPuzzle/cont");
  const LinePuzzle empty = tolvane::room13::readPuzzle(board);
  // A stud that is picked already would begin the next line: a second tap lets go of it.
  for (View* node : tolvane::room13::nodesOf(board)) {
    if (node->tint() != engine::Color{}) player.tap(*node);
  }
  const std::set<Line> wanted = mostLines(empty);
  // Wrong lines go first, since one that lies across a wanted line would obstruct it.
  for (const Line line : linesShown(board, empty)) {
    if (!wanted.contains(line)) join(player, line);  // Joining the ends again takes it away.
  }
  // The board is read again after the removals, and only the wanted lines that are absent get
  // joined. Joining one that is there would take it away.
  const std::set<Line> drawn = linesShown(board, empty);
  for (const Line line : wanted) {
    if (!drawn.contains(line)) join(player, line);
  }
}

void solve(Player& player) {
  takeKnife(player);
  mendLadder(player);
  emptyLoft(player);

  player.useIn(
      "put the dials into the totem", [] { return shown(5, "redDial"); }, 5, "ItemDials13",
      "dialsBtn");
  player.useIn(
      "put the white dial in", [] { return shown(5, "whiteDial"); }, 5, "ItemWhiteDial13",
      "dialsBtn");
  player.step(
      "set the dials", [&] { return shown(0, "rope") || player.gotten("ItemRope13"); },
      [&] {
        player.open(5);
        setDials(player);
      });
  player.take("ItemRope13", 7, "rope");
  player.combineInto("ItemMachete13", "ItemRope13", "ItemBlade13");

  player.step(
      "hack the door's planks away", [] { return !shown(8, "doorClosed"); },
      [&] {
        player.open(8);
        player.select("ItemMachete13");
        for (int plank = 1; plank <= 6; ++plank) {
          // Planks that are gone already cost no tap, so the step can take up a door that is half
          // cleared. The machete has to be selected before the first tap.
          if (shown(8, "doorClosed/p" + std::to_string(plank))) player.tap("doorBtn");
        }
      });
  player.tapIn(
      "go out", [] { return Player::room().won(); }, 8, "doorBtn");
}

const Solution solution(13, solve);

}  // namespace

std::vector<Line> grooves(const LinePuzzle& empty) {
  std::vector<Line> lines;
  for (int a = 0; a < std::ssize(empty.nodes); ++a) {
    // Keeping b below a lists each pair of studs once, with the higher index first: three studs
    // give 1-0, 2-0 and 2-1 as candidates.
    for (int b = 0; b < a; ++b) {
      if (empty.aligned({a, b}) && !empty.obstructed({a, b})) lines.emplace_back(a, b);
    }
  }
  return lines;
}

std::set<Line> mostLines(const LinePuzzle& empty) {
  // The search adds and removes lines as it goes, so it works on a copy and leaves the caller's
  // board alone.
  LinePuzzle puzzle = empty;
  std::set<Line> best;
  extend(puzzle, grooves(empty), best);
  return best;
}

void join(Player& player, Line line) {
  // A line's ends are indices into this list, so it must come in the same order as the nodes of
  // the puzzle that the line was made from.
  const auto nodes = tolvane::room13::nodesOf(Player::view("boxPuzzle/cont"));
  player.tap(*nodes.at(line.from));
  player.tap(*nodes.at(line.to));
}

void takeKnife(Player& player) {
  player.step(
      "open the box", [] { return !shown(1, "boxPuzzle/cont"); },
      [&] {
        player.open(1);
        player.tap("boxBtn");
        drawLines(player);
      });
  // The box is opened afresh here, as solving the board takes it off the screen.
  player.step(
      "take the knife", [&] { return player.gotten("ItemKnife13"); },
      [&] {
        player.open(1);
        player.tap("boxBtn");
        player.tap("boxPuzzle/knife");
      });
}

void mendLadder(Player& player) {
  player.take("ItemWood113", 1, "wood1");
  player.take("ItemWood213", 1, "wood2");
  player.take("ItemDials13", 2, "dials");
  player.take("ItemBrokenLadder13", 2, "ladder");
  player.step(
      "mend the ladder", [&] { return player.gotten("ItemLadder13"); },
      [&] {
        // Either stick may go in first.
        const auto stick = [] {
          return Player::holds("ItemWood113") ? "ItemWood113" : "ItemWood213";
        };
        // The stick is chosen anew at each call: the first join uses up one, and the second call
        // then finds the other. If the ladder has one stick already, only the second join is made.
        if (!Player::holds("ItemFixedLadder13")) player.combine(stick(), "ItemBrokenLadder13");
        player.combine(stick(), "ItemFixedLadder13");
      });
}

void emptyLoft(Player& player) {
  player.useIn(
      "set the ladder up", [] { return shown(3, "ladderPlaced"); }, 3, "ItemLadder13", "ladderBtn");
  player.useIn(
      "break the coconuts open", [] { return !shown(4, "cocoBtn"); }, 4, "ItemKnife13", "cocoBtn");
  player.take("ItemBlade13", 4, "blade");
  player.take("ItemWhiteDial13", 4, "whiteDial");
}

void setDials(Player& player) {
  // The values count quarter turns from upright, so they can be compared with a dial's rotation
  // directly.
  enum Heading { Up, Right, Down, Left };
  for (const auto& [name, heading] : {std::pair{"whiteDial", Down},
                                      {"yellowDial", Left},
                                      {"redDial", Right},
                                      {"greenDial", Up},
                                      {"blueDial", Left}}) {
    const View& dial = Player::in(5, name);
    // Adding 4 keeps the difference from going negative. A dial that stands at 1 and should point
    // left, which is 3, gets (3 + 4 - 1) % 4 = 2 taps; one that stands at 3 and should point up
    // gets 1.
    const int turns = (heading + 4 - tolvane::quarterTurnsOf(dial.rotation())) % 4;
    // The totem opens, and its close-up goes, as soon as the last dial that is wrong is right.
    if (!dial.visible() || turns == 0) continue;
    player.wait(0.5s);
    player.tap(name, turns);
  }
}

}  // namespace play::room13
