// The steps of room 14's solution that its tests take in other orders.
#pragma once

#include <vector>

#include "play/player.h"

namespace play::room14 {

/// Starts a round at the open switchboard and answers which lights it showed.
std::vector<int> watchLights(Player& player);
void winRound(Player& player);
/// Turns the open manifold's pipes until the way lies as it is drawn.
void layPipes(Player& player);

}  // namespace play::room14
