// A host on a fresh data folder, which keeps its log lines and links for the test to read.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/folders.h"
#include "desktop/host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/services.h"
#include "play/scratch_folder.h"

namespace desktop::test {

using Lines = std::vector<std::string>;

class HostFixture : public testing::Test {
 protected:
  HostFixture() {
    settings.data = data_.path();
    settings.assets = assetsFolder();
    settings.openLink = [this](const std::string& url) { links_.push_back(url); };
  }
  ~HostFixture() override { host.reset(); }

  /// Ends the run, if there is one, and starts another on the same data folder.
  void startHost() {
    host.reset();
    log.clear();
    host.emplace(settings);
  }

  static engine::Stage& stage() { return engine::Engine::stage(); }
  static void wait(engine::Seconds span) { engine::Engine::clock().advance(span); }

  static void tap(engine::Point position) {
    stage().press(position);
    stage().release();
  }
  static void tap(const engine::View& view) { tap(view.stageBounds().center()); }

  /// Those opened since the last call.
  Lines takeLinks() { return std::exchange(links_, {}); }

  Lines logLinesWith(const std::string& text) const {
    Lines found;
    std::ranges::copy_if(log, std::back_inserter(found), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
    return found;
  }

  std::string alertTitle() const { return host->alert().value_or(platform::Alert{}).title; }

  Settings settings;
  Lines log;
  std::optional<Host> host;

 private:
  engine::LogCapture capture_{[this](std::string_view line) { log.emplace_back(line); }};
  play::ScratchFolder data_;
  Lines links_;
};

}  // namespace desktop::test
