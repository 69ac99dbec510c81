// Where a table statement begins, and what a mistyped one looks like: the one test the lexer
// (a line that begins a table), the lenient reading (a statement that is a table) and the count of
// a script's tables all ask, over words as each of them cuts the text.
#pragma once

#include <string_view>

#include "pkg/casemap/casemap.h"

namespace grammar {

/// Whether `text` is `upper` (written in capitals) in any letter case, ASCII letters only.
constexpr bool EqualsUpper(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (casemap::AsciiUpper(text[i]) != upper[i]) return false;
  }
  return true;
}

/// The words that may stand between CREATE [OR REPLACE] and TABLE, at most four of them.
inline constexpr std::string_view kTableModifiers[] = {
    "SET", "MULTISET", "VOLATILE", "GLOBAL", "TEMPORARY", "FOREIGN", "QUEUE", "ERROR"};
inline constexpr int kMaxTableModifiers = 4;

constexpr bool IsTableModifier(std::string_view word) {
  for (std::string_view m : kTableModifiers) {
    if (EqualsUpper(word, m)) return true;
  }
  return false;
}

/// Where words 1, 2, ... (`word(k)`: the k-th word or sign as written, empty past the end) are
/// [NONTEMPORAL] CREATE [OR REPLACE], at most four table modifiers, TABLE: the position of TABLE,
/// else 0. The word after it tells a table from a right (TableRightFollows).
template <typename WordAt>
constexpr int TableWordAt(const WordAt& word) {
  int k = 1;
  if (EqualsUpper(word(k), "NONTEMPORAL")) ++k;
  if (!EqualsUpper(word(k), "CREATE")) return 0;
  ++k;
  if (EqualsUpper(word(k), "OR") && EqualsUpper(word(k + 1), "REPLACE")) k += 2;
  for (int n = 0; n < kMaxTableModifiers && !EqualsUpper(word(k), "TABLE"); ++n, ++k) {
    if (!IsTableModifier(word(k))) return 0;
  }
  return EqualsUpper(word(k), "TABLE") ? k : 0;
}

/// Whether the word after CREATE ... TABLE makes it a right (GRANT CREATE TABLE, DROP TABLE ON db
/// TO r; REVOKE CREATE TABLE FROM r), not a table: a ',', ON, TO or FROM.
constexpr bool TableRightFollows(std::string_view next) {
  return next == "," || EqualsUpper(next, "ON") || EqualsUpper(next, "TO") ||
         EqualsUpper(next, "FROM");
}

/// Whether words 1, 2, ... begin a table statement (see TableWordAt).
template <typename WordAt>
constexpr bool BeginsTable(const WordAt& word) {
  const int k = TableWordAt(word);
  return k > 0 && !TableRightFollows(word(k + 1));
}

/// Whether words 1, 2, ... are CREATE ... TABLE as a right inside GRANT, REVOKE or a list of
/// rights.
template <typename WordAt>
constexpr bool IsTableRight(const WordAt& word) {
  const int k = TableWordAt(word);
  return k > 0 && TableRightFollows(word(k + 1));
}

/// The words of one line of text from `p` on, as BeginsTable takes them: a run of name
/// characters (ASCII letters, digits, '_', '$', '#'), or one other character; blanks between
/// them, none across the line's end. Cut as the test asks for them.
class LineWords {
 public:
  LineWords(const char* p, const char* end) : p_(p), end_(end) {}
  std::string_view operator()(int k) const {
    while (count_ < k && count_ < kMost) {
      while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r')) ++p_;
      if (p_ == end_ || *p_ == '\n') return {};
      const char* from = p_;
      while (p_ < end_ && isNameChar(*p_)) ++p_;
      if (p_ == from) ++p_;
      words_[count_++] = std::string_view(from, static_cast<size_t>(p_ - from));
    }
    return k <= count_ ? words_[k - 1] : std::string_view();
  }

 private:
  static constexpr bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '#';
  }
  static constexpr int kMost = 8;
  mutable const char* p_;
  const char* end_;
  mutable std::string_view words_[kMost];
  mutable int count_ = 0;
};

/// Whether the line of text at `p` (up to `end`) begins a table statement.
inline bool LineBeginsTable(const char* p, const char* end) {
  return BeginsTable(LineWords(p, end));
}

/// The word of a table statement that `word` looks like a mistyping of (TABLE, SET, MULTISET,
/// VOLATILE, GLOBAL or TEMPORARY), or empty: a letter or two off (one for SET), letters swapped,
/// or, when `cut` (a stray character follows it directly), its first three letters or more.
/// Words of other objects (VIEW, USER, INDEX, ...) are no mistypings.
std::string_view MistypedTableWord(std::string_view word, bool cut);

}  // namespace grammar
