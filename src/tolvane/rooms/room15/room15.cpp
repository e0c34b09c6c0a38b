// Room 15, the night club: the door is behind the curtains, and its key inside the mirror ball.
#include "tolvane/closeup.h"
#include "tolvane/rooms/room15/bag_lock.h"
#include "tolvane/rooms/room15/bar.h"
#include "tolvane/rooms/room15/curtain_control.h"
#include "tolvane/rooms/room15/keypad.h"
#include "tolvane/ui/inventory.h"

namespace tolvane::room15 {
namespace {

constexpr int CLOSEUPS = 9;
/// Darkens the scene's loose things as the unlit picture's night filter darkens white.
constexpr Color MOONLIGHT = Color::rgb(0x4B71BA);

/// A thing in the dark: the clues to dial have pictures of their own, drawn through the club's
/// night filter, as a tint cannot match it on their pinks; the rest is tinted.
void goDark(View& thing) {
  if (View* unlit = thing.find("unlit")) {
    thing.child("lit").hide();
    unlit->show();
  } else {
    thing.setTint(MOONLIGHT);
  }
}

class Room15 : public RoomOf<Room15, 15> {
 public:
  Room15() : RoomOf(CLOSEUPS), phonePanel_(make<CloseupRoom15_5>()) {
    phonePanel_.setName("phonePanel");
    phonePanel_.hide();
  }

  void deactivateMe() override { phonePanel_.hide(); }
  void activateMe() override { showPhoneIfSelected(); }

  void blowFuses() const {
    here("lightOff", "key", "closeup_btn_7").show();
    child("curtainsNoLight").setVisible(!child("curtainOff").visible());
    for (View* thing : here("panel", "cardBar", "drinks", "bag", "glassDone", "bagOpen")) {
      goDark(*thing);
    }
    for (const int number : {1, 2, 3, 4, 6, 8, 9}) {
      const Closeup& view = closeup(number);
      // All that lies beneath the lamps' light goes dark as the scene's things do; what is drawn
      // above the close-up's darkness, a display or the sparks, shines by itself.
      for (const auto& thing : view.children()) {
        if (thing->name() == "light") break;
        if (thing->name() != "hallOff") goDark(*thing);
      }
      view.child("light").hide();
      view.child("lightOff").show();
      if (View* surroundings = view.find("hallOff")) surroundings->show();
    }
  }

 private:
  void init() override {
    Room::init();
    Inventory::_instance->events.connect(*this, [this](const InventoryEvent& event) {
      FXSounds::doPlay("Click");
      event.type == InventoryEvent::ITEM_SELECTED ? showPhoneIfSelected() : phonePanel_.hide();
    });
  }

  void showPhoneIfSelected() {
    phonePanel_.setVisible(Inventory::getSelectedType() == PHONE);
    if (!phonePanel_.visible()) return;
    // The club behind the phone is dimmed, as none of it can be reached; but the napkin and the
    // card in the open bag, which tell what to dial, stay clear on the left.
    const bool clue = closeup(4).child("nomer").showing() || closeup(9).child("open").showing();
    phonePanel_.child("veil").setVisible(!clue);
    phonePanel_.child("clueVeil").setVisible(clue);
    lift(phonePanel_);
  }

  View& phonePanel_;
};

// The end of the bar, with the staff card.
struct CloseupRoom15_1 : CloseupOf<15, 1> {
  CloseupRoom15_1() { pickUp("card", "ItemCard15", {.mirror = "cardBar"}); }
};

// The table, with the phone.
struct CloseupRoom15_3 : CloseupOf<15, 3> {
  CloseupRoom15_3() { pickUp("phone", PHONE); }
};

// The microphone: the screeching phone blows the fuses and brings the mirror ball down.
struct CloseupRoom15_6 : CloseupOf<15, 6> {
  CloseupRoom15_6() {
    onUse("micBtn", ACTIVE_PHONE, [this] {
      FXSounds::doPlay("PlasticBreak");
      here("micBtn").hide();
      here("blown").show();
      Room15::_instance->blowFuses();
      room().goBackAfter(0.5s, *this);
    });
  }
};

// The broken ball, with the key.
struct CloseupRoom15_7 : CloseupOf<15, 7> {
  CloseupRoom15_7() { pickUp("key", "ItemKey15"); }
};

// The door's lock.
struct CloseupRoom15_8 : CloseupOf<15, 8> {
  CloseupRoom15_8() {
    onUse("keyBtn", "ItemKey15", [this] {
      FXSounds::doPlay("Unlock");
      (here("keyBtn") + inScene("closeup_btn_6", "closeup_btn_8")).hide();
      here("key").show();
      room().showExit();
      Room::playDoorSound();
      room().goBackAfter(1s, *this);
    });
  }
};

const Registration<Room15, CloseupRoom15_1, CloseupRoom15_2, CloseupRoom15_3, CloseupRoom15_4,
                   CloseupRoom15_5, CloseupRoom15_6, CloseupRoom15_7, CloseupRoom15_8,
                   CloseupRoom15_9>
    registration;

}  // namespace
}  // namespace tolvane::room15
