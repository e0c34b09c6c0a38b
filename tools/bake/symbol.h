// Splits a symbol's SVG into the tree of views that the game gets, and the layers at its leaves.
#pragma once

#include <string>
#include <vector>

#include "bake/layer.h"
#include "bake/sources.h"
#include "engine/art.h"

namespace bake {

/// An `ArtNode` whose pictures are yet to be rasterised.
struct Draft {
  engine::ArtNode node;  ///< Its children stand below.
  Element element;
  std::optional<Layer> layer;
  std::vector<Draft> children;
};

struct Symbol {
  std::string name;
  Draft root;
};

/// The symbols of all sources, thumbnails included.
std::vector<Symbol> draftSymbols(const Sources& sources);

}  // namespace bake
