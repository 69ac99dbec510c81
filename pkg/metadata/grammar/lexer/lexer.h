// The hand-written lexer of the TeradataStatement grammar: cuts a UTF-8 DDL text into the
// tokens of the grammar's vocabulary (both channels) on demand, with positions in code points,
// and reports the characters no token matches the way the ANTLR lexer runtime does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/vocabulary/token.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {

/// The type of a token that only the lenient reading has: a character (or a run of them) for
/// which the grammar has no token. Outside the vocabulary; no rule of the grammar matches it.
inline constexpr int32_t kLenientOther = kMaxTokenType + 1;

/// Receives one recognition error: position of the failed token's start and the message.
using LexerErrorHandler =
    std::function<void(int32_t line, int32_t column, std::string_view message)>;

class Lexer {
 public:
  /// `text` must outlive the lexer. Ill-formed UTF-8 is read as U+FFFD, one per maximal
  /// ill-formed subsequence; token texts still refer to the bytes as written.
  explicit Lexer(std::string_view text);
  /// Errors are appended to `*errors` as "line L:C message\n" lines, in order.
  Lexer(std::string_view text, std::string* errors);

  /// Replaces the error destination (the string of the constructor included).
  void SetErrorHandler(LexerErrorHandler handler);

  /// The lenient reading: every character becomes part of a token and nothing is reported.
  /// Double-quoted names ("Date", "a""b") become IDENTIFIER tokens whose text is the name
  /// between the quotes (a doubled quote left as written); names may hold $ and # and
  /// template parts ({x}, ${x}, {{ x }}) and keep them as written; any other character no
  /// token matches, or a quote that opens no string, is a kLenientOther token of its own; a
  /// CR without LF is white space; a "--" comment ends with its own line (the strict reading
  /// takes the next line too when the dashes end theirs) or with the text. Otherwise text that
  /// the strict reading lexes without an error gives the same tokens either way.
  void SetLenient(bool lenient) { lenient_ = lenient; }
  /// Read leniently, whether a quote whose string would run over a line that begins a table is
  /// taken as stray (it then stands for itself), and a "--" comment ends with its own line or
  /// the text as the lenient reading has it; on unless turned off, when both follow the strict
  /// reading. How often the lenient rules acted where the strict ones differ is counted. A
  /// comment opener is never stray: comments end at their first close, as the language has it.
  void SetStrayOpeners(bool stray) { strayOpeners_ = stray; }
  int64_t strayOpenerCount() const { return strayCount_; }
  /// Read leniently, the CREATE TABLE statements inside the comments lexed so far (each line of
  /// a comment that begins a table), and the line of the first.
  int64_t tablesInComments() const { return tablesInComments_; }
  int32_t firstTableInComment() const { return firstTableInComment_; }

  /// The next token of either channel; after the last one the end-of-input token, forever.
  /// Recognition errors met on the way are reported before this returns.
  Token Next();
  /// The next token of the default channel, written straight to `tok`: the hidden ones before
  /// it are passed over. Stops at the token that follows a recognition error, of any channel.
  void NextDefault(Token& tok);
  /// Goes on from where `token` (a token this lexer's text gives, with its positions and stream
  /// index) begins, as if every token before it had been read: the lexer keeps no state but its
  /// position, so the tokens from there on are those of a lexer that read the whole text.
  void Seek(const Token& token);

  std::string_view text() const { return text_; }
  /// Code-point index, line and column of the next character to be read.
  int64_t position() const { return cp_; }
  int32_t line() const { return line_; }
  int32_t column() const { return static_cast<int32_t>(cp_ - lineStartCp_); }
  int64_t errorCount() const { return errorCount_; }

 private:
  friend std::vector<Token> LexAll(std::string_view text, std::string* errors);

  bool lexToken(Token& tok);
  bool lexSlow(Token& tok);
  bool lexString(Token& tok);
  bool lexLenient(Token& tok);
  bool lexLenientName(Token& tok);
  bool finish(Token& tok, int32_t type, int32_t channel, const char* end);
  bool finishSpan(Token& tok, int32_t type, int32_t channel, const char* end);
  void advanceTo(const char* end);
  void reportError(const char* end);
  const char* findLineEnd(const char* from);
  const char* findCommentClose(const char* from);
  const char* createTableLine(const char* from, const char* to);
  void countTablesInComment(const char* body, const char* close);

  std::string_view text_;
  const char* p_;
  const char* end_;
  int64_t cp_ = 0;
  int64_t lineStartCp_ = 0;
  int32_t line_ = 1;
  int64_t tokenIndex_ = 0;
  int64_t errorCount_ = 0;
  // From where on a line feed, or a "*/", is known not to occur (the end of the text until a
  // search finds none), so an unclosed comment opener repeated many times does not rescan
  // the rest of the text each time.
  const char* noLineEndFrom_;
  const char* noCommentCloseFrom_;
  // The last "*/" found, and the position its search began at: none lies between the two.
  const char* closeSearchedFrom_ = nullptr;
  const char* lastClose_ = nullptr;
  // The last search for a line that begins a table (createTableLine) and its answer: one table
  // line shared by a run of stray quotes.
  const char* tableLineSearchedFrom_ = nullptr;
  const char* tableLineSearchedTo_ = nullptr;
  const char* tableLine_ = nullptr;
  std::string* errors_ = nullptr;
  LexerErrorHandler handler_;
  bool lenient_ = false;
  bool strayOpeners_ = true;
  int64_t strayCount_ = 0;
  int64_t tablesInComments_ = 0;
  int32_t firstTableInComment_ = 0;
};

/// Every token of `text` up to and including the end-of-input token, in one go; errors are
/// appended to `*errors` (when given) as by the lexer above.
std::vector<Token> LexAll(std::string_view text, std::string* errors);

/// The message of a recognition error over the characters `failed`, as written.
std::string TokenRecognitionError(std::string_view failed);

/// `text` with each maximal ill-formed UTF-8 subsequence replaced by U+FFFD.
std::string ReplaceIllFormedUtf8(std::string_view text);

/// Byte length of the code point (or of the maximal ill-formed subsequence) at `p`, p < end.
int Utf8SequenceLength(const char* p, const char* end);

}  // namespace grammar
