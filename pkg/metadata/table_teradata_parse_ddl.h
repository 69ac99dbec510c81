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

/// Reads and parses the script `fileName`. On success fills `tables` (possibly with none) and
/// returns the empty error; on failure leaves `tables` empty and returns the error, annotated
/// with the file name, and fills `hints` (when given) with a hint for each misspelt-looking
/// annotation key among the problems. Running out of memory is no problem of the script:
/// std::bad_alloc is thrown to the caller.
ombrix::Error ParseTableDDLFile(const std::string& fileName, TableList& tables,
                                std::vector<KeyHint>* hints = nullptr);

/// Parses the text of one script into tables and returns every problem found; `tables` is
/// filled whatever the error holds.
ombrix::Error parseTableDDLString(std::string_view ddl, const std::string& filename,
                                  TableList& tables);

class teraListener;
/// The parse run with a fresh listener the caller made (tests give one that fails on purpose).
/// A script with a syntax error is walked up to its first one, then again from the start after
/// the listener's Reset.
ombrix::Error parseTableDDLString(std::string_view ddl, teraListener& listener, TableList& tables);

}  // namespace metadata
