// The lenient reading against the grammar that defines it (TeradataLenient.g4), statement by
// statement: either the lenient reading reads the statement as one CREATE TABLE or COMMENT and the
// generated parser of that grammar reads it without a syntax error, and the two trees are the same
// node for node (rules named lenient_* in the grammar dissolved, widened_* shown as the rule they
// widen); or the lenient reading does not read it and the generated parser reports an error.
// The generated parser is fed by the hand-written lexer in its lenient setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "TeradataLenientParser.h"
#include "antlr4-runtime.h"
#include "pkg/metadata/grammar/diagnostic/large_stack.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/fast_parser/lenient.h"
#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/testing/mutation.h"
#include "pkg/metadata/grammar/testing/tree_dump.h"
#include "pkg/metadata/grammar/vocabulary/rules.h"
#include "pkg/metadata/grammar/vocabulary/vocabulary.h"
#include "tests/support/inputs.h"

namespace grammar {
namespace {

using tdlenient::TeradataLenientParser;

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

bool isWord(int32_t t) { return t == IDENTIFIER || (t >= kFirstKeyword && t <= kLastKeyword); }

// ---- Tokens for the generated parser -------------------------------------------------------

// The generated parser's token type for each of ours, by symbolic or literal name.
class TypeMap {
 public:
  explicit TypeMap(const antlr4::dfa::Vocabulary& vocabulary) {
    for (size_t t = 1; t <= vocabulary.getMaxTokenType(); ++t) {
      const std::string symbolic = vocabulary.getSymbolicName(t);
      const std::string literal = vocabulary.getLiteralName(t);
      if (!symbolic.empty()) byName_[symbolic] = t;
      if (!literal.empty()) byName_[literal] = t;
    }
  }
  size_t operator()(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) {
      ADD_FAILURE() << "the lenient grammar has no token " << name;
      return antlr4::Token::INVALID_TYPE;
    }
    return it->second;
  }

 private:
  std::map<std::string, size_t> byName_;
};

// The words the lenient reading recognises by their text.
constexpr std::string_view kContextualWords[] = {
    "AMP",     "BETWEEN",   "CHECK",     "CONSTRAINT",   "CURRENT", "DECOMPRESS", "ERROR",
    "FOREIGN", "GENERATED", "KEY",       "NONSEQUENCED", "OPTION",  "QUEUE",      "REFERENCES",
    "ROW",     "SCHEMA",    "SEQUENCED", "EXISTS",       "IF",      "REPLACE"};

// The generated parser's type for token `i` of `tokens` (all channels).
size_t lenientType(const std::vector<Token>& tokens, size_t i, std::string_view source,
                   const TypeMap& map) {
  const Token& token = tokens[i];
  if (token.type == kEOF) return antlr4::Token::EOF;
  if (token.type == kLenientOther) return map("LENIENT_OTHER");
  const std::string_view text = token.text(source);
  if (token.type == SIGN && text == "*") return map("LENIENT_STAR");
  if (token.type == IDENTIFIER) {
    const Token* before = nullptr;
    for (size_t j = i; j-- > 0;) {
      if (tokens[j].channel == kDefaultChannel) {
        before = &tokens[j];
        break;
      }
    }
    const bool adjacent = before != nullptr && before->stop + 1 == token.start;
    const std::string word = upper(text);
    if (adjacent && before->type == UNSIGNED_INT && (word == "K" || word == "M" || word == "G")) {
      return map("LENIENT_SUFFIX");
    }
    if (adjacent &&
        (before->type == UNSIGNED_INT || before->type == INT || before->type == FLOAT) &&
        word[0] == 'E' && word.find_first_not_of("0123456789", 1) == std::string::npos) {
      return map(word.size() == 1 ? "LENIENT_EXP_MARK" : "LENIENT_EXP");
    }
    for (std::string_view w : kContextualWords) {
      if (word == w) return map("LW_" + word);
    }
  }
  std::string_view name = SymbolicName(token.type);
  if (name.empty()) name = LiteralName(token.type);
  return map(name);
}

// Every token of `source` as the lenient reading's lexer cuts it, the end-of-input token last.
std::vector<Token> lenientTokens(std::string_view source) {
  Lexer lexer(source);
  lexer.SetLenient(true);
  std::vector<Token> tokens;
  for (;;) {
    tokens.push_back(lexer.Next());
    if (tokens.back().type == kEOF) return tokens;
  }
}

// A token source of the end of input alone, for a parser asked only for its names.
std::vector<std::unique_ptr<antlr4::Token>> endOfInput() {
  std::vector<std::unique_ptr<antlr4::Token>> tokens;
  tokens.push_back(std::make_unique<antlr4::CommonToken>(antlr4::Token::EOF, "<EOF>"));
  return tokens;
}

// ---- The generated parser's tree as dump lines ---------------------------------------------

struct GrammarParse {
  bool ok = false;
  std::vector<std::string> lines;  // the statement's subtree
  std::vector<std::string> rules;  // names of the grammar's rules applied
};

class Dumper {
 public:
  Dumper(const std::vector<std::string>& ruleNames, const std::vector<Token>& tokens,
         std::string_view source, GrammarParse& out)
      : ruleNames_(ruleNames), tokens_(tokens), source_(source), out_(out) {}

