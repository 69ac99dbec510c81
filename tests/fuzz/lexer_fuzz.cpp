// libFuzzer target: the hand-written lexer against the lexer ANTLR generates from the grammar, on
// any bytes. Both must give the same tokens (type, channel, text, line, column, start, stop) and
// the same error lines at the same moments; each token's byte span must be the UTF-8 form of its
// code-point span, and the lexer must reach the end of input after at most one token per byte.
// Any other outcome aborts with both sides printed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/testing/lexer_comparison.h"

namespace {

using grammar::Token;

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
  grammar::LexerComparison lexers(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view text = lexers.text();
  int64_t bytesBefore = 0;  // end of the previous token's bytes
  int64_t cpBefore = 0;     // code points before that end
  for (size_t i = 0;; ++i) {
    if (i > size + 1) fail("no end of input after one token per byte", std::string(text));
    if (!lexers.Next()) fail("differs from the generated lexer", lexers.difference());
    if (lexers.AtEnd()) break;

    // The byte span must lie inside the text, after the previous token, and hold exactly the
    // token's code points; skipped bytes are characters the lexer reported.
    const Token& got = lexers.token();
    if (got.byteStart < bytesBefore || got.byteLength <= 0 ||
        got.byteStart + got.byteLength > static_cast<int64_t>(size)) {
      fail("byte span out of place", lexers.DescribeToken());
    }
    const std::string_view skipped = text.substr(static_cast<size_t>(bytesBefore),
                                                 static_cast<size_t>(got.byteStart - bytesBefore));
    if (cpBefore + countCodePoints(skipped) != got.start) {
      fail("start is not the byte offset", lexers.DescribeToken());
    }
    if (countCodePoints(got.text(text)) != got.stop - got.start + 1) {
      fail("byte length is not the code-point span", lexers.DescribeToken());
    }
    bytesBefore = got.byteStart + got.byteLength;
    cpBefore = got.stop + 1;
  }
  return 0;
}
