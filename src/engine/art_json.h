// The art packs' JSON form, shared by the baker that writes it and the library that reads it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/art.h"

namespace engine {

void to_json(nlohmann::json& json, const ArtPicture& picture);
void from_json(const nlohmann::json& json, ArtPicture& picture);
void to_json(nlohmann::json& json, const ArtNode& node);
void from_json(const nlohmann::json& json, ArtNode& node);

}  // namespace engine
