// Printf-style formatting with the verbs of the system's messages, and Go-style quoting.
//   %s  text (or an integer, or an Error's text)   %d  decimal integer
//   %q  text in double quotes with Go's escapes    %w  an Error's text (the error it wraps)
//   %v  like %s                                    %%  a percent sign
// A verb without argument prints "%!v(MISSING)", an argument without verb "%!(EXTRA ...)",
// as Go's fmt does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace ombrix {

class Error;

/// One formatting argument: a view of text, a 64-bit integer, a boolean or an Error.
class FormatArg {
 public:
  enum class Kind { Text, Int, Bool, Error };

  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const char* text) : kind_(Kind::Text), text_(text) {}
  FormatArg(bool value) : kind_(Kind::Bool), int_(value) {}
  template <typename I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
      FormatArg(I value)
      : kind_(Kind::Int), int_(static_cast<int64_t>(value)) {}
  FormatArg(const Error& error) : kind_(Kind::Error), error_(&error) {}

  Kind kind() const { return kind_; }
  std::string_view text() const { return text_; }
  int64_t integer() const { return int_; }
  const Error* error() const { return error_; }

 private:
  Kind kind_;
  std::string_view text_;
  int64_t int_ = 0;
  const Error* error_ = nullptr;
};

std::string SprintfArgs(std::string_view format, const FormatArg* args, size_t count);

template <typename... Args>
std::string Sprintf(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return SprintfArgs(format, nullptr, 0);
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return SprintfArgs(format, list, sizeof...(Args));
  }
}

/// The text in double quotes with Go's strconv.Quote escapes: \a \b \f \n \r \t \v \\ \",
/// \x.. for other control bytes, 0x7F and bytes of invalid UTF-8, \u.... or \U........ for
/// characters that are not printable (Go's unicode.IsPrint: letters, marks, numbers,
/// punctuation, symbols and the ASCII space).
std::string Quote(std::string_view text);

}  // namespace ombrix