  void Node(antlr4::tree::ParseTree* node, size_t depth) {
    if (auto* terminal = dynamic_cast<antlr4::tree::TerminalNode*>(node)) {
      const Token& token = tokens_[terminal->getSymbol()->getTokenIndex()];
      out_.lines.push_back(std::to_string(depth) + " token " +
                           DumpToken(token, token.text(source_)));
      return;
    }
    auto* rule = dynamic_cast<antlr4::ParserRuleContext*>(node);
    std::string name = ruleNames_[rule->getRuleIndex()];
    out_.rules.push_back(name);
    if (name.rfind("lenient_", 0) == 0) {
      for (antlr4::tree::ParseTree* child : rule->children) Node(child, depth);
      return;
    }
    if (name.rfind("widened_", 0) == 0) {
      name = name.substr(8);
      name = name.substr(0, name.find("__"));
    }
    // The runtime's start and stop: for a rule that read nothing, the token after it and the one
    // before it.
    std::string line = std::to_string(depth) + " " + name + " [";
    if (rule->getStart() != nullptr) line += dump(rule->getStart()->getTokenIndex());
    line += "] [";
    if (rule->getStop() != nullptr) line += dump(rule->getStop()->getTokenIndex());
    line += ']';
    out_.lines.push_back(line);
    for (antlr4::tree::ParseTree* child : rule->children) Node(child, depth + 1);
  }

 private:
  std::string dump(size_t index) const {
    return DumpToken(tokens_[index], tokens_[index].text(source_));
  }

  const std::vector<std::string>& ruleNames_;
  const std::vector<Token>& tokens_;
  std::string_view source_;
  GrammarParse& out_;
};

GrammarParse parseWithGrammar(const std::string& source) {
  GrammarParse result;
  const std::vector<Token> tokens = lenientTokens(source);
  auto run = [&] {
    std::vector<std::unique_ptr<antlr4::Token>> converted;
    {
      // The vocabulary is the parser's; a parser without input gives it.
      antlr4::ListTokenSource empty(endOfInput());
      antlr4::CommonTokenStream none(&empty);
      TeradataLenientParser vocabularyOnly(&none);
      const TypeMap map(vocabularyOnly.getVocabulary());
      for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const size_t type = lenientType(tokens, i, source, map);
        auto token = std::make_unique<antlr4::CommonToken>(
            type, t.type == kEOF ? std::string("<EOF>") : std::string(t.text(source)));
        token->setChannel(static_cast<size_t>(t.channel));
        token->setLine(static_cast<size_t>(t.line));
        token->setCharPositionInLine(static_cast<size_t>(t.column));
        converted.push_back(std::move(token));
      }
    }
    antlr4::ListTokenSource tokenSource(std::move(converted));
    antlr4::CommonTokenStream stream(&tokenSource);
    TeradataLenientParser parser(&stream);
    parser.removeErrorListeners();
    // The first syntax error ends the parse: whether the statement is accepted is all we ask.
    parser.setErrorHandler(std::make_shared<antlr4::BailErrorStrategy>());
    antlr4::tree::ParseTree* root = nullptr;
    try {
      root = parser.lenient_statement();
    } catch (const antlr4::ParseCancellationException&) {
      return;
    }
    if (parser.getNumberOfSyntaxErrors() != 0) return;
    result.ok = true;
    // The root (lenient_statement) holds the statement between ';' tokens and the end of input.
    Dumper dumper(parser.getRuleNames(), tokens, source, result);
    for (antlr4::tree::ParseTree* child : root->children) {
      if (dynamic_cast<antlr4::ParserRuleContext*>(child) != nullptr) dumper.Node(child, 1);
    }
  };
  if (RunWithLargeStack(run) != 0) ADD_FAILURE() << "cannot start the parse thread";
  return result;
}

