// Points, rectangles, colours and the transforms between views.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

struct Point {
  double x = 0;
  double y = 0;

  double length() const { return std::hypot(x, y); }
  /// The direction in degrees: 0 points right, and angles grow clockwise.
  double angle() const { return toDegrees(std::atan2(y, x)); }
  static Point polar(double length, double degrees) {
    return {length * std::cos(toRadians(degrees)), length * std::sin(toRadians(degrees))};
  }

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
  bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b) { return (a - b).length(); }

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point origin() const { return {x, y}; }
  constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  /// The left and top edges are inside, the right and bottom ones are not.
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
  }
  constexpr bool contains(const Rect& r) const {
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
  }
  constexpr Rect grown(double by) const {
    return {x - by, y - by, width + 2 * by, height + 2 * by};
  }
  /// True when the two share some area; touching is not enough.
  bool overlaps(const Rect& r) const { return !intersected(r).empty(); }
  Rect intersected(const Rect& r) const;
  Rect united(const Rect& r) const;
  Point clamp(Point p) const;

  bool operator==(const Rect&) const = default;
};

/// Four corners in order around a convex shape.
using Quad = std::array<Point, 4>;

Rect boundsOf(const Quad& quad);

/// Channels from 0 to 1. As a tint they multiply, and may go up to 2 to brighten.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color rgb(std::uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
  }

  friend constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
  bool operator==(const Color&) const = default;
};

/// A projective map of the plane: affine, unless a tilted view has a part in it.
struct Transform {
  std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};  ///< Row by row.

  /// x' = a x + c y + e and y' = b x + d y + f.
  static Transform affine(double a, double b, double c, double d, double e, double f) {
    return {{a, c, e, b, d, f, 0, 0, 1}};
  }
  static Transform translation(Point by) { return affine(1, 0, 0, 1, by.x, by.y); }
  static Transform scaling(double x, double y) { return affine(x, 0, 0, y, 0, 0); }
  static Transform rotation(double degrees);
  /// Maps the unit square onto `rect`.
  static Transform onto(const Rect& rect) {
    return affine(rect.width, 0, 0, rect.height, rect.x, rect.y);
  }

  Point map(Point p) const;
  Quad corners(const Rect& rect) const;
  Rect map(const Rect& rect) const { return boundsOf(corners(rect)); }
  /// The inverse of a flattening transform maps every point to no point (NaN).
  Transform inverse() const;

  bool isAffine() const { return m[6] == 0 && m[7] == 0; }
  bool keepsAxes() const { return isAffine() && m[1] == 0 && m[3] == 0; }
  double scaleX() const { return std::hypot(m[0], m[3]); }
  double scaleY() const { return std::hypot(m[1], m[4]); }

  /// Applies `b` first.
  friend Transform operator*(const Transform& a, const Transform& b);
  bool operator==(const Transform&) const = default;
};

/// The angle that a view keeps when given `degrees`: from -180 to 180, so 270 reads -90.
double drawnAngle(double degrees);

}  // namespace engine
