// libFuzzer target: on every input, either the fast parser succeeds, the generated parser reports
// nothing and the two trees agree node for node (kinds, shape, rules, token types, texts and
// positions, and where `program` stopped), or the fast parser gives up and the generated parser
// reports at least one line. Any other outcome aborts with both sides printed. A fast tree's
// rules also have exactly the tokens of their ranges as leaves, which a tree without leaf nodes
// relies on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/diagnostic/diagnostic.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/testing/tree_dump.h"

namespace {

using grammar::Node;
using grammar::NodeKind;
using grammar::Tree;

// The generated parser recurses once per nested bracket; it runs on a thread with the stack it
// asks for.
grammar::DiagnosticParse diagnose(std::string_view source) {
  grammar::DiagnosticParse result(source);
  if (grammar::RunWithLargeStack([&] { result = grammar::ParseDiagnostic(source); }) != 0) {
    std::abort();
  }
  return result;
}

[[noreturn]] void fail(const char* what, std::string_view script, const std::string& detail) {
  std::fprintf(stderr, "fast parser disagrees: %s\n%s\n--- script ---\n%.*s\n", what,
               detail.c_str(), static_cast<int>(script.size()), script.data());
  std::abort();
}

// A tree without leaf nodes (what the parse run walks) takes a rule's leaves from its token
// range: in a tree of the fast parser, the leaves of each rule are exactly those tokens.
void checkLeavesAreTokenRanges(const Tree& tree, std::string_view script) {
  for (int32_t i = 0; i < tree.size(); ++i) {
    const Node& node = tree.node(i);
    if (node.kind != NodeKind::kRule) continue;
    std::vector<int32_t> leaves;
    for (int32_t j = i + 1; j < node.end; ++j) {
      const Node& leaf = tree.node(j);
      if (leaf.kind == NodeKind::kTerminal) {
        leaves.push_back(leaf.token);
      } else if (leaf.kind != NodeKind::kRule) {
        fail("a leaf that is no token", script, grammar::DumpNode(tree, j, 0));
      }
    }
    std::vector<int32_t> range;
    for (int32_t t = node.token; t <= node.lastToken; ++t) range.push_back(t);
    if (leaves != range)
      fail("leaves other than the rule's tokens", script, grammar::DumpNode(tree, i, 0));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string source(reinterpret_cast<const char*>(data), size);
  grammar::FastParse fast = grammar::FastParser(source).Parse();
  grammar::DiagnosticParse slow = diagnose(source);
  if (slow.refusal || slow.failure) return 0;
  if (!fast.ok) {
    if (slow.messages.empty()) fail("gave up on a script the generated parser accepts", source, "");
    return 0;
  }
  if (!slow.messages.empty()) {
    fail("accepted a script the generated parser reports", source, slow.messages);
  }
  std::vector<std::string> a = grammar::DumpTreeWithPositions(fast.tree);
  std::vector<std::string> b = grammar::DumpTreeWithPositions(slow.tree);
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    std::string left = i < a.size() ? a[i] : "(end)";
    std::string right = i < b.size() ? b[i] : "(end)";
    if (left != right) fail("trees differ", source, "fast:      " + left + "\ngenerated: " + right);
  }
  std::string fastStop =
      fast.stoppedEarly ? grammar::DumpToken(fast.stopToken, fast.stopToken.text(source)) : "";
  std::string slowStop =
      slow.stoppedEarly ? grammar::DumpToken(slow.stopToken, slow.stopToken.text(source)) : "";
  if (fastStop != slowStop) fail("program stopped elsewhere", source, fastStop + " / " + slowStop);
  checkLeavesAreTokenRanges(fast.tree, source);
  return 0;
}
