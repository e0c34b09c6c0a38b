// Room 11, the office: out through a hole in the window, and down a cable.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"

namespace tolvane::room11 {
namespace {

/// The morale chart's readings for the days over the wheels: Thursday, Monday, Friday, Tuesday.
constexpr auto DIGIT_CODE = "4295";
/// The name of the billboard's yacht, in the near view of the photo.
constexpr auto LETTER_CODE = "SAGA";
constexpr std::string_view LETTERS = "VGMAKBSTJWO";

struct Room11 : RoomOf<Room11, 11> {
  Room11() : RoomOf(9) {}
};

// The window: a hole is cut, and its sharp edge padded for the cable.
class CloseupRoom11_1 : public CloseupOf<11, 1> {
 public:
  CloseupRoom11_1() {
    onTap("btn", [this] { advance(); });
  }

  void hangCable() {
    mirrored("cableHung").show();
    layCable();
  }

 private:
  void advance() {
    if (!shown("cutWindow")) {
      if (!useUp("ItemToolReady11")) return;
      mirrored("cutWindow").show();
      FXSounds::doPlay("CutGlass");
    } else if (!shown("fabric")) {
      if (!useUp("ItemCutOut11")) return;
      mirrored("fabric").show();
      layCable();
      FXSounds::doPlay("RopeCombine");
    } else if (shown("cableHung")) {
      room().roomReady(false);
    }
  }

  /// The cable's free end waits on the sill until the edge is padded.
  void layCable() {
    if (!shown("cableHung")) return;
    mirrored("circleCable").setVisible(!shown("fabric"));
    mirrored("cableOut").setVisible(shown("fabric"));
  }
};

// The plan of the escape, and the pen.
struct CloseupRoom11_2 : CloseupOf<11, 2> {
  CloseupRoom11_2() { pickUp("pen", "ItemPen11"); }
};

// The top drawer: a lock of digits, and behind it the ring and the camera.
class CloseupRoom11_3 : public CloseupOf<11, 3> {
 public:
  CloseupRoom11_3() {
    hook(WheelLock{.wheels = numbered("d", 1, 4),
                   .code = DIGIT_CODE,
                   .sound = "Buttons",
                   .copies = {room().numbered("d", 1, 4)},
                   .solved = [this] { after(0.4s, [this] { slideOpen(); }); }});
    pickUp("ringBtn", "ItemRing11", {.mirror = "openTopDrawer/ring"});
    pickUp("cameraBtn", "ItemCamera11", {.mirror = "openTopDrawer/camera"});
  }

 private:
  void slideOpen() {
    here("open", "ringBtn", "cameraBtn").show();
    (inScene("openTopDrawer") + Views::of(room().closeup(8), "topOpen")).show();
    FXSounds::doPlay("Blinds");
  }
};

// The chair, which gives up a piece of its padding.
struct CloseupRoom11_4 : CloseupOf<11, 4> {
  CloseupRoom11_4() {
    onUse("cutBtn", "ItemKnife11", [this] {
      mirrored("cutOut").show();
      give("ItemCutOut11", "cutBtn");
      FXSounds::doPlay("CutCardboard");
    });
  }
};

// The morale chart, and the heavy stapler that breaks the diamond out of the ring.
class CloseupRoom11_5 : public CloseupOf<11, 5> {
 public:
  CloseupRoom11_5() {
    onTap("btn", [this] {
      switch (state_) {
        case State::Empty: return placeRing();
        case State::RingPlaced: return crackRing();
        case State::Cracked: return takeDiamond();
      }
    });
  }

 private:
  enum class State { Empty, RingPlaced, Cracked };

  Views wholeRing() const { return here("ringPlaced2") + inScene("ringDown"); }

  void placeRing() {
    if (!useUp("ItemRing11")) return;
    wholeRing().show();
    FXSounds::doPlay("PlaceCardboard");
    state_ = State::RingPlaced;
  }

  void crackRing() {
    wholeRing().hide();
    mirrored("ringPlaced", "diamondCracked").show();
    FXSounds::doPlay("WoodStump");
    state_ = State::Cracked;

    View& arm = child("arm");
    const double raised = arm.rotation();
    arm.setRotation(0);
    arm.tween({.rotation = raised}, 0.5s, Ease::In);
  }

