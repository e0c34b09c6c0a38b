#include "tolvane/rooms/room9/room9.h"

#include "tolvane/puzzles/wheel_lock.h"

namespace tolvane::room9 {

void Room9::powerGate() {
  hasElectricity_ = true;
  (here("power") + Views::of(closeup(GATE), "power")).show();
  checkCommplete();
}

void Room9::acceptTicket() {
  hasTicket_ = true;
  checkCommplete();
}

void Room9::checkCommplete() {
  if (!hasElectricity_ || !hasTicket_) return;
  FXSounds::doPlay("Lever");
  Views::of(closeup(GATE), "arrow", "doorOpen").show();
  here("arrowOff").hide();
  here("doorOpen").show();
}

namespace {

/// The numbers on the balloons that are moored at the big wheel, the arch, the windmill and the
/// cathedral, as the telescope shows them. The padlock has those sights above its wheels.
constexpr auto BAG_CODE = "6385";

/// A lamp's frames: diamond, moon, star and heart.
constexpr std::string_view SIGNS = "DMSH";
/// The electrician's plan, under the newspaper, gives a sign to the tower's middle, top and feet,
/// which are ringed on the plates below the lamps.
constexpr auto LAMP_CODE = "HSM";

// Seven things can be found before any is used, so each of them asks for its slot.

// The painter's crate, with a screwdriver in two pieces.
struct CloseupRoom9_1 : CloseupOf<9, 1> {
  CloseupRoom9_1() {
    pickUp("btn", "ItemHandle9",
           {.from = Point{410, 330}, .mirror = "parts", .needsSlots = 2, .then = [] {
              give("ItemTip9", Point{490, 290});
            }});
  }
};

// The rucksack and its padlock.
class CloseupRoom9_2 : public CloseupOf<9, 2> {
 public:
  CloseupRoom9_2() {
    innerView("game", [this] { hideGame(); });
    onTap("smallLock", [this] { here("game").show(); });
    hook(WheelLock{.wheels = child("game").numbered("num", 1, 4),
                   .code = BAG_CODE,
                   .sound = "Click",
                   .solved = [this] { unlock(); }});
    pickUp("openBag/ticket", "ItemTicket9",
           {.from = Point{360, 260}, .mirror = "openBag/ticketInBag", .needsSlots = 1});
    pickUp("openBag/glue", "ItemGlue9", {.from = Point{360, 260}, .needsSlots = 1});
  }

 private:
  void unlock() {
    mirrored("smallLock").hide();
    View& shackle = child("game/shackle");
    shackle.tween({.y = shackle.y() - 28}, 0.3s);
    onTap("closed", [this] { openBag(); });
    after(1s, [this] {
      if (shown("game")) hideGame();
    });
  }

  void hideGame() const {
    here("game").hide();
    if (!shown("smallLock")) FXSounds::doPlay("Unlock");
  }

  void openBag() const {
    FXSounds::doPlay("RopeCombine");
    (here("closed") + inScene("bag")).hide();
    mirrored("openBag").show();
  }
};

// Two papers over a key, and a roll of tape.
class CloseupRoom9_4 : public CloseupOf<9, 4> {
 public:
  CloseupRoom9_4() {
    onTap("paper1", [this] {
      slideAside("paper1", {-230, 80}, {0, 495});
      onTap("paper2", [this] {
        mirrored("key").show();
        child("keyUnder").hide();
        slideAside("paper2", {500, -25}, {160, 480});
      });
    });
    pickUp("key", "ItemKey9", {.from = Point{360, 250}, .needsSlots = 1});
    pickUp("tape", "ItemTape9", {.from = Point{750, 440}, .needsSlots = 1});
  }

 private:
  void slideAside(std::string_view paper, Point to, Point toInScene) const {
    child(paper).unhook();
    child(paper).tween({.x = to.x, .y = to.y}, 1s);
    room().child(paper).moveTo(toInScene);
    FXSounds::doPlay("Paper");
  }
};

// The electric box: a bolted cover, a gap in the wiring, and three lamps.
class CloseupRoom9_5 : public CloseupOf<9, Room9::ELECTRIC_BOX> {
 public:
  CloseupRoom9_5() {
    for (View* bolt : numbered("bolt", 1, 4)) bolt->onTap([this, bolt] { unscrew(bolt->name()); });
    onTap("wireBtn", [this] { mend(); });
  }

 private:
  Views inBox(const std::string& part) const { return here(part) + inScene("box/" + part); }

  void unscrew(const std::string& bolt) {
    if (!selected("ItemScrewdriver9")) return;
    FXSounds::doPlay("MetalRotate");
    mirrored(bolt).hide();
    if (Views(numbered("bolt", 1, 4)).anyVisible()) return;

    if (!room().closeup(Room9::TELESCOPE).child("wire").visible()) useUp("ItemScrewdriver9");
    onTap("cover", [this] {
      mirrored("cover").hide();
      here("wireBtn").show();
      FXSounds::doPlay("HeavyIron");
    });
  }

  void mend() {
    if (useUp("ItemWire9")) {
      (inBox("wire") + here("sparks")).show();
      FXSounds::doPlay("RopeCombine");
    } else if (shown("wire") && useUp("ItemTape9")) {
      (inBox("tape1") + inBox("tape2")).show();
      (inBox("smallLights") + here("sparks", "wireBtn")).hide();
      FXSounds::doPlay("Wires");
      hook(WheelLock{.wheels = numbered("light", 1, 3),
                     .code = LAMP_CODE,
                     .sound = "Buttons",
                     .alphabet = SIGNS,
                     .copies = {room().child("box").numbered("light", 1, 3)},
                     .solved = [this] { powerOn(); }});
    }
  }

  void powerOn() {
    Room9::_instance->powerGate();
    FXSounds::doPlay("Lever");
    room().goBackAfter(1s, *this);
  }
};

// The ticket machine, whose slot is behind a locked door.
struct CloseupRoom9_6 : CloseupOf<9, Room9::GATE> {
  CloseupRoom9_6() {
    onUse("lock", "ItemKey9", [this] {
      mirrored("lock").hide();
      (here("open", "btn") + inScene("openDoor")).show();
      FXSounds::doPlay("Click");
      FXSounds::doPlay("Unlock");
    });
    onTap("btn", [this] {
      if (useUp("ItemTicket9")) {
        mirrored("ticket").show();
        FXSounds::doPlay("Paper");
        Room9::_instance->acceptTicket();
      } else if (shown("arrow")) {
        room().roomReady(false);
      }
    });
    onTap("doorOpen", [] { room().roomReady(false); });
  }
};

// The busker's beret, with a coin in it.
struct CloseupRoom9_7 : CloseupOf<9, 7> {
  CloseupRoom9_7() {
    pickUp("btn", "ItemCoin9", {.from = Point{410, 330}, .mirror = "coin", .needsSlots = 1});
  }
};

const Registration<Room9, CloseupRoom9_1, CloseupRoom9_2, CloseupRoom9_4, CloseupRoom9_5,
                   CloseupRoom9_6, CloseupRoom9_7>
    registration;

}  // namespace
}  // namespace tolvane::room9
