// Room 9: the telescope gives the bag's code, and the bag the means to power and pay the lift.
#include "play/solution.h"

namespace play {
namespace {

// Plays room 9 in stages that feed each other. collect gathers the loose items, among them the
// coin that lookAtParis spends on the telescope; emptyBag yields the ticket and the glue. solve
// then joins the glue, the tip and the handle into the screwdriver, without which powerLift can do
// nothing, and pays with the ticket at the end.
void collect(Player& player) {
  player.take("ItemCoin9", 7, "btn");
  player.take("ItemHandle9", 1, "btn");
  player.step(
      "lift the papers off the key", [&] { return shown(4, "key") || player.gotten("ItemKey9"); },
      [&] {
        player.open(4);
        for (const char* paper : {"paper1", "paper2"}) {
          // A paper that no longer takes taps has been lifted already, so the loop passes over it.
          if (!Player::in(4, paper).hooked()) continue;
          player.tap(paper);
          player.wait(1s);
        }
      });
  player.take("ItemKey9", 4, "key");
  player.take("ItemTape9", 4, "tape");
}

void lookAtParis(Player& player) {
  player.step(
      "look through the telescope", [] { return shown(3, "btn2"); },
      [&] {
        player.open(3);
        player.use("ItemCoin9", "btn");
        player.tap("btn2");
        // drag takes a distance, so the knob's present x is subtracted from its mark. With knob1
        // at 200, the drag is 129 to the right; from 400 it would be 71 to the left. The knobs
        // reach their marks wherever they began.
        for (const auto& [name, mark] : {std::pair{"game/knob1", 329}, {"game/knob2", 560}}) {
          const View& knob = Player::view(name);
          player.drag(knob, {{mark - knob.x(), 0}});
        }
        // The view is moved in four separate pulls, each a distance from where the last one ended.
        // The button is looked up again for each.
        for (const Point way : {Point{350, 0}, {-400, -70}, {-400, 0}, {-400, 0}})
          player.drag(Player::view("game/scrollBtn"), {way});
      });
}

void emptyBag(Player& player) {
  player.step(
      "open the bag", [] { return shown(2, "openBag"); },
      [&] {
        player.open(2);
        // The code is dialled just while the lock is still on the bag.
        if (shown(2, "smallLock")) {
          player.tap("smallLock");
          player.dial("game/num", 1, "6385");
        }
        // The closed bag can be tapped once it has appeared, which may be some time after the last
        // digit.
        player.waitFor("closed");
        player.tap("closed");
      });
  player.take("ItemTicket9", 2, "openBag/ticket");
  player.take("ItemGlue9", 2, "openBag/glue");
}

void powerLift(Player& player) {
  player.step(
      "take the wire from the telescope", [&] { return player.gotten("ItemWire9"); },
      [&] {
        player.open(3);
        player.select("ItemScrewdriver9");
        // With the lid still on, the first tap removes it and the second takes the wire. With the
        // lid gone, one tap does it.
        if (shown(3, "lid")) player.tap("btn");
        player.tap("btn");
      });
  player.step(
      "unbolt the electric box",
      [] {
        // One bolt still showing is enough to make the step unfinished; it is done when none of
        // the four shows.
        for (int bolt = 1; bolt <= 4; ++bolt)
          if (shown(5, "bolt" + std::to_string(bolt))) return false;
        return true;
      },
      [&] { player.useOnEach("ItemScrewdriver9", 5, "bolt", 4); });
  player.tapIn(
      "lift the cover", [] { return !shown(5, "cover"); }, 5, "cover");
  player.useIn(
      "mend the wiring", [] { return shown(5, "wire"); }, 5, "ItemWire9", "wireBtn");
  player.useIn(
      "tape the wire", [] { return shown(5, "tape1"); }, 5, "ItemTape9", "wireBtn");
  // The result is looked for in the scene, view 0, though the lamps are set in close-up 5.
  player.step(
      "set the lamps", [] { return shown(0, "power"); },
      [&] {
        player.open(5);
        player.dial("light", 1, "HSM", "DMSH");
      });
}

void solve(Player& player) {
  collect(player);
  lookAtParis(player);
  emptyBag(player);
  player.combineInto("ItemTipGlue9", "ItemGlue9", "ItemTip9");
  player.combineInto("ItemScrewdriver9", "ItemTipGlue9", "ItemHandle9");
  powerLift(player);

  player.useIn(
      "unlock the ticket machine", [] { return shown(6, "open"); }, 6, "ItemKey9", "lock");
  player.useIn(
      "feed it the ticket", [] { return shown(6, "ticket"); }, 6, "ItemTicket9", "btn");
  player.leave();
}

const Solution solution(9, solve);

}  // namespace
}  // namespace play
