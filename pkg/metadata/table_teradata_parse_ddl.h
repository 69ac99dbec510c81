// The parse pipeline: read a DDL script and its sibling ".ext" file, parse it, and build the
// table records; every problem of the script is gathered into one error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/ombrix/ombrix.h"
#include "pkg/debug/debug.h"
#include "pkg/metadata/key_hints.h"
#include "pkg/metadata/table.h"

namespace metadata {

/// The business rule that asks for the DDL text of the last table of a script.
inline constexpr std::string_view RulePackagingCopy = "PACKAGING.COPY";

/// How a script is read: by the grammar alone (the default), or the lenient way, which also
/// takes the real-world forms listed in docs/lenient.md and skips statements that are no tables.
struct ParseOptions {
  bool lenient = false;
  /// The code page the script and its sibling are decoded from (a label ICU converts, checked
  /// beforehand with codepage::KnownEncoding); empty: detected.
  std::string encoding;
  /// Where the run's lines for standard error go (the lenient read's lines, the slow-step
  /// warnings), each entry whole; empty: the logger, on standard error.
  debug::Sink lines;
};

/// A CREATE TABLE a lenient read left out, as its "not read" line names it: the statement's
/// first words ("CREATE TABLE db.t"), the line it starts on, and the text after "not read: ".
struct LeftOutTable {
  std::string name;
  int64_t line = 0;
  std::string problem;
};

/// What a lenient read could not take (its details went to standard error), and what the read
/// step can tell about the script's code page.
struct ParseReport {
  /// CREATE TABLE statements with a column list that were left out.
  int64_t unreadTables = 0;
  /// Those statements, in the order of their lines on standard error.
  std::vector<LeftOutTable> leftOut;
  /// CREATE TABLE statements without a column list (CREATE TABLE ... AS, ... LIKE, a foreign
  /// table's location alone): counted, never recorded.
  int64_t tablesWithoutColumns = 0;
  /// The code page the detector takes the script's letters for when they were read as
  /// Windows-1250 and it names another (see codepage::DecodeBytes); empty otherwise.
  std::string otherCodePage;
};

/// Reads and parses the script `fileName`. On success fills `tables` (possibly with none) and
/// returns the empty error; on failure leaves `tables` empty and returns the error, annotated
/// with the file name, and fills `hints` (when given) with a hint for each misspelt-looking
/// annotation key among the problems. Running out of memory is no problem of the script:
/// std::bad_alloc is thrown to the caller.
ombrix::Error ParseTableDDLFile(const std::string& fileName, TableList& tables,
                                std::vector<KeyHint>* hints = nullptr);
/// As above, read as `options` say; `report` (when given) learns what a lenient read left out.
ombrix::Error ParseTableDDLFile(const std::string& fileName, TableList& tables,
                                std::vector<KeyHint>* hints, const ParseOptions& options,
                                ParseReport* report = nullptr);

/// The number of problems of an error that ParseTableDDLFile returned: the entries of its
/// aggregate, one for any other error.
int64_t ProblemCount(const ombrix::Error& err);
/// The first problem of such an error on one line: the first line of its first entry's cause,
/// and for syntax errors the first of the parser's messages after it ("invalid syntax: line
/// 3:14 ...").
std::string FirstProblem(const ombrix::Error& err);

/// Parses the text of one script into tables and returns every problem found; `tables` is
/// filled whatever the error holds.
ombrix::Error parseTableDDLString(std::string_view ddl, const std::string& filename,
                                  TableList& tables);

class teraListener;
/// The parse run with a fresh listener the caller made (tests give one that fails on purpose).
/// A script with a syntax error is walked up to its first one, then again from the start after
/// the listener's Reset.
ombrix::Error parseTableDDLString(std::string_view ddl, teraListener& listener, TableList& tables);
/// The same, read as `options` say. A lenient read never gives up: it writes one line on standard
/// error for each kind of statement it skipped, each table it could not read and each run of
/// annotations it dropped, counts the tables in `report` (when given), and adds an error for
/// each annotation it could not read.
ombrix::Error parseTableDDLString(std::string_view ddl, teraListener& listener, TableList& tables,
                                  const ParseOptions& options, ParseReport* report = nullptr);

}  // namespace metadata
