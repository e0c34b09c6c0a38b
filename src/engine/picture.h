// Pictures, and the lists of placed pictures that make up a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/pixels.h"

namespace engine {

class Picture;
class View;
using PicturePtr = std::shared_ptr<const Picture>;

struct Sprite {
  PicturePtr picture;
  Transform transform;  ///< From the unit square to the target.
  Color color;
  std::vector<Quad> masks;  ///< It shows only inside all of these.

  bool operator==(const Sprite&) const = default;
};

/// Bottom to top.
using DrawList = std::vector<Sprite>;

/// A picture never changes, and costs nothing until it is drawn or read: it only knows how to get
/// its pixels, from a source or by replaying a recording.
class Picture {
 public:
  /// Artwork has this many pixels to a unit of the stage.
  static constexpr double RESOLUTION = 2;

  struct Recording {
    DrawList sprites;
    Rect area;
    Color background;
  };

  Picture(int width, int height, bool opaque, std::function<Pixels()> source);
  Picture(Recording recording, double resolution);

  static PicturePtr of(Pixels pixels);
  /// How `area` of `view` looks now, in the view's own coordinates. The view's own place, opacity
  /// and visibility play no part. Without a background the picture is transparent.
  static PicturePtr of(const View& view, const Rect& area, double resolution = RESOLUTION,
                       std::optional<Color> background = {});
  /// A rectangle of `picture`, given in its pixels.
  static PicturePtr copy(const PicturePtr& picture, const Rect& area);

  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }
  const std::optional<Recording>& recording() const { return recording_; }

  /// Decodes or draws the picture in main memory: slow, so keep the result.
  Pixels pixels() const;

 private:
  int width_;
  int height_;
  bool opaque_;
  std::function<Pixels()> source_;
  std::optional<Recording> recording_;
};

}  // namespace engine
