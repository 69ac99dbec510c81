
// Generated from TeradataStatement.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"
#include "TeradataStatementParser.h"


namespace tdparser {

/**
 * This interface defines an abstract listener for a parse tree produced by TeradataStatementParser.
 */
class  TeradataStatementListener : public antlr4::tree::ParseTreeListener {
public:

  // Each grammar rule has such a pair, 89 in all, and all are pure virtual. A class that
  // implements this interface directly has to define every one, and a rule added to the grammar
  // stops it from compiling until it does. Deriving from TeradataStatementBaseListener avoids
  // both.
  virtual void enterProgram(TeradataStatementParser::ProgramContext *ctx) = 0;
  // The context belongs to the parser that built the tree, not to the listener. It stays valid
  // until that parser is reset or destroyed, so a handler must not delete it and should copy out
  // text that has to live longer.
  virtual void exitProgram(TeradataStatementParser::ProgramContext *ctx) = 0;

  // The generated context classes choose the method to call: each casts the listener to
  // TeradataStatementListener and calls its own pair. A listener of another grammar fails that
  // cast and gets no rule-specific calls, without an error.
  virtual void enterComment_statement(TeradataStatementParser::Comment_statementContext *ctx) = 0;
  virtual void exitComment_statement(TeradataStatementParser::Comment_statementContext *ctx) = 0;

  virtual void enterTable_comment_statement(TeradataStatementParser::Table_comment_statementContext *ctx) = 0;
  virtual void exitTable_comment_statement(TeradataStatementParser::Table_comment_statementContext *ctx) = 0;

  // A listener can run over a finished tree through ParseTreeWalker, or during parsing through
  // addParseListener. In the second case the enter call comes before the rule has matched
  // anything, so ctx has no children yet and work that reads them belongs in the exit method.
  virtual void enterTable_column_comment_statement(TeradataStatementParser::Table_column_comment_statementContext *ctx) = 0;
  virtual void exitTable_column_comment_statement(TeradataStatementParser::Table_column_comment_statementContext *ctx) = 0;

  // The context types are nested in TeradataStatementParser, and C++ cannot forward-declare a
  // nested class from outside. This is why a listener header needs the whole parser header.
  virtual void enterColumn_identifier(TeradataStatementParser::Column_identifierContext *ctx) = 0;
  virtual void exitColumn_identifier(TeradataStatementParser::Column_identifierContext *ctx) = 0;

  // To get the original text with its spacing, read the character stream from the start index of
  // ctx->start to the stop index of ctx->stop. For a rule that matched no tokens the stop token
  // lies before the start token or is null, so that case needs a check.
  virtual void enterComment_val(TeradataStatementParser::Comment_valContext *ctx) = 0;
  virtual void exitComment_val(TeradataStatementParser::Comment_valContext *ctx) = 0;

  virtual void enterDatabase_statement(TeradataStatementParser::Database_statementContext *ctx) = 0;
  // The same pointer is passed to the enter and exit calls of a node. It can serve as a key for
  // data stored on entry and fetched on exit, which is how antlr4::tree::ParseTreeProperty
  // attaches values to nodes.
  virtual void exitDatabase_statement(TeradataStatementParser::Database_statementContext *ctx) = 0;

  // An exception thrown by a handler leaves the walk at once. The nodes still open at that moment
  // get no exit call, so cleanup that must happen should not depend on one.
  virtual void enterCollect_statement(TeradataStatementParser::Collect_statementContext *ctx) = 0;
  virtual void exitCollect_statement(TeradataStatementParser::Collect_statementContext *ctx) = 0;

  virtual void enterCollect_sample(TeradataStatementParser::Collect_sampleContext *ctx) = 0;
  virtual void exitCollect_sample(TeradataStatementParser::Collect_sampleContext *ctx) = 0;

  virtual void enterMaxval_length(TeradataStatementParser::Maxval_lengthContext *ctx) = 0;
  virtual void exitMaxval_length(TeradataStatementParser::Maxval_lengthContext *ctx) = 0;

