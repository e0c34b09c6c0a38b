// Room 7, the burger joint.
#include "play/search.h"
#include "play/solution.h"
#include "tolvane/rooms/room7/knob_panel.h"

namespace play {
namespace {

using tolvane::room7::KnobPanel;

/// Opens the close-up afresh, and in it the zoom-in.
void zoomIn(Player& player, int closeup, std::string_view hotspot, std::string_view zoom) {
  // The zoom-in is looked for after the close-up has been opened, and the hotspot is tapped just
  // when it is not there.
  player.open(closeup);
  if (!shown(closeup, zoom)) player.tap(hotspot);
}

/// The knobs that one press turns, as a set of bits.
unsigned turnedBy(int knob) {
  // Found by pressing a knob on a fresh panel and comparing it with an untouched copy, which
  // leaves the rule of what turns together to KnobPanel. If a press changed knobs 1, 2 and 3, the
  // result would be binary 1110, or 14.
  KnobPanel panel;
  const KnobPanel before = panel;
  panel.press(knob);
  unsigned turned = 0;
  for (int other = 0; other < KnobPanel::KNOBS; ++other)
    if (panel.isSet(other) != before.isSet(other)) turned |= 1U << other;
  return turned;
}

/// Sets every knob, from however they stand; the lamps show which are set.
void setKnobs(Player& player) {
  // A bit stands for a knob still to be set, so 0 is the goal. With lamps 0 and 2 dark and the
  // others lit, `unset` is binary 101, or 5.
  unsigned unset = 0;
  for (int knob = 0; knob < KnobPanel::KNOBS; ++knob)
    if (!shown(4, "puzzle/lamp" + std::to_string(knob))) unset |= 1U << knob;
  const auto presses = shortestSolution<int>(
      unset,
      [](unsigned state, const auto& visit) {
        // A press flips its knobs whichever way they stand, hence the exclusive or. From state 5,
        // a press that turns knobs 0 and 1 (mask 3) leads to state 6: knob 0 is now set and knob 1
        // is not.
        for (int knob = 0; knob < KnobPanel::KNOBS; ++knob) visit(knob, state ^ turnedBy(knob));
      },
      [](unsigned state) { return state == 0; });
  // The search worked on bits alone; here its presses are made on the real knobs.
  for (const int knob : presses) player.tap(Player::view("puzzle/knob", knob));
}

void cookSauce(Player& player) {
  player.step(
      "take the knife", [&] { return player.gotten("ItemKnife7"); },
      [&] {
        zoomIn(player, 1, "burgerBtn", "burgerzoomin");
        player.tap("burgerzoomin/btn");
      });
  // Laying, chopping and taking the onions are the same tap on the board, told apart by the
  // selected item. A null `item` selects nothing before the tap.
  const auto onBoard = [&](const char* name, const std::function<bool()>& done, const char* item) {
    player.step(name, done, [&] {
      zoomIn(player, 1, "boardBtn", "boardzoomin");
      if (item != nullptr) player.select(item);
      player.tap("boardzoomin/btn");
    });
  };
  // Chopped onions also prove that the earlier laying was done, so this test is part of that
  // step's condition as well as the chopping step's own.
  const auto cut = [&] { return shown(1, "onionsCut") || player.gotten("ItemOnionsCut7"); };
  onBoard(
      "lay the onions on the board", [&] { return shown(1, "onions") || cut(); }, "ItemOnions7");
  onBoard("chop the onions", cut, "ItemKnife7");
  onBoard(
      "take the chopped onions", [&] { return player.gotten("ItemOnionsCut7"); }, nullptr);

  // The sauce, spoon and garlic are all taken from close-up 2, so its cabinet is opened before the
  // loop over them.
  player.step(
      "open the cabinet", [] { return shown(2, "openCabinet"); },
      [&] {
        zoomIn(player, 2, "sauceBtn", "saucezoomin");
        player.tap("saucezoomin/btn");
      });
  // Each row holds the item gained, the hotspot to tap, the zoom-in it opens, and the thing to tap
  // inside.
  for (const auto& shelf :
       {std::tuple{"ItemSauce7", "sauceBtn", "saucezoomin", "saucezoomin/sauce"},
        {"ItemSpoonFull7", "mayoBtn", "mayozoomin", "mayozoomin/spoon"},
        {"ItemGarlic7", "garlicBtn", "garliczoomin", "garliczoomin/garlic"}}) {
    const char* item = std::get<0>(shelf);
    const char* hotspot = std::get<1>(shelf);
    const char* zoom = std::get<2>(shelf);
    const char* thing = std::get<3>(shelf);
    player.step(
        std::string("take ") + item, [&, item] { return player.gotten(item); },
        [&] {
          zoomIn(player, 2, hotspot, zoom);
          player.tap(thing);
        });
  }

  // Each ingredient is checked by its own picture in the pot, so one that is already in does not
  // stand for another.
  for (const auto& ingredient : {std::pair{"ItemSauce7", "sauce"},
                                 {"ItemGarlic7", "garlic"},
                                 {"ItemSpoonFull7", "mayo"},
                                 {"ItemOnionsCut7", "onions"}}) {
    const char* item = ingredient.first;
    const char* picture = ingredient.second;
    player.useIn(
        std::string("put ") + item + " in the pot", [picture] { return shown(3, picture); }, 3,
        item, "btn");
  }
}

void solve(Player& player) {
  player.take("ItemOnions7", 5, "btn");
  player.take("ItemEnvelope7", 6, "btn");
  cookSauce(player);
  // The envelope is used on the same hotspot as the ingredients, and its turn comes after the
  // sauce is made.
  player.useIn(
      "steam the envelope open", [&] { return player.gotten("ItemEnvelopeOpen7"); }, 3,
      "ItemEnvelope7", "btn");
  // Selecting the opened envelope is all it takes to get the card; there is nothing to tap.
  player.step(
      "take the card out", [&] { return player.gotten("ItemCard7"); },
      [&] { player.select("ItemEnvelopeOpen7"); });

  // The card goes in before the knobs are turned, in the same close-up.
  player.useIn(
      "slot the card", [] { return shown(4, "card"); }, 4, "ItemCard7", "btn");
  player.step(
      "turn the knobs", [] { return shown(4, "unlocked"); },
      [&] {
        player.open(4);
        player.tap("btn");
        setKnobs(player);
      });
  player.leave();
}

const Solution solution(7, solve);

}  // namespace
}  // namespace play