// ---- The lenient reading -------------------------------------------------------------------

struct LenientRead {
  bool read = false;  // one CREATE TABLE or COMMENT statement, nothing passed over
  std::vector<std::string> lines;
};

LenientRead readLeniently(const std::string& source) {
  LenientRead result;
  LenientReport report;
  FastParse fast = FastParser(source).Parse(&report);
  if (!fast.ok || !report.skipped.empty() || !report.unreadTables.empty() ||
      !report.droppedAnnotations.empty() || !report.unreadAnnotations.empty()) {
    return result;
  }
  const std::vector<std::string> lines = DumpTreeWithPositions(fast.tree);
  int statements = 0;
  for (int32_t i = 1; i < fast.tree.size(); ++i) {
    if (lines[static_cast<size_t>(i)].rfind("1 ", 0) != 0) continue;
    const Node& node = fast.tree.node(i);
    if (node.kind != NodeKind::kRule) {
      if (node.kind != NodeKind::kTerminal || fast.tree.TokenOf(i).type != SEMICOLON) return result;
      continue;
    }
    if (node.rule != Rule::Create_statement && node.rule != Rule::Comment_statement) return result;
    ++statements;
    for (int32_t j = i; j < node.end; ++j) result.lines.push_back(lines[static_cast<size_t>(j)]);
  }
  result.read = statements == 1;
  return result;
}

// ---- Comparison ----------------------------------------------------------------------------

std::string shortened(std::string_view text) {
  constexpr size_t kShown = 600;
  if (text.size() <= kShown) return std::string(text);
  return std::string(text.substr(0, kShown / 2)) + " [...] " +
         std::string(text.substr(text.size() - kShown / 2));
}

// Whether a line of the statement, after its first token, begins with a word that begins a
// statement by the line rule of the script reading (DROP, SELECT, a BTEQ dot command, ...), or
// the statement holds a ';' or a CREATE before its end: there the script reading ends the
// statement, which the grammar of one statement cannot say.
bool splitByLine(const std::string& source) {
  static const std::vector<std::string> kLineStarts = {
      "REPLACE", "DROP",  "ALTER",  "RENAME", "GRANT",   "REVOKE", "CALL", "BT",
      "ET",      "HELP",  "SHOW",   "INSERT", "INS",     "DELETE", "DEL",  "UPDATE",
      "UPD",     "MERGE", "SELECT", "SEL",    "LOCKING", "LOCK"};
  std::vector<Token> all = lenientTokens(source);
  std::vector<Token> tokens;
  for (const Token& t : all) {
    if (t.channel == kDefaultChannel) tokens.push_back(t);
  }
  for (size_t i = 1; i + 1 < tokens.size(); ++i) {
    // A ';' or a CREATE inside a statement ends it too (a statement never holds another).
    if (tokens[i].type == KW_CREATE || (tokens[i].type == SEMICOLON && i + 2 < tokens.size())) {
      return true;
    }
    if (tokens[i].line <= tokens[i - 1].line) continue;
    if (isWord(tokens[i].type) && std::find(kLineStarts.begin(), kLineStarts.end(),
                                            upper(tokens[i].text(source))) != kLineStarts.end()) {
      return true;
    }
    if (tokens[i].type == DOT && isWord(tokens[i + 1].type) &&
        tokens[i + 1].start == tokens[i].stop + 1) {
      return true;
    }
  }
  return false;
}

