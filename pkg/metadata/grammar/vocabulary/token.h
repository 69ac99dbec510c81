// The token as the lexer delivers it and the parse tree refers to it. Positions count code
// points; the token's text is a stretch of the UTF-8 source, found by its byte offsets.
#pragma once

#include <cstdint>
#include <string_view>

namespace grammar {

/// Token type of the end of the input.
inline constexpr int kEOF = -1;
/// The parser reads channel 0; whitespace, line ends and ordinary comments are on channel 1.
inline constexpr int kDefaultChannel = 0;
inline constexpr int kHiddenChannel = 1;

struct Token {
  int32_t type = kEOF;
  int32_t channel = kDefaultChannel;
  int64_t start = 0;      // code-point index of the first character
  int64_t stop = -1;      // code-point index of the last character (inclusive); start-1 when empty
  int32_t line = 1;       // from 1
  int32_t column = 0;     // code points from the start of the line, from 0
  int64_t index = -1;     // position in the token stream (all channels)
  int64_t byteStart = 0;  // byte offset of the text in the UTF-8 source
  int64_t byteLength = 0;

  /// The token's text as written; the end-of-input token has the text "<EOF>".
  std::string_view text(std::string_view source) const {
    if (type == kEOF) return "<EOF>";
    return source.substr(static_cast<size_t>(byteStart), static_cast<size_t>(byteLength));
  }
};

}  // namespace grammar
