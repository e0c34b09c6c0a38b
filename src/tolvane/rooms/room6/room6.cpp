// Room 6, high school: a slingshot built on a snowboard sends a bowling ball through the door.
#include "tolvane/closeup.h"

namespace tolvane::room6 {
namespace {

/// The frame of the flight at which the ball reaches the door.
constexpr int IMPACT_FRAME = 31;

class Room6 : public RoomOf<Room6, 6> {
 public:
  Room6() : RoomOf(4) {}

  /// Leaves the table for good, and lets the ball fly.
  void shoot() {
    goBack();
    here("closeup_btn_4", "bandInPlace").hide();
    here("bandOnPens").show();
    View& flight = child("ballInPlace");
    flight.raise();
    flight.play();
    watch_ = everyTick([this, &flight] {
      if (flight.frame() < IMPACT_FRAME) return;
      watch_.cancel();
      flight.stop();
      flight.hide();
      breakDoor();
    });
  }

 private:
  void breakDoor() {
    showExit();
    child("openDoor/splinters").play();
    closeup(3).child("openDoor").show();  // The door is in that picture too.
    FXSounds::doPlay("BreakWood");
    playDoorSound();
  }

  Connection watch_;
};

// The shelf: pens, an exercise band, and a key under the hat.
struct CloseupRoom6_1 : CloseupOf<6, 1> {
  CloseupRoom6_1() {
    onTap("btn", [this] { shown("hat") ? moveHat() : takeKey(); });
    pickUp("pens", "ItemPens6", {.hotspot = "btn2"});
    pickUp("band", "ItemBand6", {.hotspot = "btnBand"});
  }

  void moveHat() const {
    mirrored("hat").hide();
    mirrored("hiddenHat").show();
    FXSounds::doPlay("Collect");
  }

  void takeKey() const {
    (here("btn") + mirrored("key")).hide();
    give("ItemKey6", "key");
  }
};

// The desk, with a knife in its locked drawer.
struct CloseupRoom6_2 : CloseupOf<6, 2> {
  CloseupRoom6_2() {
    onUse("btn", "ItemKey6", [this] {
      mirrored("openDrawer").show();
      FXSounds::doPlay("Unlock");
      FXSounds::delayedPlay(*this, 0.5s, "HeavySlide");
      pickUp("openDrawer/knife", "ItemKnife6", {.hotspot = "btn"});
    });
  }
};

// The corner, with the ball and the snowboard.
struct CloseupRoom6_3 : CloseupOf<6, 3> {
  CloseupRoom6_3() {
    pickUp("ball", "ItemBall6");
    pickUp("snowboard", "ItemSnowboard6", {.hotspot = "btn"});
  }
};

// The table, on which the slingshot is built in the order that the notebook shows.
class CloseupRoom6_4 : public CloseupOf<6, 4> {
 public:
  CloseupRoom6_4() {
    pickUp("screw", "ItemCorkscrew6", {.hotspot = "screwBtn"});
    onTap("bigBtn", [this] { advance(); });
  }

 private:
  enum class Stage { Empty, Board, Holes, Pens, Band, Loaded, Fired };

  void advance() {
    switch (stage_) {
      case Stage::Empty:
        if (useUp("ItemSnowboard6")) reach(Stage::Board, "board", "boardOnTable", "PlaceCardboard");
        break;
      case Stage::Board:
        if (useUp("ItemCorkscrew6")) reach(Stage::Holes, "holes", "holesInBoard", "CutCardboard");
        break;
      case Stage::Holes:
        if (useUp("ItemPens6")) reach(Stage::Pens, "pens", "pensOnBoard", "WoodStump");
        break;
      case Stage::Pens:
        if (useUp("ItemBandCut6")) reach(Stage::Band, "bands", "bandOnPens", "MetalRotate");
        break;
      case Stage::Band:
        if (useUp("ItemBall6")) load();
        break;
      case Stage::Loaded:
        stage_ = Stage::Fired;
        Room6::_instance->shoot();
        break;
      case Stage::Fired: break;
    }
  }

  void reach(Stage stage, std::string_view picture, std::string_view mirror, const char* sound) {
    stage_ = stage;
    (here(picture) + inScene(mirror)).show();
    FXSounds::doPlay(sound);
  }

  void load() {
    (here("bands") + inScene("bandOnPens")).hide();
    inScene("ballInPlace").show();
    reach(Stage::Loaded, "bandBig", "bandInPlace", "HeavySlide");
  }

  Stage stage_ = Stage::Empty;
};

const Registration<Room6, CloseupRoom6_1, CloseupRoom6_2, CloseupRoom6_3, CloseupRoom6_4>
    registration;

}  // namespace
}  // namespace tolvane::room6
