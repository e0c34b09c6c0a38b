// The stages of room 17's solution, which its tests also play in other orders.
#pragma once

#include <vector>

#include "play/player.h"
#include "tolvane/rooms/room17/sliding_blocks.h"

namespace play::room17 {

struct Slide {
  tolvane::Cell from;
  tolvane::Cell by;
};

std::vector<Slide> fewestSlides(const tolvane::room17::SlidingBlocks& start);

/// These three follow one another. The last ends with the device and the assembled drill.
void burnCash(Player& player);
void fetchGreenKey(Player& player);
void fetchTools(Player& player);

/// Each ends with the panel's puzzle open.
void openDoorPuzzle(Player& player);
void openWallPuzzle(Player& player);

/// Each ends with the last move, before the panel has finished.
void slideBlocks(Player& player);
void turnTiles(Player& player);

}  // namespace play::room17
