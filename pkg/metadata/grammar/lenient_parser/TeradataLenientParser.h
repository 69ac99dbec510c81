
// Generated from TeradataLenient.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"


namespace tdlenient {


// Turns a stream of Teradata SQL tokens into a parse tree, with one parsing method and one nested
// context class for a grammar rule. A caller passes in a token stream, calls a start method such
// as lenient_statement() or program(), then reads the returned context through its accessors or
// walks it with a listener. Rules such as column_list() stand beside widened_ and lenient_
// counterparts with looser contents. The prediction tables are static and shared between parser
// instances, while the input position and the tree nodes belong to one instance, and the nodes die
// with it.
class  TeradataLenientParser : public antlr4::Parser {
public:
  // Token types start at 1 because ANTLR keeps 0 for an invalid token, and EOF is a constant of
  // the runtime, not an entry here. T__0 to T__5 stand for literals written inline in parser
  // rules. ANTLR makes no accessor for such tokens, so a tree reader finds them through a node's
  // children list. The lexer feeding this parser must use the same numbers, since tokens are
  // matched by integer type alone.
  enum {
    // The KW_ types run from KW_AFTER = 7 to KW_ZONE = 152, which makes 146 keywords. The same
    // number is the index into the vocabulary's name tables and appears as a transition label in
    // the serialized ATN, so a type can't be inserted or moved by hand: the enum, the tables and
    // the lexer have to be produced together from the grammar.
    T__0 = 1, T__1 = 2, T__2 = 3, T__3 = 4, T__4 = 5, T__5 = 6, KW_AFTER = 7, 
    KW_ALL = 8, KW_ALWAYS = 9, KW_AND = 10, KW_AS = 11, KW_AUTO = 12, KW_AUTOTEMP = 13, 
    KW_BEFORE = 14, KW_BIGINT = 15, KW_BINARY = 16, KW_BLOB = 17, KW_BLOCKCOMPRESSION = 18, 
    KW_BLOCKCOMPRESSIONALGORITHM = 19, KW_BLOCKCOMPRESSIONLEVEL = 20, KW_BSON = 21, 
    KW_BY = 22, KW_BYTE = 23, KW_BYTEINT = 24, KW_BYTES = 25, KW_CASE_N = 26, 
    KW_CASESPECIFIC = 27, KW_CHAR = 28, KW_CHARACTER = 29, KW_CHECKSUM = 30, 
    KW_CLOB = 31, KW_COLLECT = 32, KW_COLOCATE = 33, KW_COLUMN = 34, KW_COMMENT = 35, 
    KW_COMMIT = 36, KW_COMPRESS = 37, KW_CONCURRENT = 38, KW_CREATE = 39, 
    KW_CS = 40, KW_DATABASE = 41, KW_DATABLOCKSIZE = 42, KW_DATE = 43, KW_DAY = 44, 
    KW_DEC = 45, KW_DECIMAL = 46, KW_DEFAULT = 47, KW_DELETE = 48, KW_DOUBLE = 49, 
    KW_DUAL = 50, KW_ELZS_H = 51, KW_FALLBACK = 52, KW_FALSE = 53, KW_FLOAT = 54, 
    KW_FOR = 55, KW_FORMAT = 56, KW_FREESPACE = 57, KW_GLOBAL = 58, KW_GRAPHIC = 59, 
    KW_HASH = 60, KW_HOUR = 61, KW_IDENTITY = 62, KW_INDEX = 63, KW_INLINE = 64, 
    KW_INSERT = 65, KW_INT = 66, KW_INTEGER = 67, KW_INTERVAL = 68, KW_IS = 69, 
    KW_ISOLATED = 70, KW_JOURNAL = 71, KW_JSON = 72, KW_KANJI1 = 73, KW_KANJISJIS = 74, 
    KW_KBYTES = 75, KW_KILOBYTES = 76, KW_LARGE = 77, KW_LATIN = 78, KW_LENGTH = 79, 
    KW_LOAD = 80, KW_LOADING = 81, KW_LOCAL = 82, KW_LOG = 83, KW_LONG = 84, 
    KW_MANUAL = 85, KW_MAP = 86, KW_MAXIMUM = 87, KW_MAXVALUELENGTH = 88, 
    KW_MERGEBLOCKRATIO = 89, KW_MINIMUM = 90, KW_MINUTE = 91, KW_MONTH = 92, 
    KW_MULTISET = 93, KW_NAMED = 94, KW_NEVER = 95, KW_NO = 96, KW_NONE = 97, 
    KW_NONTEMPORAL = 98, KW_NOT = 99, KW_NULL = 100, KW_NUMBER = 101, KW_NUMERIC = 102, 
    KW_OBJECT = 103, KW_OFF = 104, KW_ON = 105, KW_OR = 106, KW_ORDER = 107, 
    KW_PARTITION = 108, KW_PERCENT = 109, KW_PERIOD = 110, KW_PRECISION = 111, 
    KW_PRESERVE = 112, KW_PRIMARY = 113, KW_PROTECTION = 114, KW_RANGE_N = 115, 
    KW_REAL = 116, KW_ROWS = 117, KW_SAMPLE = 118, KW_SYSUDTLIB = 119, KW_SECOND = 120, 
    KW_SET = 121, KW_SMALLINT = 122, KW_STATISTICS = 123, KW_STATS = 124, 
    KW_STORAGE = 125, KW_SUMMARY = 126, KW_TABLE = 127, KW_TEMPORARY = 128, 
    KW_TIME = 129, KW_TIMESTAMP = 130, KW_TITLE = 131, KW_TO = 132, KW_TRANSACTIONTIME = 133, 
    KW_TRUE = 134, KW_UBJSON = 135, KW_UC = 136, KW_UESCAPE = 137, KW_UNICODE = 138, 
    KW_UNIQUE = 139, KW_UPPERCASE = 140, KW_USING = 141, KW_VALIDTIME = 142, 
    KW_VALUES = 143, KW_VARBYTE = 144, KW_VARCHAR = 145, KW_VARGRAPHIC = 146, 
    KW_VARYING = 147, KW_VOLATILE = 148, KW_WITH = 149, KW_YEAR = 150, KW_ZLIB = 151, 
    // UNSIGNED_INT, INT, FLOAT and DIGIT are separate types, so a rule that names UNSIGNED_INT
    // alone, such as scale, doesn't match a token lexed as INT. Several context classes also
    // declare accessors called INT() or FLOAT(). Inside those classes the bare name means the
    // method, and the constant has to be written as TeradataLenientParser::INT.
    KW_ZONE = 152, PIPE = 153, AMPERSAND = 154, IDENTIFIER = 155, LEX_STRING = 156, 
    UNSIGNED_INT = 157, INT = 158, FLOAT = 159, DIGIT = 160, LESS = 161, 
    GREATER = 162, EQUALS = 163, EXTEND_START = 164, LINE_EXTEND_START = 165, 
    EXTEND_END = 166, LINE_COMMENT = 167, C_LIKE_COMMENT = 168, EMPTY_COMMENT = 169, 
    SIGN = 170, EXTEND_IDENTIFIER = 171, EOL = 172, WS = 173, LENIENT_OTHER = 174, 
    LENIENT_SUFFIX = 175, LENIENT_EXP_MARK = 176, LENIENT_EXP = 177, LENIENT_STAR = 178, 
    // The 20 LW_ types, 179 to 198, are words that play a special part in some rules and can still
    // serve as names, because lenient_identifier lists all 20 beside IDENTIFIER. A word that gets
    // a new LW_ type without being added to that rule stops working as a table or column name,
    // since the lexer no longer reports it as IDENTIFIER.
    LW_AMP = 179, LW_BETWEEN = 180, LW_CHECK = 181, LW_CONSTRAINT = 182, 
    LW_CURRENT = 183, LW_DECOMPRESS = 184, LW_ERROR = 185, LW_FOREIGN = 186, 
    LW_GENERATED = 187, LW_KEY = 188, LW_NONSEQUENCED = 189, LW_OPTION = 190, 
    LW_QUEUE = 191, LW_REFERENCES = 192, LW_ROW = 193, LW_SCHEMA = 194, 
    LW_SEQUENCED = 195, LW_EXISTS = 196, LW_IF = 197, LW_REPLACE = 198
  };

  // Rule indexes run from 0 to 188, so the grammar has 189 rules, numbered in the order they stand
  // in it. getRuleIndex() of a context returns the matching constant, and getRuleNames() is
  // indexed by it. Code that stores these numbers outside the process breaks when a rule is added
  // in the middle, because the later rules all shift by one; store the rule name instead.
  enum {
    RuleLenient_statement = 0, RuleLenient_word = 1, RuleLenient_nonword = 2, 
    RuleLenient_identifier = 3, RuleTable_name = 4, RuleDatabase_name = 5, 
    RuleColumn_name = 6, RulePeriod_from = 7, RulePeriod_to = 8, RulePrimary_index_name = 9, 
    RuleIndex_name = 10, RuleIndex_column = 11, RuleTable_option = 12, RuleColumn_data_type_attribute = 13, 
    RuleLenient_group = 14, RuleCreate_statement = 15, RuleLenient_table_modifier = 16, 
    RuleWidened_table_identifier = 17, RuleWidened_database_name = 18, RuleWidened_table_name = 19, 
    RuleWidened_table_options = 20, RuleLenient_any_option = 21, RuleLenient_option_word = 22, 
    RuleWidened_column_list = 23, RuleLenient_column_run = 24, RuleLenient_column_item = 25, 
    RuleLenient_word_item = 26, RuleWidened_column_or_ext__annotation = 27, 
    RuleWidened_column_or_ext = 28, RuleLenient_table_constraint = 29, RuleLenient_item_rest = 30, 
    RuleWidened_column = 31, RuleWidened_derived_column = 32, RuleWidened_column_name = 33, 
    RuleWidened_period_from = 34, RuleWidened_period_to = 35, RuleWidened_regular_column = 36, 
    RuleWidened_column_name__not_period = 37, RuleWidened_column_name__period = 38, 
    RuleLenient_data_type = 39, RuleWidened_data_type = 40, RuleLenient_data_type_not_for = 41, 
    RuleWidened_data_type__not_for = 42, RuleWidened_data_type_simple__not_for = 43, 
    RuleWidened_clob_data_type = 44, RuleWidened_clob_data_type_base = 45, 
    RuleWidened_character_data_type = 46, RuleWidened_character_data_type_base = 47, 
    RuleWidened_json_data_type = 48, RuleWidened_data_type_simple = 49, 
    RuleLenient_type_rest = 50, RuleLenient_type_part = 51, RuleLenient_first_scale = 52, 
    RuleLenient_type_part_after_scale = 53, RuleLenient_type_word = 54, 
    RuleWidened_raw_scale = 55, RuleWidened_raw_scale__precision = 56, RuleWidened_raw_scale__star = 57, 
    RuleWidened_raw_scale_and_precision = 58, RuleWidened_raw_scale_and_precision__star = 59, 
    RuleWidened_scale = 60, RuleWidened_precision = 61, RuleLenient_type_group = 62, 
    RuleLenient_after_comma = 63, RuleLenient_number = 64, RuleLenient_group_item = 65, 
    RuleLenient_group_item_not_number = 66, RuleLenient_group_item_not_unsigned = 67, 
    RuleLenient_group_item_not_suffix = 68, RuleLenient_group_item_not_suffix_comma = 69, 
    RuleWidened_column_attributes = 70, RuleLenient_attribute = 71, RuleLenient_constraint_name = 72, 
    RuleLenient_constraint_kind = 73, RuleLenient_references = 74, RuleLenient_reference_target = 75, 
    RuleLenient_word_not_option = 76, RuleLenient_word_not_with = 77, RuleLenient_storage_format = 78, 
    RuleWidened_column_data_type_attribute = 79, RuleWidened_character_charset = 80, 
    RuleWidened_server_character_set = 81, RuleLenient_default_first = 82, 
    RuleLenient_default_after_literal = 83, RuleLenient_default_literal = 84, 
    RuleLenient_word_not_null = 85, RuleLenient_operand = 86, RuleLenient_exponent = 87, 
    RuleWidened_string_val__unicode = 88, RuleLenient_operator = 89, RuleLenient_trailer = 90, 
    RuleWidened_indexes = 91, RuleLenient_index_items = 92, RuleLenient_after_strict_index = 93, 
    RuleLenient_index_item = 94, RuleWidened_index__primary = 95, RuleWidened_index__secondary = 96, 
    RuleWidened_primary_index = 97, RuleWidened_primary_index_name = 98, 
    RuleWidened_index_column_list = 99, RuleWidened_index_column = 100, 
    RuleWidened_secondary_index = 101, RuleLenient_secondary_item = 102, 
    RuleLenient_secondary_first = 103, RuleWidened_index_partitions = 104, 
    RuleLenient_partition_expression = 105, RuleLenient_partition_run = 106, 
    RuleLenient_partition_other = 107, RuleComment_statement = 108, RuleWidened_table_comment_statement = 109, 
    RuleWidened_table_column_comment_statement = 110, RuleWidened_column_identifier = 111, 
    // From RuleProgram = 112 to 188 the names carry neither prefix, while the lenient_ and
    // widened_ rules sit below 112. Many constructs therefore have two numbers, for example
    // RuleIndexes = 179 and RuleWidened_indexes = 91. Code that switches on the rule index has to
    // handle both members of such a pair if it wants to see the construct in either form.
    RuleProgram = 112, RuleTable_comment_statement = 113, RuleTable_column_comment_statement = 114, 
    RuleColumn_identifier = 115, RuleComment_val = 116, RuleDatabase_statement = 117, 
    RuleCollect_statement = 118, RuleCollect_sample = 119, RuleMaxval_length = 120, 
    RuleCollect_column = 121, RuleExtend_statement = 122, RuleExtend_pair = 123, 
    RuleExtend_key = 124, RuleExtend_val = 125, RuleTable_kind = 126, RuleTable_kind_volatile = 127, 
    RuleTable_kind_global_temporary = 128, RuleSet_multiset = 129, RuleTable_identifier = 130, 
    RuleTable_options = 131, RuleCto_mergeblockratio = 132, RuleCto_datablocksize = 133, 
    RuleCto_blockcompression = 134, RuleCto_isolated_loading = 135, RuleString_val = 136, 
    RuleBalanced_brackets = 137, RuleNo_brackets = 138, RuleColumn_list = 139, 
    RuleColumn_or_ext = 140, RuleColumn = 141, RuleRegular_column = 142, 
    RuleDerived_column = 143, RuleDerived_transactiontime = 144, RuleDerived_validtime = 145, 
    RuleColumn_attributes = 146, RuleStorage_format = 147, RuleNullable_attr = 148, 
    RuleIs_mandatory = 149, RuleUppercase_attr = 150, RuleCasespecific_attr = 151, 
    RuleDefault_attr = 152, RuleCompression_attr = 153, RuleCompression_val = 154, 
    RuleLiteral_date = 155, RuleLiteral_timestamp = 156, RuleRaw_scale_and_precision = 157, 
    RuleRaw_scale = 158, RuleScale = 159, RulePrecision = 160, RuleData_type = 161, 
    RuleJson_data_type = 162, RuleInline_length = 163, RuleData_type_simple = 164, 
    RuleNumeric_data_type = 165, RuleCharacter_data_type = 166, RuleCharacter_data_type_base = 167, 
    RuleCharacter_charset = 168, RuleServer_character_set = 169, RuleClob_data_type = 170, 
    RuleClob_data_type_base = 171, RuleBlob_data_type = 172, RuleByte_data_type = 173, 
    RuleDate_data_type = 174, RuleTimestamp_data_type = 175, RuleTime_data_type = 176, 
    RuleInterval_data_type = 177, RulePeriod_data_type = 178, RuleIndexes = 179, 
    RuleIndex = 180, RulePrimary_index = 181, RuleUpi_index = 182, RuleSecondary_index = 183, 
    RuleIndex_ordering_clause = 184, RuleIndex_partitions = 185, RuleIndex_column_list = 186, 
    RuleIndex_oder_column_list = 187, RuleFooter_volatile_rows = 188
  };

  // The parser keeps the raw stream pointer and takes no ownership. The stream, with the lexer and
  // character input behind it, must outlive both the parser and the use of the tree, because
  // terminal nodes point at tokens held by the stream. The ATN and DFA tables are static, so
  // making another parser doesn't decode the grammar again.
  TeradataLenientParser(antlr4::TokenStream *input);
  // Destroying the parser also frees the contexts it created, since the runtime's base class
  // tracks them on behalf of the tree. A context or terminal pointer kept past this moment
  // dangles, so copy the text or names you need first. Calling reset() or setting another token
  // stream frees the earlier tree in the same way.
  ~TeradataLenientParser();

  virtual std::string getGrammarFileName() const override;
  // Hands out the one ATN shared by the parser instances. The runtime reads it to work out which
  // tokens could come next, both for prediction and for the expected-token list in error messages.
  // It describes this grammar's rule and token numbers, so it is of no use with another parser's
  // constants.
  virtual const antlr4::atn::ATN& getATN() const override { return _atn; };
  virtual const std::vector<std::string>& getTokenNames() const override { return _tokenNames; }; // deprecated: use vocabulary instead.
  // The position in the returned vector is the rule index: element 112 is the name of program.
  // Runtime helpers that print trees or the rule invocation stack use this table to turn indexes
  // into readable names, so its length and order have to follow the rule enum.
  virtual const std::vector<std::string>& getRuleNames() const override;
  // Maps a token type to its literal text or symbolic name, mainly for error messages. The
  // reference is to a static object shared by the parser instances, and it isn't const, so a
  // caller that assigned to it would change the names seen by the others.
  virtual antlr4::dfa::Vocabulary& getVocabulary() const override;