struct Tally {
  int readByBoth = 0;
  int refusedByBoth = 0;
  int splitByLine = 0;
  std::map<std::string, int> rules;  // grammar rules applied in statements read by both
};

bool check(const std::string& source, const std::string& label, Tally& tally) {
  if (splitByLine(source)) {
    ++tally.splitByLine;
    return true;
  }
  const LenientRead fast = readLeniently(source);
  const GrammarParse slow = parseWithGrammar(source);
  if (fast.read != slow.ok) {
    ADD_FAILURE() << label << ": the lenient reading " << (fast.read ? "reads" : "does not read")
                  << " a statement the lenient grammar " << (slow.ok ? "accepts" : "refuses")
                  << "\n--- statement ---\n"
                  << shortened(source);
    return false;
  }
  if (!fast.read) {
    ++tally.refusedByBoth;
    return true;
  }
  auto diff =
      std::mismatch(fast.lines.begin(), fast.lines.end(), slow.lines.begin(), slow.lines.end());
  if (diff.first != fast.lines.end() || diff.second != slow.lines.end()) {
    ADD_FAILURE() << label << ": the trees differ at node " << (diff.first - fast.lines.begin())
                  << "\n  lenient reading: "
                  << (diff.first != fast.lines.end() ? *diff.first : "(end)")
                  << "\n  lenient grammar: "
                  << (diff.second != slow.lines.end() ? *diff.second : "(end)")
                  << "\n--- statement ---\n"
                  << shortened(source);
    return false;
  }
  for (const std::string& rule : slow.rules) ++tally.rules[rule];
  ++tally.readByBoth;
  return true;
}

// ---- Statements ----------------------------------------------------------------------------

