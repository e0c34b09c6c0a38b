// Room 16, the apartment: a knife from the vacuum cabinet, water for the fire, and a key card.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room16/order_panel.h"
#include "tolvane/rooms/room16/slide_puzzle.h"

namespace tolvane::room16 {
namespace {

constexpr int HUB = 10;
const std::vector<int> BRANCHES{1, 6, 8, 9};

/// The television's nine steps: cup, car, phone, plane, sun, gem, martini, note, moon.
constexpr KeyOrder::Keys CABINET_ORDER{7, 4, 1, 6, 3, 9, 2, 8, 5};
/// How many of each shape the painting has, in the order of the note in the sofa.
constexpr auto DISPENSER_CODE = "35264";

class Room16 : public RoomOf<Room16, 16> {
 public:
  Room16() : RoomOf(10) { setHub(HUB, BRANCHES); }
};

template <int K>
class ApartmentCloseup : public CloseupOf<16, K> {
 protected:
  /// Here, in the hub and in the scene. The hub is built last, so this is not for constructors.
  Views everywhere(std::string_view path) const {
    return this->mirrored(path) + Views::of(this->room().closeup(HUB), path);
  }

  /// Follows each of the knife's two cuts, and takes it away after the second.
  static void finishCut() {
    if (Closeup::inScene("displayCuts", "cutOut").allVisible()) Closeup::useUp("ItemKnife16");
    FXSounds::doPlay("CutCardboard");
  }
};

// The blue sofa, with the remote control under its cushions.
struct CloseupRoom16_1 : ApartmentCloseup<1> {
  CloseupRoom16_1() {
    onTap("cushions", [this] {
      everywhere("cushions").hide();
      everywhere("cushionsAside").show();
      FXSounds::doPlay("Paper");
    });
    pickUp("remote", "ItemRemote16", {.then = [this] { everywhere("remote").hide(); }});
  }
};

// The television: the remote switches it on, and the knife cuts two lenses out of its picture.
struct CloseupRoom16_2 : ApartmentCloseup<2> {
  CloseupRoom16_2() {
    View& display = child("display");
    display.onTap([this, &display] {
      if (useUp("ItemRemote16")) {
        display.setAlpha(1);
        inScene("tvDisplay").show();
        FXSounds::doPlay("TVON");
      } else if (display.alpha() > 0 && selected("ItemKnife16")) {
        display.unhook();
        (here("cut1") + inScene("displayCuts")).show();
        give("ItemCuts16", "cut1");
        finishCut();
      }
    });
  }
};

// The vacuum cabinet, which keeps the knife behind a panel of nine keys.
class CloseupRoom16_3 : public ApartmentCloseup<3> {
 public:
  CloseupRoom16_3() {
    innerView("panel", [this] { panel_.reset(); });
    onTap("panelBtn", [this] {
      here("panel").show();
      FXSounds::doPlay("Click");
    });
    pickUp("knife", "ItemKnife16");
  }

 private:
  void unseal() {
    (here("panelBtn") + mirrored("sealedCover")).hide();
    mirrored("openCover", "greenButtons", "knife").show();
    FXSounds::doPlay("CompressedAir");
    after(0.2s, [this] { here("panel").hide(); });
  }

  OrderPanel panel_{child("panel"), CABINET_ORDER, [this] { unseal(); }};
};

// The mustard sofa, with a note and a mug sewn into it.
struct CloseupRoom16_4 : ApartmentCloseup<4> {
  CloseupRoom16_4() {
    onTap("cutBtn", [this] {
      if (!selected("ItemKnife16")) return;
      mirrored("cutBtn").hide();
      mirrored("cutOut", "hint", "sofaMug").show();
      finishCut();
    });
    pickUp("sofaMug", "ItemMug16");
  }
};

// The dinner table, with glasses that have no lenses.
struct CloseupRoom16_5 : ApartmentCloseup<5> {
  CloseupRoom16_5() { pickUp("glasses", "ItemGlasses16"); }
};

// The painting.
struct CloseupRoom16_6 : ApartmentCloseup<6> {};

// The fireplace: behind the fire a sliding picture, and behind that the key card.
class CloseupRoom16_7 : public ApartmentCloseup<7> {
 public:
  CloseupRoom16_7() {
    onUse("fireBtn", "ItemMugFull16", [this] {
      (here("fireBtn") + mirrored("fire")).hide();
      mirrored("flameHidden", "puzzle").show();
      FXSounds::doPlay("ExtinguishFlames");
    });
    zoomIn("puzzle", "panel");
    pickUp("card", "ItemCard16");
  }

