// Room 7, the first job: cook the secret sauce, and steam the door card out of its envelope.
#include <array>

#include "tolvane/closeup.h"
#include "tolvane/rooms/room7/knob_panel.h"

namespace tolvane::room7 {
namespace {

struct Room7 : RoomOf<Room7, 7> {
  Room7() : RoomOf(6) {}
};

// The counter: the knife comes out of the burger and chops the onions on the board.
class CloseupRoom7_1 : public CloseupOf<7, 1> {
 public:
  CloseupRoom7_1() {
    zoomIn("burgerBtn", "burgerzoomin", Trigger::Press);
    zoomIn("boardBtn", "boardzoomin", Trigger::Press);
    pickUp("burgerzoomin/btn", "ItemKnife7", {.then = [this] { mirrored("knife").hide(); }});
    onTap("boardzoomin/btn", [this] { tapBoard(); });
  }

 private:
  Views onBoard(const std::string& name) const {
    return mirrored(name) + here("boardzoomin/" + name);
  }

  void tapBoard() {
    if (shown("onionsCut")) {
      onBoard("onionsCut").hide();
      give("ItemOnionsCut7", "boardzoomin/onionsCut");
    } else if (shown("onions") && useUp("ItemKnife7")) {
      onBoard("onions").hide();
      onBoard("onionsCut").show();
      FXSounds::doPlay("RopeCombine");
    } else if (useUp("ItemOnions7")) {
      onBoard("onions").show();
      FXSounds::doPlay("WoodStump");
    }
  }
};

// The shelves: sauce in the cabinet, a spoon of mayonnaise, garlic.
class CloseupRoom7_2 : public CloseupOf<7, 2> {
 public:
  CloseupRoom7_2() {
    for (const std::string name : {"sauce", "mayo", "garlic"}) {
      zoomIn(name + "Btn", name + "zoomin", Trigger::Press);
    }
    onPress("saucezoomin/btn", [this] {
      here("saucezoomin/btn").unhook();
      here("openCabinet", "sauce", "saucezoomin/openCabinet", "saucezoomin/sauce").show();
      inScene("cabinetOpen", "sauce").show();
      FXSounds::doPlay("DoorCreak");
    });
    offer("saucezoomin/sauce", "ItemSauce7", mirrored("sauce"));
    offer("mayozoomin/spoon", "ItemSpoonFull7", mirrored("spoon") + here("saucezoomin/spoon"));
    offer("garliczoomin/garlic", "ItemGarlic7", mirrored("garlic"));
  }

 private:
  void offer(const std::string& path, const std::string& type, const Views& mirrors) const {
    pickUp(path, type, {.trigger = Trigger::Press, .then = [mirrors] { mirrors.hide(); }});
  }
};

// The pot: it steams once it holds all that the recipe beside it shows.
class CloseupRoom7_3 : public CloseupOf<7, 3> {
 public:
  CloseupRoom7_3() {
    onPress("btn", [this] { pressPot(); });
  }

 private:
  struct Ingredient {
    const char* type;
    const char* picture;
  };
  static constexpr std::array<Ingredient, 4> RECIPE{{{"ItemSauce7", "sauce"},
                                                     {"ItemGarlic7", "garlic"},
                                                     {"ItemSpoonFull7", "mayo"},
                                                     {"ItemOnionsCut7", "onions"}}};

  void pressPot() {
    for (const auto& [type, picture] : RECIPE) {
      if (!useUp(type)) continue;
      here(picture).show();
      FXSounds::doPlay("ExtinguishFlames");
      if (++added_ == RECIPE.size()) mirrored("steam").show();
    }
    if (shown("steam") && useUp("ItemEnvelope7")) give("ItemEnvelopeOpen7", "btn");
  }

  std::size_t added_ = 0;
};

// The sack of onions.
struct CloseupRoom7_5 : CloseupOf<7, 5> {
  CloseupRoom7_5() { pickUp("btn", "ItemOnions7", {.mirror = "onions1"}); }
};

// The envelope on the ticket rail.
struct CloseupRoom7_6 : CloseupOf<7, 6> {
  CloseupRoom7_6() { pickUp("btn", "ItemEnvelope7", {.mirror = "envelope"}); }
};

const Registration<Room7, CloseupRoom7_1, CloseupRoom7_2, CloseupRoom7_3, CloseupRoom7_4,
                   CloseupRoom7_5, CloseupRoom7_6>
    registration;

}  // namespace
}  // namespace tolvane::room7
