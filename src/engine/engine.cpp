/*
 * Holds the parts of one run and hands them out through static accessors, which throw when no
 * engine is running. Objects made by `perRun` are kept in the order they were finished, and the
 * destructor takes them down from the newest back while the parts still exist.
 */
#include "engine/engine.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/fonts.h"

namespace engine {

// Members are destroyed in reverse order, so the stage goes first and the clock last.
struct Engine::Parts {
  Clock clock;
  Random random;
  Library library;
  Fonts fonts;
  Mixer mixer;
  Stage stage;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> singletons;

  explicit Parts(const Settings& settings)
      : random(settings.seed),
        library(settings.assets / "art"),
        fonts(settings.assets / "fonts"),
        mixer(settings.assets / "sound", settings.audio) {}
};

Engine::Engine(const Settings& settings) {
  if (running_ != nullptr) throw std::logic_error("an engine is running already");
  parts_ = std::make_unique<Parts>(settings);
  // Set only once the parts exist. If building them throws, no engine counts as running and
  // another can be made; until then the static accessors throw.
  running_ = this;
}

Engine::~Engine() {
  parts_->stage.removeChildren();
  parts_->stage.overlay().removeChildren();
  // Each object leaves the list before it is destroyed at the end of the pass, so its destructor
  // can still use the engine and the objects made before it.
  while (!parts_->singletons.empty()) {
    const auto last = std::move(parts_->singletons.back());
    parts_->singletons.pop_back();
  }
  running_ = nullptr;
}

Clock& Engine::clock() { return running().clock; }
Random& Engine::random() { return running().random; }
Library& Engine::library() { return running().library; }
Fonts& Engine::fonts() { return running().fonts; }
Mixer& Engine::mixer() { return running().mixer; }
Stage& Engine::stage() { return running().stage; }

Engine::Parts& Engine::running() {
  if (running_ == nullptr) throw std::logic_error("no engine is running");
  return *running_->parts_;
}

void* Engine::singleton(std::type_index type, std::shared_ptr<void> (*make)()) {
  auto& singletons = running().singletons;
  for (const auto& [known, object] : singletons) {
    if (known == type) return object.get();
  }
  // Added after `make` returns, since nested calls may grow the vector. The objects are held by
  // pointer, so references to them survive that growth.
  auto made = make();  // May ask for other singletons, which then outlive it.
  return singletons.emplace_back(type, std::move(made)).second.get();
}

}  // namespace engine
