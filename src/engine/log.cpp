/*
 * Sends each line to the current sink, or to standard error when none is set.
 */
#include "engine/log.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {

LogCapture::Sink currentSink;

}  // namespace

void log(std::string_view line) {
  if (currentSink) {
    currentSink(line);
  } else {
    std::cerr << line << '\n';
  }
}

LogCapture::LogCapture(Sink sink) : previous_(std::exchange(currentSink, std::move(sink))) {}

// Captures must end in the reverse order of their start, since each puts back the sink it found.
LogCapture::~LogCapture() { currentSink = std::move(previous_); }

}  // namespace engine
