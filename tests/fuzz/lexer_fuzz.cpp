// libFuzzer target: the hand-written lexer against the lexer ANTLR generates from the grammar, on
// any bytes. Both must give the same tokens (type, channel, text, line, column, start, stop) and
// the same error lines at the same moments; each token's byte span must be the UTF-8 form of its
// code-point span, and the lexer must reach the end of input after at most one token per byte.
// Any other outcome aborts with both sides printed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/testing/reference_lexer.h"

namespace {

using grammar::Token;

using grammar::reference::codePoints;
using grammar::reference::CodePointStream;
using grammar::reference::CollectingListener;
using grammar::reference::ReferenceLexer;

std::string describe(int64_t type, int64_t channel, std::string_view text, int64_t line,
                     int64_t column, int64_t start, int64_t stop) {
  return "type=" + std::to_string(type) + " channel=" + std::to_string(channel) +
         " line=" + std::to_string(line) + " column=" + std::to_string(column) +
         " start=" + std::to_string(start) + " stop=" + std::to_string(stop) + " text='" +
         std::string(text) + "'";
}

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "lexer: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// Number of code points (maximal ill-formed subsequences counted as one) in `text`.
int64_t countCodePoints(std::string_view text) {
  int64_t n = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    p += grammar::Utf8SequenceLength(p, end);
    ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A buffer of exactly the input's size, so that any read past its end is seen.
  std::vector<char> exact(data, data + size);
  std::string_view text(exact.data(), exact.size());

  CodePointStream input(codePoints(text));
  ReferenceLexer reference(&input);
  CollectingListener listener;
  reference.removeErrorListeners();
  reference.addErrorListener(&listener);

  std::string errors;
  grammar::Lexer lexer(text, &errors);
  int64_t bytesBefore = 0;  // end of the previous token's bytes
  int64_t cpBefore = 0;     // code points before that end
  for (size_t i = 0;; ++i) {
    if (i > size + 1) fail("no end of input after one token per byte", std::string(text));
    std::unique_ptr<antlr4::Token> want = reference.nextToken();
    Token got = lexer.Next();
    const int64_t wantType =
        want->getType() == antlr4::Token::EOF ? grammar::kEOF : int64_t(want->getType());
    const std::string w = describe(wantType, int64_t(want->getChannel()), want->getText(),
                                   int64_t(want->getLine()), int64_t(want->getCharPositionInLine()),
                                   int64_t(want->getStartIndex()), int64_t(want->getStopIndex()));
    const std::string g =
        describe(got.type, got.channel, grammar::ReplaceIllFormedUtf8(got.text(text)), got.line,
                 got.column, got.start, got.stop);
    if (w != g || listener.lines != errors) {
      fail("differs from the generated lexer", "token " + std::to_string(i) + "\n  antlr: " + w +
                                                   "\n  ours:  " + g + "\n  antlr errors:\n" +
                                                   listener.lines + "  our errors:\n" + errors);
    }
    if (got.type == grammar::kEOF) break;

    // The byte span must lie inside the text, after the previous token, and hold exactly the
    // token's code points; skipped bytes are characters the lexer reported.
    if (got.byteStart < bytesBefore || got.byteLength <= 0 ||
        got.byteStart + got.byteLength > static_cast<int64_t>(size)) {
      fail("byte span out of place", g);
    }
    const std::string_view skipped = text.substr(static_cast<size_t>(bytesBefore),
                                                 static_cast<size_t>(got.byteStart - bytesBefore));
    if (cpBefore + countCodePoints(skipped) != got.start) fail("start is not the byte offset", g);
    if (countCodePoints(got.text(text)) != got.stop - got.start + 1) {
      fail("byte length is not the code-point span", g);
    }
    bytesBefore = got.byteStart + got.byteLength;
    cpBefore = got.stop + 1;
  }
  return 0;
}
