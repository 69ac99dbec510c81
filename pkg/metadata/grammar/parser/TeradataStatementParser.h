
// Generated from TeradataStatement.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"


namespace tdparser {


// Turns a token stream of Teradata statements (CREATE TABLE, COLLECT STATISTICS, COMMENT ON,
// DATABASE) and extension blocks into a typed parse tree by recursive descent. Each grammar rule
// has a method that consumes its tokens, calls the methods of its sub-rules and returns a context
// node. Callers normally start at program(), then read the nodes through their accessors or walk
// them with a listener. Nodes belong to the parser and tokens to the stream, so both must outlive
// any use of the tree. Lasting changes go in the grammar, because regeneration replaces this
// class.
class  TeradataStatementParser : public antlr4::Parser {
public:
  // Token types as the lexer reports them, starting at 1 because ANTLR reserves 0 for an invalid
  // type. The numbers must agree with the lexer built from the same grammar, so both have to be
  // regenerated together. They are assigned in sequence: a new keyword placed between KW_ALL (8)
  // and KW_ALWAYS (9) would become 9 and push the later ones up by one, so do not store them
  // outside the program. The T__ entries are literals written directly inside parser rules;
  // contexts offer no named accessor for them, and they show up only among a node's children.
  enum {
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
    KW_ZONE = 152, PIPE = 153, AMPERSAND = 154, IDENTIFIER = 155, LEX_STRING = 156, 
    UNSIGNED_INT = 157, INT = 158, FLOAT = 159, DIGIT = 160, LESS = 161, 
    GREATER = 162, EQUALS = 163, EXTEND_START = 164, LINE_EXTEND_START = 165, 
    EXTEND_END = 166, LINE_COMMENT = 167, C_LIKE_COMMENT = 168, EMPTY_COMMENT = 169, 
    SIGN = 170, EXTEND_IDENTIFIER = 171, EOL = 172, WS = 173
  };

  // Rule numbers, counted from 0 to 88. A context returns its own number from getRuleIndex(), and
  // the same number indexes getRuleNames(), so 24 leads to the name of the table_option rule.
  // These values live in a separate space from the token types above: 24 is also KW_BYTEINT there,
  // and since both enums are unnamed and convert to integers, the compiler will not catch a
  // mix-up.
  enum {
    RuleProgram = 0, RuleComment_statement = 1, RuleTable_comment_statement = 2, 
    RuleTable_column_comment_statement = 3, RuleColumn_identifier = 4, RuleComment_val = 5, 
    RuleDatabase_statement = 6, RuleCollect_statement = 7, RuleCollect_sample = 8, 
    RuleMaxval_length = 9, RuleCollect_column = 10, RuleExtend_statement = 11, 
    RuleExtend_pair = 12, RuleExtend_key = 13, RuleExtend_val = 14, RuleCreate_statement = 15, 
    RuleTable_kind = 16, RuleTable_kind_volatile = 17, RuleTable_kind_global_temporary = 18, 
    RuleSet_multiset = 19, RuleTable_identifier = 20, RuleTable_name = 21, 
    RuleDatabase_name = 22, RuleTable_options = 23, RuleTable_option = 24, 
    RuleCto_mergeblockratio = 25, RuleCto_datablocksize = 26, RuleCto_blockcompression = 27, 
    RuleCto_isolated_loading = 28, RuleColumn_name = 29, RuleString_val = 30, 
    RuleBalanced_brackets = 31, RuleNo_brackets = 32, RuleColumn_list = 33, 
    RuleColumn_or_ext = 34, RuleColumn = 35, RuleRegular_column = 36, RuleDerived_column = 37, 
    RuleDerived_transactiontime = 38, RuleDerived_validtime = 39, RulePeriod_from = 40, 
    RulePeriod_to = 41, RuleColumn_attributes = 42, RuleColumn_data_type_attribute = 43, 
    RuleStorage_format = 44, RuleNullable_attr = 45, RuleIs_mandatory = 46, 
    RuleUppercase_attr = 47, RuleCasespecific_attr = 48, RuleDefault_attr = 49, 
    RuleCompression_attr = 50, RuleCompression_val = 51, RuleLiteral_date = 52, 
    RuleLiteral_timestamp = 53, RuleRaw_scale_and_precision = 54, RuleRaw_scale = 55, 
    RuleScale = 56, RulePrecision = 57, RuleData_type = 58, RuleJson_data_type = 59, 
    RuleInline_length = 60, RuleData_type_simple = 61, RuleNumeric_data_type = 62, 
    RuleCharacter_data_type = 63, RuleCharacter_data_type_base = 64, RuleCharacter_charset = 65, 
    RuleServer_character_set = 66, RuleClob_data_type = 67, RuleClob_data_type_base = 68, 
    RuleBlob_data_type = 69, RuleByte_data_type = 70, RuleDate_data_type = 71, 
    RuleTimestamp_data_type = 72, RuleTime_data_type = 73, RuleInterval_data_type = 74, 
    RulePeriod_data_type = 75, RuleIndexes = 76, RuleIndex = 77, RulePrimary_index = 78, 
    RuleUpi_index = 79, RuleSecondary_index = 80, RuleIndex_ordering_clause = 81, 
    RulePrimary_index_name = 82, RuleIndex_name = 83, RuleIndex_partitions = 84, 
    RuleIndex_column_list = 85, RuleIndex_oder_column_list = 86, RuleIndex_column = 87, 
    RuleFooter_volatile_rows = 88
  };

