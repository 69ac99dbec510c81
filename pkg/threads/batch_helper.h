// A second thread for output written in batches (the JSON of StreamTablesJSON): the helper
// formats every other batch while the calling thread formats and hands out the rest. A helper
// under the run's one switch for helper threads (HelperThreads).
#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace threads {

/// Formats the odd batches, in order, into two buffers of its own and hands each to the calling
/// thread, which writes the even ones itself and passes every batch on in order. Two buffers let
/// it format the next batch while the caller hands out the last one. `format` must only read
/// what it formats (the records' texts are immutable and their maps lock themselves).
class BatchHelper {
 public:
  /// `format(i, out)` replaces the text of `out` by batch i's; `reserve` is room for a batch.
  BatchHelper(size_t batches, std::function<void(size_t, std::string&)> format, size_t reserve)
      : batches_(batches), format_(std::move(format)), reserve_(reserve) {}
  BatchHelper(const BatchHelper&) = delete;
  BatchHelper& operator=(const BatchHelper&) = delete;
  /// Stops the thread (after the batch it is formatting, if any) and joins it, also when the
  /// caller leaves with an exception.
  ~BatchHelper();

  /// Starts the thread; false when helper threads are switched off or none can be started.
  bool Start();

  /// The text of odd batch `i`, once formatted; it stays valid until Release(i). An error of
  /// the helper's formatting (out of memory) is thrown here.
  const std::string& Take(size_t i);
  void Release(size_t i);

 private:
  static size_t slotOf(size_t i) { return (i / 2) % 2; }
  void run();

  const size_t batches_;
  const std::function<void(size_t, std::string&)> format_;
  const size_t reserve_;
  std::mutex mu_;
  std::condition_variable cv_;  // a buffer filled or emptied, a stop, an error
  std::array<std::string, 2> buffers_;
  std::array<bool, 2> full_{};  // filled by the helper, not yet released by the caller
  bool stop_ = false;
  std::exception_ptr error_;
  std::thread thread_;  // last: started after the members it uses are set up
};

}  // namespace threads
