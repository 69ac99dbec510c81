// TeradataStatement: the Teradata DDL this tool reads -- CREATE TABLE, DATABASE,
// COLLECT STATISTICS, COMMENT ON and the extension annotations /*+ ... */ and --+ ... .
// This file is the source of truth of the language. The C++ lexer and parser under parser/ are
// generated from it by scripts/generate-parser; the token types and rule indexes that follow from
// the order of the rules below are relied on by the hand-written lexer and parser.
grammar TeradataStatement;

// ---------------------------------------------------------------------------------------------
// Statements

program
    : ((create_statement | database_statement | collect_statement | comment_statement | extend_statement) ';'?)+
    ;

comment_statement
    : table_comment_statement
    | table_column_comment_statement
    ;

table_comment_statement
    : KW_COMMENT KW_ON KW_TABLE table_identifier KW_IS comment_val
    ;

table_column_comment_statement
    : KW_COMMENT KW_ON KW_COLUMN column_identifier KW_IS comment_val
    ;

column_identifier
    : database_name '.' table_name '.' column_name
    | table_name '.' column_name
    ;

comment_val
    : string_val
    ;

database_statement
    : KW_DATABASE database_name
    ;

collect_statement
    : KW_COLLECT KW_SUMMARY? (KW_STATISTICS | KW_STATS) KW_USING? (collect_sample | KW_AND | maxval_length)* KW_ON? (collect_column | ',' collect_column)* KW_ON table_identifier
    ;

collect_sample
    : KW_SAMPLE (INT | FLOAT) KW_PERCENT
    ;

maxval_length
    : KW_MAXVALUELENGTH (UNSIGNED_INT | INT)
    ;

collect_column
    : KW_COLUMN '(' KW_PARTITION ')'
    | KW_COLUMN balanced_brackets (KW_AS IDENTIFIER)?
    ;

// The line form's EOL never matches (line ends are hidden); the annotation ends with its value.
extend_statement
    : EXTEND_START extend_pair+ EXTEND_END
    | LINE_EXTEND_START extend_pair EOL?
    ;

extend_pair
    : extend_key EQUALS extend_val
    ;

extend_key
    : string_val
    | EXTEND_IDENTIFIER
    ;

extend_val
    : string_val
    | KW_TRUE
    | KW_FALSE
    | FLOAT
    | UNSIGNED_INT
    | INT
    ;

create_statement
    : KW_NONTEMPORAL? KW_CREATE set_multiset? table_kind? KW_TABLE table_identifier table_options? column_list indexes? footer_volatile_rows?
    ;

table_kind
    : table_kind_global_temporary
    | table_kind_volatile
    ;

table_kind_volatile
    : KW_VOLATILE
    ;

table_kind_global_temporary
    : KW_GLOBAL KW_TEMPORARY
    ;

set_multiset
    : KW_MULTISET
    | KW_SET
    ;

table_identifier
    : database_name '.' table_name
    | table_name
    ;

table_name
    : IDENTIFIER
    ;

database_name
    : IDENTIFIER
    ;

table_options
    : ',' table_option (',' table_option)*
    ;

table_option
    : KW_MAP EQUALS IDENTIFIER
    | KW_COLOCATE KW_USING IDENTIFIER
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

cto_mergeblockratio
    : KW_DEFAULT KW_MERGEBLOCKRATIO
    | KW_MERGEBLOCKRATIO EQUALS UNSIGNED_INT KW_PERCENT
    | KW_NO KW_MERGEBLOCKRATIO
    ;

cto_datablocksize
    : KW_DATABLOCKSIZE EQUALS (UNSIGNED_INT (KW_BYTES | KW_KBYTES | KW_KILOBYTES)? | (KW_DEFAULT | KW_MAXIMUM | KW_MINIMUM) KW_DATABLOCKSIZE)
    ;

cto_blockcompression
    : KW_BLOCKCOMPRESSION EQUALS (KW_ALWAYS | KW_AUTOTEMP | KW_DEFAULT | KW_MANUAL | KW_NEVER) (',' KW_BLOCKCOMPRESSIONALGORITHM EQUALS (KW_DEFAULT | KW_ELZS_H | KW_ZLIB))? (',' KW_BLOCKCOMPRESSIONLEVEL EQUALS (KW_DEFAULT | UNSIGNED_INT))?
    ;

