// Turns a layer into a trimmed WebP picture, the bounds of its shape and its hit mask.
#pragma once

#include <string>

#include "bake/layer.h"
#include "engine/art.h"

namespace bake {

struct Raster {
  engine::ArtPicture picture;  ///< Named after its content, so equal pictures are stored once.
  std::string webp;
};

/// Everything that a layer's raster depends on.
class Recipe {
 public:
  Recipe(const Layer& layer, const Sources& sources);

  /// Changes whenever the raster would.
  std::string fingerprint() const;
  Raster rasterise() const;

 private:
  void paint(const engine::Rect& extent, Raster& raster) const;
  void measure(const engine::Rect& extent, engine::ArtPicture& picture) const;

  const Layer& layer_;
  std::string picture_;
  std::string extent_;
  std::string shape_;
  std::string hits_;
};

}  // namespace bake
