// The bar: three of its bottles make the cocktail that comes with a phone number.
#pragma once

#include <string>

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
  void tapGlass();
  void showDrink() const;
  void serve() const;

  Glass glass_;
  View* curBottle_ = nullptr;
};

}  // namespace tolvane::room15
