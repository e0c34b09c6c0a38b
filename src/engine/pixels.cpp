/*
 * Moves pictures between files, encoded bytes and ARGB pixels in main memory. Loading and decoding
 * end in the same blit, which converts whatever format the image came in. Saving lays a surface
 * over the pixels instead of copying them.
 */
#include "engine/pixels.h"

#include <SDL_image.h>

#include <system_error>

#include "engine/sdl.h"

namespace engine {

Pixels sdl::pixelsOf(SDL_Surface& surface) {
  Pixels pixels(surface.w, surface.h);
  // Without blending, colour and alpha are copied as they are, not mixed into the empty target.
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  if (!pixels.argb.empty()) SDL_BlitSurface(&surface, nullptr, surfaceOver(pixels).get(), nullptr);
  return pixels;
}

// The surface borrows the memory of `pixels`, which must outlive it and not be reallocated
// meanwhile.
sdl::Handle<SDL_Surface> sdl::surfaceOver(const Pixels& pixels) {
  return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.argb.data()),
                                                pixels.width, pixels.height, 32, pixels.width * 4,
                                                SDL_PIXELFORMAT_ARGB8888),
             "make a surface");
}

Pixels Pixels::load(const std::filesystem::path& file) {
  return sdl::pixelsOf(*sdl::own(IMG_Load(file.c_str()), "read " + file.string()));
}

std::optional<Pixels> Pixels::decode(std::string_view bytes) {
  const sdl::Handle<SDL_Surface> surface(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!surface) return std::nullopt;
  return sdl::pixelsOf(*surface);
}

void Pixels::savePng(const std::filesystem::path& file) const {
  SDL_RWops* const out = SDL_RWFromFile(file.c_str(), "wb");
  if (out == nullptr) sdl::fail("cannot write " + file.string());
  // The 0 leaves `out` open, so that the result of closing it can be checked separately.
  const bool encoded = IMG_SavePNG_RW(sdl::surfaceOver(*this).get(), out, 0) == 0;
  // A full disk often refuses only the last bytes, which leave when the file is closed.
  const bool closed = SDL_RWclose(out) == 0;
  if (!encoded || !closed) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    sdl::fail("cannot write " + file.string());
  }
}

Rect Pixels::visibleBounds(std::uint8_t blank) const {
  Rect bounds;
  for (int y = 0; y < height; ++y) {
    // Each row is trimmed from both ends: alphas 0 0 9 0 0 give left 2 and right 3, a strip one
    // pixel wide.
    int left = 0;
    int right = width;
    while (left < right && at(left, y) >> 24 == blank) ++left;
    while (left < right && at(right - 1, y) >> 24 == blank) --right;
    bounds = bounds.united({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
  }
  return bounds.empty() ? Rect{} : bounds;
}

}  // namespace engine
