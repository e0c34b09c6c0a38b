// Room 12, the falling plane: out through a window shot open, under a bag on a rope.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room12/circuit_puzzle.h"

namespace tolvane::room12 {
namespace {

/// The figures that the track draws on the seat's flight map, from the flag to the plane.
constexpr auto CASE_CODE = "3862";

struct Room12 : RoomOf<Room12, 12> {
  Room12() : RoomOf(5) {}
};

// The crowbar, and the laced curtain that hides the bag.
struct CloseupRoom12_1 : CloseupOf<12, 1> {
  CloseupRoom12_1() {
    pickUp("crowbar", "ItemCrowbar12", {.from = Point{675, 285}});
    onUse("btn", "ItemKnife12", [this] {
      (here("btn") + inScene("lacedCurtain")).hide();
      mirrored("bag", "curtain").show();
      FXSounds::doPlay("PlaceCardboard");
      FXSounds::delayedPlay(*this, 0.5s, "Paper");
    });
    pickUp("bag", "ItemBag12", {.from = Point{460, 280}});
  }
};

// The seat ahead: the flight map and the coin.
struct CloseupRoom12_2 : CloseupOf<12, 2> {
  CloseupRoom12_2() { pickUp("coin", "ItemCoin12", {.from = Point{395, 285}}); }
};

// The cabinet, whose knob turns with the coin, and the case with the gun.
class CloseupRoom12_3 : public CloseupOf<12, 3> {
 public:
  CloseupRoom12_3() {
    zoomIn("knobBtn", "puzzle", Trigger::Press);
    onPress("puzzle/btn", [this] { shown("puzzle/coin") ? turnKnob() : insertCoin(); });

    zoomIn("caseBtn", "puzzle2", Trigger::Press);
    hook(WheelLock{.wheels = child("puzzle2").numbered("num", 1, 4),
                   .code = CASE_CODE,
                   .sound = "Click",
                   .trigger = Trigger::Press,
                   .solved = [this] {
                     here("caseBtn").hide();
                     after(1s, [this] { openCase(); });
                   }});
  }

 private:
  void insertCoin() {
    if (!useUp("ItemCoin12")) return;
    here("puzzle/coin").show();
    FXSounds::doPlay("Click");
  }

  void turnKnob() {
    FXSounds::doPlay("Unlock");
    child("puzzle/coin").tween({.rotation = 90}, 1s, Ease::InOut);
    child("puzzle/knob").tween({.rotation = 90}, 1s, Ease::InOut, [this] { openCabinet(); });
  }

  void openCabinet() {
    here("puzzle", "knobBtn").hide();
    (here("opened", "caseBtn") + inScene("openCabinet")).show();
  }

  void openCase() {
    here("puzzle2").hide();
    mirrored("briefcaseOpened", "gun").show();
    FXSounds::doPlay("Unlock");
    onPress("briefcaseOpened", [this] {
      here("briefcaseOpened").unhook();
      mirrored("gun").hide();
      give("ItemGun12", Point{465, 350});
    });
  }
};

// The window: shot open, it is the way out.
struct CloseupRoom12_4 : CloseupOf<12, 4> {
  CloseupRoom12_4() {
    onUse("btn", "ItemGunLoaded12", [this] {
      here("btn").hide();
      (here("broken") + inScene("window")).show();
      FXSounds::doPlay("HugeExplosion");
      room().playLoop("Wind");
    });
    onUse("broken", "ItemBagRope12", [] { room().roomReady(false); });
  }
};

// The shaft: under its lid the circuit board, and under that the bullets, the rope and the knife.
class CloseupRoom12_5 : public CloseupOf<12, 5> {
 public:
  CloseupRoom12_5() {
    onUse("shaft", "ItemCrowbar12", [this] {
      mirrored("shaft").hide();
      CircuitPuzzle(child("puzzle"))
          .init([this] { puzzleDone(); }, CircuitPuzzle(inScene("shaftCircuit")[0]));
      FXSounds::doPlay("HeavyIron");
    });
    pickUp("bullets", "ItemBullets12", {.from = Point{365, 235}});
    pickUp("rope", "ItemRope12", {.from = Point{460, 360}});
    pickUp("knife", "ItemKnife12", {.from = Point{325, 185}});
  }

 private:
  void puzzleDone() {
    (here("puzzle", "puzzleBg") + inScene("shaftCircuit")).hide();
    here("bullets", "rope", "knife").show();
    FXSounds::doPlay("WoodStump");
  }
};

const Registration<Room12, CloseupRoom12_1, CloseupRoom12_2, CloseupRoom12_3, CloseupRoom12_4,
                   CloseupRoom12_5>
    registration;

}  // namespace
}  // namespace tolvane::room12
