// The debug overlay: figures on the frame rate, the memory and the display tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/view.h"

namespace orvel {

/// Counts for as long as it exists, shown or hidden. Each figure is a text field named after its
/// label, such as "FPS".
class MovieMonitor final : public engine::View {
 public:
  MovieMonitor();

 private:
  void layOut();
  void onFrame();
  void closePeriod();
  void setFigure(const std::string& label, const std::string& figure);

  int frames_ = 0;  ///< In the current period.
  std::int64_t periodStart_ = 0;
  std::int64_t previousFrame_ = 0;
  std::size_t maxMemory_ = 0;
  std::deque<int> periodCounts_;
};

}  // namespace orvel
