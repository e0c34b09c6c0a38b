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
  if (puzzle.lines.size() + open.size() <= best.size()) return;
  if (open.empty()) {
    best = puzzle.lines;
    return;
  }
  if (!puzzle.obstructed(open.front())) {
    puzzle.lines.insert(open.front());
    extend(puzzle, open.subspan(1), best);
    puzzle.lines.erase(open.front());
  }
  extend(puzzle, open.subspan(1), best);
}

void solve(Player& player) {
  takeKnife(player);
  mendLadder(player);
  emptyLoft(player);

  player.open(5);
  player.use("ItemDials13", "dialsBtn");
  player.use("ItemWhiteDial13", "dialsBtn");
  setDials(player);
  player.waitUntil([] { return Player::closeup() == 0; });
  player.open(7);
  player.tap("rope");
  player.combine("ItemRope13", "ItemBlade13");

  player.open(8);
  player.select("ItemMachete13");
  player.tap("doorBtn", 7);
}

const Solution solution(13, solve, Solution::FromTheStart);

}  // namespace

std::vector<Line> grooves(const LinePuzzle& empty) {
  std::vector<Line> lines;
  for (int a = 0; a < std::ssize(empty.nodes); ++a) {
    for (int b = 0; b < a; ++b) {
      if (empty.aligned({a, b}) && !empty.obstructed({a, b})) lines.emplace_back(a, b);
    }
  }
  return lines;
}

std::set<Line> mostLines(const LinePuzzle& empty) {
  LinePuzzle puzzle = empty;
  std::set<Line> best;
  extend(puzzle, grooves(empty), best);
  return best;
}

void join(Player& player, Line line) {
  const auto nodes = tolvane::room13::nodesOf(Player::view("boxPuzzle/cont"));
  player.tap(*nodes.at(line.from));
  player.tap(*nodes.at(line.to));
}

void takeKnife(Player& player) {
  player.open(1);
  player.tap("boxBtn");
  for (const Line line : mostLines(tolvane::room13::readPuzzle(Player::view("boxPuzzle/cont")))) {
    join(player, line);
  }
  player.waitFor("boxPuzzle/knife");
  player.tap("boxPuzzle/knife");
  player.back();
}

void mendLadder(Player& player) {
  player.open(1);
  player.tap("wood1");
  player.tap("wood2");
  player.open(2);
  player.tap("dials");
  player.tap("ladder");
  player.combine("ItemWood113", "ItemBrokenLadder13");
  player.combine("ItemWood213", "ItemFixedLadder13");
}

void emptyLoft(Player& player) {
  player.open(3);
  player.use("ItemLadder13", "ladderBtn");
  player.tap("ladderBtn");
  player.use("ItemKnife13", "cocoBtn");
  player.tap("blade");
  player.tap("whiteDial");
}

void setDials(Player& player) {
  enum Heading { Up, Right, Down, Left };
  for (const auto& [name, heading] : {std::pair{"whiteDial", Down},
                                      {"yellowDial", Left},
                                      {"redDial", Right},
                                      {"greenDial", Up},
                                      {"blueDial", Left}}) {
    if (!Player::view(name).visible()) continue;
    player.wait(0.5s);
    player.tap(name, (heading + 4 - tolvane::quarterTurnsOf(Player::view(name).rotation())) % 4);
  }
}

}  // namespace play::room13
