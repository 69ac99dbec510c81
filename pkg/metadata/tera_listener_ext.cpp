// teraListener: extension annotations. Each key=value pair goes to the table begun last, which
// records and routes it (Table::extendKeyVal).
#include <string>

#include "pkg/metadata/key_hints.h"
#include "pkg/metadata/tera_listener.h"
#include "pkg/metadata/tera_listener_messages.h"

namespace metadata {

void teraListener::EnterExtend_statement(grammar::Extend_statementContext node) {
  ctxBeforeExtend_ = ctx_;
  ctx_ = StatementContext::kExtend;
  // After a table left out (lenient reading): counted, not applied.
  if (lenient_) lenient_->BeginAnnotation(node.GetStart().line);
}

void teraListener::ExitExtend_statement(grammar::Extend_statementContext) {
  // An annotation may stand between two columns; the columns after it belong to the same
  // CREATE TABLE statement.
  ctx_ = ctxBeforeExtend_;
  if (lenient_) lenient_->EndAnnotation();
}

void teraListener::EnterExtend_key(grammar::Extend_keyContext node) {
  if (lenient_ && lenient_->InDroppedAnnotation()) return;
  parsedKey_ = node.GetText();
  parsedKeyLine_ = node.GetStart().line;
}

void teraListener::EnterExtend_val(grammar::Extend_valContext node) {
  if (lenient_ && lenient_->InDroppedAnnotation()) return;
  const std::string value = node.GetText();
  ombrix::Error e;
  if (parsedTable_ == nullptr) {
    // Nothing to apply the pair to; report it and go on, so every problem is reported.
    e = ombrix::Errorf(kErrPairBeforeTable, parsedKey_, value);
  } else {
    e = parsedTable_->extendKeyVal(parsedKey_, value);
  }
  e = ombrix::Annotate(std::move(e), "");
  if (!e) return;
  addError(std::move(e));
  if (auto hint = HintForKey(parsedKey_, parsedKeyLine_)) hints_.push_back(std::move(*hint));
}

}  // namespace metadata
