// Test-only: the generated ANTLR lexer set up as the reference our lexer is compared with, fed
// the same code points our lexer reads and reporting its errors as our lexer writes them.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "TeradataStatementLexer.h"
#include "antlr4-runtime.h"
#include "pkg/metadata/grammar/lexer/lexer.h"

namespace grammar::reference {

// The code points of `text` as our lexer reads them: U+FFFD for each maximal ill-formed
// subsequence. The runtime's own UTF-8 reader would throw on those and drop a byte-order mark.
inline std::u32string codePoints(std::string_view text) {
  std::u32string out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    int n = Utf8SequenceLength(p, end);
    auto b = [&](int i) { return static_cast<char32_t>(static_cast<uint8_t>(p[i])); };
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
  explicit CodePointStream(std::u32string data) {
    _data = std::move(data);
    p = 0;
    name = "<empty>";
  }
};

// Error texts as written, like our lexer's (the runtime escapes line ends and tabs).
class ReferenceLexer : public tdparser::TeradataStatementLexer {
 public:
  using TeradataStatementLexer::TeradataStatementLexer;
  std::string getErrorDisplay(const std::string& s) override { return s; }
};

class CollectingListener : public antlr4::BaseErrorListener {
 public:
  void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t column,
                   const std::string& msg, std::exception_ptr) override {
    lines += "line " + std::to_string(line) + ":" + std::to_string(column) + " " + msg + "\n";
  }
  std::string lines;
};

}  // namespace grammar::reference
