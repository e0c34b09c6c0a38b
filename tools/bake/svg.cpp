/*
 * Turns the text of attributes into numbers, rectangles, transforms and colours, and a transform
 * back into text. Number lists, single numbers and rectangles all go through parseNumbers, while
 * transforms are first cut up by split. A text of the wrong form ends in reject, which quotes it
 * beside what was expected.
 */
#include "bake/svg.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using engine::Transform;

constexpr std::string_view BLANKS = " \t\r\n";

[[noreturn]] void reject(std::string_view text, std::string_view expected) {
  throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(expected));
}

// Gives nothing for an unknown name or a wrong count of numbers, which parseTransform turns into
// an error. The slope is a lambda because n may be empty, so n[0] must not be read before the
// count is checked.
std::optional<Transform> transformStep(const std::string& name, const std::vector<double>& n) {
  const auto slope = [&] { return std::tan(engine::toRadians(n[0])); };
  const bool oneOrTwo = n.size() == 1 || n.size() == 2;
  if (name == "matrix" && n.size() == 6)
    return Transform::affine(n[0], n[1], n[2], n[3], n[4], n[5]);
  if (name == "translate" && oneOrTwo)
    return Transform::translation({n[0], n.size() > 1 ? n[1] : 0});
  if (name == "scale" && oneOrTwo) return Transform::scaling(n.front(), n.back());
  if (name == "skewX" && n.size() == 1) return Transform::affine(1, 0, slope(), 1, 0, 0);
  if (name == "skewY" && n.size() == 1) return Transform::affine(1, slope(), 0, 1, 0, 0);
  if (name == "rotate" && n.size() == 1) return Transform::rotation(n[0]);
  if (name == "rotate" && n.size() == 3) {
    // The rightmost factor acts first: the centre moves to the origin, the turn happens there, and
    // the centre moves back.
    return Transform::translation({n[1], n[2]}) * Transform::rotation(n[0]) *
           Transform::translation({-n[1], -n[2]});
  }
  return std::nullopt;
}

}  // namespace

std::vector<double> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  std::size_t at = 0;
  // A plus is skipped like a separator because from_chars accepts none. A minus ends the number
  // before it, so "10-5" gives 10 and -5.
  while ((at = text.find_first_not_of(" \t\r\n,+", at)) != std::string_view::npos) {
    const auto [end, error] =
        std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc()) reject(text, "a list of numbers");
    at = end - text.data();
  }
  return numbers;
}

double parseNumber(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  const auto numbers = parseNumbers(text);
  if (numbers.size() != 1) reject(text, "one number");
  return numbers[0];
}

engine::Rect parseRect(std::string_view text) {
  const auto n = parseNumbers(text);
  if (n.size() != 4) reject(text, "x, y, width and height");
  return {n[0], n[1], n[2], n[3]};
}

Transform parseTransform(std::string_view text) {
  Transform transform;
  for (const std::string& call : split(text, ')')) {
    // In "translate(1 2), scale(3)" the second piece is ", scale(3", so the comma has to go before
    // the name is read.
    const auto parts = split(call.substr(call.starts_with(',') ? 1 : 0), '(');
    const auto step =
        parts.size() == 2 ? transformStep(parts[0], parseNumbers(parts[1])) : std::nullopt;
    if (!step) reject(text, "a transform");
    transform = transform * *step;
  }
  return transform;
}

engine::Color parseColor(std::string_view text) {
  std::string digits;
  // Without a leading # nothing is copied and the length check below fails. Four characters mean
  // the short form, so #fc8 becomes ffcc88.
  for (const char digit : text.substr(text.starts_with('#') ? 1 : text.size())) {
    digits.append(text.size() == 4 ? 2 : 1, digit);
  }
  std::uint32_t hex = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 6 || std::from_chars(digits.data(), end, hex, 16).ptr != end) {
    reject(text, "a colour such as #fc8 or #ffcc88");
  }
  return engine::Color::rgb(hex);
}

std::string formatTransform(const Transform& transform) {
  const auto& m = transform.m;
  std::ostringstream out;
  out.precision(10);
  // m is stored row by row, while matrix() lists its numbers column by column.
  out << "matrix(" << m[0] << ' ' << m[3] << ' ' << m[1] << ' ' << m[4] << ' ' << m[2] << ' '
      << m[5] << ')';
  return out.str();
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in{std::string(text)};
  for (std::string piece; std::getline(in, piece, separator);) {
    const std::size_t first = piece.find_first_not_of(BLANKS);
    if (first == std::string::npos) continue;
    pieces.push_back(piece.substr(first, piece.find_last_not_of(BLANKS) - first + 1));
  }
  return pieces;
}

}  // namespace bake