  // When a rule may occur several times below a node, the accessor without an argument gives a
  // vector of all such children, and the one with an index gives a single child, or nullptr if the
  // index is too large.
  virtual void enterCollect_column(TeradataStatementParser::Collect_columnContext *ctx) = 0;
  virtual void exitCollect_column(TeradataStatementParser::Collect_columnContext *ctx) = 0;

  // The pointer is not const, so a handler is able to change the node. Adding or removing children
  // of a node while the walker is looping over them would invalidate that loop.
  virtual void enterExtend_statement(TeradataStatementParser::Extend_statementContext *ctx) = 0;
  virtual void exitExtend_statement(TeradataStatementParser::Extend_statementContext *ctx) = 0;

  virtual void enterExtend_pair(TeradataStatementParser::Extend_pairContext *ctx) = 0;
  virtual void exitExtend_pair(TeradataStatementParser::Extend_pairContext *ctx) = 0;

  virtual void enterExtend_key(TeradataStatementParser::Extend_keyContext *ctx) = 0;
  virtual void exitExtend_key(TeradataStatementParser::Extend_keyContext *ctx) = 0;

  virtual void enterExtend_val(TeradataStatementParser::Extend_valContext *ctx) = 0;
  virtual void exitExtend_val(TeradataStatementParser::Extend_valContext *ctx) = 0;

  // The order of the declarations has no influence on the calls, which follow the shape of the
  // tree. Moving a method here would not make it run earlier.
  virtual void enterCreate_statement(TeradataStatementParser::Create_statementContext *ctx) = 0;
  virtual void exitCreate_statement(TeradataStatementParser::Create_statementContext *ctx) = 0;

  // A walk may start at any node, not just at the root. Ancestors of the starting node get no
  // calls, so a handler that relies on state set by one of them must cope with that state being
  // unset.
  virtual void enterTable_kind(TeradataStatementParser::Table_kindContext *ctx) = 0;
  virtual void exitTable_kind(TeradataStatementParser::Table_kindContext *ctx) = 0;

  virtual void enterTable_kind_volatile(TeradataStatementParser::Table_kind_volatileContext *ctx) = 0;
  virtual void exitTable_kind_volatile(TeradataStatementParser::Table_kind_volatileContext *ctx) = 0;

  virtual void enterTable_kind_global_temporary(TeradataStatementParser::Table_kind_global_temporaryContext *ctx) = 0;
  virtual void exitTable_kind_global_temporary(TeradataStatementParser::Table_kind_global_temporaryContext *ctx) = 0;

  virtual void enterSet_multiset(TeradataStatementParser::Set_multisetContext *ctx) = 0;
  virtual void exitSet_multiset(TeradataStatementParser::Set_multisetContext *ctx) = 0;

  // Several listeners can be attached to one parser. They get the enter calls in the order in
  // which they were added and the exit calls in reverse, so a listener added first is entered
  // first and left last.
  virtual void enterTable_identifier(TeradataStatementParser::Table_identifierContext *ctx) = 0;
  virtual void exitTable_identifier(TeradataStatementParser::Table_identifierContext *ctx) = 0;

  virtual void enterTable_name(TeradataStatementParser::Table_nameContext *ctx) = 0;
  virtual void exitTable_name(TeradataStatementParser::Table_nameContext *ctx) = 0;

  virtual void enterDatabase_name(TeradataStatementParser::Database_nameContext *ctx) = 0;
  virtual void exitDatabase_name(TeradataStatementParser::Database_nameContext *ctx) = 0;

  // A rule that succeeds without consuming a token still produces a node and both calls, whereas
  // an optional reference that was not taken produces neither. An enter call alone therefore does
  // not prove that the node has content.
  virtual void enterTable_options(TeradataStatementParser::Table_optionsContext *ctx) = 0;
  virtual void exitTable_options(TeradataStatementParser::Table_optionsContext *ctx) = 0;

