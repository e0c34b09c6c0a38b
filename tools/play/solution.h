// The rooms' solutions, which register themselves by number.
#pragma once

#include <vector>

#include "play/player.h"

namespace play {

/// A static one of these gives a room its solution, and so joins it to the tests of all rooms.
struct Solution {
  /// Whether its steps see what is done already, so that it wins from wherever the room stands,
  /// or it wins only from the room's start.
  enum Reach { FromAnywhere, FromTheStart };

  /// `play` starts wherever the room stands, once the premise is gone and nothing is selected, and
  /// ends with the tap that wins. Its steps skip what is done already.
  Solution(int room, void (*play)(Player&), Reach reach = FromAnywhere);
};

std::vector<int> solvedRooms();
bool solvedFromAnywhere(int room);

/// Plays the current room from where it stands until the next room or the end screen is there.
void solveRoom(Player& player);

}  // namespace play
