
// Generated from TeradataLenient.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"
#include "TeradataLenientParser.h"


namespace tdlenient {

/**
 * This interface defines an abstract listener for a parse tree produced by TeradataLenientParser.
 */
class  TeradataLenientListener : public antlr4::tree::ParseTreeListener {
public:

  // Runs when a walk reaches this node, before its children are visited. The node makes the call
  // itself: its enterRule() casts the listener to this class and passes `this`, so ctx is not null
  // during a walk. The `= 0` keeps a subclass abstract until it supplies a body, even an empty
  // one.
  virtual void enterLenient_statement(TeradataLenientParser::Lenient_statementContext *ctx) = 0;
  // Runs after the last child subtree has been walked, so what the callbacks below gathered is
  // complete here. For a node with rule children A and B the order is enter node, enter A, exit A,
  // enter B, exit B, exit node. Work that needs results from the subtree belongs in this half.
  virtual void exitLenient_statement(TeradataLenientParser::Lenient_statementContext *ctx) = 0;

  // The inherited enterEveryRule() runs just before this call for the same node. A generic hook
  // there, such as a depth counter, has therefore already been updated when this body runs.
  virtual void enterLenient_word(TeradataLenientParser::Lenient_wordContext *ctx) = 0;
  // On the way out the order is mirrored: this call comes first and the inherited exitEveryRule()
  // second. If a depth counter goes up in enterEveryRule() and down in exitEveryRule(), both
  // halves of this pair see the same depth for one node.
  virtual void exitLenient_word(TeradataLenientParser::Lenient_wordContext *ctx) = 0;

  // Only rule nodes arrive through methods of this kind. Single tokens below the node go to the
  // inherited visitTerminal(), and tokens caught up in error recovery go to visitErrorNode(), so a
  // listener that needs each token must implement those as well or read ctx->children.
  virtual void enterLenient_nonword(TeradataLenientParser::Lenient_nonwordContext *ctx) = 0;
  virtual void exitLenient_nonword(TeradataLenientParser::Lenient_nonwordContext *ctx) = 0;

  // ctx->getText() joins the text of the leaf tokens with nothing between them. Tokens `a` and `b`
  // with a skipped space between them give "ab", not "a b". To keep the original spacing, read the
  // character stream from the first to the last token of the node instead.
  virtual void enterLenient_identifier(TeradataLenientParser::Lenient_identifierContext *ctx) = 0;
  virtual void exitLenient_identifier(TeradataLenientParser::Lenient_identifierContext *ctx) = 0;

  // This rule and widened_table_name further down have separate context types and separate
  // callbacks. Overriding this pair alone gives no call for a Widened_table_nameContext, so code
  // that wants both must override both and can share a helper between them.
  virtual void enterTable_name(TeradataLenientParser::Table_nameContext *ctx) = 0;
  virtual void exitTable_name(TeradataLenientParser::Table_nameContext *ctx) = 0;

  virtual void enterDatabase_name(TeradataLenientParser::Database_nameContext *ctx) = 0;
  // The node behind ctx belongs to the parser that built the tree, so a listener must not delete
  // it. A pointer kept after the parser is destroyed dangles; copy out the text or numbers that
  // have to live longer.
  virtual void exitDatabase_name(TeradataLenientParser::Database_nameContext *ctx) = 0;

  // One call is made per node, not per distinct name. Three nodes with the same text give three
  // enter and exit pairs, so a listener that needs unique names has to remove duplicates itself.
  virtual void enterColumn_name(TeradataLenientParser::Column_nameContext *ctx) = 0;
  virtual void exitColumn_name(TeradataLenientParser::Column_nameContext *ctx) = 0;

  virtual void enterPeriod_from(TeradataLenientParser::Period_fromContext *ctx) = 0;
  virtual void exitPeriod_from(TeradataLenientParser::Period_fromContext *ctx) = 0;

  // Nothing in this interface makes this call follow the one for period_from. A rule that took no
  // part in the parse gives no call at all, so a value remembered from an earlier node stays in
  // place unless the listener clears it on entering the enclosing node.
  virtual void enterPeriod_to(TeradataLenientParser::Period_toContext *ctx) = 0;
  virtual void exitPeriod_to(TeradataLenientParser::Period_toContext *ctx) = 0;

  virtual void enterPrimary_index_name(TeradataLenientParser::Primary_index_nameContext *ctx) = 0;
  virtual void exitPrimary_index_name(TeradataLenientParser::Primary_index_nameContext *ctx) = 0;

  virtual void enterIndex_name(TeradataLenientParser::Index_nameContext *ctx) = 0;
  virtual void exitIndex_name(TeradataLenientParser::Index_nameContext *ctx) = 0;

  // Siblings are walked from left to right, so appending to a vector here keeps the order of the
  // input. That matters wherever the position of a column carries meaning; a sorted container
  // would lose it.
  virtual void enterIndex_column(TeradataLenientParser::Index_columnContext *ctx) = 0;
  virtual void exitIndex_column(TeradataLenientParser::Index_columnContext *ctx) = 0;

  virtual void enterTable_option(TeradataLenientParser::Table_optionContext *ctx) = 0;
  virtual void exitTable_option(TeradataLenientParser::Table_optionContext *ctx) = 0;

  // The signature takes exactly this context type. In a subclass, mark the method `override`: a
  // misspelt name or another context type then fails to compile, whereas without the keyword it
  // can become a new, unrelated method that the walk does not call.
  virtual void enterColumn_data_type_attribute(TeradataLenientParser::Column_data_type_attributeContext *ctx) = 0;
  virtual void exitColumn_data_type_attribute(TeradataLenientParser::Column_data_type_attributeContext *ctx) = 0;

  // If nodes of this type nest, the outer enter is followed by the inner enter before either exit.
  // A single member variable would be overwritten by the inner node. Push state here and pop it in
  // the exit half; for depth two the sequence is push, push, pop, pop.
  virtual void enterLenient_group(TeradataLenientParser::Lenient_groupContext *ctx) = 0;
  virtual void exitLenient_group(TeradataLenientParser::Lenient_groupContext *ctx) = 0;

  // A tree can hold several nodes of this type, and one listener object serves the whole walk.
  // State that belongs to one statement should be reset here, or columns and options gathered for
  // the first would leak into the second.
  virtual void enterCreate_statement(TeradataLenientParser::Create_statementContext *ctx) = 0;
  // The pair for one node brackets its whole subtree, which makes this a natural point to hand
  // over a finished result. Callbacks return void, so that result has to travel through members of
  // the listener or a map keyed by node, such as ParseTreeProperty.
  virtual void exitCreate_statement(TeradataLenientParser::Create_statementContext *ctx) = 0;

