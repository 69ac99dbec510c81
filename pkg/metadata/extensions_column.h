// Extension annotations, column side: the messages of the column-level keys and column
// business rules. The operations are methods of the records (ColumnExt::extend,
// ColumnExt::extendRules, CdcColumnExt::extendCdcColumn), declared in column.h and defined in
// extensions_column.cpp; a pair reaches them through Table::extendKeyVal.
#pragma once

#include <string_view>
#include <vector>

namespace metadata {

// Messages. The pair text is the column key, "=" and the value.
inline constexpr std::string_view kErrColumnValue = "%s: %w";
inline constexpr std::string_view kErrUnknownColumnAttribute = "unknown attribute: %s";
inline constexpr std::string_view kErrUnknownCdcColumnAttribute = "unknown attribute: %s=%s";
inline constexpr std::string_view kMsgColumnRule = "column level business rule: %s";
inline constexpr std::string_view kDebugColumnRule = "extend rule: %s=%s";

/// Every key of the column-level key tables (the part after column.NAME.) as the
/// documentation spells them, in row order: the column keys, then the change-data-capture keys. The
/// published key reference is checked against this list.
std::vector<std::string_view> ColumnKeyNames();

}  // namespace metadata
