// An engine with an empty stage, and a list in which a test notes what happened.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/folders.h"
#include "engine/engine.h"

namespace engine {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class EngineFixture : public testing::Test {
 protected:
  static void wait(Seconds time) { Engine::clock().advance(time); }

  Action note(std::string what) {
    return [this, what = std::move(what)] { notes.push_back(what); };
  }

  std::vector<std::string> notes;
  Engine running{{.assets = desktop::assetsFolder()}};
  Stage& stage = Engine::stage();
};

}  // namespace engine
