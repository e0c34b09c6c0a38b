// Room 5, the janitor's room: a brick, a screw and a mop's handle make a hammer for the door.
#include "tolvane/closeup.h"

namespace tolvane::room5 {
namespace {

struct Room5 : RoomOf<Room5, 5> {
  Room5() : RoomOf(7) {}
};

// The pinboard, with the score that the dartboard wants and the plan of the hammer.
struct CloseupRoom5_1 : CloseupOf<5, 1> {};

// The wall: the sickle pries a loose brick out.
struct CloseupRoom5_2 : CloseupOf<5, 2> {
  CloseupRoom5_2() {
    onUse("brickIn", "ItemSickle5", [this] {
      mirrored("brickIn").hide();
      mirrored("brick").show();
      FXSounds::doPlay("HeavySlide");
    });
    pickUp("brick", "ItemBrick5");
  }
};

// The chopping block, with the axe.
struct CloseupRoom5_3 : CloseupOf<5, 3> {
  CloseupRoom5_3() { pickUp("axe", "ItemAxe5"); }
};

// The door's handle: one blow bends it, and the second takes it off.
class CloseupRoom5_4 : public CloseupOf<5, 4> {
 public:
  CloseupRoom5_4() {
    onTap("btn", [this] { strike(); });
  }

  static void openTheDoor(const Room::StepBack& back) {
    Room::playDoorSound();
    back();
  }

 private:
  void strike() {
    if (!selected("ItemHammer5")) return;
    FXSounds::doPlay("MetalBreak");
    if (shown("handle0")) {
      mirrored("handle0").hide();
      mirrored("handle1").show();
      return;
    }
    useUp("ItemHammer5");
    mirrored("handle1").hide();
    mirrored("handle2").show();
    inScene("bullies").hide();
    room().showExit();
    after(1s, [back = room().stepBackFrom(*this)] { openTheDoor(back); });
  }
};

// The mop: the axe chops its handle off.
struct CloseupRoom5_5 : CloseupOf<5, 5> {
  CloseupRoom5_5() {
    onUse("handle", "ItemAxe5", [this] {
      mirrored("handle").hide();
      mirrored("mop").show();
      give("ItemHandle5", "handle");
      FXSounds::doPlay("BreakWood");
    });
  }
};

// The lost property. The sickle lies too deep in the crate to show in the scene.
struct CloseupRoom5_6 : CloseupOf<5, 6> {
  CloseupRoom5_6() { pickUp("sickle", "ItemSickle5"); }
};

const Registration<Room5, CloseupRoom5_1, CloseupRoom5_2, CloseupRoom5_3, CloseupRoom5_4,
                   CloseupRoom5_5, CloseupRoom5_6>
    registration;

}  // namespace
}  // namespace tolvane::room5
