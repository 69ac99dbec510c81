#include "pkg/metadata/key_hints.h"

#include <algorithm>
#include <vector>

#include "pkg/metadata/extensions_column.h"
#include "pkg/metadata/extensions_table.h"

namespace metadata {

namespace {

constexpr std::string_view kHintLine = "vestrel: hint: %s (line %d): did you mean %s?";
constexpr std::string_view kCodePageHintLine =
    "vestrel: hint: %s was read as Windows-1250; its letters look more like %s (a guess): if "
    "that is the script's code page, run with -encoding %s";

// How far a misspelling may lie from the key it means: one slip in a short key,
// two in a longer one, three in the longest; more would suggest keys the user
// never thought of.
size_t allowedDistance(size_t length) {
  if (length <= 4) return 1;
  if (length <= 12) return 2;
  return 3;
}

// The closest of `known` to `key` within the allowed distance, the first in
// table order among equals; nothing when `key` is itself known.
std::optional<std::string> closest(std::string_view key,
                                   const std::vector<std::string_view>& known) {
  const std::string compact = compactKey(key);
  size_t best = allowedDistance(compact.size()) + 1;
  std::optional<std::string> suggestion;
  for (std::string_view name : known) {
    const size_t d = editDistance(compact, compactKey(name));
    if (d == 0) return std::nullopt;
    if (d < best) {
      best = d;
      suggestion = std::string(name);
    }
  }
  return suggestion;
}

// Known keys are words of letters, digits, "_" and "-". A key with a full stop, a quote or
// another sign is not a slip of the fingers but another form: a rule ("rule.NAME"), a phone
// setting ("normalizephone.NAME"), a quoted key or a dotted path, whose error text says enough.
bool wordKey(std::string_view key) {
  return !key.empty() && std::ranges::all_of(key, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace

size_t editDistance(std::string_view a, std::string_view b) {
  // Three rows of the classic table: two back for the swap.
  std::vector<size_t> before(b.size() + 1), prev(b.size() + 1), row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    before.swap(prev);
    prev.swap(row);
  }
  return prev[b.size()];
}

std::optional<KeyHint> HintForKey(std::string_view keyText, int64_t line) {
  std::string_view key = keyText;
  if (key.starts_with('+')) key.remove_prefix(1);
  const bool column = loweredKey(keyText).starts_with(kColumnPrefix);
  if (column) {
    // column.NAME.KEY, split as the routing splits it.
    const size_t nameEnd = key.find('.', kColumnPrefix.size());
    if (nameEnd == std::string_view::npos) return std::nullopt;
    key = key.substr(nameEnd + 1);
  }
  if (!wordKey(key)) return std::nullopt;
  // The change-data-capture part takes and ignores every table key that begins with its
  // prefix: no error, so no hint.
  if (!column && compactKey(key).starts_with(kCdcPrefix)) return std::nullopt;
  std::optional<std::string> suggestion = closest(key, column ? ColumnKeyNames() : TableKeyNames());
  if (!suggestion) return std::nullopt;
  return KeyHint{std::string(key), line, std::move(*suggestion)};
}

std::string HintLine(const KeyHint& hint) {
  return ombrix::Sprintf(kHintLine, hint.key, hint.line, hint.suggestion);
}

std::vector<std::string> HintLines(const std::vector<KeyHint>& hints, std::string_view fileName,
                                   std::string_view otherCodePage) {
  std::vector<std::string> lines;
  for (const KeyHint& hint : hints) lines.push_back(HintLine(hint));
  if (!otherCodePage.empty()) lines.push_back(CodePageHintLine(fileName, otherCodePage));
  return lines;
}

std::string CodePageHintLine(std::string_view fileName, std::string_view guess) {
  return ombrix::Sprintf(kCodePageHintLine, fileName, guess, guess);
}

}  // namespace metadata
