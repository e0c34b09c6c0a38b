// Reads JSON from outside, where any value may stand in place of the expected one.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace orvel {

/// Throws for a text that is not JSON in the whole of its length, or that is nested too deeply to
/// be copied or printed safely.
nlohmann::json parseUntrusted(const std::string& text);

/// False for false, 0, the empty text and null; true for everything else.
bool toFlag(const nlohmann::json& value);

/// The value as a number, cut toward zero and wrapped to 32 bits; 0 when it is no number.
int toWholeNumber(const nlohmann::json& value);

/// A text as it stands; any other value in its JSON form.
std::string toText(const nlohmann::json& value);

}  // namespace orvel
