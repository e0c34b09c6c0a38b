/*
 * Turns the save record into JSON fields and back, in a store found by name. Loading bounds each
 * number, so a damaged field falls back to its start value or its limit. Saving and deleting
 * change the store's live content first and then flush it.
 */
#include "tolvane/local_storage.h"

#include <algorithm>

#include "orvel/utils/log.h"
#include "platform/services.h"

namespace tolvane {
namespace {

constexpr int GAME_FINISHED = 21;
/// The track counters rise with every win; this keeps a damaged one far from overflowing.
constexpr int MOST_WINS = 1'000'000;

platform::Store& open(const std::string& store) { return platform::services().stores->open(store); }

int countIn(const nlohmann::json& record, const char* key, int start, int most) {
  const auto value = record.find(key);
  if (value == record.end() || !value->is_number() || value->get<double>() < 0) return start;
  // The limit is applied before the cast, since a double beyond the range of int has no defined
  // conversion: 5e12 wins become 1000000. Fractions are cut off, so 3.7 becomes 3.
  return static_cast<int>(std::min<double>(value->get<double>(), most));
}

void flush(const std::string& store) {
  if (const auto failure = open(store).flush())
    orvel::Log::error("cannot save", store, failure.message());
}

}  // namespace

GameInfo LocalStorage::loadData(const std::string& store) {
  const nlohmann::json& record = open(store).data();
  // For the two switches 0 is off and 1 or more is on; a missing one is on.
  return {.curChapter = countIn(record, "curChapter", 0, GAME_FINISHED),
          .pack1Level = countIn(record, "pack1Level", 1, MOST_WINS),
          .pack2Level = countIn(record, "pack2Level", 1, MOST_WINS),
          .music = countIn(record, "music", 1, 1) == 1,
          .effects = countIn(record, "effects", 1, 1) == 1};
}

void LocalStorage::saveData(const std::string& store, const GameInfo& info) {
  // Merging keeps any other fields that the store holds.
  open(store).data().update(recordOf(info));
  flush(store);
}

nlohmann::json LocalStorage::recordOf(const GameInfo& info) {
  return {{"saved", true},
          {"curChapter", info.curChapter},
          {"pack1Level", info.pack1Level},
          {"pack2Level", info.pack2Level},
          {"music", info.music ? 1 : 0},
          {"effects", info.effects ? 1 : 0}};
}

void LocalStorage::deleteData(const std::string& store) {
  open(store).data().clear();
  flush(store);
}

}  // namespace tolvane