  virtual void enterLenient_table_modifier(TeradataLenientParser::Lenient_table_modifierContext *ctx) = 0;
  virtual void exitLenient_table_modifier(TeradataLenientParser::Lenient_table_modifierContext *ctx) = 0;

  // The timing differs when the listener is attached with Parser::addParseListener() instead of
  // being run over a finished tree. The enter half then fires before the rule has matched
  // anything: ctx->start is set, but the children and their accessors are still empty.
  virtual void enterWidened_table_identifier(TeradataLenientParser::Widened_table_identifierContext *ctx) = 0;
  // During a parse this is the first of the two callbacks that can read the matched children,
  // because the parser sets ctx->stop just before making it. A listener meant for both modes
  // should therefore read child nodes here and use the enter half only for setup.
  virtual void exitWidened_table_identifier(TeradataLenientParser::Widened_table_identifierContext *ctx) = 0;

  virtual void enterWidened_database_name(TeradataLenientParser::Widened_database_nameContext *ctx) = 0;
  virtual void exitWidened_database_name(TeradataLenientParser::Widened_database_nameContext *ctx) = 0;

  // Widened_table_nameContext does not derive from Table_nameContext, so a pointer to one cannot
  // be passed where the other is expected. A shared helper has to take the text, or a common base
  // such as antlr4::ParserRuleContext.
  virtual void enterWidened_table_name(TeradataLenientParser::Widened_table_nameContext *ctx) = 0;
  virtual void exitWidened_table_name(TeradataLenientParser::Widened_table_nameContext *ctx) = 0;

  virtual void enterWidened_table_options(TeradataLenientParser::Widened_table_optionsContext *ctx) = 0;
  virtual void exitWidened_table_options(TeradataLenientParser::Widened_table_optionsContext *ctx) = 0;

  // The walk goes on into the children whatever this body does, as the method has no return value
  // with which to skip a subtree. To ignore what lies below, set a flag here, test it in the
  // nested callbacks and clear it in the exit half.
  virtual void enterLenient_any_option(TeradataLenientParser::Lenient_any_optionContext *ctx) = 0;
  virtual void exitLenient_any_option(TeradataLenientParser::Lenient_any_optionContext *ctx) = 0;

  virtual void enterLenient_option_word(TeradataLenientParser::Lenient_option_wordContext *ctx) = 0;
  virtual void exitLenient_option_word(TeradataLenientParser::Lenient_option_wordContext *ctx) = 0;

  // A listener that builds columns from both this node type and Column_listContext needs both
  // pairs, and both should start from the same empty state. Otherwise the result would depend on
  // which of the two rules the parser chose.
  virtual void enterWidened_column_list(TeradataLenientParser::Widened_column_listContext *ctx) = 0;
  virtual void exitWidened_column_list(TeradataLenientParser::Widened_column_listContext *ctx) = 0;

  // ctx->parent leads to the enclosing node, which helps when one rule is used in several places.
  // It is null for the root of a tree, so check it before following it or casting it to a
  // particular context type.
  virtual void enterLenient_column_run(TeradataLenientParser::Lenient_column_runContext *ctx) = 0;
  virtual void exitLenient_column_run(TeradataLenientParser::Lenient_column_runContext *ctx) = 0;

  // Generated accessors for single children return null when an optional element was not matched.
  // Test the pointer before calling getText() on it. Accessors for repeated elements return a
  // vector instead, which is empty in the same case.
  virtual void enterLenient_column_item(TeradataLenientParser::Lenient_column_itemContext *ctx) = 0;
  virtual void exitLenient_column_item(TeradataLenientParser::Lenient_column_itemContext *ctx) = 0;

  virtual void enterLenient_word_item(TeradataLenientParser::Lenient_word_itemContext *ctx) = 0;
  virtual void exitLenient_word_item(TeradataLenientParser::Lenient_word_itemContext *ctx) = 0;

  // The double underscore is part of the rule name, and the method name repeats it exactly. This
  // rule and widened_column_or_ext just below are two node types with two pairs, so an override of
  // one does not receive the other.
  virtual void enterWidened_column_or_ext__annotation(TeradataLenientParser::Widened_column_or_ext__annotationContext *ctx) = 0;
  virtual void exitWidened_column_or_ext__annotation(TeradataLenientParser::Widened_column_or_ext__annotationContext *ctx) = 0;

  virtual void enterWidened_column_or_ext(TeradataLenientParser::Widened_column_or_extContext *ctx) = 0;
  virtual void exitWidened_column_or_ext(TeradataLenientParser::Widened_column_or_extContext *ctx) = 0;

  virtual void enterLenient_table_constraint(TeradataLenientParser::Lenient_table_constraintContext *ctx) = 0;
  virtual void exitLenient_table_constraint(TeradataLenientParser::Lenient_table_constraintContext *ctx) = 0;

  // If a rule matches no tokens, its node still exists and both halves of the pair are still
  // called. ctx->stop is then the token before ctx->start: a rule entered at token 7 that consumes
  // nothing has start 7 and stop 6. Check for that before slicing text between them.
  virtual void enterLenient_item_rest(TeradataLenientParser::Lenient_item_restContext *ctx) = 0;
  virtual void exitLenient_item_rest(TeradataLenientParser::Lenient_item_restContext *ctx) = 0;

  virtual void enterWidened_column(TeradataLenientParser::Widened_columnContext *ctx) = 0;
  virtual void exitWidened_column(TeradataLenientParser::Widened_columnContext *ctx) = 0;

  // Derived and regular columns arrive through different callbacks. Code that numbers columns has
  // to advance one shared counter from whichever pairs it treats as columns; with a counter per
  // pair, two columns could receive the same position.
  virtual void enterWidened_derived_column(TeradataLenientParser::Widened_derived_columnContext *ctx) = 0;
  virtual void exitWidened_derived_column(TeradataLenientParser::Widened_derived_columnContext *ctx) = 0;

  virtual void enterWidened_column_name(TeradataLenientParser::Widened_column_nameContext *ctx) = 0;
  virtual void exitWidened_column_name(TeradataLenientParser::Widened_column_nameContext *ctx) = 0;

  virtual void enterWidened_period_from(TeradataLenientParser::Widened_period_fromContext *ctx) = 0;
  virtual void exitWidened_period_from(TeradataLenientParser::Widened_period_fromContext *ctx) = 0;

  virtual void enterWidened_period_to(TeradataLenientParser::Widened_period_toContext *ctx) = 0;
  virtual void exitWidened_period_to(TeradataLenientParser::Widened_period_toContext *ctx) = 0;

