/*
 * Renders a parse tree as bracketed text in one pass over its pre-order nodes, with a stack of
 * open rules in place of recursion.
 */
#include "pkg/metadata/grammar/tree_dump.h"

#include <vector>

namespace grammar {
namespace {

void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

}  // namespace

std::string DumpTree(const Tree& tree, bool markErrors) {
  std::string out;
  std::vector<int32_t> open;  // rules whose closing bracket is still due
  for (int32_t i = 0; i < tree.size(); ++i) {
    // One node can close several rules: with open ends 9, 5, 5, reaching i = 5 writes two
    // brackets.
    while (!open.empty() && tree.node(open.back()).end <= i) {
      out += ')';
      open.pop_back();
    }
    if (i > 0) out += ' ';
    const Node& node = tree.node(i);
    if (node.kind == NodeKind::kRule) {
      bool hasChildren = node.end > i + 1;
      if (hasChildren) out += '(';
      out += RuleName(node.rule);
      if (hasChildren) open.push_back(i);
      continue;
    }
    if (markErrors && node.kind != NodeKind::kTerminal) out += '!';
    appendEscaped(out, tree.LeafText(i));
  }
  // Rules that reach the last node are still open here, since no later node closed them.
  out.append(open.size(), ')');
  return out;
}

}  // namespace grammar
