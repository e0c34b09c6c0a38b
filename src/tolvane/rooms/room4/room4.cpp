// Room 4, the classroom: the door's key is in an apple, in the teacher's locked drawer.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room4/shuffle_game.h"
#include "tolvane/ui/inventory.h"

namespace tolvane::room4 {
namespace {

/// The four sums on the note's two sides, with each creature's number from the pond chart.
constexpr auto DRAWER_CODE = "4735";

class Room4 : public RoomOf<Room4, 4> {
 public:
  Room4() : RoomOf(7) {
    addInnerView(note_, [this] {
      Inventory& inventory = *Inventory::_instance;
      if (InventoryItem* item = inventory.currentItem()) inventory.itemSelected(*item);
      removeBackButton();
    });
  }

  /// The note lies beneath the close-ups and takes their back button with it, so they all close.
  void showNote() override {
    if (won()) return;
    goBack();
    returnToScene();
    note_.show();
    addBackButton();
  }

  void hideNote() override {
    if (!note_.visible()) return;
    note_.hide();
    removeBackButton();
  }

 private:
  View& note_ = child("noteCloseup");
};

// The pond chart on the blackboard.
using CloseupRoom4_1 = CloseupOf<4, 1>;

// The teacher's drawer: a wheel lock, and behind it the apple.
class CloseupRoom4_2 : public CloseupOf<4, 2> {
 public:
  CloseupRoom4_2() {
    View& game = zoomIn("btn", "game");
    hook(WheelLock{.wheels = wheelsOf(game),
                   .code = DRAWER_CODE,
                   .sound = "MetalRotate",
                   .buttons = game.numbered("btn", 1, 4),
                   .copies = {wheelsOf(child("nums")), wheelsOf(room().child("nums"))},
                   .solved = [this] { codeReady(); }});
  }

 private:
  static Views wheelsOf(const View& lock) { return lock.numbered("num", 1, 4); }

  void codeReady() {
    FXSounds::doPlay("DoorCreak");
    mirrored("openDrawer", "apple").show();
    after(1s, [this] { here("game").hide(); });
    here("btn").unhook();
    onUse("btn", "ItemBrokenRuler4", [this] { cutApple(); });
  }

  void cutApple() {
    FXSounds::doPlay("AppleCut");
    mirrored("apple").hide();
    mirrored("openApple", "key").show();
    pickUp("key", "ItemKey4", {.from = Point{350, 220}, .hotspot = "btn"});
  }
};

// Your own desk, with a note from a friend.
struct CloseupRoom4_3 : CloseupOf<4, 3> {
  CloseupRoom4_3() { pickUp("note", "ItemNote4", {.from = Point{580, 220}}); }
};

// The picture of tiles, which hangs before the niche with the ruler.
class CloseupRoom4_4 : public CloseupOf<4, 4> {
 public:
  CloseupRoom4_4() {
    game_.setName("game");
    game_.hide();
    zoomIn("mc", "game");
    mirrorTiles();
  }

 private:
  void mirrorTiles() const {
    for (View* picture : here("mc/top") + inScene("pic/top")) game_.copyTo(*picture);
  }

  void gameComplete() {
    game_.hide();
    (here("mc/top") + inScene("pic/top")).hide();
    (here("mc/bottom") + inScene("pic/bottom")).show();
    // While it slides off, the picture still passes over the ruler: let taps through to it.
    child("mc").unhook();
    child("mc").setTakesInput(false);
    child("mc").tween({.x = 575, .y = 55}, 1s, Ease::In);
    room().child("pic").moveTo({620, 363});
    FXSounds::doPlay("HeavySlide");
    pickUp("ruler", "ItemRuler4", {.from = Point{580, 220}});
  }

  ShuffleGame& game_ = make<ShuffleGame>([this] { mirrorTiles(); }, [this] { gameComplete(); });
};

// The dictionary, heavy enough to hold the ruler while it is snapped.
struct CloseupRoom4_5 : CloseupOf<4, 5> {
  CloseupRoom4_5() {
    onUse("book", "ItemRuler4", [this] {
      (here("ruler") + inScene("bookRuler")).show();
      FXSounds::doPlay("RopeCombine");
    });
    const auto snap = [this] {
      here("broken").show();
      FXSounds::doPlay("PlasticBreak");
    };
    pickUp("ruler", "ItemBrokenRuler4",
           {.from = Point{650, 360}, .mirror = "bookRuler/full", .then = snap});
  }
};

// The note, held up to be read. Each side has half of the clue, so it turns as often as wanted.
struct CloseupRoom4_6 : CloseupOf<4, 6> {
  CloseupRoom4_6() {
    seeThrough();
    for (View* side : here("note", "noteBack")) {
      side->onTap([this, side] {
        here("note", "noteBack").show();
        side->hide();
        FXSounds::doPlay("Paper");
      });
    }
  }
};

// The door's lock.
struct CloseupRoom4_7 : CloseupOf<4, 7> {
  CloseupRoom4_7() {
    onUse("btn", "ItemKey4", [this] {
      here("key").show();
      room().showExit();
      FXSounds::doPlay("Unlock");
      Room::playDoorSound();
      room().goBackAfter(1s, *this);
    });
  }
};

const Registration<Room4, CloseupRoom4_1, CloseupRoom4_2, CloseupRoom4_3, CloseupRoom4_4,
                   CloseupRoom4_5, CloseupRoom4_6, CloseupRoom4_7>
    registration;
/// The scene's artwork holds a note of its own, which is the one that is shown.
const engine::Registered<CloseupRoom4_6> noteInScene("CloseupRoom4_6");

}  // namespace
}  // namespace tolvane::room4
