/*
 * Reads and changes JSON data in stores that the platform opens by name. Setting a property
 * flushes its store straight away. Store errors reported by a flush or a clear are logged rather
 * than passed to the caller.
 */
#include "orvel/utils/local_store_util.h"

#include "orvel/utils/json_values.h"
#include "orvel/utils/log.h"
#include "platform/services.h"

namespace orvel {
namespace {

platform::Store& store(const std::string& name) { return platform::services().stores->open(name); }

bool succeeded(std::error_code error) {
  if (error) Log::error("StoreError", error.message());
  return !error;
}

}  // namespace

// Hands out the live data, not a copy; changing it does not flush by itself.
nlohmann::json& LocalStoreUtil::getStoreData(const std::string& name) { return store(name).data(); }

nlohmann::json LocalStoreUtil::getProperty(const std::string& name, const std::string& key) {
  // A missing key gives null.
  return getStoreData(name).value(key, nlohmann::json());
}

void LocalStoreUtil::setProperty(const std::string& name, const std::string& key,
                                 const nlohmann::json& value) {
  getStoreData(name)[key] = value;
  // A failed flush leaves the new value in memory.
  if (succeeded(store(name).flush())) Log::traced("setProperty", name, key, toText(value));
}

void LocalStoreUtil::removeProperty(const std::string& name, const std::string& key) {
  getStoreData(name).erase(key);
}

void LocalStoreUtil::clear(const std::string& name) { succeeded(store(name).clear()); }

}  // namespace orvel