  // The context classes are declared before their bodies because they refer to each other ahead of
  // definition, and some refer to themselves. Create_statementContext, for instance, returns
  // pointers to Widened_column_listContext, which is defined further down. An incomplete type is
  // enough for a pointer in a declaration, so the classes can keep the grammar's order.
  class Lenient_statementContext;
  class Lenient_wordContext;
  class Lenient_nonwordContext;
  class Lenient_identifierContext;
  class Table_nameContext;
  class Database_nameContext;
  class Column_nameContext;
  class Period_fromContext;
  class Period_toContext;
  class Primary_index_nameContext;
  class Index_nameContext;
  class Index_columnContext;
  class Table_optionContext;
  class Column_data_type_attributeContext;
  class Lenient_groupContext;
  class Create_statementContext;
  class Lenient_table_modifierContext;
  class Widened_table_identifierContext;
  class Widened_database_nameContext;
  class Widened_table_nameContext;
  class Widened_table_optionsContext;
  class Lenient_any_optionContext;
  class Lenient_option_wordContext;
  class Widened_column_listContext;
  class Lenient_column_runContext;
  class Lenient_column_itemContext;
  class Lenient_word_itemContext;
  class Widened_column_or_ext__annotationContext;
  class Widened_column_or_extContext;
  class Lenient_table_constraintContext;
  class Lenient_item_restContext;
  class Widened_columnContext;
  class Widened_derived_columnContext;
  class Widened_column_nameContext;
  class Widened_period_fromContext;
  class Widened_period_toContext;
  class Widened_regular_columnContext;
  class Widened_column_name__not_periodContext;
  class Widened_column_name__periodContext;
  class Lenient_data_typeContext;
  class Widened_data_typeContext;
  class Lenient_data_type_not_forContext;
  class Widened_data_type__not_forContext;
  class Widened_data_type_simple__not_forContext;
  class Widened_clob_data_typeContext;
  class Widened_clob_data_type_baseContext;
  class Widened_character_data_typeContext;
  class Widened_character_data_type_baseContext;
  class Widened_json_data_typeContext;
  class Widened_data_type_simpleContext;
  class Lenient_type_restContext;
  class Lenient_type_partContext;
  class Lenient_first_scaleContext;
  class Lenient_type_part_after_scaleContext;
  class Lenient_type_wordContext;
  class Widened_raw_scaleContext;
  class Widened_raw_scale__precisionContext;
  class Widened_raw_scale__starContext;
  class Widened_raw_scale_and_precisionContext;
  class Widened_raw_scale_and_precision__starContext;
  class Widened_scaleContext;
  class Widened_precisionContext;
  class Lenient_type_groupContext;
  class Lenient_after_commaContext;
  class Lenient_numberContext;
  class Lenient_group_itemContext;
  class Lenient_group_item_not_numberContext;
  class Lenient_group_item_not_unsignedContext;
  class Lenient_group_item_not_suffixContext;
  class Lenient_group_item_not_suffix_commaContext;
  class Widened_column_attributesContext;
  class Lenient_attributeContext;
  class Lenient_constraint_nameContext;
  class Lenient_constraint_kindContext;
  class Lenient_referencesContext;
  class Lenient_reference_targetContext;
  class Lenient_word_not_optionContext;
  class Lenient_word_not_withContext;
  class Lenient_storage_formatContext;
  class Widened_column_data_type_attributeContext;
  class Widened_character_charsetContext;
  class Widened_server_character_setContext;
  class Lenient_default_firstContext;
  class Lenient_default_after_literalContext;
  class Lenient_default_literalContext;
  class Lenient_word_not_nullContext;
  class Lenient_operandContext;
  class Lenient_exponentContext;
  class Widened_string_val__unicodeContext;
  class Lenient_operatorContext;
  class Lenient_trailerContext;
  class Widened_indexesContext;
  class Lenient_index_itemsContext;
  class Lenient_after_strict_indexContext;
  class Lenient_index_itemContext;
  class Widened_index__primaryContext;
  class Widened_index__secondaryContext;
  class Widened_primary_indexContext;
  class Widened_primary_index_nameContext;
  class Widened_index_column_listContext;
  class Widened_index_columnContext;
  class Widened_secondary_indexContext;
  class Lenient_secondary_itemContext;
  class Lenient_secondary_firstContext;
  class Widened_index_partitionsContext;
  class Lenient_partition_expressionContext;
  class Lenient_partition_runContext;
  class Lenient_partition_otherContext;
  class Comment_statementContext;
  class Widened_table_comment_statementContext;
  class Widened_table_column_comment_statementContext;
  class Widened_column_identifierContext;
  class ProgramContext;
  class Table_comment_statementContext;
  class Table_column_comment_statementContext;
  class Column_identifierContext;
  class Comment_valContext;
  class Database_statementContext;
  class Collect_statementContext;
  class Collect_sampleContext;
  class Maxval_lengthContext;
  class Collect_columnContext;
  class Extend_statementContext;
  class Extend_pairContext;
  class Extend_keyContext;
  class Extend_valContext;
  class Table_kindContext;
  class Table_kind_volatileContext;
  class Table_kind_global_temporaryContext;
  class Set_multisetContext;
  class Table_identifierContext;
  class Table_optionsContext;
  class Cto_mergeblockratioContext;
  class Cto_datablocksizeContext;
  class Cto_blockcompressionContext;
  class Cto_isolated_loadingContext;
  class String_valContext;
  class Balanced_bracketsContext;
  class No_bracketsContext;
  class Column_listContext;
  class Column_or_extContext;
  class ColumnContext;
  class Regular_columnContext;
  class Derived_columnContext;
  class Derived_transactiontimeContext;
  class Derived_validtimeContext;
  class Column_attributesContext;
  class Storage_formatContext;
  class Nullable_attrContext;
  class Is_mandatoryContext;
  class Uppercase_attrContext;
  class Casespecific_attrContext;
  class Default_attrContext;
  class Compression_attrContext;
  class Compression_valContext;
  class Literal_dateContext;
  class Literal_timestampContext;
  class Raw_scale_and_precisionContext;
  class Raw_scaleContext;
  class ScaleContext;
  class PrecisionContext;
  class Data_typeContext;
  class Json_data_typeContext;
  class Inline_lengthContext;
  class Data_type_simpleContext;
  class Numeric_data_typeContext;
  class Character_data_typeContext;
  class Character_data_type_baseContext;
  class Character_charsetContext;
  class Server_character_setContext;
  class Clob_data_typeContext;
  class Clob_data_type_baseContext;
  class Blob_data_typeContext;
  class Byte_data_typeContext;
  class Date_data_typeContext;
  class Timestamp_data_typeContext;
  class Time_data_typeContext;
  class Interval_data_typeContext;
  class Period_data_typeContext;
  class IndexesContext;
  class IndexContext;
  class Primary_indexContext;
  class Upi_indexContext;
  class Secondary_indexContext;
  class Index_ordering_clauseContext;
  class Index_partitionsContext;
  class Index_column_listContext;
  class Index_oder_column_listContext;
  class Footer_volatile_rowsContext; 

  // The context classes below share this shape. Accessors search the direct children of the node
  // when they are called and store nothing. A singular accessor yields a null pointer when the
  // child is absent, which happens for optional parts, for parts of another alternative and after
  // a syntax error. A token that belongs to a nested rule isn't found from the outer node, so go
  // down through the nested context first.
  class  Lenient_statementContext : public antlr4::ParserRuleContext {
  public:
    // The parser calls this while it enters the rule. parent is the context of the calling rule,
    // or null for a start rule, and invokingState is the ATN state the call came from. Following
    // these two up the tree is how the runtime finds which tokens may come after the rule when it
    // recovers from an error.
    Lenient_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    // Gives the Rule constant of the node, so code holding a base class pointer can switch on an
    // integer instead of trying a chain of dynamic_casts.
    virtual size_t getRuleIndex() const override;
    // Because the rule names EOF, a parse without syntax errors has consumed the whole stream.
    // Extra text after the statement is then reported as an error, where a rule without EOF could
    // simply return before it.
    antlr4::tree::TerminalNode *EOF();
    // Test this and comment_statement() before use. Which one is set tells the kind of statement,
    // and after error recovery both can be null even though the outer context exists.
    Create_statementContext *create_statement();
    Comment_statementContext *comment_statement();

    // Called by the runtime with whatever listener is walking the tree or attached to the parser.
    // The usual ANTLR body casts the listener to the grammar's own listener type and does nothing
    // if the cast fails, so a general listener can be used without harm. During a walk, enterRule
    // comes before the children and exitRule after them.
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Start method for input holding a single statement. It consumes tokens from the current
  // position, so a second call needs a reset or new input. With the runtime's default error
  // strategy a syntax error is reported to the error listeners and recovered from, and a context
  // is still returned, possibly with missing children. Check getNumberOfSyntaxErrors() as well as
  // the pointer before trusting the tree.
  Lenient_statementContext* lenient_statement();

  // The unit behind the widened_ names: widened_table_name, widened_column_name and others hold
  // one of these where their plain counterparts hold a lenient_identifier. Take the word's text
  // from getText() or from the start token of the context, because the accessors don't include
  // IDENTIFIER or a KW_ token.
  class  Lenient_wordContext : public antlr4::ParserRuleContext {
  public:
    Lenient_wordContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    // ANTLR writes an accessor for a token a rule names even when the name stands inside a negated
    // set, where it marks a token that can't match. An accessor in this class is therefore no
    // proof that the rule accepts the token. The list of 22 symbols, literals, comments and layout
    // tokens, with no identifier or keyword in it, fits such a set.
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Parses at the current token and returns a new node. The accessors of the same name in other
  // contexts look alike but do something else: they look up a child that was already parsed and
  // consume nothing.
  Lenient_wordContext* lenient_word();

  // Names 17 of the 22 tokens that lenient_word names. The five left out are LINE_COMMENT,
  // C_LIKE_COMMENT, EMPTY_COMMENT, EOL and WS. lenient_references uses this rule next to
  // lenient_word, so if a token type is added to one of the two lists, check whether the other
  // needs it too.
  class  Lenient_nonwordContext : public antlr4::ParserRuleContext {
  public:
    Lenient_nonwordContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_nonwordContext* lenient_nonword();

  // The name rule shared by the plain name contexts. It lists 24 token types: IDENTIFIER, three
  // LENIENT_ types and the 20 LW_ types. Without the extra ones, a column called key or row would
  // fail, because the lexer reports those words as LW_KEY and LW_ROW and not as IDENTIFIER.
  class  Lenient_identifierContext : public antlr4::ParserRuleContext {
  public:
    Lenient_identifierContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();
    // LENIENT_SUFFIX, LENIENT_EXP_MARK and LENIENT_EXP also appear in number rules such as
    // widened_scale and lenient_exponent. They are listed here so that the same token can still be
    // a name when it stands where a name is expected; the position decides, not the lexer.
    antlr4::tree::TerminalNode *LENIENT_SUFFIX();
    antlr4::tree::TerminalNode *LENIENT_EXP_MARK();
    antlr4::tree::TerminalNode *LENIENT_EXP();
    antlr4::tree::TerminalNode *LW_AMP();
    antlr4::tree::TerminalNode *LW_BETWEEN();
    antlr4::tree::TerminalNode *LW_CHECK();
    antlr4::tree::TerminalNode *LW_CONSTRAINT();
    antlr4::tree::TerminalNode *LW_CURRENT();
    antlr4::tree::TerminalNode *LW_DECOMPRESS();
    antlr4::tree::TerminalNode *LW_ERROR();
    antlr4::tree::TerminalNode *LW_FOREIGN();
    antlr4::tree::TerminalNode *LW_GENERATED();
    antlr4::tree::TerminalNode *LW_KEY();
    antlr4::tree::TerminalNode *LW_NONSEQUENCED();
    antlr4::tree::TerminalNode *LW_OPTION();
    antlr4::tree::TerminalNode *LW_QUEUE();
    antlr4::tree::TerminalNode *LW_REFERENCES();
    antlr4::tree::TerminalNode *LW_ROW();
    antlr4::tree::TerminalNode *LW_SCHEMA();
    antlr4::tree::TerminalNode *LW_SEQUENCED();
    antlr4::tree::TerminalNode *LW_EXISTS();
    antlr4::tree::TerminalNode *LW_IF();
    antlr4::tree::TerminalNode *LW_REPLACE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Use getText() on the result when the exact kind of word doesn't matter. Testing IDENTIFIER()
  // alone would miss names that were lexed as one of the other 23 types.
  Lenient_identifierContext* lenient_identifier();

  // A separate rule around lenient_identifier, as are the database, column, period and index names
  // after it. The wrappers match the same tokens, but their own types let a listener or an
  // accessor tell the role of a name, for example the table part from the database part, without
  // counting positions.
  class  Table_nameContext : public antlr4::ParserRuleContext {
  public:
    Table_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_nameContext* table_name();

  class  Database_nameContext : public antlr4::ParserRuleContext {
  public:
    Database_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Database_nameContext* database_name();

  // Used for the name of a regular column, for a derived period column, in comment targets and in
  // index_partitions. A listener hooked to this rule sees a name in each of those places, so look
  // at the parent context before treating it as a column definition.
  class  Column_nameContext : public antlr4::ParserRuleContext {
  public:
    Column_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_nameContext* column_name();

  // period_from and period_to hold the two bounds in derived_column. They are distinct rules, so
  // the two names stay apart even though both are plain identifiers; with a shared rule the reader
  // would have to rely on index 0 and 1.
  class  Period_fromContext : public antlr4::ParserRuleContext {
  public:
    Period_fromContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Period_fromContext* period_from();

  class  Period_toContext : public antlr4::ParserRuleContext {
  public:
    Period_toContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Period_toContext* period_to();

  // Wraps the optional name in primary_index, while index_name plays the same part in
  // secondary_index. A listener that collects index names has to handle both rules.
  class  Primary_index_nameContext : public antlr4::ParserRuleContext {
  public:
    Primary_index_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Primary_index_nameContext* primary_index_name();

  class  Index_nameContext : public antlr4::ParserRuleContext {
  public:
    Index_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_nameContext* index_name();

  // One column reference inside an index. It occurs under index_column_list and also under
  // index_oder_column_list, so a listener on this rule alone can't tell an indexed column from an
  // ordering column; the parent context tells them apart.
  class  Index_columnContext : public antlr4::ParserRuleContext {
  public:
    Index_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_identifierContext *lenient_identifier();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_columnContext* index_column();

  // The tokens of many alternatives are flattened into one set of accessors. Look for the deciding
  // keyword first, such as KW_MAP, KW_FALLBACK, KW_JOURNAL, KW_CHECKSUM or KW_FREESPACE, and read
  // the rest afterwards. KW_NO, KW_DEFAULT, KW_WITH and EQUALS don't identify an option by
  // themselves.
  class  Table_optionContext : public antlr4::ParserRuleContext {
  public:
    Table_optionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_MAP();
    antlr4::tree::TerminalNode *EQUALS();
    // A single accessor serves the options that take a name, so the meaning of the identifier
    // depends on whether KW_MAP or KW_COLOCATE is present on the same node.
    Lenient_identifierContext *lenient_identifier();
    antlr4::tree::TerminalNode *KW_COLOCATE();
    antlr4::tree::TerminalNode *KW_USING();
    antlr4::tree::TerminalNode *KW_FALLBACK();
    antlr4::tree::TerminalNode *KW_NO();
    antlr4::tree::TerminalNode *KW_PROTECTION();
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_JOURNAL();
    antlr4::tree::TerminalNode *KW_TABLE();
    // A table named inside an option, so it is not the table being created. A listener on
    // table_identifier meets both and has to check whether the parent is a table_option or the
    // create_statement.
    Table_identifierContext *table_identifier();
    antlr4::tree::TerminalNode *KW_LOG();
    antlr4::tree::TerminalNode *KW_BEFORE();
    antlr4::tree::TerminalNode *KW_DUAL();
    antlr4::tree::TerminalNode *KW_AFTER();
    antlr4::tree::TerminalNode *KW_LOCAL();
    antlr4::tree::TerminalNode *KW_NOT();
    antlr4::tree::TerminalNode *KW_CHECKSUM();
    antlr4::tree::TerminalNode *KW_DEFAULT();
    antlr4::tree::TerminalNode *KW_OFF();
    antlr4::tree::TerminalNode *KW_ON();
    antlr4::tree::TerminalNode *KW_FREESPACE();
    // Holds the number written directly in the option, as in FREESPACE = 10 PERCENT, where the
    // token text is 10. Numbers of the merge ratio or data block size options sit one level down
    // in their cto_ contexts, and this accessor returns null for them.
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *KW_PERCENT();
    // The four cto_ accessors lead to options with rules of their own. When one is set, its
    // keywords are children of that nested context, so for DEFAULT MERGEBLOCKRATIO the
    // KW_DEFAULT() of this node stays null.
    Cto_mergeblockratioContext *cto_mergeblockratio();
    Cto_datablocksizeContext *cto_datablocksize();
    Cto_blockcompressionContext *cto_blockcompression();
    Cto_isolated_loadingContext *cto_isolated_loading();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_optionContext* table_option();