  // Callbacks should not add or remove children of a node whose child list is being walked, which
  // includes the ancestors of ctx. The walker is iterating over that vector, and changing its size
  // can invalidate the iteration. Record the change and apply it after the walk.
  virtual void enterWidened_regular_column(TeradataLenientParser::Widened_regular_columnContext *ctx) = 0;
  virtual void exitWidened_regular_column(TeradataLenientParser::Widened_regular_columnContext *ctx) = 0;

  // This variant, the `__period` variant below and plain widened_column_name above are three
  // separate rules here. A listener that only needs the name can forward all three to one helper;
  // overriding just the plain form leaves nodes of the other two types unhandled.
  virtual void enterWidened_column_name__not_period(TeradataLenientParser::Widened_column_name__not_periodContext *ctx) = 0;
  virtual void exitWidened_column_name__not_period(TeradataLenientParser::Widened_column_name__not_periodContext *ctx) = 0;

  virtual void enterWidened_column_name__period(TeradataLenientParser::Widened_column_name__periodContext *ctx) = 0;
  virtual void exitWidened_column_name__period(TeradataLenientParser::Widened_column_name__periodContext *ctx) = 0;

  virtual void enterLenient_data_type(TeradataLenientParser::Lenient_data_typeContext *ctx) = 0;
  virtual void exitLenient_data_type(TeradataLenientParser::Lenient_data_typeContext *ctx) = 0;

  // The several data type rules in this group are told apart by node type, not by a value in ctx.
  // If one such node lies inside another, both pairs fire, the outer enter first and the outer
  // exit last, so a type recorded in both exits ends up as the outer text.
  virtual void enterWidened_data_type(TeradataLenientParser::Widened_data_typeContext *ctx) = 0;
  virtual void exitWidened_data_type(TeradataLenientParser::Widened_data_typeContext *ctx) = 0;

  virtual void enterLenient_data_type_not_for(TeradataLenientParser::Lenient_data_type_not_forContext *ctx) = 0;
  virtual void exitLenient_data_type_not_for(TeradataLenientParser::Lenient_data_type_not_forContext *ctx) = 0;

  // Forwarding this pair and the one for widened_data_type to the same code is possible through a
  // template or a base class pointer. The two context types have their own accessors, so the same
  // child may have to be fetched separately for each.
  virtual void enterWidened_data_type__not_for(TeradataLenientParser::Widened_data_type__not_forContext *ctx) = 0;
  virtual void exitWidened_data_type__not_for(TeradataLenientParser::Widened_data_type__not_forContext *ctx) = 0;

  virtual void enterWidened_data_type_simple__not_for(TeradataLenientParser::Widened_data_type_simple__not_forContext *ctx) = 0;
  virtual void exitWidened_data_type_simple__not_for(TeradataLenientParser::Widened_data_type_simple__not_forContext *ctx) = 0;

  virtual void enterWidened_clob_data_type(TeradataLenientParser::Widened_clob_data_typeContext *ctx) = 0;
  virtual void exitWidened_clob_data_type(TeradataLenientParser::Widened_clob_data_typeContext *ctx) = 0;

  virtual void enterWidened_clob_data_type_base(TeradataLenientParser::Widened_clob_data_type_baseContext *ctx) = 0;
  virtual void exitWidened_clob_data_type_base(TeradataLenientParser::Widened_clob_data_type_baseContext *ctx) = 0;

  virtual void enterWidened_character_data_type(TeradataLenientParser::Widened_character_data_typeContext *ctx) = 0;
  virtual void exitWidened_character_data_type(TeradataLenientParser::Widened_character_data_typeContext *ctx) = 0;

  virtual void enterWidened_character_data_type_base(TeradataLenientParser::Widened_character_data_type_baseContext *ctx) = 0;
  virtual void exitWidened_character_data_type_base(TeradataLenientParser::Widened_character_data_type_baseContext *ctx) = 0;

  // A node is also built when the parser had to recover from a syntax error inside the rule. The
  // pair still fires, but expected children may be absent and ctx->exception can be set, so code
  // that relies on complete input should check for it.
  virtual void enterWidened_json_data_type(TeradataLenientParser::Widened_json_data_typeContext *ctx) = 0;
  virtual void exitWidened_json_data_type(TeradataLenientParser::Widened_json_data_typeContext *ctx) = 0;

  virtual void enterWidened_data_type_simple(TeradataLenientParser::Widened_data_type_simpleContext *ctx) = 0;
  virtual void exitWidened_data_type_simple(TeradataLenientParser::Widened_data_type_simpleContext *ctx) = 0;

  virtual void enterLenient_type_rest(TeradataLenientParser::Lenient_type_restContext *ctx) = 0;
  virtual void exitLenient_type_rest(TeradataLenientParser::Lenient_type_restContext *ctx) = 0;

  virtual void enterLenient_type_part(TeradataLenientParser::Lenient_type_partContext *ctx) = 0;
  virtual void exitLenient_type_part(TeradataLenientParser::Lenient_type_partContext *ctx) = 0;

  // The place of a method in this class follows the order of the rules in the grammar, not the
  // order of calls. Being declared before the raw_scale variants does not mean that this callback
  // runs before theirs; the tree alone decides that.
  virtual void enterLenient_first_scale(TeradataLenientParser::Lenient_first_scaleContext *ctx) = 0;
  virtual void exitLenient_first_scale(TeradataLenientParser::Lenient_first_scaleContext *ctx) = 0;

  virtual void enterLenient_type_part_after_scale(TeradataLenientParser::Lenient_type_part_after_scaleContext *ctx) = 0;
  virtual void exitLenient_type_part_after_scale(TeradataLenientParser::Lenient_type_part_after_scaleContext *ctx) = 0;

  virtual void enterLenient_type_word(TeradataLenientParser::Lenient_type_wordContext *ctx) = 0;
  virtual void exitLenient_type_word(TeradataLenientParser::Lenient_type_wordContext *ctx) = 0;

  // This rule, its `__precision` and `__star` variants, and the two scale_and_precision forms
  // after them report separately. A listener that stores scale and precision should clear both at
  // the enclosing type, so that a form without one of them does not keep the number of the
  // previous column.
  virtual void enterWidened_raw_scale(TeradataLenientParser::Widened_raw_scaleContext *ctx) = 0;
  virtual void exitWidened_raw_scale(TeradataLenientParser::Widened_raw_scaleContext *ctx) = 0;

  virtual void enterWidened_raw_scale__precision(TeradataLenientParser::Widened_raw_scale__precisionContext *ctx) = 0;
  virtual void exitWidened_raw_scale__precision(TeradataLenientParser::Widened_raw_scale__precisionContext *ctx) = 0;

  virtual void enterWidened_raw_scale__star(TeradataLenientParser::Widened_raw_scale__starContext *ctx) = 0;
  virtual void exitWidened_raw_scale__star(TeradataLenientParser::Widened_raw_scale__starContext *ctx) = 0;

