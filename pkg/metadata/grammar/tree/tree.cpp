/*
 * Stores a parse tree as a flat preorder array of nodes beside its tokens, and implements the
 * Context handles that move about in it. A node's first child is at index + 1 and its next sibling
 * at the child's `end`, so walks over children skip whole subtrees. Tokens can be dropped from the
 * front while their numbers stay the same, with tokenBase_ holding the number of the first one
 * kept. Conjured tokens and their texts live in arrays of their own.
 */
#include "pkg/metadata/grammar/tree/tree.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace grammar {

Tree::Tree(std::string_view source, std::vector<Token> tokens)
    : source_(source), tokens_(std::move(tokens)) {}

void Tree::AddError(int32_t token) {
  Node node;
  node.kind = NodeKind::kError;
  node.token = token;
  add(node);
}

void Tree::AddConjured(const Token& token, std::string text) {
  Node node;
  node.kind = NodeKind::kConjured;
  // Here `token` is an index into conjured_, not a stream token number, so readers must check the
  // kind first. The two arrays grow together, and one index serves both.
  node.token = static_cast<int32_t>(conjured_.size());
  conjured_.push_back(token);
  conjuredText_.push_back(std::move(text));
  add(node);
}

// Keeps the first keepNodes nodes and the tokens from firstKeptToken on. With tokenBase_ 10 and
// tokens 10 to 15, a firstKeptToken of 13 drops three and moves the base to 13; one of 20 drops
// all six and moves it only to 16.
void Tree::ForgetBefore(int32_t keepNodes, int32_t firstKeptToken) {
  if (static_cast<size_t>(keepNodes) < nodes_.size()) nodes_.resize(static_cast<size_t>(keepNodes));
  if (firstKeptToken <= tokenBase_) return;
  // Saved at the first drop only: later, the front is no longer the stream's first token.
  if (tokenBase_ == 0 && !tokens_.empty()) firstToken_ = tokens_.front();
  auto drop = std::min(static_cast<size_t>(firstKeptToken - tokenBase_), tokens_.size());
  tokens_.erase(tokens_.begin(), tokens_.begin() + static_cast<std::ptrdiff_t>(drop));
  tokenBase_ += static_cast<int32_t>(drop);
}

// Gives `to` the full contents and leaves this tree with its root node and the tokens from
// firstKeptToken on. With tokens 0 to 9 and firstKeptToken 7, `to` holds all ten at base 0 and
// this tree keeps 7 to 9 at base 7. What `to` held before is discarded, and `to` must be another
// tree, or the clearing below would empty both.
void Tree::HandOver(Tree& to, int32_t firstKeptToken) {
  to.source_ = source_;
  to.leafNodes_ = leafNodes_;
  to.tokenBase_ = tokenBase_;
  to.firstToken_ = firstToken_;
  std::swap(nodes_, to.nodes_);
  std::swap(tokens_, to.tokens_);
  std::swap(conjured_, to.conjured_);
  std::swap(conjuredText_, to.conjuredText_);
  conjured_.clear();
  conjuredText_.clear();
  nodes_.clear();
  if (!to.nodes_.empty()) nodes_.push_back(to.nodes_.front());
  tokens_.clear();
  if (firstKeptToken <= tokenBase_) {
    // These are copied, not moved, so the kept tokens exist in both trees.
    tokens_.assign(to.tokens_.begin(), to.tokens_.end());
    return;
  }
  if (tokenBase_ == 0 && !to.tokens_.empty()) firstToken_ = to.tokens_.front();
  const auto drop = std::min(static_cast<size_t>(firstKeptToken - tokenBase_), to.tokens_.size());
  tokens_.assign(to.tokens_.begin() + static_cast<std::ptrdiff_t>(drop), to.tokens_.end());
  tokenBase_ += static_cast<int32_t>(drop);
}

Context Tree::Root() const { return Context(this, 0); }

Context Tree::At(int32_t index) const { return Context(this, index); }

const Token& Tree::TokenOf(int32_t index) const {
  const Node& n = node(index);
  if (n.kind == NodeKind::kConjured) return conjured_[static_cast<size_t>(n.token)];
  return token(n.token);
}

std::string_view Tree::LeafText(int32_t index) const {
  const Node& n = node(index);
  if (n.kind == NodeKind::kConjured) return conjuredText_[static_cast<size_t>(n.token)];
  return token(n.token).text(source_);
}

std::string Tree::Text(int32_t index) const {
  std::string scratch;
  return std::string(TextView(index, scratch));
}

