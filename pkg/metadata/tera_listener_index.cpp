// teraListener: the primary index of a table (UNIQUE, name, columns, partitioning). Secondary
// indexes leave no trace.
#include <string>

#include "pkg/metadata/tera_listener.h"
#include "pkg/metadata/tera_listener_messages.h"

namespace metadata {

namespace {
// Whether `next`, right after `before` in the script, makes one operator with it: >= <= <> != ^=
// ||.
bool joinsAsOperator(std::string_view before, std::string_view next) {
  if (before.size() != 1 || next.size() != 1 || before.data() + 1 != next.data()) return false;
  const char a = before[0];
  const char b = next[0];
  return (b == '=' && (a == '<' || a == '>' || a == '!' || a == '^')) || (a == '<' && b == '>') ||
         (a == '|' && b == '|');
}

// Most partition clauses have fewer tokens than this.
constexpr size_t kPartitionTokens = 20;
}  // namespace

void teraListener::EnterPrimary_index(grammar::Primary_indexContext) {
  ctx_ = StatementContext::kPrimaryIndex;
}

void teraListener::ExitPrimary_index(grammar::Primary_indexContext) {
  ctx_ = StatementContext::kCreate;
}

void teraListener::EnterUpi_index(grammar::Upi_indexContext) {
  if (parsedTable_ != nullptr) parsedTable_->PIIsUPI = true;
}

void teraListener::EnterPrimary_index_name(grammar::Primary_index_nameContext node) {
  if (parsedTable_ != nullptr) parsedTable_->PIName = nameText(node);
}

void teraListener::EnterIndex_column(grammar::Index_columnContext node) {
  // Columns of secondary indexes and of their ORDER BY arrive in "ctxCreate".
  if (ctx_ != StatementContext::kPrimaryIndex || parsedTable_ == nullptr) return;
  const std::string_view name = nameText(node);
  if (parsedTable_->PIIsUPI) {
    // UNIQUE comes before the column list, and the columns before the indexes.
    auto [column, findErr] = parsedTable_->FindColumn(name);
    if (column != nullptr) {
      column->ColumnExt->Primary = true;
    } else {
      problem(ombrix::Annotate(findErr, kMsgUpiColumnNotFound));
    }
  }
  parsedTable_->PIColumns.push_back(texts_.Get(name));
}

void teraListener::EnterIndex_partitions(grammar::Index_partitionsContext) {
  ctxBeforePartition_ = ctx_;
  ctx_ = StatementContext::kIndexPartition;
  partitions_.clear();
  partitions_.reserve(kPartitionTokens);
}

void teraListener::ExitIndex_partitions(grammar::Index_partitionsContext node) {
  ctx_ = ctxBeforePartition_;
  // The clause's tokens are the leaves of its subtree, in input order (no rule inside it changes
  // the context). Taken here, so that the walk need not visit every token of the script.
  const bool join = node.JoinsOperators();
  node.tree().ForEachLeaf(node.index(), [&](grammar::NodeKind kind, std::string_view text) {
    if (kind != grammar::NodeKind::kTerminal) return;
    if (join && !partitions_.empty() && joinsAsOperator(partitions_.back(), text)) {
      partitions_.back() = std::string_view(partitions_.back().data(), 2);
      return;
    }
    partitions_.push_back(text);
  });
  if (parsedTable_ == nullptr) return;
  // Re-spaced: one blank between tokens, whatever the script had between them.
  std::string partitions;
  for (size_t i = 0; i < partitions_.size(); ++i) {
    if (i > 0) partitions.push_back(' ');
    partitions.append(partitions_[i]);
  }
  parsedTable_->PIPartitions = partitions;
}

}  // namespace metadata
