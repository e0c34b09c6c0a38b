/*
 * Writes artwork trees as JSON, reads them back, and tests points against hit masks. `DEFINE_JSON`
 * builds a matching `to_json` and `from_json` from one list of members, and nested types convert
 * through each other's pair. Members at their default are not written and absent ones are left
 * alone when read, so the defaults in the structs are part of the format: changing one changes
 * what packs already written mean.
 */
#include "engine/art.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/art_json.h"

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
  static void to_json(json& out, const std::optional<T>& value) {
    // An empty optional becomes null, which equals its start value, so `WRITE_MEMBER` leaves it
    // out.
    out = value ? json(*value) : json();
  }
  static void from_json(const json& in, std::optional<T>& value) {
    if (!in.is_null()) value = in.get<T>();
  }
};

// A member that has its start value is left out, which most members of most nodes are.
#define WRITE_MEMBER(member)                                                  \
  if (nlohmann::json own = value.member; own != nlohmann::json(start.member)) \
    json[#member] = std::move(own);
#define READ_MEMBER(member) \
  if (json.contains(#member)) json[#member].get_to(value.member);
#define DEFINE_JSON(Type, ...)                              \
  void to_json(nlohmann::json& json, const Type& value) {   \
    const Type start;                                       \
    json = nlohmann::json::object();                        \
    NLOHMANN_JSON_PASTE(WRITE_MEMBER, __VA_ARGS__)          \
  }                                                         \
  void from_json(const nlohmann::json& json, Type& value) { \
    NLOHMANN_JSON_PASTE(READ_MEMBER, __VA_ARGS__)           \
  }

namespace engine {

DEFINE_JSON(Point, x, y)
DEFINE_JSON(Rect, x, y, width, height)
DEFINE_JSON(Color, r, g, b, a)
DEFINE_JSON(HitMask, area, columns, rows, edges)
DEFINE_JSON(ArtPicture, file, width, height, opaque, area, shape, mask)
DEFINE_JSON(TextStyle, font, size, color, anchor, origin, centered, wrapWidth, resolution)
DEFINE_JSON(ArtText, text, style)
DEFINE_JSON(Keyframe, frame, offset, rotation, scaleX, scaleY, alpha, ease)
DEFINE_JSON(Placement, position, rotation, scaleX, scaleY, skew, alpha, tiltX, tiltY)
DEFINE_JSON(ArtNode, name, kind, instanceOf, placement, tint, visible, takesInput, button, bounds,
            mask, frames, ending, firstFrame, lastFrame, keys, picture, text, children)

bool HitMask::contains(Point p) const {
  // Also keeps a zero width or height out of the divisions below, as an empty area contains no
  // point.
  if (!area.contains(p)) return false;
  const int column = std::min(columns - 1, static_cast<int>((p.x - area.x) / area.width * columns));
  const int row = std::min(rows - 1, static_cast<int>((p.y - area.y) / area.height * rows));
  // An odd number of edges at or before the cell means on. With edges {3, 5}, cell 4 has passed
  // one and is on; cell 5 has passed two and is off. The search needs the edges in ascending
  // order.
  return (std::ranges::upper_bound(edges, row * columns + column) - edges.begin()) % 2 == 1;
}

}  // namespace engine