  void takeDiamond() {
    mirrored("diamondCracked").hide();
    give("ItemDiamond11", "diamondCracked");
    here("btn").unhook();
  }

  State state_ = State::Empty;
};

// The billboard across the street, to be photographed once: its viewfinder turns to a tick.
class CloseupRoom11_6 : public CloseupOf<11, 6> {
 public:
  CloseupRoom11_6() {
    onUse("btn", "ItemCamera11", [this] {
      here("btn").hide();
      mirrored("viewfinder").hide();
      mirrored("snapped").show();
      View& flash = child("fotoEffect");
      flash.tween({.alpha = 1}, 0.2s, Ease::Out, [&flash] { flash.tween({.alpha = 0}, 0.15s); });
      give("ItemCamera11", "btn");
      FXSounds::doPlay("CameraShot");
    });
  }

  bool fotoTaken() const { return !shown("btn"); }
};

// The computer, which shows the photo once the camera is in its dock, and the tape.
class CloseupRoom11_7 : public CloseupOf<11, 7> {
 public:
  CloseupRoom11_7() {
    pickUp("tixo", "ItemTape11");
    zoomIn("puzzleBtn", "screen");
    onTap("cameraBtn", [this] { dockCamera(); });
    onTap("screen/outBtn", [this] { toggleZoom(); });
  }

 private:
  void dockCamera() {
    if (!room().closeup<CloseupRoom11_6>().fotoTaken() || !useUp("ItemCamera11")) return;
    here("cameraBtn").hide();
    here("cameraPlaced", "screen/zoomOut", "screen/inBtn", "screen/outBtn").show();
    inScene("camera").show();
    mirrored("zoomedOut").show();
    FXSounds::doPlay("PlaceCardboard");
  }

  void toggleZoom() {
    FXSounds::doPlay("Buttons");
    const bool closer = shown("screen/inBtn");
    here("screen/inBtn").setVisible(!closer);
    (here("screen/zoomIn") + mirrored("zoomedIn")).setVisible(closer);
  }
};

// The lower drawer: a lock of letters, and behind it the knife and the cable.
class CloseupRoom11_8 : public CloseupOf<11, 8> {
 public:
  CloseupRoom11_8() {
    hook(WheelLock{.wheels = child("screen").numbered("d", 1, 4),
                   .code = LETTER_CODE,
                   .sound = "Buttons",
                   .alphabet = LETTERS,
                   .copies = {room().numbered("letter", 1, 4)},
                   .solved = [this] { after(0.3s, [this] { slideOpen(); }); }});
    pickUp("knife", "ItemKnife11", {.mirror = "openDrawer/knife"});
    pickUp("cableBtn", "ItemCable11", {.mirror = "openDrawer/cable", .then = [] {
                                         Views::of(room().closeup(3), "lowOpen/cable").hide();
                                       }});
  }

 private:
  void slideOpen() {
    FXSounds::doPlay("Blinds");
    here("screen").hide();
    here("open", "knife", "cableBtn").show();
    (inScene("openDrawer") + Views::of(room().closeup(3), "lowOpen")).show();
  }
};

// The anchor on the pillar, to which the cable is tied.
struct CloseupRoom11_9 : CloseupOf<11, 9> {
  CloseupRoom11_9() {
    onUse("cableBtn", "ItemCable11", [this] {
      FXSounds::doPlay("RopeCombine");
      here("cableBtn").hide();
      (here("cable") + Views::of(room().closeup(6), "cable")).show();
      room().closeup<CloseupRoom11_1>().hangCable();
    });
  }
};

const Registration<Room11, CloseupRoom11_1, CloseupRoom11_2, CloseupRoom11_3, CloseupRoom11_4,
                   CloseupRoom11_5, CloseupRoom11_6, CloseupRoom11_7, CloseupRoom11_8,
                   CloseupRoom11_9>
    registration;

}  // namespace
}  // namespace tolvane::room11
