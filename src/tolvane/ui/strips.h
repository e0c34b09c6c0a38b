// The two scrolling rows of the twenty chapters: one starts a room, one opens its walkthrough.
#pragma once

#include <vector>

#include "tolvane/local_storage.h"
#include "tolvane/ui/screens.h"

namespace tolvane {

enum class ChapterState { Locked, Open, Complete };

ChapterState stateOf(int chapter, const GameInfo& info);

class ChapterStrip : public Screen {
 public:
  static constexpr int CHAPTERS = 20;

  /// Puts the button at that index in the middle.
  void initChapter(int index);
  /// Shows the save record's progress.
  virtual void resetChapters();

  int focus() const { return curChapter_; }

 protected:
  /// Buttons farther than `margin` beyond the stage's sides are hidden.
  ChapterStrip(const std::string& symbol, const std::string& buttonSymbol, double margin);

  /// An open chapter has been tapped.
  virtual void choose(int chapter) = 0;
  /// Any chapter has been tapped, before it is known whether it is open.
  virtual void tapped(int /*chapter*/, const View& /*button*/) {}
  /// A press on `prev` or `next`, before the row moves.
  virtual void scrolling(int /*step*/) {}

 private:
  View& makeButton(const std::string& symbol, int chapter);
  void scroll(int step);
  void cull() const;

  View& row_;
  std::vector<View*> chapters_;
  double margin_;
  double buttonWidth_ = 0;
  int curChapter_ = 0;
};

class ChapterMenu : public ChapterStrip {
 public:
  ChapterMenu();

  /// Refreshes the walkthrough strip too.
  void resetChapters() override;
  /// The next unfinished one of rooms 1 to 10 has been won.
  void chapterComplete();

 private:
  void choose(int chapter) override;
  void tapped(int chapter, const View& button) override;
};

class WalktroughScreen : public ChapterStrip, public engine::Instance<WalktroughScreen> {
 public:
  WalktroughScreen();

 private:
  void choose(int chapter) override;
  void scrolling(int step) override;
};

}  // namespace tolvane
