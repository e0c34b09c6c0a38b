// The rules of the dynamo's memory game: three ever longer sequences of lights to repeat.
#pragma once

#include <vector>

namespace tolvane::room14 {

struct LightSequence {
  static constexpr int LIGHTS = 3;
  static constexpr int ROUNDS = 3;
  static constexpr int FIRST_LENGTH = 4;

  enum class State { Start, Dots, WaitForSolution, Ready };
  enum class Answer { Wrong, Right, RoundWon };

  State sequenceState = State::Start;
  int numLines = 0;                  ///< Rounds won.
  std::vector<int> currentSequence;  ///< Of lights, numbered from 1.
  int solutionCnt = 0;               ///< Right answers so far in this round.

  /// Draws a new sequence, which is then to be shown.
  void begin();
  void shown() { sequenceState = State::WaitForSolution; }
  /// A wrong light loses this round only.
  Answer answer(int light);
  bool puzzleDone() const { return sequenceState == State::Ready; }
};

}  // namespace tolvane::room14
