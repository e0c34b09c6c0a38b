// Room 2, the kids' room: the lock is moulded in plasticine, and the mould copied in cardboard.
#include "tolvane/closeup.h"

namespace tolvane::room2 {
namespace {

struct Room2 : RoomOf<Room2, 2> {
  Room2() : RoomOf(4) {}

  void doorReady() const {
    showExit();
    playDoorSound();
  }
};

// The craft table: plasticine, and a work area whose outlines ask for a key, cardboard and
// scissors.
class CloseupRoom2_1 : public CloseupOf<2, 1> {
 public:
  CloseupRoom2_1() {
    pickUp("plasticBtn", "ItemPlasticine2",
           {.from = Point{430, 215}, .then = [this] { here("btn").show(); }});
    onTap("btn", [this] { work(); });
  }

 private:
  enum class State { Bare, KeyLaid, Traced, Cut, Taken };

  void work() {
    if (state_ == State::Bare && useUp("ItemKeyGreen2")) {
      state_ = State::KeyLaid;
      mirrored("greenKey").show();
      FXSounds::doPlay("Squish");
    } else if (state_ == State::KeyLaid && useUp("ItemCardboard2")) {
      state_ = State::Traced;
      mirrored("cardboard").show();
      here("shape").hide();
      FXSounds::doPlay("PlaceCardboard");
    } else if (state_ == State::Traced && useUp("ItemScissors2")) {
      state_ = State::Cut;
      mirrored("cardboard").hide();
      mirrored("empty", "brownKey").show();
      FXSounds::doPlay("CutCardboard");
    } else if (state_ == State::Cut) {
      state_ = State::Taken;
      mirrored("brownKey").hide();
      here("btn").hide();
      give("ItemKeyBrown2", Point{245, 410});
    }
  }

  State state_ = State::Bare;
};

// The toy bucket, with a piece of cardboard in it.
struct CloseupRoom2_2 : CloseupOf<2, 2> {
  CloseupRoom2_2() {
    pickUp("bucketCard", "ItemCardboard2", {.from = Point{455, 255}, .hotspot = "btn"});
  }
};

// The lock: it shapes the plasticine into a key, and opens to the cardboard copy.
class CloseupRoom2_3 : public CloseupOf<2, 3> {
 public:
  CloseupRoom2_3() {
    onTap("btn", [this] { work(); });
  }

 private:
  void work() {
    if (shown("plastic")) {
      knead("plastic", "smudge");
    } else if (shown("smudge")) {
      knead("smudge", "key");
    } else if (shown("key")) {
      mirrored("key").hide();
      give("ItemKeyGreen2", Point{175, 325});
    } else if (useUp("ItemPlasticine2")) {
      mirrored("plastic").show();
      FXSounds::doPlay("Squish");
    } else if (useUp("ItemKeyBrown2")) {
      unlock();
    }
  }

  void knead(std::string_view from, std::string_view into) const {
    mirrored(from).hide();
    mirrored(into).show();
    FXSounds::doPlay("Squish");
  }

  void unlock() {
    here("btn").hide();
    mirrored("keyBrown").show();
    FXSounds::doPlay("Unlock");
    after(1s, [back = room().stepBackFrom(*this)] {
      back();
      inScene("keyBrown").hide();
      Room2::_instance->doorReady();
    });
  }
};

// The bookcase, with scissors behind the books.
struct CloseupRoom2_4 : CloseupOf<2, 4> {
  CloseupRoom2_4() {
    onTap("btn", [this] {
      if (shown("books")) {
        mirrored("books").hide();
        mirrored("booksAside").show();
        FXSounds::doPlay("Collect");
      } else {
        here("btn").hide();
        mirrored("scissors").hide();
        give("ItemScissors2", Point{660, 220});
      }
    });
  }
};

const Registration<Room2, CloseupRoom2_1, CloseupRoom2_2, CloseupRoom2_3, CloseupRoom2_4>
    registration;

}  // namespace
}  // namespace tolvane::room2
