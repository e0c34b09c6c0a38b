// The rooms' solutions, which register themselves by number.
#pragma once

#include <vector>

#include "play/player.h"

namespace play {

/// A static one of these gives a room its solution, and so joins it to the tests of all rooms.
struct Solution {
  /// `play` starts wherever the room stands, once the premise is gone and nothing is selected, and
  /// ends with the tap that wins. Its steps skip what is done already.
  Solution(int room, void (*play)(Player&));
};

std::vector<int> solvedRooms();

/// Plays the current room from where it stands until the next room or the end screen is there.
void solveRoom(Player& player);

}  // namespace play
