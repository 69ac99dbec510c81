/*
 * Produces test scripts by random edits and cuts of existing ones. Mutate and MutateApart cut the
 * source into Pieces along a given token list, edit the strings at the indexes of default-channel
 * tokens and join everything again. The token list is not updated, so a second edit works on texts
 * the first may have changed. Randomness comes only from the caller's generator, whose state moves
 * on with each draw.
 */
#include "pkg/metadata/grammar/testing/mutation.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "pkg/metadata/grammar/vocabulary/vocabulary.h"

namespace grammar {
namespace {

// Words() splits this at blanks, so no entry can contain one. Each line but the last needs its
// closing blank, or the joined literals would fuse two words, such as IS and COLUMN into ISCOLUMN.
constexpr std::string_view kStatementInsertions =
    "; . , ( ) = /*+ */ --+ U & 'x' 5 +5 1.5 +key name CREATE TABLE DATABASE COLLECT COMMENT ON IS "
    "COLUMN NOT NULL COMPRESS DEFAULT WITH TIME ZONE CHARACTER SET LATIN PRIMARY UNIQUE INDEX "
    "PARTITION BY AS PERIOD FOR NO DUAL JOURNAL AFTER BEFORE LOCAL FALLBACK BLOCKCOMPRESSIONLEVEL "
    "BLOCKCOMPRESSIONALGORITHM LARGE OBJECT VARYING NUMBER INTEGER DECIMAL SECOND TO AND SAMPLE "
    "PERCENT INSERT NONTEMPORAL \" #";

}  // namespace

std::vector<std::string> Words(std::string_view list) {
  std::vector<std::string> words;
  std::istringstream in{std::string(list)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

const std::vector<std::string>& StatementInsertions() {
  static const std::vector<std::string> words = Words(kStatementInsertions);
  return words;
}

// Needs minLength <= maxLength. In "CREATE A;\nCREATE B;\nCREATE C;" a draw of 3 finds the line
// end at 9 and starts at 10; with length 5 the search from 15 finds 19, giving "CREATE B;". A draw
// of 25 finds no later CREATE and starts again at 0.
std::vector<std::string> Excerpts(const std::string& script, size_t count, size_t minLength,
                                  size_t maxLength, std::mt19937& rng) {
  std::vector<std::string> pieces;
  // Without this, size() - 1 below would wrap round on an empty script.
  if (script.empty()) return pieces;
  for (size_t i = 0; i < count; ++i) {
    size_t from = std::uniform_int_distribution<size_t>(0, script.size() - 1)(rng);
    from = script.find("\nCREATE", from);
    from = from == std::string::npos ? 0 : from + 1;
    const size_t length = std::uniform_int_distribution<size_t>(minLength, maxLength)(rng);
    const size_t to = script.find("\nCREATE", std::min(script.size(), from + length));
    pieces.push_back(script.substr(from, to == std::string::npos ? std::string::npos : to - from));
  }
  return pieces;
}

namespace {

// `source` cut into its tokens; `between` keeps the text between two tokens (that the lexer
// gives no token for, as the quotes of a quoted name) with the later one and the text after the
// last, else each piece is the token's text alone.
struct Pieces {
  std::vector<std::string> texts;
  std::vector<size_t> visible;  // indexes into texts of default-channel tokens
  std::string rest;

  std::string join() const {
    std::string out;
    for (const std::string& t : texts) out += t;
    return out + rest;
  }
};

// Tokens must come in source order. If `"x";` has tokens only for x and the semicolon, `between`
// gives the pieces `\"x` and `\";`, otherwise `x` and `;`.
Pieces cut(const std::string& source, const std::vector<Token>& tokens, bool between) {
  Pieces p;
  size_t copied = 0;
  for (const Token& t : tokens) {
    if (t.type == kEOF) break;
    // Never below `copied`, so that `end - copied` cannot wrap round.
    const size_t end = std::max(static_cast<size_t>(t.byteStart + t.byteLength), copied);
    if (t.channel == kDefaultChannel) p.visible.push_back(p.texts.size());
    p.texts.emplace_back(between ? std::string_view(source).substr(copied, end - copied)
                                 : t.text(source));
    copied = end;
  }
  if (between) p.rest = source.substr(std::min(copied, source.size()));
  return p;
}

}  // namespace

std::string Mutate(const std::string& source, const std::vector<Token>& tokens,
                   const std::vector<std::string>& insertions, std::mt19937& rng) {
  Pieces p = cut(source, tokens, false);
  std::vector<std::string>& texts = p.texts;
  const std::vector<size_t>& visible = p.visible;
  // `insertions` must not be empty, here and below, since its size is the divisor.
  if (visible.empty()) return insertions[rng() % insertions.size()] + source;
  // Three draws in four make a single edit, the rest two or three.
  const int edits = rng() % 4 == 0 ? 2 + static_cast<int>(rng() % 2) : 1;
  for (int e = 0; e < edits; ++e) {
    const size_t at = visible[rng() % visible.size()];
    // May be the same token as `at`; a swap or replacement then changes nothing.
    const size_t other = visible[rng() % visible.size()];
    switch (rng() % 8) {
      case 0:
        texts[at].clear();
        break;
      case 1: {
        // Copied first, because the blank added next would otherwise become part of the duplicate.
        const std::string copy = texts[at];
        texts[at] += ' ';
        texts[at] += copy;
        break;
      }
      case 2:
        std::swap(texts[at], texts[other]);
        break;
      // Two of the eight cases insert, so this edit is twice as likely as a deletion. The blank
      // goes in first and the word before it: "(" becomes " (" and then "name (".
      case 3:
      case 4:
        texts[at].insert(0, 1, ' ');
        texts[at].insert(0, insertions[rng() % insertions.size()]);
        break;
      case 5: {
        // Unbalance brackets: drop one, or add one of either kind.
        std::vector<size_t> brackets;
        // Looks at the texts as edited so far: a bracket already deleted, or with something put
        // before it, no longer counts.
        for (size_t v : visible) {
          if (texts[v] == "(" || texts[v] == ")") brackets.push_back(v);
        }
        if (!brackets.empty() && rng() % 2 == 0) {
          texts[brackets[rng() % brackets.size()]].clear();
        } else {
          texts[at].insert(0, rng() % 2 ? "( " : ") ");
        }
        break;
      }
      case 6:
        texts[at] = texts[other];
        break;
      default: {
        // Blanks, line ends and comments between tokens change no tree but every position.
        static const char* const kHidden[] = {" ", "\r\n", "/* c */", "-- c\r\n", "\t", "/**/"};
        // The line comment carries its own line end, or it would swallow the token after it.
        texts[at].insert(0, kHidden[rng() % std::size(kHidden)]);
        break;
      }
    }
  }
  return p.join();
}

std::string MutateApart(const std::string& source, const std::vector<Token>& tokens,
                        const std::vector<std::string>& insertions, std::mt19937& rng) {
  Pieces p = cut(source, tokens, true);
  std::vector<std::string>& texts = p.texts;
  if (p.visible.empty()) return source;
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    const size_t at = p.visible[rng() % p.visible.size()];
    const size_t other = p.visible[rng() % p.visible.size()];
    switch (rng() % 5) {
      case 0:
        // A blank rather than nothing, so that the neighbours cannot fuse into one token.
        texts[at].assign(1, ' ');
        break;
      case 1:
        texts[at] += " " + texts[at];
        break;
      case 2:
        std::swap(texts[at], texts[other]);
        break;
      case 3:
        texts[at] = " " + insertions[rng() % insertions.size()] + " " + texts[at];
        break;
      default:
        texts[at] = " " + texts[other];
        break;
    }
  }
  return p.join();
}

}  // namespace grammar
