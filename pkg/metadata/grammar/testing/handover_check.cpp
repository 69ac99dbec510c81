/*
 * Reads one script two ways and reports the first point where the results part. ParseDiagnostic
 * takes the whole script on the large stack and its finished tree is walked afterwards, while
 * ReadScript walks statements as it reads them. A Recorder on each side turns the walk into lines
 * of text, so the walks compare as two lists of strings. Refusals and failures are compared first,
 * then messages, walk events and the stop.
 */
#include "pkg/metadata/grammar/testing/handover_check.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "pkg/metadata/grammar/diagnostic/diagnostic.h"
#include "pkg/metadata/grammar/diagnostic/large_stack.h"
#include "pkg/metadata/grammar/read_script.h"
#include "pkg/metadata/grammar/testing/tree_dump.h"
#include "pkg/metadata/grammar/tree/listener.h"
#include "pkg/metadata/grammar/tree/walk.h"

namespace grammar {
namespace {

// Every event of a walk as a line. The root is entered before the fast parser knows its last
// token, so its entry shows as its rule alone.
class Recorder final : public BaseTeradataStatementListener {
 public:
  explicit Recorder(bool tokens) : tokens_(tokens) {}

  void EnterEveryRule(Context ctx) override {
    if (depth_ == 0 && ctx.rule() == Rule::Program) {
      events.emplace_back("enter program");
    } else {
      events.push_back("enter " + DumpNode(ctx.tree(), ctx.index(), depth_));
    }
    ++depth_;
  }
  void ExitEveryRule(Context ctx) override {
    // Lowered before the dump, so a node's exit line carries the same depth as its enter line: a
    // child of the root shows 1 in both.
    --depth_;
    events.push_back("exit " + DumpNode(ctx.tree(), ctx.index(), depth_));
  }
  void VisitTerminal(Context node) override {
    if (tokens_) events.push_back(DumpNode(node.tree(), node.index(), depth_));
  }
  // Recorded whatever `tokens_` says, so error nodes are compared even when plain leaves are left
  // out.
  void VisitErrorNode(Context node) override {
    events.push_back(DumpNode(node.tree(), node.index(), depth_));
  }

  std::vector<std::string> events;

 private:
  bool tokens_;
  size_t depth_ = 0;
};

std::string errorText(const ombrix::Error& error) { return error.Text(); }

}  // namespace

HandoverCheck CheckHandover(std::string_view source, WalkOptions options) {
  HandoverCheck check;
  auto differs = [&](const std::string& what) {
    // Only the first difference is kept; later ones often just follow from it.
    if (check.difference.empty()) check.difference = what;
  };

  // The generated parser over the whole script, its tree walked.
  std::optional<DiagnosticParse> whole;
  Recorder expected(options.leafNodes);
  if (RunWithLargeStack([&] { whole.emplace(ParseDiagnostic(source)); }) != 0) {
    check.difference = "cannot start the parse thread";
    return check;
  }
  Walk(whole->tree, expected);
  check.reported = !whole->messages.empty();

  // The parse run's way.
  Recorder actual(options.leafNodes);
  ScriptRead handed;
  // With no lenient report there is no second reading, so `actual` holds one walk and needs no
  // restart callback.
  ReadScript(source, &actual, options, nullptr, handed);
  check.handedOver = handed.handedOver;
  check.regions = handed.regions;
  if (handed.stackError != 0) {
    check.difference = "cannot start the parse thread";
    return check;
  }

  if (errorText(whole->refusal) != errorText(handed.refusal)) {
    differs("refusal: [" + errorText(handed.refusal) + "] against [" + errorText(whole->refusal) +
            "]");
  }
  if (errorText(whole->failure) != errorText(handed.failure)) {
    differs("failure: [" + errorText(handed.failure) + "] against [" + errorText(whole->failure) +
            "]");
  }
  // A refused or failed whole-script parse ends the comparison here; any mismatch in the error
  // texts is already noted.
  if (whole->refusal || whole->failure) return check;
  if (whole->messages != handed.messages) {
    differs("messages:\n--- handover ---\n" + handed.messages + "--- whole script ---\n" +
            whole->messages);
  }
  const std::vector<std::string>& a = actual.events;
  const std::vector<std::string>& b = expected.events;
  // Stops at the end of the shorter list, so both ends must be tested: with 5 events against 7
  // that agree so far, it reports event 5 as "(end)" against the sixth line.
  auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (diff.first != a.end() || diff.second != b.end()) {
    differs("walk event " + std::to_string(diff.first - a.begin()) +
            "\n  handover:     " + (diff.first != a.end() ? *diff.first : "(end)") +
            "\n  whole script: " + (diff.second != b.end() ? *diff.second : "(end)"));
  }
  // A side that did not stop early keeps an empty string, so a stop on one side alone also counts
  // as a difference.
  std::string stopA, stopB;
  if (handed.stoppedEarly) {
    stopA = DumpToken(handed.stopToken, handed.stopToken.text(source)) + " " + handed.stopDisplay;
  }
  if (whole->stoppedEarly) {
    stopB = DumpToken(whole->stopToken, whole->stopToken.text(source)) + " " + whole->stopDisplay;
  }
  if (stopA != stopB) differs("stop: [" + stopA + "] against [" + stopB + "]");
  if (handed.walkFailure) differs("the recording listener failed");
  return check;
}

}  // namespace grammar
