// Plays as a person does. It may look at the views, but it acts only through the pointer, and it
// throws when what it wants to touch is hidden or covered.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tolvane/puzzles/wheel_lock.h"
#include "tolvane/room.h"

namespace play {

using namespace std::chrono_literals;
using engine::Point;
using engine::Seconds;
using engine::View;

class Session;

class Player {
 public:
  explicit Player(Session& session) : session_(session) {}

  // --- Looking

  static tolvane::Room& room();
  /// A child of the close-up on top if it has one by that path, else of the scene, else of the
  /// document ("MainMenu/playBtn").
  static View& view(std::string_view path);
  static View& view(std::string_view prefix, int number);
  static bool canReach(std::string_view path);
  /// The number of the close-up on top; 0 in the scene.
  static int closeup();
  static std::vector<std::string> items();
  static bool holds(const std::string& type);

  // --- The pointer, in stage coordinates

  void tap(const View& target);
  void tap(std::string_view path, int times = 1);
  void tapAt(Point point);
  /// Returns where it pressed.
  Point press(const View& target);
  void pressAt(Point point);
  void moveTo(Point point);
  void release();
  /// Presses, moves on by each of `legs` in small steps, and releases.
  void drag(const View& target, const std::vector<Point>& legs);

  // --- Time

  void wait(Seconds time);
  /// Throws when it has not come true after `limit`.
  void waitUntil(const std::function<bool()>& condition, Seconds limit = 10s);
  void waitFor(std::string_view path);

  // --- Getting about

  /// Waits for the room's premise and taps it away.
  void dismissNarrator();
  /// Goes back until the hotspot of that close-up is in reach, and taps it.
  void open(int closeup);
  void back();
  void toScene();

  // --- Items and locks

  /// Waits for it to land. Does nothing when it is selected already.
  void select(const std::string& type);
  void deselect();
  void use(const std::string& type, std::string_view path);
  void combine(const std::string& first, const std::string& second);
  /// Turns the wheels `prefix` + `first` and so on until they show `code`.
  void dial(std::string_view prefix, int first, std::string_view code,
            std::string_view alphabet = tolvane::DIGITS);

  /// The views that were touched although they are too small for a finger.
  const std::set<std::string>& smallTargets() const { return smallTargets_; }

 private:
  Point aimAt(const View& target);
  void point(const std::string& verb, Point at);
  View& landed(const std::string& type);

  Session& session_;
  std::set<std::string> smallTargets_;
};

}  // namespace play
