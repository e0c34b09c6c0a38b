// A layer: the unnamed drawings between two views, which become one picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sources.h"
#include "engine/geometry.h"

namespace bake {

/// An element on the way from a file's root to a drawing.
struct Step {
  Element element;
  bool isView = false;  ///< Its opacity and visibility are then the view's, and are not baked in.

  bool operator==(const Step&) const = default;
};
using Path = std::vector<Step>;

struct Layer {
  std::vector<Path> drawings;
  engine::Transform toLocal;        ///< From the file's coordinates to the view's.
  engine::Point scale;              ///< Units of the stage to a unit of the view.
  double resolution = 1;            ///< Pixels to a unit of the stage.
  std::optional<engine::Rect> cut;  ///< Nothing outside it is baked; in the view's coordinates.
  bool exact = false;
  bool takesInput = true;
};

/// What a layer is rasterised for.
enum class Purpose {
  Picture,
  Extent,  ///< All geometry, without filters.
  Shape,   ///< Nor what is only a blur.
  Hits,    ///< Nor what lets taps through.
};

/// The layer as SVG content that stands alone: its drawings and all that they refer to.
std::string compose(const Layer& layer, Purpose purpose, const Sources& sources);

/// An element's own transform, with the x and y of a `use`.
engine::Transform transformOf(Element element);

}  // namespace bake
