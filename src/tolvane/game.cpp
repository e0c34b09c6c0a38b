/*
 * Runs one play as a chain of rooms, at most one at a time. Entering a room first tears down the
 * one before and empties the inventory; after the last room the end screen takes over. The menu
 * calls are passed on to the current room and do nothing when there is none.
 */
#include "tolvane/game.h"

#include <utility>

#include "orvel/utils/log.h"
#include "orvel/utils/share_util.h"
#include "tolvane/main.h"
#include "tolvane/room.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/inventory.h"
#include "tolvane/ui/screens.h"

namespace tolvane {

Game::Game()
    : roomMask_(&make()),
      inventory_(&make<Inventory>()),
      intro_(&Main::_instance->make<IntroScreen>()) {
  roomMask_->setMask(Room::AREA);
  inventory_->setX(746);
}

void Game::gotoRoom(int number) {
  orvel::Log::plain("gotoRoom", number);
  leaveRoom();
  // Set before the room is built, so that its constructor can already read the number.
  currentRoom_ = number;
  room_ = &dynamic_cast<Room&>(roomMask_->add(engine::Library::create(Room::className(number))));
  inventory_->raise();
  inventory_->textField("roomNum").setText(std::to_string(number));
  room_->enter();
}

void Game::gotoNextRoom() {
  if (currentRoom_ < LAST_ROOM) return gotoRoom(currentRoom_ + 1);
  leaveRoom();
  ++currentRoom_;
  intro_->hide();
  inventory_->hide();
  Main::_instance->end->show();
  orvel::ShareUtil::share_1();
}

void Game::leaveRoom() {
  // The pointer is cleared first, so code that runs during the teardown finds no current room.
  Room* room = std::exchange(room_, nullptr);
  if (room == nullptr) return;
  room->tearDown();
  room->remove();
  inventory_->clearAll();
}

/// Rooms 1 to 10 are counted by the chapter strip.
void Game::countTrackWin(int room) const {
  if (room <= 10) return;
  Main& main = *Main::_instance;
  ++(room <= 15 ? main.gameInfo.pack1Level : main.gameInfo.pack2Level);
  main.saveData();
}

void Game::menuOpened() {
  if (room_ != nullptr) room_->deactivateMe();
}

void Game::menuClosed() {
  if (room_ != nullptr) room_->activateMe();
}

void Game::placeAbove(View& view) const {
  view.raise();
  // The intro is a child of the document, not of the game. With the game at depth 2 and a visible
  // intro at 5, the view gets 6; with the intro hidden, 3.
  const bool introIsAbove = intro_->parent() == parent() && intro_->visible();
  view.setDepth(std::max(depth(), introIsAbove ? intro_->depth() : 0) + 1);
}

}  // namespace tolvane
