// All SVG files of the artwork, checked, with their references resolved across files.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/font_book.h"

namespace bake {

using Element = pugi::xml_node;

/// After loading, every id is unique over all files, every reference has the form "#id", and
/// what stood in `style` attributes stands in attributes of its own.
class Sources {
 public:
  Sources(const std::filesystem::path& folder, const FontBook& fonts);

  /// The elements that carry `data-symbol`.
  const std::vector<Element>& symbols() const { return symbols_; }
  /// What an attribute refers to; empty when it is no reference.
  Element target(pugi::xml_attribute attribute) const;

  /// "file:line".
  std::string locate(Element element) const;
  [[noreturn]] void fail(Element element, const std::string& problem) const;

 private:
  struct File {
    std::filesystem::path path;  ///< Relative to the artwork's folder.
    std::string text;
    pugi::xml_document document;
  };

  void load(const std::filesystem::path& path);
  void prepare(const File& file, Element element, const FontBook& fonts);
  void resolve(const File& file, Element element) const;
  std::string locate(const File& file, std::ptrdiff_t offset) const;

  std::filesystem::path folder_;
  std::vector<std::unique_ptr<File>> files_;
  std::map<std::string, Element, std::less<>> byId_;
  std::vector<Element> symbols_;
};

inline bool isA(Element element, std::string_view tag) { return element.name() == tag; }
inline bool says(Element element, const char* attribute, std::string_view value) {
  return element.attribute(attribute).value() == value;
}
void setAttribute(Element element, const std::string& name, const std::string& value);

}  // namespace bake
