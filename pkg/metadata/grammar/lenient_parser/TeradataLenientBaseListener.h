
// Generated from TeradataLenient.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"
#include "TeradataLenientListener.h"


namespace tdlenient {

/**
 * This class provides an empty implementation of TeradataLenientListener,
 * which can be extended to create a listener which only needs to handle a subset
 * of the available methods.
 */
class  TeradataLenientBaseListener : public TeradataLenientListener {
public:

  // Every body here is empty and the class holds no data, so a walk with this class alone changes
  // nothing. Put handling and state in a derived class, not here, because running ANTLR on the
  // grammar again rewrites this text. A derived class overrides just the callbacks it needs and
  // stays concrete when the grammar gains rules, since the new pure virtual methods of the
  // interface are given empty bodies here as well.
  virtual void enterLenient_statement(TeradataLenientParser::Lenient_statementContext * /*ctx*/) override { }
  // An exit callback runs after the whole subtree of its context has been visited. It is the usual
  // place to combine what the callbacks of inner contexts gathered, while the matching enter
  // callback is the place to reset that state before the inner ones run.
  virtual void exitLenient_statement(TeradataLenientParser::Lenient_statementContext * /*ctx*/) override { }

  // The call reaches this method by double dispatch. The walker calls enterRule on the context,
  // and the generated context casts the listener to TeradataLenientListener and calls the method
  // that carries its own name. A listener for which that cast fails gets just the generic
  // callbacks, such as enterEveryRule.
  virtual void enterLenient_word(TeradataLenientParser::Lenient_wordContext * /*ctx*/) override { }
  virtual void exitLenient_word(TeradataLenientParser::Lenient_wordContext * /*ctx*/) override { }

  // The commented-out parameter name keeps compilers from warning about an unused parameter. An
  // override that needs the context has to give the parameter a name itself.
  virtual void enterLenient_nonword(TeradataLenientParser::Lenient_nonwordContext * /*ctx*/) override { }
  virtual void exitLenient_nonword(TeradataLenientParser::Lenient_nonwordContext * /*ctx*/) override { }

  // The method name is built from the grammar name with the first letter made upper case and the
  // rest left as it is: lenient_identifier gives enterLenient_identifier and
  // Lenient_identifierContext. Search the grammar for the lower-case form to find what produces
  // this callback.
  virtual void enterLenient_identifier(TeradataLenientParser::Lenient_identifierContext * /*ctx*/) override { }
  virtual void exitLenient_identifier(TeradataLenientParser::Lenient_identifierContext * /*ctx*/) override { }

  // This pair fires for Table_nameContext nodes. Widened_table_nameContext is a separate type with
  // its own pair further down, and overriding one has no effect on the other. A listener that has
  // to see both forms must override both, perhaps passing them to one shared helper.
  virtual void enterTable_name(TeradataLenientParser::Table_nameContext * /*ctx*/) override { }
  virtual void exitTable_name(TeradataLenientParser::Table_nameContext * /*ctx*/) override { }

  // The context is a raw pointer to a node owned by the parser that built it. Do not delete it,
  // and copy out the text or numbers that have to outlive the parser, because destroying or
  // resetting the parser frees its nodes.
  virtual void enterDatabase_name(TeradataLenientParser::Database_nameContext * /*ctx*/) override { }
  virtual void exitDatabase_name(TeradataLenientParser::Database_nameContext * /*ctx*/) override { }

  // The same callback serves every place where the grammar uses this context type. If the meaning
  // depends on the place, look at ctx->parent, or set a flag in the enter callback of the
  // enclosing context and clear it in its exit.
  virtual void enterColumn_name(TeradataLenientParser::Column_nameContext * /*ctx*/) override { }
  virtual void exitColumn_name(TeradataLenientParser::Column_nameContext * /*ctx*/) override { }

  // Keep the override keyword on the derived version too. If the grammar name changes, the
  // interface method disappears and the compiler then rejects the stale override. Without the
  // keyword, the old method would still compile but would no longer be called.
  virtual void enterPeriod_from(TeradataLenientParser::Period_fromContext * /*ctx*/) override { }
  virtual void exitPeriod_from(TeradataLenientParser::Period_fromContext * /*ctx*/) override { }

  // The parameter type is part of the signature. A derived enterPeriod_to that takes
  // Period_fromContext would be a new method that hides this one, and the walker would go on
  // calling the empty body here. With override on it, the mistake is a compile error.
  virtual void enterPeriod_to(TeradataLenientParser::Period_toContext * /*ctx*/) override { }
  virtual void exitPeriod_to(TeradataLenientParser::Period_toContext * /*ctx*/) override { }

  virtual void enterPrimary_index_name(TeradataLenientParser::Primary_index_nameContext * /*ctx*/) override { }
  virtual void exitPrimary_index_name(TeradataLenientParser::Primary_index_nameContext * /*ctx*/) override { }

  // Index_name, Primary_index_name and Index_column each have their own context type and pair, so
  // none of them stands in for another. Code that collects names should keep a separate
  // destination for each, or the last callback to run will overwrite the earlier value.
  virtual void enterIndex_name(TeradataLenientParser::Index_nameContext * /*ctx*/) override { }
  virtual void exitIndex_name(TeradataLenientParser::Index_nameContext * /*ctx*/) override { }

  virtual void enterIndex_column(TeradataLenientParser::Index_columnContext * /*ctx*/) override { }
  virtual void exitIndex_column(TeradataLenientParser::Index_columnContext * /*ctx*/) override { }

  // Siblings are visited from left to right, so repeated contexts arrive in source order.
  // Appending to a vector in the callback keeps that order, whereas storing into a single field
  // keeps just the last one when the node occurs more than once.
  virtual void enterTable_option(TeradataLenientParser::Table_optionContext * /*ctx*/) override { }
  virtual void exitTable_option(TeradataLenientParser::Table_optionContext * /*ctx*/) override { }

  virtual void enterColumn_data_type_attribute(TeradataLenientParser::Column_data_type_attributeContext * /*ctx*/) override { }
  virtual void exitColumn_data_type_attribute(TeradataLenientParser::Column_data_type_attributeContext * /*ctx*/) override { }

  // If a context of this type lies inside another of the same type, the inner enter arrives before
  // the outer exit. A single flag would then be cleared too early: for depth 1, 2, 1, 0 a counter
  // still shows 1 after the inner exit, while a flag would already be false.
  virtual void enterLenient_group(TeradataLenientParser::Lenient_groupContext * /*ctx*/) override { }
  virtual void exitLenient_group(TeradataLenientParser::Lenient_groupContext * /*ctx*/) override { }

  // State that belongs to one statement should be reset on enter and handed over on exit. If the
  // reset were left out, values from an earlier statement in the same walk would leak into a later
  // one that has no node to overwrite them.
  virtual void enterCreate_statement(TeradataLenientParser::Create_statementContext * /*ctx*/) override { }
  virtual void exitCreate_statement(TeradataLenientParser::Create_statementContext * /*ctx*/) override { }

  virtual void enterLenient_table_modifier(TeradataLenientParser::Lenient_table_modifierContext * /*ctx*/) override { }
  virtual void exitLenient_table_modifier(TeradataLenientParser::Lenient_table_modifierContext * /*ctx*/) override { }

  // After a syntax error the parser can leave a context without some of its children, yet both
  // callbacks still run for it. A generated accessor for a single child returns null when that
  // child is absent, so test the result before following it.
  virtual void enterWidened_table_identifier(TeradataLenientParser::Widened_table_identifierContext * /*ctx*/) override { }
  virtual void exitWidened_table_identifier(TeradataLenientParser::Widened_table_identifierContext * /*ctx*/) override { }

