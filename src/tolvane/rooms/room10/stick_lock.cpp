/*
 * Turns taps on position buttons into moves of three coupled sticks. CloseupRoom10_5::move()
 * passes a tap to StickLock::move(), which changes only the numbers in pos; the close-up then
 * slides the sticks, in the game and its mirrored views, to match them. Once pos equals
 * COMBINATION, gameComplete() follows a second later.
 */
#include "tolvane/rooms/room10/stick_lock.h"

#include <algorithm>

namespace tolvane::room10 {
namespace {

/// On the jigsaw's back the bride thinks of the dove, the groom of the goblet, mother of the bell.
constexpr std::array COMBINATION{4, 3, 2};

/// For each stick that is moved, which way all three go.
constexpr std::array<std::array<int, StickLock::STICKS>, StickLock::STICKS> COUPLING{
    {{1, 0, 1}, {-1, 1, 0}, {-1, 1, 1}}};

constexpr double STICK_INSET = 9;

}  // namespace

void StickLock::move(int stick, int position) {
  // Taken before the loop, which overwrites the moved stick's own entry. From 1, 1, 1, stick 1 to
  // 4 is 3 steps and gives 4, 1, 4; stick 2 to 3 is then 2 steps and gives 2, 3, 4.
  const int steps = position - pos.at(stick - 1);
  for (int other = 0; other < STICKS; ++other) {
    // Steps beyond an end are lost, so moving a stick back need not restore the others.
    pos[other] = std::clamp(pos[other] + steps * COUPLING[stick - 1][other], 1, POSITIONS);
  }
}

bool StickLock::solved() const { return pos == COMBINATION; }

CloseupRoom10_5::CloseupRoom10_5() {
  innerView("game");
  onTap("btn", [this] { here("game").show(); });
  for (int stick = 1; stick <= StickLock::STICKS; ++stick) {
    for (int position = 1; position <= StickLock::POSITIONS; ++position) {
      button(stick, position).onTap([this, stick, position] { move(stick, position); });
    }
  }
  pickUp("key", "ItemKey210", {.mirror = "smallKey"});
}

View& CloseupRoom10_5::button(int stick, int position) const {
  return child("game/btn_" + std::to_string(stick) + "_", position);
}

void CloseupRoom10_5::move(int stick, int position) {
  // Keeps a tap during the second before gameComplete() from undoing the solution or scheduling it
  // twice.
  if (lock_.solved()) return;
  lock_.move(stick, position);
  FXSounds::doPlay("Click");

  for (int each = 1; each <= StickLock::STICKS; ++each) {
    const std::string name = "stick" + std::to_string(each);
    const double x = button(each, lock_.pos[each - 1]).x() + STICK_INSET;
    for (View* view : here("game/" + name) + mirrored("lock/" + name)) view->tween({.x = x}, 0.4s);
  }
  if (lock_.solved()) after(1s, [this] { gameComplete(); });
}

void CloseupRoom10_5::gameComplete() {
  (here("game") + mirrored("lid")).hide();
  (here("opened", "key", "solved") + inScene("openChest", "smallKey")).show();
  FXSounds::doPlay("DoorCreak");
}

}  // namespace tolvane::room10
