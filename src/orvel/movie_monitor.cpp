/*
 * Builds a translucent sheet of labelled figures once, then refreshes it from a callback on each
 * tick. A tick counts one frame and shows the time since the last; when more than a second has
 * gone by it also closes the period, which renews the other figures. The labels double as the
 * names of the text fields, so a label written in the layout and the one passed to setFigure must
 * match exactly.
 */
#include "orvel/movie_monitor.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <sstream>
#include <vector>

#include "engine/engine.h"
#include "engine/text_field.h"
#include "orvel/utils/log.h"
#include "platform/services.h"

namespace orvel {
namespace {

using engine::Color;
using engine::Engine;

constexpr int PERIOD_MS = 1000;
// Periods last slightly over a second, so sixty of them cover about a minute.
constexpr std::size_t PERIODS_KEPT = 60;

constexpr Color TITLE_COLOR = Color::rgb(0xFFAA00);
constexpr Color LABEL_COLOR = Color::rgb(0xCCCCCC);
constexpr Color FIGURE_COLOR = Color::rgb(0xFFFFFF);
constexpr double LINE_HEIGHT = 11;
constexpr double MARGIN = 4;
constexpr double SHEET_WIDTH = 120;

struct Section {
  const char* title;
  std::vector<std::string> labels;
};

// Counts 1048576 bytes to the megabyte and keeps three decimals: 1572864 bytes give "1.500".
std::string megabytes(std::size_t bytes) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(3) << static_cast<double>(bytes) / 1048576;
  return text.str();
}

// Leaves out the view itself: two children, one of which has a child of its own, give 3.
int countDescendants(const engine::View& view) {
  int count = 0;
  for (const auto& child : view.children()) count += 1 + countDescendants(*child);
  return count;
}

}  // namespace

MovieMonitor::MovieMonitor() {
  setName("MovieMonitor");
  setAlpha(0.8);
  setTakesInput(false);
  // Has to come before the tick callback, which looks up by name the fields made here.
  layOut();
  everyTick([this] { onFrame(); });
}

void MovieMonitor::layOut() {
  // The lambda captures this by reference, so each text lands on the line reached at that moment.
  double baseline = 0;
  const auto write = [&](const std::string& text, Color color, double left) -> View& {
    engine::TextStyle style;
    style.size = 9;
    style.color = color;
    style.origin = {left, baseline};
    return make<engine::TextField>(style, text);
  };

  for (const Section& section :
       {Section{"FPS MONITOR", {"FPS", "Minute average", "ms per frame"}},
        Section{"MEMORY MONITOR", {"Direct", "Max direct", "Total", "Garbage"}},
        Section{"STAGE MONITOR", {"Width", "Height", "Children"}}}) {
    baseline += LINE_HEIGHT + 2;
    write(section.title, TITLE_COLOR, MARGIN);
    for (const std::string& label : section.labels) {
      baseline += LINE_HEIGHT;
      // The figure begins where its label ends, so the label must exist before its width can be
      // measured.
      const double labelEnd = write(label + ": ", LABEL_COLOR, MARGIN).bounds().right();
      write("-", FIGURE_COLOR, labelEnd).setName(label);
    }
  }
  // Made last because its height is known only now: three titles of 13 and ten labels of 11 bring
  // the baseline to 149, and the margin makes 153.
  make<engine::Image>(Color::rgb(0), engine::Rect{0, 0, SHEET_WIDTH, baseline + MARGIN}).lower();
}

void MovieMonitor::onFrame() {
  const std::int64_t now = Engine::clock().milliseconds();
  if (now - PERIOD_MS > periodStart_) {
    closePeriod();
    frames_ = 0;
    periodStart_ = now;
  }
  // Comes after the reset, so the tick that closes a period counts as the first frame of the next.
  ++frames_;
  setFigure("ms per frame", std::to_string(now - previousFrame_));
  previousFrame_ = now;
}

void MovieMonitor::closePeriod() {
  // Added before the average is taken, so the divisor is at least 1. Counts of 58, 60 and 61
  // average 59.67 and show as 60.
  periodCounts_.push_back(frames_);
  if (periodCounts_.size() > PERIODS_KEPT) periodCounts_.pop_front();
  const double sum = std::accumulate(periodCounts_.begin(), periodCounts_.end(), 0.0);
  setFigure("Minute average",
            std::to_string(std::lround(sum / static_cast<double>(periodCounts_.size()))));
  // The plain number of frames in the period, not divided by its exact length.
  setFigure("FPS", joined(" / ", frames_, engine::Clock::TICKS_PER_SECOND));

  const platform::MemoryFigures memory = platform::services().device->memory();
  // The peak of the samples taken when periods close; a spike between two of them does not show.
  maxMemory_ = std::max(maxMemory_, memory.inUse);
  setFigure("Direct", megabytes(memory.inUse));
  setFigure("Max direct", megabytes(maxMemory_));
  setFigure("Total", megabytes(memory.total));
  setFigure("Garbage", megabytes(memory.unused));

  const engine::Stage& stage = Engine::stage();
  const engine::Rect drawn = stage.bounds();
  setFigure("Width", joined(" / ", std::lround(drawn.width), engine::Stage::WIDTH));
  setFigure("Height", joined(" / ", std::lround(drawn.height), engine::Stage::HEIGHT));
  setFigure("Children", std::to_string(countDescendants(stage)));
}

void MovieMonitor::setFigure(const std::string& label, const std::string& figure) {
  textField(label).setText(figure);
}

}  // namespace orvel