  virtual void enterWidened_database_name(TeradataLenientParser::Widened_database_nameContext * /*ctx*/) override { }
  virtual void exitWidened_database_name(TeradataLenientParser::Widened_database_nameContext * /*ctx*/) override { }

  virtual void enterWidened_table_name(TeradataLenientParser::Widened_table_nameContext * /*ctx*/) override { }
  virtual void exitWidened_table_name(TeradataLenientParser::Widened_table_nameContext * /*ctx*/) override { }

  // A rule that matches no tokens still produces a context and both callbacks. Its getText() is
  // then empty, and its stop token is the one before its start token, or null when nothing
  // precedes it. Code that cuts source text from start to stop must handle this case first.
  virtual void enterWidened_table_options(TeradataLenientParser::Widened_table_optionsContext * /*ctx*/) override { }
  virtual void exitWidened_table_options(TeradataLenientParser::Widened_table_optionsContext * /*ctx*/) override { }

  virtual void enterLenient_any_option(TeradataLenientParser::Lenient_any_optionContext * /*ctx*/) override { }
  virtual void exitLenient_any_option(TeradataLenientParser::Lenient_any_optionContext * /*ctx*/) override { }

  virtual void enterLenient_option_word(TeradataLenientParser::Lenient_option_wordContext * /*ctx*/) override { }
  virtual void exitLenient_option_word(TeradataLenientParser::Lenient_option_wordContext * /*ctx*/) override { }

  // Callbacks come from the alternative the parser has chosen. ANTLR 4 fires none while it looks
  // ahead to choose between alternatives, so a listener does not need to undo work for a branch
  // that was tried and dropped.
  virtual void enterWidened_column_list(TeradataLenientParser::Widened_column_listContext * /*ctx*/) override { }
  virtual void exitWidened_column_list(TeradataLenientParser::Widened_column_listContext * /*ctx*/) override { }

  virtual void enterLenient_column_run(TeradataLenientParser::Lenient_column_runContext * /*ctx*/) override { }
  virtual void exitLenient_column_run(TeradataLenientParser::Lenient_column_runContext * /*ctx*/) override { }

  // The callbacks return void, so an override cannot tell the walker to skip the children. To
  // ignore a subtree, raise a counter here, test it in the inner callbacks and lower it in the
  // matching exit.
  virtual void enterLenient_column_item(TeradataLenientParser::Lenient_column_itemContext * /*ctx*/) override { }
  virtual void exitLenient_column_item(TeradataLenientParser::Lenient_column_itemContext * /*ctx*/) override { }

  virtual void enterLenient_word_item(TeradataLenientParser::Lenient_word_itemContext * /*ctx*/) override { }
  virtual void exitLenient_word_item(TeradataLenientParser::Lenient_word_itemContext * /*ctx*/) override { }

  // Widened_column_or_ext__annotation and Widened_column_or_ext are distinct context types, each
  // with its own pair. The shared prefix is no inheritance between callbacks: the method for one
  // is not called for a node of the other type.
  virtual void enterWidened_column_or_ext__annotation(TeradataLenientParser::Widened_column_or_ext__annotationContext * /*ctx*/) override { }
  virtual void exitWidened_column_or_ext__annotation(TeradataLenientParser::Widened_column_or_ext__annotationContext * /*ctx*/) override { }

  virtual void enterWidened_column_or_ext(TeradataLenientParser::Widened_column_or_extContext * /*ctx*/) override { }
  virtual void exitWidened_column_or_ext(TeradataLenientParser::Widened_column_or_extContext * /*ctx*/) override { }

  virtual void enterLenient_table_constraint(TeradataLenientParser::Lenient_table_constraintContext * /*ctx*/) override { }
  virtual void exitLenient_table_constraint(TeradataLenientParser::Lenient_table_constraintContext * /*ctx*/) override { }

  // An exception thrown by an override passes through the walker, and the exit callbacks of the
  // contexts still open are then not run. Cleanup that must happen belongs in destructors of the
  // listener's members or in the caller, not in an exit method.
  virtual void enterLenient_item_rest(TeradataLenientParser::Lenient_item_restContext * /*ctx*/) override { }
  virtual void exitLenient_item_rest(TeradataLenientParser::Lenient_item_restContext * /*ctx*/) override { }

  virtual void enterWidened_column(TeradataLenientParser::Widened_columnContext * /*ctx*/) override { }
  virtual void exitWidened_column(TeradataLenientParser::Widened_columnContext * /*ctx*/) override { }

  // When nodes of this type can be mixed with others under the same parent, set the kind of the
  // entry being built in the enter callback. Inner callbacks run between this enter and its exit,
  // so they can read that kind before they store a value.
  virtual void enterWidened_derived_column(TeradataLenientParser::Widened_derived_columnContext * /*ctx*/) override { }
  virtual void exitWidened_derived_column(TeradataLenientParser::Widened_derived_columnContext * /*ctx*/) override { }

  virtual void enterWidened_column_name(TeradataLenientParser::Widened_column_nameContext * /*ctx*/) override { }
  virtual void exitWidened_column_name(TeradataLenientParser::Widened_column_nameContext * /*ctx*/) override { }

  virtual void enterWidened_period_from(TeradataLenientParser::Widened_period_fromContext * /*ctx*/) override { }
  virtual void exitWidened_period_from(TeradataLenientParser::Widened_period_fromContext * /*ctx*/) override { }

  virtual void enterWidened_period_to(TeradataLenientParser::Widened_period_toContext * /*ctx*/) override { }
  virtual void exitWidened_period_to(TeradataLenientParser::Widened_period_toContext * /*ctx*/) override { }

  virtual void enterWidened_regular_column(TeradataLenientParser::Widened_regular_columnContext * /*ctx*/) override { }
  virtual void exitWidened_regular_column(TeradataLenientParser::Widened_regular_columnContext * /*ctx*/) override { }

  // The not_period and period contexts report separately, and separately from Widened_column_name
  // above. Logic that applies to a column name in any of these forms has to be called from each of
  // the pairs, since there is no common callback for them except enterEveryRule and exitEveryRule.
  virtual void enterWidened_column_name__not_period(TeradataLenientParser::Widened_column_name__not_periodContext * /*ctx*/) override { }
  virtual void exitWidened_column_name__not_period(TeradataLenientParser::Widened_column_name__not_periodContext * /*ctx*/) override { }

  virtual void enterWidened_column_name__period(TeradataLenientParser::Widened_column_name__periodContext * /*ctx*/) override { }
  virtual void exitWidened_column_name__period(TeradataLenientParser::Widened_column_name__periodContext * /*ctx*/) override { }

  virtual void enterLenient_data_type(TeradataLenientParser::Lenient_data_typeContext * /*ctx*/) override { }
  virtual void exitLenient_data_type(TeradataLenientParser::Lenient_data_typeContext * /*ctx*/) override { }

  virtual void enterWidened_data_type(TeradataLenientParser::Widened_data_typeContext * /*ctx*/) override { }
  virtual void exitWidened_data_type(TeradataLenientParser::Widened_data_typeContext * /*ctx*/) override { }

