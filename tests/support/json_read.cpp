/*
 * Cuts raw JSON values out of a text without decoding escapes or building a tree. One scanner
 * finds where a value ends; the item list steps over keys and values with it, the member lookup
 * searches that list, and the path lookup repeats the member lookup per step. Input must be
 * compact, as blanks are not skipped.
 */
#include "tests/support/json_read.h"

#include <regex>

namespace testsupport {

namespace {

// One past the end of the JSON value that starts at `at`.
size_t valueEnd(const std::string& s, size_t at) {
  int depth = 0;
  for (size_t i = at; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\') ++i;
      }
      if (depth == 0) return i + 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // A closer at depth 0 belongs to the enclosing container, so a number stops before it: in
      // [12], a scan from 1 returns 3.
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (c == ',' && depth == 0) {
      return i;
    }
  }
  return s.size();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> JsonItems(const std::string& s) {
  std::vector<std::pair<std::string, std::string>> out;
  if (s.empty() || (s[0] != '{' && s[0] != '[')) return out;
  const bool object = s[0] == '{';
  size_t i = 1;
  while (i < s.size() && s[i] != '}' && s[i] != ']') {
    std::string key = std::to_string(out.size());
    if (object) {
      size_t keyEnd = valueEnd(s, i);
      // For {"ab":1}, i is 1 and keyEnd is 5, so two characters from index 2 give ab and the value
      // starts at 6.
      key = s.substr(i + 1, keyEnd - i - 2);
      i = keyEnd + 1;  // past ':'
    }
    size_t end = valueEnd(s, i);
    out.emplace_back(key, s.substr(i, end - i));
    i = end < s.size() && s[end] == ',' ? end + 1 : end;
  }
  return out;
}

std::string JsonMember(const std::string& object, const std::string& key) {
  for (const auto& [k, v] : JsonItems(object)) {
    if (k == key) return v;
  }
  return "<absent>";
}

std::string JsonAt(const std::string& json, const std::string& path) {
  std::string value = json.substr(0, json.find('\n'));
  for (size_t i = 0; i <= path.size();) {
    size_t end = path.find('/', i);
    if (end == std::string::npos) end = path.size();
    value = JsonMember(value, path.substr(i, end - i));
    if (value == "<absent>") return value;
    i = end + 1;
  }
  return value;
}

std::string PositionFunctions(const std::string& text) {
  std::string names;
  std::regex position(R"((?: \+--| \|  |    )@ \S+:\d+ \(([^)]+)\)\n)");
  for (std::sregex_iterator it(text.begin(), text.end(), position), end; it != end; ++it) {
    if (!names.empty()) names += ' ';
    names += (*it)[1].str();
  }
  return names;
}

}  // namespace testsupport
