#include "play/solution.h"

#include <map>
#include <stdexcept>

#include "play/session.h"
#include "tolvane/game.h"

namespace play {
namespace {

constexpr int LAST_ROOM = 20;

std::map<int, void (*)(Player&)>& solutions() {
  static std::map<int, void (*)(Player&)> registry;
  return registry;
}

}  // namespace

Solution::Solution(int room, void (*play)(Player&)) { solutions()[room] = play; }

std::vector<int> solvedRooms() {
  std::vector<int> rooms;
  for (const auto& [room, solution] : solutions()) rooms.push_back(room);
  return rooms;
}

void solveRoom(Player& player) {
  const tolvane::Room* current = &Player::room();
  const int room = current->roomId();
  const auto left = [current] { return tolvane::Game::_instance->room() != current; };
  if (!current->won()) player.settle();
  // The play may have won the room already, and settling let it move on.
  if (!left() && !current->won()) solutions().at(room)(player);
  if (!left() && !current->won()) throw std::runtime_error("the solution has not won the room");
  player.waitUntil([room] { return Session::room() != room; });
}

int finishRoom(Player& player, int left) {
  // The last room has been won already, and the end follows.
  if (Session::room() == LAST_ROOM + 1) return LAST_ROOM;
  if (!Player::inRoom()) {
    if (left == 0) throw std::runtime_error("no room has been played, so none can be gone back to");
    player.reenter(left);
  }
  const int room = Player::room().roomId();
  solveRoom(player);
  return room;
}

}  // namespace play
