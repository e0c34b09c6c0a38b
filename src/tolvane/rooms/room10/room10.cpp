// Room 10, the wedding: the jigsaw opens the chest, the chest the clock, and the rings buy the key.
#include "tolvane/closeup.h"
#include "tolvane/rooms/room10/clock_hands.h"
#include "tolvane/rooms/room10/jigsaw.h"
#include "tolvane/rooms/room10/stick_lock.h"

namespace tolvane::room10 {
namespace {

class Room10 : public RoomOf<Room10, 10> {
 public:
  Room10() : RoomOf(7) {}

  void doorDone(const StepBack& back) const {
    showExit();
    playDoorSound();
    back();
  }
};

// The lock of the garden door.
struct CloseupRoom10_2 : CloseupOf<10, 2> {
  CloseupRoom10_2() {
    onUse("btn", "ItemKey10", [this] {
      here("btn").hide();
      here("key").show();
      FXSounds::doPlay("Unlock");
      after(1s, [back = room().stepBackFrom(*this)] { Room10::_instance->doorDone(back); });
    });
  }
};

// The wardrobe: one piece of the jigsaw on its shelf, and one in the gown's sash.
struct CloseupRoom10_3 : CloseupOf<10, 3> {
  CloseupRoom10_3() {
    pickUp("piece", "ItemPiece10", {.hotspot = "btn", .mirror = "shelfPiece"});
    zoomIn("dressBtn", "dress");
    pickUp("dress/piece", "ItemPiece210",
           {.hotspot = "dress/btn", .then = [this] { mirrored("sashPiece").hide(); }});
  }
};

// The ring box: under the rings' weight its cushion tips up, rings and all, off the door's key.
struct CloseupRoom10_4 : CloseupOf<10, 4> {
  CloseupRoom10_4() {
    onUse("btn", "ItemRings10", [this] {
      here("btn").hide();
      inBox("rings").show();
      FXSounds::doPlay("HeavySlide");
      after(1s, [this] {
        (inBox("rings") + inBox("cushion")).hide();
        (inBox("empty") + inBox("key")).show();
      });
    });
    pickUp("key", "ItemKey10", {.mirror = "ringBox/key"});
  }

  Views inBox(const std::string& name) const { return here(name) + inScene("ringBox/" + name); }
};

// The cake: the first tap wipes the icing off a piece of the jigsaw, and the second takes it.
struct CloseupRoom10_6 : CloseupOf<10, 6> {
  CloseupRoom10_6() {
    onTap("btn", [this] {
      mirrored("lump").hide();
      (here("piece") + inScene("cakePiece") + mirrored("smear")).show();
      FXSounds::doPlay("Marker");
      here("btn").unhook();
      pickUp("piece", "ItemPiece310", {.hotspot = "btn", .mirror = "cakePiece"});
    });
  }
};

const Registration<Room10, CloseupRoom10_1, CloseupRoom10_2, CloseupRoom10_3, CloseupRoom10_4,
                   CloseupRoom10_5, CloseupRoom10_6, CloseupRoom10_7>
    registration;

}  // namespace
}  // namespace tolvane::room10
