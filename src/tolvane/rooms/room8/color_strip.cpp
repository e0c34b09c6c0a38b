/*
 * Swaps tiles two at a time and opens the tool case once their row equals the code. ColorStrip
 * keeps the order as names while the closeup moves the pictures, so each exchange has to be made
 * in both. A first pick only selects; a second exchanges, tests the row and, if it is right, opens
 * the case a second later.
 */
#include "tolvane/rooms/room8/color_strip.h"

#include <algorithm>
#include <utility>

namespace tolvane::room8 {

std::optional<std::string_view> ColorStrip::pick(std::string_view color) {
  if (!selection) {
    selection = color;
    return std::nullopt;
  }
  // From red, blue, green, yellow, picking red and then blue gives blue, red, green, yellow.
  // Picking the selected tile again swaps it with itself, which merely deselects it.
  std::iter_swap(std::ranges::find(tiles, *selection), std::ranges::find(tiles, color));
  return std::exchange(selection, std::nullopt);
}

CloseupRoom8_1::CloseupRoom8_1() {
  strip_.tiles = ColorStrip::CODE;
  // CODE supplies just the names here; the starting row is read from the pictures, left to right
  // by x.
  std::ranges::sort(strip_.tiles, {}, [this](std::string_view color) { return tile(color).x(); });

  View& puzzle = innerView("puzzle");
  onPress("caseBtn", [&puzzle] { puzzle.show(); });
  for (const std::string_view color : ColorStrip::CODE) {
    tile(color).onTap([this, color] { pick(color); });
  }
  pickUp("tool", "ItemScrewdriver8", {.mirror = "otverkaCase", .trigger = Trigger::Press});
}

View& CloseupRoom8_1::tile(std::string_view color) const {
  return child("puzzle/colors").child(color);
}

Views CloseupRoom8_1::picturesOf(std::string_view color) const {
  const std::string name(color);
  return here("puzzle/colors/" + name, name) + mirrored("casePuzzle/colors/" + name);
}

void CloseupRoom8_1::pick(std::string_view color) {
  const auto other = strip_.pick(color);
  if (!other) return tile(color).setFrame(2);

  tile(*other).setFrame(1);
  const Views these = picturesOf(color);
  const Views those = picturesOf(*other);
  for (int i = 0; i < these.size(); ++i) {
    const Point place = these[i].position();
    these[i].moveTo(those[i].position());
    those[i].moveTo(place);
  }
  FXSounds::doPlay("Click");

  if (!strip_.solved()) return;
  // Unhooked at once, so that no tap can disturb the solved row before openCase runs.
  for (const std::string_view each : strip_.tiles) tile(each).unhook();
  child("caseBtn").unhook();
  after(1s, [this] { openCase(); });
}

void CloseupRoom8_1::openCase() {
  here("red", "green", "yellow", "blue", "puzzle", "caseBtn").hide();
  mirrored("casePuzzle").hide();
  mirrored("caseOpen").show();
  here("tool").show();
  inScene("otverkaCase", "closeup_btn_1/lid").show();
  FXSounds::doPlay("Unlock");
}

}  // namespace tolvane::room8