  // One attribute after a column's data type. Some alternatives have a rule of their own, while
  // others, such as FORMAT and TITLE, are spelled out here as tokens. Test the nested contexts and
  // the deciding keyword before the helper tokens, because KW_WITH, KW_DEFAULT and KW_NOT only
  // make sense together with their neighbours.
  class  Column_data_type_attributeContext : public antlr4::ParserRuleContext {
  public:
    Column_data_type_attributeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Uppercase_attrContext *uppercase_attr();
    Casespecific_attrContext *casespecific_attr();
    antlr4::tree::TerminalNode *KW_FORMAT();
    // Carries the text for the attributes that take a string. For TITLE 'Name' both KW_TITLE() and
    // string_val() are set; the string alone doesn't say whether it was a title or a format.
    String_valContext *string_val();
    antlr4::tree::TerminalNode *KW_TITLE();
    antlr4::tree::TerminalNode *KW_NAMED();
    Lenient_identifierContext *lenient_identifier();
    Default_attrContext *default_attr();
    antlr4::tree::TerminalNode *KW_WITH();
    // A direct child goes with KW_WITH on the same node. The keyword of an ordinary DEFAULT clause
    // with a value belongs to the nested default_attr, so a null result here doesn't mean that the
    // column lacks a default.
    antlr4::tree::TerminalNode *KW_DEFAULT();
    Character_charsetContext *character_charset();
    // The route to NULL and NOT NULL. Its tokens are children of the nested contexts, so don't
    // read the constraint from KW_NOT() on this node.
    Nullable_attrContext *nullable_attr();
    antlr4::tree::TerminalNode *KW_AUTO();
    antlr4::tree::TerminalNode *KW_COLUMN();
    // Belongs with KW_AUTO and KW_COLUMN on this node. For NOT NULL or NOT CASESPECIFIC it returns
    // null, because those NOT tokens are children of is_mandatory and casespecific_attr.
    antlr4::tree::TerminalNode *KW_NOT();
    Compression_attrContext *compression_attr();
    Storage_formatContext *storage_format();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_data_type_attributeContext* column_data_type_attribute();