  virtual void enterWidened_raw_scale_and_precision(TeradataLenientParser::Widened_raw_scale_and_precisionContext *ctx) = 0;
  virtual void exitWidened_raw_scale_and_precision(TeradataLenientParser::Widened_raw_scale_and_precisionContext *ctx) = 0;

  virtual void enterWidened_raw_scale_and_precision__star(TeradataLenientParser::Widened_raw_scale_and_precision__starContext *ctx) = 0;
  virtual void exitWidened_raw_scale_and_precision__star(TeradataLenientParser::Widened_raw_scale_and_precision__starContext *ctx) = 0;

  // Holds text, not a number. Any conversion and range check is up to the listener: with a 32-bit
  // int, std::stoi accepts "2147483647" and throws std::out_of_range for "2147483648".
  virtual void enterWidened_scale(TeradataLenientParser::Widened_scaleContext *ctx) = 0;
  virtual void exitWidened_scale(TeradataLenientParser::Widened_scaleContext *ctx) = 0;

  virtual void enterWidened_precision(TeradataLenientParser::Widened_precisionContext *ctx) = 0;
  virtual void exitWidened_precision(TeradataLenientParser::Widened_precisionContext *ctx) = 0;

  virtual void enterLenient_type_group(TeradataLenientParser::Lenient_type_groupContext *ctx) = 0;
  virtual void exitLenient_type_group(TeradataLenientParser::Lenient_type_groupContext *ctx) = 0;

  virtual void enterLenient_after_comma(TeradataLenientParser::Lenient_after_commaContext *ctx) = 0;
  virtual void exitLenient_after_comma(TeradataLenientParser::Lenient_after_commaContext *ctx) = 0;

  // An exception thrown from a callback during a tree walk ends the walk at once. The exit halves
  // of the nodes still open are not called, so stacks and flags set in their enter halves keep
  // their values; reset them before the listener is used again.
  virtual void enterLenient_number(TeradataLenientParser::Lenient_numberContext *ctx) = 0;
  virtual void exitLenient_number(TeradataLenientParser::Lenient_numberContext *ctx) = 0;

  virtual void enterLenient_group_item(TeradataLenientParser::Lenient_group_itemContext *ctx) = 0;
  virtual void exitLenient_group_item(TeradataLenientParser::Lenient_group_itemContext *ctx) = 0;

  virtual void enterLenient_group_item_not_number(TeradataLenientParser::Lenient_group_item_not_numberContext *ctx) = 0;
  virtual void exitLenient_group_item_not_number(TeradataLenientParser::Lenient_group_item_not_numberContext *ctx) = 0;

  virtual void enterLenient_group_item_not_unsigned(TeradataLenientParser::Lenient_group_item_not_unsignedContext *ctx) = 0;
  virtual void exitLenient_group_item_not_unsigned(TeradataLenientParser::Lenient_group_item_not_unsignedContext *ctx) = 0;

  virtual void enterLenient_group_item_not_suffix(TeradataLenientParser::Lenient_group_item_not_suffixContext *ctx) = 0;
  virtual void exitLenient_group_item_not_suffix(TeradataLenientParser::Lenient_group_item_not_suffixContext *ctx) = 0;

  virtual void enterLenient_group_item_not_suffix_comma(TeradataLenientParser::Lenient_group_item_not_suffix_commaContext *ctx) = 0;
  virtual void exitLenient_group_item_not_suffix_comma(TeradataLenientParser::Lenient_group_item_not_suffix_commaContext *ctx) = 0;

  // Attributes gathered below this node can be kept in members and attached to the column at the
  // exit of the node that encloses both. Attaching them here is right only if the column has
  // already been recorded at that point of the walk.
  virtual void enterWidened_column_attributes(TeradataLenientParser::Widened_column_attributesContext *ctx) = 0;
  virtual void exitWidened_column_attributes(TeradataLenientParser::Widened_column_attributesContext *ctx) = 0;

  virtual void enterLenient_attribute(TeradataLenientParser::Lenient_attributeContext *ctx) = 0;
  virtual void exitLenient_attribute(TeradataLenientParser::Lenient_attributeContext *ctx) = 0;

  virtual void enterLenient_constraint_name(TeradataLenientParser::Lenient_constraint_nameContext *ctx) = 0;
  virtual void exitLenient_constraint_name(TeradataLenientParser::Lenient_constraint_nameContext *ctx) = 0;

  virtual void enterLenient_constraint_kind(TeradataLenientParser::Lenient_constraint_kindContext *ctx) = 0;
  virtual void exitLenient_constraint_kind(TeradataLenientParser::Lenient_constraint_kindContext *ctx) = 0;

  virtual void enterLenient_references(TeradataLenientParser::Lenient_referencesContext *ctx) = 0;
  virtual void exitLenient_references(TeradataLenientParser::Lenient_referencesContext *ctx) = 0;

  // Names inside a reference can reach the same callbacks as names elsewhere if the grammar reuses
  // a rule. A flag set here and cleared in the exit half lets those callbacks tell a referenced
  // table from the one being defined.
  virtual void enterLenient_reference_target(TeradataLenientParser::Lenient_reference_targetContext *ctx) = 0;
  virtual void exitLenient_reference_target(TeradataLenientParser::Lenient_reference_targetContext *ctx) = 0;

  virtual void enterLenient_word_not_option(TeradataLenientParser::Lenient_word_not_optionContext *ctx) = 0;
  virtual void exitLenient_word_not_option(TeradataLenientParser::Lenient_word_not_optionContext *ctx) = 0;

  virtual void enterLenient_word_not_with(TeradataLenientParser::Lenient_word_not_withContext *ctx) = 0;
  virtual void exitLenient_word_not_with(TeradataLenientParser::Lenient_word_not_withContext *ctx) = 0;

  virtual void enterLenient_storage_format(TeradataLenientParser::Lenient_storage_formatContext *ctx) = 0;
  virtual void exitLenient_storage_format(TeradataLenientParser::Lenient_storage_formatContext *ctx) = 0;

  virtual void enterWidened_column_data_type_attribute(TeradataLenientParser::Widened_column_data_type_attributeContext *ctx) = 0;
  virtual void exitWidened_column_data_type_attribute(TeradataLenientParser::Widened_column_data_type_attributeContext *ctx) = 0;

  virtual void enterWidened_character_charset(TeradataLenientParser::Widened_character_charsetContext *ctx) = 0;
  virtual void exitWidened_character_charset(TeradataLenientParser::Widened_character_charsetContext *ctx) = 0;

  virtual void enterWidened_server_character_set(TeradataLenientParser::Widened_server_character_setContext *ctx) = 0;
  virtual void exitWidened_server_character_set(TeradataLenientParser::Widened_server_character_setContext *ctx) = 0;

