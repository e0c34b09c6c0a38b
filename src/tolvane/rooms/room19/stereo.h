// The stereo: its lamps give the stockings' shares, and its top volume shatters the snow globe.
#pragma once

#include "tolvane/closeup.h"

namespace tolvane::room19 {

/// The rules.
struct Stereo {
  static constexpr int TOP_STEP = 11;

  int curVol = 3;
  bool playing = false;

  void turnKnob() { curVol = curVol % TOP_STEP + 1; }
  double volume() const { return 1.0 * curVol / TOP_STEP; }
  bool shattersGlass() const { return playing && curVol == TOP_STEP; }
};

class CloseupRoom19_6 : public CloseupOf<19, 6> {
 public:
  CloseupRoom19_6();

  /// The track is heard only from close by.
  void open() override { restoreTrack(); }
  void close() override { muteTrack(); }

  static void muteTrack();
  void restoreTrack() const;

 private:
  /// That part of the stereo's face in each of its three sizes.
  Views onFace(const std::string& part) const;

  void play();
  void turnKnob();
  void tapStand();
  void breakGlobe();

  Stereo stereo_;
};

}  // namespace tolvane::room19
