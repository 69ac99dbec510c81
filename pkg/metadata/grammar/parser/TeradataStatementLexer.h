
// Generated from TeradataStatement.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"


namespace tdparser {


// Splits a character stream into the tokens of the grammar. The matching loop is inherited from
// antlr4::Lexer; this class supplies the token numbers, names and state tables that drive it. The
// tables are static and shared by all instances, while the position in the input belongs to each
// object.
class  TeradataStatementLexer : public antlr4::Lexer {
public:
  // Token types start at 1 because the runtime keeps 0 for an invalid type. The numbers come from
  // the order of the grammar and can shift when it changes, so code should use the names and not
  // store the values.
  enum {
    // The T__ names stand for literals written inside parser rules without a lexer rule of their
    // own. Their suffix counts from 0 and the type from 1, so T__5 has type 6.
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
    // The longest match wins, and on a tie the rule listed first. Text that KW_SET (121) and
    // IDENTIFIER (155) match at equal length becomes KW_SET, which is why the keywords have to
    // precede IDENTIFIER.
    KW_ZONE = 152, PIPE = 153, AMPERSAND = 154, IDENTIFIER = 155, LEX_STRING = 156, 
    UNSIGNED_INT = 157, INT = 158, FLOAT = 159, DIGIT = 160, LESS = 161, 
    GREATER = 162, EQUALS = 163, EXTEND_START = 164, LINE_EXTEND_START = 165, 
    EXTEND_END = 166, LINE_COMMENT = 167, C_LIKE_COMMENT = 168, EMPTY_COMMENT = 169, 
    SIGN = 170, EXTEND_IDENTIFIER = 171, EOL = 172, WS = 173
  };

  // The lexer keeps the raw pointer and does not own the stream. The stream must outlive the
  // lexer, and also the tokens, which read their text from it on demand.
  TeradataStatementLexer(antlr4::CharStream *input);
  ~TeradataStatementLexer();

  virtual std::string getGrammarFileName() const override;
  // Indexed by rule, counting from 0, and not by token type. Use the vocabulary to turn a token
  // type into a name.
  virtual const std::vector<std::string>& getRuleNames() const override;

  virtual const std::vector<std::string>& getChannelNames() const override;
  virtual const std::vector<std::string>& getModeNames() const override;
  virtual const std::vector<std::string>& getTokenNames() const override; // deprecated, use vocabulary instead
  virtual antlr4::dfa::Vocabulary& getVocabulary() const override;

  // Returns a vector by value, so each call hands the caller a separate copy of the table.
  virtual const std::vector<uint16_t> getSerializedATN() const override;
  virtual const antlr4::atn::ATN& getATN() const override;

private:
  // Filled in as input is matched and kept for later lexers, so the first inputs pay for states
  // that later ones reuse.
  static std::vector<antlr4::dfa::DFA> _decisionToDFA;
  static antlr4::atn::PredictionContextCache _sharedContextCache;
  static std::vector<std::string> _ruleNames;
  static std::vector<std::string> _tokenNames;
  static std::vector<std::string> _channelNames;
  static std::vector<std::string> _modeNames;

  static std::vector<std::string> _literalNames;
  static std::vector<std::string> _symbolicNames;
  // Combines the two name lists above, which are indexed by token type. A display name is the
  // literal if there is one, otherwise the symbolic name.
  static antlr4::dfa::Vocabulary _vocabulary;
  static antlr4::atn::ATN _atn;
  static std::vector<uint16_t> _serializedATN;


  // Individual action functions triggered by action() above.

  // Individual semantic predicate functions triggered by sempred() above.

  struct Initializer {
    // Builds the static tables from the serialized form, once for the whole program rather than
    // once per lexer.
    Initializer();
  };
  // Its construction during static initialization triggers that setup. A lexer created by a static
  // object in another source file might run before it, as C++ leaves that order open.
  static Initializer _init;
};

}  // namespace tdparser
