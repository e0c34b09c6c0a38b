// Room 18, the sinking car: the mended GPS shows how to open the locker with the knife, and the
// knife leads to the hammer that breaks the window.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room18/hop_puzzle.h"
#include "tolvane/rooms/room18/key_lock.h"
#include "tolvane/rooms/room18/tile_transfer.h"
#include "tolvane/rooms/room18/timing_bar.h"
#include "tolvane/ui/inventory.h"

namespace tolvane::room18 {
namespace {

/// What the dashboard's dials read, in the order of the signs over the GPS's wheels: battery,
/// water, oil, fuel, lamp and heat.
constexpr auto GPS_CODE = "496173";

struct Room18 : RoomOf<Room18, 18> {
  Room18() : RoomOf(7) {}
};

// The dashboard: the dials, the tape, and the hammer behind cardboard and a grille.
class CloseupRoom18_1 : public CloseupOf<18, 1> {
 public:
  CloseupRoom18_1() {
    zoomIn("cameraView/ironweb", "backPuzzle", Trigger::Press);
    zoomIn("cameraButton", "cameraView", Trigger::Press);
    zoomIn("btn", "codeZoom", Trigger::Press);
    pickUp("tape", "ItemTape18", {.trigger = Trigger::Press});
    onUse(
        "cameraView/cameraCover", "ItemKnife18", [this] { cutCover(); }, Trigger::Press);
    pickUp("cameraView/hammer", "ItemHammer18",
           {.trigger = Trigger::Press, .then = [this] { mirrored("hammer").hide(); }});
  }

 private:
  /// A part of the cubbyhole, in all three pictures of it.
  Views cubby(const std::string& part) const { return mirrored(part) + here("cameraView/" + part); }
  Views miniatures() const { return mirrored("puzzleSmall") + here("cameraView/cameraPuzzle"); }

  void cutCover() const {
    cubby("cameraCover").hide();
    (cubby("removed") + cubby("ironweb") + miniatures()).show();
    FXSounds::doPlay("CutCardboard");
  }

  void openGrille() const {
    (here("backPuzzle") + cubby("ironweb") + miniatures()).hide();
    cubby("hammer").show();
    FXSounds::doPlay("HeavySlide");
  }

  HopPuzzle puzzle_{child("backPuzzle"), miniatures(),
                    [this] { after(0.5s, [this] { openGrille(); }); }};
};

// The sun visor.
struct CloseupRoom18_2 : CloseupOf<18, 2> {
  CloseupRoom18_2() { pickUp("key", "ItemKey18", {.trigger = Trigger::Press}); }
};

// The glove box, with the coin inside.
class CloseupRoom18_3 : public CloseupOf<18, 3> {
 public:
  CloseupRoom18_3() {
    innerView("puzzle");
    onPress("btn", [this] {
      if (!selected("ItemKey18")) return;
      here("puzzle").show();
      FXSounds::doPlay("Click");
    });
    pickUp("coin", "ItemCoin18", {.trigger = Trigger::Press});
  }

 private:
  void unlock() {
    Inventory::_instance->removeItemOfType("ItemKey18");
    here("btn").hide();
    after(1s, [this] {
      here("puzzle").hide();
      (here("open") + inScene("glovebox") + mirrored("coin")).show();
      FXSounds::doPlay("Unlock");
    });
  }

  KeyLock lock_{child("puzzle"), [this] { unlock(); }};
};

// The GPS: static, then the code, then the search for satellites, and at last the tiles' order.
class CloseupRoom18_5 : public CloseupOf<18, 5> {
 public:
  CloseupRoom18_5() {
    hook(WheelLock{.wheels = child("stage1").numbered("d", 1, 6),
                   .code = GPS_CODE,
                   .sound = "Buttons",
                   .trigger = Trigger::Press,
                   .copies = {room().child("gpsPass").numbered("d", 1, 6)},
                   .solved = [this] {
                     (here("stage1/accepted") + inScene("gpsPass/accepted")).show();
                     after(0.5s, [this] { search(); });
                   }});
  }

  void switchOn() const {
    mirrored("leak", "staticScreen").hide();
    codeScreen().show();
  }

 private:
  Views codeScreen() const { return here("stage1") + inScene("gpsPass"); }
  Views searchScreen() const { return here("puzzle") + inScene("gpsPuzzle"); }

  void search() {
    codeScreen().hide();
    searchScreen().show();
    FXSounds::doPlay("Click");
    bar_.startPuzzle();
  }

  void showJourney() const {
    searchScreen().hide();
    (here("complete") + inScene("gpsComplete")).show();
    FXSounds::doPlay("Victory");
  }

  TimingBar bar_{child("puzzle"), room().child("gpsPuzzle"),
                 [this] { after(0.5s, [this] { showJourney(); }); }};
};

// The fuse box: the taped coin stops the leak and stands in for the GPS's fuse.
struct CloseupRoom18_4 : CloseupOf<18, 4> {
  CloseupRoom18_4() {
    onUse(
        "btn", "ItemCoinTape18", [this] { mend(); }, Trigger::Press);
  }

  void mend() const {
    (here("coin") + inScene("coinFix")).show();
    here("leak").hide();
    room().closeup<CloseupRoom18_5>().switchOn();
    FXSounds::doPlay("Wires");
  }
};

// The side window, which is the way out.
struct CloseupRoom18_6 : CloseupOf<18, 6> {
  CloseupRoom18_6() {
    onUse(
        "btn", "ItemHammer18", [this] { smash(); }, Trigger::Press);
    onPress("door_open", [] { room().roomReady(false); });
  }

  void smash() const {
    (here("door_open") + mirrored("windowCracked")).show();
    (here("btn") + inScene("sticker")).hide();
    FXSounds::doPlay("HugeExplosion");
    Room::playDoorSound();
  }
};

// The pedals: under the mat is the locker with the knife.
class CloseupRoom18_7 : public CloseupOf<18, 7> {
 public:
  CloseupRoom18_7() {
    onTap("floorMat", [this] {
      mirrored("floorMat").hide();
      mirrored("rolledMat").show();
      FXSounds::doPlay("Paper");
    });
    zoomIn("puzzleBtn", "puzzle");
    pickUp("knife", "ItemKnife18");
  }

 private:
  Views miniatures() const { return here("puzzleSmall") + inScene("pedalPuzzle"); }

  void openLocker() {
    (miniatures() + here("puzzleBtn", "puzzleBack") + inScene("pedalBack")).hide();
    here("knife").show();
    FXSounds::doPlay("Unlock");
    after(1s, [this] { here("puzzle").hide(); });
  }

  TileTransfer puzzle_{child("puzzle"), miniatures(), [this] { openLocker(); }};
};

const Registration<Room18, CloseupRoom18_1, CloseupRoom18_2, CloseupRoom18_3, CloseupRoom18_4,
                   CloseupRoom18_5, CloseupRoom18_6, CloseupRoom18_7>
    registration;

}  // namespace
}  // namespace tolvane::room18
