// Room 14: flashlight, wrench, dynamo, pipes, door.
#include "play/solutions/room14.h"

#include "play/solution.h"
#include "tolvane/puzzles/turning_tiles.h"

namespace play::room14 {

// The lights are sampled by time, not by change, so one that is lit twice running is recorded
// twice. Looks fall 0.9, 1.9, 2.9 seconds after the start and so on, and the first that finds all
// three dark ends the list. Other waits could skip a light or count it double.
std::vector<int> watchLights(Player& player) {
  std::vector<int> seen;
  player.tap("offBtn");
  player.wait(0.9s);
  for (;;) {
    int lit = 0;
    for (int light = 1; light <= 3; ++light) {
      if (Player::view("light", light).frame() > 1) lit = light;
    }
    if (lit == 0) return seen;
    seen.push_back(lit);
    player.wait(1s);
  }
}

void winRound(Player& player) {
  // The list is complete before the first tap, because the loop evaluates its range once, at the
  // start.
  for (const int light : watchLights(player)) player.tap(Player::view("light", light));
}

void layPipes(Player& player) {
  const View drawn("CloseupRoom14_7");
  for (int number = 1; number <= 28; ++number) {
    const View& pipe = Player::view("pipe", number);
    // The difference between the drawn and the present rotation gives the quarter turns still to
    // make. A straight pipe looks the same after a half turn, so for it 2 becomes 0 and 3 becomes
    // 1.
    const int turns =
        tolvane::quarterTurnsOf(drawn.child("pipe", number).rotation() - pipe.rotation());
    player.tap(pipe.name(), pipe.kind() == "StraightPipe" ? turns % 2 : turns);
  }
}

namespace {

// These limits turn a switchboard that never settles into an exception instead of an endless loop.
// Sixty taps, half a second apart, allow 30 seconds of play.
constexpr int MOST_TAPS = 60;
constexpr int MOST_ROUNDS = 6;

void powerHold(Player& player) {
  player.step(
      "power the hold", [] { return shown(5, "blueLights"); },
      [&] {
        player.open(5);
        // A round under way, whose lights went unseen, is played out until it is lost or won.
        for (int taps = 0; !shown(5, "offBtn") && !shown(5, "blueLights"); ++taps) {
          if (taps == MOST_TAPS) throw std::runtime_error("the round never ends");
          player.wait(0.5s);
          player.tap(Player::view("light", 1));
        }
        // A lost round simply leads to another. The blue lights are checked before each one, so no
        // new round starts once the hold has power.
        for (int rounds = 0; !shown(5, "blueLights"); ++rounds) {
          if (rounds == MOST_ROUNDS) throw std::runtime_error("the rounds never end");
          winRound(player);
        }
      });
}

// The pipes must be joined before the wheel is turned, as it is the water that brings the nut
// within reach.
void drainPipes(Player& player) {
  player.step(
      "lay the pipes", [] { return shown(7, "joined"); },
      [&] {
        player.open(7);
        layPipes(player);
      });
  player.step(
      "open the valve",
      // The water washes the nut down, and then it can be taken.
      [&] { return player.gotten("ItemNut14") || Player::in(7, "nut").hooked(); },
      [&] {
        player.open(7);
        player.tap("wheel");
      });
  player.take("ItemNut14", 7, "nut");
}

void solve(Player& player) {
  player.take("ItemBatteries14", 1, "batteries");
  player.step(
      "open the pilot's chest", [] { return shown(2, "raisedLid"); },
      [&] {
        player.open(2);
        player.dial("colors/color", 1, "YRWG", "RGYBW");
      });
  player.take("ItemFlashlight14", 2, "flashlight");
  player.combineInto("ItemFlashlightOn14", "ItemFlashlight14", "ItemBatteries14");

  // The second chest is dialled only after a look at the cogs in close-up 3 with the flashlight
  // on, so the joined flashlight must be in the inventory by now.
  player.step(
      "open the tool chest", [] { return shown(4, "flap"); },
      [&] {
        player.open(3);  // The cogs' numbers show by flashlight.
        player.select("ItemFlashlightOn14");
        player.wait(1s);
        player.open(4);
        player.tap("btn");
        player.dial("zoomin/num", 1, "7285");
      });
  player.take("ItemWrench14", 4, "wrench");

  powerHold(player);
  drainPipes(player);
  // Nut and wrench go to the same button, so the nut has to be in place before the wrench is used.
  player.useIn(
      "put the nut on the door", [] { return shown(6, "nut"); }, 6, "ItemNut14", "btn");
  player.useIn(
      "turn the nut", [] { return shown(6, "openDoor"); }, 6, "ItemWrench14", "btn");
  // Out through the open door, or else through the scene's exit.
  if (Player::closeup() == 6 && !Player::room().won()) player.tap("openDoor");
  player.leave();
}

const Solution solution(14, solve);

}  // namespace
}  // namespace play::room14
