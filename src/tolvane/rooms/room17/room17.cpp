// Room 17, the bank vault: from a hole in the floor to the tools that open the great door.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/wheel_lock.h"

namespace tolvane::room17 {
namespace {

/// The ingots under the burned cash, in the order of the signs over the wheels: $, £, €, ¥.
constexpr auto BOX_CODE = "5832";

constexpr int HUB = 5;
constexpr std::array BRANCHES{4, 6, 7, 8, 9};

struct Room17 : RoomOf<Room17, 17> {
  Room17() : RoomOf(11) { setHub(HUB, {BRANCHES.begin(), BRANCHES.end()}); }
};

// The floor: loose tiles over a paper and a lighter.
struct CloseupRoom17_1 : CloseupOf<17, 1> {
  CloseupRoom17_1() {
    onTap("tiles", [this] {
      mirrored("tiles").hide();
      mirrored("hole").show();
      FXSounds::doPlay("HeavySlide");
    });
    pickUp("paper", "ItemPaper117", {.mirror = "hole/paper"});
    pickUp("lighter", "ItemLighter17", {.mirror = "hole/lighter"});
  }
};

// The cash: it burns until the sprinkler puts it out.
class CloseupRoom17_2 : public CloseupOf<17, 2> {
 public:
  CloseupRoom17_2() {
    onUse("btn", "ItemLighter17", [this] { burn(); });
  }

 private:
  void burn() {
    here("btn").hide();
    mirrored("fire").show();
    FXSounds::doPlay("Fire");
    room().goBackAfter(0.5s, *this);
    after(1s, [this] {
      here("cash").hide();
      (here("burned") + inScene("water")).show();
      FXSounds::doPlay("ExtinguishFlames");
    });
    after(2s, [this] {
      (mirrored("fire", "petno") + inScene("cash")).hide();
      inScene("cashBurned").show();
    });
    after(3s, [] { inScene("water").hide(); });
  }
};

// The strongbox: four wheels guard a key and a drill.
class CloseupRoom17_3 : public CloseupOf<17, 3> {
 public:
  CloseupRoom17_3() {
    hook(WheelLock{.wheels = zoomIn("btn", "boxPuzzle").numbered("d", 1, 4),
                   .code = BOX_CODE,
                   .sound = "Buttons",
                   .copies = {numbered("d", 1, 4)},
                   .solved = [this] { unlock(); }});
    pickUp("key", "ItemKey17", {.mirror = "openBox/key"});
    pickUp("drill", "ItemDrill17", {.mirror = "openBox/drill"});
  }

 private:
  void unlock() {
    FXSounds::doPlay("Unlock");
    after(1s, [this] {
      here("d1", "d2", "d3", "d4", "boxPuzzle", "btn").hide();
      (here("open", "key", "drill") + inScene("openBox")).show();
    });
  }
};

// The desk's drawer, with the green key and the second paper.
struct CloseupRoom17_4 : CloseupOf<17, 4> {
  CloseupRoom17_4() {
    onUse("btn", "ItemKey17", [this] {
      here("btn").hide();
      (here("drawerOpen", "key", "paper") + inScene("openDrawer")).show();
      room().closeup(HUB).child("openDrawer").show();
      FXSounds::doPlay("Unlock");
    });
    pickUp("key", "ItemGreenKey17");
    pickUp("paper", "ItemPaper217", {.from = child("paper").position()});
  }
};

// The inner chamber, from which the desk and the walls of lockers are reached.
struct CloseupRoom17_5 : CloseupOf<17, HUB> {
  CloseupRoom17_5() {
    for (const int branch : BRANCHES) {
      child("closeup_btn_", branch).onPress([branch] {
        room().goBack();
        room().showCloseup(branch);
      });
    }
  }
};

// The light box, on which the two papers make one picture.
class CloseupRoom17_6 : public CloseupOf<17, 6> {
 public:
  CloseupRoom17_6() {
    accept("ItemPaper117", "paper1");
    accept("ItemPaper217", "paper2");
  }

 private:
  void accept(const std::string& type, const std::string& paper) {
    const auto lay = [this, paper] {
      (mirrored(paper) + Views::of(room().closeup(HUB), paper)).show();
      for (View* view : here(paper, "light", "btn")) view->raise();
      FXSounds::doPlay("Paper");
    };
    onUse("btn", type, lay, Trigger::Press);
  }
};

const Registration<Room17, CloseupRoom17_1, CloseupRoom17_2, CloseupRoom17_3, CloseupRoom17_4,
                   CloseupRoom17_5, CloseupRoom17_6>
    registration;

}  // namespace
}  // namespace tolvane::room17
