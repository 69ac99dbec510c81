/*
 * Runs a second thread that formats the odd batches into two alternating buffers, which the caller
 * collects with Take and gives back with Release. One mutex guards the full flags, the stop flag
 * and the error, and one condition variable announces their changes.
 */
#include "pkg/threads/batch_helper.h"

#include "pkg/threads/threads.h"

namespace threads {

BatchHelper::~BatchHelper() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    stop_ = true;
  }
  cv_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool BatchHelper::Start() {
  return StartHelper(thread_, [this] { run(); });
}

const std::string& BatchHelper::Take(size_t i) {
  const size_t slot = slotOf(i);
  std::unique_lock<std::mutex> lock(mu_);
  cv_.wait(lock, [&] { return full_[slot] || error_ != nullptr; });
  // A batch finished before the error is still handed out; the error is thrown only when the slot
  // is empty.
  if (!full_[slot]) std::rethrow_exception(error_);
  return buffers_[slot];
}

void BatchHelper::Release(size_t i) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    full_[slotOf(i)] = false;
  }
  cv_.notify_all();
}

void BatchHelper::run() {
  try {
    for (size_t i = 1; i < batches_; i += 2) {
      const size_t slot = slotOf(i);
      {
        std::unique_lock<std::mutex> lock(mu_);
        // Batches 1, 3 and 5 use slots 0, 1 and 0, so batch 5 waits here until batch 1 is
        // released.
        cv_.wait(lock, [&] { return stop_ || !full_[slot]; });
        if (stop_) return;
      }
      // The buffer is the helper's alone while it is not full.
      std::string& out = buffers_[slot];
      if (out.capacity() < reserve_) out.reserve(reserve_);
      format_(i, out);
      {
        std::lock_guard<std::mutex> lock(mu_);
        full_[slot] = true;
      }
      cv_.notify_all();
    }
  } catch (...) {
    {
      std::lock_guard<std::mutex> lock(mu_);
      error_ = std::current_exception();
    }
    cv_.notify_all();
  }
}

}  // namespace threads
