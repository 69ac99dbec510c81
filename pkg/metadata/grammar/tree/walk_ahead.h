// The walk ahead of the statement-by-statement parse: statements read are walked in batches on
// a helper thread while the parser reads the next ones. Used by the fast parser only; a helper
// under the run's one switch for helper threads (threads::HelperThreads).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

#include "pkg/metadata/grammar/tree/listener.h"
#include "pkg/metadata/grammar/tree/tree.h"

namespace grammar {

/// The parser hands a batch over (HandOver) once the one before was taken; the walker takes it
/// and walks it, so at most one batch waits while one is walked. The listener is touched only by
/// the walking thread from Start to Finish. A listener exception ends the walk (the batches that
/// follow are taken and dropped); it is kept for Finish.
class WalkAhead {
 public:
  explicit WalkAhead(TeradataStatementListener& walker) : walker_(walker) {}
  WalkAhead(const WalkAhead&) = delete;
  WalkAhead& operator=(const WalkAhead&) = delete;
  ~WalkAhead() { stop(); }

  /// Starts the walking thread; false when helper threads are switched off or the system has
  /// none to give: the caller then walks on its own thread.
  bool Start();

  /// Hands the statements of `tree` (all nodes after the root) over to be walked; `tree` keeps
  /// its root and the tokens from `firstKeptToken` on.
  void HandOver(Tree& tree, int32_t firstKeptToken);

  /// Waits until everything handed over was walked and ends the thread; what the listener threw.
  std::exception_ptr Finish() {
    stop();
    return failure_;
  }

 private:
  void run();
  void stop();

  TeradataStatementListener& walker_;
  std::thread thread_;
  std::mutex mu_;
  std::condition_variable given_;  // a batch is waiting, or the end has come
  std::condition_variable taken_;  // the waiting batch was taken
  Tree waiting_{std::string_view(), {}};
  bool pending_ = false;
  bool ending_ = false;
  std::exception_ptr failure_;  // written and read by the walking thread until it ended
};

}  // namespace grammar
