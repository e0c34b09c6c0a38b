// Three stockings, among which fourteen candy canes must be shared out rightly.
#pragma once

#include <array>

#include "tolvane/closeup.h"

namespace tolvane::room19 {

/// The rules. Stockings are numbered from 1: heart, fir tree, snowflake.
struct Shares {
  static constexpr int CANDIES = 14;
  /// The stereo lights each stocking's lamp at the volume step that is its share.
  static constexpr std::array<int, 3> TARGETS{3, 7, 4};

  std::array<int, 3> candies{};
  int curCandies = CANDIES;

  void put(int stocking) {
    ++candies.at(stocking - 1);
    --curCandies;
  }
  bool isComplete() const { return candies == TARGETS; }
};

class CloseupRoom19_5 : public CloseupOf<19, 5> {
 public:
  CloseupRoom19_5();

  /// Empties the stockings again, unless they are right.
  void close() override;

 private:
  void fill(int stocking);
  void throwCandy(const View& stocking);
  /// A stocking shows the canes put into it, as many as fit above its cuff.
  void showCanes(int stocking);
  /// The bag's tag counts the canes still in hand.
  void showBag() const;

  Shares shares_;
};

}  // namespace tolvane::room19
