/*
 * Sets up a close-up and implements the calls from which its rules are built. The hotspot calls
 * look a child up by path and attach a listener; when it fires, the item rules check or change the
 * inventory before the rest of the rule runs. Picking up also reaches into the current room, so
 * that the scene loses the thing as well.
 */
#include "tolvane/closeup.h"

#include "tolvane/game.h"
#include "tolvane/ui/inventory.h"

namespace tolvane {
namespace {

std::string symbolOf(int room, int number) {
  return "CloseupRoom" + std::to_string(room) + "_" + std::to_string(number);
}

void hop(View& thing) {
  // The resting height is read from the thing itself, so a second hop begun midway would settle
  // too high: resting at 100 and tapped at 94, it would stay at 94.
  if (thing.tweening()) return;
  const double rest = thing.y();
  thing.tween({.y = rest - 12}, 0.12s, Ease::Out,
              [&thing, rest] { thing.tween({.y = rest}, 0.12s, Ease::In); });
}

}  // namespace

// Room 5 and number 2 give "tolvane.rooms.room5::CloseupRoom5_2".
std::string Closeup::className(int room, int number) {
  return "tolvane.rooms.room" + std::to_string(room) + "::" + symbolOf(room, number);
}

Closeup::Closeup(int room, int number)
    : View(symbolOf(room, number)),
      // Beneath the art, as wide as the stage: what the art leaves clear at its edges shows black,
      // and the scene behind is not drawn while the close-up is open.
      backstop_(
          &make<Image>(Color::rgb(0), Rect{0, 0, engine::Stage::AREA.width, Room::AREA.height})) {
  setHitArea(Room::AREA);
  backstop_->lower();
  backstop_->setTakesInput(false);
}

void Closeup::seeThrough() {
  if (backstop_ == nullptr) return;
  backstop_->remove();
  backstop_ = nullptr;
}

// Game stores the pointer only after the room is constructed, so this can't be used from a room's
// constructor.
Room& Closeup::room() { return *Game::_instance->room(); }

bool Closeup::selected(const std::string& type) { return Inventory::getSelectedType() == type; }

bool Closeup::useUp(const std::string& type) {
  if (!selected(type)) return false;
  Inventory::_instance->removeItemOfType(type);
  return true;
}

void Closeup::give(const std::string& type, Point from) { Inventory::addItem(type, from); }

void Closeup::give(const std::string& type, std::string_view from) const {
  give(type, child(from).stageBounds().center());
}

Connection Closeup::onTap(std::string_view path, PointerListener listener) const {
  return child(path).onTap(std::move(listener));
}

Connection Closeup::onPress(std::string_view path, PointerListener listener) const {
  return child(path).onPress(std::move(listener));
}

void Closeup::onUse(std::string_view path, const std::string& type, Action used,
                    Trigger trigger) const {
  hook(child(path), trigger, [type, used = std::move(used)] {
    // The item is already gone when `used` runs.
    if (useUp(type)) used();
  });
}

void Closeup::pickUp(const std::string& path, const std::string& type, PickUp how) const {
  View& hotspot = child(how.hotspot.empty() ? path : how.hotspot);
  const Trigger trigger = how.trigger;
  hook(hotspot, trigger, [this, &hotspot, path, type, how = std::move(how)] {
    if (Inventory::_instance->freeSlots() < how.needsSlots) return hop(child(path));
    hotspot.hide();
    child(path).hide();
    // An unset mirror falls back to the same path if the scene has it; one set to "" leaves the
    // scene alone.
    const std::string mirror = how.mirror.value_or(room().find(path) != nullptr ? path : "");
    if (!mirror.empty()) inScene(mirror).hide();
    give(type, how.from.value_or(child(path).stageBounds().center()));
    if (how.then) how.then();
  });
}

View& Closeup::innerView(std::string_view path, Action closed) const {
  room().addInnerView(child(path), std::move(closed));
  return child(path);
}

View& Closeup::zoomIn(std::string_view hotspot, std::string_view path, Trigger trigger) const {
  View& inner = innerView(path);
  hook(child(hotspot), trigger, [&inner] {
    inner.show();
    FXSounds::doPlay("Click");
  });
  return inner;
}

}  // namespace tolvane
