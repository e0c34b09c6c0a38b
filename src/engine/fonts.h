// Turns text into pixels with the fonts among the assets.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/art.h"
#include "engine/pixels.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name.

namespace engine {

class Fonts {
 public:
  /// Sets any text that has a character its own font lacks.
  static constexpr const char* FALLBACK = "wqy-microhei.ttc";

  struct Setting {
    Pixels pixels;  ///< White, to be tinted.
    int ascent = 0;
  };

  explicit Fonts(std::filesystem::path folder);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  Setting set(const std::string& text, const TextStyle& style);

 private:
  _TTF_Font& open(const std::string& file, int pixelSize);

  std::filesystem::path folder_;
  std::map<std::pair<std::string, int>, _TTF_Font*> open_;
};

}  // namespace engine
