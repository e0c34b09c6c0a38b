// Room 1, the hospital crib: a boarded door, and the tutorial that leads to a screwdriver for it.
#include "tolvane/closeup.h"
#include "tolvane/game.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/inventory.h"

namespace tolvane::room1 {
namespace {

using Tutorial = IntroScreen::Stage;

IntroScreen& narrator() { return Game::_instance->intro(); }

// Runs after either part is picked up, so the order does not matter: the first call finds one part
// missing and reports nothing.
void reportParts() {
  const Inventory& inventory = *Inventory::_instance;
  if (inventory.hasItem("ItemTip1") && inventory.hasItem("ItemHandle1"))
    narrator().actionDone(Tutorial::CollectParts);
}

class Room1 : public RoomOf<Room1, 1> {
 public:
  Room1() : RoomOf(4) {}

 private:
  void init() override {
    // enter goes straight on to showMe, so the entrance starts before the hotspots are hooked and
    // the close-ups built. Until Room::init has run in startTutorial, closeup() throws for any
    // number.
    after(0.6s, [this] { startTutorial(); });
  }

  void startTutorial() {
    Room::init();
    goBack();
    Game::_instance->adopt(narrator());
    narrator().startTutorial();
  }

  void itemClicked(const std::string& name) override {
    // The close-up is opened first, so the narrator hears of it when it is already on screen.
    Room::itemClicked(name);
    if (name == "closeup_btn_2") narrator().actionDone(Tutorial::OpenCrib);
    if (name == "closeup_btn_4") narrator().actionDone(Tutorial::FindToy);
  }

  void leaveCloseup() override {
    // Reached from goBack only when no inner view was there to close, so closing one does not
    // count as this step.
    narrator().actionDone(Tutorial::GoBack);
    Room::leaveCloseup();
  }
};

// The door: three planks, each held by two screws.
class CloseupRoom1_1 : public CloseupOf<1, 1> {
 public:
  CloseupRoom1_1() {
    for (int screw = 1; screw <= 6; ++screw) {
      child("btn", screw).onTap([this, screw] { unscrew(screw); });
    }
    onTap("doorOpen", [] { room().roomReady(false); });
  }

 private:
  Views hole(int screw) const { return mirrored("hole" + std::to_string(screw)); }

  // No counter is kept: the visible holes tell which screws are out, and the visible broken planks
  // how far the door is.
  void unscrew(int screw) {
    if (!selected("ItemScrewdriver1")) return;
    child("btn", screw).hide();
    hole(screw).show();
    FXSounds::doPlay("RattleToy");

    // Screws 1 and 2 hold plank 1, 3 and 4 plank 2, 5 and 6 plank 3. Screw 4 gives (4 + 1) / 2 =
    // 2, whose holes are 3 and 4.
    const int plank = (screw + 1) / 2;
    const Views holes = hole(2 * plank - 1) + hole(2 * plank);
    if (!holes.allVisible()) return;
    holes.hide();
    mirrored("plank" + std::to_string(plank)).hide();
    mirrored("broken" + std::to_string(plank)).show();
    FXSounds::doPlay("BreakWood");

    // The screwdriver is used up only with the last plank, since every screw before that needs it
    // selected.
    if (!here("broken1", "broken2", "broken3").allVisible()) return;
    useUp("ItemScrewdriver1");
    mirrored("doorOpen").show();
  }
};

// The crib, with a toy hammer on its blanket.
struct CloseupRoom1_2 : CloseupOf<1, 2> {
  CloseupRoom1_2() {
    pickUp("hammer", "ItemHammer1",
           {.from = Point{320, 260}, .then = [] { narrator().actionDone(Tutorial::TakeHammer); }});
  }
};

// The shelf, with the screwdriver's handle among the bottles.
struct CloseupRoom1_3 : CloseupOf<1, 3> {
  CloseupRoom1_3() {
    pickUp("handle", "ItemHandle1", {.from = Point{390, 160}, .then = reportParts});
  }
};

// The rattle: what rattles inside it is the screwdriver's tip.
struct CloseupRoom1_4 : CloseupOf<1, 4> {
  CloseupRoom1_4() {
    onUse("btn", "ItemHammer1", [this] {
      mirrored("rattle").hide();
      here("hole").show();
      inScene("brokenRattle").show();
      mirrored("tip").show();
      FXSounds::doPlay("BreakWood");
      narrator().actionDone(Tutorial::BreakToy);
      // Hooked only now, because until the rattle breaks "btn" waits for the hammer; from here on
      // it hands out the tip.
      pickUp("tip", "ItemTip1", {.from = Point{340, 220}, .hotspot = "btn", .then = reportParts});
    });
  }
};

// Room::init creates close-ups 1 to 4 by class name, so each of them has to be listed here.
const Registration<Room1, CloseupRoom1_1, CloseupRoom1_2, CloseupRoom1_3, CloseupRoom1_4>
    registration;

}  // namespace
}  // namespace tolvane::room1
