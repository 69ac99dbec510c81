// The hand-written lexer against the lexer that ANTLR generates from the grammar, token by token
// (test support, used by lexer_diff_test and the fuzz target lexer_fuzz): the same tokens (type,
// channel, text, line, column, start, stop) and the same error lines at the same moments.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

class LexerComparison {
 public:
  /// Both lexers over a copy of `text` in a buffer of exactly its size, so that a sanitizer sees
  /// any read past its end.
  explicit LexerComparison(std::string_view text);
  ~LexerComparison();
  LexerComparison(const LexerComparison&) = delete;
  LexerComparison& operator=(const LexerComparison&) = delete;

  /// Takes the next token of each lexer. False when the two differ in it or in the error lines
  /// reported so far; difference() then says how.
  bool Next();
  /// Our token of the last Next() that returned true, and the text (the copy) it refers to.
  const Token& token() const { return token_; }
  std::string_view text() const { return {exact_.data(), exact_.size()}; }
  bool AtEnd() const { return token_.type == kEOF; }
  /// Our token as the difference shows it.
  std::string DescribeToken() const;
  /// The first difference: the token's number, both tokens and both lexers' error lines.
  const std::string& difference() const { return difference_; }

 private:
  struct Lexers;

  std::vector<char> exact_;
  std::unique_ptr<Lexers> lexers_;
  Token token_;
  int64_t count_ = 0;
  std::string difference_;
};

/// `text` cut to `limit` bytes for a failure report, line ends and tabs shown as escapes.
std::string EscapeForReport(std::string_view text, size_t limit = 300);

/// Compares the lexers over the whole of `text`: empty when they agree on every token up to the
/// end of input, otherwise the first difference.
std::string CompareLexers(std::string_view text);

}  // namespace grammar
