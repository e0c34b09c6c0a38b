#include "desktop/window.h"

#include <algorithm>
#include <chrono>

#include "engine/engine.h"

namespace desktop {
namespace {

using engine::Engine;
using engine::Stage;

/// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr engine::Seconds LONGEST_STEP{0.25};
constexpr double ICON_PIXELS = 128;

/// Sets the hints that SDL reads when it starts its video.
engine::sdl::Subsystem startVideo() {
  // Left to itself SDL falls back to a driver that shows nothing. The environment still overrides.
  const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11,kmsdrm");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // Until the app asks to be kept awake.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");  // A drag out of the window leaves the stage.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger is the mouse; no other counts.
  return {SDL_INIT_VIDEO, "open a display"};
}

SDL_Window* createWindow(const std::string& title, bool fullscreen) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          static_cast<int>(Stage::WIDTH), static_cast<int>(Stage::HEIGHT), flags);
}

}  // namespace

Window::Window(const std::string& title, bool fullscreen)
    : video_(startVideo()),
      window_(engine::sdl::own(createWindow(title, fullscreen), "open a window")),
      target_(engine::sdl::own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                               "draw in the window")) {
  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(Stage::WIDTH / 2),
                           static_cast<int>(Stage::HEIGHT / 2));
  SDL_StopTextInput();
}

SDL_Point Window::screenSize() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return {mode.w, mode.h};
}

void Window::run(Host& host) {
  using RealClock = std::chrono::steady_clock;
  setIcon();
  engine::Renderer renderer(*target_);
  auto lastStep = RealClock::now();

  while (!closed_ && !host.exitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, host, renderer);
    host.poll();

    const auto now = RealClock::now();
    Engine::clock().advance(std::min<engine::Seconds>(now - lastStep, LONGEST_STEP));
    lastStep = now;

    const bool minimised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (!minimised && renderer.draw(Engine::stage())) {
      SDL_RenderPresent(target_.get());
    } else {
      renderer.warmUp(Engine::stage());
    }

    const auto idle = std::chrono::ceil<std::chrono::milliseconds>(Engine::clock().untilNextTick() -
                                                                   (RealClock::now() - now));
    if (idle.count() > 0) SDL_Delay(static_cast<Uint32>(idle.count()));
  }
}

void Window::setIcon() {
  const engine::View icon("AppIcon");
  const engine::Rect area = icon.localBounds();
  const engine::Pixels pixels = engine::Picture::of(icon, area, ICON_PIXELS / area.width)->pixels();
  SDL_SetWindowIcon(window_.get(), engine::sdl::surfaceOver(pixels).get());
}

void Window::handle(const SDL_Event& event, Host& host, engine::Renderer& renderer) {
  Stage& stage = Engine::stage();
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window, host, renderer); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: renderer.forgetTextures(); break;
    case SDL_MOUSEMOTION: stage.move(toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        stage.press(toStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage.release();
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;
      if (event.key.keysym.sym == SDLK_ESCAPE) host.key(engine::Key::Back);
      if (event.key.keysym.sym == SDLK_F1) host.key(engine::Key::Menu);
      break;
    default: break;
  }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, Host& host,
                               engine::Renderer& renderer) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: host.background(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: host.foreground(); break;
    case SDL_WINDOWEVENT_LEAVE: Engine::stage().leave(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: renderer.invalidate(); break;
    default: break;
  }
}

engine::Point Window::toStage(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {x * Stage::WIDTH / width, y * Stage::HEIGHT / height};
}

}  // namespace desktop
