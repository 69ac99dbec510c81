/*
 * Walks batches of parsed statements on a helper thread, fed through a single waiting slot that
 * one mutex and two condition variables guard.
 */
#include "pkg/metadata/grammar/tree/walk_ahead.h"

#include <utility>

#include "pkg/machine/memory.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/threads/threads.h"

namespace grammar {

bool WalkAhead::Start() {
  return threads::StartHelper(thread_, [this] { run(); });
}

void WalkAhead::HandOver(Tree& tree, int32_t firstKeptToken) {
  std::unique_lock<std::mutex> lock(mu_);
  taken_.wait(lock, [this] { return !pending_; });
  tree.HandOver(waiting_, firstKeptToken);
  pending_ = true;
  given_.notify_one();
}

void WalkAhead::run() {
  Tree batch(std::string_view(), {});
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mu_);
      given_.wait(lock, [this] { return pending_ || ending_; });
      // The end counts only once no batch is pending, so one handed over just before stop() is
      // still walked.
      if (!pending_) return;
      std::swap(batch, waiting_);
      pending_ = false;
      taken_.notify_one();
    }
    // Keeps emptying the slot after a failure; if the thread ended here, HandOver would wait
    // forever for pending_ to clear.
    if (failure_) continue;
    try {
      machine::FailAllocationAt("walk");
      WalkRange(batch, walker_, 1, batch.size());
    } catch (...) {
      failure_ = std::current_exception();
    }
  }
}

void WalkAhead::stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mu_);
    ending_ = true;
  }
  given_.notify_one();
  thread_.join();
}

}  // namespace grammar