  // The three lenient_default rules report independently, in the order in which their nodes occur
  // in the tree. To rebuild one default expression, append pieces as they arrive and finish at an
  // enclosing exit, where it is certain that no further piece follows.
  virtual void enterLenient_default_first(TeradataLenientParser::Lenient_default_firstContext *ctx) = 0;
  virtual void exitLenient_default_first(TeradataLenientParser::Lenient_default_firstContext *ctx) = 0;

  virtual void enterLenient_default_after_literal(TeradataLenientParser::Lenient_default_after_literalContext *ctx) = 0;
  virtual void exitLenient_default_after_literal(TeradataLenientParser::Lenient_default_after_literalContext *ctx) = 0;

  virtual void enterLenient_default_literal(TeradataLenientParser::Lenient_default_literalContext *ctx) = 0;
  virtual void exitLenient_default_literal(TeradataLenientParser::Lenient_default_literalContext *ctx) = 0;

  virtual void enterLenient_word_not_null(TeradataLenientParser::Lenient_word_not_nullContext *ctx) = 0;
  virtual void exitLenient_word_not_null(TeradataLenientParser::Lenient_word_not_nullContext *ctx) = 0;

  virtual void enterLenient_operand(TeradataLenientParser::Lenient_operandContext *ctx) = 0;
  virtual void exitLenient_operand(TeradataLenientParser::Lenient_operandContext *ctx) = 0;

  virtual void enterLenient_exponent(TeradataLenientParser::Lenient_exponentContext *ctx) = 0;
  virtual void exitLenient_exponent(TeradataLenientParser::Lenient_exponentContext *ctx) = 0;

  virtual void enterWidened_string_val__unicode(TeradataLenientParser::Widened_string_val__unicodeContext *ctx) = 0;
  virtual void exitWidened_string_val__unicode(TeradataLenientParser::Widened_string_val__unicodeContext *ctx) = 0;

  virtual void enterLenient_operator(TeradataLenientParser::Lenient_operatorContext *ctx) = 0;
  virtual void exitLenient_operator(TeradataLenientParser::Lenient_operatorContext *ctx) = 0;

  virtual void enterLenient_trailer(TeradataLenientParser::Lenient_trailerContext *ctx) = 0;
  virtual void exitLenient_trailer(TeradataLenientParser::Lenient_trailerContext *ctx) = 0;

  // A listener that keeps a current index while walking should start a new one at the node for a
  // single index, not here. Starting it at the list level would merge the columns of two indexes:
  // (a) and (b, c) would become one list of three.
  virtual void enterWidened_indexes(TeradataLenientParser::Widened_indexesContext *ctx) = 0;
  virtual void exitWidened_indexes(TeradataLenientParser::Widened_indexesContext *ctx) = 0;

  virtual void enterLenient_index_items(TeradataLenientParser::Lenient_index_itemsContext *ctx) = 0;
  virtual void exitLenient_index_items(TeradataLenientParser::Lenient_index_itemsContext *ctx) = 0;

  virtual void enterLenient_after_strict_index(TeradataLenientParser::Lenient_after_strict_indexContext *ctx) = 0;
  virtual void exitLenient_after_strict_index(TeradataLenientParser::Lenient_after_strict_indexContext *ctx) = 0;

  virtual void enterLenient_index_item(TeradataLenientParser::Lenient_index_itemContext *ctx) = 0;
  virtual void exitLenient_index_item(TeradataLenientParser::Lenient_index_itemContext *ctx) = 0;

  // The primary and secondary forms have separate callbacks, so the kind of index is known from
  // which method runs. It can be stored on entry and used by column callbacks below, without
  // looking at the text again.
  virtual void enterWidened_index__primary(TeradataLenientParser::Widened_index__primaryContext *ctx) = 0;
  virtual void exitWidened_index__primary(TeradataLenientParser::Widened_index__primaryContext *ctx) = 0;

  virtual void enterWidened_index__secondary(TeradataLenientParser::Widened_index__secondaryContext *ctx) = 0;
  virtual void exitWidened_index__secondary(TeradataLenientParser::Widened_index__secondaryContext *ctx) = 0;

  virtual void enterWidened_primary_index(TeradataLenientParser::Widened_primary_indexContext *ctx) = 0;
  virtual void exitWidened_primary_index(TeradataLenientParser::Widened_primary_indexContext *ctx) = 0;

  virtual void enterWidened_primary_index_name(TeradataLenientParser::Widened_primary_index_nameContext *ctx) = 0;
  virtual void exitWidened_primary_index_name(TeradataLenientParser::Widened_primary_index_nameContext *ctx) = 0;

  virtual void enterWidened_index_column_list(TeradataLenientParser::Widened_index_column_listContext *ctx) = 0;
  virtual void exitWidened_index_column_list(TeradataLenientParser::Widened_index_column_listContext *ctx) = 0;

  virtual void enterWidened_index_column(TeradataLenientParser::Widened_index_columnContext *ctx) = 0;
  virtual void exitWidened_index_column(TeradataLenientParser::Widened_index_columnContext *ctx) = 0;

  virtual void enterWidened_secondary_index(TeradataLenientParser::Widened_secondary_indexContext *ctx) = 0;
  virtual void exitWidened_secondary_index(TeradataLenientParser::Widened_secondary_indexContext *ctx) = 0;

  virtual void enterLenient_secondary_item(TeradataLenientParser::Lenient_secondary_itemContext *ctx) = 0;
  virtual void exitLenient_secondary_item(TeradataLenientParser::Lenient_secondary_itemContext *ctx) = 0;

  virtual void enterLenient_secondary_first(TeradataLenientParser::Lenient_secondary_firstContext *ctx) = 0;
  virtual void exitLenient_secondary_first(TeradataLenientParser::Lenient_secondary_firstContext *ctx) = 0;

  virtual void enterWidened_index_partitions(TeradataLenientParser::Widened_index_partitionsContext *ctx) = 0;
  virtual void exitWidened_index_partitions(TeradataLenientParser::Widened_index_partitionsContext *ctx) = 0;

  // When the text of a whole expression is wanted, take it once from the outermost node. Adding
  // getText() at nested levels as well repeats the inner parts, since the text of a node already
  // includes that of its children.
  virtual void enterLenient_partition_expression(TeradataLenientParser::Lenient_partition_expressionContext *ctx) = 0;
  virtual void exitLenient_partition_expression(TeradataLenientParser::Lenient_partition_expressionContext *ctx) = 0;

  virtual void enterLenient_partition_run(TeradataLenientParser::Lenient_partition_runContext *ctx) = 0;
  virtual void exitLenient_partition_run(TeradataLenientParser::Lenient_partition_runContext *ctx) = 0;