// Every widened form, and the strict forms around them.
const char* const kWidenedCases[] = {
    // names
    "CREATE TABLE \"My Table\" (\"Date\" DATE, \"a\"\"b\" INTEGER);",
    "CREATE TABLE {{ db }}.t_${env}_x (a# INTEGER, b$ VARCHAR(10));",
    "CREATE TABLE db.date (title INTEGER, user INTEGER);",
    "CREATE MULTISET TABLE key.check (constraint_x INTEGER, amp INTEGER) PRIMARY INDEX (amp);",
    "CREATE TABLE [DQ_DB].t ([col x] INTEGER, ИМЯ VARCHAR(10), Straße INT);",
    // USING in options: with a bracket, a foreign table's location (no column list after it);
    // without one, a word of the option.
    "CREATE TABLE t, MAP = TD_MAP1 COLOCATE USING x (a INTEGER);",
    "CREATE SET TABLE t, NO AFTER JOURNAL USING (a INTEGER);",
    "CREATE FOREIGN TABLE t, EXTERNAL SECURITY a USING (LOCATION('/x')) (a INTEGER);",
    // head
    "CREATE VOLATILE MULTISET TABLE t (a INTEGER) ON COMMIT PRESERVE ROWS;",
    "CREATE MULTISET GLOBAL TEMPORARY TABLE t (a INTEGER) ON COMMIT DELETE ROWS;",
    "CREATE FOREIGN TABLE t (a INTEGER) USING (LOCATION ('/x/y') PATHPATTERN ('$a'));",
    "CREATE QUEUE TABLE t (a INTEGER);",
    "CREATE OR REPLACE TABLE t (a INTEGER);",
    "CREATE TABLE IF NOT EXISTS db.if (exists INTEGER, replace INTEGER);",
    "CREATE ERROR TABLE t (a INTEGER);",
    "CREATE TEMPORARY SET TABLE t (a INTEGER);",
    "NONTEMPORAL CREATE TABLE t (a INTEGER, b \"weird\");",
    // table options
    "CREATE TABLE t, FALLBACK, MAP = TD_MAP1, ISOLATED LOADING FOR NONE (a INTEGER);",
    "CREATE TABLE t, NO FALLBACK, WHATEVER OPTION = 5 (a INTEGER);",
    "CREATE TABLE t, , FALLBACK (a INTEGER);",
    // indexes
    "CREATE TABLE t (a INTEGER) NO PRIMARY INDEX;",
    "CREATE TABLE t (ts TIMESTAMP(6), a INTEGER)\nPRIMARY TIME INDEX (TIMESTAMP(6), DATE "
    "'2017-01-01', HOURS(1), COLUMNS(a), SEQUENCED);",
    "CREATE TABLE t (a INTEGER) PRIMARY TIME INDEX (DATE, DATE '2017-01-01', CAL_MONTHS(1), "
    "NONSEQUENCED) PARTITION BY COLUMN;",
    "CREATE TABLE t (a INTEGER) PRIMARY TIME INDEX (TIMESTAMP(0), TIMESTAMP '2017-01-01 "
    "00:00:00', MINUTES(15), NONSEQUENCED) INDEX (a);",
    "CREATE TABLE t (a INTEGER) PRIMARY AMP INDEX (a);",
    "CREATE TABLE t (a INTEGER) PRIMARY AMP (a);",
    "CREATE TABLE t (a INTEGER) PRIMARY AMP INDEX pk (a) INDEX (a) USING (x);",
    "CREATE TABLE t (a INTEGER) PRIMARY AMP pk (a);",
    "CREATE TABLE t (period x, period \"FOR\" DEFAULT 1);",
    "CREATE TABLE t (a INTEGER) UNIQUE PRIMARY INDEX pk_t (a) INDEX ix (a) ORDER BY VALUES (a);",
    "CREATE TABLE t (a INTEGER, date DATE) PRIMARY INDEX (date, a);",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (a) PARTITION BY EXTRACT(YEAR FROM a);",
    "CREATE TABLE t (a DATE) PRIMARY INDEX (a) PARTITION BY (RANGE_N(a BETWEEN DATE '2000-01-01' "
    "AND DATE '2030-12-31' EACH INTERVAL '1' MONTH), COLUMN);",
    "CREATE TABLE t (a INTEGER) NO PRIMARY INDEX PARTITION BY COLUMN;",
    "CREATE TABLE t (a INTEGER) PARTITION BY COLUMN ON COMMIT PRESERVE ROWS;",
    "CREATE TABLE t (a INTEGER) UNIQUE INDEX (a) WITH LOAD IDENTITY;",
    "CREATE TABLE t (a INTEGER) INDEX HASH BY (a);",
    "CREATE TABLE t (a INTEGER) PRIMARY INDEX (a), UNIQUE INDEX u (a);",
    // columns: types
    "CREATE TABLE t (a BLOB(128K), b CLOB(2M) CHARACTER SET LATIN, c VARBYTE(1G));",
    "CREATE TABLE t (a NUMBER(*,3), b NUMBER(*), c NUMBER(10,2), d NUMBER);",
    "CREATE TABLE t (a INTERVAL DAY TO SECOND(6), b INTERVAL DAY(4) TO SECOND(2));",
    "CREATE TABLE t (a INTERVAL HOUR(2) TO MINUTE, b INTERVAL YEAR(4) TO MONTH);",
    "CREATE TABLE t (a XML, b ST_GEOMETRY, c DATASET STORAGE FORMAT CSV, d MyUdt);",
    "CREATE TABLE t (a SYSUDTLIB.X, b SYSUDTLIB.JSON(1000) INLINE LENGTH 100, c JSON(2000));",
    "CREATE TABLE t (a JSON(1000) STORAGE FORMAT BSON, b JSON STORAGE FORMAT CSV WITH SCHEMA s.x, "
    "c JSON(5K), d XDECIMAL(10,2), e PERIOD(DATE), period INTEGER);",
    "CREATE TABLE t (a CHAR VARYING(20), b GRAPHIC(10), c LONG VARCHAR, d VARGRAPHIC(5));",
    "CREATE TABLE t (a TIMESTAMP(6) WITH TIME ZONE, b TIME(0), c PERIOD(TIMESTAMP(6)));",
    "CREATE TABLE t (a CHARACTER LARGE OBJECT(10K), b BINARY LARGE OBJECT);",
    "CREATE TABLE t (a VARCHAR(10 CHARACTERS), b DECIMAL(10, x), c FLOAT(5), d CHAR());",
    "CREATE TABLE t (a BYTE(4), b VARBYTE(10K));",
    // columns: attributes
    "CREATE TABLE t (a VARCHAR(10) CHARACTER SET KANJI1 NOT CASESPECIFIC, b CHAR(1) CHARACTER "
    "SET UNICODE);",
    "CREATE TABLE t (a INTEGER NOT NULL PRIMARY KEY, b INTEGER UNIQUE NOT NULL, c INTEGER "
    "CONSTRAINT c_ck CHECK (c > 0), d INTEGER REFERENCES db.p (x));",
    "CREATE TABLE t (a INTEGER CONSTRAINT pk PRIMARY KEY, b INTEGER CONSTRAINT UNIQUE, c INTEGER "
    "REFERENCES WITH NO CHECK OPTION p (x), d INTEGER CONSTRAINT);",
    "CREATE TABLE t (a INTEGER GENERATED ALWAYS AS IDENTITY (START WITH 1 INCREMENT BY 1 "
    "NO CYCLE), b INTEGER GENERATED BY DEFAULT AS IDENTITY);",
    "CREATE TABLE t (a TIMESTAMP(6) NOT NULL GENERATED ALWAYS AS ROW START, b TIMESTAMP(6) "
    "GENERATED ALWAYS AS ROW END);",
    "CREATE TABLE t (a DATE DEFAULT CURRENT_DATE, b TIMESTAMP(0) DEFAULT CURRENT_TIMESTAMP(0), "
    "c INTEGER DEFAULT (1 + 2), d VARCHAR(10) DEFAULT USER);",
    "CREATE TABLE t (a INTEGER DEFAULT 1 + 2, b VARCHAR(9) DEFAULT 'a' || 'b', c FLOAT DEFAULT "
    "1E5, d FLOAT DEFAULT 1.5E-3 * 2, e DATE DEFAULT DATE '2020-01-01' + 1, f INT DEFAULT NULL);",
    "CREATE MULTISET TABLE t (id INTEGER, vt PERIOD(DATE) NOT NULL AS VALIDTIME, "
    "tt PERIOD(TIMESTAMP(6) WITH TIME ZONE) NOT NULL AS TRANSACTIONTIME) PRIMARY INDEX (id);",
    "CREATE TABLE t (a INTEGER DEFAULT - 1, b FLOAT DEFAULT x + 1E5, c FLOAT DEFAULT y * 1E-5, "
    "d VARCHAR(5) DEFAULT a || 'x', e TIME DEFAULT TIME '10:00:00');",
    "CREATE TABLE t (a INTERVAL DAY DEFAULT INTERVAL '1' DAY, b VARCHAR(1) DEFAULT x || U'y');",
    "CREATE TABLE t (a INTEGER BETWEEN 1 AND 10, b DATE BETWEEN DATE '2000-01-01' AND "
    "CURRENT_DATE);",
    "CREATE TABLE t (a BLOB COMPRESS USING TD_LZ_COMPRESS DECOMPRESS USING "
    "TD_SYSFNLIB.TD_LZ_DECOMPRESS);",
    "CREATE TABLE t (a INTEGER COMPRESS (1, 2) NOT NULL DEFAULT 0 FORMAT '9(5)' TITLE 'A', b "
    "VARCHAR(10) TITLE 'B' NOT NULL UPPERCASE CASESPECIFIC);",
    "CREATE TABLE t (a PERIOD(DATE) CURRENT VALIDTIME, b INTEGER SEQUENCED TRANSACTIONTIME);",
    // table constraints and derived columns
    "CREATE TABLE t (a INTEGER, b INTEGER, CONSTRAINT pk PRIMARY KEY (a), UNIQUE (b), "
    "FOREIGN KEY (b) REFERENCES p (x), CHECK (a > b), CONSTRAINT c2 CHECK (a < 5));",
    "CREATE TABLE t (a DATE, b DATE, PERIOD FOR p (a, b) AS VALIDTIME, PERIOD FOR q (a, b));",
    "CREATE TABLE t (a DATE, b DATE, PERIOD FOR p (a, b) AS VALIDTIME WITH SOMETHING);",
    "CREATE TABLE t (a INTEGER, CURRENT VALIDTIME PRIMARY KEY (a));",
    // annotations in the column list
    "CREATE TABLE t (a INTEGER /*+ +k = 1 */ b INTEGER, c INTEGER,);",
    "CREATE TABLE t (/*+ +k = 1 */, a INTEGER --+ +k = 2\n);",
    // comments
    "COMMENT ON TABLE db.t AS 'x';",
    "COMMENT ON COLUMN db.t.\"Date\" IS 'x';",
    "COMMENT ON COLUMN t.date AS 'x';",
    "COMMENT ON TABLE \"T\" IS U&'x';",
    // refused by both
    "CREATE TABLE t AS (SELECT 1) WITH DATA;",
    "CREATE TABLE t;",
    "CREATE TABLE IF EXISTS t (a INTEGER);",
    "CREATE TABLE t (a INTEGER) PRIMARY KEY (a);",
    "CREATE TABLE t (a INTEGER CONSTRAINT DEFAULT 1);",
    "CREATE TABLE t (vt PERIOD(DATE) AS VALIDTIME NOT NULL, AS VALIDTIME);",
    "CREATE TABLE t (a INTEGER DEFAULT 1 +);",
    "CREATE TABLE t (a INTEGER, PERIOD FOR, b INTEGER);",
    "COMMENT ON VIEW v IS 'x';",
    "COMMENT ON COLUMN c IS 'x';",
};

