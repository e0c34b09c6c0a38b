/*
 * Draws lists of sprites with an SDL renderer and keeps their textures between frames. A list is
 * first cut down to what can be seen; then textures are found or made, and the sprites are clipped
 * by their masks, split into triangles and drawn bottom to top. Recorded pictures are drawn into
 * their textures along the same path, so painting can nest. Textures are stamped with a frame
 * number, by which the oldest are released once they exceed a byte budget. Offscreen runs the same
 * renderer on a hidden window.
 */
#include "engine/renderer.h"

#include <algorithm>

#include "engine/sdl.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr Rect UNIT{0, 0, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};

// For colours already multiplied by their alpha: the source is added whole, and `keptColor` sets
// how much of the target's colour and alpha remains.
SDL_BlendMode premultipliedBlend(SDL_BlendFactor keptColor, SDL_BlendFactor addedAlpha) {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, keptColor, SDL_BLENDOPERATION_ADD,
                                    addedAlpha, keptColor, SDL_BLENDOPERATION_ADD);
}

// Half-transparent red over opaque blue gives 0.5 red, 0.5 blue and an alpha of 0.5 + 0.5 = 1.
const SDL_BlendMode OVER =
    premultipliedBlend(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
// Adds light only: the target's alpha stays as it was.
const SDL_BlendMode BRIGHTEN = premultipliedBlend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);

Uint8 toByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.F, 1.F) * 255));
}

std::size_t bytesOf(const Picture& picture) {
  return static_cast<std::size_t>(picture.width()) * picture.height() * 4;
}

struct Corner {
  Point position;
  Point texel;
};
using Polygon = std::vector<Corner>;

// Positive on one side of the line, negative on the other and 0 on it; the size grows with the
// distance from the line.
double sideOf(Point from, Point to, Point p) {
  return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
}

/// Cuts away what lies outside each edge of the mask in turn, so masks may be turned or tilted.
Polygon masked(Polygon polygon, const Quad& mask) {
  // A mask may wind either way, so its third corner tells which side of the edges is inside.
  const double inward = sideOf(mask[0], mask[1], mask[2]) > 0 ? 1 : -1;
  for (std::size_t edge = 0; edge < mask.size(); ++edge) {
    const auto depth = [&](const Corner& corner) {
      return inward * sideOf(mask[edge], mask[(edge + 1) % mask.size()], corner.position);
    };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Corner& a = polygon[i];
      const Corner& b = polygon[(i + 1) % polygon.size()];
      if (depth(a) >= 0) kept.push_back(a);
      // Only an edge with its ends strictly on opposite sides adds a crossing. A corner exactly on
      // the line was kept above and must not appear twice.
      if (depth(a) * depth(b) >= 0) continue;
      // Depths of 3 and -1 give t = 3 / 4, so the cut lies three quarters of the way from `a` to
      // `b`. The signs differ here, so the divisor is never 0. The texel moves by the same share,
      // which keeps the image in place.
      const double t = depth(a) / (depth(a) - depth(b));
      kept.push_back(
          {a.position + (b.position - a.position) * t, a.texel + (b.texel - a.texel) * t});
    }
    polygon = std::move(kept);
  }
  return polygon;
}

/// SDL maps textures without perspective, so a tilted sprite is drawn as a grid of small cells.
std::vector<SDL_Vertex> trianglesOf(const Sprite& sprite, const Transform& toTarget) {
  const int cells = sprite.transform.isAffine() ? 1 : 12;
  const double step = 1.0 / cells;
  std::vector<SDL_Vertex> vertices;
  const auto add = [&](const Corner& corner) {
    const Point at = toTarget.map(corner.position);
    vertices.push_back({{static_cast<float>(at.x), static_cast<float>(at.y)},
                        {},
                        {static_cast<float>(corner.texel.x), static_cast<float>(corner.texel.y)}});
  };
  for (int cell = 0; cell < cells * cells; ++cell) {
    const auto [row, column] = std::div(cell, cells);
    Polygon polygon;
    for (const Point texel : Transform().corners({column * step, row * step, step, step})) {
      // Rounding can carry the far edge of the last cell past 1; the clamp keeps texture
      // coordinates inside the picture.
      polygon.push_back({sprite.transform.map(texel), UNIT.clamp(texel)});
    }
    for (const Quad& mask : sprite.masks) polygon = masked(std::move(polygon), mask);
    // A fan around the first corner: five corners give three triangles, and a cell that the masks
    // cut away entirely gives none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
      add(polygon[0]);
      add(polygon[i - 1]);
      add(polygon[i]);
    }
  }
  return vertices;
}

