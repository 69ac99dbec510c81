// The fast parser's statement sink: giving up at a statement, the root's events, and each
// statement read walked, handed over to the walk ahead, or forgotten.
#include "pkg/metadata/grammar/fast_parser/parser.h"

namespace grammar {
namespace fastparse {

bool Parser::giveUp() {
  errorAtStart_ = !resumed_ && statementToken_ == 0;
  errorFirst_ = tree_.token(statementToken_);
  if (statementToken_ > 0) errorBefore_ = tree_.token(statementToken_ - 1);
  if (ahead_ != nullptr) {
    tree_.ForgetBefore(statementNode_, 0);
    if (tree_.size() > 1) ahead_->HandOver(tree_, statementToken_);
  } else if (stream_) {
    notify([&](TeradataStatementListener& walker) { WalkRange(tree_, walker, 1, statementNode_); });
  }
  return false;
}

void Parser::enterRoot() {
  open(Rule::Program);
  if (!resumed_) notify([&](TeradataStatementListener& walker) { EnterNode(tree_, walker, 0); });
  if (walker_ == nullptr) ahead_ = nullptr;
}

// A statement is read (its ';' too): it is walked, or handed over.
void Parser::statementDone() {
  // The token before the next statement stays: the root's last token may be that one.
  if (ahead_ != nullptr) {
    if (tree_.size() >= batchNodes_) ahead_->HandOver(tree_, pos_ - 1);
  } else if (stream_) {
    notify([&](TeradataStatementListener& walker) { WalkRange(tree_, walker, 1, tree_.size()); });
    tree_.ForgetBefore(1, pos_ - 1);
  }
}

void Parser::leaveRoot() {
  if (ahead_ != nullptr) {
    if (tree_.size() > 1) ahead_->HandOver(tree_, pos_ - 1);
    if (std::exception_ptr failure = ahead_->Finish()) {
      walkFailure_ = failure;
      walker_ = nullptr;
    }
  }
  close();
  if (!resumed_) notify([&](TeradataStatementListener& walker) { ExitNode(tree_, walker, 0); });
}

}  // namespace fastparse
}  // namespace grammar
