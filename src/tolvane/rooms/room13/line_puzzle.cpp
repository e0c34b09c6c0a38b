/*
 * Lets the player join studs with bars, two taps to a line, and judges the result. Drawing turns
 * taps into lines, keeps them in a LinePuzzle and makes the bars that show them; LinePuzzle does
 * the geometry and knows nothing of views. A new line is drawn first and tested a moment later,
 * and the test for a win comes after that. Each change to the lines also redraws the copies.
 */
#include "tolvane/rooms/room13/line_puzzle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include "tolvane/fx_sounds.h"

namespace tolvane::room13 {
namespace {

// Must stay larger than half of LINE_THICKNESS and half of NODE_CORE. A bar starts 10 from its
// stud's centre, while a bar at right angles reaches 7 to the side and the stud's core 6, so lines
// may share a stud without counting as obstructed.
constexpr double END_GAP = 10;
constexpr double LINE_THICKNESS = 14;
constexpr double NODE_CORE = 12;
constexpr Color SELECTED{1, 2, 1};
/// How thick a line is on a copy of the board, in the copy's units.
constexpr double COPY_THICKNESS = 1.6;
constexpr const char* LINE = "BoxPuzzleLine13";

Rect around(Point centre, double width, double height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

/// A line's bar, on the board or a copy of it: drawn just above the first layer, and taking no
/// taps.
View& makeBar(View& on) {
  View& bar = on.make(LINE);
  bar.setName("line");
  bar.setTakesInput(false);
  bar.setDepth(1);
  return bar;
}

/// Kept alive by the board's listener, which outlasts every delayed call of the board.
class Drawing {
 public:
  Drawing(View& board, Action solved, Views copies)
      : board_(board),
        nodes_(nodesOf(board)),
        rules_(readPuzzle(board)),
        solved_(std::move(solved)),
        copies_(std::move(copies)) {}

  // The first tap selects a stud and the second completes the pair, which draws a line or erases
  // the one already there. Where two studs are both within reach, the earlier in the list wins,
  // not the nearer.
  void tapped(Point at) {
    const auto hit = std::ranges::find_if(
        rules_.nodes, [at](Point node) { return distance(node, at) < LinePuzzle::REACH; });
    if (hit == rules_.nodes.end()) return;
    const int node = static_cast<int>(hit - rules_.nodes.begin());
    FXSounds::doPlay("Buttons");
    if (!selected_) {
      selected_ = node;
      return nodes_[node]->setTint(SELECTED);
    }
    // Cleared before the checks below, so the second tap ends the selection even when it yields no
    // line, as on the same stud twice.
    const int first = *std::exchange(selected_, std::nullopt);
    nodes_[first]->setTint({});
    const Line line(first, node);
    if (first == node || !rules_.aligned(line)) return;
    if (rules_.lines.contains(line)) return erase(line);
    draw(line);
  }

 private:
  void draw(Line line) {
    const Rect area = rules_.boundsOf(line);
    View& bar = makeBar(board_);
    // The bar is stretched along its own x axis and then turned for an upright line, so the longer
    // side of the area sets the x scale in both cases.
    bar.setScale(std::max(area.width, area.height) / bar.width(), 1);
    bar.setRotation(area.width > area.height ? 0 : -90);
    bar.moveTo(area.center());
    bars_[line] = &bar;
    rules_.lines.insert(line);
    copyLines();

    // A line that does not fit shows for a moment, so that the player sees why.
    bar.after(0.1s, [this, line] {
      if (rules_.obstructed(line)) erase(line);
    });
    board_.after(0.2s, [this] {
      // Emptied before it is called, so later checks find nothing left to run.
      if (solved_ && rules_.solved()) std::exchange(solved_, {})();
    });
  }

  // The line must be on the board: extracting a missing key gives an empty handle, which has no
  // mapped bar.
  void erase(Line line) {
    rules_.lines.erase(line);
    bars_.extract(line).mapped()->remove();
    copyLines();
  }

  /// Lays every line again on each copy, from the centre of one end's namesake to the other's.
  void copyLines() {
    for (View* copy : copies_) {
      // Collected first, so that no bar is removed while the children are being walked.
      std::vector<View*> old;
      for (const auto& child : copy->children())
        if (child->name() == "line") old.push_back(child.get());
      for (View* bar : old) bar->remove();
      for (const Line line : rules_.lines) {
        const Point a = copy->child(nodes_[line.from]->name()).bounds().center();
        const Point b = copy->child(nodes_[line.to]->name()).bounds().center();
        View& bar = makeBar(*copy);
        const double length = distance(a, b);
        bar.setScale(length / bar.localBounds().width, COPY_THICKNESS / bar.localBounds().height);
        // Studs level on the board may stand at a slant on a copy, so the angle comes from the two
        // centres: the second straight along y from the first gives 90.
        bar.setRotation(std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi);
        bar.moveTo((a + b) * 0.5);
      }
    }
  }

  View& board_;
  // Shares its indices with rules_.nodes, since both follow the order of nodesOf(). A Line's ends
  // are valid in either.
  std::vector<View*> nodes_;
  LinePuzzle rules_;
  Action solved_;
  Views copies_;
  // Holds a bar for each line in rules_.lines; draw() and erase() change the two together.
  std::map<Line, View*> bars_;
  std::optional<int> selected_;
};

}  // namespace

// The comparison is exact, so the artwork must give studs in one row or column equal coordinates.
bool LinePuzzle::aligned(Line line) const {
  return nodes[line.from].x == nodes[line.to].x || nodes[line.from].y == nodes[line.to].y;
}

Rect LinePuzzle::boundsOf(Line line) const {
  const Point a = nodes[line.from];
  const Point b = nodes[line.to];
  const Point middle = (a + b) * 0.5;
  // Studs at (100, 100) and (300, 100) are 200 apart, which leaves a length of 180 and an area
  // from (110, 93), 180 by 14.
  const double length = distance(a, b) - 2 * END_GAP;
  return a.y == b.y ? around(middle, length, LINE_THICKNESS)
                    : around(middle, LINE_THICKNESS, length);
}

bool LinePuzzle::obstructed(Line line) const {
  const Rect area = boundsOf(line);
  // The line may already be in the set, as it is when draw() and solved() ask, so it must not be
  // tested against itself.
  const auto crosses = [&](Line other) { return other != line && area.overlaps(boundsOf(other)); };
  const auto covers = [&](Point node) { return area.overlaps(around(node, NODE_CORE, NODE_CORE)); };
  return std::ranges::any_of(lines, crosses) || std::ranges::any_of(nodes, covers);
}

bool LinePuzzle::solved() const {
  return std::ssize(lines) == GOAL &&
         std::ranges::none_of(lines, [this](Line line) { return obstructed(line); });
}

std::vector<View*> nodesOf(const View& board) {
  std::vector<View*> nodes;
  for (const auto& view : board.children()) {
    // Bars are children of the board too; counting them would shift the indices of the studs.
    if (view->name() != "back" && view->name() != "line") nodes.push_back(view.get());
  }
  return nodes;
}

LinePuzzle readPuzzle(const View& board) {
  LinePuzzle puzzle;
  for (const View* node : nodesOf(board)) puzzle.nodes.push_back(node->bounds().center());
  return puzzle;
}

void hookLinePuzzle(View& board, Action solved, Views copies) {
  const auto drawing = std::make_shared<Drawing>(board, std::move(solved), std::move(copies));
  board.onTap([&board, drawing](const PointerEvent& event) {
    drawing->tapped(board.stageToLocal(event.position));
  });
}

}  // namespace tolvane::room13
