/*
 * Runs a memory game in which lamps light up in a sequence and the player taps them in the same
 * order. A tap on offBtn begins a round, showFrom steps through the sequence on timers, and answer
 * then judges the taps one at a time. The state in game_ decides which taps count, while pips and
 * needles change together on the close-up and in the scene. Once game_ reports the puzzle done,
 * powerUp lights the room and its close-ups and tells the pipes' close-up to show full pressure.
 */
#include "tolvane/rooms/room14/switchboard.h"

#include "tolvane/rooms/room14/manifold.h"

namespace tolvane::room14 {
namespace {

using State = LightSequence::State;
using Answer = LightSequence::Answer;

constexpr int DARK = 1;
constexpr int LIT = 2;
constexpr double NEEDLE_STEP = 75;

// The counter under the lamps has a pip for each lamp of the longest round.
constexpr int STEPS = LightSequence::FIRST_LENGTH + LightSequence::ROUNDS - 1;
constexpr int STEP_WAITING = 1;
constexpr int STEP_SHOWN = 2;
constexpr int STEP_REPEATED = 3;

}  // namespace

CloseupRoom14_5::CloseupRoom14_5() {
  onTap("offBtn", [this] { start(); });
  for (int light = 1; light <= LightSequence::LIGHTS; ++light)
    child("light", light).onTap([this, light] { answer(light); });
}

Views CloseupRoom14_5::onBoard(const std::string& name) const {
  return here(name) + inScene("switchboard/" + name);
}

void CloseupRoom14_5::start() {
  if (game_.sequenceState != State::Start) return;
  onBoard("offBtn").hide();
  FXSounds::doPlay("Buttons");
  game_.begin();
  const int length = static_cast<int>(game_.currentSequence.size());
  // Pips beyond this round's length are hidden, and all are set back to waiting, which clears the
  // marks of the round before.
  for (int step = 1; step <= STEPS; ++step) {
    onBoard(stepName(step)).setVisible(step <= length);
    mark(step, STEP_WAITING);
  }
  after(0.2s, [this] { showFrom(0); });
}

std::string CloseupRoom14_5::stepName(int step) { return "step" + std::to_string(step); }

void CloseupRoom14_5::mark(int step, int frame) const {
  for (View* pip : onBoard(stepName(step))) pip->setFrame(frame);
}

void CloseupRoom14_5::darken() const {
  for (View* light : numbered("light", 1, LightSequence::LIGHTS)) light->setFrame(DARK);
}

// Each entry has 0.4 s of darkness and then 0.6 s of light, so a lamp that comes twice running
// still blinks. Three entries begun at 0 s end at 3 s, where the call with entry 3 finds no more
// and hands over to game_.shown().
void CloseupRoom14_5::showFrom(std::size_t entry) {
  darken();
  if (entry == game_.currentSequence.size()) return game_.shown();
  after(0.4s, [this, entry] {
    child("light", game_.currentSequence[entry]).setFrame(LIT);
    mark(static_cast<int>(entry) + 1, STEP_SHOWN);
    FXSounds::doPlay("Buttons");
    after(0.6s, [this, entry] { showFrom(entry + 1); });
  });
}

void CloseupRoom14_5::answer(int light) {
  if (game_.sequenceState != State::WaitForSolution) return;
  FXSounds::doPlay("Buttons");
  const Answer result = game_.answer(light);
  if (result == Answer::Wrong) {
    child("light", light).setFrame(DARK);
    for (int step = 1; step <= STEPS; ++step) mark(step, STEP_WAITING);
  } else {
    child("light", light).play(LIT);
    mark(game_.solutionCnt, STEP_REPEATED);
  }
  if (result == Answer::RoundWon) roundWon();
  // The button comes back only when the game has returned to its start state, so it stays hidden
  // between the taps of an unfinished answer.
  onBoard("offBtn").setVisible(game_.sequenceState == State::Start);
}

void CloseupRoom14_5::roundWon() {
  // The turn is added to the needle's present angle, so two won rounds leave it 150 degrees from
  // where it began.
  for (View* needle : onBoard("arrow"))
    needle->tween({.rotation = needle->rotation() + NEEDLE_STEP}, 0.8s, Ease::InOut);
  FXSounds::doPlay("CompressedAir");
  if (puzzleDone()) powerUp();
}

void CloseupRoom14_5::powerUp() const {
  const auto lightUp = [](const View& view) {
    view.child("gloom").hide();
    view.child("lights").show();
  };
  lightUp(room());
  for (int number = 1; number <= CloseupRoom14_7::NUMBER; ++number) lightUp(room().closeup(number));
  onBoard("blueLights").show();
  room().closeup<CloseupRoom14_7>().showFullPressure();
}

}  // namespace tolvane::room14
