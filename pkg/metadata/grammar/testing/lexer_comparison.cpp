/*
 * Steps two lexers over one text side by side and stops at the first token where they part.
 * CompareLexers drives a LexerComparison, whose Next() pulls one token from the generated lexer
 * and one from ours, turns both into Fields and compares these along with the error lines. The
 * generated lexer's errors arrive through CollectingListener, ours in a plain string; both grow
 * over the whole run and are never reset between tokens.
 */
#include "pkg/metadata/grammar/testing/lexer_comparison.h"

#include <cstddef>
#include <exception>
#include <sstream>
#include <utility>

#include "TeradataStatementLexer.h"
#include "antlr4-runtime.h"
#include "pkg/metadata/grammar/lexer/lexer.h"

namespace grammar {
namespace {

// The code points of `text` as our lexer reads them: U+FFFD for each maximal ill-formed
// subsequence. The runtime's own UTF-8 reader would throw on those and drop a byte-order mark.
std::u32string codePoints(std::string_view text) {
  std::u32string out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    int n = Utf8SequenceLength(p, end);
    auto b = [&](int i) { return static_cast<char32_t>(static_cast<uint8_t>(p[i])); };
    // Stays U+FFFD unless the length fits the lead byte. C3 A9 has n = 2 and gives 3 << 6 | 0x29 =
    // U+00E9, but a length of 2 after a lead byte of E0 or above is a cut-off sequence, so it
    // becomes one U+FFFD and p still moves by 2.
    char32_t c = 0xFFFD;
    if (b(0) < 0x80) {
      c = b(0);
    } else if (n == 2 && b(0) < 0xE0) {
      c = (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    } else if (n == 3 && b(0) < 0xF0) {
      c = (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    } else if (n == 4) {
      c = (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    }
    out += c;
    p += n;
  }
  return out;
}

class CodePointStream : public antlr4::ANTLRInputStream {
 public:
  // Sets the base's fields directly, which goes round its UTF-8 loading. With one element per code
  // point, the runtime's start and stop indexes count code points.
  explicit CodePointStream(std::u32string data) {
    _data = std::move(data);
    p = 0;
    name = "<empty>";
  }
};

// The generated lexer, its error texts as written, like our lexer's (the runtime escapes line
// ends and tabs).
class ReferenceLexer : public tdparser::TeradataStatementLexer {
 public:
  using TeradataStatementLexer::TeradataStatementLexer;
  std::string getErrorDisplay(const std::string& s) override { return s; }
};

class CollectingListener : public antlr4::BaseErrorListener {
 public:
  void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t column,
                   const std::string& msg, std::exception_ptr) override {
    // Next() compares the collected lines as one string, so this format must match our lexer's
    // error lines to the character, line end included.
    lines += "line " + std::to_string(line) + ":" + std::to_string(column) + " " + msg + "\n";
  }
  std::string lines;
};

struct Fields {
  int64_t type, channel;
  std::string text;
  int64_t line, column, start, stop;

  bool operator==(const Fields&) const = default;

  std::string Describe() const {
    std::ostringstream os;
    os << "type=" << type << " channel=" << channel << " line=" << line << " column=" << column
       << " start=" << start << " stop=" << stop << " text='" << EscapeForReport(text, 80) << "'";
    return os.str();
  }
};

// Our token's text is raw bytes of the input, while the reference has already read U+FFFD for
// ill-formed ones, so ours is replaced likewise before comparing.
Fields fieldsOf(const Token& token, std::string_view text) {
  const std::string shown = ReplaceIllFormedUtf8(token.text(text));
  return {token.type, token.channel, shown, token.line, token.column, token.start, token.stop};
}

}  // namespace

// Member order matters: `reference` takes the address of `input` and `ours` that of `errors`, so
// each must be declared after what it points to.
struct LexerComparison::Lexers {
  explicit Lexers(std::string_view text)
      : input(codePoints(text)), reference(&input), ours(text, &errors) {
    reference.removeErrorListeners();
    reference.addErrorListener(&listener);
  }

  CodePointStream input;
  ReferenceLexer reference;
  CollectingListener listener;
  std::string errors;
  Lexer ours;
};

LexerComparison::LexerComparison(std::string_view text)
    : exact_(text.begin(), text.end()),
      lexers_(std::make_unique<Lexers>(std::string_view(exact_.data(), exact_.size()))) {}

// Defined here because Lexers is incomplete in the header and unique_ptr needs the whole type to
// delete it.
LexerComparison::~LexerComparison() = default;

bool LexerComparison::Next() {
  std::unique_ptr<antlr4::Token> want = lexers_->reference.nextToken();
  Token got = lexers_->ours.Next();
  const Fields w{want->getType() == antlr4::Token::EOF ? kEOF : int64_t(want->getType()),
                 int64_t(want->getChannel()),
                 want->getText(),
                 int64_t(want->getLine()),
                 int64_t(want->getCharPositionInLine()),
                 int64_t(want->getStartIndex()),
                 int64_t(want->getStopIndex())};
  const Fields g = fieldsOf(got, text());
  const int64_t index = count_++;
  if (w == g && lexers_->listener.lines == lexers_->errors) {
    token_ = got;
    return true;
  }
  std::ostringstream os;
  os << "token " << index << " differs\n  antlr: " << w.Describe() << "\n  ours:  " << g.Describe()
     << "\n  antlr errors:\n"
     << lexers_->listener.lines << "  our errors:\n"
     << lexers_->errors;
  difference_ = os.str();
  return false;
}

std::string LexerComparison::DescribeToken() const { return fieldsOf(token_, text()).Describe(); }

std::string EscapeForReport(std::string_view s, size_t limit) {
  std::string out;
  for (char c : s.substr(0, limit)) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  if (s.size() > limit) out += "...";
  return out;
}

std::string CompareLexers(std::string_view text) {
  LexerComparison lexers(text);
  while (lexers.Next()) {
    // Checked only after a successful Next(), so the end-of-input token is itself compared before
    // the texts count as equal.
    if (lexers.AtEnd()) return {};
  }
  return lexers.difference();
}

}  // namespace grammar