 private:
  void openBox() {
    (here("panel") + mirrored("puzzle")).hide();
    mirrored("box", "card").show();
    FXSounds::doPlay("HeavySlide");
  }

  SlidePuzzle puzzle_{child("panel"), mirrored("puzzle"), [this] {
                        here("panel/whole").show();
                        after(0.5s, [this] { openBox(); });
                      }};
};

// The water dispenser, whose lock can be read only through 3-D glasses.
class CloseupRoom16_8 : public ApartmentCloseup<8> {
 public:
  CloseupRoom16_8() {
    onTap("panelBtn", [this] { pushPanel(); });
    onTap("glassBtn", [this] { touchTray(); });
    onUse("dispencer/glassesBtn", "ItemGlassesReady16", [this] {
      here("dispencer/glassesBtn").hide();
      here("dispencer/glasses", "dispencer/blurred", "dispencer/buttons").show();
      everywhere("clippedOn").show();
      FXSounds::doPlay("RopeCombine");
    });
    hook(WheelLock{.wheels = child("dispencer/buttons").numbered("d", 1, 5),
                   .code = DISPENSER_CODE,
                   .sound = "Buttons",
                   .solved = [this] { unlock(); }});
  }

 private:
  void unlock() {
    everywhere("unlocked").show();
    FXSounds::doPlay("Success");
    after(0.4s, [this] { lock_.hide(); });
  }

  void pushPanel() {
    if (!shown("unlocked")) {
      lock_.show();
      FXSounds::doPlay("Click");
    } else if (shown("glass")) {
      everywhere("glass").hide();
      everywhere("fullGlass").show();
      FXSounds::doPlay("Water");
    }
  }

  void touchTray() {
    if (useUp("ItemMug16")) {
      everywhere("glass").show();
      FXSounds::doPlay("WoodStump");
    } else if (shown("fullGlass")) {
      (everywhere("fullGlass") + here("glassBtn")).hide();
      give("ItemMugFull16", "fullGlass");
    }
  }

  View& lock_ = innerView("dispencer");
};

// The card reader.
struct CloseupRoom16_9 : ApartmentCloseup<9> {
  CloseupRoom16_9() {
    onUse("cardBtn", "ItemCard16", [this] {
      here("card").show();
      here("cardBtn").hide();
      FXSounds::doPlay("Unlock");
      after(0.4s, [this, back = room().stepBackFrom(*this)] { openDoor(back); });
    });
  }

  void openDoor(const Room::StepBack& back) const {
    (here("green") + inScene("door_open", "doorPanel")).show();
    back(2);  // To the hub, and on to the scene.
    inScene("closeup_btn_10").hide();
    Room::playDoorSound();
  }
};

// The hub: the corner by the door, with the blue sofa, the painting, the dispenser and the reader.
struct CloseupRoom16_10 : ApartmentCloseup<HUB> {
  CloseupRoom16_10() {
    for (const int number : BRANCHES) {
      child("c", number).onTap([number] {
        room().goBack();
        room().showCloseup(number);
        FXSounds::doPlay("Click");
      });
    }
  }
};

const Registration<Room16, CloseupRoom16_1, CloseupRoom16_2, CloseupRoom16_3, CloseupRoom16_4,
                   CloseupRoom16_5, CloseupRoom16_6, CloseupRoom16_7, CloseupRoom16_8,
                   CloseupRoom16_9, CloseupRoom16_10>
    registration;

}  // namespace
}  // namespace tolvane::room16