cto_isolated_loading
    : KW_WITH KW_NO? KW_CONCURRENT? KW_ISOLATED KW_LOADING (KW_FOR (KW_ALL | KW_INSERT | KW_NONE))?
    ;

// ---------------------------------------------------------------------------------------------
// Shared rules

column_name
    : IDENTIFIER
    ;

// The Unicode form U&'...' UESCAPE '...' is recognised but its escapes are not interpreted.
string_val
    : LEX_STRING
    | 'U' AMPERSAND? LEX_STRING (KW_UESCAPE LEX_STRING)?
    ;

// A bracketed stretch of any tokens with nested brackets matched; never empty.
balanced_brackets
    : '(' (no_brackets | balanced_brackets)+ ')'
    ;

no_brackets
    : ~('(' | ')')+
    ;

// ---------------------------------------------------------------------------------------------
// Column list, columns and attributes

// One annotation may follow the first element without a comma; every other element needs one.
column_list
    : '(' column_or_ext extend_statement? (',' column_or_ext)* ')'
    ;

column_or_ext
    : column
    | extend_statement
    ;

column
    : derived_column
    | regular_column
    ;

regular_column
    : column_name data_type column_attributes
    ;

derived_column
    : KW_PERIOD KW_FOR column_name '(' period_from ',' period_to ')' KW_AS (derived_transactiontime | derived_validtime)
    ;

derived_transactiontime
    : KW_TRANSACTIONTIME
    ;

derived_validtime
    : KW_VALIDTIME
    ;

period_from
    : IDENTIFIER
    ;

period_to
    : IDENTIFIER
    ;

column_attributes
    : column_data_type_attribute*
    ;

column_data_type_attribute
    : uppercase_attr
    | casespecific_attr
    | KW_FORMAT string_val
    | KW_TITLE string_val
    | KW_NAMED IDENTIFIER
    | default_attr
    | KW_WITH KW_DEFAULT
    | character_charset
    | nullable_attr
    | KW_NOT? KW_AUTO KW_COLUMN
    | compression_attr
    | storage_format
    ;

storage_format
    : KW_STORAGE KW_FORMAT (KW_BSON | KW_UBJSON)
    ;

nullable_attr
    : is_mandatory
    | KW_NULL
    ;

is_mandatory
    : KW_NOT KW_NULL
    ;

uppercase_attr
    : KW_UC
    | KW_UPPERCASE
    ;

casespecific_attr
    : KW_NOT? (KW_CASESPECIFIC | KW_CS)
    ;

default_attr
    : KW_DEFAULT (KW_NULL | literal_date | literal_timestamp | string_val | FLOAT | UNSIGNED_INT | INT)
    ;

compression_attr
    : KW_NO KW_COMPRESS
    | KW_COMPRESS compression_val?
    ;

compression_val
    : balanced_brackets
    | KW_NULL
    | literal_date
    | literal_timestamp
    | UNSIGNED_INT
    | INT
    | FLOAT
    | string_val
    ;

literal_date
    : KW_DATE string_val
    ;

literal_timestamp
    : KW_TIMESTAMP string_val
    ;

// ---------------------------------------------------------------------------------------------
// Lengths, scales and precisions: the first number is always `scale`, the second `precision`.

raw_scale_and_precision
    : '(' (scale ',' precision | scale) ')'
    ;

raw_scale
    : '(' scale ')'
    ;

scale
    : UNSIGNED_INT
    ;

precision
    : UNSIGNED_INT
    ;

// ---------------------------------------------------------------------------------------------
// Data types

data_type
    : data_type_simple
    | character_data_type
    | clob_data_type
    | json_data_type
    ;

json_data_type
    : (KW_SYSUDTLIB '.')? KW_JSON raw_scale? inline_length?
    ;

inline_length
    : KW_INLINE KW_LENGTH UNSIGNED_INT
    ;

data_type_simple
    : numeric_data_type
    | blob_data_type
    | byte_data_type
    | date_data_type
    | timestamp_data_type
    | time_data_type
    | interval_data_type
    | period_data_type
    ;

numeric_data_type
    : KW_BYTEINT
    | KW_SMALLINT
    | KW_INT
    | KW_INTEGER
    | KW_BIGINT
    | KW_DEC raw_scale_and_precision
    | KW_DECIMAL raw_scale_and_precision
    | KW_NUMERIC raw_scale_and_precision
    | KW_NUMBER raw_scale_and_precision
    | KW_NUMBER
    | KW_FLOAT
    | KW_DOUBLE KW_PRECISION
    | KW_REAL
    ;

