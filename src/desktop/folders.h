// Where the game finds its assets and keeps its data.
#pragma once

#include <filesystem>

namespace desktop {

/// assets/ beside the executable or, once installed, ../share/quorlith.
std::filesystem::path assetsFolder();

/// The game's folder among the user's data: ~/.local/share/quorlith, unless XDG says otherwise.
std::filesystem::path userDataFolder();

}  // namespace desktop
