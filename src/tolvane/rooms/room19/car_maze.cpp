/*
 * Reads a maze from a picture once, then drives a car over its cells by button presses. Each drive
 * asks the rules first; a refused step leaves the car where it was, and an accepted one moves its
 * view and then checks for loading and delivery.
 */
#include "tolvane/rooms/room19/car_maze.h"

#include <algorithm>

#include "tolvane/fx_sounds.h"

namespace tolvane::room19 {
namespace {

/// By heading.
constexpr std::array<Cell, 4> STEPS{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
constexpr Point FIRST_CELL{3, 26};
constexpr std::uint32_t WHITE = 0xFFFFFF;

}  // namespace

Road readRoad(const View& collisionPicture) {
  const Rect bounds = collisionPicture.localBounds();
  const engine::Pixels pixels =
      Picture::of(collisionPicture, {0, 0, bounds.width, bounds.height}, 1, Color::rgb(WHITE))
          ->pixels();
  Road road;
  for (int y = 0; y < pixels.height; y += CELL_PITCH) {
    for (int x = 0; x < pixels.width; x += CELL_PITCH) {
      // Only the pixel at a cell's top left corner is read, so pixel 86, 43 decides cell 2, 1. The
      // mask keeps the bits above the colour out of the test.
      if ((pixels.at(x, y) & WHITE) == WHITE) road.insert({x / CELL_PITCH, y / CELL_PITCH});
    }
  }
  return road;
}

bool Car::drive(const Road& road, int way) {
  // Backing up reverses the step but not the heading. Cells off the picture are never road, so the
  // edges need no test of their own.
  const Cell target = curPos + STEPS[curRot] * way;
  if (!road.contains(target)) return false;
  curPos = target;
  if (curPos == LOADING) loaded = true;
  return true;
}

bool Car::delivered() const { return loaded && std::ranges::count(DELIVERY, curPos) > 0; }

CarMaze::CarMaze(View& panel, Action loaded, Action delivered)
    : panel_(panel),
      road_(readRoad(panel.child("carCollision"))),
      loaded_(std::move(loaded)),
      delivered_(std::move(delivered)) {
  panel.child("forward").onPress([this] { drive(1); });
  panel.child("backward").onPress([this] { drive(-1); });
  panel.child("left").onPress([this] { turn(-1); });
  panel.child("right").onPress([this] { turn(1); });
}

void CarMaze::drive(int way) {
  FXSounds::doPlay("Click");
  if (!carInfo_.drive(road_, way)) return;
  const Cell offset = carInfo_.curPos * CELL_PITCH;
  panel_.child("car").moveTo({FIRST_CELL.x + offset.column, FIRST_CELL.y + offset.row});
  FXSounds::doPlay("Motor");
  checkComplete();
}

void CarMaze::turn(int way) {
  FXSounds::doPlay("Click");
  carInfo_.turn(way);
  panel_.child("car").setRotation(90 * carInfo_.curRot);
}

void CarMaze::checkComplete() {
  // The car stays loaded from here on, so the sweets' visibility tells whether loaded_ has yet to
  // run.
  if (carInfo_.loaded && panel_.child("candy").visible()) {
    panel_.child("candy").hide();
    panel_.child("car/candy").show();
    loaded_();
  }
  if (carInfo_.delivered()) delivered_();
}

}  // namespace tolvane::room19