  // Mind the underscores: this name has one before not_for, while Widened_data_type__not_for below
  // has two. They belong to different context types, so an override written for one with the
  // spelling of the other lands on the wrong nodes or, if the parameter type differs, fails to
  // compile under override.
  virtual void enterLenient_data_type_not_for(TeradataLenientParser::Lenient_data_type_not_forContext * /*ctx*/) override { }
  virtual void exitLenient_data_type_not_for(TeradataLenientParser::Lenient_data_type_not_forContext * /*ctx*/) override { }

  virtual void enterWidened_data_type__not_for(TeradataLenientParser::Widened_data_type__not_forContext * /*ctx*/) override { }
  virtual void exitWidened_data_type__not_for(TeradataLenientParser::Widened_data_type__not_forContext * /*ctx*/) override { }

  virtual void enterWidened_data_type_simple__not_for(TeradataLenientParser::Widened_data_type_simple__not_forContext * /*ctx*/) override { }
  virtual void exitWidened_data_type_simple__not_for(TeradataLenientParser::Widened_data_type_simple__not_forContext * /*ctx*/) override { }

  // The base context below has its own pair. When a base node lies inside this one, the order is
  // enterWidened_clob_data_type, enterWidened_clob_data_type_base,
  // exitWidened_clob_data_type_base, exitWidened_clob_data_type, so the outer exit can rely on
  // what the base callbacks stored.
  virtual void enterWidened_clob_data_type(TeradataLenientParser::Widened_clob_data_typeContext * /*ctx*/) override { }
  virtual void exitWidened_clob_data_type(TeradataLenientParser::Widened_clob_data_typeContext * /*ctx*/) override { }

  virtual void enterWidened_clob_data_type_base(TeradataLenientParser::Widened_clob_data_type_baseContext * /*ctx*/) override { }
  virtual void exitWidened_clob_data_type_base(TeradataLenientParser::Widened_clob_data_type_baseContext * /*ctx*/) override { }

  virtual void enterWidened_character_data_type(TeradataLenientParser::Widened_character_data_typeContext * /*ctx*/) override { }
  virtual void exitWidened_character_data_type(TeradataLenientParser::Widened_character_data_typeContext * /*ctx*/) override { }

  virtual void enterWidened_character_data_type_base(TeradataLenientParser::Widened_character_data_type_baseContext * /*ctx*/) override { }
  virtual void exitWidened_character_data_type_base(TeradataLenientParser::Widened_character_data_type_baseContext * /*ctx*/) override { }

  virtual void enterWidened_json_data_type(TeradataLenientParser::Widened_json_data_typeContext * /*ctx*/) override { }
  virtual void exitWidened_json_data_type(TeradataLenientParser::Widened_json_data_typeContext * /*ctx*/) override { }

  // Type contexts can be nested within one another in the tree. If each of them writes the same
  // result field on exit, the outermost write comes last and wins; if each writes it on enter, the
  // innermost of a single nested chain wins. Choose the callback with that in mind.
  virtual void enterWidened_data_type_simple(TeradataLenientParser::Widened_data_type_simpleContext * /*ctx*/) override { }
  virtual void exitWidened_data_type_simple(TeradataLenientParser::Widened_data_type_simpleContext * /*ctx*/) override { }

  virtual void enterLenient_type_rest(TeradataLenientParser::Lenient_type_restContext * /*ctx*/) override { }
  virtual void exitLenient_type_rest(TeradataLenientParser::Lenient_type_restContext * /*ctx*/) override { }

  virtual void enterLenient_type_part(TeradataLenientParser::Lenient_type_partContext * /*ctx*/) override { }
  virtual void exitLenient_type_part(TeradataLenientParser::Lenient_type_partContext * /*ctx*/) override { }

  virtual void enterLenient_first_scale(TeradataLenientParser::Lenient_first_scaleContext * /*ctx*/) override { }
  virtual void exitLenient_first_scale(TeradataLenientParser::Lenient_first_scaleContext * /*ctx*/) override { }

  virtual void enterLenient_type_part_after_scale(TeradataLenientParser::Lenient_type_part_after_scaleContext * /*ctx*/) override { }
  virtual void exitLenient_type_part_after_scale(TeradataLenientParser::Lenient_type_part_after_scaleContext * /*ctx*/) override { }

  virtual void enterLenient_type_word(TeradataLenientParser::Lenient_type_wordContext * /*ctx*/) override { }
  virtual void exitLenient_type_word(TeradataLenientParser::Lenient_type_wordContext * /*ctx*/) override { }

  // The __precision and __star contexts that follow have callbacks of their own, next to this
  // plain one. Handling just this pair leaves those two unseen whenever they are the node type in
  // the tree, and the same goes for Widened_raw_scale_and_precision and its __star form.
  virtual void enterWidened_raw_scale(TeradataLenientParser::Widened_raw_scaleContext * /*ctx*/) override { }
  virtual void exitWidened_raw_scale(TeradataLenientParser::Widened_raw_scaleContext * /*ctx*/) override { }

  virtual void enterWidened_raw_scale__precision(TeradataLenientParser::Widened_raw_scale__precisionContext * /*ctx*/) override { }
  virtual void exitWidened_raw_scale__precision(TeradataLenientParser::Widened_raw_scale__precisionContext * /*ctx*/) override { }

  virtual void enterWidened_raw_scale__star(TeradataLenientParser::Widened_raw_scale__starContext * /*ctx*/) override { }
  virtual void exitWidened_raw_scale__star(TeradataLenientParser::Widened_raw_scale__starContext * /*ctx*/) override { }

  virtual void enterWidened_raw_scale_and_precision(TeradataLenientParser::Widened_raw_scale_and_precisionContext * /*ctx*/) override { }
  virtual void exitWidened_raw_scale_and_precision(TeradataLenientParser::Widened_raw_scale_and_precisionContext * /*ctx*/) override { }

  virtual void enterWidened_raw_scale_and_precision__star(TeradataLenientParser::Widened_raw_scale_and_precision__starContext * /*ctx*/) override { }
  virtual void exitWidened_raw_scale_and_precision__star(TeradataLenientParser::Widened_raw_scale_and_precision__starContext * /*ctx*/) override { }

  // The context hands over text, not a number. Conversion is up to the override, and std::stoi,
  // for example, throws std::invalid_argument for text that does not start with a number and
  // std::out_of_range when the value does not fit an int.
  virtual void enterWidened_scale(TeradataLenientParser::Widened_scaleContext * /*ctx*/) override { }
  virtual void exitWidened_scale(TeradataLenientParser::Widened_scaleContext * /*ctx*/) override { }

  virtual void enterWidened_precision(TeradataLenientParser::Widened_precisionContext * /*ctx*/) override { }
  virtual void exitWidened_precision(TeradataLenientParser::Widened_precisionContext * /*ctx*/) override { }

  // To know the surrounding group while handling inner nodes, push an entry on enter and pop it on
  // exit. Both callbacks run for each context in a completed walk, so the stack is back at its
  // earlier size when the exit returns.
  virtual void enterLenient_type_group(TeradataLenientParser::Lenient_type_groupContext * /*ctx*/) override { }
  virtual void exitLenient_type_group(TeradataLenientParser::Lenient_type_groupContext * /*ctx*/) override { }

  virtual void enterLenient_after_comma(TeradataLenientParser::Lenient_after_commaContext * /*ctx*/) override { }
  virtual void exitLenient_after_comma(TeradataLenientParser::Lenient_after_commaContext * /*ctx*/) override { }

  virtual void enterLenient_number(TeradataLenientParser::Lenient_numberContext * /*ctx*/) override { }
  virtual void exitLenient_number(TeradataLenientParser::Lenient_numberContext * /*ctx*/) override { }

