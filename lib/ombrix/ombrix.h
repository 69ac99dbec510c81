// Error values: a failure travels up as an ombrix::Error, gathers annotations (a message and
// the source position that added it) on the way, and independent problems of one run are
// gathered into one aggregate (Box) so that every problem is reported together.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ombrix/format.h"

namespace ombrix {

/// The position of a call: std::source_location where the standard library has it. clang 14
/// on libstdc++ 12 (the fuzzing build) lacks it; there the compiler's builtins stand in, whose
/// function name is the bare name rather than the whole signature.
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          std::uint_least32_t line = __builtin_LINE(),
                                          const char* function = __builtin_FUNCTION()) noexcept {
    SourceLocation where;
    where.file_ = file;
    where.line_ = line;
    where.function_ = function;
    return where;
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr const char* function_name() const noexcept { return function_; }
  constexpr std::uint_least32_t line() const noexcept { return line_; }
  constexpr std::uint_least32_t column() const noexcept { return 0; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  std::uint_least32_t line_ = 0;
};
#endif

/// The object behind a non-empty Error: anything that can give its text.
class ErrorValue {
 public:
  virtual ~ErrorValue() = default;
  virtual std::string Text() const = 0;
};

/// A shared handle to an error; default-constructed it is the empty error (no error).
/// Copies share the same object, so an annotation added through one copy shows in all.
class Error {
 public:
  Error() = default;
  explicit Error(std::shared_ptr<ErrorValue> value) : value_(std::move(value)) {}

  /// True when there is an error.
  explicit operator bool() const { return value_ != nullptr; }
  bool Empty() const { return value_ == nullptr; }
  /// The printed form; the empty text for the empty error.
  std::string Text() const { return value_ ? value_->Text() : std::string(); }
  const std::shared_ptr<ErrorValue>& Value() const { return value_; }

 private:
  std::shared_ptr<ErrorValue> value_;
};

/// A plain error known only by its text.
Error New(std::string text);

/// A plain error with the text of a caught exception: what() of a std::exception, else
/// "unknown failure".
Error FromException(const std::exception_ptr& failure = std::current_exception());

/// A plain error whose text is the format filled from the arguments (see format.h; %w takes
/// an Error and writes its text).
template <typename... Args>
Error Errorf(std::string_view format, const Args&... args) {
  return New(Sprintf(format, args...));
}

struct stackAnnotation {
  std::string message;
  std::string file;
  std::string function;
  int line = 0;
};

/// A cause with the annotations added on its way up.
class StackErr final : public ErrorValue {
 public:
  explicit StackErr(Error wrapped) : cause(std::move(wrapped)) {}
  std::string Text() const override;

  Error cause;
  std::vector<stackAnnotation> annotation;
};

/// An aggregate of StackErr entries; entries are shared with every box they were appended to.
class Box final : public ErrorValue {
 public:
  std::string Text() const override;

  mutable std::mutex mu;
  std::vector<std::shared_ptr<StackErr>> errLis;
};

/// The message of an annotation together with the position of the code that wrote it.
/// Constructed implicitly from the message text at the call of Annotate, which is how the
/// call site is captured without a macro.
struct Message {
  template <typename S>
  requires std::is_convertible_v<const S&, std::string_view> Message(
      const S& messageText, SourceLocation callSite = SourceLocation::current())
      : text(messageText), where(callSite) {}

  std::string_view text;
  SourceLocation where;
};

namespace detail {
Error annotateAt(Error err, std::string message, const SourceLocation& where);
/// Adds one annotation {message, position of `where`} to `target`.
void annotate(StackErr& target, std::string message, const SourceLocation& where);
/// The source path as positions print it: unchanged when `prefix` is empty; otherwise with
/// backslashes made slashes and everything up to and including the first `prefix` dropped.
std::string trimFilePrefix(std::string_view file, std::string_view prefix);
}  // namespace detail

/// Adds `message` (filled from `args`) and the caller's source position to every entry of
/// `err`; the empty error stays empty.
template <typename... Args>
Error Annotate(Error err, Message message, const Args&... args) {
  if (err.Empty()) return err;
  return detail::annotateAt(std::move(err), Sprintf(message.text, args...), message.where);
}

/// Adds `err` to the aggregate `box` and returns the aggregate; returns `box` itself when
/// `err` is empty.
Error Append(Error box, Error err);

/// The aggregate that `err` is or becomes: a new empty box for the empty error, the box
/// itself for a box, or a new box holding the entry (a plain error wrapped in a StackErr).
std::shared_ptr<Box> asBox(const Error& err);

/// Short name of a function as positions print it: a free function by its bare name, a
/// method as Type.Method, a lambda by the short name of the function that holds it. Accepts
/// both C++ signatures (as std::source_location gives them; return type, arguments, template
/// arguments and the project's namespaces are dropped) and qualified names of the form
/// path/package.Name, path/package.Type.Method or path/package.(*Type).Method.
std::string shortFuncName(std::string_view qualified);

/// Settings of the package; nothing in vestrel changes them.
extern bool showStack;
extern std::string filePrefix;

}  // namespace ombrix