  // Keeps a pointer to the stream without taking ownership, so the caller must keep the stream
  // alive for as long as the parser and its tree are used. Parsing begins at the stream's current
  // position when a rule method is called, not here.
  TeradataStatementParser(antlr4::TokenStream *input);
  // Releases the prediction engine of this instance, and the base class then frees the context
  // nodes it created. Context pointers kept by a caller dangle after this point, so copy out the
  // needed text and numbers first.
  ~TeradataStatementParser();

  virtual std::string getGrammarFileName() const override;
  // Gives the prediction network that drives the choice between alternatives. It is one static
  // object shared by the parser instances, not a copy per parser.
  virtual const antlr4::atn::ATN& getATN() const override { return _atn; };
  virtual const std::vector<std::string>& getTokenNames() const override { return _tokenNames; }; // deprecated: use vocabulary instead.
  // The position in this list is the rule number, so the order must match the Rule enum. Error
  // reports and tree printing use it to turn getRuleIndex() into a readable name.
  virtual const std::vector<std::string>& getRuleNames() const override;
  // Maps a token type to its literal or symbolic name, mostly for messages such as "expecting
  // ...". The reference is not const and leads to a static object, so a change made through it
  // would be seen by the other parser instances too.
  virtual antlr4::dfa::Vocabulary& getVocabulary() const override;


  // The nested classes are declared up front because the contexts refer to each other before their
  // definitions. ProgramContext, for instance, returns Create_statementContext pointers, and
  // pointers to a class that is only declared are enough for that.
  class ProgramContext;
  class Comment_statementContext;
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
  class Create_statementContext;
  class Table_kindContext;
  class Table_kind_volatileContext;
  class Table_kind_global_temporaryContext;
  class Set_multisetContext;
  class Table_identifierContext;
  class Table_nameContext;
  class Database_nameContext;
  class Table_optionsContext;
  class Table_optionContext;
  class Cto_mergeblockratioContext;
  class Cto_datablocksizeContext;
  class Cto_blockcompressionContext;
  class Cto_isolated_loadingContext;
  class Column_nameContext;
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
  class Period_fromContext;
  class Period_toContext;
  class Column_attributesContext;
  class Column_data_type_attributeContext;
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
  class Primary_index_nameContext;
  class Index_nameContext;
  class Index_partitionsContext;
  class Index_column_listContext;
  class Index_oder_column_listContext;
  class Index_columnContext;
  class Footer_volatile_rowsContext; 

  // Root node of a script. Statements are grouped by kind in the accessors, which loses their
  // relative order. That order can matter, since a DATABASE statement affects how later
  // unqualified table names are understood. Code that depends on it should go through the children
  // or use a listener, both of which follow the source order.
  class  ProgramContext : public antlr4::ParserRuleContext {
  public:
    // The pattern is the same in the other contexts: parent is the node of the calling rule, and
    // invokingState is the parser state from which the call was made. The runtime uses this chain
    // to work out what may follow the rule, both for prediction and for error recovery. A rule
    // called directly by the user has a null parent.
    ProgramContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    // Lets generic code that holds only a base pointer find out which rule a node came from, by
    // comparing with the Rule constants instead of trying a series of casts.
    virtual size_t getRuleIndex() const override;
    // Collects the matching direct children into a new vector on each call, and gives an empty
    // vector when there are none. Keep the result in a local variable rather than calling this
    // inside a loop condition.
    std::vector<Create_statementContext *> create_statement();
    // The index counts only children of this kind. In a script of DATABASE, CREATE, COMMENT,
    // CREATE, create_statement(1) is the fourth statement. An index past the last match gives null
    // instead of throwing, and the same holds for the other indexed accessors.
    Create_statementContext* create_statement(size_t i);
    std::vector<Database_statementContext *> database_statement();
    Database_statementContext* database_statement(size_t i);
    std::vector<Collect_statementContext *> collect_statement();
    Collect_statementContext* collect_statement(size_t i);
    std::vector<Comment_statementContext *> comment_statement();
    Comment_statementContext* comment_statement(size_t i);
    std::vector<Extend_statementContext *> extend_statement();
    Extend_statementContext* extend_statement(size_t i);

