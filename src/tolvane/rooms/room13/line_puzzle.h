// The lid of the box: studs, to be joined by 21 level or upright lines that cross nothing.
#pragma once

#include <compare>
#include <set>
#include <vector>

#include "tolvane/engine_names.h"
#include "tolvane/views.h"

namespace tolvane::room13 {

/// Between two nodes, by their indices. It is the same line from either end.
struct Line {
  Line(int a, int b) : from(std::min(a, b)), to(std::max(a, b)) {}
  auto operator<=>(const Line&) const = default;

  int from;
  int to;
};

/// The rules.
struct LinePuzzle {
  /// The note about the box says so, and its rim has as many notches.
  static constexpr int GOAL = 21;
  /// A tap nearer than this to a node's centre acts on it.
  static constexpr double REACH = 60;

  std::vector<Point> nodes;
  std::set<Line> lines{};

  bool aligned(Line line) const;
  /// What an aligned line covers: it stops short of both centres.
  Rect boundsOf(Line line) const;
  /// Whether it would lie across another line or over a node.
  bool obstructed(Line line) const;
  bool solved() const;
};

/// The children of `board` that are nodes, lowest first.
std::vector<View*> nodesOf(const View& board);
/// The empty puzzle that the artwork of `board` lays out.
LinePuzzle readPuzzle(const View& board);

/// Lets the player draw on `board`. `solved` runs once. Each of `copies`, a smaller picture of the
/// board whose children are named as its nodes, shows the lines as they stand on the board.
void hookLinePuzzle(View& board, Action solved, Views copies = {});

}  // namespace tolvane::room13