  virtual void enterLenient_group_item(TeradataLenientParser::Lenient_group_itemContext * /*ctx*/) override { }
  virtual void exitLenient_group_item(TeradataLenientParser::Lenient_group_itemContext * /*ctx*/) override { }

  // The not_number, not_unsigned, not_suffix and not_suffix_comma forms are four context types
  // besides Lenient_group_item. A listener that wants every group item, whatever its form, needs
  // five overrides, and a sixth form added to the grammar would go unnoticed until its pair is
  // overridden too.
  virtual void enterLenient_group_item_not_number(TeradataLenientParser::Lenient_group_item_not_numberContext * /*ctx*/) override { }
  virtual void exitLenient_group_item_not_number(TeradataLenientParser::Lenient_group_item_not_numberContext * /*ctx*/) override { }

  virtual void enterLenient_group_item_not_unsigned(TeradataLenientParser::Lenient_group_item_not_unsignedContext * /*ctx*/) override { }
  virtual void exitLenient_group_item_not_unsigned(TeradataLenientParser::Lenient_group_item_not_unsignedContext * /*ctx*/) override { }

  virtual void enterLenient_group_item_not_suffix(TeradataLenientParser::Lenient_group_item_not_suffixContext * /*ctx*/) override { }
  virtual void exitLenient_group_item_not_suffix(TeradataLenientParser::Lenient_group_item_not_suffixContext * /*ctx*/) override { }

  virtual void enterLenient_group_item_not_suffix_comma(TeradataLenientParser::Lenient_group_item_not_suffix_commaContext * /*ctx*/) override { }
  virtual void exitLenient_group_item_not_suffix_comma(TeradataLenientParser::Lenient_group_item_not_suffix_commaContext * /*ctx*/) override { }

  // Attributes that are absent from the source cause no callback of their own. Set the defaults
  // when the enclosing context is entered and let the attribute callbacks replace them, so that a
  // missing attribute leaves the default rather than the value of the previous column.
  virtual void enterWidened_column_attributes(TeradataLenientParser::Widened_column_attributesContext * /*ctx*/) override { }
  virtual void exitWidened_column_attributes(TeradataLenientParser::Widened_column_attributesContext * /*ctx*/) override { }

  virtual void enterLenient_attribute(TeradataLenientParser::Lenient_attributeContext * /*ctx*/) override { }
  virtual void exitLenient_attribute(TeradataLenientParser::Lenient_attributeContext * /*ctx*/) override { }

  virtual void enterLenient_constraint_name(TeradataLenientParser::Lenient_constraint_nameContext * /*ctx*/) override { }
  virtual void exitLenient_constraint_name(TeradataLenientParser::Lenient_constraint_nameContext * /*ctx*/) override { }

  virtual void enterLenient_constraint_kind(TeradataLenientParser::Lenient_constraint_kindContext * /*ctx*/) override { }
  virtual void exitLenient_constraint_kind(TeradataLenientParser::Lenient_constraint_kindContext * /*ctx*/) override { }

  virtual void enterLenient_references(TeradataLenientParser::Lenient_referencesContext * /*ctx*/) override { }
  virtual void exitLenient_references(TeradataLenientParser::Lenient_referencesContext * /*ctx*/) override { }

  // Names found beneath a reference target are reported through the same name callbacks as names
  // elsewhere, if they use the same context types. Mark on enter that a target is open, or its
  // names may overwrite those of the table being described.
  virtual void enterLenient_reference_target(TeradataLenientParser::Lenient_reference_targetContext * /*ctx*/) override { }
  virtual void exitLenient_reference_target(TeradataLenientParser::Lenient_reference_targetContext * /*ctx*/) override { }

  virtual void enterLenient_word_not_option(TeradataLenientParser::Lenient_word_not_optionContext * /*ctx*/) override { }
  virtual void exitLenient_word_not_option(TeradataLenientParser::Lenient_word_not_optionContext * /*ctx*/) override { }

  virtual void enterLenient_word_not_with(TeradataLenientParser::Lenient_word_not_withContext * /*ctx*/) override { }
  virtual void exitLenient_word_not_with(TeradataLenientParser::Lenient_word_not_withContext * /*ctx*/) override { }

  virtual void enterLenient_storage_format(TeradataLenientParser::Lenient_storage_formatContext * /*ctx*/) override { }
  virtual void exitLenient_storage_format(TeradataLenientParser::Lenient_storage_formatContext * /*ctx*/) override { }

  // This is the widened counterpart of the Column_data_type_attribute pair near the top. The two
  // parameter types are unrelated generated classes, so a helper shared by both overrides should
  // take the text, or a base type such as antlr4::ParserRuleContext.
  virtual void enterWidened_column_data_type_attribute(TeradataLenientParser::Widened_column_data_type_attributeContext * /*ctx*/) override { }
  virtual void exitWidened_column_data_type_attribute(TeradataLenientParser::Widened_column_data_type_attributeContext * /*ctx*/) override { }

  virtual void enterWidened_character_charset(TeradataLenientParser::Widened_character_charsetContext * /*ctx*/) override { }
  virtual void exitWidened_character_charset(TeradataLenientParser::Widened_character_charsetContext * /*ctx*/) override { }

  virtual void enterWidened_server_character_set(TeradataLenientParser::Widened_server_character_setContext * /*ctx*/) override { }
  virtual void exitWidened_server_character_set(TeradataLenientParser::Widened_server_character_setContext * /*ctx*/) override { }

  virtual void enterLenient_default_first(TeradataLenientParser::Lenient_default_firstContext * /*ctx*/) override { }
  virtual void exitLenient_default_first(TeradataLenientParser::Lenient_default_firstContext * /*ctx*/) override { }

  virtual void enterLenient_default_after_literal(TeradataLenientParser::Lenient_default_after_literalContext * /*ctx*/) override { }
  virtual void exitLenient_default_after_literal(TeradataLenientParser::Lenient_default_after_literalContext * /*ctx*/) override { }

  // getText() joins the texts of the tokens below the node without changing them. It removes no
  // quotes and resolves no escapes, so a literal has to be decoded by the override before it is
  // used as a value.
  virtual void enterLenient_default_literal(TeradataLenientParser::Lenient_default_literalContext * /*ctx*/) override { }
  virtual void exitLenient_default_literal(TeradataLenientParser::Lenient_default_literalContext * /*ctx*/) override { }

  virtual void enterLenient_word_not_null(TeradataLenientParser::Lenient_word_not_nullContext * /*ctx*/) override { }
  virtual void exitLenient_word_not_null(TeradataLenientParser::Lenient_word_not_nullContext * /*ctx*/) override { }

  virtual void enterLenient_operand(TeradataLenientParser::Lenient_operandContext * /*ctx*/) override { }
  virtual void exitLenient_operand(TeradataLenientParser::Lenient_operandContext * /*ctx*/) override { }

  virtual void enterLenient_exponent(TeradataLenientParser::Lenient_exponentContext * /*ctx*/) override { }
  virtual void exitLenient_exponent(TeradataLenientParser::Lenient_exponentContext * /*ctx*/) override { }

  // Widened_string_val__unicode is reported here and String_val through its own pair later on.
  // Keep the two paths apart if their text needs different decoding, because getText() returns a
  // plain std::string that does not say which context it came from.
  virtual void enterWidened_string_val__unicode(TeradataLenientParser::Widened_string_val__unicodeContext * /*ctx*/) override { }
  virtual void exitWidened_string_val__unicode(TeradataLenientParser::Widened_string_val__unicodeContext * /*ctx*/) override { }

