// The stretches of room 13's solution, which its tests put together in other orders.
#pragma once

#include <set>
#include <vector>

#include "play/player.h"
#include "tolvane/rooms/room13/line_puzzle.h"

namespace play::room13 {

/// Every line that fits on the empty board.
std::vector<tolvane::room13::Line> grooves(const tolvane::room13::LinePuzzle& empty);
/// As many lines as can lie on the board together.
std::set<tolvane::room13::Line> mostLines(const tolvane::room13::LinePuzzle& empty);
/// Taps both ends of a line on the open board.
void join(Player& player, tolvane::room13::Line line);

void takeKnife(Player& player);
/// Takes the dial set too.
void mendLadder(Player& player);
/// From the foot of the loft, with the ladder and the knife.
void emptyLoft(Player& player);
/// Turns each dial to its angle, without waiting for the last turn to end.
void setDials(Player& player);

}  // namespace play::room13
