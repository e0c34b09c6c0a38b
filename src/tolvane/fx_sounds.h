// Plays the music and every effect by name, at the levels that the player has chosen.
#pragma once

#include <string>

#include "tolvane/engine_names.h"

namespace tolvane {

class FXSounds {
 public:
  static constexpr auto MUSIC = "Melo";
  /// Room 19's stereo, which the master volume leaves alone.
  static constexpr auto STEREO_TRACK = "Christmass";

  /// Starts the music.
  static void init();
  static bool inited();

  /// `loops` of 0 and 1 both play the sound once. Music takes the music level instead of `volume`.
  static void doPlay(const std::string& name, int startMs = 0, int loops = 0, double volume = 1,
                     bool music = false);
  /// Plays nothing if `owner` has ended by then.
  static void delayedPlay(const engine::Owner& owner, Seconds delay, const std::string& name);

  /// These two reach only the latest playing of a name.
  static void doStop(const std::string& name);
  static void setVol(const std::string& name, double volume);

  /// Sets the level of the effects, and turns the music with them: set the music afterwards.
  static void setMasterVolume(double volume);
};

}  // namespace tolvane
