// The stages of room 10's solution, which its tests play singly.
#pragma once

#include "play/player.h"

namespace play::room10 {

/// Where the jigsaw's artwork has that piece.
Point homeOf(int piece);
/// Drags home the loose piece that lies on top, and answers whether there was one.
bool placeTopPiece(Player& player);

void findPieces(Player& player);
/// These two end with the prize in the inventory.
void openChest(Player& player);
void setClock(Player& player);

}  // namespace play::room10
