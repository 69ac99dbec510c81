// TeradataLenient: what the lenient reading (-lenient) accepts as one CREATE TABLE or COMMENT
// statement. It imports TeradataStatement.g4, which stays the language of the default reading,
// and overrides create_statement and comment_statement: each keeps the rule's own alternatives
// first and adds the widened forms after them, so that a statement the strict grammar reads gets
// the strict tree. The hand-written lenient reading (fast_parser/lenient_*.cpp) is tested equal to
// this grammar, tree for tree, by lenient_grammar_diff_test.
//
// Rule names say what the tree of the hand-written reading shows for them:
//   widened_<rule>, widened_<rule>__<what>   a wider form of <rule>; its node shows as <rule>
//   lenient_<anything>                       read, but no node: its children, tokens included,
//                                            belong to the enclosing node
// The rules of TeradataStatement.g4 that name a thing with IDENTIFIER are overridden only to let
// the contextual words below stand where IDENTIFIER does.
//
// Tokens. The parser generated from this grammar is fed by the hand-written lexer in its lenient
// setting, not by a lexer generated from here (none is kept): token types are mapped by symbolic
// or literal name, and the lenient lexer's own token, a character no token matches, becomes
// LENIENT_OTHER. The lenient reading tells some IDENTIFIER tokens apart by their text or place;
// the mapping gives those the types declared below, so that the grammar can name them:
//   LW_<WORD>        an IDENTIFIER whose text is <WORD> in any letter case
//   LENIENT_SUFFIX   K, M or G written right after an unsigned number (128K)
//   LENIENT_EXP_MARK E right after a number (1E-5), LENIENT_EXP E and digits (1E5)
//   LENIENT_STAR     the SIGN '*'
// Where a statement ends is the script reading's business, not this grammar's: the grammar reads
// one statement, with ';' before and after it, and the end of the input.
grammar TeradataLenient;

import TeradataStatement;

tokens {
    LENIENT_OTHER, LENIENT_SUFFIX, LENIENT_EXP_MARK, LENIENT_EXP, LENIENT_STAR,
    LW_AMP, LW_BETWEEN, LW_CHECK, LW_CONSTRAINT, LW_CURRENT, LW_DECOMPRESS, LW_ERROR, LW_FOREIGN,
    LW_GENERATED, LW_KEY, LW_NONSEQUENCED, LW_OPTION, LW_QUEUE, LW_REFERENCES, LW_ROW, LW_SCHEMA,
    LW_SEQUENCED, LW_EXISTS, LW_IF, LW_REPLACE
}

// Empty statements (a ';' alone) around the statement are passed over.
lenient_statement
    : ';'* (create_statement | comment_statement) ';'* EOF
    ;

// ---------------------------------------------------------------------------------------------
// Words

// Any name: IDENTIFIER, a keyword, or a contextual word.
lenient_word
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR)
    ;

lenient_nonword
    : ';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | SIGN | EXTEND_IDENTIFIER | LENIENT_OTHER | LENIENT_STAR
    ;

// What IDENTIFIER stands for in the rules of TeradataStatement.g4.
lenient_identifier
    : IDENTIFIER | LENIENT_SUFFIX | LENIENT_EXP_MARK | LENIENT_EXP
    | LW_AMP | LW_BETWEEN | LW_CHECK | LW_CONSTRAINT | LW_CURRENT | LW_DECOMPRESS | LW_ERROR | LW_FOREIGN
    | LW_GENERATED | LW_KEY | LW_NONSEQUENCED | LW_OPTION | LW_QUEUE | LW_REFERENCES | LW_ROW | LW_SCHEMA
    | LW_SEQUENCED | LW_EXISTS | LW_IF | LW_REPLACE
    ;

table_name : lenient_identifier ;
database_name : lenient_identifier ;
column_name : lenient_identifier ;
period_from : lenient_identifier ;
period_to : lenient_identifier ;
primary_index_name : lenient_identifier ;
index_name : lenient_identifier ;
index_column : lenient_identifier ;

table_option
    : KW_MAP EQUALS lenient_identifier
    | KW_COLOCATE KW_USING lenient_identifier
    | KW_NO? KW_FALLBACK KW_PROTECTION?
    | KW_WITH KW_JOURNAL KW_TABLE EQUALS table_identifier
    | KW_NO? KW_LOG
    | (KW_DUAL | KW_NO)? KW_BEFORE? KW_JOURNAL
    | (KW_NO | KW_DUAL | KW_LOCAL | KW_NOT KW_LOCAL)? KW_AFTER KW_JOURNAL
    | KW_CHECKSUM EQUALS (KW_DEFAULT | KW_OFF | KW_ON)
    | KW_FREESPACE EQUALS UNSIGNED_INT KW_PERCENT?
    | cto_mergeblockratio
    | cto_datablocksize
    | cto_blockcompression
    | cto_isolated_loading
    ;