    // Called by a tree walker before it visits the children, and exitRule after them, so a
    // listener can open state here and complete it on exit. No accept override is declared in
    // these contexts, so a visitor gets only the runtime's default of visiting the children.
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Usual entry point for a complete script. Syntax errors do not surface as exceptions under the
  // default error strategy: they go to the error listeners, the parser tries to resynchronise, and
  // a node is still returned. Check getNumberOfSyntaxErrors() before relying on the tree. A second
  // call continues from where the stream stands, so reset the parser to parse again from the
  // start.
  ProgramContext* program();

  // Thin wrapper that separates comments on tables from comments on columns. Test which of the two
  // children is non-null before using it; single accessors in these contexts give null when the
  // child was not matched.
  class  Comment_statementContext : public antlr4::ParserRuleContext {
  public:
    Comment_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Table_comment_statementContext *table_comment_statement();
    Table_column_comment_statementContext *table_column_comment_statement();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Comment_statementContext* comment_statement();

  // Handles COMMENT ON TABLE. The target is a table_identifier, so the name may carry a database
  // part, and the text sits one level down in comment_val(). After a recovered syntax error either
  // child can be missing even though the rule mentions it, so check for null.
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

  // Handles COMMENT ON COLUMN. It differs from the table form in its target: column_identifier()
  // carries the table and the column together, so there is no table_identifier child here.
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

  // Holds the parts of a qualified column name as separate children, so no splitting on dots is
  // needed. For a name such as t.c, with no database given, database_name() is null and the
  // consumer has to supply the current database itself.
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

  // Gives the comment text a node of its own, so a listener can tell it from the other uses of
  // string_val, such as titles, formats, defaults and extension values.
  class  Comment_valContext : public antlr4::ParserRuleContext {
  public:
    Comment_valContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    String_valContext *string_val();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Comment_valContext* comment_val();

  // Represents the statement that switches the default database. The parser only records the name;
  // it keeps no current database and does not apply it to later table names, so that is work for
  // the code that reads the tree.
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

  // Covers COLLECT STATISTICS and its STATS spelling, for which only one of the two keyword
  // accessors is non-null. The accessors are not declared in SQL order: KW_ON comes before the
  // STATISTICS keywords here, although in the statement it follows them. Use token positions, not
  // declaration order, when the original layout matters.
  class  Collect_statementContext : public antlr4::ParserRuleContext {
  public:
    Collect_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COLLECT();
    // A list because ON can occur more than once in one form of the statement. KW_ON(0) is the
    // first one in the source, so do not take it for the ON of the table without looking at its
    // position.
    std::vector<antlr4::tree::TerminalNode *> KW_ON();
    antlr4::tree::TerminalNode* KW_ON(size_t i);
    Table_identifierContext *table_identifier();
    antlr4::tree::TerminalNode *KW_STATISTICS();
    antlr4::tree::TerminalNode *KW_STATS();
    antlr4::tree::TerminalNode *KW_SUMMARY();
    antlr4::tree::TerminalNode *KW_USING();
    std::vector<Collect_sampleContext *> collect_sample();
    Collect_sampleContext* collect_sample(size_t i);
    // AND tokens that join the USING options. They are kept apart from collect_sample() and
    // maxval_length(), so the lists do not show which option came first; the children do.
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

  // Carries the MAXVALUELENGTH limit. The number can arrive as either of two token types, so read
  // whichever of UNSIGNED_INT() and INT() is non-null. The grammar sets no range for it.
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

  // Describes one thing to collect statistics on. The bracketed part is kept as a
  // balanced_brackets subtree and is not broken down into column names, so a consumer that needs
  // the columns has to take them from the tokens inside. IDENTIFIER() here is the name that goes
  // with AS, not a column.
  class  Collect_columnContext : public antlr4::ParserRuleContext {
  public:
    Collect_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_COLUMN();
    antlr4::tree::TerminalNode *KW_PARTITION();
    Balanced_bracketsContext *balanced_brackets();
    antlr4::tree::TerminalNode *KW_AS();
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Collect_columnContext* collect_column();

  // An extension block that carries key and value pairs alongside the SQL. It has two forms: one
  // runs from EXTEND_START to EXTEND_END, the other from LINE_EXTEND_START to the end of the line.
  // Look at which start accessor is non-null to tell them apart. Blocks can occur at script level
  // as well as inside a column list, so a listener should check the parent to know what a block
  // applies to.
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

