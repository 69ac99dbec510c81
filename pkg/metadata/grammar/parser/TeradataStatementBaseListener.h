
// Generated from TeradataStatement.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"
#include "TeradataStatementListener.h"


namespace tdparser {

/**
 * This class provides an empty implementation of TeradataStatementListener,
 * which can be extended to create a listener which only needs to handle a subset
 * of the available methods.
 */
class  TeradataStatementBaseListener : public TeradataStatementListener {
public:

  // An empty body means the node is ignored, not its subtree: the walker still goes down into the
  // children and calls their handlers. Real handlers belong in a derived class, because generating
  // the parser again from the grammar replaces these bodies. The parameter name is commented out
  // so that the unused argument raises no warning.
  virtual void enterProgram(TeradataStatementParser::ProgramContext * /*ctx*/) override { }
  // A node's exit follows the calls for its whole subtree, so in a walk that starts at a program
  // node this is the last rule-specific call. Just exitEveryRule for the same node comes after it,
  // which makes this a point where results gathered over the whole tree are complete.
  virtual void exitProgram(TeradataStatementParser::ProgramContext * /*ctx*/) override { }

  // A derived handler replaces this one when name, underscore and context type match exactly. A
  // method called enterCommentStatement would compile as a new function that the walk does not
  // know about; writing override on it turns that slip into a compile error.
  virtual void enterComment_statement(TeradataStatementParser::Comment_statementContext * /*ctx*/) override { }
  virtual void exitComment_statement(TeradataStatementParser::Comment_statementContext * /*ctx*/) override { }

  // Dispatch goes by the class of the node, not by resemblance of names. A
  // Table_comment_statementContext node reaches this pair and not the comment_statement pair, so a
  // listener that wants both kinds of node overrides both pairs.
  virtual void enterTable_comment_statement(TeradataStatementParser::Table_comment_statementContext * /*ctx*/) override { }
  virtual void exitTable_comment_statement(TeradataStatementParser::Table_comment_statementContext * /*ctx*/) override { }

  virtual void enterTable_column_comment_statement(TeradataStatementParser::Table_column_comment_statementContext * /*ctx*/) override { }
  virtual void exitTable_column_comment_statement(TeradataStatementParser::Table_column_comment_statementContext * /*ctx*/) override { }

  virtual void enterColumn_identifier(TeradataStatementParser::Column_identifierContext * /*ctx*/) override { }
  virtual void exitColumn_identifier(TeradataStatementParser::Column_identifierContext * /*ctx*/) override { }

  // Calling getText() on a context joins the text of the tokens below it with nothing in between.
  // Whatever the lexer skipped or put on a hidden channel is absent, so a node that holds the
  // tokens NOT and NULL gives NOTNULL.
  virtual void enterComment_val(TeradataStatementParser::Comment_valContext * /*ctx*/) override { }
  virtual void exitComment_val(TeradataStatementParser::Comment_valContext * /*ctx*/) override { }

  // The enter call comes before the calls for the nodes below, so a value stored here in a member
  // of the derived class can be read by the handlers of those nodes.
  virtual void enterDatabase_statement(TeradataStatementParser::Database_statementContext * /*ctx*/) override { }
  virtual void exitDatabase_statement(TeradataStatementParser::Database_statementContext * /*ctx*/) override { }

  // This class has no fields, so nothing is carried from one call to the next unless a derived
  // class stores it. A listener object used for more than one walk has to clear its own members,
  // for example on entry to the statement it gathers data for.
  virtual void enterCollect_statement(TeradataStatementParser::Collect_statementContext * /*ctx*/) override { }
  virtual void exitCollect_statement(TeradataStatementParser::Collect_statementContext * /*ctx*/) override { }

  virtual void enterCollect_sample(TeradataStatementParser::Collect_sampleContext * /*ctx*/) override { }
  // By the time of the exit call the handlers of the child nodes have run, so values they stored
  // can be combined here. In the enter call the same members would still hold what an earlier node
  // left in them.
  virtual void exitCollect_sample(TeradataStatementParser::Collect_sampleContext * /*ctx*/) override { }

