// Room 8, the army truck: the way out is through the roof, with a grenade from the cab.
#include <array>

#include "tolvane/closeup.h"
#include "tolvane/rooms/room8/color_strip.h"
#include "tolvane/rooms/room8/valve_rings.h"

namespace tolvane::room8 {
namespace {

// Taps on the laid rope and on the final stage both arrive through itemClicked. The first sets off
// the explosion, which brings up finalStage, and a tap on that ends the room.
class Room8 : public RoomOf<Room8, 8> {
 public:
  Room8() : RoomOf(5, {"ropePlaced", "finalStage"}) {}

 private:
  void itemClicked(const std::string& name) override {
    Room::itemClicked(name);
    if (name == "ropePlaced") explode();
    if (name == "finalStage") roomReady();
  }

  void explode() {
    // Unhooked first, so that another tap in the half second before the rope is hidden starts no
    // second explosion.
    child("ropePlaced").unhook();
    child("explosion").show();
    child("explosion").play();
    FXSounds::doPlay("HugeExplosion");
    after(0.5s, [this] {
      here("explosion", "ropePlaced", "closeup_btn_5").hide();
      here("finalStage").show();
    });
  }
};

// The engineers' locker, with a roll of tape left on its lid.
struct CloseupRoom8_2 : CloseupOf<8, 2> {
  CloseupRoom8_2() {
    onTap("tape", [this] { takeTape(); });
    onUse("openBtn", "ItemKey8", [this] {
      // Tape still lying on the lid is handed over before the box opens, so the player need not
      // have taken it first.
      if (shown("tape")) takeTape();
      mirrored("padlock").hide();
      here("boxOpen").show();
      inScene("openBox", "closeup_btn_2/lid").show();
      mirrored("crowbar", "rope").show();
      FXSounds::doPlay("Click");
      FXSounds::doPlay("DoorCreak");
    });
    pickUp("crowbar", "ItemCrowbar8");
    pickUp("rope", "ItemRope8");
  }

  void takeTape() {
    mirrored("tape").hide();
    give("ItemTape8", "tape");
  }
};

// The window to the cab, held by four screws.
struct CloseupRoom8_3 : CloseupOf<8, 3> {
  CloseupRoom8_3() {
    for (View* screw : numbered("screw", 1, 4)) {
      screw->onTap([this, screw] { unscrew(screw->name()); });
    }
    // One button serves twice: the first tap takes out the pane, and once openWindow is shown the
    // next one climbs through.
    onTap("inTruckBtn", [this] { shown("openWindow") ? climbThrough() : removePane(); });
  }

  // Needs the screwdriver selected, but uses it up only when no screw is left, since each of the
  // four calls for it. The screw is hidden before the test, so that the last one finds none
  // visible.
  void unscrew(const std::string& screw) {
    if (!selected("ItemScrewdriver8")) return;
    mirrored(screw).hide();
    FXSounds::doPlay("MetalRotate");
    if (Views(numbered("screw", 1, 4)).anyVisible()) return;
    useUp("ItemScrewdriver8");
    here("inTruckBtn").show();
    // The pane slips, to show that it is loose.
    for (View* pane : mirrored("pane")) pane->tween({.rotation = 4}, 0.3s);
  }

  void removePane() {
    mirrored("pane").hide();
    here("openWindow").show();
    // From now on the scene leads to closeup 4 directly, in place of the window's own button.
    inScene("removedWindow", "closeup_btn_4").show();
    inScene("closeup_btn_3").hide();
    FXSounds::doPlay("Insert");
  }

  static void climbThrough() { room().switchToCloseup(4); }
};

// The roof, where the charge is laid in the order that the notice shows.
class CloseupRoom8_5 : public CloseupOf<8, 5> {
 public:
  CloseupRoom8_5() {
    onTap("plankBtn", [this] { doNextStep(); });
  }

 private:
  struct Step {
    const char* item;
    const char* picture;
    const char* mirror;
    const char* sound;
  };
  static constexpr std::array<Step, 4> STEPS{{
      {"ItemCrowbar8", "brokenCeil", "brokenBoards", "BreakWood"},
      {"ItemGrenade8", "grenadePlaced", "grenadePlaced", "PlaceCardboard"},
      {"ItemTape8", "tapePlaced", "tapePlaced", "Wires"},
      {"ItemRope8", "ropePlaced", "ropePlaced", "RopeCombine"},
  }};

  // Progress is kept in the pictures alone: the first step whose picture is not shown comes next.
  // With brokenCeil shown and grenadePlaced hidden, that is ItemGrenade8, and the tape does
  // nothing yet. The last step shows ropePlaced in the scene, where Room8 answers a tap on it.
  void doNextStep() {
    const auto step =
        std::ranges::find_if(STEPS, [this](const Step& each) { return !shown(each.picture); });
    // The end is tested first, because past the last step there is no item to read.
    if (step == STEPS.end() || !useUp(step->item)) return;
    here(step->picture).show();
    inScene(step->mirror).show();
    FXSounds::doPlay(step->sound);
  }
};

const Registration<Room8, CloseupRoom8_1, CloseupRoom8_2, CloseupRoom8_3, CloseupRoom8_4,
                   CloseupRoom8_5>
    registration;

}  // namespace
}  // namespace tolvane::room8
