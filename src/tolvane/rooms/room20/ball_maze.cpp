/*
 * Rolls a ball through a maze whose walls are read from a picture's pixels. A button sends a
 * direction to findTargetPosition, which scans ahead for a wall, and the ball then glides to the
 * stop it returns. A roll that ends near the goal unhooks the buttons, and a second later the maze
 * is cleared from the screen.
 */
#include "tolvane/rooms/room20/ball_maze.h"

#include "tolvane/closeup.h"

namespace tolvane::room20 {
namespace {

constexpr int SIGHT = 401;
// Time grows with distance, so a roll of 300 pixels takes 0.7 seconds and one of 150 takes 0.35.
constexpr Seconds TIME_PER_PIXEL = 0.7s / 300;

// The television, which shows its programme only to those who have done their exercise.
class CloseupRoom20_8 : public CloseupOf<20, 8> {
 public:
  CloseupRoom20_8() {
    for (std::size_t i = 0; i < DIRECTIONS.size(); ++i) {
      View& button = child(BallMaze::BUTTONS[i]);
      button.onTap([this, &button, i] { roll(button, DIRECTIONS[i]); });
    }
    onTap("resetBtn", [this] {
      ball_.moveTo(BallMaze::START);
      child("resetBtn").play(2);
    });
  }

 private:
  void roll(View& button, Cell direction) {
    // In mid-roll the position is no resting place, so a new scan must wait for the tween to end.
    if (ball_.tweening()) return;
    button.play(2);
    const auto stop = maze_.findTargetPosition(ball_.position(), direction);
    // With no wall in sight nothing sounds; with a wall close by the click is heard though the
    // ball stays put.
    if (!stop) return;
    FXSounds::doPlay("Click");
    if (*stop != ball_.position()) moveBallTo(*stop);
  }

  void moveBallTo(Point stop) {
    const Seconds time = TIME_PER_PIXEL * distance(ball_.position(), stop);
    ball_.tween({.x = stop.x, .y = stop.y}, time, Ease::InOut, [this] {
      // Tested at rest, so merely rolling across the goal does not count.
      if (BallMaze::solvedAt(ball_.position())) finish();
    });
  }

  void finish() {
    for (const char* button : BallMaze::BUTTONS) child(button).unhook();
    child("resetBtn").unhook();
    after(1s, [this] {
      here("hitMC", "bg", "ball").hide();
      inScene("maze").hide();
      maze_ = {};
      FXSounds::doPlay("TVON");
    });
  }

  View& ball_ = child("ball");
  BallMaze maze_ = BallMaze::drawnIn(child("hitMC"));
};

const Registration<CloseupRoom20_8> registration;

}  // namespace

BallMaze BallMaze::drawnIn(const View& picture) {
  return {Picture::of(picture, picture.localBounds(), 1)->pixels(), picture.bounds().origin()};
}

std::optional<Point> BallMaze::findTargetPosition(Point ball, Cell direction) const {
  const Point step{1.0 * direction.column, 1.0 * direction.row};
  for (int steps = 1; steps <= SIGHT; ++steps) {
    // Subtracting the corner turns close-up coordinates into pixel coordinates of the wall
    // picture.
    const Point ahead = ball - corner + step * steps;
    if (walls.at(static_cast<int>(ahead.x), static_cast<int>(ahead.y)) == 0) continue;
    // The centre stops one radius short of the wall: a wall 50 steps off allows 32. One 30 steps
    // off would allow 12, less than the radius of 18, so the ball does not move.
    const int way = steps - BALL_RADIUS;
    return way < BALL_RADIUS ? ball : ball + step * way;
  }
  return std::nullopt;
}

}  // namespace tolvane::room20
