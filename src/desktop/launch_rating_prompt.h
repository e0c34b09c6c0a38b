// The rating prompt: asks on every launch from a given one on, until the player rates or declines.
#pragma once

#include <optional>

#include "platform/rating_prompt.h"

namespace desktop {

/// Keeps its count of launches in a store of its own.
class LaunchRatingPrompt final : public platform::RatingPrompt {
 public:
  void setUp(Setup setup) override { setup_ = std::move(setup); }
  void onLaunch() override;

 private:
  std::optional<Setup> setup_;
};

}  // namespace desktop
