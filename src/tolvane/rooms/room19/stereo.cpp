/*
 * Keeps a playing flag and a volume step, from which the sound and the knob's face are set. The CD
 * uncovers the play button, play starts the loop, and each knob turn moves the volume one step.
 * Play, knob and stand each test for shattering, so the globe breaks whichever condition is met
 * last.
 */
#include "tolvane/rooms/room19/stereo.h"

#include "tolvane/rooms/room19/stockings.h"

namespace tolvane::room19 {

CloseupRoom19_6::CloseupRoom19_6() {
  zoomIn("stereoBtn", "controls");
  onUse("controls/cdBtn", "ItemCD19", [this] {
    onFace("cdBtn").hide();
    (onFace("cdIn") + onFace("playGreen")).show();
    FXSounds::doPlay("Insert");
  });
  onTap("controls/playGreen", [this] { play(); });
  onTap("controls/vrutka", [this] { turnKnob(); });
  onTap("sphereBtn", [this] { tapStand(); });
}

void CloseupRoom19_6::muteTrack() { FXSounds::setVol(FXSounds::STEREO_TRACK, 0); }

void CloseupRoom19_6::restoreTrack() const {
  // Before play has run, a knob turn just stores its step, which play then passes to the loop.
  if (stereo_.playing) FXSounds::setVol(FXSounds::STEREO_TRACK, stereo_.volume());
}

Views CloseupRoom19_6::onFace(const std::string& part) const {
  return here("controls/" + part, "stereoBtn/" + part) + inScene("stereo/" + part);
}

void CloseupRoom19_6::play() {
  stereo_.playing = true;
  (onFace("cdIn") + onFace("playGreen")).hide();
  onFace("playing").show();
  FXSounds::doPlay("Click");
  room().playLoop(FXSounds::STEREO_TRACK, stereo_.volume());
  if (stereo_.shattersGlass()) breakGlobe();
}

void CloseupRoom19_6::turnKnob() {
  stereo_.turnKnob();
  FXSounds::doPlay("Click");
  restoreTrack();
  // Step 1 stands at -34 degrees, the starting step 3 at 0 and step 11 at 136; the next turn wraps
  // to step 1.
  for (View* knob : onFace("vrutka")) knob->setRotation(-34 + 17 * (stereo_.curVol - 1));
  for (int mark = 1; mark <= 3; ++mark) {
    onFace("r" + std::to_string(mark)).setVisible(stereo_.curVol == Shares::TARGETS[mark - 1]);
  }
  if (stereo_.shattersGlass()) breakGlobe();
}

void CloseupRoom19_6::tapStand() {
  if (useUp("ItemSphere19")) {
    (here("spherePlaced") + inScene("snowBallPlaced")).show();
    FXSounds::doPlay("WoodStump");
    if (stereo_.shattersGlass()) after(0.4s, [this] { breakGlobe(); });
  } else if (shown("globeKey")) {
    mirrored("globeKey").hide();
    give("ItemKey19", "globeKey");
  }
}

void CloseupRoom19_6::breakGlobe() {
  // Callers test the sound alone, so an empty stand or a globe already broken ends here.
  if (!shown("spherePlaced")) return;
  (here("spherePlaced") + inScene("snowBallPlaced")).hide();
  (here("sphereBroken") + inScene("snowBallPlacedBroken") + mirrored("globeKey")).show();
  FXSounds::doPlay("PlasticBreak");
}

}  // namespace tolvane::room19
