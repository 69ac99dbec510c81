// The column record of a table and its extension parts, as the parse fills them and the tool
// prints them (the JSON form is written by the member tables in column.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "lib/ombrix/ombrix.h"
#include "pkg/jsonw/jsonw.h"
#include "pkg/orderedmap/map.h"
#include "pkg/text/chunk.h"
#include "pkg/text/text.h"

namespace metadata {

/// Change-data-capture attributes of a column.
struct CdcColumnExt {
  Text CdcSrcColumn;
  Text CdcSrcDataType;
  int64_t CdcSrcScale = 0;

  // Extension keys (extensions_column.cpp).
  /// Sets `taken` for every key whose compact key begins with "cdc"; the error of a bad value
  /// or of an unknown "cdc" key.
  ombrix::Error extendCdcColumn(std::string_view key, std::string_view value, bool& taken);
};

/// Extension attributes of a column, set by annotations (and Primary by a unique primary index).
/// Members are laid out texts first and flags last, which keeps the record small; the JSON
/// member table (column.cpp) gives the order of the output.
struct ColumnExt {
  Text EtlSrcFormat;
  Text EtlSrcNullPlaceholder;
  Text EtlSrcLabel;
  int64_t EtlSrcSizeInBytes = 0;
  metadata::CdcColumnExt CdcColumnExt;
  orderedmap::StringMap Rules;
  bool Primary = false;
  bool EtlSrcNotAvailable = false;

  // Extension keys (extensions_column.cpp).
  /// Applies a column-level pair: the column key and the unquoted value.
  ombrix::Error extend(std::string_view key, std::string_view value);
  ombrix::Error extendRules(std::string_view name, std::string_view value);
};

/// The extension part of a column. Most columns of a script never get an extension attribute, so
/// the part is made on its first change and held behind one pointer (a script's columns are
/// counted in millions); a part never made reads as the empty part.
class ColumnExtPart {
 public:
  /// The part to change; made when the column has none yet.
  metadata::ColumnExt& operator*() {
    if (!ext_) ext_ = std::make_unique<metadata::ColumnExt>();
    return *ext_;
  }
  metadata::ColumnExt* operator->() { return &**this; }
  /// The part to read: the empty part when none was made.
  const metadata::ColumnExt& operator*() const { return ext_ ? *ext_ : empty(); }
  const metadata::ColumnExt* operator->() const { return &**this; }
  /// Whether the part was made (a part never made is empty).
  bool made() const noexcept { return ext_ != nullptr; }

 private:
  static const metadata::ColumnExt& empty();

  std::unique_ptr<metadata::ColumnExt> ext_;
};

/// One column of a table. Laid out texts and numbers first, flags together, so that the
/// records of a script with millions of columns stay small; column.cpp gives the JSON order.
struct Column {
  Text Name;
  Text Comment;
  Text DataType;
  Text DataTypeBase;
  Text DerivedFrom;
  Text DerivedTo;
  Text Compress;
  Text CharacterSet;
  int64_t Scale = 0;       // the first number in the type's parentheses
  int64_t Precission = 0;  // the second number in the type's parentheses
  ColumnExtPart ColumnExt;
  bool Mandatory = false;
  bool IsDerived = false;  // a derived period column
  bool IsTT = false;       // transaction-time period
  bool IsVT = false;       // valid-time period
  bool CaseSpecific = false;

  // A script's columns are counted in millions: they are made side by side in chunks
  // (chunk.h), with no allocator header each.
  static void* operator new(size_t bytes);
  static void operator delete(void* column) noexcept;
};

/// Writes the column's JSON object.
void AppendJSON(jsonw::Writer& w, const Column& column);

/// Writes the members of a part that has no key of its own, in the enclosing object.
void AppendMembers(jsonw::Writer& w, const ColumnExt& ext);
void AppendMembers(jsonw::Writer& w, const ColumnExtPart& part);
void AppendMembers(jsonw::Writer& w, const CdcColumnExt& cdc);

}  // namespace metadata
