// The parse pipeline: read a DDL script and its sibling ".ext" file, parse it, and build the
// table records; every problem of the script is gathered into one error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/ombrix/ombrix.h"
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
};

/// What a lenient read could not take (its details went to standard error), and what the read
/// step can tell about the script's code page.
struct ParseReport {
  /// CREATE TABLE statements with a column list that were left out.
  int64_t unreadTables = 0;
  /// CREATE TABLE statements without a column list (CREATE TABLE ... AS, ... LIKE, a foreign
  /// table's location alone): counted, never recorded.
  int64_t tablesWithoutColumns = 0;
  /// Of the tables left out, the statements whose CREATE words are mistyped (CREATE TABL x
  /// (...)) or cut by a stray character (CRE(ATE TABLE x): no table statements by the test of
  /// where one begins.
  int64_t mistypedTables = 0;
  /// CREATE TABLE statements that are no tables of the script: inside comments, and inside the
  /// bodies of procedures and macros. Counted, never recorded.
  int64_t tablesInComments = 0;
  int64_t tablesInBodies = 0;

  /// The table statements of the script (grammar::CountTableStatements) that a lenient read
  /// which made `records` records accounts for: each a record, a table left out, one without a
  /// column list or one inside a procedure's or macro's body.
  int64_t TableStatementsAccounted(int64_t records) const {
    return records + unreadTables - mistypedTables + tablesWithoutColumns + tablesInBodies;
  }
  /// The tables a lenient read that made `records` records names on standard error or records:
  /// none of them left it in silence.
  int64_t TablesShown(int64_t records) const {
    return records + unreadTables + tablesInComments + tablesInBodies;
  }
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

/// Parses the text of one script into tables and returns every problem found; `tables` is
/// filled whatever the error holds.
ombrix::Error parseTableDDLString(std::string_view ddl, const std::string& filename,
                                  TableList& tables);

class teraListener;
/// The parse run with a fresh listener the caller made (tests give one that fails on purpose).
/// Each statement is walked as it is read; from a statement with a syntax error the generated
/// parser reads on to the next statement boundary where its recovery is over (the handover), and
/// the walk goes on over its tree, so that what was walked before stands. The listener is Reset
/// only when the read fails as a whole (no thread for the large stack, a failure or refusal of
/// the parse, an exception before the fast parser returned), and before a lenient read of a
/// script that the default reading takes whole starts again without its guards.
ombrix::Error parseTableDDLString(std::string_view ddl, teraListener& listener, TableList& tables);
/// The same, read as `options` say. A lenient read never gives up: it writes one line on standard
/// error for each kind of statement it skipped, each table it could not read and each run of
/// annotations it dropped, counts the tables in `report` (when given), and adds an error for
/// each annotation it could not read.
ombrix::Error parseTableDDLString(std::string_view ddl, teraListener& listener, TableList& tables,
                                  const ParseOptions& options, ParseReport* report = nullptr);

}  // namespace metadata
