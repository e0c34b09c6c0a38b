/*
 * Plays room 15 through taps, typed keys and short waits, then reads the outcome from the views,
 * the inventory and the sounds heard. The fixture's helpers turn what is on screen into short
 * strings that are easy to compare. Stretches that a test needs but does not examine, such as
 * blowing the fuses, come from the included solution helpers. Timing matters throughout: many
 * results appear after a delay, and several tests act inside that delay on purpose.
 */
#include "play/solutions/room15.h"

#include "engine/text_field.h"
#include "game/game_test.h"
#include "play/solution.h"
#include "tolvane/main.h"
#include "tolvane/ui/inventory.h"

namespace play::room15 {
namespace {

using tolvane::Inventory;

class Room15Test : public GameTest {
 protected:
  void SetUp() override { enter(15); }

  void takeOutPhone() {
    open(3);
    tap("phone");
    select("ItemPhone15");
  }
  static bool keypadIsUp() { return view("phonePanel").visible(); }
  static std::string display() { return view("phonePanel").textField("display").text(); }

  // Joins the names of the visible pictures, so an empty string means an empty glass. Two pictures
  // showing at once would give a joined name and fail the comparison.
  static std::string drink() {
    std::string shown;
    for (const auto& each : view("drinks").children()) {
      if (each->visible()) shown += each->name();
    }
    return shown;
  }

