/*
 * Moves canes one press at a time from the bag's count into a stocking, redraws both, and compares
 * the stockings with the wanted shares. A match opens the shutter on the sphere; closing before
 * that starts the sharing afresh.
 */
#include "tolvane/rooms/room19/stockings.h"

#include <algorithm>
#include <string>

#include "tolvane/ui/inventory.h"

namespace tolvane::room19 {

CloseupRoom19_5::CloseupRoom19_5() {
  for (int stocking = 1; stocking <= 3; ++stocking) {
    child("b", stocking).onPress([this, stocking] { fill(stocking); });
  }
  pickUp("sphereOpen", "ItemSphere19", {.mirror = "snowBall", .trigger = Trigger::Press});
}

void CloseupRoom19_5::close() {
  if (shares_.isComplete()) return;
  // An emptied bag has been used up, so it is given back. This must come before the reset, which
  // sets the count to 14 again, and before showBag, which looks the bag up.
  if (shares_.curCandies == 0) give("ItemCandy19", Point{700, 185});
  shares_ = {};
  showBag();
  for (int stocking = 1; stocking <= 3; ++stocking) showCanes(stocking);
}

void CloseupRoom19_5::showBag() const {
  if (InventoryItem* bag = Inventory::_instance->findItem("ItemCandy19")) {
    bag->textField("ItemCandy19/left").setText(std::to_string(shares_.curCandies));
  }
}

void CloseupRoom19_5::showCanes(int stocking) {
  for (View* canes : mirrored("canes" + std::to_string(stocking))) {
    // Frame 1 is the empty stocking. With 8 frames, 3 canes show frame 4, and 9 canes stay at
    // frame 8.
    canes->setFrame(std::min(shares_.candies.at(stocking - 1), canes->frameCount() - 1) + 1);
  }
}

void CloseupRoom19_5::fill(int stocking) {
  if (!selected("ItemCandy19")) return;
  shares_.put(stocking);
  showCanes(stocking);
  if (shares_.curCandies == 0) useUp("ItemCandy19");
  showBag();
  FXSounds::doPlay("Lever");
  throwCandy(child("b", stocking));

  // The shares 3 + 7 + 4 use all 14 canes, so this passes only once the bag is empty.
  if (!shares_.isComplete()) return;
  here("b1", "b2", "b3").unhook();
  mirrored("shutter").hide();
  (here("sphereOpen") + inScene("snowBall")).show();
  FXSounds::doPlay("HeavySlide");
}

void CloseupRoom19_5::throwCandy(const View& stocking) {
  View& candy = child("candyAnim");
  const Point to = stocking.bounds().center() - candy.localBounds().center() - Point{0, 50};
  candy.moveTo({850, 230});
  candy.show();
  candy.tween({.x = to.x, .y = to.y}, 0.3s, Ease::Out, [&candy] { candy.hide(); });
}

}  // namespace tolvane::room19
