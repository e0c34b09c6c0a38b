// The base of every close-up, and the small vocabulary in which their rules are written.
#pragma once

#include <optional>
#include <string>

#include "tolvane/fx_sounds.h"
#include "tolvane/room.h"

namespace tolvane {

/// How a pick-up differs from the usual one.
struct PickUp {
  /// Where the item flies from; usually the middle of the thing.
  std::optional<Point> from{};
  /// What the player taps, and which then goes too; usually the thing itself.
  std::string hotspot{};
  /// The scene's picture of the thing, or "" for none; usually its namesake, if there is one.
  std::optional<std::string> mirror{};
  Trigger trigger = Trigger::Tap;
  /// While fewer slots than this are free, the thing only hops, and stays where it lies, so that
  /// a full inventory loses nothing.
  int needsSlots = 1;
  Action then{};
};

/// Built once for a visit of its room, so it keeps its state while it is closed.
class Closeup : public View {
 public:
  static std::string className(int room, int number);

  /// Called each time the room opens or closes it.
  virtual void open() {}
  virtual void close() {}

 protected:
  Closeup(int room, int number);

  static Room& room();
  /// For art held up before the scene, which shows around it.
  void seeThrough();

  // --- Things, here and in the scene

  template <class... Paths>
  Views here(const Paths&... paths) const {
    return Views::of(*this, paths...);
  }
  template <class... Paths>
  static Views inScene(const Paths&... paths) {
    return Views::of(room(), paths...);
  }
  /// Both here and in the scene.
  template <class... Paths>
  Views mirrored(const Paths&... paths) const {
    return here(paths...) + inScene(paths...);
  }
  bool shown(std::string_view path) const { return child(path).visible(); }

  // --- Items

  static bool selected(const std::string& type);
  /// Takes the item away if it is the selected one, and answers whether it was.
  static bool useUp(const std::string& type);
  static void give(const std::string& type, Point from);
  /// Flies from the middle of a child.
  void give(const std::string& type, std::string_view from) const;

  // --- Hotspots

  using View::onPress;
  using View::onTap;
  Connection onTap(std::string_view path, PointerListener listener) const;
  Connection onPress(std::string_view path, PointerListener listener) const;
  /// A tap with that item selected uses it up, and then `used` runs. Other taps do nothing.
  void onUse(std::string_view path, const std::string& type, Action used,
             Trigger trigger = Trigger::Tap) const;
  /// A tap hides the thing, here and in the scene, and puts it into the inventory.
  void pickUp(const std::string& path, const std::string& type, PickUp how = {}) const;

  // --- Inner views: zoom-ins and puzzle panels, which the back button closes first

  /// Declares one. Of several that are open, the one declared first closes first.
  View& innerView(std::string_view path, Action closed = {}) const;
  /// Declares one that a tap on `hotspot` shows, with "Click".
  View& zoomIn(std::string_view hotspot, std::string_view path,
               Trigger trigger = Trigger::Tap) const;

 private:
  View* backstop_;  ///< Null when the close-up is seen through.
};

/// The base of `CloseupRoom5_2 : CloseupOf<5, 2>`, whose artwork is the symbol "CloseupRoom5_2".
template <int ROOM, int K>
class CloseupOf : public Closeup {
 public:
  static constexpr int NUMBER = K;
  static std::string className() { return Closeup::className(ROOM, K); }

  CloseupOf() : Closeup(ROOM, K) {}
};

}  // namespace tolvane
