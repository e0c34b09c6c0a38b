// The three walls of deposit boxes, of which the green key opens one.
#include "tolvane/closeup.h"
#include "tolvane/puzzles/grid.h"

namespace tolvane::room17 {
namespace {

/// The two papers show it when both lie on the light box.
constexpr int RIGHT_LOCKER = 46;
constexpr int HUB = 5;

std::string plateOf(int locker) { return (locker < 10 ? "0" : "") + std::to_string(locker); }

template <int K, int FIRST>
class LockerWall : public CloseupOf<17, K> {
 protected:
  /// `wrongDoor` is the inner view that stands for every locker that the key does not fit.
  explicit LockerWall(const std::string& wrongDoor) : wrongDoor_(this->innerView(wrongDoor)) {
    const Grid wall{this->child("btn").bounds(), 6, 5};
    for (int index = 0; index < wall.size(); ++index)
      this->textField("n" + std::to_string(index + 1)).setText(plateOf(FIRST + index));

    this->onTap("btn", [this, wall](const PointerEvent& tap) {
      const int locker = FIRST + wall.indexOf(wall.cellAt(this->stageToLocal(tap.position)));
      View& door = doorOf(locker);
      door.textField("num").setText(plateOf(locker));
      door.show();
      FXSounds::doPlay("Click");
    });
    this->onUse(wrongDoor + "/btn", "ItemGreenKey17", [this] { tryKey(); });
  }

  virtual View& doorOf(int /*locker*/) const { return wrongDoor_; }

  virtual void tryKey() {
    wrongDoor_.child("keyIn").show();
    this->after(1s, [this] {
      wrongDoor_.child("keyIn").hide();
      this->give("ItemGreenKey17", wrongDoor_.child("btn").position());
    });
  }

 private:
  View& wrongDoor_;
};

struct CloseupRoom17_7 : LockerWall<7, 1> {
  CloseupRoom17_7() : LockerWall("safe") {}
};

class CloseupRoom17_8 : public LockerWall<8, 31> {
 public:
  CloseupRoom17_8() : LockerWall("safeFake") {
    innerView("safe");
    onUse("safe/btn", "ItemGreenKey17", [this] {
      here("safe/keyIn").show();
      FXSounds::doPlay("Unlock");
      after(1s, [this] { swingOpen(); });
    });
    offer("hack", "ItemDevice17");
    offer("drill", "ItemPart17");
  }

 private:
  View& doorOf(int locker) const override {
    return locker == RIGHT_LOCKER ? child("safe") : LockerWall::doorOf(locker);
  }

  /// The open locker, in every view that shows it.
  Views insides() const {
    return here("safe/open", "open") + Views::of(room().closeup(HUB), "openSafe") +
           inScene("safeOpen");
  }

  void swingOpen() const {
    here("safe/keyIn", "safe/num", "safe/btn").hide();
    insides().show();
  }

  void offer(const std::string& thing, const std::string& type) const {
    pickUp("safe/open/" + thing, type, {.then = [this, thing] {
             for (const View* inside : insides()) inside->child(thing).hide();
           }});
  }
};

struct CloseupRoom17_9 : LockerWall<9, 61> {
  CloseupRoom17_9() : LockerWall("safe") {}

  void tryKey() override {
    FXSounds::doPlay("Click");
    LockerWall::tryKey();
  }
};

const Registration<CloseupRoom17_7, CloseupRoom17_8, CloseupRoom17_9> registration;

}  // namespace
}  // namespace tolvane::room17
