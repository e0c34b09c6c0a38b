/*
 * Draws a random sequence for each round and checks the answers light by light. Rounds won set the
 * length: 4, 5, then 6 lights.
 */
#include "tolvane/rooms/room14/light_sequence.h"

#include "tolvane/utils.h"

namespace tolvane::room14 {

void LightSequence::begin() {
  sequenceState = State::Dots;
  solutionCnt = 0;
  currentSequence.resize(FIRST_LENGTH + numLines);
  for (int& light : currentSequence) light = Utils::randRange(1, LIGHTS);
}

LightSequence::Answer LightSequence::answer(int light) {
  if (light != currentSequence.at(solutionCnt)) {
    // Leaves numLines alone, so the next begin() draws a new sequence of the same length.
    sequenceState = State::Start;
    return Answer::Wrong;
  }
  if (++solutionCnt < std::ssize(currentSequence)) return Answer::Right;
  sequenceState = ++numLines == ROUNDS ? State::Ready : State::Start;
  return Answer::RoundWon;
}

}  // namespace tolvane::room14