  // One key = value setting. Pairs are not checked for repeated keys, so when a key occurs twice
  // both pairs appear in the parent's list in source order, and the reader decides which one wins.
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

  // A key is either a quoted string or a bare EXTEND_IDENTIFIER. That token type is separate from
  // the IDENTIFIER used for SQL names, so code that handles names by token type must allow for
  // both.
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

  // The value keeps its type through the accessor that is non-null: string, boolean or number. A
  // quoted 'true' therefore arrives in string_val() and a bare true in KW_TRUE(), and the two can
  // be told apart. Numbers are still text at this point; conversion and overflow checks belong to
  // the reader.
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

  // One CREATE TABLE statement. Name and columns lie in table_identifier() and column_list(),
  // while the other clauses have their own children, which are null when the clause is left out. A
  // null set_multiset() means that the source did not say SET or MULTISET, not that one of them
  // was chosen; the default has to be applied by the consumer.
  class  Create_statementContext : public antlr4::ParserRuleContext {
  public:
    Create_statementContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_CREATE();
    antlr4::tree::TerminalNode *KW_TABLE();
    Table_identifierContext *table_identifier();
    Column_listContext *column_list();
    antlr4::tree::TerminalNode *KW_NONTEMPORAL();
    Set_multisetContext *set_multiset();
    Table_kindContext *table_kind();
    Table_optionsContext *table_options();
    IndexesContext *indexes();
    // The ON COMMIT clause hangs on the statement itself and not on table_kind(). The tree types
    // do not tie it to a volatile or temporary table, so a check of that combination has to look
    // at both children.
    Footer_volatile_rowsContext *footer_volatile_rows();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Create_statementContext* create_statement();

  // Present when the table is declared as global temporary or volatile. For an ordinary permanent
  // table the statement's table_kind() is null, so test that before asking for either child.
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

  // A marker node: its presence is the information, and the keyword adds nothing more. Being a
  // rule of its own gives it a separate listener event, so the listener need not inspect tokens.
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

  // Records whether duplicate rows are allowed, as written in the source: KW_MULTISET() for yes,
  // KW_SET() for no. The SET of CHARACTER SET is matched in character_charset and does not show up
  // here.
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

  // Table name with a separate slot for the database. For sales.orders, database_name() holds
  // sales and table_name() holds orders; for orders alone, database_name() is null. The same rule
  // serves CREATE, COLLECT, COMMENT ON TABLE and the journal table option, so a listener on it
  // also receives tables that are only referred to.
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

  // Wraps one IDENTIFIER token. getText() gives the token as the lexer delivered it, and nothing
  // here folds case or strips quotes, so normalise names before comparing them.
  class  Table_nameContext : public antlr4::ParserRuleContext {
  public:
    Table_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_nameContext* table_name();

  class  Database_nameContext : public antlr4::ParserRuleContext {
  public:
    Database_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Database_nameContext* database_name();

  // Holds the options in source order. The list is not checked for repeats or contradictions, so
  // FALLBACK and NO FALLBACK could both be in it.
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

  // One node type for many unrelated options, with no field that says which one was matched. Find
  // out by testing for the leading keyword, such as KW_FALLBACK(), KW_CHECKSUM() or
  // KW_FREESPACE(), and only then read the shared accessors like KW_NO(), KW_DEFAULT() or
  // KW_PERCENT(), which mean something different for each option. Accessors see direct children
  // only, so the tokens of the four cto_ sub-rules are not visible at this level.
  class  Table_optionContext : public antlr4::ParserRuleContext {
  public:
    Table_optionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_MAP();
    antlr4::tree::TerminalNode *EQUALS();
    // Shared by the MAP and COLOCATE USING options, so its meaning depends on which keyword is
    // present. The name of a journal table is not here but in table_identifier().
    antlr4::tree::TerminalNode *IDENTIFIER();
    antlr4::tree::TerminalNode *KW_COLOCATE();
    antlr4::tree::TerminalNode *KW_USING();
    antlr4::tree::TerminalNode *KW_FALLBACK();
    antlr4::tree::TerminalNode *KW_NO();
    antlr4::tree::TerminalNode *KW_PROTECTION();
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_JOURNAL();
    antlr4::tree::TerminalNode *KW_TABLE();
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
    // The number of the FREESPACE option: for FREESPACE = 10 PERCENT it holds 10. For
    // MERGEBLOCKRATIO = 60 PERCENT it is null, because the 60 belongs to the cto_mergeblockratio
    // child.
    antlr4::tree::TerminalNode *UNSIGNED_INT();
    antlr4::tree::TerminalNode *KW_PERCENT();
    Cto_mergeblockratioContext *cto_mergeblockratio();
    Cto_datablocksizeContext *cto_datablocksize();
    Cto_blockcompressionContext *cto_blockcompression();
    Cto_isolated_loadingContext *cto_isolated_loading();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Table_optionContext* table_option();

