// Room 2: mould a key in the lock, and copy it in cardboard.
#include "play/solution.h"

namespace play {
namespace {

void mouldKey(Player& player) {
  player.step(
      "mould the key in the lock", [&] { return player.gotten("ItemKeyGreen2"); },
      [&] {
        player.open(3);
        // Any one of these three shows that the plasticine is in the lock already, and using it
        // again is skipped.
        if (!shown(3, "plastic") && !shown(3, "smudge") && !shown(3, "key"))
          player.use("ItemPlasticine2", "btn");
        // Looks before each tap, so kneading stops as soon as the key is in hand, and after three
        // taps at the latest.
        for (int kneads = 0; kneads < 3 && !player.gotten("ItemKeyGreen2"); ++kneads)
          player.tap("btn");
      });
}

// The key, the cardboard and the scissors all go to the same button, so these calls must keep
// their order.
void craft(Player& player) {
  player.useIn(
      "lay the key on the table", [] { return shown(1, "greenKey"); }, 1, "ItemKeyGreen2", "btn");
  player.useIn(
      "trace it on the cardboard", [] { return !shown(1, "shape"); }, 1, "ItemCardboard2", "btn");
  player.useIn(
      "cut the copy out", [] { return shown(1, "empty"); }, 1, "ItemScissors2", "btn");
  player.take("ItemKeyBrown2", 1, "btn");
}

void solve(Player& player) {
  player.take("ItemPlasticine2", 1, "plasticBtn");
  mouldKey(player);
  player.take("ItemCardboard2", 2, "btn");
  player.step(
      "take the scissors", [&] { return player.gotten("ItemScissors2"); },
      [&] {
        player.open(4);
        // While the books are shown the button needs one tap more before the one that takes the
        // scissors.
        if (shown(4, "books")) player.tap("btn");
        player.tap("btn");
      });
  craft(player);

  player.useIn(
      "unlock the door", [] { return shown(3, "keyBrown"); }, 3, "ItemKeyBrown2", "btn");
  player.leave();
}

const Solution solution(2, solve);

}  // namespace
}  // namespace play
