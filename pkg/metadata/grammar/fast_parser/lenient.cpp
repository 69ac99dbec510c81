// The count of the statements of a script that begin a table, for the checks that a lenient
// read accounts for each of them.
#include "pkg/metadata/grammar/fast_parser/lenient.h"

#include <vector>

#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/fast_parser/parser.h"
#include "pkg/metadata/grammar/lexer/lexer.h"

namespace grammar {

namespace {

bool wordIs(const Token& token, std::string_view source, std::string_view upper) {
  return fastparse::isWord(token.type) && fastparse::equalsUpper(token.text(source), upper);
}

}  // namespace

bool ReadWholeByDefault(std::string_view script) {
  const FastParse parse = FastParser(script).Parse();
  return parse.ok && !parse.stoppedEarly;
}

namespace {

std::vector<Token> lenientTokens(std::string_view script, bool strayOpeners, int64_t* strays) {
  Lexer lexer(script);
  lexer.SetLenient(true);
  lexer.SetStrayOpeners(strayOpeners);
  std::vector<Token> tokens;
  for (;;) {
    tokens.emplace_back();
    lexer.NextDefault(tokens.back());
    if (tokens.back().type == kEOF) break;
  }
  if (strays != nullptr) *strays = lexer.strayOpenerCount();
  return tokens;
}

}  // namespace

int64_t CountTableStatements(std::string_view script) {
  // A script that the default reading takes whole is read leniently as by default: its tables
  // are the grammar's CREATE TABLE statements (one inside another's brackets is part of that).
  const FastParse whole = FastParser(script).Parse();
  if (whole.ok && !whole.stoppedEarly) {
    int64_t tables = 0;
    for (int32_t i = 0; i < whole.tree.size(); ++i) {
      const Node& node = whole.tree.node(i);
      if (node.kind == NodeKind::kRule && node.rule == Rule::Create_statement) ++tables;
    }
    return tables;
  }
  // Otherwise as the lenient reading cuts it, stray openers taken as such.
  std::vector<Token> tokens = lenientTokens(script, true, nullptr);
  auto type = [&](size_t i) { return i < tokens.size() ? tokens[i].type : kEOF; };
  int64_t count = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (type(i) != KW_CREATE) continue;
    size_t k = i + 1;
    if (type(k) == KW_OR && k + 1 < tokens.size() && wordIs(tokens[k + 1], script, "REPLACE")) {
      k += 2;
    }
    for (int words = 0; words < 4 && type(k) != KW_TABLE; ++words, ++k) {
      const int32_t t = type(k);
      if (!(t == KW_SET || t == KW_MULTISET || t == KW_VOLATILE || t == KW_GLOBAL ||
            t == KW_TEMPORARY || (k < tokens.size() && wordIs(tokens[k], script, "FOREIGN")))) {
        break;
      }
    }
    if (type(k) == KW_TABLE) ++count;
  }
  return count;
}

}  // namespace grammar