  // Nested input kept as a recursive group: an inner group is a child of the same type, so ((a) b)
  // gives an outer node with one child group. Apart from KW_CREATE the other tokens have no
  // accessor, so read the contents through children or getText(). Recursion depth follows the
  // nesting depth of the input, both in the parser and in code that descends the tree.
  class  Lenient_groupContext : public antlr4::ParserRuleContext {
  public:
    Lenient_groupContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Lenient_groupContext *> lenient_group();
    Lenient_groupContext* lenient_group(size_t i);
    // KW_CREATE is named again in lenient_item_rest, in lenient_option_word and in several item
    // rules. An accessor doesn't show that the token is accepted, since one is also written for a
    // token named in a negated set. If the handling of CREATE changes here, compare those rules,
    // or nested and top-level text will be treated differently.
    std::vector<antlr4::tree::TerminalNode *> KW_CREATE();
    antlr4::tree::TerminalNode* KW_CREATE(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_groupContext* lenient_group();

  // Root of a CREATE TABLE statement. The plain and the widened pieces are listed side by side, so
  // test which pointer is set: table_identifier() or widened_table_identifier(), column_list() or
  // widened_column_list(), and so on. A reader that knows just the plain set silently misses a
  // statement parsed in the loose form.
  class  Create_statementContext : public antlr4::ParserRuleContext {
  public:
    Create_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_CREATE();
    antlr4::tree::TerminalNode *KW_TABLE();
    Table_identifierContext *table_identifier();
    Column_listContext *column_list();
    antlr4::tree::TerminalNode *KW_NONTEMPORAL();
    // Directly set for the plain form of the statement. In the loose form the same rule can be
    // reached through lenient_table_modifier, so a check for SET or MULTISET has to look in both
    // places.
    Set_multisetContext *set_multiset();
    Table_kindContext *table_kind();
    Table_optionsContext *table_options();
    IndexesContext *indexes();
    Footer_volatile_rowsContext *footer_volatile_rows();
    Widened_table_identifierContext *widened_table_identifier();
    Widened_column_listContext *widened_column_list();
    // Counterpart of indexes() and footer_volatile_rows() for the loose form. It gathers index
    // definitions and ON COMMIT clauses in one child, so those two accessors on this node can be
    // null although the statement has indexes.
    Lenient_trailerContext *lenient_trailer();
    // Goes with LW_REPLACE in CREATE OR REPLACE. Test the two tokens together, since a recovered
    // tree can hold one without the other.
    antlr4::tree::TerminalNode *KW_OR();
    antlr4::tree::TerminalNode *LW_REPLACE();
    // A vector because modifiers can repeat. The elements keep source order. The overload with an
    // index returns null past the end, so a loop can stop either at size() or at the first null.
    std::vector<Lenient_table_modifierContext *> lenient_table_modifier();
    Lenient_table_modifierContext* lenient_table_modifier(size_t i);
    // LW_IF, KW_NOT and LW_EXISTS together spell IF NOT EXISTS. KW_NOT here has nothing to do with
    // nullability, which is found far lower in the tree under the column.
    antlr4::tree::TerminalNode *LW_IF();
    antlr4::tree::TerminalNode *KW_NOT();
    antlr4::tree::TerminalNode *LW_EXISTS();
    // Takes the place of table_options() in the loose form. Recognised options still appear inside
    // it as table_option children, so code that handles a table_option works for both parents.
    Widened_table_optionsContext *widened_table_options();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Can be entered from program and from lenient_statement. Choosing between the plain and loose
  // forms is done by ANTLR's prediction, which looks as far ahead as it needs. Where more than one
  // alternative fits the text, ANTLR takes the one listed first in the grammar, so reordering them
  // changes which accessors are filled.
  Create_statementContext* create_statement();

  // One word or word pair before TABLE. Volatile and global temporary come in through table_kind,
  // while KW_TEMPORARY on this node stands outside that rule. For GLOBAL TEMPORARY the token is a
  // grandchild or deeper and KW_TEMPORARY() here is null.
  class  Lenient_table_modifierContext : public antlr4::ParserRuleContext {
  public:
    Lenient_table_modifierContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Set_multisetContext *set_multiset();
    Table_kindContext *table_kind();
    antlr4::tree::TerminalNode *LW_FOREIGN();
    antlr4::tree::TerminalNode *KW_TEMPORARY();
    antlr4::tree::TerminalNode *LW_QUEUE();
    antlr4::tree::TerminalNode *LW_ERROR();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_table_modifierContext* lenient_table_modifier();

  // For db.t both accessors are set. For a bare t, widened_database_name() is null, and the caller
  // has to supply the current database. The separator has no accessor because it isn't a named
  // token.
  class  Widened_table_identifierContext : public antlr4::ParserRuleContext {
  public:
    Widened_table_identifierContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_database_nameContext *widened_database_name();
    Widened_table_nameContext *widened_table_name();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_table_identifierContext* widened_table_identifier();

  // Holds a lenient_word where database_name holds a lenient_identifier. Code that needs the
  // database from either form has to accept both context types; getText() on either gives the
  // spelling from the source.
  class  Widened_database_nameContext : public antlr4::ParserRuleContext {
  public:
    Widened_database_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_database_nameContext* widened_database_name();

  class  Widened_table_nameContext : public antlr4::ParserRuleContext {
  public:
    Widened_table_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_table_nameContext* widened_table_name();

  // Options the grammar knows come back as table_option, others as lenient_any_option. The two
  // vectors lose the order between the kinds: for a known, an unknown and another known option
  // they hold two and one elements. Go through children if the order matters.
  class  Widened_table_optionsContext : public antlr4::ParserRuleContext {
  public:
    Widened_table_optionsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Table_optionContext *> table_option();
    Table_optionContext* table_option(size_t i);
    std::vector<Lenient_any_optionContext *> lenient_any_option();
    Lenient_any_optionContext* lenient_any_option(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Returns one node for the whole list of options. An unknown option doesn't end the list,
  // because lenient_any_option gives it a place in the tree instead of leaving it to error
  // recovery.
  Widened_table_optionsContext* widened_table_options();

  // Catch-all for an option that table_option doesn't describe. Groups, words and USING tokens are
  // kept in separate vectors, so getText() or the children list is the way to see the option as it
  // was written. Note that getText() joins the tokens without the skipped blanks between them.
  class  Lenient_any_optionContext : public antlr4::ParserRuleContext {
  public:
    Lenient_any_optionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Lenient_groupContext *> lenient_group();
    Lenient_groupContext* lenient_group(size_t i);
    std::vector<Lenient_option_wordContext *> lenient_option_word();
    Lenient_option_wordContext* lenient_option_word(size_t i);
    std::vector<antlr4::tree::TerminalNode *> KW_USING();
    antlr4::tree::TerminalNode* KW_USING(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_any_optionContext* lenient_any_option();

  // Names KW_AS, KW_CREATE, KW_USING, LEX_STRING and LENIENT_OTHER. lenient_any_option names
  // KW_USING as well, so that word is handled one level up from the ordinary words, and an edit to
  // either rule has to keep the two in step.
  class  Lenient_option_wordContext : public antlr4::ParserRuleContext {
  public:
    Lenient_option_wordContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_AS();
    antlr4::tree::TerminalNode *KW_CREATE();
    antlr4::tree::TerminalNode *KW_USING();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *LENIENT_OTHER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_option_wordContext* lenient_option_word();

  // A column list is stored as runs and not directly as columns. To list the columns, go from
  // lenient_column_run to lenient_column_item and lenient_word_item, then to widened_column_or_ext
  // and widened_column. The plain column_list needs just column_or_ext and column.
  class  Widened_column_listContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_listContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Lenient_column_runContext *> lenient_column_run();
    Lenient_column_runContext* lenient_column_run(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_listContext* widened_column_list();

  // Starts with a lenient_column_item and can hold further word items and annotations. Because
  // lenient_column_item is singular while the other two are vectors, the first item is found by a
  // different accessor from those after it; a loop over lenient_word_item() alone would skip it.
  class  Lenient_column_runContext : public antlr4::ParserRuleContext {
  public:
    Lenient_column_runContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_column_itemContext *lenient_column_item();
    std::vector<Lenient_word_itemContext *> lenient_word_item();
    Lenient_word_itemContext* lenient_word_item(size_t i);
    // Annotations met within the run. To attach one to its neighbouring column, compare positions
    // in children, since the vector of annotations says nothing about which item came before it.
    std::vector<Extend_statementContext *> extend_statement();
    Extend_statementContext* extend_statement(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_column_runContext* lenient_column_run();

  // The opening item of a run, either an annotation or a word item. Both pointers have to be
  // tested, and just the word item leads on to a column or a constraint.
  class  Lenient_column_itemContext : public antlr4::ParserRuleContext {
  public:
    Lenient_column_itemContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_column_or_ext__annotationContext *widened_column_or_ext__annotation();
    Lenient_word_itemContext *lenient_word_item();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_column_itemContext* lenient_column_item();

  // Separates table constraints from columns. The two can start alike, since words such as CHECK
  // or FOREIGN are also allowed as names. Where both readings fit, the grammar's order of
  // alternatives decides, so changing that order can turn a constraint into a column or the
  // reverse.
  class  Lenient_word_itemContext : public antlr4::ParserRuleContext {
  public:
    Lenient_word_itemContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_table_constraintContext *lenient_table_constraint();
    Widened_column_or_extContext *widened_column_or_ext();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_word_itemContext* lenient_word_item();

  // Its single child is an extend_statement, while widened_column_or_ext holds just a column. The
  // plain column_or_ext covers both in one rule; here they are two, so a listener has to hook both
  // to see the same items.
  class  Widened_column_or_ext__annotationContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_or_ext__annotationContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Extend_statementContext *extend_statement();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_or_ext__annotationContext* widened_column_or_ext__annotation();

  class  Widened_column_or_extContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_or_extContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_columnContext *widened_column();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_or_extContext* widened_column_or_ext();

  // Covers the constraint forms in one context. The leading token tells the kind: KW_PRIMARY with
  // LW_KEY, KW_UNIQUE, LW_FOREIGN, LW_CHECK or LW_CONSTRAINT. Details such as the column list of a
  // foreign key aren't broken down and have to be taken from lenient_group() or
  // lenient_item_rest().
  class  Lenient_table_constraintContext : public antlr4::ParserRuleContext {
  public:
    Lenient_table_constraintContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_item_restContext *lenient_item_rest();
    antlr4::tree::TerminalNode *LW_CONSTRAINT();
    antlr4::tree::TerminalNode *KW_PRIMARY();
    antlr4::tree::TerminalNode *LW_KEY();
    antlr4::tree::TerminalNode *KW_UNIQUE();
    // One group at most is a direct child of this node. Further brackets of the same constraint
    // fall under lenient_item_rest, so for a reference with its own column list both places have
    // to be read.
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *LW_FOREIGN();
    antlr4::tree::TerminalNode *LW_CHECK();
    // LW_CURRENT, LW_SEQUENCED and LW_NONSEQUENCED qualify KW_VALIDTIME or KW_TRANSACTIONTIME on
    // the same node. They describe how the constraint treats time; they don't make the item a
    // derived period column.
    antlr4::tree::TerminalNode *LW_CURRENT();
    antlr4::tree::TerminalNode *LW_SEQUENCED();
    antlr4::tree::TerminalNode *LW_NONSEQUENCED();
    antlr4::tree::TerminalNode *KW_VALIDTIME();
    antlr4::tree::TerminalNode *KW_TRANSACTIONTIME();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_table_constraintContext* lenient_table_constraint();

  // Takes up the remainder of an item without giving it structure. Groups are kept as nested
  // contexts, so a comma inside brackets stays within the group and doesn't have to end the item.
  // Plain words in between have no accessor and are found in children.
  class  Lenient_item_restContext : public antlr4::ParserRuleContext {
  public:
    Lenient_item_restContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Lenient_groupContext *> lenient_group();
    Lenient_groupContext* lenient_group(size_t i);
    std::vector<antlr4::tree::TerminalNode *> KW_CREATE();
    antlr4::tree::TerminalNode* KW_CREATE(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_item_restContext* lenient_item_rest();

  // Three ways to read a column: derived_column and widened_derived_column for PERIOD FOR
  // definitions, and widened_regular_column for the rest. The first is the same context type that
  // the plain grammar uses, so one handler for derived_column can serve both column lists.
  class  Widened_columnContext : public antlr4::ParserRuleContext {
  public:
    Widened_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Derived_columnContext *derived_column();
    Widened_derived_columnContext *widened_derived_column();
    Widened_regular_columnContext *widened_regular_column();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_columnContext* widened_column();

  // Mirrors derived_column but uses widened names and adds lenient_item_rest for text the plain
  // rule doesn't take. The direct KW_PERIOD and KW_FOR tokens are what sets it apart from a
  // regular column whose name happens to be PERIOD.
  class  Widened_derived_columnContext : public antlr4::ParserRuleContext {
  public:
    Widened_derived_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PERIOD();
    antlr4::tree::TerminalNode *KW_FOR();
    Widened_column_nameContext *widened_column_name();
    Widened_period_fromContext *widened_period_from();
    Widened_period_toContext *widened_period_to();
    Lenient_item_restContext *lenient_item_rest();
    // AS goes with derived_transactiontime() or derived_validtime(), which tell the kind of
    // period. Without such a clause both are null and the column is a period without a declared
    // time dimension.
    antlr4::tree::TerminalNode *KW_AS();
    Derived_transactiontimeContext *derived_transactiontime();
    Derived_validtimeContext *derived_validtime();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_derived_columnContext* widened_derived_column();

  // Serves the derived period column and the widened comment target. A regular column in the loose
  // list doesn't use it: its name is in widened_column_name__not_period or
  // widened_column_name__period, so a listener on this rule alone misses ordinary columns.
  class  Widened_column_nameContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_nameContext* widened_column_name();

  class  Widened_period_fromContext : public antlr4::ParserRuleContext {
  public:
    Widened_period_fromContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_period_fromContext* widened_period_from();

  class  Widened_period_toContext : public antlr4::ParserRuleContext {
  public:
    Widened_period_toContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_period_toContext* widened_period_to();

  // The name comes in two variants paired with two type accessors. In period INTEGER the name is
  // the word PERIOD, so it is read as widened_column_name__period with lenient_data_type_not_for;
  // for id INTEGER it is the not_period name with lenient_data_type. The split keeps PERIOD FOR
  // free for the derived column. A reader has to try both pairs to get name and type.
  class  Widened_regular_columnContext : public antlr4::ParserRuleContext {
  public:
    Widened_regular_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_column_name__not_periodContext *widened_column_name__not_period();
    Lenient_data_typeContext *lenient_data_type();
    // Shared by both name variants and optional from the reader's point of view: test it for null
    // before looping over the attributes.
    Widened_column_attributesContext *widened_column_attributes();
    Widened_column_name__periodContext *widened_column_name__period();
    Lenient_data_type_not_forContext *lenient_data_type_not_for();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_regular_columnContext* widened_regular_column();

  // The name of a regular column in the common case. It names the 22 tokens of lenient_word and
  // KW_PERIOD besides. Since an accessor can stand for a token named in a negated set, take the
  // name from getText() and don't expect KW_PERIOD() to be set.
  class  Widened_column_name__not_periodContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_name__not_periodContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    // The one difference from lenient_word's list. The two lists have to be kept alike otherwise,
    // or a word would be accepted as a table name and refused as a column name.
    antlr4::tree::TerminalNode *KW_PERIOD();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_name__not_periodContext* widened_column_name__not_period();

  // The companion variant for a column whose name is the keyword PERIOD itself. The name's text is
  // the token's spelling in the source, so the letter case is whatever the user typed.
  class  Widened_column_name__periodContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_name__periodContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PERIOD();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_name__periodContext* widened_column_name__period();

  // Tries to keep the detailed tree. When data_type() is set, the type is broken down into its
  // plain rules; when widened_data_type() is set, there is a head word with loose contents. If
  // both could match the same text, ANTLR takes the alternative listed first in the grammar.
  class  Lenient_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Lenient_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Data_typeContext *data_type();
    Widened_data_typeContext *widened_data_type();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_data_typeContext* lenient_data_type();

  // Sorts a loose type into four families: CLOB, character, JSON and the rest. The families carry
  // their own keywords, while the rest falls to widened_data_type_simple, whose head is a
  // lenient_word. This keeps the family visible even where the details didn't fit the plain rule.
  class  Widened_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Widened_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_clob_data_typeContext *widened_clob_data_type();
    Widened_character_data_typeContext *widened_character_data_type();
    Widened_json_data_typeContext *widened_json_data_type();
    Widened_data_type_simpleContext *widened_data_type_simple();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_data_typeContext* widened_data_type();

  // The variant used after a column named PERIOD. It shares data_type and differs from
  // lenient_data_type in the widened branch alone, which leads to widened_data_type__not_for.
  class  Lenient_data_type_not_forContext : public antlr4::ParserRuleContext {
  public:
    Lenient_data_type_not_forContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Data_typeContext *data_type();
    Widened_data_type__not_forContext *widened_data_type__not_for();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_data_type_not_forContext* lenient_data_type_not_for();

  // Three of the four families are the same contexts as in widened_data_type; just the simple one
  // has a not_for twin. A listener for CLOB, character or JSON types needs no extra case here, but
  // one for simple types has to hook both simple rules.
  class  Widened_data_type__not_forContext : public antlr4::ParserRuleContext {
  public:
    Widened_data_type__not_forContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_clob_data_typeContext *widened_clob_data_type();
    Widened_character_data_typeContext *widened_character_data_type();
    Widened_json_data_typeContext *widened_json_data_type();
    Widened_data_type_simple__not_forContext *widened_data_type_simple__not_for();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_data_type__not_forContext* widened_data_type__not_for();

  // Has no lenient_word child, unlike widened_data_type_simple. The head word is a direct token,
  // and unless one of the listed types matched it has no accessor, so take it from the start token
  // of this context.
  class  Widened_data_type_simple__not_forContext : public antlr4::ParserRuleContext {
  public:
    Widened_data_type_simple__not_forContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_type_restContext *lenient_type_rest();
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    // Listed in addition to lenient_word's 22 tokens. After PERIOD, the word FOR opens a derived
    // column, so reading it as a type name would make PERIOD FOR p (a, b) look like a column
    // called PERIOD.
    antlr4::tree::TerminalNode *KW_FOR();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_data_type_simple__not_forContext* widened_data_type_simple__not_for();

  // A thin wrapper whose content is in the base rule. The plain clob_data_type can hold a
  // character_charset beside its base; here there is no such accessor, so a character set after a
  // loose CLOB is to be looked for among the column attributes.
  class  Widened_clob_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Widened_clob_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_clob_data_type_baseContext *widened_clob_data_type_base();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_clob_data_typeContext* widened_clob_data_type();

  // The head is KW_CLOB, or KW_CHARACTER with KW_LARGE. In the plain rule KW_OBJECT is a direct
  // child as well; here it isn't listed, but lenient_type_word has it, so OBJECT can be picked up
  // by lenient_type_rest.
  class  Widened_clob_data_type_baseContext : public antlr4::ParserRuleContext {
  public:
    Widened_clob_data_type_baseContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_type_restContext *lenient_type_rest();
    antlr4::tree::TerminalNode *KW_CLOB();
    antlr4::tree::TerminalNode *KW_CHARACTER();
    antlr4::tree::TerminalNode *KW_LARGE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_clob_data_type_baseContext* widened_clob_data_type_base();

  class  Widened_character_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Widened_character_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_character_data_type_baseContext *widened_character_data_type_base();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_character_data_typeContext* widened_character_data_type();

  // Head keywords of the character family. KW_VARYING is absent, though the plain rule lists it,
  // because it is one of the words of lenient_type_word. For a loose CHAR VARYING(10) look for
  // VARYING under lenient_type_rest, or the type will be taken for a fixed-length one.
  class  Widened_character_data_type_baseContext : public antlr4::ParserRuleContext {
  public:
    Widened_character_data_type_baseContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_type_restContext *lenient_type_rest();
    antlr4::tree::TerminalNode *KW_CHAR();
    antlr4::tree::TerminalNode *KW_CHARACTER();
    antlr4::tree::TerminalNode *KW_VARCHAR();
    antlr4::tree::TerminalNode *KW_VARGRAPHIC();
    antlr4::tree::TerminalNode *KW_LONG();
    antlr4::tree::TerminalNode *KW_GRAPHIC();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_character_data_type_baseContext* widened_character_data_type_base();

  // Keeps KW_JSON as the head and leaves length and further words to lenient_type_rest. The plain
  // rule has raw_scale and inline_length here, so a reader of JSON lengths needs a second path for
  // this form.
  class  Widened_json_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Widened_json_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_JSON();
    Lenient_type_restContext *lenient_type_rest();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_json_data_typeContext* widened_json_data_type();

  // The fallback for a type with no family of its own. The type name is whatever lenient_word
  // matched, so compare its text without regard to letter case, and expect names that aren't
  // built-in types.
  class  Widened_data_type_simpleContext : public antlr4::ParserRuleContext {
  public:
    Widened_data_type_simpleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();
    Lenient_type_restContext *lenient_type_rest();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_data_type_simpleContext* widened_data_type_simple();

  // What follows the head word of a loose type. The first bracketed number is singled out in
  // lenient_first_scale, and the parts before and after it go to different vectors. For a type
  // like X(10) TO Y(6), 10 is under the first scale and 6 under a part after it, so the length of
  // the type isn't confused with a later number.
  class  Lenient_type_restContext : public antlr4::ParserRuleContext {
  public:
    Lenient_type_restContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    // A direct word here is additional to the head word, which belongs to the parent context. Join
    // the two when the full type name is needed.
    Lenient_wordContext *lenient_word();
    // Parts that aren't the first scale. Once the scale has been read, further parts arrive in
    // lenient_type_part_after_scale(), which wraps this same rule, so a complete scan has to go
    // through both vectors.
    std::vector<Lenient_type_partContext *> lenient_type_part();
    Lenient_type_partContext* lenient_type_part(size_t i);
    Lenient_first_scaleContext *lenient_first_scale();
    std::vector<Lenient_type_part_after_scaleContext *> lenient_type_part_after_scale();
    Lenient_type_part_after_scaleContext* lenient_type_part_after_scale(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_type_restContext* lenient_type_rest();

  // One piece of a type: a word, the tokens WITH TIME ZONE, or a bracketed piece. The numeric
  // shapes listed here are the __star ones, whereas plain numbers are handled by
  // lenient_first_scale and lenient_type_part_after_scale.
  class  Lenient_type_partContext : public antlr4::ParserRuleContext {
  public:
    Lenient_type_partContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_type_wordContext *lenient_type_word();
    // KW_WITH, KW_TIME and KW_ZONE are direct tokens here. KW_TIME on this node therefore marks
    // the time zone phrase and not the type TIME, whose word is the head of the type.
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_TIME();
    antlr4::tree::TerminalNode *KW_ZONE();
    Widened_raw_scale__starContext *widened_raw_scale__star();
    Widened_raw_scale_and_precision__starContext *widened_raw_scale_and_precision__star();
    // Brackets whose contents don't have the shape of a scale or of scale and precision. Keeping
    // them in a rule of their own lets the numeric contexts hold numbers that can be read
    // directly.
    Lenient_type_groupContext *lenient_type_group();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_type_partContext* lenient_type_part();

  // Chooses between one number and two. For (10), widened_raw_scale() is set; for (10,2),
  // widened_raw_scale_and_precision() is. It occurs once in lenient_type_rest, which makes it the
  // place to read the main length of a loose type.
  class  Lenient_first_scaleContext : public antlr4::ParserRuleContext {
  public:
    Lenient_first_scaleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_raw_scaleContext *widened_raw_scale();
    Widened_raw_scale_and_precisionContext *widened_raw_scale_and_precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_first_scaleContext* lenient_first_scale();

  // Differs from lenient_first_scale for a single number: it goes to widened_raw_scale__precision
  // and from there to widened_precision, not to widened_scale. Code that takes the first
  // widened_scale as the length isn't misled by a later lone number.
  class  Lenient_type_part_after_scaleContext : public antlr4::ParserRuleContext {
  public:
    Lenient_type_part_after_scaleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_type_partContext *lenient_type_part();
    Widened_raw_scale__precisionContext *widened_raw_scale__precision();
    Widened_raw_scale_and_precisionContext *widened_raw_scale_and_precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_type_part_after_scaleContext* lenient_type_part_after_scale();

  // Words that continue a type instead of starting an attribute: the interval units, TO, VARYING,
  // PRECISION, LARGE and OBJECT. A word missing from this list ends the type at that point and has
  // to be matched as an attribute, so the list decides where the type stops.
  class  Lenient_type_wordContext : public antlr4::ParserRuleContext {
  public:
    Lenient_type_wordContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_TO();
    antlr4::tree::TerminalNode *KW_YEAR();
    antlr4::tree::TerminalNode *KW_MONTH();
    antlr4::tree::TerminalNode *KW_DAY();
    antlr4::tree::TerminalNode *KW_HOUR();
    antlr4::tree::TerminalNode *KW_MINUTE();
    antlr4::tree::TerminalNode *KW_SECOND();
    antlr4::tree::TerminalNode *KW_VARYING();
    antlr4::tree::TerminalNode *KW_PRECISION();
    antlr4::tree::TerminalNode *KW_LARGE();
    antlr4::tree::TerminalNode *KW_OBJECT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_type_wordContext* lenient_type_word();

  // A single bracketed number stored as a widened_scale. Its two sister rules differ in what the
  // bracket holds: widened_raw_scale__precision stores the number as a precision, and
  // widened_raw_scale__star has a star and no number to convert.
  class  Widened_raw_scaleContext : public antlr4::ParserRuleContext {
  public:
    Widened_raw_scaleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_scaleContext *widened_scale();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_raw_scaleContext* widened_raw_scale();

  class  Widened_raw_scale__precisionContext : public antlr4::ParserRuleContext {
  public:
    Widened_raw_scale__precisionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_precisionContext *widened_precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_raw_scale__precisionContext* widened_raw_scale__precision();

  // For a bracket holding LENIENT_STAR, so there is no number child. Code that converts a length
  // has to test for this context first, since turning the star into an integer would fail.
  class  Widened_raw_scale__starContext : public antlr4::ParserRuleContext {
  public:
    Widened_raw_scale__starContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *LENIENT_STAR();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_raw_scale__starContext* widened_raw_scale__star();

  // Two numbers in one bracket, listed as scale and then precision. In SQL text such as
  // DECIMAL(18,2) the first number counts all digits and the second the digits after the point, so
  // when mapping to a schema go by the position in the source and not by the rule names.
  class  Widened_raw_scale_and_precisionContext : public antlr4::ParserRuleContext {
  public:
    Widened_raw_scale_and_precisionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_scaleContext *widened_scale();
    Widened_precisionContext *widened_precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_raw_scale_and_precisionContext* widened_raw_scale_and_precision();

  // The star stands in place of the scale child, and widened_precision still holds a number. A
  // caller that handles (10,2) has to accept a missing widened_scale context here without treating
  // it as an error.
  class  Widened_raw_scale_and_precision__starContext : public antlr4::ParserRuleContext {
  public:
    Widened_raw_scale_and_precision__starContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *LENIENT_STAR();
    Widened_precisionContext *widened_precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_raw_scale_and_precision__starContext* widened_raw_scale_and_precision__star();

  // Names LENIENT_SUFFIX besides UNSIGNED_INT, while the plain scale has the number alone. With a
  // suffix, getText() of this context is the number and suffix joined, so convert the text of
  // UNSIGNED_INT() and treat the suffix separately, or the length will come out wrong.
  class  Widened_scaleContext : public antlr4::ParserRuleContext {
  public:
    Widened_scaleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *LENIENT_SUFFIX();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_scaleContext* widened_scale();

  // The same two tokens as widened_scale under another type. The separate type is what tells a
  // reader which of the two numbers it has, since the tokens look alike.
  class  Widened_precisionContext : public antlr4::ParserRuleContext {
  public:
    Widened_precisionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *LENIENT_SUFFIX();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_precisionContext* widened_precision();

  // Bracket contents that fall outside the numeric rules. The items are split by what the first
  // one is, a number or something else, and by what follows it. Splitting in this way keeps (10)
  // and (10,2) with the scale rules, where a general rule for brackets would match them too and
  // leave ANTLR with two readings of the same text.
  class  Lenient_type_groupContext : public antlr4::ParserRuleContext {
  public:
    Lenient_type_groupContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_group_item_not_numberContext *lenient_group_item_not_number();
    std::vector<Lenient_group_itemContext *> lenient_group_item();
    Lenient_group_itemContext* lenient_group_item(size_t i);
    Lenient_numberContext *lenient_number();
    Lenient_group_item_not_suffix_commaContext *lenient_group_item_not_suffix_comma();
    // Continues with what stands after the comma, once a number has been read. It exists because
    // (10,2) belongs to the scale rules, while something like (10,x) has to be caught here.
    Lenient_after_commaContext *lenient_after_comma();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_type_groupContext* lenient_type_group();

  // Its accessors cover a start that isn't an UNSIGNED_INT, and an UNSIGNED_INT with or without
  // LENIENT_SUFFIX followed by more items. In other words, it takes over from the point where a
  // well-formed second number would have closed the bracket.
  class  Lenient_after_commaContext : public antlr4::ParserRuleContext {
  public:
    Lenient_after_commaContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_group_item_not_unsignedContext *lenient_group_item_not_unsigned();
    std::vector<Lenient_group_itemContext *> lenient_group_item();
    Lenient_group_itemContext* lenient_group_item(size_t i);
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    Lenient_group_item_not_suffixContext *lenient_group_item_not_suffix();
    antlr4::tree::TerminalNode *LENIENT_SUFFIX();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_after_commaContext* lenient_after_comma();

  // A number as the first item of a loose group: UNSIGNED_INT, with LENIENT_SUFFIX listed too, or
  // LENIENT_STAR. These are the same starts that the raw scale rules know, so whether a group is
  // loose is decided by what comes after.
  class  Lenient_numberContext : public antlr4::ParserRuleContext {
  public:
    Lenient_numberContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *LENIENT_SUFFIX();
    antlr4::tree::TerminalNode *LENIENT_STAR();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_numberContext* lenient_number();

  // The general element of a group: a nested lenient_group or a token. A matched token without an
  // accessor can be read through getStart(). The four variants after it list further token types,
  // and they serve at the places in a group where a number or suffix matters.
  class  Lenient_group_itemContext : public antlr4::ParserRuleContext {
  public:
    Lenient_group_itemContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *KW_CREATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_group_itemContext* lenient_group_item();

  // Lists UNSIGNED_INT and LENIENT_STAR on top of lenient_group_item, which are the two tokens
  // that lenient_number can start with. The two rules together cover the start of a group, so a
  // change to what counts as a number has to be made in both.
  class  Lenient_group_item_not_numberContext : public antlr4::ParserRuleContext {
  public:
    Lenient_group_item_not_numberContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *KW_CREATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_group_item_not_numberContext* lenient_group_item_not_number();

  // Adds UNSIGNED_INT to lenient_group_item's list and leaves out LENIENT_STAR. Its place is after
  // a comma, where the numeric rules have widened_precision, and that rule names no star.
  class  Lenient_group_item_not_unsignedContext : public antlr4::ParserRuleContext {
  public:
    Lenient_group_item_not_unsignedContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *KW_CREATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_group_item_not_unsignedContext* lenient_group_item_not_unsigned();

  class  Lenient_group_item_not_suffixContext : public antlr4::ParserRuleContext {
  public:
    Lenient_group_item_not_suffixContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *LENIENT_SUFFIX();
    antlr4::tree::TerminalNode *KW_CREATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_group_item_not_suffixContext* lenient_group_item_not_suffix();

  // Has the same accessors as lenient_group_item_not_suffix. A difference between the two can
  // therefore lie just in inline literals, which have no accessor, so compare them in the grammar
  // and not here.
  class  Lenient_group_item_not_suffix_commaContext : public antlr4::ParserRuleContext {
  public:
    Lenient_group_item_not_suffix_commaContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *LENIENT_SUFFIX();
    antlr4::tree::TerminalNode *KW_CREATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_group_item_not_suffix_commaContext* lenient_group_item_not_suffix_comma();

  // The attributes of a loose column in source order. LW_CONSTRAINT is also a direct child of this
  // context, apart from the one inside lenient_attribute, so a constraint keyword that no
  // lenient_attribute covers can still show up at this level.
  class  Widened_column_attributesContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_attributesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Lenient_attributeContext *> lenient_attribute();
    Lenient_attributeContext* lenient_attribute(size_t i);
    antlr4::tree::TerminalNode *LW_CONSTRAINT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_attributesContext* widened_column_attributes();

  // One attribute in the loose list, with a large set of alternatives in one context. An attribute
  // that fits the plain grammar comes in as column_data_type_attribute(); try that first, then the
  // widened one, then the leading keyword. A token such as KW_DEFAULT or KW_WITH can come from
  // several forms, so it settles nothing alone.
  class  Lenient_attributeContext : public antlr4::ParserRuleContext {
  public:
    Lenient_attributeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_USING();
    // A vector, so several words can be direct children, for instance a qualified name after
    // USING. Their role follows from the keyword before them, which means reading positions in
    // children and not just indexes in this vector.
    std::vector<Lenient_wordContext *> lenient_word();
    Lenient_wordContext* lenient_word(size_t i);
    // KW_COMPRESS and LW_DECOMPRESS go with KW_USING and name a routine. The ordinary COMPRESS
    // clause with values is in compression_attr below column_data_type_attribute, so a check for
    // compression needs both places.
    antlr4::tree::TerminalNode *KW_COMPRESS();
    antlr4::tree::TerminalNode *LW_DECOMPRESS();
    Column_data_type_attributeContext *column_data_type_attribute();
    Widened_column_data_type_attributeContext *widened_column_data_type_attribute();
    // With LW_CONSTRAINT the name is in lenient_constraint_name() and the rule itself in
    // lenient_constraint_kind(). An unnamed constraint has just the kind, so don't require the
    // name.
    antlr4::tree::TerminalNode *LW_CONSTRAINT();
    Lenient_constraint_nameContext *lenient_constraint_name();
    Lenient_constraint_kindContext *lenient_constraint_kind();
    // Opens the GENERATED form, which draws on KW_ALWAYS, KW_BY, KW_DEFAULT, KW_AS, KW_IDENTITY
    // and LW_ROW from this node. In GENERATED BY DEFAULT AS IDENTITY the DEFAULT token is part of
    // this phrase, so test LW_GENERATED() before reading KW_DEFAULT() as a default value.
    antlr4::tree::TerminalNode *LW_GENERATED();
    antlr4::tree::TerminalNode *KW_AS();
    antlr4::tree::TerminalNode *KW_ALWAYS();
    antlr4::tree::TerminalNode *KW_BY();
    antlr4::tree::TerminalNode *KW_DEFAULT();
    antlr4::tree::TerminalNode *KW_IDENTITY();
    antlr4::tree::TerminalNode *LW_ROW();
    Lenient_groupContext *lenient_group();
    // Default values beyond the plain default_attr. The first operand is in
    // lenient_default_first() or lenient_default_after_literal(), and later ones come from the
    // operand and operator vectors. To rebuild the expression, walk the children in order instead
    // of pairing the two vectors by index.
    Lenient_default_firstContext *lenient_default_first();
    std::vector<Lenient_operandContext *> lenient_operand();
    Lenient_operandContext* lenient_operand(size_t i);
    std::vector<Lenient_operatorContext *> lenient_operator();
    Lenient_operatorContext* lenient_operator(size_t i);
    Lenient_default_after_literalContext *lenient_default_after_literal();
    // LW_BETWEEN goes with KW_AND for a range written directly as an attribute. Its bounds are
    // operands, so they share lenient_operand() with default expressions; check for LW_BETWEEN
    // before taking an operand for a default.
    antlr4::tree::TerminalNode *LW_BETWEEN();
    antlr4::tree::TerminalNode *KW_AND();
    // INLINE LENGTH n as an attribute, with the number in UNSIGNED_INT(). A plain json_data_type
    // keeps the same phrase in its inline_length child, so the value can be in either of two
    // places.
    antlr4::tree::TerminalNode *KW_INLINE();
    antlr4::tree::TerminalNode *KW_LENGTH();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *KW_STORAGE();
    antlr4::tree::TerminalNode *KW_FORMAT();
    Lenient_storage_formatContext *lenient_storage_format();
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *LW_SCHEMA();
    antlr4::tree::TerminalNode *LW_CURRENT();
    antlr4::tree::TerminalNode *LW_SEQUENCED();
    antlr4::tree::TerminalNode *LW_NONSEQUENCED();
    antlr4::tree::TerminalNode *KW_VALIDTIME();
    antlr4::tree::TerminalNode *KW_TRANSACTIONTIME();
    // Reaches the same contexts that derived columns use for VALIDTIME and TRANSACTIONTIME. A
    // listener on those rules has to check the parent to know whether a column attribute or a
    // period definition is meant.
    Derived_validtimeContext *derived_validtime();
    Derived_transactiontimeContext *derived_transactiontime();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Parses one attribute; the loop is in widened_column_attributes. Where an attribute ends is
  // settled by prediction from what may follow, so a new alternative that can begin like an
  // existing one may shift the boundary between neighbouring attributes.
  Lenient_attributeContext* lenient_attribute();

  // The name after CONSTRAINT. On top of lenient_word's 22 tokens it lists KW_PRIMARY, KW_UNIQUE,
  // LW_CHECK and LW_REFERENCES, which are the starts of a constraint kind. If those words could be
  // names, the PRIMARY of CONSTRAINT PRIMARY KEY might be taken for the name and the kind would be
  // lost.
  class  Lenient_constraint_nameContext : public antlr4::ParserRuleContext {
  public:
    Lenient_constraint_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *KW_PRIMARY();
    antlr4::tree::TerminalNode *KW_UNIQUE();
    antlr4::tree::TerminalNode *LW_CHECK();
    antlr4::tree::TerminalNode *LW_REFERENCES();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_constraint_nameContext* lenient_constraint_name();

  // The body of a column constraint. KW_PRIMARY with LW_KEY, KW_UNIQUE, LW_CHECK with a group, or
  // a lenient_references child tell the four kinds apart. The leading words have to agree with
  // those listed in lenient_constraint_name, or the border between name and kind moves.
  class  Lenient_constraint_kindContext : public antlr4::ParserRuleContext {
  public:
    Lenient_constraint_kindContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PRIMARY();
    antlr4::tree::TerminalNode *LW_KEY();
    antlr4::tree::TerminalNode *KW_UNIQUE();
    antlr4::tree::TerminalNode *LW_CHECK();
    Lenient_groupContext *lenient_group();
    Lenient_referencesContext *lenient_references();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_constraint_kindContext* lenient_constraint_kind();

  // Covers REFERENCES with its optional WITH ... OPTION phrase before the target table. The words
  // of the phrase come as lenient_word_not_option elements so that they stop at LW_OPTION. For the
  // referenced table look at lenient_reference_target() first, and at the direct word and group
  // accessors when it is null.
  class  Lenient_referencesContext : public antlr4::ParserRuleContext {
  public:
    Lenient_referencesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *LW_REFERENCES();
    antlr4::tree::TerminalNode *KW_WITH();
    Lenient_reference_targetContext *lenient_reference_target();
    antlr4::tree::TerminalNode *LW_OPTION();
    Lenient_nonwordContext *lenient_nonword();
    std::vector<Lenient_word_not_optionContext *> lenient_word_not_option();
    Lenient_word_not_optionContext* lenient_word_not_option(size_t i);
    Lenient_word_not_withContext *lenient_word_not_with();
    Lenient_wordContext *lenient_word();
    Lenient_groupContext *lenient_group();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_referencesContext* lenient_references();

  // The words form the table name and the group its column list. For db.t (c) there are two words
  // and the table is the last one; for a bare t there is one and no database. A null group means
  // that no columns were given.
  class  Lenient_reference_targetContext : public antlr4::ParserRuleContext {
  public:
    Lenient_reference_targetContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Lenient_wordContext *> lenient_word();
    Lenient_wordContext* lenient_word(size_t i);
    Lenient_groupContext *lenient_group();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_reference_targetContext* lenient_reference_target();

  // lenient_word's list with LW_OPTION added. It is meant for repetition before OPTION: a rule
  // that also took OPTION as a word would leave the end of the phrase open to two readings.
  class  Lenient_word_not_optionContext : public antlr4::ParserRuleContext {
  public:
    Lenient_word_not_optionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *LW_OPTION();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_word_not_optionContext* lenient_word_not_option();

  // The same pattern with KW_WITH added. In lenient_references it parts a table name from the
  // start of a WITH phrase, so it has to stay in step with lenient_word apart from that one token.
  class  Lenient_word_not_withContext : public antlr4::ParserRuleContext {
  public:
    Lenient_word_not_withContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *KW_WITH();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_word_not_withContext* lenient_word_not_with();

  // The format word after STORAGE FORMAT in a loose attribute. It lists KW_BSON and KW_UBJSON
  // beyond lenient_word's tokens, and those two are what the plain storage_format names. Read the
  // word with getText(), as a format outside those two has no accessor.
  class  Lenient_storage_formatContext : public antlr4::ParserRuleContext {
  public:
    Lenient_storage_formatContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *KW_BSON();
    antlr4::tree::TerminalNode *KW_UBJSON();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_storage_formatContext* lenient_storage_format();

  // Has one child, the widened character set clause. The other attributes that don't fit the plain
  // rule are handled directly in lenient_attribute, so a listener on this rule sees character sets
  // and nothing else.
  class  Widened_column_data_type_attributeContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_data_type_attributeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_character_charsetContext *widened_character_charset();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_data_type_attributeContext* widened_column_data_type_attribute();

  // Same keywords as character_charset, CHARACTER or CHAR followed by SET, but the set name is
  // open. KW_SET here has nothing to do with the SET of set_multiset, which describes the table.
  class  Widened_character_charsetContext : public antlr4::ParserRuleContext {
  public:
    Widened_character_charsetContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_SET();
    Widened_server_character_setContext *widened_server_character_set();
    antlr4::tree::TerminalNode *KW_CHAR();
    antlr4::tree::TerminalNode *KW_CHARACTER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_character_charsetContext* widened_character_charset();

  // Takes a lenient_word where server_character_set lists four fixed names. The text may be a set
  // the plain grammar doesn't know, so a mapping over the known names needs a default branch.
  class  Widened_server_character_setContext : public antlr4::ParserRuleContext {
  public:
    Widened_server_character_setContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_server_character_setContext* widened_server_character_set();

  // The first operand of a default expression when it isn't a simple literal. Simple forms such as
  // DEFAULT 5 are left to default_attr, and this rule has accessors for groups, signs, stars,
  // typed literals and words. Keeping the simple forms apart spares the reader from checking two
  // places for the same plain value.
  class  Lenient_default_firstContext : public antlr4::ParserRuleContext {
  public:
    Lenient_default_firstContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *KW_TIME();
    antlr4::tree::TerminalNode *KW_PERIOD();
    antlr4::tree::TerminalNode *KW_INTERVAL();
    // Units after an interval literal, for example DAY TO SECOND, which gives three elements: the
    // two units and TO between them. The elements are in source order, so the first is the leading
    // unit.
    std::vector<Lenient_type_wordContext *> lenient_type_word();
    Lenient_type_wordContext* lenient_type_word(size_t i);
    Lenient_word_not_nullContext *lenient_word_not_null();
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_default_firstContext* lenient_default_first();

  // For a default that begins like a simple literal and then goes on, as in DEFAULT 1 + 2. The
  // operands and operators that follow are held here, so a reader that takes just the literal
  // would report 1 for that default.
  class  Lenient_default_after_literalContext : public antlr4::ParserRuleContext {
  public:
    Lenient_default_after_literalContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_exponentContext *lenient_exponent();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    std::vector<Lenient_operandContext *> lenient_operand();
    Lenient_operandContext* lenient_operand(size_t i);
    std::vector<Lenient_operatorContext *> lenient_operator();
    Lenient_operatorContext* lenient_operator(size_t i);
    Lenient_default_literalContext *lenient_default_literal();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_default_after_literalContext* lenient_default_after_literal();

  // The literal that starts such an expression. KW_DATE and KW_TIMESTAMP turn the string beside
  // them into a typed literal, so test them before treating LEX_STRING() as plain text.
  class  Lenient_default_literalContext : public antlr4::ParserRuleContext {
  public:
    Lenient_default_literalContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *LEX_STRING();
    Widened_string_val__unicodeContext *widened_string_val__unicode();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *KW_DATE();
    antlr4::tree::TerminalNode *KW_TIMESTAMP();
    antlr4::tree::TerminalNode *KW_NULL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_default_literalContext* lenient_default_literal();

  // lenient_word's tokens plus KW_NULL. NULL is a literal in default_attr and in
  // lenient_default_literal, and lenient_default_first uses this rule for a leading word, which
  // keeps NULL from being read as a name as well.
  class  Lenient_word_not_nullContext : public antlr4::ParserRuleContext {
  public:
    Lenient_word_not_nullContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *KW_NULL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_word_not_nullContext* lenient_word_not_null();

  // An operand anywhere after the first. It takes in both simple and complex forms, since there is
  // no plain rule to defer to at this point. Words are a vector, so a qualified name or a call can
  // be made of several, with the arguments of a call in lenient_group().
  class  Lenient_operandContext : public antlr4::ParserRuleContext {
  public:
    Lenient_operandContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *INT();
    Lenient_exponentContext *lenient_exponent();
    Widened_string_val__unicodeContext *widened_string_val__unicode();
    antlr4::tree::TerminalNode *KW_DATE();
    antlr4::tree::TerminalNode *KW_TIME();
    antlr4::tree::TerminalNode *KW_TIMESTAMP();
    antlr4::tree::TerminalNode *KW_PERIOD();
    antlr4::tree::TerminalNode *KW_INTERVAL();
    std::vector<Lenient_type_wordContext *> lenient_type_word();
    Lenient_type_wordContext* lenient_type_word(size_t i);
    std::vector<Lenient_wordContext *> lenient_word();
    Lenient_wordContext* lenient_word(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_operandContext* lenient_operand();

  // Has two shapes: a single LENIENT_EXP token, or LENIENT_EXP_MARK with a number and a possible
  // sign beside it. Code that rebuilds the numeric text should use getText() of the whole context,
  // which works for both.
  class  Lenient_exponentContext : public antlr4::ParserRuleContext {
  public:
    Lenient_exponentContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *LENIENT_EXP_MARK();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *LENIENT_EXP();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_exponentContext* lenient_exponent();

  // Names LEX_STRING twice or more and KW_UESCAPE, and unlike string_val it has no AMPERSAND
  // accessor. When KW_UESCAPE() is set, the last LEX_STRING is the escape character and not part
  // of the value.
  class  Widened_string_val__unicodeContext : public antlr4::ParserRuleContext {
  public:
    Widened_string_val__unicodeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<antlr4::tree::TerminalNode *> LEX_STRING();
    antlr4::tree::TerminalNode* LEX_STRING(size_t i);
    antlr4::tree::TerminalNode *KW_UESCAPE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_string_val__unicodeContext* widened_string_val__unicode();

  // The binary operators between operands: SIGN, LENIENT_STAR, PIPE and LENIENT_OTHER. No
  // precedence is encoded, so 1 + 2 * 3 stays a flat sequence of operands and operators; anything
  // that evaluates it has to apply precedence itself.
  class  Lenient_operatorContext : public antlr4::ParserRuleContext {
  public:
    Lenient_operatorContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *LENIENT_OTHER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_operatorContext* lenient_operator();

  // Index lists and ON COMMIT footers in a vector each, so they can alternate or repeat. The plain
  // create_statement has one indexes() and one footer_volatile_rows(); here loop over both
  // vectors, and use children if it matters which came first.
  class  Lenient_trailerContext : public antlr4::ParserRuleContext {
  public:
    Lenient_trailerContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Widened_indexesContext *> widened_indexes();
    Widened_indexesContext* widened_indexes(size_t i);
    std::vector<Footer_volatile_rowsContext *> footer_volatile_rows();
    Footer_volatile_rowsContext* footer_volatile_rows(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_trailerContext* lenient_trailer();

  // Wraps the whole chain of index items. There is no vector of indexes as in IndexesContext: the
  // single child leads into a linked structure that has to be followed link by link.
  class  Widened_indexesContext : public antlr4::ParserRuleContext {
  public:
    Widened_indexesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_index_itemsContext *lenient_index_items();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_indexesContext* widened_indexes();

  // One link of a recursive list. It holds an item and, through lenient_index_items() or
  // lenient_after_strict_index(), the rest. A statement with three indexes gives a chain three
  // links deep instead of a vector of three, so code that collects indexes has to follow both
  // continuations until they are null. The depth grows with the number of indexes.
  class  Lenient_index_itemsContext : public antlr4::ParserRuleContext {
  public:
    Lenient_index_itemsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    IndexContext *index();
    Lenient_after_strict_indexContext *lenient_after_strict_index();
    // A partition clause, or USING with a group, standing as an item of its own. These two are
    // listed here and not in lenient_after_strict_index, so that clause can't follow directly as
    // the next item of that rule.
    Widened_index_partitionsContext *widened_index_partitions();
    antlr4::tree::TerminalNode *KW_USING();
    Lenient_groupContext *lenient_group();
    Lenient_index_itemContext *lenient_index_item();
    Lenient_index_itemsContext *lenient_index_items();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_index_itemsContext* lenient_index_items();

  // The continuation of the chain after an item parsed by the plain index rule. It refers to
  // itself and back to lenient_index_items, so the two rules call each other. Both calls come last
  // in the chain, and ANTLR wouldn't accept such a loop if it came first in the rules.
  class  Lenient_after_strict_indexContext : public antlr4::ParserRuleContext {
  public:
    Lenient_after_strict_indexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    IndexContext *index();
    Lenient_after_strict_indexContext *lenient_after_strict_index();
    Lenient_index_itemContext *lenient_index_item();
    Lenient_index_itemsContext *lenient_index_items();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_after_strict_indexContext* lenient_after_strict_index();

  // An index item outside the plain index rule. NO PRIMARY INDEX and PRIMARY TIME INDEX are
  // spelled with direct tokens, while other forms go to the widened primary or secondary contexts.
  // With KW_NO set there is no index at all, so check it before reading KW_PRIMARY and KW_INDEX.
  class  Lenient_index_itemContext : public antlr4::ParserRuleContext {
  public:
    Lenient_index_itemContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_NO();
    antlr4::tree::TerminalNode *KW_PRIMARY();
    antlr4::tree::TerminalNode *KW_INDEX();
    antlr4::tree::TerminalNode *KW_TIME();
    Lenient_groupContext *lenient_group();
    Widened_index__primaryContext *widened_index__primary();
    Widened_index__secondaryContext *widened_index__secondary();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_index_itemContext* lenient_index_item();

  // Holds the widened primary index alone, as its neighbour holds the widened secondary one. In
  // the plain grammar a single index rule covers both kinds, so handlers written for IndexContext
  // need two counterparts here.
  class  Widened_index__primaryContext : public antlr4::ParserRuleContext {
  public:
    Widened_index__primaryContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_primary_indexContext *widened_primary_index();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_index__primaryContext* widened_index__primary();

  class  Widened_index__secondaryContext : public antlr4::ParserRuleContext {
  public:
    Widened_index__secondaryContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_secondary_indexContext *widened_secondary_index();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_index__secondaryContext* widened_index__secondary();

  // Follows primary_index with looser parts. As there, uniqueness is the presence of upi_index();
  // KW_UNIQUE isn't a direct child. Partitions go to widened_index_partitions, whose contents
  // aren't broken down into columns or functions.
  class  Widened_primary_indexContext : public antlr4::ParserRuleContext {
  public:
    Widened_primary_indexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PRIMARY();
    Widened_index_column_listContext *widened_index_column_list();
    Upi_indexContext *upi_index();
    // Names LW_AMP beside KW_INDEX, which primary_index doesn't do. Code that needs to know the
    // access method has to test LW_AMP() here instead of relying on KW_PRIMARY alone.
    antlr4::tree::TerminalNode *LW_AMP();
    antlr4::tree::TerminalNode *KW_INDEX();
    Widened_primary_index_nameContext *widened_primary_index_name();
    Widened_index_partitionsContext *widened_index_partitions();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_primary_indexContext* widened_primary_index();

  // lenient_word's tokens plus LW_KEY. PRIMARY KEY starts a key constraint in other rules, so
  // treating KEY as the name of a primary index would give the same words two meanings.
  class  Widened_primary_index_nameContext : public antlr4::ParserRuleContext {
  public:
    Widened_primary_index_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *PIPE();
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *LEX_STRING();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *DIGIT();
    antlr4::tree::TerminalNode *LESS();
    antlr4::tree::TerminalNode *GREATER();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    antlr4::tree::TerminalNode *LINE_COMMENT();
    antlr4::tree::TerminalNode *C_LIKE_COMMENT();
    antlr4::tree::TerminalNode *EMPTY_COMMENT();
    antlr4::tree::TerminalNode *SIGN();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();
    antlr4::tree::TerminalNode *EOL();
    antlr4::tree::TerminalNode *WS();
    antlr4::tree::TerminalNode *LENIENT_OTHER();
    antlr4::tree::TerminalNode *LENIENT_STAR();
    antlr4::tree::TerminalNode *LW_KEY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_primary_index_nameContext* widened_primary_index_name();

  // The columns of a loose primary index in source order, which is the order of the key. A
  // secondary index in loose form has no such list; its columns are inside lenient_secondary_item
  // contexts.
  class  Widened_index_column_listContext : public antlr4::ParserRuleContext {
  public:
    Widened_index_column_listContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Widened_index_columnContext *> widened_index_column();
    Widened_index_columnContext* widened_index_column(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_index_column_listContext* widened_index_column_list();

  class  Widened_index_columnContext : public antlr4::ParserRuleContext {
  public:
    Widened_index_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_wordContext *lenient_word();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_index_columnContext* widened_index_column();

  // Keeps KW_INDEX and an optional KW_UNIQUE, and leaves name, columns and ordering as
  // unstructured items. For INDEX ix (a) the name and the bracket are two items, so telling them
  // apart means checking for a lenient_group child.
  class  Widened_secondary_indexContext : public antlr4::ParserRuleContext {
  public:
    Widened_secondary_indexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_INDEX();
    std::vector<Lenient_secondary_itemContext *> lenient_secondary_item();
    Lenient_secondary_itemContext* lenient_secondary_item(size_t i);
    antlr4::tree::TerminalNode *KW_UNIQUE();
    // The first item is singled out and is found by another accessor than the rest, so a loop over
    // lenient_secondary_item() alone doesn't see it.
    Lenient_secondary_firstContext *lenient_secondary_first();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_secondary_indexContext* widened_secondary_index();

  // A group or a single token. KW_CREATE is the one token it names, so an ordinary word here is
  // read through getStart().
  class  Lenient_secondary_itemContext : public antlr4::ParserRuleContext {
  public:
    Lenient_secondary_itemContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *KW_CREATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_secondary_itemContext* lenient_secondary_item();

  // Like lenient_secondary_item with KW_PRIMARY added. UNIQUE can open a unique secondary index
  // or, through upi_index, UNIQUE PRIMARY INDEX; the item after UNIQUE is where these two readings
  // part.
  class  Lenient_secondary_firstContext : public antlr4::ParserRuleContext {
  public:
    Lenient_secondary_firstContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *KW_PRIMARY();
    antlr4::tree::TerminalNode *KW_CREATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_secondary_firstContext* lenient_secondary_first();

  // PARTITION BY with a free expression. The plain index_partitions knows a column, CASE_N or
  // RANGE_N with brackets; partitioning that goes beyond those has its text under
  // lenient_partition_expression.
  class  Widened_index_partitionsContext : public antlr4::ParserRuleContext {
  public:
    Widened_index_partitionsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PARTITION();
    antlr4::tree::TerminalNode *KW_BY();
    Lenient_partition_expressionContext *lenient_partition_expression();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_index_partitionsContext* widened_index_partitions();

  // Breaks the expression into runs and loose ON and COMMIT tokens. The pair ON COMMIT also opens
  // footer_volatile_rows, so where this rule ends decides whether the footer is found as such or
  // swallowed by the partition expression.
  class  Lenient_partition_expressionContext : public antlr4::ParserRuleContext {
  public:
    Lenient_partition_expressionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<antlr4::tree::TerminalNode *> KW_COMMIT();
    antlr4::tree::TerminalNode* KW_COMMIT(size_t i);
    std::vector<Lenient_partition_runContext *> lenient_partition_run();
    Lenient_partition_runContext* lenient_partition_run(size_t i);
    std::vector<antlr4::tree::TerminalNode *> KW_ON();
    antlr4::tree::TerminalNode* KW_ON(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_partition_expressionContext* lenient_partition_expression();

  // Consists of ON and COMMIT tokens around one lenient_partition_other. ON can occur inside an
  // expression, so it can't simply end the clause, and that is why the two words are tracked apart
  // from the other tokens.
  class  Lenient_partition_runContext : public antlr4::ParserRuleContext {
  public:
    Lenient_partition_runContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_partition_otherContext *lenient_partition_other();
    std::vector<antlr4::tree::TerminalNode *> KW_ON();
    antlr4::tree::TerminalNode* KW_ON(size_t i);
    std::vector<antlr4::tree::TerminalNode *> KW_COMMIT();
    antlr4::tree::TerminalNode* KW_COMMIT(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_partition_runContext* lenient_partition_run();

  // The tokens it names are the ones that open something else: UNIQUE, PRIMARY and INDEX start an
  // index, ON and COMMIT the footer, and CREATE, DATABASE, COLLECT, COMMENT and the two extend
  // marks start other statements in program. In a negated set they mark where the expression has
  // to stop. A new statement kind in program needs its first token added here too.
  class  Lenient_partition_otherContext : public antlr4::ParserRuleContext {
  public:
    Lenient_partition_otherContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Lenient_groupContext *lenient_group();
    antlr4::tree::TerminalNode *KW_UNIQUE();
    antlr4::tree::TerminalNode *KW_PRIMARY();
    antlr4::tree::TerminalNode *KW_INDEX();
    antlr4::tree::TerminalNode *KW_ON();
    antlr4::tree::TerminalNode *KW_COMMIT();
    antlr4::tree::TerminalNode *KW_CREATE();
    antlr4::tree::TerminalNode *KW_NONTEMPORAL();
    antlr4::tree::TerminalNode *KW_DATABASE();
    antlr4::tree::TerminalNode *KW_COLLECT();
    antlr4::tree::TerminalNode *KW_COMMENT();
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *LINE_EXTEND_START();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Lenient_partition_otherContext* lenient_partition_other();

  // Up to four children to test: table or column comment, each in a plain and a widened form. The
  // plain forms use KW_IS, the widened ones also name KW_AS and take looser identifiers.
  class  Comment_statementContext : public antlr4::ParserRuleContext {
  public:
    Comment_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Table_comment_statementContext *table_comment_statement();
    Table_column_comment_statementContext *table_column_comment_statement();
    Widened_table_comment_statementContext *widened_table_comment_statement();
    Widened_table_column_comment_statementContext *widened_table_column_comment_statement();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Comment_statementContext* comment_statement();

  // TABLE and one of IS and AS may be missing from the tree, as a null accessor shows. The text is
  // still a comment_val, the same context as in the plain rule, so just the identifier needs
  // separate handling.
  class  Widened_table_comment_statementContext : public antlr4::ParserRuleContext {
  public:
    Widened_table_comment_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COMMENT();
    antlr4::tree::TerminalNode *KW_ON();
    antlr4::tree::TerminalNode *KW_TABLE();
    Widened_table_identifierContext *widened_table_identifier();
    Comment_valContext *comment_val();
    antlr4::tree::TerminalNode *KW_IS();
    antlr4::tree::TerminalNode *KW_AS();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_table_comment_statementContext* widened_table_comment_statement();

  // KW_COLUMN is what sets this apart from a comment on a table. The target is a
  // widened_column_identifier, whose parts may be fewer than three.
  class  Widened_table_column_comment_statementContext : public antlr4::ParserRuleContext {
  public:
    Widened_table_column_comment_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COMMENT();
    antlr4::tree::TerminalNode *KW_ON();
    antlr4::tree::TerminalNode *KW_COLUMN();
    Widened_column_identifierContext *widened_column_identifier();
    Comment_valContext *comment_val();
    antlr4::tree::TerminalNode *KW_IS();
    antlr4::tree::TerminalNode *KW_AS();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_table_column_comment_statementContext* widened_table_column_comment_statement();

  // For a target written db.t.c all three parts are set. For t.c the database is null and has to
  // come from context. The parts have types of their own, so there is no need to count the words
  // between separators.
  class  Widened_column_identifierContext : public antlr4::ParserRuleContext {
  public:
    Widened_column_identifierContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Widened_database_nameContext *widened_database_name();
    Widened_table_nameContext *widened_table_name();
    Widened_column_nameContext *widened_column_name();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Widened_column_identifierContext* widened_column_identifier();

  // Root for a script with several statements. The kinds are held in five separate vectors, which
  // loses the order between them. That order can matter, since a DATABASE statement sets the
  // default database for later ones, so walk the children or use a listener when resolving
  // unqualified names.
  class  ProgramContext : public antlr4::ParserRuleContext {
  public:
    ProgramContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Create_statementContext *> create_statement();
    Create_statementContext* create_statement(size_t i);
    std::vector<Database_statementContext *> database_statement();
    Database_statementContext* database_statement(size_t i);
    std::vector<Collect_statementContext *> collect_statement();
    Collect_statementContext* collect_statement(size_t i);
    std::vector<Comment_statementContext *> comment_statement();
    Comment_statementContext* comment_statement(size_t i);
    // Annotations at statement level. To link one with the statement it precedes, compare
    // positions in children; the vectors hold no relation between the two.
    std::vector<Extend_statementContext *> extend_statement();
    Extend_statementContext* extend_statement(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Start method for scripts. The rule names no EOF, unlike lenient_statement, so a normal return
  // doesn't by itself show that the stream has been used up; look at the next token if that
  // matters.
  ProgramContext* program();

  // Plain form with KW_TABLE, KW_IS and a plain table_identifier. Both the target and comment_val
  // have to be tested for null after an error, since the context is returned either way.
  class  Table_comment_statementContext : public antlr4::ParserRuleContext {
  public:
    Table_comment_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COMMENT();
    antlr4::tree::TerminalNode *KW_ON();
    antlr4::tree::TerminalNode *KW_TABLE();
    Table_identifierContext *table_identifier();
    antlr4::tree::TerminalNode *KW_IS();
    Comment_valContext *comment_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_comment_statementContext* table_comment_statement();

  class  Table_column_comment_statementContext : public antlr4::ParserRuleContext {
  public:
    Table_column_comment_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COMMENT();
    antlr4::tree::TerminalNode *KW_ON();
    antlr4::tree::TerminalNode *KW_COLUMN();
    Column_identifierContext *column_identifier();
    antlr4::tree::TerminalNode *KW_IS();
    Comment_valContext *comment_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_column_comment_statementContext* table_column_comment_statement();

  // The same three parts as the widened form but with the plain name rules. Names reach their text
  // through lenient_identifier, and quotes, if the lexer keeps them in the token, are part of
  // getText().
  class  Column_identifierContext : public antlr4::ParserRuleContext {
  public:
    Column_identifierContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Database_nameContext *database_name();
    Table_nameContext *table_name();
    Column_nameContext *column_name();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_identifierContext* column_identifier();

  // Wraps string_val so that a listener can tell comment text from other strings, such as a title
  // or a default. The value still has the source form of the literal, so quotes and doubled quotes
  // have to be handled by the reader.
  class  Comment_valContext : public antlr4::ParserRuleContext {
  public:
    Comment_valContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    String_valContext *string_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Comment_valContext* comment_val();

  class  Database_statementContext : public antlr4::ParserRuleContext {
  public:
    Database_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_DATABASE();
    Database_nameContext *database_name();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Database_statementContext* database_statement();

  // COLLECT STATISTICS or COLLECT STATS; one of the two tokens is set, so test both. KW_ON is a
  // vector because ON can come more than once in the statement, and an index alone doesn't say
  // which use it is. Compare its position with that of table_identifier().
  class  Collect_statementContext : public antlr4::ParserRuleContext {
  public:
    Collect_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COLLECT();
    std::vector<antlr4::tree::TerminalNode *> KW_ON();
    antlr4::tree::TerminalNode* KW_ON(size_t i);
    Table_identifierContext *table_identifier();
    antlr4::tree::TerminalNode *KW_STATISTICS();
    antlr4::tree::TerminalNode *KW_STATS();
    antlr4::tree::TerminalNode *KW_SUMMARY();
    antlr4::tree::TerminalNode *KW_USING();
    // Options after USING, joined by KW_AND. For a sample option and a maximum length option there
    // is one element in each vector and one AND. The order in which they were written is visible
    // just in children.
    std::vector<Collect_sampleContext *> collect_sample();
    Collect_sampleContext* collect_sample(size_t i);
    std::vector<antlr4::tree::TerminalNode *> KW_AND();
    antlr4::tree::TerminalNode* KW_AND(size_t i);
    std::vector<Maxval_lengthContext *> maxval_length();
    Maxval_lengthContext* maxval_length(size_t i);
    std::vector<Collect_columnContext *> collect_column();
    Collect_columnContext* collect_column(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Collect_statementContext* collect_statement();

  // The number is in INT() or FLOAT(), so test both before converting. Handle the case where
  // neither is set, as after a recovered error.
  class  Collect_sampleContext : public antlr4::ParserRuleContext {
  public:
    Collect_sampleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_SAMPLE();
    antlr4::tree::TerminalNode *KW_PERCENT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Collect_sampleContext* collect_sample();

  // Accepts UNSIGNED_INT and INT, because the lexer has a type for each. Read whichever is set;
  // assuming one of them would lose values lexed as the other.
  class  Maxval_lengthContext : public antlr4::ParserRuleContext {
  public:
    Maxval_lengthContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_MAXVALUELENGTH();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Maxval_lengthContext* maxval_length();

  // The columns of one entry, kept as raw text in balanced_brackets() and not split into names.
  // KW_PARTITION can stand for the partition pseudo column. To get the names, the reader has to
  // split the bracket text itself.
  class  Collect_columnContext : public antlr4::ParserRuleContext {
  public:
    Collect_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COLUMN();
    antlr4::tree::TerminalNode *KW_PARTITION();
    Balanced_bracketsContext *balanced_brackets();
    antlr4::tree::TerminalNode *KW_AS();
    // The alias after AS is a bare IDENTIFIER and not a lenient_identifier. A word that the lexer
    // reports as an LW_ type, such as KEY, therefore doesn't match at this place.
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Collect_columnContext* collect_column();

  // An annotation with key and value pairs, in two layouts. One runs from EXTEND_START to
  // EXTEND_END, the other from LINE_EXTEND_START to EOL. The pairs are the same in both, so
  // readers can use extend_pair() without asking which was used. The line form depends on the
  // lexer passing an EOL token to the parser at its end.
  class  Extend_statementContext : public antlr4::ParserRuleContext {
  public:
    Extend_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *EXTEND_START();
    antlr4::tree::TerminalNode *EXTEND_END();
    std::vector<Extend_pairContext *> extend_pair();
    Extend_pairContext* extend_pair(size_t i);
    antlr4::tree::TerminalNode *LINE_EXTEND_START();
    antlr4::tree::TerminalNode *EOL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Extend_statementContext* extend_statement();

  // Key and value around EQUALS. Duplicate keys aren't merged by the tree: each pair stays as its
  // own node in source order, and the reader decides which one counts.
  class  Extend_pairContext : public antlr4::ParserRuleContext {
  public:
    Extend_pairContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Extend_keyContext *extend_key();
    antlr4::tree::TerminalNode *EQUALS();
    Extend_valContext *extend_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Extend_pairContext* extend_pair();

  // The key is a string or an EXTEND_IDENTIFIER. For a string the quotes are part of the token
  // text, so normalise both forms before comparing keys.
  class  Extend_keyContext : public antlr4::ParserRuleContext {
  public:
    Extend_keyContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    String_valContext *string_val();
    antlr4::tree::TerminalNode *EXTEND_IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Extend_keyContext* extend_key();

  // The token that is set gives the type of the value: string, true, false, float or one of two
  // integer types. Convert according to that accessor, not by looking at the text, or the string
  // '1' and the number 1 become the same.
  class  Extend_valContext : public antlr4::ParserRuleContext {
  public:
    Extend_valContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    String_valContext *string_val();
    antlr4::tree::TerminalNode *KW_TRUE();
    antlr4::tree::TerminalNode *KW_FALSE();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Extend_valContext* extend_val();

  // Volatile or global temporary, each in a rule of its own. For an ordinary table this context
  // doesn't exist, and its absence in create_statement is what says permanent.
  class  Table_kindContext : public antlr4::ParserRuleContext {
  public:
    Table_kindContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Table_kind_global_temporaryContext *table_kind_global_temporary();
    Table_kind_volatileContext *table_kind_volatile();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_kindContext* table_kind();

  class  Table_kind_volatileContext : public antlr4::ParserRuleContext {
  public:
    Table_kind_volatileContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_VOLATILE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_kind_volatileContext* table_kind_volatile();

  class  Table_kind_global_temporaryContext : public antlr4::ParserRuleContext {
  public:
    Table_kind_global_temporaryContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_GLOBAL();
    antlr4::tree::TerminalNode *KW_TEMPORARY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_kind_global_temporaryContext* table_kind_global_temporary();

  // SET or MULTISET. When the statement has neither word, the parent has no such child, and the
  // choice depends on the session's mode; the tree can't supply a default.
  class  Set_multisetContext : public antlr4::ParserRuleContext {
  public:
    Set_multisetContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_MULTISET();
    antlr4::tree::TerminalNode *KW_SET();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Set_multisetContext* set_multiset();

  // For db.t both parts are set; for t, database_name() is null and the name has to be resolved
  // against the current database, for example from an earlier database_statement.
  class  Table_identifierContext : public antlr4::ParserRuleContext {
  public:
    Table_identifierContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Database_nameContext *database_name();
    Table_nameContext *table_name();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_identifierContext* table_identifier();

  // The plain list, with known options alone. Separators have no accessor, so the vector's size is
  // the number of options and not the number of children.
  class  Table_optionsContext : public antlr4::ParserRuleContext {
  public:
    Table_optionsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Table_optionContext *> table_option();
    Table_optionContext* table_option(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_optionsContext* table_options();

  // The three forms are told apart by their words: NO, DEFAULT, or a number after EQUALS with
  // PERCENT possible. A null UNSIGNED_INT() therefore isn't an error but one of the other two
  // forms.
  class  Cto_mergeblockratioContext : public antlr4::ParserRuleContext {
  public:
    Cto_mergeblockratioContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_DEFAULT();
    antlr4::tree::TerminalNode *KW_MERGEBLOCKRATIO();
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *KW_PERCENT();
    antlr4::tree::TerminalNode *KW_NO();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Cto_mergeblockratioContext* cto_mergeblockratio();

  // A size as a number with a unit, or one of DEFAULT, MINIMUM and MAXIMUM. The number must be
  // read with its unit: 64 with KW_KBYTES or KW_KILOBYTES means 64 kilobytes, while with KW_BYTES
  // or no unit it is a count of bytes.
  class  Cto_datablocksizeContext : public antlr4::ParserRuleContext {
  public:
    Cto_datablocksizeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    // A vector, though the keyword needs to be found just once to recognise the option.
    // KW_DATABLOCKSIZE(0) is the simple test for presence.
    std::vector<antlr4::tree::TerminalNode *> KW_DATABLOCKSIZE();
    antlr4::tree::TerminalNode* KW_DATABLOCKSIZE(size_t i);
    antlr4::tree::TerminalNode *EQUALS();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *KW_DEFAULT();
    antlr4::tree::TerminalNode *KW_MAXIMUM();
    antlr4::tree::TerminalNode *KW_MINIMUM();
    antlr4::tree::TerminalNode *KW_BYTES();
    antlr4::tree::TerminalNode *KW_KBYTES();
    antlr4::tree::TerminalNode *KW_KILOBYTES();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Cto_datablocksizeContext* cto_datablocksize();

  // Up to three settings in one context: the mode, the algorithm and the level.
  // KW_BLOCKCOMPRESSION, KW_BLOCKCOMPRESSIONALGORITHM and KW_BLOCKCOMPRESSIONLEVEL show which were
  // given. The mode words and algorithm names are specific to one setting and can be read
  // directly, but DEFAULT isn't.
  class  Cto_blockcompressionContext : public antlr4::ParserRuleContext {
  public:
    Cto_blockcompressionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_BLOCKCOMPRESSION();
    std::vector<antlr4::tree::TerminalNode *> EQUALS();
    antlr4::tree::TerminalNode* EQUALS(size_t i);
    antlr4::tree::TerminalNode *KW_ALWAYS();
    antlr4::tree::TerminalNode *KW_AUTOTEMP();
    // DEFAULT can be the value of several settings, so the index doesn't tell which. With a mode
    // of MANUAL and a level of DEFAULT, element 0 belongs to the level. Compare token positions
    // with the setting keywords to assign it.
    std::vector<antlr4::tree::TerminalNode *> KW_DEFAULT();
    antlr4::tree::TerminalNode* KW_DEFAULT(size_t i);
    antlr4::tree::TerminalNode *KW_MANUAL();
    antlr4::tree::TerminalNode *KW_NEVER();
    antlr4::tree::TerminalNode *KW_BLOCKCOMPRESSIONALGORITHM();
    antlr4::tree::TerminalNode *KW_BLOCKCOMPRESSIONLEVEL();
    antlr4::tree::TerminalNode *KW_ELZS_H();
    antlr4::tree::TerminalNode *KW_ZLIB();
    antlr4::tree::TerminalNode *UNSIGNED_INT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Cto_blockcompressionContext* cto_blockcompression();

  // WITH, an optional NO and CONCURRENT, then ISOLATED LOADING, with FOR naming the operations.
  // KW_NO reverses the whole option, so test it before reporting isolated loading as enabled. ALL,
  // INSERT and NONE are read from this node directly.
  class  Cto_isolated_loadingContext : public antlr4::ParserRuleContext {
  public:
    Cto_isolated_loadingContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_ISOLATED();
    antlr4::tree::TerminalNode *KW_LOADING();
    antlr4::tree::TerminalNode *KW_NO();
    antlr4::tree::TerminalNode *KW_CONCURRENT();
    antlr4::tree::TerminalNode *KW_FOR();
    antlr4::tree::TerminalNode *KW_ALL();
    antlr4::tree::TerminalNode *KW_INSERT();
    antlr4::tree::TerminalNode *KW_NONE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Cto_isolated_loadingContext* cto_isolated_loading();

  // A string literal in plain or Unicode form. A plain 'abc' has one LEX_STRING. In the form with
  // UESCAPE there are two: element 0 is the text and element 1 the escape character, so joining
  // the elements would add the escape character to the value.
  class  String_valContext : public antlr4::ParserRuleContext {
  public:
    String_valContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<antlr4::tree::TerminalNode *> LEX_STRING();
    antlr4::tree::TerminalNode* LEX_STRING(size_t i);
    // Marks the Unicode form, in which the text contains escape sequences that have to be decoded.
    // Without checking it, a reader would pass the sequences on as ordinary characters.
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *KW_UESCAPE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  String_valContext* string_val();

  // Text in brackets with nested brackets inside, held as alternating pieces: no_brackets for flat
  // text and this same type for an inner pair. Used where the grammar doesn't look into the
  // contents, such as compression lists and partition functions. The order of pieces is in
  // children, and the parser recurses once for a nesting level.
  class  Balanced_bracketsContext : public antlr4::ParserRuleContext {
  public:
    Balanced_bracketsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<No_bracketsContext *> no_brackets();
    No_bracketsContext* no_brackets(size_t i);
    std::vector<Balanced_bracketsContext *> balanced_brackets();
    Balanced_bracketsContext* balanced_brackets(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Balanced_bracketsContext* balanced_brackets();

  // Has no accessors, because the rule names no token: its contents are visible through children
  // or getText(). getText() joins tokens without the blanks that the lexer skipped, so a AND b can
  // come back as aANDb. Take the original characters from the input stream by token interval if
  // spacing matters.
  class  No_bracketsContext : public antlr4::ParserRuleContext {
  public:
    No_bracketsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  No_bracketsContext* no_brackets();

  // The plain column list. extend_statement() on this node is separate from the annotations inside
  // column_or_ext, so an annotation can hang in either of two places and a search for annotations
  // has to cover both.
  class  Column_listContext : public antlr4::ParserRuleContext {
  public:
    Column_listContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Column_or_extContext *> column_or_ext();
    Column_or_extContext* column_or_ext(size_t i);
    Extend_statementContext *extend_statement();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_listContext* column_list();

  // A column, an annotation, or both, which is why each accessor has to be tested on its own
  // instead of treating one as the alternative of the other.
  class  Column_or_extContext : public antlr4::ParserRuleContext {
  public:
    Column_or_extContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    ColumnContext *column();
    Extend_statementContext *extend_statement();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_or_extContext* column_or_ext();

  // Splits period definitions from real columns. A derived column has no data type and stores no
  // data of its own, so code that counts physical columns should skip items where derived_column()
  // is set.
  class  ColumnContext : public antlr4::ParserRuleContext {
  public:
    ColumnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Derived_columnContext *derived_column();
    Regular_columnContext *regular_column();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ColumnContext* column();

  // Name, type and an optional attribute list. Compared with widened_regular_column there is one
  // name rule and one type rule, so no pairing has to be worked out. column_attributes() can be
  // null for a bare name and type.
  class  Regular_columnContext : public antlr4::ParserRuleContext {
  public:
    Regular_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Column_nameContext *column_name();
    Data_typeContext *data_type();
    Column_attributesContext *column_attributes();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Regular_columnContext* regular_column();

  // PERIOD FOR name (from, to), with the two bounds in period_from() and period_to(). They refer
  // to columns defined elsewhere in the list, and the parser doesn't check that these exist.
  class  Derived_columnContext : public antlr4::ParserRuleContext {
  public:
    Derived_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PERIOD();
    antlr4::tree::TerminalNode *KW_FOR();
    Column_nameContext *column_name();
    Period_fromContext *period_from();
    Period_toContext *period_to();
    antlr4::tree::TerminalNode *KW_AS();
    Derived_transactiontimeContext *derived_transactiontime();
    Derived_validtimeContext *derived_validtime();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Derived_columnContext* derived_column();

  // Wraps one keyword. Its being there is the information: the parent tests the pointer for null
  // to learn whether the period is a transaction time, and derived_validtime works in the same
  // way.
  class  Derived_transactiontimeContext : public antlr4::ParserRuleContext {
  public:
    Derived_transactiontimeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_TRANSACTIONTIME();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Derived_transactiontimeContext* derived_transactiontime();

  class  Derived_validtimeContext : public antlr4::ParserRuleContext {
  public:
    Derived_validtimeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_VALIDTIME();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Derived_validtimeContext* derived_validtime();

  // Attributes in source order. The grammar doesn't reject repeated or contradictory ones, such as
  // two titles, so the reader has to decide which wins.
  class  Column_attributesContext : public antlr4::ParserRuleContext {
  public:
    Column_attributesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Column_data_type_attributeContext *> column_data_type_attribute();
    Column_data_type_attributeContext* column_data_type_attribute(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_attributesContext* column_attributes();

  // The fixed words STORAGE FORMAT with BSON or UBJSON. Test the two format tokens separately; if
  // neither is set, the tree comes from a recovered error.
  class  Storage_formatContext : public antlr4::ParserRuleContext {
  public:
    Storage_formatContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_STORAGE();
    antlr4::tree::TerminalNode *KW_FORMAT();
    antlr4::tree::TerminalNode *KW_BSON();
    antlr4::tree::TerminalNode *KW_UBJSON();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Storage_formatContext* storage_format();

  // For NOT NULL is_mandatory() is set and KW_NULL() on this node is null, since the NULL token is
  // a child of the inner context. For a bare NULL it is the other way round. Testing KW_NULL()
  // alone is thus a sound check for the nullable form.
  class  Nullable_attrContext : public antlr4::ParserRuleContext {
  public:
    Nullable_attrContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Is_mandatoryContext *is_mandatory();
    antlr4::tree::TerminalNode *KW_NULL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Nullable_attrContext* nullable_attr();

  // Groups the two words NOT NULL into one node, so a listener hooked here fires for mandatory
  // columns and not for a bare NULL attribute.
  class  Is_mandatoryContext : public antlr4::ParserRuleContext {
  public:
    Is_mandatoryContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_NOT();
    antlr4::tree::TerminalNode *KW_NULL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Is_mandatoryContext* is_mandatory();

  class  Uppercase_attrContext : public antlr4::ParserRuleContext {
  public:
    Uppercase_attrContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_UC();
    antlr4::tree::TerminalNode *KW_UPPERCASE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Uppercase_attrContext* uppercase_attr();

  // The long and short keyword mean the same, and KW_NOT reverses them. For NOT CS both KW_NOT()
  // and KW_CS() are set, so a check for the keyword alone would report the opposite.
  class  Casespecific_attrContext : public antlr4::ParserRuleContext {
  public:
    Casespecific_attrContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_CASESPECIFIC();
    antlr4::tree::TerminalNode *KW_CS();
    antlr4::tree::TerminalNode *KW_NOT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Casespecific_attrContext* casespecific_attr();

  // DEFAULT with one literal. KW_NULL() set means an explicit default of NULL, which is different
  // from a column with no default_attr at all. Dates and timestamps have contexts of their own;
  // strings and the three numeric token types are read here.
  class  Default_attrContext : public antlr4::ParserRuleContext {
  public:
    Default_attrContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_DEFAULT();
    antlr4::tree::TerminalNode *KW_NULL();
    Literal_dateContext *literal_date();
    Literal_timestampContext *literal_timestamp();
    String_valContext *string_val();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Default_attrContext* default_attr();

  // KW_NO turns the clause into NO COMPRESS. compression_val() is null both there and for COMPRESS
  // without values, so KW_NO() has to be tested before the missing value is given a meaning.
  class  Compression_attrContext : public antlr4::ParserRuleContext {
  public:
    Compression_attrContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_NO();
    antlr4::tree::TerminalNode *KW_COMPRESS();
    Compression_valContext *compression_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Compression_attrContext* compression_attr();

  // Either a bracketed list or a single value without brackets. The list is a balanced_brackets
  // node and isn't split into values, whereas a single value is typed through the other accessors.
  // Code that wants the values has to handle the list as text.
  class  Compression_valContext : public antlr4::ParserRuleContext {
  public:
    Compression_valContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Balanced_bracketsContext *balanced_brackets();
    antlr4::tree::TerminalNode *KW_NULL();
    Literal_dateContext *literal_date();
    Literal_timestampContext *literal_timestamp();
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *INT();
    antlr4::tree::TerminalNode *FLOAT();
    String_valContext *string_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Compression_valContext* compression_val();

  // The keyword DATE in front of a string makes it a typed literal. The text isn't checked as a
  // date by the parser, so an impossible date still gives a valid node.
  class  Literal_dateContext : public antlr4::ParserRuleContext {
  public:
    Literal_dateContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_DATE();
    String_valContext *string_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Literal_dateContext* literal_date();

  // As literal_date, with TIMESTAMP as the keyword. The same token type also starts
  // timestamp_data_type; there the parent is a type, here it is a value.
  class  Literal_timestampContext : public antlr4::ParserRuleContext {
  public:
    Literal_timestampContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_TIMESTAMP();
    String_valContext *string_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Literal_timestampContext* literal_timestamp();

  // Two numbers, or one if precision() is null, for exact numeric types and intervals. SQL text
  // such as DECIMAL(18,2) puts the total number of digits first and the decimal places second, so
  // assign the values by their position in the text.
  class  Raw_scale_and_precisionContext : public antlr4::ParserRuleContext {
  public:
    Raw_scale_and_precisionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    ScaleContext *scale();
    PrecisionContext *precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Raw_scale_and_precisionContext* raw_scale_and_precision();

  // One number in brackets. Its meaning depends on the parent: a length for character and byte
  // types, a number of fractional digits for time types. The number has no unit here, and the
  // parser doesn't check its range.
  class  Raw_scaleContext : public antlr4::ParserRuleContext {
  public:
    Raw_scaleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    ScaleContext *scale();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Raw_scaleContext* raw_scale();

  // Just an UNSIGNED_INT, so signs and stars never reach this context. The value is unchecked
  // text; a very long digit string can overflow an int when it is converted.
  class  ScaleContext : public antlr4::ParserRuleContext {
  public:
    ScaleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *UNSIGNED_INT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ScaleContext* scale();

  class  PrecisionContext : public antlr4::ParserRuleContext {
  public:
    PrecisionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *UNSIGNED_INT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  PrecisionContext* precision();

  // Four branches, of which one is set after a clean parse. Character, CLOB and JSON types stand
  // apart from data_type_simple, because they carry a length, a character set or an inline length
  // of their own.
  class  Data_typeContext : public antlr4::ParserRuleContext {
  public:
    Data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Data_type_simpleContext *data_type_simple();
    Character_data_typeContext *character_data_type();
    Clob_data_typeContext *clob_data_type();
    Json_data_typeContext *json_data_type();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Data_typeContext* data_type();

  // KW_SYSUDTLIB appears when the type is written with that prefix, and it doesn't change the
  // meaning of KW_JSON. raw_scale() is the maximum length and inline_length() a second, separate
  // number, so the two shouldn't be swapped.
  class  Json_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Json_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_JSON();
    antlr4::tree::TerminalNode *KW_SYSUDTLIB();
    Raw_scaleContext *raw_scale();
    Inline_lengthContext *inline_length();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Json_data_typeContext* json_data_type();

  class  Inline_lengthContext : public antlr4::ParserRuleContext {
  public:
    Inline_lengthContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_INLINE();
    antlr4::tree::TerminalNode *KW_LENGTH();
    antlr4::tree::TerminalNode *UNSIGNED_INT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Inline_lengthContext* inline_length();

  // A further dispatch to eight type contexts. A reader tests them in turn; since one level of
  // data_type sits above, both levels have to be passed before the keyword of a type is visible.
  class  Data_type_simpleContext : public antlr4::ParserRuleContext {
  public:
    Data_type_simpleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Numeric_data_typeContext *numeric_data_type();
    Blob_data_typeContext *blob_data_type();
    Byte_data_typeContext *byte_data_type();
    Date_data_typeContext *date_data_type();
    Timestamp_data_typeContext *timestamp_data_type();
    Time_data_typeContext *time_data_type();
    Interval_data_typeContext *interval_data_type();
    Period_data_typeContext *period_data_type();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Data_type_simpleContext* data_type_simple();

  // The keyword tells the type, and some are synonyms in Teradata: INT and INTEGER, or DEC,
  // DECIMAL and NUMERIC. DOUBLE comes with PRECISION, where the latter is the keyword and not a
  // precision number. When raw_scale_and_precision() is null for DECIMAL, the database's default
  // applies, not zero.
  class  Numeric_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Numeric_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_BYTEINT();
    antlr4::tree::TerminalNode *KW_SMALLINT();
    antlr4::tree::TerminalNode *KW_INT();
    antlr4::tree::TerminalNode *KW_INTEGER();
    antlr4::tree::TerminalNode *KW_BIGINT();
    antlr4::tree::TerminalNode *KW_DEC();
    Raw_scale_and_precisionContext *raw_scale_and_precision();
    antlr4::tree::TerminalNode *KW_DECIMAL();
    antlr4::tree::TerminalNode *KW_NUMERIC();
    antlr4::tree::TerminalNode *KW_NUMBER();
    antlr4::tree::TerminalNode *KW_FLOAT();
    antlr4::tree::TerminalNode *KW_DOUBLE();
    antlr4::tree::TerminalNode *KW_PRECISION();
    antlr4::tree::TerminalNode *KW_REAL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Numeric_data_typeContext* numeric_data_type();

  // Holds the base rule alone. The character set isn't found here as it is for a CLOB; for
  // character columns it is an attribute reached through column_data_type_attribute.
  class  Character_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Character_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Character_data_type_baseContext *character_data_type_base();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Character_data_typeContext* character_data_type();

  // CHAR or CHARACTER with KW_VARYING is a variable-length type, the same as VARCHAR, so check
  // KW_VARYING before deciding. LONG goes with VARCHAR or VARGRAPHIC, and such a type has no
  // explicit length, which leaves raw_scale() null.
  class  Character_data_type_baseContext : public antlr4::ParserRuleContext {
  public:
    Character_data_type_baseContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_VARYING();
    antlr4::tree::TerminalNode *KW_CHAR();
    antlr4::tree::TerminalNode *KW_CHARACTER();
    antlr4::tree::TerminalNode *KW_VARCHAR();
    Raw_scaleContext *raw_scale();
    antlr4::tree::TerminalNode *KW_LONG();
    antlr4::tree::TerminalNode *KW_VARGRAPHIC();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Character_data_type_baseContext* character_data_type_base();

  // Used as a column attribute and inside clob_data_type. For a CLOB column the clause can thus be
  // in either place, and a reader that looks just at the attributes may miss it.
  class  Character_charsetContext : public antlr4::ParserRuleContext {
  public:
    Character_charsetContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_SET();
    Server_character_setContext *server_character_set();
    antlr4::tree::TerminalNode *KW_CHAR();
    antlr4::tree::TerminalNode *KW_CHARACTER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Character_charsetContext* character_charset();

  // Exactly one of four names. KW_KANJI1 exists as a token but isn't listed here, so that word
  // isn't matched as a set by this rule; the widened rule takes its name from lenient_word
  // instead.
  class  Server_character_setContext : public antlr4::ParserRuleContext {
  public:
    Server_character_setContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_GRAPHIC();
    antlr4::tree::TerminalNode *KW_KANJISJIS();
    antlr4::tree::TerminalNode *KW_LATIN();
    antlr4::tree::TerminalNode *KW_UNICODE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Server_character_setContext* server_character_set();

  class  Clob_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Clob_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Clob_data_type_baseContext *clob_data_type_base();
    Character_charsetContext *character_charset();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Clob_data_typeContext* clob_data_type();

  // CLOB and CHARACTER LARGE OBJECT are two spellings of one type. With the long form
  // KW_CHARACTER() is set, so test KW_LARGE() before reading it as an ordinary character type.
  // raw_scale() is null if no length was given.
  class  Clob_data_type_baseContext : public antlr4::ParserRuleContext {
  public:
    Clob_data_type_baseContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_CHARACTER();
    antlr4::tree::TerminalNode *KW_LARGE();
    antlr4::tree::TerminalNode *KW_OBJECT();
    antlr4::tree::TerminalNode *KW_CLOB();
    Raw_scaleContext *raw_scale();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Clob_data_type_baseContext* clob_data_type_base();

  // The binary twin of the CLOB rule: BLOB or BINARY LARGE OBJECT, with an optional length. It has
  // no character set accessor, and it is reached through data_type_simple, while CLOB has its own
  // branch in data_type.
  class  Blob_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Blob_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_BINARY();
    antlr4::tree::TerminalNode *KW_LARGE();
    antlr4::tree::TerminalNode *KW_OBJECT();
    antlr4::tree::TerminalNode *KW_BLOB();
    Raw_scaleContext *raw_scale();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Blob_data_typeContext* blob_data_type();

  // BYTE has a fixed and VARBYTE a variable length. Without raw_scale() the length is left to the
  // database's default.
  class  Byte_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Byte_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_BYTE();
    antlr4::tree::TerminalNode *KW_VARBYTE();
    Raw_scaleContext *raw_scale();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Byte_data_typeContext* byte_data_type();

  class  Date_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Date_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_DATE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Date_data_typeContext* date_data_type();

  // KW_TIME here belongs to the phrase WITH TIME ZONE, so KW_TIME() being set means a time zone
  // and not the type TIME. raw_scale() holds the number of fractional digits.
  class  Timestamp_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Timestamp_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_TIMESTAMP();
    Raw_scaleContext *raw_scale();
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_TIME();
    antlr4::tree::TerminalNode *KW_ZONE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Timestamp_data_typeContext* timestamp_data_type();

  // KW_TIME is a vector because the word can occur twice. TIME(6) gives one element, and TIME(6)
  // WITH TIME ZONE gives two. KW_ZONE() is the simpler test for the time zone.
  class  Time_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Time_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<antlr4::tree::TerminalNode *> KW_TIME();
    antlr4::tree::TerminalNode* KW_TIME(size_t i);
    Raw_scaleContext *raw_scale();
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_ZONE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Time_data_typeContext* time_data_type();

  // The units are singular accessors for either end of the interval. In HOUR TO MINUTE and DAY TO
  // HOUR the token KW_HOUR is set both times, first as the start and then as the end, so compare
  // its position with KW_TO. Without KW_TO there is one unit. The numbers come in raw_scale() or
  // raw_scale_and_precision(), depending on the form.
  class  Interval_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Interval_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_INTERVAL();
    antlr4::tree::TerminalNode *KW_YEAR();
    antlr4::tree::TerminalNode *KW_MONTH();
    antlr4::tree::TerminalNode *KW_DAY();
    antlr4::tree::TerminalNode *KW_HOUR();
    antlr4::tree::TerminalNode *KW_MINUTE();
    antlr4::tree::TerminalNode *KW_SECOND();
    Raw_scaleContext *raw_scale();
    antlr4::tree::TerminalNode *KW_TO();
    Raw_scale_and_precisionContext *raw_scale_and_precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Interval_data_typeContext* interval_data_type();

  // A period over DATE, TIME or TIMESTAMP. Test KW_DATE and KW_TIMESTAMP first and treat the type
  // as TIME if both are null. The single raw_scale() is the number of fractional digits of the
  // element type.
  class  Period_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Period_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PERIOD();
    antlr4::tree::TerminalNode *KW_DATE();
    // The count alone doesn't give the element type. PERIOD(TIME WITH TIME ZONE) has two TIME
    // tokens, while PERIOD(TIMESTAMP WITH TIME ZONE) and PERIOD(TIME) have one each, in the first
    // of these as part of the time zone phrase.
    std::vector<antlr4::tree::TerminalNode *> KW_TIME();
    antlr4::tree::TerminalNode* KW_TIME(size_t i);
    antlr4::tree::TerminalNode *KW_TIMESTAMP();
    Raw_scaleContext *raw_scale();
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_ZONE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Period_data_typeContext* period_data_type();

  // The plain list as a flat vector in source order, primary and secondary indexes mixed. Its
  // loose counterpart is a recursive chain, so one loop can't serve both.
  class  IndexesContext : public antlr4::ParserRuleContext {
  public:
    IndexesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<IndexContext *> index();
    IndexContext* index(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  IndexesContext* indexes();

  // Primary or secondary, one of which is set. The same context also occurs inside
  // lenient_index_items, so a listener on this rule catches well-formed indexes in both the plain
  // and the loose part of the grammar.
  class  IndexContext : public antlr4::ParserRuleContext {
  public:
    IndexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Primary_indexContext *primary_index();
    Secondary_indexContext *secondary_index();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  IndexContext* index();

  // Uniqueness is shown by upi_index() and not by a KW_UNIQUE accessor, which differs from
  // secondary_index. primary_index_name() and index_partitions() are null when these parts are
  // left out.
  class  Primary_indexContext : public antlr4::ParserRuleContext {
  public:
    Primary_indexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PRIMARY();
    antlr4::tree::TerminalNode *KW_INDEX();
    Index_column_listContext *index_column_list();
    Upi_indexContext *upi_index();
    Primary_index_nameContext *primary_index_name();
    Index_partitionsContext *index_partitions();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Primary_indexContext* primary_index();

  // Gives the UNIQUE of a primary index its own node. Listeners can hook on it without being
  // called for the UNIQUE of a secondary index, which is a plain token there.
  class  Upi_indexContext : public antlr4::ParserRuleContext {
  public:
    Upi_indexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_UNIQUE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Upi_indexContext* upi_index();

  // KW_UNIQUE is a direct child here. index_column_list() holds the indexed columns, while the
  // columns of an ORDER BY are one level down in index_ordering_clause, so the two lists can't be
  // mixed up.
  class  Secondary_indexContext : public antlr4::ParserRuleContext {
  public:
    Secondary_indexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_INDEX();
    Index_column_listContext *index_column_list();
    antlr4::tree::TerminalNode *KW_UNIQUE();
    Index_nameContext *index_name();
    Index_ordering_clauseContext *index_ordering_clause();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Secondary_indexContext* secondary_index();

  // ORDER BY with VALUES or HASH, or with neither. If both tokens are null the database's default
  // ordering applies, so don't take a missing keyword for one of the two. The columns follow in
  // index_oder_column_list().
  class  Index_ordering_clauseContext : public antlr4::ParserRuleContext {
  public:
    Index_ordering_clauseContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_ORDER();
    antlr4::tree::TerminalNode *KW_BY();
    Index_oder_column_listContext *index_oder_column_list();
    antlr4::tree::TerminalNode *KW_HASH();
    antlr4::tree::TerminalNode *KW_VALUES();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_ordering_clauseContext* index_ordering_clause();

  // Partitioning by a column, by CASE_N or RANGE_N, or by a bracketed list. The arguments are kept
  // as one balanced_brackets node, so the ranges or conditions are text for the reader to take
  // apart. If column_name() is set, there is a single partitioning column.
  class  Index_partitionsContext : public antlr4::ParserRuleContext {
  public:
    Index_partitionsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PARTITION();
    antlr4::tree::TerminalNode *KW_BY();
    Balanced_bracketsContext *balanced_brackets();
    Column_nameContext *column_name();
    antlr4::tree::TerminalNode *KW_CASE_N();
    antlr4::tree::TerminalNode *KW_RANGE_N();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_partitionsContext* index_partitions();

  // Columns in source order, as the order of the index definition matters. Duplicates aren't
  // detected by the parser.
  class  Index_column_listContext : public antlr4::ParserRuleContext {
  public:
    Index_column_listContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Index_columnContext *> index_column();
    Index_columnContext* index_column(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_column_listContext* index_column_list();

  // Same contents as index_column_list under a different type, which lets a listener separate
  // ordering columns from indexed ones. The spelling oder is part of the enum constant, the class
  // and the method, so it can be changed just in the grammar, together with the code that uses it.
  class  Index_oder_column_listContext : public antlr4::ParserRuleContext {
  public:
    Index_oder_column_listContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Index_columnContext *> index_column();
    Index_columnContext* index_column(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_oder_column_listContext* index_oder_column_list();

  // ON COMMIT followed by DELETE ROWS or PRESERVE ROWS. Test KW_DELETE and KW_PRESERVE; if the
  // whole context is absent, the clause wasn't written and the database's default holds. The loose
  // trailer can contain several of these.
  class  Footer_volatile_rowsContext : public antlr4::ParserRuleContext {
  public:
    Footer_volatile_rowsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_ON();
    antlr4::tree::TerminalNode *KW_COMMIT();
    antlr4::tree::TerminalNode *KW_ROWS();
    antlr4::tree::TerminalNode *KW_DELETE();
    antlr4::tree::TerminalNode *KW_PRESERVE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Footer_volatile_rowsContext* footer_volatile_rows();


private:
  // One DFA for a decision point of the ATN. The DFAs start empty and are filled while parsing, so
  // the first inputs are slower than later ones. They are shared between parser instances, and the
  // runtime guards updates with locks, which is what allows parsers on several threads. Clearing
  // them affects every instance.
  static std::vector<antlr4::dfa::DFA> _decisionToDFA;
  // Stores equal prediction contexts once, so that DFA states made by different parser instances
  // can share them. It grows with the variety of input seen and lives as long as the program.
  static antlr4::atn::PredictionContextCache _sharedContextCache;
  // Backing store of getRuleNames(). It needs 189 entries in the order of the rule enum, since the
  // index is the sole link between a context and its name.
  static std::vector<std::string> _ruleNames;
  static std::vector<std::string> _tokenNames;

  // _literalNames and _symbolicNames are indexed by token type, with a filler at position 0
  // because types start at 1. A token without fixed text has an empty literal name, and the
  // vocabulary then falls back on the symbolic one.
  static std::vector<std::string> _literalNames;
  static std::vector<std::string> _symbolicNames;
  // Built from the two name vectors. Static members are initialised in the order of their
  // definitions within a source file, so the definitions of both vectors must come before this
  // one.
  static antlr4::dfa::Vocabulary _vocabulary;
  // The decoded grammar network that drives prediction. The DFAs and the simulators of the parser
  // instances refer to it, so it has to stay in place and unchanged once it has been filled.
  static antlr4::atn::ATN _atn;
  // The grammar network packed into 16-bit units. It is decoded at start-up, and the runtime's
  // deserializer checks the format and throws on a mismatch, so the runtime library has to fit the
  // ANTLR release that wrote this parser. Rule and token numbers inside it are those of the enums
  // above.
  static std::vector<uint16_t> _serializedATN;


  // Its constructor is a hook that runs code before main. In ANTLR's C++ target it fills the token
  // names, decodes _serializedATN into _atn and adds one DFA to _decisionToDFA for a decision
  // state.
  struct Initializer {
    Initializer();
  };
  // Creating this object triggers the set-up, so its definition has to come after those of the
  // tables it reads and fills. A static object in another source file that creates a parser during
  // its own initialisation may run earlier and find the tables empty, because C++ sets no order
  // between source files.
  static Initializer _init;
};

}  // namespace tdlenient
