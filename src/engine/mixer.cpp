/*
 * Plays sounds on a fixed set of voices. `Mixer` keeps the books: which channel, name and volume
 * each voice has. `Device` does the actual playing through SDL_mixer and may be absent; the books,
 * signals and volumes work the same without it. A voice's index is also its SDL_mixer channel
 * number, so the two must stay in step.
 */
#include "engine/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/log.h"
#include "engine/sdl.h"

namespace engine {
namespace {

constexpr int VOICES = 32;
constexpr int SAMPLE_RATE = 44100;
// Two channels of 16-bit samples: 2 times 2 bytes.
constexpr int BYTES_PER_FRAME = 4;
constexpr int BUFFER_FRAMES = 1024;

}  // namespace

// Owns the open audio device and the loaded sounds. Sounds are read on first use and freed with
// the device.
class Mixer::Device {
 public:
  Device() {
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
      sdl::fail("cannot open the audio device");
    }
    Mix_AllocateChannels(VOICES);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    // Playing stops first, because the voices read from the buffers freed next.
    Mix_HaltChannel(-1);
    for (const auto& [file, sound] : sounds_) Mix_FreeChunk(sound);
    Mix_CloseAudio();
  }

  void play(int voice, const std::filesystem::path& file, Seconds start, int times) {
    // The voice must be silent before its entry in `playing_` is overwritten, as SDL_mixer may
    // still be reading it.
    Mix_HaltChannel(voice);
    const Mix_Chunk* whole = load(file);
    if (whole == nullptr) return;
    // Cut to whole frames before turning into bytes, so playing never starts in the middle of a
    // sample. A start of 0.5 s skips 22050 frames, or 88200 bytes.
    const auto skipped =
        static_cast<Uint32>(std::max(0.0, start.count()) * SAMPLE_RATE) * BYTES_PER_FRAME;
    // A start at or past the end plays nothing, and the subtraction below cannot wrap around.
    if (skipped >= whole->alen) return;
    Mix_Chunk& rest = playing_.at(voice);
    // A view into the loaded sound, not a copy: the leading 0 marks the buffer as not owned.
    // SDL_mixer keeps the pointer while it plays, hence one lasting entry for each voice.
    rest = {0, whole->abuf + skipped, whole->alen - skipped, MIX_MAX_VOLUME};
    // SDL_mixer counts repeats after the first playing, so 1 time is passed as 0.
    Mix_PlayChannel(voice, &rest, times - 1);
  }

 private:
  const Mix_Chunk* load(const std::filesystem::path& file) {
    const auto [entry, isNew] = sounds_.try_emplace(file);
    // A file that cannot be read stays in the map as null, so it is logged once and then skipped.
    if (isNew) {
      entry->second = Mix_LoadWAV(file.c_str());
      if (entry->second == nullptr) log("cannot read " + file.string() + ": " + SDL_GetError());
    }
    return entry->second;
  }

  // Declared first, so it is constructed before the device is opened and destroyed after the
  // destructor has closed it.
  sdl::Subsystem audio_{SDL_INIT_AUDIO, "open the audio device"};
  std::map<std::filesystem::path, Mix_Chunk*> sounds_;
  std::array<Mix_Chunk, VOICES> playing_{};
};

Mixer::Mixer(std::filesystem::path folder, bool openDevice)
    : folder_(std::move(folder)), voices_(VOICES) {
  if (!openDevice) return;
  try {
    device_ = std::make_unique<Device>();
  } catch (const std::runtime_error& error) {
    // A missing device is no reason to stop: `device_` stays null and the mixer carries on.
    log(std::string(error.what()) + "; going on without sound");
  }
}

Mixer::~Mixer() = default;

std::optional<Mixer::Channel> Mixer::play(const std::string& name, Seconds start, int times,
                                          double volume) {
  const std::filesystem::path file = folder_ / (name + ".ogg");
  if (!std::filesystem::exists(file)) {
    missing.emit(name);
    return std::nullopt;
  }
  const int voice = freeVoice();
  // Numbers rise with each playing, which is what lets `volumeOf` find the latest and `freeVoice`
  // the oldest.
  const Channel channel{++playings_};
  voices_[voice] = {channel, name, volume, times > 1};
  // Set before playing starts, so the sound does not begin at the volume left by the voice's last
  // one.
  applyVolume(voice);
  if (device_) device_->play(voice, file, start, std::max(1, times));
  started.emit(name);
  return channel;
}

void Mixer::stop(Channel channel) {
  for (int voice = 0; voice < VOICES; ++voice) {
    // A channel whose voice has since been given to another sound matches nothing, so a late call
    // leaves the newer sound alone.
    if (voices_[voice].channel != channel) continue;
    voices_[voice] = {};
    if (device_) Mix_HaltChannel(voice);
  }
}

void Mixer::setVolume(Channel channel, double volume) {
  for (int voice = 0; voice < VOICES; ++voice) {
    if (voices_[voice].channel != channel) continue;
    voices_[voice].volume = volume;
    applyVolume(voice);
  }
}

void Mixer::setGlobalVolume(double volume) {
  globalVolume_ = volume;
  for (int voice = 0; voice < VOICES; ++voice) applyVolume(voice);
}

std::optional<double> Mixer::volumeOf(const std::string& name) const {
  // Voices with other names all count as `None`. If no name matches, the result is simply the
  // first voice, which the check below turns away.
  const auto latest = std::ranges::max_element(voices_, {}, [&](const Voice& voice) {
    return voice.name == name ? voice.channel : Channel::None;
  });
  if (latest->name != name) return std::nullopt;
  return latest->volume * globalVolume_;
}

/// The voice of the oldest sound that does not loop, which has long ended.
int Mixer::freeVoice() const {
  // False sorts before true, so a looping voice is taken only when all of them loop; among equals
  // the lowest channel goes first.
  const auto oldest = std::ranges::min_element(
      voices_, {}, [](const Voice& voice) { return std::pair(voice.looping, voice.channel); });
  return static_cast<int>(oldest - voices_.begin());
}

void Mixer::applyVolume(int voice) {
  if (!device_) return;
  // The product of both volumes is scaled to a share of `MAX_VOLUME` and held between 0 and 1, so
  // it stays in SDL_mixer's range.
  const double share = std::clamp(voices_[voice].volume * globalVolume_ / MAX_VOLUME, 0.0, 1.0);
  Mix_Volume(voice, static_cast<int>(std::lround(share * MIX_MAX_VOLUME)));
}

}  // namespace engine