  virtual void enterLenient_partition_other(TeradataLenientParser::Lenient_partition_otherContext *ctx) = 0;
  virtual void exitLenient_partition_other(TeradataLenientParser::Lenient_partition_otherContext *ctx) = 0;

  // Comment and create statements have unrelated callbacks, so linking a comment to a table is
  // work for the listener. If a comment may come before its table in the input, hold it by name
  // and resolve it after the walk.
  virtual void enterComment_statement(TeradataLenientParser::Comment_statementContext *ctx) = 0;
  virtual void exitComment_statement(TeradataLenientParser::Comment_statementContext *ctx) = 0;

  virtual void enterWidened_table_comment_statement(TeradataLenientParser::Widened_table_comment_statementContext *ctx) = 0;
  virtual void exitWidened_table_comment_statement(TeradataLenientParser::Widened_table_comment_statementContext *ctx) = 0;

  virtual void enterWidened_table_column_comment_statement(TeradataLenientParser::Widened_table_column_comment_statementContext *ctx) = 0;
  virtual void exitWidened_table_column_comment_statement(TeradataLenientParser::Widened_table_column_comment_statementContext *ctx) = 0;

  virtual void enterWidened_column_identifier(TeradataLenientParser::Widened_column_identifierContext *ctx) = 0;
  virtual void exitWidened_column_identifier(TeradataLenientParser::Widened_column_identifierContext *ctx) = 0;

  // If the walk starts from a node of this type, this is the first rule-specific call and the
  // matching exit the last, whatever their place in the class. A walk may start from another node,
  // so setup placed only here would then be skipped.
  virtual void enterProgram(TeradataLenientParser::ProgramContext *ctx) = 0;
  virtual void exitProgram(TeradataLenientParser::ProgramContext *ctx) = 0;

  virtual void enterTable_comment_statement(TeradataLenientParser::Table_comment_statementContext *ctx) = 0;
  virtual void exitTable_comment_statement(TeradataLenientParser::Table_comment_statementContext *ctx) = 0;

  virtual void enterTable_column_comment_statement(TeradataLenientParser::Table_column_comment_statementContext *ctx) = 0;
  virtual void exitTable_column_comment_statement(TeradataLenientParser::Table_column_comment_statementContext *ctx) = 0;

  virtual void enterColumn_identifier(TeradataLenientParser::Column_identifierContext *ctx) = 0;
  virtual void exitColumn_identifier(TeradataLenientParser::Column_identifierContext *ctx) = 0;

  virtual void enterComment_val(TeradataLenientParser::Comment_valContext *ctx) = 0;
  virtual void exitComment_val(TeradataLenientParser::Comment_valContext *ctx) = 0;

  virtual void enterDatabase_statement(TeradataLenientParser::Database_statementContext *ctx) = 0;
  virtual void exitDatabase_statement(TeradataLenientParser::Database_statementContext *ctx) = 0;

  virtual void enterCollect_statement(TeradataLenientParser::Collect_statementContext *ctx) = 0;
  virtual void exitCollect_statement(TeradataLenientParser::Collect_statementContext *ctx) = 0;

  virtual void enterCollect_sample(TeradataLenientParser::Collect_sampleContext *ctx) = 0;
  virtual void exitCollect_sample(TeradataLenientParser::Collect_sampleContext *ctx) = 0;

  virtual void enterMaxval_length(TeradataLenientParser::Maxval_lengthContext *ctx) = 0;
  virtual void exitMaxval_length(TeradataLenientParser::Maxval_lengthContext *ctx) = 0;

  virtual void enterCollect_column(TeradataLenientParser::Collect_columnContext *ctx) = 0;
  virtual void exitCollect_column(TeradataLenientParser::Collect_columnContext *ctx) = 0;

  // If the key and value nodes lie below a pair node, their callbacks complete before
  // exitExtend_pair(). Holding both until that point and storing them together avoids matching a
  // key with the value of a neighbouring pair.
  virtual void enterExtend_statement(TeradataLenientParser::Extend_statementContext *ctx) = 0;
  virtual void exitExtend_statement(TeradataLenientParser::Extend_statementContext *ctx) = 0;

  virtual void enterExtend_pair(TeradataLenientParser::Extend_pairContext *ctx) = 0;
  virtual void exitExtend_pair(TeradataLenientParser::Extend_pairContext *ctx) = 0;

  virtual void enterExtend_key(TeradataLenientParser::Extend_keyContext *ctx) = 0;
  virtual void exitExtend_key(TeradataLenientParser::Extend_keyContext *ctx) = 0;

  virtual void enterExtend_val(TeradataLenientParser::Extend_valContext *ctx) = 0;
  virtual void exitExtend_val(TeradataLenientParser::Extend_valContext *ctx) = 0;

  virtual void enterTable_kind(TeradataLenientParser::Table_kindContext *ctx) = 0;
  virtual void exitTable_kind(TeradataLenientParser::Table_kindContext *ctx) = 0;

  virtual void enterTable_kind_volatile(TeradataLenientParser::Table_kind_volatileContext *ctx) = 0;
  virtual void exitTable_kind_volatile(TeradataLenientParser::Table_kind_volatileContext *ctx) = 0;

  virtual void enterTable_kind_global_temporary(TeradataLenientParser::Table_kind_global_temporaryContext *ctx) = 0;
  virtual void exitTable_kind_global_temporary(TeradataLenientParser::Table_kind_global_temporaryContext *ctx) = 0;

  virtual void enterSet_multiset(TeradataLenientParser::Set_multisetContext *ctx) = 0;
  virtual void exitSet_multiset(TeradataLenientParser::Set_multisetContext *ctx) = 0;

  virtual void enterTable_identifier(TeradataLenientParser::Table_identifierContext *ctx) = 0;
  virtual void exitTable_identifier(TeradataLenientParser::Table_identifierContext *ctx) = 0;

  virtual void enterTable_options(TeradataLenientParser::Table_optionsContext *ctx) = 0;
  virtual void exitTable_options(TeradataLenientParser::Table_optionsContext *ctx) = 0;

  virtual void enterCto_mergeblockratio(TeradataLenientParser::Cto_mergeblockratioContext *ctx) = 0;
  virtual void exitCto_mergeblockratio(TeradataLenientParser::Cto_mergeblockratioContext *ctx) = 0;

  virtual void enterCto_datablocksize(TeradataLenientParser::Cto_datablocksizeContext *ctx) = 0;
  virtual void exitCto_datablocksize(TeradataLenientParser::Cto_datablocksizeContext *ctx) = 0;

  virtual void enterCto_blockcompression(TeradataLenientParser::Cto_blockcompressionContext *ctx) = 0;
  virtual void exitCto_blockcompression(TeradataLenientParser::Cto_blockcompressionContext *ctx) = 0;

