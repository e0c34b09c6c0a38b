// Room 6: the slingshot, built as the notebook shows.
#include "play/solution.h"

namespace play {
namespace {

// Builds the slingshot in close-up 4 from five parts gathered in the room, then shoots it to open
// the way out. solve collects the parts first, build lays them in the order of its table, and one
// last tap on the same hotspot lets the ball go.
void build(Player& player) {
  const std::pair<const char*, const char*> parts[]{{"ItemSnowboard6", "board"},
                                                    {"ItemCorkscrew6", "holes"},
                                                    {"ItemPens6", "pens"},
                                                    {"ItemBandCut6", "bands"},
                                                    {"ItemBall6", "bandBig"}};
  for (const auto& part : parts) {
    const char* item = part.first;
    const char* picture = part.second;
    // The last part's picture, "bandBig", counts as proof for the earlier parts too, so none of
    // them is tried again once the slingshot is complete.
    player.useIn(
        std::string("build with ") + item,
        [picture] { return shown(4, picture) || shown(4, "bandBig"); }, 4, item, "bigBtn");
  }
  // Success is read from the scene, view 0: the button that leads to close-up 4 disappears.
  player.tapIn(
      "let the ball fly", [] { return !shown(0, "closeup_btn_4"); }, 4, "bigBtn");
}

void solve(Player& player) {
  player.tapIn(
      "lift the hat", [] { return !shown(1, "hat"); }, 1, "btn");
  player.take("ItemKey6", 1, "btn");
  player.take("ItemPens6", 1, "btn2");
  player.take("ItemBand6", 1, "btnBand");

  player.useIn(
      "unlock the drawer", [] { return shown(2, "openDrawer"); }, 2, "ItemKey6", "btn");
  player.take("ItemKnife6", 2, "btn");
  // The slingshot takes the cut band, so the knife has to come out of the drawer before build
  // runs.
  player.combineInto("ItemBandCut6", "ItemBand6", "ItemKnife6");

  player.take("ItemBall6", 3, "ball");
  player.take("ItemSnowboard6", 3, "btn");
  player.take("ItemCorkscrew6", 4, "screwBtn");
  build(player);
  player.leave();
}

const Solution solution(6, solve);

}  // namespace
}  // namespace play
