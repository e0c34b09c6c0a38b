// Room 14, the ship's engine hold: a watertight door that needs its nut and a wrench.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room14/manifold.h"
#include "tolvane/rooms/room14/switchboard.h"
#include "tolvane/ui/inventory.h"

namespace tolvane::room14 {
namespace {

/// Red, green, yellow, blue and white, as a tile's frames show them.
constexpr std::string_view COLORS = "RGYBW";
/// The buoys that the course passes on the chart in the stowaway's corner, from ship to lighthouse.
constexpr auto COLOR_CODE = "YRWG";
/// Chalked on the cogs inside the engine, read from the smallest to the largest as the lock's
/// small copies of them stand over its wheels.
constexpr auto NUMBER_CODE = "7285";

struct Room14 : RoomOf<Room14, 14> {
  Room14() : RoomOf(7) {}
};

// The stowaway's corner, with the batteries on a crate.
struct CloseupRoom14_1 : CloseupOf<14, 1> {
  CloseupRoom14_1() { pickUp("batteries", "ItemBatteries14", {.from = Point{590, 375}}); }
};

// The pilot's chest: four colour tiles, and the flashlight inside.
class CloseupRoom14_2 : public CloseupOf<14, 2> {
 public:
  CloseupRoom14_2() {
    for (int tile = 1; tile <= 4; ++tile) {
      for (const View* colors : mirrored("colors")) colors->child("color", tile).setFrame(5 - tile);
    }
    hook(WheelLock{.wheels = numbered("colors/color", 1, 4),
                   .code = COLOR_CODE,
                   .sound = "Buttons",
                   .alphabet = COLORS,
                   .trigger = Trigger::Press,
                   .copies = {room().numbered("colors/color", 1, 4)},
                   .solved = [this] { after(1s, [this] { openLid(); }); }});
    pickUp("flashlight", "ItemFlashlight14", {.from = Point{480, 320}, .trigger = Trigger::Press});
  }

 private:
  void openLid() const {
    mirrored("lid", "colors", "topFrame").hide();
    mirrored("raisedLid", "flashlight").show();
    FXSounds::doPlay("WoodStump");
  }
};

// The engine's inspection hole, dark unless the lit flashlight is selected.
struct CloseupRoom14_3 : CloseupOf<14, 3> {
  CloseupRoom14_3() {
    Inventory::_instance->events.connect(*this, [this](const InventoryEvent& event) {
      child("numbers").setVisible(event.type == InventoryEvent::ITEM_SELECTED &&
                                  event.itemId == "ItemFlashlightOn14");
    });
  }
};

// The tool chest: four number wheels, and the wrench behind the cover.
class CloseupRoom14_4 : public CloseupOf<14, 4> {
 public:
  CloseupRoom14_4() {
    hook(WheelLock{.wheels = zoomIn("btn", "zoomin").numbered("num", 1, 4),
                   .code = NUMBER_CODE,
                   .sound = "Click",
                   .trigger = Trigger::Press,
                   .copies = {numbered("cover/num", 1, 4), room().numbered("cover/num", 1, 4)},
                   .solved = [this] { after(1s, [this] { openCover(); }); }});
    pickUp("wrench", "ItemWrench14", {.from = Point{410, 390}});
  }

 private:
  void openCover() const {
    FXSounds::doPlay("WoodStump");
    here("zoomin", "btn").hide();
    mirrored("cover").hide();
    mirrored("flap", "wrench").show();
  }
};

// The door: the nut goes on its spindle, and the wrench turns it.
class CloseupRoom14_6 : public CloseupOf<14, 6> {
 public:
  CloseupRoom14_6() {
    onTap("btn", [this] {
      if (shown("nut") && useUp("ItemWrench14")) return turnNut();
      if (!useUp("ItemNut14")) return;
      mirrored("nut").show();
      FXSounds::doPlay("Insert");
    });
    onTap("openDoor", [] { room().roomReady(false); });
  }

 private:
  void turnNut() const {
    here("btn").hide();
    child("nut").tween({.rotation = 230}, 0.6s);
    FXSounds::doPlay("MetalRotate");
    after(1s, [this] {
      here("openDoor").show();
      room().showExit();
      Room::playDoorSound();
    });
  }
};

const Registration<Room14, CloseupRoom14_1, CloseupRoom14_2, CloseupRoom14_3, CloseupRoom14_4,
                   CloseupRoom14_5, CloseupRoom14_6, CloseupRoom14_7>
    registration;

}  // namespace
}  // namespace tolvane::room14