  virtual void enterCto_isolated_loading(TeradataLenientParser::Cto_isolated_loadingContext *ctx) = 0;
  virtual void exitCto_isolated_loading(TeradataLenientParser::Cto_isolated_loadingContext *ctx) = 0;

  virtual void enterString_val(TeradataLenientParser::String_valContext *ctx) = 0;
  virtual void exitString_val(TeradataLenientParser::String_valContext *ctx) = 0;

  // Where brackets nest, each level has its own node and its own pair of calls. For `((x))` parsed
  // as two levels, the outer text includes the inner, so act only when a depth counter is back at
  // zero to take the text once.
  virtual void enterBalanced_brackets(TeradataLenientParser::Balanced_bracketsContext *ctx) = 0;
  virtual void exitBalanced_brackets(TeradataLenientParser::Balanced_bracketsContext *ctx) = 0;

  virtual void enterNo_brackets(TeradataLenientParser::No_bracketsContext *ctx) = 0;
  virtual void exitNo_brackets(TeradataLenientParser::No_bracketsContext *ctx) = 0;

  // This is the counterpart by type of the Widened_column_listContext pair above. The two methods
  // do not call one another and share no default body, so common handling has to be written in the
  // subclass.
  virtual void enterColumn_list(TeradataLenientParser::Column_listContext *ctx) = 0;
  virtual void exitColumn_list(TeradataLenientParser::Column_listContext *ctx) = 0;

  virtual void enterColumn_or_ext(TeradataLenientParser::Column_or_extContext *ctx) = 0;
  virtual void exitColumn_or_ext(TeradataLenientParser::Column_or_extContext *ctx) = 0;

  virtual void enterColumn(TeradataLenientParser::ColumnContext *ctx) = 0;
  virtual void exitColumn(TeradataLenientParser::ColumnContext *ctx) = 0;

  virtual void enterRegular_column(TeradataLenientParser::Regular_columnContext *ctx) = 0;
  virtual void exitRegular_column(TeradataLenientParser::Regular_columnContext *ctx) = 0;

  virtual void enterDerived_column(TeradataLenientParser::Derived_columnContext *ctx) = 0;
  virtual void exitDerived_column(TeradataLenientParser::Derived_columnContext *ctx) = 0;

  virtual void enterDerived_transactiontime(TeradataLenientParser::Derived_transactiontimeContext *ctx) = 0;
  virtual void exitDerived_transactiontime(TeradataLenientParser::Derived_transactiontimeContext *ctx) = 0;

  virtual void enterDerived_validtime(TeradataLenientParser::Derived_validtimeContext *ctx) = 0;
  virtual void exitDerived_validtime(TeradataLenientParser::Derived_validtimeContext *ctx) = 0;

  virtual void enterColumn_attributes(TeradataLenientParser::Column_attributesContext *ctx) = 0;
  virtual void exitColumn_attributes(TeradataLenientParser::Column_attributesContext *ctx) = 0;

  virtual void enterStorage_format(TeradataLenientParser::Storage_formatContext *ctx) = 0;
  virtual void exitStorage_format(TeradataLenientParser::Storage_formatContext *ctx) = 0;

  // An absent attribute gives no call, which differs from a call with an empty value. A default
  // for nullability must therefore be set when the column starts, and this pair can then only
  // override it.
  virtual void enterNullable_attr(TeradataLenientParser::Nullable_attrContext *ctx) = 0;
  virtual void exitNullable_attr(TeradataLenientParser::Nullable_attrContext *ctx) = 0;

  virtual void enterIs_mandatory(TeradataLenientParser::Is_mandatoryContext *ctx) = 0;
  virtual void exitIs_mandatory(TeradataLenientParser::Is_mandatoryContext *ctx) = 0;

  virtual void enterUppercase_attr(TeradataLenientParser::Uppercase_attrContext *ctx) = 0;
  virtual void exitUppercase_attr(TeradataLenientParser::Uppercase_attrContext *ctx) = 0;

  virtual void enterCasespecific_attr(TeradataLenientParser::Casespecific_attrContext *ctx) = 0;
  virtual void exitCasespecific_attr(TeradataLenientParser::Casespecific_attrContext *ctx) = 0;

  virtual void enterDefault_attr(TeradataLenientParser::Default_attrContext *ctx) = 0;
  virtual void exitDefault_attr(TeradataLenientParser::Default_attrContext *ctx) = 0;

  virtual void enterCompression_attr(TeradataLenientParser::Compression_attrContext *ctx) = 0;
  virtual void exitCompression_attr(TeradataLenientParser::Compression_attrContext *ctx) = 0;

  // Values in a list arrive one node at a time and in input order. A listener that needs to know
  // where the list begins and ends has to use the pair of an enclosing rule, since nothing in ctx
  // marks the first or last value.
  virtual void enterCompression_val(TeradataLenientParser::Compression_valContext *ctx) = 0;
  virtual void exitCompression_val(TeradataLenientParser::Compression_valContext *ctx) = 0;

  virtual void enterLiteral_date(TeradataLenientParser::Literal_dateContext *ctx) = 0;
  virtual void exitLiteral_date(TeradataLenientParser::Literal_dateContext *ctx) = 0;

  virtual void enterLiteral_timestamp(TeradataLenientParser::Literal_timestampContext *ctx) = 0;
  virtual void exitLiteral_timestamp(TeradataLenientParser::Literal_timestampContext *ctx) = 0;

  virtual void enterRaw_scale_and_precision(TeradataLenientParser::Raw_scale_and_precisionContext *ctx) = 0;
  virtual void exitRaw_scale_and_precision(TeradataLenientParser::Raw_scale_and_precisionContext *ctx) = 0;

  virtual void enterRaw_scale(TeradataLenientParser::Raw_scaleContext *ctx) = 0;
  virtual void exitRaw_scale(TeradataLenientParser::Raw_scaleContext *ctx) = 0;

  // Scale and precision are separate nodes without a link to each other here. Storing by callback
  // rather than by order of arrival keeps them apart: for a node of each kind with texts 10 and 2,
  // the method called says which is which, not the size of the number.
  virtual void enterScale(TeradataLenientParser::ScaleContext *ctx) = 0;
  virtual void exitScale(TeradataLenientParser::ScaleContext *ctx) = 0;

  virtual void enterPrecision(TeradataLenientParser::PrecisionContext *ctx) = 0;
  virtual void exitPrecision(TeradataLenientParser::PrecisionContext *ctx) = 0;

  virtual void enterData_type(TeradataLenientParser::Data_typeContext *ctx) = 0;
  virtual void exitData_type(TeradataLenientParser::Data_typeContext *ctx) = 0;

