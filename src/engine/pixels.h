// Pixels in main memory, and the picture files they come from and go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  ///< Row by row, with straight alpha.

  Pixels() = default;
  Pixels(int columns, int rows)
      : width(columns), height(rows), argb(static_cast<std::size_t>(columns) * rows) {}

  /// Throws when the file cannot be read.
  static Pixels load(const std::filesystem::path& file);
  /// None when `bytes` is no picture.
  static std::optional<Pixels> decode(std::string_view bytes);
  void savePng(const std::filesystem::path& file) const;

  /// 0 outside the picture.
  std::uint32_t at(int x, int y) const {
    const bool inside = x >= 0 && x < width && y >= 0 && y < height;
    return inside ? argb[static_cast<std::size_t>(y) * width + x] : 0;
  }
  /// The smallest rectangle that holds every pixel whose alpha differs from `blank`.
  Rect visibleBounds(std::uint8_t blank = 0) const;
};

}  // namespace engine
