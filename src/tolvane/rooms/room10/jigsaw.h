// The jigsaw of 24 pieces: 21 lie scattered in its tray, and three are found about the room.
#pragma once

#include <array>

#include "tolvane/closeup.h"

namespace tolvane::room10 {

/// The artwork places each piece, "puzzle/s1" to "puzzle/s24", at its home.
class CloseupRoom10_1 : public CloseupOf<10, 1> {
 public:
  static constexpr int PIECES = 24;

  struct Missing {
    int number;
    const char* item;
  };
  static constexpr std::array<Missing, 3> MISSING{
      {{1, "ItemPiece10"}, {14, "ItemPiece210"}, {15, "ItemPiece310"}}};

  CloseupRoom10_1();

 private:
  void scatter(View& piece);
  void drop(View& piece, Point home);
  void layInFoundPiece();
  void turnOver();

  int loosePieces_ = 0;
};

}  // namespace tolvane::room10
