// A small reader for the compact JSON that vestrel prints, enough for tests to pick members and
// elements by name or number, and a reader of the source-position lines of its error texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// The members (key without quotes, raw value) of a JSON object, or the elements ("0", "1", ...,
/// raw value) of an array; nothing for any other value.
std::vector<std::pair<std::string, std::string>> JsonItems(const std::string& json);

/// The raw value of the member `key` of an object, or "<absent>".
std::string JsonMember(const std::string& object, const std::string& key);

/// The raw value at `path` (member names and element numbers joined by "/") in the first line
/// of `json` (a whole output, or a value taken from it), or "<absent>".
std::string JsonAt(const std::string& json, const std::string& path);

/// The function names of the position lines ("... @ file:line (func)") of an error text, in
/// order, separated by blanks.
std::string PositionFunctions(const std::string& text);

}  // namespace testsupport
