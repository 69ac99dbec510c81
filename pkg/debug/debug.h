// Diagnostic lines on standard error through one process-wide logger: debug tracing (off
// unless switched on) and the always-on slow-operation warnings of watched steps.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "lib/ombrix/ombrix.h"

namespace debug {

/// Settings of the package; nothing in vestrel changes them.
extern bool Debug;
extern std::string filePrefix;
extern std::optional<std::regex> reLine;

/// Writes one entry "YYYY/MM/DD HH:MM:SS message" (a line feed added unless the message ends
/// with one) on the standard-error stream as it was at program start, whole, under the
/// logger's lock.
void Log(std::string_view message);

/// Where the entries of one run go instead of the logger (a run among others in one process
/// gathers its own): each entry whole, as Log would write it, stamp and line feed included. It
/// may be called from the run's threads at once, so it locks what it shares. Empty: the logger.
using Sink = std::function<void(std::string_view entry)>;

/// The entry Log writes for `message`, stamped now.
std::string Entry(std::string_view message);

/// Log, or the entry given to `sink` when it is set.
void LogTo(const Sink& sink, std::string_view message);

/// The format of a debug call together with the position of the caller.
struct Format {
  template <typename S>
  requires std::is_convertible_v<const S&, std::string_view> Format(
      const S& formatText, ombrix::SourceLocation callSite = ombrix::SourceLocation::current())
      : text(formatText), where(callSite) {}

  std::string_view text;
  ombrix::SourceLocation where;
};

namespace detail {
/// Whether a debug line of `format` is written; if so, `lineFormat` receives the line's format
/// "file:line: " + format, its own placeholders still unfilled ("%" in the path doubled).
/// `reLine` is matched against that line before any doubling.
bool debugLineWanted(const Format& format, std::string* lineFormat);

/// Test only: makes the logger write to `fd` and returns the descriptor it wrote to before.
/// The caller keeps ownership of both descriptors.
int swapLogOutputForTest(int fd);
}  // namespace detail

/// Debug line "file:line: message"; writes nothing unless Debug is on.
template <typename... Args>
void Printf(Format msg, const Args&... args) {
  std::string lineFormat;
  if (!detail::debugLineWanted(msg, &lineFormat)) return;
  Log(ombrix::Sprintf(lineFormat, args...));
}

/// Runs `doFunc` on the calling thread to its end and returns only then; meanwhile a watching
/// thread writes "file:line: slow operation: warnText" each time another `warnAfter` has
/// passed, the position being that of the WarnIfSlow call. A `warnAfter` of zero or less, or
/// no thread to watch with, writes no warning. An exception thrown by `doFunc` leaves
/// WarnIfSlow once the watcher has ended.
void WarnIfSlow(const std::function<void()>& doFunc, std::string_view warnText,
                std::chrono::nanoseconds warnAfter,
                ombrix::SourceLocation where = ombrix::SourceLocation::current());
/// WarnIfSlow whose warnings go to `sink` (see LogTo).
void WarnIfSlow(const Sink& sink, const std::function<void()>& doFunc, std::string_view warnText,
                std::chrono::nanoseconds warnAfter,
                ombrix::SourceLocation where = ombrix::SourceLocation::current());

}  // namespace debug
