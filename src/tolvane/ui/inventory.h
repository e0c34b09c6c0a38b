// The panel beside the room: six slots whose items are selected, combined and used.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tolvane/engine_names.h"

namespace tolvane {

struct InventoryEvent {
  enum Type { ITEM_SELECTED, ITEM_DESELECTED };

  Type type;
  std::string itemId;
};

/// Named after its type, with its origin in the middle of its picture.
class InventoryItem : public View {
 public:
  InventoryItem(const std::string& type, int slot);

  const std::string& type() const { return name(); }
  const int slot;
};

class Inventory : public View, public engine::Instance<Inventory> {
 public:
  static constexpr int SLOTS = 6;
  static constexpr auto NOTHING = "na";

  /// Sent on a selection and on a deliberate deselection, but not when an item is used or combined.
  engine::Signal<const InventoryEvent&> events;

  Inventory();

  /// The item flies from a point on the stage, cut to whole pixels, to the first free slot. With
  /// none free it is lost.
  static void addItem(const std::string& type, Point from);
  static std::string getSelectedType();
  static void deselectItem();
  /// What a press on an item does.
  void itemSelected(InventoryItem& item);

  InventoryItem* currentItem() const { return currentItem_; }
  /// Null when it is not held. An item in flight is held.
  InventoryItem* findItem(const std::string& type) const;
  bool hasItem(const std::string& type) const { return findItem(type) != nullptr; }
  /// From the top slot down.
  std::vector<std::string> types() const;
  int freeSlots() const { return SLOTS - static_cast<int>(types().size()); }

  void removeItemOfType(const std::string& type);
  void clearAll();

 private:
  void hookButtons();
  void removeItem(int slot);
  void setCurrentItem(InventoryItem* item);
  void select(InventoryItem& item);
  /// Takes both away, or the one, and has `result` fly from the place of `pressed`.
  void transform(const InventoryItem& pressed, const std::string& result);

  std::array<InventoryItem*, SLOTS> items_{};
  InventoryItem* currentItem_ = nullptr;
};

}  // namespace tolvane
