// Ownership of SDL's objects, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/pixels.h"

namespace engine::sdl {

struct Deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Handle = std::unique_ptr<T, Deleter>;

[[noreturn]] inline void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes over what an SDL function made, or throws "cannot <what>".
template <class T>
Handle<T> own(T* made, const std::string& what) {
  if (made == nullptr) fail("cannot " + what);
  return Handle<T>(made);
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const std::string& what) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) fail("cannot " + what);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

Pixels pixelsOf(SDL_Surface& surface);
/// A surface that shares its memory with `pixels`.
Handle<SDL_Surface> surfaceOver(const Pixels& pixels);

}  // namespace engine::sdl
