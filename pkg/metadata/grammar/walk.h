// The depth-first walk of a parse tree with a listener: on a rule node EnterEveryRule and its
// Enter operation, then its children in input order, then its Exit operation and ExitEveryRule;
// VisitTerminal for a token, VisitErrorNode for an error node.
#pragma once

#include "pkg/metadata/grammar/listener.h"
#include "pkg/metadata/grammar/tree.h"

namespace grammar {

/// Walks the whole tree. Iterative: the depth of the tree costs no stack. An exception thrown by
/// the listener leaves the walk where it was.
void Walk(const Tree& tree, TeradataStatementListener& listener);

}  // namespace grammar
