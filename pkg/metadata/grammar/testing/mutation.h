// The edits the differential tests make to scripts: token-level mutations and excerpts of long
// scripts. One set for the fast parser's, the handover's and the lenient reading's comparisons,
// so that a new kind of edit reaches all of them. Test support only.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

/// The words of `list`, separated by blanks.
std::vector<std::string> Words(std::string_view list);

/// `count` pieces of a long script, each from the start of a line that begins a CREATE statement
/// to the start of a later one at least `minLength` to `maxLength` bytes on (drawn from `rng`).
std::vector<std::string> Excerpts(const std::string& script, size_t count, size_t minLength,
                                  size_t maxLength, std::mt19937& rng);

/// Tokens to insert into scripts of the strict language: punctuation, markers, literals, a name,
/// keywords of every statement part, and characters no token matches.
const std::vector<std::string>& StatementInsertions();

/// One to three token-level edits of `source`, cut into `tokens` (the end-of-input token last,
/// or none): tokens deleted, duplicated, swapped or replaced, one of `insertions` put before a
/// token, brackets dropped or added, blanks and comments put between tokens. The mutant is made
/// of the tokens' texts alone: text the lexer gives no token for (the quotes of a quoted name) is
/// left out.
std::string Mutate(const std::string& source, const std::vector<Token>& tokens,
                   const std::vector<std::string>& insertions, std::mt19937& rng);

/// One to three token-level edits that keep tokens apart (every edited token has a blank before
/// it): tokens replaced by a blank, duplicated, swapped or replaced, one of `insertions` put
/// before a token. The text between two tokens that the lexer gives no token for stays with the
/// later one. For one statement of the lenient language.
std::string MutateApart(const std::string& source, const std::vector<Token>& tokens,
                        const std::vector<std::string>& insertions, std::mt19937& rng);

}  // namespace grammar
