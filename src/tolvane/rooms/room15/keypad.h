// The phone's keypad: first its PIN, then a number to call.
#pragma once

#include <string>
#include <string_view>

#include "tolvane/closeup.h"

namespace tolvane::room15 {

constexpr auto PHONE = "ItemPhone15";
constexpr auto ACTIVE_PHONE = "ItemPhoneActive15";

/// The rules.
struct Dialling {
  /// The dance steps on the card in the bag.
  static constexpr std::string_view PIN = "4863";
  /// On the napkin that comes with the cocktail.
  static constexpr std::string_view PHONE_NUMBER = "27194058";

  enum class State { Pin, Number, ReadyToCall };
  enum class Verdict { Incomplete, Right, Wrong };

  State state = State::Pin;
  std::string entry;

  /// The last digit of an entry empties it, and leads to the next state if the entry was right.
  Verdict type(char digit);
};

/// No hotspot opens it: the one that the player uses is the scene's "phonePanel".
class CloseupRoom15_5 : public CloseupOf<15, 5> {
 public:
  CloseupRoom15_5();

 private:
  void press(View& key, char digit);
  void accept();
  void refuse();
  void resetEntry();
  void call();

  Dialling dialling_;
  bool canClick_ = true;
};

}  // namespace tolvane::room15
