// Bakes a folder of SVG files into the art packs that the game loads.
#pragma once

#include <filesystem>

namespace bake {

struct Folders {
  std::filesystem::path art;     ///< The SVG files.
  std::filesystem::path assets;  ///< Holds fonts/, and gets art/.
  std::filesystem::path cache;   ///< Rasters by the fingerprint of their layer; may be shared.
};

struct Summary {
  int symbols = 0;
  int layers = 0;
  int rasterised = 0;  ///< The layers that were not in the cache.
};

/// Throws an error that begins with file and line when the artwork is at fault.
Summary bakeAll(const Folders& folders);

}  // namespace bake
