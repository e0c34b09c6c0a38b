/*
 * Builds the two rows of chapter buttons and slides them so that the focused one is large and in
 * the middle. The base class does the layout, scrolling and hiding; the derived ones decide in
 * `choose` what a tap on an unlocked chapter does. Chapter states are not stored but worked out
 * from the save record at each refresh and each tap. The strip's focus is separate from the
 * record's progress, and only initChapter and scrolling move it.
 */
#include "tolvane/ui/strips.h"

#include <algorithm>
#include <array>

#include "orvel/build_settings.h"
#include "orvel/utils/location_util.h"
#include "orvel/utils/log.h"
#include "orvel/utils/share_util.h"
#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/main.h"

namespace tolvane {
namespace {

// In chapter order, one for each of the twenty. A shorter list would make makeButton throw at the
// first chapter without a title.
constexpr std::array TITLES{
    "HOSPITAL CRIB", "KIDS' ROOM",     "KINDERGARTEN",     "SCHOOL",           "MIDDLE SCHOOL",
    "HIGH SCHOOL",   "FIRST JOB",      "MILITARY SERVICE", "TRAVEL TO EUROPE", "WEDDING DAY",
    "OFFICE JOB",    "FALLING PLANE",  "JUNGLE PRISON",    "IN THE SHIP",      "DISCO PANIC",
    "APARTMENT",     "THE BANK VAULT", "SINKING CAR",      "CHRISTMAS PARTY",  "RETIREMENT HOME"};

constexpr int FIRST_TRACK_LENGTH = 10;
constexpr double GAP = 30;
constexpr double SMALL = 0.75;
constexpr Seconds SCROLL_TIME = 0.5s;
constexpr double PICTURE_WIDTH = 238;

Main& app() { return *Main::_instance; }

}  // namespace

// Chapters 1 to 10, 11 to 15 and 16 to 20 advance separately, each track with its own next
// chapter. With curChapter 3 and pack1Level 1, chapter 3 is complete, 4 and 11 are open, and 5 and
// 12 are locked.
ChapterState stateOf(int chapter, const GameInfo& info) {
  int next = info.curChapter + 1;
  if (chapter > 15) {
    next = 15 + info.pack2Level;
  } else if (chapter > FIRST_TRACK_LENGTH) {
    next = FIRST_TRACK_LENGTH + info.pack1Level;
  }
  // Finishing the first track opens the second: curChapter 10 with pack1Level 0 gives 11 instead
  // of 10. The third stays shut, since 15 is already the larger number there.
  next = std::max(next, info.curChapter + 1);
  if (chapter == next) return ChapterState::Open;
  return chapter < next ? ChapterState::Complete : ChapterState::Locked;
}

ChapterStrip::ChapterStrip(const std::string& symbol, const std::string& buttonSymbol,
                           double margin)
    : Screen(symbol), row_(make()), margin_(margin) {
  row_.setY(300);
  for (int chapter = 1; chapter <= CHAPTERS; ++chapter)
    chapters_.push_back(&makeButton(buttonSymbol, chapter));
  // The row is made after the symbol's own children, so these are lifted back over it.
  for (const char* name : {"leftBorder", "rightBorder", "backBtn", "moreBtn", "prev", "next"})
    child(name).raise();

  onButton("prev", [this] { scroll(-1); });
  onButton("next", [this] { scroll(1); });
  onButton("moreBtn", orvel::ShareUtil::MOREGAMES);
  onButton("backBtn", [this] {
    hide();
    app().menu->show();
  });
  // A sliding row changes which buttons are in reach from tick to tick, so they are checked
  // throughout, but not while the strip is hidden.
  everyTick([this] {
    if (visible()) cull();
  });
}

View& ChapterStrip::makeButton(const std::string& symbol, int chapter) {
  View& button = row_.make(symbol);
  button.setName("chapter" + std::to_string(chapter));
  buttonWidth_ = button.width();
  // With buttons 300 wide, the first three stand at 502, 832 and 1162. Focus on index 2 moves the
  // row to -660, which brings the third to 502, where the first stood.
  button.setX(buttonWidth_ + 202 + (chapter - 1) * (buttonWidth_ + GAP));
  button.textField("num").setText(std::to_string(chapter));
  button.textField("nameFld").setText(TITLES.at(chapter - 1));
  button.onTap([this, chapter, &button] {
    tapped(chapter, button);
    // The state is worked out afresh at the tap, so progress made since the last refresh counts.
    if (stateOf(chapter, app().gameInfo) != ChapterState::Locked) choose(chapter);
  });

  View& picture = button.child("back").make("ChapterPicture" + std::to_string(chapter));
  // One name for all chapters lets resetChapters find the picture as "back/picture".
  picture.setName("picture");
  picture.setScale(PICTURE_WIDTH / picture.width());
  // Centring comes after scaling, because the bounds change with the scale.
  picture.moveTo(picture.bounds().center() * -1);
  return button;
}

void ChapterStrip::initChapter(int index) {
  curChapter_ = std::min(index, CHAPTERS - 1);
  // A scroll still running would go on moving the row and undo the new position.
  row_.killTweens();
  row_.setX(-(buttonWidth_ + GAP) * curChapter_);
  for (View* button : chapters_) {
    button->killTweens();
    button->setScale(button == chapters_.at(curChapter_) ? 1 : SMALL);
  }
  resetChapters();
}

/// Sizes belong to the focus, which `initChapter` and the scrolling set: a refresh leaves them, so
/// that the button in the middle stays the large one whatever the progress says.
void ChapterStrip::resetChapters() {
  for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
    View& button = *chapters_[chapter - 1];
    const ChapterState state = stateOf(chapter, app().gameInfo);
    const bool locked = state == ChapterState::Locked;
    button.setFrame(locked ? 2 : 1);
    button.child("complete").setVisible(state == ChapterState::Complete);
    button.child("back/lock").setVisible(locked);
    button.child("back/picture").setVisible(!locked);
  }
  // The tick skips a hidden strip, so a refresh settles the visibility itself.
  cull();
}