  // Distinguishes three wishes: DEFAULT, NO, or an explicit number. Check KW_DEFAULT() and KW_NO()
  // first, since UNSIGNED_INT() is null for both. The number is not limited to 100 by the grammar.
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

  // Accepts a keyword (DEFAULT, MINIMUM or MAXIMUM) or a number with a unit. The number is not
  // scaled: for 64 KBYTES, UNSIGNED_INT() is 64 and KW_KBYTES() is non-null, so the reader has to
  // apply the unit. KBYTES and KILOBYTES have separate accessors, and both must be tested.
  class  Cto_datablocksizeContext : public antlr4::ParserRuleContext {
  public:
    Cto_datablocksizeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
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

  // Combines up to three settings in one node: the compression mode, its algorithm and its level.
  // The mode is read from KW_ALWAYS, KW_AUTOTEMP, KW_MANUAL, KW_NEVER or DEFAULT, the algorithm
  // from KW_ELZS_H, KW_ZLIB or DEFAULT, and the level from the number or DEFAULT.
  class  Cto_blockcompressionContext : public antlr4::ParserRuleContext {
  public:
    Cto_blockcompressionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_BLOCKCOMPRESSION();
    std::vector<antlr4::tree::TerminalNode *> EQUALS();
    antlr4::tree::TerminalNode* EQUALS(size_t i);
    antlr4::tree::TerminalNode *KW_ALWAYS();
    antlr4::tree::TerminalNode *KW_AUTOTEMP();
    std::vector<antlr4::tree::TerminalNode *> KW_DEFAULT();
    // Counts DEFAULT tokens without saying which setting they belong to. With BLOCKCOMPRESSION =
    // MANUAL and BLOCKCOMPRESSIONLEVEL = DEFAULT, KW_DEFAULT(0) is the level's value and not the
    // mode's. To assign one correctly, compare its token position with those of the three setting
    // keywords.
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

  // KW_NO() and KW_NONE() are different things: NO negates the whole option, while NONE is one of
  // the choices after FOR, next to ALL and INSERT. If KW_FOR() is null, none of those three was
  // written.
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

  // Used wherever the grammar refers to a column by this rule: regular and derived columns,
  // COMMENT ON COLUMN and index partitions. A listener that gathers table columns must therefore
  // check that the parent is a Regular_columnContext, or it will pick up mere references as well.
  // Index column lists do not pass through here; they use index_column.
  class  Column_nameContext : public antlr4::ParserRuleContext {
  public:
    Column_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_nameContext* column_name();

  // A string in its several spellings. There can be more than one LEX_STRING, and this node
  // neither joins them nor removes quotes. When KW_UESCAPE() is non-null, one of the strings gives
  // the escape character and is not part of the text, so simply joining them would give a wrong
  // value.
  class  String_valContext : public antlr4::ParserRuleContext {
  public:
    String_valContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<antlr4::tree::TerminalNode *> LEX_STRING();
    antlr4::tree::TerminalNode* LEX_STRING(size_t i);
    antlr4::tree::TerminalNode *AMPERSAND();
    antlr4::tree::TerminalNode *KW_UESCAPE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  String_valContext* string_val();

  // Matches a bracketed expression without understanding it, by calling itself for each inner
  // pair. For text shaped like (a (b) c), the plain parts a and c are reached through
  // no_brackets() and the inner (b) through balanced_brackets(). The two lists do not show how the
  // parts interleave; use the children for that. Each nesting level adds a level of C++ recursion.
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

  // Has no typed accessors, so its content is available only through the children or getText().
  // getText() joins the token texts directly, which means that whitespace not kept as tokens is
  // lost and neighbouring words run together. To recover the exact source, take the character
  // range from the start token to the stop token.
  class  No_bracketsContext : public antlr4::ParserRuleContext {
  public:
    No_bracketsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  No_bracketsContext* no_brackets();

  // The body of CREATE TABLE. Entries come as column_or_ext nodes in source order, so the size of
  // that list is not the number of columns: some entries can be extension blocks.
  class  Column_listContext : public antlr4::ParserRuleContext {
  public:
    Column_listContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<Column_or_extContext *> column_or_ext();
    Column_or_extContext* column_or_ext(size_t i);
    // Separate from the blocks found inside column_or_ext(). Code that gathers extensions needs to
    // look in both places, or use a listener, which receives both.
    Extend_statementContext *extend_statement();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_listContext* column_list();

  // Lets an extension block accompany the columns. column() is null for an entry that holds only a
  // block, so test it before going down to the column's name or type.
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

