/*
 * Finds where a press would land on a view by asking the stage what lies at sample points within
 * it. Views with listeners are gathered from the stage and its overlay, and pointOn probes each
 * against viewAt. targets probes them all, while anyTarget draws by chance and stops at the first
 * that can be reached.
 */
#include "play/reach.h"

#include <algorithm>

#include "engine/engine.h"

namespace play {
namespace {

using engine::Engine;
using engine::Point;
using engine::View;

constexpr int SAMPLES_PER_SIDE = 21;

/// Offsets within a square of side 1, from its middle outwards.
const std::vector<Point>& samples() {
  static const std::vector<Point> offsets = [] {
    std::vector<Point> all;
    for (int row = -SAMPLES_PER_SIDE / 2; row <= SAMPLES_PER_SIDE / 2; ++row) {
      for (int column = -SAMPLES_PER_SIDE / 2; column <= SAMPLES_PER_SIDE / 2; ++column) {
        all.push_back(Point{1.0 * column, 1.0 * row} * (1.0 / SAMPLES_PER_SIDE));
      }
    }
    // The middle comes first, so pointOn can stop at its first good hit. Offsets run from -10/21
    // to 10/21: a view 210 wide is probed up to 100 from its middle.
    std::ranges::stable_sort(all, {}, &Point::length);
    return all;
  }();
  return offsets;
}

// An invisible view ends the walk there, so its children are not looked at.
void collectHooked(const View& view, std::vector<const View*>& found) {
  if (!view.visible()) return;
  if (view.hooked()) found.push_back(&view);
  for (const auto& child : view.children()) collectHooked(*child, found);
}

std::vector<const View*> hookedViews() {
  std::vector<const View*> found;
  collectHooked(Engine::stage(), found);
  collectHooked(Engine::stage().overlay(), found);
  return found;
}

}  // namespace

std::optional<Point> pointOn(const View& view) {
  if (!view.showing()) return std::nullopt;
  const engine::Rect area = view.stageBounds().intersected(engine::Stage::AREA);
  std::optional<Point> sharedWithChild;
  for (const Point offset : samples()) {
    const Point point{std::round(area.center().x + offset.x * area.width),
                      std::round(area.center().y + offset.y * area.height)};
    const View* hit = Engine::stage().viewAt(point);
    // The nearest listener at or above the hit decides. Where that is a child's, the point serves
    // only as a fallback.
    if (hit == nullptr || !view.contains(*hit)) continue;
    while (hit != &view && !hit->hooked()) hit = hit->parent();
    if (hit == &view) return point;
    if (!sharedWithChild) sharedWithChild = point;
  }
  return sharedWithChild;
}

std::vector<Target> targets() {
  std::vector<Target> found;
  for (const View* view : hookedViews()) {
    if (const auto point = pointOn(*view)) found.push_back({view, *point});
  }
  return found;
}

std::optional<Target> anyTarget(engine::Random& chance) {
  for (auto untried = hookedViews(); !untried.empty();) {
    const auto drawn = untried.begin() + chance.below(static_cast<int>(untried.size()));
    if (const auto point = pointOn(**drawn)) return Target{*drawn, *point};
    // Erasing a failed draw keeps it from being probed twice and lets the loop end.
    untried.erase(drawn);
  }
  return std::nullopt;
}

}  // namespace play