  virtual void enterLenient_operator(TeradataLenientParser::Lenient_operatorContext * /*ctx*/) override { }
  virtual void exitLenient_operator(TeradataLenientParser::Lenient_operatorContext * /*ctx*/) override { }

  virtual void enterLenient_trailer(TeradataLenientParser::Lenient_trailerContext * /*ctx*/) override { }
  virtual void exitLenient_trailer(TeradataLenientParser::Lenient_trailerContext * /*ctx*/) override { }

  virtual void enterWidened_indexes(TeradataLenientParser::Widened_indexesContext * /*ctx*/) override { }
  virtual void exitWidened_indexes(TeradataLenientParser::Widened_indexesContext * /*ctx*/) override { }

  virtual void enterLenient_index_items(TeradataLenientParser::Lenient_index_itemsContext * /*ctx*/) override { }
  virtual void exitLenient_index_items(TeradataLenientParser::Lenient_index_itemsContext * /*ctx*/) override { }

  virtual void enterLenient_after_strict_index(TeradataLenientParser::Lenient_after_strict_indexContext * /*ctx*/) override { }
  virtual void exitLenient_after_strict_index(TeradataLenientParser::Lenient_after_strict_indexContext * /*ctx*/) override { }

  // Start a fresh record on enter and append it to the result on exit. Appending on enter would
  // store the record before the inner callbacks have filled it, unless they go on to modify the
  // stored element itself.
  virtual void enterLenient_index_item(TeradataLenientParser::Lenient_index_itemContext * /*ctx*/) override { }
  virtual void exitLenient_index_item(TeradataLenientParser::Lenient_index_itemContext * /*ctx*/) override { }

  // Widened_index__primary and Widened_primary_index are two context types with similar names. If
  // a node of one contains a node of the other, a listener that overrides both is called twice for
  // one piece of source, so create the record in just one of them.
  virtual void enterWidened_index__primary(TeradataLenientParser::Widened_index__primaryContext * /*ctx*/) override { }
  virtual void exitWidened_index__primary(TeradataLenientParser::Widened_index__primaryContext * /*ctx*/) override { }

  virtual void enterWidened_index__secondary(TeradataLenientParser::Widened_index__secondaryContext * /*ctx*/) override { }
  virtual void exitWidened_index__secondary(TeradataLenientParser::Widened_index__secondaryContext * /*ctx*/) override { }

  virtual void enterWidened_primary_index(TeradataLenientParser::Widened_primary_indexContext * /*ctx*/) override { }
  virtual void exitWidened_primary_index(TeradataLenientParser::Widened_primary_indexContext * /*ctx*/) override { }

  virtual void enterWidened_primary_index_name(TeradataLenientParser::Widened_primary_index_nameContext * /*ctx*/) override { }
  virtual void exitWidened_primary_index_name(TeradataLenientParser::Widened_primary_index_nameContext * /*ctx*/) override { }

  // Suppose this node has two Widened_index_columnContext nodes beneath it. The calls for these
  // types are then: enter list, enter column, exit column, enter column, exit column, exit list.
  // Clearing a vector at the first call and appending in each column callback leaves two entries,
  // in source order, at the last.
  virtual void enterWidened_index_column_list(TeradataLenientParser::Widened_index_column_listContext * /*ctx*/) override { }
  virtual void exitWidened_index_column_list(TeradataLenientParser::Widened_index_column_listContext * /*ctx*/) override { }

  virtual void enterWidened_index_column(TeradataLenientParser::Widened_index_columnContext * /*ctx*/) override { }
  virtual void exitWidened_index_column(TeradataLenientParser::Widened_index_columnContext * /*ctx*/) override { }

  virtual void enterWidened_secondary_index(TeradataLenientParser::Widened_secondary_indexContext * /*ctx*/) override { }
  virtual void exitWidened_secondary_index(TeradataLenientParser::Widened_secondary_indexContext * /*ctx*/) override { }

  virtual void enterLenient_secondary_item(TeradataLenientParser::Lenient_secondary_itemContext * /*ctx*/) override { }
  virtual void exitLenient_secondary_item(TeradataLenientParser::Lenient_secondary_itemContext * /*ctx*/) override { }

  virtual void enterLenient_secondary_first(TeradataLenientParser::Lenient_secondary_firstContext * /*ctx*/) override { }
  virtual void exitLenient_secondary_first(TeradataLenientParser::Lenient_secondary_firstContext * /*ctx*/) override { }

  virtual void enterWidened_index_partitions(TeradataLenientParser::Widened_index_partitionsContext * /*ctx*/) override { }
  virtual void exitWidened_index_partitions(TeradataLenientParser::Widened_index_partitionsContext * /*ctx*/) override { }

  // Text that the lexer skips or sends to a hidden channel has no node in the tree, so getText()
  // leaves it out: if blanks are skipped, "a + b" comes back as "a+b", and two adjacent words run
  // together. To keep the original spacing, read the character stream from the start index of
  // ctx->start to the stop index of ctx->stop.
  virtual void enterLenient_partition_expression(TeradataLenientParser::Lenient_partition_expressionContext * /*ctx*/) override { }
  virtual void exitLenient_partition_expression(TeradataLenientParser::Lenient_partition_expressionContext * /*ctx*/) override { }

  virtual void enterLenient_partition_run(TeradataLenientParser::Lenient_partition_runContext * /*ctx*/) override { }
  virtual void exitLenient_partition_run(TeradataLenientParser::Lenient_partition_runContext * /*ctx*/) override { }

  virtual void enterLenient_partition_other(TeradataLenientParser::Lenient_partition_otherContext * /*ctx*/) override { }
  virtual void exitLenient_partition_other(TeradataLenientParser::Lenient_partition_otherContext * /*ctx*/) override { }

  virtual void enterComment_statement(TeradataLenientParser::Comment_statementContext * /*ctx*/) override { }
  virtual void exitComment_statement(TeradataLenientParser::Comment_statementContext * /*ctx*/) override { }

  // Names beneath this node are complete by the time of the exit callback, but not at the enter
  // callback if the listener gathers them through inner callbacks. Attach the comment text to its
  // target on exit.
  virtual void enterWidened_table_comment_statement(TeradataLenientParser::Widened_table_comment_statementContext * /*ctx*/) override { }
  virtual void exitWidened_table_comment_statement(TeradataLenientParser::Widened_table_comment_statementContext * /*ctx*/) override { }

  virtual void enterWidened_table_column_comment_statement(TeradataLenientParser::Widened_table_column_comment_statementContext * /*ctx*/) override { }
  virtual void exitWidened_table_column_comment_statement(TeradataLenientParser::Widened_table_column_comment_statementContext * /*ctx*/) override { }

  virtual void enterWidened_column_identifier(TeradataLenientParser::Widened_column_identifierContext * /*ctx*/) override { }
  virtual void exitWidened_column_identifier(TeradataLenientParser::Widened_column_identifierContext * /*ctx*/) override { }

  // When the walk starts at a ProgramContext, this is the first rule-specific callback and
  // exitProgram is the last. That makes the pair a good place to clear results at the start, so
  // that one listener object can be used for several walks, and to finish them at the end.
  virtual void enterProgram(TeradataLenientParser::ProgramContext * /*ctx*/) override { }
  virtual void exitProgram(TeradataLenientParser::ProgramContext * /*ctx*/) override { }

