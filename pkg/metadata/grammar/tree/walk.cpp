#include "pkg/metadata/grammar/tree/walk.h"

#include <vector>

namespace grammar {

namespace {

// Entering and leaving a rule node: the operations of `interest` only.
void enter(const ListenerInterest& interest, TeradataStatementListener& listener, Context ctx) {
  if (interest.enterEveryRule) listener.EnterEveryRule(ctx);
  if (interest.enter[static_cast<size_t>(ctx.rule())]) EnterRule(listener, ctx);
}

void leave(const ListenerInterest& interest, TeradataStatementListener& listener, Context ctx) {
  if (interest.exit[static_cast<size_t>(ctx.rule())]) ExitRule(listener, ctx);
  if (interest.exitEveryRule) listener.ExitEveryRule(ctx);
}

}  // namespace

void Walk(const Tree& tree, TeradataStatementListener& listener) {
  WalkRange(tree, listener, 0, tree.size());
}

void EnterNode(const Tree& tree, TeradataStatementListener& listener, int32_t index) {
  enter(listener.Interest(), listener, tree.At(index));
}

void ExitNode(const Tree& tree, TeradataStatementListener& listener, int32_t index) {
  leave(listener.Interest(), listener, tree.At(index));
}

void WalkRange(const Tree& tree, TeradataStatementListener& listener, int32_t begin, int32_t end) {
  // Most rule operations of a real listener do nothing: asking once which it handles spares the
  // walk millions of empty virtual calls on a large script.
  const ListenerInterest& interest = listener.Interest();
  // Nodes are stored in pre-order, so the walk is one pass over the array; a rule is left when
  // the pass reaches the end of its subtree. Only the rules whose leaving the listener handles
  // are kept open: the ends of nested rules never grow inwards, so the innermost kept rule is
  // always the next to be left.
  std::vector<int32_t> open;
  auto leaveInnermost = [&] {
    const int32_t index = open.back();
    open.pop_back();
    leave(interest, listener, tree.At(index));
  };
  for (int32_t i = begin; i < end; ++i) {
    while (!open.empty() && tree.node(open.back()).end <= i) leaveInnermost();
    Context ctx = tree.At(i);
    switch (ctx.kind()) {
      case NodeKind::kRule:
        enter(interest, listener, ctx);
        if (interest.exitEveryRule || interest.exit[static_cast<size_t>(ctx.rule())]) {
          open.push_back(i);
        }
        break;
      case NodeKind::kTerminal:
        if (interest.visitTerminal) listener.VisitTerminal(ctx);
        break;
      case NodeKind::kError:
      case NodeKind::kConjured:
        if (interest.visitErrorNode) listener.VisitErrorNode(ctx);
        break;
    }
  }
  while (!open.empty()) leaveInnermost();
}

}  // namespace grammar