column_data_type_attribute
    : uppercase_attr
    | casespecific_attr
    | KW_FORMAT string_val
    | KW_TITLE string_val
    | KW_NAMED lenient_identifier
    | default_attr
    | KW_WITH KW_DEFAULT
    | character_charset
    | nullable_attr
    | KW_NOT? KW_AUTO KW_COLUMN
    | compression_attr
    | storage_format
    ;

// A bracketed stretch of any tokens but ';' and CREATE, nested brackets matched. CREATE begins
// the next statement wherever it stands: no stretch of tokens read without rules holds it.
lenient_group
    : '(' (lenient_group | ~('(' | ')' | ';' | KW_CREATE))* ')'
    ;

// ---------------------------------------------------------------------------------------------
// CREATE TABLE

create_statement
    : KW_NONTEMPORAL? KW_CREATE set_multiset? table_kind? KW_TABLE table_identifier table_options? column_list indexes? footer_volatile_rows?
    | KW_NONTEMPORAL? KW_CREATE (KW_OR LW_REPLACE)? lenient_table_modifier* KW_TABLE (LW_IF KW_NOT LW_EXISTS)? widened_table_identifier widened_table_options? widened_column_list lenient_trailer
    ;

lenient_table_modifier
    : set_multiset
    | table_kind
    | LW_FOREIGN
    | KW_TEMPORARY
    | LW_QUEUE
    | LW_ERROR
    ;

widened_table_identifier
    : widened_database_name '.' widened_table_name
    | widened_table_name
    ;

widened_database_name : lenient_word ;
widened_table_name : lenient_word ;

// Each option as the grammar reads it, or any tokens up to the next ',' or the column list; a
// USING (...) among them (a foreign table's location) is kept whole.
widened_table_options
    : (',' (table_option | lenient_any_option))+
    ;

// USING before a bracket takes the bracketed group with it; elsewhere it is a word like others.
lenient_any_option
    : (KW_USING+ lenient_group | KW_USING+ lenient_option_word | lenient_option_word)*
    ;

lenient_option_word
    : ~(',' | '(' | KW_AS | ';' | KW_CREATE | KW_USING | LEX_STRING | LENIENT_OTHER)
    ;

// Items separated by ','; a ',' may end the list; one or more annotations after an item stand
// for the ',' before an item that begins with a word.
widened_column_list
    : '(' lenient_column_run (',' lenient_column_run)* ','? ')'
    ;

lenient_column_run
    : lenient_column_item (extend_statement+ lenient_word_item)* extend_statement*
    ;

lenient_column_item
    : widened_column_or_ext__annotation
    | lenient_word_item
    ;

lenient_word_item
    : lenient_table_constraint
    | widened_column_or_ext
    ;

widened_column_or_ext__annotation
    : extend_statement
    ;

widened_column_or_ext
    : widened_column
    ;

// [CONSTRAINT name] PRIMARY KEY | UNIQUE | CHECK | FOREIGN KEY, and the temporal forms: read up to
// the end of the item.
lenient_table_constraint
    : (LW_CONSTRAINT | KW_PRIMARY LW_KEY | KW_UNIQUE lenient_group | LW_FOREIGN LW_KEY | LW_CHECK lenient_group | (LW_CURRENT | LW_SEQUENCED | LW_NONSEQUENCED) (KW_VALIDTIME | KW_TRANSACTIONTIME)) lenient_item_rest
    ;

lenient_item_rest
    : (lenient_group | ~(',' | ')' | '(' | ';' | KW_CREATE))*
    ;

widened_column
    : derived_column
    | widened_derived_column
    | widened_regular_column
    ;

widened_derived_column
    : KW_PERIOD KW_FOR widened_column_name '(' widened_period_from ',' widened_period_to ')' (KW_AS (derived_transactiontime | derived_validtime))? lenient_item_rest
    ;

widened_column_name : lenient_word ;
widened_period_from : lenient_word ;
widened_period_to : lenient_word ;

// PERIOD FOR begins a derived column, never a column named PERIOD of a type FOR.
widened_regular_column
    : widened_column_name__not_period lenient_data_type widened_column_attributes
    | widened_column_name__period lenient_data_type_not_for widened_column_attributes
    ;

