// Room 19's solution in stages, so that tests can stop after any of them or change their order.
#pragma once

#include <array>
#include <functional>

#include "play/player.h"
#include "tolvane/rooms/room19/car_maze.h"

namespace play::room19 {

void takeStar(Player& player);
/// Cuts both gifts and opens the chest.
void takeControl(Player& player);
/// Steers the car, loaded or not, the shortest way from where it is to `goal`.
void driveUntil(Player& player, const std::function<bool(const tolvane::room19::Car&)>& goal);
/// Drives the car home with the sweets, and takes them and its batteries.
void fetchCandy(Player& player);
void takeCd(Player& player);
void fillStockings(Player& player, const std::array<int, 3>& shares);
/// All of the above: ends holding the CD and the globe.
void takeCdAndGlobe(Player& player);

}  // namespace play::room19