bool beginsTableOrComment(const std::vector<Token>& tokens, size_t first, std::string_view source) {
  size_t i = first;
  if (tokens[i].type == KW_COMMENT) return true;
  if (tokens[i].type == KW_NONTEMPORAL) ++i;
  if (tokens[i].type != KW_CREATE) return false;
  for (++i; i < tokens.size() && i < first + 8; ++i) {
    if (tokens[i].type == KW_TABLE) return true;
    if (!isWord(tokens[i].type)) return false;
    (void)source;
  }
  return false;
}

// Appends the CREATE TABLE and COMMENT statements of `script`, each up to its ';'.
void appendStatements(const std::string& script, std::vector<std::string>& statements) {
  std::vector<Token> tokens;
  for (const Token& t : lenientTokens(script)) {
    if (t.channel == kDefaultChannel) tokens.push_back(t);
  }
  size_t first = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].type != SEMICOLON && tokens[i].type != kEOF) continue;
    if (i > first && beginsTableOrComment(tokens, first, script)) {
      const size_t from = static_cast<size_t>(tokens[first].byteStart);
      const size_t to = static_cast<size_t>(tokens[i].byteStart + tokens[i].byteLength);
      statements.push_back(script.substr(from, to - from));
    }
    first = i + 1;
  }
}

