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
  /// As `view`, or null.
  static View* find(std::string_view path);
  static bool canReach(std::string_view path);
  /// The number of the close-up on top; 0 in the scene.
  static int closeup();
  static std::vector<std::string> items();
  static bool holds(const std::string& type);
  /// A view of close-up `number`, open or not; 0 is the scene.
  static View& in(int closeup, std::string_view path);
  /// Whether the item is held, or has been at any time since the room was entered.
  bool gotten(const std::string& type) const;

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

  /// Waits until the narrator shows and has finished speaking.
  void waitForNarrator();
  /// Waits for the room's premise and taps it away.
  void dismissNarrator();
  /// Goes back until the hotspot of that close-up is in reach, and taps it.
  void open(int closeup);
  void back();
  void toScene();
  /// Whether a room is there to be played, and the main menu or the end screen has not taken its
  /// place.
  static bool inRoom();
  /// From the menus, through the chapter strip, into room `number`, which then starts anew.
  void reenter(int number);

  // --- Items and locks

  /// Waits for it to land. Does nothing when it is selected already.
  void select(const std::string& type);
  void deselect();
  void use(const std::string& type, std::string_view path);
  void combine(const std::string& first, const std::string& second);
  /// Turns the wheels `prefix` + `first` and so on until they show `code`.
  void dial(std::string_view prefix, int first, std::string_view code,
            std::string_view alphabet = tolvane::DIGITS);

  // --- Steps, which see what is done already, so that a room is finished from where it stands

  /// Skipped when `done` holds already. Else `take` runs, and `done` must then come true. A failure
  /// names the step.
  void step(std::string_view name, const std::function<bool()>& done,
            const std::function<void()>& take);
  /// Takes the thing at `path` in close-up `closeup` (0: the scene), unless the item has been got.
  void take(const std::string& type, int closeup, std::string_view path);
  /// Opens close-up `closeup` and taps `path` there, unless `done` holds.
  void tapIn(std::string_view name, const std::function<bool()>& done, int closeup,
             std::string_view path);
  /// Opens close-up `closeup` and uses the item `type` on `path` there, unless `done` holds.
  void useIn(std::string_view name, const std::function<bool()>& done, int closeup,
             const std::string& type, std::string_view path);
  /// Makes `result` of two held items, unless it has been got.
  void combineInto(const std::string& result, const std::string& first, const std::string& second);
  /// Goes back to the scene and taps the exit hotspot, once it shows.
  void leave(std::string_view exit = "doorOpen");
  /// Answers the open alerts, closes whatever lies over the game, waits for the premise to be
  /// tapped away and lets go of the selected item.
  void settle();

  /// The views that were touched although they are too small for a finger.
  const std::set<std::string>& smallTargets() const { return smallTargets_; }

 private:
  Point aimAt(const View& target);
  void point(const std::string& verb, Point at);
  View& landed(const std::string& type);
  void answerAlerts();

  Session& session_;
  std::set<std::string> smallTargets_;
};

/// Whether that view of close-up `closeup` (0: the scene) is visible, open or not.
inline bool shown(int closeup, std::string_view path) {
  return Player::in(closeup, path).visible();
}

}  // namespace play
