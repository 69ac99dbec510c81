// The strict rules of the fast parser: one member function per rule of TeradataStatement.g4, each
// building the very tree the generated parser builds.
#include "pkg/metadata/grammar/fast_parser/parser.h"

namespace grammar {
namespace fastparse {

// One statement of `program`, chosen by its first token.
bool Parser::statement(int32_t first) {
  // Only the type of the first token is passed in; it is still unread, and the chosen rule
  // consumes it itself. An empty script arrives here as kEOF and fails in the default branch,
  // before any node is opened for it.
  switch (first) {
    case KW_CREATE:
    case KW_NONTEMPORAL:
      return createStatement();
    case KW_DATABASE:
      return databaseStatement();
    case KW_COLLECT:
      return collectStatement();
    case KW_COMMENT:
      return commentStatement();
    case EXTEND_START:
    case LINE_EXTEND_START:
      return extendStatement();
    default:
      return false;
  }
}

// Reads one statement after another under the root node, each with an optional ';'. The loop body
// runs before its condition is tested, so a script needs at least one statement. True does not
// mean that the input was used up: the loop also ends at a token that starts no statement, and
// position() then tells where that was.
bool Parser::Program() {
  // la1() reads the current token without loading it, so the first one must be loaded here. From
  // then on terminal() keeps the rule that the token at pos_ is loaded, by calling ensure after
  // every step.
  ensure(pos_);
  enterRoot();
  do {
    // Both marks must be taken before the statement opens a node or consumes a token. giveUp()
    // uses the token mark to report where the bad statement begins, and the node mark to walk or
    // hand over just what stands before it.
    statementToken_ = pos_;
    statementNode_ = tree_.size();
    // A rule that fails leaves its nodes open and its tokens consumed, and nothing is rewound
    // here. That is fine because giveUp() cuts at statementNode_, so the half-built statement
    // reaches no listener.
    if (!statement(la1())) return giveUp();
    // The statement has closed its own node by now, so the ';' becomes a child of the root.
    if (la1() == SEMICOLON) terminal();
    // The generated parser reports a lexer error as soon as it has looked at the token after it.
    if (lexFailed_) return giveUp();
    // This has to come after the lexFailed_ test. Done earlier, a statement whose last look ahead
    // ran into a lexer error would be walked or handed over, although the parse then gives up at
    // that very statement.
    statementDone();
  } while (IsStatementStart(la1()));
  leaveRoot();
  return true;
}

// ---- Statements ----------------------------------------------------------------------------

// comment_statement: table_comment_statement | table_column_comment_statement, told apart by
// the third token.
bool Parser::commentStatement() {
  // The outer node is opened before the choice is made, and the choice falls before COMMENT is
  // consumed, because all three leading tokens belong to the inner table or column node.
  open(Rule::Comment_statement);
  if (la(2) != KW_ON) return false;
  int32_t third = la(3);
  if (third == KW_TABLE) {
    open(Rule::Table_comment_statement);
    // Here and in the rules below, terminal() without a test is used where an earlier look has
    // already settled the token's type. Where nothing has checked the token yet, match() is used
    // instead.
    terminal();  // COMMENT
    terminal();  // ON
    terminal();  // TABLE
    if (!tableIdentifier()) return false;
  } else if (third == KW_COLUMN) {
    open(Rule::Table_column_comment_statement);
    terminal();
    terminal();
    terminal();
    if (!columnIdentifier()) return false;
  } else {
    return false;
  }
  if (!match(KW_IS) || !commentVal()) return false;
  // This closes the inner table or column node, and the close after it ends Comment_statement. The
  // two must stay paired with the two opens above.
  close();
  return close();
}

// column_identifier: database_name '.' table_name '.' column_name | table_name '.' column_name,
// told apart by the fourth token.
bool Parser::columnIdentifier() {
  // Both forms begin with name, dot, name, so this is checked before a node is opened. In `a.b.c`
  // the fourth token is a dot, which makes a the database, b the table and c the column; in `b.c
  // IS` it is not, so b is the table and c the column.
  if (la1() != IDENTIFIER || la(2) != DOT || la(3) != IDENTIFIER) return false;
  open(Rule::Column_identifier);
  if (la(4) == DOT) {
    // The result can be ignored since the IDENTIFIER has been checked above, and so has the dot
    // consumed next.
    tokenRule(Rule::Database_name, IDENTIFIER);
    terminal();
  }
  tokenRule(Rule::Table_name, IDENTIFIER);
  if (!match(DOT) || !tokenRule(Rule::Column_name, IDENTIFIER)) return false;
  return close();
}

bool Parser::commentVal() {
  open(Rule::Comment_val);
  if (!stringVal()) return false;
  return close();
}

bool Parser::databaseStatement() {
  open(Rule::Database_statement);
  terminal();  // DATABASE
  if (!tokenRule(Rule::Database_name, IDENTIFIER)) return false;
  return close();
}

// collect_statement: KW_COLLECT KW_SUMMARY? (KW_STATISTICS | KW_STATS) KW_USING?
//   (collect_sample | KW_AND | maxval_length)* KW_ON? (collect_column | ',' collect_column)*
//   KW_ON table_identifier
bool Parser::collectStatement() {
  open(Rule::Collect_statement);
  terminal();  // COLLECT
  if (la1() == KW_SUMMARY) terminal();
  if (!matchEither(KW_STATISTICS, KW_STATS)) return false;
  if (la1() == KW_USING) terminal();
  // The options may come in any order and number, with AND taken as a token of its own that need
  // not stand between two of them. The first token that is none of the three ends the loop without
  // being consumed.
  for (;;) {
    int32_t t = la1();
    if (t == KW_SAMPLE) {
      if (!collectSample()) return false;
    } else if (t == KW_AND) {
      terminal();
    } else if (t == KW_MAXVALUELENGTH) {
      if (!maxvalLength()) return false;
    } else {
      break;
    }
  }
  // An ON followed by what can only follow the optional ON is the optional one; before a name it
  // is the final ON.
  if (la1() == KW_ON) {
    // In `STATISTICS ON COLUMN (a) ON t` the first ON is consumed here and the second is left for
    // the match after the column loop. In `STATISTICS ON t` the next token is a name, so ON stays
    // unread and that later match takes it.
    int32_t next = la(2);
    if (next == KW_COLUMN || next == COMMA || next == KW_ON) terminal();
  }
  // Commas between columns are optional, and one may even stand before the first column. After a
  // comma a column is required: collectColumn() checks for COLUMN itself, so a trailing comma
  // fails.
  for (;;) {
    int32_t t = la1();
    if (t == KW_COLUMN) {
      if (!collectColumn()) return false;
    } else if (t == COMMA) {
      terminal();
      if (!collectColumn()) return false;
    } else {
      break;
    }
  }
  if (!match(KW_ON) || !tableIdentifier()) return false;
  return close();
}

bool Parser::collectSample() {
  open(Rule::Collect_sample);
  terminal();  // SAMPLE
  if (!matchEither(INT, FLOAT) || !match(KW_PERCENT)) return false;
  return close();
}

bool Parser::maxvalLength() {
  open(Rule::Maxval_length);
  terminal();  // MAXVALUELENGTH
  if (!matchEither(UNSIGNED_INT, INT)) return false;
  return close();
}

// collect_column: KW_COLUMN '(' KW_PARTITION ')' | KW_COLUMN balanced_brackets (KW_AS IDENTIFIER)?
// COLUMN (PARTITION) matches both; the first wins unless AS follows.
bool Parser::collectColumn() {
  if (la1() != KW_COLUMN) return false;
  open(Rule::Collect_column);
  // `COLUMN (PARTITION)` takes this path, while `COLUMN (PARTITION) AS p` goes on to the bracket
  // form, which is the one that can read a name. The && chain stops at the first mismatch, so the
  // fifth token is looked at only when the first four fit; la() records how far it looked, and
  // loading a token can hit a lexer error.
  if (la(2) == LPAREN && la(3) == KW_PARTITION && la(4) == RPAREN && la(5) != KW_AS) {
    // The four tokens are COLUMN, '(', PARTITION and ')', all checked by the condition above.
    for (int i = 0; i < 4; ++i) terminal();
    return close();
  }
  terminal();  // COLUMN
  if (!balancedBrackets()) return false;
  if (la1() == KW_AS) {
    terminal();
    if (!match(IDENTIFIER)) return false;
  }
  return close();
}

// extend_statement: EXTEND_START extend_pair+ EXTEND_END | LINE_EXTEND_START extend_pair EOL?
// (EOL is hidden, so the line form ends with its one pair).
bool Parser::extendStatement() {
  // The test is needed here although the callers in this class have looked at the token, since the
  // form chosen decides below how many pairs are read and whether an end token is due.
  int32_t t = la1();
  if (t != EXTEND_START && t != LINE_EXTEND_START) return false;
  open(Rule::Extend_statement);
  terminal();
  if (t == EXTEND_START) {
    // At least one pair is required: with EXTEND_END right after the start token, extendKey()
    // fails. The loop goes on as long as the next token can begin a key, so pairs follow each
    // other without a separator.
    do {
      if (!extendPair()) return false;
      t = la1();
    } while (t == UNICODE_U || t == LEX_STRING || t == EXTEND_IDENTIFIER);
    if (!match(EXTEND_END)) return false;
  } else if (!extendPair()) {
    return false;
  }
  return close();
}

bool Parser::extendPair() {
  open(Rule::Extend_pair);
  if (!extendKey() || !match(EQUALS) || !extendVal()) return false;
  return close();
}

bool Parser::extendKey() {
  open(Rule::Extend_key);
  // A string key gets a String_val node under Extend_key, whereas an EXTEND_IDENTIFIER is a token
  // directly under it. Code that walks the tree meets both shapes.
  switch (la1()) {
    case UNICODE_U:
    case LEX_STRING:
      if (!stringVal()) return false;
      break;
    case EXTEND_IDENTIFIER:
      terminal();
      break;
    default:
      return false;
  }
  return close();
}

bool Parser::extendVal() {
  open(Rule::Extend_val);
  // Strings again get their own node, while booleans and numbers are bare tokens. An
  // EXTEND_IDENTIFIER is accepted as a key but not as a value.
  switch (la1()) {
    case UNICODE_U:
    case LEX_STRING:
      if (!stringVal()) return false;
      break;
    case KW_TRUE:
    case KW_FALSE:
    case FLOAT:
    case UNSIGNED_INT:
    case INT:
      terminal();
      break;
    default:
      return false;
  }
  return close();
}

// create_statement: KW_NONTEMPORAL? KW_CREATE set_multiset? table_kind? KW_TABLE
//   table_identifier table_options? column_list indexes? footer_volatile_rows?
bool Parser::createStatement() {
  // The parts are read strictly in order, and each optional one is recognised by its first token
  // alone. SET or MULTISET must therefore come before GLOBAL or VOLATILE; the other way round, the
  // match of TABLE fails.
  open(Rule::Create_statement);
  if (la1() == KW_NONTEMPORAL) terminal();
  if (!match(KW_CREATE)) return false;
  int32_t t = la1();
  if (t == KW_MULTISET || t == KW_SET) {
    open(Rule::Set_multiset);
    terminal();
    close();
  }
  t = la1();
  if (t == KW_GLOBAL || t == KW_VOLATILE) {
    if (!tableKind()) return false;
  }
  if (!match(KW_TABLE) || !tableIdentifier()) return false;
  // The pattern "starts like the part and the part fails" lets a missing optional part pass but
  // makes one that has begun complete. A comma at this place can only introduce table options, as
  // the column list starts with '('.
  if (la1() == COMMA && !tableOptions()) return false;
  if (!columnList()) return false;
  t = la1();
  // A comma counts as a start because indexes() allows one before its first index, as in `(a INT),
  // INDEX (a)`.
  if (t == COMMA || t == KW_INDEX || t == KW_PRIMARY || t == KW_UNIQUE) {
    if (!indexes()) return false;
  }
  if (la1() == KW_ON && !footerVolatileRows()) return false;
  return close();
}

bool Parser::tableKind() {
  open(Rule::Table_kind);
  // createStatement() calls this only on GLOBAL or VOLATILE, so the else branch needs no check of
  // its own. GLOBAL alone is not enough: TEMPORARY must follow.
  if (la1() == KW_GLOBAL) {
    open(Rule::Table_kind_global_temporary);
    terminal();
    if (!match(KW_TEMPORARY)) return false;
    close();
  } else {
    tokenRule(Rule::Table_kind_volatile, KW_VOLATILE);
  }
  return close();
}

// table_identifier: database_name '.' table_name | table_name, told apart by the second token.
bool Parser::tableIdentifier() {
  // A first token that is no name is refused before a node is opened. In `d.t` the dot in second
  // place makes d the database; after that dot a table name must follow, so `d.` fails.
  if (la1() != IDENTIFIER) return false;
  open(Rule::Table_identifier);
  if (la(2) == DOT) {
    tokenRule(Rule::Database_name, IDENTIFIER);
    terminal();
    if (!tokenRule(Rule::Table_name, IDENTIFIER)) return false;
  } else {
    tokenRule(Rule::Table_name, IDENTIFIER);
  }
  return close();
}

bool Parser::tableOptions() {
  open(Rule::Table_options);
  // Each turn consumes a comma and then one option. createStatement() has seen the first comma,
  // and the loop condition sees the others. The commas inside a block compression option are
  // consumed by that option and never get here.
  do {
    terminal();  // ','
    if (!tableOption()) return false;
  } while (la1() == COMMA);
  return close();
}

// table_option's alternatives, in the grammar's order.
enum class TableOption : int32_t {
  // The answer of predictTableOption() when no row of its table fits; tableOption() then fails
  // without opening a node.
  kNone,
  kMap,
  kColocate,
  kFallback,
  kJournalTable,
  kLog,
  kBeforeJournal,
  kAfterJournal,
  kChecksum,
  kFreespace,
  kMergeblockratio,
  kDatablocksize,
  kBlockcompression,
  kIsolatedLoading,
};

namespace {

// The decision of table_option: the alternative a first token begins, or, where `second` is
// not 0, a first and a second token. The first tokens of the two kinds differ, so the second
// token is looked at only after WITH, NO or DUAL, as by the generated parser.
struct OptionStart {
  int32_t first;
  int32_t second;
  TableOption alternative;
};

using Option = TableOption;
// No first token and no pair occurs twice, so the order of the rows does not affect the result.
// The rows are also a promise to tableOptionAlternative(), which consumes the tokens a row has
// settled without testing them again: a new row must go with a case that accepts the same start.
constexpr OptionStart kOptionStarts[] = {
    {KW_MAP, 0, Option::kMap},
    {KW_COLOCATE, 0, Option::kColocate},
    {KW_FALLBACK, 0, Option::kFallback},
    {KW_LOG, 0, Option::kLog},
    {KW_BEFORE, 0, Option::kBeforeJournal},
    {KW_JOURNAL, 0, Option::kBeforeJournal},
    {KW_AFTER, 0, Option::kAfterJournal},
    {KW_LOCAL, 0, Option::kAfterJournal},
    {KW_NOT, 0, Option::kAfterJournal},
    {KW_CHECKSUM, 0, Option::kChecksum},
    {KW_FREESPACE, 0, Option::kFreespace},
    {KW_DEFAULT, 0, Option::kMergeblockratio},
    {KW_MERGEBLOCKRATIO, 0, Option::kMergeblockratio},
    {KW_DATABLOCKSIZE, 0, Option::kDatablocksize},
    {KW_BLOCKCOMPRESSION, 0, Option::kBlockcompression},
    {KW_WITH, KW_JOURNAL, Option::kJournalTable},
    {KW_WITH, KW_NO, Option::kIsolatedLoading},
    {KW_WITH, KW_CONCURRENT, Option::kIsolatedLoading},
    {KW_WITH, KW_ISOLATED, Option::kIsolatedLoading},
    {KW_NO, KW_FALLBACK, Option::kFallback},
    {KW_NO, KW_LOG, Option::kLog},
    {KW_NO, KW_BEFORE, Option::kBeforeJournal},
    {KW_NO, KW_JOURNAL, Option::kBeforeJournal},
    {KW_NO, KW_AFTER, Option::kAfterJournal},
    {KW_NO, KW_MERGEBLOCKRATIO, Option::kMergeblockratio},
    {KW_DUAL, KW_BEFORE, Option::kBeforeJournal},
    {KW_DUAL, KW_JOURNAL, Option::kBeforeJournal},
    {KW_DUAL, KW_AFTER, Option::kAfterJournal},
};

}  // namespace

// Scans the table without consuming anything. For `NO LOG` the rows for single tokens are passed
// over, the second token is fetched at the first NO row, and the row NO, LOG gives kLog. For `NO
// MAP` no row fits and the answer is kNone.
TableOption Parser::predictTableOption() {
  const int32_t first = la1();
  int32_t second = 0;
  for (const OptionStart& start : kOptionStarts) {
    if (start.first != first) continue;
    if (start.second == 0) return start.alternative;
    // The second token is fetched at most once per option, with 0 meaning not fetched yet.
    // Fetching it up front would look past single-token options and could run into a lexer error
    // there too early.
    if (second == 0) second = la(2);
    if (start.second == second) return start.alternative;
  }
  return Option::kNone;
}

// table_option: 13 alternatives, chosen by the first two tokens.
bool Parser::tableOption() {
  // The prediction comes before the open, while pos_ still stands on the option's first token; the
  // chosen alternative then consumes the option from its beginning.
  const TableOption alternative = predictTableOption();
  if (alternative == Option::kNone) return false;
  open(Rule::Table_option);
  if (!tableOptionAlternative(alternative)) return false;
  return close();
}

// Neither opens nor closes Table_option, which is the caller's job. The simple alternatives put
// their tokens straight under that node, while those done by the cto functions add a node of their
// own.
bool Parser::tableOptionAlternative(TableOption alternative) {
  switch (alternative) {
    case Option::kMap:
      terminal();
      return match(EQUALS) && match(IDENTIFIER);
    case Option::kColocate:
      terminal();
      return match(KW_USING) && match(IDENTIFIER);
    case Option::kFallback:
      // After NO the prediction has already seen FALLBACK, so the next token can be consumed
      // untested in either case. PROTECTION is optional after both forms.
      if (la1() == KW_NO) terminal();
      terminal();  // FALLBACK
      if (la1() == KW_PROTECTION) terminal();
      return true;
    case Option::kJournalTable:
      terminal();  // WITH
      return match(KW_JOURNAL) && match(KW_TABLE) && match(EQUALS) && tableIdentifier();
    case Option::kLog:
      if (la1() == KW_NO) terminal();
      terminal();  // LOG
      return true;
    case Option::kBeforeJournal:
      // One path reads every form: `JOURNAL`, `BEFORE JOURNAL`, `NO JOURNAL` and `DUAL BEFORE
      // JOURNAL` each skip what they lack and end in the JOURNAL that must be there.
      if (la1() == KW_DUAL || la1() == KW_NO) terminal();
      if (la1() == KW_BEFORE) terminal();
      return match(KW_JOURNAL);
    case Option::kAfterJournal:
      return afterJournalOption();
    case Option::kChecksum:
      terminal();
      if (!match(EQUALS)) return false;
      if (la1() != KW_DEFAULT && la1() != KW_OFF && la1() != KW_ON) return false;
      terminal();
      return true;
    case Option::kFreespace:
      terminal();
      if (!match(EQUALS) || !match(UNSIGNED_INT)) return false;
      // PERCENT may be left out here, whereas ctoMergeblockratio() insists on it after its number.
      if (la1() == KW_PERCENT) terminal();
      return true;
    case Option::kMergeblockratio:
      return ctoMergeblockratio();
    case Option::kDatablocksize:
      return ctoDatablocksize();
    case Option::kBlockcompression:
      return ctoBlockcompression();
    case Option::kIsolatedLoading:
      return ctoIsolatedLoading();
    case Option::kNone:
      break;
  }
  return false;
}

// (KW_NO | KW_DUAL | KW_LOCAL | KW_NOT KW_LOCAL)? KW_AFTER KW_JOURNAL
bool Parser::afterJournalOption() {
  // For LOCAL and NOT the prediction has looked at one token only. What follows is therefore still
  // unchecked, which is why LOCAL after NOT, and AFTER and JOURNAL at the end, are matched and not
  // just consumed.
  switch (la1()) {
    case KW_NO:
    case KW_DUAL:
    case KW_LOCAL:
      terminal();
      break;
    case KW_NOT:
      terminal();
      if (!match(KW_LOCAL)) return false;
      break;
    default:
      break;
  }
  return match(KW_AFTER) && match(KW_JOURNAL);
}

bool Parser::ctoMergeblockratio() {
  open(Rule::Cto_mergeblockratio);
  // The first token is remembered before it is consumed, as it decides the rest. `MERGEBLOCKRATIO
  // = 60 PERCENT` needs the value, while `DEFAULT MERGEBLOCKRATIO` and `NO MERGEBLOCKRATIO` end
  // with the keyword and take none.
  int32_t t = la1();
  terminal();
  if (t == KW_MERGEBLOCKRATIO) {
    if (!match(EQUALS) || !match(UNSIGNED_INT) || !match(KW_PERCENT)) return false;
  } else if (!match(KW_MERGEBLOCKRATIO)) {  // DEFAULT or NO before it
    return false;
  }
  return close();
}

bool Parser::ctoDatablocksize() {
  open(Rule::Cto_datablocksize);
  terminal();  // DATABLOCKSIZE
  if (!match(EQUALS)) return false;
  // A number may stand alone or be followed by a unit. The keyword values need the option's name
  // once more, as in `DATABLOCKSIZE = DEFAULT DATABLOCKSIZE`.
  switch (la1()) {
    case UNSIGNED_INT: {
      terminal();
      int32_t t = la1();
      if (t == KW_BYTES || t == KW_KBYTES || t == KW_KILOBYTES) terminal();
      break;
    }
    case KW_DEFAULT:
    case KW_MAXIMUM:
    case KW_MINIMUM:
      terminal();
      if (!match(KW_DATABLOCKSIZE)) return false;
      break;
    default:
      return false;
  }
  return close();
}

// cto_blockcompression: a ',' belongs to the option only when the algorithm or level keyword
// follows it; otherwise it begins the next table option.
bool Parser::ctoBlockcompression() {
  open(Rule::Cto_blockcompression);
  terminal();  // BLOCKCOMPRESSION
  if (!match(EQUALS)) return false;
  switch (la1()) {
    case KW_ALWAYS:
    case KW_AUTOTEMP:
    case KW_DEFAULT:
    case KW_MANUAL:
    case KW_NEVER:
      terminal();
      break;
    default:
      return false;
  }
  // The comma is only looked at until the token behind it is known. In `BLOCKCOMPRESSION = MANUAL,
  // LOG` it stays unread, and the loop in tableOptions() takes it as the start of the next option.
  if (la1() == COMMA && la(2) == KW_BLOCKCOMPRESSIONALGORITHM) {
    terminal();
    terminal();
    if (!match(EQUALS)) return false;
    int32_t t = la1();
    if (t != KW_DEFAULT && t != KW_ELZS_H && t != KW_ZLIB) return false;
    terminal();
  }
  // The level is tried after the algorithm, so the order is fixed. With the level first, a
  // following algorithm is left to tableOptions(), and no row of the option table starts with that
  // keyword, so the parse gives up.
  if (la1() == COMMA && la(2) == KW_BLOCKCOMPRESSIONLEVEL) {
    terminal();
    terminal();
    if (!match(EQUALS) || !matchEither(KW_DEFAULT, UNSIGNED_INT)) return false;
  }
  return close();
}

bool Parser::ctoIsolatedLoading() {
  open(Rule::Cto_isolated_loading);
  terminal();  // WITH
  // The prediction has seen NO, CONCURRENT or ISOLATED after WITH, but nothing beyond it. Both
  // optional words are skipped if present, and ISOLATED LOADING is then matched in full.
  if (la1() == KW_NO) terminal();
  if (la1() == KW_CONCURRENT) terminal();
  if (!match(KW_ISOLATED) || !match(KW_LOADING)) return false;
  if (la1() == KW_FOR) {
    terminal();
    int32_t t = la1();
    if (t != KW_ALL && t != KW_INSERT && t != KW_NONE) return false;
    terminal();
  }
  return close();
}

// string_val: LEX_STRING | 'U' AMPERSAND? LEX_STRING (KW_UESCAPE LEX_STRING)?
bool Parser::stringVal() {
  // The test comes before the open, and several callers depend on it: FORMAT, TITLE and the date
  // and timestamp literals call this without having looked at the token.
  int32_t t = la1();
  if (t != LEX_STRING && t != UNICODE_U) return false;
  open(Rule::String_val);
  terminal();
  // The ampersand, the second string token and UESCAPE belong to the UNICODE_U form only. A plain
  // LEX_STRING ends after one token, and whatever follows is left to the caller.
  if (t == UNICODE_U) {
    if (la1() == AMPERSAND) terminal();
    if (!match(LEX_STRING)) return false;
    if (la1() == KW_UESCAPE) {
      terminal();
      if (!match(LEX_STRING)) return false;
    }
  }
  return close();
}

// balanced_brackets: '(' (no_brackets | balanced_brackets)+ ')'. Nesting lives on the tree's own
// stack of open rules; `filled` tells whether the innermost open bracket holds anything yet, since
// an empty pair is an error.
bool Parser::balancedBrackets() {
  // For `(a (b))` depth goes 1, 2, 1, 0 and the function returns at the last ')', leaving
  // everything behind it unread. `()` and `(())` fail at their first ')', because nothing has
  // filled the innermost pair.
  if (la1() != LPAREN) return false;
  int64_t depth = 0;
  bool filled = false;
  for (;;) {
    switch (la1()) {
      case LPAREN:
        open(Rule::Balanced_brackets);
        terminal();
        ++depth;
        // A new pair starts out empty, whatever the pair around it already holds.
        filled = false;
        break;
      case RPAREN:
        if (!filled) return false;
        terminal();
        close();
        // `filled` is left true here on purpose: the pair just closed counts as content of the one
        // around it, so `((a))` is accepted.
        if (--depth == 0) return true;
        break;
      // Without this case the end-of-input token would go to noBrackets() as ordinary content. A
      // lexer error ends up here too, since fill() turns the token it hits into kEOF.
      case kEOF:
        return false;
      default:
        noBrackets();
        filled = true;
        break;
    }
  }
}

// no_brackets: ~('(' | ')')+, greedy: one node takes the whole run up to the next bracket.
void Parser::noBrackets() {
  // The caller has made sure that the current token is neither a bracket nor the end, so taking
  // one token before the first test is right. Anything else is swallowed, commas, semicolons and
  // keywords included, which means that bracket contents are not checked any further.
  open(Rule::No_brackets);
  int32_t t;
  do {
    terminal();
    t = la1();
  } while (t != LPAREN && t != RPAREN && t != kEOF);
  close();
}

// ---- Columns -------------------------------------------------------------------------------

// column_list: '(' column_or_ext extend_statement? (',' column_or_ext)* ')'
bool Parser::columnList() {
  if (la1() != LPAREN) return false;
  open(Rule::Column_list);
  terminal();
  if (!columnOrExt()) return false;
  int32_t t = la1();
  // Only the first entry may be followed by an extend statement without a comma. Later ones have
  // to come after a comma, where columnOrExt() reads them as entries of their own.
  if ((t == EXTEND_START || t == LINE_EXTEND_START) && !extendStatement()) return false;
  while (la1() == COMMA) {
    terminal();
    if (!columnOrExt()) return false;
  }
  if (!match(RPAREN)) return false;
  return close();
}

bool Parser::columnOrExt() {
  open(Rule::Column_or_ext);
  switch (la1()) {
    case IDENTIFIER:
      open(Rule::Column);
      if (!regularColumn()) return false;
      close();
      break;
    // PERIOD in the place of a column name begins a derived column. The PERIOD data type cannot be
    // confused with it, as it comes after a name and is reached through dataType().
    case KW_PERIOD:
      open(Rule::Column);
      if (!derivedColumn()) return false;
      close();
      break;
    case EXTEND_START:
    case LINE_EXTEND_START:
      if (!extendStatement()) return false;
      break;
    default:
      return false;
  }
  return close();
}

bool Parser::regularColumn() {
  open(Rule::Regular_column);
  // columnOrExt() has seen the IDENTIFIER, so this cannot fail.
  tokenRule(Rule::Column_name, IDENTIFIER);
  if (!dataType() || !columnAttributes()) return false;
  return close();
}

// derived_column: KW_PERIOD KW_FOR column_name '(' period_from ',' period_to ')' KW_AS
//   (derived_transactiontime | derived_validtime)
bool Parser::derivedColumn() {
  open(Rule::Derived_column);
  terminal();  // PERIOD
  // The && chain consumes the tokens from left to right and stops at the first that does not fit,
  // so the order of the operands is the order of the syntax.
  if (!match(KW_FOR) || !tokenRule(Rule::Column_name, IDENTIFIER) || !match(LPAREN) ||
      !tokenRule(Rule::Period_from, IDENTIFIER) || !match(COMMA) ||
      !tokenRule(Rule::Period_to, IDENTIFIER) || !match(RPAREN) || !match(KW_AS)) {
    return false;
  }
  int32_t t = la1();
  if (t == KW_TRANSACTIONTIME) {
    tokenRule(Rule::Derived_transactiontime, KW_TRANSACTIONTIME);
  } else if (t == KW_VALIDTIME) {
    tokenRule(Rule::Derived_validtime, KW_VALIDTIME);
  } else {
    return false;
  }
  return close();
}

bool Parser::columnAttributes() {
  // This node is built even when the column has no attributes. Nothing is consumed between open
  // and close then, and CloseRule gets pos_ - 1, the index of the token before the node's start:
  // for `a INT` that is INT.
  open(Rule::Column_attributes);
  // An attribute that begins must also be completed, so a WITH not followed by DEFAULT fails the
  // parse. Each attribute read consumes at least one token, so the loop comes to an end.
  while (isAttributeStart(la1())) {
    if (!columnDataTypeAttribute()) return false;
  }
  return close();
}

// column_data_type_attribute: 12 alternatives; those that begin with NOT are told apart by the
// second token.
bool Parser::columnDataTypeAttribute() {
  int32_t t = la1();
  // NOT is replaced by the keyword whose case handles both forms, and only in `t`: the token
  // itself stays unread. For `NOT CS`, t becomes KW_CS and casespecificAttr() then consumes NOT
  // and CS.
  if (t == KW_NOT) {
    int32_t second = la(2);
    if (second == KW_NULL) {
      t = KW_NULL;
    } else if (second == KW_CASESPECIFIC || second == KW_CS) {
      t = KW_CS;
    } else if (second == KW_AUTO) {
      t = KW_AUTO;
    } else {
      return false;
    }
  }
  open(Rule::Column_data_type_attribute);
  bool ok = true;
  switch (t) {
    case KW_UC:
    case KW_UPPERCASE:
      open(Rule::Uppercase_attr);
      terminal();
      close();
      break;
    case KW_CASESPECIFIC:
    case KW_CS:
      ok = casespecificAttr();
      break;
    case KW_FORMAT:
    case KW_TITLE:
      terminal();
      ok = stringVal();
      break;
    case KW_NAMED:
      terminal();
      ok = match(IDENTIFIER);
      break;
    case KW_DEFAULT:
      ok = defaultAttr();
      break;
    case KW_WITH:
      terminal();
      ok = match(KW_DEFAULT);
      break;
    // The column's own type has been consumed by dataType() before the attributes are read, so
    // CHAR or CHARACTER here can only begin a CHARACTER SET clause.
    case KW_CHAR:
    case KW_CHARACTER:
      ok = characterCharset();
      break;
    case KW_NULL:
      nullableAttr();
      break;
    case KW_AUTO:
      if (la1() == KW_NOT) terminal();
      terminal();  // AUTO
      ok = match(KW_COLUMN);
      break;
    // Among the attributes NO is valid only in `NO COMPRESS`, which compressionAttr() checks.
    case KW_NO:
    case KW_COMPRESS:
      ok = compressionAttr();
      break;
    case KW_STORAGE:
      ok = storageFormat();
      break;
    default:
      return false;
  }
  if (!ok) return false;
  return close();
}

// nullable_attr: is_mandatory (NOT NULL) | KW_NULL
void Parser::nullableAttr() {
  open(Rule::Nullable_attr);
  // `NOT NULL` gets an Is_mandatory node, while a plain NULL stands directly under Nullable_attr.
  // Both tokens of the first form were checked by columnDataTypeAttribute().
  if (la1() == KW_NOT) {
    open(Rule::Is_mandatory);
    terminal();
    terminal();
    close();
  } else {
    terminal();
  }
  close();
}

// storage_format: KW_STORAGE KW_FORMAT (KW_BSON | KW_UBJSON)
bool Parser::storageFormat() {
  open(Rule::Storage_format);
  terminal();
  // close() runs only when both matches succeed, and it returns true, so it can stand last in the
  // chain.
  return match(KW_FORMAT) && matchEither(KW_BSON, KW_UBJSON) && close();
}

bool Parser::casespecificAttr() {
  open(Rule::Casespecific_attr);
  if (la1() == KW_NOT) terminal();
  if (!matchEither(KW_CASESPECIFIC, KW_CS)) return false;
  return close();
}

// default_attr: KW_DEFAULT (KW_NULL | literal_date | literal_timestamp | string_val | FLOAT |
//   UNSIGNED_INT | INT)
bool Parser::defaultAttr() {
  open(Rule::Default_attr);
  terminal();  // DEFAULT
  bool ok = true;
  // NULL and numbers become bare tokens, the other values get nodes of their own. A DATE or
  // TIMESTAMP without a string behind it fails in literal().
  switch (la1()) {
    case KW_NULL:
    case FLOAT:
    case UNSIGNED_INT:
    case INT:
      terminal();
      break;
    case KW_DATE:
      ok = literal(Rule::Literal_date, KW_DATE);
      break;
    case KW_TIMESTAMP:
      ok = literal(Rule::Literal_timestamp, KW_TIMESTAMP);
      break;
    case UNICODE_U:
    case LEX_STRING:
      ok = stringVal();
      break;
    default:
      return false;
  }
  if (!ok) return false;
  return close();
}

// This set must agree with what compressionVal() can read. Its default branch assumes a string, so
// a token added here needs a case there too.
inline bool isCompressionValueStart(int32_t t) {
  switch (t) {
    case LPAREN:
    case KW_NULL:
    case KW_DATE:
    case KW_TIMESTAMP:
    case UNSIGNED_INT:
    case INT:
    case FLOAT:
    case UNICODE_U:
    case LEX_STRING:
      return true;
    default:
      return false;
  }
}

// compression_attr: KW_NO KW_COMPRESS | KW_COMPRESS compression_val?. A NULL after COMPRESS is
// the value (the first alternative of a true ambiguity with the attribute NULL).
bool Parser::compressionAttr() {
  open(Rule::Compression_attr);
  if (la1() == KW_NO) {
    terminal();
    if (!match(KW_COMPRESS)) return false;
    return close();
  }
  terminal();  // COMPRESS
  // The value may be missing: in `COMPRESS, b INT` the comma starts none, so the attribute ends
  // there and the comma goes to columnList().
  if (isCompressionValueStart(la1()) && !compressionVal()) return false;
  return close();
}

bool Parser::compressionVal() {
  open(Rule::Compression_val);
  bool ok = true;
  switch (la1()) {
    // A value list is read as plain bracket content without a look at the single values, but it
    // must hold something: `COMPRESS ()` fails.
    case LPAREN:
      ok = balancedBrackets();
      break;
    case KW_NULL:
    case UNSIGNED_INT:
    case INT:
    case FLOAT:
      terminal();
      break;
    case KW_DATE:
      ok = literal(Rule::Literal_date, KW_DATE);
      break;
    case KW_TIMESTAMP:
      ok = literal(Rule::Literal_timestamp, KW_TIMESTAMP);
      break;
    default:
      ok = stringVal();
      break;
  }
  if (!ok) return false;
  return close();
}

// literal_date: KW_DATE string_val; literal_timestamp: KW_TIMESTAMP string_val
bool Parser::literal(Rule rule, int32_t keyword) {
  open(rule);
  if (!match(keyword) || !stringVal()) return false;
  return close();
}

// raw_scale_and_precision: '(' (scale ',' precision | scale) ')', told apart by the token after
// the first number.
bool Parser::rawScaleAndPrecision() {
  open(Rule::Raw_scale_and_precision);
  if (!match(LPAREN) || la1() != UNSIGNED_INT) return false;
  // pos_ stands on the first number, so la(2) is the token behind it. For `(10,2)` that is a
  // comma, and 10 goes under Scale and 2 under Precision; for `(10)` it is the closing bracket,
  // and there is only a Scale.
  int32_t second = la(2);
  if (second != COMMA && second != RPAREN) return false;
  tokenRule(Rule::Scale, UNSIGNED_INT);
  if (second == COMMA) {
    terminal();
    if (!tokenRule(Rule::Precision, UNSIGNED_INT)) return false;
  }
  if (!match(RPAREN)) return false;
  return close();
}

bool Parser::rawScale() {
  open(Rule::Raw_scale);
  // Exactly one number is allowed, so `(10,2)` fails at the comma.
  if (!match(LPAREN) || !tokenRule(Rule::Scale, UNSIGNED_INT) || !match(RPAREN)) return false;
  return close();
}

// data_type: data_type_simple | character_data_type | clob_data_type | json_data_type;
// CHARACTER is a CLOB only when LARGE follows.
bool Parser::dataType() {
  open(Rule::Data_type);
  bool ok;
  switch (la1()) {
    case KW_BYTEINT:
    case KW_SMALLINT:
    case KW_INT:
    case KW_INTEGER:
    case KW_BIGINT:
    case KW_DEC:
    case KW_DECIMAL:
    case KW_NUMERIC:
    case KW_NUMBER:
    case KW_FLOAT:
    case KW_DOUBLE:
    case KW_REAL:
    case KW_BINARY:
    case KW_BLOB:
    case KW_BYTE:
    case KW_VARBYTE:
    case KW_DATE:
    case KW_TIMESTAMP:
    case KW_TIME:
    case KW_INTERVAL:
    case KW_PERIOD:
      ok = dataTypeSimple();
      break;
    case KW_CHARACTER:
      ok = la(2) == KW_LARGE ? clobDataType() : characterDataType();
      break;
    case KW_CHAR:
    case KW_VARCHAR:
    case KW_LONG:
    case KW_VARGRAPHIC:
      ok = characterDataType();
      break;
    case KW_CLOB:
      ok = clobDataType();
      break;
    case KW_SYSUDTLIB:
    case KW_JSON:
      ok = jsonDataType();
      break;
    default:
      return false;
  }
  if (!ok) return false;
  return close();
}

// json_data_type: (KW_SYSUDTLIB '.')? KW_JSON raw_scale? inline_length?
bool Parser::jsonDataType() {
  open(Rule::Json_data_type);
  // The SYSUDTLIB prefix needs its dot, and JSON is required with or without it. The length in
  // brackets and INLINE LENGTH are each optional but must come in this order.
  if (la1() == KW_SYSUDTLIB) {
    terminal();
    if (!match(DOT)) return false;
  }
  if (!match(KW_JSON)) return false;
  if (la1() == LPAREN && !rawScale()) return false;
  if (la1() == KW_INLINE) {
    open(Rule::Inline_length);
    terminal();
    if (!match(KW_LENGTH) || !match(UNSIGNED_INT)) return false;
    close();
  }
  return close();
}

bool Parser::dataTypeSimple() {
  open(Rule::Data_type_simple);
  bool ok;
  switch (la1()) {
    case KW_BINARY:
    case KW_BLOB:
      ok = largeObjectType(Rule::Blob_data_type, KW_BINARY, KW_BLOB);
      break;
    case KW_BYTE:
    case KW_VARBYTE:
      ok = byteDataType();
      break;
    case KW_DATE:
      ok = tokenRule(Rule::Date_data_type, KW_DATE);
      break;
    case KW_TIMESTAMP:
      ok = timeDataType(Rule::Timestamp_data_type, KW_TIMESTAMP);
      break;
    case KW_TIME:
      ok = timeDataType(Rule::Time_data_type, KW_TIME);
      break;
    case KW_INTERVAL:
      ok = intervalDataType();
      break;
    case KW_PERIOD:
      ok = periodDataType();
      break;
    // dataType() sends only listed keywords here, so what is left is numeric; numericDataType()
    // still refuses a keyword it does not know.
    default:
      ok = numericDataType();
      break;
  }
  if (!ok) return false;
  return close();
}

// numeric_data_type: NUMBER takes brackets when '(' follows it.
bool Parser::numericDataType() {
  open(Rule::Numeric_data_type);
  switch (la1()) {
    case KW_BYTEINT:
    case KW_SMALLINT:
    case KW_INT:
    case KW_INTEGER:
    case KW_BIGINT:
    case KW_FLOAT:
    case KW_REAL:
      terminal();
      break;
    // These three need their brackets, so a bare `DECIMAL` fails, whereas NUMBER below may stand
    // alone.
    case KW_DEC:
    case KW_DECIMAL:
    case KW_NUMERIC:
      terminal();
      if (!rawScaleAndPrecision()) return false;
      break;
    case KW_NUMBER:
      if (la(2) == LPAREN) {
        terminal();
        if (!rawScaleAndPrecision()) return false;
      } else {
        terminal();
      }
      break;
    case KW_DOUBLE:
      terminal();
      if (!match(KW_PRECISION)) return false;
      break;
    default:
      return false;
  }
  return close();
}

// character_data_type_base:
//   ((KW_CHAR | KW_CHARACTER) KW_VARYING | KW_CHAR | KW_CHARACTER | KW_VARCHAR) raw_scale?
//   | KW_LONG KW_VARCHAR | KW_VARGRAPHIC raw_scale | KW_LONG KW_VARGRAPHIC
bool Parser::characterDataType() {
  open(Rule::Character_data_type);
  // The node for the type itself wraps this base node. A CHARACTER SET behind it is not read here
  // but left to columnAttributes(), unlike in clobDataType().
  open(Rule::Character_data_type_base);
  switch (la1()) {
    case KW_CHAR:
    case KW_CHARACTER:
      terminal();
      if (la1() == KW_VARYING) terminal();
      if (la1() == LPAREN && !rawScale()) return false;
      break;
    case KW_VARCHAR:
      terminal();
      if (la1() == LPAREN && !rawScale()) return false;
      break;
    case KW_LONG:
      terminal();
      // The LONG forms take no length. In `LONG VARCHAR(10)` the '(' stays unread, starts no
      // attribute, and makes columnList() fail.
      if (!matchEither(KW_VARCHAR, KW_VARGRAPHIC)) return false;
      break;
    case KW_VARGRAPHIC:
      // The length is required here, as rawScale() is called without looking for '(' first.
      terminal();
      if (!rawScale()) return false;
      break;
    default:
      return false;
  }
  close();
  return close();
}

// character_charset: (KW_CHAR | KW_CHARACTER) KW_SET server_character_set
bool Parser::characterCharset() {
  open(Rule::Character_charset);
  if (!matchEither(KW_CHAR, KW_CHARACTER) || !match(KW_SET)) return false;
  int32_t t = la1();
  // The name is checked before Server_character_set is opened, and that node then holds exactly
  // one token.
  if (t != KW_GRAPHIC && t != KW_KANJISJIS && t != KW_LATIN && t != KW_UNICODE) return false;
  open(Rule::Server_character_set);
  terminal();
  close();
  return close();
}

// clob_data_type: clob_data_type_base character_charset?. A CHARACTER SET after the type belongs
// to it (the first alternative of a true ambiguity with the column attribute).
bool Parser::clobDataType() {
  open(Rule::Clob_data_type);
  if (!largeObjectType(Rule::Clob_data_type_base, KW_CHARACTER, KW_CLOB)) return false;
  int32_t t = la1();
  // One token is enough to decide: at this place CHAR or CHARACTER can begin nothing but a
  // character set, here or as an attribute, so a clause that stays incomplete fails either way.
  if ((t == KW_CHAR || t == KW_CHARACTER) && !characterCharset()) return false;
  return close();
}

// clob_data_type_base and blob_data_type: (longForm KW_LARGE KW_OBJECT | shortForm) raw_scale?
bool Parser::largeObjectType(Rule rule, int32_t longForm, int32_t shortForm) {
  open(rule);
  int32_t t = la1();
  // The long form needs all three words, so a lone BINARY or CHARACTER fails. The optional length
  // may follow both forms, as in `BINARY LARGE OBJECT (100)` and `BLOB (100)`.
  if (t == longForm) {
    terminal();
    if (!match(KW_LARGE) || !match(KW_OBJECT)) return false;
  } else if (t == shortForm) {
    terminal();
  } else {
    return false;
  }
  if (la1() == LPAREN && !rawScale()) return false;
  return close();
}

bool Parser::byteDataType() {
  open(Rule::Byte_data_type);
  terminal();  // BYTE or VARBYTE
  if (la1() == LPAREN && !rawScale()) return false;
  return close();
}

// timestamp_data_type and time_data_type: keyword raw_scale? (KW_WITH KW_TIME KW_ZONE)?, where a
// WITH not followed by TIME is left to the attribute WITH DEFAULT.
bool Parser::timeDataType(Rule rule, int32_t keyword) {
  open(rule);
  if (!match(keyword)) return false;
  if (la1() == LPAREN && !rawScale()) return false;
  // `TIME WITH TIME ZONE` is consumed to its end here. In `TIME WITH DEFAULT` the second token is
  // not TIME, so WITH stays unread and columnDataTypeAttribute() takes it.
  if (la1() == KW_WITH && la(2) == KW_TIME && !withTimeZone()) return false;
  return close();
}

bool Parser::withTimeZone() {
  // Callers must have seen WITH. TIME is still matched, because periodDataType() has not looked
  // that far. No node is opened, so the tokens go under the caller's type.
  terminal();  // WITH
  return match(KW_TIME) && match(KW_ZONE);
}

// interval_data_type: only the leading field takes a bracketed number; SECOND alone takes one or
// two.
bool Parser::intervalDataType() {
  open(Rule::Interval_data_type);
  terminal();  // INTERVAL
  // The leading field is kept because it decides, after TO, which closing fields are allowed.
  int32_t field = la1();
  switch (field) {
    case KW_YEAR:
    case KW_MONTH:
    case KW_DAY:
    case KW_HOUR:
    case KW_MINUTE:
      terminal();
      if (la1() == LPAREN && !rawScale()) return false;
      break;
    case KW_SECOND:
      terminal();
      if (la1() == LPAREN && !rawScaleAndPrecision()) return false;
      // SECOND is the smallest field, so no TO can follow it and the rule ends here.
      return close();
    default:
      return false;
  }
  // MONTH can only stand alone, so a TO after it is not consumed and the column list then fails on
  // it. The other fields left at this point may stand alone or go on with TO.
  if (field == KW_MONTH || la1() != KW_TO) return close();
  terminal();  // TO
  int32_t t = la1();
  bool ok;
  // The closing field must be smaller than the leading one: `DAY(4) TO SECOND` passes, `HOUR TO
  // DAY` does not. YEAR goes with MONTH alone and does not mix with days or times.
  switch (field) {
    case KW_YEAR:
      ok = t == KW_MONTH;
      break;
    case KW_DAY:
      ok = t == KW_HOUR || t == KW_MINUTE || t == KW_SECOND;
      break;
    case KW_HOUR:
      ok = t == KW_MINUTE || t == KW_SECOND;
      break;
    default:  // MINUTE
      ok = t == KW_SECOND;
      break;
  }
  if (!ok) return false;
  terminal();
  return close();
}

// period_data_type: KW_PERIOD '(' (KW_DATE | KW_TIME raw_scale? (KW_WITH KW_TIME KW_ZONE)? |
//   KW_TIMESTAMP raw_scale? (KW_WITH KW_TIME KW_ZONE)?) ')'
bool Parser::periodDataType() {
  open(Rule::Period_data_type);
  terminal();  // PERIOD
  if (!match(LPAREN)) return false;
  switch (la1()) {
    case KW_DATE:
      terminal();
      break;
    case KW_TIME:
    case KW_TIMESTAMP:
      terminal();
      if (la1() == LPAREN && !rawScale()) return false;
      // Inside the brackets a WITH can only begin a time zone, since DEFAULT has no place here;
      // that is why no second token is looked at, unlike in timeDataType().
      if (la1() == KW_WITH && !withTimeZone()) return false;
      break;
    default:
      return false;
  }
  if (!match(RPAREN)) return false;
  return close();
}

// ---- Indexes -------------------------------------------------------------------------------

// indexes: (index | ',' index)+
bool Parser::indexes() {
  open(Rule::Indexes);
  int32_t t = la1();
  // The comma is optional before every index, the first one included, but a comma must be followed
  // by an index, so a trailing one fails in index().
  do {
    if (t == COMMA) terminal();
    if (!index()) return false;
    t = la1();
  } while (t == COMMA || t == KW_INDEX || t == KW_PRIMARY || t == KW_UNIQUE);
  return close();
}

// index: primary_index | secondary_index; after UNIQUE the second token decides.
bool Parser::index() {
  int32_t t = la1();
  // Only the copy in `t` moves on to the second token. UNIQUE itself stays unread, and
  // primaryIndex() or secondaryIndex() consumes it.
  if (t == KW_UNIQUE) t = la(2);
  if (t != KW_PRIMARY && t != KW_INDEX) return false;
  open(Rule::Index);
  if (!(t == KW_PRIMARY ? primaryIndex() : secondaryIndex())) return false;
  return close();
}

// primary_index: upi_index? KW_PRIMARY KW_INDEX primary_index_name? index_column_list
//   index_partitions?
bool Parser::primaryIndex() {
  open(Rule::Primary_index);
  // In a primary index UNIQUE gets an Upi_index node; in a secondary index it is a bare token, so
  // the two have to be recognised differently in the tree.
  if (la1() == KW_UNIQUE) tokenRule(Rule::Upi_index, KW_UNIQUE);
  if (!match(KW_PRIMARY) || !match(KW_INDEX)) return false;
  // The name is optional and told from the column list by its token type, as the list always
  // starts with '('.
  if (la1() == IDENTIFIER) tokenRule(Rule::Primary_index_name, IDENTIFIER);
  if (!indexColumnList(Rule::Index_column_list)) return false;
  if (la1() == KW_PARTITION && !indexPartitions()) return false;
  return close();
}

// secondary_index: KW_UNIQUE? KW_INDEX index_name? index_column_list index_ordering_clause?
bool Parser::secondaryIndex() {
  open(Rule::Secondary_index);
  if (la1() == KW_UNIQUE) terminal();
  if (!match(KW_INDEX)) return false;
  if (la1() == IDENTIFIER) tokenRule(Rule::Index_name, IDENTIFIER);
  if (!indexColumnList(Rule::Index_column_list)) return false;
  if (la1() == KW_ORDER) {
    // The ordering clause has a column list of the same form, but under its own rule, so its
    // columns can be told from those of the index.
    open(Rule::Index_ordering_clause);
    terminal();
    if (!match(KW_BY) || !matchEither(KW_HASH, KW_VALUES) ||
        !indexColumnList(Rule::Index_oder_column_list)) {
      return false;
    }
    close();
  }
  return close();
}

// index_column_list and index_oder_column_list: '(' index_column (',' index_column)* ')'
bool Parser::indexColumnList(Rule rule) {
  open(rule);
  // At least one column is required, and each comma must be followed by another one.
  if (!match(LPAREN) || !tokenRule(Rule::Index_column, IDENTIFIER)) return false;
  while (la1() == COMMA) {
    terminal();
    if (!tokenRule(Rule::Index_column, IDENTIFIER)) return false;
  }
  if (!match(RPAREN)) return false;
  return close();
}

// index_partitions: KW_PARTITION KW_BY (KW_CASE_N | KW_RANGE_N)? (balanced_brackets | column_name)
bool Parser::indexPartitions() {
  open(Rule::Index_partitions);
  terminal();  // PARTITION
  if (!match(KW_BY)) return false;
  int32_t t = la1();
  // CASE_N and RANGE_N are optional and do not affect what may follow: brackets or a single column
  // name. The partition expression in the brackets is kept as raw tokens.
  if (t == KW_CASE_N || t == KW_RANGE_N) terminal();
  t = la1();
  if (t == LPAREN) {
    if (!balancedBrackets()) return false;
  } else if (!tokenRule(Rule::Column_name, IDENTIFIER)) {
    return false;
  }
  return close();
}

// footer_volatile_rows: KW_ON KW_COMMIT (KW_DELETE | KW_PRESERVE) KW_ROWS
bool Parser::footerVolatileRows() {
  open(Rule::Footer_volatile_rows);
  terminal();  // ON
  // createStatement() has looked at ON alone, so everything after it is checked here. DELETE or
  // PRESERVE must be given; neither is assumed.
  if (!match(KW_COMMIT) || !matchEither(KW_DELETE, KW_PRESERVE) || !match(KW_ROWS)) return false;
  return close();
}

}  // namespace fastparse
}  // namespace grammar
