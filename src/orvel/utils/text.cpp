#include "orvel/utils/text.h"

#include <charconv>

namespace orvel {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string_view beginning(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
  while (bytes > 0 && continuesCharacter(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

int leadingNumber(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::string percentEncoded(std::string_view text) {
  constexpr std::string_view UNRESERVED =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

  const bool climbsPath = text == "..";
  std::string encoded;
  for (const char c : text) {
    if (!climbsPath && UNRESERVED.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace orvel