character_data_type
    : character_data_type_base
    ;

character_data_type_base
    : ((KW_CHAR | KW_CHARACTER) KW_VARYING | KW_CHAR | KW_CHARACTER | KW_VARCHAR) raw_scale?
    | KW_LONG KW_VARCHAR
    | KW_VARGRAPHIC raw_scale
    | KW_LONG KW_VARGRAPHIC
    ;

character_charset
    : (KW_CHAR | KW_CHARACTER) KW_SET server_character_set
    ;

server_character_set
    : KW_GRAPHIC
    | KW_KANJISJIS
    | KW_LATIN
    | KW_UNICODE
    ;

clob_data_type
    : clob_data_type_base character_charset?
    ;

clob_data_type_base
    : (KW_CHARACTER KW_LARGE KW_OBJECT | KW_CLOB) raw_scale?
    ;

blob_data_type
    : (KW_BINARY KW_LARGE KW_OBJECT | KW_BLOB) raw_scale?
    ;

byte_data_type
    : (KW_BYTE | KW_VARBYTE) raw_scale?
    ;

date_data_type
    : KW_DATE
    ;

timestamp_data_type
    : KW_TIMESTAMP raw_scale? (KW_WITH KW_TIME KW_ZONE)?
    ;

time_data_type
    : KW_TIME raw_scale? (KW_WITH KW_TIME KW_ZONE)?
    ;

// Only the leading field takes a bracketed number, except INTERVAL SECOND, which takes one or two.
interval_data_type
    : KW_INTERVAL (KW_YEAR raw_scale? (KW_TO KW_MONTH)? | KW_MONTH raw_scale? | KW_DAY raw_scale? (KW_TO (KW_HOUR | KW_MINUTE | KW_SECOND))? | KW_HOUR raw_scale? (KW_TO (KW_MINUTE | KW_SECOND))? | KW_MINUTE raw_scale? (KW_TO KW_SECOND)? | KW_SECOND raw_scale_and_precision?)
    ;

period_data_type
    : KW_PERIOD '(' (KW_DATE | KW_TIME raw_scale? (KW_WITH KW_TIME KW_ZONE)? | KW_TIMESTAMP raw_scale? (KW_WITH KW_TIME KW_ZONE)?) ')'
    ;

// ---------------------------------------------------------------------------------------------
// Indexes and the ON COMMIT footer

indexes
    : (index | ',' index)+
    ;

index
    : primary_index
    | secondary_index
    ;

// The UNIQUE of a primary index is a rule of its own so that a listener sees it by entering it.
primary_index
    : upi_index? KW_PRIMARY KW_INDEX primary_index_name? index_column_list index_partitions?
    ;

upi_index
    : KW_UNIQUE
    ;

secondary_index
    : KW_UNIQUE? KW_INDEX index_name? index_column_list index_ordering_clause?
    ;

index_ordering_clause
    : KW_ORDER KW_BY (KW_HASH | KW_VALUES) index_oder_column_list
    ;

primary_index_name
    : IDENTIFIER
    ;

index_name
    : IDENTIFIER
    ;

// The partitioning expression is kept as tokens, not analysed.
index_partitions
    : KW_PARTITION KW_BY (KW_CASE_N | KW_RANGE_N)? (balanced_brackets | column_name)
    ;

index_column_list
    : '(' index_column (',' index_column)* ')'
    ;

index_oder_column_list
    : '(' index_column (',' index_column)* ')'
    ;

index_column
    : IDENTIFIER
    ;

footer_volatile_rows
    : KW_ON KW_COMMIT (KW_DELETE | KW_PRESERVE) KW_ROWS
    ;

// ---------------------------------------------------------------------------------------------
// Tokens. Keywords match their word in any letter case; an underscore or digit only itself.
// Keywords are listed before IDENTIFIER so that a keyword wins over a name of the same length.