widened_column_name__not_period
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | KW_PERIOD)
    ;

widened_column_name__period : KW_PERIOD ;

// ---------------------------------------------------------------------------------------------
// Data types: as the grammar reads them, or any name with bracketed arguments and the words of
// interval and character types.

lenient_data_type
    : data_type
    | widened_data_type
    ;

widened_data_type
    : widened_clob_data_type
    | widened_character_data_type
    | widened_json_data_type
    | widened_data_type_simple
    ;

lenient_data_type_not_for
    : data_type
    | widened_data_type__not_for
    ;

widened_data_type__not_for
    : widened_clob_data_type
    | widened_character_data_type
    | widened_json_data_type
    | widened_data_type_simple__not_for
    ;

widened_data_type_simple__not_for
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | KW_FOR) lenient_type_rest
    ;

widened_clob_data_type : widened_clob_data_type_base ;
widened_clob_data_type_base : (KW_CLOB | KW_CHARACTER KW_LARGE) lenient_type_rest ;

widened_character_data_type : widened_character_data_type_base ;
widened_character_data_type_base : (KW_CHAR | KW_CHARACTER | KW_VARCHAR | KW_VARGRAPHIC | KW_LONG | KW_GRAPHIC) lenient_type_rest ;

widened_json_data_type : KW_JSON lenient_type_rest ;

widened_data_type_simple : lenient_word lenient_type_rest ;

// After the type's first word: '.' and a word, then arguments, WITH TIME ZONE and type words. The
// first single number in brackets is the scale, a later one the precision.
lenient_type_rest
    : ('.' lenient_word)? lenient_type_part* (lenient_first_scale lenient_type_part_after_scale*)?
    ;

lenient_type_part
    : lenient_type_word
    | KW_WITH KW_TIME KW_ZONE
    | widened_raw_scale__star
    | widened_raw_scale_and_precision__star
    | lenient_type_group
    ;

lenient_first_scale
    : widened_raw_scale
    | widened_raw_scale_and_precision
    ;

lenient_type_part_after_scale
    : lenient_type_part
    | widened_raw_scale__precision
    | widened_raw_scale_and_precision
    ;

lenient_type_word
    : KW_TO | KW_YEAR | KW_MONTH | KW_DAY | KW_HOUR | KW_MINUTE | KW_SECOND | KW_VARYING | KW_PRECISION | KW_LARGE | KW_OBJECT
    ;

widened_raw_scale : '(' widened_scale ')' ;
widened_raw_scale__precision : '(' widened_precision ')' ;
widened_raw_scale__star : '(' LENIENT_STAR ')' ;
widened_raw_scale_and_precision : '(' widened_scale ',' widened_precision ')' ;
widened_raw_scale_and_precision__star : '(' LENIENT_STAR ',' widened_precision ')' ;
widened_scale : UNSIGNED_INT LENIENT_SUFFIX? ;
widened_precision : UNSIGNED_INT LENIENT_SUFFIX? ;

// Bracketed arguments other than one or two numbers: '()' or anything else.
lenient_type_group
    : '(' ')'
    | '(' lenient_group_item_not_number lenient_group_item* ')'
    | '(' lenient_number lenient_group_item_not_suffix_comma lenient_group_item* ')'
    | '(' lenient_number ',' lenient_after_comma ')'
    ;

lenient_after_comma
    : /* nothing */
    | lenient_group_item_not_unsigned lenient_group_item*
    | UNSIGNED_INT LENIENT_SUFFIX? lenient_group_item_not_suffix lenient_group_item*
    ;

lenient_number
    : UNSIGNED_INT LENIENT_SUFFIX?
    | LENIENT_STAR
    ;

lenient_group_item
    : lenient_group
    | ~('(' | ')' | ';' | KW_CREATE)
    ;

lenient_group_item_not_number
    : lenient_group
    | ~('(' | ')' | ';' | UNSIGNED_INT | LENIENT_STAR | KW_CREATE)
    ;

lenient_group_item_not_unsigned
    : lenient_group
    | ~('(' | ')' | ';' | UNSIGNED_INT | KW_CREATE)
    ;

lenient_group_item_not_suffix
    : lenient_group
    | ~('(' | ')' | ';' | LENIENT_SUFFIX | KW_CREATE)
    ;

lenient_group_item_not_suffix_comma
    : lenient_group
    | ~('(' | ')' | ';' | LENIENT_SUFFIX | ',' | KW_CREATE)
    ;