  virtual void enterTable_option(TeradataStatementParser::Table_optionContext *ctx) = 0;
  virtual void exitTable_option(TeradataStatementParser::Table_optionContext *ctx) = 0;

  virtual void enterCto_mergeblockratio(TeradataStatementParser::Cto_mergeblockratioContext *ctx) = 0;
  virtual void exitCto_mergeblockratio(TeradataStatementParser::Cto_mergeblockratioContext *ctx) = 0;

  virtual void enterCto_datablocksize(TeradataStatementParser::Cto_datablocksizeContext *ctx) = 0;
  virtual void exitCto_datablocksize(TeradataStatementParser::Cto_datablocksizeContext *ctx) = 0;

  virtual void enterCto_blockcompression(TeradataStatementParser::Cto_blockcompressionContext *ctx) = 0;
  virtual void exitCto_blockcompression(TeradataStatementParser::Cto_blockcompressionContext *ctx) = 0;

  virtual void enterCto_isolated_loading(TeradataStatementParser::Cto_isolated_loadingContext *ctx) = 0;
  virtual void exitCto_isolated_loading(TeradataStatementParser::Cto_isolated_loadingContext *ctx) = 0;

  // Token positions are available through ctx->start: lines count from 1 and positions within a
  // line from 0. A message that shows both to a user may have to add one to the second.
  virtual void enterColumn_name(TeradataStatementParser::Column_nameContext *ctx) = 0;
  virtual void exitColumn_name(TeradataStatementParser::Column_nameContext *ctx) = 0;

  virtual void enterString_val(TeradataStatementParser::String_valContext *ctx) = 0;
  virtual void exitString_val(TeradataStatementParser::String_valContext *ctx) = 0;

  // The walk recurses once per tree level, so deeply nested input uses call stack in proportion to
  // its depth, on top of whatever the handlers use.
  virtual void enterBalanced_brackets(TeradataStatementParser::Balanced_bracketsContext *ctx) = 0;
  virtual void exitBalanced_brackets(TeradataStatementParser::Balanced_bracketsContext *ctx) = 0;

  virtual void enterNo_brackets(TeradataStatementParser::No_bracketsContext *ctx) = 0;
  virtual void exitNo_brackets(TeradataStatementParser::No_bracketsContext *ctx) = 0;

  virtual void enterColumn_list(TeradataStatementParser::Column_listContext *ctx) = 0;
  virtual void exitColumn_list(TeradataStatementParser::Column_listContext *ctx) = 0;

  virtual void enterColumn_or_ext(TeradataStatementParser::Column_or_extContext *ctx) = 0;
  virtual void exitColumn_or_ext(TeradataStatementParser::Column_or_extContext *ctx) = 0;

  // A handler can read further down the tree through the context instead of waiting for the calls
  // of the lower nodes. Those calls are still made afterwards, so a listener that does both would
  // record the same data twice.
  virtual void enterColumn(TeradataStatementParser::ColumnContext *ctx) = 0;
  virtual void exitColumn(TeradataStatementParser::ColumnContext *ctx) = 0;

  virtual void enterRegular_column(TeradataStatementParser::Regular_columnContext *ctx) = 0;
  virtual void exitRegular_column(TeradataStatementParser::Regular_columnContext *ctx) = 0;

  virtual void enterDerived_column(TeradataStatementParser::Derived_columnContext *ctx) = 0;
  virtual void exitDerived_column(TeradataStatementParser::Derived_columnContext *ctx) = 0;

  virtual void enterDerived_transactiontime(TeradataStatementParser::Derived_transactiontimeContext *ctx) = 0;
  virtual void exitDerived_transactiontime(TeradataStatementParser::Derived_transactiontimeContext *ctx) = 0;

  virtual void enterDerived_validtime(TeradataStatementParser::Derived_validtimeContext *ctx) = 0;
  virtual void exitDerived_validtime(TeradataStatementParser::Derived_validtimeContext *ctx) = 0;

