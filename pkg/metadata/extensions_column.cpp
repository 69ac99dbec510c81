/*
 * Applies one key=value pair to a column's extension record. ColumnExt::extend reduces the key to
 * its compact form, looks it up in kColumnKeys, then tries the rule prefix, and last offers the
 * pair to the change-data-capture part, which answers through `taken` whether the key was its own.
 * A pair that none of them takes becomes an error showing the pair.
 */
#include "pkg/metadata/extensions_column.h"

#include <string>

#include "pkg/debug/debug.h"
#include "pkg/metadata/column.h"
#include "pkg/metadata/extensions_table.h"

namespace metadata {

namespace {

using detail::flagRow;
using detail::numberRow;
using detail::textRow;

// findRow compares exactly with the compact form, so the second string must be lower-case without
// "_" or "-"; the compile-time check below ignores case. Two rows set Primary, one for either
// accepted spelling.
constexpr detail::KeyRow<ColumnExt> kColumnKeys[] = {
    flagRow("primary", "primary", &ColumnExt::Primary),
    flagRow("is_primary", "isprimary", &ColumnExt::Primary),
    flagRow("etl_src_not_available", "etlsrcnotavailable", &ColumnExt::EtlSrcNotAvailable),
    textRow("etl_src_format", "etlsrcformat", &ColumnExt::EtlSrcFormat),
    textRow("etl_src_null_placeholder", "etlsrcnullplaceholder", &ColumnExt::EtlSrcNullPlaceholder),
    textRow("etl_src_label", "etlsrclabel", &ColumnExt::EtlSrcLabel),
    numberRow("etl_src_size_in_bytes", "etlsrcsizeinbytes", &ColumnExt::EtlSrcSizeInBytes),
};

constexpr detail::KeyRow<CdcColumnExt> kCdcColumnKeys[] = {
    textRow("cdc_src_column", "cdcsrccolumn", &CdcColumnExt::CdcSrcColumn),
    textRow("cdc_src_data_type", "cdcsrcdatatype", &CdcColumnExt::CdcSrcDataType),
    numberRow("cdc_src_scale", "cdcsrcscale", &CdcColumnExt::CdcSrcScale),
};

static_assert(detail::namesSpellKeys(kColumnKeys) && detail::namesSpellKeys(kCdcColumnKeys));

}  // namespace

std::vector<std::string_view> ColumnKeyNames() {
  std::vector<std::string_view> names;
  for (const auto& row : kColumnKeys) names.push_back(row.name);
  for (const auto& row : kCdcColumnKeys) names.push_back(row.name);
  return names;
}

// The value arrives unquoted once by the routing; column values are unescaped twice more,
// the pair text in messages showing the first of the two.
ombrix::Error ColumnExt::extend(std::string_view key, std::string_view value) {
  // Eight quotes in the literal arrive as four, are shown as two and stored as one.
  const std::string shown = unescapeQuotes(value);
  const std::string pair = std::string(key) + "=" + shown;
  const std::string compact = compactKey(key);
  const std::string stored = unescapeQuotes(shown);

  if (const auto* row = detail::findRow(kColumnKeys, compact)) {
    const ombrix::Error err = detail::applyRow(*row, *this, stored);
    if (err) return ombrix::Errorf(kErrColumnValue, pair, err);
    return {};
  }
  // Tested on the key itself, not on the compact form: "ru_le.x" is no rule and ends as an unknown
  // attribute.
  if (key.starts_with(kRulePrefix)) {
    const std::string_view name = key.substr(kRulePrefix.size());
    return ombrix::Annotate(extendRules(name, stored), kMsgColumnRule, name);
  }
  bool taken = false;
  ombrix::Error err = CdcColumnExt.extendCdcColumn(key, stored, taken);
  if (taken) return err;
  return ombrix::Errorf(kErrUnknownColumnAttribute, pair);
}

ombrix::Error ColumnExt::extendRules(std::string_view name, std::string_view value) {
  debug::Printf(kDebugColumnRule, name, value);
  Rules.Set(name, value);
  return {};
}

ombrix::Error CdcColumnExt::extendCdcColumn(std::string_view key, std::string_view value,
                                            bool& taken) {
  const std::string compact = compactKey(key);
  // Set on both paths, since the caller reads it to tell a foreign key from a handled one.
  taken = compact.starts_with(kCdcPrefix);
  if (!taken) return {};
  if (const auto* row = detail::findRow(kCdcColumnKeys, compact)) {
    return ombrix::Annotate(detail::applyRow(*row, *this, value), kMsgKey, key);
  }
  // Unlike on the table side, an unlisted key with the prefix is an error here.
  return ombrix::Errorf(kErrUnknownCdcColumnAttribute, key, value);
}

}  // namespace metadata
