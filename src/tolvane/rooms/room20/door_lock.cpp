// The lock of the last door: five pills wake its two rollers, and its key tries their digits.
#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/rooms/room20/room20.h"

namespace tolvane::room20 {
namespace {

/// The lit fanlight over the door has IX in its sun and IV in its moon.
constexpr auto CODE = "94";
constexpr int FIRST_PILL = 201;
constexpr int LAST_PILL = 205;
constexpr int ROLLERS = 2;
constexpr double DIGIT_PITCH = 170;
constexpr double KEY_AT_REST = -90;
constexpr Seconds KEY_TURN = 0.6s;

class CloseupRoom20_4 : public CloseupOf<20, 4> {
 public:
  CloseupRoom20_4() {
    onTap("btn", [this] { placePill(); });
  }

 private:
  /// A part of the lock, here and on the door as it is seen from afar.
  Views everywhere(const std::string& part) const {
    return here(part) + fromAfar(room(), "lock/" + part);
  }

  void placePill() {
    for (int pill = FIRST_PILL; pill <= LAST_PILL; ++pill) {
      if (!useUp("ItemPill" + std::to_string(pill))) continue;
      FXSounds::doPlay("Click");
      everywhere("pill" + std::to_string(pill)).show();
    }
    if (Views(numbered("pill", FIRST_PILL, LAST_PILL)).allVisible()) wake();
  }

  void wake() {
    child("btn").unhook();
    for (int roller = 0; roller < ROLLERS; ++roller) {
      showDigit(roller);
      child("btn", roller + 1).onTap([this, roller] {
        rollers_.turn(roller);
        FXSounds::doPlay("Click");
        showDigit(roller);
      });
    }
    onTap("key", [this] { turnKey(); });
    (here("doorDone") + fromAfar(room(), "doorDone")).show();
  }

  void showDigit(int roller) const {
    for (View* stripe : everywhere("btn" + std::to_string(roller + 1) + "/stripe")) {
      stripe->setY(-DIGIT_PITCH * (rollers_.setting[roller] - '0'));
    }
  }

  void turnKey() {
    View& key = child("key");
    if (!key.tweening()) key.tween({.rotation = 0}, KEY_TURN, Ease::Out, [this] { checkResult(); });
  }

  void checkResult() {
    if (!rollers_.solved()) return child("key").tween({.rotation = KEY_AT_REST}, KEY_TURN);
    here("btn1", "btn2", "key").unhook();
    FXSounds::doPlay("Unlock");
    after(1s, [back = room().stepBackFrom(*this)] { openTheDoor(back); });
  }

  /// From here to the hub, and on to the scene.
  static void openTheDoor(const Room::StepBack& back) {
    back(2);
    Room::playDoorSound();
    fromAfar(room(), "doorOpen").show();
  }

  Combination rollers_{std::string(DIGITS), CODE, "00"};
};

const Registration<CloseupRoom20_4> registration;

}  // namespace
}  // namespace tolvane::room20
