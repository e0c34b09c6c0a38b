// The game's window and its event loop.
#pragma once

#include <string>

#include "desktop/host.h"
#include "engine/renderer.h"
#include "engine/sdl.h"

namespace desktop {

class Window {
 public:
  /// Throws when there is no display.
  Window(const std::string& title, bool fullscreen);

  /// In pixels, of the display that the window is on.
  SDL_Point screenSize() const;

  /// Shows the stage and feeds it input and real time, until the app exits or the window closes.
  void run(Host& host);

 private:
  void setIcon();
  void handle(const SDL_Event& event, Host& host, engine::Renderer& renderer);
  void handleWindowEvent(const SDL_WindowEvent& event, Host& host, engine::Renderer& renderer);
  void keepWithinLargestSize();
  /// The pointer is at `position`, on the stage or beside it.
  void moveTo(engine::Point position);
  /// Where a point of the window lies on the stage, which may be beside it.
  engine::Point toStage(int x, int y) const;

  engine::sdl::Subsystem video_;
  engine::sdl::Handle<SDL_Window> window_;
  engine::sdl::Handle<SDL_Renderer> target_;
  bool closed_ = false;
  bool onStage_ = false;
  bool pressedOnStage_ = false;
};

}  // namespace desktop