void ChapterStrip::scroll(int step) {
  scrolling(step);
  // Brings a running slide to its end first. Otherwise a quick second press would measure its step
  // from halfway, and the row would stop between two chapters.
  row_.finishTweens();
  const int wanted = curChapter_ + step;
  if (wanted < 0 || wanted >= CHAPTERS) return;
  row_.tween({.x = row_.x() - step * (buttonWidth_ + GAP)}, SCROLL_TIME);
  chapters_[curChapter_]->tween({.scale = SMALL}, SCROLL_TIME);
  chapters_[wanted]->tween({.scale = 1}, SCROLL_TIME);
  curChapter_ = wanted;
}

void ChapterStrip::cull() const {
  const double middle = engine::Stage::AREA.center().x;
  for (View* button : chapters_) {
    // Half the stage, the margin and half the button at its present size. With a middle of 500, a
    // margin of 200 and a button 300 wide at scale 0.75, that is 500 + 200 + 112.5 = 812.5.
    const double reach = middle + margin_ + buttonWidth_ * button->scaleX() / 2;
    button->setVisible(std::abs(row_.x() + button->x() - middle) <= reach);
  }
}

ChapterMenu::ChapterMenu() : ChapterStrip("ChapterMenu", "ChapterButton", 200) {
  for (int index = 0; index < CHAPTERS; ++index)
    orvel::Log::plain("ChapterMenu init", index, index + 1);
  child("backBtn").onTap([] {
    if (app().game != nullptr) app().game->menuClosed();
  });
}

// initChapter ends in this override too, so the walkthrough strip must exist before this menu is
// first focused.
void ChapterMenu::resetChapters() {
  ChapterStrip::resetChapters();
  app().walktrough->resetChapters();
}

void ChapterMenu::chapterComplete() {
  // The count stops at 10: winning the tenth takes it from 9 to 10 and saves, and later calls only
  // refresh.
  if (app().gameInfo.curChapter < FIRST_TRACK_LENGTH) {
    ++app().gameInfo.curChapter;
    app().saveData();
  }
  resetChapters();
}

void ChapterMenu::tapped(int chapter, const View& button) {
  orvel::Log::plain("onChapterClick", chapter, button.frame());
}

void ChapterMenu::choose(int chapter) {
  // Comes first because there may be no game yet, and the next line needs one.
  app().gotoGame();
  app().game->gotoRoom(chapter);
  FXSounds::doPlay("Click");
}

WalktroughScreen::WalktroughScreen() : ChapterStrip("WalktroughScreen", "MovieButton", 0) {
  // The region is asked once, when the screen is built, and decides which list of videos is used
  // from then on.
  const auto& videoIds = orvel::LocationUtil::isLocatedInChina() ? orvel::build::YOUKU_VIDEO_IDS
                                                                 : orvel::build::YOUTUBE_VIDEO_IDS;
  orvel::ShareUtil::setVideoIds({videoIds.begin(), videoIds.end()});
}

void WalktroughScreen::choose(int chapter) { app().playVideo(chapter); }

void WalktroughScreen::scrolling(int step) {
  // Runs before the row moves, so the focus logged is the one being left.
  if (step < 0) orvel::Log::plain("current -------- " + std::to_string(focus()));
}

}  // namespace tolvane
