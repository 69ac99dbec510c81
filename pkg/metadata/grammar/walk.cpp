#include "pkg/metadata/grammar/walk.h"

#include <vector>

namespace grammar {

void Walk(const Tree& tree, TeradataStatementListener& listener) {
  WalkRange(tree, listener, 0, tree.size());
}

void EnterNode(const Tree& tree, TeradataStatementListener& listener, int32_t index) {
  const ListenerInterest& interest = listener.Interest();
  Context ctx = tree.At(index);
  if (interest.enterEveryRule) listener.EnterEveryRule(ctx);
  if (interest.enter[static_cast<size_t>(ctx.rule())]) EnterRule(listener, ctx);
}

void ExitNode(const Tree& tree, TeradataStatementListener& listener, int32_t index) {
  const ListenerInterest& interest = listener.Interest();
  Context ctx = tree.At(index);
  if (interest.exit[static_cast<size_t>(ctx.rule())]) ExitRule(listener, ctx);
  if (interest.exitEveryRule) listener.ExitEveryRule(ctx);
}

void WalkRange(const Tree& tree, TeradataStatementListener& listener, int32_t begin,
               int32_t end) {
  // Most rule operations of a real listener do nothing: asking once which it handles spares the
  // walk millions of empty virtual calls on a large script.
  const ListenerInterest& interest = listener.Interest();
  // Nodes are stored in pre-order, so the walk is one pass over the array; a rule is left when
  // the pass reaches the end of its subtree. Only the rules whose leaving the listener handles
  // are kept open: the ends of nested rules never grow inwards, so the innermost kept rule is
  // always the next to be left.
  std::vector<int32_t> open;
  auto leave = [&] {
    Context ctx = tree.At(open.back());
    open.pop_back();
    if (interest.exit[static_cast<size_t>(ctx.rule())]) ExitRule(listener, ctx);
    if (interest.exitEveryRule) listener.ExitEveryRule(ctx);
  };
  for (int32_t i = begin; i < end; ++i) {
    while (!open.empty() && tree.node(open.back()).end <= i) leave();
    Context ctx = tree.At(i);
    switch (ctx.kind()) {
      case NodeKind::kRule: {
        const auto rule = static_cast<size_t>(ctx.rule());
        if (interest.enterEveryRule) listener.EnterEveryRule(ctx);
        if (interest.enter[rule]) EnterRule(listener, ctx);
        if (interest.exitEveryRule || interest.exit[rule]) open.push_back(i);
        break;
      }
      case NodeKind::kTerminal:
        if (interest.visitTerminal) listener.VisitTerminal(ctx);
        break;
      case NodeKind::kError:
      case NodeKind::kConjured:
        if (interest.visitErrorNode) listener.VisitErrorNode(ctx);
        break;
    }
  }
  while (!open.empty()) leave();
}

}  // namespace grammar
