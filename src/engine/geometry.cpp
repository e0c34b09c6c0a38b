/*
 * Does the rectangle and 3 by 3 matrix arithmetic that places views. Points are mapped as columns
 * with a third coordinate of 1 and divided by the resulting `w`, so the same code serves affine
 * and projective transforms. Products and inverses work on the nine values row by row.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersected(const Rect& r) const {
  const double left = std::max(x, r.x);
  const double top = std::max(y, r.y);
  const Rect common{left, top, std::min(right(), r.right()) - left,
                    std::min(bottom(), r.bottom()) - top};
  // Rectangles that are apart or merely touch give the all-zero rectangle, so no negative size
  // gets out.
  return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& r) const {
  // An empty rectangle adds nothing, not even its position, so a union can be built up from
  // `Rect{}`.
  if (empty()) return r;
  if (r.empty()) return *this;
  const double left = std::min(x, r.x);
  const double top = std::min(y, r.y);
  return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
}

Point Rect::clamp(Point p) const {
  // The result may lie on the right or bottom edge, which `contains` does not count as inside.
  // With a negative size the left and top edges win.
  return {std::max(x, std::min(p.x, right())), std::max(y, std::min(p.y, bottom()))};
}

Rect boundsOf(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return {left, top, right - left, bottom - top};
}

Transform Transform::rotation(double degrees) {
  double cosine = std::cos(toRadians(degrees));
  double sine = std::sin(toRadians(degrees));
  // Without rounding, the sine of 180 degrees comes out near 1e-16 and `keepsAxes` would be false
  // for a half turn.
  if (std::fmod(degrees, 90) == 0) {  // Quarter turns keep sizes and positions exact.
    cosine = std::round(cosine);
    sine = std::round(sine);
  }
  return affine(cosine, sine, -sine, cosine, 0, 0);
}

Point Transform::map(Point p) const {
  // This is 1 for an affine transform, so the division changes nothing there.
  const double w = m[6] * p.x + m[7] * p.y + m[8];
  return {(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

Quad Transform::corners(const Rect& rect) const {
  return {map(rect.origin()), map(Point{rect.right(), rect.y}),
          map(Point{rect.right(), rect.bottom()}), map(Point{rect.x, rect.bottom()})};
}

Transform Transform::inverse() const {
  const auto [a, b, c, d, e, f, g, h, i] = m;
  // The adjugate: cofactors already transposed, which the determinant then divides. For a scaling
  // by 2 and 4 the first value is 4 and the determinant 8, giving 0.5.
  Transform result{{e * i - f * h, c * h - b * i, b * f - c * e,  //
                    f * g - d * i, a * i - c * g, c * d - a * f,  //
                    d * h - e * g, b * g - a * h, a * e - b * d}};
  // Expands along the first row, whose cofactors stand in the first column of `result`.
  const double determinant = a * result.m[0] + b * result.m[3] + c * result.m[6];
  for (double& value : result.m) value = determinant == 0 ? NAN : value / determinant;
  return result;
}

Transform operator*(const Transform& a, const Transform& b) {
  Transform product;
  // `row` is the index of a row's first value: 0, 3, 6.
  for (std::size_t row = 0; row < 9; row += 3) {
    for (std::size_t column = 0; column < 3; ++column) {
      product.m[row + column] =
          a.m[row] * b.m[column] + a.m[row + 1] * b.m[3 + column] + a.m[row + 2] * b.m[6 + column];
    }
  }
  return product;
}

double drawnAngle(double degrees) {
  // `fmod` keeps the sign, so one turn back or forth is enough: 630 becomes 270, then -90. Both
  // 180 and -180 stay as they are.
  const double angle = std::fmod(degrees, 360);
  if (angle > 180) return angle - 360;
  if (angle < -180) return angle + 360;
  return angle;
}

}  // namespace engine