KW_AFTER : A F T E R ;
KW_ALL : A L L ;
KW_ALWAYS : A L W A Y S ;
KW_AND : A N D ;
KW_AS : A S ;
KW_AUTO : A U T O ;
KW_AUTOTEMP : A U T O T E M P ;
KW_BEFORE : B E F O R E ;
KW_BIGINT : B I G I N T ;
KW_BINARY : B I N A R Y ;
KW_BLOB : B L O B ;
KW_BLOCKCOMPRESSION : B L O C K C O M P R E S S I O N ;
KW_BLOCKCOMPRESSIONALGORITHM : B L O C K C O M P R E S S I O N A L G O R I T H M ;
KW_BLOCKCOMPRESSIONLEVEL : B L O C K C O M P R E S S I O N L E V E L ;
KW_BSON : B S O N ;
KW_BY : B Y ;
KW_BYTE : B Y T E ;
KW_BYTEINT : B Y T E I N T ;
KW_BYTES : B Y T E S ;
KW_CASE_N : C A S E '_' N ;
KW_CASESPECIFIC : C A S E S P E C I F I C ;
KW_CHAR : C H A R ;
KW_CHARACTER : C H A R A C T E R ;
KW_CHECKSUM : C H E C K S U M ;
KW_CLOB : C L O B ;
KW_COLLECT : C O L L E C T ;
KW_COLOCATE : C O L O C A T E ;
KW_COLUMN : C O L U M N ;
KW_COMMENT : C O M M E N T ;
KW_COMMIT : C O M M I T ;
KW_COMPRESS : C O M P R E S S ;
KW_CONCURRENT : C O N C U R R E N T ;
KW_CREATE : C R E A T E ;
KW_CS : C S ;
KW_DATABASE : D A T A B A S E ;
KW_DATABLOCKSIZE : D A T A B L O C K S I Z E ;
KW_DATE : D A T E ;
KW_DAY : D A Y ;
KW_DEC : D E C ;
KW_DECIMAL : D E C I M A L ;
KW_DEFAULT : D E F A U L T ;
KW_DELETE : D E L E T E ;
KW_DOUBLE : D O U B L E ;
KW_DUAL : D U A L ;
KW_ELZS_H : E L Z S '_' H ;
KW_FALLBACK : F A L L B A C K ;
KW_FALSE : F A L S E ;
KW_FLOAT : F L O A T ;
KW_FOR : F O R ;
KW_FORMAT : F O R M A T ;
KW_FREESPACE : F R E E S P A C E ;
KW_GLOBAL : G L O B A L ;
KW_GRAPHIC : G R A P H I C ;
KW_HASH : H A S H ;
KW_HOUR : H O U R ;
KW_IDENTITY : I D E N T I T Y ;
KW_INDEX : I N D E X ;
KW_INLINE : I N L I N E ;
KW_INSERT : I N S E R T ;
KW_INT : I N T ;
KW_INTEGER : I N T E G E R ;
KW_INTERVAL : I N T E R V A L ;
KW_IS : I S ;
KW_ISOLATED : I S O L A T E D ;
KW_JOURNAL : J O U R N A L ;
KW_JSON : J S O N ;
KW_KANJI1 : K A N J I '1' ;
KW_KANJISJIS : K A N J I S J I S ;
KW_KBYTES : K B Y T E S ;
KW_KILOBYTES : K I L O B Y T E S ;
KW_LARGE : L A R G E ;
KW_LATIN : L A T I N ;
KW_LENGTH : L E N G T H ;
KW_LOAD : L O A D ;
KW_LOADING : L O A D I N G ;
KW_LOCAL : L O C A L ;
KW_LOG : L O G ;
KW_LONG : L O N G ;
KW_MANUAL : M A N U A L ;
KW_MAP : M A P ;
KW_MAXIMUM : M A X I M U M ;
KW_MAXVALUELENGTH : M A X V A L U E L E N G T H ;
KW_MERGEBLOCKRATIO : M E R G E B L O C K R A T I O ;
KW_MINIMUM : M I N I M U M ;
KW_MINUTE : M I N U T E ;
KW_MONTH : M O N T H ;
KW_MULTISET : M U L T I S E T ;
KW_NAMED : N A M E D ;
KW_NEVER : N E V E R ;
KW_NO : N O ;
KW_NONE : N O N E ;
KW_NONTEMPORAL : N O N T E M P O R A L ;
KW_NOT : N O T ;
KW_NULL : N U L L ;
KW_NUMBER : N U M B E R ;
KW_NUMERIC : N U M E R I C ;
KW_OBJECT : O B J E C T ;
KW_OFF : O F F ;
KW_ON : O N ;
KW_OR : O R ;
KW_ORDER : O R D E R ;
KW_PARTITION : P A R T I T I O N ;
KW_PERCENT : P E R C E N T ;
KW_PERIOD : P E R I O D ;
KW_PRECISION : P R E C I S I O N ;
KW_PRESERVE : P R E S E R V E ;
KW_PRIMARY : P R I M A R Y ;
KW_PROTECTION : P R O T E C T I O N ;
KW_RANGE_N : R A N G E '_' N ;
KW_REAL : R E A L ;
KW_ROWS : R O W S ;
KW_SAMPLE : S A M P L E ;
KW_SYSUDTLIB : S Y S U D T L I B ;
KW_SECOND : S E C O N D ;
KW_SET : S E T ;
KW_SMALLINT : S M A L L I N T ;
KW_STATISTICS : S T A T I S T I C S ;
KW_STATS : S T A T S ;
KW_STORAGE : S T O R A G E ;
KW_SUMMARY : S U M M A R Y ;
KW_TABLE : T A B L E ;
KW_TEMPORARY : T E M P O R A R Y ;
KW_TIME : T I M E ;
KW_TIMESTAMP : T I M E S T A M P ;
KW_TITLE : T I T L E ;
KW_TO : T O ;
KW_TRANSACTIONTIME : T R A N S A C T I O N T I M E ;
KW_TRUE : T R U E ;
KW_UBJSON : U B J S O N ;
KW_UC : U C ;
KW_UESCAPE : U E S C A P E ;
KW_UNICODE : U N I C O D E ;
KW_UNIQUE : U N I Q U E ;
KW_UPPERCASE : U P P E R C A S E ;
KW_USING : U S I N G ;
KW_VALIDTIME : V A L I D T I M E ;
KW_VALUES : V A L U E S ;
KW_VARBYTE : V A R B Y T E ;
KW_VARCHAR : V A R C H A R ;
KW_VARGRAPHIC : V A R G R A P H I C ;
KW_VARYING : V A R Y I N G ;
KW_VOLATILE : V O L A T I L E ;
KW_WITH : W I T H ;
KW_YEAR : Y E A R ;
KW_ZLIB : Z L I B ;
KW_ZONE : Z O N E ;

