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

  explicit Renderer(SDL_Renderer& target);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Draws the stage stretched over the target. False, with nothing drawn and so nothing to
  /// present, when it looks as it did the last time.
  bool draw(const Stage& stage);
  /// Makes the next `draw` draw: the target was resized or uncovered.
  void invalidate() { lastFrame_.reset(); }
  /// Drops all textures: the device lost them.
  void forgetTextures();
  /// Decodes one of the pictures that the stage expects to need. False when none is left.
  bool warmUp(Stage& stage);

  /// Draws over the whole target.
  void replay(const Picture::Recording& recording);
  Pixels capture(const Picture& recorded);

  std::size_t textureBytes() const { return textureBytes_; }

 private:
  struct Texture;

  SDL_Texture& textureFor(const PicturePtr& picture);
  void upload(const Picture& picture, Texture& texture);
  void drawSprite(const Sprite& sprite, const Transform& toTarget);
  void releaseTextures();

  SDL_Renderer& target_;
  bool premultiplied_;  ///< The software renderer cannot blend premultiplied pixels.
  std::unordered_map<const Picture*, std::unique_ptr<Texture>> textures_;
  std::size_t textureBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::optional<DrawList> lastFrame_;
};

/// The sprites that can be seen in `area`: not outside it, nor beneath an opaque one.
std::vector<const Sprite*> visibleSprites(const DrawList& sprites, const Rect& area);
/// The answer points into the list, which must outlive it.
std::vector<const Sprite*> visibleSprites(DrawList&& sprites, const Rect& area) = delete;

/// A renderer that needs no display.
class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();

  Renderer& renderer();
  /// Waits until all that was drawn has reached the target.
  void finish();
  /// What the player would see, at `resolution` pixels to a unit of the stage.
  Pixels shoot(const Stage& stage, double resolution);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace engine
