// The wall of pipes: turned into one way from inlet to outlet, it lets the water flush the nut out.
#pragma once

#include "tolvane/closeup.h"

namespace tolvane::room14 {

class CloseupRoom14_7 : public CloseupOf<14, 7> {
 public:
  static constexpr int PIPES = 41;
  /// Pipes 1 to this make the way, as the artwork lays them. The others never count.
  static constexpr int LAST_ON_THE_WAY = 28;

  CloseupRoom14_7();

  void showFullPressure() const;

 private:
  Views onWall(const std::string& name) const;
  void openValve();
  void runWater();
  void dropNut();
};

}  // namespace tolvane::room14
