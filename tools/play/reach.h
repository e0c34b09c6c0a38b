// What the pointer can reach right now.
#pragma once

#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/view.h"

namespace play {

/// A point of the stage, near the view's middle, at which a press lands on it. None when it is
/// hidden or covered.
std::optional<engine::Point> pointOn(const engine::View& view);

struct Target {
  const engine::View* view;
  engine::Point point;
};

/// Every view that has a pointer listener and can be reached.
std::vector<Target> targets();
/// One of them, by chance.
std::optional<Target> anyTarget(engine::Random& chance);

}  // namespace play
