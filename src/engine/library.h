// Finds artwork and classes by name.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/art.h"
#include "engine/picture.h"

namespace engine {

class View;

class Library {
 public:
  using Factory = std::unique_ptr<View> (*)();

  /// Throws when `folder` holds no baked art.
  explicit Library(std::filesystem::path folder);

  bool has(const std::string& symbol) const;
  /// Throws when there is no such symbol.
  const ArtNode& symbol(const std::string& name);
  /// Shared by all who show it, and released with the last of them.
  PicturePtr picture(const ArtPicture& art);

  /// An object of the class registered as `name`, or else a plain view of that symbol.
  static std::unique_ptr<View> create(const std::string& name);
  static bool hasClass(const std::string& name);
  static void registerClass(const std::string& name, Factory factory);

 private:
  std::filesystem::path fileOf(const std::string& symbol) const;

  std::filesystem::path folder_;
  std::map<std::string, ArtNode> symbols_;
  std::map<std::string, std::weak_ptr<const Picture>> pictures_;
};

/// A static one of these makes `T` known to `Library::create`.
template <class T>
struct Registered {
  explicit Registered(const std::string& name) {
    Library::registerClass(name, []() -> std::unique_ptr<View> { return std::make_unique<T>(); });
  }
};

}  // namespace engine
