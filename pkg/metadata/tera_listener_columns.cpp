// teraListener: column definitions, their data types and attributes.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pkg/casemap/casemap.h"
#include "pkg/metadata/extensions_table.h"
#include "pkg/metadata/strconv.h"
#include "pkg/metadata/tera_listener.h"
#include "pkg/metadata/tera_listener_messages.h"

namespace metadata {

namespace {

// Builds the columns of a CREATE TABLE statement while its parse tree is walked. Entering a column
// creates a Column that pendingColumn_ owns and parsedColumn_ points to. The handlers for name,
// type, sizes and attributes then write through parsedColumn_, so they need a column begun before
// them. Leaving the column moves it to the end of the table's list. Handlers that check ctx_
// report a problem in a wrong statement context, and nearly all of those then leave the column as
// it was.
constexpr std::string_view kWithTimeZoneJoined = "WITHTIMEZONE";
constexpr std::string_view kWithTimeZone = " WITH TIME ZONE";

/// The text has no spaces between its tokens; WITH TIME ZONE gets its words back.
void restoreTimeZone(std::string& type) {
  // TIMESTAMP(6)WITHTIMEZONE becomes TIMESTAMP(6) WITH TIME ZONE. The search goes on behind the
  // inserted words, so text already restored is not scanned again.
  size_t pos = type.find(kWithTimeZoneJoined);
  while (pos != std::string::npos) {
    type.replace(pos, kWithTimeZoneJoined.size(), kWithTimeZone);
    pos = type.find(kWithTimeZoneJoined, pos + kWithTimeZone.size());
  }
}

// A size in a type's brackets: digits, with a suffix K, M or G (1024, 1024², 1024³) in the
// widened types of the lenient read. Digits alone convert as Atoi does; a size too large for
// 64 bits fails with Atoi's range error over the whole text.
ombrix::Error sizeValue(std::string_view text, int64_t& value) {
  int shift = 0;
  if (!text.empty()) {
    switch (text.back()) {
      case 'K':
      case 'k':
        shift = 10;
        break;
      case 'M':
      case 'm':
        shift = 20;
        break;
      case 'G':
      case 'g':
        shift = 30;
        break;
      default:
        break;
    }
  }
  // No suffix, or an empty text: Atoi alone decides, and its error is returned unchanged.
  if (shift == 0) return strconv::Atoi(text, value);
  int64_t digits = 0;
  // The suffix is cut off before the conversion, so a lone "K" reaches Atoi as an empty text.
  if (ombrix::Error e = strconv::Atoi(text.substr(0, text.size() - 1), digits)) return e;
  // Compared before shifting, because the shift itself could overflow. With G the limit is
  // INT64_MAX >> 30 = 8589934591: that many G still fit, one more is a range error. 64K passes and
  // gives 64 << 10 = 65536.
  if (digits > (INT64_MAX >> shift)) {
    return ombrix::Errorf(strconv::kNumErrorFormat, "Atoi", text, strconv::kErrRange);
  }
  value = digits << shift;
  return {};
}

}  // namespace

void teraListener::EnterRegular_column(grammar::Regular_columnContext) {
  if (ctx_ != StatementContext::kCreate) {
    problem(wrongContext(kErrCtxEnterRegularColumn));
    return;
  }
  pendingColumn_ = std::make_unique<Column>();
  // Stays valid after the exit handler moves the unique_ptr into the table: the Column itself does
  // not move.
  parsedColumn_ = pendingColumn_.get();
}

void teraListener::ExitRegular_column(grammar::Regular_columnContext) {
  if (ctx_ != StatementContext::kCreate) {
    problem(wrongContext(kErrCtxExitRegularColumn));
    return;
  }
  // The column joins the table only here, so a lookup by name during its own definition does not
  // find it. The move leaves pendingColumn_ null, so a second exit without an enter adds nothing.
  if (pendingColumn_ != nullptr && parsedTable_ != nullptr) {
    parsedTable_->Columns.push_back(std::move(pendingColumn_));
  }
}

void teraListener::EnterDerived_column(grammar::Derived_columnContext) {
  if (ctx_ != StatementContext::kCreate) {
    // Annotating with an empty message adds just the handler's position to the error text. The
    // regular column handlers report without it, and the tests compare both forms exactly.
    problem(ombrix::Annotate(wrongContext(kErrCtxEnterDerivedColumn), ""));
    return;
  }
  pendingColumn_ = std::make_unique<Column>();
  pendingColumn_->IsDerived = true;
  parsedColumn_ = pendingColumn_.get();
}

void teraListener::ExitDerived_column(grammar::Derived_columnContext) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxExitDerivedColumn), ""));
    return;
  }
  if (pendingColumn_ != nullptr && parsedTable_ != nullptr) {
    parsedTable_->Columns.push_back(std::move(pendingColumn_));
  }
}

