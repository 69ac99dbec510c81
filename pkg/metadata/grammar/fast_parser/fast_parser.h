// The hand-written recursive-descent parser of the TeradataStatement grammar: for every script the
// generated parser reads without a message it builds the very same grammar::Tree, much faster,
// and at its first problem (a token that fits nothing, a lexer error it has read) it gives up, so
// that the diagnostic parse can report the script's errors and recover.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "pkg/metadata/grammar/fast_parser/lenient.h"
#include "pkg/metadata/grammar/outcome.h"
#include "pkg/metadata/grammar/tree/tree.h"
#include "pkg/metadata/grammar/vocabulary/token.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {

/// Whether a token of this type can begin a statement of `program`.
inline bool IsStatementStart(int32_t type) {
  switch (type) {
    case KW_CREATE:
    case KW_NONTEMPORAL:
    case KW_DATABASE:
    case KW_COLLECT:
    case KW_COMMENT:
    case EXTEND_START:
    case LINE_EXTEND_START:
      return true;
    default:
      return false;
  }
}

/// The outcome of a whole-tree parse. Not ok when the parser gave up; the tree is then empty and
/// the script has a syntax error. The stop is set when ok.
struct FastParse : ParseOutcome {
  explicit FastParse(std::string_view source) : tree(source, {}) {}

  /// The tree of `program`. It holds the tokens of the default channel only (node token fields
  /// index that array; Token::index keeps the position in the stream of all channels).
  Tree tree;
};

/// How a statement-by-statement parse walks what it read. A script of at least `walkAheadFrom`
/// bytes is walked on a second thread, in batches of about `batchNodes` nodes, while the parse
/// reads on; a smaller one on the parsing thread, statement by statement. The listener sees the
/// same events in the same order either way, from one thread at a time.
struct WalkOptions {
  size_t walkAheadFrom = size_t{1} << 20;
  int32_t batchNodes = 1 << 14;
  /// Whether the walked tree has a node for each token (see Tree::SetLeafNodes). A listener
  /// that visits no terminal and reads no rule's children (only texts, tokens and
  /// Tree::ForEachLeaf) may go without: the parse and the walk then have far fewer nodes.
  bool leafNodes = true;
};

/// Where a statement-by-statement parse takes over from the generated parser (see handover.h):
/// at the first token of a statement, with the token before it, and with the lexer errors before
/// a position already reported (those are passed over, not given up on).
struct ResumePoint {
  Token first;   // of the default channel
  Token before;  // the default-channel token before `first`
  /// Lexer errors at a position (line, column) before this one were reported already.
  int32_t reportedLine = 0;
  int32_t reportedColumn = 0;
};

/// The outcome of a statement-by-statement parse: as FastParse, without the tree. The walk
/// failure is what the listener threw, whether or not the script parses to its end.
struct FastStream : ParseOutcome {
  /// When ok: the last token `program` matched (the root's last token; the resume point's
  /// `before` when a resumed parse matched none).
  Token lastToken;
  /// When not ok: the statement that holds the first error. The parse stopped there; the
  /// statements before it were walked (the root entered, when the parse began at the start),
  /// nothing of it or after it. `errorAtStart`: it is the first statement of a parse that began
  /// at the start of the script (its first token may be unreadable); otherwise `errorFirst` is
  /// its first token and `errorBefore` the default-channel token before it.
  bool errorAtStart = false;
  Token errorFirst;
  Token errorBefore;
};

class TeradataStatementListener;

class FastParser {
 public:
  /// `source` (UTF-8) must outlive the parser and its result.
  explicit FastParser(std::string_view source) : source_(source) {}

  /// Parses the whole text from the start rule `program`. Uses no recursion whose depth grows
  /// with the input, so it runs on any thread. With `lenient`, reads the script the lenient
  /// way (see ParseStatements) and reports there what it passed over.
  FastParse Parse(LenientReport* lenient = nullptr);

  /// Parses the same way, statement by statement, keeping only the statement being read, so the
  /// memory needed does not grow with the script. With a listener, each statement is walked as
  /// soon as it is read, with the events a walk of Parse's tree gives. The root is entered before
  /// the first statement is read, so its last token is not known then (GetStop gives its first),
  /// and its children are not all there while statements are walked; it is left after the last
  /// one, on the calling thread. So a
  /// listener sees a script's statements before the parse knows whether the script parses to its
  /// end: when `ok` comes back false, what it built is to be thrown away. An exception of the
  /// listener does not end the parse: it is kept in `walkFailure`, the listener is not called
  /// again, and the parse reads on, so that `ok` still tells whether the whole script parses.
  ///
  /// With `lenient`, the script is read the lenient way: as a sequence of statements, each read
  /// by the grammar where it can be, else by the widened CREATE TABLE and COMMENT forms, else
  /// skipped; what was passed over goes to `*lenient`. The tree holds the grammar's rules only
  /// (what the widened forms read beyond them has no rule node), the lexer reads every
  /// character, and the parse never gives up: `ok` is true at the end of the input. A statement
  /// that the grammar reads, followed by a statement boundary, gives the tree it gives without
  /// `lenient`.
  FastStream ParseStatements(TeradataStatementListener* listener, WalkOptions options = {},
                             LenientReport* lenient = nullptr);
  /// The same from `resume` on, after the generated parser has read up to there: the root is
  /// neither entered nor left (the caller does both), and lexer errors before the resume point's
  /// position are passed over.
  FastStream ParseStatements(TeradataStatementListener* listener, WalkOptions options,
                             const ResumePoint& resume);

 private:
  FastStream parseStatements(TeradataStatementListener* listener, WalkOptions options,
                             const ResumePoint* resume, LenientReport* lenient);

  std::string_view source_;
};

}  // namespace grammar
