// The process-wide logger on the standard error of program start, debug lines and the
// slow-operation watch.

#include "pkg/debug/debug.h"

#include <errno.h>
#include <time.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "lib/ombrix/ombrix.h"
#include "pkg/platform/process.h"
#include "pkg/threads/threads.h"

namespace debug {

bool Debug = false;
std::string filePrefix;
std::optional<std::regex> reLine;

namespace {

constexpr std::string_view kPosition = "%s:%d";
constexpr std::string_view kSlowOperation = ": slow operation: ";

class logger {
 public:
  // The descriptor is a duplicate of standard error as it is now, so that pointing the
  // process's standard error elsewhere later leaves the log where it was.
  logger() : fd_(platform::DuplicateStandardError()) {}

  void write(std::string_view message) {
    char stamp[32];
    const time_t now = time(nullptr);
    const struct tm local = platform::LocalTime(now);
    const size_t stampLen = strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);

    std::string entry;
    entry.reserve(stampLen + message.size() + 1);
    entry.append(stamp, stampLen);
    entry += message;
    if (message.empty() || message.back() != '\n') entry += '\n';

    std::lock_guard<std::mutex> lock(mu_);
    if (fd_ < 0) return;
    size_t done = 0;
    while (done < entry.size()) {
      const ssize_t n = ::write(fd_, entry.data() + done, entry.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // nowhere left to report a failing log
      done += static_cast<size_t>(n);
    }
  }

  int swapOutput(int fd) {
    std::lock_guard<std::mutex> lock(mu_);
    const int old = fd_;
    fd_ = fd;
    return old;
  }

 private:
  std::mutex mu_;
  int fd_;
};

logger& theLogger() {
  static logger instance;
  return instance;
}

// Creates the logger while the program starts, before anything can redirect standard error.
[[maybe_unused]] const bool loggerReady = (theLogger(), true);

std::string position(const ombrix::SourceLocation& where) {
  return ombrix::Sprintf(kPosition, ombrix::detail::trimFilePrefix(where.file_name(), filePrefix),
                         where.line());
}

void debugSlow(std::string_view warnText, const ombrix::SourceLocation& where) {
  std::string line = position(where);
  line += kSlowOperation;
  line += warnText;  // written as it is: a "%" in it is no verb
  Log(line);
}

}  // namespace

void Log(std::string_view message) { theLogger().write(message); }

namespace detail {

bool debugLineWanted(const Format& format, std::string* lineFormat) {
  if (!Debug) return false;
  std::string line = position(format.where);
  line += ": ";
  line += format.text;
  if (reLine && !std::regex_search(line, *reLine)) return false;
  // The position is no format: a "%" in a path must come out as it is.
  const size_t pos = line.size() - format.text.size();
  lineFormat->clear();
  for (size_t i = 0; i < pos; ++i) {
    if (line[i] == '%') *lineFormat += '%';
    *lineFormat += line[i];
  }
  lineFormat->append(format.text);
  return true;
}

int swapLogOutputForTest(int fd) { return theLogger().swapOutput(fd); }

}  // namespace detail

void WarnIfSlow(const std::function<void()>& doFunc, std::string_view warnText,
                std::chrono::nanoseconds warnAfter, ombrix::SourceLocation where) {
  if (warnAfter <= std::chrono::nanoseconds::zero()) {
    doFunc();
    return;
  }
  std::mutex mu;
  std::condition_variable ended;
  bool done = false;
  std::thread watcher;
  // Without a watcher the step runs all the same, only unwatched.
  threads::StartThread(watcher, [&] {
    std::unique_lock<std::mutex> lock(mu);
    while (!done) {
      const auto deadline = std::chrono::steady_clock::now() + warnAfter;
      if (ended.wait_until(lock, deadline, [&] { return done; })) break;
      lock.unlock();
      try {
        debugSlow(warnText, where);
      } catch (...) {
        // A warning that cannot be made (no memory for its text) is left out.
      }
      lock.lock();
    }
  });
  // Ends the watcher however the step ends, before what it watches goes away.
  struct StopWatcher {
    std::mutex& mu;
    std::condition_variable& ended;
    bool& done;
    std::thread& watcher;
    ~StopWatcher() {
      {
        std::lock_guard<std::mutex> lock(mu);
        done = true;
      }
      ended.notify_one();
      if (watcher.joinable()) watcher.join();
    }
  } stop{mu, ended, done, watcher};
  doFunc();
}

}  // namespace debug