  virtual void enterPeriod_from(TeradataStatementParser::Period_fromContext *ctx) = 0;
  virtual void exitPeriod_from(TeradataStatementParser::Period_fromContext *ctx) = 0;

  virtual void enterPeriod_to(TeradataStatementParser::Period_toContext *ctx) = 0;
  virtual void exitPeriod_to(TeradataStatementParser::Period_toContext *ctx) = 0;

  // The context is passed as its exact type, so the accessors for its children can be used without
  // a cast. Going the other way, ctx->parent has a general type and must be cast before its
  // accessors can be used.
  virtual void enterColumn_attributes(TeradataStatementParser::Column_attributesContext *ctx) = 0;
  virtual void exitColumn_attributes(TeradataStatementParser::Column_attributesContext *ctx) = 0;

  virtual void enterColumn_data_type_attribute(TeradataStatementParser::Column_data_type_attributeContext *ctx) = 0;
  virtual void exitColumn_data_type_attribute(TeradataStatementParser::Column_data_type_attributeContext *ctx) = 0;

  virtual void enterStorage_format(TeradataStatementParser::Storage_formatContext *ctx) = 0;
  virtual void exitStorage_format(TeradataStatementParser::Storage_formatContext *ctx) = 0;

  virtual void enterNullable_attr(TeradataStatementParser::Nullable_attrContext *ctx) = 0;
  virtual void exitNullable_attr(TeradataStatementParser::Nullable_attrContext *ctx) = 0;

  virtual void enterIs_mandatory(TeradataStatementParser::Is_mandatoryContext *ctx) = 0;
  virtual void exitIs_mandatory(TeradataStatementParser::Is_mandatoryContext *ctx) = 0;

  virtual void enterUppercase_attr(TeradataStatementParser::Uppercase_attrContext *ctx) = 0;
  virtual void exitUppercase_attr(TeradataStatementParser::Uppercase_attrContext *ctx) = 0;

  virtual void enterCasespecific_attr(TeradataStatementParser::Casespecific_attrContext *ctx) = 0;
  virtual void exitCasespecific_attr(TeradataStatementParser::Casespecific_attrContext *ctx) = 0;

  // If the parser failed inside a rule, the exception member of its context is set. A handler can
  // test it to skip a part that was not fully recognized while still using the rest of the tree.
  virtual void enterDefault_attr(TeradataStatementParser::Default_attrContext *ctx) = 0;
  virtual void exitDefault_attr(TeradataStatementParser::Default_attrContext *ctx) = 0;

  virtual void enterCompression_attr(TeradataStatementParser::Compression_attrContext *ctx) = 0;
  virtual void exitCompression_attr(TeradataStatementParser::Compression_attrContext *ctx) = 0;

  virtual void enterCompression_val(TeradataStatementParser::Compression_valContext *ctx) = 0;
  virtual void exitCompression_val(TeradataStatementParser::Compression_valContext *ctx) = 0;

  virtual void enterLiteral_date(TeradataStatementParser::Literal_dateContext *ctx) = 0;
  virtual void exitLiteral_date(TeradataStatementParser::Literal_dateContext *ctx) = 0;

  virtual void enterLiteral_timestamp(TeradataStatementParser::Literal_timestampContext *ctx) = 0;
  virtual void exitLiteral_timestamp(TeradataStatementParser::Literal_timestampContext *ctx) = 0;

  virtual void enterRaw_scale_and_precision(TeradataStatementParser::Raw_scale_and_precisionContext *ctx) = 0;
  virtual void exitRaw_scale_and_precision(TeradataStatementParser::Raw_scale_and_precisionContext *ctx) = 0;

  virtual void enterRaw_scale(TeradataStatementParser::Raw_scaleContext *ctx) = 0;
  virtual void exitRaw_scale(TeradataStatementParser::Raw_scaleContext *ctx) = 0;

  virtual void enterScale(TeradataStatementParser::ScaleContext *ctx) = 0;
  virtual void exitScale(TeradataStatementParser::ScaleContext *ctx) = 0;