  virtual void enterMaxval_length(TeradataStatementParser::Maxval_lengthContext * /*ctx*/) override { }
  virtual void exitMaxval_length(TeradataStatementParser::Maxval_lengthContext * /*ctx*/) override { }

  // Each node gets its own pair of calls. Three sibling collect_column nodes give enter, exit,
  // enter, exit, enter, exit in source order, so a listener that keeps one value instead of a list
  // ends with that of the third.
  virtual void enterCollect_column(TeradataStatementParser::Collect_columnContext * /*ctx*/) override { }
  virtual void exitCollect_column(TeradataStatementParser::Collect_columnContext * /*ctx*/) override { }

  virtual void enterExtend_statement(TeradataStatementParser::Extend_statementContext * /*ctx*/) override { }
  virtual void exitExtend_statement(TeradataStatementParser::Extend_statementContext * /*ctx*/) override { }

  // The handlers return void and receive just their own node. A listener that needs a key together
  // with its value must either read both from one context or hold the key in a member until the
  // handler for the value runs.
  virtual void enterExtend_pair(TeradataStatementParser::Extend_pairContext * /*ctx*/) override { }
  virtual void exitExtend_pair(TeradataStatementParser::Extend_pairContext * /*ctx*/) override { }

  virtual void enterExtend_key(TeradataStatementParser::Extend_keyContext * /*ctx*/) override { }
  virtual void exitExtend_key(TeradataStatementParser::Extend_keyContext * /*ctx*/) override { }

  virtual void enterExtend_val(TeradataStatementParser::Extend_valContext * /*ctx*/) override { }
  virtual void exitExtend_val(TeradataStatementParser::Extend_valContext * /*ctx*/) override { }

  virtual void enterCreate_statement(TeradataStatementParser::Create_statementContext * /*ctx*/) override { }
  virtual void exitCreate_statement(TeradataStatementParser::Create_statementContext * /*ctx*/) override { }

  virtual void enterTable_kind(TeradataStatementParser::Table_kindContext * /*ctx*/) override { }
  virtual void exitTable_kind(TeradataStatementParser::Table_kindContext * /*ctx*/) override { }

  // If a node of this rule lies under a table_kind node, both pairs of handlers run: table_kind is
  // entered, this node is entered and left, then table_kind is left. Overriding the narrower
  // handler does not switch off the wider one.
  virtual void enterTable_kind_volatile(TeradataStatementParser::Table_kind_volatileContext * /*ctx*/) override { }
  virtual void exitTable_kind_volatile(TeradataStatementParser::Table_kind_volatileContext * /*ctx*/) override { }

  virtual void enterTable_kind_global_temporary(TeradataStatementParser::Table_kind_global_temporaryContext * /*ctx*/) override { }
  virtual void exitTable_kind_global_temporary(TeradataStatementParser::Table_kind_global_temporaryContext * /*ctx*/) override { }

  virtual void enterSet_multiset(TeradataStatementParser::Set_multisetContext * /*ctx*/) override { }
  virtual void exitSet_multiset(TeradataStatementParser::Set_multisetContext * /*ctx*/) override { }

  // The call is the same wherever in the tree the node sits. When a name means different things in
  // different statements, a handler has to look at ctx->parent or at a member set by the enter
  // call of an enclosing node.
  virtual void enterTable_identifier(TeradataStatementParser::Table_identifierContext * /*ctx*/) override { }
  virtual void exitTable_identifier(TeradataStatementParser::Table_identifierContext * /*ctx*/) override { }

  virtual void enterTable_name(TeradataStatementParser::Table_nameContext * /*ctx*/) override { }
  virtual void exitTable_name(TeradataStatementParser::Table_nameContext * /*ctx*/) override { }

  virtual void enterDatabase_name(TeradataStatementParser::Database_nameContext * /*ctx*/) override { }
  virtual void exitDatabase_name(TeradataStatementParser::Database_nameContext * /*ctx*/) override { }

