#include "play/solution.h"

#include <map>
#include <stdexcept>

#include "play/session.h"

namespace play {
namespace {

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
  const int room = Player::room().roomId();
  player.settle();
  if (!Player::room().won()) solutions().at(room)(player);
  if (!Player::room().won()) throw std::runtime_error("the solution has not won the room");
  player.waitUntil([room] { return Session::room() != room; });
}

}  // namespace play
