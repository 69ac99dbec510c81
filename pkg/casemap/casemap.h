// Case operations on UTF-8 text, one name per mapping. The mappings differ on purpose: record
// texts are upper- or lower-cased as a reader writes them (full mappings: "ß" gives "SS"), while
// names and keys are matched one code point at a time (simple mappings and folding), and code-page
// labels are ASCII only. Bytes outside valid UTF-8 are kept as they are by every operation.
#pragma once

#include <string>
#include <string_view>

namespace casemap {

// ---- ASCII: the letters a-z and A-Z only; every other byte is kept ----

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);

// ---- Simple Unicode mappings: each code point to exactly one code point, no context ----

/// Simple upper case: "ǆ" gives "Ǆ", but "ß" and "ﬁ" stay (their upper cases are two
/// characters).
std::string SimpleUpper(std::string_view text);
/// Appends the simple upper case of `text` to `out`.
void AppendSimpleUpper(std::string& out, std::string_view text);
/// Simple case folding (the default, not the Turkic one): texts that match without regard to
/// case fold alike ("K", "k" and the Kelvin sign; "Σ", "σ" and "ς").
std::string SimpleFold(std::string_view text);
/// Whether the simple case foldings of the two texts are equal; for valid UTF-8 exactly when
/// SimpleFold(a) == SimpleFold(b). Bytes outside valid UTF-8 must match byte for byte.
bool EqualFold(std::string_view a, std::string_view b);

// ---- Full Unicode mappings of the root locale, independent of the user's language settings ----

/// Full upper case: "ß" gives "SS", "ﬁ" gives "FI".
std::string FullUpper(std::string_view text);
/// Full lower case, with the final sigma: "ΣΑΣ" gives "σας"; "İ" gives "i̇" (two characters).
std::string FullLower(std::string_view text);

}  // namespace casemap
