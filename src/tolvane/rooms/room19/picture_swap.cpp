/*
 * Shows a picture as shuffled squares that trade slices by two taps. The squares and their
 * handlers stay put; the first tap selects a place, the second exchanges two entries in the rules,
 * and the squares then take their slices from the new order.
 */
#include "tolvane/rooms/room19/picture_swap.h"

#include <optional>
#include <utility>

#include "tolvane/fx_sounds.h"
#include "tolvane/puzzles/grid.h"

namespace tolvane::room19 {
namespace {

constexpr int PLACES = PictureSwap::COLUMNS * PictureSwap::ROWS;
/// The selected slice stands in a broad white frame, edged in dark so that it shows on any part
/// of the picture.
constexpr double BORDER = 6;
constexpr double EDGE = 3;

// Numbers run down the columns: 5 gives column 4 / 3 = 1 and row 4 % 3 = 1.
Cell cellOf(int number) {
  return {(number - 1) / PictureSwap::ROWS, (number - 1) % PictureSwap::ROWS};
}

class Board : public View {
 public:
  Board(const View& picture, Action solved)
      : grid_{picture.localBounds(), PictureSwap::COLUMNS, PictureSwap::ROWS},
        slices_(slice(picture, grid_)),
        solved_(std::move(solved)),
        edge_(make<Image>(Color::rgb(0x1C1426), grid_.rectOf({}).grown(BORDER + EDGE))),
        frame_(make<Image>(Color::rgb(0xFFFFFF), grid_.rectOf({}).grown(BORDER))) {
    for (Image* outline : {&edge_, &frame_}) {
      outline->hide();
      // The outlines reach over the neighbouring squares, whose taps they must not catch.
      outline->setTakesInput(false);
    }
    for (int place = 1; place <= PLACES; ++place) {
      Image& square = make<Image>(PicturePtr(), grid_.rectOf({}));
      square.moveTo(grid_.cornerOf(cellOf(place)) + Point{1, 0});
      square.onTap([this, place] { tapped(place); });
      bitmaps_.push_back(&square);
    }
    showSlices();
  }

 private:
  void showSlices() {
    for (int place = 1; place <= PLACES; ++place) {
      const int number = rules_.sliceAt(place);
      bitmaps_[place - 1]->setPicture(slices_[grid_.indexOf(cellOf(number))]);
      bitmaps_[place - 1]->setName("Part" + std::to_string(number));
    }
  }

  void tapped(int place) {
    FXSounds::doPlay("Buttons");
    if (!selected_) return select(place);
    // Clears the selection while reading it. A second tap on the same place leaves the order as it
    // was and just takes the frame away.
    rules_.exchange(*std::exchange(selected_, std::nullopt), place);
    edge_.hide();
    frame_.hide();
    showSlices();
    if (rules_.solved()) solved_();
  }

  void select(int place) {
    selected_ = place;
    View& square = *bitmaps_[place - 1];
    // Each raise goes on top of the last, so the edge ends up lowest, then the frame, with the
    // square above both.
    for (Image* outline : {&edge_, &frame_}) {
      outline->moveTo(square.position());
      outline->show();
      outline->raise();
    }
    square.raise();
  }

  PictureSwap rules_;
  // Must be declared before slices_, edge_ and frame_, which are built from it.
  Grid grid_;
  std::vector<PicturePtr> slices_;
  Action solved_;
  Image& edge_;
  Image& frame_;
  std::vector<Image*> bitmaps_;
  std::optional<int> selected_;
};

}  // namespace

void addPictureSwap(View& zone, Action solved) {
  View& picture = zone.child("picture");
  zone.make<Board>(picture, std::move(solved)).setName("board");
  picture.hide();
}

}  // namespace tolvane::room19
