#include "pkg/metadata/grammar/fast_parser/fast_parser.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "pkg/machine/memory.h"
#include "pkg/metadata/grammar/fast_parser/lenient_parser.h"
#include "pkg/metadata/grammar/tree/walk_ahead.h"

namespace grammar {
namespace {

// How many elements of T to reserve for an estimate of `estimate`: no more than a few GiB up
// front, so that an enormous script never asks for more than the machine can promise.
template <typename T>
size_t cappedReservation(size_t estimate) {
  constexpr size_t kMaxReservedBytes = size_t{4} << 30;
  return std::min(estimate, kMaxReservedBytes / sizeof(T));
}

}  // namespace

using fastparse::LenientParser;
using fastparse::Parser;
using fastparse::ParserOptions;

namespace {

// Runs `read` with the strict parser, or with the lenient one when there is a report to keep.
template <typename Read>
auto withParser(Tree& tree, std::string_view source, const ParserOptions& options,
                LenientReport* lenient, Read read) {
  if (lenient == nullptr) {
    Parser parser(tree, source, options);
    return read(parser);
  }
  LenientParser parser(tree, source, options, *lenient);
  return read(parser);
}

}  // namespace

FastParse FastParser::Parse(LenientReport* lenient) {
  FastParse result(source_);
  Tree tree(source_, {});
  // DDL makes about one node for every three or four bytes.
  tree.Reserve(cappedReservation<Node>(source_.size() / 2 + 64));
  machine::AdviseHugePages(tree.nodes().data(), tree.nodes().capacity() * sizeof(Node));
  const bool read = withParser(tree, source_, {}, lenient, [&](auto& parser) {
    if (!parser.Program()) return false;
    // The generated parser's token stream holds every token up to the furthest one it looked
    // at, and reports the lexer errors met on the way; the parse looked exactly as far.
    if (parser.furthest() >= parser.firstError()) return false;
    parser.lexToEnd();
    result.stopToken = tree.token(parser.position());
    return true;
  });
  if (!read) return result;
  result.ok = true;
  result.stoppedEarly = result.stopToken.type != kEOF;
  result.tree = std::move(tree);
  return result;
}

FastStream FastParser::ParseStatements(TeradataStatementListener* listener, WalkOptions options,
                                       LenientReport* lenient) {
  return parseStatements(listener, options, nullptr, lenient);
}

FastStream FastParser::ParseStatements(TeradataStatementListener* listener, WalkOptions options,
                                       const ResumePoint& resume) {
  return parseStatements(listener, options, &resume, nullptr);
}

FastStream FastParser::parseStatements(TeradataStatementListener* listener, WalkOptions options,
                                       const ResumePoint* resume, LenientReport* lenient) {
  FastStream result;
  Tree tree(source_, {});
  std::unique_ptr<WalkAhead> ahead;
  if (listener != nullptr && source_.size() >= options.walkAheadFrom) {
    ahead = std::make_unique<WalkAhead>(*listener);
    if (!ahead->Start()) ahead.reset();
  }
  ParserOptions parse;
  parse.stream = true;
  parse.walker = listener;
  parse.ahead = ahead.get();
  parse.batchNodes = std::max(options.batchNodes, 1);
  parse.leafNodes = options.leafNodes;
  parse.resume = resume;
  withParser(tree, source_, parse, lenient, [&](auto& parser) {
    // (A lexer error the parse has looked at makes Program give up.)
    const bool parsed = parser.Program() && parser.furthest() < parser.firstError();
    // A parse given up on ends the walk too: what was handed over is walked before this
    // returns.
    result.walkFailure = parser.walkFailure();
    if (ahead && !result.walkFailure) result.walkFailure = ahead->Finish();
    if (!parsed) {
      parser.errorStatement(result);
      return;
    }
    result.ok = true;
    result.stopToken = tree.token(parser.position());
    result.stoppedEarly = result.stopToken.type != kEOF;
    result.lastToken = parser.lastMatched();
  });
  return result;
}

}  // namespace grammar
