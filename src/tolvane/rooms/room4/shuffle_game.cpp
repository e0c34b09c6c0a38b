/*
 * Turns a tap's position into a tile index, advances that tile in the rules and redraws its face
 * from slices cut once at construction.
 */
#include "tolvane/rooms/room4/shuffle_game.h"

#include <algorithm>

#include "tolvane/fx_sounds.h"
#include "tolvane/utils.h"

namespace tolvane::room4 {

PictureTiles PictureTiles::random() {
  PictureTiles tiles;
  for (int& picture : tiles.shown) picture = Utils::randRange(0, PICTURES - 1);
  return tiles;
}

// The last picture wraps round to the goal, so a tile on picture 1 needs four turns: 2, 3, 4, 0.
void PictureTiles::turn(int tile) { shown.at(tile) = (shown.at(tile) + 1) % PICTURES; }

bool PictureTiles::solved() const {
  return std::ranges::all_of(shown, [](int picture) { return picture == 0; });
}

ShuffleGame::ShuffleGame(Action changed, Action complete)
    : View("ShuffleGame"),
      changed_(std::move(changed)),
      complete_(std::move(complete)),
      holder_(child("holder")),
      grid_{holder_.localBounds(), PictureTiles::COLUMNS, PictureTiles::ROWS} {
  // Symbols count from 1 but pictures from 0, so "shufflepic1" supplies the goal.
  for (int number = 1; number <= PictureTiles::PICTURES; ++number)
    parts_.push_back(slice(View("shufflepic" + std::to_string(number)), grid_));
  for (int tile = 0; tile < grid_.size(); ++tile) {
    faces_.push_back(&holder_.make<Image>(PicturePtr{}, grid_.rectOf(grid_.cell(tile))));
    redrawPart(tile);
  }
  holder_.onTap([this](const PointerEvent& tap) {
    turn(grid_.indexOf(grid_.cellAt(holder_.stageToLocal(tap.position))));
  });
}

void ShuffleGame::copyTo(View& miniature) const {
  miniature.removeChildren();
  miniature.make<Image>(Picture::of(holder_, grid_.area, 1), grid_.area);
}

void ShuffleGame::turn(int tile) {
  FXSounds::doPlay("Paper");
  tiles_.turn(tile);
  redrawPart(tile);
  // Runs before the check, so the host hears of the winning turn too.
  changed_();
  if (!tiles_.solved()) return;
  // Without this, a tap during the second's wait could turn a tile of the finished picture.
  holder_.unhook();
  after(1s, complete_);
}

void ShuffleGame::redrawPart(int tile) {
  faces_[tile]->setPicture(parts_[tiles_.shown[tile]][tile]);
}

}  // namespace tolvane::room4
