// Room 15: the cocktail, the bag, the curtains, the phone's screech and the mirror ball's key.
#include "play/solutions/room15.h"

#include "engine/text_field.h"
#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room15/bag_lock.h"
#include "tolvane/rooms/room15/bar.h"
#include "tolvane/rooms/room15/keypad.h"

namespace play::room15 {

using tolvane::room15::BagBlocks;
using tolvane::room15::Dialling;
using tolvane::room15::Glass;

namespace {

constexpr Point EMPTY_SLOT{200, 198};

/// The drink in the glass, or "" while it is empty.
std::string drink() {
  for (const auto& each : Player::in(4, "drinks").children()) {
    if (each->visible()) return each->name();
  }
  return "";
}

/// The fewest bottles that make the cocktail of `drink`, by the bar's rules; throws when none do.
std::vector<std::string> stillToPour(const std::string& drink) {
  const auto expand = [](const std::string& now, const auto& visit) {
    for (const std::string bottle : {"red", "blue", "white"}) {
      Glass glass{now};
      glass.pour(bottle);
      visit(bottle, glass.drink);
    }
  };
  return shortestSolution<std::string>(
      drink, expand, [](const std::string& now) { return Glass{now}.finished(); });
}

void mixCocktail(Player& player) {
  player.step(
      "mix the cocktail", [] { return shown(4, "glassDone") || !shown(4, "glassBtn"); },
      [&] {
        player.open(4);
        // A bottle may be up already: the one to pour is lifted, and any other put down.
        const auto pourOne = [&](const std::string& bottle) {
          player.tap("bottles/" + bottle);
          if (!shown(4, "pourHere")) player.tap("bottles/" + bottle);
          player.tap("glassBtn");
          player.wait(1s);
        };
        const std::string now = drink();
        std::vector<std::string> bottles;
        try {
          bottles = stillToPour(now);
        } catch (const std::runtime_error&) {
          // Off the recipe: spoilt by one more bottle if need be, and tipped away.
          if (!Glass{now}.spoilt()) pourOne("green");
          player.tap("glassBtn");
          player.wait(1s);
          bottles = stillToPour("");
        }
        for (const std::string& bottle : bottles) pourOne(bottle);
      });
  player.step(
      "read the napkin", [] { return shown(4, "nomer"); },
      [&] {
        player.open(4);
        player.waitFor("glassDone");
        player.tap("glassDone");
      });
}

/// The blocks' slots, as they lie.
BagBlocks blocksShown() {
  const View drawn("CloseupRoom15_9");
  BagBlocks blocks;
  blocks.slots.fill(BagBlocks::EMPTY);
  for (int block = 1; block <= BagBlocks::BLOCKS; ++block) {
    const Point at = Player::in(9, "b" + std::to_string(block)).position();
    for (int slot = 0; slot <= BagBlocks::BLOCKS; ++slot) {
      const Point place = slot == 0 ? EMPTY_SLOT : drawn.child("b", slot).position();
      if (distance(at, place) < 1) blocks.slots.at(slot) = block;
    }
  }
  return blocks;
}

/// The fewest taps that open the bag from `start`.
std::vector<int> bagMovesFrom(const BagBlocks& start) {
  const auto expand = [](const BagBlocks& blocks, const auto& visit) {
    for (int block = 1; block <= BagBlocks::BLOCKS; ++block) {
      BagBlocks next = blocks;
      next.move(block);
      visit(block, next);
    }
  };
  return shortestSolution<int>(start, expand, std::mem_fn(&BagBlocks::solved));
}

/// Types on from what the display shows, or clears a wrong beginning first.
void dial(Player& player, std::string_view prompt, std::string_view wanted) {
  const auto display = [] {
    return dynamic_cast<const engine::TextField&>(Player::view("phonePanel/display")).text();
  };
  if (!display().starts_with(prompt)) return;
  const std::string typed = display().substr(prompt.size());
  if (wanted.starts_with(typed)) return type(player, wanted.substr(typed.size()));
  player.tap("phonePanel/deleteBtn");
  type(player, wanted);
}

void solve(Player& player) {
  mixCocktail(player);
  openBag(player);
  openCurtains(player);
  blowFuses(player);
  player.take("ItemKey15", 7, "key");
  player.useIn(
      "unlock the door", [] { return shown(8, "key"); }, 8, "ItemKey15", "keyBtn");
  player.leave("door_open");
}

const Solution solution(15, solve);

}  // namespace

void pour(Player& player, const std::vector<std::string>& bottles) {
  for (const std::string& bottle : bottles) {
    player.tap("bottles/" + bottle);
    player.tap("glassBtn");
  }
}

std::vector<int> bagMoves() { return bagMovesFrom(BagBlocks{}); }

void openBag(Player& player) {
  player.step(
      "open the bag", [] { return shown(9, "open"); },
      [&] {
        player.open(9);
        for (const int block : bagMovesFrom(blocksShown())) player.tap(Player::view("b", block));
      });
}

void type(Player& player, std::string_view digits) {
  for (const char digit : digits) player.tap(Player::view("phonePanel/b", digit - '0'));
}

void blowFuses(Player& player) {
  player.take("ItemPhone15", 3, "phone");
  player.step(
      "make the call", [&] { return player.gotten("ItemPhoneActive15"); },
      [&] {
        player.select("ItemPhone15");
        player.wait(1.6s);  // A wrong entry is shown for a while before it is cleared.
        if (!Player::canReach("phonePanel/callBtn")) {
          dial(player, "PIN: ", Dialling::PIN);
          player.wait(0.6s);
          dial(player, "CALL: ", Dialling::PHONE_NUMBER);
        }
        player.waitFor("phonePanel/callBtn");
        player.tap("phonePanel/callBtn");
      });
  player.useIn(
      "hold the phone to the microphone", [] { return shown(6, "blown"); }, 6, "ItemPhoneActive15",
      "micBtn");
}

void openCurtains(Player& player) {
  player.take("ItemCard15", 1, "card");
  player.step(
      "put the picture together", [] { return !shown(2, "puzzleBtn"); },
      [&] {
        player.open(2);
        player.tap("puzzleBtn");
        player.tap("screen/reset");
        player.tap("screen/c1");
        player.tap("screen/r1");
      });
  player.useIn(
      "put the card in the reader", [] { return shown(2, "cardPlaced"); }, 2, "ItemCard15",
      "cardBtn");
  player.tapIn(
      "press the reader's button", [] { return shown(2, "buttonPressed"); }, 2, "cardBtn");
}

}  // namespace play::room15