  virtual void enterPrecision(TeradataStatementParser::PrecisionContext *ctx) = 0;
  virtual void exitPrecision(TeradataStatementParser::PrecisionContext *ctx) = 0;

  // When the grammar lets a rule choose between child rules, the accessors of the alternatives
  // that were not taken give nullptr. Testing them one by one shows which form was written, and it
  // saves overriding a handler for each form.
  virtual void enterData_type(TeradataStatementParser::Data_typeContext *ctx) = 0;
  virtual void exitData_type(TeradataStatementParser::Data_typeContext *ctx) = 0;

  virtual void enterJson_data_type(TeradataStatementParser::Json_data_typeContext *ctx) = 0;
  virtual void exitJson_data_type(TeradataStatementParser::Json_data_typeContext *ctx) = 0;

  virtual void enterInline_length(TeradataStatementParser::Inline_lengthContext *ctx) = 0;
  virtual void exitInline_length(TeradataStatementParser::Inline_lengthContext *ctx) = 0;

  virtual void enterData_type_simple(TeradataStatementParser::Data_type_simpleContext *ctx) = 0;
  virtual void exitData_type_simple(TeradataStatementParser::Data_type_simpleContext *ctx) = 0;

  virtual void enterNumeric_data_type(TeradataStatementParser::Numeric_data_typeContext *ctx) = 0;
  virtual void exitNumeric_data_type(TeradataStatementParser::Numeric_data_typeContext *ctx) = 0;

  virtual void enterCharacter_data_type(TeradataStatementParser::Character_data_typeContext *ctx) = 0;
  virtual void exitCharacter_data_type(TeradataStatementParser::Character_data_typeContext *ctx) = 0;

  virtual void enterCharacter_data_type_base(TeradataStatementParser::Character_data_type_baseContext *ctx) = 0;
  virtual void exitCharacter_data_type_base(TeradataStatementParser::Character_data_type_baseContext *ctx) = 0;

  virtual void enterCharacter_charset(TeradataStatementParser::Character_charsetContext *ctx) = 0;
  virtual void exitCharacter_charset(TeradataStatementParser::Character_charsetContext *ctx) = 0;

  virtual void enterServer_character_set(TeradataStatementParser::Server_character_setContext *ctx) = 0;
  virtual void exitServer_character_set(TeradataStatementParser::Server_character_setContext *ctx) = 0;

  virtual void enterClob_data_type(TeradataStatementParser::Clob_data_typeContext *ctx) = 0;
  virtual void exitClob_data_type(TeradataStatementParser::Clob_data_typeContext *ctx) = 0;

  virtual void enterClob_data_type_base(TeradataStatementParser::Clob_data_type_baseContext *ctx) = 0;
  virtual void exitClob_data_type_base(TeradataStatementParser::Clob_data_type_baseContext *ctx) = 0;

  virtual void enterBlob_data_type(TeradataStatementParser::Blob_data_typeContext *ctx) = 0;
  virtual void exitBlob_data_type(TeradataStatementParser::Blob_data_typeContext *ctx) = 0;

  virtual void enterByte_data_type(TeradataStatementParser::Byte_data_typeContext *ctx) = 0;
  virtual void exitByte_data_type(TeradataStatementParser::Byte_data_typeContext *ctx) = 0;

  virtual void enterDate_data_type(TeradataStatementParser::Date_data_typeContext *ctx) = 0;
  virtual void exitDate_data_type(TeradataStatementParser::Date_data_typeContext *ctx) = 0;

  virtual void enterTimestamp_data_type(TeradataStatementParser::Timestamp_data_typeContext *ctx) = 0;
  virtual void exitTimestamp_data_type(TeradataStatementParser::Timestamp_data_typeContext *ctx) = 0;

  virtual void enterTime_data_type(TeradataStatementParser::Time_data_typeContext *ctx) = 0;
  virtual void exitTime_data_type(TeradataStatementParser::Time_data_typeContext *ctx) = 0;

