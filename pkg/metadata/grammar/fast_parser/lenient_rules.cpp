// The lenient reading of the fast parser, its widened rules: CREATE TABLE and COMMENT ON in the
// forms of TeradataLenient.g4, building the strict tree's rule nodes for what fits the record.
#include "pkg/metadata/grammar/fast_parser/lenient_parser.h"

namespace grammar {
namespace fastparse {

// ---- CREATE TABLE, widened ---------------------------------------------------------------

// create_statement with the widened forms: modifiers in any order, FOREIGN; names of any word;
// any table option; the widened column list; the widened indexes and clauses after it.
LenientParser::TableOutcome LenientParser::lenientCreate() {
  open(Rule::Create_statement);
  if (la1() == KW_NONTEMPORAL) eat();
  if (!match(KW_CREATE)) return fail(), TableOutcome::kUnread;
  if (la1() == KW_OR && wordAt(2, "REPLACE")) {
    eat();
    eat();
  }
  for (;;) {
    const int32_t t = la1();
    if (t == KW_MULTISET || t == KW_SET) {
      open(Rule::Set_multiset);
      terminal();
      close();
    } else if ((t == KW_GLOBAL && la(2) == KW_TEMPORARY) || t == KW_VOLATILE) {
      tableKind();
    } else if (wordAt(1, "FOREIGN") || wordAt(1, "TEMPORARY") || wordAt(1, "QUEUE") ||
               wordAt(1, "ERROR")) {
      eat();
    } else {
      break;
    }
  }
  if (!match(KW_TABLE)) return fail(), TableOutcome::kUnread;
  if (ifNotExistsAhead()) {
    eat();
    eat();
    eat();
  }
  // A name on a line that begins another statement is none: a comment took the name with it.
  if (startsStatementOnNewLine(false)) return fail(), TableOutcome::kUnread;
  if (!lenientTableIdentifier()) return TableOutcome::kUnread;
  if (la1() == COMMA && !lenientTableOptions()) return TableOutcome::kUnread;
  if (la1() == KW_AS) return TableOutcome::kAsSelect;
  if (la1() != LPAREN) return withoutColumnList();
  const Mark list = mark();
  if (!lenientColumnList()) {
    // A list of names only, then AS: a table made from a query, with names of its own.
    const int32_t failed = failPos_;
    rewind(list);
    if (eatGroup() && la1() == KW_AS) return TableOutcome::kAsSelect;
    failPos_ = failed;
    return TableOutcome::kUnread;
  }
  if (!lenientTrailer()) return TableOutcome::kUnread;
  close();
  return TableOutcome::kRead;
}

// After a table's name and options, where no column list follows: a table without one only
// when the statement ends with words alone (CREATE VOLATILE TABLE a; CREATE TABLE t LIKE u;
// CREATE ERROR TABLE e FOR t), or a foreign table's USING (...) location. A bracket, a stray
// character or a comment that hides a bracket in their place is a list that was not read.
LenientParser::TableOutcome LenientParser::withoutColumnList() {
  const int32_t from = pos_;
  if (la1() == KW_USING && la(2) == LPAREN) {
    eat();
    if (!eatGroup()) return TableOutcome::kUnread;
  }
  while (!statementEnds()) {
    const int32_t t = la1();
    if (!isWord(t) && t != DOT) return fail(), TableOutcome::kUnread;
    eat();
  }
  if (commentWithBracket(from, pos_)) return TableOutcome::kUnread;
  return TableOutcome::kNoColumns;
}

// Whether a comment between token `from - 1` and token `to` holds a '(': a column list that a
// comment opened inside the statement took with it. The comment is then the problem
// (failComment_).
bool LenientParser::commentWithBracket(int32_t from, int32_t to) {
  const std::string_view source = tree_.source();
  for (int32_t i = std::max(from, 1); i <= to; ++i) {
    const Token& before = tree_.token(i - 1);
    const Token& next = tree_.token(i);
    const auto gapFrom = static_cast<size_t>(before.byteStart + before.byteLength);
    const size_t gapTo = next.type == kEOF ? source.size() : static_cast<size_t>(next.byteStart);
    if (gapTo <= gapFrom) continue;
    const std::string_view gap = source.substr(gapFrom, gapTo - gapFrom);
    const size_t opener = gap.find("/*");
    if (opener == std::string_view::npos || gap.find('(', opener) == std::string_view::npos) {
      continue;
    }
    Token comment;
    comment.type = C_LIKE_COMMENT;
    comment.byteStart = static_cast<int64_t>(gapFrom + opener);
    const size_t close = gap.find("*/", opener + 2);
    comment.byteLength =
        static_cast<int64_t>((close == std::string_view::npos ? gap.size() : close + 2) - opener);
    // Its line and column, counted on from the token before it.
    comment.line = before.line;
    int64_t column = before.column;
    const char* end = source.data() + source.size();
    for (const char* p = source.data() + before.byteStart; p < source.data() + comment.byteStart;
         p += Utf8SequenceLength(p, end)) {
      if (*p == '\n') {
        ++comment.line;
        column = 0;
      } else {
        ++column;
      }
    }
    comment.column = static_cast<int32_t>(column);
    failComment_ = comment;
    return true;
  }
  return false;
}

bool LenientParser::ifNotExistsAhead() {
  return wordAt(1, "IF") && la(2) == KW_NOT && wordAt(3, "EXISTS");
}

bool LenientParser::nameRule(Rule rule) {
  if (!isWord(la1())) return fail();
  open(rule);
  terminal();
  return close();
}

// table_identifier with names of any word.
bool LenientParser::lenientTableIdentifier() {
  if (!isWord(la1())) return fail();
  open(Rule::Table_identifier);
  if (la(2) == DOT) {
    nameRule(Rule::Database_name);
    terminal();
    if (!nameRule(Rule::Table_name)) return false;
  } else {
    nameRule(Rule::Table_name);
  }
  return close();
}

// table_options: each option as the grammar reads it, or any run of tokens up to the next ','
// or the column list.
bool LenientParser::lenientTableOptions() {
  open(Rule::Table_options);
  while (la1() == COMMA) {
    terminal();
    const Mark option = mark();
    if (tableOption() && (la1() == COMMA || la1() == LPAREN || la1() == KW_AS)) continue;
    rewind(option);
    while (la1() != COMMA && la1() != LPAREN && la1() != KW_AS) {
      // No option holds a string or a stray character outside brackets: a stray quote took
      // what stood between it and an AS or the statement's end further on.
      if (la1() == SEMICOLON || la1() == kEOF || la1() == KW_CREATE || la1() == LEX_STRING ||
          la1() == kLenientOther) {
        return fail();
      }
      // A line that begins another statement ends the options (and the table, which then has
      // no column list: a comment may have taken it).
      if (startsStatementOnNewLine(false)) return close();
      if (la1() != KW_USING) {
        eat();
        continue;
      }
      // USING takes a bracketed group with it (a foreign table's location: without a column
      // list, the statement ends after it), or the word after it.
      while (la1() == KW_USING) eat();
      if (la1() == LPAREN) {
        if (!eatGroup()) return false;
        if (la1() == SEMICOLON || la1() == kEOF) return close();
        continue;
      }
      if (la1() == COMMA || la1() == KW_AS || la1() == SEMICOLON || la1() == kEOF ||
          la1() == KW_CREATE) {
        return fail();
      }
      eat();
    }
  }
  return close();
}

// column_list: items separated by ',' (a ',' before the ')' allowed); an item is a column, an
// annotation or a table constraint; annotations may also follow an item.
bool LenientParser::lenientColumnList() {
  open(Rule::Column_list);
  terminal();  // '('
  for (;;) {
    if (!lenientColumnItem()) return false;
    bool annotated = false;
    while (isExtendStart(la1())) {
      if (!extendStatement()) return fail();
      annotated = true;
    }
    if (la1() == COMMA) {
      terminal();
      if (la1() != RPAREN) continue;
    }
    if (la1() == RPAREN) break;
    if (annotated && isWord(la1())) continue;  // the annotation stood for the ','
    return fail();
  }
  terminal();  // ')'
  return close();
}

bool LenientParser::lenientColumnItem() {
  const int32_t t = la1();
  if (isExtendStart(t)) {
    open(Rule::Column_or_ext);
    if (!extendStatement()) return fail();
    return close();
  }
  if (tableConstraintAhead()) return skipToItemEnd();
  if (t == KW_PERIOD && la(2) == KW_FOR) {
    const Mark m = mark();
    open(Rule::Column_or_ext);
    open(Rule::Column);
    if (derivedColumn() && (la1() == COMMA || la1() == RPAREN || isExtendStart(la1()))) {
      close();
      return close();
    }
    rewind(m);
    return lenientDerivedColumn();
  }
  if (!isWord(t)) return fail();
  open(Rule::Column_or_ext);
  open(Rule::Column);
  open(Rule::Regular_column);
  nameRule(Rule::Column_name);
  if (!lenientDataType() || !lenientAttributes()) return false;
  close();
  close();
  return close();
}

// [CONSTRAINT name] PRIMARY KEY | UNIQUE | CHECK | FOREIGN KEY, and the temporal forms.
bool LenientParser::tableConstraintAhead() {
  if (wordAt(1, "CONSTRAINT")) return true;
  if (la1() == KW_PRIMARY && wordAt(2, "KEY")) return true;
  if (la1() == KW_UNIQUE && la(2) == LPAREN) return true;
  if (wordAt(1, "FOREIGN") && wordAt(2, "KEY")) return true;
  if (wordAt(1, "CHECK") && la(2) == LPAREN) return true;
  if ((wordAt(1, "CURRENT") || wordAt(1, "SEQUENCED") || wordAt(1, "NONSEQUENCED")) &&
      (la(2) == KW_VALIDTIME || la(2) == KW_TRANSACTIONTIME)) {
    return true;
  }
  return false;
}

// Reads up to the ',' or ')' that ends a column list item, brackets kept whole, as leaves of
// the column list.
bool LenientParser::skipToItemEnd() {
  for (;;) {
    const int32_t t = la1();
    if (t == COMMA || t == RPAREN) return true;
    if (t == SEMICOLON || t == kEOF || t == KW_CREATE) return fail();
    if (t == LPAREN) {
      if (!eatGroup()) return false;
    } else {
      eat();
    }
  }
}

// PERIOD FOR name (from, to) with anything after it up to the end of the item.
bool LenientParser::lenientDerivedColumn() {
  open(Rule::Column_or_ext);
  open(Rule::Column);
  open(Rule::Derived_column);
  terminal();  // PERIOD
  terminal();  // FOR
  if (!nameRule(Rule::Column_name)) return false;
  if (!match(LPAREN)) return fail();
  if (!nameRule(Rule::Period_from)) return false;
  if (!match(COMMA)) return fail();
  if (!nameRule(Rule::Period_to)) return false;
  if (!match(RPAREN)) return fail();
  if (la1() == KW_AS && la(2) == KW_TRANSACTIONTIME) {
    terminal();
    tokenRule(Rule::Derived_transactiontime, KW_TRANSACTIONTIME);
  } else if (la1() == KW_AS && la(2) == KW_VALIDTIME) {
    terminal();
    tokenRule(Rule::Derived_validtime, KW_VALIDTIME);
  }
  if (!skipToItemEnd()) return false;
  close();
  close();
  return close();
}

// Words that go on a type after its name: INTERVAL DAY TO SECOND, CHAR VARYING, ...
inline bool isTypeWord(int32_t t) {
  switch (t) {
    case KW_TO:
    case KW_YEAR:
    case KW_MONTH:
    case KW_DAY:
    case KW_HOUR:
    case KW_MINUTE:
    case KW_SECOND:
    case KW_VARYING:
    case KW_PRECISION:
    case KW_LARGE:
    case KW_OBJECT:
      return true;
    default:
      return false;
  }
}

// data_type as the grammar reads it, when nothing of the type is left after it; else any
// type: a name (qualified or not), bracketed arguments, the words of interval and character
// types, WITH TIME ZONE. Numbers in brackets become scale and precision, with a size suffix
// K, M or G as part of the number; other arguments (NUMBER(*, 3)'s star) have no rule.
bool LenientParser::lenientDataType() {
  const Mark m = mark();
  if (dataType() && la1() != LPAREN && la1() != DOT && !isTypeWord(la1())) return true;
  rewind(m);
  if (!isWord(la1())) return fail();
  const std::string name = upperWord(1);
  open(Rule::Data_type);
  int opened = 1;
  if (name == "CLOB" || (name == "CHARACTER" && la(2) == KW_LARGE)) {
    open(Rule::Clob_data_type);
    open(Rule::Clob_data_type_base);
    opened += 2;
  } else if (name == "CHAR" || name == "CHARACTER" || name == "VARCHAR" || name == "VARGRAPHIC" ||
             name == "LONG" || name == "GRAPHIC") {
    open(Rule::Character_data_type);
    open(Rule::Character_data_type_base);
    opened += 2;
  } else if (name == "JSON") {
    open(Rule::Json_data_type);
    opened += 1;
  } else {
    open(Rule::Data_type_simple);
    opened += 1;
  }
  eat();
  eatQualifier();
  bool scaleSeen = false;
  for (;;) {
    const int32_t t = la1();
    if (t == LPAREN) {
      if (!typeArguments(&scaleSeen)) return false;
    } else if (t == KW_WITH && la(2) == KW_TIME && la(3) == KW_ZONE) {
      eat();
      eat();
      eat();
    } else if (isTypeWord(t)) {
      eat();
    } else {
      break;
    }
  }
  while (opened-- > 0) close();
  return true;
}

// '(' arguments ')' of a type: one or two numbers (with a size suffix), '*', or anything.
bool LenientParser::typeArguments(bool* scaleSeen) {
  const std::string_view source = tree_.source();
  // The length of a number at token k with its suffix: 1, 2 (suffix), or 0 (no number).
  auto number = [&](int32_t k) -> int32_t {
    if (la(k) != UNSIGNED_INT) return 0;
    if (la(k + 1) == IDENTIFIER && tokenAhead(k + 1).start == tokenAhead(k).stop + 1 &&
        isOneOf(tokenAhead(k + 1).text(source), {"K", "M", "G"})) {
      return 2;
    }
    return 1;
  };
  auto numberRule = [&](Rule rule, int32_t length) {
    open(rule);
    for (int32_t i = 0; i < length; ++i) terminal();
    close();
  };
  const bool star = la(2) == SIGN && tokenAhead(2).text(source) == "*";
  const int32_t first = star ? 1 : number(2);
  if (first > 0 && la(2 + first) == RPAREN) {
    open(Rule::Raw_scale);
    terminal();
    if (star) {
      eat();
    } else {
      numberRule(*scaleSeen ? Rule::Precision : Rule::Scale, first);
      *scaleSeen = true;
    }
    terminal();
    close();
    return true;
  }
  if (first > 0 && la(2 + first) == COMMA) {
    const int32_t second = number(3 + first);
    if (second > 0 && la(3 + first + second) == RPAREN) {
      open(Rule::Raw_scale_and_precision);
      terminal();
      if (star) {
        eat();
      } else {
        numberRule(Rule::Scale, first);
        *scaleSeen = true;
      }
      terminal();  // ','
      numberRule(Rule::Precision, second);
      terminal();
      close();
      return true;
    }
  }
  return eatGroup();
}

// column_attributes: each attribute as the grammar reads it, or in a widened form.
bool LenientParser::lenientAttributes() {
  open(Rule::Column_attributes);
  for (;;) {
    const int32_t t = la1();
    if (t == COMMA || t == RPAREN || isExtendStart(t)) break;
    if (!lenientAttribute()) return false;
  }
  return close();
}

// lenient_attribute: each form in a function of its own, which leaves the input untouched and
// returns false when its form does not begin here, and otherwise returns true with `*read` set
// to whether the form was read to its end. The grammar's own attribute is tried where it begins,
// after the widened forms that begin as it does and go on otherwise.
bool LenientParser::lenientAttribute() {
  bool read = false;
  if (maybeCompressUsing(&read) || maybeWidenedCharacterCharset(&read) ||
      maybeColumnDataTypeAttribute(&read) || maybeConstraintName(&read) ||
      maybeConstraintKind(&read) || maybeGenerated(&read) || maybeDefault(&read) ||
      maybeBetween(&read) || maybeInlineLength(&read) || maybeStorageFormat(&read) ||
      maybeTemporalQualifier(&read) || maybeDerivedPeriod(&read)) {
    return read;
  }
  return fail();
}

// (KW_COMPRESS | LW_DECOMPRESS) KW_USING lenient_word ('.' lenient_word)?
bool LenientParser::maybeCompressUsing(bool* read) {
  if (!(la1() == KW_COMPRESS || wordAt(1, "DECOMPRESS")) || la(2) != KW_USING) return false;
  eat();
  eat();
  if (!isWord(la1())) return failedForm(read);
  eat();
  eatQualifier();
  return *read = true;
}

// widened_character_charset: CHARACTER SET with any name, where the grammar's does not read it.
bool LenientParser::maybeWidenedCharacterCharset(bool* read) {
  const int32_t t = la1();
  if (!((t == KW_CHARACTER || t == KW_CHAR) && la(2) == KW_SET && isWord(la(3)))) return false;
  const Mark m = mark();
  if (columnDataTypeAttribute()) return *read = true;
  rewind(m);
  open(Rule::Column_data_type_attribute);
  open(Rule::Character_charset);
  terminal();
  terminal();
  nameRule(Rule::Server_character_set);
  close();
  return *read = close();
}

// column_data_type_attribute as the grammar reads it, when nothing widened follows it:
// DEFAULT 1.5E2 reads as DEFAULT 1.5 by the grammar, DEFAULT 'a' || 'b' as DEFAULT 'a', and an
// exponent or an operator after the value needs the widened form (lenient_default_after_literal).
bool LenientParser::maybeColumnDataTypeAttribute(bool* read) {
  const int32_t t = la1();
  if (!isAttributeStart(t)) return false;
  const Mark m = mark();
  if (columnDataTypeAttribute() && !exponentAhead() &&
      !(t == KW_DEFAULT && (la1() == SIGN || la1() == PIPE || la1() == kLenientOther))) {
    return *read = true;
  }
  rewind(m);
  return false;
}

// LW_CONSTRAINT lenient_constraint_name, or a CONSTRAINT before lenient_constraint_kind (read as
// the next attribute).
bool LenientParser::maybeConstraintName(bool* read) {
  if (!wordAt(1, "CONSTRAINT")) return false;
  eat();
  if (isWord(la1()) && !(la1() == KW_PRIMARY || la1() == KW_UNIQUE || wordAt(1, "CHECK") ||
                         wordAt(1, "REFERENCES"))) {
    eat();
  }
  return *read = true;
}

// lenient_constraint_kind: KW_PRIMARY LW_KEY | KW_UNIQUE | LW_CHECK lenient_group |
// lenient_references.
bool LenientParser::maybeConstraintKind(bool* read) {
  if (la1() == KW_PRIMARY && wordAt(2, "KEY")) {
    eat();
    eat();
    return *read = true;
  }
  if (la1() == KW_UNIQUE) {
    eat();
    return *read = true;
  }
  if (wordAt(1, "REFERENCES")) {
    *read = lenientReferences();
    return true;
  }
  if (wordAt(1, "CHECK")) {
    eat();
    *read = eatGroup();
    return true;
  }
  return false;
}

// lenient_references: REFERENCES [WITH [NO] CHECK OPTION] name ('.' name)? lenient_group?
bool LenientParser::lenientReferences() {
  eat();
  if (wordAt(1, "WITH")) {
    while (isWord(la1()) && !wordAt(1, "OPTION")) eat();
    eat();
  }
  if (!isWord(la1())) return fail();
  eat();
  eatQualifier();
  if (la1() == LPAREN) return eatGroup();
  return true;
}

// LW_GENERATED (KW_ALWAYS | KW_BY KW_DEFAULT) KW_AS (KW_IDENTITY lenient_group? | LW_ROW
// lenient_word)
bool LenientParser::maybeGenerated(bool* read) {
  if (!wordAt(1, "GENERATED")) return false;
  eat();
  if (la1() == KW_ALWAYS) {
    eat();
  } else if (la1() == KW_BY && la(2) == KW_DEFAULT) {
    eat();
    eat();
  } else {
    return failedForm(read);
  }
  if (!match(KW_AS)) return failedForm(read);
  if (la1() == KW_IDENTITY) {
    eat();
    *read = la1() != LPAREN || eatGroup();
    return true;
  }
  if (wordAt(1, "ROW") && isWord(la(2))) {  // AS ROW START | END
    eat();
    eat();
    return *read = true;
  }
  return failedForm(read);
}

// KW_DEFAULT lenient_default_first (lenient_operator+ lenient_operand)* | KW_DEFAULT
// lenient_default_after_literal: operators between operands are arithmetic, || and comparison
// signs.
bool LenientParser::maybeDefault(bool* read) {
  if (la1() != KW_DEFAULT) return false;
  eat();
  *read = false;
  if (!operand()) return true;
  while (la1() == SIGN || la1() == PIPE || la1() == kLenientOther) {
    while (la1() == SIGN || la1() == PIPE || la1() == kLenientOther) eat();
    if (!operand()) return true;
  }
  return *read = true;
}

// LW_BETWEEN lenient_operand KW_AND lenient_operand
bool LenientParser::maybeBetween(bool* read) {
  if (!wordAt(1, "BETWEEN")) return false;
  eat();
  *read = operand() && (match(KW_AND) || fail()) && operand();
  return true;
}

// KW_INLINE KW_LENGTH UNSIGNED_INT
bool LenientParser::maybeInlineLength(bool* read) {
  if (la1() != KW_INLINE || la(2) != KW_LENGTH) return false;
  eat();
  eat();
  if (la1() != UNSIGNED_INT) return failedForm(read);
  eat();
  return *read = true;
}

// KW_STORAGE KW_FORMAT lenient_storage_format (KW_WITH LW_SCHEMA lenient_word ('.'
// lenient_word)?)?
bool LenientParser::maybeStorageFormat(bool* read) {
  if (la1() != KW_STORAGE || la(2) != KW_FORMAT || !isWord(la(3))) return false;
  eat();
  eat();
  eat();
  if (la1() == KW_WITH && wordAt(2, "SCHEMA") && isWord(la(3))) {
    eat();
    eat();
    eat();
    eatQualifier();
  }
  return *read = true;
}

// (LW_CURRENT | LW_SEQUENCED | LW_NONSEQUENCED) (KW_VALIDTIME | KW_TRANSACTIONTIME)
bool LenientParser::maybeTemporalQualifier(bool* read) {
  if (!(wordAt(1, "CURRENT") || wordAt(1, "SEQUENCED") || wordAt(1, "NONSEQUENCED")) ||
      (la(2) != KW_VALIDTIME && la(2) != KW_TRANSACTIONTIME)) {
    return false;
  }
  eat();
  eat();
  return *read = true;
}

// KW_AS (derived_validtime | derived_transactiontime): a temporal table's period column, marked
// as a derived period column is.
bool LenientParser::maybeDerivedPeriod(bool* read) {
  if (la1() != KW_AS) return false;
  if (la(2) == KW_VALIDTIME) {
    eat();
    *read = tokenRule(Rule::Derived_validtime, KW_VALIDTIME);
    return true;
  }
  if (la(2) == KW_TRANSACTIONTIME) {
    eat();
    *read = tokenRule(Rule::Derived_transactiontime, KW_TRANSACTIONTIME);
    return true;
  }
  return false;
}

// Whether the exponent of the number just read follows it (1E1, 1e-5): the lexer has no token
// for it, so it comes as a word that touches the number.
bool LenientParser::exponentAhead() {
  if (la1() != IDENTIFIER || pos_ == 0) return false;
  const Token& e = tokenAhead(1);
  const int32_t before = tree_.token(pos_ - 1).type;
  if (before != UNSIGNED_INT && before != INT && before != FLOAT) return false;
  if (e.start != tree_.token(pos_ - 1).stop + 1) return false;
  const std::string_view text = e.text(tree_.source());
  return (text[0] == 'E' || text[0] == 'e') &&
         text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// One operand of a default value: a literal, a signed number, a typed literal, a name or a
// function call (a name and a bracketed group), or a bracketed expression.
bool LenientParser::operand() {
  const int32_t t = la1();
  if (t == LPAREN) return eatGroup();
  if (t == SIGN && (la(2) == UNSIGNED_INT || la(2) == FLOAT)) {
    eat();
    eat();
    return true;
  }
  if (t == LEX_STRING || t == UNSIGNED_INT || t == INT || t == FLOAT) {
    eat();
    if (t != LEX_STRING && exponentAhead()) {
      const bool bare = tokenAhead(1).text(tree_.source()).size() == 1;  // 1E-5, 1E+5
      eat();
      if (bare && (la1() == INT || la1() == SIGN)) eat();
      if (bare && la1() == UNSIGNED_INT) eat();
    }
    return true;
  }
  if (t == UNICODE_U && la(2) == LEX_STRING) {
    return stringVal();
  }
  if (isWord(t)) {
    if ((t == KW_DATE || t == KW_TIME || t == KW_TIMESTAMP || t == KW_INTERVAL || t == KW_PERIOD) &&
        la(2) == LEX_STRING) {
      eat();
      eat();
      if (t == KW_INTERVAL && isWord(la1()) && !isAttributeStart(la1())) {
        while (isTypeWord(la1())) eat();
      }
      return true;
    }
    eat();
    eatQualifier();
    if (la1() == LPAREN) return eatGroup();
    return true;
  }
  return fail();
}

// After the column list: indexes of the grammar or widened (NO PRIMARY INDEX, PRIMARY AMP,
// names of any word), a partitioning without primary index, ON COMMIT, USING (...), ','.
bool LenientParser::lenientTrailer() {
  bool indexesOpen = false;
  for (;;) {
    const int32_t t = la1();
    if (t == SEMICOLON || t == kEOF || IsStatementStart(t) || startsStatementOnNewLine(false)) {
      break;
    }
    if (t == KW_ON && la(2) == KW_COMMIT) {
      if (indexesOpen) close();
      indexesOpen = false;
      if (!footerVolatileRows()) return fail();
      continue;
    }
    if (!indexesOpen) {
      open(Rule::Indexes);
      indexesOpen = true;
    }
    if (t == COMMA) {
      terminal();
    } else if (t == KW_NO && la(2) == KW_PRIMARY && la(3) == KW_INDEX) {
      eat();
      eat();
      eat();
    } else if (t == KW_PRIMARY && la(2) == KW_TIME && la(3) == KW_INDEX) {
      if (!lenientPrimaryTimeIndex()) return false;
    } else if (t == KW_PARTITION && la(2) == KW_BY) {
      if (!lenientPartitions()) return false;
    } else if (t == KW_USING && la(2) == LPAREN) {
      eat();
      if (!eatGroup()) return false;
    } else if (t == KW_UNIQUE || t == KW_PRIMARY || t == KW_INDEX) {
      if (!lenientIndex()) return false;
    } else if (firstOnLine(pos_)) {
      // A line that can neither go on with the table nor begin a statement (notes, pasted
      // output) ends it when its ';' is missing; the lines are passed over as a statement.
      break;
    } else {
      return fail();
    }
  }
  if (indexesOpen) close();
  return true;
}

// PRIMARY TIME INDEX and its bracketed group (lenient_index_item): the index of a time-series
// table is over the time codes the database adds, no columns of the script, so the record has
// no primary index.
bool LenientParser::lenientPrimaryTimeIndex() {
  eat();
  eat();
  eat();
  return eatGroup();
}

// index: as the grammar reads it; else a primary index with PRIMARY AMP, names of any word and
// a widened partitioning, or a secondary index read to its end without record.
bool LenientParser::lenientIndex() {
  const Mark m = mark();
  if (index() && !holdsAnotherStatement(m.pos - 1)) {
    const int32_t t = la1();
    if (t == COMMA || t == SEMICOLON || t == kEOF || t == KW_UNIQUE || t == KW_PRIMARY ||
        t == KW_INDEX || (t == KW_NO && la(2) == KW_PRIMARY) ||
        (t == KW_ON && la(2) == KW_COMMIT) || IsStatementStart(t) ||
        startsStatementOnNewLine(false)) {
      return true;
    }
  }
  rewind(m);
  const bool primary = la1() == KW_PRIMARY || (la1() == KW_UNIQUE && la(2) == KW_PRIMARY);
  open(Rule::Index);
  if (!primary) {
    open(Rule::Secondary_index);
    while (la1() != COMMA && la1() != SEMICOLON && la1() != kEOF && la1() != KW_CREATE &&
           !startsStatementOnNewLine(false)) {
      if (la1() == LPAREN) {
        if (!eatGroup()) return false;
      } else {
        eat();
      }
    }
    close();
    return close();
  }
  open(Rule::Primary_index);
  if (la1() == KW_UNIQUE) tokenRule(Rule::Upi_index, KW_UNIQUE);
  eat();  // PRIMARY
  if (wordAt(1, "AMP")) eat();
  if (la1() == KW_INDEX) eat();
  if (wordAt(1, "KEY")) return fail();
  if (isWord(la1()) && la(2) == LPAREN) nameRule(Rule::Primary_index_name);
  if (la1() != LPAREN) return fail();
  open(Rule::Index_column_list);
  terminal();
  if (!nameRule(Rule::Index_column)) return false;
  while (la1() == COMMA) {
    terminal();
    if (!nameRule(Rule::Index_column)) return false;
  }
  if (!match(RPAREN)) return fail();
  close();
  if (la1() == KW_PARTITION && la(2) == KW_BY && !lenientPartitions()) return false;
  close();
  return close();
}

// index_partitions: PARTITION BY and any expression, up to what ends the clause.
bool LenientParser::lenientPartitions() {
  open(Rule::Index_partitions);
  terminal();  // PARTITION
  terminal();  // BY
  bool any = false;
  for (;;) {
    const int32_t t = la1();
    if (t == SEMICOLON || t == kEOF || t == COMMA || t == KW_UNIQUE || t == KW_PRIMARY ||
        t == KW_INDEX || (t == KW_NO && la(2) == KW_PRIMARY) ||
        (t == KW_ON && la(2) == KW_COMMIT) || IsStatementStart(t) ||
        startsStatementOnNewLine(false)) {
      break;
    }
    if (t == LPAREN) {
      if (!eatGroup()) return false;
    } else {
      eat();
    }
    any = true;
  }
  if (!any) return fail();
  return close();
}

// comment_statement with AS for IS and names of any word.
bool LenientParser::lenientComment() {
  if (la(2) != KW_ON) return fail();
  const int32_t object = la(3);
  open(Rule::Comment_statement);
  if (object == KW_TABLE) {
    open(Rule::Table_comment_statement);
    eat();  // COMMENT
    eat();  // ON
    terminal();
    if (!lenientTableIdentifier()) return false;
  } else if (object == KW_COLUMN) {
    open(Rule::Table_column_comment_statement);
    eat();  // COMMENT
    eat();  // ON
    terminal();
    open(Rule::Column_identifier);
    if (!isWord(la1()) || la(2) != DOT || !isWord(la(3))) return fail();
    if (la(4) == DOT) {
      nameRule(Rule::Database_name);
      terminal();
    }
    nameRule(Rule::Table_name);
    if (!match(DOT)) return fail();
    if (!nameRule(Rule::Column_name)) return false;
    close();
  } else {
    return fail();
  }
  if (la1() != KW_IS && la1() != KW_AS) return fail();
  eat();
  if (!commentVal()) return fail();
  close();
  close();
  return statementEnds() || firstOnLine(pos_) || fail();
}

}  // namespace fastparse
}  // namespace grammar
