/*
 * Looks up what items turn into. Pairs are sought from the top of one table, in either order and
 * by exact name, and a pair that is not listed gives nullopt. The change that needs no partner is
 * kept apart, in selfCombineOf.
 */
#include "tolvane/ui/combinations.h"

namespace tolvane {
namespace {

// A result can be an ingredient in turn: ItemGlue9 and ItemTip9 make ItemTipGlue9, which with
// ItemHandle9 makes ItemScrewdriver9. ItemToolReady11 can be reached by two routes, through
// ItemTool11 or ItemTool211, so both have their rows.
constexpr Recipe COMBINATIONS[]{
    {"ItemHandle1", "ItemTip1", "ItemScrewdriver1"},
    {"ItemHandle5", "ItemBrickWithHole5", "ItemHammer5"},
    {"ItemBrick5", "ItemScrew5", "ItemBrickWithHole5"},
    {"ItemBand6", "ItemKnife6", "ItemBandCut6"},
    {"ItemGlue9", "ItemTip9", "ItemTipGlue9"},
    {"ItemTipGlue9", "ItemHandle9", "ItemScrewdriver9"},
    {"ItemPen11", "ItemDiamond11", "ItemTool11"},
    {"ItemPen11", "ItemTape11", "ItemTool211"},
    {"ItemTape11", "ItemTool11", "ItemToolReady11"},
    {"ItemDiamond11", "ItemTool211", "ItemToolReady11"},
    {"ItemGun12", "ItemBullets12", "ItemGunLoaded12"},
    {"ItemBag12", "ItemRope12", "ItemBagRope12"},
    {"ItemWood113", "ItemBrokenLadder13", "ItemFixedLadder13"},
    {"ItemWood213", "ItemBrokenLadder13", "ItemFixedLadder13"},
    {"ItemWood113", "ItemFixedLadder13", "ItemLadder13"},
    {"ItemWood213", "ItemFixedLadder13", "ItemLadder13"},
    {"ItemRope13", "ItemBlade13", "ItemMachete13"},
    {"ItemFlashlight14", "ItemBatteries14", "ItemFlashlightOn14"},
    {"ItemGlasses16", "ItemCuts16", "ItemGlassesReady16"},
    {"ItemDrill17", "ItemPart17", "ItemDrillReady17"},
    {"ItemTape18", "ItemCoin18", "ItemCoinTape18"},
    {"ItemRemoteOff19", "ItemBattery19", "ItemRemote19"},
};

}  // namespace

// The span stays valid for the whole run, as the table has static storage.
std::span<const Recipe> combinations() { return COMBINATIONS; }

std::optional<std::string> combinationOf(std::string_view a, std::string_view b) {
  for (const auto& [first, second, result] : COMBINATIONS) {
    if ((a == first && b == second) || (a == second && b == first)) return std::string(result);
  }
  return std::nullopt;
}

std::optional<std::string> selfCombineOf(std::string_view type) {
  if (type == "ItemEnvelopeOpen7") return "ItemCard7";
  return std::nullopt;
}

}  // namespace tolvane