  virtual void enterTable_comment_statement(TeradataLenientParser::Table_comment_statementContext * /*ctx*/) override { }
  virtual void exitTable_comment_statement(TeradataLenientParser::Table_comment_statementContext * /*ctx*/) override { }

  virtual void enterTable_column_comment_statement(TeradataLenientParser::Table_column_comment_statementContext * /*ctx*/) override { }
  virtual void exitTable_column_comment_statement(TeradataLenientParser::Table_column_comment_statementContext * /*ctx*/) override { }

  virtual void enterColumn_identifier(TeradataLenientParser::Column_identifierContext * /*ctx*/) override { }
  virtual void exitColumn_identifier(TeradataLenientParser::Column_identifierContext * /*ctx*/) override { }

  // A node's position is found through ctx->start: getLine() counts from 1, while
  // getCharPositionInLine() counts from 0. Add one to the latter when a message should show both
  // in the same style.
  virtual void enterComment_val(TeradataLenientParser::Comment_valContext * /*ctx*/) override { }
  virtual void exitComment_val(TeradataLenientParser::Comment_valContext * /*ctx*/) override { }

  virtual void enterDatabase_statement(TeradataLenientParser::Database_statementContext * /*ctx*/) override { }
  virtual void exitDatabase_statement(TeradataLenientParser::Database_statementContext * /*ctx*/) override { }

  // The outcome differs with the way the listener is attached. During a walk over a finished tree,
  // the enter callback already sees all children. As a parse listener, added with
  // addParseListener, it runs before the children are matched, so they can be read no earlier than
  // the exit callback.
  virtual void enterCollect_statement(TeradataLenientParser::Collect_statementContext * /*ctx*/) override { }
  virtual void exitCollect_statement(TeradataLenientParser::Collect_statementContext * /*ctx*/) override { }

  virtual void enterCollect_sample(TeradataLenientParser::Collect_sampleContext * /*ctx*/) override { }
  virtual void exitCollect_sample(TeradataLenientParser::Collect_sampleContext * /*ctx*/) override { }

  virtual void enterMaxval_length(TeradataLenientParser::Maxval_lengthContext * /*ctx*/) override { }
  virtual void exitMaxval_length(TeradataLenientParser::Maxval_lengthContext * /*ctx*/) override { }

  virtual void enterCollect_column(TeradataLenientParser::Collect_columnContext * /*ctx*/) override { }
  virtual void exitCollect_column(TeradataLenientParser::Collect_columnContext * /*ctx*/) override { }

  virtual void enterExtend_statement(TeradataLenientParser::Extend_statementContext * /*ctx*/) override { }
  virtual void exitExtend_statement(TeradataLenientParser::Extend_statementContext * /*ctx*/) override { }

  // If key and value nodes lie beneath the pair, their callbacks have all run by exitExtend_pair.
  // Remember the key and the value in their own callbacks and store the pair here on exit; clear
  // both on enter so that a pair with a missing part does not reuse the previous one.
  virtual void enterExtend_pair(TeradataLenientParser::Extend_pairContext * /*ctx*/) override { }
  virtual void exitExtend_pair(TeradataLenientParser::Extend_pairContext * /*ctx*/) override { }

  virtual void enterExtend_key(TeradataLenientParser::Extend_keyContext * /*ctx*/) override { }
  virtual void exitExtend_key(TeradataLenientParser::Extend_keyContext * /*ctx*/) override { }

  virtual void enterExtend_val(TeradataLenientParser::Extend_valContext * /*ctx*/) override { }
  virtual void exitExtend_val(TeradataLenientParser::Extend_valContext * /*ctx*/) override { }

  virtual void enterTable_kind(TeradataLenientParser::Table_kindContext * /*ctx*/) override { }
  virtual void exitTable_kind(TeradataLenientParser::Table_kindContext * /*ctx*/) override { }

  // Table_kind_volatile and Table_kind_global_temporary have callbacks apart from Table_kind. The
  // call itself tells which kind of node was met, so an override can record the kind without
  // comparing any text.
  virtual void enterTable_kind_volatile(TeradataLenientParser::Table_kind_volatileContext * /*ctx*/) override { }
  virtual void exitTable_kind_volatile(TeradataLenientParser::Table_kind_volatileContext * /*ctx*/) override { }

  virtual void enterTable_kind_global_temporary(TeradataLenientParser::Table_kind_global_temporaryContext * /*ctx*/) override { }
  virtual void exitTable_kind_global_temporary(TeradataLenientParser::Table_kind_global_temporaryContext * /*ctx*/) override { }

  // Token text keeps the spelling found in the character stream. If input may mix upper and lower
  // case, compare token types or normalise the text first, since "SET" and "set" are different
  // strings.
  virtual void enterSet_multiset(TeradataLenientParser::Set_multisetContext * /*ctx*/) override { }
  virtual void exitSet_multiset(TeradataLenientParser::Set_multisetContext * /*ctx*/) override { }

  virtual void enterTable_identifier(TeradataLenientParser::Table_identifierContext * /*ctx*/) override { }
  virtual void exitTable_identifier(TeradataLenientParser::Table_identifierContext * /*ctx*/) override { }

  virtual void enterTable_options(TeradataLenientParser::Table_optionsContext * /*ctx*/) override { }
  virtual void exitTable_options(TeradataLenientParser::Table_optionsContext * /*ctx*/) override { }

  // This context type and the other Cto_ types each get a separate pair, while Table_option has
  // one as well. If such a node lies beneath a Table_option node, both sets fire, so take the
  // option's text in one of the two places to avoid recording it twice.
  virtual void enterCto_mergeblockratio(TeradataLenientParser::Cto_mergeblockratioContext * /*ctx*/) override { }
  virtual void exitCto_mergeblockratio(TeradataLenientParser::Cto_mergeblockratioContext * /*ctx*/) override { }

  virtual void enterCto_datablocksize(TeradataLenientParser::Cto_datablocksizeContext * /*ctx*/) override { }
  virtual void exitCto_datablocksize(TeradataLenientParser::Cto_datablocksizeContext * /*ctx*/) override { }

  virtual void enterCto_blockcompression(TeradataLenientParser::Cto_blockcompressionContext * /*ctx*/) override { }
  virtual void exitCto_blockcompression(TeradataLenientParser::Cto_blockcompressionContext * /*ctx*/) override { }

  virtual void enterCto_isolated_loading(TeradataLenientParser::Cto_isolated_loadingContext * /*ctx*/) override { }
  virtual void exitCto_isolated_loading(TeradataLenientParser::Cto_isolated_loadingContext * /*ctx*/) override { }

  virtual void enterString_val(TeradataLenientParser::String_valContext * /*ctx*/) override { }
  virtual void exitString_val(TeradataLenientParser::String_valContext * /*ctx*/) override { }

  // Brackets inside brackets give nested calls if the inner ones use this context type too.
  // getText() on the outermost node already includes the text of the inner ones, so collecting it
  // at every level would duplicate the inner parts. Collect it when the depth returns to 0.
  virtual void enterBalanced_brackets(TeradataLenientParser::Balanced_bracketsContext * /*ctx*/) override { }
  virtual void exitBalanced_brackets(TeradataLenientParser::Balanced_bracketsContext * /*ctx*/) override { }

  virtual void enterNo_brackets(TeradataLenientParser::No_bracketsContext * /*ctx*/) override { }
  virtual void exitNo_brackets(TeradataLenientParser::No_bracketsContext * /*ctx*/) override { }

