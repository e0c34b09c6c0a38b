// Generic operations on records and lists, both of which are JSON values here.
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace orvel {

class Util final {
 public:
  using Value = nlohmann::json;

  /// Whether `object` is an instance of one of the classes.
  template <class... Classes, class Object>
  static bool isIn([[maybe_unused]] const Object* object) {
    return ((dynamic_cast<const Classes*>(object) != nullptr) || ...);
  }

  /// Removes the first element of a list, or the first field of a record, that equals `item`.
  static void remove(Value& container, const Value& item) {
    const auto found = std::find(container.begin(), container.end(), item);
    if (found != container.end()) container.erase(found);
  }

  /// Takes an XML node, in the form that pugixml gives it, out of its parent.
  template <class Node>
  static void removeXMLNote(Node node) {
    node.parent().remove_child(node);
  }

  /// Copies the fields of `from` into `to` and gives `to`.
  static Value& copy(const Value& from, Value& to) {
    to.update(from);
    return to;
  }

  static Value copy(const Value& from) { return from; }

  /// A new record with the fields of both; `b` wins.
  static Value unionObject(Value a, const Value& b) { return copy(b, a); }

  static Value createObject(Value object, const Value& fields) { return copy(fields, object); }

  /// The function's result for each element of the list.
  template <class Function>
  static Value doAll(Function function, const Value& list) {
    Value results = Value::array();
    for (const Value& element : list) results.push_back(function(element));
    return results;
  }

  static bool isEmpty(const Value& record) { return record.empty(); }
  static Value clone(const Value& value) { return value; }
  static bool equal(const Value& a, const Value& b) { return a == b; }
};

}  // namespace orvel