  virtual void enterTable_options(TeradataStatementParser::Table_optionsContext * /*ctx*/) override { }
  virtual void exitTable_options(TeradataStatementParser::Table_optionsContext * /*ctx*/) override { }

  // The singular and plural forms, here table_option and table_options, differ by one letter but
  // are separate rules with separate context classes. Pairing the name of one with the context
  // type of the other does not override either method.
  virtual void enterTable_option(TeradataStatementParser::Table_optionContext * /*ctx*/) override { }
  virtual void exitTable_option(TeradataStatementParser::Table_optionContext * /*ctx*/) override { }

  // An optional clause that is absent from the statement has no node, so neither call of its pair
  // is made. A listener must therefore set its default before the walk or on entry to an enclosing
  // node, and not expect a handler to report the absence.
  virtual void enterCto_mergeblockratio(TeradataStatementParser::Cto_mergeblockratioContext * /*ctx*/) override { }
  virtual void exitCto_mergeblockratio(TeradataStatementParser::Cto_mergeblockratioContext * /*ctx*/) override { }

  virtual void enterCto_datablocksize(TeradataStatementParser::Cto_datablocksizeContext * /*ctx*/) override { }
  virtual void exitCto_datablocksize(TeradataStatementParser::Cto_datablocksizeContext * /*ctx*/) override { }

  virtual void enterCto_blockcompression(TeradataStatementParser::Cto_blockcompressionContext * /*ctx*/) override { }
  virtual void exitCto_blockcompression(TeradataStatementParser::Cto_blockcompressionContext * /*ctx*/) override { }

  virtual void enterCto_isolated_loading(TeradataStatementParser::Cto_isolated_loadingContext * /*ctx*/) override { }
  virtual void exitCto_isolated_loading(TeradataStatementParser::Cto_isolated_loadingContext * /*ctx*/) override { }

  virtual void enterColumn_name(TeradataStatementParser::Column_nameContext * /*ctx*/) override { }
  virtual void exitColumn_name(TeradataStatementParser::Column_nameContext * /*ctx*/) override { }

  // The text of a token is the slice of input that the lexer matched, since the lexer declares no
  // action functions that could rewrite it. Any quotes or escapes that are part of the token are
  // still there, and removing them is up to the handler.
  virtual void enterString_val(TeradataStatementParser::String_valContext * /*ctx*/) override { }
  virtual void exitString_val(TeradataStatementParser::String_valContext * /*ctx*/) override { }

  // Where nodes of one rule nest, the inner pair of calls falls inside the outer pair. With two
  // levels a depth counter goes 1, 2, 1, 0, while a plain flag would be cleared by the inner exit
  // although the outer node is still open.
  virtual void enterBalanced_brackets(TeradataStatementParser::Balanced_bracketsContext * /*ctx*/) override { }
  virtual void exitBalanced_brackets(TeradataStatementParser::Balanced_bracketsContext * /*ctx*/) override { }

  virtual void enterNo_brackets(TeradataStatementParser::No_bracketsContext * /*ctx*/) override { }
  virtual void exitNo_brackets(TeradataStatementParser::No_bracketsContext * /*ctx*/) override { }

  // Siblings are visited from left to right, so a listener that appends to a list from the
  // handlers below this node gets the items in the order in which they were written.
  virtual void enterColumn_list(TeradataStatementParser::Column_listContext * /*ctx*/) override { }
  virtual void exitColumn_list(TeradataStatementParser::Column_listContext * /*ctx*/) override { }

  virtual void enterColumn_or_ext(TeradataStatementParser::Column_or_extContext * /*ctx*/) override { }
  virtual void exitColumn_or_ext(TeradataStatementParser::Column_or_extContext * /*ctx*/) override { }

  virtual void enterColumn(TeradataStatementParser::ColumnContext * /*ctx*/) override { }
  virtual void exitColumn(TeradataStatementParser::ColumnContext * /*ctx*/) override { }

  // Handlers for regular_column and derived_column are independent, but their calls are
  // interleaved in source order. A running column position that should cover both kinds has to be
  // advanced in both handlers; advancing it in one would leave the other kind uncounted.
  virtual void enterRegular_column(TeradataStatementParser::Regular_columnContext * /*ctx*/) override { }
  virtual void exitRegular_column(TeradataStatementParser::Regular_columnContext * /*ctx*/) override { }

