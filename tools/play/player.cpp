/*
 * Plays the game the way a person would: it looks up views by path, finds a point where they can
 * be touched and sends taps, drags and waits as text commands to the session. The clock moves
 * through those commands alone, so the waiting methods poll a condition and step time in between.
 * The methods for single moves are combined into steps, which skip what is already done and put
 * their name before an error. reenter and settle bring the app back from other screens to a room.
 */
#include "play/player.h"

#include <sstream>
#include <stdexcept>

#include "play/reach.h"
#include "play/session.h"
#include "tolvane/closeup.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/inventory.h"
#include "tolvane/ui/screens.h"
#include "tolvane/ui/strips.h"

namespace play {
namespace {

using tolvane::Game;
using tolvane::Inventory;

constexpr double FINGER = 43;  ///< 44, less what measuring a drawn shape may lose.
// The longest stretch of a drag between two moves, before rounding.
constexpr double DRAG_STEP = 16;
// How far waitUntil steps the clock between two looks at its condition.
constexpr Seconds GLANCE = 50ms;
constexpr Seconds SETTLING = 1.5s;
constexpr Seconds SCROLLING = 0.6s;

/// Whether the screen shows over the game, if there is one. A screen that the game has come over
/// may stay visible beneath it.
bool showing(const View* screen) {
  const View* game = Game::_instance;
  return screen != nullptr && screen->visible() &&
         (game == nullptr || !game->visible() || screen->depth() > game->depth());
}

tolvane::Room* currentRoom() {
  return Game::_instance != nullptr ? Game::_instance->room() : nullptr;
}

}  // namespace

tolvane::Room& Player::room() {
  if (currentRoom() == nullptr) throw std::runtime_error("no room is being played");
  return *currentRoom();
}

// Searches the top close-up first, then the scene, then the whole app, so a name that occurs in
// several of them means the one in the close-up.
View* Player::find(std::string_view path) {
  const View* scene = currentRoom();
  const View* top = scene != nullptr ? room().topCloseup() : nullptr;
  for (const View* holder :
       std::initializer_list<const View*>{top, scene, tolvane::Main::_instance}) {
    if (View* found = holder != nullptr ? holder->find(path) : nullptr) return found;
  }
  return nullptr;
}

View& Player::view(std::string_view path) {
  if (View* found = find(path)) return *found;
  throw std::runtime_error("there is no " + std::string(path) + " in view");
}

View& Player::view(std::string_view prefix, int number) {
  return view(std::string(prefix) + std::to_string(number));
}

// False means hidden or covered. A path that does not exist throws instead.
bool Player::canReach(std::string_view path) { return pointOn(view(path)).has_value(); }

// Reads the number behind the first underscore of the close-up's name, so a name ending in "_2"
// gives 2. The scene itself counts as 0.
int Player::closeup() {
  const View* top = room().topCloseup();
  return top != nullptr ? std::stoi(top->name().substr(top->name().find('_') + 1)) : 0;
}

std::vector<std::string> Player::items() { return Inventory::_instance->types(); }

bool Player::holds(const std::string& type) { return Inventory::_instance->hasItem(type); }

// Looks in the given close-up even when another one is on top, and falls back on no other holder,
// unlike find.
View& Player::in(int closeup, std::string_view path) {
  const View& holder = closeup == 0 ? static_cast<const View&>(room()) : room().closeup(closeup);
  if (View* found = holder.find(path)) return *found;
  throw std::runtime_error("there is no " + std::string(path) + " in " + holder.name());
}

// An item that has left the inventory still counts if the visit lists it, so that a step is not
// repeated for it.
bool Player::gotten(const std::string& type) const {
  return holds(type) || session_.visit().items.contains(type);
}

// Throws when no point of the target can be touched. A target that is too small for a finger is
// still used, but its path is noted.
Point Player::aimAt(const View& target) {
  const auto at = pointOn(target);
  if (!at) throw std::runtime_error(target.path() + " is hidden or covered");
  const engine::Rect bounds = target.stageBounds();
  if (std::min(bounds.width, bounds.height) < FINGER) smallTargets_.insert(target.path());
  return *at;
}

void Player::point(const std::string& verb, Point at) {
  std::ostringstream command;
  command << verb << ' ' << at.x << ' ' << at.y;
  session_.run(command.str());
}

void Player::tap(const View& target) { tapAt(aimAt(target)); }

void Player::tap(std::string_view path, int times) {
  // The path is looked up again for each tap, since the tap before may have changed what is in
  // view.
  for (int i = 0; i < times; ++i) tap(view(path));
}

void Player::tapAt(Point at) { point("tap", at); }

Point Player::press(const View& target) {
  const Point at = aimAt(target);
  pressAt(at);
  return at;
}

void Player::pressAt(Point at) { point("press", at); }

void Player::moveTo(Point at) { point("move", at); }

void Player::release() { session_.run("release"); }

// Each leg is an offset from the end of the one before, not a place on the stage.
void Player::drag(const View& target, const std::vector<Point>& legs) {
  Point at = press(target);
  for (const Point leg : legs) {
    // A leg of 40 to the right takes 3 steps: moves to 13 and 27, which are rounded, and then the
    // exact end at 40. A leg of length zero gives a single move on the spot.
    const int steps = static_cast<int>(std::ceil(leg.length() / DRAG_STEP));
    for (int step = 1; step < steps; ++step) {
      const Point part = leg * (1.0 * step / steps);
      moveTo(at + Point{std::round(part.x), std::round(part.y)});
    }
    at = at + leg;
    moveTo(at);
  }
  release();
}

void Player::wait(Seconds time) {
  session_.run("wait " + std::to_string(std::lround(time.count() * 1000)));
}

// The condition is tested before any time passes, so one that already holds costs nothing. The
// limit counts time on the session's clock.
void Player::waitUntil(const std::function<bool()>& condition, Seconds limit) {
  for (Seconds waited{}; !condition(); waited += GLANCE) {
    if (waited >= limit) throw std::runtime_error("waited in vain");
    wait(GLANCE);
  }
}

void Player::waitFor(std::string_view path) try {
  // Waits for the view to be uncovered, not for it to come into being: a path that is missing at
  // the first look fails at once.
  waitUntil([&] { return canReach(path); });
} catch (const std::runtime_error& error) {
  throw std::runtime_error(std::string(path) + ": " + error.what());
}

void Player::waitForNarrator() {
  const View& narrator = Game::_instance->intro();
  // Being visible is not enough; the narrator must also have reached the last frame.
  waitUntil([&] { return narrator.visible() && narrator.frame() == narrator.frameCount(); });
}

void Player::dismissNarrator() {
  const View& narrator = Game::_instance->intro();
  waitForNarrator();
  tap(narrator);
  // The first tap may leave the narrator open with a close button, which then needs a tap of its
  // own.
  if (narrator.child("closeBtn").visible()) tap(narrator.child("closeBtn"));
  waitUntil([&] { return !narrator.visible(); });
}

void Player::open(int closeup) {
  const std::string hotspot = "closeup_btn_" + std::to_string(closeup);
  // The button may sit in a close-up as well as in the scene. Going back stops at the first
  // close-up that offers it, so a nested close-up is opened from where the player stands.
  const auto inReach = [&](const View* holder) {
    return holder != nullptr && holder->find(hotspot) != nullptr && pointOn(holder->child(hotspot));
  };
  while (room().backBtn() != nullptr && !inReach(room().topCloseup())) back();
  tap(hotspot);
}

void Player::back() {
  if (room().backBtn() == nullptr) throw std::runtime_error("there is no back button");
  tap(*room().backBtn());
}

void Player::toScene() {
  while (room().backBtn() != nullptr) back();
}

bool Player::inRoom() {
  const auto& main = *tolvane::Main::_instance;
  return currentRoom() != nullptr && main.game->visible() && !showing(main.menu) &&
         !showing(main.end);
}

void Player::reenter(int number) try {
  const auto& main = *tolvane::Main::_instance;
  wait(SETTLING);
  answerAlerts();
  // Each tap leads one screen nearer to the chapter strip.
  for (int taps = 0; !showing(main.chapters) || showing(main.walktrough) || showing(main.howToPlay);
       ++taps) {
    // Bounds the loop in case the screens lead round in a circle.
    if (taps == 8) throw std::runtime_error("the chapter strip is out of reach");
    // The order of the tests matters: help and walkthrough may lie over the other screens and have
    // to be left first.
    if (showing(main.howToPlay)) {
      tap("HowToPlay/back");
    } else if (showing(main.walktrough)) {
      tap("WalktroughScreen/backBtn");
    } else if (showing(main.options)) {
      tap("OptionsMenu/chaptersBtn");
    } else if (showing(main.end)) {
      tap("EndScreen/proceed");
    } else if (showing(main.menu)) {
      tap("MainMenu/playBtn");
    } else if (currentRoom() == nullptr) {
      throw std::runtime_error("nothing on the screen leads to the chapter strip");
    } else {
      // The narrator is sent away before the options button is tapped.
      if (Game::_instance->intro().visible()) dismissNarrator();
      tap("Inventory/options");
    }
  }
  if (tolvane::stateOf(number, main.gameInfo) == tolvane::ChapterState::Locked)
    throw std::runtime_error("chapter " + std::to_string(number) + " is locked");
  // The focus counts from 0 and the rooms from 1. For room 5 the strip has to reach focus 4, which
  // takes three taps on next from focus 1.
  while (main.chapters->focus() != number - 1)
    tap(main.chapters->focus() < number - 1 ? "ChapterMenu/next" : "ChapterMenu/prev");
  // Lets the strip come to rest, so that the tap is aimed at where the chapter ends up.
  wait(SCROLLING);
  tap(view("ChapterMenu/chapter", number));
  waitUntil([number] { return currentRoom() != nullptr && Session::room() == number; });
} catch (const std::runtime_error& error) {
  throw std::runtime_error("go back to room " + std::to_string(number) + ": " + error.what());
}

// Gives an item once it hangs in its place and can be touched. An item that is not in the
// inventory at all throws without waiting.
View& Player::landed(const std::string& type) {
  View* item = Inventory::_instance->findItem(type);
  if (item == nullptr) throw std::runtime_error(type + " is not in the inventory");
  waitUntil([item] { return item->hooked() && pointOn(*item); });
  return *item;
}

void Player::select(const std::string& type) {
  // A tap on the selected item would let go of it, which is how deselect works, so it is left
  // alone.
  if (Inventory::getSelectedType() != type) tap(landed(type));
}

void Player::deselect() {
  if (const View* item = Inventory::_instance->currentItem()) tap(*item);
}

void Player::use(const std::string& type, std::string_view path) {
  select(type);
  tap(path);
}

void Player::combine(const std::string& first, const std::string& second) {
  select(first);
  tap(landed(second));
}

// The first character belongs to the wheel numbered first, the second to the next. With first 1
// and the code "42", wheel 1 is turned to 4 and wheel 2 to 2.
void Player::dial(std::string_view prefix, int first, std::string_view code,
                  std::string_view alphabet) {
  for (int i = 0; i < static_cast<int>(code.size()); ++i) {
    const View& wheel = view(prefix, first + i);
    for (std::size_t turns = 0; tolvane::symbolOn(wheel, alphabet) != code[i]; ++turns) {
      // With an alphabet of 10 symbols this gives up after 11 taps, one more than a full round.
      if (turns > alphabet.size())
        throw std::runtime_error(wheel.path() + " never shows " + code[i]);
      // Taps the middle of the wheel without aimAt, so neither its reach nor its size is checked.
      tapAt(wheel.stageBounds().center());
    }
  }
}

// Testing done first lets a solution start from any point, since the steps already taken do
// nothing. Afterwards it waits for the result and then for all items to stop moving, so that the
// next step finds nothing in its way.
void Player::step(std::string_view name, const std::function<bool()>& done,
                  const std::function<void()>& take) try {
  if (done()) return;
  take();
  waitUntil(done);
  // What it gave flies to the inventory, over whatever lies on its way.
  waitUntil([] {
    return std::ranges::none_of(Inventory::_instance->types(), [](const std::string& type) {
      return Inventory::_instance->findItem(type)->tweening();
    });
  });
} catch (const std::runtime_error& error) {
  throw std::runtime_error(std::string(name) + ": " + error.what());
}

void Player::take(const std::string& type, int closeup, std::string_view path) {
  step(
      "take " + type, [&] { return gotten(type); },
      [&] {
        // Close-up 0 means the scene, so any open close-up is left first.
        closeup == 0 ? toScene() : open(closeup);
        waitFor(path);
        tap(path);
      });
}

void Player::tapIn(std::string_view name, const std::function<bool()>& done, int closeup,
                   std::string_view path) {
  step(name, done, [&] {
    open(closeup);
    tap(path);
  });
}

void Player::useIn(std::string_view name, const std::function<bool()>& done, int closeup,
                   const std::string& type, std::string_view path) {
  step(name, done, [&] {
    open(closeup);
    use(type, path);
  });
}

void Player::combineInto(const std::string& result, const std::string& first,
                         const std::string& second) {
  // Both items must already be in the inventory, or landed throws and the error carries the name
  // of the result.
  step(
      "make " + result, [&] { return gotten(result); }, [&] { combine(first, second); });
}

void Player::leave(std::string_view exit) {
  step(
      "leave the room", [] { return room().won(); },
      [&] {
        toScene();
        waitFor(exit);
        tap(exit);
      });
}

// Closes up to three alerts with the back key and throws if another is still open after that.
void Player::answerAlerts() {
  for (int answered = 0; session_.host().alert(); ++answered) {
    if (answered == 3) throw std::runtime_error("an alert will not close");
    session_.run("key back");
  }
}

// Brings the player from whatever is open over the game back to the room, with the narrator gone
// and nothing selected. The room itself must already be there, or room() throws.
void Player::settle() try {
  const auto& main = *tolvane::Main::_instance;
  // What the last taps have set going, such as a delayed step back, plays out first.
  wait(SETTLING);
  answerAlerts();
  // Each of these may lead back to another, as the chapters lead back to the options.
  const std::initializer_list<const View*> screens{main.howToPlay, main.walktrough, main.chapters,
                                                   main.options};
  for (int closed = 0; std::ranges::any_of(screens, showing); ++closed) {
    if (closed == 8) throw std::runtime_error("the screens over the game will not close");
    const View& top = **std::ranges::find_if(screens, showing);
    // The screens name their button either backBtn or back, so the first is tried before the
    // second.
    const View* close = top.find("backBtn");
    tap(close != nullptr ? *close : top.child("back"));
  }
  const View& narrator = Game::_instance->intro();
  // A narrator who has yet to appear counts too: while the premise has not been shown,
  // dismissNarrator waits for it, since it would otherwise come up in the middle of a later step.
  // Room 1 and a room already won are left out.
  if (room().roomId() > 1 && !room().won() &&
      (narrator.visible() || !session_.visit().premiseShown)) {
    dismissNarrator();
  }
  if (!room().won() && room().roomId() > 1) deselect();
} catch (const std::runtime_error& error) {
  throw std::runtime_error(std::string("get back to the room: ") + error.what());
}

}  // namespace play
