// record: plays a room's solution at a person's pace, and writes the frames to standard output as
// raw 1440 x 810 BGRA at 30 a second. tools/record-walkthroughs turns them into videos.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/renderer.h"
#include "play/session.h"
#include "play/solution.h"

namespace {

using namespace std::chrono_literals;
using engine::Engine;
using engine::Point;
using engine::Seconds;

// Plays the room twice. solutionOf solves it in one session and keeps the commands, and a Recorder
// replays them in a second session, writing frames as it goes. perform brings the hand to the
// target, runs the command and holds the picture; run alone advances the clock for a wait, while
// hold just repeats a picture. main reports failure unless the replay has reached the next room.
constexpr double RESOLUTION = 1.5;
constexpr int TICKS_PER_FRAME = 2;
constexpr Seconds FRAME = TICKS_PER_FRAME * engine::Clock::TICK;
constexpr double HAND_SPEED = 600;  ///< Units a second.
constexpr Seconds TO_READ = 3s;

/// The game's clock stands still while the hand travels and while the viewer takes in a new view,
/// so that puzzles of timing come out as they did for the solution.
class Recorder {
 public:
  explicit Recorder(int room) : session_({.room = room}) {
    engine::View& overlay = Engine::stage().overlay();
    engine::View& narrator = overlay.make("IntroScreen");
    hand_ = &narrator.child("selector");
    // The hand is moved to the overlay before its narrator is removed, or it would go with the
    // narrator. `hand_` merely points to it.
    overlay.adopt(*hand_);
    narrator.remove();
    hand_->moveTo(engine::Stage::AREA.center());
  }

  void perform(const std::string& command) {
    std::istringstream words(command);
    std::string verb;
    Point at;
    words >> verb >> at.x >> at.y;
    // A wait has one number, in milliseconds, which is read into at.x: "wait 500" runs half a
    // second.
    if (verb == "wait") return run(Seconds(at.x / 1000));
    if (verb == "tap" || verb == "press") reachFor(at);
    if (verb == "move") hand_->moveTo(at);

    // Compared by address alone, to tell whether the command opened or closed a close-up. If it
    // did, the picture stays for 1.2 seconds, or 36 frames, and otherwise for 0.3 seconds, or 9.
    const auto* before = play::Player::room().topCloseup();
    session_.run(command);
    const bool newView = play::Player::room().topCloseup() != before;
    hold(verb == "move" ? FRAME : Seconds(newView ? 1.2 : 0.3));
  }

 private:
  void reachFor(Point at) {
    const engine::View* target = Engine::stage().viewAt(at);
    // The text is about to be tapped away, so the viewer gets three seconds with it first.
    if (target != nullptr && target->path().find("introText") != std::string::npos) hold(TO_READ);
    hand_->show();
    const Point from = hand_->position();
    // A reach of 300 units takes half a second, or 15 frames. If the hand is there already, the
    // count is 0 and the loop, with its division by `frames`, does not run.
    const int frames =
        static_cast<int>(std::ceil(Seconds(distance(from, at) / HAND_SPEED) / FRAME));
    for (int frame = 1; frame <= frames; ++frame) {
      hand_->moveTo(from + (at - from) * eased(engine::Ease::InOut, 1.0 * frame / frames));
      hold(FRAME);
    }
  }

  void run(Seconds time) {
    for (; time > 0s; time -= engine::Clock::TICK) {
      Engine::clock().advance(std::min(time, engine::Clock::TICK));
      // `ticks_` lives on between waits, so a tick left over counts towards the next frame: a wait
      // of 3 ticks writes one frame, and the following wait needs just one more tick for its
      // first.
      if (++ticks_ % TICKS_PER_FRAME == 0) hold(FRAME);
    }
  }

  void hold(Seconds time) {
    // Nothing moves during a hold, so one shot is taken and written as many times as needed.
    const engine::Pixels picture = session_.screen().shoot(Engine::stage(), RESOLUTION);
    // Rounded, since a quotient such as 0.3 s over a thirtieth may fall just below 9 and would
    // lose a frame if cut off.
    for (long frame = 0; frame < std::lround(time / FRAME); ++frame) {
      std::fwrite(picture.argb.data(), sizeof picture.argb[0], picture.argb.size(), stdout);
    }
  }

  play::Session session_;
  engine::View* hand_ = nullptr;
  int ticks_ = 0;
};

std::vector<std::string> solutionOf(int room) {
  // This session ends on return, before main creates the one that is recorded.
  play::Session session({.room = room});
  session.run("solve");
  return session.commands();
}

}  // namespace

int main(int argc, char** argv) try {
  int room = 1;
  CLI::App app("Writes the frames of a room's walkthrough to standard output.", "record");
  app.add_option("room", room)->required()->check(CLI::Range(1, 20));
  // On a bad argument or a call for help, the macro itself returns from main with the exit code.
  CLI11_PARSE(app, argc, argv);

  const auto commands = solutionOf(room);
  Recorder recorder(room);
  for (const std::string& command : commands) recorder.perform(command);
  // Winning a room leads to the next, so a recording of room 20 has to end in 21.
  if (play::Session::room() != room + 1)
    throw std::runtime_error("the recorded play has not won the room");
  return 0;
} catch (const std::exception& error) {
  // Standard output carries the raw frames, so messages go to standard error.
  std::cerr << "record: " << error.what() << '\n';
  return 1;
}