  virtual void enterDerived_column(TeradataStatementParser::Derived_columnContext * /*ctx*/) override { }
  virtual void exitDerived_column(TeradataStatementParser::Derived_columnContext * /*ctx*/) override { }

  virtual void enterDerived_transactiontime(TeradataStatementParser::Derived_transactiontimeContext * /*ctx*/) override { }
  virtual void exitDerived_transactiontime(TeradataStatementParser::Derived_transactiontimeContext * /*ctx*/) override { }

  virtual void enterDerived_validtime(TeradataStatementParser::Derived_validtimeContext * /*ctx*/) override { }
  virtual void exitDerived_validtime(TeradataStatementParser::Derived_validtimeContext * /*ctx*/) override { }

  // The separate classes Period_fromContext and Period_toContext let a listener tell the two roles
  // apart by which handler is called, with no need to inspect the parent or the child position.
  virtual void enterPeriod_from(TeradataStatementParser::Period_fromContext * /*ctx*/) override { }
  virtual void exitPeriod_from(TeradataStatementParser::Period_fromContext * /*ctx*/) override { }

  virtual void enterPeriod_to(TeradataStatementParser::Period_toContext * /*ctx*/) override { }
  virtual void exitPeriod_to(TeradataStatementParser::Period_toContext * /*ctx*/) override { }

  // Members that describe one column have to be reset for each column. An attribute that the next
  // column leaves out makes no call, so the value stored for the previous column would otherwise
  // be taken over by it.
  virtual void enterColumn_attributes(TeradataStatementParser::Column_attributesContext * /*ctx*/) override { }
  virtual void exitColumn_attributes(TeradataStatementParser::Column_attributesContext * /*ctx*/) override { }

  virtual void enterColumn_data_type_attribute(TeradataStatementParser::Column_data_type_attributeContext * /*ctx*/) override { }
  virtual void exitColumn_data_type_attribute(TeradataStatementParser::Column_data_type_attributeContext * /*ctx*/) override { }

  virtual void enterStorage_format(TeradataStatementParser::Storage_formatContext * /*ctx*/) override { }
  virtual void exitStorage_format(TeradataStatementParser::Storage_formatContext * /*ctx*/) override { }

  virtual void enterNullable_attr(TeradataStatementParser::Nullable_attrContext * /*ctx*/) override { }
  virtual void exitNullable_attr(TeradataStatementParser::Nullable_attrContext * /*ctx*/) override { }

  virtual void enterIs_mandatory(TeradataStatementParser::Is_mandatoryContext * /*ctx*/) override { }
  virtual void exitIs_mandatory(TeradataStatementParser::Is_mandatoryContext * /*ctx*/) override { }

  virtual void enterUppercase_attr(TeradataStatementParser::Uppercase_attrContext * /*ctx*/) override { }
  virtual void exitUppercase_attr(TeradataStatementParser::Uppercase_attrContext * /*ctx*/) override { }

  virtual void enterCasespecific_attr(TeradataStatementParser::Casespecific_attrContext * /*ctx*/) override { }
  virtual void exitCasespecific_attr(TeradataStatementParser::Casespecific_attrContext * /*ctx*/) override { }

  // After a syntax error the tree can contain a node whose rule failed part way. Its handlers run
  // all the same with whatever children it has, and the accessor for a missing single child gives
  // nullptr, so a handler has to test the result before using it.
  virtual void enterDefault_attr(TeradataStatementParser::Default_attrContext * /*ctx*/) override { }
  virtual void exitDefault_attr(TeradataStatementParser::Default_attrContext * /*ctx*/) override { }

  virtual void enterCompression_attr(TeradataStatementParser::Compression_attrContext * /*ctx*/) override { }
  virtual void exitCompression_attr(TeradataStatementParser::Compression_attrContext * /*ctx*/) override { }