  // Splits real columns from derived period columns, which have different children. Only the
  // regular form leads to a data type, so a check of derived_column() has to come before type
  // handling.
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

  // An ordinary column: name, type and attributes. The attributes form a node of their own, which
  // may be null or hold an empty list, so handle both before looping over it.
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

  // A PERIOD FOR column, defined by two others instead of by a data type. period_from() and
  // period_to() name the columns that bound the period. The parser does not check that those
  // columns exist in the same table, nor that their types agree. The two AS children are null when
  // the period has no temporal role.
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

  // The start and end names have separate rules although both are a single IDENTIFIER. That way
  // they are told apart by node type and not by counting identifiers.
  class  Period_fromContext : public antlr4::ParserRuleContext {
  public:
    Period_fromContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Period_fromContext* period_from();

  class  Period_toContext : public antlr4::ParserRuleContext {
  public:
    Period_toContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Period_toContext* period_to();

  // Attributes in the order written, in one flat list. Repeats and conflicts such as NULL together
  // with NOT NULL are not rejected here, so the reader needs its own rule for which one counts.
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

  // One attribute of a column. Only direct children are visible, and several keywords also occur
  // inside sub-rules, so a null keyword here does not mean that the word is absent from the
  // source. For DEFAULT 0 the keyword sits in default_attr(), while KW_DEFAULT() on this node goes
  // with KW_WITH() for WITH DEFAULT.
  class  Column_data_type_attributeContext : public antlr4::ParserRuleContext {
  public:
    Column_data_type_attributeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Uppercase_attrContext *uppercase_attr();
    Casespecific_attrContext *casespecific_attr();
    antlr4::tree::TerminalNode *KW_FORMAT();
    // Shared by FORMAT and TITLE; look at KW_FORMAT() and KW_TITLE() to know which one the string
    // belongs to. The string of a DEFAULT value is not here but inside default_attr().
    String_valContext *string_val();
    antlr4::tree::TerminalNode *KW_TITLE();
    antlr4::tree::TerminalNode *KW_NAMED();
    antlr4::tree::TerminalNode *IDENTIFIER();
    Default_attrContext *default_attr();
    antlr4::tree::TerminalNode *KW_WITH();
    antlr4::tree::TerminalNode *KW_DEFAULT();
    Character_charsetContext *character_charset();
    Nullable_attrContext *nullable_attr();
    antlr4::tree::TerminalNode *KW_AUTO();
    antlr4::tree::TerminalNode *KW_COLUMN();
    // The NOT of the AUTO COLUMN attribute. The NOT of NOT NULL lies under nullable_attr(), and
    // that of NOT CASESPECIFIC under casespecific_attr(), so this accessor is no general test for
    // negation.
    antlr4::tree::TerminalNode *KW_NOT();
    Compression_attrContext *compression_attr();
    Storage_formatContext *storage_format();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Column_data_type_attributeContext* column_data_type_attribute();

  // Picks the binary form for JSON data, BSON or UBJSON. Its FORMAT keyword belongs to this node,
  // which keeps STORAGE FORMAT from being mistaken for the display FORMAT attribute of the parent.
  // Since it is a column attribute, it has to be looked up there and not under json_data_type.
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

  // Decide by is_mandatory(): if it is non-null, the column is NOT NULL. KW_NULL() on this node
  // stands for a plain NULL, because the NULL of NOT NULL is a child of the is_mandatory node. If
  // the column has no such attribute at all, the source left nullability open.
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

  // CASESPECIFIC and its short form CS are separate tokens, so test both. KW_NOT() reverses the
  // meaning, which makes the presence of this node alone insufficient to call a column case
  // specific.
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

  // The value after DEFAULT. DEFAULT NULL gives a non-null KW_NULL(), which is different from a
  // column without a default, where the whole node is absent. A number may come as FLOAT,
  // UNSIGNED_INT or INT, so a reader that looks at only one of them would miss valid defaults.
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

  // Three cases matter: KW_NO() non-null means NO COMPRESS, compression_val() non-null means
  // COMPRESS with values, and neither means a bare COMPRESS. Check KW_NO() first, because
  // KW_COMPRESS() occurs in the negative form too.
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

  // Either a single literal or a bracketed list. For COMPRESS (1, 2, 3) the list is an
  // uninterpreted balanced_brackets subtree, so the three values do not appear in UNSIGNED_INT()
  // and have to be picked out of the tokens.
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

  // A DATE keyword followed by a string, as in DATE '2020-01-31'. The parser sees only a string
  // there, so an impossible day such as '2020-02-31' is accepted and must be caught later. The
  // keyword also starts the column type, which is a different rule, date_data_type.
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

