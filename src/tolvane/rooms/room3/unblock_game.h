// The sliding-block board on the screen: drags become slides, and released blocks settle on cells.
#pragma once

#include "tolvane/rooms/room3/sliding_blocks.h"

namespace tolvane::room3 {

class UnblockGame : public View {
 public:
  /// Once the dynamite has slid out of the board, `gameReady` runs a second later.
  explicit UnblockGame(Action gameReady);

  const SlidingBlocks& rules() const { return rules_; }
  View& block(int index) const { return *blocks_.at(index); }

 private:
  void buildLevel();
  void slide(int index, Point step);
  void snapToGrid(int index);
  void moveDone(int index, bool moved);
  void levelOver();

  SlidingBlocks rules_ = SlidingBlocks::level();
  std::vector<View*> blocks_;
  View* dot_ = nullptr;
  Action gameReady_;
};

}  // namespace tolvane::room3