  /// The numbers of the picture's pieces as they lie, row by row.
  static std::string pieces() {
    const Point middle = view("screen/puzzleImg").bounds().center();
    std::string order = "????";
    // A piece's quadrant gives its index: right of the middle adds 1 and below it adds 2, so a
    // piece at the lower left lands at index 2. Two pieces in one quadrant would leave a question
    // mark elsewhere.
    for (int piece = 1; piece <= 4; ++piece) {
      const Point at = view("screen/Part", piece).bounds().center();
      order.at((at.x > middle.x ? 1 : 0) + (at.y > middle.y ? 2 : 0)) = "01234"[piece];
    }
    return order;
  }
};

TEST_F(Room15Test, OnlyTheRecipeMakesTheCocktailAndASpoiltDrinkIsPouredAway) {
  open(4);
  const double standing = view("bottles/green").y();
  const auto mix = [this](const std::vector<std::string>& bottles) {
    pour(*this, bottles);
    wait(0.3s);  // The drink shows as the stream runs into the glass.
    return drink();
  };
  const auto tipOut = [this] {
    tap("glassBtn");
    wait(0.3s);
    return drink();
  };
  // Reading the sounds also clears them, so this drops what opening the close-up played and lets
  // the check below start from an empty list.
  sounds();
  tap("glassBtn");
  tap("bottles/green");
  EXPECT_EQ(view("bottles/green").y(), standing - 30);
  // Lifting red puts green down, and the second tap puts red down again, so the glass is then
  // tapped with nothing in hand.
  tap("bottles/red", 2);
  tap("glassBtn");
  EXPECT_EQ(view("bottles/green").y(), standing);
  EXPECT_THAT(sounds(), IsEmpty()) << "no bottle is lifted";

  // The mistakes happen at different points: the last one begins with the right two bottles and
  // fails at the third. Tipping out in between matters because the next mix would otherwise be
  // added to a spoilt glass.
  const std::vector<std::vector<std::string>> mistakes{
      {"white", "red"}, {"red", "red"}, {"green", "blue"}, {"blue", "red", "yellow"}};
  for (const auto& bottles : mistakes) {
    EXPECT_EQ(mix(bottles), "fail");
    EXPECT_EQ(tipOut(), "");
  }

  EXPECT_EQ(mix({"blue", "red"}), "purple");
  // White joins the purple already in the glass, as nothing was tipped out in between. With the
  // cocktail finished, green no longer lifts.
  EXPECT_EQ(mix({"white"}), "pink");
  tap("bottles/green");
  EXPECT_EQ(view("bottles/green").y(), standing);
  wait(1.1s);
  tap("glassDone");
  EXPECT_TRUE(view("nomer").visible());
  back();
  EXPECT_TRUE(closeup() == 4 && canReach("glassDone"));
}

TEST_F(Room15Test, APouredBottleGoesBackToItsPlaceAndTippingOutPoursNothing) {
  open(4);
  const Point home = view("bottles/red").position();
  const auto atRest = [](const std::string& bottle, Point place) {
    const View& it = view("bottles/" + bottle);
    return it.position() == place && it.rotation() == 0 && !view("streams/" + bottle).visible();
  };
  EXPECT_FALSE(view("pourHere").visible());
  tap("bottles/red");
  EXPECT_TRUE(view("pourHere").visible()) << "the glass shows where a lifted bottle goes";
  tap("glassBtn");
  EXPECT_FALSE(view("pourHere").visible());
  wait(0.3s);
  EXPECT_TRUE(view("streams/red").visible());
  wait(0.7s);
  EXPECT_TRUE(atRest("red", home));

  tap("bottles/red");
  tap("glassBtn");
  wait(0.4s);
  // A pour takes up to a second, so this tap interrupts it. The full second that follows would
  // expose a leftover movement dragging the bottle down, and the spoilt drink shows that the
  // interrupted pour still counted as a second red.
  tap("bottles/red");
  EXPECT_TRUE(atRest("red", home - Point{0, 30})) << "lifted again in the middle of its pour";
  wait(1s);
  EXPECT_TRUE(atRest("red", home - Point{0, 30}));
  EXPECT_EQ(drink(), "fail");

  tap("glassBtn");
  wait(0.6s);
  EXPECT_EQ(drink(), "");
  EXPECT_TRUE(atRest("red", home - Point{0, 30})) << "a bottle stays up while the glass is emptied";
  EXPECT_TRUE(view("pourHere").visible());
  EXPECT_EQ(view("glass").rotation(), 0);
}

TEST_F(Room15Test, ABlockMovesOnlyToASlotThatItTouchesAndTheBagOpensOnce) {
  open(9);
  const Point far = view("b3").position();
  sounds();
  tap("b3");
  EXPECT_EQ(view("b3").position(), far);
  EXPECT_THAT(sounds(), ElementsAre("RopeCombine"));

  const auto moves = bagMoves();
  EXPECT_EQ(moves.size(), 9U);
  for (const int block : moves) tap(view("b", block));
  EXPECT_EQ(room().child("bag/b2").position(), far) << "the tail, also from afar";
  // With the sounds of the slides dropped, the list holds what follows the solution: two more taps
  // on the last block add nothing, and the bag unlocks once.
  sounds();
  tap(view("b", moves.back()));
  tap(view("b", moves.back()));
  wait(1s);
  EXPECT_THAT(sounds(), ElementsAre("Unlock"));
  EXPECT_TRUE(inScene("bagOpen") && !inScene("bag"));
}

TEST_F(Room15Test, ThePictureResetsUntilItIsWholeAndThenTheReaderWantsTheCard) {
  open(2);
  EXPECT_FALSE(canReach("cardBtn"));
  tap("puzzleBtn");
  EXPECT_EQ(pieces(), "1243");
  // Each button swaps two pieces. From 12 over 43, r0 gives 21 over 43 and c0 then gives 41 over
  // 23, which reads 4123.
  tap("screen/r0");
  tap("screen/c0");
  EXPECT_EQ(pieces(), "4123");
  back();
  tap("puzzleBtn");
  tap("screen/reset");
  EXPECT_EQ(pieces(), "1243");

  // The picture is whole after two taps: c1 turns 12 over 43 into 13 over 42, and r1 makes that 13
  // over 24. The r0 and the reset that follow must therefore change nothing.
  for (const char* button : {"screen/c1", "screen/r1", "screen/r0", "screen/reset"}) tap(button);
  EXPECT_EQ(pieces(), "1324");
  wait(0.6s);
  sounds();
  tap("cardBtn", 2);
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_FALSE(inScene("panelOff") || inScene("closeup_btn_8"));
}

TEST_F(Room15Test, AWrongEntryBlocksTheKeysAndStartsOnlyThatEntryAgain) {
  takeOutPhone();
  type(*this, "44");
  EXPECT_EQ(display(), "PIN: 4") << "a key that is still lit";
  tap("phonePanel/deleteBtn");
  // The wrong PIN is complete at its fourth digit, so the 7 falls on keys that are already
  // blocked.
  type(*this, "36857");
  EXPECT_EQ(display(), "WRONG PIN");
  wait(1.1s);

  // Half the PIN is typed, the keypad is closed and reopened, and the other half completes the
  // entry: deselecting the phone keeps the digits.
  type(*this, "48");
  deselect();
  select("ItemPhone15");
  type(*this, "63");
  wait(0.6s);
  type(*this, "27194053");
  EXPECT_EQ(display(), "WRONG NUMBER");
  wait(1.6s);
  type(*this, "27194058");
  wait(0.4s);
  type(*this, "1");
  tap("phonePanel/deleteBtn");
  EXPECT_EQ(display(), "CALL: 27194058");

  tap("phonePanel/callBtn");
  EXPECT_TRUE(keypadIsUp() && items().empty());
  wait(1.1s);
  EXPECT_FALSE(keypadIsUp());
  EXPECT_THAT(items(), ElementsAre("ItemPhoneActive15"));
}

TEST_F(Room15Test, ALateResetDoesNotAskForThePinAgain) {
  takeOutPhone();
  type(*this, "1290");
  // Delete ends the error early, so the right PIN goes in while the error's own timed reset is
  // still due. The wait outlasts that reset, which must not throw the entry back to the PIN stage.
  tap("phonePanel/deleteBtn");
  type(*this, "4863");
  wait(1.1s);
  EXPECT_EQ(display(), "CALL: ");
}

TEST_F(Room15Test, TheKeypadCoversTheRoomWhileThePhoneIsSelected) {
  open(1);
  tap("card");
  takeOutPhone();
  EXPECT_FALSE(canReach("BackButton"));
  select("ItemCard15");
  EXPECT_FALSE(keypadIsUp());

  select("ItemPhone15");
  tap("phonePanel/backBtn");
  EXPECT_FALSE(keypadIsUp());
  EXPECT_EQ(Inventory::getSelectedType(), "na");
  EXPECT_EQ(closeup(), 3);
}

TEST_F(Room15Test, TheClubIsDimmedBehindThePhoneButNotTheCluesToDial) {
  const auto dimmed = [] {
    return view("phonePanel/veil").visible() && !view("phonePanel/clueVeil").visible();
  };
  takeOutPhone();
  EXPECT_TRUE(dimmed());
  deselect();
  back();
  open(4);
  pour(*this, {"red", "blue", "white"});
  wait(1.1s);
  tap("glassDone");
  select("ItemPhone15");
  EXPECT_FALSE(dimmed()) << "beside the napkin";
  deselect();
  back();
  select("ItemPhone15");
  EXPECT_TRUE(dimmed());
  deselect();
  back();
  openBag(*this);
  select("ItemPhone15");
  EXPECT_FALSE(dimmed()) << "beside the card in the bag";
}

TEST_F(Room15Test, TheKeypadNeverLiesOverAMenu) {
  takeOutPhone();
  tap("Inventory/options");
  EXPECT_FALSE(keypadIsUp());
  tap("OptionsMenu/backBtn");
  EXPECT_TRUE(canReach("phonePanel/b1"));
  leaveForMenu();
  EXPECT_EQ(tolvane::Main::_instance->find("phonePanel"), nullptr);
}

TEST_F(Room15Test, LaterRoomsGetNoExtraClick) {
  // Sends the event by hand, without deselecting an item. A listener that outlived the solved room
  // would answer the second call with another click.
  const auto announce = [this] {
    sounds();
    Inventory::_instance->events.emit({tolvane::InventoryEvent::ITEM_DESELECTED, "ItemKey15"});
    return sounds();
  };
  EXPECT_THAT(announce(), ElementsAre("Click"));
  start({.room = 15});
  solveRoom(*this);
  EXPECT_THAT(announce(), IsEmpty());
}

TEST_F(Room15Test, TheCurtainsCanBeOpenedInTheDarkAndTheDoorNeedsBoth) {
  EXPECT_FALSE(canReach("closeup_btn_7"));
  blowFuses(*this);
  EXPECT_TRUE(inScene("lightOff") && inScene("curtainsNoLight") && inScene("key"));
  for (const char* clue : {"bagOpen", "glassDone"}) {
    EXPECT_TRUE(inScene(std::string(clue) + "/unlit") && !inScene(std::string(clue) + "/lit"))
        << clue << " goes dark with the club";
  }
  EXPECT_FALSE(canReach("closeup_btn_8"));
  open(7);
  tap("key");

  openCurtains(*this);
  EXPECT_TRUE(view("lightOff").visible()) << "close-ups are dark too";
  EXPECT_FALSE(inScene("curtainsNoLight"));
  open(8);
  EXPECT_TRUE(view("hallOff").visible()) << "the door too";
  tap("keyBtn");
  EXPECT_FALSE(inScene("door_open"));
  use("ItemKey15", "keyBtn");
  wait(1.1s);
  EXPECT_TRUE(canReach("door_open"));
  EXPECT_FALSE(canReach("closeup_btn_6") || canReach("closeup_btn_8"));
}

/// Whether a thing is drawn dark: tinted, itself or through what holds it, or showing its unlit
/// picture in place of the lit one.
bool inTheDark(const View& thing) {
  // A pair of lit and unlit pictures decides by itself, whatever the tint around it.
  if (const View* unlit = thing.find("unlit")) {
    return unlit->visible() && !thing.child("lit").visible();
  }
  // The walk starts at the thing itself and goes up to the root, since a tinted holder darkens
  // what it holds. The default colour counts as untinted.
  for (const View* holder = &thing; holder != nullptr; holder = holder->parent()) {
    if (holder->tint() != engine::Color{}) return true;
  }
  return false;
}

TEST_F(Room15Test, InTheCloseupsWhatLiesBeneathTheLampsGoesDarkWithTheClub) {
  open(4);
  pour(*this, {"red", "blue", "white"});
  wait(1.1s);
  openBag(*this);
  blowFuses(*this);
  for (const int number : {1, 2, 3, 4, 6, 8, 9}) {
    const View& closeup = room().closeup(number);
    // The club's own dark picture lies beneath, and what shines by itself lies over the darkness.
    for (const auto& thing : closeup.children()) {
      // Children are met in drawing order, so the check ends at this layer: what follows it is
      // drawn on top.
      if (thing->name() == "light") break;
      if (thing->name() == "hallOff" || !thing->visible()) continue;
      EXPECT_TRUE(inTheDark(*thing)) << "in close-up " << number << ", "
                                     << (thing->name().empty() ? "a layer" : thing->name());
    }
  }
  EXPECT_TRUE(inTheDark(room().closeup(4).child("glassDone")) &&
              inTheDark(room().closeup(9).child("open")))
      << "the cocktail and the open bag have pictures of their own in the dark";
  for (const char* shining : {"puzzleBtn", "screen", "cardBtn"}) {
    EXPECT_FALSE(inTheDark(room().closeup(2).child(shining))) << "the curtains' display shines";
  }
}

TEST_F(Room15Test, TheWayBackAfterTheFusesOrTheDoorLeavesACloseupOpenedMeanwhileAlone) {
  openCurtains(*this);
  struct Step {
    int closeup;
    const char* item;
    const char* hotspot;
    int openedMeanwhile;
  };
  // The first entry names Step so that the list's type can be deduced, and the other braces
  // convert to it. In both cases the player leaves and opens another close-up before the delayed
  // return is due, and must still be there 1.1 s later.
  for (const auto& [number, item, hotspot, meanwhile] :
       {Step{6, "ItemPhoneActive15", "micBtn", 4}, {8, "ItemKey15", "keyBtn", 9}}) {
    Inventory::addItem(item, {});
    open(number);
    use(item, hotspot);
    back();
    open(meanwhile);
    wait(1.1s);
    EXPECT_EQ(closeup(), meanwhile) << "after close-up " << number;
  }
}

}  // namespace
}  // namespace play::room15
