// The process-wide logger on the standard error of program start, debug lines and the
// slow-operation watch.

#include "pkg/debug/debug.h"

#include <errno.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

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
    const std::string entry = Entry(message);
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

void debugSlow(const Sink& sink, std::string_view warnText, const ombrix::SourceLocation& where) {
  std::string line = position(where);
  line += kSlowOperation;
  line += warnText;  // written as it is: a "%" in it is no verb
  LogTo(sink, line);
}

// A step that WarnIfSlow watches, and when its next warning is due.
struct watchedStep {
  const Sink& sink;
  std::string_view text;
  ombrix::SourceLocation where;
  std::chrono::nanoseconds period;
  std::chrono::steady_clock::time_point due;
};

// One thread watches every step in flight in the process, started with the first step. A run
// over many scripts watches two steps of each: a thread for each step would cost more than
// reading most scripts.
class watcher {
 public:
  // As the process ends: its thread ends first, so that no thread of ours outlives the program
  // (the Windows build's runtime, and Wine under it, take that badly).
  ~watcher() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  // Watches `step` until remove; false when there is no thread to watch with.
  bool add(watchedStep* step) {
    std::lock_guard<std::mutex> lock(mu_);
    if (!thread_.joinable() && !threads::StartThread(thread_, [this] { run(); })) return false;
    steps_.push_back(step);
    changed_.notify_all();
    return true;
  }

  // Ends the watch of `step`; returns once no warning of it is being written.
  void remove(watchedStep* step) {
    std::unique_lock<std::mutex> lock(mu_);
    steps_.erase(std::find(steps_.begin(), steps_.end(), step));
    changed_.wait(lock, [&] { return writing_ != step; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(mu_);
    while (!ending_) {
      if (steps_.empty()) {
        changed_.wait(lock);
        continue;
      }
      watchedStep* next =
          *std::min_element(steps_.begin(), steps_.end(),
                            [](const auto* a, const auto* b) { return a->due < b->due; });
      // A copy: wait_until reads its deadline again after each wake, and the step may be gone.
      const std::chrono::steady_clock::time_point due = next->due;
      if (std::chrono::steady_clock::now() < due) {
        // Woken early when a step comes or goes; then the next due one is looked for again.
        changed_.wait_until(lock, due);
        continue;
      }
      writing_ = next;
      lock.unlock();
      try {
        debugSlow(next->sink, next->text, next->where);
      } catch (...) {
        // A warning that cannot be made (no memory for its text) is left out.
      }
      lock.lock();
      next->due = std::chrono::steady_clock::now() + next->period;
      writing_ = nullptr;
      changed_.notify_all();
    }
  }

  std::mutex mu_;
  std::condition_variable changed_;  // a step came or went, or a warning was written
  std::vector<watchedStep*> steps_;
  watchedStep* writing_ = nullptr;  // the step whose warning is being written
  bool ending_ = false;
  std::thread thread_;  // last: started after the members it uses are set up
};

watcher& theWatcher() {
  static watcher instance;
  return instance;
}

}  // namespace

std::string Entry(std::string_view message) {
  char stamp[32];
  const time_t now = time(nullptr);
  const struct tm local = platform::LocalTime(now);
  const size_t stampLen = strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);

  std::string entry;
  entry.reserve(stampLen + message.size() + 1);
  entry.append(stamp, stampLen);
  entry += message;
  if (message.empty() || message.back() != '\n') entry += '\n';
  return entry;
}

void Log(std::string_view message) { theLogger().write(message); }

void LogTo(const Sink& sink, std::string_view message) {
  if (sink) {
    sink(Entry(message));
  } else {
    Log(message);
  }
}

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
  WarnIfSlow(Sink(), doFunc, warnText, warnAfter, where);
}

void WarnIfSlow(const Sink& sink, const std::function<void()>& doFunc, std::string_view warnText,
                std::chrono::nanoseconds warnAfter, ombrix::SourceLocation where) {
  if (warnAfter <= std::chrono::nanoseconds::zero()) {
    doFunc();
    return;
  }
  watchedStep step{sink, warnText, where, warnAfter, std::chrono::steady_clock::now() + warnAfter};
  // Without a watcher the step runs all the same, only unwatched.
  const bool watched = theWatcher().add(&step);
  // Ends the watch however the step ends, before what it watches goes away.
  struct Unwatch {
    bool watched;
    watchedStep* step;
    ~Unwatch() {
      if (watched) theWatcher().remove(step);
    }
  } unwatch{watched, &step};
  doFunc();
}

}  // namespace debug
