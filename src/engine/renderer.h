// Draws lists of sprites, and keeps their pictures as textures for as long as they are wanted.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Stage;

class Renderer {
 public:
  /// Beyond this, the textures that were drawn longest ago are let go.
  static constexpr std::size_t TEXTURE_BUDGET = std::size_t{150} * 1000 * 1000;
  /// Pixels to a unit of the stage beyond which a frame is drawn at this resolution and stretched:
  /// four times the art's own, as sharp as an 8K screen (7680 x 4320). Larger only costs memory,
  /// and a driver may fail at a target of many thousands of pixels a side.
  static constexpr double LARGEST_RESOLUTION = 4 * Picture::RESOLUTION;

  explicit Renderer(SDL_Renderer& target, double largestResolution = LARGEST_RESOLUTION);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Draws the stage over the target at `placeOfStage`, between plain bars. False, with nothing
  /// drawn and so nothing to present, when it looks as it did the last time.
  bool draw(const Stage& stage);
  /// Makes the next `draw` draw: the target was resized or uncovered.
  void invalidate() { lastFrame_.reset(); }
  /// Drops all textures: the device lost them.
  void forgetTextures();
  /// Decodes one of the pictures that the stage expects to need. False when none is left.
  bool warmUp(Stage& stage);

  /// Draws over the whole target, stretched.
  void replay(const Picture::Recording& recording);
  Pixels capture(const Picture& recorded);

  std::size_t textureBytes() const { return textureBytes_; }

 private:
  struct Texture;

  void paint(const Picture::Recording& recording, const Rect& place);
  void drawLarge(const Picture::Recording& frame, const Rect& place);
  SDL_Texture& textureFor(const PicturePtr& picture);
  void upload(const Picture& picture, Texture& texture);
  void drawSprite(const Sprite& sprite, const Transform& toTarget);
  void releaseTextures();

  SDL_Renderer& target_;
  double largestResolution_;
  bool premultiplied_;  ///< The software renderer cannot blend premultiplied pixels.
  std::unordered_map<const Picture*, std::unique_ptr<Texture>> textures_;
  std::size_t textureBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::optional<DrawList> lastFrame_;
  std::unique_ptr<Texture> large_;  ///< Holds a frame that is drawn smaller and stretched.
};

/// Where the stage lies in a target of `width` x `height` pixels: as large as it fits without
/// changing its proportions, centred, in whole pixels. What is left over on two sides are bars.
Rect placeOfStage(int width, int height);

/// The sprites that can be seen in `area`: not outside it, nor beneath an opaque one.
std::vector<const Sprite*> visibleSprites(const DrawList& sprites, const Rect& area);
/// The answer points into the list, which must outlive it.
std::vector<const Sprite*> visibleSprites(DrawList&& sprites, const Rect& area) = delete;

/// A renderer that needs no display.
class Offscreen {
 public:
  Offscreen(int width, int height, double largestResolution = Renderer::LARGEST_RESOLUTION);
  ~Offscreen();

  Renderer& renderer();
  /// Waits until all that was drawn has reached the target.
  void finish();
  /// What the target holds: what `Renderer::draw` drew last.
  Pixels read();
  /// What the player would see, at `resolution` pixels to a unit of the stage.
  Pixels shoot(const Stage& stage, double resolution);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace engine
