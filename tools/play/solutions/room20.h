// The stages of room 20's solution, with which its tests get to the later puzzles.
#pragma once

#include <functional>

#include "play/player.h"
#include "tolvane/rooms/room20/sliding_safe.h"

namespace play::room20 {

/// One drag of the chest's piece "item" + `item`.
struct Slide {
  int item;
  std::vector<Point> legs;
};

/// The fewest buttons that sink the ball, on the television that is in view.
std::vector<std::string> mazeSolution();
/// Every layout to which one drag takes `board`, with that drag.
void eachSafeDrag(
    const tolvane::room20::SafeBoard& board,
    const std::function<void(const Slide&, const tolvane::room20::SafeBoard&)>& visit);
/// The fewest drags from the start layout.
const std::vector<Slide>& safeSolution();

/// Leaves the player with the meter, the first pill and the fuse.
void emptySuitcase(Player& player);
/// Ends in the valve's zoom-in.
void fitMeter(Player& player);
/// Clockwise, and does not let go.
void turnValve(Player& player, int degrees);
/// Takes the fuse, and ends in front of the sliding lock.
void reachChest(Player& player);
/// From there, by way of the screwdriver, to the pill in the typewriter.
void fetchLastPill(Player& player);

}  // namespace play::room20
