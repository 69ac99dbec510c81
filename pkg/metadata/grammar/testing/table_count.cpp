#include "pkg/metadata/grammar/testing/table_count.h"

#include <algorithm>
#include <vector>

#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/fast_parser/lenient_parser.h"
#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/vocabulary/table_start.h"

namespace grammar {

namespace {

// Every token of the default channel, as the lenient reading cuts the script (stray quotes
// taken as such), the end-of-input token last.
std::vector<Token> lenientTokens(std::string_view script) {
  Lexer lexer(script);
  lexer.SetLenient(true);
  std::vector<Token> tokens;
  for (;;) {
    tokens.emplace_back();
    lexer.NextDefault(tokens.back());
    if (tokens.back().type == kEOF) break;
  }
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
  // Otherwise as the lenient reading cuts it.
  const std::vector<Token> tokens = lenientTokens(script);
  int64_t count = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].type != KW_CREATE) continue;  // NONTEMPORAL CREATE counts at its CREATE
    auto at = [&](int32_t k) -> const Token& {
      return tokens[std::min(i + static_cast<size_t>(k) - 1, tokens.size() - 1)];
    };
    if (BeginsTable(fastparse::TokenWords(at, script))) ++count;
  }
  return count;
}

}  // namespace grammar
