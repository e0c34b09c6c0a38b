#include "play/solution.h"

#include <map>
#include <stdexcept>

#include "play/session.h"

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
  const int room = Player::room().roomId();
  player.settle();
  if (!Player::room().won()) solutions().at(room).play(player);
  if (!Player::room().won()) throw std::runtime_error("the solution has not won the room");
  player.waitUntil([room] { return Session::room() != room; });
}

}  // namespace play
