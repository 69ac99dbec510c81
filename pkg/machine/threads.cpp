#include "pkg/machine/threads.h"

#include <cstdlib>
#include <new>
#include <system_error>
#include <utility>

namespace machine {

namespace {

constexpr const char* kThreadsVariable = "VESTREL_THREADS";
constexpr const char* kFaultVariable = "VESTREL_TEST_FAULT";
constexpr std::string_view kThreadsFault = "threads";
constexpr std::string_view kAllocationFault = "oom:";

// Read once: the variable is not expected to change while the run goes on, and every helper
// site asks.
const char* faultSetting() {
  static const char* const value = std::getenv(kFaultVariable);
  return value;
}

}  // namespace

namespace detail {

bool helperThreadsFrom(const char* value) {
  return value == nullptr || std::string_view(value) != "1";
}

bool faultMatches(const char* value, std::string_view fault) {
  return value != nullptr && std::string_view(value) == fault;
}

}  // namespace detail

bool HelperThreads() {
  static const bool allowed = detail::helperThreadsFrom(std::getenv(kThreadsVariable));
  return allowed;
}

bool ThreadsRefused() {
  static const bool refused = detail::faultMatches(faultSetting(), kThreadsFault);
  return refused;
}

void FailAllocationAt(std::string_view point) {
  const char* value = faultSetting();
  if (value == nullptr) return;
  const std::string_view fault(value);
  if (fault.starts_with(kAllocationFault) && fault.substr(kAllocationFault.size()) == point) {
    throw std::bad_alloc();
  }
}

bool StartThread(std::thread& thread, std::function<void()> body) {
  if (ThreadsRefused()) return false;
  try {
    thread = std::thread(std::move(body));
  } catch (const std::system_error&) {
    return false;
  } catch (const std::bad_alloc&) {
    // The thread's state could not be allocated: as good as no thread.
    return false;
  }
  return true;
}

bool StartHelper(std::thread& thread, std::function<void()> body) {
  return HelperThreads() && StartThread(thread, std::move(body));
}

}  // namespace machine
