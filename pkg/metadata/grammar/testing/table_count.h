// The count of the statements of a script that begin a table, for the checks (tests and fuzz
// targets) that a lenient read accounts for each of them.
#pragma once

#include <cstdint>
#include <string_view>

namespace grammar {

/// How many statements of `script` begin a table (BeginsTable of table_start.h), as the lenient
/// reading cuts it into tokens: what a lenient read must account for, each as a record, a table
/// left out, one without a column list or one inside a procedure's or macro's body. Tables inside
/// comments are no tokens, and not counted.
int64_t CountTableStatements(std::string_view script);

}  // namespace grammar
