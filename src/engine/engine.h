// One run of the app. All state hangs off this object, so a new run starts with nothing left over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/clock.h"
#include "engine/library.h"
#include "engine/mixer.h"
#include "engine/random.h"
#include "engine/stage.h"

namespace engine {

class Fonts;

/// There is at most one at a time; the static operations reach it.
class Engine {
 public:
  struct Settings {
    std::filesystem::path assets;  ///< Holds art/, fonts/ and sound/.
    std::uint64_t seed = 0;
    bool audio = false;  ///< Whether to open the audio device.
  };

  explicit Engine(const Settings& settings);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// The views go first, then the objects of `perRun`, newest first.
  ~Engine();

  static Clock& clock();
  static Random& random();
  static Library& library();
  static Fonts& fonts();
  static Mixer& mixer();
  static Stage& stage();

 private:
  template <class T>
  friend T& perRun();
  struct Parts;

  static Parts& running();
  static void* singleton(std::type_index type, std::shared_ptr<void> (*make)());

  static inline Engine* running_ = nullptr;
  std::unique_ptr<Parts> parts_;
};

/// The run's one `T`, made on first use: what a static variable would be, but ending with the run.
template <class T>
T& perRun() {
  return *static_cast<T*>(Engine::singleton(
      typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}  // namespace engine
