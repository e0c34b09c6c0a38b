// The dynamo's switchboard, whose memory game lights the hold and gives the pipes their pressure.
#pragma once

#include "tolvane/closeup.h"
#include "tolvane/rooms/room14/light_sequence.h"

namespace tolvane::room14 {

class CloseupRoom14_5 : public CloseupOf<14, 5> {
 public:
  CloseupRoom14_5();

  bool puzzleDone() const { return game_.puzzleDone(); }

 private:
  Views onBoard(const std::string& name) const;
  void start();
  static std::string stepName(int step);
  /// Sets that pip of the counter, here and in the scene.
  void mark(int step, int frame) const;
  void darken() const;
  /// Shows the sequence from that entry on, and then waits for the answer.
  void showFrom(std::size_t entry);
  void answer(int light);
  void roundWon();
  void powerUp() const;

  LightSequence game_;
};

}  // namespace tolvane::room14
