/*
 * Turns text commands into pointer input, keys and passing time in a hosted app, and answers in
 * JSON. A command enters through answer, which hands input and waiting to act, then records it and
 * calls remember. Queries and screenshots are not recorded, so commands_ keeps to what a replay
 * needs. solve plays through a Player on this same session and returns the commands added
 * meanwhile. Arguments are read in full before anything is touched, so a malformed command changes
 * nothing.
 */
#include "play/session.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "desktop/folders.h"
#include "engine/renderer.h"
#include "orvel/model/lib_consts.h"
#include "play/reach.h"
#include "play/solution.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/room.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/inventory.h"

namespace play {
namespace {

using engine::Engine;
using nlohmann::json;
using tolvane::Inventory;

constexpr double SHOT_RESOLUTION = 1;
constexpr double FARTHEST = 1e6;
constexpr double LONGEST_WAIT = 24 * 3600 * 1000;

void expectEnd(std::istream& arguments) {
  // "tap 400 300 5" fails here on "5", while trailing spaces pass, as they hold no further word.
  if (std::string extra; arguments >> extra)
    throw std::invalid_argument("unexpected \"" + extra + "\"");
}

double readNumber(std::istream& arguments, double least, double most) {
  double number = 0;
  if (!(arguments >> number)) throw std::invalid_argument("a number is missing");
  if (number < least || number > most) throw std::invalid_argument("a number is out of range");
  return number;
}

template <class T>
T last(T value, std::istream& arguments) {
  expectEnd(arguments);
  return value;
}

engine::Point readPoint(std::istream& arguments) {
  // Braces evaluate from left to right, so x is read before y; the arguments of a plain call would
  // have no such order.
  return last(engine::Point{readNumber(arguments, -FARTHEST, FARTHEST),
                            readNumber(arguments, -FARTHEST, FARTHEST)},
              arguments);
}

engine::Key readKey(std::istream& arguments) {
  std::string name;
  arguments >> name;
  if (name != "back" && name != "menu") throw std::invalid_argument("the keys are back and menu");
  return last(name == "back" ? engine::Key::Back : engine::Key::Menu, arguments);
}

json describeTargets() {
  json described = json::array();
  for (const auto& [view, point] : targets()) {
    const engine::Rect bounds = view->stageBounds();
    described.push_back({{"path", view->path()},
                         {"x", point.x},
                         {"y", point.y},
                         {"width", std::round(bounds.width)},
                         {"height", std::round(bounds.height)}});
  }
  return described;
}

}  // namespace

// settingsFor reads scratch_ and its callback fills links_. Both are declared before host_ and so
// exist by now; moving them below it would break this.
Session::Session(const Options& options) : host_(settingsFor(options)) {
  Engine::mixer().started.connect(*this,
                                  [this](const std::string& name) { sounds_.push_back(name); });
  auto& main = host_.launch<tolvane::Main>();
  if (options.room == 0) return;
  if (!engine::Library::hasClass(tolvane::Room::className(options.room))) {
    throw std::invalid_argument("there is no room " + std::to_string(options.room));
  }
  // The order matters: requests are finished and the splash time is spent before the jump, and
  // main.game is used only after gotoGame.
  host_.finishRequests();
  Engine::clock().advance(std::chrono::milliseconds(orvel::LibConsts::get().SPLASH_TIME));
  main.gotoGame();
  main.game->gotoRoom(options.room);
  // No command has run yet, so the starting room must be noted here for visit() and solve.
  remember();
}

// Called while sounds_ and the other members still exist; the base class's own destructor runs
// only after they are gone.
Session::~Session() { endLifetime(); }

desktop::Settings Session::settingsFor(const Options& options) {
  return {.assets = desktop::assetsFolder(),
          .data = options.data.empty() ? scratch_.path() : options.data,
          .device = options.device,
          .language = options.language,
          .server = options.server,
          .seed = options.seed,
          .openLink = [this](const std::string& url) { links_.push_back(url); },
          .copyText = [](const std::string&) {}};
}

json Session::answer(const std::string& command) {
  std::istringstream arguments(command);
  std::string verb;
  arguments >> verb;
  if (verb == "state" || verb == "solve") {
    expectEnd(arguments);
    return verb == "state" ? state() : solve();
  }
  if (verb == "shot") {
    std::string file;
    if (!std::getline(arguments >> std::ws, file))
      throw std::invalid_argument("a file name is missing");
    screen().shoot(Engine::stage(), SHOT_RESOLUTION).savePng(file);
  } else {
    // If act throws, the command is not recorded. remember comes last, to see what the command has
    // left behind.
    act(verb, arguments);
    commands_.push_back(command);
    remember();
  }
  return {{"ok", true}};
}

void Session::run(const std::string& command) { answer(command); }

void Session::act(const std::string& verb, std::istream& arguments) {
  engine::Stage& stage = Engine::stage();
  if (verb == "tap" || verb == "press") {
    stage.press(readPoint(arguments));
    if (verb == "tap") stage.release();
  } else if (verb == "move") {
    stage.move(readPoint(arguments));
  } else if (verb == "wait") {
    // The number is in milliseconds, up to one day: "wait 500" moves the clock on by 0.5 s.
    const double milliseconds = last(readNumber(arguments, 0, LONGEST_WAIT), arguments);
    host_.finishRequests();
    Engine::clock().advance(engine::Seconds(milliseconds / 1000));
  } else if (verb == "key") {
    host_.key(readKey(arguments));
  } else if (verb == "answer") {
    host_.answer(static_cast<std::size_t>(last(readNumber(arguments, 0, FARTHEST), arguments)));
  } else if (verb == "release") {
    expectEnd(arguments);
    stage.release();
  } else if (verb == "background" || verb == "foreground") {
    expectEnd(arguments);
    verb == "background" ? host_.background() : host_.foreground();
  } else {
    throw std::invalid_argument("unknown command \"" + verb + "\"");
  }
}

// Asking for the state also empties the sounds and links, so a second call in a row does not
// repeat them. Without an inventory the items are an empty list.
json Session::state() {
  const Inventory* inventory = Inventory::_instance;
  const auto alert = host_.alert();
  return {{"room", room()},
          {"items", inventory != nullptr ? inventory->types() : std::vector<std::string>()},
          {"selected", inventory != nullptr ? Inventory::getSelectedType() : Inventory::NOTHING},
          {"alert", alert ? json{{"title", alert->title},
                                 {"message", alert->message},
                                 {"buttons", alert->buttons}}
                          : json()},
          {"sounds", takeSounds()},
          {"links", takeLinks()},
          {"targets", describeTargets()}};
}

json Session::solve() {
  // An index rather than an iterator, since commands_ may reallocate as it grows. With 5 commands
  // before and 12 after, the last 7 are returned.
  const auto before = static_cast<std::ptrdiff_t>(commands_.size());
  Player player(*this);
  finishRoom(player, lastRoom_);
  return {{"commands", std::vector(commands_.begin() + before, commands_.end())}};
}

void Session::remember() {
  const tolvane::Game* game = tolvane::Game::_instance;
  const tolvane::Room* current = game != nullptr ? game->room() : nullptr;
  // Without a room the visit is forgotten but lastRoom_ stays, so that solve can still go back
  // there from the menus.
  if (current == nullptr) {
    visit_ = {};
    return;
  }
  // Another address means a new visit. Within one visit items are only added, so an item that has
  // left the inventory still counts.
  if (current != visit_.room) visit_ = {.room = current, .items = {}, .premiseShown = false};
  lastRoom_ = current->roomId();
  for (std::string& type : Inventory::_instance->types()) visit_.items.insert(std::move(type));
  if (game->intro().visible()) visit_.premiseShown = true;
}

int Session::room() {
  return tolvane::Game::_instance != nullptr ? tolvane::Game::_instance->currentRoom() : 0;
}

std::vector<std::string> Session::takeSounds() { return std::exchange(sounds_, {}); }

std::vector<std::string> Session::takeLinks() { return std::exchange(links_, {}); }

engine::Offscreen& Session::screen() {
  if (!screen_)
    screen_ = std::make_unique<engine::Offscreen>(engine::Stage::WIDTH, engine::Stage::HEIGHT);
  return *screen_;
}

}  // namespace play