// The statements of the repository's scripts, of a mixed workload (the generated tables, the
// wider forms and the statements between them) and, when they are there, of the real scripts.
const std::vector<std::string>& scriptStatements() {
  static const std::vector<std::string> statements = [] {
    std::vector<std::string> all;
    for (const testsupport::Script& script : testsupport::AllScripts()) {
      appendStatements(script.text, all);
    }
    appendStatements(testsupport::Generate("gen_mixed_ddl", "--size-mb 0.1 --seed 3"), all);
    return all;
  }();
  return statements;
}

// ---- Mutations -----------------------------------------------------------------------------

constexpr std::string_view kInsertionList =
    "; . , ( ) = /*+ */ --+ U & 'x' 5 +5 1.5 * K E name \"q\" CREATE TABLE COMMENT ON IS AS "
    "COLUMN NOT NULL COMPRESS DEFAULT WITH TIME ZONE CHARACTER SET LATIN PRIMARY UNIQUE INDEX "
    "PARTITION BY PERIOD FOR NO AMP KEY CONSTRAINT CHECK REFERENCES GENERATED ALWAYS IDENTITY "
    "BETWEEN AND USING FOREIGN COMMIT PRESERVE ROWS DECIMAL SECOND TO INTEGER ? #";

const std::vector<std::string>& insertions() {
  static const std::vector<std::string> words = Words(kInsertionList);
  return words;
}

