// The alert that invites the player to the maker's next title, at the start or after a room.
#pragma once

#include "engine/owner.h"

namespace orvel {

class PromotionDialog : engine::Owner {
 public:
  /// All in which the two dialogs differ.
  struct Kind;
  static const Kind AT_START;
  static const Kind IN_GAME;

  explicit PromotionDialog(const Kind& kind) : kind_(kind) {}

  /// Without `force`, only the first call of a run shows the dialog.
  void tryToShow(bool force);

 private:
  void yesSequel() const;
  void notSequel();

  const Kind& kind_;
  bool isAlreadyShown_ = false;
};

}  // namespace orvel