  // A handler is not told the node's position among its siblings. If position matters, count the
  // calls in a member that is reset on entry to the enclosing node.
  virtual void enterCompression_val(TeradataStatementParser::Compression_valContext * /*ctx*/) override { }
  virtual void exitCompression_val(TeradataStatementParser::Compression_valContext * /*ctx*/) override { }

  virtual void enterLiteral_date(TeradataStatementParser::Literal_dateContext * /*ctx*/) override { }
  virtual void exitLiteral_date(TeradataStatementParser::Literal_dateContext * /*ctx*/) override { }

  virtual void enterLiteral_timestamp(TeradataStatementParser::Literal_timestampContext * /*ctx*/) override { }
  virtual void exitLiteral_timestamp(TeradataStatementParser::Literal_timestampContext * /*ctx*/) override { }

  // This rule, raw_scale, scale and precision have four separate pairs of handlers. A listener
  // that handles just scale and precision receives nothing for a raw form unless nodes of those
  // two rules also occur beneath it.
  virtual void enterRaw_scale_and_precision(TeradataStatementParser::Raw_scale_and_precisionContext * /*ctx*/) override { }
  virtual void exitRaw_scale_and_precision(TeradataStatementParser::Raw_scale_and_precisionContext * /*ctx*/) override { }

  virtual void enterRaw_scale(TeradataStatementParser::Raw_scaleContext * /*ctx*/) override { }
  virtual void exitRaw_scale(TeradataStatementParser::Raw_scaleContext * /*ctx*/) override { }

  // A node supplies text, not a number. Converting it, and deciding what to do when it does not
  // fit the target type, is the handler's job; std::stoi, for one, throws std::out_of_range, and
  // that exception would end the walk.
  virtual void enterScale(TeradataStatementParser::ScaleContext * /*ctx*/) override { }
  virtual void exitScale(TeradataStatementParser::ScaleContext * /*ctx*/) override { }

  virtual void enterPrecision(TeradataStatementParser::PrecisionContext * /*ctx*/) override { }
  virtual void exitPrecision(TeradataStatementParser::PrecisionContext * /*ctx*/) override { }

  // Handlers for data types are divided among many rules, from this general one to single
  // families. Where such nodes are nested, the enter calls go from the outermost to the innermost
  // and the exit calls the other way, so a value assigned by each exit handler ends as that of the
  // outermost node.
  virtual void enterData_type(TeradataStatementParser::Data_typeContext * /*ctx*/) override { }
  virtual void exitData_type(TeradataStatementParser::Data_typeContext * /*ctx*/) override { }

  virtual void enterJson_data_type(TeradataStatementParser::Json_data_typeContext * /*ctx*/) override { }
  virtual void exitJson_data_type(TeradataStatementParser::Json_data_typeContext * /*ctx*/) override { }

  virtual void enterInline_length(TeradataStatementParser::Inline_lengthContext * /*ctx*/) override { }
  virtual void exitInline_length(TeradataStatementParser::Inline_lengthContext * /*ctx*/) override { }

  virtual void enterData_type_simple(TeradataStatementParser::Data_type_simpleContext * /*ctx*/) override { }
  virtual void exitData_type_simple(TeradataStatementParser::Data_type_simpleContext * /*ctx*/) override { }

  virtual void enterNumeric_data_type(TeradataStatementParser::Numeric_data_typeContext * /*ctx*/) override { }
  virtual void exitNumeric_data_type(TeradataStatementParser::Numeric_data_typeContext * /*ctx*/) override { }

  // This rule and character_data_type_base are distinct nodes to the walker. A listener that
  // stores the type name from one and other details from the other should use the later exit call
  // to assemble them, when both parts have been seen.
  virtual void enterCharacter_data_type(TeradataStatementParser::Character_data_typeContext * /*ctx*/) override { }
  virtual void exitCharacter_data_type(TeradataStatementParser::Character_data_typeContext * /*ctx*/) override { }

  virtual void enterCharacter_data_type_base(TeradataStatementParser::Character_data_type_baseContext * /*ctx*/) override { }
  virtual void exitCharacter_data_type_base(TeradataStatementParser::Character_data_type_baseContext * /*ctx*/) override { }

