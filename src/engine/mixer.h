// Plays sounds by name on channels. Without an audio device it keeps the same books in silence.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/signal.h"

namespace engine {

class Mixer {
 public:
  /// Everything is mixed at 1 / MAX_VOLUME, so that the loudest channel still fits.
  static constexpr double MAX_VOLUME = 2;

  /// One playing of a sound. It may be used after the sound has ended, to no effect.
  enum class Channel : std::uint64_t { None };

  Signal<const std::string&> started;
  Signal<const std::string&> missing;

  Mixer(std::filesystem::path folder, bool openDevice);
  ~Mixer();

  /// Plays from `start` to the end, `times` times in a row. None when there is no such sound.
  std::optional<Channel> play(const std::string& name, Seconds start, int times, double volume);
  void stop(Channel channel);
  void setVolume(Channel channel, double volume);
  /// Multiplies the volume of every channel.
  void setGlobalVolume(double volume);

  /// How loud the latest playing of `name` is, the global volume included; none once it has been
  /// stopped. Without a device a sound does not end by itself.
  std::optional<double> volumeOf(const std::string& name) const;

 private:
  class Device;
  struct Voice {
    Channel channel = Channel::None;
    std::string name;
    double volume = 1;
    bool looping = false;
  };

  int freeVoice() const;
  void applyVolume(int voice);

  std::filesystem::path folder_;
  std::unique_ptr<Device> device_;
  std::vector<Voice> voices_;
  std::uint64_t playings_ = 0;
  double globalVolume_ = 1;
};

}  // namespace engine
