// The save record, and the store on the device that keeps it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tolvane {

struct GameInfo {
  int curChapter = 0;  ///< How many of rooms 1 to 10 have been finished in order.
  int pack1Level = 1;  ///< Rooms 11 to 10 + `pack1Level` are open.
  int pack2Level = 1;  ///< Rooms 16 to 15 + `pack2Level` are open.
  bool music = true;
  bool effects = true;

  bool operator==(const GameInfo&) const = default;
};

struct LocalStorage {
  /// A field that is missing or makes no sense gets its start value. Writes nothing.
  static GameInfo loadData(const std::string& store);
  /// Writes at once. A failure is logged, and the game goes on with the record in memory.
  static void saveData(const std::string& store, const GameInfo& info);
  /// The fields that `saveData` writes, as they stand in the store.
  static nlohmann::json recordOf(const GameInfo& info);
  static void deleteData(const std::string& store);
};

}  // namespace tolvane