// Column names occur in several statements, so the context decides what a name means: the target
// of a comment, part of a partition clause, or the name of the column being defined.
void teraListener::EnterColumn_name(grammar::Column_nameContext node) {
  if (ctx_ == StatementContext::kColumnComment) {
    commentedColumn_ = nameText(node);
  } else if (ctx_ == StatementContext::kIndexPartition) {
    // A column of the partition clause; its tokens are taken when the clause ends.
  } else if (ctx_ == StatementContext::kCreate) {
    parsedColumn_->Name = texts_.Get(nameText(node));
  } else {
    problem(wrongContext(kErrCtxColumnName));
  }
}

void teraListener::EnterData_type_simple(grammar::Data_type_simpleContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxDataTypeSimple), ""));
    return;
  }
  // The node's text joins its tokens without blanks and keeps the script's case, so "date" and
  // "DATE" are separate memo keys that give the same type.
  const std::string_view written = node.GetText(scratch_);
  TypeTexts& entry = typeEntry(simpleTypes_, written);
  if (entry.written.empty()) {
    std::string type = casemap::FullUpper(written);
    // Must run before the base is cut out, so that type and base both get the separate words.
    restoreTimeZone(type);
    // The base is the type without its first bracket: what precedes the first "(", then a blank
    // and what follows the first ")". TIMESTAMP(6) WITH TIME ZONE gives TIMESTAMP WITH TIME ZONE;
    // INTERVALDAY(4)TOSECOND gives INTERVALDAY TOSECOND.
    std::string base(trimSpace(leftOf(type, "(")));
    base += rightOfOrEmpty(type, ")");
    entry = {texts_.Get(written), texts_.Get(type), texts_.Get(base)};
  }
  parsedColumn_->DataType = entry.type;
  parsedColumn_->DataTypeBase = entry.base;
}

// Unlike simple types, character types keep the case of the script, and nothing after the bracket
// enters the base: varchar(100) gives varchar. The different result is why they have a memo of
// their own.
void teraListener::EnterCharacter_data_type_base(grammar::Character_data_type_baseContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxCharacterDataType), ""));
    return;
  }
  const std::string_view written = node.GetText(scratch_);
  TypeTexts& entry = typeEntry(characterTypes_, written);
  if (entry.written.empty()) {
    const Text type = texts_.Get(written);
    entry = {type, type, texts_.Get(trimSpace(leftOf(type, "(")))};
  }
  parsedColumn_->DataType = entry.type;
  parsedColumn_->DataTypeBase = entry.base;
}

// A memo with one entry per hash slot. An entry with empty `written` is a miss, which the caller
// must fill in all three fields; its type and base may still be those of another text. Two texts
// sharing a slot displace each other, which costs a recomputation but never gives a wrong type.
teraListener::TypeTexts& teraListener::typeEntry(std::vector<TypeTexts>& memo,
                                                 std::string_view written) {
  constexpr size_t kSlots = 256;
  // Sized once, on first use, and not resized here again.
  if (memo.empty()) memo.resize(kSlots);
  TypeTexts& entry = memo[std::hash<std::string_view>{}(written) % kSlots];
  if (entry.written.view() != written) entry.written.clear();
  return entry;
}

void teraListener::EnterClob_data_type_base(grammar::Clob_data_type_baseContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxClobDataType), ""));
    return;
  }
  // DataTypeBase is not set for these types; CLOB(500) leaves it empty.
  parsedColumn_->DataType = texts_.Get(node.GetText(scratch_));
}

