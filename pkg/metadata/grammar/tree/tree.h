// The parse tree of one script, independent of the parser that built it: a flat pre-order array of
// rule, terminal and error nodes over the token array. Both the fast parser and the adapter from
// the generated parser build it with OpenRule / AddTerminal / CloseRule; the listener reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/vocabulary/rules.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

enum class NodeKind : uint8_t {
  kRule,
  kTerminal,  // a token the rule matched
  kError,     // a token that error recovery consumed
  kConjured,  // a token that error recovery assumed missing; its text is e.g. "<missing ')'>"
};

struct Node {
  int32_t parent = -1;  // node index; -1 for a root
  int32_t end = 0;      // one past the last node of this node's subtree
  /// Rule: its first token. Terminal and error: the token. Conjured: index into the tree's
  /// conjured tokens.
  int32_t token = -1;
  /// Rule: its last token (inclusive); below `token` for a rule that matched nothing, -1 when no
  /// token stands before the rule.
  int32_t lastToken = -1;
  Rule rule = Rule::Program;  // rule nodes only
  NodeKind kind = NodeKind::kRule;
  uint8_t flags = 0;  // rule nodes only: kJoinOperators
};

/// A rule node's flag: in its text as the table builder forms it, two operator tokens that touch
/// stand for one operator (>= <= <> != ^= ||). The lenient reading sets it on what it reads in a
/// widened form; the grammar's own readings never do.
inline constexpr uint8_t kJoinOperators = 1;

class Context;

class Tree {
 public:
  /// The tree refers to `source` (which must outlive it) and owns the token array of all
  /// channels, indexed by Token::index.
  Tree(std::string_view source, std::vector<Token> tokens);

  /// Room for `nodes` nodes, for a builder that can estimate how many it will add: the node array
  /// of a large script is then neither copied as it grows nor touched before it is filled.
  void Reserve(size_t nodes) { nodes_.reserve(nodes); }

  // Building, in input order. A rule stays open until its CloseRule; nodes added meanwhile are
  // its descendants.
  // (Inline: the parsers call them for every node of a script.)
  int32_t OpenRule(Rule rule, int32_t firstToken) {
    Node node;
    node.kind = NodeKind::kRule;
    node.rule = rule;
    node.token = firstToken;
    const int32_t index = add(node);
    open_.push_back(index);
    return index;
  }
  void CloseRule(int32_t lastToken) {
    if (open_.empty()) return;
    Node& node = nodes_[static_cast<size_t>(open_.back())];
    node.lastToken = lastToken;
    node.end = static_cast<int32_t>(nodes_.size());
    open_.pop_back();
  }
  /// Whether tokens get nodes of their own (the default). A tree without has rule nodes only:
  /// the leaves of a rule are then the tokens of its range, all of them matched (see
  /// ForEachLeaf). Only a parse without errors builds such a tree, for a listener that visits
  /// no terminal and reads no rule's children.
  void SetLeafNodes(bool leafNodes) { leafNodes_ = leafNodes; }
  bool LeafNodes() const { return leafNodes_; }
  /// Sets `flags` on the rule node `index`.
  void SetFlags(int32_t index, uint8_t flags) { nodes_[static_cast<size_t>(index)].flags = flags; }
  void AddTerminal(int32_t token) {
    Node node;
    node.kind = NodeKind::kTerminal;
    node.token = token;
    add(node);
  }
  void AddError(int32_t token);
  /// How many rules are open.
  size_t OpenDepth() const { return open_.size(); }
  /// Takes back what was built since the tree had `nodes` nodes and `openDepth` open rules: a
  /// parser that tries one reading and falls back to another.
  void DropFrom(int32_t nodes, size_t openDepth) {
    nodes_.resize(static_cast<size_t>(nodes));
    open_.resize(openDepth);
  }
  /// A token that error recovery assumed: it has no place in the token array, so the tree keeps
  /// the token (type, line, column; start and stop -1) and its text.
  void AddConjured(const Token& token, std::string text);

  int32_t size() const { return static_cast<int32_t>(nodes_.size()); }
  bool empty() const { return nodes_.empty(); }
  const Node& node(int32_t index) const { return nodes_[static_cast<size_t>(index)]; }
  const std::vector<Node>& nodes() const { return nodes_; }
  /// The tokens the tree holds: all of them, or for a streamed parse those from the current
  /// statement on (see ForgetBefore).
  const std::vector<Token>& tokens() const { return tokens_; }
  /// The token of index `i` of the whole stream of parsed tokens.
  const Token& token(int32_t i) const {
    return i < tokenBase_ ? firstToken_ : tokens_[static_cast<size_t>(i - tokenBase_)];
  }

  // Streaming: a parser that reads statement by statement appends tokens as it reads them and,
  // once a statement is done with, drops its nodes and tokens. Token indices stay those of the
  // whole stream; the first token stays known for the root that starts with it.
  /// A new last token, to be filled in by the caller.
  Token& NewToken() { return tokens_.emplace_back(); }
  /// One past the index of the last token appended.
  int32_t tokenEnd() const { return tokenBase_ + static_cast<int32_t>(tokens_.size()); }
  /// For a tree over a stretch of the stream: the token array given holds the tokens from stream
  /// index `base` on; an index below it gives `before` (as a streamed tree gives its first).
  void SetTokenBase(int32_t base, const Token& before) {
    tokenBase_ = base;
    firstToken_ = before;
  }
  /// Keeps the first `keepNodes` nodes and the tokens from `firstKeptToken` on.
  void ForgetBefore(int32_t keepNodes, int32_t firstKeptToken);
  /// Gives `to` this tree as it is (whatever `to` held is dropped, its storage reused here) and
  /// keeps the root and the tokens from `firstKeptToken` on, as ForgetBefore(1, ...) would: a
  /// streaming parser hands read statements to another thread to walk without copying them.
  void HandOver(Tree& to, int32_t firstKeptToken);
  std::string_view source() const { return source_; }

