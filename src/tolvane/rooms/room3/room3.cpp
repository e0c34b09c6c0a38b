// Room 3, the kindergarten: three chalks give the cabinet's code, and its toy opens the dolls'
// house in which the garden door's key is caged.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room3/unblock_game.h"

namespace tolvane::room3 {
namespace {

/// The butterflies, birds, cats and snails on the blackboard, once all three chalks have been used.
constexpr auto CABINET_CODE = "3524";

struct Room3 : RoomOf<Room3, 3> {
  Room3() : RoomOf(6) {}
};

// The cabinet, with the wooden cockerel inside.
class CloseupRoom3_1 : public CloseupOf<3, 1> {
 public:
  CloseupRoom3_1() {
    hook(WheelLock{.wheels = digitsOf(*this),
                   .code = CABINET_CODE,
                   .sound = "Buttons",
                   .copies = {digitsOf(room())},
                   .solved = [this] { unlock(); }});
    pickUp("toy", "ItemToy3", {.from = Point{460, 340}});
  }

 private:
  static Views digitsOf(const View& view) { return view.child("nums").numbered("num", 0, 3); }

  void unlock() {
    for (View* digit : digitsOf(*this) + digitsOf(room())) {
      dynamic_cast<TextField&>(*digit).setColor(Color::rgb(0x00ff00));
    }
    after(1s, [this] {
      FXSounds::doPlay("HeavySlide");
      mirrored("cabinetOpen", "toy").show();
    });
  }
};

// No hotspot leads to these two.
struct CloseupRoom3_2 : CloseupOf<3, 2> {};
struct CloseupRoom3_3 : CloseupOf<3, 3> {};

// The dolls' house: the cockerel unlatches its front, and the board inside frees the key.
class CloseupRoom3_4 : public CloseupOf<3, 4> {
 public:
  CloseupRoom3_4() {
    pickUp("chalk", "ItemChalkPink3",
           {.from = Point{630, 465}, .hotspot = "btn1", .mirror = "chalkPink"});
    pickUp("key", "ItemKey3", {.from = Point{280, 360}});
    onTap("btn2", [this] { houseTapped(); });
  }

 private:
  void houseTapped() {
    if (shown("openHouse")) {
      showGame();
    } else if (shown("roofFull")) {
      mirrored("facade", "ajar").hide();
      mirrored("openHouse").show();
      FXSounds::doPlay("HeavySlide");
    } else if (useUp("ItemToy3")) {
      mirrored("roofFull", "ajar").show();
      FXSounds::doPlay("Insert");
    }
  }

  void showGame() {
    if (!board_) board_ = make<UnblockGame>([this] { gameReady(); });
  }

  void gameReady() {
    mirrored("doorClosed").hide();
    mirrored("blast", "key").show();
    FXSounds::delayedPlay(*this, 0.2s, "MetalDrop");
    here("btn2").unhook();
    board_->remove();
  }

  engine::Ref<View> board_;
};

// The blackboard, behind a painting on the drying line.
class CloseupRoom3_5 : public CloseupOf<3, 5> {
 public:
  CloseupRoom3_5() {
    pickUp("chalk", "ItemChalkBlue3",
           {.from = Point{735, 344}, .hotspot = "btn2", .mirror = "chalkBlue"});
    onTap("btn", [this] { slid_ ? colour() : slideSheet(); });
  }

 private:
  void slideSheet() {
    slid_ = true;
    child("sheet").tween({.x = -480}, 0.6s);
    View& drawing = room().child("drawing");
    drawing.setX(580);
    drawing.setFrame(2);  // The same sheet, in the perspective of its new place.
    FXSounds::doPlay("Paper");
  }

  void colour() const {
    for (const auto& [chalk, part] : {std::pair{"ItemChalkGreen3", "green/front"},
                                      {"ItemChalkBlue3", "blue/front"},
                                      {"ItemChalkPink3", "pink/front"}}) {
      if (!useUp(chalk)) continue;
      mirrored(part).show();
      FXSounds::doPlay("Marker");
    }
  }

  bool slid_ = false;
};

// The garden door, and the window sill beside it.
struct CloseupRoom3_6 : CloseupOf<3, 6> {
  CloseupRoom3_6() {
    pickUp("chalk", "ItemChalkGreen3", {.from = Point{635, 320}, .hotspot = "btn2"});
    onUse("btn", "ItemKey3", [this] {
      here("key").show();
      room().showExit();
      FXSounds::doPlay("Unlock");
      Room::playDoorSound();
      room().goBackAfter(1s, *this);
      after(1s, [this] { here("openDoor").show(); });
    });
  }
};

const Registration<Room3, CloseupRoom3_1, CloseupRoom3_2, CloseupRoom3_3, CloseupRoom3_4,
                   CloseupRoom3_5, CloseupRoom3_6>
    registration;

}  // namespace
}  // namespace tolvane::room3