// ---------------------------------------------------------------------------------------------
// Column attributes: as the grammar reads them, or widened.

widened_column_attributes
    : lenient_attribute* LW_CONSTRAINT?
    ;

lenient_attribute
    : (KW_COMPRESS | LW_DECOMPRESS) KW_USING lenient_word ('.' lenient_word)?
    | column_data_type_attribute
    | widened_column_data_type_attribute
    | LW_CONSTRAINT lenient_constraint_name
    | LW_CONSTRAINT? lenient_constraint_kind
    | LW_GENERATED (KW_ALWAYS | KW_BY KW_DEFAULT) KW_AS (KW_IDENTITY lenient_group? | LW_ROW lenient_word)
    | KW_DEFAULT lenient_default_first (lenient_operator+ lenient_operand)*
    | KW_DEFAULT lenient_default_after_literal
    | LW_BETWEEN lenient_operand KW_AND lenient_operand
    | KW_INLINE KW_LENGTH UNSIGNED_INT
    | KW_STORAGE KW_FORMAT lenient_storage_format (KW_WITH LW_SCHEMA lenient_word ('.' lenient_word)?)?
    | (LW_CURRENT | LW_SEQUENCED | LW_NONSEQUENCED) (KW_VALIDTIME | KW_TRANSACTIONTIME)
    | KW_AS (derived_validtime | derived_transactiontime)
    ;

lenient_constraint_name
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | KW_PRIMARY | KW_UNIQUE | LW_CHECK | LW_REFERENCES)
    ;

// What may follow CONSTRAINT without a name.
lenient_constraint_kind
    : KW_PRIMARY LW_KEY
    | KW_UNIQUE
    | LW_CHECK lenient_group
    | lenient_references
    ;

lenient_references
    : LW_REFERENCES KW_WITH lenient_word_not_option* (LW_OPTION | lenient_nonword) lenient_reference_target
    | LW_REFERENCES lenient_word_not_with ('.' lenient_word)? lenient_group?
    ;

lenient_reference_target
    : lenient_word ('.' lenient_word)? lenient_group?
    ;

lenient_word_not_option
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | LW_OPTION)
    ;

lenient_word_not_with
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | KW_WITH)
    ;

// Any word but the formats of storage_format, which the grammar reads (and the attribute ends).
lenient_storage_format
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | KW_BSON | KW_UBJSON)
    ;

// CHARACTER SET with any name.
widened_column_data_type_attribute
    : widened_character_charset
    ;

widened_character_charset
    : (KW_CHAR | KW_CHARACTER) KW_SET widened_server_character_set
    ;

widened_server_character_set : lenient_word ;

// The first operand of a default value is one that the grammar's default_attr does not begin
// with: that one is read by the grammar, and the value ends there.
lenient_default_first
    : lenient_group
    | (SIGN | LENIENT_STAR) (UNSIGNED_INT | FLOAT)
    | (KW_TIME | KW_PERIOD) LEX_STRING
    | KW_INTERVAL LEX_STRING lenient_type_word*
    | lenient_word_not_null ('.' lenient_word)? lenient_group?
    ;

// A value that begins as the grammar's default_attr reads it, with an exponent or an operator after
// it: the widened form takes the whole value.
lenient_default_after_literal
    : (UNSIGNED_INT | INT | FLOAT) lenient_exponent (lenient_operator+ lenient_operand)*
    | lenient_default_literal (lenient_operator+ lenient_operand)+
    ;

lenient_default_literal
    : LEX_STRING | widened_string_val__unicode | UNSIGNED_INT | INT | FLOAT
    | (KW_DATE | KW_TIMESTAMP) LEX_STRING | KW_NULL
    ;

lenient_word_not_null
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | KW_NULL)
    ;

// A literal, a signed number, a typed literal, a name or a function call, or a bracketed
// expression.
lenient_operand
    : lenient_group
    | (SIGN | LENIENT_STAR) (UNSIGNED_INT | FLOAT)
    | LEX_STRING
    | (UNSIGNED_INT | INT | FLOAT) lenient_exponent?
    | widened_string_val__unicode
    | (KW_DATE | KW_TIME | KW_TIMESTAMP | KW_PERIOD) LEX_STRING
    | KW_INTERVAL LEX_STRING lenient_type_word*
    | lenient_word ('.' lenient_word)? lenient_group?
    ;

lenient_exponent
    : LENIENT_EXP_MARK (INT | SIGN | LENIENT_STAR)? UNSIGNED_INT?
    | LENIENT_EXP UNSIGNED_INT?
    ;

