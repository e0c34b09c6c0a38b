// Small operations on texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// At most `bytes` of UTF-8 `text`, cut between two characters.
std::string_view beginning(std::string_view text, std::size_t bytes);

/// The whole number that `text` begins with; 0 when there is none or it does not fit.
int leadingNumber(std::string_view text);

/// `text` made safe to stand as one path segment or one query value of a link.
std::string percentEncoded(std::string_view text);

}  // namespace orvel
