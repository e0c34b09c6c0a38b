// A debug log with channels and switchable outputs, all of them off unless a developer says so.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/engine.h"
#include "engine/text_field.h"
#include "orvel/utils/log.h"
#include "orvel/utils/reflect_util.h"
#include "orvel/utils/util.h"

namespace orvel {

class Debug {
 public:
  static Debug& get() { return engine::perRun<Debug>(); }

  bool DEBUG = false;       ///< Passes lines to the platform's log.
  bool enabledLog = false;  ///< Keeps lines in `log`.
  bool showTime = false;
  std::optional<std::set<std::string>> channels;  ///< When set, the only ones that `DEBUG` passes.
  engine::Ref<engine::TextField> debugTextField;  ///< When set, receives every line.
  std::optional<std::string> logUrl;              ///< When set, `error` posts `log` there.
  std::string log;
  /// By default throws a message that is not empty as a `std::runtime_error`.
  std::function<void(const std::string& message)> errorHandler = raise;

  /// The app is always installed, never loaded from a network or hosted by a web page.
  static bool isNetWork() { return false; }
  static bool isBrower() { return false; }

  /// An empty channel is none.
  template <class... Values>
  static void trace(const std::string& channel, const Values&... values) {
    get().write(channel, joined(",", values...));
  }

  template <class... Values>
  static void traceAll(const Values&... values) {
    trace("", values...);
  }

  template <class Record>
  static void traceObject(const std::string& channel, const Record& record,
                          const std::vector<std::string>& names = {}) {
    trace(channel, "[" + getObjectValues(record, names) + "]");
  }

  /// The record's class, then "name=value" for each of `names`, or for all its properties.
  template <class Record>
  static std::string getObjectValues(const Record& record,
                                     const std::vector<std::string>& names = {}) {
    return describe(typeid(Record), ReflectUtil::getPropertyList(record), names);
  }

  static void error(const std::string& message = {});

  /// Reports an error when there is an object and it is of none of the types.
  template <class... Types, class Object>
  static void restriction(const Object* object) {
    if (object == nullptr || Util::isIn<Types...>(object)) return;
    error("类型必须限定为[" + joined(",", nameOf(typeid(Types))...) + "]中的一个");
  }

 private:
  static void raise(const std::string& message);
  static std::string nameOf(const std::type_info& type);
  static std::string describe(const std::type_info& type, const nlohmann::ordered_json& properties,
                              std::vector<std::string> names);

  void write(const std::string& channel, const std::string& values);
};

}  // namespace orvel
