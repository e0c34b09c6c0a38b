// The bar: three of its bottles make the cocktail that comes with a phone number.
#pragma once

#include <string>
#include <unordered_map>

#include "tolvane/closeup.h"

namespace tolvane::room15 {

/// The rules. A bottle and its plain drink have the name of their colour.
struct Glass {
  /// "" while it is empty.
  std::string drink;

  /// The recipe is on the menu: heart and blues, which are red and blue, and then snow.
  void pour(const std::string& bottle);
  bool spoilt() const { return drink == "fail"; }
  bool finished() const { return drink == "pink"; }
};

class CloseupRoom15_4 : public CloseupOf<15, 4> {
 public:
  CloseupRoom15_4();

 private:
  /// Lowers the lifted bottle and lifts this one, if any.
  void liftBottle(View* bottle);
  /// Puts the bottle back on the mat, or lifted above its place, at once.
  void stand(View& bottle, bool lifted) const;
  void tapGlass();
  /// The bottle swings over the glass, tips and pours, and goes back to its place.
  void pourFrom(View& bottle) const;
  /// The spoilt drink is tipped away.
  void tipOut() const;
  void showDrink() const;
  /// The glass shimmers while a lifted bottle can be poured into it.
  void showWhereToPour() const;
  void serve() const;

  Glass glass_;
  View* curBottle_ = nullptr;
  std::unordered_map<const View*, Point> homes_;
};

}  // namespace tolvane::room15
