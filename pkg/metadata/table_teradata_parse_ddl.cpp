// The parse pipeline: a read step and a parse step, each watched for slowness.
#include "pkg/metadata/table_teradata_parse_ddl.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>

#include "pkg/debug/debug.h"
#include "pkg/fsutils/fsutils.h"
#include "pkg/machine/memory.h"
#include "pkg/metadata/grammar/fast_parser/fast_parser.h"
#include "pkg/metadata/grammar/lexer/lexer.h"
#include "pkg/metadata/grammar/read_script.h"
#include "pkg/metadata/grammar/tree/walk.h"
#include "pkg/metadata/tera_listener.h"
#include "pkg/platform/process.h"

namespace metadata {

namespace {
// Each step warns once per second it keeps running.
constexpr std::chrono::nanoseconds kSlowStep{1'000'000'000};

// Texts of the parse run.
constexpr std::string_view kAntlrPanic = "ANTLR4 panic";
constexpr std::string_view kInvalidSyntax = "invalid syntax";
constexpr std::string_view kAntlrWarns = "antlr warns:\n(START)\n%s(END)";
constexpr std::string_view kStreamNil = "listener.stream is NIL!";
constexpr std::string_view kByteOffsetZero = "listener.byteOffset is zero!";
constexpr std::string_view kOriginalDDL = "/* %s */\r\n%s";
constexpr std::string_view kParsingStopped =
    "file=%s: parsing stopped at line %d:%d before %s; the rest of the script was not read";
constexpr std::string_view kNoWorker = "can not start the parse worker: %s";
// Texts of the lenient read.
constexpr std::string_view kSkipped = "file=%s: skipped %d %s %s (first at line %d)";
constexpr std::string_view kTableNotRead = "file=%s: %s at line %d not read: %s";
// The problems of the tables left out, after "not read: ".
constexpr std::string_view kTableUnexpected = "line %d:%d: unexpected %s; the table is left out";
constexpr std::string_view kTableInside =
    "it stands inside the %s statement at line %d, which is skipped; the table is left out";
constexpr std::string_view kTableProblem = "%s; the table is left out";
constexpr std::string_view kTableMistyped =
    "%q is no kind of object; did you mean %s? the table is left out";
constexpr std::string_view kTablesHidden =
    "file=%s: skipped %d CREATE TABLE %s inside %s (first at line %d)";
constexpr std::string_view kAnnotationsDropped =
    "file=%s: dropped %d %s (first at line %d): %s %s, which is not recorded";
constexpr std::string_view kAnnotationNotRead =
    "annotation at line %d not read: line %d:%d: unexpected %s";

// The text of `text` from code point `fromCodePoint` to its end; empty at or past the end.
std::string_view tailFromCodePoint(std::string_view text, int64_t fromCodePoint) {
  const char* p = text.data();
  const char* end = p + text.size();
  for (int64_t i = 0; i < fromCodePoint && p < end; ++i) p += grammar::Utf8SequenceLength(p, end);
  return text.substr(static_cast<size_t>(p - text.data()));
}

// Gives the table begun last its DDL text when its rules ask for it.
void copyOriginalDDL(const WalkResult& walked, const std::string& filename) {
  if (!walked.stream) {
    debug::Printf(kStreamNil);
    return;
  }
  if (walked.createStartCodePoint < 0) {
    debug::Printf(kByteOffsetZero);
    return;
  }
  Table* table = walked.lastTable;
  if (table == nullptr || table->TableExt.Rules.Get(RulePackagingCopy).empty()) return;
  std::string_view text = *walked.stream;
  std::string_view tail;
  if (walked.createStartByte >= 0) {
    auto from = static_cast<size_t>(walked.createStartByte);
    if (from < text.size()) tail = text.substr(from);
  } else {
    tail = tailFromCodePoint(text, walked.createStartCodePoint);
  }
  table->OriginalDDL = ombrix::Sprintf(kOriginalDDL, filename, tail);
}

// A token as the lenient read's lines show it: its first line (a string the reading cut
// short may run over several).
std::string shownToken(const grammar::Token& token, const std::string& text) {
  if (token.type == grammar::kEOF) return "end of script";
  const std::string_view whole = text;
  const size_t lineEnd = whole.find_first_of("\r\n");
  std::string shown = "'";
  shown.append(whole.substr(0, lineEnd));
  if (lineEnd != std::string_view::npos) shown.append("...");
  shown.push_back('\'');
  return shown;
}

// The lines of a lenient read on standard error, and its unreadable annotations as errors.
// Tables left out and dropped annotations come from the reading and from the table builder;
// each kind of line is in the order of the script.
void reportLenient(const grammar::LenientReport& lenient, const std::string& filename,
                   teraListener& listener, const debug::Sink& lines, ParseReport* report) {
  for (const auto& skipped : lenient.skipped) {
    const bool bteq = skipped.kind == "BTEQ command";
    const std::string kind = bteq ? "BTEQ" : skipped.kind;
    const char* noun = bteq ? (skipped.count == 1 ? "command" : "commands")
                            : (skipped.count == 1 ? "statement" : "statements");
    debug::LogTo(lines,
                 ombrix::Sprintf(kSkipped, filename, skipped.count, kind, noun, skipped.firstLine));
  }
  const auto hidden = [&](const grammar::LenientReport::Hidden& tables, std::string_view where) {
    if (tables.count == 0) return;
    debug::LogTo(lines, ombrix::Sprintf(kTablesHidden, filename, tables.count,
                                        tables.count == 1 ? "statement" : "statements", where,
                                        tables.firstLine));
  };
  hidden(lenient.inComments, "comments");
  hidden(lenient.inBodies, "procedure and macro bodies");
  std::vector<LeftOutTable> leftOut;
  int64_t mistyped = 0;
  for (const auto& unread : lenient.unreadTables) {
    if (!unread.counted) ++mistyped;
    leftOut.push_back(
        {unread.table, unread.line,
         unread.mistyped.empty()
             ? ombrix::Sprintf(kTableUnexpected, unread.problem.line, unread.problem.column,
                               shownToken(unread.problem, unread.problemText))
             : ombrix::Sprintf(kTableMistyped, unread.mistyped, unread.suggestion)});
  }
  for (const auto& inside : lenient.tablesInside) {
    leftOut.push_back({inside.table, inside.line,
                       ombrix::Sprintf(kTableInside, inside.statement, inside.statementLine)});
  }
  for (const auto& left : listener.lenientTables().leftOut()) {
    leftOut.push_back({left.statement, left.line, ombrix::Sprintf(kTableProblem, left.problem)});
  }
  std::stable_sort(leftOut.begin(), leftOut.end(),
                   [](const auto& a, const auto& b) { return a.line < b.line; });
  for (const auto& left : leftOut) {
    debug::LogTo(lines,
                 ombrix::Sprintf(kTableNotRead, filename, left.name, left.line, left.problem));
  }

  std::vector<grammar::LenientReport::Dropped> dropped = lenient.droppedAnnotations;
  for (const auto& d : listener.lenientTables().droppedAnnotations()) {
    dropped.push_back({d.statement, d.count, static_cast<int32_t>(d.firstLine)});
  }
  std::stable_sort(dropped.begin(), dropped.end(),
                   [](const auto& a, const auto& b) { return a.firstLine < b.firstLine; });
  for (const auto& d : dropped) {
    debug::LogTo(lines, ombrix::Sprintf(kAnnotationsDropped, filename, d.count,
                                        d.count == 1 ? "annotation" : "annotations", d.firstLine,
                                        d.count == 1 ? "it follows" : "they follow", d.table));
  }
  for (const auto& unread : lenient.unreadAnnotations) {
    listener.addError(ombrix::Errorf(kAnnotationNotRead, unread.line, unread.problem.line,
                                     unread.problem.column,
                                     shownToken(unread.problem, unread.problemText)));
  }
  if (report != nullptr) {
    report->unreadTables = static_cast<int64_t>(leftOut.size());
    report->mistypedTables = mistyped;
    report->tablesInComments = lenient.inComments.count;
    report->tablesInBodies = lenient.inBodies.count;
    report->leftOut = std::move(leftOut);
    for (const auto& skipped : lenient.skipped) {
      if (skipped.kind == grammar::kTableAs || skipped.kind == grammar::kTableWithoutColumns) {
        report->tablesWithoutColumns += skipped.count;
      }
    }
  }
}

}  // namespace

ombrix::Error ParseTableDDLFile(const std::string& fileName, TableList& tables,
                                std::vector<KeyHint>* hints) {
  return ParseTableDDLFile(fileName, tables, hints, ParseOptions{});
}

ombrix::Error ParseTableDDLFile(const std::string& fileName, TableList& tables,
                                std::vector<KeyHint>* hints, const ParseOptions& options,
                                ParseReport* report) {
  tables.clear();
  if (hints != nullptr) hints->clear();
  debug::Printf("parsing %s", fileName);

  std::string data;
  ombrix::Error readErr;
  debug::WarnIfSlow(
      options.lines,
      [&] {
        machine::FailAllocationAt("read");
        readErr = fsutils::ReadDDLFile(fileName, data, options.encoding,
                                       report != nullptr ? &report->otherCodePage : nullptr);
      },
      ombrix::Sprintf("read from %s", fileName), kSlowStep);
  // The reader has already named the file in its error.
  if (readErr) return readErr;

  // The tables' DDL texts are parts of the script's one copy.
  const Text script = Text::Adopt(std::move(data));
  teraListener listener(fileName, script);
  TableList parsed;
  ombrix::Error parseErr;
  debug::WarnIfSlow(
      options.lines,
      [&] { parseErr = parseTableDDLString(script, listener, parsed, options, report); },
      ombrix::Sprintf("parse %s", fileName), kSlowStep);
  if (parseErr) {
    debug::Printf("ERROR in %s", fileName);
    if (hints != nullptr) *hints = listener.TakeHints();
    // One problem anywhere in the script means no tables at all.
    return ombrix::Annotate(parseErr, "file=%s", fileName);
  }
  const Text from(fileName);
  for (auto& table : parsed) table->fromFile = from;
  tables = std::move(parsed);
  return {};
}

int64_t ProblemCount(const ombrix::Error& err) {
  if (!err) return 0;
  if (const auto* box = dynamic_cast<const ombrix::Box*>(err.Value().get())) {
    std::lock_guard<std::mutex> lock(box->mu);
    return static_cast<int64_t>(box->errLis.size());
  }
  return 1;
}

std::string FirstProblem(const ombrix::Error& err) {
  if (!err) return "";
  const ombrix::StackErr* first = dynamic_cast<const ombrix::StackErr*>(err.Value().get());
  std::shared_ptr<ombrix::StackErr> held;
  if (const auto* box = dynamic_cast<const ombrix::Box*>(err.Value().get())) {
    std::lock_guard<std::mutex> lock(box->mu);
    if (!box->errLis.empty()) held = box->errLis.front();
    first = held.get();
  }
  auto firstLine = [](std::string_view text) {
    return std::string(text.substr(0, text.find('\n')));
  };
  if (first == nullptr) return firstLine(err.Text());
  std::string problem = firstLine(first->cause.Text());
  // The cause of syntax errors says only that; the parser's first message says where.
  const std::string_view opening = kAntlrWarns.substr(0, kAntlrWarns.find('%'));
  if (problem == kInvalidSyntax && !first->annotation.empty() &&
      first->annotation.front().message.starts_with(opening)) {
    const std::string_view messages =
        std::string_view(first->annotation.front().message).substr(opening.size());
    if (!messages.empty() && !messages.starts_with("(END)")) {
      problem += ": " + firstLine(messages);
    }
  }
  return problem;
}

ombrix::Error parseTableDDLString(std::string_view ddl, const std::string& filename,
                                  TableList& tables) {
  teraListener listener(filename);
  return parseTableDDLString(ddl, listener, tables);
}

ombrix::Error parseTableDDLString(std::string_view ddl, teraListener& listener, TableList& tables) {
  return parseTableDDLString(ddl, listener, tables, ParseOptions{});
}

ombrix::Error parseTableDDLString(std::string_view ddl, teraListener& listener, TableList& tables,
                                  const ParseOptions& parseOptions, ParseReport* report) {
  tables.clear();
  const std::string& filename = listener.scriptName();

  // The fast parser and the walks are iterative and run here; only the diagnostic parse
  // recurses per nested bracket and runs with a stack of its own, sized for the deepest nesting
  // it accepts. Running out of memory is no failure of the script: it ends the run.
  grammar::ScriptRead read;
  std::optional<grammar::LenientReport> lenient;
  if (parseOptions.lenient) {
    lenient.emplace();
    listener.SetLenient(true);
  }
  try {
    // The fast parser reads every script without syntax errors, walking each statement as soon
    // as it is read; at its first problem the handover reads on (see read_script.h). The table
    // builder reads texts and tokens only, never a rule's children: its tree needs no node for
    // each token.
    grammar::WalkOptions options;
    options.leafNodes = false;
    grammar::ReadScript(ddl, &listener, options, lenient ? &*lenient : nullptr, read,
                        [&] { listener.Reset(); });
    if (read.stackError != 0) {
      listener.Reset();
      return ombrix::Errorf(kNoWorker, platform::ErrorText(read.stackError));
    }
    if (read.failure) {
      listener.Reset();
      listener.addError(ombrix::Annotate(read.failure, kAntlrPanic));
    } else if (read.refusal) {
      listener.Reset();
      listener.addError(read.refusal);
    } else if (read.walkFailure) {
      // The listener failed: reported as any failed walk (below).
      std::rethrow_exception(read.walkFailure);
    }
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    if (!read.fastDone) listener.Reset();  // the fast parser failed: its walk does not count
    listener.addError(ombrix::Annotate(ombrix::FromException(), kAntlrPanic));
  }

  if (lenient) reportLenient(*lenient, filename, listener, parseOptions.lines, report);
  if (!read.messages.empty()) {
    listener.addError(
        ombrix::Annotate(ombrix::New(std::string(kInvalidSyntax)), kAntlrWarns, read.messages));
  }
  // The grammar lets a script end at any statement boundary; say so when text was left unread.
  if (read.stoppedEarly) {
    debug::LogTo(parseOptions.lines, ombrix::Sprintf(kParsingStopped, filename, read.stopToken.line,
                                                     read.stopToken.column, read.stopDisplay));
  }
  const WalkResult walked = listener.Result();
  copyOriginalDDL(walked, filename);

  tables = listener.TakeTables();
  return walked.err;
}

}  // namespace metadata
