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
/// As `solveRoom` in the room being played. When the menus have taken the place of every room,
/// first goes back to room `left` through the chapter strip, where that room starts anew. Returns
/// the number of the room it has won.
int finishRoom(Player& player, int left);

}  // namespace play
