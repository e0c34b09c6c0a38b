// The mixer's real output, which the audio driver writes to a file.
#include "engine/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "desktop/folders.h"
#include "play/scratch_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

// Counts samples and not bytes. A sample has 16 bits, so a second of output takes twice as many
// bytes, hence the factors of 2 in `capture`.
constexpr std::size_t SECOND = std::size_t{44100} * 2;

/// At least the first `seconds` after `start` has run.
Samples capture(std::size_t seconds, const std::function<void(Mixer&)>& start) {
  const play::ScratchFolder scratch;
  const std::filesystem::path file = scratch.path() / "output.raw";
  // SDL's disk driver writes the output to the named file instead of playing it. The variables are
  // read when the device is opened, so they must be set before the mixer is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "2", 1);
  {
    Mixer mixer(desktop::assetsFolder() / "sound", true);
    start(mixer);
    // Measured after `start`, so the wanted length is counted from there and whatever the mixer
    // wrote earlier comes on top.
    const auto enough = file_size(file) + seconds * SECOND * 2;
    while (file_size(file) < enough) std::this_thread::sleep_for(5ms);
  }
  // Read only after the mixer is gone, so the file no longer grows between taking its size and
  // reading it.
  Samples samples(file_size(file) / 2);
  std::ifstream(file, std::ios::binary)
      .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
  return samples;
}

int peakOf(const Samples& samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  // Negated as an `int`, since 32768 does not fit in 16 bits.
  return std::max<int>(-low, high);
}

// From the first sample that is not zero to the last, so silence before and after does not count
// but gaps in between do.
double soundingSeconds(const Samples& samples) {
  const auto sounds = [](std::int16_t sample) { return sample != 0; };
  const auto first = std::ranges::find_if(samples, sounds);
  return static_cast<double>(std::find_if(samples.rbegin(), samples.rend(), sounds).base() -
                             first) /
         SECOND;
}

TEST(MixerTest, VolumeTwoIsTwiceAsLoudAndDoesNotClipOverTheMusic) {
  const auto explosion = [](double volume) {
    return peakOf(capture(2, [=](Mixer& mixer) { mixer.play("HugeExplosion", 0s, 1, volume); }));
  };
  // Clipping at the louder volume would break the doubling. The tolerance of 2 leaves room for
  // rounding.
  EXPECT_NEAR(explosion(2), 2 * explosion(1), 2);

  const Samples together = capture(6, [](Mixer& mixer) {
    mixer.play("Melo", 0s, 1, 0.6);
    mixer.play("OpenDoorSound", 0s, 1, 2);
  });
  // 32767 is the largest sample there is, so a peak below it was not cut off at the top.
  EXPECT_LT(peakOf(together), 32767);
  EXPECT_GT(soundingSeconds(together), 5);
}

TEST(MixerTest, PlaysFromTheOffsetAsOftenAsAsked) {
  const auto length = [](Seconds start, int times) {
    return soundingSeconds(
        capture(10, [=](Mixer& mixer) { mixer.play("ClicksLoop", start, times, 1); }));
  };
  const double once = length(0s, 0);
  // Asking for 0 times plays the sound once, as 1 does, so only the quarter second skipped at the
  // start separates the two lengths.
  EXPECT_NEAR(length(0.25s, 1), once - 0.25, 0.1);
  EXPECT_NEAR(length(0s, 2), 2 * once, 0.1);
}

TEST(MixerTest, IsSilentWhenSwitchedOff) {
  EXPECT_EQ(0, peakOf(capture(2, [](Mixer& mixer) {
              // Two ways to silence: a sound's own volume of 0, and the global volume, which also
              // has to mute a sound started later at volume 2.
              mixer.play("Wind", 0s, 1, 0);
              mixer.setGlobalVolume(0);
              mixer.play("HugeExplosion", 0s, 1, 2);
            })));
}

TEST(MixerTest, KeepsItsBooksWithoutADeviceAndNeverGivesAwayALoopsChannel) {
  // SDL has no driver of this name, so no device opens, and the mixer still has to keep track of
  // what is playing.
  setenv("SDL_AUDIODRIVER", "none of them", 1);
  Mixer mixer(desktop::assetsFolder() / "sound", true);
  const auto wind = mixer.play("Wind", 0s, 99, 0.5);
  // Many more short sounds than need to play at once. They may take channels from one another but
  // not from the loop, whose volume can still be read afterwards.
  for (int i = 0; i < 100; ++i) mixer.play("Click", 0s, 1, 1);
  EXPECT_EQ(mixer.volumeOf("Wind"), 0.5);
  mixer.stop(wind.value());
  EXPECT_FALSE(mixer.volumeOf("Wind"));
  // An unknown sound gives an empty result and does not throw.
  EXPECT_FALSE(mixer.play("NoSuchSound", 0s, 1, 1));
}

}  // namespace
}  // namespace engine