widened_string_val__unicode
    : 'U' LEX_STRING (KW_UESCAPE LEX_STRING)?
    ;

lenient_operator
    : SIGN | LENIENT_STAR | PIPE | LENIENT_OTHER
    ;

// ---------------------------------------------------------------------------------------------
// After the column list: indexes (NO PRIMARY INDEX, PRIMARY AMP, names of any word, any
// partitioning), USING (...), ON COMMIT, in any order.

lenient_trailer
    : widened_indexes? (footer_volatile_rows widened_indexes?)*
    ;

widened_indexes
    : lenient_index_items
    ;

// An index as the grammar reads it is taken where it is not followed by PARTITION BY or USING;
// there, and where the grammar does not read it, the widened index is.
lenient_index_items
    : index lenient_after_strict_index?
    | (widened_index_partitions | KW_USING lenient_group | lenient_index_item) lenient_index_items?
    ;

lenient_after_strict_index
    : index lenient_after_strict_index?
    | lenient_index_item lenient_index_items?
    ;

// PRIMARY TIME INDEX (type, start, duration, COLUMNS (...), SEQUENCED): a time-series table's
// index over the time codes the database adds; no primary index of the record.
lenient_index_item
    : ','
    | KW_NO KW_PRIMARY KW_INDEX
    | KW_PRIMARY KW_TIME KW_INDEX lenient_group
    | widened_index__primary
    | widened_index__secondary
    ;

widened_index__primary : widened_primary_index ;
widened_index__secondary : widened_secondary_index ;

widened_primary_index
    : upi_index? KW_PRIMARY LW_AMP? KW_INDEX? widened_primary_index_name? widened_index_column_list widened_index_partitions?
    ;

widened_primary_index_name
    : ~(';' | '.' | ',' | '(' | ')' | 'U' | PIPE | AMPERSAND | LEX_STRING | UNSIGNED_INT | INT | FLOAT | DIGIT | LESS | GREATER | EQUALS | EXTEND_START | LINE_EXTEND_START | EXTEND_END | LINE_COMMENT | C_LIKE_COMMENT | EMPTY_COMMENT | SIGN | EXTEND_IDENTIFIER | EOL | WS | LENIENT_OTHER | LENIENT_STAR | LW_KEY)
    ;

widened_index_column_list
    : '(' widened_index_column (',' widened_index_column)* ')'
    ;

widened_index_column : lenient_word ;

// Read to the next ','.
widened_secondary_index
    : KW_INDEX lenient_secondary_item*
    | KW_UNIQUE (lenient_secondary_first lenient_secondary_item*)?
    ;

lenient_secondary_item
    : lenient_group
    | ~(',' | ';' | '(' | KW_CREATE)
    ;

lenient_secondary_first
    : lenient_group
    | ~(',' | ';' | '(' | KW_PRIMARY | KW_CREATE)
    ;

// PARTITION BY and any expression, up to what ends the clause; ON COMMIT is not part of it.
widened_index_partitions
    : KW_PARTITION KW_BY lenient_partition_expression
    ;

lenient_partition_expression
    : KW_COMMIT+ lenient_partition_run* KW_ON*
    | lenient_partition_run+ KW_ON*
    | KW_ON+
    ;

lenient_partition_run
    : KW_ON* lenient_partition_other KW_COMMIT*
    ;

lenient_partition_other
    : lenient_group
    | ~(';' | ',' | '(' | KW_UNIQUE | KW_PRIMARY | KW_INDEX | KW_ON | KW_COMMIT | KW_CREATE | KW_NONTEMPORAL | KW_DATABASE | KW_COLLECT | KW_COMMENT | EXTEND_START | LINE_EXTEND_START)
    ;

// ---------------------------------------------------------------------------------------------
// COMMENT ON with AS for IS and names of any word.

comment_statement
    : table_comment_statement
    | table_column_comment_statement
    | widened_table_comment_statement
    | widened_table_column_comment_statement
    ;

widened_table_comment_statement
    : KW_COMMENT KW_ON KW_TABLE widened_table_identifier (KW_IS | KW_AS) comment_val
    ;

widened_table_column_comment_statement
    : KW_COMMENT KW_ON KW_COLUMN widened_column_identifier (KW_IS | KW_AS) comment_val
    ;

widened_column_identifier
    : widened_database_name '.' widened_table_name '.' widened_column_name
    | widened_table_name '.' widened_column_name
    ;
