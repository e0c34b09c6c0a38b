/*
 * Finds the cell under a point and cuts artwork into one picture per cell.
 */
#include "tolvane/puzzles/grid.h"

#include <algorithm>

namespace tolvane {

Cell Grid::cellAt(Point point) const {
  const auto along = [](double offset, double length, int count) {
    // In a length of 300 with 3 cells, an offset of 210 gives 2.1 and so cell 2; 400 gives 4,
    // which is held to 2.
    return static_cast<int>(std::clamp(std::floor(offset * count / length), 0.0, count - 1.0));
  };
  return {along(point.x - area.x, area.width, columns), along(point.y - area.y, area.height, rows)};
}

std::vector<PicturePtr> slice(const View& art, const Grid& grid) {
  std::vector<PicturePtr> slices;
  slices.reserve(grid.size());
  for (int index = 0; index < grid.size(); ++index)
    slices.push_back(Picture::of(art, grid.rectOf(grid.cell(index))));
  return slices;
}

}  // namespace tolvane
