/*
 * Builds pictures from a function that returns pixels or from a recording of sprites, and turns
 * them into pixels on demand. A recording's size is fixed when it is made, but it is drawn only in
 * pixels(), by a Renderer on a software target. A copy is itself a recording, with the whole
 * picture as its one sprite.
 */
#include "engine/picture.h"

#include <algorithm>

#include "engine/renderer.h"
#include "engine/sdl.h"
#include "engine/view.h"

namespace engine {
namespace {

constexpr Color TRANSPARENT{0, 0, 0, 0};

// Never below 1: 0.2 units at resolution 2 round to 0 and become 1 pixel.
int pixelsFor(double units, double resolution) {
  return std::max(1, static_cast<int>(std::lround(units * resolution)));
}

}  // namespace

Picture::Picture(int width, int height, bool opaque, std::function<Pixels()> source)
    : width_(width), height_(height), opaque_(opaque), source_(std::move(source)) {}

Picture::Picture(Recording recording, double resolution)
    : width_(pixelsFor(recording.area.width, resolution)),
      height_(pixelsFor(recording.area.height, resolution)),
      opaque_(recording.background.a == 1),
      recording_(std::move(recording)) {}

PicturePtr Picture::of(Pixels pixels) {
  const int width = pixels.width;
  const int height = pixels.height;
  return std::make_shared<Picture>(width, height, false,
                                   [kept = std::move(pixels)] { return kept; });
}

PicturePtr Picture::of(const View& view, const Rect& area, double resolution,
                       std::optional<Color> background) {
  return std::make_shared<Picture>(Recording{view.record(), area, background.value_or(TRANSPARENT)},
                                   resolution);
}

PicturePtr Picture::copy(const PicturePtr& picture, const Rect& area) {
  // Scaling the unit square to the picture's size makes one unit of `area` one pixel, which
  // resolution 1 keeps.
  const Sprite whole{picture, Transform::scaling(picture->width(), picture->height()), {}, {}};
  return std::make_shared<Picture>(Recording{{whole}, area, TRANSPARENT}, 1);
}

Pixels Picture::pixels() const {
  if (!recording_) return source_();
  Pixels pixels(width_, height_);
  const auto surface = sdl::surfaceOver(pixels);
  const auto software = sdl::own(SDL_CreateSoftwareRenderer(surface.get()), "draw in memory");
  Renderer(*software).replay(*recording_);
  // SDL may queue drawing, so the flush makes it reach `pixels` before they are returned.
  SDL_RenderFlush(software.get());
  return pixels;
}

}  // namespace engine