SDL_Rect toSdl(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

// True only when the sprite fills its masked bounds with opaque colour, because visibleSprites()
// treats those bounds as fully covered. A turned sprite or mask would leave the corners of its
// bounds open.
bool hidesWhatIsBeneath(const Sprite& sprite) {
  const auto upright = [](const Quad& q) { return q[0].y == q[1].y && q[1].x == q[2].x; };
  return sprite.picture->opaque() && sprite.color.a >= 1 && sprite.transform.keepsAxes() &&
         std::ranges::all_of(sprite.masks, upright);
}

/// Draws into a texture for as long as it lives.
class Redirection {
 public:
  Redirection(SDL_Renderer& renderer, SDL_Texture& texture)
      : renderer_(renderer), previous_(SDL_GetRenderTarget(&renderer)) {
    // Because the earlier target is remembered, redirections nest: a recording drawn while another
    // is being drawn hands the target back to the outer one.
    SDL_SetRenderTarget(&renderer, &texture);
  }
  Redirection(const Redirection&) = delete;
  Redirection& operator=(const Redirection&) = delete;
  ~Redirection() { SDL_SetRenderTarget(&renderer_, previous_); }

 private:
  SDL_Renderer& renderer_;
  SDL_Texture* previous_;
};

sdl::Handle<SDL_Texture> makeTexture(SDL_Renderer& renderer, int access, int width, int height) {
  auto texture =
      sdl::own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height),
               "make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

sdl::Handle<SDL_Texture> makeTexture(SDL_Renderer& renderer, const Picture& picture) {
  // A recording is drawn into its texture by the renderer, which SDL allows only for target
  // textures. Other pictures are uploaded from main memory.
  const int access = picture.recording() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  return makeTexture(renderer, access, picture.width(), picture.height());
}

/// The size of what the renderer draws into: the texture it is redirected to, or else the window.
SDL_Point outputSize(SDL_Renderer& renderer) {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
  return size;
}

/// All that the renderer's target holds.
Pixels readTarget(SDL_Renderer& renderer) {
  const SDL_Point size = outputSize(renderer);
  Pixels pixels(size.x, size.y);
  SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                       pixels.width * 4);
  return pixels;
}

}  // namespace

// Walks from top to bottom, collecting what opaque sprites cover, and finally reverses the result
// to restore the drawing order. A sprite is left out only when a single cover holds all of it; two
// covers that hide it together do not count. The pointers lead into `sprites`, which must outlive
// them.
std::vector<const Sprite*> visibleSprites(const DrawList& sprites, const Rect& area) {
  std::vector<const Sprite*> visible;
  std::vector<Rect> covers;
  for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
    Rect extent = sprite->transform.map(UNIT).intersected(area);
    for (const Quad& mask : sprite->masks) extent = extent.intersected(boundsOf(mask));
    // A picture's size in units is its pixels over its resolution, which can miss the stage's
    // edge by a rounding error; that must not make it fail to cover what lies flush beneath it.
    const auto covered = [&](const Rect& cover) { return cover.grown(1e-3).contains(extent); };
    if (extent.empty() || std::ranges::any_of(covers, covered)) continue;
    visible.push_back(&*sprite);
    if (hidesWhatIsBeneath(*sprite)) covers.push_back(extent);
  }
  std::ranges::reverse(visible);
  return visible;
}

// The map's key is only an address, so the weak pointer tells whether the picture drawn here still
// exists. `bytes` is this texture's share of the running total, kept so that it can be taken off
// again.
struct Renderer::Texture {
  std::weak_ptr<const Picture> picture;
  sdl::Handle<SDL_Texture> handle;
  std::size_t bytes = 0;
  std::uint64_t lastDrawn = 0;
};

// The largest centred place with the stage's proportions, in whole pixels. For a stage of 100 by
// 50, an output of 300 by 200 gives scale 3, a place of 300 by 150 and 25 free rows above and
// below.
Rect placeOfStage(int width, int height) {
  const double scale = std::min(width / Stage::WIDTH, height / Stage::HEIGHT);
  const double placedWidth = std::round(Stage::WIDTH * scale);
  const double placedHeight = std::round(Stage::HEIGHT * scale);
  return {std::floor((width - placedWidth) / 2), std::floor((height - placedHeight) / 2),
          placedWidth, placedHeight};
}

// Setting the blend mode doubles as a test: where the target refuses the custom mode, all later
// drawing uses straight alpha and SDL's own modes.
Renderer::Renderer(SDL_Renderer& target, double largestResolution)
    : target_(target),
      largestResolution_(largestResolution),
      premultiplied_(SDL_SetRenderDrawBlendMode(&target, OVER) == 0) {
  // Fills must replace what is there, so that a transparent background also wipes a new texture.
  SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
}

Renderer::~Renderer() = default;