  virtual void enterColumn_list(TeradataLenientParser::Column_listContext * /*ctx*/) override { }
  virtual void exitColumn_list(TeradataLenientParser::Column_listContext * /*ctx*/) override { }

  virtual void enterColumn_or_ext(TeradataLenientParser::Column_or_extContext * /*ctx*/) override { }
  virtual void exitColumn_or_ext(TeradataLenientParser::Column_or_extContext * /*ctx*/) override { }

  // ColumnContext, Regular_columnContext and Derived_columnContext are reported separately. Where
  // one of the latter two lies beneath a ColumnContext, enterColumn comes first, so it can prepare
  // the shared record that the more specific callback then fills in.
  virtual void enterColumn(TeradataLenientParser::ColumnContext * /*ctx*/) override { }
  virtual void exitColumn(TeradataLenientParser::ColumnContext * /*ctx*/) override { }

  virtual void enterRegular_column(TeradataLenientParser::Regular_columnContext * /*ctx*/) override { }
  virtual void exitRegular_column(TeradataLenientParser::Regular_columnContext * /*ctx*/) override { }

  virtual void enterDerived_column(TeradataLenientParser::Derived_columnContext * /*ctx*/) override { }
  virtual void exitDerived_column(TeradataLenientParser::Derived_columnContext * /*ctx*/) override { }

  virtual void enterDerived_transactiontime(TeradataLenientParser::Derived_transactiontimeContext * /*ctx*/) override { }
  virtual void exitDerived_transactiontime(TeradataLenientParser::Derived_transactiontimeContext * /*ctx*/) override { }

  virtual void enterDerived_validtime(TeradataLenientParser::Derived_validtimeContext * /*ctx*/) override { }
  virtual void exitDerived_validtime(TeradataLenientParser::Derived_validtimeContext * /*ctx*/) override { }

  virtual void enterColumn_attributes(TeradataLenientParser::Column_attributesContext * /*ctx*/) override { }
  virtual void exitColumn_attributes(TeradataLenientParser::Column_attributesContext * /*ctx*/) override { }

  virtual void enterStorage_format(TeradataLenientParser::Storage_formatContext * /*ctx*/) override { }
  virtual void exitStorage_format(TeradataLenientParser::Storage_formatContext * /*ctx*/) override { }

  virtual void enterNullable_attr(TeradataLenientParser::Nullable_attrContext * /*ctx*/) override { }
  virtual void exitNullable_attr(TeradataLenientParser::Nullable_attrContext * /*ctx*/) override { }

  // The callback passes a node, not a boolean. That the call happens tells that such a node
  // exists, and what it means for the column has to be read from its tokens or its parent.
  virtual void enterIs_mandatory(TeradataLenientParser::Is_mandatoryContext * /*ctx*/) override { }
  virtual void exitIs_mandatory(TeradataLenientParser::Is_mandatoryContext * /*ctx*/) override { }

  virtual void enterUppercase_attr(TeradataLenientParser::Uppercase_attrContext * /*ctx*/) override { }
  virtual void exitUppercase_attr(TeradataLenientParser::Uppercase_attrContext * /*ctx*/) override { }

  virtual void enterCasespecific_attr(TeradataLenientParser::Casespecific_attrContext * /*ctx*/) override { }
  virtual void exitCasespecific_attr(TeradataLenientParser::Casespecific_attrContext * /*ctx*/) override { }

  virtual void enterDefault_attr(TeradataLenientParser::Default_attrContext * /*ctx*/) override { }
  virtual void exitDefault_attr(TeradataLenientParser::Default_attrContext * /*ctx*/) override { }

  virtual void enterCompression_attr(TeradataLenientParser::Compression_attrContext * /*ctx*/) override { }
  virtual void exitCompression_attr(TeradataLenientParser::Compression_attrContext * /*ctx*/) override { }

  // This callback runs once for each Compression_valContext, so a list of values arrives as
  // several calls. Append on each call and clear the list in the enclosing context's enter, not
  // here, or only the last value would remain.
  virtual void enterCompression_val(TeradataLenientParser::Compression_valContext * /*ctx*/) override { }
  virtual void exitCompression_val(TeradataLenientParser::Compression_valContext * /*ctx*/) override { }

  virtual void enterLiteral_date(TeradataLenientParser::Literal_dateContext * /*ctx*/) override { }
  virtual void exitLiteral_date(TeradataLenientParser::Literal_dateContext * /*ctx*/) override { }

  virtual void enterLiteral_timestamp(TeradataLenientParser::Literal_timestampContext * /*ctx*/) override { }
  virtual void exitLiteral_timestamp(TeradataLenientParser::Literal_timestampContext * /*ctx*/) override { }

  virtual void enterRaw_scale_and_precision(TeradataLenientParser::Raw_scale_and_precisionContext * /*ctx*/) override { }
  virtual void exitRaw_scale_and_precision(TeradataLenientParser::Raw_scale_and_precisionContext * /*ctx*/) override { }

  virtual void enterRaw_scale(TeradataLenientParser::Raw_scaleContext * /*ctx*/) override { }
  virtual void exitRaw_scale(TeradataLenientParser::Raw_scaleContext * /*ctx*/) override { }

  // Scale and precision values are reported by separate callbacks with nothing linking the two.
  // Keep both in the record of the type being built and mark each as unset on its enter, so that a
  // precision from an earlier type is not combined with a scale from this one.
  virtual void enterScale(TeradataLenientParser::ScaleContext * /*ctx*/) override { }
  virtual void exitScale(TeradataLenientParser::ScaleContext * /*ctx*/) override { }

  virtual void enterPrecision(TeradataLenientParser::PrecisionContext * /*ctx*/) override { }
  virtual void exitPrecision(TeradataLenientParser::PrecisionContext * /*ctx*/) override { }

  // Data_type, Data_type_simple and the specific type contexts below each have their own pair. A
  // general exitData_type runs after the callbacks of all nodes beneath it, which suits a final
  // step; work in enterData_type runs before them and can be overwritten by them.
  virtual void enterData_type(TeradataLenientParser::Data_typeContext * /*ctx*/) override { }
  virtual void exitData_type(TeradataLenientParser::Data_typeContext * /*ctx*/) override { }

  virtual void enterJson_data_type(TeradataLenientParser::Json_data_typeContext * /*ctx*/) override { }
  virtual void exitJson_data_type(TeradataLenientParser::Json_data_typeContext * /*ctx*/) override { }

  virtual void enterInline_length(TeradataLenientParser::Inline_lengthContext * /*ctx*/) override { }
  virtual void exitInline_length(TeradataLenientParser::Inline_lengthContext * /*ctx*/) override { }

  virtual void enterData_type_simple(TeradataLenientParser::Data_type_simpleContext * /*ctx*/) override { }
  virtual void exitData_type_simple(TeradataLenientParser::Data_type_simpleContext * /*ctx*/) override { }

  virtual void enterNumeric_data_type(TeradataLenientParser::Numeric_data_typeContext * /*ctx*/) override { }
  virtual void exitNumeric_data_type(TeradataLenientParser::Numeric_data_typeContext * /*ctx*/) override { }

  virtual void enterCharacter_data_type(TeradataLenientParser::Character_data_typeContext * /*ctx*/) override { }
  virtual void exitCharacter_data_type(TeradataLenientParser::Character_data_typeContext * /*ctx*/) override { }

