// Keys of the named persistent stores. A failure is logged and never passed on.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace orvel {

class LocalStoreUtil {
 public:
  /// The live content of the store, empty when it is new.
  static nlohmann::json& getStoreData(const std::string& name);

  /// Null when the store lacks the key.
  static nlohmann::json getProperty(const std::string& name, const std::string& key);

  /// Writes the store to the device at once.
  static void setProperty(const std::string& name, const std::string& key,
                          const nlohmann::json& value);

  /// Changes the content only; the store is not written.
  static void removeProperty(const std::string& name, const std::string& key);

  /// Empties the store and removes it from the device.
  static void clear(const std::string& name);
};

}  // namespace orvel
