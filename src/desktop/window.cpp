#include "desktop/window.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/engine.h"

namespace desktop {
namespace {

using engine::Engine;
using engine::Stage;

/// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr engine::Seconds LONGEST_STEP{0.25};
constexpr double ICON_PIXELS = 128;
/// The first window takes about this much of the screen's width and height.
constexpr int SHARE_OF_SCREEN_PERCENT = 75;

/// A driver can fail on a window of tens of thousands of pixels a side, long before it runs out of
/// memory; one larger than the largest frame drawn would only be stretched.
constexpr int LARGEST_WIDTH = static_cast<int>(Stage::WIDTH * engine::Renderer::LARGEST_RESOLUTION);
constexpr int LARGEST_HEIGHT =
    static_cast<int>(Stage::HEIGHT * engine::Renderer::LARGEST_RESOLUTION);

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

/// The largest size of the stage's proportions, 16:9, that takes about three quarters of the
/// screen. Full screen, the screen's size: where no window manager makes the window fill the
/// screen, it is that size all the same, and SDL's idea of its size is true.
SDL_Point firstSize(bool fullscreen) {
  SDL_Rect screen{0, 0, static_cast<int>(Stage::WIDTH), static_cast<int>(Stage::HEIGHT)};
  if (fullscreen) {
    SDL_GetDisplayBounds(0, &screen);
    return {screen.w, screen.h};
  }
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return {screen.w, screen.h};
  constexpr int UNITS_ACROSS = 16;
  constexpr int UNITS_DOWN = 9;
  const int unit = std::min(screen.w * SHARE_OF_SCREEN_PERCENT / 100 / UNITS_ACROSS,
                            screen.h * SHARE_OF_SCREEN_PERCENT / 100 / UNITS_DOWN);
  const int width =
      std::clamp(unit * UNITS_ACROSS, static_cast<int>(Stage::WIDTH / 2), LARGEST_WIDTH);
  return {width, width * UNITS_DOWN / UNITS_ACROSS};
}

SDL_Window* createWindow(const std::string& title, bool fullscreen) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const SDL_Point size = firstSize(fullscreen);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y, flags);
}

}  // namespace

Window::Window(const std::string& title, bool fullscreen)
    : video_(startVideo()),
      window_(engine::sdl::own(createWindow(title, fullscreen), "open a window")),
      target_(engine::sdl::own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                               "draw in the window")) {
  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(Stage::WIDTH / 2),
                           static_cast<int>(Stage::HEIGHT / 2));
  SDL_SetWindowMaximumSize(window_.get(), LARGEST_WIDTH, LARGEST_HEIGHT);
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
    case SDL_MOUSEMOTION: moveTo(toStage(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const engine::Point position = toStage(event.button.x, event.button.y);
      pressedOnStage_ = Stage::AREA.contains(position);
      if (pressedOnStage_) stage.press(position);
      onStage_ = onStage_ || pressedOnStage_;
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressedOnStage_, false)) {
        stage.release();
      }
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
    case SDL_WINDOWEVENT_LEAVE:
      onStage_ = false;
      Engine::stage().leave();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: keepWithinLargestSize(); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED: renderer.invalidate(); break;
    default: break;
  }
}

void Window::keepWithinLargestSize() {
  // Without a window manager nothing else holds the window to its largest size.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  if (width > LARGEST_WIDTH || height > LARGEST_HEIGHT) {
    SDL_SetWindowSize(window_.get(), std::min(width, LARGEST_WIDTH),
                      std::min(height, LARGEST_HEIGHT));
  }
}

void Window::moveTo(engine::Point position) {
  // The bars beside the stage are not part of it: the pointer leaves the stage there, as it does
  // at the window's edge.
  const bool onStage = Stage::AREA.contains(position);
  if (onStage) {
    Engine::stage().move(position);
  } else if (onStage_) {
    Engine::stage().leave();
  }
  onStage_ = onStage;
}

engine::Point Window::toStage(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  int pixelsWide = 1;
  int pixelsHigh = 1;
  SDL_GetRendererOutputSize(target_.get(), &pixelsWide, &pixelsHigh);
  const engine::Rect place = engine::placeOfStage(pixelsWide, pixelsHigh);
  const double pixelX = static_cast<double>(x) * pixelsWide / width;
  const double pixelY = static_cast<double>(y) * pixelsHigh / height;
  return {(pixelX - place.x) * Stage::WIDTH / place.width,
          (pixelY - place.y) * Stage::HEIGHT / place.height};
}

}  // namespace desktop