  // Two numbers for types like DECIMAL. The rule names are looser than the SQL terms: scale is
  // also what raw_scale uses for a lone number such as a length. Do not map scale() to the digits
  // after the decimal point by name alone; check its position against precision(), which is null
  // when only one number was given.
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

  // A single number that qualifies a type, whose meaning comes from the type that holds it. In
  // VARCHAR(20) the scale() child holds 20 and is a length, while in TIMESTAMP(6) it holds 6 and
  // counts fractional digits.
  class  Raw_scaleContext : public antlr4::ParserRuleContext {
  public:
    Raw_scaleContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    ScaleContext *scale();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Raw_scaleContext* raw_scale();

  // One unsigned number, still as text. Signs are excluded by the token type, but size is not
  // limited, so convert with an overflow check.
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

  // Selects one of four type families. They are split partly by what they carry: character, CLOB
  // and JSON types have their own nodes, and the remaining types share data_type_simple. A reader
  // normally tests the four accessors and follows the one that is non-null.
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

  // JSON type, which may be written with a SYSUDTLIB qualifier; KW_SYSUDTLIB() is non-null in that
  // case and the type is the same. For JSON(1000) INLINE LENGTH 500, the 1000 is under raw_scale()
  // and the 500 under inline_length(), so the two numbers cannot be confused.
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

  // Groups the types that need no character set. It is a pure choice, so one child is expected to
  // be non-null; after a recovered error there may be none, and a chain of tests should end in a
  // case for that.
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

  // Synonyms have accessors of their own, so INT and INTEGER, or DEC, DECIMAL and NUMERIC, must be
  // mapped to one type by the reader. raw_scale_and_precision() is null when no numbers were
  // written, which leaves the default size to the consumer.
  class  Numeric_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Numeric_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_BYTEINT();
    antlr4::tree::TerminalNode *KW_SMALLINT();
    // The keyword of the type. The similarly named INT() found in other contexts is a numeric
    // literal, a different token type (158 against 66 here).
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
    // Second word of DOUBLE PRECISION. It has nothing to do with the numeric precision, which is
    // found through raw_scale_and_precision().
    antlr4::tree::TerminalNode *KW_PRECISION();
    antlr4::tree::TerminalNode *KW_REAL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Numeric_data_typeContext* numeric_data_type();

  // Adds no character set of its own, unlike the CLOB node. For CHAR and VARCHAR columns, a
  // CHARACTER SET clause is found among the column attributes.
  class  Character_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Character_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    Character_data_type_baseContext *character_data_type_base();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Character_data_typeContext* character_data_type();

  // Test KW_VARYING() before KW_CHAR() or KW_CHARACTER(): CHAR VARYING sets both, and looking at
  // CHAR first would make it a fixed-length type. KW_LONG() likewise modifies VARCHAR or
  // VARGRAPHIC, so check it before treating them as the plain forms. A null raw_scale() means that
  // no length was given.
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

  // The CHARACTER SET clause, where the first word may also be CHAR. It can hang on a column
  // attribute or directly on a CLOB type, so code that wants a column's character set has to look
  // at both parents.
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

  // The choice is limited to four keywords, so an unknown character set is a syntax error and does
  // not reach the consumer as a name.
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

  // CLOB and CHARACTER LARGE OBJECT are the same type in two spellings. KW_CHARACTER() non-null
  // means the long form here, not a CHARACTER column; that type has its own node.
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

  // BYTE is fixed and VARBYTE variable in length, and each has its own token, so unlike CHAR
  // VARYING there is no combination to untangle. The optional length is in raw_scale().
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

  // KW_TIME() is part of WITH TIME ZONE here and does not indicate a TIME type. Any one of
  // KW_WITH(), KW_TIME() and KW_ZONE() thus shows that the zone clause was written.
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

  // TIME can occur twice: plain TIME gives one KW_TIME token, TIME WITH TIME ZONE gives two. Use
  // KW_ZONE() to test for the zone, since KW_TIME(0) is the type name in both forms.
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

  // KW_TO() tells a single field from a range. INTERVAL MINUTE sets only KW_MINUTE(), whereas
  // INTERVAL HOUR TO MINUTE sets KW_HOUR(), KW_TO() and KW_MINUTE(), so finding MINUTE does not by
  // itself mean that the interval starts there. Compare token positions with KW_TO() to learn
  // which side a unit is on.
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
    // Exists next to raw_scale() because one form takes two numbers. Look at both accessors before
    // concluding that an interval has no explicit digits.
    Raw_scale_and_precisionContext *raw_scale_and_precision();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Interval_data_typeContext* interval_data_type();

