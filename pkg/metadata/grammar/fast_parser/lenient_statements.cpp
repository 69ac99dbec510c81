// The lenient reading of the fast parser, its statements: what a statement is, how far it goes,
// and what is skipped and counted. Read with docs/lenient.md, which lists what it accepts.
//
// The script is a sequence of statements. At each one the grammar is tried first: a statement
// the grammar reads, followed by a statement boundary, gives exactly the tree the strict parse
// gives. Otherwise the widened CREATE TABLE or COMMENT forms are tried; they build the rule nodes
// of the grammar for what fits the record and consume the rest as plain tokens of the enclosing
// rule. Whatever is still not read is skipped to its statement's end and counted.
#include "pkg/metadata/grammar/fast_parser/lenient_parser.h"

namespace grammar {
namespace fastparse {

const Token& LenientParser::tokenAhead(int32_t k) {
  la(k);
  int32_t i = pos_ + k - 1;
  if (eof_ && i > last_) i = last_;
  return tree_.token(i);
}

bool LenientParser::wordAt(int32_t k, std::string_view upper) {
  return isWord(la(k)) && equalsUpper(tokenAhead(k).text(tree_.source()), upper);
}

std::string LenientParser::upperWord(int32_t k) {
  if (!isWord(la(k))) return {};
  return casemap::AsciiUpper(tokenAhead(k).text(tree_.source()));
}

bool LenientParser::firstOnLine(int32_t index) {
  return index == 0 || tree_.token(index).line > tree_.token(index - 1).line;
}

// A token passed over outside any statement: no node.
void LenientParser::skip() {
  if (la1() == kEOF) return;
  ++pos_;
  ensure(pos_);
}

// A token read inside a statement without a rule of its own: a leaf of the rule being built.
void LenientParser::eat() {
  if (la1() != kEOF) terminal();
}

// ('.' lenient_word)?: the rest of a qualified name, when it follows.
bool LenientParser::eatQualifier() {
  if (la1() != DOT || !isWord(la(2))) return false;
  eat();
  eat();
  return true;
}

// A bracketed group, nested brackets included, as leaves; false when it does not close before
// the statement ends. CREATE begins a statement wherever it stands: no group holds it.
bool LenientParser::eatGroup() {
  if (la1() != LPAREN) return fail();
  int depth = 0;
  do {
    const int32_t t = la1();
    if (t == kEOF || t == SEMICOLON || t == KW_CREATE) return fail();
    if (t == LPAREN) ++depth;
    if (t == RPAREN) --depth;
    eat();
  } while (depth > 0);
  return true;
}

// A statement is read: its optional ';', then as statementDone.
void LenientParser::statementRead() {
  if (la1() == SEMICOLON) terminal();
  statementDone();
}

bool LenientParser::Program() {
  ensure(pos_);
  enterRoot();
  while (la1() != kEOF) {
    const int32_t t = la1();
    if (t == SEMICOLON) {  // an empty statement
      skip();
      passedOver();
      continue;
    }
    if (isExtendStart(t)) {
      lenientAnnotation();
      continue;
    }
    if (IsStatementStart(t)) {
      const Mark start = mark();
      // Nothing goes on with a DATABASE or COMMENT statement: a line after it that begins no
      // statement (notes, pasted output) ends it as well.
      if (statement(t) &&
          (statementEnds() || ((t == KW_DATABASE || t == KW_COMMENT) && firstOnLine(pos_))) &&
          !holdsAnotherStatement(start.pos)) {
        if (t == KW_CREATE || t == KW_NONTEMPORAL) dropAnnotations_ = false;
        statementRead();
        continue;
      }
      rewind(start);
    }
    lenientOther();
  }
  leaveRoot();
  report_.guardsTaken = lexer_.strayOpenerCount() + statementGuards_;
  report_.inComments.count = lexer_.tablesInComments();
  report_.inComments.firstLine = lexer_.firstTableInComment();
  return true;
}

// Whether the statement read from token `from` to the current one holds a ';' or a CREATE
// after its first token: the grammar's partitioning takes any token inside its brackets, and
// read leniently, a statement never holds another.
bool LenientParser::holdsAnotherStatement(int32_t from) { return anotherStatementAt(from) >= 0; }

// The first ';' or CREATE after token `from` and before the current one, or -1.
int32_t LenientParser::anotherStatementAt(int32_t from) {
  if (!report_.guards) return -1;
  // NONTEMPORAL CREATE: the CREATE is the statement's own.
  const int32_t first = tree_.token(from).type == KW_NONTEMPORAL ? from + 2 : from + 1;
  for (int32_t i = first; i < pos_; ++i) {
    const int32_t t = tree_.token(i).type;
    if (t == SEMICOLON || t == KW_CREATE) {
      ++statementGuards_;
      return i;
    }
  }
  return -1;
}

// After tokens were passed over between statements: those no statement still needs are
// forgotten, so that long stretches of skipped statements take no memory.
void LenientParser::passedOver() {
  if (!stream_) return;
  if (ahead_ == nullptr || tree_.size() == 1) {
    tree_.ForgetBefore(tree_.size(), pos_ - 1);
  } else if (static_cast<int32_t>(tree_.tokens().size()) >= batchNodes_) {
    ahead_->HandOver(tree_, pos_ - 1);
  }
}

// Whether a statement may end before the current token: ';', the end, a token that begins a
// statement of the grammar, or a line that begins another statement.
bool LenientParser::statementEnds() {
  const int32_t t = la1();
  return t == SEMICOLON || t == kEOF || IsStatementStart(t) || startsStatementOnNewLine(false);
}

bool LenientParser::startsStatementOnNewLine(bool queries) {
  if (!firstOnLine(pos_)) return false;
  const int32_t t = la1();
  // CREATE TABLE on a line of a GRANT's list of rights is one of them.
  if (t == KW_CREATE && tableRightAhead()) return false;
  if (IsStatementStart(t)) return true;
  if (t == DOT) return isWord(la(2)) && tokenAhead(2).start == tokenAhead(1).start + 1;
  if (isWord(t)) {
    const std::string_view word = tokenAhead(1).text(tree_.source());
    if (isOneOf(word, kStrongStarts) || (!queries && isOneOf(word, kQueryStarts))) return true;
  }
  // A table whose CREATE words a stray character cut (CRE(ATE TABLE t, "CREATE TABLE t).
  return strayInTableAhead() >= 0;
}

// The kind of the statement at the current token, read from its first words.
LenientParser::Kind LenientParser::classify() {
  Kind kind;
  if (la1() == DOT && isWord(la(2))) {
    kind.name = "BTEQ command";
    kind.bteq = true;
    return kind;
  }
  int32_t k = 1;
  std::string first = firstWord(&k);
  // A table only where the statement begins with [NONTEMPORAL] CREATE, not after LOCKING.
  const bool atStart = k == 1 || (k == 2 && la1() == KW_NONTEMPORAL);
  if (first == "CREATE" && atStart && tableAhead()) {
    kind.name = "CREATE TABLE";
    kind.table = true;
    kind.queries = false;
    return kind;
  }
  if (first == "CREATE" || first == "REPLACE") {
    classifyCreate(first, k, atStart, kind);
    return kind;
  }
  if (first == "COMMENT") {
    kind.name = "COMMENT";
    kind.comment = true;
    kind.queries = false;
    return kind;
  }
  if (first == "COLLECT") first = "COLLECT STATISTICS";
  if (first == "BEGIN" || first == "END") {
    if (wordAt(k + 1, "TRANSACTION")) first += " TRANSACTION";
  }
  if (!first.empty() && isOneOf(first, kKnownStatements)) {
    kind.name = first;
    kind.queries = first != "DROP" && first != "ALTER" && first != "RENAME" && first != "GRANT" &&
                   first != "REVOKE" && first != "DATABASE" && first != "COLLECT STATISTICS";
    return kind;
  }
  kind.name = "unrecognised";
  kind.queries = false;
  return kind;
}

// The statement's first word, upper case and its short forms spelt out (INS for INSERT), after
// LOCKING ... FOR ACCESS (or READ, WRITE, EXCLUSIVE) [MODE] [NOWAIT] before a query and after
// NONTEMPORAL; `*k` is where it stands.
std::string LenientParser::firstWord(int32_t* k) {
  if (wordAt(1, "LOCKING") || wordAt(1, "LOCK")) {
    int32_t i = 2;
    while (i < 12 && la(i) != KW_FOR && la(i) != SEMICOLON && la(i) != kEOF) ++i;
    if (la(i) == KW_FOR) {
      *k = i + 2;
      if (wordAt(*k, "MODE")) ++*k;
      if (wordAt(*k, "NOWAIT")) ++*k;
    }
  }
  std::string first = upperWord(*k);
  if (first == "NONTEMPORAL") first = upperWord(++*k);
  if (first == "INS") first = "INSERT";
  if (first == "SEL") first = "SELECT";
  if (first == "DEL") first = "DELETE";
  if (first == "UPD") first = "UPDATE";
  return first;
}

// A CREATE or REPLACE of anything but a table read as one, `first` standing at token `k`: named
// after the object it makes; a table whose words are mistyped or cut; bodies that hold ';' and
// queries.
void LenientParser::classifyCreate(const std::string& first, int32_t k, bool atStart, Kind& kind) {
  int32_t i = k + 1;
  if (wordAt(i, "OR") && wordAt(i + 1, "REPLACE")) i += 2;
  // The modifiers of a table (table_start.h), and those of views and indexes.
  while (isWord(la(i)) && (IsTableModifier(tokenAhead(i).text(tree_.source())) ||
                           wordAt(i, "RECURSIVE") || wordAt(i, "UNIQUE"))) {
    ++i;
  }
  std::string object = upperWord(i);
  if (object == "JOIN" || object == "HASH") object += " INDEX";
  kind.name = object.empty() ? first : first + " " + object;
  if (atStart && isWord(la(i))) {
    // A word of a table statement mistyped (TABL, MULTISE), or cut by a stray character
    // (TAB(LE): the statement is a table when it holds a bracketed list.
    // Copies: looking further ahead may move the tokens.
    const Token after = tokenAhead(i + 1);
    const Token word = tokenAhead(i);
    const bool cut = la(i + 1) != kEOF && !isWord(la(i + 1)) &&
                     after.byteStart == word.byteStart + word.byteLength;
    kind.mistyped = MistypedTableWord(word.text(tree_.source()), cut);
    if (!kind.mistyped.empty()) {
      kind.typo = std::string(word.text(tree_.source()));
      kind.queries = false;
      return;
    }
  }
  kind.blocks = object == "PROCEDURE" || object == "FUNCTION" || object == "TRIGGER";
  kind.macro = object == "MACRO";
  kind.queries = object == "VIEW" || object == "RECURSIVE" || object == "MACRO" ||
                 object == "JOIN INDEX" || object == "HASH INDEX" || kind.blocks;
}

// Passes over the statement at the current token: to its ';' (consumed), the end of the input,
// or a line that begins another statement, brackets and BEGIN ... END blocks kept whole. Where
// they do not balance, they do not hold the rest of the script: a ';' closes every bracket
// (only a macro's body holds ';' inside brackets), and a line that begins a new object (a table,
// view, macro, procedure, ...) or a BTEQ command ends the statement. A table inside what is
// passed over is named on standard error.
bool LenientParser::skipStatement(const Kind& kind) {
  if (kind.bteq) {
    skipLine(&kind.name);
    return false;
  }
  const int32_t first = pos_;
  const int32_t line = tree_.token(pos_).line;
  const size_t noted = report_.tablesInside.size();
  // NONTEMPORAL CREATE: the CREATE is the statement's own.
  const int32_t own = tree_.token(first).type == KW_NONTEMPORAL ? first + 1 : first;
  int32_t depth = 0;
  int32_t blocks = 0;
  bool bracket = false;
  for (;;) {
    const int32_t t = la1();
    if (t == kEOF) break;
    if (pos_ > own) {
      if (depth == 0 && blocks == 0) {
        if (startsStatementOnNewLine(kind.queries)) break;
      } else if (firstOnLine(pos_) && newObjectAhead(depth > 0, kind.macro)) {
        break;
      }
      noteTableInside(kind.name, line);
    }
    if (t == SEMICOLON && depth > 0 && !kind.macro) depth = 0;
    if (t == SEMICOLON && depth == 0 && blocks == 0) {
      skip();
      break;
    }
    // A string that a stray quote opened may hold the brackets.
    if (t == LEX_STRING && tokenAhead(1).text(tree_.source()).find('(') != std::string_view::npos) {
      bracket = true;
    }
    if (t == LPAREN) {
      bracket = true;
      ++depth;
    } else if (t == RPAREN) {
      if (depth > 0) --depth;
    } else if (kind.blocks && t == IDENTIFIER) {
      const std::string_view word = tokenAhead(1).text(tree_.source());
      if (equalsUpper(word, "BEGIN") || equalsUpper(word, "CASE")) {
        ++blocks;
      } else if (equalsUpper(word, "END")) {
        // END closes a BEGIN or a CASE; END IF, END LOOP, END WHILE, END FOR and END REPEAT
        // close what opened no block. The word after END is no opener of its own.
        const bool closes = !wordAt(2, "IF") && !wordAt(2, "LOOP") && !wordAt(2, "WHILE") &&
                            la(2) != KW_FOR && !wordAt(2, "REPEAT");
        if (closes && blocks > 0) --blocks;
        if (!closes || wordAt(2, "CASE")) skip();
      }
    }
    skip();
  }
  // The tables of a procedure's or a macro's body, when its brackets and blocks close: code that
  // makes them each time it runs, not tables of the script.
  if ((kind.blocks || kind.macro) && depth == 0 && blocks == 0) {
    auto& inside = report_.tablesInside;
    for (size_t i = noted; i < inside.size(); ++i) report_.CountInBody(inside[i].line);
    inside.resize(noted);
  }
  return bracket;
}

// Names the table that begins at the current token, if one does, as one inside the statement
// of kind `statement` at `line` that is being passed over.
void LenientParser::noteTableInside(const std::string& statement, int32_t line) {
  const int32_t t = la1();
  if (t != KW_NONTEMPORAL && (t != KW_CREATE || pos_ == notedAt_)) return;
  if (!tableAhead()) return;
  if (t == KW_NONTEMPORAL) {
    // A CREATE on a line of its own ends the statement or is named itself.
    if (firstOnLine(pos_ + 1)) return;
    notedAt_ = pos_ + 1;  // its CREATE is the same table
  }
  LenientReport::Inside inside;
  const std::string name = tableName();
  inside.table = name.empty() ? firstWords() : "CREATE TABLE " + name;
  inside.line = tree_.token(pos_).line;
  inside.statement = statement;
  inside.statementLine = line;
  report_.tablesInside.push_back(std::move(inside));
}

// Whether the tokens ahead begin a table statement (table_start.h).
bool LenientParser::tableAhead() {
  const auto at = [this](int32_t k) -> const Token& { return tokenAhead(k); };
  return BeginsTable(TokenWords(at, tree_.source()));
}

// Whether the tokens ahead are CREATE TABLE as a right (GRANT CREATE TABLE ON db TO r).
bool LenientParser::tableRightAhead() {
  const auto at = [this](int32_t k) -> const Token& { return tokenAhead(k); };
  return IsTableRight(TokenWords(at, tree_.source()));
}

// Whether the line at the current token begins a statement that none holds inside its
// brackets (`inBrackets`) or its blocks: CREATE or REPLACE of a table (not inside blocks or a
// `macro`'s brackets: a procedure's or macro's body may create one), view, macro, procedure,
// function, trigger, index, type, database or user; or a BTEQ command. Inside brackets also COMMENT
// ON, DATABASE name ';', COLLECT STATISTICS and DROP of an object, which a procedure's body may
// hold.
bool LenientParser::newObjectAhead(bool inBrackets, bool macro) {
  static constexpr std::string_view kObjects[] = {"VIEW",    "MACRO", "PROCEDURE", "FUNCTION",
                                                  "TRIGGER", "INDEX", "TYPE",      "DATABASE",
                                                  "USER",    "ROLE",  "PROFILE",   "TABLE"};
  const int32_t t = la1();
  if (t == DOT) return isWord(la(2)) && tokenAhead(2).start == tokenAhead(1).start + 1;
  if (t == KW_NONTEMPORAL || (t == KW_CREATE && tableAhead())) return inBrackets && !macro;
  if (inBrackets && !macro && t != KW_CREATE && strayInTableAhead() >= 0) return true;
  if (inBrackets) {
    if (t == KW_COMMENT && la(2) == KW_ON) return true;
    if (t == KW_DATABASE && isWord(la(2)) && la(3) == SEMICOLON) return true;
    if (t == KW_COLLECT && (wordAt(2, "STATISTICS") || wordAt(2, "STATS") || wordAt(2, "STAT"))) {
      return true;
    }
    if (wordAt(1, "DROP")) {
      return la(2) == KW_TABLE || la(2) == KW_INDEX || la(2) == KW_DATABASE ||
             (isWord(la(2)) && isOneOf(tokenAhead(2).text(tree_.source()), kObjects));
    }
  }
  if (t != KW_CREATE && !wordAt(1, "REPLACE")) return false;
  int32_t k = 2;
  if (la(k) == KW_OR && wordAt(k + 1, "REPLACE")) k += 2;
  if (wordAt(k, "RECURSIVE") || wordAt(k, "JOIN") || wordAt(k, "HASH") || la(k) == KW_UNIQUE) ++k;
  if (la(k) == KW_TABLE) return false;  // REPLACE TABLE is no statement; CREATE TABLE above
  return la(k) == KW_INDEX || la(k) == KW_DATABASE ||
         (isWord(la(k)) && isOneOf(tokenAhead(k).text(tree_.source()), kObjects));
}

// The statement's first words as written, for a line that names a statement whose name cannot
// be read: up to its first bracket, ';' or line end, at most eight tokens.
std::string LenientParser::firstWords() {
  const int32_t line = tree_.token(pos_).line;
  int32_t last = 0;
  for (int32_t k = 1; k <= 8; ++k) {
    const int32_t t = la(k);
    if (t == kEOF || t == SEMICOLON || t == LPAREN || tokenAhead(k).line != line) break;
    last = k;
  }
  if (last == 0) return {};
  const Token& from = tokenAhead(1);
  const Token& to = tokenAhead(last);
  return std::string(
      tree_.source().substr(static_cast<size_t>(from.byteStart),
                            static_cast<size_t>(to.byteStart + to.byteLength - from.byteStart)));
}

void LenientParser::skipLine(const std::string* statement) {
  const int32_t line = tree_.token(pos_).line;
  const int32_t first = pos_;
  while (la1() != kEOF && tree_.token(pos_).line == line) {
    if (statement != nullptr && pos_ != first) noteTableInside(*statement, line);
    skip();
  }
}

// An annotation: read by the grammar; dropped when it follows a table that was not recorded;
// else a problem of the script.
void LenientParser::lenientAnnotation() {
  const Mark start = mark();
  const int32_t line = tree_.token(pos_).line;
  if (extendStatement()) {
    if (!dropAnnotations_) {
      statementRead();
      return;
    }
    // Passed over: its nodes are taken back.
    const int32_t end = pos_;
    rewind(start);
    while (pos_ < end) skip();
    if (la1() == SEMICOLON) skip();
    auto& dropped = report_.droppedAnnotations;
    if (dropped.empty() || dropped.back().table != droppedFor_ || !droppingCounted_) {
      dropped.push_back({droppedFor_, 0, line});
      droppingCounted_ = true;
    }
    ++dropped.back().count;
    passedOver();
    return;
  }
  const Token problem = tree_.token(std::max(pos_, start.pos));
  rewind(start);
  LenientReport::Unread bad;
  bad.line = line;
  bad.problem = problem;
  bad.problemText = std::string(problem.text(tree_.source()));
  report_.unreadAnnotations.push_back(std::move(bad));
  // The annotation ends with its closing marker, or with its line in the line form.
  if (la1() == LINE_EXTEND_START) {
    skipLine();
  } else {
    // Without its closing marker, it ends before a line that begins a table.
    skip();
    while (la1() != kEOF && la1() != EXTEND_END && !(firstOnLine(pos_) && tableAhead())) skip();
    if (la1() == EXTEND_END) skip();
  }
  passedOver();
}

// A statement the grammar does not read.
void LenientParser::lenientOther() {
  const Kind kind = classify();
  const int32_t line = tree_.token(pos_).line;
  const Mark start = mark();
  if (kind.table) {
    lenientTable(kind, line, start);
    return;
  }
  if (kind.comment) {
    if (lenientComment()) {
      statementRead();
      return;
    }
    rewind(start);
  }
  passOver(kind, line, start);
}

// A CREATE TABLE statement in the widened form, or passed over and counted: read as a
// statement of the script, without a column list, or a table left out with its problem.
void LenientParser::lenientTable(const Kind& kind, int32_t line, const Mark& start) {
  const std::string name = tableName();
  const std::string label = name.empty() ? firstWords() : "CREATE TABLE " + name;
  dropAnnotations_ = false;
  droppingCounted_ = false;
  failPos_ = pos_;
  failComment_.reset();
  TableOutcome outcome = lenientCreate();
  if (outcome == TableOutcome::kRead) {
    // The grammar's rules inside the widened form (a partitioning, a COMPRESS list) take any
    // token inside their brackets; a table never holds another statement.
    const int32_t other = anotherStatementAt(start.pos);
    if (other >= 0) {
      outcome = TableOutcome::kUnread;
      failPos_ = other;
    }
  }
  if (outcome == TableOutcome::kRead) {
    // Operators stay whole in the partitioning of a table read in the widened form; one the
    // grammar reads keeps the text the default read gives.
    for (int32_t i = start.nodes; i < tree_.size(); ++i) {
      const Node& node = tree_.node(i);
      if (node.kind == NodeKind::kRule && node.rule == Rule::Index_partitions) {
        tree_.SetFlags(i, kJoinOperators);
      }
    }
    statementRead();
    return;
  }
  // A table cut short, by the end of the script or a line that begins another statement: a
  // comment that took its list with it is the problem (a comment ends at its first close,
  // wherever that is).
  if (!failComment_ && cutShortAt(failPos_)) commentWithBracket(start.pos + 1, failPos_);
  const Token problem = failComment_ ? *failComment_ : tree_.token(failPos_);
  rewind(start);
  skipStatement(kind);
  dropAnnotations_ = true;
  droppedFor_ = label;
  if (outcome == TableOutcome::kAsSelect) {
    report_.Skip(kTableAs, line);
  } else if (outcome == TableOutcome::kNoColumns) {
    report_.Skip(kTableWithoutColumns, line);
  } else {
    unreadTable(label, line, problem);
  }
  passedOver();
}

// A statement neither read nor a table: skipped to its end and counted by kind, or a table left
// out when its words are mistyped or a stray character cut them and it holds a list.
void LenientParser::passOver(const Kind& kind, int32_t line, const Mark& start) {
  // No table by the one test, but one where its stray characters are taken out (CRE(ATE TABLE
  // t, CREATE 'TABLE t, "CREATE TABLE t): a table that a stray character cut.
  const bool mayBeCut = kind.mistyped.empty() && !kind.comment &&
                        (kind.name == "unrecognised" || la1() == KW_CREATE ||
                         la1() == KW_NONTEMPORAL || wordAt(1, "REPLACE"));
  int32_t cutAt = mayBeCut ? strayInTableAhead() : -1;
  failComment_.reset();
  if (mayBeCut && cutAt < 0 && la1() != KW_NONTEMPORAL && tableRightAhead()) {
    // CREATE TABLE and a ',' (or ON, TO, FROM) at the start of a statement: no right, which
    // stands inside a GRANT, but a table whose name is missing, perhaps taken by a comment.
    const auto at = [this](int32_t k) -> const Token& { return tokenAhead(k); };
    cutAt = pos_ + TableWordAt(TokenWords(at, tree_.source()));
    commentWithBracket(pos_ + 1, cutAt);
  }
  const std::string label = !kind.mistyped.empty() || cutAt >= 0 ? firstWords() : std::string();
  const size_t inside = report_.tablesInside.size();
  const int64_t inBodies = report_.inBodies.count;
  const bool bracket = skipStatement(kind);
  const bool tableInside =
      report_.tablesInside.size() != inside || report_.inBodies.count != inBodies;
  // A table's list, or a comment that took it.
  const bool list = bracket || failComment_.has_value();
  if (list && (!kind.mistyped.empty() || (cutAt >= 0 && !tableInside))) {
    LenientReport::Unread& unread =
        unreadTable(label.empty() ? kind.name : label, line,
                    failComment_ ? *failComment_ : tree_.token(cutAt >= 0 ? cutAt : start.pos));
    unread.mistyped = kind.typo;
    unread.suggestion = std::string(kind.mistyped);
    unread.counted = false;
  } else {
    report_.Skip(kind.name, line);
  }
  passedOver();
}

// A table left out: named `table` (the statement as messages name it), on `line`, `problem`
// the token where reading it failed.
LenientReport::Unread& LenientParser::unreadTable(std::string table, int32_t line,
                                                  const Token& problem) {
  LenientReport::Unread& unread = report_.unreadTables.emplace_back();
  unread.table = std::move(table);
  unread.line = line;
  unread.problem = problem;
  unread.problemText = std::string(problem.text(tree_.source()));
  return unread;
}

// Whether token `index` ends the statement before it: the end of the script, or a line that
// begins another statement.
bool LenientParser::cutShortAt(int32_t index) {
  if (tree_.token(index).type == kEOF) return true;
  if (!firstOnLine(index)) return false;
  const int32_t here = pos_;
  pos_ = index;
  const bool starts = startsStatementOnNewLine(false);
  pos_ = here;
  return starts;
}

// Whether the first line of the statement at the current token begins a table once the stray
// characters in it (brackets, quotes, signs, characters the grammar has no token for) are taken
// out, a string's text read as it stands: the index of the first of them, else -1.
int32_t LenientParser::strayInTableAhead() {
  // Most lines begin with a word that can begin no CREATE: looked at first.
  if (isWord(la1())) {
    const std::string_view first = tokenAhead(1).text(tree_.source());
    const auto beginsWith = [&](std::string_view upper) {
      return first.size() <= upper.size() && EqualsUpper(first, upper.substr(0, first.size()));
    };
    if (!beginsWith("CREATE") && !beginsWith("NONTEMPORAL")) return -1;
  }
  const std::string_view source = tree_.source();
  const int32_t line = tree_.token(pos_).line;
  std::string text;
  int32_t stray = -1;
  int64_t end = -1;  // byte after the last token taken
  for (int32_t k = 1; k <= 16; ++k) {
    const int32_t t = la(k);
    const Token& token = tokenAhead(k);
    if (t == kEOF || t == SEMICOLON || token.line != line) break;
    if (end >= 0 && token.byteStart > end) text.push_back(' ');
    end = token.byteStart + token.byteLength;
    const std::string_view written = token.text(source);
    if (isWord(t) || t == DOT || t == COMMA) {
      text.append(written);
      continue;
    }
    if (stray < 0) stray = pos_ + k - 1;
    if (t == LEX_STRING) {
      // A string the stray quote opened: its text up to its line's end.
      const std::string_view inner = written.substr(1);
      text.append(inner.substr(0, inner.find_first_of("\r\n'")));
      break;
    }
  }
  if (stray < 0) return -1;
  return LineBeginsTable(text.data(), text.data() + text.size()) ? stray : -1;
}

// The table's name as written after TABLE (database and name), for messages.
std::string LenientParser::tableName() {
  const std::string_view source = tree_.source();
  int32_t k = 1;
  while (k < 16 && la(k) != KW_TABLE && la(k) != kEOF && la(k) != SEMICOLON) ++k;
  if (la(k) != KW_TABLE) return {};
  if (wordAt(k + 1, "IF") && la(k + 2) == KW_NOT && wordAt(k + 3, "EXISTS")) k += 3;
  const int32_t i = pos_ + k;
  std::string name;
  if (isWord(la(k + 1))) {
    name = tree_.token(i).text(source);
    if (la(k + 2) == DOT && isWord(la(k + 3))) {
      name += ".";
      name += tree_.token(i + 2).text(source);
    }
  }
  return name;
}

}  // namespace fastparse
}  // namespace grammar
