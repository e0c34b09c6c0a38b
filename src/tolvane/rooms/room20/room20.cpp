// Room 20, the retirement home: five pills for the last door, and the narrator's question behind
// it.
#include "tolvane/rooms/room20/room20.h"

#include "tolvane/game.h"
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room20/knob_box.h"
#include "tolvane/rooms/room20/sliding_safe.h"
#include "tolvane/ui/intro_screen.h"

namespace tolvane::room20 {
namespace {

constexpr std::array PARLOUR_CORNERS{2, 3, 4, 5, 7};

/// The television's six snapshots from the youngest to the oldest, by their places on a wheel:
/// rattle, chalk drawing, helmet, rings, ship, snow globe.
constexpr auto BOX_ROOM_CODE = "361724";

class Room20 : public RoomOf<Room20, 20> {
 public:
  Room20() : RoomOf(9) { setHub(HUB, {PARLOUR_CORNERS.begin(), PARLOUR_CORNERS.end()}); }

  /// The narrator wins the room once the question is answered.
  void showEndQuestion() {
    if (question_.active()) return;
    question_ = after(0.2s, [] {
      Game& game = *Game::_instance;
      game.intro().startEnd();
      game.adopt(game.intro());
    });
  }

 private:
  void itemClicked(const std::string& name) override {
    name == "doorOpen" ? showEndQuestion() : Room::itemClicked(name);
  }

  Connection question_;
};

// The suitcase on the bed, packed for the last journey.
struct CloseupRoom20_1 : CloseupOf<20, 1> {
  CloseupRoom20_1() {
    const auto unlock = [this] {
      here("btn").hide();
      here("key").show();
      mirrored("openSuitcase", "pill", "fuse").show();
      FXSounds::doPlay("Unlock");
    };
    onUse("btn", "ItemKey20", unlock, Trigger::Press);
    pickUp("pill", "ItemPill201", {.from = Point{370, 300}, .trigger = Trigger::Press});
    pickUp("fuse", "ItemFuse20", {.from = Point{610, 370}, .trigger = Trigger::Press});
  }
};

// The wing chair: one pill on the window sill, and one on its arm.
struct CloseupRoom20_2 : CloseupOf<20, 2> {
  CloseupRoom20_2() {
    pickUp("pill1", "ItemPill202",
           {.from = Point{740, 200}, .then = [] { fromAfar(room(), "pill1").hide(); }});
    pickUp("pill2", "ItemPill203",
           {.from = Point{630, 420}, .then = [] { fromAfar(room(), "pill2").hide(); }});
  }
};

// The desk: the meter, the key that falls from the lamp, and a box inside the typewriter.
class CloseupRoom20_3 : public CloseupOf<20, 3> {
 public:
  CloseupRoom20_3() {
    pickUp("meter", "ItemMeter20", {.from = Point{125, 310}, .mirror = "", .then = [] {
                                      fromAfar(room(), "meterTable").hide();
                                    }});
    pickUp("key", "ItemKey20", {.from = Point{525, 215}, .then = [this] {
                                  fromAfar(room(), "key").hide();
                                  here("btn").show();
                                }});
    onUse("btn", "ItemScrewdriver20", [this] { breakTypewriter(); });
    onTap("boxBtn", [this] { here("puzzle").show(); });
    pickUp("pill", "ItemPill204", {.from = Point{620, 210}, .mirror = ""});
  }

 private:
  void breakTypewriter() {
    here("btn").hide();
    here("brokenTypewriter", "boxBtn").show();
    fromAfar(room(), "brokenTypewriter").show();
    FXSounds::doPlay("MetalRotate");
  }

  void puzzleDone() {
    here("boxBtn", "puzzle").hide();
    here("boxOpen", "pill").show();
    fromAfar(room(), "boxOpen", "doorDone").show();
    // The fanlight's light comes up here too, where the player sees what lit it.
    View& light = child("doorDone");
    light.setAlpha(0);
    light.show();
    light.tween({.alpha = 1}, 1.2s, Ease::InOut);
  }

  BoxPuzzle box_{innerView("puzzle"), child("boxBtn"), [this] { puzzleDone(); }};
};

// The box room: six wheels on its door, and inside a switch box for the light and a locked chest.
class CloseupRoom20_6 : public CloseupOf<20, 6> {
 public:
  CloseupRoom20_6() {
    hook(WheelLock{.wheels = numbered("num", 1, 6),
                   .code = BOX_ROOM_CODE,
                   .sound = "Buttons",
                   .copies = {room().child("wheels").numbered("num", 1, 6)},
                   .solved = [this] { after(1s, [this] { openDoor(); }); }});
    // The card is declared first so that the back button puts it back before it leaves the chest.
    zoomIn("camera2/wayCardBtn", "camera2/wayCard");
    onTap("camera2/wayCard", [] { room().goBack(); });
    zoomIn("camera1/btn2", "camera2");
    zoomIn("camera1/btn3", "camera3");
    onUse("camera3/btn", "ItemFuse20", [this] { lightUp(); });
    pickUp("camera2/screwdriver", "ItemScrewdriver20",
           {.from = Point{380, 460}, .then = [this] { here("camera1/screwdriver").hide(); }});
  }

 private:
  void openDoor() {
    FXSounds::doPlay("DoorCreak");
    here("camera1").show();
    inScene("rightDoorOpen").show();
  }

  void lightUp() {
    FXSounds::doPlay("Click");
    here("camera3/fuse", "camera1/fuse", "camera1/btn2").show();
    here("camera1/dark", "camera3/dark", "camera3/btn").hide();
    inScene("rightDoorOpen/dark").hide();
  }

  void openSafe() {
    here("camera2/puzzle").hide();
    here("camera1/boxOpen", "camera1/screwdriver").show();
    inScene("rightDoorOpen/boxOpen").show();
    FXSounds::doPlay("WoodStump");
  }

  SafePuzzle safe_{child("camera2/puzzle"),
                   here("camera1/pieces") + inScene("rightDoorOpen/pieces"),
                   [this] { openSafe(); }};
};

// The case of keepsakes, three of which lie as the box's knobs must.
struct CloseupRoom20_7 : CloseupOf<20, 7> {};

// The parlour: the walker reaches the lamp, in whose bowl the suitcase's key lies.
struct CloseupRoom20_9 : CloseupOf<20, HUB> {
  CloseupRoom20_9() {
    for (const int corner : PARLOUR_CORNERS) {
      child("btn_", corner).onTap([corner] { room().switchToCloseup(corner); });
    }
    pickUp("walker", "ItemWalker20", {.from = Point{320, 350}, .hotspot = "walkerBtn"});
    onUse("lampBtn", "ItemWalker20", [this] {
      here("lampBtn").hide();
      mirrored("lamp").hide();
      here("btokenLamp").show();
      inScene("brokenLamp").show();
      mirrored("key").show();
      room().closeup<CloseupRoom20_3>().child("key").show();
      FXSounds::doPlay("PlasticBreak");
    });
    onTap("doorOpen", [] {
      room().goBack();
      Room20::_instance->showEndQuestion();
    });
  }
};

const Registration<Room20, CloseupRoom20_1, CloseupRoom20_2, CloseupRoom20_3, CloseupRoom20_6,
                   CloseupRoom20_7, CloseupRoom20_9>
    registration;

}  // namespace
}  // namespace tolvane::room20