PIPE : '|' ;
AMPERSAND : '&' ;

IDENTIFIER : (ID_LETTER | '_') (ID_LETTER | DIGIT | '_')* ;

// Two quotes in a row stand for one; a string may span line ends. Kept as written.
LEX_STRING : '\'' (~[\n\r'] | '\'\'' | EOL)* '\'' ;

UNSIGNED_INT : [0-9]+ ;
INT : SIGN? [0-9]+ ;
FLOAT : SIGN? DIGIT+ '.'+ DIGIT* | '.' DIGIT+ ;
DIGIT : [0-9] ;

fragment ID_LETTER : [A-Za-z] ;

LESS : '<' ;
GREATER : '>' ;
EQUALS : '=' ;

EXTEND_START : '/*+' ;
LINE_EXTEND_START : '--+' ;
EXTEND_END : '*/' ;

LINE_COMMENT : '--' ~[+] .*? EOL -> channel(HIDDEN) ;
C_LIKE_COMMENT : '/*' ~[+] .*? '*/' -> channel(HIDDEN) ;
EMPTY_COMMENT : '/**/' -> channel(HIDDEN) ;

SIGN : [*+\-/] ;
EXTEND_IDENTIFIER : '+' [\-.0-9:A-Z_a-z]+ ;

EOL : '\r'? '\n' -> channel(HIDDEN) ;
WS : [\t ]+ -> channel(HIDDEN) ;

fragment A : [Aa] ;
fragment B : [Bb] ;
fragment C : [Cc] ;
fragment D : [Dd] ;
fragment E : [Ee] ;
fragment F : [Ff] ;
fragment G : [Gg] ;
fragment H : [Hh] ;
fragment I : [Ii] ;
fragment J : [Jj] ;
fragment K : [Kk] ;
fragment L : [Ll] ;
fragment M : [Mm] ;
fragment N : [Nn] ;
fragment O : [Oo] ;
fragment P : [Pp] ;
fragment Q : [Qq] ;
fragment R : [Rr] ;
fragment S : [Ss] ;
fragment T : [Tt] ;
fragment U : [Uu] ;
fragment V : [Vv] ;
fragment W : [Ww] ;
fragment X : [Xx] ;
fragment Y : [Yy] ;
fragment Z : [Zz] ;
