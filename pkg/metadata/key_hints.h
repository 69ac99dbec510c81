// Hints told to the user on standard error beside the output: for misspelt annotation keys,
// the known key of the same level (table or column) that lies within a small edit distance of
// an unknown one (the error text of an unknown key stays as it is), and for a script read as
// Windows-1250 whose letters look like another code page, the option that reads it so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace metadata {

/// A key the script sets that no key table lists, and the known key it most
/// likely means.
struct KeyHint {
  std::string key;  // as written, without its "+" and, for a column key, without
                    // "column.NAME."
  int64_t line = 0;
  std::string suggestion;  // as the documentation spells it
};

/// For the key text of a pair as written ("+column.C1.etl_src_lable"), the hint
/// when the key is unknown and a known key of its level is close to it; nothing
/// otherwise (a known key, a rule, a phone setting, a table key that the
/// change-data-capture part ignores, or nothing close). Keys compare in their
/// compact form, so letter case, "_" and "-" never count.
std::optional<KeyHint> HintForKey(std::string_view keyText, int64_t line);

/// "vestrel: hint: KEY (line N): did you mean SUGGESTION?"
std::string HintLine(const KeyHint& hint);

/// "vestrel: hint: FILE was read as Windows-1250; its letters look more like GUESS (a guess): if
/// that is the script's code page, run with -encoding GUESS"
std::string CodePageHintLine(std::string_view fileName, std::string_view guess);

/// The hints of a run over `fileName`, in the order they are told: a HintLine for each of
/// `hints`, then the code-page hint when `otherCodePage` names a guess. Without line ends.
std::vector<std::string> HintLines(const std::vector<KeyHint>& hints, std::string_view fileName,
                                   std::string_view otherCodePage);

/// Edit distance between `a` and `b`: insertions, deletions, substitutions and
/// swaps of two neighbouring characters each count one (optimal string
/// alignment).
size_t editDistance(std::string_view a, std::string_view b);

}  // namespace metadata
