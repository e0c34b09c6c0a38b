/*
 * Shows the narrator's texts over the game: the premise of a room, the request for a rating, the
 * last question and the tutorial. speak resets the screen for a new text and fadeOut puts it away.
 * The tutorial is a state machine: reports of what the player did reach actionDone, which moves on
 * only if that was the awaited stage, and enter then sets the text and the pointer for the next
 * one.
 */
#include "tolvane/ui/intro_screen.h"

#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/room.h"
#include "tolvane/ui/inventory.h"
#include "tolvane/ui/narration.h"
#include "tolvane/ui/screens.h"

namespace tolvane {
namespace {

constexpr int RATING_ROOM = 5;
constexpr Seconds SLIDE_TIME = 0.4s;
constexpr double SLIDE_UP = 180;

constexpr Point CRIB{622.95, 458.95};
constexpr Point HAMMER{366, 285};
constexpr Point BACK_BUTTON{60, 500};
constexpr Point TOY_IN_SCENE{600, 270};
constexpr Point TOY{350, 210};
constexpr Point FIRST_SLOT{900, 45};
constexpr Point SECOND_SLOT{900, 120};

bool isScrewdriverPart(const std::string& type) {
  return type == "ItemTip1" || type == "ItemHandle1";
}

Room& room() { return *Game::_instance->room(); }

}  // namespace

IntroScreen::IntroScreen() : View("IntroScreen") { hide(); }

// --- Speaking

void IntroScreen::setText(std::string_view text) {
  textField("introText/text1").setText(std::string(text));
}

void IntroScreen::appear(std::string_view text) {
  // A fade still running would otherwise go on to hide the screen under the new text.
  killTweens();
  setAlpha(1);
  show();
  play();
  setText(text);
}

void IntroScreen::speak(std::string_view text, Action tapped) {
  Views::of(*this, "selector", "selectorBlock", "rateBtn", "closeBtn", "yesBtn", "noBtn").hide();
  child("back").setTakesInput(true);
  setY(0);
  appear(text);
  // The old tap handler goes before the new one is set. With an empty action there is none, so a
  // tap on the text does not dismiss it; startEnd uses this to wait for yes or no.
  unhook();
  if (tapped) onTap(std::move(tapped));
  FXSounds::doPlay("God");
}

void IntroScreen::fadeOut() {
  // Input is cut at the start of the fade, so that a tap during its one second cannot repeat an
  // answer.
  unhook();
  Views::of(*this, "rateBtn", "closeBtn", "yesBtn", "noBtn").unhook();
  tween({.alpha = 0}, 1s, Ease::Out, [this] { hide(); });
}

void IntroScreen::showLevelStartText() {
  const int number = Game::_instance->currentRoom();
  speak(narration::PREMISES.at(number), [this, number] {
    FXSounds::doPlay("Click");
    number == RATING_ROOM ? askForRating() : fadeOut();
  });
}

void IntroScreen::askForRating() {
  unhook();
  setText(narration::LIKE_THIS_GAME);
  Views::of(*this, "rateBtn", "closeBtn").show();
  child("rateBtn").onTap([this] {
    Main::_instance->rateNowClick();
    fadeOut();
  });
  child("closeBtn").onTap([this] {
    FXSounds::doPlay("Click");
    fadeOut();
  });
}

void IntroScreen::startEnd() {
  speak(narration::LAST_QUESTION, {});
  for (const bool good : {true, false}) {
    View& button = child(good ? "yesBtn" : "noBtn");
    button.show();
    button.unhook();
    button.onTap([this, good] {
      Main::_instance->end->child("hell").setVisible(!good);
      fadeOut();
      Views::of(*this, "yesBtn", "noBtn").hide();
      room().roomReady();
    });
  }
}

// --- The tutorial

void IntroScreen::startTutorial() {
  tutorialStage_ = Stage::Welcome;
  speak(narration::WELCOME, [this] { actionDone(Stage::Welcome); });
  // Has to follow speak, which turns the input of "back" on and hides selectorBlock.
  child("back").setTakesInput(false);
  child("selectorBlock").show();
}

// A report for any other stage is ignored, so callers may report freely. The next stage is the
// next enumerator, which makes the order of Stage the order of the tutorial.
void IntroScreen::actionDone(Stage stage) {
  if (stage == tutorialStage_) enter(static_cast<Stage>(static_cast<int>(stage) + 1));
}

void IntroScreen::itemSelected(const std::string& type) {
  if (type == "ItemHammer1") actionDone(Stage::SelectHammer);
  if (isScrewdriverPart(type)) actionDone(Stage::SelectPart);
}

void IntroScreen::itemDeselected(const std::string& type) {
  // Letting go of the part takes the pointer back from the second slot to the first.
  if (isScrewdriverPart(type) && tutorialStage_ == Stage::CombineParts) enter(Stage::SelectPart);
}

void IntroScreen::itemCombined(const std::string& selectedType) {
  // One part may have been selected before the narrator asked for it.
  const bool combining =
      tutorialStage_ == Stage::SelectPart || tutorialStage_ == Stage::CombineParts;
  // Goes straight to Done, since one step forward could not lead there from both stages.
  if (isScrewdriverPart(selectedType) && combining) enter(Stage::Done);
}

void IntroScreen::enter(Stage stage) {
  tutorialStage_ = stage;
  // Runs the action only if the stage is still the same when the delay ends and a room exists. A
  // quick player thus never gets the pointer or the fade of a stage already left.
  const auto later = [this, stage](Seconds delay, Action action) {
    after(delay, [this, stage, action = std::move(action)] {
      if (tutorialStage_ == stage && Game::_instance->room() != nullptr) action();
    });
  };

  switch (stage) {
    case Stage::OpenCrib:
      setText(narration::ZOOM_IN);
      tween({.y = -SLIDE_UP}, SLIDE_TIME);
      // The pointer is a child of this screen, which now sits 180 higher, so the offset cancels
      // out: 458.95 + 180 - 180 is 458.95 again.
      later(SLIDE_TIME, [this] { pointAt(CRIB + Point{0, SLIDE_UP}); });
      break;
    case Stage::TakeHammer:
      setText(narration::TAKE_IT);
      tween({.y = 0}, SLIDE_TIME);
      Main::_instance->adopt(*this);
      room().backBtn()->setTakesInput(false);
      pointAt(HAMMER);
      break;
    case Stage::GoBack:
      setText(narration::GO_BACK);
      child("selector").hide();
      later(SLIDE_TIME, [this] {
        pointAt(BACK_BUTTON);
        room().addBackButton();
      });
      break;
    case Stage::FindToy:
      setText(narration::LOOK_AROUND);
      pointAt(TOY_IN_SCENE);
      // Comes after pointAt, which shows both views; only selectorBlock is left at the toy.
      child("selector").hide();
      later(1s, [this] { fadeOut(); });
      break;
    case Stage::SelectHammer:
      // This stage ends when the hammer is selected, so one that is selected already is let go
      // first. appear is needed too, as the stage before may have faded the screen out.
      Inventory::deselectItem();
      appear(narration::USE_IT);
      pointAt(FIRST_SLOT);
      Main::_instance->adopt(*this);
      break;
    case Stage::BreakToy: pointAt(TOY); break;
    case Stage::CollectParts: fadeOut(); break;
    case Stage::SelectPart:
      // Alpha below 1 means a fade is done or under way, and tweening() also catches one that has
      // only just begun. Coming back from CombineParts with the screen fully visible, it is not
      // started afresh.
      if (alpha() < 1 || tweening()) appear({});
      setText(narration::COMBINE);
      pointAt(FIRST_SLOT);
      break;
    case Stage::CombineParts: pointAt(SECOND_SLOT); break;
    case Stage::Done:
      setText(narration::FAREWELL);
      Views::of(*this, "selector", "selectorBlock").hide();
      child("back").setTakesInput(true);
      onTap([this] { fadeOut(); });
      break;
    case Stage::None:
    case Stage::Welcome: break;
  }
}

// Takes the spot in this screen's own coordinates, so it shifts with the screen's y.
void IntroScreen::pointAt(Point spot) {
  for (View* view : Views::of(*this, "selector", "selectorBlock")) {
    view->moveTo(spot);
    view->show();
  }
}

}  // namespace tolvane