  virtual void enterInterval_data_type(TeradataStatementParser::Interval_data_typeContext *ctx) = 0;
  virtual void exitInterval_data_type(TeradataStatementParser::Interval_data_typeContext *ctx) = 0;

  virtual void enterPeriod_data_type(TeradataStatementParser::Period_data_typeContext *ctx) = 0;
  virtual void exitPeriod_data_type(TeradataStatementParser::Period_data_typeContext *ctx) = 0;

  // If tree building is switched off in the parser, contexts are not linked to their children. A
  // parse listener still gets its calls, but child accessors then find nothing.
  virtual void enterIndexes(TeradataStatementParser::IndexesContext *ctx) = 0;
  virtual void exitIndexes(TeradataStatementParser::IndexesContext *ctx) = 0;

  virtual void enterIndex(TeradataStatementParser::IndexContext *ctx) = 0;
  virtual void exitIndex(TeradataStatementParser::IndexContext *ctx) = 0;

  virtual void enterPrimary_index(TeradataStatementParser::Primary_indexContext *ctx) = 0;
  virtual void exitPrimary_index(TeradataStatementParser::Primary_indexContext *ctx) = 0;

  virtual void enterUpi_index(TeradataStatementParser::Upi_indexContext *ctx) = 0;
  virtual void exitUpi_index(TeradataStatementParser::Upi_indexContext *ctx) = 0;

  virtual void enterSecondary_index(TeradataStatementParser::Secondary_indexContext *ctx) = 0;
  virtual void exitSecondary_index(TeradataStatementParser::Secondary_indexContext *ctx) = 0;

  virtual void enterIndex_ordering_clause(TeradataStatementParser::Index_ordering_clauseContext *ctx) = 0;
  virtual void exitIndex_ordering_clause(TeradataStatementParser::Index_ordering_clauseContext *ctx) = 0;

  virtual void enterPrimary_index_name(TeradataStatementParser::Primary_index_nameContext *ctx) = 0;
  virtual void exitPrimary_index_name(TeradataStatementParser::Primary_index_nameContext *ctx) = 0;

  virtual void enterIndex_name(TeradataStatementParser::Index_nameContext *ctx) = 0;
  virtual void exitIndex_name(TeradataStatementParser::Index_nameContext *ctx) = 0;

  virtual void enterIndex_partitions(TeradataStatementParser::Index_partitionsContext *ctx) = 0;
  virtual void exitIndex_partitions(TeradataStatementParser::Index_partitionsContext *ctx) = 0;

  virtual void enterIndex_column_list(TeradataStatementParser::Index_column_listContext *ctx) = 0;
  virtual void exitIndex_column_list(TeradataStatementParser::Index_column_listContext *ctx) = 0;

  // Method and context names are made from the grammar's rule name with the first letter in upper
  // case. Renaming a rule therefore renames both here, and existing overrides marked override stop
  // compiling instead of being dropped silently.
  virtual void enterIndex_oder_column_list(TeradataStatementParser::Index_oder_column_listContext *ctx) = 0;
  virtual void exitIndex_oder_column_list(TeradataStatementParser::Index_oder_column_listContext *ctx) = 0;

  virtual void enterIndex_column(TeradataStatementParser::Index_columnContext *ctx) = 0;
  virtual void exitIndex_column(TeradataStatementParser::Index_columnContext *ctx) = 0;

  // These 178 methods are not the full set that an implementer owes: visitTerminal,
  // visitErrorNode, enterEveryRule and exitEveryRule are pure virtual in ParseTreeListener and are
  // not declared again here. A direct implementation has to define them too before it can be
  // instantiated.
  virtual void enterFooter_volatile_rows(TeradataStatementParser::Footer_volatile_rowsContext *ctx) = 0;
  virtual void exitFooter_volatile_rows(TeradataStatementParser::Footer_volatile_rowsContext *ctx) = 0;


};

}  // namespace tdparser
