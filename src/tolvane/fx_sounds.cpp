/*
 * Plays sounds through the engine's mixer and remembers, per run, the last channel that each name
 * got. Starting a sound files its channel under the name; stopping it or changing its volume looks
 * the channel up there, so a name that has never played is ignored.
 */
#include "tolvane/fx_sounds.h"

#include <map>

#include "orvel/utils/log.h"

namespace tolvane {
namespace {

constexpr double MUSIC_BASE = 0.6;
constexpr int MUSIC_LOOPS = 10000;

struct Registry {
  std::map<std::string, engine::Mixer::Channel> channels;
  double effectsLevel = 1;
  double musicLevel = 1;
  bool inited = false;
};

Registry& registry() { return engine::perRun<Registry>(); }

double baseVolume(const std::string& name) { return name == FXSounds::MUSIC ? MUSIC_BASE : 1; }

}  // namespace

void FXSounds::init() {
  registry().inited = true;
  doPlay(MUSIC, 0, MUSIC_LOOPS, 1, true);
}

bool FXSounds::inited() { return registry().inited; }

void FXSounds::doPlay(const std::string& name, int startMs, int loops, double volume, bool music) {
  const double level =
      music ? registry().musicLevel * baseVolume(name) : registry().effectsLevel * volume;
  const auto channel = Engine::mixer().play(name, std::chrono::milliseconds(startMs), loops,
                                            level * baseVolume(name));
  // A failed start leaves the channel of an earlier playing on file.
  if (!channel) return orvel::Log::plain("Couldnt play", name);
  registry().channels[name] = *channel;
  if (name == MUSIC) registry().musicLevel = level;
}

void FXSounds::delayedPlay(const engine::Owner& owner, Seconds delay, const std::string& name) {
  // The level is read when the delay ends, so muting in the meantime also silences this sound.
  owner.after(delay, [name] { doPlay(name); });
}

void FXSounds::doStop(const std::string& name) {
  const auto entry = registry().channels.find(name);
  if (entry != registry().channels.end()) Engine::mixer().stop(entry->second);
}

void FXSounds::setVol(const std::string& name, double volume) {
  const auto entry = registry().channels.find(name);
  // Without a channel the music level isn't stored either, so the music must have started first.
  if (entry == registry().channels.end()) return;
  Engine::mixer().setVolume(entry->second, volume * baseVolume(name));
  if (name == MUSIC) registry().musicLevel = volume;
}

void FXSounds::setMasterVolume(double volume) {
  registry().effectsLevel = volume;
  for (const auto& [name, channel] : registry().channels) {
    if (name != STEREO_TRACK) setVol(name, volume * baseVolume(name));
  }
}

}  // namespace tolvane
