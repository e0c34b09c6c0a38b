// Artwork as the baker writes it: a tree of views with pictures and text at its leaves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"

namespace engine {

/// Where a picture takes taps: a grid of cells over `area`, stored as runs.
struct HitMask {
  Rect area;
  int columns = 0;
  int rows = 0;
  /// The cells, counted row by row, at which the mask turns on, off, on again...
  std::vector<int> edges;

  bool contains(Point p) const;
};

struct ArtPicture {
  std::string file;  ///< Empty for an invisible hit area.
  int width = 0;
  int height = 0;
  bool opaque = false;
  Rect area;   ///< Where the picture lies, shadows included.
  Rect shape;  ///< What is drawn, without blur and shadow.
  HitMask mask;
};

struct TextStyle {
  enum class Anchor { Start, Middle, End };

  std::string font = "Quicksand-Bold.ttf";  ///< A file among the assets' fonts.
  double size = 16;
  Color color;
  Anchor anchor = Anchor::Start;
  Point origin;           ///< The anchor, on the first line's baseline.
  bool centered = false;  ///< The middle of all lines lies at the origin instead.
  double wrapWidth = 0;   ///< 0 breaks lines only where the text does.
  double resolution = 2;  ///< Pixels to a unit.
};

struct ArtText {
  std::string text;
  TextStyle style;
};

/// A child's pose at one of its parent's frames, relative to where the artwork puts it.
struct Keyframe {
  int frame = 1;
  Point offset;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  Ease ease = Ease::Linear;  ///< Of the way here from the keyframe before.
};

struct Placement {
  Point position;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
  double skew = 0;
  double alpha = 1;
  double tiltX = 0;  ///< Degrees about the view's own x axis: positive leans the top away.
  double tiltY = 0;  ///< Degrees about its y axis: positive turns the right side away.
};

struct ArtNode {
  /// What happens when playing reaches the last frame.
  enum class Ending { Stop, Loop, Rewind };

  std::string name;
  std::string kind;
  std::string instanceOf;  ///< A class or symbol that fills this node.
  Placement placement;
  Color tint;
  bool visible = true;
  bool takesInput = true;
  bool button = false;
  std::optional<Rect> bounds;
  std::optional<Rect> mask;

  int frames = 1;
  Ending ending = Ending::Stop;
  int firstFrame = 0;  ///< The parent's frames in which this node shows; 0 for all of them.
  int lastFrame = 0;
  std::vector<Keyframe> keys;

  std::optional<ArtPicture> picture;
  std::optional<ArtText> text;
  std::vector<ArtNode> children;
};

}  // namespace engine
