/*
 * Writes a tree as text in one pass over its nodes, which lie in preorder with `end` one past a
 * node's last descendant. Both whole-tree dumps keep a stack of open rules and pop those whose end
 * has been reached. DumpTreeWithPositions passes the stack's size as the depth to DumpNode, which
 * formats tokens through DumpToken.
 */
#include "pkg/metadata/grammar/testing/tree_dump.h"

#include <string>
#include <vector>

namespace grammar {
namespace {

void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

std::string DumpTree(const Tree& tree, bool markErrors) {
  std::string out;
  std::vector<int32_t> open;  // rules whose closing bracket is still due
  for (int32_t i = 0; i < tree.size(); ++i) {
    // Several rules can end at one node. With A = [0, 4), B = [1, 3) and leaves x and y at 2 and
    // 3, B closes at i = 3 and A after the loop: "(A (B x) y)".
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
      // A rule without children wrote no opening bracket, so it must not be due a closing one.
      if (hasChildren) open.push_back(i);
      continue;
    }
    if (markErrors && node.kind != NodeKind::kTerminal) out += '!';
    appendEscaped(out, tree.LeafText(i));
  }
  out.append(open.size(), ')');
  return out;
}

std::vector<std::string> DumpTreeWithPositions(const Tree& tree) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(tree.size()));
  std::vector<int32_t> open;  // the rules around the node
  for (int32_t i = 0; i < tree.size(); ++i) {
    while (!open.empty() && tree.node(open.back()).end <= i) open.pop_back();
    lines.push_back(DumpNode(tree, i, open.size()));
    if (tree.node(i).kind == NodeKind::kRule) open.push_back(i);
  }
  return lines;
}

std::string DumpNode(const Tree& tree, int32_t i, size_t depth) {
  const Node& node = tree.node(i);
  std::string line = std::to_string(depth) + " ";
  if (node.kind != NodeKind::kRule) {
    line += node.kind == NodeKind::kTerminal ? "token " : "error ";
    return line += DumpToken(tree.TokenOf(i), tree.LeafText(i));
  }
  const Context ctx = tree.At(i);
  line += RuleName(node.rule);
  line += " [";
  if (node.token >= 0) line += DumpToken(ctx.GetStart(), ctx.GetStart().text(tree.source()));
  line += "] [";
  // Tests lastToken itself, because GetStop() falls back to the first token and would show a stop
  // the rule does not have.
  if (node.lastToken >= 0) line += DumpToken(ctx.GetStop(), ctx.GetStop().text(tree.source()));
  return line += ']';
}

// The text is passed separately because a conjured leaf's text is stored apart from the source.
std::string DumpToken(const Token& token, std::string_view text) {
  std::string out = std::to_string(token.type);
  out += " @";
  out += std::to_string(token.start);
  out += '-';
  out += std::to_string(token.stop);
  out += ' ';
  out += std::to_string(token.line);
  out += ':';
  out += std::to_string(token.column);
  out += " byte ";
  out += std::to_string(token.byteStart);
  out += " #";
  out += std::to_string(token.index);
  out += " '";
  out += text;
  out += '\'';
  return out;
}

}  // namespace grammar
