// The narrator: room 1's tutorial, the premise of every later room, and the last question.
#pragma once

#include <string>
#include <string_view>

#include "tolvane/engine_names.h"

namespace tolvane {

class IntroScreen : public View {
 public:
  /// The tutorial's stages. Each waits for one thing; until the toy is broken, and again while
  /// combining, the pointer's block leaves only that thing within reach.
  enum class Stage {
    None,
    Welcome,
    OpenCrib,
    TakeHammer,
    GoBack,
    FindToy,
    SelectHammer,
    BreakToy,
    CollectParts,
    SelectPart,
    CombineParts,
    Done,
  };

  IntroScreen();

  void showLevelStartText();
  void startEnd();
  void startTutorial();

  Stage tutorialStage() const { return tutorialStage_; }
  /// The player has done what `stage` waits for. Changes nothing at any other stage.
  void actionDone(Stage stage);

  // The inventory's reports.
  void itemSelected(const std::string& type);
  void itemDeselected(const std::string& type);
  void itemCombined(const std::string& selectedType);

 private:
  void enter(Stage stage);
  void pointAt(Point spot);

  void appear(std::string_view text);
  void speak(std::string_view text, Action tapped);
  void setText(std::string_view text);
  void askForRating();
  void fadeOut();

  Stage tutorialStage_ = Stage::None;
};

}  // namespace tolvane
