// The pieces of the diagnostic parse that the handover (handover.cpp) shares with it: the error
// strategy, the collecting error listener and the nesting check. Internal to grammar_diagnostic.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "antlr4-runtime.h"
#include "lib/ombrix/ombrix.h"
#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

/// The generated parser's runtime (ANTLR 4.9) keeps the grammar's ATN and prediction caches in
/// statics that every parser in the process shares, and does not lock all it changes there:
/// one generated parser at a time, whatever the thread (scripts read side by side in one
/// process). Held from before a parser is made until it and its tree are gone.
std::mutex& RuntimeMutex();

/// Appends one report as the console error listener writes it: "line L:C message" and a line end.
void AppendMessage(std::string* messages, size_t line, size_t column, std::string_view message);

/// Our token as the runtime's token, handed out by `from`, with its text from `source`.
std::unique_ptr<antlr4::CommonToken> RuntimeToken(const Token& token, std::string_view source,
                                                  antlr4::TokenSource* from);

// Writes each parser report as the console error listener would, into the same text as the
// lexer's reports.
class CollectingErrorListener final : public antlr4::BaseErrorListener {
 public:
  explicit CollectingErrorListener(std::string* messages) : messages_(messages) {}

  void syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t column,
                   const std::string& message, std::exception_ptr) override;

 private:
  std::string* messages_;
};

// The runtime's default strategy, with two reports brought in line with the messages users
// know: the input of a "no viable alternative" report is taken after the token stream has been
// read to its end (so every lexer report of the rest of the script comes first), and a token
// that recovery assumes missing is written with its literal name.
class DiagnosticErrorStrategy : public antlr4::DefaultErrorStrategy {
 protected:
  void reportNoViableAlternative(antlr4::Parser* recognizer,
                                 const antlr4::NoViableAltException& e) override;
  antlr4::Token* getMissingSymbol(antlr4::Parser* recognizer) override;
  // Reads the token stream to its end (a BufferedTokenStream here).
  virtual void readToEnd(antlr4::Parser* recognizer);

 private:
  std::vector<std::unique_ptr<antlr4::CommonToken>> conjured_;
};

/// The refusal of a script whose brackets are nested deeper than kMaxBracketDepth; empty when
/// they are not.
ombrix::Error NestingRefusal(std::string_view source);

}  // namespace grammar