  virtual void enterCharacter_charset(TeradataStatementParser::Character_charsetContext * /*ctx*/) override { }
  virtual void exitCharacter_charset(TeradataStatementParser::Character_charsetContext * /*ctx*/) override { }

  virtual void enterServer_character_set(TeradataStatementParser::Server_character_setContext * /*ctx*/) override { }
  virtual void exitServer_character_set(TeradataStatementParser::Server_character_setContext * /*ctx*/) override { }

  // The same split into a rule and its _base rule occurs here, again with separate context types.
  // A handler written for the character types is not called for these nodes.
  virtual void enterClob_data_type(TeradataStatementParser::Clob_data_typeContext * /*ctx*/) override { }
  virtual void exitClob_data_type(TeradataStatementParser::Clob_data_typeContext * /*ctx*/) override { }

  virtual void enterClob_data_type_base(TeradataStatementParser::Clob_data_type_baseContext * /*ctx*/) override { }
  virtual void exitClob_data_type_base(TeradataStatementParser::Clob_data_type_baseContext * /*ctx*/) override { }

  virtual void enterBlob_data_type(TeradataStatementParser::Blob_data_typeContext * /*ctx*/) override { }
  virtual void exitBlob_data_type(TeradataStatementParser::Blob_data_typeContext * /*ctx*/) override { }

  virtual void enterByte_data_type(TeradataStatementParser::Byte_data_typeContext * /*ctx*/) override { }
  virtual void exitByte_data_type(TeradataStatementParser::Byte_data_typeContext * /*ctx*/) override { }

  virtual void enterDate_data_type(TeradataStatementParser::Date_data_typeContext * /*ctx*/) override { }
  virtual void exitDate_data_type(TeradataStatementParser::Date_data_typeContext * /*ctx*/) override { }

  virtual void enterTimestamp_data_type(TeradataStatementParser::Timestamp_data_typeContext * /*ctx*/) override { }
  virtual void exitTimestamp_data_type(TeradataStatementParser::Timestamp_data_typeContext * /*ctx*/) override { }

  virtual void enterTime_data_type(TeradataStatementParser::Time_data_typeContext * /*ctx*/) override { }
  virtual void exitTime_data_type(TeradataStatementParser::Time_data_typeContext * /*ctx*/) override { }

  virtual void enterInterval_data_type(TeradataStatementParser::Interval_data_typeContext * /*ctx*/) override { }
  virtual void exitInterval_data_type(TeradataStatementParser::Interval_data_typeContext * /*ctx*/) override { }

  // Nothing here falls back to a more general handler. A data type whose pair is not overridden
  // passes silently, so a listener that must reject unsupported types has to do so in the handlers
  // of those types or in a handler for an enclosing node.
  virtual void enterPeriod_data_type(TeradataStatementParser::Period_data_typeContext * /*ctx*/) override { }
  virtual void exitPeriod_data_type(TeradataStatementParser::Period_data_typeContext * /*ctx*/) override { }

  // IndexesContext and IndexContext belong to two rules. Work for the group as a whole fits in
  // this pair, and work for one member in the enterIndex and exitIndex pair, which runs once per
  // index node.
  virtual void enterIndexes(TeradataStatementParser::IndexesContext * /*ctx*/) override { }
  virtual void exitIndexes(TeradataStatementParser::IndexesContext * /*ctx*/) override { }

  virtual void enterIndex(TeradataStatementParser::IndexContext * /*ctx*/) override { }
  virtual void exitIndex(TeradataStatementParser::IndexContext * /*ctx*/) override { }

  virtual void enterPrimary_index(TeradataStatementParser::Primary_indexContext * /*ctx*/) override { }
  virtual void exitPrimary_index(TeradataStatementParser::Primary_indexContext * /*ctx*/) override { }

  // Declaring a handler for primary_index or secondary_index does not cover nodes of this rule;
  // each index form reaches its own pair.
  virtual void enterUpi_index(TeradataStatementParser::Upi_indexContext * /*ctx*/) override { }
  virtual void exitUpi_index(TeradataStatementParser::Upi_indexContext * /*ctx*/) override { }

