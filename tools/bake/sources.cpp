/*
 * Loads the SVG files under a folder, normalises them, and then answers where a reference leads
 * and where an element stands. The constructor makes three passes: load parses, prepare checks
 * elements and renames ids, and resolve rewrites references. Renaming must be done for the whole
 * folder before resolving starts, because a reference may lead into a file that sorts later.
 * Afterwards ids are unique across the folder and references are plain local ones, which is what
 * target counts on.
 */
#include "bake/sources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "bake/svg.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// prepare rejects other data- attributes, so a new one has to be listed here first.
const std::set<std::string, std::less<>> OUR_ATTRIBUTES{
    "data-bounds", "data-button",     "data-ending",   "data-exact",     "data-flat",
    "data-frame",  "data-frames",     "data-instance", "data-keys",      "data-kind",
    "data-mask",   "data-name",       "data-symbol",   "data-thumbnail", "data-tilt",
    "data-tint",   "data-resolution", "data-uncut",    "data-wrap"};

/// librsvg draws nothing for the first; the others would not survive the split into layers.
const std::set<std::string, std::less<>> UNSUPPORTED{"feDropShadow", "feImage", "image", "style",
                                                     "symbol"};

// The id key in rooms/attic.svg becomes rooms.attic..key. Normalising the path first makes
// rooms/../items/key.svg and items/key.svg agree.
std::string uniqueId(const fs::path& file, std::string_view id) {
  std::string prefix = file.lexically_normal().replace_extension().string();
  std::ranges::replace(prefix, '/', '.');
  return prefix + ".." + std::string(id);
}

/// The "file#id" in an attribute, or nothing.
std::string_view referenceIn(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  if (attribute.name() == std::string_view("href")) return value;
  if (!value.starts_with("url(") || !value.ends_with(')')) return {};
  // Cuts off the wrapping: url(#a) has seven characters, so two are taken after the first four,
  // which gives #a.
  return value.substr(4, value.size() - 5);
}

void flattenStyle(Element element) {
  for (const std::string& declaration : split(element.attribute("style").value(), ';')) {
    const auto parts = split(declaration, ':');
    // A style declaration beats an attribute of the same name, as in CSS. A declaration with a
    // second colon is skipped.
    if (parts.size() == 2) setAttribute(element, parts[0], parts[1]);
  }
  element.remove_attribute("style");
  // Composer drops names with a colon other than xml:space, so the reference has to go by the
  // plain name.
  element.attribute("xlink:href").set_name("href");
}

template <class Visit>
void forEachElement(Element parent, const Visit& visit) {
  for (const Element element : parent.children()) {
    if (element.type() != pugi::node_element) continue;
    visit(element);
    forEachElement(element, visit);
  }
}

}  // namespace

void setAttribute(Element element, const std::string& name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name.c_str());
  (attribute ? attribute : element.append_attribute(name.c_str())).set_value(value.c_str());
}

Sources::Sources(const fs::path& folder, const FontBook& fonts) : folder_(folder) {
  // Sorted, because directory order is unspecified and would otherwise decide the order of the
  // symbols.
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") paths.insert(entry.path());
  }
  for (const fs::path& path : paths) load(path);
  for (const auto& file : files_) {
    forEachElement(file->document, [&](Element element) { prepare(*file, element, fonts); });
  }
  for (const auto& file : files_) {
    forEachElement(file->document, [&](Element element) { resolve(*file, element); });
  }
}

Element Sources::target(pugi::xml_attribute attribute) const {
  const std::string_view reference = referenceIn(attribute);
  // Drops the '#'. The entry exists, since resolve has thrown for references it could not find.
  return reference.empty() ? Element() : byId_.find(reference.substr(1))->second;
}

std::string Sources::locate(Element element) const {
  // Compares document roots, so the element must be an original from these files and not a copy
  // that Composer made.
  const auto file =
      std::ranges::find_if(files_, [&](const auto& f) { return f->document == element.root(); });
  return locate(**file, element.offset_debug());
}

std::string Sources::locate(const File& file, std::ptrdiff_t offset) const {
  const auto line = 1 + std::count(file.text.begin(), file.text.begin() + offset, '\n');
  return (folder_ / file.path).string() + ":" + std::to_string(line);
}

void Sources::fail(Element element, const std::string& problem) const {
  throw std::runtime_error(locate(element) + ": " + problem);
}

void Sources::load(const fs::path& path) {
  // Held by pointer, so that files and their documents stay put as the list grows.
  File& file = *files_.emplace_back(std::make_unique<File>());
  file.path = path.lexically_relative(folder_);
  // Kept after parsing, as locate counts its newlines up to an element's offset.
  file.text = (std::ostringstream() << std::ifstream(path).rdbuf()).str();
  const auto result = file.document.load_buffer(file.text.data(), file.text.size());
  if (!result) throw std::runtime_error(locate(file, result.offset) + ": " + result.description());
}

void Sources::prepare(const File& file, Element element, const FontBook& fonts) {
  // Comes first, so that the checks below also see what was in the style attribute.
  flattenStyle(element);
  if (UNSUPPORTED.contains(element.name()))
    fail(element, std::string(element.name()) + " is not supported");
  std::set<std::string_view> seen;
  for (const auto attribute : element.attributes()) {
    const std::string name = attribute.name();
    // Also catches an href beside an xlink:href, which by now share a name.
    if (!seen.insert(attribute.name()).second) fail(element, name + " is given twice");
    if (name.starts_with("data-") && !OUR_ATTRIBUTES.contains(name))
      fail(element, "unknown attribute " + name);
  }
  if (const auto family = element.attribute("font-family"); family && !fonts.has(family.value())) {
    fail(element, std::string("missing font ") + family.value());
  }
  if (auto id = element.attribute("id")) {
    const std::string unique = uniqueId(file.path, id.value());
    if (!byId_.emplace(unique, element).second)
      fail(element, std::string("second use of the id ") + id.value());
    // Changed after the check, whose message needs the id as written.
    id.set_value(unique.c_str());
  }
  if (element.attribute("data-symbol")) symbols_.push_back(element);
}

void Sources::resolve(const File& file, Element element) const {
  for (auto attribute : element.attributes()) {
    // A copy, because set_value below may overwrite the characters that the view points to.
    const std::string reference(referenceIn(attribute));
    if (reference.empty()) continue;
    const std::size_t hash = reference.find('#');
    // In rooms/attic.svg, "../items/key.svg#blade" leads to items.key..blade and "#blade" to
    // rooms.attic..blade.
    const fs::path holder =
        hash == 0 ? file.path : file.path.parent_path() / reference.substr(0, hash);
    const std::string id = uniqueId(holder, reference.substr(hash + 1));
    if (!byId_.contains(id)) fail(element, "unresolved reference " + reference);
    const bool bare = attribute.name() == std::string_view("href");
    attribute.set_value((bare ? "#" + id : "url(#" + id + ")").c_str());
  }
}

}  // namespace bake
