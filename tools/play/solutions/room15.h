// Room 15's solution in stages, so that tests can stop after any of them or change their order.
#pragma once

#include <string_view>
#include <vector>

#include "play/player.h"

namespace play::room15 {

void pour(Player& player, const std::vector<std::string>& bottles);
/// The fewest taps that open the bag from its start.
std::vector<int> bagMoves();
void openBag(Player& player);
/// On the keypad, which must be up.
void type(Player& player, std::string_view digits);
/// Takes the phone, makes the call and holds it to the microphone.
void blowFuses(Player& player);
/// Takes the card, and gets past the picture and the reader.
void openCurtains(Player& player);

}  // namespace play::room15
