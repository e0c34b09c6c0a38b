// Room 13, the jungle prison: a ladder to mend, a totem to unlock, and a machete for the door.
#include <array>

#include "tolvane/closeup.h"
#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/rooms/room13/line_puzzle.h"

namespace tolvane::room13 {
namespace {

/// White, yellow, red, green and blue, clockwise from up. The note about the totem gives each dial
/// a beast, and the river stone shows where the fish, lizard, snake, frog and turtle are heading.
constexpr std::array<double, 5> DIAL_ANGLES{180, -90, 90, 0, -90};
constexpr int PLANKS = 6;

struct Room13 : RoomOf<Room13, 13> {
  Room13() : RoomOf(8) {}
};

// The table: two notes, two sticks, and the box that holds the knife.
class CloseupRoom13_1 : public CloseupOf<13, 1> {
 public:
  CloseupRoom13_1() {
    zoomIn("boxBtn", "boxPuzzle");
    zoomIn("note1", "paper1");
    zoomIn("note2", "paper2");
    pickUp("wood1", "ItemWood113", {.from = quarterInto("wood1")});
    pickUp("wood2", "ItemWood213", {.from = quarterInto("wood2")});
    hookLinePuzzle(
        child("boxPuzzle/cont"), [this] { openBox(); }, mirrored("boxClosed"));
    pickUp("boxPuzzle/knife", "ItemKnife13", {.then = [this] { mirrored("knife").hide(); }});
  }

 private:
  Point quarterInto(std::string_view path) const {
    const Rect area = child(path).stageBounds();
    return area.origin() + Point{area.width, area.height} * 0.25;
  }

  void openBox() {
    (here("boxPuzzle/cont") + mirrored("boxClosed")).hide();
    (here("boxPuzzle/knife") + mirrored("knife")).show();
    FXSounds::doPlay("WoodStump");
  }
};

// The floor, which is of no more interest once it is bare.
struct CloseupRoom13_2 : CloseupOf<13, 2> {
  CloseupRoom13_2() {
    const auto taken = [this] {
      inScene("closeup_btn_2").setVisible(here("dials", "ladder").anyVisible());
    };
    pickUp("dials", "ItemDials13", {.mirror = "dialsGround", .then = taken});
    pickUp("ladder", "ItemBrokenLadder13", {.then = taken});
  }
};

// The place for the ladder.
struct CloseupRoom13_3 : CloseupOf<13, 3> {
  CloseupRoom13_3() {
    onTap("ladderBtn", [this] {
      if (shown("ladderPlaced")) return room().switchToCloseup(4);
      if (!useUp("ItemLadder13")) return;
      (mirrored("ladderPlaced") + inScene("closeup_btn_4")).show();
      inScene("closeup_btn_3").hide();
      FXSounds::doPlay("WoodStump");
    });
  }
};

// The loft: a blade and the white dial are hidden among the coconuts.
struct CloseupRoom13_4 : CloseupOf<13, 4> {
  CloseupRoom13_4() {
    onUse("cocoBtn", "ItemKnife13", [this] {
      (mirrored("coconuts") + here("cocoBtn")).hide();
      (mirrored("boxOpen", "blade") + here("whiteDial") + inScene("loftDial")).show();
      FXSounds::doPlay("BreakWood");
    });
    pickUp("blade", "ItemBlade13");
    pickUp("whiteDial", "ItemWhiteDial13", {.mirror = "loftDial"});
  }
};

// The totem's lock.
class CloseupRoom13_5 : public CloseupOf<13, 5> {
 public:
  CloseupRoom13_5() {
    const Views white = here("whiteDial");
    const Views set = here("yellowDial", "redDial", "greenDial", "blueDial");
    onUse("dialsBtn", "ItemDials13", [this, set] { insert(set + inScene("dials")); });
    onUse("dialsBtn", "ItemWhiteDial13", [this] { insert(mirrored("whiteDial")); });
    hook(TurningTiles{.tiles = white + set,
                      .sound = "MetalRotate",
                      .goal = {DIAL_ANGLES.begin(), DIAL_ANGLES.end()},
                      .duration = 0.4s,
                      .copy = inScene("whiteDial", "dials/yellowDial", "dials/redDial",
                                      "dials/greenDial", "dials/blueDial"),
                      .solved = [this] {
                        after(0.4s, [this, back = room().stepBackFrom(*this)] { openTotem(back); });
                      }});
  }

 private:
  void insert(const Views& dials) {
    dials.show();
    FXSounds::doPlay("Insert");
    if (here("whiteDial", "redDial").allVisible()) here("dialsBtn").hide();
  }

  void openTotem(const Room::StepBack& back) {
    back();
    inScene("rope").show();
    (inScene("closed") + Views::of(room().closeup(7), "closed")).hide();
    FXSounds::doPlay("WoodStump");
  }
};

// The river stone, which is only to be looked at.
struct CloseupRoom13_6 : CloseupOf<13, 6> {};

// The totem's box, whose lid lies over the rope.
struct CloseupRoom13_7 : CloseupOf<13, 7> {
  CloseupRoom13_7() { pickUp("rope", "ItemRope13"); }
};

// The door.
class CloseupRoom13_8 : public CloseupOf<13, 8> {
 public:
  CloseupRoom13_8() {
    onTap("doorBtn", [this] {
      if (hacked_ == PLANKS) return room().roomReady(false);
      if (selected("ItemMachete13")) hack();
    });
  }

 private:
  void hack() {
    FXSounds::doPlay("RopeCombine");
    mirrored("doorClosed/p" + std::to_string(++hacked_)).hide();
    if (hacked_ < PLANKS) return;
    mirrored("doorClosed").hide();
    useUp("ItemMachete13");
  }

  int hacked_ = 0;
};

const Registration<Room13, CloseupRoom13_1, CloseupRoom13_2, CloseupRoom13_3, CloseupRoom13_4,
                   CloseupRoom13_5, CloseupRoom13_6, CloseupRoom13_7, CloseupRoom13_8>
    registration;

}  // namespace
}  // namespace tolvane::room13
