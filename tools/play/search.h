// Breadth-first search, with which solutions work out a board and tests show it solvable.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace play {

/// The fewest moves from `start` to a state that `isGoal` accepts; throws when there is no way.
/// `expand(state, visit)` calls `visit(move, next)` for every move that `state` allows.
template <class Move, class State, class Expand, class IsGoal>
std::vector<Move> shortestSolution(const State& start, Expand expand, IsGoal isGoal) {
  using Arrival = std::optional<std::pair<const State*, Move>>;
  std::map<State, Arrival> seen{{start, std::nullopt}};
  for (std::deque open{&seen.begin()->first}; !open.empty(); open.pop_front()) {
    const State* state = open.front();
    if (isGoal(*state)) {
      std::vector<Move> moves;
      for (const Arrival* step = &seen.at(*state); *step; step = &seen.at(*(*step)->first)) {
        moves.push_back((*step)->second);
      }
      std::ranges::reverse(moves);
      return moves;
    }
    expand(*state, [&](const Move& move, const State& next) {
      const auto [entry, isNew] = seen.try_emplace(next, std::pair(state, move));
      if (isNew) open.push_back(&entry->first);
    });
  }
  throw std::runtime_error("the puzzle has no solution");
}

}  // namespace play
