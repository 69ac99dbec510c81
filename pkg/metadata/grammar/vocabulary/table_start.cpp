#include "pkg/metadata/grammar/vocabulary/table_start.h"

#include <algorithm>
#include <array>

namespace grammar {

namespace {

// The words a CREATE of a table is made of, which a mistyped one is compared with.
constexpr std::string_view kTableWords[] = {"TABLE",    "SET",    "MULTISET",
                                            "VOLATILE", "GLOBAL", "TEMPORARY"};

// Objects that CREATE makes besides tables: such a word is never taken for a mistyping.
constexpr std::string_view kOtherObjects[] = {
    "VIEW",    "MACRO",    "PROCEDURE",  "FUNCTION", "TRIGGER",  "INDEX",       "JOIN",
    "HASH",    "TYPE",     "DATABASE",   "USER",     "ROLE",     "PROFILE",     "AUTHORIZATION",
    "CAST",    "ORDERING", "TRANSFORM",  "METHOD",   "MAP",      "ZONE",        "RECURSIVE",
    "UNIQUE",  "STATS",    "STATISTICS", "SCHEMA",   "SEQUENCE", "REPLICATION", "GLOP",
    "FOREIGN", "QUEUE",    "ERROR",      "OR",       "REPLACE"};

constexpr size_t kLongestWord = 16;

// The optimal string alignment distance of `a` (upper-cased here) and `upper`: insertions,
// deletions, substitutions and swaps of neighbours, each counting one.
int distance(std::string_view a, std::string_view upper) {
  std::array<std::array<int, kLongestWord + 1>, kLongestWord + 1> d{};
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
  for (size_t j = 0; j <= upper.size(); ++j) d[0][j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    const char ai = casemap::AsciiUpper(a[i - 1]);
    for (size_t j = 1; j <= upper.size(); ++j) {
      const int cost = ai == upper[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && ai == upper[j - 2] && casemap::AsciiUpper(a[i - 2]) == upper[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][upper.size()];
}

bool startsWithUpper(std::string_view upper, std::string_view prefix) {
  return prefix.size() <= upper.size() && EqualsUpper(prefix, upper.substr(0, prefix.size()));
}

}  // namespace

std::string_view MistypedTableWord(std::string_view word, bool cut) {
  if (word.empty() || word.size() > kLongestWord) return {};
  for (std::string_view other : kOtherObjects) {
    if (EqualsUpper(word, other)) return {};
  }
  for (std::string_view target : kTableWords) {
    if (EqualsUpper(word, target)) return {};
  }
  std::string_view best;
  int bestDistance = 3;
  for (std::string_view target : kTableWords) {
    const int most = target.size() <= 3 ? 1 : 2;
    const int d = distance(word, target);
    if (d <= most && d < bestDistance) {
      best = target;
      bestDistance = d;
    }
  }
  if (!best.empty()) return best;
  if (cut && word.size() >= 3) {
    for (std::string_view target : kTableWords) {
      if (startsWithUpper(target, word)) return target;
    }
  }
  return {};
}

}  // namespace grammar
