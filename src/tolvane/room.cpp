/*
 * Carries a room from its entrance to its win. init builds the close-ups hidden and hooks the
 * hotspots, and showMe zooms the scene in; a press then goes through itemClicked to openCloseup or
 * roomReady. goBack closes one inner view or else leaves the close-up, perhaps for its hub.
 * openings_ counts the showings of each close-up, by which a delayed StepBack knows whether its
 * asker is still in the same showing. Once won_ is set, steps back, the opening text and a second
 * win are refused.
 */
#include "tolvane/room.h"

#include <algorithm>

#include "orvel/ads/ios_brannoc/ad_ios_util.h"
#include "orvel/utils/delay.h"
#include "tolvane/closeup.h"
#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/screens.h"
#include "tolvane/ui/strips.h"

namespace tolvane {
namespace {

constexpr std::string_view CLOSEUP_HOTSPOT = "closeup_btn_";
constexpr Seconds ZOOM_TIME = 0.8s;
constexpr int ENDLESS = 999999;

/// Rooms won since the app started.
struct WinTimes {
  int count = 0;
};

bool isExit(const std::string& name) { return name == "doorOpen" || name == "door_open"; }

void askForAds(int roomId) {
  ++engine::perRun<WinTimes>().count;
  // The count is read when the delay ends, so it includes a win made meanwhile.
  orvel::Delay::doIt(1500, [] {
    orvel::AdIosUtil::getInstance().showInterstitialAdByWinTimes(engine::perRun<WinTimes>().count);
  });
  if (roomId % 5 == 0) Main::_instance->manifest.tryPromotion_gameing(true);
}

}  // namespace

std::string Room::className(int room) { return "tolvane.rooms.Room" + std::to_string(room); }

Room::Room(int roomId, int numCloseups, std::vector<std::string> clickables)
    : View("Room" + std::to_string(roomId)),
      roomId_(roomId),
      numCloseups_(numCloseups),
      clickables_(std::move(clickables)) {}

void Room::enter() {
  init();
  showMe();
}

void Room::init() {
  // Hotspots are gathered before the close-ups are added, so the search meets only the scene's own
  // views.
  hookHotspots();
  for (int number = 1; number <= numCloseups_; ++number) {
    View& built = add(engine::Library::create(Closeup::className(roomId_, number)));
    closeups_.push_back(&dynamic_cast<Closeup&>(built));
    built.hide();
  }
  openings_.assign(closeups_.size(), 0);
  Engine::stage().expect(*this);
  if (roomId_ > 1) after(1s, [this] { showText(); });
}

void Room::hookHotspots() {
  for (const auto& view : children()) {
    if (view->name().starts_with(CLOSEUP_HOTSPOT) || isExit(view->name()))
      clickables_.push_back(view->name());
  }
  for (const std::string& name : clickables_) {
    child(name).onPress([this, name] { itemClicked(name); });
  }
}

void Room::itemClicked(const std::string& name) {
  // "closeup_btn_4" opens close-up 4. Without a number after the prefix stoi throws.
  if (name.starts_with(CLOSEUP_HOTSPOT))
    openCloseup(std::stoi(name.substr(CLOSEUP_HOTSPOT.size())));
  if (isExit(name)) roomReady();
}

void Room::showText() {
  // The delay set in init may end after the win.
  if (won_) return;
  Game& game = *Game::_instance;
  game.adopt(game.intro());
  game.intro().showLevelStartText();
}

void Room::tearDown() {
  removeBackButton();
  for (const std::string& sound : loops_) FXSounds::doStop(sound);
  // lift has moved these to Main, so they have to be removed one by one.
  for (const auto& view : lifted_) {
    if (view) view->remove();
  }
}

// --- Close-ups

Closeup* Room::topCloseup() const {
  Closeup* top = nullptr;
  for (Closeup* view : closeups_) {
    if (view->visible() && (top == nullptr || view->depth() > top->depth())) top = view;
  }
  return top;
}

void Room::openCloseup(int number) {
  currentCloseup_ = number;
  showCloseup(number);
  FXSounds::doPlay("Click");
  closeup(number).open();
}

void Room::switchToCloseup(int number, bool back) {
  if (back) goBack();
  openCloseup(number);
}

void Room::showCloseup(int number) {
  // Only a change from hidden to visible counts. Raising a close-up that is already open keeps its
  // number, so a pending StepBack from it stays valid.
  if (!closeup(number).visible()) ++openings_.at(number - 1);
  closeup(number).show();
  closeup(number).raise();
  addBackButton();
}

// --- The way back

void Room::goBack() {
  if (won_) return;  // A delayed step back may come after the win.
  FXSounds::doPlay("Click");
  if (!closeInnerView()) leaveCloseup();
}

Room::StepBack Room::stepBackFrom(const Closeup& asker) {
  // For a view that is not among this room's close-ups, the index is one past the end and at()
  // throws.
  const auto index = std::ranges::find(closeups_, &asker) - closeups_.begin();
  return {*this, static_cast<int>(index) + 1, openings_.at(index)};
}

void Room::StepBack::operator()(int levels) const {
  Room& room = *room_;
  const Closeup* top = room.topCloseup();
  // If close-up 3 asked during its first opening and was closed and opened again, its count is 2
  // instead of 1 and the step is dropped.
  const bool stillThere =
      top != nullptr && top == &room.closeup(closeup_) && room.openings_[closeup_ - 1] == opening_;
  // The player has already gone from the asking branch to the hub, and neither has been shown anew
  // since. That was the first level, so with levels at 2 the loop below starts at 1 and goes back
  // once.
  const bool begunAlone =
      !stillThere && levels > 1 && room.hub_ != 0 && top == &room.closeup(room.hub_) &&
      room.cameBack_ == Return{closeup_, opening_, room.openings_[room.hub_ - 1]};
  if (!stillThere && !begunAlone) return;
  for (int level = begunAlone ? 1 : 0; level < levels; ++level) room.goBack();
}

void Room::goBackAfter(Seconds delay, const Closeup& asker) {
  after(delay, [back = stepBackFrom(asker)] { back(); });
}

void Room::addInnerView(View& view, Action closed) {
  innerViews_.push_back({&view, std::move(closed)});
}

bool Room::closeInnerView() {
  const auto open = std::ranges::find_if(
      innerViews_, [](const InnerView& inner) { return inner.view->showing(); });
  if (open == innerViews_.end()) return false;
  open->view->hide();
  if (open->closed) open->closed();
  return true;
}

void Room::setHub(int hub, std::vector<int> branches) {
  hub_ = hub;
  branches_ = std::move(branches);
}

/// A branch closes when it is left, as any close-up does, and its hub comes back on top without a
/// second "Click": one press of the back button, one level, one sound.
void Room::leaveCloseup() {
  // The branch is looked up before returnToScene hides everything; afterwards none would be
  // visible. Without a hub branches_ is empty and the scene is left bare.
  const auto branch =
      std::ranges::find_if(branches_, [this](int number) { return closeup(number).visible(); });
  returnToScene();
  if (branch == branches_.end()) return;
  showCloseup(hub_);
  // Recorded after showCloseup, which has just counted a new opening of the hub; an earlier
  // reading would never match in StepBack.
  cameBack_ = {*branch, openings_.at(*branch - 1), openings_.at(hub_ - 1)};
}

void Room::returnToScene() {
  for (Closeup* view : closeups_) {
    if (!view->visible()) continue;
    view->hide();
    view->close();
  }
  removeBackButton();
}

void Room::addBackButton() {
  // Each close-up shown asks for a button, so the old one goes first and there is one at most.
  removeBackButton();
  View& button = Main::_instance->make("BackButton");
  button.moveTo({48, 507});
  button.onPress([this] { goBack(); });
  Game::_instance->placeAbove(button);
  backBtn_ = button;
}

void Room::removeBackButton() {
  if (backBtn_) backBtn_->remove();
}

// --- Entrance and win

void Room::showExit() const {
  for (const char* name : {"openDoor", "doorOpen", "door_open"}) {
    if (View* view = find(name)) view->show();
  }
}

void Room::playDoorSound() { FXSounds::doPlay("OpenDoorSound", 0, 0, 2); }

void Room::showMe() {
  setAlpha(0);
  zoom(1, 0, Ease::Out, [this] { zoomShot_->remove(); });
}

void Room::roomReady(bool back) {
  // A second press on the door must not count the win or move on twice.
  if (won_) return;
  Main& main = *Main::_instance;
  FXSounds::doStop("OpenDoorSound");
  Views({&Game::_instance->intro(), main.menu, main.options, main.howToPlay, main.walktrough,
         main.more})
      .hide();
  // This has to come before won_ is set, because goBack does nothing after a win.
  if (back && backBtn_) goBack();
  removeBackButton();

  won_ = true;
  setTakesInput(false);
  zoom(0, 1, Ease::In, [] { Game::_instance->gotoNextRoom(); });
  // zoom has just taken its picture of the room, so the real views can go and only the picture is
  // seen growing.
  for (const auto& view : children()) view->setVisible(view.get() == zoomShot_.get());
  FXSounds::doPlay("Success");

  // With curChapter at 4 only room 5 completes a chapter; winning room 3 again does not.
  if (roomId_ == main.gameInfo.curChapter + 1) main.chapters->chapterComplete();
  Game::_instance->countTrackWin(roomId_);
  askForAds(roomId_);
}

void Room::zoom(double from, double to, Ease ease, Action done) {
  // A win may come during the entrance. Left running, the entrance would move the room against the
  // new zoom, and its end would remove the new picture.
  zoomTween_.cancel();
  if (zoomShot_) zoomShot_->remove();
  const double resolution = Picture::RESOLUTION / (Engine::stage().lowQuality ? 2 : 1);
  zoomShot_ = make<Image>(Picture::of(*this, AREA, resolution, Color::rgb(0x000000)), AREA);

  const auto apply = [this, from, to](double progress) {
    const double amount = std::lerp(from, to, progress);
    // At amount 1 the scale is about 1.67 and the room moves to about (-283, -180), which keeps
    // the centre (425, 270) in place while it grows.
    const double scale = 1 + amount / 1.5;
    setScale(scale);
    moveTo(AREA.center() * (1 - scale));
    setAlpha(1 - amount);
  };
  zoomTween_ = animate(ZOOM_TIME, ease, apply, std::move(done));
}

// --- Things that end with the room

void Room::playLoop(const std::string& sound, double volume) {
  // Stopping it first keeps a repeated call from laying two loops of one sound over each other.
  FXSounds::doStop(sound);
  FXSounds::doPlay(sound, 0, ENDLESS, volume);
  loops_.insert(sound);
}

void Room::lift(View& view) {
  // A view that already lies on Main is not listed again for tearDown.
  if (view.parent() != Main::_instance) lifted_.emplace_back(view);
  Main::_instance->adopt(view);
  Game::_instance->placeAbove(view);
  if (backBtn_) Game::_instance->placeAbove(*backBtn_);
}

}  // namespace tolvane
