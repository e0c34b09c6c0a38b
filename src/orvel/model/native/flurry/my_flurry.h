// The wrappers around the analytics client: one per system, and the one that picks between them.
#pragma once

#include <memory>

#include "engine/engine.h"
#include "orvel/model/native/flurry/iflurry.h"
#include "orvel/model/native/native_bridge.h"

namespace orvel {

class FlurryBridge : public NativeBridge, public FlurryForwarder {
 public:
  void dispose() override;

 protected:
  Iflurry& target() const override;
};

class MyFlurryForAndroid final : public FlurryBridge {};
class MyFlurryForIos final : public FlurryBridge {};

/// `initialize` comes before any of the analytics operations.
class MyFlurry final : public FlurryForwarder {
 public:
  static MyFlurry& getInstance() { return engine::perRun<MyFlurry>(); }

  void initialize();
  void dispose();

 private:
  Iflurry& target() const override { return *flurry_; }

  std::unique_ptr<FlurryBridge> flurry_;
};

}  // namespace orvel
