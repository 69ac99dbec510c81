// The messages of the table builder (tera_listener*.cpp): internal to it, never part of its
// interface.
#pragma once

#include <string_view>

namespace metadata {

// Holds the format strings for the errors and debug lines of the table builder, as inline
// constants shared by its source files. The wrong-context formats take the context's name and then
// the script's file name, so a changed placeholder or order must match the code that fills it.
inline constexpr std::string_view kErrCtxDatabaseName =
    "EnterDatabase_name: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxTableName =
    "EnterTable_name: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxSetMultiset =
    "EnterSet_multiset: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxEnterRegularColumn =
    "EnterRegular_column: wrong context: ctx=%s, file=%s";
// Says "filename=" where the enter message says "file="; the derived column pair has it the other
// way round. Tests compare these texts exactly.
inline constexpr std::string_view kErrCtxExitRegularColumn =
    "ExitRegular_column: wrong context: ctx=%s, filename=%s";
inline constexpr std::string_view kErrCtxColumnName =
    "EnterColumn_name: wrong context: ctx=%s, file=%s";
// The handlers using this message and the next one report it and carry on.
inline constexpr std::string_view kErrCtxServerCharacterSet =
    "EnterServer_character_set: unexpected character set keyword: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxCasespecific =
    "EnterCasespecific_attr: unexpected case specific keyword: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxDataTypeSimple =
    "EnterData_type_simple: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxCharacterDataType =
    "EnterCharacter_data_type_base: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxClobDataType =
    "EnterClob_data_type_base: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxJsonDataType =
    "EnterJson_data_type: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxIsMandatory =
    "EnterIs_mandatory: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrCtxScale = "EnterScale: wrong context: ctx=%s, file=%s";
// Takes the conversion error first, then the file name.
inline constexpr std::string_view kErrScaleConversion =
    "EnterScale: conversion failure: err=%w, file=%s";
inline constexpr std::string_view kErrCtxPrecision =
    "EnterPrecision: wrong context: ctx=%s, file=%s";
inline constexpr std::string_view kErrPrecisionConversion =
    "EnterPrecision: conversion failure: err=%w, file=%s";
inline constexpr std::string_view kErrCtxEnterDerivedColumn =
    "EnterDerived_column: wrong context: ctx=%s, filename=%s";
inline constexpr std::string_view kErrCtxExitDerivedColumn =
    "ExitDerived_column: wrong context: ctx=%s, file=%s";
// No placeholders: it is added as an annotation to the error of the failed column lookup.
inline constexpr std::string_view kMsgUpiColumnNotFound =
    "tried to label UPI column as primary, but failed to find it";
// Filled with key and value; the key keeps its leading sign, as in +src_engine_id='1'.
inline constexpr std::string_view kErrPairBeforeTable =
    "extension pair before any CREATE TABLE statement: %s=%s";
// Debug output for a comment whose table or column is not found, which is not an error.
inline constexpr std::string_view kDebugNoTable = "---> no table: %s";
inline constexpr std::string_view kDebugNoColumn = "---> no column: %s";

}  // namespace metadata
