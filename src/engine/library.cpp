/*
 * Loads symbols from JSON files, shares pictures and creates views by class name. Symbols are
 * parsed once and kept as long as the library, while pictures are held weakly. The class registry
 * is separate from any `Library` object, so classes can be registered before one exists.
 */
#include "engine/library.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/art_json.h"
#include "engine/view.h"

namespace engine {
namespace {

std::map<std::string, Library::Factory>& classes() {
  // Built on first use, because static `Registered` objects may run before other statics in the
  // program are ready.
  static std::map<std::string, Library::Factory> registry;
  return registry;
}

}  // namespace

Library::Library(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (!std::filesystem::is_directory(folder_)) {
    throw std::runtime_error("the artwork is missing from " + folder_.string());
  }
}

bool Library::has(const std::string& symbol) const {
  return std::filesystem::exists(fileOf(symbol));
}

const ArtNode& Library::symbol(const std::string& name) {
  // Entries of a `std::map` do not move, so references handed out earlier stay valid as more
  // symbols load.
  if (const auto known = symbols_.find(name); known != symbols_.end()) return known->second;
  std::ifstream file(fileOf(name));
  if (!file) throw std::runtime_error("there is no artwork named " + name);
  // The right side is evaluated first, so a file that fails to parse leaves no empty entry behind.
  return symbols_[name] = nlohmann::json::parse(file).get<ArtNode>();
}

PicturePtr Library::picture(const ArtPicture& art) {
  // Keyed by file alone: while a picture is alive, later callers get it with the size and opacity
  // of the first request.
  std::weak_ptr<const Picture>& shared = pictures_[art.file];
  PicturePtr picture = shared.lock();
  if (!picture) {
    // The loader holds its own copy of the path and does not refer back to the library.
    picture = std::make_shared<Picture>(art.width, art.height, art.opaque,
                                        [file = folder_ / art.file] { return Pixels::load(file); });
    shared = picture;
  }
  return picture;
}

std::unique_ptr<View> Library::create(const std::string& name) {
  const auto registered = classes().find(name);
  return registered != classes().end() ? registered->second() : std::make_unique<View>(name);
}

bool Library::hasClass(const std::string& name) { return classes().contains(name); }

// A second registration under the same name replaces the first.
void Library::registerClass(const std::string& name, Factory factory) { classes()[name] = factory; }

std::filesystem::path Library::fileOf(const std::string& symbol) const {
  return folder_ / (symbol + ".json");
}

}  // namespace engine
