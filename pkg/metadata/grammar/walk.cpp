#include "pkg/metadata/grammar/walk.h"

#include <vector>

namespace grammar {

void Walk(const Tree& tree, TeradataStatementListener& listener) {
  WalkRange(tree, listener, 0, tree.size());
}

void EnterNode(const Tree& tree, TeradataStatementListener& listener, int32_t index) {
  Context ctx = tree.At(index);
  listener.EnterEveryRule(ctx);
  EnterRule(listener, ctx);
}

void ExitNode(const Tree& tree, TeradataStatementListener& listener, int32_t index) {
  Context ctx = tree.At(index);
  ExitRule(listener, ctx);
  listener.ExitEveryRule(ctx);
}

void WalkRange(const Tree& tree, TeradataStatementListener& listener, int32_t begin,
               int32_t end) {
  // Nodes are stored in pre-order, so the walk is one pass over the array; a rule is left when
  // the pass reaches the end of its subtree.
  std::vector<int32_t> open;
  auto leave = [&] {
    Context ctx = tree.At(open.back());
    open.pop_back();
    ExitRule(listener, ctx);
    listener.ExitEveryRule(ctx);
  };
  for (int32_t i = begin; i < end; ++i) {
    while (!open.empty() && tree.node(open.back()).end <= i) leave();
    Context ctx = tree.At(i);
    switch (ctx.kind()) {
      case NodeKind::kRule:
        listener.EnterEveryRule(ctx);
        EnterRule(listener, ctx);
        open.push_back(i);
        break;
      case NodeKind::kTerminal:
        listener.VisitTerminal(ctx);
        break;
      case NodeKind::kError:
      case NodeKind::kConjured:
        listener.VisitErrorNode(ctx);
        break;
    }
  }
  while (!open.empty()) leave();
}

}  // namespace grammar
