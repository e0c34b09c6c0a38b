// Persistent key-value stores, found by name.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

namespace platform {

class Store {
 public:
  virtual ~Store() = default;

  /// The live content, a JSON object. Changes stay in memory until `flush`.
  virtual nlohmann::json& data() = 0;

  /// Writes the content to the device. After a failure the device still holds the old content.
  virtual std::error_code flush() = 0;

  /// Empties the store and removes it from the device.
  virtual std::error_code clear() = 0;
};

class Stores {
 public:
  virtual ~Stores() = default;

  /// The store of that name, empty when it is new. A name gives the same store for the whole run.
  virtual Store& open(const std::string& name) = 0;
};

}  // namespace platform