// ---- Tests ---------------------------------------------------------------------------------

// The names of the lenient grammar's rules.
std::vector<std::string> grammarRules() {
  antlr4::ListTokenSource empty(endOfInput());
  antlr4::CommonTokenStream none(&empty);
  TeradataLenientParser parser(&none);
  return parser.getRuleNames();
}

TEST(LenientGrammarDiff, WidenedForms) {
  Tally tally;
  for (const char* statement : kWidenedCases) check(statement, "widened case", tally);
  // The table holds both kinds; a parser that accepts or refuses everything fails here.
  EXPECT_GT(tally.readByBoth, 50);
  EXPECT_GE(tally.refusedByBoth, 9);
  // Every widened form of the grammar is applied by a statement read by both.
  for (const std::string& rule : grammarRules()) {
    if (rule.rfind("widened_", 0) != 0) continue;
    EXPECT_GT(tally.rules[rule], 0) << "no statement read by both applies " << rule;
  }
}

TEST(LenientGrammarDiff, ScriptStatements) {
  const std::vector<std::string>& statements = scriptStatements();
  Tally tally;
  for (size_t i = 0; i < statements.size(); ++i) {
    check(statements[i], "script statement " + std::to_string(i), tally);
  }
  std::printf(
      "script statements: %zu (real scripts: %zu), %d read by both, %d refused by both, "
      "%d split by a line\n",
      statements.size(), testsupport::RealScripts().size(), tally.readByBoth, tally.refusedByBoth,
      tally.splitByLine);
  EXPECT_GT(tally.readByBoth, static_cast<int>(statements.size()) / 2);
}

TEST(LenientGrammarDiff, Mutations) {
  std::mt19937 rng(20261215);
  std::vector<std::string> bases(std::begin(kWidenedCases), std::end(kWidenedCases));
  for (const std::string& statement : scriptStatements()) {
    if (statement.size() < 4000) bases.push_back(statement);
  }
  constexpr int kMutationsPerBase = 12;
  constexpr int kMaxFailures = 15;
  Tally tally;
  int failures = 0;
  for (size_t b = 0; b < bases.size() && failures < kMaxFailures; ++b) {
    for (int m = 0; m < kMutationsPerBase && failures < kMaxFailures; ++m) {
      // Edits that keep tokens apart, and the token-level edits of the other differential tests.
      const std::vector<Token> tokens = lenientTokens(bases[b]);
      const std::string statement = MutateApart(bases[b], tokens, insertions(), rng);
      const std::string label = "mutation " + std::to_string(m) + " of base " + std::to_string(b);
      if (!check(statement, label, tally)) ++failures;
      const std::string mutant = Mutate(bases[b], tokens, insertions(), rng);
      if (!check(mutant, "token " + label, tally)) ++failures;
    }
  }
  const int mutants = tally.readByBoth + tally.refusedByBoth + tally.splitByLine;
  std::printf(
      "mutations: %d of %zu bases, %d read by both, %d refused by both, %d split by a "
      "line\n",
      mutants, bases.size(), tally.readByBoth, tally.refusedByBoth, tally.splitByLine);
  // About a fifth of the mutants are still one statement of the lenient grammar; the minimums
  // are fractions of the mutants, so that they hold for whichever scripts are here.
  EXPECT_GT(tally.readByBoth, mutants / 10);
  EXPECT_GT(tally.refusedByBoth, mutants / 4);
}

}  // namespace
}  // namespace grammar