// Returns a view of the source when the leaves touch, and builds the text in `scratch` only at the
// first gap. For "a.b c" the view grows to "a.b"; c does not start where it ends, so scratch
// becomes "a.b" and then "a.bc". The result may point into `scratch`, which must then outlive it
// unchanged.
std::string_view Tree::TextView(int32_t index, std::string& scratch) const {
  if (node(index).kind != NodeKind::kRule) return LeafText(index);
  std::string_view joined;
  bool inScratch = false;
  ForEachLeaf(index, [&](NodeKind, std::string_view leaf) {
    if (leaf.empty()) return;
    if (joined.empty()) {
      joined = leaf;
    } else if (!inScratch && joined.data() + joined.size() == leaf.data()) {
      joined = std::string_view(joined.data(), joined.size() + leaf.size());
    } else {
      if (!inScratch) {
        scratch.assign(joined);
        inScratch = true;
      }
      scratch.append(leaf);
    }
  });
  return inScratch ? std::string_view(scratch) : joined;
}

int64_t Tree::StartIndex(int32_t index) const {
  const Node& n = node(index);
  if (n.kind != NodeKind::kRule) return TokenOf(index).start;
  if (n.token < 0) return -1;
  return token(n.token).start;
}

int64_t Tree::StopIndex(int32_t index) const {
  const Node& n = node(index);
  if (n.kind != NodeKind::kRule) return TokenOf(index).stop;
  if (n.lastToken < 0) return -1;
  return token(n.lastToken).stop;
}

const Token& Context::GetStart() const {
  const Node& n = node();
  if (n.kind != NodeKind::kRule) return tree_->TokenOf(index_);
  return tree_->token(n.token);
}

const Token& Context::GetStop() const {
  const Node& n = node();
  if (n.kind != NodeKind::kRule) return tree_->TokenOf(index_);
  // A rule without a last token answers with its first one here, whereas StopIndex gives -1.
  int32_t last = n.lastToken >= 0 ? n.lastToken : n.token;
  return tree_->token(last);
}

namespace {

// A tree without leaf nodes has its rules' children only: a count or an index over all of a
// node's children, or a search for a token among them, would quietly find too little there.
void requireLeafNodes(const Tree& tree, const char* operation) {
  if (!tree.LeafNodes()) {
    throw std::logic_error(std::string(operation) +
                           " needs a tree with a node for each token; this tree has rule nodes "
                           "only (read the rule's tokens or Tree::ForEachLeaf instead)");
  }
}

}  // namespace

Context Context::Parent() const {
  int32_t parent = node().parent;
  return parent < 0 ? Context() : Context(tree_, parent);
}

int32_t Context::ChildCount() const {
  requireLeafNodes(*tree_, "Context::ChildCount");
  int32_t count = 0;
  int32_t end = node().end;
  for (int32_t c = index_ + 1; c < end; c = tree_->node(c).end) ++count;
  return count;
}

// Counts from 0 and walks from the first child each time, so Children() is cheaper for visiting
// them all. An index past the end gives an empty Context.
Context Context::Child(int32_t i) const {
  requireLeafNodes(*tree_, "Context::Child");
  int32_t end = node().end;
  for (int32_t c = index_ + 1; c < end; c = tree_->node(c).end) {
    if (i-- == 0) return Context(tree_, c);
  }
  return Context();
}

// Needs no leaf nodes, since it looks for rules only. `i` drops only on a match: among children A,
// B, A, asking for A with i = 1 passes the first A and returns the second.
Context Context::Child(Rule rule, int32_t i) const {
  int32_t end = node().end;
  for (int32_t c = index_ + 1; c < end; c = tree_->node(c).end) {
    const Node& child = tree_->node(c);
    if (child.kind == NodeKind::kRule && child.rule == rule && i-- == 0) return Context(tree_, c);
  }
  return Context();
}

Context Context::Terminal(int32_t tokenType, int32_t i) const {
  requireLeafNodes(*tree_, "Context::Terminal");
  int32_t end = node().end;
  for (int32_t c = index_ + 1; c < end; c = tree_->node(c).end) {
    const Node& child = tree_->node(c);
    // Error and conjured leaves do not match, even when their token has the type sought.
    if (child.kind == NodeKind::kTerminal && tree_->TokenOf(c).type == tokenType && i-- == 0) {
      return Context(tree_, c);
    }
  }
  return Context();
}

std::vector<Context> Context::Children() const {
  requireLeafNodes(*tree_, "Context::Children");
  std::vector<Context> children;
  int32_t end = node().end;
  for (int32_t c = index_ + 1; c < end; c = tree_->node(c).end) children.emplace_back(tree_, c);
  return children;
}

}  // namespace grammar
