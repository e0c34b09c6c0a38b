// Room 1, through the tutorial, whose stages it follows from wherever they stand.
#include "play/reach.h"
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using Stage = tolvane::IntroScreen::Stage;

tolvane::IntroScreen& narrator() { return tolvane::Game::_instance->intro(); }

/// The tutorial may have taken the back button's input away: stay in the close-up if it is open.
void openHere(Player& player, int closeup) {
  if (Player::closeup() != closeup) player.open(closeup);
}

void collect(Player& player) {
  player.step(
      "hear the welcome",
      [] {
        return narrator().tutorialStage() != Stage::None &&
               narrator().tutorialStage() != Stage::Welcome;
      },
      [&] {
        player.waitForNarrator();
        player.tap(narrator());
      });
  player.step(
      "take the hammer", [&] { return player.gotten("ItemHammer1"); },
      [&] {
        if (Player::closeup() != 2) player.waitFor("closeup_btn_2");
        openHere(player, 2);
        player.wait(0.5s);
        player.tap("hammer");
      });
  player.step(
      "break the rattle", [] { return !shown(4, "rattle"); },
      [&] {
        // The way back is given a moment after the hammer is taken.
        player.waitUntil([] { return Player::room().backBtn() != nullptr; });
        player.wait(0.5s);
        openHere(player, 4);
        player.use("ItemHammer1", "btn");
      });
  for (const auto& part : {std::tuple{"ItemTip1", 4, "btn"}, {"ItemHandle1", 3, "handle"}}) {
    const char* item = std::get<0>(part);
    const int closeup = std::get<1>(part);
    const char* thing = std::get<2>(part);
    player.step(
        std::string("take ") + item, [&player, item] { return player.gotten(item); },
        [&player, closeup, thing] {
          // Once the rattle is broken the narrator fades away, and the way back with it.
          if (narrator().tutorialStage() == Stage::CollectParts)
            player.waitUntil([] { return !narrator().visible(); });
          openHere(player, closeup);
          player.tap(thing);
        });
  }
}

void solve(Player& player) {
  collect(player);
  player.step(
      "make the screwdriver", [&] { return player.gotten("ItemScrewdriver1"); },
      [&] {
        // The narrator leaves only the first slot, and then the second, within reach.
        const auto held = Player::items();
        if (held.size() < 2) throw std::runtime_error("a part is missing");
        const std::string selected = tolvane::Inventory::getSelectedType();
        if (selected == held.at(0) || selected == held.at(1)) {
          // Selected before the narrator asked for it: join it to the other, if that is in reach,
          // or else begin again as asked.
          const View& other = *tolvane::Inventory::_instance->findItem(
              selected == held.at(0) ? held.at(1) : held.at(0));
          if (pointOn(other)) return player.tap(other);
          player.deselect();
        }
        player.combine(held.at(0), held.at(1));
      });
  player.step(
      "see the narrator off", [] { return !narrator().visible(); },
      [&] { player.dismissNarrator(); });

  player.step(
      "unscrew the planks", [] { return shown(1, "doorOpen"); },
      [&] { player.useOnEach("ItemScrewdriver1", 1, "btn", 6); });
  player.step(
      "go through the door", [] { return Player::room().won(); },
      [&] {
        openHere(player, 1);
        player.tap("doorOpen");
      });
}

const Solution solution(1, solve);

}  // namespace
}  // namespace play
