// The depth-first walk of a parse tree with a listener: on a rule node EnterEveryRule and its
// Enter operation, then its children in input order, then its Exit operation and ExitEveryRule;
// VisitTerminal for a token, VisitErrorNode for an error node. Operations the listener's
// Interest leaves out are not called.
#pragma once

#include "pkg/metadata/grammar/tree/listener.h"
#include "pkg/metadata/grammar/tree/tree.h"

namespace grammar {

/// Walks the whole tree. Iterative: the depth of the tree costs no stack. An exception thrown by
/// the listener leaves the walk where it was.
void Walk(const Tree& tree, TeradataStatementListener& listener);

/// Walks the nodes [begin, end), which must be whole subtrees, as Walk would walk them.
void WalkRange(const Tree& tree, TeradataStatementListener& listener, int32_t begin, int32_t end);
/// The events of entering and of leaving one rule node, for a walk the caller drives.
void EnterNode(const Tree& tree, TeradataStatementListener& listener, int32_t index);
void ExitNode(const Tree& tree, TeradataStatementListener& listener, int32_t index);

}  // namespace grammar
