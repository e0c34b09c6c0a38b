// The circuit board in the shaft: six by six tiles, turned until every lead meets another.
#pragma once

#include "tolvane/views.h"

namespace tolvane::room12 {

/// Works the tiles of a board whose artwork lays them out solved.
class CircuitPuzzle {
 public:
  static constexpr int SIZE = 6;

  explicit CircuitPuzzle(View& board) : board_(board) {}

  /// Row by row.
  Views tiles() const;
  /// Shows the board scrambled. `puzzleDone` runs a second after it is solved. The tiles of
  /// `copy`, a smaller picture of the board, stand as the board's do.
  void init(Action puzzleDone, const CircuitPuzzle& copy) const;

 private:
  View& board_;
};

}  // namespace tolvane::room12
