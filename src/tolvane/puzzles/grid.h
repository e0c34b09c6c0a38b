// Boards of equal cells, and pictures cut up along them.
#pragma once

#include <compare>
#include <vector>

#include "tolvane/engine_names.h"

namespace tolvane {

/// Counted from 0.
struct Cell {
  int column = 0;
  int row = 0;

  friend constexpr Cell operator+(Cell a, Cell b) { return {a.column + b.column, a.row + b.row}; }
  friend constexpr Cell operator-(Cell a, Cell b) { return {a.column - b.column, a.row - b.row}; }
  friend constexpr Cell operator*(Cell a, int k) { return {a.column * k, a.row * k}; }
  auto operator<=>(const Cell&) const = default;
};

/// One step left, right, up and down.
constexpr std::array<Cell, 4> DIRECTIONS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

struct Grid {
  Rect area;
  int columns = 1;
  int rows = 1;

  constexpr int size() const { return columns * rows; }
  constexpr bool contains(Cell cell) const {
    return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
  }
  /// Cells are numbered row by row.
  constexpr int indexOf(Cell cell) const { return cell.row * columns + cell.column; }
  constexpr Cell cell(int index) const { return {index % columns, index / columns}; }

  constexpr Rect rectOf(Cell cell) const {
    const double width = area.width / columns;
    const double height = area.height / rows;
    return {area.x + cell.column * width, area.y + cell.row * height, width, height};
  }
  constexpr Point cornerOf(Cell cell) const { return rectOf(cell).origin(); }

  /// The cell that holds `point`, or the edge cell nearest to it.
  Cell cellAt(Point point) const;
  /// The cell whose top left corner is nearest; halfway counts for the higher one.
  Cell nearest(Point corner) const { return cellAt(corner + rectOf({}).center() - area.origin()); }
};

/// How each cell of `grid` looks in `art` now, row by row. `art` may be hidden.
std::vector<PicturePtr> slice(const View& art, const Grid& grid);

}  // namespace tolvane
