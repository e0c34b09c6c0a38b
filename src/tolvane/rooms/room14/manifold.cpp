/*
 * Runs the pipe wall from turning pipes to dropping the nut, in a fixed order. Solving the pipes
 * hooks the wheel; the wheel opens the valve only once the puzzle of CloseupRoom14_5 is done too;
 * then water fills the pipes and the nut comes off. Changes go through onWall(), which keeps the
 * close-up and the room's picture of it alike.
 */
#include "tolvane/rooms/room14/manifold.h"

#include "tolvane/puzzles/turning_tiles.h"
#include "tolvane/rooms/room14/switchboard.h"

namespace tolvane::room14 {
namespace {

constexpr double FULL_PRESSURE = -45;
/// The one crossing that the way passes twice.
constexpr int LOOP_CROSSING = 7;

// A pipe's frames with water in it.
constexpr int WET = 2;
constexpr int WET_ABOVE = 3;
constexpr int WET_BOTH_WAYS = 4;

std::string pipeName(int number) { return "pipe" + std::to_string(number); }
bool isCrossing(const View& pipe) { return pipe.kind() == "CrossPipe"; }

Symmetry symmetryOf(const View& pipe) {
  // Reads the number out of the name, 12 from "pipe12", so a pipe's name must be "pipe" and then
  // digits. Pipes numbered past LAST_ON_THE_WAY carry no water and may stand at any turn.
  const int number = std::stoi(pipe.name().substr(std::string_view("pipe").size()));
  if (number > CloseupRoom14_7::LAST_ON_THE_WAY) return Symmetry::Any;
  return pipe.kind() == "StraightPipe" ? Symmetry::Half : Symmetry::None;
}

// Used for both the close-up and the room's picture, so that leaving out the crossings keeps the
// two lists paired.
Views turnablePipes(const View& wall) {
  std::vector<View*> pipes = wall.numbered("pipe", 1, CloseupRoom14_7::PIPES);
  std::erase_if(pipes, [](const View* pipe) { return isCrossing(*pipe); });
  return pipes;
}

}  // namespace

CloseupRoom14_7::CloseupRoom14_7() {
  hook(TurningTiles{.tiles = turnablePipes(*this),
                    .sound = "Marker",
                    .symmetry = symmetryOf,
                    .trigger = Trigger::Press,
                    .copy = turnablePipes(room().child("manifold")),
                    .solved = [this] {
                      FXSounds::doPlay("HeavyIron");
                      onWall("joined").show();
                      onPress("wheel", [this] { openValve(); });
                    }});
}

Views CloseupRoom14_7::onWall(const std::string& name) const {
  return here(name) + inScene("manifold/" + name);
}

void CloseupRoom14_7::showFullPressure() const {
  for (View* needle : onWall("arrow")) needle->setRotation(FULL_PRESSURE);
}

void CloseupRoom14_7::openValve() {
  // The wheel stays hooked here, so the player can try again after finishing the other puzzle.
  if (!room().closeup<CloseupRoom14_5>().puzzleDone()) return;
  FXSounds::doPlay("MetalRotate");
  // A second press during the turn would otherwise start the water twice.
  child("wheel").unhook();
  for (View* wheel : onWall("wheel")) wheel->tween({.rotation = 280}, 0.8s, Ease::InOut);
  after(0.8s, [this] { runWater(); });
}

void CloseupRoom14_7::runWater() {
  for (int number = 1; number <= LAST_ON_THE_WAY; ++number) {
    const int crossingFrame = number == LOOP_CROSSING ? WET_BOTH_WAYS : WET_ABOVE;
    for (View* pipe : onWall(pipeName(number)))
      pipe->setFrame(isCrossing(*pipe) ? crossingFrame : WET);
  }
  for (View* end : onWall("firstPipe") + onWall("lastPipe")) end->setFrame(WET);
  FXSounds::doPlay("Water");
  for (View* nut : onWall("nut")) nut->tween({.x = 108, .alpha = 0}, 0.2s, Ease::In);
  after(0.2s, [this] { dropNut(); });
}

void CloseupRoom14_7::dropNut() {
  for (View* nut : onWall("nut")) {
    // The tween from runWater() lasts as long as the delay before this call. Ending it first keeps
    // it from pulling the nut back towards x 108 and alpha 0 after the move.
    nut->finishTweens();
    nut->moveTo({780, 300});
    nut->tween({.y = 370, .alpha = 1}, 0.6s);
  }
  FXSounds::doPlay("MetalDrop");
  // Hooked only now, so the nut cannot be taken while it still holds on the pipe.
  pickUp("nut", "ItemNut14", {.from = Point{800, 400}, .mirror = "manifold/nut"});
}

}  // namespace tolvane::room14
