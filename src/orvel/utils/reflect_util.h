// Turns a record into a plain list of names and values.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace orvel {

enum class Access { ReadWrite, ReadOnly };

/// A record describes itself with a static `forEachProperty(record, visit)` that calls
/// `visit(name, value)` for each property, adding `Access::ReadOnly` where that applies.
class ReflectUtil {
 public:
  /// The record's properties with their current values, in the record's order.
  template <class Record>
  static nlohmann::ordered_json getPropertyList(const Record& record, bool writableOnly = false) {
    auto list = nlohmann::ordered_json::object();
    Record::forEachProperty(
        record, [&](const char* name, const auto& value, Access access = Access::ReadWrite) {
          if (!writableOnly || access != Access::ReadOnly) list[name] = plain(value);
        });
    return list;
  }

 private:
  template <class T>
  static nlohmann::ordered_json plain(const T& value) {
    return value;
  }

  template <class T>
  static nlohmann::ordered_json plain(const std::optional<T>& value) {
    return value ? plain(*value) : nullptr;
  }
};

}  // namespace orvel
