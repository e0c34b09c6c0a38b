/*
 * Keeps the held items in a fixed row of slots and turns a press into selecting, deselecting or
 * combining. A press ends in itemSelected, which weighs the pressed item against the selected one;
 * transform then swaps the used items for a result that addItem flies in. The selection changes
 * only through setCurrentItem, which keeps the slot backgrounds in step with it. The static
 * methods work on the one instance, which must exist before they are called.
 */
#include "tolvane/ui/inventory.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "orvel/utils/log.h"
#include "orvel/utils/share_util.h"
#include "tolvane/fx_sounds.h"
#include "tolvane/game.h"
#include "tolvane/main.h"
#include "tolvane/room.h"
#include "tolvane/ui/combinations.h"
#include "tolvane/ui/intro_screen.h"
#include "tolvane/ui/screens.h"

namespace tolvane {
namespace {

constexpr Point FIRST_SLOT{158, 44};
constexpr double SLOT_HEIGHT = 90;

Game& game() { return *Game::_instance; }

}  // namespace

InventoryItem::InventoryItem(const std::string& type, int slot) : slot(slot) {
  setName(type);
  make("ClickArea");
  View& picture = make(type);
  picture.moveTo(picture.bounds().center() * -1);
}

Inventory::Inventory() : View("Inventory") { hookButtons(); }

void Inventory::hookButtons() {
  child("options").onTap([] {
    // Room 1's tutorial holds this button shut while its text shows. The premise of a later room
    // does not, though it does block `help`.
    if (game().currentRoom() == 1 && game().intro().alpha() > 0) return;
    Main::_instance->options->show();
    Main::_instance->options->raise();
    FXSounds::doPlay("Click");
    game().menuOpened();
  });
  child("help").onTap([] {
    if (game().intro().visible() && game().intro().alpha() > 0) return;
    orvel::ShareUtil::walkthrough(game().currentRoom());
    FXSounds::doPlay("Click");
  });
  child("moreGames").onTap([] {
    FXSounds::doPlay("Click");
    orvel::ShareUtil::MOREGAMES();
  });
}

void Inventory::addItem(const std::string& type, Point from) {
  Inventory& panel = *_instance;
  FXSounds::doPlay("Collect");
  // A null entry marks a free slot and the lowest one wins: with slots 0 and 2 held, the item goes
  // to slot 1.
  const auto free = std::ranges::find(panel.items_, nullptr);
  if (free == panel.items_.end()) return orvel::Log::plain("No slot is free for", type);

  auto& item = panel.make<InventoryItem>(type, static_cast<int>(free - panel.items_.begin()));
  *free = &item;
  // `from` counts from the stage's corner, but a child's position counts from the panel's.
  item.moveTo(Point{std::trunc(from.x), std::trunc(from.y)} - panel.position());
  // Slot 2 lies at y = 44 + 90 * 2 = 224. The press is hooked up when the flight ends, so an item
  // in flight cannot be pressed yet.
  item.tween({.x = FIRST_SLOT.x, .y = FIRST_SLOT.y + SLOT_HEIGHT * item.slot}, 0.6s, Ease::Linear,
             [&panel, &item] { item.onPress([&panel, &item] { panel.itemSelected(item); }); });
}

std::string Inventory::getSelectedType() {
  const InventoryItem* item = _instance->currentItem_;
  return item != nullptr ? item->type() : NOTHING;
}

void Inventory::deselectItem() {
  if (_instance->currentItem_ == nullptr) return;
  // Sent before the selection is cleared, so that a listener can still read it.
  _instance->events.emit({InventoryEvent::ITEM_DESELECTED, getSelectedType()});
  _instance->setCurrentItem(nullptr);
}

void Inventory::itemSelected(InventoryItem& item) {
  FXSounds::doPlay("Click", 0, 0, 0.5);
  // A copy, because transform removes the selected item before itemCombined is told its type.
  const std::string before = getSelectedType();
  if (&item == currentItem_) {
    game().intro().itemDeselected(before);
    game().room()->hideNote();
    deselectItem();
  } else if (const auto result = combinationOf(before, item.type())) {
    transform(item, *result);
    game().intro().itemCombined(before);
  } else {
    select(item);
  }
}

void Inventory::select(InventoryItem& item) {
  const std::string type = item.type();
  setCurrentItem(&item);
  events.emit({InventoryEvent::ITEM_SELECTED, type});
  // The item is already the current one here, so transform's first removal takes it and the second
  // finds nothing left.
  if (const auto result = selfCombineOf(type)) return transform(item, *result);

  game().intro().itemSelected(type);
  if (type == "ItemNote4") {
    game().room()->showNote();
  } else {
    game().room()->hideNote();
  }
}

void Inventory::transform(const InventoryItem& pressed, const std::string& result) {
  const Point from = pressed.position() + position();
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the item is about to go.
  const std::string type = pressed.type();
  // Removal comes first to make room: with all six slots held, the result takes one that was just
  // freed.
  removeItemOfType(getSelectedType());
  removeItemOfType(type);
  addItem(result, from);
}

void Inventory::setCurrentItem(InventoryItem* item) {
  currentItem_ = item;
  for (int slot = 0; slot < SLOTS; ++slot)
    child("bg", slot + 1).setVisible(item != nullptr && item->slot == slot);
}

InventoryItem* Inventory::findItem(const std::string& type) const {
  const auto slot = std::ranges::find_if(
      items_, [&](const auto* item) { return item != nullptr && item->type() == type; });
  return slot != items_.end() ? *slot : nullptr;
}

std::vector<std::string> Inventory::types() const {
  std::vector<std::string> held;
  for (const InventoryItem* item : items_) {
    if (item != nullptr) held.push_back(item->type());
  }
  return held;
}

// Takes every item of the type, not just the first. `type` must not refer to an item's own name,
// which would go with the item while the loop still compares against it.
void Inventory::removeItemOfType(const std::string& type) {
  while (const InventoryItem* item = findItem(type)) removeItem(item->slot);
}

void Inventory::clearAll() {
  for (int slot = 0; slot < SLOTS; ++slot) removeItem(slot);
}

void Inventory::removeItem(int slot) {
  InventoryItem* item = std::exchange(items_.at(slot), nullptr);
  if (item == nullptr) return;
  // No pointer to the item may be left behind once it is removed. Listeners hear nothing of this
  // deselection.
  if (item == currentItem_) setCurrentItem(nullptr);
  item->remove();
}

}  // namespace tolvane