  virtual void enterJson_data_type(TeradataLenientParser::Json_data_typeContext *ctx) = 0;
  virtual void exitJson_data_type(TeradataLenientParser::Json_data_typeContext *ctx) = 0;

  virtual void enterInline_length(TeradataLenientParser::Inline_lengthContext *ctx) = 0;
  virtual void exitInline_length(TeradataLenientParser::Inline_lengthContext *ctx) = 0;

  virtual void enterData_type_simple(TeradataLenientParser::Data_type_simpleContext *ctx) = 0;
  virtual void exitData_type_simple(TeradataLenientParser::Data_type_simpleContext *ctx) = 0;

  // The data type callbacks from here on let a listener map types by node instead of comparing
  // strings. A type whose pair is left empty is passed over in silence, so a fallback in the
  // callback of the enclosing type helps to notice one that was not mapped.
  virtual void enterNumeric_data_type(TeradataLenientParser::Numeric_data_typeContext *ctx) = 0;
  virtual void exitNumeric_data_type(TeradataLenientParser::Numeric_data_typeContext *ctx) = 0;

  virtual void enterCharacter_data_type(TeradataLenientParser::Character_data_typeContext *ctx) = 0;
  virtual void exitCharacter_data_type(TeradataLenientParser::Character_data_typeContext *ctx) = 0;

  virtual void enterCharacter_data_type_base(TeradataLenientParser::Character_data_type_baseContext *ctx) = 0;
  virtual void exitCharacter_data_type_base(TeradataLenientParser::Character_data_type_baseContext *ctx) = 0;

  virtual void enterCharacter_charset(TeradataLenientParser::Character_charsetContext *ctx) = 0;
  virtual void exitCharacter_charset(TeradataLenientParser::Character_charsetContext *ctx) = 0;

  virtual void enterServer_character_set(TeradataLenientParser::Server_character_setContext *ctx) = 0;
  virtual void exitServer_character_set(TeradataLenientParser::Server_character_setContext *ctx) = 0;

  virtual void enterClob_data_type(TeradataLenientParser::Clob_data_typeContext *ctx) = 0;
  virtual void exitClob_data_type(TeradataLenientParser::Clob_data_typeContext *ctx) = 0;

  virtual void enterClob_data_type_base(TeradataLenientParser::Clob_data_type_baseContext *ctx) = 0;
  virtual void exitClob_data_type_base(TeradataLenientParser::Clob_data_type_baseContext *ctx) = 0;

  virtual void enterBlob_data_type(TeradataLenientParser::Blob_data_typeContext *ctx) = 0;
  virtual void exitBlob_data_type(TeradataLenientParser::Blob_data_typeContext *ctx) = 0;

  virtual void enterByte_data_type(TeradataLenientParser::Byte_data_typeContext *ctx) = 0;
  virtual void exitByte_data_type(TeradataLenientParser::Byte_data_typeContext *ctx) = 0;

  virtual void enterDate_data_type(TeradataLenientParser::Date_data_typeContext *ctx) = 0;
  virtual void exitDate_data_type(TeradataLenientParser::Date_data_typeContext *ctx) = 0;

  virtual void enterTimestamp_data_type(TeradataLenientParser::Timestamp_data_typeContext *ctx) = 0;
  virtual void exitTimestamp_data_type(TeradataLenientParser::Timestamp_data_typeContext *ctx) = 0;

  virtual void enterTime_data_type(TeradataLenientParser::Time_data_typeContext *ctx) = 0;
  virtual void exitTime_data_type(TeradataLenientParser::Time_data_typeContext *ctx) = 0;

  virtual void enterInterval_data_type(TeradataLenientParser::Interval_data_typeContext *ctx) = 0;
  virtual void exitInterval_data_type(TeradataLenientParser::Interval_data_typeContext *ctx) = 0;

  virtual void enterPeriod_data_type(TeradataLenientParser::Period_data_typeContext *ctx) = 0;
  virtual void exitPeriod_data_type(TeradataLenientParser::Period_data_typeContext *ctx) = 0;

  virtual void enterIndexes(TeradataLenientParser::IndexesContext *ctx) = 0;
  virtual void exitIndexes(TeradataLenientParser::IndexesContext *ctx) = 0;

  // The class and method names capitalise the first letter of the rule, so rule `index` becomes
  // IndexContext and enterIndex(). Renaming a rule in the grammar therefore renames this method
  // and breaks each override of it.
  virtual void enterIndex(TeradataLenientParser::IndexContext *ctx) = 0;
  virtual void exitIndex(TeradataLenientParser::IndexContext *ctx) = 0;

  virtual void enterPrimary_index(TeradataLenientParser::Primary_indexContext *ctx) = 0;
  virtual void exitPrimary_index(TeradataLenientParser::Primary_indexContext *ctx) = 0;

  virtual void enterUpi_index(TeradataLenientParser::Upi_indexContext *ctx) = 0;
  virtual void exitUpi_index(TeradataLenientParser::Upi_indexContext *ctx) = 0;

  virtual void enterSecondary_index(TeradataLenientParser::Secondary_indexContext *ctx) = 0;
  virtual void exitSecondary_index(TeradataLenientParser::Secondary_indexContext *ctx) = 0;

  virtual void enterIndex_ordering_clause(TeradataLenientParser::Index_ordering_clauseContext *ctx) = 0;
  virtual void exitIndex_ordering_clause(TeradataLenientParser::Index_ordering_clauseContext *ctx) = 0;

  virtual void enterIndex_partitions(TeradataLenientParser::Index_partitionsContext *ctx) = 0;
  virtual void exitIndex_partitions(TeradataLenientParser::Index_partitionsContext *ctx) = 0;

  virtual void enterIndex_column_list(TeradataLenientParser::Index_column_listContext *ctx) = 0;
  virtual void exitIndex_column_list(TeradataLenientParser::Index_column_listContext *ctx) = 0;

  // The name is taken from the grammar rule letter by letter, including `oder`. An override has to
  // repeat that spelling, and its pair is separate from the one for index_column_list above.
  virtual void enterIndex_oder_column_list(TeradataLenientParser::Index_oder_column_listContext *ctx) = 0;
  virtual void exitIndex_oder_column_list(TeradataLenientParser::Index_oder_column_listContext *ctx) = 0;

  // Because this class is generated, hand edits here are lost when ANTLR runs again; change the
  // grammar instead. A new rule adds another pure virtual pair and alters the virtual table, so
  // direct subclasses need new overrides and all code using this header must be rebuilt.
  virtual void enterFooter_volatile_rows(TeradataLenientParser::Footer_volatile_rowsContext *ctx) = 0;
  virtual void exitFooter_volatile_rows(TeradataLenientParser::Footer_volatile_rowsContext *ctx) = 0;


};

}  // namespace tdlenient
