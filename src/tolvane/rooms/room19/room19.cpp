// Room 19, the Christmas party: the door's key is sealed in a snow globe.
#include <optional>

#include "tolvane/closeup.h"
#include "tolvane/rooms/room19/car_maze.h"
#include "tolvane/rooms/room19/picture_swap.h"
#include "tolvane/rooms/room19/stereo.h"
#include "tolvane/rooms/room19/stockings.h"
#include "tolvane/ui/inventory.h"

namespace tolvane::room19 {
namespace {

constexpr auto CONTROL = "ItemControl19";

class Room19 : public RoomOf<Room19, 19> {
 public:
  Room19() : RoomOf(9) {}

  void deactivateMe() override {
    if (currentCloseup() == CloseupRoom19_6::NUMBER) CloseupRoom19_6::muteTrack();
  }
  void activateMe() override {
    if (currentCloseup() == CloseupRoom19_6::NUMBER) closeup<CloseupRoom19_6>().restoreTrack();
  }

 protected:
  /// Every way back to the scene silences the stereo, also after the options have let it be heard.
  void leaveCloseup() override {
    CloseupRoom19_6::muteTrack();
    Room::leaveCloseup();
  }

 private:
  void init() override {
    Room::init();
    maze_.emplace(
        child("carControls"), [this] { loadCandy(); }, [this] { deliverCandy(); });
    child("carControls/back").onPress([this] { onControlBack(); });
    Inventory::_instance->events.connect(
        *this, [this](const InventoryEvent& event) { showCarControls(event); });
  }

  void showCarControls(const InventoryEvent& event) {
    if (event.itemId != CONTROL) return;
    if (backBtn() != nullptr) goBack();
    child("carControls").setVisible(event.type == InventoryEvent::ITEM_SELECTED);
  }

  void onControlBack() {
    child("carControls").hide();
    Inventory::deselectItem();
  }

  void loadCandy() { (here("candy") + Views::of(closeup(1), "candy")).hide(); }

  void deliverCandy() {
    (here("carOut") + Views::of(closeup(3), "carOut")).hide();
    here("carCandy", "closeup_btn_4").show();
    onControlBack();
    Inventory::_instance->removeItemOfType(CONTROL);
  }

  std::optional<CarMaze> maze_;
};

// Under the tree: the sweets, out of reach of all but the toy car.
struct CloseupRoom19_1 : CloseupOf<19, 1> {};

// The table: a knife, and a phone with a star behind its lock screen.
struct CloseupRoom19_2 : CloseupOf<19, 2> {
  CloseupRoom19_2() {
    pickUp("knife", "ItemKnife19", {.trigger = Trigger::Press});
    pickUp("star", "ItemStar19", {.trigger = Trigger::Press});
    zoomIn("iPhoneBtn", "puzzle", Trigger::Press);
    addPictureSwap(child("puzzle/paint_zone"), [this] {
      (here("puzzle") + mirrored("iPhoneBtn")).hide();
      mirrored("iphoneOpen", "star").show();
      FXSounds::doPlay("DoorCreak");
    });
  }
};

// The toy chest: one gift holds its key, and the other stands before its lock.
class CloseupRoom19_3 : public CloseupOf<19, 3> {
 public:
  CloseupRoom19_3() {
    onPress("box1", [this] { cut("box1", mirrored("box1Cut", "key")); });
    onPress("box2", [this] { cut("box2", mirrored("openGifts", "toysBtn")); });
    pickUp("key", "ItemGiftKey19", {.trigger = Trigger::Press});
    onUse(
        "toysBtn", "ItemGiftKey19", [this] { unlock(); }, Trigger::Press);
    onPress("openChest", [this] {
      lidAjar().hide();
      mirrored("toys", "control", "carOut").show();
      FXSounds::doPlay("RopeCombine");
    });
    pickUp("control", CONTROL, {.trigger = Trigger::Press});
  }

 private:
  Views lidAjar() const { return here("openChest") + inScene("openCoverGreen"); }

  void cut(std::string_view box, const Views& uncovered) {
    if (!selected("ItemKnife19")) return;
    mirrored(box).hide();
    uncovered.show();
    if (!here("box1", "box2").anyVisible()) useUp("ItemKnife19");
    FXSounds::doPlay("CutCardboard");
  }

  void unlock() {
    mirrored("toysBtn", "lid").hide();
    lidAjar().show();
    FXSounds::doPlay("Unlock");
  }
};

// The car, back with the sweets. It has no more need of its batteries.
class CloseupRoom19_4 : public CloseupOf<19, 4> {
 public:
  CloseupRoom19_4() {
    pickUp("carCandy/candy", "ItemCandy19",
           {.hotspot = "candyBtn", .trigger = Trigger::Press, .then = [this] {
              here("carBtn").show();
            }});
    onPress("carBtn", [this] { takeApart(); });
  }

 private:
  void takeApart() {
    FXSounds::doPlay("Click");
    if (!shown("carTurned")) {
      mirrored("carCandy").hide();
      mirrored("carTurned").show();
    } else if (!shown("batteriesOpen")) {
      mirrored("carTurned/hatch").hide();
      here("batteriesOpen").show();
    } else {
      (here("carBtn") + mirrored("carTurned/batteries")).hide();
      give("ItemBattery19", "carTurned/batteries");
    }
  }
};

// The wall cupboard: the star opens it on a remote without batteries.
class CloseupRoom19_7 : public CloseupOf<19, 7> {
 public:
  CloseupRoom19_7() {
    onUse(
        "blackStar", "ItemStar19", [this] { fitStar(); }, Trigger::Press);
    pickUp("openStar", "ItemRemoteOff19", {.mirror = "remote", .trigger = Trigger::Press});
  }

 private:
  void fitStar() {
    mirrored("blackStar").hide();
    FXSounds::doPlay("MetalRotate");
    after(0.5s, [this] {
      mirrored("panel").hide();
      (here("openStar", "blackPanel") + inScene("starOpen", "remote")).show();
    });
  }
};

// The air conditioner: the remote opens its flap on a CD.
class CloseupRoom19_8 : public CloseupOf<19, 8> {
 public:
  CloseupRoom19_8() {
    onUse(
        "btn", "ItemRemote19", [this] { openFlap(); }, Trigger::Press);
    pickUp("cd", "ItemCD19", {.trigger = Trigger::Press});
  }

 private:
  void openFlap() {
    (here("btn") + inScene("flap")).hide();
    mirrored("condOpen", "cd").show();
    FXSounds::doPlay("Squish");
  }
};

// The front door's lock.
class CloseupRoom19_9 : public CloseupOf<19, 9> {
 public:
  CloseupRoom19_9() {
    onUse(
        "keyBtn", "ItemKey19", [this] { turnKey(); }, Trigger::Press);
    onPress("key", [] {
      room().showExit();
      Room::playDoorSound();
      room().goBack();
    });
  }

 private:
  void turnKey() {
    here("keyBtn").hide();
    (here("key") + inScene("doorKey")).show();
    FXSounds::doPlay("Unlock");
  }
};

const Registration<Room19, CloseupRoom19_1, CloseupRoom19_2, CloseupRoom19_3, CloseupRoom19_4,
                   CloseupRoom19_5, CloseupRoom19_6, CloseupRoom19_7, CloseupRoom19_8,
                   CloseupRoom19_9>
    registration;

}  // namespace
}  // namespace tolvane::room19