bool Renderer::draw(const Stage& stage) {
  const DrawList all = stage.frame();
  Picture::Recording frame{{}, Stage::AREA, BLACK};
  for (const Sprite* sprite : visibleSprites(all, Stage::AREA)) frame.sprites.push_back(*sprite);
  // Sprites compare by picture pointer, transform, colour and masks. As pictures never change,
  // equal lists look the same and need no drawing.
  if (frame.sprites == lastFrame_) return false;
  ++frame_;
  const SDL_Point size = outputSize(target_);
  const Rect place = placeOfStage(size.x, size.y);
  // The painting below fills only the stage's place, so the strips beside it need a clear of their
  // own.
  if (place.width < size.x || place.height < size.y) {
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
  }
  if (place.width > Stage::WIDTH * largestResolution_) {
    drawLarge(frame, place);
  } else {
    large_.reset();
    paint(frame, place);
  }
  // This lets go of the previous frame's pictures, so it comes before releaseTextures(), which can
  // then drop the textures of those nobody else holds.
  lastFrame_ = std::move(frame.sprites);
  releaseTextures();
  return true;
}

// Draws at the largest resolution into a texture kept between frames, then stretches that over
// `place`. This bounds the cost of drawing on a very large output.
void Renderer::drawLarge(const Picture::Recording& frame, const Rect& place) {
  const int width = static_cast<int>(std::lround(Stage::WIDTH * largestResolution_));
  const int height = static_cast<int>(std::lround(Stage::HEIGHT * largestResolution_));
  if (!large_) {
    large_ = std::make_unique<Texture>();
    large_->handle = makeTexture(target_, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_SetTextureBlendMode(large_->handle.get(), SDL_BLENDMODE_NONE);
  }
  {
    // The redirection has to end before the copy below, or the texture would be copied into
    // itself.
    const Redirection redirection(target_, *large_->handle);
    replay(frame);
  }
  const SDL_Rect to = toSdl(place);
  SDL_RenderCopy(&target_, large_->handle.get(), nullptr, &to);
}

void Renderer::forgetTextures() {
  textures_.clear();
  large_.reset();
  textureBytes_ = 0;
  invalidate();
}

// Makes at most one texture per call, so that a caller can spread the work. True means that one
// was made, false that the stage expects no further picture.
bool Renderer::warmUp(Stage& stage) {
  // Entries of dead pictures go first; otherwise a new picture at the same address would seem to
  // have its texture already.
  releaseTextures();
  while (const PicturePtr picture = stage.takeExpectedPicture()) {
    if (textures_.contains(picture.get())) continue;
    textureFor(picture);
    return true;
  }
  return false;
}

void Renderer::replay(const Picture::Recording& recording) {
  const SDL_Point size = outputSize(target_);
  paint(recording, {0, 0, static_cast<double>(size.x), static_cast<double>(size.y)});
}

void Renderer::paint(const Picture::Recording& recording, const Rect& place) {
  const auto sprites = visibleSprites(recording.sprites, recording.area);
  // Making a texture may redirect the target and run paint() again for a nested recording, with
  // its own viewport and draw colour. So all are made before this call sets its own.
  for (const Sprite* sprite : sprites) textureFor(sprite->picture);

  // The viewport also keeps what reaches beyond the recorded area off the rest of the target.
  const SDL_Rect viewport = toSdl(place);
  SDL_RenderSetViewport(&target_, &viewport);
  const Color background = recording.background;
  SDL_SetRenderDrawColor(&target_, toByte(background.r), toByte(background.g), toByte(background.b),
                         toByte(background.a));
  SDL_RenderFillRect(&target_, nullptr);
  // Maps the recorded area to the unit square and that to the size of `place`; the viewport
  // supplies the offset. With an area from x = 100 to 300 and a place 400 wide, x = 150 becomes
  // 0.25 and then 100.
  const Transform toTarget =
      Transform::scaling(place.width, place.height) * Transform::onto(recording.area).inverse();
  for (const Sprite* sprite : sprites) drawSprite(*sprite, toTarget);
  SDL_RenderSetViewport(&target_, nullptr);
}

// Draws into a temporary texture outside the map and the byte count. The picture must have a
// recording, or value() throws.
Pixels Renderer::capture(const Picture& recorded) {
  const auto texture = makeTexture(target_, recorded);
  const Redirection redirection(target_, *texture);
  // A capture counts as a frame of its own, so that releaseTextures() can tell the textures it
  // used from older ones.
  ++frame_;
  replay(recorded.recording().value());
  Pixels pixels = readTarget(target_);
  releaseTextures();
  return pixels;
}

SDL_Texture& Renderer::textureFor(const PicturePtr& picture) {
  auto& slot = textures_[picture.get()];
  if (!slot) slot = std::make_unique<Texture>();
  // The Texture has its own place on the heap, so this reference stays good when uploading a
  // recording adds entries to the map.
  Texture& texture = *slot;
  if (texture.picture.expired()) {  // New, or left by a picture that had the same address.
    upload(*picture, texture);
    // Set only after the upload: if that throws, the entry still counts as expired and the next
    // call tries again.
    texture.picture = picture;
  }
  texture.lastDrawn = frame_;
  return *texture.handle;
}

void Renderer::upload(const Picture& picture, Texture& texture) {
  texture.handle = makeTexture(target_, picture);
  // A reused entry is already in the total, so only the difference is added: going from 400 to
  // 1000 bytes adds 600.
  textureBytes_ += bytesOf(picture) - texture.bytes;
  texture.bytes = bytesOf(picture);
  if (picture.recording()) {
    const Redirection redirection(target_, *texture.handle);
    replay(*picture.recording());
    return;
  }
  Pixels pixels = picture.pixels();
  // The texture has the announced size and is updated as a whole, so a smaller buffer would be
  // read past its end.
  if (pixels.width != picture.width() || pixels.height != picture.height()) {
    throw std::runtime_error("a picture of the artwork has the wrong size");
  }
  const int pitch = pixels.width * 4;
  if (premultiplied_ && !picture.opaque()) {
    SDL_PremultiplyAlpha(pixels.width, pixels.height, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                         pitch, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), pitch);
  }
  SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.argb.data(), pitch);
}