  // A period over DATE, TIME or TIMESTAMP. Test KW_TIMESTAMP() and KW_DATE() before KW_TIME:
  // PERIOD(TIMESTAMP WITH TIME ZONE) contains one TIME token that belongs to the zone clause, so a
  // non-empty KW_TIME() list does not prove a period of TIME. PERIOD(TIME WITH TIME ZONE) contains
  // two.
  class  Period_data_typeContext : public antlr4::ParserRuleContext {
  public:
    Period_data_typeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_PERIOD();
    antlr4::tree::TerminalNode *KW_DATE();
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

  // The indexes that follow the column list, in source order and with primary and secondary ones
  // mixed. Nothing at this level limits the number of primary indexes, so a reader that expects
  // one should check.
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

  // Uniqueness is found through upi_index() and not through a KW_UNIQUE() token, as it is for
  // secondary indexes. The name is optional and has its own rule, so it is not mixed up with the
  // column names in index_column_list(). Partitioning is attached to this node.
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

  // Marker for a unique primary index: the node is there only if UNIQUE was written. Its own rule
  // gives listeners an event that cannot come from a unique secondary index.
  class  Upi_indexContext : public antlr4::ParserRuleContext {
  public:
    Upi_indexContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *KW_UNIQUE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Upi_indexContext* upi_index();

  // Here UNIQUE is a direct token of the node, so KW_UNIQUE() is the test for uniqueness.
  // index_name() and index_ordering_clause() are null when left out.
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

  // The ORDER BY part of a secondary index. KW_VALUES() and KW_HASH() can both be null when
  // neither word was written, so treat that as a third case instead of assuming one of the two.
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

  class  Primary_index_nameContext : public antlr4::ParserRuleContext {
  public:
    Primary_index_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Primary_index_nameContext* primary_index_name();

  class  Index_nameContext : public antlr4::ParserRuleContext {
  public:
    Index_nameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_nameContext* index_name();

  // PARTITION BY in several shapes: a column, a CASE_N or RANGE_N call, or a bracketed list. The
  // bracketed text is not analysed, so ranges and conditions remain raw tokens under
  // balanced_brackets(). Column names inside the brackets do not produce column_name nodes; only a
  // name written directly does.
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

  // Same shape as index_column_list but a separate rule, so that the ORDER BY columns of an index
  // are not counted as its key columns. Code that listens on index_column receives both kinds and
  // must look at the parent to separate them.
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

  class  Index_columnContext : public antlr4::ParserRuleContext {
  public:
    Index_columnContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IDENTIFIER();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Index_columnContext* index_column();

  // States what happens to rows at commit. Exactly one of KW_DELETE() and KW_PRESERVE() is
  // expected in a tree without errors; the other tokens are fixed words. When the clause is left
  // out the node is absent from the CREATE statement, and the default is up to the consumer.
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
  // Prediction cache with one automaton per decision point of the grammar. It is filled while
  // parsing and shared by the parser instances, so the first statements of a new shape cost more
  // than later ones, and the memory stays in use after a parser is destroyed.
  static std::vector<antlr4::dfa::DFA> _decisionToDFA;
  // Stores the call-stack descriptions used in prediction so that equal ones are shared. It
  // belongs together with _decisionToDFA, whose cached states refer to such contexts, and both are
  // handed to the prediction engine of each parser.
  static antlr4::atn::PredictionContextCache _sharedContextCache;
  static std::vector<std::string> _ruleNames;
  // Older flat list of token names, indexed by token type. The static initialiser derives it from
  // the vocabulary, so the vocabulary has to be ready first.
  static std::vector<std::string> _tokenNames;

  // Indexed by token type, with an empty entry where a token has no fixed text. The T__ tokens are
  // the reverse of the pattern-based ones: they have a literal name but no symbolic name, so a
  // lookup has to be ready to try both lists.
  static std::vector<std::string> _literalNames;
  static std::vector<std::string> _symbolicNames;
  static antlr4::dfa::Vocabulary _vocabulary;
  // The network in usable form, decoded from _serializedATN at start-up. Its states are what
  // invokingState numbers refer to, so it must come from the same generator run as the rule
  // methods.
  static antlr4::atn::ATN _atn;
  // The network encoded as 16-bit words. It is input for the runtime's deserialiser and depends on
  // its format version, so the generator and the linked runtime have to match, and the data must
  // not be edited by hand.
  static std::vector<uint16_t> _serializedATN;


  // Exists for its constructor, which runs once and fills the static tables that need code and not
  // just an initialiser list: the token names, the decoded network and the per-decision caches.
  struct Initializer {
    Initializer();
  };
  // Static object whose construction triggers the set-up. Statics within one source file are
  // initialised in order of definition, so its definition must come after those of the tables it
  // reads and fills. C++ fixes no such order between source files, so do not create a parser from
  // a static initialiser elsewhere.
  static Initializer _init;
};

}  // namespace tdparser
