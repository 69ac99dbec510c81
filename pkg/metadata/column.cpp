#include "pkg/metadata/column.h"

#include "pkg/platform/per_thread.h"

namespace metadata {

namespace {

using jsonw::Field;
using jsonw::FieldOmitEmpty;
using jsonw::Inline;

// The JSON members of each record, in output order. Note the keys that differ from the field
// names: "precission", "etl_src_header" and "cdc_src_precision" are what readers expect.
constexpr std::array kColumnMembers = {
    Field<&Column::Name>("name"),
    Field<&Column::Comment>("comment"),
    Field<&Column::DataType>("data_type"),
    Field<&Column::DataTypeBase>("data_type_base"),
    Field<&Column::Mandatory>("mandatory"),
    Field<&Column::Scale>("scale"),
    Field<&Column::Precission>("precission"),
    Field<&Column::IsDerived>("is_derived"),
    Field<&Column::DerivedFrom>("is_derived_from"),
    Field<&Column::DerivedTo>("is_derived_to"),
    Field<&Column::IsTT>("is_transactiontime"),
    Field<&Column::IsVT>("is_validtime"),
    Field<&Column::Compress>("compress"),
    Field<&Column::CharacterSet>("character_set"),
    Field<&Column::CaseSpecific>("case_specific"),
    Inline<&Column::ColumnExt>(),
};

constexpr std::array kColumnExtMembers = {
    FieldOmitEmpty<&ColumnExt::Primary>("primary"),
    FieldOmitEmpty<&ColumnExt::EtlSrcNotAvailable>("etl_src_not_available"),
    FieldOmitEmpty<&ColumnExt::EtlSrcFormat>("etl_src_format"),
    FieldOmitEmpty<&ColumnExt::EtlSrcNullPlaceholder>("etl_src_null_placeholder"),
    FieldOmitEmpty<&ColumnExt::EtlSrcLabel>("etl_src_header"),
    FieldOmitEmpty<&ColumnExt::EtlSrcSizeInBytes>("etl_src_size_in_bytes"),
    Inline<&ColumnExt::CdcColumnExt>(),
    Field<&ColumnExt::Rules>("rules"),
};

constexpr std::array kCdcColumnExtMembers = {
    Field<&CdcColumnExt::CdcSrcColumn>("cdc_src_column"),
    Field<&CdcColumnExt::CdcSrcDataType>("cdc_src_data_type"),
    Field<&CdcColumnExt::CdcSrcScale>("cdc_src_precision"),
};

}  // namespace

void AppendJSON(jsonw::Writer& w, const Column& column) {
  jsonw::WriteObject<kColumnMembers>(w, column);
}

namespace {
// Each thread makes its columns in chunks of its own; a column may be let go on any thread.
chunk::Cursor& columnCursor() { return platform::PerThread<chunk::Cursor, Column>(); }
}  // namespace

static_assert(sizeof(Column) <= chunk::Cursor::kMaxTake && alignof(Column) <= 64);

void* Column::operator new(size_t bytes) { return columnCursor().Take(bytes, alignof(Column)); }

void Column::operator delete(void* column) noexcept { chunk::Release(column); }

const ColumnExt& ColumnExtPart::empty() {
  static const ColumnExt kEmpty;
  return kEmpty;
}

void AppendMembers(jsonw::Writer& w, const ColumnExt& ext) {
  jsonw::WriteMembers<kColumnExtMembers>(w, ext);
}

void AppendMembers(jsonw::Writer& w, const ColumnExtPart& part) {
  if (part.made()) {
    AppendMembers(w, *part);
    return;
  }
  // The part of most columns was never made: its members, all empty, are the same text each
  // time, rendered once by the member tables (a value first, so that the text starts with the
  // comma that joins it to the member before).
  static const std::string kNotMade = [] {
    std::string out;
    jsonw::Writer r(out);
    r.Int(0);
    AppendMembers(r, ColumnExt());
    r.Finish();
    return out.substr(1);
  }();
  w.RenderedMembers(kNotMade);
}

void AppendMembers(jsonw::Writer& w, const CdcColumnExt& cdc) {
  jsonw::WriteMembers<kCdcColumnExtMembers>(w, cdc);
}

}  // namespace metadata