  /// The root of the tree (node 0); only meaningful when the tree is not empty.
  Context Root() const;
  Context At(int32_t index) const;

  /// The token of a terminal, error or conjured node.
  const Token& TokenOf(int32_t index) const;
  /// The text of a terminal, error or conjured node as written ("<EOF>" for the end of input).
  std::string_view LeafText(int32_t index) const;
  /// The texts of all leaves below the node joined with nothing between them; a leaf's own text.
  std::string Text(int32_t index) const;
  /// Calls `f(kind, text)` for each leaf below the rule node `index`, in input order.
  template <typename F>
  void ForEachLeaf(int32_t index, F&& f) const {
    const Node& n = node(index);
    if (!leafNodes_) {
      for (int32_t t = n.token; t <= n.lastToken; ++t)
        f(NodeKind::kTerminal, token(t).text(source_));
      return;
    }
    // The subtree is the stretch of nodes after the rule node, so its leaves come in input order.
    for (int32_t i = index + 1; i < n.end; ++i) {
      const NodeKind kind = nodes_[static_cast<size_t>(i)].kind;
      if (kind != NodeKind::kRule) f(kind, LeafText(i));
    }
  }
  /// The same text without a copy where the leaves stand side by side in the source (a name, a
  /// type written without spaces); otherwise built in `scratch`. Valid until `scratch` changes.
  std::string_view TextView(int32_t index, std::string& scratch) const;
  /// Code-point index of the node's first character; -1 where there is none.
  int64_t StartIndex(int32_t index) const;
  /// Code-point index of the node's last character (inclusive); -1 where there is none.
  int64_t StopIndex(int32_t index) const;

 private:
  int32_t add(Node node) {
    node.parent = open_.empty() ? -1 : open_.back();
    const auto index = static_cast<int32_t>(nodes_.size());
    node.end = index + 1;
    nodes_.push_back(node);
    return index;
  }

  std::string_view source_;
  std::vector<Token> tokens_;
  int32_t tokenBase_ = 0;  // stream index of tokens_[0]
  Token firstToken_;       // token 0, once it was dropped
  std::vector<Node> nodes_;
  std::vector<int32_t> open_;  // the rules being built, innermost last
  std::vector<Token> conjured_;
  std::vector<std::string> conjuredText_;
  bool leafNodes_ = true;
};

/// A handle on one node of a tree, as the listener receives it. Cheap to copy; valid as long as
/// the tree object stays where it is (moving the tree invalidates handles). A default-made or
/// not-found handle is empty (false).
class Context {
 public:
  Context() = default;
  Context(const Tree* tree, int32_t index) : tree_(tree), index_(index) {}

  explicit operator bool() const { return tree_ != nullptr && index_ >= 0; }
  const Tree& tree() const { return *tree_; }
  int32_t index() const { return index_; }
  const Node& node() const { return tree_->node(index_); }

  NodeKind kind() const { return node().kind; }
  bool IsRule() const { return kind() == NodeKind::kRule; }
  bool IsError() const { return kind() == NodeKind::kError || kind() == NodeKind::kConjured; }
  Rule rule() const { return node().rule; }
  /// Whether two operator tokens that touch stand for one in the text the table builder forms.
  bool JoinsOperators() const { return (node().flags & kJoinOperators) != 0; }

  std::string GetText() const { return tree_->Text(index_); }
  std::string_view GetText(std::string& scratch) const { return tree_->TextView(index_, scratch); }
  int64_t StartIndex() const { return tree_->StartIndex(index_); }
  int64_t StopIndex() const { return tree_->StopIndex(index_); }
  /// The rule's first token, or the leaf's own token.
  const Token& GetStart() const;
  /// The rule's last token, or the leaf's own token; for a rule that matched nothing this is the
  /// token before it, or the rule's first token where there is none before.
  const Token& GetStop() const;
  /// Terminal, error and conjured nodes only.
  const Token& GetSymbol() const { return tree_->TokenOf(index_); }

  Context Parent() const;
  // ChildCount, Child(i), Terminal and Children count tokens among the children: on a tree
  // without leaf nodes (Tree::LeafNodes) they throw std::logic_error rather than miss them.
  int32_t ChildCount() const;
  /// The i-th child of any kind, or an empty handle.
  Context Child(int32_t i) const;
  /// The i-th child that is an application of `rule`, or an empty handle. Any tree.
  Context Child(Rule rule, int32_t i = 0) const;
  /// The i-th terminal child of the token type, or an empty handle.
  Context Terminal(int32_t tokenType, int32_t i = 0) const;
  std::vector<Context> Children() const;

 private:
  const Tree* tree_ = nullptr;
  int32_t index_ = -1;
};

}  // namespace grammar