  virtual void enterSecondary_index(TeradataStatementParser::Secondary_indexContext * /*ctx*/) override { }
  virtual void exitSecondary_index(TeradataStatementParser::Secondary_indexContext * /*ctx*/) override { }

  virtual void enterIndex_ordering_clause(TeradataStatementParser::Index_ordering_clauseContext * /*ctx*/) override { }
  virtual void exitIndex_ordering_clause(TeradataStatementParser::Index_ordering_clauseContext * /*ctx*/) override { }

  virtual void enterPrimary_index_name(TeradataStatementParser::Primary_index_nameContext * /*ctx*/) override { }
  virtual void exitPrimary_index_name(TeradataStatementParser::Primary_index_nameContext * /*ctx*/) override { }

  virtual void enterIndex_name(TeradataStatementParser::Index_nameContext * /*ctx*/) override { }
  virtual void exitIndex_name(TeradataStatementParser::Index_nameContext * /*ctx*/) override { }

  virtual void enterIndex_partitions(TeradataStatementParser::Index_partitionsContext * /*ctx*/) override { }
  virtual void exitIndex_partitions(TeradataStatementParser::Index_partitionsContext * /*ctx*/) override { }

  // A column node under an index and one under a column list may call for different treatment. The
  // index rules have their own list and column contexts, so a listener can keep the two sets apart
  // by handler instead of by a flag.
  virtual void enterIndex_column_list(TeradataStatementParser::Index_column_listContext * /*ctx*/) override { }
  virtual void exitIndex_column_list(TeradataStatementParser::Index_column_listContext * /*ctx*/) override { }

  // The spelling oder is part of the rule name and thus of the method and context names. An
  // override has to repeat it letter for letter, and a corrected spelling would be a different
  // method.
  virtual void enterIndex_oder_column_list(TeradataStatementParser::Index_oder_column_listContext * /*ctx*/) override { }
  virtual void exitIndex_oder_column_list(TeradataStatementParser::Index_oder_column_listContext * /*ctx*/) override { }

  virtual void enterIndex_column(TeradataStatementParser::Index_columnContext * /*ctx*/) override { }
  virtual void exitIndex_column(TeradataStatementParser::Index_columnContext * /*ctx*/) override { }

  // Like the other pairs, this one makes no call when the statement has no matching part, so a
  // listener cannot use it to detect the end of a statement. The exit of an enclosing node serves
  // for that.
  virtual void enterFooter_volatile_rows(TeradataStatementParser::Footer_volatile_rowsContext * /*ctx*/) override { }
  virtual void exitFooter_volatile_rows(TeradataStatementParser::Footer_volatile_rowsContext * /*ctx*/) override { }


  // The standard walker calls this for each rule node just before that node's own enter method.
  // The argument has the common base type, so a handler tells rules apart with getRuleIndex() or a
  // dynamic_cast.
  virtual void enterEveryRule(antlr4::ParserRuleContext * /*ctx*/) override { }
  // The order is mirrored on the way out: the node's own exit method runs first and this one after
  // it. Bookkeeping opened in enterEveryRule and closed here therefore encloses both specific
  // handlers as well as the subtree.
  virtual void exitEveryRule(antlr4::ParserRuleContext * /*ctx*/) override { }
  // Leaves have no enter and exit pair; a matched token gets this single call, between the enter
  // and exit calls of the rule node that holds it. Tokens that the lexer skipped or hid are not in
  // the tree and make no call.
  virtual void visitTerminal(antlr4::tree::TerminalNode * /*node*/) override { }
  // Error nodes stand for tokens that the parser dropped or made up while recovering from a syntax
  // error. The walker tests for them before it tests for ordinary leaves, so such a node comes
  // here and not to visitTerminal. The empty body lets a walk over a damaged tree pass without
  // notice.
  virtual void visitErrorNode(antlr4::tree::ErrorNode * /*node*/) override { }

};

}  // namespace tdparser