void Renderer::drawSprite(const Sprite& sprite, const Transform& toTarget) {
  SDL_Texture& texture = textureFor(sprite.picture);
  auto vertices = trianglesOf(sprite, toTarget);
  const auto pass = [&](SDL_BlendMode blend, Color color) {
    // Premultiplied textures need a tint multiplied by its alpha as well: red 1 at alpha 0.5
    // becomes 0.5, or byte 128.
    const float weight = premultiplied_ ? color.a : 1;
    const auto channel = [&](float value) { return toByte(std::min(value, 1.F) * weight); };
    for (SDL_Vertex& vertex : vertices) {
      vertex.color = {channel(color.r), channel(color.g), channel(color.b), toByte(color.a)};
    }
    SDL_SetTextureBlendMode(&texture, blend);
    SDL_RenderGeometry(&target_, &texture, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
  };
  const Color color = sprite.color;
  const bool solid = sprite.picture->opaque() && color.a >= 1;
  const SDL_BlendMode over = premultiplied_ ? OVER : SDL_BLENDMODE_BLEND;
  pass(solid ? SDL_BLENDMODE_NONE : over, color);
  if (std::max({color.r, color.g, color.b}) > 1) {
    pass(premultiplied_ ? BRIGHTEN : SDL_BLENDMODE_ADD,
         {color.r - 1, color.g - 1, color.b - 1, color.a});
  }
}

// Drops the textures of dead pictures, then the least recently drawn ones until the total fits the
// budget.
void Renderer::releaseTextures() {
  const auto release = [this](auto entry) {
    textureBytes_ -= entry->second->bytes;
    return textures_.erase(entry);
  };
  for (auto entry = textures_.begin(); entry != textures_.end();) {
    entry = entry->second->picture.expired() ? release(entry) : std::next(entry);
  }
  while (textureBytes_ > TEXTURE_BUDGET) {
    const auto oldest = std::ranges::min_element(
        textures_, {}, [](const auto& entry) { return entry.second->lastDrawn; });
    // Textures stamped with the current frame are kept, so a single frame may exceed the budget
    // instead of losing and remaking its own textures.
    if (oldest->second->lastDrawn == frame_) break;
    release(oldest);
  }
}

// The order of the members matters: they are destroyed from last to first, so the renderer frees
// its textures before the SDL renderer, the window and the video system go.
struct Offscreen::Device {
  sdl::Subsystem video{SDL_INIT_VIDEO, "start drawing"};
  sdl::Handle<SDL_Window> window;
  sdl::Handle<SDL_Renderer> target;
  Renderer renderer;

  Device(int width, int height, double largestResolution)
      : window(sdl::own(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN),
                        "make a surface")),
        target(sdl::own(SDL_CreateRenderer(window.get(), -1, 0), "make a renderer")),
        renderer(*target, largestResolution) {}
};

Offscreen::Offscreen(int width, int height, double largestResolution) {
  // Both hints must be set before the Device starts SDL's video, which reads them. The override
  // priority also beats a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  device_ = std::make_unique<Device>(width, height, largestResolution);
}

Offscreen::~Offscreen() = default;

Renderer& Offscreen::renderer() { return device_->renderer; }

// Reading one pixel back forces SDL to carry out the drawing queued so far; the value itself is
// dropped.
void Offscreen::finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(device_->target.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

Pixels Offscreen::read() { return readTarget(*device_->target); }

// The frame is drawn as a recording sized by `resolution`, so the size of the hidden window plays
// no part.
Pixels Offscreen::shoot(const Stage& stage, double resolution) {
  return renderer().capture(Picture({stage.frame(), Stage::AREA, BLACK}, resolution));
}

}  // namespace engine
