// The rooms' solutions, which register themselves by number.
#pragma once

#include <vector>

#include "play/player.h"

namespace play {

/// A static one of these gives a room its solution, and so joins it to the tests of all rooms.
struct Solution {
  /// `play` starts in the scene, once the premise is gone, and ends with the tap that wins.
  Solution(int room, void (*play)(Player&));
};

std::vector<int> solvedRooms();

/// Plays the current room from its start until the next room or the end screen is there.
void solveRoom(Player& player);

}  // namespace play
