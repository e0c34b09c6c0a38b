// The container of one play: the inventory, the narrator and the current room.
#pragma once

#include "tolvane/engine_names.h"

namespace tolvane {

class IntroScreen;
class Inventory;
class Room;

class Game : public View, public engine::Instance<Game> {
 public:
  static constexpr int LAST_ROOM = 20;

  Game();

  /// 0 before the first room, and 21 after the last.
  int currentRoom() const { return currentRoom_; }
  /// Null when no room is being played.
  Room* room() const { return room_; }
  Inventory& inventory() const { return *inventory_; }
  IntroScreen& intro() const { return *intro_; }

  void gotoRoom(int number);
  /// Called when a won room has faded out.
  void gotoNextRoom();
  /// Ends the room and all that it started, and empties the inventory.
  void leaveRoom();
  /// A room of 11 to 20 has been won: its track's counter rises and is saved at once, for the
  /// app may be ended at any moment of the zoom that follows.
  void countTrackWin(int room) const;

  void menuOpened();
  void menuClosed();

  /// Puts a child of the document above the game, but beneath any screen that covers the game.
  void placeAbove(View& view) const;

 private:
  int currentRoom_ = 0;
  Room* room_ = nullptr;
  View* roomMask_;
  Inventory* inventory_;
  IntroScreen* intro_;
};

}  // namespace tolvane
