/*
 * Takes digits for a PIN and then for a phone number, and turns the phone into its active form
 * once the call is made. Dialling judges the entry and moves from state to state, while the
 * close-up handles the display, the sounds and the pauses. canClick_ blocks the digit keys from
 * the moment an entry is complete until resetEntry opens them again.
 */
#include "tolvane/rooms/room15/keypad.h"

#include <utility>

#include "tolvane/ui/inventory.h"

namespace tolvane::room15 {

using State = Dialling::State;
using Verdict = Dialling::Verdict;

Verdict Dialling::type(char digit) {
  const std::string_view wanted = state == State::Pin ? PIN : PHONE_NUMBER;
  entry += digit;
  if (entry.size() < wanted.size()) return Verdict::Incomplete;
  // The exchange empties the entry whether it is right or wrong. With a four-digit PIN, three
  // digits are incomplete and the fourth brings the verdict.
  if (std::exchange(entry, {}) != wanted) return Verdict::Wrong;
  state = state == State::Pin ? State::Number : State::ReadyToCall;
  return Verdict::Right;
}

CloseupRoom15_5::CloseupRoom15_5() {
  seeThrough();              // The phone is held up before the club.
  setHitArea(std::nullopt);  // The artwork's own leaves the inventory's buttons free.
  for (char digit = '0'; digit <= '9'; ++digit) {
    View& key = child("b", digit - '0');
    key.onTap([this, &key, digit] { press(key, digit); });
  }
  onTap("deleteBtn", [this] {
    FXSounds::doPlay("Buttons");
    resetEntry();
  });
  onTap("callBtn", [this] { call(); });
  // Deselecting the phone sends an inventory event, on which the room hides this panel. Only
  // without a selected phone does the button hide it directly.
  onTap("backBtn", [this] { selected(PHONE) ? Inventory::deselectItem() : hide(); });
}

void CloseupRoom15_5::press(View& key, char digit) {
  // A key stays lit for 0.3 s after a press and ignores taps until then, so a quick double tap
  // enters one digit.
  if (!canClick_ || key.alpha() > 0) return;
  FXSounds::doPlay("Buttons");
  key.setAlpha(1);
  after(0.3s, [&key] { key.setAlpha(0); });

  TextField& display = textField("display");
  display.setText(display.text() + digit);
  const Verdict verdict = dialling_.type(digit);
  canClick_ = verdict == Verdict::Incomplete;
  if (verdict == Verdict::Right) accept();
  if (verdict == Verdict::Wrong) refuse();
}

void CloseupRoom15_5::accept() {
  // The state has already moved on when this runs. After the number, resetEntry is not called, so
  // the digits stay on the display and the keys stay blocked.
  if (dialling_.state == State::ReadyToCall) {
    after(0.25s, [this] { child("callBtn").show(); });
    return;
  }
  after(0.5s, [this] {
    resetEntry();
    FXSounds::doPlay("Success");
  });
}

void CloseupRoom15_5::refuse() {
  // A wrong entry leaves the state as it was, so it still tells which of the two was refused.
  const bool pin = dialling_.state == State::Pin;
  textField("display").setText(pin ? "WRONG PIN" : "WRONG NUMBER");
  after(pin ? 1s : 1.5s, [this] { resetEntry(); });
}

void CloseupRoom15_5::resetEntry() {
  // This keeps the delete button from wiping a number that has been accepted.
  if (dialling_.state == State::ReadyToCall) return;
  dialling_.entry.clear();
  textField("display").setText(dialling_.state == State::Pin ? "PIN: " : "CALL: ");
  canClick_ = true;
}

void CloseupRoom15_5::call() {
  here("display", "callBtn").hide();
  child("speaker").show();
  FXSounds::doPlay("Buttons");
  FXSounds::doPlay("Modem");
  Inventory::_instance->removeItemOfType(PHONE);
  after(1s, [this] {
    hide();
    give(ACTIVE_PHONE, Room::AREA.center());
  });
}

}  // namespace tolvane::room15
