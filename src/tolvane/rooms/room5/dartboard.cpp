// The dartboard, whose bull opens on a screw when the score is right.
#include "engine/text_field.h"
#include "tolvane/closeup.h"
#include "tolvane/rooms/room5/darts.h"

namespace tolvane::room5 {
namespace {

constexpr Color PLAYING = Color::rgb(0xFFFFFF);
constexpr Color LOST = Color::rgb(0xFF0000);
constexpr Color WON = Color::rgb(0x00FF00);

// The rules judge a throw first; an accepted dart is then placed in both the close-up and the
// scene.
class CloseupRoom5_7 : public CloseupOf<5, 7> {
 public:
  CloseupRoom5_7() {
    onTap("btn", [this](const PointerEvent& tap) {
      // After a lost series a tap only clears the board, and the next one throws.
      if (darts_.lost())
        darts_ = {};
      else
        throwAt(Darts::sectorAt(stageToLocal(tap.position) - Darts::CENTER));
      showSeries();
    });
    pickUp("screw", "ItemScrew5", {.hotspot = "screwBtn", .mirror = "screwU"});
  }

 private:
  void throwAt(int sector) {
    // A sector that already holds a dart ends the throw here, with no sound and no dart spent.
    if (!darts_.hit(sector)) return;
    FXSounds::doPlay("WoodStump");
    // The hit is counted by now, so `round()` is the new dart's own number, from 1.
    placeDart(darts_.round(), sector);
    if (darts_.won()) win();
  }

  void placeDart(int number, int sector) {
    const Point exact = Darts::CENTER + Darts::middleOf(sector, Darts::DART_RADIUS);
    // The tap chooses only the sector, and the dart lands on its middle line: sector 0 gives about
    // {473.2, 103.3}, cut to {473, 103}.
    const Point at{std::trunc(exact.x), std::trunc(exact.y)};
    View& dart = child("arrow", number);
    dart.moveTo(at);
    dart.setScale(at.x < Darts::CENTER.x ? -1 : 1, at.y > Darts::CENTER.y ? -1 : 1);

    View& afar = room().child("thrown").child("arrow", number);
    afar.moveTo(at - Darts::CENTER);
    afar.setScale(dart.scaleX(), dart.scaleY());
  }

  void showSeries() {
    for (int number = 1; number <= Darts::PER_SERIES; ++number) {
      const std::string dart = "arrow" + std::to_string(number);
      const bool thrown = number <= darts_.round();
      (here(dart) + inScene("thrown/" + dart)).setVisible(thrown);
      // After one throw, arrow 1 shows, and so do lives 2 and 3.
      mirrored("life" + std::to_string(number)).setVisible(!thrown);
    }
    for (TextField* score : {&textField("tb"), &room().textField("score")}) {
      score->setText(std::to_string(darts_.score()));
      score->setColor(darts_.won() ? WON : darts_.lost() ? LOST : PLAYING);
    }
  }

  void win() {
    // Unhooked at once, since another throw during the wait would change the winning score.
    here("btn").unhook();
    FXSounds::doPlay("Victory");
    after(1s, [this] {
      here("btn").hide();
      here("hole", "screw", "screwBtn").show();
      inScene("hole", "screwU").show();
    });
  }

  Darts darts_;
};

const Registration<CloseupRoom5_7> registration;

}  // namespace
}  // namespace tolvane::room5
