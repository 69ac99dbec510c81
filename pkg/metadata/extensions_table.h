// Extension annotations, table side: the forms of a key=value pair (lowered key, unquoted
// value, compact key), the Unicode text operations the extension keys use, and the messages
// of the routing and of the table-level keys. The operations themselves are methods of the
// records (Table::extendKeyVal, TableExt::extend, TableExt::extendRules,
// CDCTableExt::cdcExtend), declared in table.h and defined in extensions_table.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ombrix/ombrix.h"
#include "pkg/casemap/casemap.h"
#include "pkg/metadata/strconv.h"
#include "pkg/text/text.h"

namespace metadata {

/// The key text without one leading "+", lower-cased by the full Unicode mapping:
/// "+Column.Cust_Id.Is_Primary" gives "column.cust_id.is_primary".
std::string loweredKey(std::string_view keyText);

/// The value text without a leading "'", then without a trailing "'", then with every "''"
/// made "'": "'it''s'" gives "it's", "5" stays "5", "U&'abc'" gives "U&'abc".
std::string unquotedValue(std::string_view valueText);

/// Every "''" made "'", scanning left to right without overlap ("''''" gives "''").
std::string unescapeQuotes(std::string_view text);

/// The key lower-cased, every "_" and "-" removed: "Src_Engine-ID" gives "srcengineid".
std::string compactKey(std::string_view key);

/// The text without leading and trailing characters of the Unicode White_Space property.
std::string_view trimSpace(std::string_view text);

// Routing prefixes, tested on the lowered key.
inline constexpr std::string_view kColumnPrefix = "column.";
inline constexpr std::string_view kNormalizePhonePrefix = "normalizephone.";
inline constexpr std::string_view kRulePrefix = "rule.";
/// Compact keys of the change-data-capture keys begin with it.
inline constexpr std::string_view kCdcPrefix = "cdc";

// Messages.
inline constexpr std::string_view kErrMalformedColumnAttribute = "malformed column attribute";
inline constexpr std::string_view kMsgTablePair = "table=%s: %s=%s";
inline constexpr std::string_view kMsgColumnOfTable = "column=%s, table=%s";
inline constexpr std::string_view kMsgTableRule = "table level business rule: %s";
inline constexpr std::string_view kErrUnknownTableAttribute = "unknown attribute";
inline constexpr std::string_view kMsgKeyVal = "key=%s val=%s";
inline constexpr std::string_view kMsgKey = "key=%s";
inline constexpr std::string_view kDebugTableRule = "extendRules: %s=%s";

/// Every key of the table-level key tables as the documentation spells them, in row order: the
/// source keys, the export keys, then the change-data-capture keys. The published key reference
/// is checked against this list.
std::vector<std::string_view> TableKeyNames();

// ---- Key tables, shared by the table and the column keys ----

namespace detail {

/// How a key's value becomes its member's value.
enum class Conversion {
  Text,            // unchanged
  Upper,           // upper-cased
  Lower,           // lower-cased
  Trimmed,         // without surrounding white space
  TrimmedUpper,    // trimmed, then upper-cased
  Integer,         // strconv::Atoi
  DecimalInteger,  // strconv::ParseInt
  Boolean,         // strconv::ParseBool
};

/// One row of a key table: the key as the documentation spells it, the compact key (or, for
/// the export keys, the name matched under case folding) and the member of the part it sets.
template <typename Part>
struct KeyRow {
  std::string_view name;
  std::string_view key;
  Conversion conversion;
  Text Part::*text = nullptr;
  int64_t Part::*number = nullptr;
  bool Part::*flag = nullptr;
  /// Table keys only: a bad value is reported with the key.
  bool annotated = false;
};

template <typename Part>
constexpr KeyRow<Part> textRow(std::string_view name, std::string_view key, Text Part::*member,
                               Conversion conversion = Conversion::Text) {
  return {name, key, conversion, member, nullptr, nullptr, false};
}

template <typename Part>
constexpr KeyRow<Part> numberRow(std::string_view name, std::string_view key, int64_t Part::*member,
                                 bool annotated = false,
                                 Conversion conversion = Conversion::Integer) {
  return {name, key, conversion, nullptr, member, nullptr, annotated};
}

template <typename Part>
constexpr KeyRow<Part> flagRow(std::string_view name, std::string_view key, bool Part::*member,
                               bool annotated = false) {
  return {name, key, Conversion::Boolean, nullptr, nullptr, member, annotated};
}

/// Converts `value` as the row says and stores the result in `part`; a failed conversion
/// leaves the member as it was and returns the conversion's error.
template <typename Part>
ombrix::Error applyRow(const KeyRow<Part>& row, Part& part, std::string_view value) {
  switch (row.conversion) {
    case Conversion::Text:
      part.*row.text = value;
      return {};
    case Conversion::Upper:
      part.*row.text = casemap::FullUpper(value);
      return {};
    case Conversion::Lower:
      part.*row.text = casemap::FullLower(value);
      return {};
    case Conversion::Trimmed:
      part.*row.text = trimSpace(value);
      return {};
    case Conversion::TrimmedUpper:
      part.*row.text = casemap::FullUpper(trimSpace(value));
      return {};
    case Conversion::Integer:
      return strconv::Atoi(value, part.*row.number);
    case Conversion::DecimalInteger:
      return strconv::ParseInt(value, part.*row.number);
    case Conversion::Boolean:
      return strconv::ParseBool(value, part.*row.flag);
  }
  return {};
}

/// Whether `name` is a spelling of `key`: the same letters, digits and full stops in ASCII
/// letter case, each "_" and "-" left out. Key names are ASCII.
constexpr bool spellsKey(std::string_view name, std::string_view key) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  size_t i = 0, j = 0;
  for (;; ++i, ++j) {
    while (i < name.size() && (name[i] == '_' || name[i] == '-')) ++i;
    while (j < key.size() && (key[j] == '_' || key[j] == '-')) ++j;
    if (i == name.size() || j == key.size()) return i == name.size() && j == key.size();
    if (lower(name[i]) != lower(key[j])) return false;
  }
}

/// Whether every row's documented name spells its key (checked when the tables are compiled).
template <typename Part, size_t N>
constexpr bool namesSpellKeys(const KeyRow<Part> (&rows)[N]) {
  for (const KeyRow<Part>& row : rows) {
    if (!spellsKey(row.name, row.key)) return false;
  }
  return true;
}

/// The first row whose key equals `compact`, or none.
template <typename Part, size_t N>
const KeyRow<Part>* findRow(const KeyRow<Part> (&rows)[N], std::string_view compact) {
  for (const KeyRow<Part>& row : rows) {
    if (row.key == compact) return &row;
  }
  return nullptr;
}

}  // namespace detail

}  // namespace metadata
