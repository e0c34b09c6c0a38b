#include "play/solution.h"

#include <map>
#include <stdexcept>

#include "play/session.h"
#include "tolvane/game.h"

namespace play {
namespace {

struct Entry {
  void (*play)(Player&);
  Solution::Reach reach;
};

std::map<int, Entry>& solutions() {
  static std::map<int, Entry> registry;
  return registry;
}

}  // namespace

Solution::Solution(int room, void (*play)(Player&), Reach reach) {
  solutions()[room] = {play, reach};
}

std::vector<int> solvedRooms() {
  std::vector<int> rooms;
  for (const auto& [room, solution] : solutions()) rooms.push_back(room);
  return rooms;
}

bool solvedFromAnywhere(int room) { return solutions().at(room).reach == Solution::FromAnywhere; }

void solveRoom(Player& player) {
  const tolvane::Room* current = &Player::room();
  const int room = current->roomId();
  const auto left = [current] { return tolvane::Game::_instance->room() != current; };
  if (!current->won()) player.settle();
  // The play may have won the room already, and settling let it move on.
  if (!left() && !current->won()) solutions().at(room).play(player);
  if (!left() && !current->won()) throw std::runtime_error("the solution has not won the room");
  player.waitUntil([room] { return Session::room() != room; });
}

}  // namespace play
