// The root of the display tree, and the way in for the pointer, the keys and the app's events.
#pragma once

#include <deque>

#include "engine/view.h"

namespace engine {

enum class Key { Back, Menu, Home };

struct KeyEvent {
  Key key;
  bool defaultPrevented = false;  ///< A listener sets this to keep the system from acting too.
};

struct Perspective {
  double fieldOfView = 55;  ///< Degrees across the stage's width.
  Point center{480, 270};

  double focalLength() const;
};

class Stage : public View {
 public:
  static constexpr double WIDTH = 960;
  static constexpr double HEIGHT = 540;
  static constexpr Rect AREA{0, 0, WIDTH, HEIGHT};

  Perspective perspective;
  /// On a slow device, pictures that are drawn at run time get half the resolution.
  bool lowQuality = false;

  Signal<Point> pointerMoved;
  Signal<Point> pointerReleased;
  Signal<> pointerLeft;
  Signal<KeyEvent&> keyDown;
  Signal<> activated;
  Signal<> deactivated;

  /// Lies above the stage's children: the place for what the system shows, such as alerts.
  View& overlay() { return overlay_; }

  // --- From the host

  void press(Point position);
  void move(Point position);
  void release();
  /// The pointer has gone: a drag under way ends, and no tap follows.
  void leave();
  /// False when no listener kept the system from its default action.
  bool pressKey(Key key);
  void activate() const { activated.emit(); }
  void deactivate();

  // --- Pointer

  Point pointer() const { return pointer_; }
  /// The topmost view that takes input there.
  View* viewAt(Point position);
  /// From now until the release, the pointer's moves go to `listeners`. Ends with `owner`.
  void beginDrag(const Owner& owner, DragListeners listeners);

  // --- Drawing

  DrawList frame() const;
  /// Has the pictures of `view` decoded in idle time, ahead of need.
  void expect(const View& view);
  /// Null when nothing more is expected.
  PicturePtr takeExpectedPicture();

 private:
  struct ActiveDrag {
    Lifetime owner;
    DragListeners listeners;
    Drag drag;
  };
  using Chain = std::vector<Ref<View>>;

  /// The view under the pointer and its ancestors, innermost first.
  Chain chainUnderPointer();
  void bubble(const Chain& chain, Signal<const PointerEvent&> View::*signal) const;
  Chain letGo(bool interrupted);

  View overlay_;
  Point pointer_;
  Chain pressedChain_;
  std::optional<ActiveDrag> drag_;
  std::deque<std::weak_ptr<const Picture>> expected_;
};

}  // namespace engine