void teraListener::EnterJson_data_type(grammar::Json_data_typeContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxJsonDataType), ""));
    return;
  }
  // As written in the script: spaces, line ends and comments between the tokens included.
  const std::string_view source = node.tree().source();
  const grammar::Token& first = node.GetStart();
  const grammar::Token& last = node.GetStop();
  // Negative offsets are raised to 0 before the cast, which would otherwise turn them into huge
  // sizes. `to` is one past the last token's final byte; an empty range or one beyond the source
  // clears the type.
  const auto from = static_cast<size_t>(std::max<int64_t>(first.byteStart, 0));
  const auto to = static_cast<size_t>(std::max<int64_t>(last.byteStart + last.byteLength, 0));
  if (from < to && to <= source.size()) {
    parsedColumn_->DataType = source.substr(from, to - from);
  } else {
    parsedColumn_->DataType.clear();
  }
  parsedColumn_->DataTypeBase = "JSON";
}

// Scale takes the first number in the brackets and Precission the second: DECIMAL(18,2) gives 18
// and 2, VARCHAR(100) gives 100 and 0. A failed conversion is reported and leaves the field
// unchanged.
void teraListener::EnterScale(grammar::ScaleContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxScale), ""));
    return;
  }
  int64_t value = 0;
  if (ombrix::Error e = sizeValue(node.GetText(scratch_), value)) {
    problem(ombrix::Annotate(ombrix::Errorf(kErrScaleConversion, e, filename_), ""));
    return;
  }
  parsedColumn_->Scale = value;
}

void teraListener::EnterPrecision(grammar::PrecisionContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxPrecision), ""));
    return;
  }
  int64_t value = 0;
  if (ombrix::Error e = sizeValue(node.GetText(scratch_), value)) {
    problem(ombrix::Annotate(ombrix::Errorf(kErrPrecisionConversion, e, filename_), ""));
    return;
  }
  parsedColumn_->Precission = value;
}

void teraListener::EnterIs_mandatory(grammar::Is_mandatoryContext) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxIsMandatory), ""));
    return;
  }
  // Set by NOT NULL; a plain NULL leaves the flag false.
  parsedColumn_->Mandatory = true;
}

void teraListener::EnterServer_character_set(grammar::Server_character_setContext node) {
  // No return here: the problem is reported and the value is still stored in the column begun
  // last. If the clause is repeated, the last one wins.
  if (ctx_ != StatementContext::kCreate) problem(wrongContext(kErrCtxServerCharacterSet));
  parsedColumn_->CharacterSet = texts_.Get(node.GetText(scratch_));
}

void teraListener::EnterCasespecific_attr(grammar::Casespecific_attrContext node) {
  if (ctx_ != StatementContext::kCreate) {
    problem(ombrix::Annotate(wrongContext(kErrCtxCasespecific), ""));
  }
  // CASESPECIFIC sets the flag; NOT CASESPECIFIC, CS and NOT CS leave it as it is.
  const std::string text = casemap::FullUpper(node.GetText(scratch_));
  // The tokens arrive joined, so NOT CASESPECIFIC reads NOTCASESPECIFIC and fails the prefix test.
  // As with the character set, a wrong context does not stop the flag from being set.
  if (text.size() >= 4 && text.starts_with("CASE")) parsedColumn_->CaseSpecific = true;
}

void teraListener::EnterCompression_val(grammar::Compression_valContext node) {
  // Holds the value without blanks between tokens, ('A','B') for instance. COMPRESS without a
  // value leaves the field empty.
  parsedColumn_->Compress = texts_.Get(node.GetText(scratch_));
}

void teraListener::EnterPeriod_from(grammar::Period_fromContext node) {
  // The two period bounds are stored as names only; whether the table has such columns is not
  // checked here.
  parsedColumn_->DerivedFrom = texts_.Get(nameText(node));
}

void teraListener::EnterPeriod_to(grammar::Period_toContext node) {
  parsedColumn_->DerivedTo = texts_.Get(nameText(node));
}

void teraListener::EnterDerived_transactiontime(grammar::Derived_transactiontimeContext) {
  parsedColumn_->IsTT = true;
}

void teraListener::EnterDerived_validtime(grammar::Derived_validtimeContext) {
  parsedColumn_->IsVT = true;
}

}  // namespace metadata