  // A derived override does not need to call this base version, as it does nothing. That changes
  // if another class with real handling is placed between this one and the listener, because its
  // version then has to be called explicitly.
  virtual void enterCharacter_data_type_base(TeradataLenientParser::Character_data_type_baseContext * /*ctx*/) override { }
  virtual void exitCharacter_data_type_base(TeradataLenientParser::Character_data_type_baseContext * /*ctx*/) override { }

  virtual void enterCharacter_charset(TeradataLenientParser::Character_charsetContext * /*ctx*/) override { }
  virtual void exitCharacter_charset(TeradataLenientParser::Character_charsetContext * /*ctx*/) override { }

  virtual void enterServer_character_set(TeradataLenientParser::Server_character_setContext * /*ctx*/) override { }
  virtual void exitServer_character_set(TeradataLenientParser::Server_character_setContext * /*ctx*/) override { }

  virtual void enterClob_data_type(TeradataLenientParser::Clob_data_typeContext * /*ctx*/) override { }
  virtual void exitClob_data_type(TeradataLenientParser::Clob_data_typeContext * /*ctx*/) override { }

  // Text taken from a type context includes that of the nodes beneath it, such as a length. To get
  // the bare type name, read the base context or the wanted token rather than trimming the text of
  // the outer node.
  virtual void enterClob_data_type_base(TeradataLenientParser::Clob_data_type_baseContext * /*ctx*/) override { }
  virtual void exitClob_data_type_base(TeradataLenientParser::Clob_data_type_baseContext * /*ctx*/) override { }

  virtual void enterBlob_data_type(TeradataLenientParser::Blob_data_typeContext * /*ctx*/) override { }
  virtual void exitBlob_data_type(TeradataLenientParser::Blob_data_typeContext * /*ctx*/) override { }

  virtual void enterByte_data_type(TeradataLenientParser::Byte_data_typeContext * /*ctx*/) override { }
  virtual void exitByte_data_type(TeradataLenientParser::Byte_data_typeContext * /*ctx*/) override { }

  virtual void enterDate_data_type(TeradataLenientParser::Date_data_typeContext * /*ctx*/) override { }
  virtual void exitDate_data_type(TeradataLenientParser::Date_data_typeContext * /*ctx*/) override { }

  virtual void enterTimestamp_data_type(TeradataLenientParser::Timestamp_data_typeContext * /*ctx*/) override { }
  virtual void exitTimestamp_data_type(TeradataLenientParser::Timestamp_data_typeContext * /*ctx*/) override { }

  virtual void enterTime_data_type(TeradataLenientParser::Time_data_typeContext * /*ctx*/) override { }
  virtual void exitTime_data_type(TeradataLenientParser::Time_data_typeContext * /*ctx*/) override { }

  virtual void enterInterval_data_type(TeradataLenientParser::Interval_data_typeContext * /*ctx*/) override { }
  virtual void exitInterval_data_type(TeradataLenientParser::Interval_data_typeContext * /*ctx*/) override { }

  // When a type node contains further type nodes, the inner ones trigger their own callbacks
  // before exitPeriod_data_type. A listener that records a column's type from whichever callback
  // comes along should note that it is inside this context, or the inner type may replace the
  // outer one.
  virtual void enterPeriod_data_type(TeradataLenientParser::Period_data_typeContext * /*ctx*/) override { }
  virtual void exitPeriod_data_type(TeradataLenientParser::Period_data_typeContext * /*ctx*/) override { }

  // IndexesContext and IndexContext differ by two letters, and so do their callbacks. Use the pair
  // for Indexes for work on the collection and the pair for Index for one entry; resetting the
  // collection in enterIndex would drop all entries before the current one.
  virtual void enterIndexes(TeradataLenientParser::IndexesContext * /*ctx*/) override { }
  virtual void exitIndexes(TeradataLenientParser::IndexesContext * /*ctx*/) override { }

  virtual void enterIndex(TeradataLenientParser::IndexContext * /*ctx*/) override { }
  virtual void exitIndex(TeradataLenientParser::IndexContext * /*ctx*/) override { }

  virtual void enterPrimary_index(TeradataLenientParser::Primary_indexContext * /*ctx*/) override { }
  virtual void exitPrimary_index(TeradataLenientParser::Primary_indexContext * /*ctx*/) override { }

  virtual void enterUpi_index(TeradataLenientParser::Upi_indexContext * /*ctx*/) override { }
  virtual void exitUpi_index(TeradataLenientParser::Upi_indexContext * /*ctx*/) override { }

  virtual void enterSecondary_index(TeradataLenientParser::Secondary_indexContext * /*ctx*/) override { }
  virtual void exitSecondary_index(TeradataLenientParser::Secondary_indexContext * /*ctx*/) override { }

  virtual void enterIndex_ordering_clause(TeradataLenientParser::Index_ordering_clauseContext * /*ctx*/) override { }
  virtual void exitIndex_ordering_clause(TeradataLenientParser::Index_ordering_clauseContext * /*ctx*/) override { }

  virtual void enterIndex_partitions(TeradataLenientParser::Index_partitionsContext * /*ctx*/) override { }
  virtual void exitIndex_partitions(TeradataLenientParser::Index_partitionsContext * /*ctx*/) override { }

  // The names inside this list and those inside Index_oder_column_list may use the same column
  // callback. Record on enter which list is open, so that the column callback can append to the
  // right one, and clear the mark on exit.
  virtual void enterIndex_column_list(TeradataLenientParser::Index_column_listContext * /*ctx*/) override { }
  virtual void exitIndex_column_list(TeradataLenientParser::Index_column_listContext * /*ctx*/) override { }

  virtual void enterIndex_oder_column_list(TeradataLenientParser::Index_oder_column_listContext * /*ctx*/) override { }
  virtual void exitIndex_oder_column_list(TeradataLenientParser::Index_oder_column_listContext * /*ctx*/) override { }

  // A node that comes late in the source is reported late in the walk. Information taken here is
  // not yet available to the callbacks of contexts before it, so decisions that depend on it have
  // to wait for the exit of an enclosing context.
  virtual void enterFooter_volatile_rows(TeradataLenientParser::Footer_volatile_rowsContext * /*ctx*/) override { }
  virtual void exitFooter_volatile_rows(TeradataLenientParser::Footer_volatile_rowsContext * /*ctx*/) override { }


  // This runs for each rule context just before its specific enter callback. For a ColumnContext
  // the order is enterEveryRule, enterColumn, the children, exitColumn, exitEveryRule.
  // ctx->getRuleIndex() identifies the rule, which suits tracing or depth counting without
  // overriding every pair.
  virtual void enterEveryRule(antlr4::ParserRuleContext * /*ctx*/) override { }
  // This runs just after the specific exit callback, mirroring the enter order. A depth counter
  // raised in enterEveryRule and lowered here therefore has the same value in both specific
  // callbacks of one context.
  virtual void exitEveryRule(antlr4::ParserRuleContext * /*ctx*/) override { }
  // Called for a leaf that holds a matched token, between the enter and exit of the contexts
  // around it. node->getSymbol() gives the token with its type and position, and node->parent
  // gives the context it belongs to.
  virtual void visitTerminal(antlr4::tree::TerminalNode * /*node*/) override { }
  // Called in place of visitTerminal, not in addition to it, for a leaf made during error
  // recovery. In a finished tree such a leaf may also stand for a token the parser made up for a
  // missing one, so its text need not occur in the input. Override this to notice damaged input
  // during a walk.
  virtual void visitErrorNode(antlr4::tree::ErrorNode * /*node*/) override { }

};

}  // namespace tdlenient
