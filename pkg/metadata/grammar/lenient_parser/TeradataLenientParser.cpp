
// Generated from TeradataLenient.g4 by ANTLR 4.7.2


#include "TeradataLenientListener.h"

#include "TeradataLenientParser.h"


using namespace antlrcpp;
using namespace tdlenient;
using namespace antlr4;

TeradataLenientParser::TeradataLenientParser(TokenStream *input) : Parser(input) {
  _interpreter = new atn::ParserATNSimulator(this, _atn, _decisionToDFA, _sharedContextCache);
}

TeradataLenientParser::~TeradataLenientParser() {
  delete _interpreter;
}

std::string TeradataLenientParser::getGrammarFileName() const {
  return "TeradataLenient.g4";
}

const std::vector<std::string>& TeradataLenientParser::getRuleNames() const {
  return _ruleNames;
}

dfa::Vocabulary& TeradataLenientParser::getVocabulary() const {
  return _vocabulary;
}


//----------------- Lenient_statementContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_statementContext::Lenient_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_statementContext::EOF() {
  return getToken(TeradataLenientParser::EOF, 0);
}

TeradataLenientParser::Create_statementContext* TeradataLenientParser::Lenient_statementContext::create_statement() {
  return getRuleContext<TeradataLenientParser::Create_statementContext>(0);
}

TeradataLenientParser::Comment_statementContext* TeradataLenientParser::Lenient_statementContext::comment_statement() {
  return getRuleContext<TeradataLenientParser::Comment_statementContext>(0);
}


size_t TeradataLenientParser::Lenient_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_statement;
}

void TeradataLenientParser::Lenient_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_statement(this);
}

void TeradataLenientParser::Lenient_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_statement(this);
}

TeradataLenientParser::Lenient_statementContext* TeradataLenientParser::lenient_statement() {
  Lenient_statementContext *_localctx = _tracker.createInstance<Lenient_statementContext>(_ctx, getState());
  enterRule(_localctx, 0, TeradataLenientParser::RuleLenient_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(381);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__0) {
      setState(378);
      match(TeradataLenientParser::T__0);
      setState(383);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(386);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_CREATE:
      case TeradataLenientParser::KW_NONTEMPORAL: {
        setState(384);
        create_statement();
        break;
      }

      case TeradataLenientParser::KW_COMMENT: {
        setState(385);
        comment_statement();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(391);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__0) {
      setState(388);
      match(TeradataLenientParser::T__0);
      setState(393);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(394);
    match(TeradataLenientParser::EOF);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_wordContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_wordContext::Lenient_wordContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_wordContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}


size_t TeradataLenientParser::Lenient_wordContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_word;
}

void TeradataLenientParser::Lenient_wordContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_word(this);
}

void TeradataLenientParser::Lenient_wordContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_word(this);
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::lenient_word() {
  Lenient_wordContext *_localctx = _tracker.createInstance<Lenient_wordContext>(_ctx, getState());
  enterRule(_localctx, 2, TeradataLenientParser::RuleLenient_word);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(396);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 153) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 153))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 153))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 153))
      | (1ULL << (TeradataLenientParser::INT - 153))
      | (1ULL << (TeradataLenientParser::FLOAT - 153))
      | (1ULL << (TeradataLenientParser::DIGIT - 153))
      | (1ULL << (TeradataLenientParser::LESS - 153))
      | (1ULL << (TeradataLenientParser::GREATER - 153))
      | (1ULL << (TeradataLenientParser::EQUALS - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 153))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::SIGN - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 153))
      | (1ULL << (TeradataLenientParser::EOL - 153))
      | (1ULL << (TeradataLenientParser::WS - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_nonwordContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_nonwordContext::Lenient_nonwordContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_nonwordContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}


size_t TeradataLenientParser::Lenient_nonwordContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_nonword;
}

void TeradataLenientParser::Lenient_nonwordContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_nonword(this);
}

void TeradataLenientParser::Lenient_nonwordContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_nonword(this);
}

TeradataLenientParser::Lenient_nonwordContext* TeradataLenientParser::lenient_nonword() {
  Lenient_nonwordContext *_localctx = _tracker.createInstance<Lenient_nonwordContext>(_ctx, getState());
  enterRule(_localctx, 4, TeradataLenientParser::RuleLenient_nonword);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(398);
    _la = _input->LA(1);
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 153) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 153))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 153))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 153))
      | (1ULL << (TeradataLenientParser::INT - 153))
      | (1ULL << (TeradataLenientParser::FLOAT - 153))
      | (1ULL << (TeradataLenientParser::DIGIT - 153))
      | (1ULL << (TeradataLenientParser::LESS - 153))
      | (1ULL << (TeradataLenientParser::GREATER - 153))
      | (1ULL << (TeradataLenientParser::EQUALS - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 153))
      | (1ULL << (TeradataLenientParser::SIGN - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_identifierContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_identifierContext::Lenient_identifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::IDENTIFIER() {
  return getToken(TeradataLenientParser::IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LENIENT_SUFFIX() {
  return getToken(TeradataLenientParser::LENIENT_SUFFIX, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LENIENT_EXP_MARK() {
  return getToken(TeradataLenientParser::LENIENT_EXP_MARK, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LENIENT_EXP() {
  return getToken(TeradataLenientParser::LENIENT_EXP, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_AMP() {
  return getToken(TeradataLenientParser::LW_AMP, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_BETWEEN() {
  return getToken(TeradataLenientParser::LW_BETWEEN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_CHECK() {
  return getToken(TeradataLenientParser::LW_CHECK, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_CONSTRAINT() {
  return getToken(TeradataLenientParser::LW_CONSTRAINT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_CURRENT() {
  return getToken(TeradataLenientParser::LW_CURRENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_DECOMPRESS() {
  return getToken(TeradataLenientParser::LW_DECOMPRESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_ERROR() {
  return getToken(TeradataLenientParser::LW_ERROR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_FOREIGN() {
  return getToken(TeradataLenientParser::LW_FOREIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_GENERATED() {
  return getToken(TeradataLenientParser::LW_GENERATED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_KEY() {
  return getToken(TeradataLenientParser::LW_KEY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_NONSEQUENCED() {
  return getToken(TeradataLenientParser::LW_NONSEQUENCED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_OPTION() {
  return getToken(TeradataLenientParser::LW_OPTION, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_QUEUE() {
  return getToken(TeradataLenientParser::LW_QUEUE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_REFERENCES() {
  return getToken(TeradataLenientParser::LW_REFERENCES, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_ROW() {
  return getToken(TeradataLenientParser::LW_ROW, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_SCHEMA() {
  return getToken(TeradataLenientParser::LW_SCHEMA, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_SEQUENCED() {
  return getToken(TeradataLenientParser::LW_SEQUENCED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_EXISTS() {
  return getToken(TeradataLenientParser::LW_EXISTS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_IF() {
  return getToken(TeradataLenientParser::LW_IF, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_identifierContext::LW_REPLACE() {
  return getToken(TeradataLenientParser::LW_REPLACE, 0);
}


size_t TeradataLenientParser::Lenient_identifierContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_identifier;
}

void TeradataLenientParser::Lenient_identifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_identifier(this);
}

void TeradataLenientParser::Lenient_identifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_identifier(this);
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::lenient_identifier() {
  Lenient_identifierContext *_localctx = _tracker.createInstance<Lenient_identifierContext>(_ctx, getState());
  enterRule(_localctx, 6, TeradataLenientParser::RuleLenient_identifier);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(400);
    _la = _input->LA(1);
    if (!(((((_la - 155) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 155)) & ((1ULL << (TeradataLenientParser::IDENTIFIER - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP - 155))
      | (1ULL << (TeradataLenientParser::LW_AMP - 155))
      | (1ULL << (TeradataLenientParser::LW_BETWEEN - 155))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 155))
      | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 155))
      | (1ULL << (TeradataLenientParser::LW_CURRENT - 155))
      | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 155))
      | (1ULL << (TeradataLenientParser::LW_ERROR - 155))
      | (1ULL << (TeradataLenientParser::LW_FOREIGN - 155))
      | (1ULL << (TeradataLenientParser::LW_GENERATED - 155))
      | (1ULL << (TeradataLenientParser::LW_KEY - 155))
      | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 155))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 155))
      | (1ULL << (TeradataLenientParser::LW_QUEUE - 155))
      | (1ULL << (TeradataLenientParser::LW_REFERENCES - 155))
      | (1ULL << (TeradataLenientParser::LW_ROW - 155))
      | (1ULL << (TeradataLenientParser::LW_SCHEMA - 155))
      | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 155))
      | (1ULL << (TeradataLenientParser::LW_EXISTS - 155))
      | (1ULL << (TeradataLenientParser::LW_IF - 155))
      | (1ULL << (TeradataLenientParser::LW_REPLACE - 155)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_nameContext ------------------------------------------------------------------

TeradataLenientParser::Table_nameContext::Table_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Table_nameContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Table_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_name;
}

void TeradataLenientParser::Table_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_name(this);
}

void TeradataLenientParser::Table_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_name(this);
}

TeradataLenientParser::Table_nameContext* TeradataLenientParser::table_name() {
  Table_nameContext *_localctx = _tracker.createInstance<Table_nameContext>(_ctx, getState());
  enterRule(_localctx, 8, TeradataLenientParser::RuleTable_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(402);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Database_nameContext ------------------------------------------------------------------

TeradataLenientParser::Database_nameContext::Database_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Database_nameContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Database_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleDatabase_name;
}

void TeradataLenientParser::Database_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDatabase_name(this);
}

void TeradataLenientParser::Database_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDatabase_name(this);
}

TeradataLenientParser::Database_nameContext* TeradataLenientParser::database_name() {
  Database_nameContext *_localctx = _tracker.createInstance<Database_nameContext>(_ctx, getState());
  enterRule(_localctx, 10, TeradataLenientParser::RuleDatabase_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(404);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_nameContext ------------------------------------------------------------------

TeradataLenientParser::Column_nameContext::Column_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Column_nameContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Column_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleColumn_name;
}

void TeradataLenientParser::Column_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_name(this);
}

void TeradataLenientParser::Column_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_name(this);
}

TeradataLenientParser::Column_nameContext* TeradataLenientParser::column_name() {
  Column_nameContext *_localctx = _tracker.createInstance<Column_nameContext>(_ctx, getState());
  enterRule(_localctx, 12, TeradataLenientParser::RuleColumn_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(406);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Period_fromContext ------------------------------------------------------------------

TeradataLenientParser::Period_fromContext::Period_fromContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Period_fromContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Period_fromContext::getRuleIndex() const {
  return TeradataLenientParser::RulePeriod_from;
}

void TeradataLenientParser::Period_fromContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPeriod_from(this);
}

void TeradataLenientParser::Period_fromContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPeriod_from(this);
}

TeradataLenientParser::Period_fromContext* TeradataLenientParser::period_from() {
  Period_fromContext *_localctx = _tracker.createInstance<Period_fromContext>(_ctx, getState());
  enterRule(_localctx, 14, TeradataLenientParser::RulePeriod_from);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(408);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Period_toContext ------------------------------------------------------------------

TeradataLenientParser::Period_toContext::Period_toContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Period_toContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Period_toContext::getRuleIndex() const {
  return TeradataLenientParser::RulePeriod_to;
}

void TeradataLenientParser::Period_toContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPeriod_to(this);
}

void TeradataLenientParser::Period_toContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPeriod_to(this);
}

TeradataLenientParser::Period_toContext* TeradataLenientParser::period_to() {
  Period_toContext *_localctx = _tracker.createInstance<Period_toContext>(_ctx, getState());
  enterRule(_localctx, 16, TeradataLenientParser::RulePeriod_to);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(410);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Primary_index_nameContext ------------------------------------------------------------------

TeradataLenientParser::Primary_index_nameContext::Primary_index_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Primary_index_nameContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Primary_index_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RulePrimary_index_name;
}

void TeradataLenientParser::Primary_index_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPrimary_index_name(this);
}

void TeradataLenientParser::Primary_index_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPrimary_index_name(this);
}

TeradataLenientParser::Primary_index_nameContext* TeradataLenientParser::primary_index_name() {
  Primary_index_nameContext *_localctx = _tracker.createInstance<Primary_index_nameContext>(_ctx, getState());
  enterRule(_localctx, 18, TeradataLenientParser::RulePrimary_index_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(412);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_nameContext ------------------------------------------------------------------

TeradataLenientParser::Index_nameContext::Index_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Index_nameContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Index_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndex_name;
}

void TeradataLenientParser::Index_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_name(this);
}

void TeradataLenientParser::Index_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_name(this);
}

TeradataLenientParser::Index_nameContext* TeradataLenientParser::index_name() {
  Index_nameContext *_localctx = _tracker.createInstance<Index_nameContext>(_ctx, getState());
  enterRule(_localctx, 20, TeradataLenientParser::RuleIndex_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(414);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_columnContext ------------------------------------------------------------------

TeradataLenientParser::Index_columnContext::Index_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Index_columnContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}


size_t TeradataLenientParser::Index_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndex_column;
}

void TeradataLenientParser::Index_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_column(this);
}

void TeradataLenientParser::Index_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_column(this);
}

TeradataLenientParser::Index_columnContext* TeradataLenientParser::index_column() {
  Index_columnContext *_localctx = _tracker.createInstance<Index_columnContext>(_ctx, getState());
  enterRule(_localctx, 22, TeradataLenientParser::RuleIndex_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(416);
    lenient_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_optionContext ------------------------------------------------------------------

TeradataLenientParser::Table_optionContext::Table_optionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_MAP() {
  return getToken(TeradataLenientParser::KW_MAP, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Table_optionContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_COLOCATE() {
  return getToken(TeradataLenientParser::KW_COLOCATE, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_USING() {
  return getToken(TeradataLenientParser::KW_USING, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_FALLBACK() {
  return getToken(TeradataLenientParser::KW_FALLBACK, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_NO() {
  return getToken(TeradataLenientParser::KW_NO, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_PROTECTION() {
  return getToken(TeradataLenientParser::KW_PROTECTION, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_JOURNAL() {
  return getToken(TeradataLenientParser::KW_JOURNAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_TABLE() {
  return getToken(TeradataLenientParser::KW_TABLE, 0);
}

TeradataLenientParser::Table_identifierContext* TeradataLenientParser::Table_optionContext::table_identifier() {
  return getRuleContext<TeradataLenientParser::Table_identifierContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_LOG() {
  return getToken(TeradataLenientParser::KW_LOG, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_BEFORE() {
  return getToken(TeradataLenientParser::KW_BEFORE, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_DUAL() {
  return getToken(TeradataLenientParser::KW_DUAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_AFTER() {
  return getToken(TeradataLenientParser::KW_AFTER, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_LOCAL() {
  return getToken(TeradataLenientParser::KW_LOCAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_NOT() {
  return getToken(TeradataLenientParser::KW_NOT, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_CHECKSUM() {
  return getToken(TeradataLenientParser::KW_CHECKSUM, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_DEFAULT() {
  return getToken(TeradataLenientParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_OFF() {
  return getToken(TeradataLenientParser::KW_OFF, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_ON() {
  return getToken(TeradataLenientParser::KW_ON, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_FREESPACE() {
  return getToken(TeradataLenientParser::KW_FREESPACE, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_optionContext::KW_PERCENT() {
  return getToken(TeradataLenientParser::KW_PERCENT, 0);
}

TeradataLenientParser::Cto_mergeblockratioContext* TeradataLenientParser::Table_optionContext::cto_mergeblockratio() {
  return getRuleContext<TeradataLenientParser::Cto_mergeblockratioContext>(0);
}

TeradataLenientParser::Cto_datablocksizeContext* TeradataLenientParser::Table_optionContext::cto_datablocksize() {
  return getRuleContext<TeradataLenientParser::Cto_datablocksizeContext>(0);
}

TeradataLenientParser::Cto_blockcompressionContext* TeradataLenientParser::Table_optionContext::cto_blockcompression() {
  return getRuleContext<TeradataLenientParser::Cto_blockcompressionContext>(0);
}

TeradataLenientParser::Cto_isolated_loadingContext* TeradataLenientParser::Table_optionContext::cto_isolated_loading() {
  return getRuleContext<TeradataLenientParser::Cto_isolated_loadingContext>(0);
}


size_t TeradataLenientParser::Table_optionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_option;
}

void TeradataLenientParser::Table_optionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_option(this);
}

void TeradataLenientParser::Table_optionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_option(this);
}

TeradataLenientParser::Table_optionContext* TeradataLenientParser::table_option() {
  Table_optionContext *_localctx = _tracker.createInstance<Table_optionContext>(_ctx, getState());
  enterRule(_localctx, 24, TeradataLenientParser::RuleTable_option);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(469);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 10, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(418);
      match(TeradataLenientParser::KW_MAP);
      setState(419);
      match(TeradataLenientParser::EQUALS);
      setState(420);
      lenient_identifier();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(421);
      match(TeradataLenientParser::KW_COLOCATE);
      setState(422);
      match(TeradataLenientParser::KW_USING);
      setState(423);
      lenient_identifier();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(425);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_NO) {
        setState(424);
        match(TeradataLenientParser::KW_NO);
      }
      setState(427);
      match(TeradataLenientParser::KW_FALLBACK);
      setState(429);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_PROTECTION) {
        setState(428);
        match(TeradataLenientParser::KW_PROTECTION);
      }
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(431);
      match(TeradataLenientParser::KW_WITH);
      setState(432);
      match(TeradataLenientParser::KW_JOURNAL);
      setState(433);
      match(TeradataLenientParser::KW_TABLE);
      setState(434);
      match(TeradataLenientParser::EQUALS);
      setState(435);
      table_identifier();
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(437);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_NO) {
        setState(436);
        match(TeradataLenientParser::KW_NO);
      }
      setState(439);
      match(TeradataLenientParser::KW_LOG);
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(441);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_DUAL

      || _la == TeradataLenientParser::KW_NO) {
        setState(440);
        _la = _input->LA(1);
        if (!(_la == TeradataLenientParser::KW_DUAL

        || _la == TeradataLenientParser::KW_NO)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
      }
      setState(444);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_BEFORE) {
        setState(443);
        match(TeradataLenientParser::KW_BEFORE);
      }
      setState(446);
      match(TeradataLenientParser::KW_JOURNAL);
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(452);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_NO: {
          setState(447);
          match(TeradataLenientParser::KW_NO);
          break;
        }

        case TeradataLenientParser::KW_DUAL: {
          setState(448);
          match(TeradataLenientParser::KW_DUAL);
          break;
        }

        case TeradataLenientParser::KW_LOCAL: {
          setState(449);
          match(TeradataLenientParser::KW_LOCAL);
          break;
        }

        case TeradataLenientParser::KW_NOT: {
          setState(450);
          match(TeradataLenientParser::KW_NOT);
          setState(451);
          match(TeradataLenientParser::KW_LOCAL);
          break;
        }

        case TeradataLenientParser::KW_AFTER: {
          break;
        }

      default:
        break;
      }
      setState(454);
      match(TeradataLenientParser::KW_AFTER);
      setState(455);
      match(TeradataLenientParser::KW_JOURNAL);
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(456);
      match(TeradataLenientParser::KW_CHECKSUM);
      setState(457);
      match(TeradataLenientParser::EQUALS);
      setState(458);
      _la = _input->LA(1);
      if (!(((((_la - 47) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 47)) & ((1ULL << (TeradataLenientParser::KW_DEFAULT - 47))
        | (1ULL << (TeradataLenientParser::KW_OFF - 47))
        | (1ULL << (TeradataLenientParser::KW_ON - 47)))) != 0))) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      break;
    }

    case 9: {
      enterOuterAlt(_localctx, 9);
      setState(459);
      match(TeradataLenientParser::KW_FREESPACE);
      setState(460);
      match(TeradataLenientParser::EQUALS);
      setState(461);
      match(TeradataLenientParser::UNSIGNED_INT);
      setState(463);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_PERCENT) {
        setState(462);
        match(TeradataLenientParser::KW_PERCENT);
      }
      break;
    }

    case 10: {
      enterOuterAlt(_localctx, 10);
      setState(465);
      cto_mergeblockratio();
      break;
    }

    case 11: {
      enterOuterAlt(_localctx, 11);
      setState(466);
      cto_datablocksize();
      break;
    }

    case 12: {
      enterOuterAlt(_localctx, 12);
      setState(467);
      cto_blockcompression();
      break;
    }

    case 13: {
      enterOuterAlt(_localctx, 13);
      setState(468);
      cto_isolated_loading();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_data_type_attributeContext ------------------------------------------------------------------

TeradataLenientParser::Column_data_type_attributeContext::Column_data_type_attributeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Uppercase_attrContext* TeradataLenientParser::Column_data_type_attributeContext::uppercase_attr() {
  return getRuleContext<TeradataLenientParser::Uppercase_attrContext>(0);
}

TeradataLenientParser::Casespecific_attrContext* TeradataLenientParser::Column_data_type_attributeContext::casespecific_attr() {
  return getRuleContext<TeradataLenientParser::Casespecific_attrContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_FORMAT() {
  return getToken(TeradataLenientParser::KW_FORMAT, 0);
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Column_data_type_attributeContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_TITLE() {
  return getToken(TeradataLenientParser::KW_TITLE, 0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_NAMED() {
  return getToken(TeradataLenientParser::KW_NAMED, 0);
}

TeradataLenientParser::Lenient_identifierContext* TeradataLenientParser::Column_data_type_attributeContext::lenient_identifier() {
  return getRuleContext<TeradataLenientParser::Lenient_identifierContext>(0);
}

TeradataLenientParser::Default_attrContext* TeradataLenientParser::Column_data_type_attributeContext::default_attr() {
  return getRuleContext<TeradataLenientParser::Default_attrContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_DEFAULT() {
  return getToken(TeradataLenientParser::KW_DEFAULT, 0);
}

TeradataLenientParser::Character_charsetContext* TeradataLenientParser::Column_data_type_attributeContext::character_charset() {
  return getRuleContext<TeradataLenientParser::Character_charsetContext>(0);
}

TeradataLenientParser::Nullable_attrContext* TeradataLenientParser::Column_data_type_attributeContext::nullable_attr() {
  return getRuleContext<TeradataLenientParser::Nullable_attrContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_AUTO() {
  return getToken(TeradataLenientParser::KW_AUTO, 0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_COLUMN() {
  return getToken(TeradataLenientParser::KW_COLUMN, 0);
}

tree::TerminalNode* TeradataLenientParser::Column_data_type_attributeContext::KW_NOT() {
  return getToken(TeradataLenientParser::KW_NOT, 0);
}

TeradataLenientParser::Compression_attrContext* TeradataLenientParser::Column_data_type_attributeContext::compression_attr() {
  return getRuleContext<TeradataLenientParser::Compression_attrContext>(0);
}

TeradataLenientParser::Storage_formatContext* TeradataLenientParser::Column_data_type_attributeContext::storage_format() {
  return getRuleContext<TeradataLenientParser::Storage_formatContext>(0);
}


size_t TeradataLenientParser::Column_data_type_attributeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleColumn_data_type_attribute;
}

void TeradataLenientParser::Column_data_type_attributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_data_type_attribute(this);
}

void TeradataLenientParser::Column_data_type_attributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_data_type_attribute(this);
}

TeradataLenientParser::Column_data_type_attributeContext* TeradataLenientParser::column_data_type_attribute() {
  Column_data_type_attributeContext *_localctx = _tracker.createInstance<Column_data_type_attributeContext>(_ctx, getState());
  enterRule(_localctx, 26, TeradataLenientParser::RuleColumn_data_type_attribute);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(491);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 12, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(471);
      uppercase_attr();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(472);
      casespecific_attr();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(473);
      match(TeradataLenientParser::KW_FORMAT);
      setState(474);
      string_val();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(475);
      match(TeradataLenientParser::KW_TITLE);
      setState(476);
      string_val();
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(477);
      match(TeradataLenientParser::KW_NAMED);
      setState(478);
      lenient_identifier();
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(479);
      default_attr();
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(480);
      match(TeradataLenientParser::KW_WITH);
      setState(481);
      match(TeradataLenientParser::KW_DEFAULT);
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(482);
      character_charset();
      break;
    }

    case 9: {
      enterOuterAlt(_localctx, 9);
      setState(483);
      nullable_attr();
      break;
    }

    case 10: {
      enterOuterAlt(_localctx, 10);
      setState(485);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_NOT) {
        setState(484);
        match(TeradataLenientParser::KW_NOT);
      }
      setState(487);
      match(TeradataLenientParser::KW_AUTO);
      setState(488);
      match(TeradataLenientParser::KW_COLUMN);
      break;
    }

    case 11: {
      enterOuterAlt(_localctx, 11);
      setState(489);
      compression_attr();
      break;
    }

    case 12: {
      enterOuterAlt(_localctx, 12);
      setState(490);
      storage_format();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_groupContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_groupContext::Lenient_groupContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Lenient_groupContext *> TeradataLenientParser::Lenient_groupContext::lenient_group() {
  return getRuleContexts<TeradataLenientParser::Lenient_groupContext>();
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_groupContext::lenient_group(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(i);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Lenient_groupContext::KW_CREATE() {
  return getTokens(TeradataLenientParser::KW_CREATE);
}

tree::TerminalNode* TeradataLenientParser::Lenient_groupContext::KW_CREATE(size_t i) {
  return getToken(TeradataLenientParser::KW_CREATE, i);
}


size_t TeradataLenientParser::Lenient_groupContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_group;
}

void TeradataLenientParser::Lenient_groupContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_group(this);
}

void TeradataLenientParser::Lenient_groupContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_group(this);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::lenient_group() {
  Lenient_groupContext *_localctx = _tracker.createInstance<Lenient_groupContext>(_ctx, getState());
  enterRule(_localctx, 28, TeradataLenientParser::RuleLenient_group);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(493);
    match(TeradataLenientParser::T__3);
    setState(498);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__5)
      | (1ULL << TeradataLenientParser::KW_AFTER)
      | (1ULL << TeradataLenientParser::KW_ALL)
      | (1ULL << TeradataLenientParser::KW_ALWAYS)
      | (1ULL << TeradataLenientParser::KW_AND)
      | (1ULL << TeradataLenientParser::KW_AS)
      | (1ULL << TeradataLenientParser::KW_AUTO)
      | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
      | (1ULL << TeradataLenientParser::KW_BEFORE)
      | (1ULL << TeradataLenientParser::KW_BIGINT)
      | (1ULL << TeradataLenientParser::KW_BINARY)
      | (1ULL << TeradataLenientParser::KW_BLOB)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSION)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL)
      | (1ULL << TeradataLenientParser::KW_BSON)
      | (1ULL << TeradataLenientParser::KW_BY)
      | (1ULL << TeradataLenientParser::KW_BYTE)
      | (1ULL << TeradataLenientParser::KW_BYTEINT)
      | (1ULL << TeradataLenientParser::KW_BYTES)
      | (1ULL << TeradataLenientParser::KW_CASE_N)
      | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
      | (1ULL << TeradataLenientParser::KW_CHAR)
      | (1ULL << TeradataLenientParser::KW_CHARACTER)
      | (1ULL << TeradataLenientParser::KW_CHECKSUM)
      | (1ULL << TeradataLenientParser::KW_CLOB)
      | (1ULL << TeradataLenientParser::KW_COLLECT)
      | (1ULL << TeradataLenientParser::KW_COLOCATE)
      | (1ULL << TeradataLenientParser::KW_COLUMN)
      | (1ULL << TeradataLenientParser::KW_COMMENT)
      | (1ULL << TeradataLenientParser::KW_COMMIT)
      | (1ULL << TeradataLenientParser::KW_COMPRESS)
      | (1ULL << TeradataLenientParser::KW_CONCURRENT)
      | (1ULL << TeradataLenientParser::KW_CS)
      | (1ULL << TeradataLenientParser::KW_DATABASE)
      | (1ULL << TeradataLenientParser::KW_DATABLOCKSIZE)
      | (1ULL << TeradataLenientParser::KW_DATE)
      | (1ULL << TeradataLenientParser::KW_DAY)
      | (1ULL << TeradataLenientParser::KW_DEC)
      | (1ULL << TeradataLenientParser::KW_DECIMAL)
      | (1ULL << TeradataLenientParser::KW_DEFAULT)
      | (1ULL << TeradataLenientParser::KW_DELETE)
      | (1ULL << TeradataLenientParser::KW_DOUBLE)
      | (1ULL << TeradataLenientParser::KW_DUAL)
      | (1ULL << TeradataLenientParser::KW_ELZS_H)
      | (1ULL << TeradataLenientParser::KW_FALLBACK)
      | (1ULL << TeradataLenientParser::KW_FALSE)
      | (1ULL << TeradataLenientParser::KW_FLOAT)
      | (1ULL << TeradataLenientParser::KW_FOR)
      | (1ULL << TeradataLenientParser::KW_FORMAT)
      | (1ULL << TeradataLenientParser::KW_FREESPACE)
      | (1ULL << TeradataLenientParser::KW_GLOBAL)
      | (1ULL << TeradataLenientParser::KW_GRAPHIC)
      | (1ULL << TeradataLenientParser::KW_HASH)
      | (1ULL << TeradataLenientParser::KW_HOUR)
      | (1ULL << TeradataLenientParser::KW_IDENTITY)
      | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 64)) & ((1ULL << (TeradataLenientParser::KW_INLINE - 64))
      | (1ULL << (TeradataLenientParser::KW_INSERT - 64))
      | (1ULL << (TeradataLenientParser::KW_INT - 64))
      | (1ULL << (TeradataLenientParser::KW_INTEGER - 64))
      | (1ULL << (TeradataLenientParser::KW_INTERVAL - 64))
      | (1ULL << (TeradataLenientParser::KW_IS - 64))
      | (1ULL << (TeradataLenientParser::KW_ISOLATED - 64))
      | (1ULL << (TeradataLenientParser::KW_JOURNAL - 64))
      | (1ULL << (TeradataLenientParser::KW_JSON - 64))
      | (1ULL << (TeradataLenientParser::KW_KANJI1 - 64))
      | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 64))
      | (1ULL << (TeradataLenientParser::KW_KBYTES - 64))
      | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 64))
      | (1ULL << (TeradataLenientParser::KW_LARGE - 64))
      | (1ULL << (TeradataLenientParser::KW_LATIN - 64))
      | (1ULL << (TeradataLenientParser::KW_LENGTH - 64))
      | (1ULL << (TeradataLenientParser::KW_LOAD - 64))
      | (1ULL << (TeradataLenientParser::KW_LOADING - 64))
      | (1ULL << (TeradataLenientParser::KW_LOCAL - 64))
      | (1ULL << (TeradataLenientParser::KW_LOG - 64))
      | (1ULL << (TeradataLenientParser::KW_LONG - 64))
      | (1ULL << (TeradataLenientParser::KW_MANUAL - 64))
      | (1ULL << (TeradataLenientParser::KW_MAP - 64))
      | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 64))
      | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 64))
      | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 64))
      | (1ULL << (TeradataLenientParser::KW_MINIMUM - 64))
      | (1ULL << (TeradataLenientParser::KW_MINUTE - 64))
      | (1ULL << (TeradataLenientParser::KW_MONTH - 64))
      | (1ULL << (TeradataLenientParser::KW_MULTISET - 64))
      | (1ULL << (TeradataLenientParser::KW_NAMED - 64))
      | (1ULL << (TeradataLenientParser::KW_NEVER - 64))
      | (1ULL << (TeradataLenientParser::KW_NO - 64))
      | (1ULL << (TeradataLenientParser::KW_NONE - 64))
      | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 64))
      | (1ULL << (TeradataLenientParser::KW_NOT - 64))
      | (1ULL << (TeradataLenientParser::KW_NULL - 64))
      | (1ULL << (TeradataLenientParser::KW_NUMBER - 64))
      | (1ULL << (TeradataLenientParser::KW_NUMERIC - 64))
      | (1ULL << (TeradataLenientParser::KW_OBJECT - 64))
      | (1ULL << (TeradataLenientParser::KW_OFF - 64))
      | (1ULL << (TeradataLenientParser::KW_ON - 64))
      | (1ULL << (TeradataLenientParser::KW_OR - 64))
      | (1ULL << (TeradataLenientParser::KW_ORDER - 64))
      | (1ULL << (TeradataLenientParser::KW_PARTITION - 64))
      | (1ULL << (TeradataLenientParser::KW_PERCENT - 64))
      | (1ULL << (TeradataLenientParser::KW_PERIOD - 64))
      | (1ULL << (TeradataLenientParser::KW_PRECISION - 64))
      | (1ULL << (TeradataLenientParser::KW_PRESERVE - 64))
      | (1ULL << (TeradataLenientParser::KW_PRIMARY - 64))
      | (1ULL << (TeradataLenientParser::KW_PROTECTION - 64))
      | (1ULL << (TeradataLenientParser::KW_RANGE_N - 64))
      | (1ULL << (TeradataLenientParser::KW_REAL - 64))
      | (1ULL << (TeradataLenientParser::KW_ROWS - 64))
      | (1ULL << (TeradataLenientParser::KW_SAMPLE - 64))
      | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 64))
      | (1ULL << (TeradataLenientParser::KW_SECOND - 64))
      | (1ULL << (TeradataLenientParser::KW_SET - 64))
      | (1ULL << (TeradataLenientParser::KW_SMALLINT - 64))
      | (1ULL << (TeradataLenientParser::KW_STATISTICS - 64))
      | (1ULL << (TeradataLenientParser::KW_STATS - 64))
      | (1ULL << (TeradataLenientParser::KW_STORAGE - 64))
      | (1ULL << (TeradataLenientParser::KW_SUMMARY - 64))
      | (1ULL << (TeradataLenientParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
      | (1ULL << (TeradataLenientParser::KW_TIME - 128))
      | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 128))
      | (1ULL << (TeradataLenientParser::KW_TITLE - 128))
      | (1ULL << (TeradataLenientParser::KW_TO - 128))
      | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 128))
      | (1ULL << (TeradataLenientParser::KW_TRUE - 128))
      | (1ULL << (TeradataLenientParser::KW_UBJSON - 128))
      | (1ULL << (TeradataLenientParser::KW_UC - 128))
      | (1ULL << (TeradataLenientParser::KW_UESCAPE - 128))
      | (1ULL << (TeradataLenientParser::KW_UNICODE - 128))
      | (1ULL << (TeradataLenientParser::KW_UNIQUE - 128))
      | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 128))
      | (1ULL << (TeradataLenientParser::KW_USING - 128))
      | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 128))
      | (1ULL << (TeradataLenientParser::KW_VALUES - 128))
      | (1ULL << (TeradataLenientParser::KW_VARBYTE - 128))
      | (1ULL << (TeradataLenientParser::KW_VARCHAR - 128))
      | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 128))
      | (1ULL << (TeradataLenientParser::KW_VARYING - 128))
      | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
      | (1ULL << (TeradataLenientParser::KW_WITH - 128))
      | (1ULL << (TeradataLenientParser::KW_YEAR - 128))
      | (1ULL << (TeradataLenientParser::KW_ZLIB - 128))
      | (1ULL << (TeradataLenientParser::KW_ZONE - 128))
      | (1ULL << (TeradataLenientParser::PIPE - 128))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 128))
      | (1ULL << (TeradataLenientParser::IDENTIFIER - 128))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 128))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 128))
      | (1ULL << (TeradataLenientParser::INT - 128))
      | (1ULL << (TeradataLenientParser::FLOAT - 128))
      | (1ULL << (TeradataLenientParser::DIGIT - 128))
      | (1ULL << (TeradataLenientParser::LESS - 128))
      | (1ULL << (TeradataLenientParser::GREATER - 128))
      | (1ULL << (TeradataLenientParser::EQUALS - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 128))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 128))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::SIGN - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 128))
      | (1ULL << (TeradataLenientParser::EOL - 128))
      | (1ULL << (TeradataLenientParser::WS - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 128))
      | (1ULL << (TeradataLenientParser::LW_AMP - 128))
      | (1ULL << (TeradataLenientParser::LW_BETWEEN - 128))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 128))
      | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 128))
      | (1ULL << (TeradataLenientParser::LW_CURRENT - 128))
      | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 128))
      | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
      | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
      | (1ULL << (TeradataLenientParser::LW_GENERATED - 128))
      | (1ULL << (TeradataLenientParser::LW_KEY - 128))
      | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 128))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 128))
      | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0) || ((((_la - 192) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 192)) & ((1ULL << (TeradataLenientParser::LW_REFERENCES - 192))
      | (1ULL << (TeradataLenientParser::LW_ROW - 192))
      | (1ULL << (TeradataLenientParser::LW_SCHEMA - 192))
      | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 192))
      | (1ULL << (TeradataLenientParser::LW_EXISTS - 192))
      | (1ULL << (TeradataLenientParser::LW_IF - 192))
      | (1ULL << (TeradataLenientParser::LW_REPLACE - 192)))) != 0)) {
      setState(496);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::T__3: {
          setState(494);
          lenient_group();
          break;
        }

        case TeradataLenientParser::T__1:
        case TeradataLenientParser::T__2:
        case TeradataLenientParser::T__5:
        case TeradataLenientParser::KW_AFTER:
        case TeradataLenientParser::KW_ALL:
        case TeradataLenientParser::KW_ALWAYS:
        case TeradataLenientParser::KW_AND:
        case TeradataLenientParser::KW_AS:
        case TeradataLenientParser::KW_AUTO:
        case TeradataLenientParser::KW_AUTOTEMP:
        case TeradataLenientParser::KW_BEFORE:
        case TeradataLenientParser::KW_BIGINT:
        case TeradataLenientParser::KW_BINARY:
        case TeradataLenientParser::KW_BLOB:
        case TeradataLenientParser::KW_BLOCKCOMPRESSION:
        case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
        case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
        case TeradataLenientParser::KW_BSON:
        case TeradataLenientParser::KW_BY:
        case TeradataLenientParser::KW_BYTE:
        case TeradataLenientParser::KW_BYTEINT:
        case TeradataLenientParser::KW_BYTES:
        case TeradataLenientParser::KW_CASE_N:
        case TeradataLenientParser::KW_CASESPECIFIC:
        case TeradataLenientParser::KW_CHAR:
        case TeradataLenientParser::KW_CHARACTER:
        case TeradataLenientParser::KW_CHECKSUM:
        case TeradataLenientParser::KW_CLOB:
        case TeradataLenientParser::KW_COLLECT:
        case TeradataLenientParser::KW_COLOCATE:
        case TeradataLenientParser::KW_COLUMN:
        case TeradataLenientParser::KW_COMMENT:
        case TeradataLenientParser::KW_COMMIT:
        case TeradataLenientParser::KW_COMPRESS:
        case TeradataLenientParser::KW_CONCURRENT:
        case TeradataLenientParser::KW_CS:
        case TeradataLenientParser::KW_DATABASE:
        case TeradataLenientParser::KW_DATABLOCKSIZE:
        case TeradataLenientParser::KW_DATE:
        case TeradataLenientParser::KW_DAY:
        case TeradataLenientParser::KW_DEC:
        case TeradataLenientParser::KW_DECIMAL:
        case TeradataLenientParser::KW_DEFAULT:
        case TeradataLenientParser::KW_DELETE:
        case TeradataLenientParser::KW_DOUBLE:
        case TeradataLenientParser::KW_DUAL:
        case TeradataLenientParser::KW_ELZS_H:
        case TeradataLenientParser::KW_FALLBACK:
        case TeradataLenientParser::KW_FALSE:
        case TeradataLenientParser::KW_FLOAT:
        case TeradataLenientParser::KW_FOR:
        case TeradataLenientParser::KW_FORMAT:
        case TeradataLenientParser::KW_FREESPACE:
        case TeradataLenientParser::KW_GLOBAL:
        case TeradataLenientParser::KW_GRAPHIC:
        case TeradataLenientParser::KW_HASH:
        case TeradataLenientParser::KW_HOUR:
        case TeradataLenientParser::KW_IDENTITY:
        case TeradataLenientParser::KW_INDEX:
        case TeradataLenientParser::KW_INLINE:
        case TeradataLenientParser::KW_INSERT:
        case TeradataLenientParser::KW_INT:
        case TeradataLenientParser::KW_INTEGER:
        case TeradataLenientParser::KW_INTERVAL:
        case TeradataLenientParser::KW_IS:
        case TeradataLenientParser::KW_ISOLATED:
        case TeradataLenientParser::KW_JOURNAL:
        case TeradataLenientParser::KW_JSON:
        case TeradataLenientParser::KW_KANJI1:
        case TeradataLenientParser::KW_KANJISJIS:
        case TeradataLenientParser::KW_KBYTES:
        case TeradataLenientParser::KW_KILOBYTES:
        case TeradataLenientParser::KW_LARGE:
        case TeradataLenientParser::KW_LATIN:
        case TeradataLenientParser::KW_LENGTH:
        case TeradataLenientParser::KW_LOAD:
        case TeradataLenientParser::KW_LOADING:
        case TeradataLenientParser::KW_LOCAL:
        case TeradataLenientParser::KW_LOG:
        case TeradataLenientParser::KW_LONG:
        case TeradataLenientParser::KW_MANUAL:
        case TeradataLenientParser::KW_MAP:
        case TeradataLenientParser::KW_MAXIMUM:
        case TeradataLenientParser::KW_MAXVALUELENGTH:
        case TeradataLenientParser::KW_MERGEBLOCKRATIO:
        case TeradataLenientParser::KW_MINIMUM:
        case TeradataLenientParser::KW_MINUTE:
        case TeradataLenientParser::KW_MONTH:
        case TeradataLenientParser::KW_MULTISET:
        case TeradataLenientParser::KW_NAMED:
        case TeradataLenientParser::KW_NEVER:
        case TeradataLenientParser::KW_NO:
        case TeradataLenientParser::KW_NONE:
        case TeradataLenientParser::KW_NONTEMPORAL:
        case TeradataLenientParser::KW_NOT:
        case TeradataLenientParser::KW_NULL:
        case TeradataLenientParser::KW_NUMBER:
        case TeradataLenientParser::KW_NUMERIC:
        case TeradataLenientParser::KW_OBJECT:
        case TeradataLenientParser::KW_OFF:
        case TeradataLenientParser::KW_ON:
        case TeradataLenientParser::KW_OR:
        case TeradataLenientParser::KW_ORDER:
        case TeradataLenientParser::KW_PARTITION:
        case TeradataLenientParser::KW_PERCENT:
        case TeradataLenientParser::KW_PERIOD:
        case TeradataLenientParser::KW_PRECISION:
        case TeradataLenientParser::KW_PRESERVE:
        case TeradataLenientParser::KW_PRIMARY:
        case TeradataLenientParser::KW_PROTECTION:
        case TeradataLenientParser::KW_RANGE_N:
        case TeradataLenientParser::KW_REAL:
        case TeradataLenientParser::KW_ROWS:
        case TeradataLenientParser::KW_SAMPLE:
        case TeradataLenientParser::KW_SYSUDTLIB:
        case TeradataLenientParser::KW_SECOND:
        case TeradataLenientParser::KW_SET:
        case TeradataLenientParser::KW_SMALLINT:
        case TeradataLenientParser::KW_STATISTICS:
        case TeradataLenientParser::KW_STATS:
        case TeradataLenientParser::KW_STORAGE:
        case TeradataLenientParser::KW_SUMMARY:
        case TeradataLenientParser::KW_TABLE:
        case TeradataLenientParser::KW_TEMPORARY:
        case TeradataLenientParser::KW_TIME:
        case TeradataLenientParser::KW_TIMESTAMP:
        case TeradataLenientParser::KW_TITLE:
        case TeradataLenientParser::KW_TO:
        case TeradataLenientParser::KW_TRANSACTIONTIME:
        case TeradataLenientParser::KW_TRUE:
        case TeradataLenientParser::KW_UBJSON:
        case TeradataLenientParser::KW_UC:
        case TeradataLenientParser::KW_UESCAPE:
        case TeradataLenientParser::KW_UNICODE:
        case TeradataLenientParser::KW_UNIQUE:
        case TeradataLenientParser::KW_UPPERCASE:
        case TeradataLenientParser::KW_USING:
        case TeradataLenientParser::KW_VALIDTIME:
        case TeradataLenientParser::KW_VALUES:
        case TeradataLenientParser::KW_VARBYTE:
        case TeradataLenientParser::KW_VARCHAR:
        case TeradataLenientParser::KW_VARGRAPHIC:
        case TeradataLenientParser::KW_VARYING:
        case TeradataLenientParser::KW_VOLATILE:
        case TeradataLenientParser::KW_WITH:
        case TeradataLenientParser::KW_YEAR:
        case TeradataLenientParser::KW_ZLIB:
        case TeradataLenientParser::KW_ZONE:
        case TeradataLenientParser::PIPE:
        case TeradataLenientParser::AMPERSAND:
        case TeradataLenientParser::IDENTIFIER:
        case TeradataLenientParser::LEX_STRING:
        case TeradataLenientParser::UNSIGNED_INT:
        case TeradataLenientParser::INT:
        case TeradataLenientParser::FLOAT:
        case TeradataLenientParser::DIGIT:
        case TeradataLenientParser::LESS:
        case TeradataLenientParser::GREATER:
        case TeradataLenientParser::EQUALS:
        case TeradataLenientParser::EXTEND_START:
        case TeradataLenientParser::LINE_EXTEND_START:
        case TeradataLenientParser::EXTEND_END:
        case TeradataLenientParser::LINE_COMMENT:
        case TeradataLenientParser::C_LIKE_COMMENT:
        case TeradataLenientParser::EMPTY_COMMENT:
        case TeradataLenientParser::SIGN:
        case TeradataLenientParser::EXTEND_IDENTIFIER:
        case TeradataLenientParser::EOL:
        case TeradataLenientParser::WS:
        case TeradataLenientParser::LENIENT_OTHER:
        case TeradataLenientParser::LENIENT_SUFFIX:
        case TeradataLenientParser::LENIENT_EXP_MARK:
        case TeradataLenientParser::LENIENT_EXP:
        case TeradataLenientParser::LENIENT_STAR:
        case TeradataLenientParser::LW_AMP:
        case TeradataLenientParser::LW_BETWEEN:
        case TeradataLenientParser::LW_CHECK:
        case TeradataLenientParser::LW_CONSTRAINT:
        case TeradataLenientParser::LW_CURRENT:
        case TeradataLenientParser::LW_DECOMPRESS:
        case TeradataLenientParser::LW_ERROR:
        case TeradataLenientParser::LW_FOREIGN:
        case TeradataLenientParser::LW_GENERATED:
        case TeradataLenientParser::LW_KEY:
        case TeradataLenientParser::LW_NONSEQUENCED:
        case TeradataLenientParser::LW_OPTION:
        case TeradataLenientParser::LW_QUEUE:
        case TeradataLenientParser::LW_REFERENCES:
        case TeradataLenientParser::LW_ROW:
        case TeradataLenientParser::LW_SCHEMA:
        case TeradataLenientParser::LW_SEQUENCED:
        case TeradataLenientParser::LW_EXISTS:
        case TeradataLenientParser::LW_IF:
        case TeradataLenientParser::LW_REPLACE: {
          setState(495);
          _la = _input->LA(1);
          if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
            ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
            | (1ULL << TeradataLenientParser::T__3)
            | (1ULL << TeradataLenientParser::T__4)
            | (1ULL << TeradataLenientParser::KW_CREATE))) != 0))) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(500);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(501);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Create_statementContext ------------------------------------------------------------------

TeradataLenientParser::Create_statementContext::Create_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::KW_TABLE() {
  return getToken(TeradataLenientParser::KW_TABLE, 0);
}

TeradataLenientParser::Table_identifierContext* TeradataLenientParser::Create_statementContext::table_identifier() {
  return getRuleContext<TeradataLenientParser::Table_identifierContext>(0);
}

TeradataLenientParser::Column_listContext* TeradataLenientParser::Create_statementContext::column_list() {
  return getRuleContext<TeradataLenientParser::Column_listContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::KW_NONTEMPORAL() {
  return getToken(TeradataLenientParser::KW_NONTEMPORAL, 0);
}

TeradataLenientParser::Set_multisetContext* TeradataLenientParser::Create_statementContext::set_multiset() {
  return getRuleContext<TeradataLenientParser::Set_multisetContext>(0);
}

TeradataLenientParser::Table_kindContext* TeradataLenientParser::Create_statementContext::table_kind() {
  return getRuleContext<TeradataLenientParser::Table_kindContext>(0);
}

TeradataLenientParser::Table_optionsContext* TeradataLenientParser::Create_statementContext::table_options() {
  return getRuleContext<TeradataLenientParser::Table_optionsContext>(0);
}

TeradataLenientParser::IndexesContext* TeradataLenientParser::Create_statementContext::indexes() {
  return getRuleContext<TeradataLenientParser::IndexesContext>(0);
}

TeradataLenientParser::Footer_volatile_rowsContext* TeradataLenientParser::Create_statementContext::footer_volatile_rows() {
  return getRuleContext<TeradataLenientParser::Footer_volatile_rowsContext>(0);
}

TeradataLenientParser::Widened_table_identifierContext* TeradataLenientParser::Create_statementContext::widened_table_identifier() {
  return getRuleContext<TeradataLenientParser::Widened_table_identifierContext>(0);
}

TeradataLenientParser::Widened_column_listContext* TeradataLenientParser::Create_statementContext::widened_column_list() {
  return getRuleContext<TeradataLenientParser::Widened_column_listContext>(0);
}

TeradataLenientParser::Lenient_trailerContext* TeradataLenientParser::Create_statementContext::lenient_trailer() {
  return getRuleContext<TeradataLenientParser::Lenient_trailerContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::KW_OR() {
  return getToken(TeradataLenientParser::KW_OR, 0);
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::LW_REPLACE() {
  return getToken(TeradataLenientParser::LW_REPLACE, 0);
}

std::vector<TeradataLenientParser::Lenient_table_modifierContext *> TeradataLenientParser::Create_statementContext::lenient_table_modifier() {
  return getRuleContexts<TeradataLenientParser::Lenient_table_modifierContext>();
}

TeradataLenientParser::Lenient_table_modifierContext* TeradataLenientParser::Create_statementContext::lenient_table_modifier(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_table_modifierContext>(i);
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::LW_IF() {
  return getToken(TeradataLenientParser::LW_IF, 0);
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::KW_NOT() {
  return getToken(TeradataLenientParser::KW_NOT, 0);
}

tree::TerminalNode* TeradataLenientParser::Create_statementContext::LW_EXISTS() {
  return getToken(TeradataLenientParser::LW_EXISTS, 0);
}

TeradataLenientParser::Widened_table_optionsContext* TeradataLenientParser::Create_statementContext::widened_table_options() {
  return getRuleContext<TeradataLenientParser::Widened_table_optionsContext>(0);
}


size_t TeradataLenientParser::Create_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCreate_statement;
}

void TeradataLenientParser::Create_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCreate_statement(this);
}

void TeradataLenientParser::Create_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCreate_statement(this);
}

TeradataLenientParser::Create_statementContext* TeradataLenientParser::create_statement() {
  Create_statementContext *_localctx = _tracker.createInstance<Create_statementContext>(_ctx, getState());
  enterRule(_localctx, 30, TeradataLenientParser::RuleCreate_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(552);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 26, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(504);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_NONTEMPORAL) {
        setState(503);
        match(TeradataLenientParser::KW_NONTEMPORAL);
      }
      setState(506);
      match(TeradataLenientParser::KW_CREATE);
      setState(508);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_MULTISET

      || _la == TeradataLenientParser::KW_SET) {
        setState(507);
        set_multiset();
      }
      setState(511);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_GLOBAL || _la == TeradataLenientParser::KW_VOLATILE) {
        setState(510);
        table_kind();
      }
      setState(513);
      match(TeradataLenientParser::KW_TABLE);
      setState(514);
      table_identifier();
      setState(516);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2) {
        setState(515);
        table_options();
      }
      setState(518);
      column_list();
      setState(520);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2

      || _la == TeradataLenientParser::KW_INDEX || _la == TeradataLenientParser::KW_PRIMARY

      || _la == TeradataLenientParser::KW_UNIQUE) {
        setState(519);
        indexes();
      }
      setState(523);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_ON) {
        setState(522);
        footer_volatile_rows();
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(526);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_NONTEMPORAL) {
        setState(525);
        match(TeradataLenientParser::KW_NONTEMPORAL);
      }
      setState(528);
      match(TeradataLenientParser::KW_CREATE);
      setState(531);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_OR) {
        setState(529);
        match(TeradataLenientParser::KW_OR);
        setState(530);
        match(TeradataLenientParser::LW_REPLACE);
      }
      setState(536);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while (((((_la - 58) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 58)) & ((1ULL << (TeradataLenientParser::KW_GLOBAL - 58))
        | (1ULL << (TeradataLenientParser::KW_MULTISET - 58))
        | (1ULL << (TeradataLenientParser::KW_SET - 58)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
        | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
        | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
        | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
        | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0)) {
        setState(533);
        lenient_table_modifier();
        setState(538);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      setState(539);
      match(TeradataLenientParser::KW_TABLE);
      setState(543);
      _errHandler->sync(this);

      switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 24, _ctx)) {
      case 1: {
        setState(540);
        match(TeradataLenientParser::LW_IF);
        setState(541);
        match(TeradataLenientParser::KW_NOT);
        setState(542);
        match(TeradataLenientParser::LW_EXISTS);
        break;
      }

      }
      setState(545);
      widened_table_identifier();
      setState(547);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2) {
        setState(546);
        widened_table_options();
      }
      setState(549);
      widened_column_list();
      setState(550);
      lenient_trailer();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_table_modifierContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_table_modifierContext::Lenient_table_modifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Set_multisetContext* TeradataLenientParser::Lenient_table_modifierContext::set_multiset() {
  return getRuleContext<TeradataLenientParser::Set_multisetContext>(0);
}

TeradataLenientParser::Table_kindContext* TeradataLenientParser::Lenient_table_modifierContext::table_kind() {
  return getRuleContext<TeradataLenientParser::Table_kindContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_modifierContext::LW_FOREIGN() {
  return getToken(TeradataLenientParser::LW_FOREIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_modifierContext::KW_TEMPORARY() {
  return getToken(TeradataLenientParser::KW_TEMPORARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_modifierContext::LW_QUEUE() {
  return getToken(TeradataLenientParser::LW_QUEUE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_modifierContext::LW_ERROR() {
  return getToken(TeradataLenientParser::LW_ERROR, 0);
}


size_t TeradataLenientParser::Lenient_table_modifierContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_table_modifier;
}

void TeradataLenientParser::Lenient_table_modifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_table_modifier(this);
}

void TeradataLenientParser::Lenient_table_modifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_table_modifier(this);
}

TeradataLenientParser::Lenient_table_modifierContext* TeradataLenientParser::lenient_table_modifier() {
  Lenient_table_modifierContext *_localctx = _tracker.createInstance<Lenient_table_modifierContext>(_ctx, getState());
  enterRule(_localctx, 32, TeradataLenientParser::RuleLenient_table_modifier);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(560);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_SET: {
        enterOuterAlt(_localctx, 1);
        setState(554);
        set_multiset();
        break;
      }

      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_VOLATILE: {
        enterOuterAlt(_localctx, 2);
        setState(555);
        table_kind();
        break;
      }

      case TeradataLenientParser::LW_FOREIGN: {
        enterOuterAlt(_localctx, 3);
        setState(556);
        match(TeradataLenientParser::LW_FOREIGN);
        break;
      }

      case TeradataLenientParser::KW_TEMPORARY: {
        enterOuterAlt(_localctx, 4);
        setState(557);
        match(TeradataLenientParser::KW_TEMPORARY);
        break;
      }

      case TeradataLenientParser::LW_QUEUE: {
        enterOuterAlt(_localctx, 5);
        setState(558);
        match(TeradataLenientParser::LW_QUEUE);
        break;
      }

      case TeradataLenientParser::LW_ERROR: {
        enterOuterAlt(_localctx, 6);
        setState(559);
        match(TeradataLenientParser::LW_ERROR);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_table_identifierContext ------------------------------------------------------------------

TeradataLenientParser::Widened_table_identifierContext::Widened_table_identifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_database_nameContext* TeradataLenientParser::Widened_table_identifierContext::widened_database_name() {
  return getRuleContext<TeradataLenientParser::Widened_database_nameContext>(0);
}

TeradataLenientParser::Widened_table_nameContext* TeradataLenientParser::Widened_table_identifierContext::widened_table_name() {
  return getRuleContext<TeradataLenientParser::Widened_table_nameContext>(0);
}


size_t TeradataLenientParser::Widened_table_identifierContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_table_identifier;
}

void TeradataLenientParser::Widened_table_identifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_table_identifier(this);
}

void TeradataLenientParser::Widened_table_identifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_table_identifier(this);
}

TeradataLenientParser::Widened_table_identifierContext* TeradataLenientParser::widened_table_identifier() {
  Widened_table_identifierContext *_localctx = _tracker.createInstance<Widened_table_identifierContext>(_ctx, getState());
  enterRule(_localctx, 34, TeradataLenientParser::RuleWidened_table_identifier);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(567);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 28, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(562);
      widened_database_name();
      setState(563);
      match(TeradataLenientParser::T__1);
      setState(564);
      widened_table_name();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(566);
      widened_table_name();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_database_nameContext ------------------------------------------------------------------

TeradataLenientParser::Widened_database_nameContext::Widened_database_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_database_nameContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Widened_database_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_database_name;
}

void TeradataLenientParser::Widened_database_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_database_name(this);
}

void TeradataLenientParser::Widened_database_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_database_name(this);
}

TeradataLenientParser::Widened_database_nameContext* TeradataLenientParser::widened_database_name() {
  Widened_database_nameContext *_localctx = _tracker.createInstance<Widened_database_nameContext>(_ctx, getState());
  enterRule(_localctx, 36, TeradataLenientParser::RuleWidened_database_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(569);
    lenient_word();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_table_nameContext ------------------------------------------------------------------

TeradataLenientParser::Widened_table_nameContext::Widened_table_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_table_nameContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Widened_table_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_table_name;
}

void TeradataLenientParser::Widened_table_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_table_name(this);
}

void TeradataLenientParser::Widened_table_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_table_name(this);
}

TeradataLenientParser::Widened_table_nameContext* TeradataLenientParser::widened_table_name() {
  Widened_table_nameContext *_localctx = _tracker.createInstance<Widened_table_nameContext>(_ctx, getState());
  enterRule(_localctx, 38, TeradataLenientParser::RuleWidened_table_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(571);
    lenient_word();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_table_optionsContext ------------------------------------------------------------------

TeradataLenientParser::Widened_table_optionsContext::Widened_table_optionsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Table_optionContext *> TeradataLenientParser::Widened_table_optionsContext::table_option() {
  return getRuleContexts<TeradataLenientParser::Table_optionContext>();
}

TeradataLenientParser::Table_optionContext* TeradataLenientParser::Widened_table_optionsContext::table_option(size_t i) {
  return getRuleContext<TeradataLenientParser::Table_optionContext>(i);
}

std::vector<TeradataLenientParser::Lenient_any_optionContext *> TeradataLenientParser::Widened_table_optionsContext::lenient_any_option() {
  return getRuleContexts<TeradataLenientParser::Lenient_any_optionContext>();
}

TeradataLenientParser::Lenient_any_optionContext* TeradataLenientParser::Widened_table_optionsContext::lenient_any_option(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_any_optionContext>(i);
}


size_t TeradataLenientParser::Widened_table_optionsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_table_options;
}

void TeradataLenientParser::Widened_table_optionsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_table_options(this);
}

void TeradataLenientParser::Widened_table_optionsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_table_options(this);
}

TeradataLenientParser::Widened_table_optionsContext* TeradataLenientParser::widened_table_options() {
  Widened_table_optionsContext *_localctx = _tracker.createInstance<Widened_table_optionsContext>(_ctx, getState());
  enterRule(_localctx, 40, TeradataLenientParser::RuleWidened_table_options);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(578); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    do {
      setState(573);
      match(TeradataLenientParser::T__2);
      setState(576);
      _errHandler->sync(this);
      switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 29, _ctx)) {
      case 1: {
        setState(574);
        table_option();
        break;
      }

      case 2: {
        setState(575);
        lenient_any_option();
        break;
      }

      }
      setState(580); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while (_la == TeradataLenientParser::T__2);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_any_optionContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_any_optionContext::Lenient_any_optionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Lenient_groupContext *> TeradataLenientParser::Lenient_any_optionContext::lenient_group() {
  return getRuleContexts<TeradataLenientParser::Lenient_groupContext>();
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_any_optionContext::lenient_group(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(i);
}

std::vector<TeradataLenientParser::Lenient_option_wordContext *> TeradataLenientParser::Lenient_any_optionContext::lenient_option_word() {
  return getRuleContexts<TeradataLenientParser::Lenient_option_wordContext>();
}

TeradataLenientParser::Lenient_option_wordContext* TeradataLenientParser::Lenient_any_optionContext::lenient_option_word(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_option_wordContext>(i);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Lenient_any_optionContext::KW_USING() {
  return getTokens(TeradataLenientParser::KW_USING);
}

tree::TerminalNode* TeradataLenientParser::Lenient_any_optionContext::KW_USING(size_t i) {
  return getToken(TeradataLenientParser::KW_USING, i);
}


size_t TeradataLenientParser::Lenient_any_optionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_any_option;
}

void TeradataLenientParser::Lenient_any_optionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_any_option(this);
}

void TeradataLenientParser::Lenient_any_optionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_any_option(this);
}

TeradataLenientParser::Lenient_any_optionContext* TeradataLenientParser::lenient_any_option() {
  Lenient_any_optionContext *_localctx = _tracker.createInstance<Lenient_any_optionContext>(_ctx, getState());
  enterRule(_localctx, 42, TeradataLenientParser::RuleLenient_any_option);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(597);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5)
      | (1ULL << TeradataLenientParser::KW_AFTER)
      | (1ULL << TeradataLenientParser::KW_ALL)
      | (1ULL << TeradataLenientParser::KW_ALWAYS)
      | (1ULL << TeradataLenientParser::KW_AND)
      | (1ULL << TeradataLenientParser::KW_AUTO)
      | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
      | (1ULL << TeradataLenientParser::KW_BEFORE)
      | (1ULL << TeradataLenientParser::KW_BIGINT)
      | (1ULL << TeradataLenientParser::KW_BINARY)
      | (1ULL << TeradataLenientParser::KW_BLOB)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSION)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL)
      | (1ULL << TeradataLenientParser::KW_BSON)
      | (1ULL << TeradataLenientParser::KW_BY)
      | (1ULL << TeradataLenientParser::KW_BYTE)
      | (1ULL << TeradataLenientParser::KW_BYTEINT)
      | (1ULL << TeradataLenientParser::KW_BYTES)
      | (1ULL << TeradataLenientParser::KW_CASE_N)
      | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
      | (1ULL << TeradataLenientParser::KW_CHAR)
      | (1ULL << TeradataLenientParser::KW_CHARACTER)
      | (1ULL << TeradataLenientParser::KW_CHECKSUM)
      | (1ULL << TeradataLenientParser::KW_CLOB)
      | (1ULL << TeradataLenientParser::KW_COLLECT)
      | (1ULL << TeradataLenientParser::KW_COLOCATE)
      | (1ULL << TeradataLenientParser::KW_COLUMN)
      | (1ULL << TeradataLenientParser::KW_COMMENT)
      | (1ULL << TeradataLenientParser::KW_COMMIT)
      | (1ULL << TeradataLenientParser::KW_COMPRESS)
      | (1ULL << TeradataLenientParser::KW_CONCURRENT)
      | (1ULL << TeradataLenientParser::KW_CS)
      | (1ULL << TeradataLenientParser::KW_DATABASE)
      | (1ULL << TeradataLenientParser::KW_DATABLOCKSIZE)
      | (1ULL << TeradataLenientParser::KW_DATE)
      | (1ULL << TeradataLenientParser::KW_DAY)
      | (1ULL << TeradataLenientParser::KW_DEC)
      | (1ULL << TeradataLenientParser::KW_DECIMAL)
      | (1ULL << TeradataLenientParser::KW_DEFAULT)
      | (1ULL << TeradataLenientParser::KW_DELETE)
      | (1ULL << TeradataLenientParser::KW_DOUBLE)
      | (1ULL << TeradataLenientParser::KW_DUAL)
      | (1ULL << TeradataLenientParser::KW_ELZS_H)
      | (1ULL << TeradataLenientParser::KW_FALLBACK)
      | (1ULL << TeradataLenientParser::KW_FALSE)
      | (1ULL << TeradataLenientParser::KW_FLOAT)
      | (1ULL << TeradataLenientParser::KW_FOR)
      | (1ULL << TeradataLenientParser::KW_FORMAT)
      | (1ULL << TeradataLenientParser::KW_FREESPACE)
      | (1ULL << TeradataLenientParser::KW_GLOBAL)
      | (1ULL << TeradataLenientParser::KW_GRAPHIC)
      | (1ULL << TeradataLenientParser::KW_HASH)
      | (1ULL << TeradataLenientParser::KW_HOUR)
      | (1ULL << TeradataLenientParser::KW_IDENTITY)
      | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 64)) & ((1ULL << (TeradataLenientParser::KW_INLINE - 64))
      | (1ULL << (TeradataLenientParser::KW_INSERT - 64))
      | (1ULL << (TeradataLenientParser::KW_INT - 64))
      | (1ULL << (TeradataLenientParser::KW_INTEGER - 64))
      | (1ULL << (TeradataLenientParser::KW_INTERVAL - 64))
      | (1ULL << (TeradataLenientParser::KW_IS - 64))
      | (1ULL << (TeradataLenientParser::KW_ISOLATED - 64))
      | (1ULL << (TeradataLenientParser::KW_JOURNAL - 64))
      | (1ULL << (TeradataLenientParser::KW_JSON - 64))
      | (1ULL << (TeradataLenientParser::KW_KANJI1 - 64))
      | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 64))
      | (1ULL << (TeradataLenientParser::KW_KBYTES - 64))
      | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 64))
      | (1ULL << (TeradataLenientParser::KW_LARGE - 64))
      | (1ULL << (TeradataLenientParser::KW_LATIN - 64))
      | (1ULL << (TeradataLenientParser::KW_LENGTH - 64))
      | (1ULL << (TeradataLenientParser::KW_LOAD - 64))
      | (1ULL << (TeradataLenientParser::KW_LOADING - 64))
      | (1ULL << (TeradataLenientParser::KW_LOCAL - 64))
      | (1ULL << (TeradataLenientParser::KW_LOG - 64))
      | (1ULL << (TeradataLenientParser::KW_LONG - 64))
      | (1ULL << (TeradataLenientParser::KW_MANUAL - 64))
      | (1ULL << (TeradataLenientParser::KW_MAP - 64))
      | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 64))
      | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 64))
      | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 64))
      | (1ULL << (TeradataLenientParser::KW_MINIMUM - 64))
      | (1ULL << (TeradataLenientParser::KW_MINUTE - 64))
      | (1ULL << (TeradataLenientParser::KW_MONTH - 64))
      | (1ULL << (TeradataLenientParser::KW_MULTISET - 64))
      | (1ULL << (TeradataLenientParser::KW_NAMED - 64))
      | (1ULL << (TeradataLenientParser::KW_NEVER - 64))
      | (1ULL << (TeradataLenientParser::KW_NO - 64))
      | (1ULL << (TeradataLenientParser::KW_NONE - 64))
      | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 64))
      | (1ULL << (TeradataLenientParser::KW_NOT - 64))
      | (1ULL << (TeradataLenientParser::KW_NULL - 64))
      | (1ULL << (TeradataLenientParser::KW_NUMBER - 64))
      | (1ULL << (TeradataLenientParser::KW_NUMERIC - 64))
      | (1ULL << (TeradataLenientParser::KW_OBJECT - 64))
      | (1ULL << (TeradataLenientParser::KW_OFF - 64))
      | (1ULL << (TeradataLenientParser::KW_ON - 64))
      | (1ULL << (TeradataLenientParser::KW_OR - 64))
      | (1ULL << (TeradataLenientParser::KW_ORDER - 64))
      | (1ULL << (TeradataLenientParser::KW_PARTITION - 64))
      | (1ULL << (TeradataLenientParser::KW_PERCENT - 64))
      | (1ULL << (TeradataLenientParser::KW_PERIOD - 64))
      | (1ULL << (TeradataLenientParser::KW_PRECISION - 64))
      | (1ULL << (TeradataLenientParser::KW_PRESERVE - 64))
      | (1ULL << (TeradataLenientParser::KW_PRIMARY - 64))
      | (1ULL << (TeradataLenientParser::KW_PROTECTION - 64))
      | (1ULL << (TeradataLenientParser::KW_RANGE_N - 64))
      | (1ULL << (TeradataLenientParser::KW_REAL - 64))
      | (1ULL << (TeradataLenientParser::KW_ROWS - 64))
      | (1ULL << (TeradataLenientParser::KW_SAMPLE - 64))
      | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 64))
      | (1ULL << (TeradataLenientParser::KW_SECOND - 64))
      | (1ULL << (TeradataLenientParser::KW_SET - 64))
      | (1ULL << (TeradataLenientParser::KW_SMALLINT - 64))
      | (1ULL << (TeradataLenientParser::KW_STATISTICS - 64))
      | (1ULL << (TeradataLenientParser::KW_STATS - 64))
      | (1ULL << (TeradataLenientParser::KW_STORAGE - 64))
      | (1ULL << (TeradataLenientParser::KW_SUMMARY - 64))
      | (1ULL << (TeradataLenientParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
      | (1ULL << (TeradataLenientParser::KW_TIME - 128))
      | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 128))
      | (1ULL << (TeradataLenientParser::KW_TITLE - 128))
      | (1ULL << (TeradataLenientParser::KW_TO - 128))
      | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 128))
      | (1ULL << (TeradataLenientParser::KW_TRUE - 128))
      | (1ULL << (TeradataLenientParser::KW_UBJSON - 128))
      | (1ULL << (TeradataLenientParser::KW_UC - 128))
      | (1ULL << (TeradataLenientParser::KW_UESCAPE - 128))
      | (1ULL << (TeradataLenientParser::KW_UNICODE - 128))
      | (1ULL << (TeradataLenientParser::KW_UNIQUE - 128))
      | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 128))
      | (1ULL << (TeradataLenientParser::KW_USING - 128))
      | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 128))
      | (1ULL << (TeradataLenientParser::KW_VALUES - 128))
      | (1ULL << (TeradataLenientParser::KW_VARBYTE - 128))
      | (1ULL << (TeradataLenientParser::KW_VARCHAR - 128))
      | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 128))
      | (1ULL << (TeradataLenientParser::KW_VARYING - 128))
      | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
      | (1ULL << (TeradataLenientParser::KW_WITH - 128))
      | (1ULL << (TeradataLenientParser::KW_YEAR - 128))
      | (1ULL << (TeradataLenientParser::KW_ZLIB - 128))
      | (1ULL << (TeradataLenientParser::KW_ZONE - 128))
      | (1ULL << (TeradataLenientParser::PIPE - 128))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 128))
      | (1ULL << (TeradataLenientParser::IDENTIFIER - 128))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 128))
      | (1ULL << (TeradataLenientParser::INT - 128))
      | (1ULL << (TeradataLenientParser::FLOAT - 128))
      | (1ULL << (TeradataLenientParser::DIGIT - 128))
      | (1ULL << (TeradataLenientParser::LESS - 128))
      | (1ULL << (TeradataLenientParser::GREATER - 128))
      | (1ULL << (TeradataLenientParser::EQUALS - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 128))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 128))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::SIGN - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 128))
      | (1ULL << (TeradataLenientParser::EOL - 128))
      | (1ULL << (TeradataLenientParser::WS - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 128))
      | (1ULL << (TeradataLenientParser::LW_AMP - 128))
      | (1ULL << (TeradataLenientParser::LW_BETWEEN - 128))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 128))
      | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 128))
      | (1ULL << (TeradataLenientParser::LW_CURRENT - 128))
      | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 128))
      | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
      | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
      | (1ULL << (TeradataLenientParser::LW_GENERATED - 128))
      | (1ULL << (TeradataLenientParser::LW_KEY - 128))
      | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 128))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 128))
      | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0) || ((((_la - 192) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 192)) & ((1ULL << (TeradataLenientParser::LW_REFERENCES - 192))
      | (1ULL << (TeradataLenientParser::LW_ROW - 192))
      | (1ULL << (TeradataLenientParser::LW_SCHEMA - 192))
      | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 192))
      | (1ULL << (TeradataLenientParser::LW_EXISTS - 192))
      | (1ULL << (TeradataLenientParser::LW_IF - 192))
      | (1ULL << (TeradataLenientParser::LW_REPLACE - 192)))) != 0)) {
      setState(595);
      _errHandler->sync(this);
      switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 33, _ctx)) {
      case 1: {
        setState(583); 
        _errHandler->sync(this);
        _la = _input->LA(1);
        do {
          setState(582);
          match(TeradataLenientParser::KW_USING);
          setState(585); 
          _errHandler->sync(this);
          _la = _input->LA(1);
        } while (_la == TeradataLenientParser::KW_USING);
        setState(587);
        lenient_group();
        break;
      }

      case 2: {
        setState(589); 
        _errHandler->sync(this);
        _la = _input->LA(1);
        do {
          setState(588);
          match(TeradataLenientParser::KW_USING);
          setState(591); 
          _errHandler->sync(this);
          _la = _input->LA(1);
        } while (_la == TeradataLenientParser::KW_USING);
        setState(593);
        lenient_option_word();
        break;
      }

      case 3: {
        setState(594);
        lenient_option_word();
        break;
      }

      }
      setState(599);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_option_wordContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_option_wordContext::Lenient_option_wordContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_option_wordContext::KW_AS() {
  return getToken(TeradataLenientParser::KW_AS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_option_wordContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_option_wordContext::KW_USING() {
  return getToken(TeradataLenientParser::KW_USING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_option_wordContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_option_wordContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}


size_t TeradataLenientParser::Lenient_option_wordContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_option_word;
}

void TeradataLenientParser::Lenient_option_wordContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_option_word(this);
}

void TeradataLenientParser::Lenient_option_wordContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_option_word(this);
}

TeradataLenientParser::Lenient_option_wordContext* TeradataLenientParser::lenient_option_word() {
  Lenient_option_wordContext *_localctx = _tracker.createInstance<Lenient_option_wordContext>(_ctx, getState());
  enterRule(_localctx, 44, TeradataLenientParser::RuleLenient_option_word);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(600);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::KW_AS)
      | (1ULL << TeradataLenientParser::KW_CREATE))) != 0) || ((((_la - 141) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 141)) & ((1ULL << (TeradataLenientParser::KW_USING - 141))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 141))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 141)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_listContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_listContext::Widened_column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Lenient_column_runContext *> TeradataLenientParser::Widened_column_listContext::lenient_column_run() {
  return getRuleContexts<TeradataLenientParser::Lenient_column_runContext>();
}

TeradataLenientParser::Lenient_column_runContext* TeradataLenientParser::Widened_column_listContext::lenient_column_run(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_column_runContext>(i);
}


size_t TeradataLenientParser::Widened_column_listContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_list;
}

void TeradataLenientParser::Widened_column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_list(this);
}

void TeradataLenientParser::Widened_column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_list(this);
}

TeradataLenientParser::Widened_column_listContext* TeradataLenientParser::widened_column_list() {
  Widened_column_listContext *_localctx = _tracker.createInstance<Widened_column_listContext>(_ctx, getState());
  enterRule(_localctx, 46, TeradataLenientParser::RuleWidened_column_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(602);
    match(TeradataLenientParser::T__3);
    setState(603);
    lenient_column_run();
    setState(608);
    _errHandler->sync(this);
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 35, _ctx);
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        setState(604);
        match(TeradataLenientParser::T__2);
        setState(605);
        lenient_column_run(); 
      }
      setState(610);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 35, _ctx);
    }
    setState(612);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__2) {
      setState(611);
      match(TeradataLenientParser::T__2);
    }
    setState(614);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_column_runContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_column_runContext::Lenient_column_runContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_column_itemContext* TeradataLenientParser::Lenient_column_runContext::lenient_column_item() {
  return getRuleContext<TeradataLenientParser::Lenient_column_itemContext>(0);
}

std::vector<TeradataLenientParser::Lenient_word_itemContext *> TeradataLenientParser::Lenient_column_runContext::lenient_word_item() {
  return getRuleContexts<TeradataLenientParser::Lenient_word_itemContext>();
}

TeradataLenientParser::Lenient_word_itemContext* TeradataLenientParser::Lenient_column_runContext::lenient_word_item(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_word_itemContext>(i);
}

std::vector<TeradataLenientParser::Extend_statementContext *> TeradataLenientParser::Lenient_column_runContext::extend_statement() {
  return getRuleContexts<TeradataLenientParser::Extend_statementContext>();
}

TeradataLenientParser::Extend_statementContext* TeradataLenientParser::Lenient_column_runContext::extend_statement(size_t i) {
  return getRuleContext<TeradataLenientParser::Extend_statementContext>(i);
}


size_t TeradataLenientParser::Lenient_column_runContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_column_run;
}

void TeradataLenientParser::Lenient_column_runContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_column_run(this);
}

void TeradataLenientParser::Lenient_column_runContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_column_run(this);
}

TeradataLenientParser::Lenient_column_runContext* TeradataLenientParser::lenient_column_run() {
  Lenient_column_runContext *_localctx = _tracker.createInstance<Lenient_column_runContext>(_ctx, getState());
  enterRule(_localctx, 48, TeradataLenientParser::RuleLenient_column_run);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(616);
    lenient_column_item();
    setState(626);
    _errHandler->sync(this);
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 38, _ctx);
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        setState(618); 
        _errHandler->sync(this);
        _la = _input->LA(1);
        do {
          setState(617);
          extend_statement();
          setState(620); 
          _errHandler->sync(this);
          _la = _input->LA(1);
        } while (_la == TeradataLenientParser::EXTEND_START

        || _la == TeradataLenientParser::LINE_EXTEND_START);
        setState(622);
        lenient_word_item(); 
      }
      setState(628);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 38, _ctx);
    }
    setState(632);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::EXTEND_START

    || _la == TeradataLenientParser::LINE_EXTEND_START) {
      setState(629);
      extend_statement();
      setState(634);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_column_itemContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_column_itemContext::Lenient_column_itemContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_column_or_ext__annotationContext* TeradataLenientParser::Lenient_column_itemContext::widened_column_or_ext__annotation() {
  return getRuleContext<TeradataLenientParser::Widened_column_or_ext__annotationContext>(0);
}

TeradataLenientParser::Lenient_word_itemContext* TeradataLenientParser::Lenient_column_itemContext::lenient_word_item() {
  return getRuleContext<TeradataLenientParser::Lenient_word_itemContext>(0);
}


size_t TeradataLenientParser::Lenient_column_itemContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_column_item;
}

void TeradataLenientParser::Lenient_column_itemContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_column_item(this);
}

void TeradataLenientParser::Lenient_column_itemContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_column_item(this);
}

TeradataLenientParser::Lenient_column_itemContext* TeradataLenientParser::lenient_column_item() {
  Lenient_column_itemContext *_localctx = _tracker.createInstance<Lenient_column_itemContext>(_ctx, getState());
  enterRule(_localctx, 50, TeradataLenientParser::RuleLenient_column_item);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(637);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START: {
        enterOuterAlt(_localctx, 1);
        setState(635);
        widened_column_or_ext__annotation();
        break;
      }

      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CREATE:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(636);
        lenient_word_item();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_word_itemContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_word_itemContext::Lenient_word_itemContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_table_constraintContext* TeradataLenientParser::Lenient_word_itemContext::lenient_table_constraint() {
  return getRuleContext<TeradataLenientParser::Lenient_table_constraintContext>(0);
}

TeradataLenientParser::Widened_column_or_extContext* TeradataLenientParser::Lenient_word_itemContext::widened_column_or_ext() {
  return getRuleContext<TeradataLenientParser::Widened_column_or_extContext>(0);
}


size_t TeradataLenientParser::Lenient_word_itemContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_word_item;
}

void TeradataLenientParser::Lenient_word_itemContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_word_item(this);
}

void TeradataLenientParser::Lenient_word_itemContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_word_item(this);
}

TeradataLenientParser::Lenient_word_itemContext* TeradataLenientParser::lenient_word_item() {
  Lenient_word_itemContext *_localctx = _tracker.createInstance<Lenient_word_itemContext>(_ctx, getState());
  enterRule(_localctx, 52, TeradataLenientParser::RuleLenient_word_item);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(641);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 41, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(639);
      lenient_table_constraint();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(640);
      widened_column_or_ext();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_or_ext__annotationContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_or_ext__annotationContext::Widened_column_or_ext__annotationContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Extend_statementContext* TeradataLenientParser::Widened_column_or_ext__annotationContext::extend_statement() {
  return getRuleContext<TeradataLenientParser::Extend_statementContext>(0);
}


size_t TeradataLenientParser::Widened_column_or_ext__annotationContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_or_ext__annotation;
}

void TeradataLenientParser::Widened_column_or_ext__annotationContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_or_ext__annotation(this);
}

void TeradataLenientParser::Widened_column_or_ext__annotationContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_or_ext__annotation(this);
}

TeradataLenientParser::Widened_column_or_ext__annotationContext* TeradataLenientParser::widened_column_or_ext__annotation() {
  Widened_column_or_ext__annotationContext *_localctx = _tracker.createInstance<Widened_column_or_ext__annotationContext>(_ctx, getState());
  enterRule(_localctx, 54, TeradataLenientParser::RuleWidened_column_or_ext__annotation);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(643);
    extend_statement();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_or_extContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_or_extContext::Widened_column_or_extContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_columnContext* TeradataLenientParser::Widened_column_or_extContext::widened_column() {
  return getRuleContext<TeradataLenientParser::Widened_columnContext>(0);
}


size_t TeradataLenientParser::Widened_column_or_extContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_or_ext;
}

void TeradataLenientParser::Widened_column_or_extContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_or_ext(this);
}

void TeradataLenientParser::Widened_column_or_extContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_or_ext(this);
}

TeradataLenientParser::Widened_column_or_extContext* TeradataLenientParser::widened_column_or_ext() {
  Widened_column_or_extContext *_localctx = _tracker.createInstance<Widened_column_or_extContext>(_ctx, getState());
  enterRule(_localctx, 56, TeradataLenientParser::RuleWidened_column_or_ext);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(645);
    widened_column();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_table_constraintContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_table_constraintContext::Lenient_table_constraintContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_item_restContext* TeradataLenientParser::Lenient_table_constraintContext::lenient_item_rest() {
  return getRuleContext<TeradataLenientParser::Lenient_item_restContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::LW_CONSTRAINT() {
  return getToken(TeradataLenientParser::LW_CONSTRAINT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::LW_KEY() {
  return getToken(TeradataLenientParser::LW_KEY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::KW_UNIQUE() {
  return getToken(TeradataLenientParser::KW_UNIQUE, 0);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_table_constraintContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::LW_FOREIGN() {
  return getToken(TeradataLenientParser::LW_FOREIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::LW_CHECK() {
  return getToken(TeradataLenientParser::LW_CHECK, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::LW_CURRENT() {
  return getToken(TeradataLenientParser::LW_CURRENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::LW_SEQUENCED() {
  return getToken(TeradataLenientParser::LW_SEQUENCED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::LW_NONSEQUENCED() {
  return getToken(TeradataLenientParser::LW_NONSEQUENCED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::KW_VALIDTIME() {
  return getToken(TeradataLenientParser::KW_VALIDTIME, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_table_constraintContext::KW_TRANSACTIONTIME() {
  return getToken(TeradataLenientParser::KW_TRANSACTIONTIME, 0);
}


size_t TeradataLenientParser::Lenient_table_constraintContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_table_constraint;
}

void TeradataLenientParser::Lenient_table_constraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_table_constraint(this);
}

void TeradataLenientParser::Lenient_table_constraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_table_constraint(this);
}

TeradataLenientParser::Lenient_table_constraintContext* TeradataLenientParser::lenient_table_constraint() {
  Lenient_table_constraintContext *_localctx = _tracker.createInstance<Lenient_table_constraintContext>(_ctx, getState());
  enterRule(_localctx, 58, TeradataLenientParser::RuleLenient_table_constraint);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(658);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::LW_CONSTRAINT: {
        setState(647);
        match(TeradataLenientParser::LW_CONSTRAINT);
        break;
      }

      case TeradataLenientParser::KW_PRIMARY: {
        setState(648);
        match(TeradataLenientParser::KW_PRIMARY);
        setState(649);
        match(TeradataLenientParser::LW_KEY);
        break;
      }

      case TeradataLenientParser::KW_UNIQUE: {
        setState(650);
        match(TeradataLenientParser::KW_UNIQUE);
        setState(651);
        lenient_group();
        break;
      }

      case TeradataLenientParser::LW_FOREIGN: {
        setState(652);
        match(TeradataLenientParser::LW_FOREIGN);
        setState(653);
        match(TeradataLenientParser::LW_KEY);
        break;
      }

      case TeradataLenientParser::LW_CHECK: {
        setState(654);
        match(TeradataLenientParser::LW_CHECK);
        setState(655);
        lenient_group();
        break;
      }

      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_SEQUENCED: {
        setState(656);
        _la = _input->LA(1);
        if (!(((((_la - 183) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 183)) & ((1ULL << (TeradataLenientParser::LW_CURRENT - 183))
          | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 183))
          | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 183)))) != 0))) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        setState(657);
        _la = _input->LA(1);
        if (!(_la == TeradataLenientParser::KW_TRANSACTIONTIME

        || _la == TeradataLenientParser::KW_VALIDTIME)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(660);
    lenient_item_rest();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_item_restContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_item_restContext::Lenient_item_restContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Lenient_groupContext *> TeradataLenientParser::Lenient_item_restContext::lenient_group() {
  return getRuleContexts<TeradataLenientParser::Lenient_groupContext>();
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_item_restContext::lenient_group(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(i);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Lenient_item_restContext::KW_CREATE() {
  return getTokens(TeradataLenientParser::KW_CREATE);
}

tree::TerminalNode* TeradataLenientParser::Lenient_item_restContext::KW_CREATE(size_t i) {
  return getToken(TeradataLenientParser::KW_CREATE, i);
}


size_t TeradataLenientParser::Lenient_item_restContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_item_rest;
}

void TeradataLenientParser::Lenient_item_restContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_item_rest(this);
}

void TeradataLenientParser::Lenient_item_restContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_item_rest(this);
}

TeradataLenientParser::Lenient_item_restContext* TeradataLenientParser::lenient_item_rest() {
  Lenient_item_restContext *_localctx = _tracker.createInstance<Lenient_item_restContext>(_ctx, getState());
  enterRule(_localctx, 60, TeradataLenientParser::RuleLenient_item_rest);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(666);
    _errHandler->sync(this);
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 44, _ctx);
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        setState(664);
        _errHandler->sync(this);
        switch (_input->LA(1)) {
          case TeradataLenientParser::T__3: {
            setState(662);
            lenient_group();
            break;
          }

          case TeradataLenientParser::T__1:
          case TeradataLenientParser::T__5:
          case TeradataLenientParser::KW_AFTER:
          case TeradataLenientParser::KW_ALL:
          case TeradataLenientParser::KW_ALWAYS:
          case TeradataLenientParser::KW_AND:
          case TeradataLenientParser::KW_AS:
          case TeradataLenientParser::KW_AUTO:
          case TeradataLenientParser::KW_AUTOTEMP:
          case TeradataLenientParser::KW_BEFORE:
          case TeradataLenientParser::KW_BIGINT:
          case TeradataLenientParser::KW_BINARY:
          case TeradataLenientParser::KW_BLOB:
          case TeradataLenientParser::KW_BLOCKCOMPRESSION:
          case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
          case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
          case TeradataLenientParser::KW_BSON:
          case TeradataLenientParser::KW_BY:
          case TeradataLenientParser::KW_BYTE:
          case TeradataLenientParser::KW_BYTEINT:
          case TeradataLenientParser::KW_BYTES:
          case TeradataLenientParser::KW_CASE_N:
          case TeradataLenientParser::KW_CASESPECIFIC:
          case TeradataLenientParser::KW_CHAR:
          case TeradataLenientParser::KW_CHARACTER:
          case TeradataLenientParser::KW_CHECKSUM:
          case TeradataLenientParser::KW_CLOB:
          case TeradataLenientParser::KW_COLLECT:
          case TeradataLenientParser::KW_COLOCATE:
          case TeradataLenientParser::KW_COLUMN:
          case TeradataLenientParser::KW_COMMENT:
          case TeradataLenientParser::KW_COMMIT:
          case TeradataLenientParser::KW_COMPRESS:
          case TeradataLenientParser::KW_CONCURRENT:
          case TeradataLenientParser::KW_CS:
          case TeradataLenientParser::KW_DATABASE:
          case TeradataLenientParser::KW_DATABLOCKSIZE:
          case TeradataLenientParser::KW_DATE:
          case TeradataLenientParser::KW_DAY:
          case TeradataLenientParser::KW_DEC:
          case TeradataLenientParser::KW_DECIMAL:
          case TeradataLenientParser::KW_DEFAULT:
          case TeradataLenientParser::KW_DELETE:
          case TeradataLenientParser::KW_DOUBLE:
          case TeradataLenientParser::KW_DUAL:
          case TeradataLenientParser::KW_ELZS_H:
          case TeradataLenientParser::KW_FALLBACK:
          case TeradataLenientParser::KW_FALSE:
          case TeradataLenientParser::KW_FLOAT:
          case TeradataLenientParser::KW_FOR:
          case TeradataLenientParser::KW_FORMAT:
          case TeradataLenientParser::KW_FREESPACE:
          case TeradataLenientParser::KW_GLOBAL:
          case TeradataLenientParser::KW_GRAPHIC:
          case TeradataLenientParser::KW_HASH:
          case TeradataLenientParser::KW_HOUR:
          case TeradataLenientParser::KW_IDENTITY:
          case TeradataLenientParser::KW_INDEX:
          case TeradataLenientParser::KW_INLINE:
          case TeradataLenientParser::KW_INSERT:
          case TeradataLenientParser::KW_INT:
          case TeradataLenientParser::KW_INTEGER:
          case TeradataLenientParser::KW_INTERVAL:
          case TeradataLenientParser::KW_IS:
          case TeradataLenientParser::KW_ISOLATED:
          case TeradataLenientParser::KW_JOURNAL:
          case TeradataLenientParser::KW_JSON:
          case TeradataLenientParser::KW_KANJI1:
          case TeradataLenientParser::KW_KANJISJIS:
          case TeradataLenientParser::KW_KBYTES:
          case TeradataLenientParser::KW_KILOBYTES:
          case TeradataLenientParser::KW_LARGE:
          case TeradataLenientParser::KW_LATIN:
          case TeradataLenientParser::KW_LENGTH:
          case TeradataLenientParser::KW_LOAD:
          case TeradataLenientParser::KW_LOADING:
          case TeradataLenientParser::KW_LOCAL:
          case TeradataLenientParser::KW_LOG:
          case TeradataLenientParser::KW_LONG:
          case TeradataLenientParser::KW_MANUAL:
          case TeradataLenientParser::KW_MAP:
          case TeradataLenientParser::KW_MAXIMUM:
          case TeradataLenientParser::KW_MAXVALUELENGTH:
          case TeradataLenientParser::KW_MERGEBLOCKRATIO:
          case TeradataLenientParser::KW_MINIMUM:
          case TeradataLenientParser::KW_MINUTE:
          case TeradataLenientParser::KW_MONTH:
          case TeradataLenientParser::KW_MULTISET:
          case TeradataLenientParser::KW_NAMED:
          case TeradataLenientParser::KW_NEVER:
          case TeradataLenientParser::KW_NO:
          case TeradataLenientParser::KW_NONE:
          case TeradataLenientParser::KW_NONTEMPORAL:
          case TeradataLenientParser::KW_NOT:
          case TeradataLenientParser::KW_NULL:
          case TeradataLenientParser::KW_NUMBER:
          case TeradataLenientParser::KW_NUMERIC:
          case TeradataLenientParser::KW_OBJECT:
          case TeradataLenientParser::KW_OFF:
          case TeradataLenientParser::KW_ON:
          case TeradataLenientParser::KW_OR:
          case TeradataLenientParser::KW_ORDER:
          case TeradataLenientParser::KW_PARTITION:
          case TeradataLenientParser::KW_PERCENT:
          case TeradataLenientParser::KW_PERIOD:
          case TeradataLenientParser::KW_PRECISION:
          case TeradataLenientParser::KW_PRESERVE:
          case TeradataLenientParser::KW_PRIMARY:
          case TeradataLenientParser::KW_PROTECTION:
          case TeradataLenientParser::KW_RANGE_N:
          case TeradataLenientParser::KW_REAL:
          case TeradataLenientParser::KW_ROWS:
          case TeradataLenientParser::KW_SAMPLE:
          case TeradataLenientParser::KW_SYSUDTLIB:
          case TeradataLenientParser::KW_SECOND:
          case TeradataLenientParser::KW_SET:
          case TeradataLenientParser::KW_SMALLINT:
          case TeradataLenientParser::KW_STATISTICS:
          case TeradataLenientParser::KW_STATS:
          case TeradataLenientParser::KW_STORAGE:
          case TeradataLenientParser::KW_SUMMARY:
          case TeradataLenientParser::KW_TABLE:
          case TeradataLenientParser::KW_TEMPORARY:
          case TeradataLenientParser::KW_TIME:
          case TeradataLenientParser::KW_TIMESTAMP:
          case TeradataLenientParser::KW_TITLE:
          case TeradataLenientParser::KW_TO:
          case TeradataLenientParser::KW_TRANSACTIONTIME:
          case TeradataLenientParser::KW_TRUE:
          case TeradataLenientParser::KW_UBJSON:
          case TeradataLenientParser::KW_UC:
          case TeradataLenientParser::KW_UESCAPE:
          case TeradataLenientParser::KW_UNICODE:
          case TeradataLenientParser::KW_UNIQUE:
          case TeradataLenientParser::KW_UPPERCASE:
          case TeradataLenientParser::KW_USING:
          case TeradataLenientParser::KW_VALIDTIME:
          case TeradataLenientParser::KW_VALUES:
          case TeradataLenientParser::KW_VARBYTE:
          case TeradataLenientParser::KW_VARCHAR:
          case TeradataLenientParser::KW_VARGRAPHIC:
          case TeradataLenientParser::KW_VARYING:
          case TeradataLenientParser::KW_VOLATILE:
          case TeradataLenientParser::KW_WITH:
          case TeradataLenientParser::KW_YEAR:
          case TeradataLenientParser::KW_ZLIB:
          case TeradataLenientParser::KW_ZONE:
          case TeradataLenientParser::PIPE:
          case TeradataLenientParser::AMPERSAND:
          case TeradataLenientParser::IDENTIFIER:
          case TeradataLenientParser::LEX_STRING:
          case TeradataLenientParser::UNSIGNED_INT:
          case TeradataLenientParser::INT:
          case TeradataLenientParser::FLOAT:
          case TeradataLenientParser::DIGIT:
          case TeradataLenientParser::LESS:
          case TeradataLenientParser::GREATER:
          case TeradataLenientParser::EQUALS:
          case TeradataLenientParser::EXTEND_START:
          case TeradataLenientParser::LINE_EXTEND_START:
          case TeradataLenientParser::EXTEND_END:
          case TeradataLenientParser::LINE_COMMENT:
          case TeradataLenientParser::C_LIKE_COMMENT:
          case TeradataLenientParser::EMPTY_COMMENT:
          case TeradataLenientParser::SIGN:
          case TeradataLenientParser::EXTEND_IDENTIFIER:
          case TeradataLenientParser::EOL:
          case TeradataLenientParser::WS:
          case TeradataLenientParser::LENIENT_OTHER:
          case TeradataLenientParser::LENIENT_SUFFIX:
          case TeradataLenientParser::LENIENT_EXP_MARK:
          case TeradataLenientParser::LENIENT_EXP:
          case TeradataLenientParser::LENIENT_STAR:
          case TeradataLenientParser::LW_AMP:
          case TeradataLenientParser::LW_BETWEEN:
          case TeradataLenientParser::LW_CHECK:
          case TeradataLenientParser::LW_CONSTRAINT:
          case TeradataLenientParser::LW_CURRENT:
          case TeradataLenientParser::LW_DECOMPRESS:
          case TeradataLenientParser::LW_ERROR:
          case TeradataLenientParser::LW_FOREIGN:
          case TeradataLenientParser::LW_GENERATED:
          case TeradataLenientParser::LW_KEY:
          case TeradataLenientParser::LW_NONSEQUENCED:
          case TeradataLenientParser::LW_OPTION:
          case TeradataLenientParser::LW_QUEUE:
          case TeradataLenientParser::LW_REFERENCES:
          case TeradataLenientParser::LW_ROW:
          case TeradataLenientParser::LW_SCHEMA:
          case TeradataLenientParser::LW_SEQUENCED:
          case TeradataLenientParser::LW_EXISTS:
          case TeradataLenientParser::LW_IF:
          case TeradataLenientParser::LW_REPLACE: {
            setState(663);
            _la = _input->LA(1);
            if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
              ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
              | (1ULL << TeradataLenientParser::T__2)
              | (1ULL << TeradataLenientParser::T__3)
              | (1ULL << TeradataLenientParser::T__4)
              | (1ULL << TeradataLenientParser::KW_CREATE))) != 0))) {
            _errHandler->recoverInline(this);
            }
            else {
              _errHandler->reportMatch(this);
              consume();
            }
            break;
          }

        default:
          throw NoViableAltException(this);
        } 
      }
      setState(668);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 44, _ctx);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_columnContext ------------------------------------------------------------------

TeradataLenientParser::Widened_columnContext::Widened_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Derived_columnContext* TeradataLenientParser::Widened_columnContext::derived_column() {
  return getRuleContext<TeradataLenientParser::Derived_columnContext>(0);
}

TeradataLenientParser::Widened_derived_columnContext* TeradataLenientParser::Widened_columnContext::widened_derived_column() {
  return getRuleContext<TeradataLenientParser::Widened_derived_columnContext>(0);
}

TeradataLenientParser::Widened_regular_columnContext* TeradataLenientParser::Widened_columnContext::widened_regular_column() {
  return getRuleContext<TeradataLenientParser::Widened_regular_columnContext>(0);
}


size_t TeradataLenientParser::Widened_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column;
}

void TeradataLenientParser::Widened_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column(this);
}

void TeradataLenientParser::Widened_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column(this);
}

TeradataLenientParser::Widened_columnContext* TeradataLenientParser::widened_column() {
  Widened_columnContext *_localctx = _tracker.createInstance<Widened_columnContext>(_ctx, getState());
  enterRule(_localctx, 62, TeradataLenientParser::RuleWidened_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(672);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 45, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(669);
      derived_column();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(670);
      widened_derived_column();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(671);
      widened_regular_column();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_derived_columnContext ------------------------------------------------------------------

TeradataLenientParser::Widened_derived_columnContext::Widened_derived_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_derived_columnContext::KW_PERIOD() {
  return getToken(TeradataLenientParser::KW_PERIOD, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_derived_columnContext::KW_FOR() {
  return getToken(TeradataLenientParser::KW_FOR, 0);
}

TeradataLenientParser::Widened_column_nameContext* TeradataLenientParser::Widened_derived_columnContext::widened_column_name() {
  return getRuleContext<TeradataLenientParser::Widened_column_nameContext>(0);
}

TeradataLenientParser::Widened_period_fromContext* TeradataLenientParser::Widened_derived_columnContext::widened_period_from() {
  return getRuleContext<TeradataLenientParser::Widened_period_fromContext>(0);
}

TeradataLenientParser::Widened_period_toContext* TeradataLenientParser::Widened_derived_columnContext::widened_period_to() {
  return getRuleContext<TeradataLenientParser::Widened_period_toContext>(0);
}

TeradataLenientParser::Lenient_item_restContext* TeradataLenientParser::Widened_derived_columnContext::lenient_item_rest() {
  return getRuleContext<TeradataLenientParser::Lenient_item_restContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_derived_columnContext::KW_AS() {
  return getToken(TeradataLenientParser::KW_AS, 0);
}

TeradataLenientParser::Derived_transactiontimeContext* TeradataLenientParser::Widened_derived_columnContext::derived_transactiontime() {
  return getRuleContext<TeradataLenientParser::Derived_transactiontimeContext>(0);
}

TeradataLenientParser::Derived_validtimeContext* TeradataLenientParser::Widened_derived_columnContext::derived_validtime() {
  return getRuleContext<TeradataLenientParser::Derived_validtimeContext>(0);
}


size_t TeradataLenientParser::Widened_derived_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_derived_column;
}

void TeradataLenientParser::Widened_derived_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_derived_column(this);
}

void TeradataLenientParser::Widened_derived_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_derived_column(this);
}

TeradataLenientParser::Widened_derived_columnContext* TeradataLenientParser::widened_derived_column() {
  Widened_derived_columnContext *_localctx = _tracker.createInstance<Widened_derived_columnContext>(_ctx, getState());
  enterRule(_localctx, 64, TeradataLenientParser::RuleWidened_derived_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(674);
    match(TeradataLenientParser::KW_PERIOD);
    setState(675);
    match(TeradataLenientParser::KW_FOR);
    setState(676);
    widened_column_name();
    setState(677);
    match(TeradataLenientParser::T__3);
    setState(678);
    widened_period_from();
    setState(679);
    match(TeradataLenientParser::T__2);
    setState(680);
    widened_period_to();
    setState(681);
    match(TeradataLenientParser::T__4);
    setState(687);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 47, _ctx)) {
    case 1: {
      setState(682);
      match(TeradataLenientParser::KW_AS);
      setState(685);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_TRANSACTIONTIME: {
          setState(683);
          derived_transactiontime();
          break;
        }

        case TeradataLenientParser::KW_VALIDTIME: {
          setState(684);
          derived_validtime();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      break;
    }

    }
    setState(689);
    lenient_item_rest();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_nameContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_nameContext::Widened_column_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_column_nameContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Widened_column_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_name;
}

void TeradataLenientParser::Widened_column_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_name(this);
}

void TeradataLenientParser::Widened_column_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_name(this);
}

TeradataLenientParser::Widened_column_nameContext* TeradataLenientParser::widened_column_name() {
  Widened_column_nameContext *_localctx = _tracker.createInstance<Widened_column_nameContext>(_ctx, getState());
  enterRule(_localctx, 66, TeradataLenientParser::RuleWidened_column_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(691);
    lenient_word();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_period_fromContext ------------------------------------------------------------------

TeradataLenientParser::Widened_period_fromContext::Widened_period_fromContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_period_fromContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Widened_period_fromContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_period_from;
}

void TeradataLenientParser::Widened_period_fromContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_period_from(this);
}

void TeradataLenientParser::Widened_period_fromContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_period_from(this);
}

TeradataLenientParser::Widened_period_fromContext* TeradataLenientParser::widened_period_from() {
  Widened_period_fromContext *_localctx = _tracker.createInstance<Widened_period_fromContext>(_ctx, getState());
  enterRule(_localctx, 68, TeradataLenientParser::RuleWidened_period_from);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(693);
    lenient_word();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_period_toContext ------------------------------------------------------------------

TeradataLenientParser::Widened_period_toContext::Widened_period_toContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_period_toContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Widened_period_toContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_period_to;
}

void TeradataLenientParser::Widened_period_toContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_period_to(this);
}

void TeradataLenientParser::Widened_period_toContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_period_to(this);
}

TeradataLenientParser::Widened_period_toContext* TeradataLenientParser::widened_period_to() {
  Widened_period_toContext *_localctx = _tracker.createInstance<Widened_period_toContext>(_ctx, getState());
  enterRule(_localctx, 70, TeradataLenientParser::RuleWidened_period_to);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(695);
    lenient_word();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_regular_columnContext ------------------------------------------------------------------

TeradataLenientParser::Widened_regular_columnContext::Widened_regular_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_column_name__not_periodContext* TeradataLenientParser::Widened_regular_columnContext::widened_column_name__not_period() {
  return getRuleContext<TeradataLenientParser::Widened_column_name__not_periodContext>(0);
}

TeradataLenientParser::Lenient_data_typeContext* TeradataLenientParser::Widened_regular_columnContext::lenient_data_type() {
  return getRuleContext<TeradataLenientParser::Lenient_data_typeContext>(0);
}

TeradataLenientParser::Widened_column_attributesContext* TeradataLenientParser::Widened_regular_columnContext::widened_column_attributes() {
  return getRuleContext<TeradataLenientParser::Widened_column_attributesContext>(0);
}

TeradataLenientParser::Widened_column_name__periodContext* TeradataLenientParser::Widened_regular_columnContext::widened_column_name__period() {
  return getRuleContext<TeradataLenientParser::Widened_column_name__periodContext>(0);
}

TeradataLenientParser::Lenient_data_type_not_forContext* TeradataLenientParser::Widened_regular_columnContext::lenient_data_type_not_for() {
  return getRuleContext<TeradataLenientParser::Lenient_data_type_not_forContext>(0);
}


size_t TeradataLenientParser::Widened_regular_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_regular_column;
}

void TeradataLenientParser::Widened_regular_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_regular_column(this);
}

void TeradataLenientParser::Widened_regular_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_regular_column(this);
}

TeradataLenientParser::Widened_regular_columnContext* TeradataLenientParser::widened_regular_column() {
  Widened_regular_columnContext *_localctx = _tracker.createInstance<Widened_regular_columnContext>(_ctx, getState());
  enterRule(_localctx, 72, TeradataLenientParser::RuleWidened_regular_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(705);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CREATE:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 1);
        setState(697);
        widened_column_name__not_period();
        setState(698);
        lenient_data_type();
        setState(699);
        widened_column_attributes();
        break;
      }

      case TeradataLenientParser::KW_PERIOD: {
        enterOuterAlt(_localctx, 2);
        setState(701);
        widened_column_name__period();
        setState(702);
        lenient_data_type_not_for();
        setState(703);
        widened_column_attributes();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_name__not_periodContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_name__not_periodContext::Widened_column_name__not_periodContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__not_periodContext::KW_PERIOD() {
  return getToken(TeradataLenientParser::KW_PERIOD, 0);
}


size_t TeradataLenientParser::Widened_column_name__not_periodContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_name__not_period;
}

void TeradataLenientParser::Widened_column_name__not_periodContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_name__not_period(this);
}

void TeradataLenientParser::Widened_column_name__not_periodContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_name__not_period(this);
}

TeradataLenientParser::Widened_column_name__not_periodContext* TeradataLenientParser::widened_column_name__not_period() {
  Widened_column_name__not_periodContext *_localctx = _tracker.createInstance<Widened_column_name__not_periodContext>(_ctx, getState());
  enterRule(_localctx, 74, TeradataLenientParser::RuleWidened_column_name__not_period);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(707);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 110) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 110)) & ((1ULL << (TeradataLenientParser::KW_PERIOD - 110))
      | (1ULL << (TeradataLenientParser::PIPE - 110))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 110))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 110))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 110))
      | (1ULL << (TeradataLenientParser::INT - 110))
      | (1ULL << (TeradataLenientParser::FLOAT - 110))
      | (1ULL << (TeradataLenientParser::DIGIT - 110))
      | (1ULL << (TeradataLenientParser::LESS - 110))
      | (1ULL << (TeradataLenientParser::GREATER - 110))
      | (1ULL << (TeradataLenientParser::EQUALS - 110))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 110))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 110))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 110))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 110))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 110))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 110))
      | (1ULL << (TeradataLenientParser::SIGN - 110))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 110))
      | (1ULL << (TeradataLenientParser::EOL - 110))
      | (1ULL << (TeradataLenientParser::WS - 110)))) != 0) || _la == TeradataLenientParser::LENIENT_OTHER

    || _la == TeradataLenientParser::LENIENT_STAR)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_name__periodContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_name__periodContext::Widened_column_name__periodContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_column_name__periodContext::KW_PERIOD() {
  return getToken(TeradataLenientParser::KW_PERIOD, 0);
}


size_t TeradataLenientParser::Widened_column_name__periodContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_name__period;
}

void TeradataLenientParser::Widened_column_name__periodContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_name__period(this);
}

void TeradataLenientParser::Widened_column_name__periodContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_name__period(this);
}

TeradataLenientParser::Widened_column_name__periodContext* TeradataLenientParser::widened_column_name__period() {
  Widened_column_name__periodContext *_localctx = _tracker.createInstance<Widened_column_name__periodContext>(_ctx, getState());
  enterRule(_localctx, 76, TeradataLenientParser::RuleWidened_column_name__period);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(709);
    match(TeradataLenientParser::KW_PERIOD);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_data_typeContext::Lenient_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Data_typeContext* TeradataLenientParser::Lenient_data_typeContext::data_type() {
  return getRuleContext<TeradataLenientParser::Data_typeContext>(0);
}

TeradataLenientParser::Widened_data_typeContext* TeradataLenientParser::Lenient_data_typeContext::widened_data_type() {
  return getRuleContext<TeradataLenientParser::Widened_data_typeContext>(0);
}


size_t TeradataLenientParser::Lenient_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_data_type;
}

void TeradataLenientParser::Lenient_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_data_type(this);
}

void TeradataLenientParser::Lenient_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_data_type(this);
}

TeradataLenientParser::Lenient_data_typeContext* TeradataLenientParser::lenient_data_type() {
  Lenient_data_typeContext *_localctx = _tracker.createInstance<Lenient_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 78, TeradataLenientParser::RuleLenient_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(713);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 49, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(711);
      data_type();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(712);
      widened_data_type();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Widened_data_typeContext::Widened_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_clob_data_typeContext* TeradataLenientParser::Widened_data_typeContext::widened_clob_data_type() {
  return getRuleContext<TeradataLenientParser::Widened_clob_data_typeContext>(0);
}

TeradataLenientParser::Widened_character_data_typeContext* TeradataLenientParser::Widened_data_typeContext::widened_character_data_type() {
  return getRuleContext<TeradataLenientParser::Widened_character_data_typeContext>(0);
}

TeradataLenientParser::Widened_json_data_typeContext* TeradataLenientParser::Widened_data_typeContext::widened_json_data_type() {
  return getRuleContext<TeradataLenientParser::Widened_json_data_typeContext>(0);
}

TeradataLenientParser::Widened_data_type_simpleContext* TeradataLenientParser::Widened_data_typeContext::widened_data_type_simple() {
  return getRuleContext<TeradataLenientParser::Widened_data_type_simpleContext>(0);
}


size_t TeradataLenientParser::Widened_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_data_type;
}

void TeradataLenientParser::Widened_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_data_type(this);
}

void TeradataLenientParser::Widened_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_data_type(this);
}

TeradataLenientParser::Widened_data_typeContext* TeradataLenientParser::widened_data_type() {
  Widened_data_typeContext *_localctx = _tracker.createInstance<Widened_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 80, TeradataLenientParser::RuleWidened_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(719);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 50, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(715);
      widened_clob_data_type();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(716);
      widened_character_data_type();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(717);
      widened_json_data_type();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(718);
      widened_data_type_simple();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_data_type_not_forContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_data_type_not_forContext::Lenient_data_type_not_forContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Data_typeContext* TeradataLenientParser::Lenient_data_type_not_forContext::data_type() {
  return getRuleContext<TeradataLenientParser::Data_typeContext>(0);
}

TeradataLenientParser::Widened_data_type__not_forContext* TeradataLenientParser::Lenient_data_type_not_forContext::widened_data_type__not_for() {
  return getRuleContext<TeradataLenientParser::Widened_data_type__not_forContext>(0);
}


size_t TeradataLenientParser::Lenient_data_type_not_forContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_data_type_not_for;
}

void TeradataLenientParser::Lenient_data_type_not_forContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_data_type_not_for(this);
}

void TeradataLenientParser::Lenient_data_type_not_forContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_data_type_not_for(this);
}

TeradataLenientParser::Lenient_data_type_not_forContext* TeradataLenientParser::lenient_data_type_not_for() {
  Lenient_data_type_not_forContext *_localctx = _tracker.createInstance<Lenient_data_type_not_forContext>(_ctx, getState());
  enterRule(_localctx, 82, TeradataLenientParser::RuleLenient_data_type_not_for);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(723);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 51, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(721);
      data_type();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(722);
      widened_data_type__not_for();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_data_type__not_forContext ------------------------------------------------------------------

TeradataLenientParser::Widened_data_type__not_forContext::Widened_data_type__not_forContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_clob_data_typeContext* TeradataLenientParser::Widened_data_type__not_forContext::widened_clob_data_type() {
  return getRuleContext<TeradataLenientParser::Widened_clob_data_typeContext>(0);
}

TeradataLenientParser::Widened_character_data_typeContext* TeradataLenientParser::Widened_data_type__not_forContext::widened_character_data_type() {
  return getRuleContext<TeradataLenientParser::Widened_character_data_typeContext>(0);
}

TeradataLenientParser::Widened_json_data_typeContext* TeradataLenientParser::Widened_data_type__not_forContext::widened_json_data_type() {
  return getRuleContext<TeradataLenientParser::Widened_json_data_typeContext>(0);
}

TeradataLenientParser::Widened_data_type_simple__not_forContext* TeradataLenientParser::Widened_data_type__not_forContext::widened_data_type_simple__not_for() {
  return getRuleContext<TeradataLenientParser::Widened_data_type_simple__not_forContext>(0);
}


size_t TeradataLenientParser::Widened_data_type__not_forContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_data_type__not_for;
}

void TeradataLenientParser::Widened_data_type__not_forContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_data_type__not_for(this);
}

void TeradataLenientParser::Widened_data_type__not_forContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_data_type__not_for(this);
}

TeradataLenientParser::Widened_data_type__not_forContext* TeradataLenientParser::widened_data_type__not_for() {
  Widened_data_type__not_forContext *_localctx = _tracker.createInstance<Widened_data_type__not_forContext>(_ctx, getState());
  enterRule(_localctx, 84, TeradataLenientParser::RuleWidened_data_type__not_for);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(729);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 52, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(725);
      widened_clob_data_type();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(726);
      widened_character_data_type();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(727);
      widened_json_data_type();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(728);
      widened_data_type_simple__not_for();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_data_type_simple__not_forContext ------------------------------------------------------------------

TeradataLenientParser::Widened_data_type_simple__not_forContext::Widened_data_type_simple__not_forContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_type_restContext* TeradataLenientParser::Widened_data_type_simple__not_forContext::lenient_type_rest() {
  return getRuleContext<TeradataLenientParser::Lenient_type_restContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_data_type_simple__not_forContext::KW_FOR() {
  return getToken(TeradataLenientParser::KW_FOR, 0);
}


size_t TeradataLenientParser::Widened_data_type_simple__not_forContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_data_type_simple__not_for;
}

void TeradataLenientParser::Widened_data_type_simple__not_forContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_data_type_simple__not_for(this);
}

void TeradataLenientParser::Widened_data_type_simple__not_forContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_data_type_simple__not_for(this);
}

TeradataLenientParser::Widened_data_type_simple__not_forContext* TeradataLenientParser::widened_data_type_simple__not_for() {
  Widened_data_type_simple__not_forContext *_localctx = _tracker.createInstance<Widened_data_type_simple__not_forContext>(_ctx, getState());
  enterRule(_localctx, 86, TeradataLenientParser::RuleWidened_data_type_simple__not_for);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(731);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5)
      | (1ULL << TeradataLenientParser::KW_FOR))) != 0) || ((((_la - 153) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 153))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 153))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 153))
      | (1ULL << (TeradataLenientParser::INT - 153))
      | (1ULL << (TeradataLenientParser::FLOAT - 153))
      | (1ULL << (TeradataLenientParser::DIGIT - 153))
      | (1ULL << (TeradataLenientParser::LESS - 153))
      | (1ULL << (TeradataLenientParser::GREATER - 153))
      | (1ULL << (TeradataLenientParser::EQUALS - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 153))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::SIGN - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 153))
      | (1ULL << (TeradataLenientParser::EOL - 153))
      | (1ULL << (TeradataLenientParser::WS - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(732);
    lenient_type_rest();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_clob_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Widened_clob_data_typeContext::Widened_clob_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_clob_data_type_baseContext* TeradataLenientParser::Widened_clob_data_typeContext::widened_clob_data_type_base() {
  return getRuleContext<TeradataLenientParser::Widened_clob_data_type_baseContext>(0);
}


size_t TeradataLenientParser::Widened_clob_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_clob_data_type;
}

void TeradataLenientParser::Widened_clob_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_clob_data_type(this);
}

void TeradataLenientParser::Widened_clob_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_clob_data_type(this);
}

TeradataLenientParser::Widened_clob_data_typeContext* TeradataLenientParser::widened_clob_data_type() {
  Widened_clob_data_typeContext *_localctx = _tracker.createInstance<Widened_clob_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 88, TeradataLenientParser::RuleWidened_clob_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(734);
    widened_clob_data_type_base();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_clob_data_type_baseContext ------------------------------------------------------------------

TeradataLenientParser::Widened_clob_data_type_baseContext::Widened_clob_data_type_baseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_type_restContext* TeradataLenientParser::Widened_clob_data_type_baseContext::lenient_type_rest() {
  return getRuleContext<TeradataLenientParser::Lenient_type_restContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_clob_data_type_baseContext::KW_CLOB() {
  return getToken(TeradataLenientParser::KW_CLOB, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_clob_data_type_baseContext::KW_CHARACTER() {
  return getToken(TeradataLenientParser::KW_CHARACTER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_clob_data_type_baseContext::KW_LARGE() {
  return getToken(TeradataLenientParser::KW_LARGE, 0);
}


size_t TeradataLenientParser::Widened_clob_data_type_baseContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_clob_data_type_base;
}

void TeradataLenientParser::Widened_clob_data_type_baseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_clob_data_type_base(this);
}

void TeradataLenientParser::Widened_clob_data_type_baseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_clob_data_type_base(this);
}

TeradataLenientParser::Widened_clob_data_type_baseContext* TeradataLenientParser::widened_clob_data_type_base() {
  Widened_clob_data_type_baseContext *_localctx = _tracker.createInstance<Widened_clob_data_type_baseContext>(_ctx, getState());
  enterRule(_localctx, 90, TeradataLenientParser::RuleWidened_clob_data_type_base);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(739);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_CLOB: {
        setState(736);
        match(TeradataLenientParser::KW_CLOB);
        break;
      }

      case TeradataLenientParser::KW_CHARACTER: {
        setState(737);
        match(TeradataLenientParser::KW_CHARACTER);
        setState(738);
        match(TeradataLenientParser::KW_LARGE);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(741);
    lenient_type_rest();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_character_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Widened_character_data_typeContext::Widened_character_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_character_data_type_baseContext* TeradataLenientParser::Widened_character_data_typeContext::widened_character_data_type_base() {
  return getRuleContext<TeradataLenientParser::Widened_character_data_type_baseContext>(0);
}


size_t TeradataLenientParser::Widened_character_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_character_data_type;
}

void TeradataLenientParser::Widened_character_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_character_data_type(this);
}

void TeradataLenientParser::Widened_character_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_character_data_type(this);
}

TeradataLenientParser::Widened_character_data_typeContext* TeradataLenientParser::widened_character_data_type() {
  Widened_character_data_typeContext *_localctx = _tracker.createInstance<Widened_character_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 92, TeradataLenientParser::RuleWidened_character_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(743);
    widened_character_data_type_base();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_character_data_type_baseContext ------------------------------------------------------------------

TeradataLenientParser::Widened_character_data_type_baseContext::Widened_character_data_type_baseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_type_restContext* TeradataLenientParser::Widened_character_data_type_baseContext::lenient_type_rest() {
  return getRuleContext<TeradataLenientParser::Lenient_type_restContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_data_type_baseContext::KW_CHAR() {
  return getToken(TeradataLenientParser::KW_CHAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_data_type_baseContext::KW_CHARACTER() {
  return getToken(TeradataLenientParser::KW_CHARACTER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_data_type_baseContext::KW_VARCHAR() {
  return getToken(TeradataLenientParser::KW_VARCHAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_data_type_baseContext::KW_VARGRAPHIC() {
  return getToken(TeradataLenientParser::KW_VARGRAPHIC, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_data_type_baseContext::KW_LONG() {
  return getToken(TeradataLenientParser::KW_LONG, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_data_type_baseContext::KW_GRAPHIC() {
  return getToken(TeradataLenientParser::KW_GRAPHIC, 0);
}


size_t TeradataLenientParser::Widened_character_data_type_baseContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_character_data_type_base;
}

void TeradataLenientParser::Widened_character_data_type_baseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_character_data_type_base(this);
}

void TeradataLenientParser::Widened_character_data_type_baseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_character_data_type_base(this);
}

TeradataLenientParser::Widened_character_data_type_baseContext* TeradataLenientParser::widened_character_data_type_base() {
  Widened_character_data_type_baseContext *_localctx = _tracker.createInstance<Widened_character_data_type_baseContext>(_ctx, getState());
  enterRule(_localctx, 94, TeradataLenientParser::RuleWidened_character_data_type_base);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(745);
    _la = _input->LA(1);
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::KW_CHAR)
      | (1ULL << TeradataLenientParser::KW_CHARACTER)
      | (1ULL << TeradataLenientParser::KW_GRAPHIC))) != 0) || ((((_la - 84) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 84)) & ((1ULL << (TeradataLenientParser::KW_LONG - 84))
      | (1ULL << (TeradataLenientParser::KW_VARCHAR - 84))
      | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 84)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(746);
    lenient_type_rest();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_json_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Widened_json_data_typeContext::Widened_json_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_json_data_typeContext::KW_JSON() {
  return getToken(TeradataLenientParser::KW_JSON, 0);
}

TeradataLenientParser::Lenient_type_restContext* TeradataLenientParser::Widened_json_data_typeContext::lenient_type_rest() {
  return getRuleContext<TeradataLenientParser::Lenient_type_restContext>(0);
}


size_t TeradataLenientParser::Widened_json_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_json_data_type;
}

void TeradataLenientParser::Widened_json_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_json_data_type(this);
}

void TeradataLenientParser::Widened_json_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_json_data_type(this);
}

TeradataLenientParser::Widened_json_data_typeContext* TeradataLenientParser::widened_json_data_type() {
  Widened_json_data_typeContext *_localctx = _tracker.createInstance<Widened_json_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 96, TeradataLenientParser::RuleWidened_json_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(748);
    match(TeradataLenientParser::KW_JSON);
    setState(749);
    lenient_type_rest();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_data_type_simpleContext ------------------------------------------------------------------

TeradataLenientParser::Widened_data_type_simpleContext::Widened_data_type_simpleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_data_type_simpleContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}

TeradataLenientParser::Lenient_type_restContext* TeradataLenientParser::Widened_data_type_simpleContext::lenient_type_rest() {
  return getRuleContext<TeradataLenientParser::Lenient_type_restContext>(0);
}


size_t TeradataLenientParser::Widened_data_type_simpleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_data_type_simple;
}

void TeradataLenientParser::Widened_data_type_simpleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_data_type_simple(this);
}

void TeradataLenientParser::Widened_data_type_simpleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_data_type_simple(this);
}

TeradataLenientParser::Widened_data_type_simpleContext* TeradataLenientParser::widened_data_type_simple() {
  Widened_data_type_simpleContext *_localctx = _tracker.createInstance<Widened_data_type_simpleContext>(_ctx, getState());
  enterRule(_localctx, 98, TeradataLenientParser::RuleWidened_data_type_simple);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(751);
    lenient_word();
    setState(752);
    lenient_type_rest();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_type_restContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_type_restContext::Lenient_type_restContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Lenient_type_restContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}

std::vector<TeradataLenientParser::Lenient_type_partContext *> TeradataLenientParser::Lenient_type_restContext::lenient_type_part() {
  return getRuleContexts<TeradataLenientParser::Lenient_type_partContext>();
}

TeradataLenientParser::Lenient_type_partContext* TeradataLenientParser::Lenient_type_restContext::lenient_type_part(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_type_partContext>(i);
}

TeradataLenientParser::Lenient_first_scaleContext* TeradataLenientParser::Lenient_type_restContext::lenient_first_scale() {
  return getRuleContext<TeradataLenientParser::Lenient_first_scaleContext>(0);
}

std::vector<TeradataLenientParser::Lenient_type_part_after_scaleContext *> TeradataLenientParser::Lenient_type_restContext::lenient_type_part_after_scale() {
  return getRuleContexts<TeradataLenientParser::Lenient_type_part_after_scaleContext>();
}

TeradataLenientParser::Lenient_type_part_after_scaleContext* TeradataLenientParser::Lenient_type_restContext::lenient_type_part_after_scale(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_type_part_after_scaleContext>(i);
}


size_t TeradataLenientParser::Lenient_type_restContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_type_rest;
}

void TeradataLenientParser::Lenient_type_restContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_type_rest(this);
}

void TeradataLenientParser::Lenient_type_restContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_type_rest(this);
}

TeradataLenientParser::Lenient_type_restContext* TeradataLenientParser::lenient_type_rest() {
  Lenient_type_restContext *_localctx = _tracker.createInstance<Lenient_type_restContext>(_ctx, getState());
  enterRule(_localctx, 100, TeradataLenientParser::RuleLenient_type_rest);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(756);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__1) {
      setState(754);
      match(TeradataLenientParser::T__1);
      setState(755);
      lenient_word();
    }
    setState(761);
    _errHandler->sync(this);
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 55, _ctx);
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        setState(758);
        lenient_type_part(); 
      }
      setState(763);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 55, _ctx);
    }
    setState(771);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(764);
      lenient_first_scale();
      setState(768);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 56, _ctx);
      while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
        if (alt == 1) {
          setState(765);
          lenient_type_part_after_scale(); 
        }
        setState(770);
        _errHandler->sync(this);
        alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 56, _ctx);
      }
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_type_partContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_type_partContext::Lenient_type_partContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_type_wordContext* TeradataLenientParser::Lenient_type_partContext::lenient_type_word() {
  return getRuleContext<TeradataLenientParser::Lenient_type_wordContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_partContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_partContext::KW_TIME() {
  return getToken(TeradataLenientParser::KW_TIME, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_partContext::KW_ZONE() {
  return getToken(TeradataLenientParser::KW_ZONE, 0);
}

TeradataLenientParser::Widened_raw_scale__starContext* TeradataLenientParser::Lenient_type_partContext::widened_raw_scale__star() {
  return getRuleContext<TeradataLenientParser::Widened_raw_scale__starContext>(0);
}

TeradataLenientParser::Widened_raw_scale_and_precision__starContext* TeradataLenientParser::Lenient_type_partContext::widened_raw_scale_and_precision__star() {
  return getRuleContext<TeradataLenientParser::Widened_raw_scale_and_precision__starContext>(0);
}

TeradataLenientParser::Lenient_type_groupContext* TeradataLenientParser::Lenient_type_partContext::lenient_type_group() {
  return getRuleContext<TeradataLenientParser::Lenient_type_groupContext>(0);
}


size_t TeradataLenientParser::Lenient_type_partContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_type_part;
}

void TeradataLenientParser::Lenient_type_partContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_type_part(this);
}

void TeradataLenientParser::Lenient_type_partContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_type_part(this);
}

TeradataLenientParser::Lenient_type_partContext* TeradataLenientParser::lenient_type_part() {
  Lenient_type_partContext *_localctx = _tracker.createInstance<Lenient_type_partContext>(_ctx, getState());
  enterRule(_localctx, 102, TeradataLenientParser::RuleLenient_type_part);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(780);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 58, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(773);
      lenient_type_word();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(774);
      match(TeradataLenientParser::KW_WITH);
      setState(775);
      match(TeradataLenientParser::KW_TIME);
      setState(776);
      match(TeradataLenientParser::KW_ZONE);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(777);
      widened_raw_scale__star();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(778);
      widened_raw_scale_and_precision__star();
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(779);
      lenient_type_group();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_first_scaleContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_first_scaleContext::Lenient_first_scaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_raw_scaleContext* TeradataLenientParser::Lenient_first_scaleContext::widened_raw_scale() {
  return getRuleContext<TeradataLenientParser::Widened_raw_scaleContext>(0);
}

TeradataLenientParser::Widened_raw_scale_and_precisionContext* TeradataLenientParser::Lenient_first_scaleContext::widened_raw_scale_and_precision() {
  return getRuleContext<TeradataLenientParser::Widened_raw_scale_and_precisionContext>(0);
}


size_t TeradataLenientParser::Lenient_first_scaleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_first_scale;
}

void TeradataLenientParser::Lenient_first_scaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_first_scale(this);
}

void TeradataLenientParser::Lenient_first_scaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_first_scale(this);
}

TeradataLenientParser::Lenient_first_scaleContext* TeradataLenientParser::lenient_first_scale() {
  Lenient_first_scaleContext *_localctx = _tracker.createInstance<Lenient_first_scaleContext>(_ctx, getState());
  enterRule(_localctx, 104, TeradataLenientParser::RuleLenient_first_scale);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(784);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 59, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(782);
      widened_raw_scale();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(783);
      widened_raw_scale_and_precision();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_type_part_after_scaleContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_type_part_after_scaleContext::Lenient_type_part_after_scaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_type_partContext* TeradataLenientParser::Lenient_type_part_after_scaleContext::lenient_type_part() {
  return getRuleContext<TeradataLenientParser::Lenient_type_partContext>(0);
}

TeradataLenientParser::Widened_raw_scale__precisionContext* TeradataLenientParser::Lenient_type_part_after_scaleContext::widened_raw_scale__precision() {
  return getRuleContext<TeradataLenientParser::Widened_raw_scale__precisionContext>(0);
}

TeradataLenientParser::Widened_raw_scale_and_precisionContext* TeradataLenientParser::Lenient_type_part_after_scaleContext::widened_raw_scale_and_precision() {
  return getRuleContext<TeradataLenientParser::Widened_raw_scale_and_precisionContext>(0);
}


size_t TeradataLenientParser::Lenient_type_part_after_scaleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_type_part_after_scale;
}

void TeradataLenientParser::Lenient_type_part_after_scaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_type_part_after_scale(this);
}

void TeradataLenientParser::Lenient_type_part_after_scaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_type_part_after_scale(this);
}

TeradataLenientParser::Lenient_type_part_after_scaleContext* TeradataLenientParser::lenient_type_part_after_scale() {
  Lenient_type_part_after_scaleContext *_localctx = _tracker.createInstance<Lenient_type_part_after_scaleContext>(_ctx, getState());
  enterRule(_localctx, 106, TeradataLenientParser::RuleLenient_type_part_after_scale);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(789);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 60, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(786);
      lenient_type_part();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(787);
      widened_raw_scale__precision();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(788);
      widened_raw_scale_and_precision();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_type_wordContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_type_wordContext::Lenient_type_wordContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_TO() {
  return getToken(TeradataLenientParser::KW_TO, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_YEAR() {
  return getToken(TeradataLenientParser::KW_YEAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_MONTH() {
  return getToken(TeradataLenientParser::KW_MONTH, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_DAY() {
  return getToken(TeradataLenientParser::KW_DAY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_HOUR() {
  return getToken(TeradataLenientParser::KW_HOUR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_MINUTE() {
  return getToken(TeradataLenientParser::KW_MINUTE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_SECOND() {
  return getToken(TeradataLenientParser::KW_SECOND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_VARYING() {
  return getToken(TeradataLenientParser::KW_VARYING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_PRECISION() {
  return getToken(TeradataLenientParser::KW_PRECISION, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_LARGE() {
  return getToken(TeradataLenientParser::KW_LARGE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_type_wordContext::KW_OBJECT() {
  return getToken(TeradataLenientParser::KW_OBJECT, 0);
}


size_t TeradataLenientParser::Lenient_type_wordContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_type_word;
}

void TeradataLenientParser::Lenient_type_wordContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_type_word(this);
}

void TeradataLenientParser::Lenient_type_wordContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_type_word(this);
}

TeradataLenientParser::Lenient_type_wordContext* TeradataLenientParser::lenient_type_word() {
  Lenient_type_wordContext *_localctx = _tracker.createInstance<Lenient_type_wordContext>(_ctx, getState());
  enterRule(_localctx, 108, TeradataLenientParser::RuleLenient_type_word);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(791);
    _la = _input->LA(1);
    if (!(((((_la - 44) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 44)) & ((1ULL << (TeradataLenientParser::KW_DAY - 44))
      | (1ULL << (TeradataLenientParser::KW_HOUR - 44))
      | (1ULL << (TeradataLenientParser::KW_LARGE - 44))
      | (1ULL << (TeradataLenientParser::KW_MINUTE - 44))
      | (1ULL << (TeradataLenientParser::KW_MONTH - 44))
      | (1ULL << (TeradataLenientParser::KW_OBJECT - 44)))) != 0) || ((((_la - 111) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 111)) & ((1ULL << (TeradataLenientParser::KW_PRECISION - 111))
      | (1ULL << (TeradataLenientParser::KW_SECOND - 111))
      | (1ULL << (TeradataLenientParser::KW_TO - 111))
      | (1ULL << (TeradataLenientParser::KW_VARYING - 111))
      | (1ULL << (TeradataLenientParser::KW_YEAR - 111)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_raw_scaleContext ------------------------------------------------------------------

TeradataLenientParser::Widened_raw_scaleContext::Widened_raw_scaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_scaleContext* TeradataLenientParser::Widened_raw_scaleContext::widened_scale() {
  return getRuleContext<TeradataLenientParser::Widened_scaleContext>(0);
}


size_t TeradataLenientParser::Widened_raw_scaleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_raw_scale;
}

void TeradataLenientParser::Widened_raw_scaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_raw_scale(this);
}

void TeradataLenientParser::Widened_raw_scaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_raw_scale(this);
}

TeradataLenientParser::Widened_raw_scaleContext* TeradataLenientParser::widened_raw_scale() {
  Widened_raw_scaleContext *_localctx = _tracker.createInstance<Widened_raw_scaleContext>(_ctx, getState());
  enterRule(_localctx, 110, TeradataLenientParser::RuleWidened_raw_scale);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(793);
    match(TeradataLenientParser::T__3);
    setState(794);
    widened_scale();
    setState(795);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_raw_scale__precisionContext ------------------------------------------------------------------

TeradataLenientParser::Widened_raw_scale__precisionContext::Widened_raw_scale__precisionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_precisionContext* TeradataLenientParser::Widened_raw_scale__precisionContext::widened_precision() {
  return getRuleContext<TeradataLenientParser::Widened_precisionContext>(0);
}


size_t TeradataLenientParser::Widened_raw_scale__precisionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_raw_scale__precision;
}

void TeradataLenientParser::Widened_raw_scale__precisionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_raw_scale__precision(this);
}

void TeradataLenientParser::Widened_raw_scale__precisionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_raw_scale__precision(this);
}

TeradataLenientParser::Widened_raw_scale__precisionContext* TeradataLenientParser::widened_raw_scale__precision() {
  Widened_raw_scale__precisionContext *_localctx = _tracker.createInstance<Widened_raw_scale__precisionContext>(_ctx, getState());
  enterRule(_localctx, 112, TeradataLenientParser::RuleWidened_raw_scale__precision);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(797);
    match(TeradataLenientParser::T__3);
    setState(798);
    widened_precision();
    setState(799);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_raw_scale__starContext ------------------------------------------------------------------

TeradataLenientParser::Widened_raw_scale__starContext::Widened_raw_scale__starContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_raw_scale__starContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}


size_t TeradataLenientParser::Widened_raw_scale__starContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_raw_scale__star;
}

void TeradataLenientParser::Widened_raw_scale__starContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_raw_scale__star(this);
}

void TeradataLenientParser::Widened_raw_scale__starContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_raw_scale__star(this);
}

TeradataLenientParser::Widened_raw_scale__starContext* TeradataLenientParser::widened_raw_scale__star() {
  Widened_raw_scale__starContext *_localctx = _tracker.createInstance<Widened_raw_scale__starContext>(_ctx, getState());
  enterRule(_localctx, 114, TeradataLenientParser::RuleWidened_raw_scale__star);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(801);
    match(TeradataLenientParser::T__3);
    setState(802);
    match(TeradataLenientParser::LENIENT_STAR);
    setState(803);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_raw_scale_and_precisionContext ------------------------------------------------------------------

TeradataLenientParser::Widened_raw_scale_and_precisionContext::Widened_raw_scale_and_precisionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_scaleContext* TeradataLenientParser::Widened_raw_scale_and_precisionContext::widened_scale() {
  return getRuleContext<TeradataLenientParser::Widened_scaleContext>(0);
}

TeradataLenientParser::Widened_precisionContext* TeradataLenientParser::Widened_raw_scale_and_precisionContext::widened_precision() {
  return getRuleContext<TeradataLenientParser::Widened_precisionContext>(0);
}


size_t TeradataLenientParser::Widened_raw_scale_and_precisionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_raw_scale_and_precision;
}

void TeradataLenientParser::Widened_raw_scale_and_precisionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_raw_scale_and_precision(this);
}

void TeradataLenientParser::Widened_raw_scale_and_precisionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_raw_scale_and_precision(this);
}

TeradataLenientParser::Widened_raw_scale_and_precisionContext* TeradataLenientParser::widened_raw_scale_and_precision() {
  Widened_raw_scale_and_precisionContext *_localctx = _tracker.createInstance<Widened_raw_scale_and_precisionContext>(_ctx, getState());
  enterRule(_localctx, 116, TeradataLenientParser::RuleWidened_raw_scale_and_precision);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(805);
    match(TeradataLenientParser::T__3);
    setState(806);
    widened_scale();
    setState(807);
    match(TeradataLenientParser::T__2);
    setState(808);
    widened_precision();
    setState(809);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_raw_scale_and_precision__starContext ------------------------------------------------------------------

TeradataLenientParser::Widened_raw_scale_and_precision__starContext::Widened_raw_scale_and_precision__starContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_raw_scale_and_precision__starContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

TeradataLenientParser::Widened_precisionContext* TeradataLenientParser::Widened_raw_scale_and_precision__starContext::widened_precision() {
  return getRuleContext<TeradataLenientParser::Widened_precisionContext>(0);
}


size_t TeradataLenientParser::Widened_raw_scale_and_precision__starContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_raw_scale_and_precision__star;
}

void TeradataLenientParser::Widened_raw_scale_and_precision__starContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_raw_scale_and_precision__star(this);
}

void TeradataLenientParser::Widened_raw_scale_and_precision__starContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_raw_scale_and_precision__star(this);
}

TeradataLenientParser::Widened_raw_scale_and_precision__starContext* TeradataLenientParser::widened_raw_scale_and_precision__star() {
  Widened_raw_scale_and_precision__starContext *_localctx = _tracker.createInstance<Widened_raw_scale_and_precision__starContext>(_ctx, getState());
  enterRule(_localctx, 118, TeradataLenientParser::RuleWidened_raw_scale_and_precision__star);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(811);
    match(TeradataLenientParser::T__3);
    setState(812);
    match(TeradataLenientParser::LENIENT_STAR);
    setState(813);
    match(TeradataLenientParser::T__2);
    setState(814);
    widened_precision();
    setState(815);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_scaleContext ------------------------------------------------------------------

TeradataLenientParser::Widened_scaleContext::Widened_scaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_scaleContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_scaleContext::LENIENT_SUFFIX() {
  return getToken(TeradataLenientParser::LENIENT_SUFFIX, 0);
}


size_t TeradataLenientParser::Widened_scaleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_scale;
}

void TeradataLenientParser::Widened_scaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_scale(this);
}

void TeradataLenientParser::Widened_scaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_scale(this);
}

TeradataLenientParser::Widened_scaleContext* TeradataLenientParser::widened_scale() {
  Widened_scaleContext *_localctx = _tracker.createInstance<Widened_scaleContext>(_ctx, getState());
  enterRule(_localctx, 120, TeradataLenientParser::RuleWidened_scale);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(817);
    match(TeradataLenientParser::UNSIGNED_INT);
    setState(819);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::LENIENT_SUFFIX) {
      setState(818);
      match(TeradataLenientParser::LENIENT_SUFFIX);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_precisionContext ------------------------------------------------------------------

TeradataLenientParser::Widened_precisionContext::Widened_precisionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_precisionContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_precisionContext::LENIENT_SUFFIX() {
  return getToken(TeradataLenientParser::LENIENT_SUFFIX, 0);
}


size_t TeradataLenientParser::Widened_precisionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_precision;
}

void TeradataLenientParser::Widened_precisionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_precision(this);
}

void TeradataLenientParser::Widened_precisionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_precision(this);
}

TeradataLenientParser::Widened_precisionContext* TeradataLenientParser::widened_precision() {
  Widened_precisionContext *_localctx = _tracker.createInstance<Widened_precisionContext>(_ctx, getState());
  enterRule(_localctx, 122, TeradataLenientParser::RuleWidened_precision);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(821);
    match(TeradataLenientParser::UNSIGNED_INT);
    setState(823);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::LENIENT_SUFFIX) {
      setState(822);
      match(TeradataLenientParser::LENIENT_SUFFIX);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_type_groupContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_type_groupContext::Lenient_type_groupContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_group_item_not_numberContext* TeradataLenientParser::Lenient_type_groupContext::lenient_group_item_not_number() {
  return getRuleContext<TeradataLenientParser::Lenient_group_item_not_numberContext>(0);
}

std::vector<TeradataLenientParser::Lenient_group_itemContext *> TeradataLenientParser::Lenient_type_groupContext::lenient_group_item() {
  return getRuleContexts<TeradataLenientParser::Lenient_group_itemContext>();
}

TeradataLenientParser::Lenient_group_itemContext* TeradataLenientParser::Lenient_type_groupContext::lenient_group_item(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_group_itemContext>(i);
}

TeradataLenientParser::Lenient_numberContext* TeradataLenientParser::Lenient_type_groupContext::lenient_number() {
  return getRuleContext<TeradataLenientParser::Lenient_numberContext>(0);
}

TeradataLenientParser::Lenient_group_item_not_suffix_commaContext* TeradataLenientParser::Lenient_type_groupContext::lenient_group_item_not_suffix_comma() {
  return getRuleContext<TeradataLenientParser::Lenient_group_item_not_suffix_commaContext>(0);
}

TeradataLenientParser::Lenient_after_commaContext* TeradataLenientParser::Lenient_type_groupContext::lenient_after_comma() {
  return getRuleContext<TeradataLenientParser::Lenient_after_commaContext>(0);
}


size_t TeradataLenientParser::Lenient_type_groupContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_type_group;
}

void TeradataLenientParser::Lenient_type_groupContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_type_group(this);
}

void TeradataLenientParser::Lenient_type_groupContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_type_group(this);
}

TeradataLenientParser::Lenient_type_groupContext* TeradataLenientParser::lenient_type_group() {
  Lenient_type_groupContext *_localctx = _tracker.createInstance<Lenient_type_groupContext>(_ctx, getState());
  enterRule(_localctx, 124, TeradataLenientParser::RuleLenient_type_group);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(854);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 65, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(825);
      match(TeradataLenientParser::T__3);
      setState(826);
      match(TeradataLenientParser::T__4);
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(827);
      match(TeradataLenientParser::T__3);
      setState(828);
      lenient_group_item_not_number();
      setState(832);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while ((((_la & ~ 0x3fULL) == 0) &&
        ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__1)
        | (1ULL << TeradataLenientParser::T__2)
        | (1ULL << TeradataLenientParser::T__3)
        | (1ULL << TeradataLenientParser::T__5)
        | (1ULL << TeradataLenientParser::KW_AFTER)
        | (1ULL << TeradataLenientParser::KW_ALL)
        | (1ULL << TeradataLenientParser::KW_ALWAYS)
        | (1ULL << TeradataLenientParser::KW_AND)
        | (1ULL << TeradataLenientParser::KW_AS)
        | (1ULL << TeradataLenientParser::KW_AUTO)
        | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
        | (1ULL << TeradataLenientParser::KW_BEFORE)
        | (1ULL << TeradataLenientParser::KW_BIGINT)
        | (1ULL << TeradataLenientParser::KW_BINARY)
        | (1ULL << TeradataLenientParser::KW_BLOB)
        | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSION)
        | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM)
        | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL)
        | (1ULL << TeradataLenientParser::KW_BSON)
        | (1ULL << TeradataLenientParser::KW_BY)
        | (1ULL << TeradataLenientParser::KW_BYTE)
        | (1ULL << TeradataLenientParser::KW_BYTEINT)
        | (1ULL << TeradataLenientParser::KW_BYTES)
        | (1ULL << TeradataLenientParser::KW_CASE_N)
        | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
        | (1ULL << TeradataLenientParser::KW_CHAR)
        | (1ULL << TeradataLenientParser::KW_CHARACTER)
        | (1ULL << TeradataLenientParser::KW_CHECKSUM)
        | (1ULL << TeradataLenientParser::KW_CLOB)
        | (1ULL << TeradataLenientParser::KW_COLLECT)
        | (1ULL << TeradataLenientParser::KW_COLOCATE)
        | (1ULL << TeradataLenientParser::KW_COLUMN)
        | (1ULL << TeradataLenientParser::KW_COMMENT)
        | (1ULL << TeradataLenientParser::KW_COMMIT)
        | (1ULL << TeradataLenientParser::KW_COMPRESS)
        | (1ULL << TeradataLenientParser::KW_CONCURRENT)
        | (1ULL << TeradataLenientParser::KW_CS)
        | (1ULL << TeradataLenientParser::KW_DATABASE)
        | (1ULL << TeradataLenientParser::KW_DATABLOCKSIZE)
        | (1ULL << TeradataLenientParser::KW_DATE)
        | (1ULL << TeradataLenientParser::KW_DAY)
        | (1ULL << TeradataLenientParser::KW_DEC)
        | (1ULL << TeradataLenientParser::KW_DECIMAL)
        | (1ULL << TeradataLenientParser::KW_DEFAULT)
        | (1ULL << TeradataLenientParser::KW_DELETE)
        | (1ULL << TeradataLenientParser::KW_DOUBLE)
        | (1ULL << TeradataLenientParser::KW_DUAL)
        | (1ULL << TeradataLenientParser::KW_ELZS_H)
        | (1ULL << TeradataLenientParser::KW_FALLBACK)
        | (1ULL << TeradataLenientParser::KW_FALSE)
        | (1ULL << TeradataLenientParser::KW_FLOAT)
        | (1ULL << TeradataLenientParser::KW_FOR)
        | (1ULL << TeradataLenientParser::KW_FORMAT)
        | (1ULL << TeradataLenientParser::KW_FREESPACE)
        | (1ULL << TeradataLenientParser::KW_GLOBAL)
        | (1ULL << TeradataLenientParser::KW_GRAPHIC)
        | (1ULL << TeradataLenientParser::KW_HASH)
        | (1ULL << TeradataLenientParser::KW_HOUR)
        | (1ULL << TeradataLenientParser::KW_IDENTITY)
        | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 64)) & ((1ULL << (TeradataLenientParser::KW_INLINE - 64))
        | (1ULL << (TeradataLenientParser::KW_INSERT - 64))
        | (1ULL << (TeradataLenientParser::KW_INT - 64))
        | (1ULL << (TeradataLenientParser::KW_INTEGER - 64))
        | (1ULL << (TeradataLenientParser::KW_INTERVAL - 64))
        | (1ULL << (TeradataLenientParser::KW_IS - 64))
        | (1ULL << (TeradataLenientParser::KW_ISOLATED - 64))
        | (1ULL << (TeradataLenientParser::KW_JOURNAL - 64))
        | (1ULL << (TeradataLenientParser::KW_JSON - 64))
        | (1ULL << (TeradataLenientParser::KW_KANJI1 - 64))
        | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 64))
        | (1ULL << (TeradataLenientParser::KW_KBYTES - 64))
        | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 64))
        | (1ULL << (TeradataLenientParser::KW_LARGE - 64))
        | (1ULL << (TeradataLenientParser::KW_LATIN - 64))
        | (1ULL << (TeradataLenientParser::KW_LENGTH - 64))
        | (1ULL << (TeradataLenientParser::KW_LOAD - 64))
        | (1ULL << (TeradataLenientParser::KW_LOADING - 64))
        | (1ULL << (TeradataLenientParser::KW_LOCAL - 64))
        | (1ULL << (TeradataLenientParser::KW_LOG - 64))
        | (1ULL << (TeradataLenientParser::KW_LONG - 64))
        | (1ULL << (TeradataLenientParser::KW_MANUAL - 64))
        | (1ULL << (TeradataLenientParser::KW_MAP - 64))
        | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 64))
        | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 64))
        | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 64))
        | (1ULL << (TeradataLenientParser::KW_MINIMUM - 64))
        | (1ULL << (TeradataLenientParser::KW_MINUTE - 64))
        | (1ULL << (TeradataLenientParser::KW_MONTH - 64))
        | (1ULL << (TeradataLenientParser::KW_MULTISET - 64))
        | (1ULL << (TeradataLenientParser::KW_NAMED - 64))
        | (1ULL << (TeradataLenientParser::KW_NEVER - 64))
        | (1ULL << (TeradataLenientParser::KW_NO - 64))
        | (1ULL << (TeradataLenientParser::KW_NONE - 64))
        | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 64))
        | (1ULL << (TeradataLenientParser::KW_NOT - 64))
        | (1ULL << (TeradataLenientParser::KW_NULL - 64))
        | (1ULL << (TeradataLenientParser::KW_NUMBER - 64))
        | (1ULL << (TeradataLenientParser::KW_NUMERIC - 64))
        | (1ULL << (TeradataLenientParser::KW_OBJECT - 64))
        | (1ULL << (TeradataLenientParser::KW_OFF - 64))
        | (1ULL << (TeradataLenientParser::KW_ON - 64))
        | (1ULL << (TeradataLenientParser::KW_OR - 64))
        | (1ULL << (TeradataLenientParser::KW_ORDER - 64))
        | (1ULL << (TeradataLenientParser::KW_PARTITION - 64))
        | (1ULL << (TeradataLenientParser::KW_PERCENT - 64))
        | (1ULL << (TeradataLenientParser::KW_PERIOD - 64))
        | (1ULL << (TeradataLenientParser::KW_PRECISION - 64))
        | (1ULL << (TeradataLenientParser::KW_PRESERVE - 64))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 64))
        | (1ULL << (TeradataLenientParser::KW_PROTECTION - 64))
        | (1ULL << (TeradataLenientParser::KW_RANGE_N - 64))
        | (1ULL << (TeradataLenientParser::KW_REAL - 64))
        | (1ULL << (TeradataLenientParser::KW_ROWS - 64))
        | (1ULL << (TeradataLenientParser::KW_SAMPLE - 64))
        | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 64))
        | (1ULL << (TeradataLenientParser::KW_SECOND - 64))
        | (1ULL << (TeradataLenientParser::KW_SET - 64))
        | (1ULL << (TeradataLenientParser::KW_SMALLINT - 64))
        | (1ULL << (TeradataLenientParser::KW_STATISTICS - 64))
        | (1ULL << (TeradataLenientParser::KW_STATS - 64))
        | (1ULL << (TeradataLenientParser::KW_STORAGE - 64))
        | (1ULL << (TeradataLenientParser::KW_SUMMARY - 64))
        | (1ULL << (TeradataLenientParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
        | (1ULL << (TeradataLenientParser::KW_TIME - 128))
        | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 128))
        | (1ULL << (TeradataLenientParser::KW_TITLE - 128))
        | (1ULL << (TeradataLenientParser::KW_TO - 128))
        | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 128))
        | (1ULL << (TeradataLenientParser::KW_TRUE - 128))
        | (1ULL << (TeradataLenientParser::KW_UBJSON - 128))
        | (1ULL << (TeradataLenientParser::KW_UC - 128))
        | (1ULL << (TeradataLenientParser::KW_UESCAPE - 128))
        | (1ULL << (TeradataLenientParser::KW_UNICODE - 128))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 128))
        | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 128))
        | (1ULL << (TeradataLenientParser::KW_USING - 128))
        | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 128))
        | (1ULL << (TeradataLenientParser::KW_VALUES - 128))
        | (1ULL << (TeradataLenientParser::KW_VARBYTE - 128))
        | (1ULL << (TeradataLenientParser::KW_VARCHAR - 128))
        | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 128))
        | (1ULL << (TeradataLenientParser::KW_VARYING - 128))
        | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
        | (1ULL << (TeradataLenientParser::KW_WITH - 128))
        | (1ULL << (TeradataLenientParser::KW_YEAR - 128))
        | (1ULL << (TeradataLenientParser::KW_ZLIB - 128))
        | (1ULL << (TeradataLenientParser::KW_ZONE - 128))
        | (1ULL << (TeradataLenientParser::PIPE - 128))
        | (1ULL << (TeradataLenientParser::AMPERSAND - 128))
        | (1ULL << (TeradataLenientParser::IDENTIFIER - 128))
        | (1ULL << (TeradataLenientParser::LEX_STRING - 128))
        | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 128))
        | (1ULL << (TeradataLenientParser::INT - 128))
        | (1ULL << (TeradataLenientParser::FLOAT - 128))
        | (1ULL << (TeradataLenientParser::DIGIT - 128))
        | (1ULL << (TeradataLenientParser::LESS - 128))
        | (1ULL << (TeradataLenientParser::GREATER - 128))
        | (1ULL << (TeradataLenientParser::EQUALS - 128))
        | (1ULL << (TeradataLenientParser::EXTEND_START - 128))
        | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 128))
        | (1ULL << (TeradataLenientParser::EXTEND_END - 128))
        | (1ULL << (TeradataLenientParser::LINE_COMMENT - 128))
        | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 128))
        | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 128))
        | (1ULL << (TeradataLenientParser::SIGN - 128))
        | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 128))
        | (1ULL << (TeradataLenientParser::EOL - 128))
        | (1ULL << (TeradataLenientParser::WS - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_EXP - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_STAR - 128))
        | (1ULL << (TeradataLenientParser::LW_AMP - 128))
        | (1ULL << (TeradataLenientParser::LW_BETWEEN - 128))
        | (1ULL << (TeradataLenientParser::LW_CHECK - 128))
        | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 128))
        | (1ULL << (TeradataLenientParser::LW_CURRENT - 128))
        | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 128))
        | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
        | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
        | (1ULL << (TeradataLenientParser::LW_GENERATED - 128))
        | (1ULL << (TeradataLenientParser::LW_KEY - 128))
        | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 128))
        | (1ULL << (TeradataLenientParser::LW_OPTION - 128))
        | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0) || ((((_la - 192) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 192)) & ((1ULL << (TeradataLenientParser::LW_REFERENCES - 192))
        | (1ULL << (TeradataLenientParser::LW_ROW - 192))
        | (1ULL << (TeradataLenientParser::LW_SCHEMA - 192))
        | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 192))
        | (1ULL << (TeradataLenientParser::LW_EXISTS - 192))
        | (1ULL << (TeradataLenientParser::LW_IF - 192))
        | (1ULL << (TeradataLenientParser::LW_REPLACE - 192)))) != 0)) {
        setState(829);
        lenient_group_item();
        setState(834);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      setState(835);
      match(TeradataLenientParser::T__4);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(837);
      match(TeradataLenientParser::T__3);
      setState(838);
      lenient_number();
      setState(839);
      lenient_group_item_not_suffix_comma();
      setState(843);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while ((((_la & ~ 0x3fULL) == 0) &&
        ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__1)
        | (1ULL << TeradataLenientParser::T__2)
        | (1ULL << TeradataLenientParser::T__3)
        | (1ULL << TeradataLenientParser::T__5)
        | (1ULL << TeradataLenientParser::KW_AFTER)
        | (1ULL << TeradataLenientParser::KW_ALL)
        | (1ULL << TeradataLenientParser::KW_ALWAYS)
        | (1ULL << TeradataLenientParser::KW_AND)
        | (1ULL << TeradataLenientParser::KW_AS)
        | (1ULL << TeradataLenientParser::KW_AUTO)
        | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
        | (1ULL << TeradataLenientParser::KW_BEFORE)
        | (1ULL << TeradataLenientParser::KW_BIGINT)
        | (1ULL << TeradataLenientParser::KW_BINARY)
        | (1ULL << TeradataLenientParser::KW_BLOB)
        | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSION)
        | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM)
        | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL)
        | (1ULL << TeradataLenientParser::KW_BSON)
        | (1ULL << TeradataLenientParser::KW_BY)
        | (1ULL << TeradataLenientParser::KW_BYTE)
        | (1ULL << TeradataLenientParser::KW_BYTEINT)
        | (1ULL << TeradataLenientParser::KW_BYTES)
        | (1ULL << TeradataLenientParser::KW_CASE_N)
        | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
        | (1ULL << TeradataLenientParser::KW_CHAR)
        | (1ULL << TeradataLenientParser::KW_CHARACTER)
        | (1ULL << TeradataLenientParser::KW_CHECKSUM)
        | (1ULL << TeradataLenientParser::KW_CLOB)
        | (1ULL << TeradataLenientParser::KW_COLLECT)
        | (1ULL << TeradataLenientParser::KW_COLOCATE)
        | (1ULL << TeradataLenientParser::KW_COLUMN)
        | (1ULL << TeradataLenientParser::KW_COMMENT)
        | (1ULL << TeradataLenientParser::KW_COMMIT)
        | (1ULL << TeradataLenientParser::KW_COMPRESS)
        | (1ULL << TeradataLenientParser::KW_CONCURRENT)
        | (1ULL << TeradataLenientParser::KW_CS)
        | (1ULL << TeradataLenientParser::KW_DATABASE)
        | (1ULL << TeradataLenientParser::KW_DATABLOCKSIZE)
        | (1ULL << TeradataLenientParser::KW_DATE)
        | (1ULL << TeradataLenientParser::KW_DAY)
        | (1ULL << TeradataLenientParser::KW_DEC)
        | (1ULL << TeradataLenientParser::KW_DECIMAL)
        | (1ULL << TeradataLenientParser::KW_DEFAULT)
        | (1ULL << TeradataLenientParser::KW_DELETE)
        | (1ULL << TeradataLenientParser::KW_DOUBLE)
        | (1ULL << TeradataLenientParser::KW_DUAL)
        | (1ULL << TeradataLenientParser::KW_ELZS_H)
        | (1ULL << TeradataLenientParser::KW_FALLBACK)
        | (1ULL << TeradataLenientParser::KW_FALSE)
        | (1ULL << TeradataLenientParser::KW_FLOAT)
        | (1ULL << TeradataLenientParser::KW_FOR)
        | (1ULL << TeradataLenientParser::KW_FORMAT)
        | (1ULL << TeradataLenientParser::KW_FREESPACE)
        | (1ULL << TeradataLenientParser::KW_GLOBAL)
        | (1ULL << TeradataLenientParser::KW_GRAPHIC)
        | (1ULL << TeradataLenientParser::KW_HASH)
        | (1ULL << TeradataLenientParser::KW_HOUR)
        | (1ULL << TeradataLenientParser::KW_IDENTITY)
        | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 64)) & ((1ULL << (TeradataLenientParser::KW_INLINE - 64))
        | (1ULL << (TeradataLenientParser::KW_INSERT - 64))
        | (1ULL << (TeradataLenientParser::KW_INT - 64))
        | (1ULL << (TeradataLenientParser::KW_INTEGER - 64))
        | (1ULL << (TeradataLenientParser::KW_INTERVAL - 64))
        | (1ULL << (TeradataLenientParser::KW_IS - 64))
        | (1ULL << (TeradataLenientParser::KW_ISOLATED - 64))
        | (1ULL << (TeradataLenientParser::KW_JOURNAL - 64))
        | (1ULL << (TeradataLenientParser::KW_JSON - 64))
        | (1ULL << (TeradataLenientParser::KW_KANJI1 - 64))
        | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 64))
        | (1ULL << (TeradataLenientParser::KW_KBYTES - 64))
        | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 64))
        | (1ULL << (TeradataLenientParser::KW_LARGE - 64))
        | (1ULL << (TeradataLenientParser::KW_LATIN - 64))
        | (1ULL << (TeradataLenientParser::KW_LENGTH - 64))
        | (1ULL << (TeradataLenientParser::KW_LOAD - 64))
        | (1ULL << (TeradataLenientParser::KW_LOADING - 64))
        | (1ULL << (TeradataLenientParser::KW_LOCAL - 64))
        | (1ULL << (TeradataLenientParser::KW_LOG - 64))
        | (1ULL << (TeradataLenientParser::KW_LONG - 64))
        | (1ULL << (TeradataLenientParser::KW_MANUAL - 64))
        | (1ULL << (TeradataLenientParser::KW_MAP - 64))
        | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 64))
        | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 64))
        | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 64))
        | (1ULL << (TeradataLenientParser::KW_MINIMUM - 64))
        | (1ULL << (TeradataLenientParser::KW_MINUTE - 64))
        | (1ULL << (TeradataLenientParser::KW_MONTH - 64))
        | (1ULL << (TeradataLenientParser::KW_MULTISET - 64))
        | (1ULL << (TeradataLenientParser::KW_NAMED - 64))
        | (1ULL << (TeradataLenientParser::KW_NEVER - 64))
        | (1ULL << (TeradataLenientParser::KW_NO - 64))
        | (1ULL << (TeradataLenientParser::KW_NONE - 64))
        | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 64))
        | (1ULL << (TeradataLenientParser::KW_NOT - 64))
        | (1ULL << (TeradataLenientParser::KW_NULL - 64))
        | (1ULL << (TeradataLenientParser::KW_NUMBER - 64))
        | (1ULL << (TeradataLenientParser::KW_NUMERIC - 64))
        | (1ULL << (TeradataLenientParser::KW_OBJECT - 64))
        | (1ULL << (TeradataLenientParser::KW_OFF - 64))
        | (1ULL << (TeradataLenientParser::KW_ON - 64))
        | (1ULL << (TeradataLenientParser::KW_OR - 64))
        | (1ULL << (TeradataLenientParser::KW_ORDER - 64))
        | (1ULL << (TeradataLenientParser::KW_PARTITION - 64))
        | (1ULL << (TeradataLenientParser::KW_PERCENT - 64))
        | (1ULL << (TeradataLenientParser::KW_PERIOD - 64))
        | (1ULL << (TeradataLenientParser::KW_PRECISION - 64))
        | (1ULL << (TeradataLenientParser::KW_PRESERVE - 64))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 64))
        | (1ULL << (TeradataLenientParser::KW_PROTECTION - 64))
        | (1ULL << (TeradataLenientParser::KW_RANGE_N - 64))
        | (1ULL << (TeradataLenientParser::KW_REAL - 64))
        | (1ULL << (TeradataLenientParser::KW_ROWS - 64))
        | (1ULL << (TeradataLenientParser::KW_SAMPLE - 64))
        | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 64))
        | (1ULL << (TeradataLenientParser::KW_SECOND - 64))
        | (1ULL << (TeradataLenientParser::KW_SET - 64))
        | (1ULL << (TeradataLenientParser::KW_SMALLINT - 64))
        | (1ULL << (TeradataLenientParser::KW_STATISTICS - 64))
        | (1ULL << (TeradataLenientParser::KW_STATS - 64))
        | (1ULL << (TeradataLenientParser::KW_STORAGE - 64))
        | (1ULL << (TeradataLenientParser::KW_SUMMARY - 64))
        | (1ULL << (TeradataLenientParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
        | (1ULL << (TeradataLenientParser::KW_TIME - 128))
        | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 128))
        | (1ULL << (TeradataLenientParser::KW_TITLE - 128))
        | (1ULL << (TeradataLenientParser::KW_TO - 128))
        | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 128))
        | (1ULL << (TeradataLenientParser::KW_TRUE - 128))
        | (1ULL << (TeradataLenientParser::KW_UBJSON - 128))
        | (1ULL << (TeradataLenientParser::KW_UC - 128))
        | (1ULL << (TeradataLenientParser::KW_UESCAPE - 128))
        | (1ULL << (TeradataLenientParser::KW_UNICODE - 128))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 128))
        | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 128))
        | (1ULL << (TeradataLenientParser::KW_USING - 128))
        | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 128))
        | (1ULL << (TeradataLenientParser::KW_VALUES - 128))
        | (1ULL << (TeradataLenientParser::KW_VARBYTE - 128))
        | (1ULL << (TeradataLenientParser::KW_VARCHAR - 128))
        | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 128))
        | (1ULL << (TeradataLenientParser::KW_VARYING - 128))
        | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
        | (1ULL << (TeradataLenientParser::KW_WITH - 128))
        | (1ULL << (TeradataLenientParser::KW_YEAR - 128))
        | (1ULL << (TeradataLenientParser::KW_ZLIB - 128))
        | (1ULL << (TeradataLenientParser::KW_ZONE - 128))
        | (1ULL << (TeradataLenientParser::PIPE - 128))
        | (1ULL << (TeradataLenientParser::AMPERSAND - 128))
        | (1ULL << (TeradataLenientParser::IDENTIFIER - 128))
        | (1ULL << (TeradataLenientParser::LEX_STRING - 128))
        | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 128))
        | (1ULL << (TeradataLenientParser::INT - 128))
        | (1ULL << (TeradataLenientParser::FLOAT - 128))
        | (1ULL << (TeradataLenientParser::DIGIT - 128))
        | (1ULL << (TeradataLenientParser::LESS - 128))
        | (1ULL << (TeradataLenientParser::GREATER - 128))
        | (1ULL << (TeradataLenientParser::EQUALS - 128))
        | (1ULL << (TeradataLenientParser::EXTEND_START - 128))
        | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 128))
        | (1ULL << (TeradataLenientParser::EXTEND_END - 128))
        | (1ULL << (TeradataLenientParser::LINE_COMMENT - 128))
        | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 128))
        | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 128))
        | (1ULL << (TeradataLenientParser::SIGN - 128))
        | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 128))
        | (1ULL << (TeradataLenientParser::EOL - 128))
        | (1ULL << (TeradataLenientParser::WS - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_EXP - 128))
        | (1ULL << (TeradataLenientParser::LENIENT_STAR - 128))
        | (1ULL << (TeradataLenientParser::LW_AMP - 128))
        | (1ULL << (TeradataLenientParser::LW_BETWEEN - 128))
        | (1ULL << (TeradataLenientParser::LW_CHECK - 128))
        | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 128))
        | (1ULL << (TeradataLenientParser::LW_CURRENT - 128))
        | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 128))
        | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
        | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
        | (1ULL << (TeradataLenientParser::LW_GENERATED - 128))
        | (1ULL << (TeradataLenientParser::LW_KEY - 128))
        | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 128))
        | (1ULL << (TeradataLenientParser::LW_OPTION - 128))
        | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0) || ((((_la - 192) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 192)) & ((1ULL << (TeradataLenientParser::LW_REFERENCES - 192))
        | (1ULL << (TeradataLenientParser::LW_ROW - 192))
        | (1ULL << (TeradataLenientParser::LW_SCHEMA - 192))
        | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 192))
        | (1ULL << (TeradataLenientParser::LW_EXISTS - 192))
        | (1ULL << (TeradataLenientParser::LW_IF - 192))
        | (1ULL << (TeradataLenientParser::LW_REPLACE - 192)))) != 0)) {
        setState(840);
        lenient_group_item();
        setState(845);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      setState(846);
      match(TeradataLenientParser::T__4);
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(848);
      match(TeradataLenientParser::T__3);
      setState(849);
      lenient_number();
      setState(850);
      match(TeradataLenientParser::T__2);
      setState(851);
      lenient_after_comma();
      setState(852);
      match(TeradataLenientParser::T__4);
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_after_commaContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_after_commaContext::Lenient_after_commaContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_group_item_not_unsignedContext* TeradataLenientParser::Lenient_after_commaContext::lenient_group_item_not_unsigned() {
  return getRuleContext<TeradataLenientParser::Lenient_group_item_not_unsignedContext>(0);
}

std::vector<TeradataLenientParser::Lenient_group_itemContext *> TeradataLenientParser::Lenient_after_commaContext::lenient_group_item() {
  return getRuleContexts<TeradataLenientParser::Lenient_group_itemContext>();
}

TeradataLenientParser::Lenient_group_itemContext* TeradataLenientParser::Lenient_after_commaContext::lenient_group_item(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_group_itemContext>(i);
}

tree::TerminalNode* TeradataLenientParser::Lenient_after_commaContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

TeradataLenientParser::Lenient_group_item_not_suffixContext* TeradataLenientParser::Lenient_after_commaContext::lenient_group_item_not_suffix() {
  return getRuleContext<TeradataLenientParser::Lenient_group_item_not_suffixContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_after_commaContext::LENIENT_SUFFIX() {
  return getToken(TeradataLenientParser::LENIENT_SUFFIX, 0);
}


size_t TeradataLenientParser::Lenient_after_commaContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_after_comma;
}

void TeradataLenientParser::Lenient_after_commaContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_after_comma(this);
}

void TeradataLenientParser::Lenient_after_commaContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_after_comma(this);
}

TeradataLenientParser::Lenient_after_commaContext* TeradataLenientParser::lenient_after_comma() {
  Lenient_after_commaContext *_localctx = _tracker.createInstance<Lenient_after_commaContext>(_ctx, getState());
  enterRule(_localctx, 126, TeradataLenientParser::RuleLenient_after_comma);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(875);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__4: {
        enterOuterAlt(_localctx, 1);

        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__2:
      case TeradataLenientParser::T__3:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(857);
        lenient_group_item_not_unsigned();
        setState(861);
        _errHandler->sync(this);
        _la = _input->LA(1);
        while ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__1)
          | (1ULL << TeradataLenientParser::T__2)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::T__5)
          | (1ULL << TeradataLenientParser::KW_AFTER)
          | (1ULL << TeradataLenientParser::KW_ALL)
          | (1ULL << TeradataLenientParser::KW_ALWAYS)
          | (1ULL << TeradataLenientParser::KW_AND)
          | (1ULL << TeradataLenientParser::KW_AS)
          | (1ULL << TeradataLenientParser::KW_AUTO)
          | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
          | (1ULL << TeradataLenientParser::KW_BEFORE)
          | (1ULL << TeradataLenientParser::KW_BIGINT)
          | (1ULL << TeradataLenientParser::KW_BINARY)
          | (1ULL << TeradataLenientParser::KW_BLOB)
          | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSION)
          | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM)
          | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL)
          | (1ULL << TeradataLenientParser::KW_BSON)
          | (1ULL << TeradataLenientParser::KW_BY)
          | (1ULL << TeradataLenientParser::KW_BYTE)
          | (1ULL << TeradataLenientParser::KW_BYTEINT)
          | (1ULL << TeradataLenientParser::KW_BYTES)
          | (1ULL << TeradataLenientParser::KW_CASE_N)
          | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
          | (1ULL << TeradataLenientParser::KW_CHAR)
          | (1ULL << TeradataLenientParser::KW_CHARACTER)
          | (1ULL << TeradataLenientParser::KW_CHECKSUM)
          | (1ULL << TeradataLenientParser::KW_CLOB)
          | (1ULL << TeradataLenientParser::KW_COLLECT)
          | (1ULL << TeradataLenientParser::KW_COLOCATE)
          | (1ULL << TeradataLenientParser::KW_COLUMN)
          | (1ULL << TeradataLenientParser::KW_COMMENT)
          | (1ULL << TeradataLenientParser::KW_COMMIT)
          | (1ULL << TeradataLenientParser::KW_COMPRESS)
          | (1ULL << TeradataLenientParser::KW_CONCURRENT)
          | (1ULL << TeradataLenientParser::KW_CS)
          | (1ULL << TeradataLenientParser::KW_DATABASE)
          | (1ULL << TeradataLenientParser::KW_DATABLOCKSIZE)
          | (1ULL << TeradataLenientParser::KW_DATE)
          | (1ULL << TeradataLenientParser::KW_DAY)
          | (1ULL << TeradataLenientParser::KW_DEC)
          | (1ULL << TeradataLenientParser::KW_DECIMAL)
          | (1ULL << TeradataLenientParser::KW_DEFAULT)
          | (1ULL << TeradataLenientParser::KW_DELETE)
          | (1ULL << TeradataLenientParser::KW_DOUBLE)
          | (1ULL << TeradataLenientParser::KW_DUAL)
          | (1ULL << TeradataLenientParser::KW_ELZS_H)
          | (1ULL << TeradataLenientParser::KW_FALLBACK)
          | (1ULL << TeradataLenientParser::KW_FALSE)
          | (1ULL << TeradataLenientParser::KW_FLOAT)
          | (1ULL << TeradataLenientParser::KW_FOR)
          | (1ULL << TeradataLenientParser::KW_FORMAT)
          | (1ULL << TeradataLenientParser::KW_FREESPACE)
          | (1ULL << TeradataLenientParser::KW_GLOBAL)
          | (1ULL << TeradataLenientParser::KW_GRAPHIC)
          | (1ULL << TeradataLenientParser::KW_HASH)
          | (1ULL << TeradataLenientParser::KW_HOUR)
          | (1ULL << TeradataLenientParser::KW_IDENTITY)
          | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 64)) & ((1ULL << (TeradataLenientParser::KW_INLINE - 64))
          | (1ULL << (TeradataLenientParser::KW_INSERT - 64))
          | (1ULL << (TeradataLenientParser::KW_INT - 64))
          | (1ULL << (TeradataLenientParser::KW_INTEGER - 64))
          | (1ULL << (TeradataLenientParser::KW_INTERVAL - 64))
          | (1ULL << (TeradataLenientParser::KW_IS - 64))
          | (1ULL << (TeradataLenientParser::KW_ISOLATED - 64))
          | (1ULL << (TeradataLenientParser::KW_JOURNAL - 64))
          | (1ULL << (TeradataLenientParser::KW_JSON - 64))
          | (1ULL << (TeradataLenientParser::KW_KANJI1 - 64))
          | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 64))
          | (1ULL << (TeradataLenientParser::KW_KBYTES - 64))
          | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 64))
          | (1ULL << (TeradataLenientParser::KW_LARGE - 64))
          | (1ULL << (TeradataLenientParser::KW_LATIN - 64))
          | (1ULL << (TeradataLenientParser::KW_LENGTH - 64))
          | (1ULL << (TeradataLenientParser::KW_LOAD - 64))
          | (1ULL << (TeradataLenientParser::KW_LOADING - 64))
          | (1ULL << (TeradataLenientParser::KW_LOCAL - 64))
          | (1ULL << (TeradataLenientParser::KW_LOG - 64))
          | (1ULL << (TeradataLenientParser::KW_LONG - 64))
          | (1ULL << (TeradataLenientParser::KW_MANUAL - 64))
          | (1ULL << (TeradataLenientParser::KW_MAP - 64))
          | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 64))
          | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 64))
          | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 64))
          | (1ULL << (TeradataLenientParser::KW_MINIMUM - 64))
          | (1ULL << (TeradataLenientParser::KW_MINUTE - 64))
          | (1ULL << (TeradataLenientParser::KW_MONTH - 64))
          | (1ULL << (TeradataLenientParser::KW_MULTISET - 64))
          | (1ULL << (TeradataLenientParser::KW_NAMED - 64))
          | (1ULL << (TeradataLenientParser::KW_NEVER - 64))
          | (1ULL << (TeradataLenientParser::KW_NO - 64))
          | (1ULL << (TeradataLenientParser::KW_NONE - 64))
          | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 64))
          | (1ULL << (TeradataLenientParser::KW_NOT - 64))
          | (1ULL << (TeradataLenientParser::KW_NULL - 64))
          | (1ULL << (TeradataLenientParser::KW_NUMBER - 64))
          | (1ULL << (TeradataLenientParser::KW_NUMERIC - 64))
          | (1ULL << (TeradataLenientParser::KW_OBJECT - 64))
          | (1ULL << (TeradataLenientParser::KW_OFF - 64))
          | (1ULL << (TeradataLenientParser::KW_ON - 64))
          | (1ULL << (TeradataLenientParser::KW_OR - 64))
          | (1ULL << (TeradataLenientParser::KW_ORDER - 64))
          | (1ULL << (TeradataLenientParser::KW_PARTITION - 64))
          | (1ULL << (TeradataLenientParser::KW_PERCENT - 64))
          | (1ULL << (TeradataLenientParser::KW_PERIOD - 64))
          | (1ULL << (TeradataLenientParser::KW_PRECISION - 64))
          | (1ULL << (TeradataLenientParser::KW_PRESERVE - 64))
          | (1ULL << (TeradataLenientParser::KW_PRIMARY - 64))
          | (1ULL << (TeradataLenientParser::KW_PROTECTION - 64))
          | (1ULL << (TeradataLenientParser::KW_RANGE_N - 64))
          | (1ULL << (TeradataLenientParser::KW_REAL - 64))
          | (1ULL << (TeradataLenientParser::KW_ROWS - 64))
          | (1ULL << (TeradataLenientParser::KW_SAMPLE - 64))
          | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 64))
          | (1ULL << (TeradataLenientParser::KW_SECOND - 64))
          | (1ULL << (TeradataLenientParser::KW_SET - 64))
          | (1ULL << (TeradataLenientParser::KW_SMALLINT - 64))
          | (1ULL << (TeradataLenientParser::KW_STATISTICS - 64))
          | (1ULL << (TeradataLenientParser::KW_STATS - 64))
          | (1ULL << (TeradataLenientParser::KW_STORAGE - 64))
          | (1ULL << (TeradataLenientParser::KW_SUMMARY - 64))
          | (1ULL << (TeradataLenientParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
          | (1ULL << (TeradataLenientParser::KW_TIME - 128))
          | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 128))
          | (1ULL << (TeradataLenientParser::KW_TITLE - 128))
          | (1ULL << (TeradataLenientParser::KW_TO - 128))
          | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 128))
          | (1ULL << (TeradataLenientParser::KW_TRUE - 128))
          | (1ULL << (TeradataLenientParser::KW_UBJSON - 128))
          | (1ULL << (TeradataLenientParser::KW_UC - 128))
          | (1ULL << (TeradataLenientParser::KW_UESCAPE - 128))
          | (1ULL << (TeradataLenientParser::KW_UNICODE - 128))
          | (1ULL << (TeradataLenientParser::KW_UNIQUE - 128))
          | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 128))
          | (1ULL << (TeradataLenientParser::KW_USING - 128))
          | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 128))
          | (1ULL << (TeradataLenientParser::KW_VALUES - 128))
          | (1ULL << (TeradataLenientParser::KW_VARBYTE - 128))
          | (1ULL << (TeradataLenientParser::KW_VARCHAR - 128))
          | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 128))
          | (1ULL << (TeradataLenientParser::KW_VARYING - 128))
          | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
          | (1ULL << (TeradataLenientParser::KW_WITH - 128))
          | (1ULL << (TeradataLenientParser::KW_YEAR - 128))
          | (1ULL << (TeradataLenientParser::KW_ZLIB - 128))
          | (1ULL << (TeradataLenientParser::KW_ZONE - 128))
          | (1ULL << (TeradataLenientParser::PIPE - 128))
          | (1ULL << (TeradataLenientParser::AMPERSAND - 128))
          | (1ULL << (TeradataLenientParser::IDENTIFIER - 128))
          | (1ULL << (TeradataLenientParser::LEX_STRING - 128))
          | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 128))
          | (1ULL << (TeradataLenientParser::INT - 128))
          | (1ULL << (TeradataLenientParser::FLOAT - 128))
          | (1ULL << (TeradataLenientParser::DIGIT - 128))
          | (1ULL << (TeradataLenientParser::LESS - 128))
          | (1ULL << (TeradataLenientParser::GREATER - 128))
          | (1ULL << (TeradataLenientParser::EQUALS - 128))
          | (1ULL << (TeradataLenientParser::EXTEND_START - 128))
          | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 128))
          | (1ULL << (TeradataLenientParser::EXTEND_END - 128))
          | (1ULL << (TeradataLenientParser::LINE_COMMENT - 128))
          | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 128))
          | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 128))
          | (1ULL << (TeradataLenientParser::SIGN - 128))
          | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 128))
          | (1ULL << (TeradataLenientParser::EOL - 128))
          | (1ULL << (TeradataLenientParser::WS - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_EXP - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_STAR - 128))
          | (1ULL << (TeradataLenientParser::LW_AMP - 128))
          | (1ULL << (TeradataLenientParser::LW_BETWEEN - 128))
          | (1ULL << (TeradataLenientParser::LW_CHECK - 128))
          | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 128))
          | (1ULL << (TeradataLenientParser::LW_CURRENT - 128))
          | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 128))
          | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
          | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
          | (1ULL << (TeradataLenientParser::LW_GENERATED - 128))
          | (1ULL << (TeradataLenientParser::LW_KEY - 128))
          | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 128))
          | (1ULL << (TeradataLenientParser::LW_OPTION - 128))
          | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0) || ((((_la - 192) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 192)) & ((1ULL << (TeradataLenientParser::LW_REFERENCES - 192))
          | (1ULL << (TeradataLenientParser::LW_ROW - 192))
          | (1ULL << (TeradataLenientParser::LW_SCHEMA - 192))
          | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 192))
          | (1ULL << (TeradataLenientParser::LW_EXISTS - 192))
          | (1ULL << (TeradataLenientParser::LW_IF - 192))
          | (1ULL << (TeradataLenientParser::LW_REPLACE - 192)))) != 0)) {
          setState(858);
          lenient_group_item();
          setState(863);
          _errHandler->sync(this);
          _la = _input->LA(1);
        }
        break;
      }

      case TeradataLenientParser::UNSIGNED_INT: {
        enterOuterAlt(_localctx, 3);
        setState(864);
        match(TeradataLenientParser::UNSIGNED_INT);
        setState(866);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::LENIENT_SUFFIX) {
          setState(865);
          match(TeradataLenientParser::LENIENT_SUFFIX);
        }
        setState(868);
        lenient_group_item_not_suffix();
        setState(872);
        _errHandler->sync(this);
        _la = _input->LA(1);
        while ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__1)
          | (1ULL << TeradataLenientParser::T__2)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::T__5)
          | (1ULL << TeradataLenientParser::KW_AFTER)
          | (1ULL << TeradataLenientParser::KW_ALL)
          | (1ULL << TeradataLenientParser::KW_ALWAYS)
          | (1ULL << TeradataLenientParser::KW_AND)
          | (1ULL << TeradataLenientParser::KW_AS)
          | (1ULL << TeradataLenientParser::KW_AUTO)
          | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
          | (1ULL << TeradataLenientParser::KW_BEFORE)
          | (1ULL << TeradataLenientParser::KW_BIGINT)
          | (1ULL << TeradataLenientParser::KW_BINARY)
          | (1ULL << TeradataLenientParser::KW_BLOB)
          | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSION)
          | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM)
          | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL)
          | (1ULL << TeradataLenientParser::KW_BSON)
          | (1ULL << TeradataLenientParser::KW_BY)
          | (1ULL << TeradataLenientParser::KW_BYTE)
          | (1ULL << TeradataLenientParser::KW_BYTEINT)
          | (1ULL << TeradataLenientParser::KW_BYTES)
          | (1ULL << TeradataLenientParser::KW_CASE_N)
          | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
          | (1ULL << TeradataLenientParser::KW_CHAR)
          | (1ULL << TeradataLenientParser::KW_CHARACTER)
          | (1ULL << TeradataLenientParser::KW_CHECKSUM)
          | (1ULL << TeradataLenientParser::KW_CLOB)
          | (1ULL << TeradataLenientParser::KW_COLLECT)
          | (1ULL << TeradataLenientParser::KW_COLOCATE)
          | (1ULL << TeradataLenientParser::KW_COLUMN)
          | (1ULL << TeradataLenientParser::KW_COMMENT)
          | (1ULL << TeradataLenientParser::KW_COMMIT)
          | (1ULL << TeradataLenientParser::KW_COMPRESS)
          | (1ULL << TeradataLenientParser::KW_CONCURRENT)
          | (1ULL << TeradataLenientParser::KW_CS)
          | (1ULL << TeradataLenientParser::KW_DATABASE)
          | (1ULL << TeradataLenientParser::KW_DATABLOCKSIZE)
          | (1ULL << TeradataLenientParser::KW_DATE)
          | (1ULL << TeradataLenientParser::KW_DAY)
          | (1ULL << TeradataLenientParser::KW_DEC)
          | (1ULL << TeradataLenientParser::KW_DECIMAL)
          | (1ULL << TeradataLenientParser::KW_DEFAULT)
          | (1ULL << TeradataLenientParser::KW_DELETE)
          | (1ULL << TeradataLenientParser::KW_DOUBLE)
          | (1ULL << TeradataLenientParser::KW_DUAL)
          | (1ULL << TeradataLenientParser::KW_ELZS_H)
          | (1ULL << TeradataLenientParser::KW_FALLBACK)
          | (1ULL << TeradataLenientParser::KW_FALSE)
          | (1ULL << TeradataLenientParser::KW_FLOAT)
          | (1ULL << TeradataLenientParser::KW_FOR)
          | (1ULL << TeradataLenientParser::KW_FORMAT)
          | (1ULL << TeradataLenientParser::KW_FREESPACE)
          | (1ULL << TeradataLenientParser::KW_GLOBAL)
          | (1ULL << TeradataLenientParser::KW_GRAPHIC)
          | (1ULL << TeradataLenientParser::KW_HASH)
          | (1ULL << TeradataLenientParser::KW_HOUR)
          | (1ULL << TeradataLenientParser::KW_IDENTITY)
          | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 64)) & ((1ULL << (TeradataLenientParser::KW_INLINE - 64))
          | (1ULL << (TeradataLenientParser::KW_INSERT - 64))
          | (1ULL << (TeradataLenientParser::KW_INT - 64))
          | (1ULL << (TeradataLenientParser::KW_INTEGER - 64))
          | (1ULL << (TeradataLenientParser::KW_INTERVAL - 64))
          | (1ULL << (TeradataLenientParser::KW_IS - 64))
          | (1ULL << (TeradataLenientParser::KW_ISOLATED - 64))
          | (1ULL << (TeradataLenientParser::KW_JOURNAL - 64))
          | (1ULL << (TeradataLenientParser::KW_JSON - 64))
          | (1ULL << (TeradataLenientParser::KW_KANJI1 - 64))
          | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 64))
          | (1ULL << (TeradataLenientParser::KW_KBYTES - 64))
          | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 64))
          | (1ULL << (TeradataLenientParser::KW_LARGE - 64))
          | (1ULL << (TeradataLenientParser::KW_LATIN - 64))
          | (1ULL << (TeradataLenientParser::KW_LENGTH - 64))
          | (1ULL << (TeradataLenientParser::KW_LOAD - 64))
          | (1ULL << (TeradataLenientParser::KW_LOADING - 64))
          | (1ULL << (TeradataLenientParser::KW_LOCAL - 64))
          | (1ULL << (TeradataLenientParser::KW_LOG - 64))
          | (1ULL << (TeradataLenientParser::KW_LONG - 64))
          | (1ULL << (TeradataLenientParser::KW_MANUAL - 64))
          | (1ULL << (TeradataLenientParser::KW_MAP - 64))
          | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 64))
          | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 64))
          | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 64))
          | (1ULL << (TeradataLenientParser::KW_MINIMUM - 64))
          | (1ULL << (TeradataLenientParser::KW_MINUTE - 64))
          | (1ULL << (TeradataLenientParser::KW_MONTH - 64))
          | (1ULL << (TeradataLenientParser::KW_MULTISET - 64))
          | (1ULL << (TeradataLenientParser::KW_NAMED - 64))
          | (1ULL << (TeradataLenientParser::KW_NEVER - 64))
          | (1ULL << (TeradataLenientParser::KW_NO - 64))
          | (1ULL << (TeradataLenientParser::KW_NONE - 64))
          | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 64))
          | (1ULL << (TeradataLenientParser::KW_NOT - 64))
          | (1ULL << (TeradataLenientParser::KW_NULL - 64))
          | (1ULL << (TeradataLenientParser::KW_NUMBER - 64))
          | (1ULL << (TeradataLenientParser::KW_NUMERIC - 64))
          | (1ULL << (TeradataLenientParser::KW_OBJECT - 64))
          | (1ULL << (TeradataLenientParser::KW_OFF - 64))
          | (1ULL << (TeradataLenientParser::KW_ON - 64))
          | (1ULL << (TeradataLenientParser::KW_OR - 64))
          | (1ULL << (TeradataLenientParser::KW_ORDER - 64))
          | (1ULL << (TeradataLenientParser::KW_PARTITION - 64))
          | (1ULL << (TeradataLenientParser::KW_PERCENT - 64))
          | (1ULL << (TeradataLenientParser::KW_PERIOD - 64))
          | (1ULL << (TeradataLenientParser::KW_PRECISION - 64))
          | (1ULL << (TeradataLenientParser::KW_PRESERVE - 64))
          | (1ULL << (TeradataLenientParser::KW_PRIMARY - 64))
          | (1ULL << (TeradataLenientParser::KW_PROTECTION - 64))
          | (1ULL << (TeradataLenientParser::KW_RANGE_N - 64))
          | (1ULL << (TeradataLenientParser::KW_REAL - 64))
          | (1ULL << (TeradataLenientParser::KW_ROWS - 64))
          | (1ULL << (TeradataLenientParser::KW_SAMPLE - 64))
          | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 64))
          | (1ULL << (TeradataLenientParser::KW_SECOND - 64))
          | (1ULL << (TeradataLenientParser::KW_SET - 64))
          | (1ULL << (TeradataLenientParser::KW_SMALLINT - 64))
          | (1ULL << (TeradataLenientParser::KW_STATISTICS - 64))
          | (1ULL << (TeradataLenientParser::KW_STATS - 64))
          | (1ULL << (TeradataLenientParser::KW_STORAGE - 64))
          | (1ULL << (TeradataLenientParser::KW_SUMMARY - 64))
          | (1ULL << (TeradataLenientParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
          | (1ULL << (TeradataLenientParser::KW_TIME - 128))
          | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 128))
          | (1ULL << (TeradataLenientParser::KW_TITLE - 128))
          | (1ULL << (TeradataLenientParser::KW_TO - 128))
          | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 128))
          | (1ULL << (TeradataLenientParser::KW_TRUE - 128))
          | (1ULL << (TeradataLenientParser::KW_UBJSON - 128))
          | (1ULL << (TeradataLenientParser::KW_UC - 128))
          | (1ULL << (TeradataLenientParser::KW_UESCAPE - 128))
          | (1ULL << (TeradataLenientParser::KW_UNICODE - 128))
          | (1ULL << (TeradataLenientParser::KW_UNIQUE - 128))
          | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 128))
          | (1ULL << (TeradataLenientParser::KW_USING - 128))
          | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 128))
          | (1ULL << (TeradataLenientParser::KW_VALUES - 128))
          | (1ULL << (TeradataLenientParser::KW_VARBYTE - 128))
          | (1ULL << (TeradataLenientParser::KW_VARCHAR - 128))
          | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 128))
          | (1ULL << (TeradataLenientParser::KW_VARYING - 128))
          | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
          | (1ULL << (TeradataLenientParser::KW_WITH - 128))
          | (1ULL << (TeradataLenientParser::KW_YEAR - 128))
          | (1ULL << (TeradataLenientParser::KW_ZLIB - 128))
          | (1ULL << (TeradataLenientParser::KW_ZONE - 128))
          | (1ULL << (TeradataLenientParser::PIPE - 128))
          | (1ULL << (TeradataLenientParser::AMPERSAND - 128))
          | (1ULL << (TeradataLenientParser::IDENTIFIER - 128))
          | (1ULL << (TeradataLenientParser::LEX_STRING - 128))
          | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 128))
          | (1ULL << (TeradataLenientParser::INT - 128))
          | (1ULL << (TeradataLenientParser::FLOAT - 128))
          | (1ULL << (TeradataLenientParser::DIGIT - 128))
          | (1ULL << (TeradataLenientParser::LESS - 128))
          | (1ULL << (TeradataLenientParser::GREATER - 128))
          | (1ULL << (TeradataLenientParser::EQUALS - 128))
          | (1ULL << (TeradataLenientParser::EXTEND_START - 128))
          | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 128))
          | (1ULL << (TeradataLenientParser::EXTEND_END - 128))
          | (1ULL << (TeradataLenientParser::LINE_COMMENT - 128))
          | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 128))
          | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 128))
          | (1ULL << (TeradataLenientParser::SIGN - 128))
          | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 128))
          | (1ULL << (TeradataLenientParser::EOL - 128))
          | (1ULL << (TeradataLenientParser::WS - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_EXP - 128))
          | (1ULL << (TeradataLenientParser::LENIENT_STAR - 128))
          | (1ULL << (TeradataLenientParser::LW_AMP - 128))
          | (1ULL << (TeradataLenientParser::LW_BETWEEN - 128))
          | (1ULL << (TeradataLenientParser::LW_CHECK - 128))
          | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 128))
          | (1ULL << (TeradataLenientParser::LW_CURRENT - 128))
          | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 128))
          | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
          | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
          | (1ULL << (TeradataLenientParser::LW_GENERATED - 128))
          | (1ULL << (TeradataLenientParser::LW_KEY - 128))
          | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 128))
          | (1ULL << (TeradataLenientParser::LW_OPTION - 128))
          | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0) || ((((_la - 192) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 192)) & ((1ULL << (TeradataLenientParser::LW_REFERENCES - 192))
          | (1ULL << (TeradataLenientParser::LW_ROW - 192))
          | (1ULL << (TeradataLenientParser::LW_SCHEMA - 192))
          | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 192))
          | (1ULL << (TeradataLenientParser::LW_EXISTS - 192))
          | (1ULL << (TeradataLenientParser::LW_IF - 192))
          | (1ULL << (TeradataLenientParser::LW_REPLACE - 192)))) != 0)) {
          setState(869);
          lenient_group_item();
          setState(874);
          _errHandler->sync(this);
          _la = _input->LA(1);
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_numberContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_numberContext::Lenient_numberContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_numberContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_numberContext::LENIENT_SUFFIX() {
  return getToken(TeradataLenientParser::LENIENT_SUFFIX, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_numberContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}


size_t TeradataLenientParser::Lenient_numberContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_number;
}

void TeradataLenientParser::Lenient_numberContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_number(this);
}

void TeradataLenientParser::Lenient_numberContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_number(this);
}

TeradataLenientParser::Lenient_numberContext* TeradataLenientParser::lenient_number() {
  Lenient_numberContext *_localctx = _tracker.createInstance<Lenient_numberContext>(_ctx, getState());
  enterRule(_localctx, 128, TeradataLenientParser::RuleLenient_number);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(882);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::UNSIGNED_INT: {
        enterOuterAlt(_localctx, 1);
        setState(877);
        match(TeradataLenientParser::UNSIGNED_INT);
        setState(879);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::LENIENT_SUFFIX) {
          setState(878);
          match(TeradataLenientParser::LENIENT_SUFFIX);
        }
        break;
      }

      case TeradataLenientParser::LENIENT_STAR: {
        enterOuterAlt(_localctx, 2);
        setState(881);
        match(TeradataLenientParser::LENIENT_STAR);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_group_itemContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_group_itemContext::Lenient_group_itemContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_group_itemContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_itemContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}


size_t TeradataLenientParser::Lenient_group_itemContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_group_item;
}

void TeradataLenientParser::Lenient_group_itemContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_group_item(this);
}

void TeradataLenientParser::Lenient_group_itemContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_group_item(this);
}

TeradataLenientParser::Lenient_group_itemContext* TeradataLenientParser::lenient_group_item() {
  Lenient_group_itemContext *_localctx = _tracker.createInstance<Lenient_group_itemContext>(_ctx, getState());
  enterRule(_localctx, 130, TeradataLenientParser::RuleLenient_group_item);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(886);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(884);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__2:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::UNSIGNED_INT:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(885);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::T__4)
          | (1ULL << TeradataLenientParser::KW_CREATE))) != 0))) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_group_item_not_numberContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_group_item_not_numberContext::Lenient_group_item_not_numberContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_group_item_not_numberContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_numberContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_numberContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_numberContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}


size_t TeradataLenientParser::Lenient_group_item_not_numberContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_group_item_not_number;
}

void TeradataLenientParser::Lenient_group_item_not_numberContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_group_item_not_number(this);
}

void TeradataLenientParser::Lenient_group_item_not_numberContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_group_item_not_number(this);
}

TeradataLenientParser::Lenient_group_item_not_numberContext* TeradataLenientParser::lenient_group_item_not_number() {
  Lenient_group_item_not_numberContext *_localctx = _tracker.createInstance<Lenient_group_item_not_numberContext>(_ctx, getState());
  enterRule(_localctx, 132, TeradataLenientParser::RuleLenient_group_item_not_number);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(890);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(888);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__2:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(889);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::T__4)
          | (1ULL << TeradataLenientParser::KW_CREATE))) != 0) || _la == TeradataLenientParser::UNSIGNED_INT

        || _la == TeradataLenientParser::LENIENT_STAR)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_group_item_not_unsignedContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_group_item_not_unsignedContext::Lenient_group_item_not_unsignedContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_group_item_not_unsignedContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_unsignedContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_unsignedContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}


size_t TeradataLenientParser::Lenient_group_item_not_unsignedContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_group_item_not_unsigned;
}

void TeradataLenientParser::Lenient_group_item_not_unsignedContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_group_item_not_unsigned(this);
}

void TeradataLenientParser::Lenient_group_item_not_unsignedContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_group_item_not_unsigned(this);
}

TeradataLenientParser::Lenient_group_item_not_unsignedContext* TeradataLenientParser::lenient_group_item_not_unsigned() {
  Lenient_group_item_not_unsignedContext *_localctx = _tracker.createInstance<Lenient_group_item_not_unsignedContext>(_ctx, getState());
  enterRule(_localctx, 134, TeradataLenientParser::RuleLenient_group_item_not_unsigned);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(894);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(892);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__2:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(893);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::T__4)
          | (1ULL << TeradataLenientParser::KW_CREATE))) != 0) || _la == TeradataLenientParser::UNSIGNED_INT)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_group_item_not_suffixContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_group_item_not_suffixContext::Lenient_group_item_not_suffixContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_group_item_not_suffixContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_suffixContext::LENIENT_SUFFIX() {
  return getToken(TeradataLenientParser::LENIENT_SUFFIX, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_suffixContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}


size_t TeradataLenientParser::Lenient_group_item_not_suffixContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_group_item_not_suffix;
}

void TeradataLenientParser::Lenient_group_item_not_suffixContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_group_item_not_suffix(this);
}

void TeradataLenientParser::Lenient_group_item_not_suffixContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_group_item_not_suffix(this);
}

TeradataLenientParser::Lenient_group_item_not_suffixContext* TeradataLenientParser::lenient_group_item_not_suffix() {
  Lenient_group_item_not_suffixContext *_localctx = _tracker.createInstance<Lenient_group_item_not_suffixContext>(_ctx, getState());
  enterRule(_localctx, 136, TeradataLenientParser::RuleLenient_group_item_not_suffix);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(898);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(896);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__2:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::UNSIGNED_INT:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(897);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::T__4)
          | (1ULL << TeradataLenientParser::KW_CREATE))) != 0) || _la == TeradataLenientParser::LENIENT_SUFFIX)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_group_item_not_suffix_commaContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_group_item_not_suffix_commaContext::Lenient_group_item_not_suffix_commaContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_group_item_not_suffix_commaContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_suffix_commaContext::LENIENT_SUFFIX() {
  return getToken(TeradataLenientParser::LENIENT_SUFFIX, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_group_item_not_suffix_commaContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}


size_t TeradataLenientParser::Lenient_group_item_not_suffix_commaContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_group_item_not_suffix_comma;
}

void TeradataLenientParser::Lenient_group_item_not_suffix_commaContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_group_item_not_suffix_comma(this);
}

void TeradataLenientParser::Lenient_group_item_not_suffix_commaContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_group_item_not_suffix_comma(this);
}

TeradataLenientParser::Lenient_group_item_not_suffix_commaContext* TeradataLenientParser::lenient_group_item_not_suffix_comma() {
  Lenient_group_item_not_suffix_commaContext *_localctx = _tracker.createInstance<Lenient_group_item_not_suffix_commaContext>(_ctx, getState());
  enterRule(_localctx, 138, TeradataLenientParser::RuleLenient_group_item_not_suffix_comma);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(902);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(900);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::UNSIGNED_INT:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(901);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__2)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::T__4)
          | (1ULL << TeradataLenientParser::KW_CREATE))) != 0) || _la == TeradataLenientParser::LENIENT_SUFFIX)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_attributesContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_attributesContext::Widened_column_attributesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Lenient_attributeContext *> TeradataLenientParser::Widened_column_attributesContext::lenient_attribute() {
  return getRuleContexts<TeradataLenientParser::Lenient_attributeContext>();
}

TeradataLenientParser::Lenient_attributeContext* TeradataLenientParser::Widened_column_attributesContext::lenient_attribute(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_attributeContext>(i);
}

tree::TerminalNode* TeradataLenientParser::Widened_column_attributesContext::LW_CONSTRAINT() {
  return getToken(TeradataLenientParser::LW_CONSTRAINT, 0);
}


size_t TeradataLenientParser::Widened_column_attributesContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_attributes;
}

void TeradataLenientParser::Widened_column_attributesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_attributes(this);
}

void TeradataLenientParser::Widened_column_attributesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_attributes(this);
}

TeradataLenientParser::Widened_column_attributesContext* TeradataLenientParser::widened_column_attributes() {
  Widened_column_attributesContext *_localctx = _tracker.createInstance<Widened_column_attributesContext>(_ctx, getState());
  enterRule(_localctx, 140, TeradataLenientParser::RuleWidened_column_attributes);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(907);
    _errHandler->sync(this);
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 77, _ctx);
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        setState(904);
        lenient_attribute(); 
      }
      setState(909);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 77, _ctx);
    }
    setState(911);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::LW_CONSTRAINT) {
      setState(910);
      match(TeradataLenientParser::LW_CONSTRAINT);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_attributeContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_attributeContext::Lenient_attributeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_USING() {
  return getToken(TeradataLenientParser::KW_USING, 0);
}

std::vector<TeradataLenientParser::Lenient_wordContext *> TeradataLenientParser::Lenient_attributeContext::lenient_word() {
  return getRuleContexts<TeradataLenientParser::Lenient_wordContext>();
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Lenient_attributeContext::lenient_word(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(i);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_COMPRESS() {
  return getToken(TeradataLenientParser::KW_COMPRESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_DECOMPRESS() {
  return getToken(TeradataLenientParser::LW_DECOMPRESS, 0);
}

TeradataLenientParser::Column_data_type_attributeContext* TeradataLenientParser::Lenient_attributeContext::column_data_type_attribute() {
  return getRuleContext<TeradataLenientParser::Column_data_type_attributeContext>(0);
}

TeradataLenientParser::Widened_column_data_type_attributeContext* TeradataLenientParser::Lenient_attributeContext::widened_column_data_type_attribute() {
  return getRuleContext<TeradataLenientParser::Widened_column_data_type_attributeContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_CONSTRAINT() {
  return getToken(TeradataLenientParser::LW_CONSTRAINT, 0);
}

TeradataLenientParser::Lenient_constraint_nameContext* TeradataLenientParser::Lenient_attributeContext::lenient_constraint_name() {
  return getRuleContext<TeradataLenientParser::Lenient_constraint_nameContext>(0);
}

TeradataLenientParser::Lenient_constraint_kindContext* TeradataLenientParser::Lenient_attributeContext::lenient_constraint_kind() {
  return getRuleContext<TeradataLenientParser::Lenient_constraint_kindContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_GENERATED() {
  return getToken(TeradataLenientParser::LW_GENERATED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_AS() {
  return getToken(TeradataLenientParser::KW_AS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_ALWAYS() {
  return getToken(TeradataLenientParser::KW_ALWAYS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_BY() {
  return getToken(TeradataLenientParser::KW_BY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_DEFAULT() {
  return getToken(TeradataLenientParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_IDENTITY() {
  return getToken(TeradataLenientParser::KW_IDENTITY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_ROW() {
  return getToken(TeradataLenientParser::LW_ROW, 0);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_attributeContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

TeradataLenientParser::Lenient_default_firstContext* TeradataLenientParser::Lenient_attributeContext::lenient_default_first() {
  return getRuleContext<TeradataLenientParser::Lenient_default_firstContext>(0);
}

std::vector<TeradataLenientParser::Lenient_operandContext *> TeradataLenientParser::Lenient_attributeContext::lenient_operand() {
  return getRuleContexts<TeradataLenientParser::Lenient_operandContext>();
}

TeradataLenientParser::Lenient_operandContext* TeradataLenientParser::Lenient_attributeContext::lenient_operand(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_operandContext>(i);
}

std::vector<TeradataLenientParser::Lenient_operatorContext *> TeradataLenientParser::Lenient_attributeContext::lenient_operator() {
  return getRuleContexts<TeradataLenientParser::Lenient_operatorContext>();
}

TeradataLenientParser::Lenient_operatorContext* TeradataLenientParser::Lenient_attributeContext::lenient_operator(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_operatorContext>(i);
}

TeradataLenientParser::Lenient_default_after_literalContext* TeradataLenientParser::Lenient_attributeContext::lenient_default_after_literal() {
  return getRuleContext<TeradataLenientParser::Lenient_default_after_literalContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_BETWEEN() {
  return getToken(TeradataLenientParser::LW_BETWEEN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_AND() {
  return getToken(TeradataLenientParser::KW_AND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_INLINE() {
  return getToken(TeradataLenientParser::KW_INLINE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_LENGTH() {
  return getToken(TeradataLenientParser::KW_LENGTH, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_STORAGE() {
  return getToken(TeradataLenientParser::KW_STORAGE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_FORMAT() {
  return getToken(TeradataLenientParser::KW_FORMAT, 0);
}

TeradataLenientParser::Lenient_storage_formatContext* TeradataLenientParser::Lenient_attributeContext::lenient_storage_format() {
  return getRuleContext<TeradataLenientParser::Lenient_storage_formatContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_SCHEMA() {
  return getToken(TeradataLenientParser::LW_SCHEMA, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_CURRENT() {
  return getToken(TeradataLenientParser::LW_CURRENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_SEQUENCED() {
  return getToken(TeradataLenientParser::LW_SEQUENCED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::LW_NONSEQUENCED() {
  return getToken(TeradataLenientParser::LW_NONSEQUENCED, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_VALIDTIME() {
  return getToken(TeradataLenientParser::KW_VALIDTIME, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_attributeContext::KW_TRANSACTIONTIME() {
  return getToken(TeradataLenientParser::KW_TRANSACTIONTIME, 0);
}

TeradataLenientParser::Derived_validtimeContext* TeradataLenientParser::Lenient_attributeContext::derived_validtime() {
  return getRuleContext<TeradataLenientParser::Derived_validtimeContext>(0);
}

TeradataLenientParser::Derived_transactiontimeContext* TeradataLenientParser::Lenient_attributeContext::derived_transactiontime() {
  return getRuleContext<TeradataLenientParser::Derived_transactiontimeContext>(0);
}


size_t TeradataLenientParser::Lenient_attributeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_attribute;
}

void TeradataLenientParser::Lenient_attributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_attribute(this);
}

void TeradataLenientParser::Lenient_attributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_attribute(this);
}

TeradataLenientParser::Lenient_attributeContext* TeradataLenientParser::lenient_attribute() {
  Lenient_attributeContext *_localctx = _tracker.createInstance<Lenient_attributeContext>(_ctx, getState());
  enterRule(_localctx, 142, TeradataLenientParser::RuleLenient_attribute);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    setState(986);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 89, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(913);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_COMPRESS || _la == TeradataLenientParser::LW_DECOMPRESS)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(914);
      match(TeradataLenientParser::KW_USING);
      setState(915);
      lenient_word();
      setState(918);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__1) {
        setState(916);
        match(TeradataLenientParser::T__1);
        setState(917);
        lenient_word();
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(920);
      column_data_type_attribute();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(921);
      widened_column_data_type_attribute();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(922);
      match(TeradataLenientParser::LW_CONSTRAINT);
      setState(923);
      lenient_constraint_name();
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(925);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::LW_CONSTRAINT) {
        setState(924);
        match(TeradataLenientParser::LW_CONSTRAINT);
      }
      setState(927);
      lenient_constraint_kind();
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(928);
      match(TeradataLenientParser::LW_GENERATED);
      setState(932);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_ALWAYS: {
          setState(929);
          match(TeradataLenientParser::KW_ALWAYS);
          break;
        }

        case TeradataLenientParser::KW_BY: {
          setState(930);
          match(TeradataLenientParser::KW_BY);
          setState(931);
          match(TeradataLenientParser::KW_DEFAULT);
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(934);
      match(TeradataLenientParser::KW_AS);
      setState(941);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_IDENTITY: {
          setState(935);
          match(TeradataLenientParser::KW_IDENTITY);
          setState(937);
          _errHandler->sync(this);

          _la = _input->LA(1);
          if (_la == TeradataLenientParser::T__3) {
            setState(936);
            lenient_group();
          }
          break;
        }

        case TeradataLenientParser::LW_ROW: {
          setState(939);
          match(TeradataLenientParser::LW_ROW);
          setState(940);
          lenient_word();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(943);
      match(TeradataLenientParser::KW_DEFAULT);
      setState(944);
      lenient_default_first();
      setState(954);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while (((((_la - 153) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
        | (1ULL << (TeradataLenientParser::SIGN - 153))
        | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
        | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153)))) != 0)) {
        setState(946); 
        _errHandler->sync(this);
        alt = 1;
        do {
          switch (alt) {
            case 1: {
                  setState(945);
                  lenient_operator();
                  break;
                }

          default:
            throw NoViableAltException(this);
          }
          setState(948); 
          _errHandler->sync(this);
          alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 84, _ctx);
        } while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER);
        setState(950);
        lenient_operand();
        setState(956);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(957);
      match(TeradataLenientParser::KW_DEFAULT);
      setState(958);
      lenient_default_after_literal();
      break;
    }

    case 9: {
      enterOuterAlt(_localctx, 9);
      setState(959);
      match(TeradataLenientParser::LW_BETWEEN);
      setState(960);
      lenient_operand();
      setState(961);
      match(TeradataLenientParser::KW_AND);
      setState(962);
      lenient_operand();
      break;
    }

    case 10: {
      enterOuterAlt(_localctx, 10);
      setState(964);
      match(TeradataLenientParser::KW_INLINE);
      setState(965);
      match(TeradataLenientParser::KW_LENGTH);
      setState(966);
      match(TeradataLenientParser::UNSIGNED_INT);
      break;
    }

    case 11: {
      enterOuterAlt(_localctx, 11);
      setState(967);
      match(TeradataLenientParser::KW_STORAGE);
      setState(968);
      match(TeradataLenientParser::KW_FORMAT);
      setState(969);
      lenient_storage_format();
      setState(977);
      _errHandler->sync(this);

      switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 87, _ctx)) {
      case 1: {
        setState(970);
        match(TeradataLenientParser::KW_WITH);
        setState(971);
        match(TeradataLenientParser::LW_SCHEMA);
        setState(972);
        lenient_word();
        setState(975);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__1) {
          setState(973);
          match(TeradataLenientParser::T__1);
          setState(974);
          lenient_word();
        }
        break;
      }

      }
      break;
    }

    case 12: {
      enterOuterAlt(_localctx, 12);
      setState(979);
      _la = _input->LA(1);
      if (!(((((_la - 183) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 183)) & ((1ULL << (TeradataLenientParser::LW_CURRENT - 183))
        | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 183))
        | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 183)))) != 0))) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(980);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_TRANSACTIONTIME

      || _la == TeradataLenientParser::KW_VALIDTIME)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      break;
    }

    case 13: {
      enterOuterAlt(_localctx, 13);
      setState(981);
      match(TeradataLenientParser::KW_AS);
      setState(984);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_VALIDTIME: {
          setState(982);
          derived_validtime();
          break;
        }

        case TeradataLenientParser::KW_TRANSACTIONTIME: {
          setState(983);
          derived_transactiontime();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_constraint_nameContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_constraint_nameContext::Lenient_constraint_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::KW_UNIQUE() {
  return getToken(TeradataLenientParser::KW_UNIQUE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LW_CHECK() {
  return getToken(TeradataLenientParser::LW_CHECK, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_nameContext::LW_REFERENCES() {
  return getToken(TeradataLenientParser::LW_REFERENCES, 0);
}


size_t TeradataLenientParser::Lenient_constraint_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_constraint_name;
}

void TeradataLenientParser::Lenient_constraint_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_constraint_name(this);
}

void TeradataLenientParser::Lenient_constraint_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_constraint_name(this);
}

TeradataLenientParser::Lenient_constraint_nameContext* TeradataLenientParser::lenient_constraint_name() {
  Lenient_constraint_nameContext *_localctx = _tracker.createInstance<Lenient_constraint_nameContext>(_ctx, getState());
  enterRule(_localctx, 144, TeradataLenientParser::RuleLenient_constraint_name);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(988);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 113) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 113)) & ((1ULL << (TeradataLenientParser::KW_PRIMARY - 113))
      | (1ULL << (TeradataLenientParser::KW_UNIQUE - 113))
      | (1ULL << (TeradataLenientParser::PIPE - 113))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 113))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 113))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 113))
      | (1ULL << (TeradataLenientParser::INT - 113))
      | (1ULL << (TeradataLenientParser::FLOAT - 113))
      | (1ULL << (TeradataLenientParser::DIGIT - 113))
      | (1ULL << (TeradataLenientParser::LESS - 113))
      | (1ULL << (TeradataLenientParser::GREATER - 113))
      | (1ULL << (TeradataLenientParser::EQUALS - 113))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 113))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 113))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 113))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 113))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 113))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 113))
      | (1ULL << (TeradataLenientParser::SIGN - 113))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 113))
      | (1ULL << (TeradataLenientParser::EOL - 113))
      | (1ULL << (TeradataLenientParser::WS - 113))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 113)))) != 0) || ((((_la - 178) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 178)) & ((1ULL << (TeradataLenientParser::LENIENT_STAR - 178))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 178))
      | (1ULL << (TeradataLenientParser::LW_REFERENCES - 178)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_constraint_kindContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_constraint_kindContext::Lenient_constraint_kindContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_kindContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_kindContext::LW_KEY() {
  return getToken(TeradataLenientParser::LW_KEY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_kindContext::KW_UNIQUE() {
  return getToken(TeradataLenientParser::KW_UNIQUE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_constraint_kindContext::LW_CHECK() {
  return getToken(TeradataLenientParser::LW_CHECK, 0);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_constraint_kindContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

TeradataLenientParser::Lenient_referencesContext* TeradataLenientParser::Lenient_constraint_kindContext::lenient_references() {
  return getRuleContext<TeradataLenientParser::Lenient_referencesContext>(0);
}


size_t TeradataLenientParser::Lenient_constraint_kindContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_constraint_kind;
}

void TeradataLenientParser::Lenient_constraint_kindContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_constraint_kind(this);
}

void TeradataLenientParser::Lenient_constraint_kindContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_constraint_kind(this);
}

TeradataLenientParser::Lenient_constraint_kindContext* TeradataLenientParser::lenient_constraint_kind() {
  Lenient_constraint_kindContext *_localctx = _tracker.createInstance<Lenient_constraint_kindContext>(_ctx, getState());
  enterRule(_localctx, 146, TeradataLenientParser::RuleLenient_constraint_kind);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(996);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_PRIMARY: {
        enterOuterAlt(_localctx, 1);
        setState(990);
        match(TeradataLenientParser::KW_PRIMARY);
        setState(991);
        match(TeradataLenientParser::LW_KEY);
        break;
      }

      case TeradataLenientParser::KW_UNIQUE: {
        enterOuterAlt(_localctx, 2);
        setState(992);
        match(TeradataLenientParser::KW_UNIQUE);
        break;
      }

      case TeradataLenientParser::LW_CHECK: {
        enterOuterAlt(_localctx, 3);
        setState(993);
        match(TeradataLenientParser::LW_CHECK);
        setState(994);
        lenient_group();
        break;
      }

      case TeradataLenientParser::LW_REFERENCES: {
        enterOuterAlt(_localctx, 4);
        setState(995);
        lenient_references();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_referencesContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_referencesContext::Lenient_referencesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_referencesContext::LW_REFERENCES() {
  return getToken(TeradataLenientParser::LW_REFERENCES, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_referencesContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

TeradataLenientParser::Lenient_reference_targetContext* TeradataLenientParser::Lenient_referencesContext::lenient_reference_target() {
  return getRuleContext<TeradataLenientParser::Lenient_reference_targetContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_referencesContext::LW_OPTION() {
  return getToken(TeradataLenientParser::LW_OPTION, 0);
}

TeradataLenientParser::Lenient_nonwordContext* TeradataLenientParser::Lenient_referencesContext::lenient_nonword() {
  return getRuleContext<TeradataLenientParser::Lenient_nonwordContext>(0);
}

std::vector<TeradataLenientParser::Lenient_word_not_optionContext *> TeradataLenientParser::Lenient_referencesContext::lenient_word_not_option() {
  return getRuleContexts<TeradataLenientParser::Lenient_word_not_optionContext>();
}

TeradataLenientParser::Lenient_word_not_optionContext* TeradataLenientParser::Lenient_referencesContext::lenient_word_not_option(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_word_not_optionContext>(i);
}

TeradataLenientParser::Lenient_word_not_withContext* TeradataLenientParser::Lenient_referencesContext::lenient_word_not_with() {
  return getRuleContext<TeradataLenientParser::Lenient_word_not_withContext>(0);
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Lenient_referencesContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_referencesContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}


size_t TeradataLenientParser::Lenient_referencesContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_references;
}

void TeradataLenientParser::Lenient_referencesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_references(this);
}

void TeradataLenientParser::Lenient_referencesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_references(this);
}

TeradataLenientParser::Lenient_referencesContext* TeradataLenientParser::lenient_references() {
  Lenient_referencesContext *_localctx = _tracker.createInstance<Lenient_referencesContext>(_ctx, getState());
  enterRule(_localctx, 148, TeradataLenientParser::RuleLenient_references);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1020);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 95, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(998);
      match(TeradataLenientParser::LW_REFERENCES);
      setState(999);
      match(TeradataLenientParser::KW_WITH);
      setState(1003);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while (((((_la - 7) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 7)) & ((1ULL << (TeradataLenientParser::KW_AFTER - 7))
        | (1ULL << (TeradataLenientParser::KW_ALL - 7))
        | (1ULL << (TeradataLenientParser::KW_ALWAYS - 7))
        | (1ULL << (TeradataLenientParser::KW_AND - 7))
        | (1ULL << (TeradataLenientParser::KW_AS - 7))
        | (1ULL << (TeradataLenientParser::KW_AUTO - 7))
        | (1ULL << (TeradataLenientParser::KW_AUTOTEMP - 7))
        | (1ULL << (TeradataLenientParser::KW_BEFORE - 7))
        | (1ULL << (TeradataLenientParser::KW_BIGINT - 7))
        | (1ULL << (TeradataLenientParser::KW_BINARY - 7))
        | (1ULL << (TeradataLenientParser::KW_BLOB - 7))
        | (1ULL << (TeradataLenientParser::KW_BLOCKCOMPRESSION - 7))
        | (1ULL << (TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM - 7))
        | (1ULL << (TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL - 7))
        | (1ULL << (TeradataLenientParser::KW_BSON - 7))
        | (1ULL << (TeradataLenientParser::KW_BY - 7))
        | (1ULL << (TeradataLenientParser::KW_BYTE - 7))
        | (1ULL << (TeradataLenientParser::KW_BYTEINT - 7))
        | (1ULL << (TeradataLenientParser::KW_BYTES - 7))
        | (1ULL << (TeradataLenientParser::KW_CASE_N - 7))
        | (1ULL << (TeradataLenientParser::KW_CASESPECIFIC - 7))
        | (1ULL << (TeradataLenientParser::KW_CHAR - 7))
        | (1ULL << (TeradataLenientParser::KW_CHARACTER - 7))
        | (1ULL << (TeradataLenientParser::KW_CHECKSUM - 7))
        | (1ULL << (TeradataLenientParser::KW_CLOB - 7))
        | (1ULL << (TeradataLenientParser::KW_COLLECT - 7))
        | (1ULL << (TeradataLenientParser::KW_COLOCATE - 7))
        | (1ULL << (TeradataLenientParser::KW_COLUMN - 7))
        | (1ULL << (TeradataLenientParser::KW_COMMENT - 7))
        | (1ULL << (TeradataLenientParser::KW_COMMIT - 7))
        | (1ULL << (TeradataLenientParser::KW_COMPRESS - 7))
        | (1ULL << (TeradataLenientParser::KW_CONCURRENT - 7))
        | (1ULL << (TeradataLenientParser::KW_CREATE - 7))
        | (1ULL << (TeradataLenientParser::KW_CS - 7))
        | (1ULL << (TeradataLenientParser::KW_DATABASE - 7))
        | (1ULL << (TeradataLenientParser::KW_DATABLOCKSIZE - 7))
        | (1ULL << (TeradataLenientParser::KW_DATE - 7))
        | (1ULL << (TeradataLenientParser::KW_DAY - 7))
        | (1ULL << (TeradataLenientParser::KW_DEC - 7))
        | (1ULL << (TeradataLenientParser::KW_DECIMAL - 7))
        | (1ULL << (TeradataLenientParser::KW_DEFAULT - 7))
        | (1ULL << (TeradataLenientParser::KW_DELETE - 7))
        | (1ULL << (TeradataLenientParser::KW_DOUBLE - 7))
        | (1ULL << (TeradataLenientParser::KW_DUAL - 7))
        | (1ULL << (TeradataLenientParser::KW_ELZS_H - 7))
        | (1ULL << (TeradataLenientParser::KW_FALLBACK - 7))
        | (1ULL << (TeradataLenientParser::KW_FALSE - 7))
        | (1ULL << (TeradataLenientParser::KW_FLOAT - 7))
        | (1ULL << (TeradataLenientParser::KW_FOR - 7))
        | (1ULL << (TeradataLenientParser::KW_FORMAT - 7))
        | (1ULL << (TeradataLenientParser::KW_FREESPACE - 7))
        | (1ULL << (TeradataLenientParser::KW_GLOBAL - 7))
        | (1ULL << (TeradataLenientParser::KW_GRAPHIC - 7))
        | (1ULL << (TeradataLenientParser::KW_HASH - 7))
        | (1ULL << (TeradataLenientParser::KW_HOUR - 7))
        | (1ULL << (TeradataLenientParser::KW_IDENTITY - 7))
        | (1ULL << (TeradataLenientParser::KW_INDEX - 7))
        | (1ULL << (TeradataLenientParser::KW_INLINE - 7))
        | (1ULL << (TeradataLenientParser::KW_INSERT - 7))
        | (1ULL << (TeradataLenientParser::KW_INT - 7))
        | (1ULL << (TeradataLenientParser::KW_INTEGER - 7))
        | (1ULL << (TeradataLenientParser::KW_INTERVAL - 7))
        | (1ULL << (TeradataLenientParser::KW_IS - 7))
        | (1ULL << (TeradataLenientParser::KW_ISOLATED - 7)))) != 0) || ((((_la - 71) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 71)) & ((1ULL << (TeradataLenientParser::KW_JOURNAL - 71))
        | (1ULL << (TeradataLenientParser::KW_JSON - 71))
        | (1ULL << (TeradataLenientParser::KW_KANJI1 - 71))
        | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 71))
        | (1ULL << (TeradataLenientParser::KW_KBYTES - 71))
        | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 71))
        | (1ULL << (TeradataLenientParser::KW_LARGE - 71))
        | (1ULL << (TeradataLenientParser::KW_LATIN - 71))
        | (1ULL << (TeradataLenientParser::KW_LENGTH - 71))
        | (1ULL << (TeradataLenientParser::KW_LOAD - 71))
        | (1ULL << (TeradataLenientParser::KW_LOADING - 71))
        | (1ULL << (TeradataLenientParser::KW_LOCAL - 71))
        | (1ULL << (TeradataLenientParser::KW_LOG - 71))
        | (1ULL << (TeradataLenientParser::KW_LONG - 71))
        | (1ULL << (TeradataLenientParser::KW_MANUAL - 71))
        | (1ULL << (TeradataLenientParser::KW_MAP - 71))
        | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 71))
        | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 71))
        | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 71))
        | (1ULL << (TeradataLenientParser::KW_MINIMUM - 71))
        | (1ULL << (TeradataLenientParser::KW_MINUTE - 71))
        | (1ULL << (TeradataLenientParser::KW_MONTH - 71))
        | (1ULL << (TeradataLenientParser::KW_MULTISET - 71))
        | (1ULL << (TeradataLenientParser::KW_NAMED - 71))
        | (1ULL << (TeradataLenientParser::KW_NEVER - 71))
        | (1ULL << (TeradataLenientParser::KW_NO - 71))
        | (1ULL << (TeradataLenientParser::KW_NONE - 71))
        | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 71))
        | (1ULL << (TeradataLenientParser::KW_NOT - 71))
        | (1ULL << (TeradataLenientParser::KW_NULL - 71))
        | (1ULL << (TeradataLenientParser::KW_NUMBER - 71))
        | (1ULL << (TeradataLenientParser::KW_NUMERIC - 71))
        | (1ULL << (TeradataLenientParser::KW_OBJECT - 71))
        | (1ULL << (TeradataLenientParser::KW_OFF - 71))
        | (1ULL << (TeradataLenientParser::KW_ON - 71))
        | (1ULL << (TeradataLenientParser::KW_OR - 71))
        | (1ULL << (TeradataLenientParser::KW_ORDER - 71))
        | (1ULL << (TeradataLenientParser::KW_PARTITION - 71))
        | (1ULL << (TeradataLenientParser::KW_PERCENT - 71))
        | (1ULL << (TeradataLenientParser::KW_PERIOD - 71))
        | (1ULL << (TeradataLenientParser::KW_PRECISION - 71))
        | (1ULL << (TeradataLenientParser::KW_PRESERVE - 71))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 71))
        | (1ULL << (TeradataLenientParser::KW_PROTECTION - 71))
        | (1ULL << (TeradataLenientParser::KW_RANGE_N - 71))
        | (1ULL << (TeradataLenientParser::KW_REAL - 71))
        | (1ULL << (TeradataLenientParser::KW_ROWS - 71))
        | (1ULL << (TeradataLenientParser::KW_SAMPLE - 71))
        | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 71))
        | (1ULL << (TeradataLenientParser::KW_SECOND - 71))
        | (1ULL << (TeradataLenientParser::KW_SET - 71))
        | (1ULL << (TeradataLenientParser::KW_SMALLINT - 71))
        | (1ULL << (TeradataLenientParser::KW_STATISTICS - 71))
        | (1ULL << (TeradataLenientParser::KW_STATS - 71))
        | (1ULL << (TeradataLenientParser::KW_STORAGE - 71))
        | (1ULL << (TeradataLenientParser::KW_SUMMARY - 71))
        | (1ULL << (TeradataLenientParser::KW_TABLE - 71))
        | (1ULL << (TeradataLenientParser::KW_TEMPORARY - 71))
        | (1ULL << (TeradataLenientParser::KW_TIME - 71))
        | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 71))
        | (1ULL << (TeradataLenientParser::KW_TITLE - 71))
        | (1ULL << (TeradataLenientParser::KW_TO - 71))
        | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 71))
        | (1ULL << (TeradataLenientParser::KW_TRUE - 71)))) != 0) || ((((_la - 135) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 135)) & ((1ULL << (TeradataLenientParser::KW_UBJSON - 135))
        | (1ULL << (TeradataLenientParser::KW_UC - 135))
        | (1ULL << (TeradataLenientParser::KW_UESCAPE - 135))
        | (1ULL << (TeradataLenientParser::KW_UNICODE - 135))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 135))
        | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 135))
        | (1ULL << (TeradataLenientParser::KW_USING - 135))
        | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 135))
        | (1ULL << (TeradataLenientParser::KW_VALUES - 135))
        | (1ULL << (TeradataLenientParser::KW_VARBYTE - 135))
        | (1ULL << (TeradataLenientParser::KW_VARCHAR - 135))
        | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 135))
        | (1ULL << (TeradataLenientParser::KW_VARYING - 135))
        | (1ULL << (TeradataLenientParser::KW_VOLATILE - 135))
        | (1ULL << (TeradataLenientParser::KW_WITH - 135))
        | (1ULL << (TeradataLenientParser::KW_YEAR - 135))
        | (1ULL << (TeradataLenientParser::KW_ZLIB - 135))
        | (1ULL << (TeradataLenientParser::KW_ZONE - 135))
        | (1ULL << (TeradataLenientParser::IDENTIFIER - 135))
        | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 135))
        | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 135))
        | (1ULL << (TeradataLenientParser::LENIENT_EXP - 135))
        | (1ULL << (TeradataLenientParser::LW_AMP - 135))
        | (1ULL << (TeradataLenientParser::LW_BETWEEN - 135))
        | (1ULL << (TeradataLenientParser::LW_CHECK - 135))
        | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 135))
        | (1ULL << (TeradataLenientParser::LW_CURRENT - 135))
        | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 135))
        | (1ULL << (TeradataLenientParser::LW_ERROR - 135))
        | (1ULL << (TeradataLenientParser::LW_FOREIGN - 135))
        | (1ULL << (TeradataLenientParser::LW_GENERATED - 135))
        | (1ULL << (TeradataLenientParser::LW_KEY - 135))
        | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 135))
        | (1ULL << (TeradataLenientParser::LW_QUEUE - 135))
        | (1ULL << (TeradataLenientParser::LW_REFERENCES - 135))
        | (1ULL << (TeradataLenientParser::LW_ROW - 135))
        | (1ULL << (TeradataLenientParser::LW_SCHEMA - 135))
        | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 135))
        | (1ULL << (TeradataLenientParser::LW_EXISTS - 135))
        | (1ULL << (TeradataLenientParser::LW_IF - 135))
        | (1ULL << (TeradataLenientParser::LW_REPLACE - 135)))) != 0)) {
        setState(1000);
        lenient_word_not_option();
        setState(1005);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      setState(1008);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::LW_OPTION: {
          setState(1006);
          match(TeradataLenientParser::LW_OPTION);
          break;
        }

        case TeradataLenientParser::T__0:
        case TeradataLenientParser::T__1:
        case TeradataLenientParser::T__2:
        case TeradataLenientParser::T__3:
        case TeradataLenientParser::T__4:
        case TeradataLenientParser::T__5:
        case TeradataLenientParser::PIPE:
        case TeradataLenientParser::AMPERSAND:
        case TeradataLenientParser::LEX_STRING:
        case TeradataLenientParser::UNSIGNED_INT:
        case TeradataLenientParser::INT:
        case TeradataLenientParser::FLOAT:
        case TeradataLenientParser::DIGIT:
        case TeradataLenientParser::LESS:
        case TeradataLenientParser::GREATER:
        case TeradataLenientParser::EQUALS:
        case TeradataLenientParser::EXTEND_START:
        case TeradataLenientParser::LINE_EXTEND_START:
        case TeradataLenientParser::EXTEND_END:
        case TeradataLenientParser::SIGN:
        case TeradataLenientParser::EXTEND_IDENTIFIER:
        case TeradataLenientParser::LENIENT_OTHER:
        case TeradataLenientParser::LENIENT_STAR: {
          setState(1007);
          lenient_nonword();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(1010);
      lenient_reference_target();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1011);
      match(TeradataLenientParser::LW_REFERENCES);
      setState(1012);
      lenient_word_not_with();
      setState(1015);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__1) {
        setState(1013);
        match(TeradataLenientParser::T__1);
        setState(1014);
        lenient_word();
      }
      setState(1018);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__3) {
        setState(1017);
        lenient_group();
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_reference_targetContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_reference_targetContext::Lenient_reference_targetContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Lenient_wordContext *> TeradataLenientParser::Lenient_reference_targetContext::lenient_word() {
  return getRuleContexts<TeradataLenientParser::Lenient_wordContext>();
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Lenient_reference_targetContext::lenient_word(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(i);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_reference_targetContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}


size_t TeradataLenientParser::Lenient_reference_targetContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_reference_target;
}

void TeradataLenientParser::Lenient_reference_targetContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_reference_target(this);
}

void TeradataLenientParser::Lenient_reference_targetContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_reference_target(this);
}

TeradataLenientParser::Lenient_reference_targetContext* TeradataLenientParser::lenient_reference_target() {
  Lenient_reference_targetContext *_localctx = _tracker.createInstance<Lenient_reference_targetContext>(_ctx, getState());
  enterRule(_localctx, 150, TeradataLenientParser::RuleLenient_reference_target);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1022);
    lenient_word();
    setState(1025);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__1) {
      setState(1023);
      match(TeradataLenientParser::T__1);
      setState(1024);
      lenient_word();
    }
    setState(1028);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(1027);
      lenient_group();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_word_not_optionContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_word_not_optionContext::Lenient_word_not_optionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_optionContext::LW_OPTION() {
  return getToken(TeradataLenientParser::LW_OPTION, 0);
}


size_t TeradataLenientParser::Lenient_word_not_optionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_word_not_option;
}

void TeradataLenientParser::Lenient_word_not_optionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_word_not_option(this);
}

void TeradataLenientParser::Lenient_word_not_optionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_word_not_option(this);
}

TeradataLenientParser::Lenient_word_not_optionContext* TeradataLenientParser::lenient_word_not_option() {
  Lenient_word_not_optionContext *_localctx = _tracker.createInstance<Lenient_word_not_optionContext>(_ctx, getState());
  enterRule(_localctx, 152, TeradataLenientParser::RuleLenient_word_not_option);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1030);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 153) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 153))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 153))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 153))
      | (1ULL << (TeradataLenientParser::INT - 153))
      | (1ULL << (TeradataLenientParser::FLOAT - 153))
      | (1ULL << (TeradataLenientParser::DIGIT - 153))
      | (1ULL << (TeradataLenientParser::LESS - 153))
      | (1ULL << (TeradataLenientParser::GREATER - 153))
      | (1ULL << (TeradataLenientParser::EQUALS - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 153))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::SIGN - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 153))
      | (1ULL << (TeradataLenientParser::EOL - 153))
      | (1ULL << (TeradataLenientParser::WS - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 153)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_word_not_withContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_word_not_withContext::Lenient_word_not_withContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_withContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}


size_t TeradataLenientParser::Lenient_word_not_withContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_word_not_with;
}

void TeradataLenientParser::Lenient_word_not_withContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_word_not_with(this);
}

void TeradataLenientParser::Lenient_word_not_withContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_word_not_with(this);
}

TeradataLenientParser::Lenient_word_not_withContext* TeradataLenientParser::lenient_word_not_with() {
  Lenient_word_not_withContext *_localctx = _tracker.createInstance<Lenient_word_not_withContext>(_ctx, getState());
  enterRule(_localctx, 154, TeradataLenientParser::RuleLenient_word_not_with);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1032);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 149) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 149)) & ((1ULL << (TeradataLenientParser::KW_WITH - 149))
      | (1ULL << (TeradataLenientParser::PIPE - 149))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 149))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 149))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 149))
      | (1ULL << (TeradataLenientParser::INT - 149))
      | (1ULL << (TeradataLenientParser::FLOAT - 149))
      | (1ULL << (TeradataLenientParser::DIGIT - 149))
      | (1ULL << (TeradataLenientParser::LESS - 149))
      | (1ULL << (TeradataLenientParser::GREATER - 149))
      | (1ULL << (TeradataLenientParser::EQUALS - 149))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 149))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 149))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 149))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 149))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 149))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 149))
      | (1ULL << (TeradataLenientParser::SIGN - 149))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 149))
      | (1ULL << (TeradataLenientParser::EOL - 149))
      | (1ULL << (TeradataLenientParser::WS - 149))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 149))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 149)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_storage_formatContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_storage_formatContext::Lenient_storage_formatContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::KW_BSON() {
  return getToken(TeradataLenientParser::KW_BSON, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_storage_formatContext::KW_UBJSON() {
  return getToken(TeradataLenientParser::KW_UBJSON, 0);
}


size_t TeradataLenientParser::Lenient_storage_formatContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_storage_format;
}

void TeradataLenientParser::Lenient_storage_formatContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_storage_format(this);
}

void TeradataLenientParser::Lenient_storage_formatContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_storage_format(this);
}

TeradataLenientParser::Lenient_storage_formatContext* TeradataLenientParser::lenient_storage_format() {
  Lenient_storage_formatContext *_localctx = _tracker.createInstance<Lenient_storage_formatContext>(_ctx, getState());
  enterRule(_localctx, 156, TeradataLenientParser::RuleLenient_storage_format);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1034);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5)
      | (1ULL << TeradataLenientParser::KW_BSON))) != 0) || ((((_la - 135) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 135)) & ((1ULL << (TeradataLenientParser::KW_UBJSON - 135))
      | (1ULL << (TeradataLenientParser::PIPE - 135))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 135))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 135))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 135))
      | (1ULL << (TeradataLenientParser::INT - 135))
      | (1ULL << (TeradataLenientParser::FLOAT - 135))
      | (1ULL << (TeradataLenientParser::DIGIT - 135))
      | (1ULL << (TeradataLenientParser::LESS - 135))
      | (1ULL << (TeradataLenientParser::GREATER - 135))
      | (1ULL << (TeradataLenientParser::EQUALS - 135))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 135))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 135))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 135))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 135))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 135))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 135))
      | (1ULL << (TeradataLenientParser::SIGN - 135))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 135))
      | (1ULL << (TeradataLenientParser::EOL - 135))
      | (1ULL << (TeradataLenientParser::WS - 135))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 135))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 135)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_data_type_attributeContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_data_type_attributeContext::Widened_column_data_type_attributeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_character_charsetContext* TeradataLenientParser::Widened_column_data_type_attributeContext::widened_character_charset() {
  return getRuleContext<TeradataLenientParser::Widened_character_charsetContext>(0);
}


size_t TeradataLenientParser::Widened_column_data_type_attributeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_data_type_attribute;
}

void TeradataLenientParser::Widened_column_data_type_attributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_data_type_attribute(this);
}

void TeradataLenientParser::Widened_column_data_type_attributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_data_type_attribute(this);
}

TeradataLenientParser::Widened_column_data_type_attributeContext* TeradataLenientParser::widened_column_data_type_attribute() {
  Widened_column_data_type_attributeContext *_localctx = _tracker.createInstance<Widened_column_data_type_attributeContext>(_ctx, getState());
  enterRule(_localctx, 158, TeradataLenientParser::RuleWidened_column_data_type_attribute);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1036);
    widened_character_charset();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_character_charsetContext ------------------------------------------------------------------

TeradataLenientParser::Widened_character_charsetContext::Widened_character_charsetContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_character_charsetContext::KW_SET() {
  return getToken(TeradataLenientParser::KW_SET, 0);
}

TeradataLenientParser::Widened_server_character_setContext* TeradataLenientParser::Widened_character_charsetContext::widened_server_character_set() {
  return getRuleContext<TeradataLenientParser::Widened_server_character_setContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_charsetContext::KW_CHAR() {
  return getToken(TeradataLenientParser::KW_CHAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_character_charsetContext::KW_CHARACTER() {
  return getToken(TeradataLenientParser::KW_CHARACTER, 0);
}


size_t TeradataLenientParser::Widened_character_charsetContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_character_charset;
}

void TeradataLenientParser::Widened_character_charsetContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_character_charset(this);
}

void TeradataLenientParser::Widened_character_charsetContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_character_charset(this);
}

TeradataLenientParser::Widened_character_charsetContext* TeradataLenientParser::widened_character_charset() {
  Widened_character_charsetContext *_localctx = _tracker.createInstance<Widened_character_charsetContext>(_ctx, getState());
  enterRule(_localctx, 160, TeradataLenientParser::RuleWidened_character_charset);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1038);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_CHAR

    || _la == TeradataLenientParser::KW_CHARACTER)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1039);
    match(TeradataLenientParser::KW_SET);
    setState(1040);
    widened_server_character_set();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_server_character_setContext ------------------------------------------------------------------

TeradataLenientParser::Widened_server_character_setContext::Widened_server_character_setContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_server_character_setContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Widened_server_character_setContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_server_character_set;
}

void TeradataLenientParser::Widened_server_character_setContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_server_character_set(this);
}

void TeradataLenientParser::Widened_server_character_setContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_server_character_set(this);
}

TeradataLenientParser::Widened_server_character_setContext* TeradataLenientParser::widened_server_character_set() {
  Widened_server_character_setContext *_localctx = _tracker.createInstance<Widened_server_character_setContext>(_ctx, getState());
  enterRule(_localctx, 162, TeradataLenientParser::RuleWidened_server_character_set);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1042);
    lenient_word();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_default_firstContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_default_firstContext::Lenient_default_firstContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_default_firstContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::KW_TIME() {
  return getToken(TeradataLenientParser::KW_TIME, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::KW_PERIOD() {
  return getToken(TeradataLenientParser::KW_PERIOD, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_firstContext::KW_INTERVAL() {
  return getToken(TeradataLenientParser::KW_INTERVAL, 0);
}

std::vector<TeradataLenientParser::Lenient_type_wordContext *> TeradataLenientParser::Lenient_default_firstContext::lenient_type_word() {
  return getRuleContexts<TeradataLenientParser::Lenient_type_wordContext>();
}

TeradataLenientParser::Lenient_type_wordContext* TeradataLenientParser::Lenient_default_firstContext::lenient_type_word(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_type_wordContext>(i);
}

TeradataLenientParser::Lenient_word_not_nullContext* TeradataLenientParser::Lenient_default_firstContext::lenient_word_not_null() {
  return getRuleContext<TeradataLenientParser::Lenient_word_not_nullContext>(0);
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Lenient_default_firstContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Lenient_default_firstContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_default_first;
}

void TeradataLenientParser::Lenient_default_firstContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_default_first(this);
}

void TeradataLenientParser::Lenient_default_firstContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_default_first(this);
}

TeradataLenientParser::Lenient_default_firstContext* TeradataLenientParser::lenient_default_first() {
  Lenient_default_firstContext *_localctx = _tracker.createInstance<Lenient_default_firstContext>(_ctx, getState());
  enterRule(_localctx, 164, TeradataLenientParser::RuleLenient_default_first);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1065);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 101, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1044);
      lenient_group();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1045);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::SIGN

      || _la == TeradataLenientParser::LENIENT_STAR)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(1046);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::UNSIGNED_INT

      || _la == TeradataLenientParser::FLOAT)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1047);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_PERIOD

      || _la == TeradataLenientParser::KW_TIME)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(1048);
      match(TeradataLenientParser::LEX_STRING);
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(1049);
      match(TeradataLenientParser::KW_INTERVAL);
      setState(1050);
      match(TeradataLenientParser::LEX_STRING);
      setState(1054);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while (((((_la - 44) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 44)) & ((1ULL << (TeradataLenientParser::KW_DAY - 44))
        | (1ULL << (TeradataLenientParser::KW_HOUR - 44))
        | (1ULL << (TeradataLenientParser::KW_LARGE - 44))
        | (1ULL << (TeradataLenientParser::KW_MINUTE - 44))
        | (1ULL << (TeradataLenientParser::KW_MONTH - 44))
        | (1ULL << (TeradataLenientParser::KW_OBJECT - 44)))) != 0) || ((((_la - 111) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 111)) & ((1ULL << (TeradataLenientParser::KW_PRECISION - 111))
        | (1ULL << (TeradataLenientParser::KW_SECOND - 111))
        | (1ULL << (TeradataLenientParser::KW_TO - 111))
        | (1ULL << (TeradataLenientParser::KW_VARYING - 111))
        | (1ULL << (TeradataLenientParser::KW_YEAR - 111)))) != 0)) {
        setState(1051);
        lenient_type_word();
        setState(1056);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(1057);
      lenient_word_not_null();
      setState(1060);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__1) {
        setState(1058);
        match(TeradataLenientParser::T__1);
        setState(1059);
        lenient_word();
      }
      setState(1063);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__3) {
        setState(1062);
        lenient_group();
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_default_after_literalContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_default_after_literalContext::Lenient_default_after_literalContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_exponentContext* TeradataLenientParser::Lenient_default_after_literalContext::lenient_exponent() {
  return getRuleContext<TeradataLenientParser::Lenient_exponentContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_after_literalContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_after_literalContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_after_literalContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

std::vector<TeradataLenientParser::Lenient_operandContext *> TeradataLenientParser::Lenient_default_after_literalContext::lenient_operand() {
  return getRuleContexts<TeradataLenientParser::Lenient_operandContext>();
}

TeradataLenientParser::Lenient_operandContext* TeradataLenientParser::Lenient_default_after_literalContext::lenient_operand(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_operandContext>(i);
}

std::vector<TeradataLenientParser::Lenient_operatorContext *> TeradataLenientParser::Lenient_default_after_literalContext::lenient_operator() {
  return getRuleContexts<TeradataLenientParser::Lenient_operatorContext>();
}

TeradataLenientParser::Lenient_operatorContext* TeradataLenientParser::Lenient_default_after_literalContext::lenient_operator(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_operatorContext>(i);
}

TeradataLenientParser::Lenient_default_literalContext* TeradataLenientParser::Lenient_default_after_literalContext::lenient_default_literal() {
  return getRuleContext<TeradataLenientParser::Lenient_default_literalContext>(0);
}


size_t TeradataLenientParser::Lenient_default_after_literalContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_default_after_literal;
}

void TeradataLenientParser::Lenient_default_after_literalContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_default_after_literal(this);
}

void TeradataLenientParser::Lenient_default_after_literalContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_default_after_literal(this);
}

TeradataLenientParser::Lenient_default_after_literalContext* TeradataLenientParser::lenient_default_after_literal() {
  Lenient_default_after_literalContext *_localctx = _tracker.createInstance<Lenient_default_after_literalContext>(_ctx, getState());
  enterRule(_localctx, 166, TeradataLenientParser::RuleLenient_default_after_literal);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    setState(1093);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 106, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1067);
      _la = _input->LA(1);
      if (!(((((_la - 157) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 157)) & ((1ULL << (TeradataLenientParser::UNSIGNED_INT - 157))
        | (1ULL << (TeradataLenientParser::INT - 157))
        | (1ULL << (TeradataLenientParser::FLOAT - 157)))) != 0))) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(1068);
      lenient_exponent();
      setState(1078);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while (((((_la - 153) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
        | (1ULL << (TeradataLenientParser::SIGN - 153))
        | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
        | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153)))) != 0)) {
        setState(1070); 
        _errHandler->sync(this);
        alt = 1;
        do {
          switch (alt) {
            case 1: {
                  setState(1069);
                  lenient_operator();
                  break;
                }

          default:
            throw NoViableAltException(this);
          }
          setState(1072); 
          _errHandler->sync(this);
          alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 102, _ctx);
        } while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER);
        setState(1074);
        lenient_operand();
        setState(1080);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1081);
      lenient_default_literal();
      setState(1089); 
      _errHandler->sync(this);
      _la = _input->LA(1);
      do {
        setState(1083); 
        _errHandler->sync(this);
        alt = 1;
        do {
          switch (alt) {
            case 1: {
                  setState(1082);
                  lenient_operator();
                  break;
                }

          default:
            throw NoViableAltException(this);
          }
          setState(1085); 
          _errHandler->sync(this);
          alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 104, _ctx);
        } while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER);
        setState(1087);
        lenient_operand();
        setState(1091); 
        _errHandler->sync(this);
        _la = _input->LA(1);
      } while (((((_la - 153) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
        | (1ULL << (TeradataLenientParser::SIGN - 153))
        | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
        | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153)))) != 0));
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_default_literalContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_default_literalContext::Lenient_default_literalContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_literalContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

TeradataLenientParser::Widened_string_val__unicodeContext* TeradataLenientParser::Lenient_default_literalContext::widened_string_val__unicode() {
  return getRuleContext<TeradataLenientParser::Widened_string_val__unicodeContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_literalContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_literalContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_literalContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_literalContext::KW_DATE() {
  return getToken(TeradataLenientParser::KW_DATE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_literalContext::KW_TIMESTAMP() {
  return getToken(TeradataLenientParser::KW_TIMESTAMP, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_default_literalContext::KW_NULL() {
  return getToken(TeradataLenientParser::KW_NULL, 0);
}


size_t TeradataLenientParser::Lenient_default_literalContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_default_literal;
}

void TeradataLenientParser::Lenient_default_literalContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_default_literal(this);
}

void TeradataLenientParser::Lenient_default_literalContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_default_literal(this);
}

TeradataLenientParser::Lenient_default_literalContext* TeradataLenientParser::lenient_default_literal() {
  Lenient_default_literalContext *_localctx = _tracker.createInstance<Lenient_default_literalContext>(_ctx, getState());
  enterRule(_localctx, 168, TeradataLenientParser::RuleLenient_default_literal);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1103);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::LEX_STRING: {
        enterOuterAlt(_localctx, 1);
        setState(1095);
        match(TeradataLenientParser::LEX_STRING);
        break;
      }

      case TeradataLenientParser::T__5: {
        enterOuterAlt(_localctx, 2);
        setState(1096);
        widened_string_val__unicode();
        break;
      }

      case TeradataLenientParser::UNSIGNED_INT: {
        enterOuterAlt(_localctx, 3);
        setState(1097);
        match(TeradataLenientParser::UNSIGNED_INT);
        break;
      }

      case TeradataLenientParser::INT: {
        enterOuterAlt(_localctx, 4);
        setState(1098);
        match(TeradataLenientParser::INT);
        break;
      }

      case TeradataLenientParser::FLOAT: {
        enterOuterAlt(_localctx, 5);
        setState(1099);
        match(TeradataLenientParser::FLOAT);
        break;
      }

      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_TIMESTAMP: {
        enterOuterAlt(_localctx, 6);
        setState(1100);
        _la = _input->LA(1);
        if (!(_la == TeradataLenientParser::KW_DATE || _la == TeradataLenientParser::KW_TIMESTAMP)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        setState(1101);
        match(TeradataLenientParser::LEX_STRING);
        break;
      }

      case TeradataLenientParser::KW_NULL: {
        enterOuterAlt(_localctx, 7);
        setState(1102);
        match(TeradataLenientParser::KW_NULL);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_word_not_nullContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_word_not_nullContext::Lenient_word_not_nullContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_word_not_nullContext::KW_NULL() {
  return getToken(TeradataLenientParser::KW_NULL, 0);
}


size_t TeradataLenientParser::Lenient_word_not_nullContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_word_not_null;
}

void TeradataLenientParser::Lenient_word_not_nullContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_word_not_null(this);
}

void TeradataLenientParser::Lenient_word_not_nullContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_word_not_null(this);
}

TeradataLenientParser::Lenient_word_not_nullContext* TeradataLenientParser::lenient_word_not_null() {
  Lenient_word_not_nullContext *_localctx = _tracker.createInstance<Lenient_word_not_nullContext>(_ctx, getState());
  enterRule(_localctx, 170, TeradataLenientParser::RuleLenient_word_not_null);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1105);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 100) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 100)) & ((1ULL << (TeradataLenientParser::KW_NULL - 100))
      | (1ULL << (TeradataLenientParser::PIPE - 100))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 100))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 100))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 100))
      | (1ULL << (TeradataLenientParser::INT - 100))
      | (1ULL << (TeradataLenientParser::FLOAT - 100))
      | (1ULL << (TeradataLenientParser::DIGIT - 100))
      | (1ULL << (TeradataLenientParser::LESS - 100))
      | (1ULL << (TeradataLenientParser::GREATER - 100))
      | (1ULL << (TeradataLenientParser::EQUALS - 100)))) != 0) || ((((_la - 164) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 164)) & ((1ULL << (TeradataLenientParser::EXTEND_START - 164))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 164))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 164))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 164))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 164))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 164))
      | (1ULL << (TeradataLenientParser::SIGN - 164))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 164))
      | (1ULL << (TeradataLenientParser::EOL - 164))
      | (1ULL << (TeradataLenientParser::WS - 164))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 164))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 164)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_operandContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_operandContext::Lenient_operandContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_operandContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

TeradataLenientParser::Lenient_exponentContext* TeradataLenientParser::Lenient_operandContext::lenient_exponent() {
  return getRuleContext<TeradataLenientParser::Lenient_exponentContext>(0);
}

TeradataLenientParser::Widened_string_val__unicodeContext* TeradataLenientParser::Lenient_operandContext::widened_string_val__unicode() {
  return getRuleContext<TeradataLenientParser::Widened_string_val__unicodeContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::KW_DATE() {
  return getToken(TeradataLenientParser::KW_DATE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::KW_TIME() {
  return getToken(TeradataLenientParser::KW_TIME, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::KW_TIMESTAMP() {
  return getToken(TeradataLenientParser::KW_TIMESTAMP, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::KW_PERIOD() {
  return getToken(TeradataLenientParser::KW_PERIOD, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operandContext::KW_INTERVAL() {
  return getToken(TeradataLenientParser::KW_INTERVAL, 0);
}

std::vector<TeradataLenientParser::Lenient_type_wordContext *> TeradataLenientParser::Lenient_operandContext::lenient_type_word() {
  return getRuleContexts<TeradataLenientParser::Lenient_type_wordContext>();
}

TeradataLenientParser::Lenient_type_wordContext* TeradataLenientParser::Lenient_operandContext::lenient_type_word(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_type_wordContext>(i);
}

std::vector<TeradataLenientParser::Lenient_wordContext *> TeradataLenientParser::Lenient_operandContext::lenient_word() {
  return getRuleContexts<TeradataLenientParser::Lenient_wordContext>();
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Lenient_operandContext::lenient_word(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(i);
}


size_t TeradataLenientParser::Lenient_operandContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_operand;
}

void TeradataLenientParser::Lenient_operandContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_operand(this);
}

void TeradataLenientParser::Lenient_operandContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_operand(this);
}

TeradataLenientParser::Lenient_operandContext* TeradataLenientParser::lenient_operand() {
  Lenient_operandContext *_localctx = _tracker.createInstance<Lenient_operandContext>(_ctx, getState());
  enterRule(_localctx, 172, TeradataLenientParser::RuleLenient_operand);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1134);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 112, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1107);
      lenient_group();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1108);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::SIGN

      || _la == TeradataLenientParser::LENIENT_STAR)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(1109);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::UNSIGNED_INT

      || _la == TeradataLenientParser::FLOAT)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1110);
      match(TeradataLenientParser::LEX_STRING);
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(1111);
      _la = _input->LA(1);
      if (!(((((_la - 157) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 157)) & ((1ULL << (TeradataLenientParser::UNSIGNED_INT - 157))
        | (1ULL << (TeradataLenientParser::INT - 157))
        | (1ULL << (TeradataLenientParser::FLOAT - 157)))) != 0))) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(1113);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::LENIENT_EXP_MARK

      || _la == TeradataLenientParser::LENIENT_EXP) {
        setState(1112);
        lenient_exponent();
      }
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(1115);
      widened_string_val__unicode();
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(1116);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_DATE || ((((_la - 110) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 110)) & ((1ULL << (TeradataLenientParser::KW_PERIOD - 110))
        | (1ULL << (TeradataLenientParser::KW_TIME - 110))
        | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 110)))) != 0))) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      setState(1117);
      match(TeradataLenientParser::LEX_STRING);
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(1118);
      match(TeradataLenientParser::KW_INTERVAL);
      setState(1119);
      match(TeradataLenientParser::LEX_STRING);
      setState(1123);
      _errHandler->sync(this);
      _la = _input->LA(1);
      while (((((_la - 44) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 44)) & ((1ULL << (TeradataLenientParser::KW_DAY - 44))
        | (1ULL << (TeradataLenientParser::KW_HOUR - 44))
        | (1ULL << (TeradataLenientParser::KW_LARGE - 44))
        | (1ULL << (TeradataLenientParser::KW_MINUTE - 44))
        | (1ULL << (TeradataLenientParser::KW_MONTH - 44))
        | (1ULL << (TeradataLenientParser::KW_OBJECT - 44)))) != 0) || ((((_la - 111) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 111)) & ((1ULL << (TeradataLenientParser::KW_PRECISION - 111))
        | (1ULL << (TeradataLenientParser::KW_SECOND - 111))
        | (1ULL << (TeradataLenientParser::KW_TO - 111))
        | (1ULL << (TeradataLenientParser::KW_VARYING - 111))
        | (1ULL << (TeradataLenientParser::KW_YEAR - 111)))) != 0)) {
        setState(1120);
        lenient_type_word();
        setState(1125);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(1126);
      lenient_word();
      setState(1129);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__1) {
        setState(1127);
        match(TeradataLenientParser::T__1);
        setState(1128);
        lenient_word();
      }
      setState(1132);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__3) {
        setState(1131);
        lenient_group();
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_exponentContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_exponentContext::Lenient_exponentContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_exponentContext::LENIENT_EXP_MARK() {
  return getToken(TeradataLenientParser::LENIENT_EXP_MARK, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_exponentContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_exponentContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_exponentContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_exponentContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_exponentContext::LENIENT_EXP() {
  return getToken(TeradataLenientParser::LENIENT_EXP, 0);
}


size_t TeradataLenientParser::Lenient_exponentContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_exponent;
}

void TeradataLenientParser::Lenient_exponentContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_exponent(this);
}

void TeradataLenientParser::Lenient_exponentContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_exponent(this);
}

TeradataLenientParser::Lenient_exponentContext* TeradataLenientParser::lenient_exponent() {
  Lenient_exponentContext *_localctx = _tracker.createInstance<Lenient_exponentContext>(_ctx, getState());
  enterRule(_localctx, 174, TeradataLenientParser::RuleLenient_exponent);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1147);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::LENIENT_EXP_MARK: {
        enterOuterAlt(_localctx, 1);
        setState(1136);
        match(TeradataLenientParser::LENIENT_EXP_MARK);
        setState(1138);
        _errHandler->sync(this);

        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 113, _ctx)) {
        case 1: {
          setState(1137);
          _la = _input->LA(1);
          if (!(((((_la - 158) & ~ 0x3fULL) == 0) &&
            ((1ULL << (_la - 158)) & ((1ULL << (TeradataLenientParser::INT - 158))
            | (1ULL << (TeradataLenientParser::SIGN - 158))
            | (1ULL << (TeradataLenientParser::LENIENT_STAR - 158)))) != 0))) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
          break;
        }

        }
        setState(1141);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::UNSIGNED_INT) {
          setState(1140);
          match(TeradataLenientParser::UNSIGNED_INT);
        }
        break;
      }

      case TeradataLenientParser::LENIENT_EXP: {
        enterOuterAlt(_localctx, 2);
        setState(1143);
        match(TeradataLenientParser::LENIENT_EXP);
        setState(1145);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::UNSIGNED_INT) {
          setState(1144);
          match(TeradataLenientParser::UNSIGNED_INT);
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_string_val__unicodeContext ------------------------------------------------------------------

TeradataLenientParser::Widened_string_val__unicodeContext::Widened_string_val__unicodeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Widened_string_val__unicodeContext::LEX_STRING() {
  return getTokens(TeradataLenientParser::LEX_STRING);
}

tree::TerminalNode* TeradataLenientParser::Widened_string_val__unicodeContext::LEX_STRING(size_t i) {
  return getToken(TeradataLenientParser::LEX_STRING, i);
}

tree::TerminalNode* TeradataLenientParser::Widened_string_val__unicodeContext::KW_UESCAPE() {
  return getToken(TeradataLenientParser::KW_UESCAPE, 0);
}


size_t TeradataLenientParser::Widened_string_val__unicodeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_string_val__unicode;
}

void TeradataLenientParser::Widened_string_val__unicodeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_string_val__unicode(this);
}

void TeradataLenientParser::Widened_string_val__unicodeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_string_val__unicode(this);
}

TeradataLenientParser::Widened_string_val__unicodeContext* TeradataLenientParser::widened_string_val__unicode() {
  Widened_string_val__unicodeContext *_localctx = _tracker.createInstance<Widened_string_val__unicodeContext>(_ctx, getState());
  enterRule(_localctx, 176, TeradataLenientParser::RuleWidened_string_val__unicode);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1149);
    match(TeradataLenientParser::T__5);
    setState(1150);
    match(TeradataLenientParser::LEX_STRING);
    setState(1153);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_UESCAPE) {
      setState(1151);
      match(TeradataLenientParser::KW_UESCAPE);
      setState(1152);
      match(TeradataLenientParser::LEX_STRING);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_operatorContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_operatorContext::Lenient_operatorContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_operatorContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operatorContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operatorContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_operatorContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}


size_t TeradataLenientParser::Lenient_operatorContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_operator;
}

void TeradataLenientParser::Lenient_operatorContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_operator(this);
}

void TeradataLenientParser::Lenient_operatorContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_operator(this);
}

TeradataLenientParser::Lenient_operatorContext* TeradataLenientParser::lenient_operator() {
  Lenient_operatorContext *_localctx = _tracker.createInstance<Lenient_operatorContext>(_ctx, getState());
  enterRule(_localctx, 178, TeradataLenientParser::RuleLenient_operator);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1155);
    _la = _input->LA(1);
    if (!(((((_la - 153) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
      | (1ULL << (TeradataLenientParser::SIGN - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_trailerContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_trailerContext::Lenient_trailerContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Widened_indexesContext *> TeradataLenientParser::Lenient_trailerContext::widened_indexes() {
  return getRuleContexts<TeradataLenientParser::Widened_indexesContext>();
}

TeradataLenientParser::Widened_indexesContext* TeradataLenientParser::Lenient_trailerContext::widened_indexes(size_t i) {
  return getRuleContext<TeradataLenientParser::Widened_indexesContext>(i);
}

std::vector<TeradataLenientParser::Footer_volatile_rowsContext *> TeradataLenientParser::Lenient_trailerContext::footer_volatile_rows() {
  return getRuleContexts<TeradataLenientParser::Footer_volatile_rowsContext>();
}

TeradataLenientParser::Footer_volatile_rowsContext* TeradataLenientParser::Lenient_trailerContext::footer_volatile_rows(size_t i) {
  return getRuleContext<TeradataLenientParser::Footer_volatile_rowsContext>(i);
}


size_t TeradataLenientParser::Lenient_trailerContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_trailer;
}

void TeradataLenientParser::Lenient_trailerContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_trailer(this);
}

void TeradataLenientParser::Lenient_trailerContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_trailer(this);
}

TeradataLenientParser::Lenient_trailerContext* TeradataLenientParser::lenient_trailer() {
  Lenient_trailerContext *_localctx = _tracker.createInstance<Lenient_trailerContext>(_ctx, getState());
  enterRule(_localctx, 180, TeradataLenientParser::RuleLenient_trailer);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1158);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__2

    || _la == TeradataLenientParser::KW_INDEX || ((((_la - 96) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 96)) & ((1ULL << (TeradataLenientParser::KW_NO - 96))
      | (1ULL << (TeradataLenientParser::KW_PARTITION - 96))
      | (1ULL << (TeradataLenientParser::KW_PRIMARY - 96))
      | (1ULL << (TeradataLenientParser::KW_UNIQUE - 96))
      | (1ULL << (TeradataLenientParser::KW_USING - 96)))) != 0)) {
      setState(1157);
      widened_indexes();
    }
    setState(1166);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::KW_ON) {
      setState(1160);
      footer_volatile_rows();
      setState(1162);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2

      || _la == TeradataLenientParser::KW_INDEX || ((((_la - 96) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 96)) & ((1ULL << (TeradataLenientParser::KW_NO - 96))
        | (1ULL << (TeradataLenientParser::KW_PARTITION - 96))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 96))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 96))
        | (1ULL << (TeradataLenientParser::KW_USING - 96)))) != 0)) {
        setState(1161);
        widened_indexes();
      }
      setState(1168);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_indexesContext ------------------------------------------------------------------

TeradataLenientParser::Widened_indexesContext::Widened_indexesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_index_itemsContext* TeradataLenientParser::Widened_indexesContext::lenient_index_items() {
  return getRuleContext<TeradataLenientParser::Lenient_index_itemsContext>(0);
}


size_t TeradataLenientParser::Widened_indexesContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_indexes;
}

void TeradataLenientParser::Widened_indexesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_indexes(this);
}

void TeradataLenientParser::Widened_indexesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_indexes(this);
}

TeradataLenientParser::Widened_indexesContext* TeradataLenientParser::widened_indexes() {
  Widened_indexesContext *_localctx = _tracker.createInstance<Widened_indexesContext>(_ctx, getState());
  enterRule(_localctx, 182, TeradataLenientParser::RuleWidened_indexes);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1169);
    lenient_index_items();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_index_itemsContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_index_itemsContext::Lenient_index_itemsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::IndexContext* TeradataLenientParser::Lenient_index_itemsContext::index() {
  return getRuleContext<TeradataLenientParser::IndexContext>(0);
}

TeradataLenientParser::Lenient_after_strict_indexContext* TeradataLenientParser::Lenient_index_itemsContext::lenient_after_strict_index() {
  return getRuleContext<TeradataLenientParser::Lenient_after_strict_indexContext>(0);
}

TeradataLenientParser::Widened_index_partitionsContext* TeradataLenientParser::Lenient_index_itemsContext::widened_index_partitions() {
  return getRuleContext<TeradataLenientParser::Widened_index_partitionsContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_index_itemsContext::KW_USING() {
  return getToken(TeradataLenientParser::KW_USING, 0);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_index_itemsContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

TeradataLenientParser::Lenient_index_itemContext* TeradataLenientParser::Lenient_index_itemsContext::lenient_index_item() {
  return getRuleContext<TeradataLenientParser::Lenient_index_itemContext>(0);
}

TeradataLenientParser::Lenient_index_itemsContext* TeradataLenientParser::Lenient_index_itemsContext::lenient_index_items() {
  return getRuleContext<TeradataLenientParser::Lenient_index_itemsContext>(0);
}


size_t TeradataLenientParser::Lenient_index_itemsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_index_items;
}

void TeradataLenientParser::Lenient_index_itemsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_index_items(this);
}

void TeradataLenientParser::Lenient_index_itemsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_index_items(this);
}

TeradataLenientParser::Lenient_index_itemsContext* TeradataLenientParser::lenient_index_items() {
  Lenient_index_itemsContext *_localctx = _tracker.createInstance<Lenient_index_itemsContext>(_ctx, getState());
  enterRule(_localctx, 184, TeradataLenientParser::RuleLenient_index_items);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1184);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 124, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1171);
      index();
      setState(1173);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2

      || _la == TeradataLenientParser::KW_INDEX || ((((_la - 96) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 96)) & ((1ULL << (TeradataLenientParser::KW_NO - 96))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 96))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 96)))) != 0)) {
        setState(1172);
        lenient_after_strict_index();
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1179);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_PARTITION: {
          setState(1175);
          widened_index_partitions();
          break;
        }

        case TeradataLenientParser::KW_USING: {
          setState(1176);
          match(TeradataLenientParser::KW_USING);
          setState(1177);
          lenient_group();
          break;
        }

        case TeradataLenientParser::T__2:
        case TeradataLenientParser::KW_INDEX:
        case TeradataLenientParser::KW_NO:
        case TeradataLenientParser::KW_PRIMARY:
        case TeradataLenientParser::KW_UNIQUE: {
          setState(1178);
          lenient_index_item();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(1182);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2

      || _la == TeradataLenientParser::KW_INDEX || ((((_la - 96) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 96)) & ((1ULL << (TeradataLenientParser::KW_NO - 96))
        | (1ULL << (TeradataLenientParser::KW_PARTITION - 96))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 96))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 96))
        | (1ULL << (TeradataLenientParser::KW_USING - 96)))) != 0)) {
        setState(1181);
        lenient_index_items();
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_after_strict_indexContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_after_strict_indexContext::Lenient_after_strict_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::IndexContext* TeradataLenientParser::Lenient_after_strict_indexContext::index() {
  return getRuleContext<TeradataLenientParser::IndexContext>(0);
}

TeradataLenientParser::Lenient_after_strict_indexContext* TeradataLenientParser::Lenient_after_strict_indexContext::lenient_after_strict_index() {
  return getRuleContext<TeradataLenientParser::Lenient_after_strict_indexContext>(0);
}

TeradataLenientParser::Lenient_index_itemContext* TeradataLenientParser::Lenient_after_strict_indexContext::lenient_index_item() {
  return getRuleContext<TeradataLenientParser::Lenient_index_itemContext>(0);
}

TeradataLenientParser::Lenient_index_itemsContext* TeradataLenientParser::Lenient_after_strict_indexContext::lenient_index_items() {
  return getRuleContext<TeradataLenientParser::Lenient_index_itemsContext>(0);
}


size_t TeradataLenientParser::Lenient_after_strict_indexContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_after_strict_index;
}

void TeradataLenientParser::Lenient_after_strict_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_after_strict_index(this);
}

void TeradataLenientParser::Lenient_after_strict_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_after_strict_index(this);
}

TeradataLenientParser::Lenient_after_strict_indexContext* TeradataLenientParser::lenient_after_strict_index() {
  Lenient_after_strict_indexContext *_localctx = _tracker.createInstance<Lenient_after_strict_indexContext>(_ctx, getState());
  enterRule(_localctx, 186, TeradataLenientParser::RuleLenient_after_strict_index);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1194);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 127, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1186);
      index();
      setState(1188);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2

      || _la == TeradataLenientParser::KW_INDEX || ((((_la - 96) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 96)) & ((1ULL << (TeradataLenientParser::KW_NO - 96))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 96))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 96)))) != 0)) {
        setState(1187);
        lenient_after_strict_index();
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1190);
      lenient_index_item();
      setState(1192);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__2

      || _la == TeradataLenientParser::KW_INDEX || ((((_la - 96) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 96)) & ((1ULL << (TeradataLenientParser::KW_NO - 96))
        | (1ULL << (TeradataLenientParser::KW_PARTITION - 96))
        | (1ULL << (TeradataLenientParser::KW_PRIMARY - 96))
        | (1ULL << (TeradataLenientParser::KW_UNIQUE - 96))
        | (1ULL << (TeradataLenientParser::KW_USING - 96)))) != 0)) {
        setState(1191);
        lenient_index_items();
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_index_itemContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_index_itemContext::Lenient_index_itemContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Lenient_index_itemContext::KW_NO() {
  return getToken(TeradataLenientParser::KW_NO, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_index_itemContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_index_itemContext::KW_INDEX() {
  return getToken(TeradataLenientParser::KW_INDEX, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_index_itemContext::KW_TIME() {
  return getToken(TeradataLenientParser::KW_TIME, 0);
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_index_itemContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

TeradataLenientParser::Widened_index__primaryContext* TeradataLenientParser::Lenient_index_itemContext::widened_index__primary() {
  return getRuleContext<TeradataLenientParser::Widened_index__primaryContext>(0);
}

TeradataLenientParser::Widened_index__secondaryContext* TeradataLenientParser::Lenient_index_itemContext::widened_index__secondary() {
  return getRuleContext<TeradataLenientParser::Widened_index__secondaryContext>(0);
}


size_t TeradataLenientParser::Lenient_index_itemContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_index_item;
}

void TeradataLenientParser::Lenient_index_itemContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_index_item(this);
}

void TeradataLenientParser::Lenient_index_itemContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_index_item(this);
}

TeradataLenientParser::Lenient_index_itemContext* TeradataLenientParser::lenient_index_item() {
  Lenient_index_itemContext *_localctx = _tracker.createInstance<Lenient_index_itemContext>(_ctx, getState());
  enterRule(_localctx, 188, TeradataLenientParser::RuleLenient_index_item);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1206);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 128, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1196);
      match(TeradataLenientParser::T__2);
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1197);
      match(TeradataLenientParser::KW_NO);
      setState(1198);
      match(TeradataLenientParser::KW_PRIMARY);
      setState(1199);
      match(TeradataLenientParser::KW_INDEX);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1200);
      match(TeradataLenientParser::KW_PRIMARY);
      setState(1201);
      match(TeradataLenientParser::KW_TIME);
      setState(1202);
      match(TeradataLenientParser::KW_INDEX);
      setState(1203);
      lenient_group();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(1204);
      widened_index__primary();
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(1205);
      widened_index__secondary();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_index__primaryContext ------------------------------------------------------------------

TeradataLenientParser::Widened_index__primaryContext::Widened_index__primaryContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_primary_indexContext* TeradataLenientParser::Widened_index__primaryContext::widened_primary_index() {
  return getRuleContext<TeradataLenientParser::Widened_primary_indexContext>(0);
}


size_t TeradataLenientParser::Widened_index__primaryContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_index__primary;
}

void TeradataLenientParser::Widened_index__primaryContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_index__primary(this);
}

void TeradataLenientParser::Widened_index__primaryContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_index__primary(this);
}

TeradataLenientParser::Widened_index__primaryContext* TeradataLenientParser::widened_index__primary() {
  Widened_index__primaryContext *_localctx = _tracker.createInstance<Widened_index__primaryContext>(_ctx, getState());
  enterRule(_localctx, 190, TeradataLenientParser::RuleWidened_index__primary);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1208);
    widened_primary_index();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_index__secondaryContext ------------------------------------------------------------------

TeradataLenientParser::Widened_index__secondaryContext::Widened_index__secondaryContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_secondary_indexContext* TeradataLenientParser::Widened_index__secondaryContext::widened_secondary_index() {
  return getRuleContext<TeradataLenientParser::Widened_secondary_indexContext>(0);
}


size_t TeradataLenientParser::Widened_index__secondaryContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_index__secondary;
}

void TeradataLenientParser::Widened_index__secondaryContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_index__secondary(this);
}

void TeradataLenientParser::Widened_index__secondaryContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_index__secondary(this);
}

TeradataLenientParser::Widened_index__secondaryContext* TeradataLenientParser::widened_index__secondary() {
  Widened_index__secondaryContext *_localctx = _tracker.createInstance<Widened_index__secondaryContext>(_ctx, getState());
  enterRule(_localctx, 192, TeradataLenientParser::RuleWidened_index__secondary);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1210);
    widened_secondary_index();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_primary_indexContext ------------------------------------------------------------------

TeradataLenientParser::Widened_primary_indexContext::Widened_primary_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_indexContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

TeradataLenientParser::Widened_index_column_listContext* TeradataLenientParser::Widened_primary_indexContext::widened_index_column_list() {
  return getRuleContext<TeradataLenientParser::Widened_index_column_listContext>(0);
}

TeradataLenientParser::Upi_indexContext* TeradataLenientParser::Widened_primary_indexContext::upi_index() {
  return getRuleContext<TeradataLenientParser::Upi_indexContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_indexContext::LW_AMP() {
  return getToken(TeradataLenientParser::LW_AMP, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_indexContext::KW_INDEX() {
  return getToken(TeradataLenientParser::KW_INDEX, 0);
}

TeradataLenientParser::Widened_primary_index_nameContext* TeradataLenientParser::Widened_primary_indexContext::widened_primary_index_name() {
  return getRuleContext<TeradataLenientParser::Widened_primary_index_nameContext>(0);
}

TeradataLenientParser::Widened_index_partitionsContext* TeradataLenientParser::Widened_primary_indexContext::widened_index_partitions() {
  return getRuleContext<TeradataLenientParser::Widened_index_partitionsContext>(0);
}


size_t TeradataLenientParser::Widened_primary_indexContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_primary_index;
}

void TeradataLenientParser::Widened_primary_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_primary_index(this);
}

void TeradataLenientParser::Widened_primary_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_primary_index(this);
}

TeradataLenientParser::Widened_primary_indexContext* TeradataLenientParser::widened_primary_index() {
  Widened_primary_indexContext *_localctx = _tracker.createInstance<Widened_primary_indexContext>(_ctx, getState());
  enterRule(_localctx, 194, TeradataLenientParser::RuleWidened_primary_index);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1213);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_UNIQUE) {
      setState(1212);
      upi_index();
    }
    setState(1215);
    match(TeradataLenientParser::KW_PRIMARY);
    setState(1217);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 130, _ctx)) {
    case 1: {
      setState(1216);
      match(TeradataLenientParser::LW_AMP);
      break;
    }

    }
    setState(1220);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 131, _ctx)) {
    case 1: {
      setState(1219);
      match(TeradataLenientParser::KW_INDEX);
      break;
    }

    }
    setState(1223);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (((((_la - 7) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 7)) & ((1ULL << (TeradataLenientParser::KW_AFTER - 7))
      | (1ULL << (TeradataLenientParser::KW_ALL - 7))
      | (1ULL << (TeradataLenientParser::KW_ALWAYS - 7))
      | (1ULL << (TeradataLenientParser::KW_AND - 7))
      | (1ULL << (TeradataLenientParser::KW_AS - 7))
      | (1ULL << (TeradataLenientParser::KW_AUTO - 7))
      | (1ULL << (TeradataLenientParser::KW_AUTOTEMP - 7))
      | (1ULL << (TeradataLenientParser::KW_BEFORE - 7))
      | (1ULL << (TeradataLenientParser::KW_BIGINT - 7))
      | (1ULL << (TeradataLenientParser::KW_BINARY - 7))
      | (1ULL << (TeradataLenientParser::KW_BLOB - 7))
      | (1ULL << (TeradataLenientParser::KW_BLOCKCOMPRESSION - 7))
      | (1ULL << (TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM - 7))
      | (1ULL << (TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL - 7))
      | (1ULL << (TeradataLenientParser::KW_BSON - 7))
      | (1ULL << (TeradataLenientParser::KW_BY - 7))
      | (1ULL << (TeradataLenientParser::KW_BYTE - 7))
      | (1ULL << (TeradataLenientParser::KW_BYTEINT - 7))
      | (1ULL << (TeradataLenientParser::KW_BYTES - 7))
      | (1ULL << (TeradataLenientParser::KW_CASE_N - 7))
      | (1ULL << (TeradataLenientParser::KW_CASESPECIFIC - 7))
      | (1ULL << (TeradataLenientParser::KW_CHAR - 7))
      | (1ULL << (TeradataLenientParser::KW_CHARACTER - 7))
      | (1ULL << (TeradataLenientParser::KW_CHECKSUM - 7))
      | (1ULL << (TeradataLenientParser::KW_CLOB - 7))
      | (1ULL << (TeradataLenientParser::KW_COLLECT - 7))
      | (1ULL << (TeradataLenientParser::KW_COLOCATE - 7))
      | (1ULL << (TeradataLenientParser::KW_COLUMN - 7))
      | (1ULL << (TeradataLenientParser::KW_COMMENT - 7))
      | (1ULL << (TeradataLenientParser::KW_COMMIT - 7))
      | (1ULL << (TeradataLenientParser::KW_COMPRESS - 7))
      | (1ULL << (TeradataLenientParser::KW_CONCURRENT - 7))
      | (1ULL << (TeradataLenientParser::KW_CREATE - 7))
      | (1ULL << (TeradataLenientParser::KW_CS - 7))
      | (1ULL << (TeradataLenientParser::KW_DATABASE - 7))
      | (1ULL << (TeradataLenientParser::KW_DATABLOCKSIZE - 7))
      | (1ULL << (TeradataLenientParser::KW_DATE - 7))
      | (1ULL << (TeradataLenientParser::KW_DAY - 7))
      | (1ULL << (TeradataLenientParser::KW_DEC - 7))
      | (1ULL << (TeradataLenientParser::KW_DECIMAL - 7))
      | (1ULL << (TeradataLenientParser::KW_DEFAULT - 7))
      | (1ULL << (TeradataLenientParser::KW_DELETE - 7))
      | (1ULL << (TeradataLenientParser::KW_DOUBLE - 7))
      | (1ULL << (TeradataLenientParser::KW_DUAL - 7))
      | (1ULL << (TeradataLenientParser::KW_ELZS_H - 7))
      | (1ULL << (TeradataLenientParser::KW_FALLBACK - 7))
      | (1ULL << (TeradataLenientParser::KW_FALSE - 7))
      | (1ULL << (TeradataLenientParser::KW_FLOAT - 7))
      | (1ULL << (TeradataLenientParser::KW_FOR - 7))
      | (1ULL << (TeradataLenientParser::KW_FORMAT - 7))
      | (1ULL << (TeradataLenientParser::KW_FREESPACE - 7))
      | (1ULL << (TeradataLenientParser::KW_GLOBAL - 7))
      | (1ULL << (TeradataLenientParser::KW_GRAPHIC - 7))
      | (1ULL << (TeradataLenientParser::KW_HASH - 7))
      | (1ULL << (TeradataLenientParser::KW_HOUR - 7))
      | (1ULL << (TeradataLenientParser::KW_IDENTITY - 7))
      | (1ULL << (TeradataLenientParser::KW_INDEX - 7))
      | (1ULL << (TeradataLenientParser::KW_INLINE - 7))
      | (1ULL << (TeradataLenientParser::KW_INSERT - 7))
      | (1ULL << (TeradataLenientParser::KW_INT - 7))
      | (1ULL << (TeradataLenientParser::KW_INTEGER - 7))
      | (1ULL << (TeradataLenientParser::KW_INTERVAL - 7))
      | (1ULL << (TeradataLenientParser::KW_IS - 7))
      | (1ULL << (TeradataLenientParser::KW_ISOLATED - 7)))) != 0) || ((((_la - 71) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 71)) & ((1ULL << (TeradataLenientParser::KW_JOURNAL - 71))
      | (1ULL << (TeradataLenientParser::KW_JSON - 71))
      | (1ULL << (TeradataLenientParser::KW_KANJI1 - 71))
      | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 71))
      | (1ULL << (TeradataLenientParser::KW_KBYTES - 71))
      | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 71))
      | (1ULL << (TeradataLenientParser::KW_LARGE - 71))
      | (1ULL << (TeradataLenientParser::KW_LATIN - 71))
      | (1ULL << (TeradataLenientParser::KW_LENGTH - 71))
      | (1ULL << (TeradataLenientParser::KW_LOAD - 71))
      | (1ULL << (TeradataLenientParser::KW_LOADING - 71))
      | (1ULL << (TeradataLenientParser::KW_LOCAL - 71))
      | (1ULL << (TeradataLenientParser::KW_LOG - 71))
      | (1ULL << (TeradataLenientParser::KW_LONG - 71))
      | (1ULL << (TeradataLenientParser::KW_MANUAL - 71))
      | (1ULL << (TeradataLenientParser::KW_MAP - 71))
      | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 71))
      | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 71))
      | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 71))
      | (1ULL << (TeradataLenientParser::KW_MINIMUM - 71))
      | (1ULL << (TeradataLenientParser::KW_MINUTE - 71))
      | (1ULL << (TeradataLenientParser::KW_MONTH - 71))
      | (1ULL << (TeradataLenientParser::KW_MULTISET - 71))
      | (1ULL << (TeradataLenientParser::KW_NAMED - 71))
      | (1ULL << (TeradataLenientParser::KW_NEVER - 71))
      | (1ULL << (TeradataLenientParser::KW_NO - 71))
      | (1ULL << (TeradataLenientParser::KW_NONE - 71))
      | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 71))
      | (1ULL << (TeradataLenientParser::KW_NOT - 71))
      | (1ULL << (TeradataLenientParser::KW_NULL - 71))
      | (1ULL << (TeradataLenientParser::KW_NUMBER - 71))
      | (1ULL << (TeradataLenientParser::KW_NUMERIC - 71))
      | (1ULL << (TeradataLenientParser::KW_OBJECT - 71))
      | (1ULL << (TeradataLenientParser::KW_OFF - 71))
      | (1ULL << (TeradataLenientParser::KW_ON - 71))
      | (1ULL << (TeradataLenientParser::KW_OR - 71))
      | (1ULL << (TeradataLenientParser::KW_ORDER - 71))
      | (1ULL << (TeradataLenientParser::KW_PARTITION - 71))
      | (1ULL << (TeradataLenientParser::KW_PERCENT - 71))
      | (1ULL << (TeradataLenientParser::KW_PERIOD - 71))
      | (1ULL << (TeradataLenientParser::KW_PRECISION - 71))
      | (1ULL << (TeradataLenientParser::KW_PRESERVE - 71))
      | (1ULL << (TeradataLenientParser::KW_PRIMARY - 71))
      | (1ULL << (TeradataLenientParser::KW_PROTECTION - 71))
      | (1ULL << (TeradataLenientParser::KW_RANGE_N - 71))
      | (1ULL << (TeradataLenientParser::KW_REAL - 71))
      | (1ULL << (TeradataLenientParser::KW_ROWS - 71))
      | (1ULL << (TeradataLenientParser::KW_SAMPLE - 71))
      | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 71))
      | (1ULL << (TeradataLenientParser::KW_SECOND - 71))
      | (1ULL << (TeradataLenientParser::KW_SET - 71))
      | (1ULL << (TeradataLenientParser::KW_SMALLINT - 71))
      | (1ULL << (TeradataLenientParser::KW_STATISTICS - 71))
      | (1ULL << (TeradataLenientParser::KW_STATS - 71))
      | (1ULL << (TeradataLenientParser::KW_STORAGE - 71))
      | (1ULL << (TeradataLenientParser::KW_SUMMARY - 71))
      | (1ULL << (TeradataLenientParser::KW_TABLE - 71))
      | (1ULL << (TeradataLenientParser::KW_TEMPORARY - 71))
      | (1ULL << (TeradataLenientParser::KW_TIME - 71))
      | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 71))
      | (1ULL << (TeradataLenientParser::KW_TITLE - 71))
      | (1ULL << (TeradataLenientParser::KW_TO - 71))
      | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 71))
      | (1ULL << (TeradataLenientParser::KW_TRUE - 71)))) != 0) || ((((_la - 135) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 135)) & ((1ULL << (TeradataLenientParser::KW_UBJSON - 135))
      | (1ULL << (TeradataLenientParser::KW_UC - 135))
      | (1ULL << (TeradataLenientParser::KW_UESCAPE - 135))
      | (1ULL << (TeradataLenientParser::KW_UNICODE - 135))
      | (1ULL << (TeradataLenientParser::KW_UNIQUE - 135))
      | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 135))
      | (1ULL << (TeradataLenientParser::KW_USING - 135))
      | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 135))
      | (1ULL << (TeradataLenientParser::KW_VALUES - 135))
      | (1ULL << (TeradataLenientParser::KW_VARBYTE - 135))
      | (1ULL << (TeradataLenientParser::KW_VARCHAR - 135))
      | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 135))
      | (1ULL << (TeradataLenientParser::KW_VARYING - 135))
      | (1ULL << (TeradataLenientParser::KW_VOLATILE - 135))
      | (1ULL << (TeradataLenientParser::KW_WITH - 135))
      | (1ULL << (TeradataLenientParser::KW_YEAR - 135))
      | (1ULL << (TeradataLenientParser::KW_ZLIB - 135))
      | (1ULL << (TeradataLenientParser::KW_ZONE - 135))
      | (1ULL << (TeradataLenientParser::IDENTIFIER - 135))
      | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 135))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 135))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP - 135))
      | (1ULL << (TeradataLenientParser::LW_AMP - 135))
      | (1ULL << (TeradataLenientParser::LW_BETWEEN - 135))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 135))
      | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 135))
      | (1ULL << (TeradataLenientParser::LW_CURRENT - 135))
      | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 135))
      | (1ULL << (TeradataLenientParser::LW_ERROR - 135))
      | (1ULL << (TeradataLenientParser::LW_FOREIGN - 135))
      | (1ULL << (TeradataLenientParser::LW_GENERATED - 135))
      | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 135))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 135))
      | (1ULL << (TeradataLenientParser::LW_QUEUE - 135))
      | (1ULL << (TeradataLenientParser::LW_REFERENCES - 135))
      | (1ULL << (TeradataLenientParser::LW_ROW - 135))
      | (1ULL << (TeradataLenientParser::LW_SCHEMA - 135))
      | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 135))
      | (1ULL << (TeradataLenientParser::LW_EXISTS - 135))
      | (1ULL << (TeradataLenientParser::LW_IF - 135))
      | (1ULL << (TeradataLenientParser::LW_REPLACE - 135)))) != 0)) {
      setState(1222);
      widened_primary_index_name();
    }
    setState(1225);
    widened_index_column_list();
    setState(1227);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 133, _ctx)) {
    case 1: {
      setState(1226);
      widened_index_partitions();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_primary_index_nameContext ------------------------------------------------------------------

TeradataLenientParser::Widened_primary_index_nameContext::Widened_primary_index_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::PIPE() {
  return getToken(TeradataLenientParser::PIPE, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::LEX_STRING() {
  return getToken(TeradataLenientParser::LEX_STRING, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::DIGIT() {
  return getToken(TeradataLenientParser::DIGIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::LESS() {
  return getToken(TeradataLenientParser::LESS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::GREATER() {
  return getToken(TeradataLenientParser::GREATER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::LINE_COMMENT() {
  return getToken(TeradataLenientParser::LINE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::C_LIKE_COMMENT() {
  return getToken(TeradataLenientParser::C_LIKE_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::EMPTY_COMMENT() {
  return getToken(TeradataLenientParser::EMPTY_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::SIGN() {
  return getToken(TeradataLenientParser::SIGN, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::WS() {
  return getToken(TeradataLenientParser::WS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::LENIENT_OTHER() {
  return getToken(TeradataLenientParser::LENIENT_OTHER, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::LENIENT_STAR() {
  return getToken(TeradataLenientParser::LENIENT_STAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_primary_index_nameContext::LW_KEY() {
  return getToken(TeradataLenientParser::LW_KEY, 0);
}


size_t TeradataLenientParser::Widened_primary_index_nameContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_primary_index_name;
}

void TeradataLenientParser::Widened_primary_index_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_primary_index_name(this);
}

void TeradataLenientParser::Widened_primary_index_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_primary_index_name(this);
}

TeradataLenientParser::Widened_primary_index_nameContext* TeradataLenientParser::widened_primary_index_name() {
  Widened_primary_index_nameContext *_localctx = _tracker.createInstance<Widened_primary_index_nameContext>(_ctx, getState());
  enterRule(_localctx, 196, TeradataLenientParser::RuleWidened_primary_index_name);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1229);
    _la = _input->LA(1);
    if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__4)
      | (1ULL << TeradataLenientParser::T__5))) != 0) || ((((_la - 153) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 153)) & ((1ULL << (TeradataLenientParser::PIPE - 153))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 153))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 153))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 153))
      | (1ULL << (TeradataLenientParser::INT - 153))
      | (1ULL << (TeradataLenientParser::FLOAT - 153))
      | (1ULL << (TeradataLenientParser::DIGIT - 153))
      | (1ULL << (TeradataLenientParser::LESS - 153))
      | (1ULL << (TeradataLenientParser::GREATER - 153))
      | (1ULL << (TeradataLenientParser::EQUALS - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 153))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 153))
      | (1ULL << (TeradataLenientParser::SIGN - 153))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 153))
      | (1ULL << (TeradataLenientParser::EOL - 153))
      | (1ULL << (TeradataLenientParser::WS - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 153))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 153))
      | (1ULL << (TeradataLenientParser::LW_KEY - 153)))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_index_column_listContext ------------------------------------------------------------------

TeradataLenientParser::Widened_index_column_listContext::Widened_index_column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Widened_index_columnContext *> TeradataLenientParser::Widened_index_column_listContext::widened_index_column() {
  return getRuleContexts<TeradataLenientParser::Widened_index_columnContext>();
}

TeradataLenientParser::Widened_index_columnContext* TeradataLenientParser::Widened_index_column_listContext::widened_index_column(size_t i) {
  return getRuleContext<TeradataLenientParser::Widened_index_columnContext>(i);
}


size_t TeradataLenientParser::Widened_index_column_listContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_index_column_list;
}

void TeradataLenientParser::Widened_index_column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_index_column_list(this);
}

void TeradataLenientParser::Widened_index_column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_index_column_list(this);
}

TeradataLenientParser::Widened_index_column_listContext* TeradataLenientParser::widened_index_column_list() {
  Widened_index_column_listContext *_localctx = _tracker.createInstance<Widened_index_column_listContext>(_ctx, getState());
  enterRule(_localctx, 198, TeradataLenientParser::RuleWidened_index_column_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1231);
    match(TeradataLenientParser::T__3);
    setState(1232);
    widened_index_column();
    setState(1237);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__2) {
      setState(1233);
      match(TeradataLenientParser::T__2);
      setState(1234);
      widened_index_column();
      setState(1239);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(1240);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_index_columnContext ------------------------------------------------------------------

TeradataLenientParser::Widened_index_columnContext::Widened_index_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_wordContext* TeradataLenientParser::Widened_index_columnContext::lenient_word() {
  return getRuleContext<TeradataLenientParser::Lenient_wordContext>(0);
}


size_t TeradataLenientParser::Widened_index_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_index_column;
}

void TeradataLenientParser::Widened_index_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_index_column(this);
}

void TeradataLenientParser::Widened_index_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_index_column(this);
}

TeradataLenientParser::Widened_index_columnContext* TeradataLenientParser::widened_index_column() {
  Widened_index_columnContext *_localctx = _tracker.createInstance<Widened_index_columnContext>(_ctx, getState());
  enterRule(_localctx, 200, TeradataLenientParser::RuleWidened_index_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1242);
    lenient_word();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_secondary_indexContext ------------------------------------------------------------------

TeradataLenientParser::Widened_secondary_indexContext::Widened_secondary_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_secondary_indexContext::KW_INDEX() {
  return getToken(TeradataLenientParser::KW_INDEX, 0);
}

std::vector<TeradataLenientParser::Lenient_secondary_itemContext *> TeradataLenientParser::Widened_secondary_indexContext::lenient_secondary_item() {
  return getRuleContexts<TeradataLenientParser::Lenient_secondary_itemContext>();
}

TeradataLenientParser::Lenient_secondary_itemContext* TeradataLenientParser::Widened_secondary_indexContext::lenient_secondary_item(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_secondary_itemContext>(i);
}

tree::TerminalNode* TeradataLenientParser::Widened_secondary_indexContext::KW_UNIQUE() {
  return getToken(TeradataLenientParser::KW_UNIQUE, 0);
}

TeradataLenientParser::Lenient_secondary_firstContext* TeradataLenientParser::Widened_secondary_indexContext::lenient_secondary_first() {
  return getRuleContext<TeradataLenientParser::Lenient_secondary_firstContext>(0);
}


size_t TeradataLenientParser::Widened_secondary_indexContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_secondary_index;
}

void TeradataLenientParser::Widened_secondary_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_secondary_index(this);
}

void TeradataLenientParser::Widened_secondary_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_secondary_index(this);
}

TeradataLenientParser::Widened_secondary_indexContext* TeradataLenientParser::widened_secondary_index() {
  Widened_secondary_indexContext *_localctx = _tracker.createInstance<Widened_secondary_indexContext>(_ctx, getState());
  enterRule(_localctx, 202, TeradataLenientParser::RuleWidened_secondary_index);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    setState(1261);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_INDEX: {
        enterOuterAlt(_localctx, 1);
        setState(1244);
        match(TeradataLenientParser::KW_INDEX);
        setState(1248);
        _errHandler->sync(this);
        alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 135, _ctx);
        while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
          if (alt == 1) {
            setState(1245);
            lenient_secondary_item(); 
          }
          setState(1250);
          _errHandler->sync(this);
          alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 135, _ctx);
        }
        break;
      }

      case TeradataLenientParser::KW_UNIQUE: {
        enterOuterAlt(_localctx, 2);
        setState(1251);
        match(TeradataLenientParser::KW_UNIQUE);
        setState(1259);
        _errHandler->sync(this);

        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 137, _ctx)) {
        case 1: {
          setState(1252);
          lenient_secondary_first();
          setState(1256);
          _errHandler->sync(this);
          alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 136, _ctx);
          while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
            if (alt == 1) {
              setState(1253);
              lenient_secondary_item(); 
            }
            setState(1258);
            _errHandler->sync(this);
            alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 136, _ctx);
          }
          break;
        }

        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_secondary_itemContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_secondary_itemContext::Lenient_secondary_itemContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_secondary_itemContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_secondary_itemContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}


size_t TeradataLenientParser::Lenient_secondary_itemContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_secondary_item;
}

void TeradataLenientParser::Lenient_secondary_itemContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_secondary_item(this);
}

void TeradataLenientParser::Lenient_secondary_itemContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_secondary_item(this);
}

TeradataLenientParser::Lenient_secondary_itemContext* TeradataLenientParser::lenient_secondary_item() {
  Lenient_secondary_itemContext *_localctx = _tracker.createInstance<Lenient_secondary_itemContext>(_ctx, getState());
  enterRule(_localctx, 204, TeradataLenientParser::RuleLenient_secondary_item);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1265);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(1263);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__4:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PRIMARY:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::UNSIGNED_INT:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(1264);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__2)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::KW_CREATE))) != 0))) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_secondary_firstContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_secondary_firstContext::Lenient_secondary_firstContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_secondary_firstContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_secondary_firstContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_secondary_firstContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}


size_t TeradataLenientParser::Lenient_secondary_firstContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_secondary_first;
}

void TeradataLenientParser::Lenient_secondary_firstContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_secondary_first(this);
}

void TeradataLenientParser::Lenient_secondary_firstContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_secondary_first(this);
}

TeradataLenientParser::Lenient_secondary_firstContext* TeradataLenientParser::lenient_secondary_first() {
  Lenient_secondary_firstContext *_localctx = _tracker.createInstance<Lenient_secondary_firstContext>(_ctx, getState());
  enterRule(_localctx, 206, TeradataLenientParser::RuleLenient_secondary_first);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1269);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(1267);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__4:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLLECT:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMMENT:
      case TeradataLenientParser::KW_COMMIT:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABASE:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INDEX:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NONTEMPORAL:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_ON:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UNIQUE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::UNSIGNED_INT:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(1268);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__2)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::KW_CREATE))) != 0) || _la == TeradataLenientParser::KW_PRIMARY)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_index_partitionsContext ------------------------------------------------------------------

TeradataLenientParser::Widened_index_partitionsContext::Widened_index_partitionsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_index_partitionsContext::KW_PARTITION() {
  return getToken(TeradataLenientParser::KW_PARTITION, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_index_partitionsContext::KW_BY() {
  return getToken(TeradataLenientParser::KW_BY, 0);
}

TeradataLenientParser::Lenient_partition_expressionContext* TeradataLenientParser::Widened_index_partitionsContext::lenient_partition_expression() {
  return getRuleContext<TeradataLenientParser::Lenient_partition_expressionContext>(0);
}


size_t TeradataLenientParser::Widened_index_partitionsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_index_partitions;
}

void TeradataLenientParser::Widened_index_partitionsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_index_partitions(this);
}

void TeradataLenientParser::Widened_index_partitionsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_index_partitions(this);
}

TeradataLenientParser::Widened_index_partitionsContext* TeradataLenientParser::widened_index_partitions() {
  Widened_index_partitionsContext *_localctx = _tracker.createInstance<Widened_index_partitionsContext>(_ctx, getState());
  enterRule(_localctx, 208, TeradataLenientParser::RuleWidened_index_partitions);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1271);
    match(TeradataLenientParser::KW_PARTITION);
    setState(1272);
    match(TeradataLenientParser::KW_BY);
    setState(1273);
    lenient_partition_expression();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_partition_expressionContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_partition_expressionContext::Lenient_partition_expressionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Lenient_partition_expressionContext::KW_COMMIT() {
  return getTokens(TeradataLenientParser::KW_COMMIT);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_expressionContext::KW_COMMIT(size_t i) {
  return getToken(TeradataLenientParser::KW_COMMIT, i);
}

std::vector<TeradataLenientParser::Lenient_partition_runContext *> TeradataLenientParser::Lenient_partition_expressionContext::lenient_partition_run() {
  return getRuleContexts<TeradataLenientParser::Lenient_partition_runContext>();
}

TeradataLenientParser::Lenient_partition_runContext* TeradataLenientParser::Lenient_partition_expressionContext::lenient_partition_run(size_t i) {
  return getRuleContext<TeradataLenientParser::Lenient_partition_runContext>(i);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Lenient_partition_expressionContext::KW_ON() {
  return getTokens(TeradataLenientParser::KW_ON);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_expressionContext::KW_ON(size_t i) {
  return getToken(TeradataLenientParser::KW_ON, i);
}


size_t TeradataLenientParser::Lenient_partition_expressionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_partition_expression;
}

void TeradataLenientParser::Lenient_partition_expressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_partition_expression(this);
}

void TeradataLenientParser::Lenient_partition_expressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_partition_expression(this);
}

TeradataLenientParser::Lenient_partition_expressionContext* TeradataLenientParser::lenient_partition_expression() {
  Lenient_partition_expressionContext *_localctx = _tracker.createInstance<Lenient_partition_expressionContext>(_ctx, getState());
  enterRule(_localctx, 210, TeradataLenientParser::RuleLenient_partition_expression);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    setState(1308);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 147, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1276); 
      _errHandler->sync(this);
      _la = _input->LA(1);
      do {
        setState(1275);
        match(TeradataLenientParser::KW_COMMIT);
        setState(1278); 
        _errHandler->sync(this);
        _la = _input->LA(1);
      } while (_la == TeradataLenientParser::KW_COMMIT);
      setState(1283);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 142, _ctx);
      while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
        if (alt == 1) {
          setState(1280);
          lenient_partition_run(); 
        }
        setState(1285);
        _errHandler->sync(this);
        alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 142, _ctx);
      }
      setState(1289);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 143, _ctx);
      while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
        if (alt == 1) {
          setState(1286);
          match(TeradataLenientParser::KW_ON); 
        }
        setState(1291);
        _errHandler->sync(this);
        alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 143, _ctx);
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1293); 
      _errHandler->sync(this);
      alt = 1;
      do {
        switch (alt) {
          case 1: {
                setState(1292);
                lenient_partition_run();
                break;
              }

        default:
          throw NoViableAltException(this);
        }
        setState(1295); 
        _errHandler->sync(this);
        alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 144, _ctx);
      } while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER);
      setState(1300);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 145, _ctx);
      while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
        if (alt == 1) {
          setState(1297);
          match(TeradataLenientParser::KW_ON); 
        }
        setState(1302);
        _errHandler->sync(this);
        alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 145, _ctx);
      }
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1304); 
      _errHandler->sync(this);
      alt = 1;
      do {
        switch (alt) {
          case 1: {
                setState(1303);
                match(TeradataLenientParser::KW_ON);
                break;
              }

        default:
          throw NoViableAltException(this);
        }
        setState(1306); 
        _errHandler->sync(this);
        alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 146, _ctx);
      } while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER);
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_partition_runContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_partition_runContext::Lenient_partition_runContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_partition_otherContext* TeradataLenientParser::Lenient_partition_runContext::lenient_partition_other() {
  return getRuleContext<TeradataLenientParser::Lenient_partition_otherContext>(0);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Lenient_partition_runContext::KW_ON() {
  return getTokens(TeradataLenientParser::KW_ON);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_runContext::KW_ON(size_t i) {
  return getToken(TeradataLenientParser::KW_ON, i);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Lenient_partition_runContext::KW_COMMIT() {
  return getTokens(TeradataLenientParser::KW_COMMIT);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_runContext::KW_COMMIT(size_t i) {
  return getToken(TeradataLenientParser::KW_COMMIT, i);
}


size_t TeradataLenientParser::Lenient_partition_runContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_partition_run;
}

void TeradataLenientParser::Lenient_partition_runContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_partition_run(this);
}

void TeradataLenientParser::Lenient_partition_runContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_partition_run(this);
}

TeradataLenientParser::Lenient_partition_runContext* TeradataLenientParser::lenient_partition_run() {
  Lenient_partition_runContext *_localctx = _tracker.createInstance<Lenient_partition_runContext>(_ctx, getState());
  enterRule(_localctx, 212, TeradataLenientParser::RuleLenient_partition_run);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1313);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::KW_ON) {
      setState(1310);
      match(TeradataLenientParser::KW_ON);
      setState(1315);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(1316);
    lenient_partition_other();
    setState(1320);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::KW_COMMIT) {
      setState(1317);
      match(TeradataLenientParser::KW_COMMIT);
      setState(1322);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Lenient_partition_otherContext ------------------------------------------------------------------

TeradataLenientParser::Lenient_partition_otherContext::Lenient_partition_otherContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Lenient_groupContext* TeradataLenientParser::Lenient_partition_otherContext::lenient_group() {
  return getRuleContext<TeradataLenientParser::Lenient_groupContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_UNIQUE() {
  return getToken(TeradataLenientParser::KW_UNIQUE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_INDEX() {
  return getToken(TeradataLenientParser::KW_INDEX, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_ON() {
  return getToken(TeradataLenientParser::KW_ON, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_COMMIT() {
  return getToken(TeradataLenientParser::KW_COMMIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_CREATE() {
  return getToken(TeradataLenientParser::KW_CREATE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_NONTEMPORAL() {
  return getToken(TeradataLenientParser::KW_NONTEMPORAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_DATABASE() {
  return getToken(TeradataLenientParser::KW_DATABASE, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_COLLECT() {
  return getToken(TeradataLenientParser::KW_COLLECT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::KW_COMMENT() {
  return getToken(TeradataLenientParser::KW_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Lenient_partition_otherContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}


size_t TeradataLenientParser::Lenient_partition_otherContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLenient_partition_other;
}

void TeradataLenientParser::Lenient_partition_otherContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLenient_partition_other(this);
}

void TeradataLenientParser::Lenient_partition_otherContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLenient_partition_other(this);
}

TeradataLenientParser::Lenient_partition_otherContext* TeradataLenientParser::lenient_partition_other() {
  Lenient_partition_otherContext *_localctx = _tracker.createInstance<Lenient_partition_otherContext>(_ctx, getState());
  enterRule(_localctx, 214, TeradataLenientParser::RuleLenient_partition_other);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1325);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(1323);
        lenient_group();
        break;
      }

      case TeradataLenientParser::T__1:
      case TeradataLenientParser::T__4:
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::KW_AFTER:
      case TeradataLenientParser::KW_ALL:
      case TeradataLenientParser::KW_ALWAYS:
      case TeradataLenientParser::KW_AND:
      case TeradataLenientParser::KW_AS:
      case TeradataLenientParser::KW_AUTO:
      case TeradataLenientParser::KW_AUTOTEMP:
      case TeradataLenientParser::KW_BEFORE:
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB:
      case TeradataLenientParser::KW_BLOCKCOMPRESSION:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
      case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
      case TeradataLenientParser::KW_BSON:
      case TeradataLenientParser::KW_BY:
      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_BYTES:
      case TeradataLenientParser::KW_CASE_N:
      case TeradataLenientParser::KW_CASESPECIFIC:
      case TeradataLenientParser::KW_CHAR:
      case TeradataLenientParser::KW_CHARACTER:
      case TeradataLenientParser::KW_CHECKSUM:
      case TeradataLenientParser::KW_CLOB:
      case TeradataLenientParser::KW_COLOCATE:
      case TeradataLenientParser::KW_COLUMN:
      case TeradataLenientParser::KW_COMPRESS:
      case TeradataLenientParser::KW_CONCURRENT:
      case TeradataLenientParser::KW_CS:
      case TeradataLenientParser::KW_DATABLOCKSIZE:
      case TeradataLenientParser::KW_DATE:
      case TeradataLenientParser::KW_DAY:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_DELETE:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_DUAL:
      case TeradataLenientParser::KW_ELZS_H:
      case TeradataLenientParser::KW_FALLBACK:
      case TeradataLenientParser::KW_FALSE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_FOR:
      case TeradataLenientParser::KW_FORMAT:
      case TeradataLenientParser::KW_FREESPACE:
      case TeradataLenientParser::KW_GLOBAL:
      case TeradataLenientParser::KW_GRAPHIC:
      case TeradataLenientParser::KW_HASH:
      case TeradataLenientParser::KW_HOUR:
      case TeradataLenientParser::KW_IDENTITY:
      case TeradataLenientParser::KW_INLINE:
      case TeradataLenientParser::KW_INSERT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_INTERVAL:
      case TeradataLenientParser::KW_IS:
      case TeradataLenientParser::KW_ISOLATED:
      case TeradataLenientParser::KW_JOURNAL:
      case TeradataLenientParser::KW_JSON:
      case TeradataLenientParser::KW_KANJI1:
      case TeradataLenientParser::KW_KANJISJIS:
      case TeradataLenientParser::KW_KBYTES:
      case TeradataLenientParser::KW_KILOBYTES:
      case TeradataLenientParser::KW_LARGE:
      case TeradataLenientParser::KW_LATIN:
      case TeradataLenientParser::KW_LENGTH:
      case TeradataLenientParser::KW_LOAD:
      case TeradataLenientParser::KW_LOADING:
      case TeradataLenientParser::KW_LOCAL:
      case TeradataLenientParser::KW_LOG:
      case TeradataLenientParser::KW_LONG:
      case TeradataLenientParser::KW_MANUAL:
      case TeradataLenientParser::KW_MAP:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MAXVALUELENGTH:
      case TeradataLenientParser::KW_MERGEBLOCKRATIO:
      case TeradataLenientParser::KW_MINIMUM:
      case TeradataLenientParser::KW_MINUTE:
      case TeradataLenientParser::KW_MONTH:
      case TeradataLenientParser::KW_MULTISET:
      case TeradataLenientParser::KW_NAMED:
      case TeradataLenientParser::KW_NEVER:
      case TeradataLenientParser::KW_NO:
      case TeradataLenientParser::KW_NONE:
      case TeradataLenientParser::KW_NOT:
      case TeradataLenientParser::KW_NULL:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_OBJECT:
      case TeradataLenientParser::KW_OFF:
      case TeradataLenientParser::KW_OR:
      case TeradataLenientParser::KW_ORDER:
      case TeradataLenientParser::KW_PARTITION:
      case TeradataLenientParser::KW_PERCENT:
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::KW_PRECISION:
      case TeradataLenientParser::KW_PRESERVE:
      case TeradataLenientParser::KW_PROTECTION:
      case TeradataLenientParser::KW_RANGE_N:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_ROWS:
      case TeradataLenientParser::KW_SAMPLE:
      case TeradataLenientParser::KW_SYSUDTLIB:
      case TeradataLenientParser::KW_SECOND:
      case TeradataLenientParser::KW_SET:
      case TeradataLenientParser::KW_SMALLINT:
      case TeradataLenientParser::KW_STATISTICS:
      case TeradataLenientParser::KW_STATS:
      case TeradataLenientParser::KW_STORAGE:
      case TeradataLenientParser::KW_SUMMARY:
      case TeradataLenientParser::KW_TABLE:
      case TeradataLenientParser::KW_TEMPORARY:
      case TeradataLenientParser::KW_TIME:
      case TeradataLenientParser::KW_TIMESTAMP:
      case TeradataLenientParser::KW_TITLE:
      case TeradataLenientParser::KW_TO:
      case TeradataLenientParser::KW_TRANSACTIONTIME:
      case TeradataLenientParser::KW_TRUE:
      case TeradataLenientParser::KW_UBJSON:
      case TeradataLenientParser::KW_UC:
      case TeradataLenientParser::KW_UESCAPE:
      case TeradataLenientParser::KW_UNICODE:
      case TeradataLenientParser::KW_UPPERCASE:
      case TeradataLenientParser::KW_USING:
      case TeradataLenientParser::KW_VALIDTIME:
      case TeradataLenientParser::KW_VALUES:
      case TeradataLenientParser::KW_VARBYTE:
      case TeradataLenientParser::KW_VARCHAR:
      case TeradataLenientParser::KW_VARGRAPHIC:
      case TeradataLenientParser::KW_VARYING:
      case TeradataLenientParser::KW_VOLATILE:
      case TeradataLenientParser::KW_WITH:
      case TeradataLenientParser::KW_YEAR:
      case TeradataLenientParser::KW_ZLIB:
      case TeradataLenientParser::KW_ZONE:
      case TeradataLenientParser::PIPE:
      case TeradataLenientParser::AMPERSAND:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LEX_STRING:
      case TeradataLenientParser::UNSIGNED_INT:
      case TeradataLenientParser::INT:
      case TeradataLenientParser::FLOAT:
      case TeradataLenientParser::DIGIT:
      case TeradataLenientParser::LESS:
      case TeradataLenientParser::GREATER:
      case TeradataLenientParser::EQUALS:
      case TeradataLenientParser::EXTEND_END:
      case TeradataLenientParser::LINE_COMMENT:
      case TeradataLenientParser::C_LIKE_COMMENT:
      case TeradataLenientParser::EMPTY_COMMENT:
      case TeradataLenientParser::SIGN:
      case TeradataLenientParser::EXTEND_IDENTIFIER:
      case TeradataLenientParser::EOL:
      case TeradataLenientParser::WS:
      case TeradataLenientParser::LENIENT_OTHER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LENIENT_STAR:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(1324);
        _la = _input->LA(1);
        if (_la == 0 || _la == Token::EOF || ((((_la & ~ 0x3fULL) == 0) &&
          ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
          | (1ULL << TeradataLenientParser::T__2)
          | (1ULL << TeradataLenientParser::T__3)
          | (1ULL << TeradataLenientParser::KW_COLLECT)
          | (1ULL << TeradataLenientParser::KW_COMMENT)
          | (1ULL << TeradataLenientParser::KW_COMMIT)
          | (1ULL << TeradataLenientParser::KW_CREATE)
          | (1ULL << TeradataLenientParser::KW_DATABASE)
          | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 98) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 98)) & ((1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 98))
          | (1ULL << (TeradataLenientParser::KW_ON - 98))
          | (1ULL << (TeradataLenientParser::KW_PRIMARY - 98))
          | (1ULL << (TeradataLenientParser::KW_UNIQUE - 98)))) != 0) || _la == TeradataLenientParser::EXTEND_START

        || _la == TeradataLenientParser::LINE_EXTEND_START)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Comment_statementContext ------------------------------------------------------------------

TeradataLenientParser::Comment_statementContext::Comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Table_comment_statementContext* TeradataLenientParser::Comment_statementContext::table_comment_statement() {
  return getRuleContext<TeradataLenientParser::Table_comment_statementContext>(0);
}

TeradataLenientParser::Table_column_comment_statementContext* TeradataLenientParser::Comment_statementContext::table_column_comment_statement() {
  return getRuleContext<TeradataLenientParser::Table_column_comment_statementContext>(0);
}

TeradataLenientParser::Widened_table_comment_statementContext* TeradataLenientParser::Comment_statementContext::widened_table_comment_statement() {
  return getRuleContext<TeradataLenientParser::Widened_table_comment_statementContext>(0);
}

TeradataLenientParser::Widened_table_column_comment_statementContext* TeradataLenientParser::Comment_statementContext::widened_table_column_comment_statement() {
  return getRuleContext<TeradataLenientParser::Widened_table_column_comment_statementContext>(0);
}


size_t TeradataLenientParser::Comment_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleComment_statement;
}

void TeradataLenientParser::Comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterComment_statement(this);
}

void TeradataLenientParser::Comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitComment_statement(this);
}

TeradataLenientParser::Comment_statementContext* TeradataLenientParser::comment_statement() {
  Comment_statementContext *_localctx = _tracker.createInstance<Comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 216, TeradataLenientParser::RuleComment_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1331);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 151, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1327);
      table_comment_statement();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1328);
      table_column_comment_statement();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1329);
      widened_table_comment_statement();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(1330);
      widened_table_column_comment_statement();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_table_comment_statementContext ------------------------------------------------------------------

TeradataLenientParser::Widened_table_comment_statementContext::Widened_table_comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_table_comment_statementContext::KW_COMMENT() {
  return getToken(TeradataLenientParser::KW_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_comment_statementContext::KW_ON() {
  return getToken(TeradataLenientParser::KW_ON, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_comment_statementContext::KW_TABLE() {
  return getToken(TeradataLenientParser::KW_TABLE, 0);
}

TeradataLenientParser::Widened_table_identifierContext* TeradataLenientParser::Widened_table_comment_statementContext::widened_table_identifier() {
  return getRuleContext<TeradataLenientParser::Widened_table_identifierContext>(0);
}

TeradataLenientParser::Comment_valContext* TeradataLenientParser::Widened_table_comment_statementContext::comment_val() {
  return getRuleContext<TeradataLenientParser::Comment_valContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_comment_statementContext::KW_IS() {
  return getToken(TeradataLenientParser::KW_IS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_comment_statementContext::KW_AS() {
  return getToken(TeradataLenientParser::KW_AS, 0);
}


size_t TeradataLenientParser::Widened_table_comment_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_table_comment_statement;
}

void TeradataLenientParser::Widened_table_comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_table_comment_statement(this);
}

void TeradataLenientParser::Widened_table_comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_table_comment_statement(this);
}

TeradataLenientParser::Widened_table_comment_statementContext* TeradataLenientParser::widened_table_comment_statement() {
  Widened_table_comment_statementContext *_localctx = _tracker.createInstance<Widened_table_comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 218, TeradataLenientParser::RuleWidened_table_comment_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1333);
    match(TeradataLenientParser::KW_COMMENT);
    setState(1334);
    match(TeradataLenientParser::KW_ON);
    setState(1335);
    match(TeradataLenientParser::KW_TABLE);
    setState(1336);
    widened_table_identifier();
    setState(1337);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_AS

    || _la == TeradataLenientParser::KW_IS)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1338);
    comment_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_table_column_comment_statementContext ------------------------------------------------------------------

TeradataLenientParser::Widened_table_column_comment_statementContext::Widened_table_column_comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Widened_table_column_comment_statementContext::KW_COMMENT() {
  return getToken(TeradataLenientParser::KW_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_column_comment_statementContext::KW_ON() {
  return getToken(TeradataLenientParser::KW_ON, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_column_comment_statementContext::KW_COLUMN() {
  return getToken(TeradataLenientParser::KW_COLUMN, 0);
}

TeradataLenientParser::Widened_column_identifierContext* TeradataLenientParser::Widened_table_column_comment_statementContext::widened_column_identifier() {
  return getRuleContext<TeradataLenientParser::Widened_column_identifierContext>(0);
}

TeradataLenientParser::Comment_valContext* TeradataLenientParser::Widened_table_column_comment_statementContext::comment_val() {
  return getRuleContext<TeradataLenientParser::Comment_valContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_column_comment_statementContext::KW_IS() {
  return getToken(TeradataLenientParser::KW_IS, 0);
}

tree::TerminalNode* TeradataLenientParser::Widened_table_column_comment_statementContext::KW_AS() {
  return getToken(TeradataLenientParser::KW_AS, 0);
}


size_t TeradataLenientParser::Widened_table_column_comment_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_table_column_comment_statement;
}

void TeradataLenientParser::Widened_table_column_comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_table_column_comment_statement(this);
}

void TeradataLenientParser::Widened_table_column_comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_table_column_comment_statement(this);
}

TeradataLenientParser::Widened_table_column_comment_statementContext* TeradataLenientParser::widened_table_column_comment_statement() {
  Widened_table_column_comment_statementContext *_localctx = _tracker.createInstance<Widened_table_column_comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 220, TeradataLenientParser::RuleWidened_table_column_comment_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1340);
    match(TeradataLenientParser::KW_COMMENT);
    setState(1341);
    match(TeradataLenientParser::KW_ON);
    setState(1342);
    match(TeradataLenientParser::KW_COLUMN);
    setState(1343);
    widened_column_identifier();
    setState(1344);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_AS

    || _la == TeradataLenientParser::KW_IS)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1345);
    comment_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Widened_column_identifierContext ------------------------------------------------------------------

TeradataLenientParser::Widened_column_identifierContext::Widened_column_identifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Widened_database_nameContext* TeradataLenientParser::Widened_column_identifierContext::widened_database_name() {
  return getRuleContext<TeradataLenientParser::Widened_database_nameContext>(0);
}

TeradataLenientParser::Widened_table_nameContext* TeradataLenientParser::Widened_column_identifierContext::widened_table_name() {
  return getRuleContext<TeradataLenientParser::Widened_table_nameContext>(0);
}

TeradataLenientParser::Widened_column_nameContext* TeradataLenientParser::Widened_column_identifierContext::widened_column_name() {
  return getRuleContext<TeradataLenientParser::Widened_column_nameContext>(0);
}


size_t TeradataLenientParser::Widened_column_identifierContext::getRuleIndex() const {
  return TeradataLenientParser::RuleWidened_column_identifier;
}

void TeradataLenientParser::Widened_column_identifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterWidened_column_identifier(this);
}

void TeradataLenientParser::Widened_column_identifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitWidened_column_identifier(this);
}

TeradataLenientParser::Widened_column_identifierContext* TeradataLenientParser::widened_column_identifier() {
  Widened_column_identifierContext *_localctx = _tracker.createInstance<Widened_column_identifierContext>(_ctx, getState());
  enterRule(_localctx, 222, TeradataLenientParser::RuleWidened_column_identifier);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1357);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 152, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1347);
      widened_database_name();
      setState(1348);
      match(TeradataLenientParser::T__1);
      setState(1349);
      widened_table_name();
      setState(1350);
      match(TeradataLenientParser::T__1);
      setState(1351);
      widened_column_name();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1353);
      widened_table_name();
      setState(1354);
      match(TeradataLenientParser::T__1);
      setState(1355);
      widened_column_name();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ProgramContext ------------------------------------------------------------------

TeradataLenientParser::ProgramContext::ProgramContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Create_statementContext *> TeradataLenientParser::ProgramContext::create_statement() {
  return getRuleContexts<TeradataLenientParser::Create_statementContext>();
}

TeradataLenientParser::Create_statementContext* TeradataLenientParser::ProgramContext::create_statement(size_t i) {
  return getRuleContext<TeradataLenientParser::Create_statementContext>(i);
}

std::vector<TeradataLenientParser::Database_statementContext *> TeradataLenientParser::ProgramContext::database_statement() {
  return getRuleContexts<TeradataLenientParser::Database_statementContext>();
}

TeradataLenientParser::Database_statementContext* TeradataLenientParser::ProgramContext::database_statement(size_t i) {
  return getRuleContext<TeradataLenientParser::Database_statementContext>(i);
}

std::vector<TeradataLenientParser::Collect_statementContext *> TeradataLenientParser::ProgramContext::collect_statement() {
  return getRuleContexts<TeradataLenientParser::Collect_statementContext>();
}

TeradataLenientParser::Collect_statementContext* TeradataLenientParser::ProgramContext::collect_statement(size_t i) {
  return getRuleContext<TeradataLenientParser::Collect_statementContext>(i);
}

std::vector<TeradataLenientParser::Comment_statementContext *> TeradataLenientParser::ProgramContext::comment_statement() {
  return getRuleContexts<TeradataLenientParser::Comment_statementContext>();
}

TeradataLenientParser::Comment_statementContext* TeradataLenientParser::ProgramContext::comment_statement(size_t i) {
  return getRuleContext<TeradataLenientParser::Comment_statementContext>(i);
}

std::vector<TeradataLenientParser::Extend_statementContext *> TeradataLenientParser::ProgramContext::extend_statement() {
  return getRuleContexts<TeradataLenientParser::Extend_statementContext>();
}

TeradataLenientParser::Extend_statementContext* TeradataLenientParser::ProgramContext::extend_statement(size_t i) {
  return getRuleContext<TeradataLenientParser::Extend_statementContext>(i);
}


size_t TeradataLenientParser::ProgramContext::getRuleIndex() const {
  return TeradataLenientParser::RuleProgram;
}

void TeradataLenientParser::ProgramContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterProgram(this);
}

void TeradataLenientParser::ProgramContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitProgram(this);
}

TeradataLenientParser::ProgramContext* TeradataLenientParser::program() {
  ProgramContext *_localctx = _tracker.createInstance<ProgramContext>(_ctx, getState());
  enterRule(_localctx, 224, TeradataLenientParser::RuleProgram);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1369); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    do {
      setState(1364);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_CREATE:
        case TeradataLenientParser::KW_NONTEMPORAL: {
          setState(1359);
          create_statement();
          break;
        }

        case TeradataLenientParser::KW_DATABASE: {
          setState(1360);
          database_statement();
          break;
        }

        case TeradataLenientParser::KW_COLLECT: {
          setState(1361);
          collect_statement();
          break;
        }

        case TeradataLenientParser::KW_COMMENT: {
          setState(1362);
          comment_statement();
          break;
        }

        case TeradataLenientParser::EXTEND_START:
        case TeradataLenientParser::LINE_EXTEND_START: {
          setState(1363);
          extend_statement();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(1367);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__0) {
        setState(1366);
        match(TeradataLenientParser::T__0);
      }
      setState(1371); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::KW_COLLECT)
      | (1ULL << TeradataLenientParser::KW_COMMENT)
      | (1ULL << TeradataLenientParser::KW_CREATE)
      | (1ULL << TeradataLenientParser::KW_DATABASE))) != 0) || _la == TeradataLenientParser::KW_NONTEMPORAL || _la == TeradataLenientParser::EXTEND_START

    || _la == TeradataLenientParser::LINE_EXTEND_START);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_comment_statementContext ------------------------------------------------------------------

TeradataLenientParser::Table_comment_statementContext::Table_comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Table_comment_statementContext::KW_COMMENT() {
  return getToken(TeradataLenientParser::KW_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_comment_statementContext::KW_ON() {
  return getToken(TeradataLenientParser::KW_ON, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_comment_statementContext::KW_TABLE() {
  return getToken(TeradataLenientParser::KW_TABLE, 0);
}

TeradataLenientParser::Table_identifierContext* TeradataLenientParser::Table_comment_statementContext::table_identifier() {
  return getRuleContext<TeradataLenientParser::Table_identifierContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Table_comment_statementContext::KW_IS() {
  return getToken(TeradataLenientParser::KW_IS, 0);
}

TeradataLenientParser::Comment_valContext* TeradataLenientParser::Table_comment_statementContext::comment_val() {
  return getRuleContext<TeradataLenientParser::Comment_valContext>(0);
}


size_t TeradataLenientParser::Table_comment_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_comment_statement;
}

void TeradataLenientParser::Table_comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_comment_statement(this);
}

void TeradataLenientParser::Table_comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_comment_statement(this);
}

TeradataLenientParser::Table_comment_statementContext* TeradataLenientParser::table_comment_statement() {
  Table_comment_statementContext *_localctx = _tracker.createInstance<Table_comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 226, TeradataLenientParser::RuleTable_comment_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1373);
    match(TeradataLenientParser::KW_COMMENT);
    setState(1374);
    match(TeradataLenientParser::KW_ON);
    setState(1375);
    match(TeradataLenientParser::KW_TABLE);
    setState(1376);
    table_identifier();
    setState(1377);
    match(TeradataLenientParser::KW_IS);
    setState(1378);
    comment_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_column_comment_statementContext ------------------------------------------------------------------

TeradataLenientParser::Table_column_comment_statementContext::Table_column_comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Table_column_comment_statementContext::KW_COMMENT() {
  return getToken(TeradataLenientParser::KW_COMMENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_column_comment_statementContext::KW_ON() {
  return getToken(TeradataLenientParser::KW_ON, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_column_comment_statementContext::KW_COLUMN() {
  return getToken(TeradataLenientParser::KW_COLUMN, 0);
}

TeradataLenientParser::Column_identifierContext* TeradataLenientParser::Table_column_comment_statementContext::column_identifier() {
  return getRuleContext<TeradataLenientParser::Column_identifierContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Table_column_comment_statementContext::KW_IS() {
  return getToken(TeradataLenientParser::KW_IS, 0);
}

TeradataLenientParser::Comment_valContext* TeradataLenientParser::Table_column_comment_statementContext::comment_val() {
  return getRuleContext<TeradataLenientParser::Comment_valContext>(0);
}


size_t TeradataLenientParser::Table_column_comment_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_column_comment_statement;
}

void TeradataLenientParser::Table_column_comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_column_comment_statement(this);
}

void TeradataLenientParser::Table_column_comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_column_comment_statement(this);
}

TeradataLenientParser::Table_column_comment_statementContext* TeradataLenientParser::table_column_comment_statement() {
  Table_column_comment_statementContext *_localctx = _tracker.createInstance<Table_column_comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 228, TeradataLenientParser::RuleTable_column_comment_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1380);
    match(TeradataLenientParser::KW_COMMENT);
    setState(1381);
    match(TeradataLenientParser::KW_ON);
    setState(1382);
    match(TeradataLenientParser::KW_COLUMN);
    setState(1383);
    column_identifier();
    setState(1384);
    match(TeradataLenientParser::KW_IS);
    setState(1385);
    comment_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_identifierContext ------------------------------------------------------------------

TeradataLenientParser::Column_identifierContext::Column_identifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Database_nameContext* TeradataLenientParser::Column_identifierContext::database_name() {
  return getRuleContext<TeradataLenientParser::Database_nameContext>(0);
}

TeradataLenientParser::Table_nameContext* TeradataLenientParser::Column_identifierContext::table_name() {
  return getRuleContext<TeradataLenientParser::Table_nameContext>(0);
}

TeradataLenientParser::Column_nameContext* TeradataLenientParser::Column_identifierContext::column_name() {
  return getRuleContext<TeradataLenientParser::Column_nameContext>(0);
}


size_t TeradataLenientParser::Column_identifierContext::getRuleIndex() const {
  return TeradataLenientParser::RuleColumn_identifier;
}

void TeradataLenientParser::Column_identifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_identifier(this);
}

void TeradataLenientParser::Column_identifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_identifier(this);
}

TeradataLenientParser::Column_identifierContext* TeradataLenientParser::column_identifier() {
  Column_identifierContext *_localctx = _tracker.createInstance<Column_identifierContext>(_ctx, getState());
  enterRule(_localctx, 230, TeradataLenientParser::RuleColumn_identifier);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1397);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 156, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1387);
      database_name();
      setState(1388);
      match(TeradataLenientParser::T__1);
      setState(1389);
      table_name();
      setState(1390);
      match(TeradataLenientParser::T__1);
      setState(1391);
      column_name();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1393);
      table_name();
      setState(1394);
      match(TeradataLenientParser::T__1);
      setState(1395);
      column_name();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Comment_valContext ------------------------------------------------------------------

TeradataLenientParser::Comment_valContext::Comment_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Comment_valContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}


size_t TeradataLenientParser::Comment_valContext::getRuleIndex() const {
  return TeradataLenientParser::RuleComment_val;
}

void TeradataLenientParser::Comment_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterComment_val(this);
}

void TeradataLenientParser::Comment_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitComment_val(this);
}

TeradataLenientParser::Comment_valContext* TeradataLenientParser::comment_val() {
  Comment_valContext *_localctx = _tracker.createInstance<Comment_valContext>(_ctx, getState());
  enterRule(_localctx, 232, TeradataLenientParser::RuleComment_val);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1399);
    string_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Database_statementContext ------------------------------------------------------------------

TeradataLenientParser::Database_statementContext::Database_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Database_statementContext::KW_DATABASE() {
  return getToken(TeradataLenientParser::KW_DATABASE, 0);
}

TeradataLenientParser::Database_nameContext* TeradataLenientParser::Database_statementContext::database_name() {
  return getRuleContext<TeradataLenientParser::Database_nameContext>(0);
}


size_t TeradataLenientParser::Database_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleDatabase_statement;
}

void TeradataLenientParser::Database_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDatabase_statement(this);
}

void TeradataLenientParser::Database_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDatabase_statement(this);
}

TeradataLenientParser::Database_statementContext* TeradataLenientParser::database_statement() {
  Database_statementContext *_localctx = _tracker.createInstance<Database_statementContext>(_ctx, getState());
  enterRule(_localctx, 234, TeradataLenientParser::RuleDatabase_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1401);
    match(TeradataLenientParser::KW_DATABASE);
    setState(1402);
    database_name();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Collect_statementContext ------------------------------------------------------------------

TeradataLenientParser::Collect_statementContext::Collect_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Collect_statementContext::KW_COLLECT() {
  return getToken(TeradataLenientParser::KW_COLLECT, 0);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Collect_statementContext::KW_ON() {
  return getTokens(TeradataLenientParser::KW_ON);
}

tree::TerminalNode* TeradataLenientParser::Collect_statementContext::KW_ON(size_t i) {
  return getToken(TeradataLenientParser::KW_ON, i);
}

TeradataLenientParser::Table_identifierContext* TeradataLenientParser::Collect_statementContext::table_identifier() {
  return getRuleContext<TeradataLenientParser::Table_identifierContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Collect_statementContext::KW_STATISTICS() {
  return getToken(TeradataLenientParser::KW_STATISTICS, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_statementContext::KW_STATS() {
  return getToken(TeradataLenientParser::KW_STATS, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_statementContext::KW_SUMMARY() {
  return getToken(TeradataLenientParser::KW_SUMMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_statementContext::KW_USING() {
  return getToken(TeradataLenientParser::KW_USING, 0);
}

std::vector<TeradataLenientParser::Collect_sampleContext *> TeradataLenientParser::Collect_statementContext::collect_sample() {
  return getRuleContexts<TeradataLenientParser::Collect_sampleContext>();
}

TeradataLenientParser::Collect_sampleContext* TeradataLenientParser::Collect_statementContext::collect_sample(size_t i) {
  return getRuleContext<TeradataLenientParser::Collect_sampleContext>(i);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Collect_statementContext::KW_AND() {
  return getTokens(TeradataLenientParser::KW_AND);
}

tree::TerminalNode* TeradataLenientParser::Collect_statementContext::KW_AND(size_t i) {
  return getToken(TeradataLenientParser::KW_AND, i);
}

std::vector<TeradataLenientParser::Maxval_lengthContext *> TeradataLenientParser::Collect_statementContext::maxval_length() {
  return getRuleContexts<TeradataLenientParser::Maxval_lengthContext>();
}

TeradataLenientParser::Maxval_lengthContext* TeradataLenientParser::Collect_statementContext::maxval_length(size_t i) {
  return getRuleContext<TeradataLenientParser::Maxval_lengthContext>(i);
}

std::vector<TeradataLenientParser::Collect_columnContext *> TeradataLenientParser::Collect_statementContext::collect_column() {
  return getRuleContexts<TeradataLenientParser::Collect_columnContext>();
}

TeradataLenientParser::Collect_columnContext* TeradataLenientParser::Collect_statementContext::collect_column(size_t i) {
  return getRuleContext<TeradataLenientParser::Collect_columnContext>(i);
}


size_t TeradataLenientParser::Collect_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCollect_statement;
}

void TeradataLenientParser::Collect_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCollect_statement(this);
}

void TeradataLenientParser::Collect_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCollect_statement(this);
}

TeradataLenientParser::Collect_statementContext* TeradataLenientParser::collect_statement() {
  Collect_statementContext *_localctx = _tracker.createInstance<Collect_statementContext>(_ctx, getState());
  enterRule(_localctx, 236, TeradataLenientParser::RuleCollect_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1404);
    match(TeradataLenientParser::KW_COLLECT);
    setState(1406);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_SUMMARY) {
      setState(1405);
      match(TeradataLenientParser::KW_SUMMARY);
    }
    setState(1408);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_STATISTICS

    || _la == TeradataLenientParser::KW_STATS)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1410);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_USING) {
      setState(1409);
      match(TeradataLenientParser::KW_USING);
    }
    setState(1417);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::KW_AND || _la == TeradataLenientParser::KW_MAXVALUELENGTH

    || _la == TeradataLenientParser::KW_SAMPLE) {
      setState(1415);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_SAMPLE: {
          setState(1412);
          collect_sample();
          break;
        }

        case TeradataLenientParser::KW_AND: {
          setState(1413);
          match(TeradataLenientParser::KW_AND);
          break;
        }

        case TeradataLenientParser::KW_MAXVALUELENGTH: {
          setState(1414);
          maxval_length();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(1419);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(1421);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 161, _ctx)) {
    case 1: {
      setState(1420);
      match(TeradataLenientParser::KW_ON);
      break;
    }

    }
    setState(1428);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__2

    || _la == TeradataLenientParser::KW_COLUMN) {
      setState(1426);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_COLUMN: {
          setState(1423);
          collect_column();
          break;
        }

        case TeradataLenientParser::T__2: {
          setState(1424);
          match(TeradataLenientParser::T__2);
          setState(1425);
          collect_column();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(1430);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(1431);
    match(TeradataLenientParser::KW_ON);
    setState(1432);
    table_identifier();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Collect_sampleContext ------------------------------------------------------------------

TeradataLenientParser::Collect_sampleContext::Collect_sampleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Collect_sampleContext::KW_SAMPLE() {
  return getToken(TeradataLenientParser::KW_SAMPLE, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_sampleContext::KW_PERCENT() {
  return getToken(TeradataLenientParser::KW_PERCENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_sampleContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_sampleContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}


size_t TeradataLenientParser::Collect_sampleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCollect_sample;
}

void TeradataLenientParser::Collect_sampleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCollect_sample(this);
}

void TeradataLenientParser::Collect_sampleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCollect_sample(this);
}

TeradataLenientParser::Collect_sampleContext* TeradataLenientParser::collect_sample() {
  Collect_sampleContext *_localctx = _tracker.createInstance<Collect_sampleContext>(_ctx, getState());
  enterRule(_localctx, 238, TeradataLenientParser::RuleCollect_sample);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1434);
    match(TeradataLenientParser::KW_SAMPLE);
    setState(1435);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::INT

    || _la == TeradataLenientParser::FLOAT)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1436);
    match(TeradataLenientParser::KW_PERCENT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Maxval_lengthContext ------------------------------------------------------------------

TeradataLenientParser::Maxval_lengthContext::Maxval_lengthContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Maxval_lengthContext::KW_MAXVALUELENGTH() {
  return getToken(TeradataLenientParser::KW_MAXVALUELENGTH, 0);
}

tree::TerminalNode* TeradataLenientParser::Maxval_lengthContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Maxval_lengthContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}


size_t TeradataLenientParser::Maxval_lengthContext::getRuleIndex() const {
  return TeradataLenientParser::RuleMaxval_length;
}

void TeradataLenientParser::Maxval_lengthContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterMaxval_length(this);
}

void TeradataLenientParser::Maxval_lengthContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitMaxval_length(this);
}

TeradataLenientParser::Maxval_lengthContext* TeradataLenientParser::maxval_length() {
  Maxval_lengthContext *_localctx = _tracker.createInstance<Maxval_lengthContext>(_ctx, getState());
  enterRule(_localctx, 240, TeradataLenientParser::RuleMaxval_length);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1438);
    match(TeradataLenientParser::KW_MAXVALUELENGTH);
    setState(1439);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::UNSIGNED_INT

    || _la == TeradataLenientParser::INT)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Collect_columnContext ------------------------------------------------------------------

TeradataLenientParser::Collect_columnContext::Collect_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Collect_columnContext::KW_COLUMN() {
  return getToken(TeradataLenientParser::KW_COLUMN, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_columnContext::KW_PARTITION() {
  return getToken(TeradataLenientParser::KW_PARTITION, 0);
}

TeradataLenientParser::Balanced_bracketsContext* TeradataLenientParser::Collect_columnContext::balanced_brackets() {
  return getRuleContext<TeradataLenientParser::Balanced_bracketsContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Collect_columnContext::KW_AS() {
  return getToken(TeradataLenientParser::KW_AS, 0);
}

tree::TerminalNode* TeradataLenientParser::Collect_columnContext::IDENTIFIER() {
  return getToken(TeradataLenientParser::IDENTIFIER, 0);
}


size_t TeradataLenientParser::Collect_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCollect_column;
}

void TeradataLenientParser::Collect_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCollect_column(this);
}

void TeradataLenientParser::Collect_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCollect_column(this);
}

TeradataLenientParser::Collect_columnContext* TeradataLenientParser::collect_column() {
  Collect_columnContext *_localctx = _tracker.createInstance<Collect_columnContext>(_ctx, getState());
  enterRule(_localctx, 242, TeradataLenientParser::RuleCollect_column);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1451);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 165, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1441);
      match(TeradataLenientParser::KW_COLUMN);
      setState(1442);
      match(TeradataLenientParser::T__3);
      setState(1443);
      match(TeradataLenientParser::KW_PARTITION);
      setState(1444);
      match(TeradataLenientParser::T__4);
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1445);
      match(TeradataLenientParser::KW_COLUMN);
      setState(1446);
      balanced_brackets();
      setState(1449);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::KW_AS) {
        setState(1447);
        match(TeradataLenientParser::KW_AS);
        setState(1448);
        match(TeradataLenientParser::IDENTIFIER);
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Extend_statementContext ------------------------------------------------------------------

TeradataLenientParser::Extend_statementContext::Extend_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Extend_statementContext::EXTEND_START() {
  return getToken(TeradataLenientParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Extend_statementContext::EXTEND_END() {
  return getToken(TeradataLenientParser::EXTEND_END, 0);
}

std::vector<TeradataLenientParser::Extend_pairContext *> TeradataLenientParser::Extend_statementContext::extend_pair() {
  return getRuleContexts<TeradataLenientParser::Extend_pairContext>();
}

TeradataLenientParser::Extend_pairContext* TeradataLenientParser::Extend_statementContext::extend_pair(size_t i) {
  return getRuleContext<TeradataLenientParser::Extend_pairContext>(i);
}

tree::TerminalNode* TeradataLenientParser::Extend_statementContext::LINE_EXTEND_START() {
  return getToken(TeradataLenientParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataLenientParser::Extend_statementContext::EOL() {
  return getToken(TeradataLenientParser::EOL, 0);
}


size_t TeradataLenientParser::Extend_statementContext::getRuleIndex() const {
  return TeradataLenientParser::RuleExtend_statement;
}

void TeradataLenientParser::Extend_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_statement(this);
}

void TeradataLenientParser::Extend_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_statement(this);
}

TeradataLenientParser::Extend_statementContext* TeradataLenientParser::extend_statement() {
  Extend_statementContext *_localctx = _tracker.createInstance<Extend_statementContext>(_ctx, getState());
  enterRule(_localctx, 244, TeradataLenientParser::RuleExtend_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1466);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::EXTEND_START: {
        enterOuterAlt(_localctx, 1);
        setState(1453);
        match(TeradataLenientParser::EXTEND_START);
        setState(1455); 
        _errHandler->sync(this);
        _la = _input->LA(1);
        do {
          setState(1454);
          extend_pair();
          setState(1457); 
          _errHandler->sync(this);
          _la = _input->LA(1);
        } while (_la == TeradataLenientParser::T__5 || _la == TeradataLenientParser::LEX_STRING

        || _la == TeradataLenientParser::EXTEND_IDENTIFIER);
        setState(1459);
        match(TeradataLenientParser::EXTEND_END);
        break;
      }

      case TeradataLenientParser::LINE_EXTEND_START: {
        enterOuterAlt(_localctx, 2);
        setState(1461);
        match(TeradataLenientParser::LINE_EXTEND_START);
        setState(1462);
        extend_pair();
        setState(1464);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::EOL) {
          setState(1463);
          match(TeradataLenientParser::EOL);
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Extend_pairContext ------------------------------------------------------------------

TeradataLenientParser::Extend_pairContext::Extend_pairContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Extend_keyContext* TeradataLenientParser::Extend_pairContext::extend_key() {
  return getRuleContext<TeradataLenientParser::Extend_keyContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Extend_pairContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

TeradataLenientParser::Extend_valContext* TeradataLenientParser::Extend_pairContext::extend_val() {
  return getRuleContext<TeradataLenientParser::Extend_valContext>(0);
}


size_t TeradataLenientParser::Extend_pairContext::getRuleIndex() const {
  return TeradataLenientParser::RuleExtend_pair;
}

void TeradataLenientParser::Extend_pairContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_pair(this);
}

void TeradataLenientParser::Extend_pairContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_pair(this);
}

TeradataLenientParser::Extend_pairContext* TeradataLenientParser::extend_pair() {
  Extend_pairContext *_localctx = _tracker.createInstance<Extend_pairContext>(_ctx, getState());
  enterRule(_localctx, 246, TeradataLenientParser::RuleExtend_pair);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1468);
    extend_key();
    setState(1469);
    match(TeradataLenientParser::EQUALS);
    setState(1470);
    extend_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Extend_keyContext ------------------------------------------------------------------

TeradataLenientParser::Extend_keyContext::Extend_keyContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Extend_keyContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Extend_keyContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataLenientParser::EXTEND_IDENTIFIER, 0);
}


size_t TeradataLenientParser::Extend_keyContext::getRuleIndex() const {
  return TeradataLenientParser::RuleExtend_key;
}

void TeradataLenientParser::Extend_keyContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_key(this);
}

void TeradataLenientParser::Extend_keyContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_key(this);
}

TeradataLenientParser::Extend_keyContext* TeradataLenientParser::extend_key() {
  Extend_keyContext *_localctx = _tracker.createInstance<Extend_keyContext>(_ctx, getState());
  enterRule(_localctx, 248, TeradataLenientParser::RuleExtend_key);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1474);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::LEX_STRING: {
        enterOuterAlt(_localctx, 1);
        setState(1472);
        string_val();
        break;
      }

      case TeradataLenientParser::EXTEND_IDENTIFIER: {
        enterOuterAlt(_localctx, 2);
        setState(1473);
        match(TeradataLenientParser::EXTEND_IDENTIFIER);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Extend_valContext ------------------------------------------------------------------

TeradataLenientParser::Extend_valContext::Extend_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Extend_valContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Extend_valContext::KW_TRUE() {
  return getToken(TeradataLenientParser::KW_TRUE, 0);
}

tree::TerminalNode* TeradataLenientParser::Extend_valContext::KW_FALSE() {
  return getToken(TeradataLenientParser::KW_FALSE, 0);
}

tree::TerminalNode* TeradataLenientParser::Extend_valContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Extend_valContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Extend_valContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}


size_t TeradataLenientParser::Extend_valContext::getRuleIndex() const {
  return TeradataLenientParser::RuleExtend_val;
}

void TeradataLenientParser::Extend_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_val(this);
}

void TeradataLenientParser::Extend_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_val(this);
}

TeradataLenientParser::Extend_valContext* TeradataLenientParser::extend_val() {
  Extend_valContext *_localctx = _tracker.createInstance<Extend_valContext>(_ctx, getState());
  enterRule(_localctx, 250, TeradataLenientParser::RuleExtend_val);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1482);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__5:
      case TeradataLenientParser::LEX_STRING: {
        enterOuterAlt(_localctx, 1);
        setState(1476);
        string_val();
        break;
      }

      case TeradataLenientParser::KW_TRUE: {
        enterOuterAlt(_localctx, 2);
        setState(1477);
        match(TeradataLenientParser::KW_TRUE);
        break;
      }

      case TeradataLenientParser::KW_FALSE: {
        enterOuterAlt(_localctx, 3);
        setState(1478);
        match(TeradataLenientParser::KW_FALSE);
        break;
      }

      case TeradataLenientParser::FLOAT: {
        enterOuterAlt(_localctx, 4);
        setState(1479);
        match(TeradataLenientParser::FLOAT);
        break;
      }

      case TeradataLenientParser::UNSIGNED_INT: {
        enterOuterAlt(_localctx, 5);
        setState(1480);
        match(TeradataLenientParser::UNSIGNED_INT);
        break;
      }

      case TeradataLenientParser::INT: {
        enterOuterAlt(_localctx, 6);
        setState(1481);
        match(TeradataLenientParser::INT);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_kindContext ------------------------------------------------------------------

TeradataLenientParser::Table_kindContext::Table_kindContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Table_kind_global_temporaryContext* TeradataLenientParser::Table_kindContext::table_kind_global_temporary() {
  return getRuleContext<TeradataLenientParser::Table_kind_global_temporaryContext>(0);
}

TeradataLenientParser::Table_kind_volatileContext* TeradataLenientParser::Table_kindContext::table_kind_volatile() {
  return getRuleContext<TeradataLenientParser::Table_kind_volatileContext>(0);
}


size_t TeradataLenientParser::Table_kindContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_kind;
}

void TeradataLenientParser::Table_kindContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_kind(this);
}

void TeradataLenientParser::Table_kindContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_kind(this);
}

TeradataLenientParser::Table_kindContext* TeradataLenientParser::table_kind() {
  Table_kindContext *_localctx = _tracker.createInstance<Table_kindContext>(_ctx, getState());
  enterRule(_localctx, 252, TeradataLenientParser::RuleTable_kind);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1486);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_GLOBAL: {
        enterOuterAlt(_localctx, 1);
        setState(1484);
        table_kind_global_temporary();
        break;
      }

      case TeradataLenientParser::KW_VOLATILE: {
        enterOuterAlt(_localctx, 2);
        setState(1485);
        table_kind_volatile();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_kind_volatileContext ------------------------------------------------------------------

TeradataLenientParser::Table_kind_volatileContext::Table_kind_volatileContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Table_kind_volatileContext::KW_VOLATILE() {
  return getToken(TeradataLenientParser::KW_VOLATILE, 0);
}


size_t TeradataLenientParser::Table_kind_volatileContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_kind_volatile;
}

void TeradataLenientParser::Table_kind_volatileContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_kind_volatile(this);
}

void TeradataLenientParser::Table_kind_volatileContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_kind_volatile(this);
}

TeradataLenientParser::Table_kind_volatileContext* TeradataLenientParser::table_kind_volatile() {
  Table_kind_volatileContext *_localctx = _tracker.createInstance<Table_kind_volatileContext>(_ctx, getState());
  enterRule(_localctx, 254, TeradataLenientParser::RuleTable_kind_volatile);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1488);
    match(TeradataLenientParser::KW_VOLATILE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_kind_global_temporaryContext ------------------------------------------------------------------

TeradataLenientParser::Table_kind_global_temporaryContext::Table_kind_global_temporaryContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Table_kind_global_temporaryContext::KW_GLOBAL() {
  return getToken(TeradataLenientParser::KW_GLOBAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Table_kind_global_temporaryContext::KW_TEMPORARY() {
  return getToken(TeradataLenientParser::KW_TEMPORARY, 0);
}


size_t TeradataLenientParser::Table_kind_global_temporaryContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_kind_global_temporary;
}

void TeradataLenientParser::Table_kind_global_temporaryContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_kind_global_temporary(this);
}

void TeradataLenientParser::Table_kind_global_temporaryContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_kind_global_temporary(this);
}

TeradataLenientParser::Table_kind_global_temporaryContext* TeradataLenientParser::table_kind_global_temporary() {
  Table_kind_global_temporaryContext *_localctx = _tracker.createInstance<Table_kind_global_temporaryContext>(_ctx, getState());
  enterRule(_localctx, 256, TeradataLenientParser::RuleTable_kind_global_temporary);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1490);
    match(TeradataLenientParser::KW_GLOBAL);
    setState(1491);
    match(TeradataLenientParser::KW_TEMPORARY);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Set_multisetContext ------------------------------------------------------------------

TeradataLenientParser::Set_multisetContext::Set_multisetContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Set_multisetContext::KW_MULTISET() {
  return getToken(TeradataLenientParser::KW_MULTISET, 0);
}

tree::TerminalNode* TeradataLenientParser::Set_multisetContext::KW_SET() {
  return getToken(TeradataLenientParser::KW_SET, 0);
}


size_t TeradataLenientParser::Set_multisetContext::getRuleIndex() const {
  return TeradataLenientParser::RuleSet_multiset;
}

void TeradataLenientParser::Set_multisetContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSet_multiset(this);
}

void TeradataLenientParser::Set_multisetContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSet_multiset(this);
}

TeradataLenientParser::Set_multisetContext* TeradataLenientParser::set_multiset() {
  Set_multisetContext *_localctx = _tracker.createInstance<Set_multisetContext>(_ctx, getState());
  enterRule(_localctx, 258, TeradataLenientParser::RuleSet_multiset);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1493);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_MULTISET

    || _la == TeradataLenientParser::KW_SET)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_identifierContext ------------------------------------------------------------------

TeradataLenientParser::Table_identifierContext::Table_identifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Database_nameContext* TeradataLenientParser::Table_identifierContext::database_name() {
  return getRuleContext<TeradataLenientParser::Database_nameContext>(0);
}

TeradataLenientParser::Table_nameContext* TeradataLenientParser::Table_identifierContext::table_name() {
  return getRuleContext<TeradataLenientParser::Table_nameContext>(0);
}


size_t TeradataLenientParser::Table_identifierContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_identifier;
}

void TeradataLenientParser::Table_identifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_identifier(this);
}

void TeradataLenientParser::Table_identifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_identifier(this);
}

TeradataLenientParser::Table_identifierContext* TeradataLenientParser::table_identifier() {
  Table_identifierContext *_localctx = _tracker.createInstance<Table_identifierContext>(_ctx, getState());
  enterRule(_localctx, 260, TeradataLenientParser::RuleTable_identifier);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1500);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 172, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1495);
      database_name();
      setState(1496);
      match(TeradataLenientParser::T__1);
      setState(1497);
      table_name();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1499);
      table_name();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_optionsContext ------------------------------------------------------------------

TeradataLenientParser::Table_optionsContext::Table_optionsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Table_optionContext *> TeradataLenientParser::Table_optionsContext::table_option() {
  return getRuleContexts<TeradataLenientParser::Table_optionContext>();
}

TeradataLenientParser::Table_optionContext* TeradataLenientParser::Table_optionsContext::table_option(size_t i) {
  return getRuleContext<TeradataLenientParser::Table_optionContext>(i);
}


size_t TeradataLenientParser::Table_optionsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTable_options;
}

void TeradataLenientParser::Table_optionsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_options(this);
}

void TeradataLenientParser::Table_optionsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_options(this);
}

TeradataLenientParser::Table_optionsContext* TeradataLenientParser::table_options() {
  Table_optionsContext *_localctx = _tracker.createInstance<Table_optionsContext>(_ctx, getState());
  enterRule(_localctx, 262, TeradataLenientParser::RuleTable_options);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1502);
    match(TeradataLenientParser::T__2);
    setState(1503);
    table_option();
    setState(1508);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__2) {
      setState(1504);
      match(TeradataLenientParser::T__2);
      setState(1505);
      table_option();
      setState(1510);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Cto_mergeblockratioContext ------------------------------------------------------------------

TeradataLenientParser::Cto_mergeblockratioContext::Cto_mergeblockratioContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Cto_mergeblockratioContext::KW_DEFAULT() {
  return getToken(TeradataLenientParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_mergeblockratioContext::KW_MERGEBLOCKRATIO() {
  return getToken(TeradataLenientParser::KW_MERGEBLOCKRATIO, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_mergeblockratioContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_mergeblockratioContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_mergeblockratioContext::KW_PERCENT() {
  return getToken(TeradataLenientParser::KW_PERCENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_mergeblockratioContext::KW_NO() {
  return getToken(TeradataLenientParser::KW_NO, 0);
}


size_t TeradataLenientParser::Cto_mergeblockratioContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCto_mergeblockratio;
}

void TeradataLenientParser::Cto_mergeblockratioContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_mergeblockratio(this);
}

void TeradataLenientParser::Cto_mergeblockratioContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_mergeblockratio(this);
}

TeradataLenientParser::Cto_mergeblockratioContext* TeradataLenientParser::cto_mergeblockratio() {
  Cto_mergeblockratioContext *_localctx = _tracker.createInstance<Cto_mergeblockratioContext>(_ctx, getState());
  enterRule(_localctx, 264, TeradataLenientParser::RuleCto_mergeblockratio);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1519);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_DEFAULT: {
        enterOuterAlt(_localctx, 1);
        setState(1511);
        match(TeradataLenientParser::KW_DEFAULT);
        setState(1512);
        match(TeradataLenientParser::KW_MERGEBLOCKRATIO);
        break;
      }

      case TeradataLenientParser::KW_MERGEBLOCKRATIO: {
        enterOuterAlt(_localctx, 2);
        setState(1513);
        match(TeradataLenientParser::KW_MERGEBLOCKRATIO);
        setState(1514);
        match(TeradataLenientParser::EQUALS);
        setState(1515);
        match(TeradataLenientParser::UNSIGNED_INT);
        setState(1516);
        match(TeradataLenientParser::KW_PERCENT);
        break;
      }

      case TeradataLenientParser::KW_NO: {
        enterOuterAlt(_localctx, 3);
        setState(1517);
        match(TeradataLenientParser::KW_NO);
        setState(1518);
        match(TeradataLenientParser::KW_MERGEBLOCKRATIO);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Cto_datablocksizeContext ------------------------------------------------------------------

TeradataLenientParser::Cto_datablocksizeContext::Cto_datablocksizeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Cto_datablocksizeContext::KW_DATABLOCKSIZE() {
  return getTokens(TeradataLenientParser::KW_DATABLOCKSIZE);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::KW_DATABLOCKSIZE(size_t i) {
  return getToken(TeradataLenientParser::KW_DATABLOCKSIZE, i);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::EQUALS() {
  return getToken(TeradataLenientParser::EQUALS, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::KW_DEFAULT() {
  return getToken(TeradataLenientParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::KW_MAXIMUM() {
  return getToken(TeradataLenientParser::KW_MAXIMUM, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::KW_MINIMUM() {
  return getToken(TeradataLenientParser::KW_MINIMUM, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::KW_BYTES() {
  return getToken(TeradataLenientParser::KW_BYTES, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::KW_KBYTES() {
  return getToken(TeradataLenientParser::KW_KBYTES, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_datablocksizeContext::KW_KILOBYTES() {
  return getToken(TeradataLenientParser::KW_KILOBYTES, 0);
}


size_t TeradataLenientParser::Cto_datablocksizeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCto_datablocksize;
}

void TeradataLenientParser::Cto_datablocksizeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_datablocksize(this);
}

void TeradataLenientParser::Cto_datablocksizeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_datablocksize(this);
}

TeradataLenientParser::Cto_datablocksizeContext* TeradataLenientParser::cto_datablocksize() {
  Cto_datablocksizeContext *_localctx = _tracker.createInstance<Cto_datablocksizeContext>(_ctx, getState());
  enterRule(_localctx, 266, TeradataLenientParser::RuleCto_datablocksize);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1521);
    match(TeradataLenientParser::KW_DATABLOCKSIZE);
    setState(1522);
    match(TeradataLenientParser::EQUALS);
    setState(1529);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::UNSIGNED_INT: {
        setState(1523);
        match(TeradataLenientParser::UNSIGNED_INT);
        setState(1525);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (((((_la - 25) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 25)) & ((1ULL << (TeradataLenientParser::KW_BYTES - 25))
          | (1ULL << (TeradataLenientParser::KW_KBYTES - 25))
          | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 25)))) != 0)) {
          setState(1524);
          _la = _input->LA(1);
          if (!(((((_la - 25) & ~ 0x3fULL) == 0) &&
            ((1ULL << (_la - 25)) & ((1ULL << (TeradataLenientParser::KW_BYTES - 25))
            | (1ULL << (TeradataLenientParser::KW_KBYTES - 25))
            | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 25)))) != 0))) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
        }
        break;
      }

      case TeradataLenientParser::KW_DEFAULT:
      case TeradataLenientParser::KW_MAXIMUM:
      case TeradataLenientParser::KW_MINIMUM: {
        setState(1527);
        _la = _input->LA(1);
        if (!(((((_la - 47) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 47)) & ((1ULL << (TeradataLenientParser::KW_DEFAULT - 47))
          | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 47))
          | (1ULL << (TeradataLenientParser::KW_MINIMUM - 47)))) != 0))) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        setState(1528);
        match(TeradataLenientParser::KW_DATABLOCKSIZE);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Cto_blockcompressionContext ------------------------------------------------------------------

TeradataLenientParser::Cto_blockcompressionContext::Cto_blockcompressionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_BLOCKCOMPRESSION() {
  return getToken(TeradataLenientParser::KW_BLOCKCOMPRESSION, 0);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Cto_blockcompressionContext::EQUALS() {
  return getTokens(TeradataLenientParser::EQUALS);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::EQUALS(size_t i) {
  return getToken(TeradataLenientParser::EQUALS, i);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_ALWAYS() {
  return getToken(TeradataLenientParser::KW_ALWAYS, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_AUTOTEMP() {
  return getToken(TeradataLenientParser::KW_AUTOTEMP, 0);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Cto_blockcompressionContext::KW_DEFAULT() {
  return getTokens(TeradataLenientParser::KW_DEFAULT);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_DEFAULT(size_t i) {
  return getToken(TeradataLenientParser::KW_DEFAULT, i);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_MANUAL() {
  return getToken(TeradataLenientParser::KW_MANUAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_NEVER() {
  return getToken(TeradataLenientParser::KW_NEVER, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_BLOCKCOMPRESSIONALGORITHM() {
  return getToken(TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_BLOCKCOMPRESSIONLEVEL() {
  return getToken(TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_ELZS_H() {
  return getToken(TeradataLenientParser::KW_ELZS_H, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::KW_ZLIB() {
  return getToken(TeradataLenientParser::KW_ZLIB, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_blockcompressionContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}


size_t TeradataLenientParser::Cto_blockcompressionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCto_blockcompression;
}

void TeradataLenientParser::Cto_blockcompressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_blockcompression(this);
}

void TeradataLenientParser::Cto_blockcompressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_blockcompression(this);
}

TeradataLenientParser::Cto_blockcompressionContext* TeradataLenientParser::cto_blockcompression() {
  Cto_blockcompressionContext *_localctx = _tracker.createInstance<Cto_blockcompressionContext>(_ctx, getState());
  enterRule(_localctx, 268, TeradataLenientParser::RuleCto_blockcompression);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1531);
    match(TeradataLenientParser::KW_BLOCKCOMPRESSION);
    setState(1532);
    match(TeradataLenientParser::EQUALS);
    setState(1533);
    _la = _input->LA(1);
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::KW_ALWAYS)
      | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
      | (1ULL << TeradataLenientParser::KW_DEFAULT))) != 0) || _la == TeradataLenientParser::KW_MANUAL

    || _la == TeradataLenientParser::KW_NEVER)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1538);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 177, _ctx)) {
    case 1: {
      setState(1534);
      match(TeradataLenientParser::T__2);
      setState(1535);
      match(TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM);
      setState(1536);
      match(TeradataLenientParser::EQUALS);
      setState(1537);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_DEFAULT

      || _la == TeradataLenientParser::KW_ELZS_H || _la == TeradataLenientParser::KW_ZLIB)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      break;
    }

    }
    setState(1544);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 178, _ctx)) {
    case 1: {
      setState(1540);
      match(TeradataLenientParser::T__2);
      setState(1541);
      match(TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL);
      setState(1542);
      match(TeradataLenientParser::EQUALS);
      setState(1543);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_DEFAULT || _la == TeradataLenientParser::UNSIGNED_INT)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Cto_isolated_loadingContext ------------------------------------------------------------------

TeradataLenientParser::Cto_isolated_loadingContext::Cto_isolated_loadingContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_ISOLATED() {
  return getToken(TeradataLenientParser::KW_ISOLATED, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_LOADING() {
  return getToken(TeradataLenientParser::KW_LOADING, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_NO() {
  return getToken(TeradataLenientParser::KW_NO, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_CONCURRENT() {
  return getToken(TeradataLenientParser::KW_CONCURRENT, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_FOR() {
  return getToken(TeradataLenientParser::KW_FOR, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_ALL() {
  return getToken(TeradataLenientParser::KW_ALL, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_INSERT() {
  return getToken(TeradataLenientParser::KW_INSERT, 0);
}

tree::TerminalNode* TeradataLenientParser::Cto_isolated_loadingContext::KW_NONE() {
  return getToken(TeradataLenientParser::KW_NONE, 0);
}


size_t TeradataLenientParser::Cto_isolated_loadingContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCto_isolated_loading;
}

void TeradataLenientParser::Cto_isolated_loadingContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_isolated_loading(this);
}

void TeradataLenientParser::Cto_isolated_loadingContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_isolated_loading(this);
}

TeradataLenientParser::Cto_isolated_loadingContext* TeradataLenientParser::cto_isolated_loading() {
  Cto_isolated_loadingContext *_localctx = _tracker.createInstance<Cto_isolated_loadingContext>(_ctx, getState());
  enterRule(_localctx, 270, TeradataLenientParser::RuleCto_isolated_loading);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1546);
    match(TeradataLenientParser::KW_WITH);
    setState(1548);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_NO) {
      setState(1547);
      match(TeradataLenientParser::KW_NO);
    }
    setState(1551);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_CONCURRENT) {
      setState(1550);
      match(TeradataLenientParser::KW_CONCURRENT);
    }
    setState(1553);
    match(TeradataLenientParser::KW_ISOLATED);
    setState(1554);
    match(TeradataLenientParser::KW_LOADING);
    setState(1557);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_FOR) {
      setState(1555);
      match(TeradataLenientParser::KW_FOR);
      setState(1556);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_ALL || _la == TeradataLenientParser::KW_INSERT

      || _la == TeradataLenientParser::KW_NONE)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- String_valContext ------------------------------------------------------------------

TeradataLenientParser::String_valContext::String_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataLenientParser::String_valContext::LEX_STRING() {
  return getTokens(TeradataLenientParser::LEX_STRING);
}

tree::TerminalNode* TeradataLenientParser::String_valContext::LEX_STRING(size_t i) {
  return getToken(TeradataLenientParser::LEX_STRING, i);
}

tree::TerminalNode* TeradataLenientParser::String_valContext::AMPERSAND() {
  return getToken(TeradataLenientParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataLenientParser::String_valContext::KW_UESCAPE() {
  return getToken(TeradataLenientParser::KW_UESCAPE, 0);
}


size_t TeradataLenientParser::String_valContext::getRuleIndex() const {
  return TeradataLenientParser::RuleString_val;
}

void TeradataLenientParser::String_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterString_val(this);
}

void TeradataLenientParser::String_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitString_val(this);
}

TeradataLenientParser::String_valContext* TeradataLenientParser::string_val() {
  String_valContext *_localctx = _tracker.createInstance<String_valContext>(_ctx, getState());
  enterRule(_localctx, 272, TeradataLenientParser::RuleString_val);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1569);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::LEX_STRING: {
        enterOuterAlt(_localctx, 1);
        setState(1559);
        match(TeradataLenientParser::LEX_STRING);
        break;
      }

      case TeradataLenientParser::T__5: {
        enterOuterAlt(_localctx, 2);
        setState(1560);
        match(TeradataLenientParser::T__5);
        setState(1562);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::AMPERSAND) {
          setState(1561);
          match(TeradataLenientParser::AMPERSAND);
        }
        setState(1564);
        match(TeradataLenientParser::LEX_STRING);
        setState(1567);
        _errHandler->sync(this);

        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 183, _ctx)) {
        case 1: {
          setState(1565);
          match(TeradataLenientParser::KW_UESCAPE);
          setState(1566);
          match(TeradataLenientParser::LEX_STRING);
          break;
        }

        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Balanced_bracketsContext ------------------------------------------------------------------

TeradataLenientParser::Balanced_bracketsContext::Balanced_bracketsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::No_bracketsContext *> TeradataLenientParser::Balanced_bracketsContext::no_brackets() {
  return getRuleContexts<TeradataLenientParser::No_bracketsContext>();
}

TeradataLenientParser::No_bracketsContext* TeradataLenientParser::Balanced_bracketsContext::no_brackets(size_t i) {
  return getRuleContext<TeradataLenientParser::No_bracketsContext>(i);
}

std::vector<TeradataLenientParser::Balanced_bracketsContext *> TeradataLenientParser::Balanced_bracketsContext::balanced_brackets() {
  return getRuleContexts<TeradataLenientParser::Balanced_bracketsContext>();
}

TeradataLenientParser::Balanced_bracketsContext* TeradataLenientParser::Balanced_bracketsContext::balanced_brackets(size_t i) {
  return getRuleContext<TeradataLenientParser::Balanced_bracketsContext>(i);
}


size_t TeradataLenientParser::Balanced_bracketsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleBalanced_brackets;
}

void TeradataLenientParser::Balanced_bracketsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterBalanced_brackets(this);
}

void TeradataLenientParser::Balanced_bracketsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitBalanced_brackets(this);
}

TeradataLenientParser::Balanced_bracketsContext* TeradataLenientParser::balanced_brackets() {
  Balanced_bracketsContext *_localctx = _tracker.createInstance<Balanced_bracketsContext>(_ctx, getState());
  enterRule(_localctx, 274, TeradataLenientParser::RuleBalanced_brackets);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1571);
    match(TeradataLenientParser::T__3);
    setState(1574); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    do {
      setState(1574);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::T__0:
        case TeradataLenientParser::T__1:
        case TeradataLenientParser::T__2:
        case TeradataLenientParser::T__5:
        case TeradataLenientParser::KW_AFTER:
        case TeradataLenientParser::KW_ALL:
        case TeradataLenientParser::KW_ALWAYS:
        case TeradataLenientParser::KW_AND:
        case TeradataLenientParser::KW_AS:
        case TeradataLenientParser::KW_AUTO:
        case TeradataLenientParser::KW_AUTOTEMP:
        case TeradataLenientParser::KW_BEFORE:
        case TeradataLenientParser::KW_BIGINT:
        case TeradataLenientParser::KW_BINARY:
        case TeradataLenientParser::KW_BLOB:
        case TeradataLenientParser::KW_BLOCKCOMPRESSION:
        case TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM:
        case TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL:
        case TeradataLenientParser::KW_BSON:
        case TeradataLenientParser::KW_BY:
        case TeradataLenientParser::KW_BYTE:
        case TeradataLenientParser::KW_BYTEINT:
        case TeradataLenientParser::KW_BYTES:
        case TeradataLenientParser::KW_CASE_N:
        case TeradataLenientParser::KW_CASESPECIFIC:
        case TeradataLenientParser::KW_CHAR:
        case TeradataLenientParser::KW_CHARACTER:
        case TeradataLenientParser::KW_CHECKSUM:
        case TeradataLenientParser::KW_CLOB:
        case TeradataLenientParser::KW_COLLECT:
        case TeradataLenientParser::KW_COLOCATE:
        case TeradataLenientParser::KW_COLUMN:
        case TeradataLenientParser::KW_COMMENT:
        case TeradataLenientParser::KW_COMMIT:
        case TeradataLenientParser::KW_COMPRESS:
        case TeradataLenientParser::KW_CONCURRENT:
        case TeradataLenientParser::KW_CREATE:
        case TeradataLenientParser::KW_CS:
        case TeradataLenientParser::KW_DATABASE:
        case TeradataLenientParser::KW_DATABLOCKSIZE:
        case TeradataLenientParser::KW_DATE:
        case TeradataLenientParser::KW_DAY:
        case TeradataLenientParser::KW_DEC:
        case TeradataLenientParser::KW_DECIMAL:
        case TeradataLenientParser::KW_DEFAULT:
        case TeradataLenientParser::KW_DELETE:
        case TeradataLenientParser::KW_DOUBLE:
        case TeradataLenientParser::KW_DUAL:
        case TeradataLenientParser::KW_ELZS_H:
        case TeradataLenientParser::KW_FALLBACK:
        case TeradataLenientParser::KW_FALSE:
        case TeradataLenientParser::KW_FLOAT:
        case TeradataLenientParser::KW_FOR:
        case TeradataLenientParser::KW_FORMAT:
        case TeradataLenientParser::KW_FREESPACE:
        case TeradataLenientParser::KW_GLOBAL:
        case TeradataLenientParser::KW_GRAPHIC:
        case TeradataLenientParser::KW_HASH:
        case TeradataLenientParser::KW_HOUR:
        case TeradataLenientParser::KW_IDENTITY:
        case TeradataLenientParser::KW_INDEX:
        case TeradataLenientParser::KW_INLINE:
        case TeradataLenientParser::KW_INSERT:
        case TeradataLenientParser::KW_INT:
        case TeradataLenientParser::KW_INTEGER:
        case TeradataLenientParser::KW_INTERVAL:
        case TeradataLenientParser::KW_IS:
        case TeradataLenientParser::KW_ISOLATED:
        case TeradataLenientParser::KW_JOURNAL:
        case TeradataLenientParser::KW_JSON:
        case TeradataLenientParser::KW_KANJI1:
        case TeradataLenientParser::KW_KANJISJIS:
        case TeradataLenientParser::KW_KBYTES:
        case TeradataLenientParser::KW_KILOBYTES:
        case TeradataLenientParser::KW_LARGE:
        case TeradataLenientParser::KW_LATIN:
        case TeradataLenientParser::KW_LENGTH:
        case TeradataLenientParser::KW_LOAD:
        case TeradataLenientParser::KW_LOADING:
        case TeradataLenientParser::KW_LOCAL:
        case TeradataLenientParser::KW_LOG:
        case TeradataLenientParser::KW_LONG:
        case TeradataLenientParser::KW_MANUAL:
        case TeradataLenientParser::KW_MAP:
        case TeradataLenientParser::KW_MAXIMUM:
        case TeradataLenientParser::KW_MAXVALUELENGTH:
        case TeradataLenientParser::KW_MERGEBLOCKRATIO:
        case TeradataLenientParser::KW_MINIMUM:
        case TeradataLenientParser::KW_MINUTE:
        case TeradataLenientParser::KW_MONTH:
        case TeradataLenientParser::KW_MULTISET:
        case TeradataLenientParser::KW_NAMED:
        case TeradataLenientParser::KW_NEVER:
        case TeradataLenientParser::KW_NO:
        case TeradataLenientParser::KW_NONE:
        case TeradataLenientParser::KW_NONTEMPORAL:
        case TeradataLenientParser::KW_NOT:
        case TeradataLenientParser::KW_NULL:
        case TeradataLenientParser::KW_NUMBER:
        case TeradataLenientParser::KW_NUMERIC:
        case TeradataLenientParser::KW_OBJECT:
        case TeradataLenientParser::KW_OFF:
        case TeradataLenientParser::KW_ON:
        case TeradataLenientParser::KW_OR:
        case TeradataLenientParser::KW_ORDER:
        case TeradataLenientParser::KW_PARTITION:
        case TeradataLenientParser::KW_PERCENT:
        case TeradataLenientParser::KW_PERIOD:
        case TeradataLenientParser::KW_PRECISION:
        case TeradataLenientParser::KW_PRESERVE:
        case TeradataLenientParser::KW_PRIMARY:
        case TeradataLenientParser::KW_PROTECTION:
        case TeradataLenientParser::KW_RANGE_N:
        case TeradataLenientParser::KW_REAL:
        case TeradataLenientParser::KW_ROWS:
        case TeradataLenientParser::KW_SAMPLE:
        case TeradataLenientParser::KW_SYSUDTLIB:
        case TeradataLenientParser::KW_SECOND:
        case TeradataLenientParser::KW_SET:
        case TeradataLenientParser::KW_SMALLINT:
        case TeradataLenientParser::KW_STATISTICS:
        case TeradataLenientParser::KW_STATS:
        case TeradataLenientParser::KW_STORAGE:
        case TeradataLenientParser::KW_SUMMARY:
        case TeradataLenientParser::KW_TABLE:
        case TeradataLenientParser::KW_TEMPORARY:
        case TeradataLenientParser::KW_TIME:
        case TeradataLenientParser::KW_TIMESTAMP:
        case TeradataLenientParser::KW_TITLE:
        case TeradataLenientParser::KW_TO:
        case TeradataLenientParser::KW_TRANSACTIONTIME:
        case TeradataLenientParser::KW_TRUE:
        case TeradataLenientParser::KW_UBJSON:
        case TeradataLenientParser::KW_UC:
        case TeradataLenientParser::KW_UESCAPE:
        case TeradataLenientParser::KW_UNICODE:
        case TeradataLenientParser::KW_UNIQUE:
        case TeradataLenientParser::KW_UPPERCASE:
        case TeradataLenientParser::KW_USING:
        case TeradataLenientParser::KW_VALIDTIME:
        case TeradataLenientParser::KW_VALUES:
        case TeradataLenientParser::KW_VARBYTE:
        case TeradataLenientParser::KW_VARCHAR:
        case TeradataLenientParser::KW_VARGRAPHIC:
        case TeradataLenientParser::KW_VARYING:
        case TeradataLenientParser::KW_VOLATILE:
        case TeradataLenientParser::KW_WITH:
        case TeradataLenientParser::KW_YEAR:
        case TeradataLenientParser::KW_ZLIB:
        case TeradataLenientParser::KW_ZONE:
        case TeradataLenientParser::PIPE:
        case TeradataLenientParser::AMPERSAND:
        case TeradataLenientParser::IDENTIFIER:
        case TeradataLenientParser::LEX_STRING:
        case TeradataLenientParser::UNSIGNED_INT:
        case TeradataLenientParser::INT:
        case TeradataLenientParser::FLOAT:
        case TeradataLenientParser::DIGIT:
        case TeradataLenientParser::LESS:
        case TeradataLenientParser::GREATER:
        case TeradataLenientParser::EQUALS:
        case TeradataLenientParser::EXTEND_START:
        case TeradataLenientParser::LINE_EXTEND_START:
        case TeradataLenientParser::EXTEND_END:
        case TeradataLenientParser::LINE_COMMENT:
        case TeradataLenientParser::C_LIKE_COMMENT:
        case TeradataLenientParser::EMPTY_COMMENT:
        case TeradataLenientParser::SIGN:
        case TeradataLenientParser::EXTEND_IDENTIFIER:
        case TeradataLenientParser::EOL:
        case TeradataLenientParser::WS:
        case TeradataLenientParser::LENIENT_OTHER:
        case TeradataLenientParser::LENIENT_SUFFIX:
        case TeradataLenientParser::LENIENT_EXP_MARK:
        case TeradataLenientParser::LENIENT_EXP:
        case TeradataLenientParser::LENIENT_STAR:
        case TeradataLenientParser::LW_AMP:
        case TeradataLenientParser::LW_BETWEEN:
        case TeradataLenientParser::LW_CHECK:
        case TeradataLenientParser::LW_CONSTRAINT:
        case TeradataLenientParser::LW_CURRENT:
        case TeradataLenientParser::LW_DECOMPRESS:
        case TeradataLenientParser::LW_ERROR:
        case TeradataLenientParser::LW_FOREIGN:
        case TeradataLenientParser::LW_GENERATED:
        case TeradataLenientParser::LW_KEY:
        case TeradataLenientParser::LW_NONSEQUENCED:
        case TeradataLenientParser::LW_OPTION:
        case TeradataLenientParser::LW_QUEUE:
        case TeradataLenientParser::LW_REFERENCES:
        case TeradataLenientParser::LW_ROW:
        case TeradataLenientParser::LW_SCHEMA:
        case TeradataLenientParser::LW_SEQUENCED:
        case TeradataLenientParser::LW_EXISTS:
        case TeradataLenientParser::LW_IF:
        case TeradataLenientParser::LW_REPLACE: {
          setState(1572);
          no_brackets();
          break;
        }

        case TeradataLenientParser::T__3: {
          setState(1573);
          balanced_brackets();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(1576); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::T__0)
      | (1ULL << TeradataLenientParser::T__1)
      | (1ULL << TeradataLenientParser::T__2)
      | (1ULL << TeradataLenientParser::T__3)
      | (1ULL << TeradataLenientParser::T__5)
      | (1ULL << TeradataLenientParser::KW_AFTER)
      | (1ULL << TeradataLenientParser::KW_ALL)
      | (1ULL << TeradataLenientParser::KW_ALWAYS)
      | (1ULL << TeradataLenientParser::KW_AND)
      | (1ULL << TeradataLenientParser::KW_AS)
      | (1ULL << TeradataLenientParser::KW_AUTO)
      | (1ULL << TeradataLenientParser::KW_AUTOTEMP)
      | (1ULL << TeradataLenientParser::KW_BEFORE)
      | (1ULL << TeradataLenientParser::KW_BIGINT)
      | (1ULL << TeradataLenientParser::KW_BINARY)
      | (1ULL << TeradataLenientParser::KW_BLOB)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSION)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONALGORITHM)
      | (1ULL << TeradataLenientParser::KW_BLOCKCOMPRESSIONLEVEL)
      | (1ULL << TeradataLenientParser::KW_BSON)
      | (1ULL << TeradataLenientParser::KW_BY)
      | (1ULL << TeradataLenientParser::KW_BYTE)
      | (1ULL << TeradataLenientParser::KW_BYTEINT)
      | (1ULL << TeradataLenientParser::KW_BYTES)
      | (1ULL << TeradataLenientParser::KW_CASE_N)
      | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
      | (1ULL << TeradataLenientParser::KW_CHAR)
      | (1ULL << TeradataLenientParser::KW_CHARACTER)
      | (1ULL << TeradataLenientParser::KW_CHECKSUM)
      | (1ULL << TeradataLenientParser::KW_CLOB)
      | (1ULL << TeradataLenientParser::KW_COLLECT)
      | (1ULL << TeradataLenientParser::KW_COLOCATE)
      | (1ULL << TeradataLenientParser::KW_COLUMN)
      | (1ULL << TeradataLenientParser::KW_COMMENT)
      | (1ULL << TeradataLenientParser::KW_COMMIT)
      | (1ULL << TeradataLenientParser::KW_COMPRESS)
      | (1ULL << TeradataLenientParser::KW_CONCURRENT)
      | (1ULL << TeradataLenientParser::KW_CREATE)
      | (1ULL << TeradataLenientParser::KW_CS)
      | (1ULL << TeradataLenientParser::KW_DATABASE)
      | (1ULL << TeradataLenientParser::KW_DATABLOCKSIZE)
      | (1ULL << TeradataLenientParser::KW_DATE)
      | (1ULL << TeradataLenientParser::KW_DAY)
      | (1ULL << TeradataLenientParser::KW_DEC)
      | (1ULL << TeradataLenientParser::KW_DECIMAL)
      | (1ULL << TeradataLenientParser::KW_DEFAULT)
      | (1ULL << TeradataLenientParser::KW_DELETE)
      | (1ULL << TeradataLenientParser::KW_DOUBLE)
      | (1ULL << TeradataLenientParser::KW_DUAL)
      | (1ULL << TeradataLenientParser::KW_ELZS_H)
      | (1ULL << TeradataLenientParser::KW_FALLBACK)
      | (1ULL << TeradataLenientParser::KW_FALSE)
      | (1ULL << TeradataLenientParser::KW_FLOAT)
      | (1ULL << TeradataLenientParser::KW_FOR)
      | (1ULL << TeradataLenientParser::KW_FORMAT)
      | (1ULL << TeradataLenientParser::KW_FREESPACE)
      | (1ULL << TeradataLenientParser::KW_GLOBAL)
      | (1ULL << TeradataLenientParser::KW_GRAPHIC)
      | (1ULL << TeradataLenientParser::KW_HASH)
      | (1ULL << TeradataLenientParser::KW_HOUR)
      | (1ULL << TeradataLenientParser::KW_IDENTITY)
      | (1ULL << TeradataLenientParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 64)) & ((1ULL << (TeradataLenientParser::KW_INLINE - 64))
      | (1ULL << (TeradataLenientParser::KW_INSERT - 64))
      | (1ULL << (TeradataLenientParser::KW_INT - 64))
      | (1ULL << (TeradataLenientParser::KW_INTEGER - 64))
      | (1ULL << (TeradataLenientParser::KW_INTERVAL - 64))
      | (1ULL << (TeradataLenientParser::KW_IS - 64))
      | (1ULL << (TeradataLenientParser::KW_ISOLATED - 64))
      | (1ULL << (TeradataLenientParser::KW_JOURNAL - 64))
      | (1ULL << (TeradataLenientParser::KW_JSON - 64))
      | (1ULL << (TeradataLenientParser::KW_KANJI1 - 64))
      | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 64))
      | (1ULL << (TeradataLenientParser::KW_KBYTES - 64))
      | (1ULL << (TeradataLenientParser::KW_KILOBYTES - 64))
      | (1ULL << (TeradataLenientParser::KW_LARGE - 64))
      | (1ULL << (TeradataLenientParser::KW_LATIN - 64))
      | (1ULL << (TeradataLenientParser::KW_LENGTH - 64))
      | (1ULL << (TeradataLenientParser::KW_LOAD - 64))
      | (1ULL << (TeradataLenientParser::KW_LOADING - 64))
      | (1ULL << (TeradataLenientParser::KW_LOCAL - 64))
      | (1ULL << (TeradataLenientParser::KW_LOG - 64))
      | (1ULL << (TeradataLenientParser::KW_LONG - 64))
      | (1ULL << (TeradataLenientParser::KW_MANUAL - 64))
      | (1ULL << (TeradataLenientParser::KW_MAP - 64))
      | (1ULL << (TeradataLenientParser::KW_MAXIMUM - 64))
      | (1ULL << (TeradataLenientParser::KW_MAXVALUELENGTH - 64))
      | (1ULL << (TeradataLenientParser::KW_MERGEBLOCKRATIO - 64))
      | (1ULL << (TeradataLenientParser::KW_MINIMUM - 64))
      | (1ULL << (TeradataLenientParser::KW_MINUTE - 64))
      | (1ULL << (TeradataLenientParser::KW_MONTH - 64))
      | (1ULL << (TeradataLenientParser::KW_MULTISET - 64))
      | (1ULL << (TeradataLenientParser::KW_NAMED - 64))
      | (1ULL << (TeradataLenientParser::KW_NEVER - 64))
      | (1ULL << (TeradataLenientParser::KW_NO - 64))
      | (1ULL << (TeradataLenientParser::KW_NONE - 64))
      | (1ULL << (TeradataLenientParser::KW_NONTEMPORAL - 64))
      | (1ULL << (TeradataLenientParser::KW_NOT - 64))
      | (1ULL << (TeradataLenientParser::KW_NULL - 64))
      | (1ULL << (TeradataLenientParser::KW_NUMBER - 64))
      | (1ULL << (TeradataLenientParser::KW_NUMERIC - 64))
      | (1ULL << (TeradataLenientParser::KW_OBJECT - 64))
      | (1ULL << (TeradataLenientParser::KW_OFF - 64))
      | (1ULL << (TeradataLenientParser::KW_ON - 64))
      | (1ULL << (TeradataLenientParser::KW_OR - 64))
      | (1ULL << (TeradataLenientParser::KW_ORDER - 64))
      | (1ULL << (TeradataLenientParser::KW_PARTITION - 64))
      | (1ULL << (TeradataLenientParser::KW_PERCENT - 64))
      | (1ULL << (TeradataLenientParser::KW_PERIOD - 64))
      | (1ULL << (TeradataLenientParser::KW_PRECISION - 64))
      | (1ULL << (TeradataLenientParser::KW_PRESERVE - 64))
      | (1ULL << (TeradataLenientParser::KW_PRIMARY - 64))
      | (1ULL << (TeradataLenientParser::KW_PROTECTION - 64))
      | (1ULL << (TeradataLenientParser::KW_RANGE_N - 64))
      | (1ULL << (TeradataLenientParser::KW_REAL - 64))
      | (1ULL << (TeradataLenientParser::KW_ROWS - 64))
      | (1ULL << (TeradataLenientParser::KW_SAMPLE - 64))
      | (1ULL << (TeradataLenientParser::KW_SYSUDTLIB - 64))
      | (1ULL << (TeradataLenientParser::KW_SECOND - 64))
      | (1ULL << (TeradataLenientParser::KW_SET - 64))
      | (1ULL << (TeradataLenientParser::KW_SMALLINT - 64))
      | (1ULL << (TeradataLenientParser::KW_STATISTICS - 64))
      | (1ULL << (TeradataLenientParser::KW_STATS - 64))
      | (1ULL << (TeradataLenientParser::KW_STORAGE - 64))
      | (1ULL << (TeradataLenientParser::KW_SUMMARY - 64))
      | (1ULL << (TeradataLenientParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 128)) & ((1ULL << (TeradataLenientParser::KW_TEMPORARY - 128))
      | (1ULL << (TeradataLenientParser::KW_TIME - 128))
      | (1ULL << (TeradataLenientParser::KW_TIMESTAMP - 128))
      | (1ULL << (TeradataLenientParser::KW_TITLE - 128))
      | (1ULL << (TeradataLenientParser::KW_TO - 128))
      | (1ULL << (TeradataLenientParser::KW_TRANSACTIONTIME - 128))
      | (1ULL << (TeradataLenientParser::KW_TRUE - 128))
      | (1ULL << (TeradataLenientParser::KW_UBJSON - 128))
      | (1ULL << (TeradataLenientParser::KW_UC - 128))
      | (1ULL << (TeradataLenientParser::KW_UESCAPE - 128))
      | (1ULL << (TeradataLenientParser::KW_UNICODE - 128))
      | (1ULL << (TeradataLenientParser::KW_UNIQUE - 128))
      | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 128))
      | (1ULL << (TeradataLenientParser::KW_USING - 128))
      | (1ULL << (TeradataLenientParser::KW_VALIDTIME - 128))
      | (1ULL << (TeradataLenientParser::KW_VALUES - 128))
      | (1ULL << (TeradataLenientParser::KW_VARBYTE - 128))
      | (1ULL << (TeradataLenientParser::KW_VARCHAR - 128))
      | (1ULL << (TeradataLenientParser::KW_VARGRAPHIC - 128))
      | (1ULL << (TeradataLenientParser::KW_VARYING - 128))
      | (1ULL << (TeradataLenientParser::KW_VOLATILE - 128))
      | (1ULL << (TeradataLenientParser::KW_WITH - 128))
      | (1ULL << (TeradataLenientParser::KW_YEAR - 128))
      | (1ULL << (TeradataLenientParser::KW_ZLIB - 128))
      | (1ULL << (TeradataLenientParser::KW_ZONE - 128))
      | (1ULL << (TeradataLenientParser::PIPE - 128))
      | (1ULL << (TeradataLenientParser::AMPERSAND - 128))
      | (1ULL << (TeradataLenientParser::IDENTIFIER - 128))
      | (1ULL << (TeradataLenientParser::LEX_STRING - 128))
      | (1ULL << (TeradataLenientParser::UNSIGNED_INT - 128))
      | (1ULL << (TeradataLenientParser::INT - 128))
      | (1ULL << (TeradataLenientParser::FLOAT - 128))
      | (1ULL << (TeradataLenientParser::DIGIT - 128))
      | (1ULL << (TeradataLenientParser::LESS - 128))
      | (1ULL << (TeradataLenientParser::GREATER - 128))
      | (1ULL << (TeradataLenientParser::EQUALS - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_START - 128))
      | (1ULL << (TeradataLenientParser::LINE_EXTEND_START - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_END - 128))
      | (1ULL << (TeradataLenientParser::LINE_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::C_LIKE_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::EMPTY_COMMENT - 128))
      | (1ULL << (TeradataLenientParser::SIGN - 128))
      | (1ULL << (TeradataLenientParser::EXTEND_IDENTIFIER - 128))
      | (1ULL << (TeradataLenientParser::EOL - 128))
      | (1ULL << (TeradataLenientParser::WS - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_OTHER - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP - 128))
      | (1ULL << (TeradataLenientParser::LENIENT_STAR - 128))
      | (1ULL << (TeradataLenientParser::LW_AMP - 128))
      | (1ULL << (TeradataLenientParser::LW_BETWEEN - 128))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 128))
      | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 128))
      | (1ULL << (TeradataLenientParser::LW_CURRENT - 128))
      | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 128))
      | (1ULL << (TeradataLenientParser::LW_ERROR - 128))
      | (1ULL << (TeradataLenientParser::LW_FOREIGN - 128))
      | (1ULL << (TeradataLenientParser::LW_GENERATED - 128))
      | (1ULL << (TeradataLenientParser::LW_KEY - 128))
      | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 128))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 128))
      | (1ULL << (TeradataLenientParser::LW_QUEUE - 128)))) != 0) || ((((_la - 192) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 192)) & ((1ULL << (TeradataLenientParser::LW_REFERENCES - 192))
      | (1ULL << (TeradataLenientParser::LW_ROW - 192))
      | (1ULL << (TeradataLenientParser::LW_SCHEMA - 192))
      | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 192))
      | (1ULL << (TeradataLenientParser::LW_EXISTS - 192))
      | (1ULL << (TeradataLenientParser::LW_IF - 192))
      | (1ULL << (TeradataLenientParser::LW_REPLACE - 192)))) != 0));
    setState(1578);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- No_bracketsContext ------------------------------------------------------------------

TeradataLenientParser::No_bracketsContext::No_bracketsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


size_t TeradataLenientParser::No_bracketsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleNo_brackets;
}

void TeradataLenientParser::No_bracketsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNo_brackets(this);
}

void TeradataLenientParser::No_bracketsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNo_brackets(this);
}

TeradataLenientParser::No_bracketsContext* TeradataLenientParser::no_brackets() {
  No_bracketsContext *_localctx = _tracker.createInstance<No_bracketsContext>(_ctx, getState());
  enterRule(_localctx, 276, TeradataLenientParser::RuleNo_brackets);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(1581); 
    _errHandler->sync(this);
    alt = 1;
    do {
      switch (alt) {
        case 1: {
              setState(1580);
              _la = _input->LA(1);
              if (_la == 0 || _la == Token::EOF || (_la == TeradataLenientParser::T__3

              || _la == TeradataLenientParser::T__4)) {
              _errHandler->recoverInline(this);
              }
              else {
                _errHandler->reportMatch(this);
                consume();
              }
              break;
            }

      default:
        throw NoViableAltException(this);
      }
      setState(1583); 
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 187, _ctx);
    } while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_listContext ------------------------------------------------------------------

TeradataLenientParser::Column_listContext::Column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Column_or_extContext *> TeradataLenientParser::Column_listContext::column_or_ext() {
  return getRuleContexts<TeradataLenientParser::Column_or_extContext>();
}

TeradataLenientParser::Column_or_extContext* TeradataLenientParser::Column_listContext::column_or_ext(size_t i) {
  return getRuleContext<TeradataLenientParser::Column_or_extContext>(i);
}

TeradataLenientParser::Extend_statementContext* TeradataLenientParser::Column_listContext::extend_statement() {
  return getRuleContext<TeradataLenientParser::Extend_statementContext>(0);
}


size_t TeradataLenientParser::Column_listContext::getRuleIndex() const {
  return TeradataLenientParser::RuleColumn_list;
}

void TeradataLenientParser::Column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_list(this);
}

void TeradataLenientParser::Column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_list(this);
}

TeradataLenientParser::Column_listContext* TeradataLenientParser::column_list() {
  Column_listContext *_localctx = _tracker.createInstance<Column_listContext>(_ctx, getState());
  enterRule(_localctx, 278, TeradataLenientParser::RuleColumn_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1585);
    match(TeradataLenientParser::T__3);
    setState(1586);
    column_or_ext();
    setState(1588);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::EXTEND_START

    || _la == TeradataLenientParser::LINE_EXTEND_START) {
      setState(1587);
      extend_statement();
    }
    setState(1594);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__2) {
      setState(1590);
      match(TeradataLenientParser::T__2);
      setState(1591);
      column_or_ext();
      setState(1596);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(1597);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_or_extContext ------------------------------------------------------------------

TeradataLenientParser::Column_or_extContext::Column_or_extContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::ColumnContext* TeradataLenientParser::Column_or_extContext::column() {
  return getRuleContext<TeradataLenientParser::ColumnContext>(0);
}

TeradataLenientParser::Extend_statementContext* TeradataLenientParser::Column_or_extContext::extend_statement() {
  return getRuleContext<TeradataLenientParser::Extend_statementContext>(0);
}


size_t TeradataLenientParser::Column_or_extContext::getRuleIndex() const {
  return TeradataLenientParser::RuleColumn_or_ext;
}

void TeradataLenientParser::Column_or_extContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_or_ext(this);
}

void TeradataLenientParser::Column_or_extContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_or_ext(this);
}

TeradataLenientParser::Column_or_extContext* TeradataLenientParser::column_or_ext() {
  Column_or_extContext *_localctx = _tracker.createInstance<Column_or_extContext>(_ctx, getState());
  enterRule(_localctx, 280, TeradataLenientParser::RuleColumn_or_ext);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1601);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_PERIOD:
      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 1);
        setState(1599);
        column();
        break;
      }

      case TeradataLenientParser::EXTEND_START:
      case TeradataLenientParser::LINE_EXTEND_START: {
        enterOuterAlt(_localctx, 2);
        setState(1600);
        extend_statement();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ColumnContext ------------------------------------------------------------------

TeradataLenientParser::ColumnContext::ColumnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Derived_columnContext* TeradataLenientParser::ColumnContext::derived_column() {
  return getRuleContext<TeradataLenientParser::Derived_columnContext>(0);
}

TeradataLenientParser::Regular_columnContext* TeradataLenientParser::ColumnContext::regular_column() {
  return getRuleContext<TeradataLenientParser::Regular_columnContext>(0);
}


size_t TeradataLenientParser::ColumnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleColumn;
}

void TeradataLenientParser::ColumnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn(this);
}

void TeradataLenientParser::ColumnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn(this);
}

TeradataLenientParser::ColumnContext* TeradataLenientParser::column() {
  ColumnContext *_localctx = _tracker.createInstance<ColumnContext>(_ctx, getState());
  enterRule(_localctx, 282, TeradataLenientParser::RuleColumn);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1605);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_PERIOD: {
        enterOuterAlt(_localctx, 1);
        setState(1603);
        derived_column();
        break;
      }

      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        enterOuterAlt(_localctx, 2);
        setState(1604);
        regular_column();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Regular_columnContext ------------------------------------------------------------------

TeradataLenientParser::Regular_columnContext::Regular_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Column_nameContext* TeradataLenientParser::Regular_columnContext::column_name() {
  return getRuleContext<TeradataLenientParser::Column_nameContext>(0);
}

TeradataLenientParser::Data_typeContext* TeradataLenientParser::Regular_columnContext::data_type() {
  return getRuleContext<TeradataLenientParser::Data_typeContext>(0);
}

TeradataLenientParser::Column_attributesContext* TeradataLenientParser::Regular_columnContext::column_attributes() {
  return getRuleContext<TeradataLenientParser::Column_attributesContext>(0);
}


size_t TeradataLenientParser::Regular_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleRegular_column;
}

void TeradataLenientParser::Regular_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterRegular_column(this);
}

void TeradataLenientParser::Regular_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitRegular_column(this);
}

TeradataLenientParser::Regular_columnContext* TeradataLenientParser::regular_column() {
  Regular_columnContext *_localctx = _tracker.createInstance<Regular_columnContext>(_ctx, getState());
  enterRule(_localctx, 284, TeradataLenientParser::RuleRegular_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1607);
    column_name();
    setState(1608);
    data_type();
    setState(1609);
    column_attributes();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Derived_columnContext ------------------------------------------------------------------

TeradataLenientParser::Derived_columnContext::Derived_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Derived_columnContext::KW_PERIOD() {
  return getToken(TeradataLenientParser::KW_PERIOD, 0);
}

tree::TerminalNode* TeradataLenientParser::Derived_columnContext::KW_FOR() {
  return getToken(TeradataLenientParser::KW_FOR, 0);
}

TeradataLenientParser::Column_nameContext* TeradataLenientParser::Derived_columnContext::column_name() {
  return getRuleContext<TeradataLenientParser::Column_nameContext>(0);
}

TeradataLenientParser::Period_fromContext* TeradataLenientParser::Derived_columnContext::period_from() {
  return getRuleContext<TeradataLenientParser::Period_fromContext>(0);
}

TeradataLenientParser::Period_toContext* TeradataLenientParser::Derived_columnContext::period_to() {
  return getRuleContext<TeradataLenientParser::Period_toContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Derived_columnContext::KW_AS() {
  return getToken(TeradataLenientParser::KW_AS, 0);
}

TeradataLenientParser::Derived_transactiontimeContext* TeradataLenientParser::Derived_columnContext::derived_transactiontime() {
  return getRuleContext<TeradataLenientParser::Derived_transactiontimeContext>(0);
}

TeradataLenientParser::Derived_validtimeContext* TeradataLenientParser::Derived_columnContext::derived_validtime() {
  return getRuleContext<TeradataLenientParser::Derived_validtimeContext>(0);
}


size_t TeradataLenientParser::Derived_columnContext::getRuleIndex() const {
  return TeradataLenientParser::RuleDerived_column;
}

void TeradataLenientParser::Derived_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDerived_column(this);
}

void TeradataLenientParser::Derived_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDerived_column(this);
}

TeradataLenientParser::Derived_columnContext* TeradataLenientParser::derived_column() {
  Derived_columnContext *_localctx = _tracker.createInstance<Derived_columnContext>(_ctx, getState());
  enterRule(_localctx, 286, TeradataLenientParser::RuleDerived_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1611);
    match(TeradataLenientParser::KW_PERIOD);
    setState(1612);
    match(TeradataLenientParser::KW_FOR);
    setState(1613);
    column_name();
    setState(1614);
    match(TeradataLenientParser::T__3);
    setState(1615);
    period_from();
    setState(1616);
    match(TeradataLenientParser::T__2);
    setState(1617);
    period_to();
    setState(1618);
    match(TeradataLenientParser::T__4);
    setState(1619);
    match(TeradataLenientParser::KW_AS);
    setState(1622);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_TRANSACTIONTIME: {
        setState(1620);
        derived_transactiontime();
        break;
      }

      case TeradataLenientParser::KW_VALIDTIME: {
        setState(1621);
        derived_validtime();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Derived_transactiontimeContext ------------------------------------------------------------------

TeradataLenientParser::Derived_transactiontimeContext::Derived_transactiontimeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Derived_transactiontimeContext::KW_TRANSACTIONTIME() {
  return getToken(TeradataLenientParser::KW_TRANSACTIONTIME, 0);
}


size_t TeradataLenientParser::Derived_transactiontimeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleDerived_transactiontime;
}

void TeradataLenientParser::Derived_transactiontimeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDerived_transactiontime(this);
}

void TeradataLenientParser::Derived_transactiontimeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDerived_transactiontime(this);
}

TeradataLenientParser::Derived_transactiontimeContext* TeradataLenientParser::derived_transactiontime() {
  Derived_transactiontimeContext *_localctx = _tracker.createInstance<Derived_transactiontimeContext>(_ctx, getState());
  enterRule(_localctx, 288, TeradataLenientParser::RuleDerived_transactiontime);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1624);
    match(TeradataLenientParser::KW_TRANSACTIONTIME);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Derived_validtimeContext ------------------------------------------------------------------

TeradataLenientParser::Derived_validtimeContext::Derived_validtimeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Derived_validtimeContext::KW_VALIDTIME() {
  return getToken(TeradataLenientParser::KW_VALIDTIME, 0);
}


size_t TeradataLenientParser::Derived_validtimeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleDerived_validtime;
}

void TeradataLenientParser::Derived_validtimeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDerived_validtime(this);
}

void TeradataLenientParser::Derived_validtimeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDerived_validtime(this);
}

TeradataLenientParser::Derived_validtimeContext* TeradataLenientParser::derived_validtime() {
  Derived_validtimeContext *_localctx = _tracker.createInstance<Derived_validtimeContext>(_ctx, getState());
  enterRule(_localctx, 290, TeradataLenientParser::RuleDerived_validtime);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1626);
    match(TeradataLenientParser::KW_VALIDTIME);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_attributesContext ------------------------------------------------------------------

TeradataLenientParser::Column_attributesContext::Column_attributesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Column_data_type_attributeContext *> TeradataLenientParser::Column_attributesContext::column_data_type_attribute() {
  return getRuleContexts<TeradataLenientParser::Column_data_type_attributeContext>();
}

TeradataLenientParser::Column_data_type_attributeContext* TeradataLenientParser::Column_attributesContext::column_data_type_attribute(size_t i) {
  return getRuleContext<TeradataLenientParser::Column_data_type_attributeContext>(i);
}


size_t TeradataLenientParser::Column_attributesContext::getRuleIndex() const {
  return TeradataLenientParser::RuleColumn_attributes;
}

void TeradataLenientParser::Column_attributesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_attributes(this);
}

void TeradataLenientParser::Column_attributesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_attributes(this);
}

TeradataLenientParser::Column_attributesContext* TeradataLenientParser::column_attributes() {
  Column_attributesContext *_localctx = _tracker.createInstance<Column_attributesContext>(_ctx, getState());
  enterRule(_localctx, 292, TeradataLenientParser::RuleColumn_attributes);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1631);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataLenientParser::KW_AUTO)
      | (1ULL << TeradataLenientParser::KW_CASESPECIFIC)
      | (1ULL << TeradataLenientParser::KW_CHAR)
      | (1ULL << TeradataLenientParser::KW_CHARACTER)
      | (1ULL << TeradataLenientParser::KW_COMPRESS)
      | (1ULL << TeradataLenientParser::KW_CS)
      | (1ULL << TeradataLenientParser::KW_DEFAULT)
      | (1ULL << TeradataLenientParser::KW_FORMAT))) != 0) || ((((_la - 94) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 94)) & ((1ULL << (TeradataLenientParser::KW_NAMED - 94))
      | (1ULL << (TeradataLenientParser::KW_NO - 94))
      | (1ULL << (TeradataLenientParser::KW_NOT - 94))
      | (1ULL << (TeradataLenientParser::KW_NULL - 94))
      | (1ULL << (TeradataLenientParser::KW_STORAGE - 94))
      | (1ULL << (TeradataLenientParser::KW_TITLE - 94))
      | (1ULL << (TeradataLenientParser::KW_UC - 94))
      | (1ULL << (TeradataLenientParser::KW_UPPERCASE - 94))
      | (1ULL << (TeradataLenientParser::KW_WITH - 94)))) != 0)) {
      setState(1628);
      column_data_type_attribute();
      setState(1633);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Storage_formatContext ------------------------------------------------------------------

TeradataLenientParser::Storage_formatContext::Storage_formatContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Storage_formatContext::KW_STORAGE() {
  return getToken(TeradataLenientParser::KW_STORAGE, 0);
}

tree::TerminalNode* TeradataLenientParser::Storage_formatContext::KW_FORMAT() {
  return getToken(TeradataLenientParser::KW_FORMAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Storage_formatContext::KW_BSON() {
  return getToken(TeradataLenientParser::KW_BSON, 0);
}

tree::TerminalNode* TeradataLenientParser::Storage_formatContext::KW_UBJSON() {
  return getToken(TeradataLenientParser::KW_UBJSON, 0);
}


size_t TeradataLenientParser::Storage_formatContext::getRuleIndex() const {
  return TeradataLenientParser::RuleStorage_format;
}

void TeradataLenientParser::Storage_formatContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterStorage_format(this);
}

void TeradataLenientParser::Storage_formatContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitStorage_format(this);
}

TeradataLenientParser::Storage_formatContext* TeradataLenientParser::storage_format() {
  Storage_formatContext *_localctx = _tracker.createInstance<Storage_formatContext>(_ctx, getState());
  enterRule(_localctx, 294, TeradataLenientParser::RuleStorage_format);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1634);
    match(TeradataLenientParser::KW_STORAGE);
    setState(1635);
    match(TeradataLenientParser::KW_FORMAT);
    setState(1636);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_BSON || _la == TeradataLenientParser::KW_UBJSON)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Nullable_attrContext ------------------------------------------------------------------

TeradataLenientParser::Nullable_attrContext::Nullable_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Is_mandatoryContext* TeradataLenientParser::Nullable_attrContext::is_mandatory() {
  return getRuleContext<TeradataLenientParser::Is_mandatoryContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Nullable_attrContext::KW_NULL() {
  return getToken(TeradataLenientParser::KW_NULL, 0);
}


size_t TeradataLenientParser::Nullable_attrContext::getRuleIndex() const {
  return TeradataLenientParser::RuleNullable_attr;
}

void TeradataLenientParser::Nullable_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNullable_attr(this);
}

void TeradataLenientParser::Nullable_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNullable_attr(this);
}

TeradataLenientParser::Nullable_attrContext* TeradataLenientParser::nullable_attr() {
  Nullable_attrContext *_localctx = _tracker.createInstance<Nullable_attrContext>(_ctx, getState());
  enterRule(_localctx, 296, TeradataLenientParser::RuleNullable_attr);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1640);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_NOT: {
        enterOuterAlt(_localctx, 1);
        setState(1638);
        is_mandatory();
        break;
      }

      case TeradataLenientParser::KW_NULL: {
        enterOuterAlt(_localctx, 2);
        setState(1639);
        match(TeradataLenientParser::KW_NULL);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Is_mandatoryContext ------------------------------------------------------------------

TeradataLenientParser::Is_mandatoryContext::Is_mandatoryContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Is_mandatoryContext::KW_NOT() {
  return getToken(TeradataLenientParser::KW_NOT, 0);
}

tree::TerminalNode* TeradataLenientParser::Is_mandatoryContext::KW_NULL() {
  return getToken(TeradataLenientParser::KW_NULL, 0);
}


size_t TeradataLenientParser::Is_mandatoryContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIs_mandatory;
}

void TeradataLenientParser::Is_mandatoryContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIs_mandatory(this);
}

void TeradataLenientParser::Is_mandatoryContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIs_mandatory(this);
}

TeradataLenientParser::Is_mandatoryContext* TeradataLenientParser::is_mandatory() {
  Is_mandatoryContext *_localctx = _tracker.createInstance<Is_mandatoryContext>(_ctx, getState());
  enterRule(_localctx, 298, TeradataLenientParser::RuleIs_mandatory);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1642);
    match(TeradataLenientParser::KW_NOT);
    setState(1643);
    match(TeradataLenientParser::KW_NULL);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Uppercase_attrContext ------------------------------------------------------------------

TeradataLenientParser::Uppercase_attrContext::Uppercase_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Uppercase_attrContext::KW_UC() {
  return getToken(TeradataLenientParser::KW_UC, 0);
}

tree::TerminalNode* TeradataLenientParser::Uppercase_attrContext::KW_UPPERCASE() {
  return getToken(TeradataLenientParser::KW_UPPERCASE, 0);
}


size_t TeradataLenientParser::Uppercase_attrContext::getRuleIndex() const {
  return TeradataLenientParser::RuleUppercase_attr;
}

void TeradataLenientParser::Uppercase_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterUppercase_attr(this);
}

void TeradataLenientParser::Uppercase_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitUppercase_attr(this);
}

TeradataLenientParser::Uppercase_attrContext* TeradataLenientParser::uppercase_attr() {
  Uppercase_attrContext *_localctx = _tracker.createInstance<Uppercase_attrContext>(_ctx, getState());
  enterRule(_localctx, 300, TeradataLenientParser::RuleUppercase_attr);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1645);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_UC

    || _la == TeradataLenientParser::KW_UPPERCASE)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Casespecific_attrContext ------------------------------------------------------------------

TeradataLenientParser::Casespecific_attrContext::Casespecific_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Casespecific_attrContext::KW_CASESPECIFIC() {
  return getToken(TeradataLenientParser::KW_CASESPECIFIC, 0);
}

tree::TerminalNode* TeradataLenientParser::Casespecific_attrContext::KW_CS() {
  return getToken(TeradataLenientParser::KW_CS, 0);
}

tree::TerminalNode* TeradataLenientParser::Casespecific_attrContext::KW_NOT() {
  return getToken(TeradataLenientParser::KW_NOT, 0);
}


size_t TeradataLenientParser::Casespecific_attrContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCasespecific_attr;
}

void TeradataLenientParser::Casespecific_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCasespecific_attr(this);
}

void TeradataLenientParser::Casespecific_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCasespecific_attr(this);
}

TeradataLenientParser::Casespecific_attrContext* TeradataLenientParser::casespecific_attr() {
  Casespecific_attrContext *_localctx = _tracker.createInstance<Casespecific_attrContext>(_ctx, getState());
  enterRule(_localctx, 302, TeradataLenientParser::RuleCasespecific_attr);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1648);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_NOT) {
      setState(1647);
      match(TeradataLenientParser::KW_NOT);
    }
    setState(1650);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_CASESPECIFIC

    || _la == TeradataLenientParser::KW_CS)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Default_attrContext ------------------------------------------------------------------

TeradataLenientParser::Default_attrContext::Default_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Default_attrContext::KW_DEFAULT() {
  return getToken(TeradataLenientParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataLenientParser::Default_attrContext::KW_NULL() {
  return getToken(TeradataLenientParser::KW_NULL, 0);
}

TeradataLenientParser::Literal_dateContext* TeradataLenientParser::Default_attrContext::literal_date() {
  return getRuleContext<TeradataLenientParser::Literal_dateContext>(0);
}

TeradataLenientParser::Literal_timestampContext* TeradataLenientParser::Default_attrContext::literal_timestamp() {
  return getRuleContext<TeradataLenientParser::Literal_timestampContext>(0);
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Default_attrContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Default_attrContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Default_attrContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Default_attrContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}


size_t TeradataLenientParser::Default_attrContext::getRuleIndex() const {
  return TeradataLenientParser::RuleDefault_attr;
}

void TeradataLenientParser::Default_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDefault_attr(this);
}

void TeradataLenientParser::Default_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDefault_attr(this);
}

TeradataLenientParser::Default_attrContext* TeradataLenientParser::default_attr() {
  Default_attrContext *_localctx = _tracker.createInstance<Default_attrContext>(_ctx, getState());
  enterRule(_localctx, 304, TeradataLenientParser::RuleDefault_attr);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1652);
    match(TeradataLenientParser::KW_DEFAULT);
    setState(1660);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_NULL: {
        setState(1653);
        match(TeradataLenientParser::KW_NULL);
        break;
      }

      case TeradataLenientParser::KW_DATE: {
        setState(1654);
        literal_date();
        break;
      }

      case TeradataLenientParser::KW_TIMESTAMP: {
        setState(1655);
        literal_timestamp();
        break;
      }

      case TeradataLenientParser::T__5:
      case TeradataLenientParser::LEX_STRING: {
        setState(1656);
        string_val();
        break;
      }

      case TeradataLenientParser::FLOAT: {
        setState(1657);
        match(TeradataLenientParser::FLOAT);
        break;
      }

      case TeradataLenientParser::UNSIGNED_INT: {
        setState(1658);
        match(TeradataLenientParser::UNSIGNED_INT);
        break;
      }

      case TeradataLenientParser::INT: {
        setState(1659);
        match(TeradataLenientParser::INT);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Compression_attrContext ------------------------------------------------------------------

TeradataLenientParser::Compression_attrContext::Compression_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Compression_attrContext::KW_NO() {
  return getToken(TeradataLenientParser::KW_NO, 0);
}

tree::TerminalNode* TeradataLenientParser::Compression_attrContext::KW_COMPRESS() {
  return getToken(TeradataLenientParser::KW_COMPRESS, 0);
}

TeradataLenientParser::Compression_valContext* TeradataLenientParser::Compression_attrContext::compression_val() {
  return getRuleContext<TeradataLenientParser::Compression_valContext>(0);
}


size_t TeradataLenientParser::Compression_attrContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCompression_attr;
}

void TeradataLenientParser::Compression_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCompression_attr(this);
}

void TeradataLenientParser::Compression_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCompression_attr(this);
}

TeradataLenientParser::Compression_attrContext* TeradataLenientParser::compression_attr() {
  Compression_attrContext *_localctx = _tracker.createInstance<Compression_attrContext>(_ctx, getState());
  enterRule(_localctx, 306, TeradataLenientParser::RuleCompression_attr);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1668);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_NO: {
        enterOuterAlt(_localctx, 1);
        setState(1662);
        match(TeradataLenientParser::KW_NO);
        setState(1663);
        match(TeradataLenientParser::KW_COMPRESS);
        break;
      }

      case TeradataLenientParser::KW_COMPRESS: {
        enterOuterAlt(_localctx, 2);
        setState(1664);
        match(TeradataLenientParser::KW_COMPRESS);
        setState(1666);
        _errHandler->sync(this);

        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 197, _ctx)) {
        case 1: {
          setState(1665);
          compression_val();
          break;
        }

        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Compression_valContext ------------------------------------------------------------------

TeradataLenientParser::Compression_valContext::Compression_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Balanced_bracketsContext* TeradataLenientParser::Compression_valContext::balanced_brackets() {
  return getRuleContext<TeradataLenientParser::Balanced_bracketsContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Compression_valContext::KW_NULL() {
  return getToken(TeradataLenientParser::KW_NULL, 0);
}

TeradataLenientParser::Literal_dateContext* TeradataLenientParser::Compression_valContext::literal_date() {
  return getRuleContext<TeradataLenientParser::Literal_dateContext>(0);
}

TeradataLenientParser::Literal_timestampContext* TeradataLenientParser::Compression_valContext::literal_timestamp() {
  return getRuleContext<TeradataLenientParser::Literal_timestampContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Compression_valContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Compression_valContext::INT() {
  return getToken(TeradataLenientParser::INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Compression_valContext::FLOAT() {
  return getToken(TeradataLenientParser::FLOAT, 0);
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Compression_valContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}


size_t TeradataLenientParser::Compression_valContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCompression_val;
}

void TeradataLenientParser::Compression_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCompression_val(this);
}

void TeradataLenientParser::Compression_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCompression_val(this);
}

TeradataLenientParser::Compression_valContext* TeradataLenientParser::compression_val() {
  Compression_valContext *_localctx = _tracker.createInstance<Compression_valContext>(_ctx, getState());
  enterRule(_localctx, 308, TeradataLenientParser::RuleCompression_val);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1678);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(1670);
        balanced_brackets();
        break;
      }

      case TeradataLenientParser::KW_NULL: {
        enterOuterAlt(_localctx, 2);
        setState(1671);
        match(TeradataLenientParser::KW_NULL);
        break;
      }

      case TeradataLenientParser::KW_DATE: {
        enterOuterAlt(_localctx, 3);
        setState(1672);
        literal_date();
        break;
      }

      case TeradataLenientParser::KW_TIMESTAMP: {
        enterOuterAlt(_localctx, 4);
        setState(1673);
        literal_timestamp();
        break;
      }

      case TeradataLenientParser::UNSIGNED_INT: {
        enterOuterAlt(_localctx, 5);
        setState(1674);
        match(TeradataLenientParser::UNSIGNED_INT);
        break;
      }

      case TeradataLenientParser::INT: {
        enterOuterAlt(_localctx, 6);
        setState(1675);
        match(TeradataLenientParser::INT);
        break;
      }

      case TeradataLenientParser::FLOAT: {
        enterOuterAlt(_localctx, 7);
        setState(1676);
        match(TeradataLenientParser::FLOAT);
        break;
      }

      case TeradataLenientParser::T__5:
      case TeradataLenientParser::LEX_STRING: {
        enterOuterAlt(_localctx, 8);
        setState(1677);
        string_val();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Literal_dateContext ------------------------------------------------------------------

TeradataLenientParser::Literal_dateContext::Literal_dateContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Literal_dateContext::KW_DATE() {
  return getToken(TeradataLenientParser::KW_DATE, 0);
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Literal_dateContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}


size_t TeradataLenientParser::Literal_dateContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLiteral_date;
}

void TeradataLenientParser::Literal_dateContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLiteral_date(this);
}

void TeradataLenientParser::Literal_dateContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLiteral_date(this);
}

TeradataLenientParser::Literal_dateContext* TeradataLenientParser::literal_date() {
  Literal_dateContext *_localctx = _tracker.createInstance<Literal_dateContext>(_ctx, getState());
  enterRule(_localctx, 310, TeradataLenientParser::RuleLiteral_date);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1680);
    match(TeradataLenientParser::KW_DATE);
    setState(1681);
    string_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Literal_timestampContext ------------------------------------------------------------------

TeradataLenientParser::Literal_timestampContext::Literal_timestampContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Literal_timestampContext::KW_TIMESTAMP() {
  return getToken(TeradataLenientParser::KW_TIMESTAMP, 0);
}

TeradataLenientParser::String_valContext* TeradataLenientParser::Literal_timestampContext::string_val() {
  return getRuleContext<TeradataLenientParser::String_valContext>(0);
}


size_t TeradataLenientParser::Literal_timestampContext::getRuleIndex() const {
  return TeradataLenientParser::RuleLiteral_timestamp;
}

void TeradataLenientParser::Literal_timestampContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLiteral_timestamp(this);
}

void TeradataLenientParser::Literal_timestampContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLiteral_timestamp(this);
}

TeradataLenientParser::Literal_timestampContext* TeradataLenientParser::literal_timestamp() {
  Literal_timestampContext *_localctx = _tracker.createInstance<Literal_timestampContext>(_ctx, getState());
  enterRule(_localctx, 312, TeradataLenientParser::RuleLiteral_timestamp);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1683);
    match(TeradataLenientParser::KW_TIMESTAMP);
    setState(1684);
    string_val();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Raw_scale_and_precisionContext ------------------------------------------------------------------

TeradataLenientParser::Raw_scale_and_precisionContext::Raw_scale_and_precisionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::ScaleContext* TeradataLenientParser::Raw_scale_and_precisionContext::scale() {
  return getRuleContext<TeradataLenientParser::ScaleContext>(0);
}

TeradataLenientParser::PrecisionContext* TeradataLenientParser::Raw_scale_and_precisionContext::precision() {
  return getRuleContext<TeradataLenientParser::PrecisionContext>(0);
}


size_t TeradataLenientParser::Raw_scale_and_precisionContext::getRuleIndex() const {
  return TeradataLenientParser::RuleRaw_scale_and_precision;
}

void TeradataLenientParser::Raw_scale_and_precisionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterRaw_scale_and_precision(this);
}

void TeradataLenientParser::Raw_scale_and_precisionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitRaw_scale_and_precision(this);
}

TeradataLenientParser::Raw_scale_and_precisionContext* TeradataLenientParser::raw_scale_and_precision() {
  Raw_scale_and_precisionContext *_localctx = _tracker.createInstance<Raw_scale_and_precisionContext>(_ctx, getState());
  enterRule(_localctx, 314, TeradataLenientParser::RuleRaw_scale_and_precision);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1686);
    match(TeradataLenientParser::T__3);
    setState(1692);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 200, _ctx)) {
    case 1: {
      setState(1687);
      scale();
      setState(1688);
      match(TeradataLenientParser::T__2);
      setState(1689);
      precision();
      break;
    }

    case 2: {
      setState(1691);
      scale();
      break;
    }

    }
    setState(1694);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Raw_scaleContext ------------------------------------------------------------------

TeradataLenientParser::Raw_scaleContext::Raw_scaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::ScaleContext* TeradataLenientParser::Raw_scaleContext::scale() {
  return getRuleContext<TeradataLenientParser::ScaleContext>(0);
}


size_t TeradataLenientParser::Raw_scaleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleRaw_scale;
}

void TeradataLenientParser::Raw_scaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterRaw_scale(this);
}

void TeradataLenientParser::Raw_scaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitRaw_scale(this);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::raw_scale() {
  Raw_scaleContext *_localctx = _tracker.createInstance<Raw_scaleContext>(_ctx, getState());
  enterRule(_localctx, 316, TeradataLenientParser::RuleRaw_scale);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1696);
    match(TeradataLenientParser::T__3);
    setState(1697);
    scale();
    setState(1698);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ScaleContext ------------------------------------------------------------------

TeradataLenientParser::ScaleContext::ScaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::ScaleContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}


size_t TeradataLenientParser::ScaleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleScale;
}

void TeradataLenientParser::ScaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterScale(this);
}

void TeradataLenientParser::ScaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitScale(this);
}

TeradataLenientParser::ScaleContext* TeradataLenientParser::scale() {
  ScaleContext *_localctx = _tracker.createInstance<ScaleContext>(_ctx, getState());
  enterRule(_localctx, 318, TeradataLenientParser::RuleScale);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1700);
    match(TeradataLenientParser::UNSIGNED_INT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- PrecisionContext ------------------------------------------------------------------

TeradataLenientParser::PrecisionContext::PrecisionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::PrecisionContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}


size_t TeradataLenientParser::PrecisionContext::getRuleIndex() const {
  return TeradataLenientParser::RulePrecision;
}

void TeradataLenientParser::PrecisionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPrecision(this);
}

void TeradataLenientParser::PrecisionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPrecision(this);
}

TeradataLenientParser::PrecisionContext* TeradataLenientParser::precision() {
  PrecisionContext *_localctx = _tracker.createInstance<PrecisionContext>(_ctx, getState());
  enterRule(_localctx, 320, TeradataLenientParser::RulePrecision);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1702);
    match(TeradataLenientParser::UNSIGNED_INT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Data_typeContext::Data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Data_type_simpleContext* TeradataLenientParser::Data_typeContext::data_type_simple() {
  return getRuleContext<TeradataLenientParser::Data_type_simpleContext>(0);
}

TeradataLenientParser::Character_data_typeContext* TeradataLenientParser::Data_typeContext::character_data_type() {
  return getRuleContext<TeradataLenientParser::Character_data_typeContext>(0);
}

TeradataLenientParser::Clob_data_typeContext* TeradataLenientParser::Data_typeContext::clob_data_type() {
  return getRuleContext<TeradataLenientParser::Clob_data_typeContext>(0);
}

TeradataLenientParser::Json_data_typeContext* TeradataLenientParser::Data_typeContext::json_data_type() {
  return getRuleContext<TeradataLenientParser::Json_data_typeContext>(0);
}


size_t TeradataLenientParser::Data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleData_type;
}

void TeradataLenientParser::Data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterData_type(this);
}

void TeradataLenientParser::Data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitData_type(this);
}

TeradataLenientParser::Data_typeContext* TeradataLenientParser::data_type() {
  Data_typeContext *_localctx = _tracker.createInstance<Data_typeContext>(_ctx, getState());
  enterRule(_localctx, 322, TeradataLenientParser::RuleData_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1708);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 201, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1704);
      data_type_simple();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1705);
      character_data_type();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1706);
      clob_data_type();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(1707);
      json_data_type();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Json_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Json_data_typeContext::Json_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Json_data_typeContext::KW_JSON() {
  return getToken(TeradataLenientParser::KW_JSON, 0);
}

tree::TerminalNode* TeradataLenientParser::Json_data_typeContext::KW_SYSUDTLIB() {
  return getToken(TeradataLenientParser::KW_SYSUDTLIB, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Json_data_typeContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}

TeradataLenientParser::Inline_lengthContext* TeradataLenientParser::Json_data_typeContext::inline_length() {
  return getRuleContext<TeradataLenientParser::Inline_lengthContext>(0);
}


size_t TeradataLenientParser::Json_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleJson_data_type;
}

void TeradataLenientParser::Json_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterJson_data_type(this);
}

void TeradataLenientParser::Json_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitJson_data_type(this);
}

TeradataLenientParser::Json_data_typeContext* TeradataLenientParser::json_data_type() {
  Json_data_typeContext *_localctx = _tracker.createInstance<Json_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 324, TeradataLenientParser::RuleJson_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1712);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_SYSUDTLIB) {
      setState(1710);
      match(TeradataLenientParser::KW_SYSUDTLIB);
      setState(1711);
      match(TeradataLenientParser::T__1);
    }
    setState(1714);
    match(TeradataLenientParser::KW_JSON);
    setState(1716);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(1715);
      raw_scale();
    }
    setState(1719);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 204, _ctx)) {
    case 1: {
      setState(1718);
      inline_length();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Inline_lengthContext ------------------------------------------------------------------

TeradataLenientParser::Inline_lengthContext::Inline_lengthContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Inline_lengthContext::KW_INLINE() {
  return getToken(TeradataLenientParser::KW_INLINE, 0);
}

tree::TerminalNode* TeradataLenientParser::Inline_lengthContext::KW_LENGTH() {
  return getToken(TeradataLenientParser::KW_LENGTH, 0);
}

tree::TerminalNode* TeradataLenientParser::Inline_lengthContext::UNSIGNED_INT() {
  return getToken(TeradataLenientParser::UNSIGNED_INT, 0);
}


size_t TeradataLenientParser::Inline_lengthContext::getRuleIndex() const {
  return TeradataLenientParser::RuleInline_length;
}

void TeradataLenientParser::Inline_lengthContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterInline_length(this);
}

void TeradataLenientParser::Inline_lengthContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitInline_length(this);
}

TeradataLenientParser::Inline_lengthContext* TeradataLenientParser::inline_length() {
  Inline_lengthContext *_localctx = _tracker.createInstance<Inline_lengthContext>(_ctx, getState());
  enterRule(_localctx, 326, TeradataLenientParser::RuleInline_length);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1721);
    match(TeradataLenientParser::KW_INLINE);
    setState(1722);
    match(TeradataLenientParser::KW_LENGTH);
    setState(1723);
    match(TeradataLenientParser::UNSIGNED_INT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Data_type_simpleContext ------------------------------------------------------------------

TeradataLenientParser::Data_type_simpleContext::Data_type_simpleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Numeric_data_typeContext* TeradataLenientParser::Data_type_simpleContext::numeric_data_type() {
  return getRuleContext<TeradataLenientParser::Numeric_data_typeContext>(0);
}

TeradataLenientParser::Blob_data_typeContext* TeradataLenientParser::Data_type_simpleContext::blob_data_type() {
  return getRuleContext<TeradataLenientParser::Blob_data_typeContext>(0);
}

TeradataLenientParser::Byte_data_typeContext* TeradataLenientParser::Data_type_simpleContext::byte_data_type() {
  return getRuleContext<TeradataLenientParser::Byte_data_typeContext>(0);
}

TeradataLenientParser::Date_data_typeContext* TeradataLenientParser::Data_type_simpleContext::date_data_type() {
  return getRuleContext<TeradataLenientParser::Date_data_typeContext>(0);
}

TeradataLenientParser::Timestamp_data_typeContext* TeradataLenientParser::Data_type_simpleContext::timestamp_data_type() {
  return getRuleContext<TeradataLenientParser::Timestamp_data_typeContext>(0);
}

TeradataLenientParser::Time_data_typeContext* TeradataLenientParser::Data_type_simpleContext::time_data_type() {
  return getRuleContext<TeradataLenientParser::Time_data_typeContext>(0);
}

TeradataLenientParser::Interval_data_typeContext* TeradataLenientParser::Data_type_simpleContext::interval_data_type() {
  return getRuleContext<TeradataLenientParser::Interval_data_typeContext>(0);
}

TeradataLenientParser::Period_data_typeContext* TeradataLenientParser::Data_type_simpleContext::period_data_type() {
  return getRuleContext<TeradataLenientParser::Period_data_typeContext>(0);
}


size_t TeradataLenientParser::Data_type_simpleContext::getRuleIndex() const {
  return TeradataLenientParser::RuleData_type_simple;
}

void TeradataLenientParser::Data_type_simpleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterData_type_simple(this);
}

void TeradataLenientParser::Data_type_simpleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitData_type_simple(this);
}

TeradataLenientParser::Data_type_simpleContext* TeradataLenientParser::data_type_simple() {
  Data_type_simpleContext *_localctx = _tracker.createInstance<Data_type_simpleContext>(_ctx, getState());
  enterRule(_localctx, 328, TeradataLenientParser::RuleData_type_simple);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1733);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_BIGINT:
      case TeradataLenientParser::KW_BYTEINT:
      case TeradataLenientParser::KW_DEC:
      case TeradataLenientParser::KW_DECIMAL:
      case TeradataLenientParser::KW_DOUBLE:
      case TeradataLenientParser::KW_FLOAT:
      case TeradataLenientParser::KW_INT:
      case TeradataLenientParser::KW_INTEGER:
      case TeradataLenientParser::KW_NUMBER:
      case TeradataLenientParser::KW_NUMERIC:
      case TeradataLenientParser::KW_REAL:
      case TeradataLenientParser::KW_SMALLINT: {
        enterOuterAlt(_localctx, 1);
        setState(1725);
        numeric_data_type();
        break;
      }

      case TeradataLenientParser::KW_BINARY:
      case TeradataLenientParser::KW_BLOB: {
        enterOuterAlt(_localctx, 2);
        setState(1726);
        blob_data_type();
        break;
      }

      case TeradataLenientParser::KW_BYTE:
      case TeradataLenientParser::KW_VARBYTE: {
        enterOuterAlt(_localctx, 3);
        setState(1727);
        byte_data_type();
        break;
      }

      case TeradataLenientParser::KW_DATE: {
        enterOuterAlt(_localctx, 4);
        setState(1728);
        date_data_type();
        break;
      }

      case TeradataLenientParser::KW_TIMESTAMP: {
        enterOuterAlt(_localctx, 5);
        setState(1729);
        timestamp_data_type();
        break;
      }

      case TeradataLenientParser::KW_TIME: {
        enterOuterAlt(_localctx, 6);
        setState(1730);
        time_data_type();
        break;
      }

      case TeradataLenientParser::KW_INTERVAL: {
        enterOuterAlt(_localctx, 7);
        setState(1731);
        interval_data_type();
        break;
      }

      case TeradataLenientParser::KW_PERIOD: {
        enterOuterAlt(_localctx, 8);
        setState(1732);
        period_data_type();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Numeric_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Numeric_data_typeContext::Numeric_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_BYTEINT() {
  return getToken(TeradataLenientParser::KW_BYTEINT, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_SMALLINT() {
  return getToken(TeradataLenientParser::KW_SMALLINT, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_INT() {
  return getToken(TeradataLenientParser::KW_INT, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_INTEGER() {
  return getToken(TeradataLenientParser::KW_INTEGER, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_BIGINT() {
  return getToken(TeradataLenientParser::KW_BIGINT, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_DEC() {
  return getToken(TeradataLenientParser::KW_DEC, 0);
}

TeradataLenientParser::Raw_scale_and_precisionContext* TeradataLenientParser::Numeric_data_typeContext::raw_scale_and_precision() {
  return getRuleContext<TeradataLenientParser::Raw_scale_and_precisionContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_DECIMAL() {
  return getToken(TeradataLenientParser::KW_DECIMAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_NUMERIC() {
  return getToken(TeradataLenientParser::KW_NUMERIC, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_NUMBER() {
  return getToken(TeradataLenientParser::KW_NUMBER, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_FLOAT() {
  return getToken(TeradataLenientParser::KW_FLOAT, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_DOUBLE() {
  return getToken(TeradataLenientParser::KW_DOUBLE, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_PRECISION() {
  return getToken(TeradataLenientParser::KW_PRECISION, 0);
}

tree::TerminalNode* TeradataLenientParser::Numeric_data_typeContext::KW_REAL() {
  return getToken(TeradataLenientParser::KW_REAL, 0);
}


size_t TeradataLenientParser::Numeric_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleNumeric_data_type;
}

void TeradataLenientParser::Numeric_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNumeric_data_type(this);
}

void TeradataLenientParser::Numeric_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNumeric_data_type(this);
}

TeradataLenientParser::Numeric_data_typeContext* TeradataLenientParser::numeric_data_type() {
  Numeric_data_typeContext *_localctx = _tracker.createInstance<Numeric_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 330, TeradataLenientParser::RuleNumeric_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1753);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 206, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1735);
      match(TeradataLenientParser::KW_BYTEINT);
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1736);
      match(TeradataLenientParser::KW_SMALLINT);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1737);
      match(TeradataLenientParser::KW_INT);
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(1738);
      match(TeradataLenientParser::KW_INTEGER);
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(1739);
      match(TeradataLenientParser::KW_BIGINT);
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(1740);
      match(TeradataLenientParser::KW_DEC);
      setState(1741);
      raw_scale_and_precision();
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(1742);
      match(TeradataLenientParser::KW_DECIMAL);
      setState(1743);
      raw_scale_and_precision();
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(1744);
      match(TeradataLenientParser::KW_NUMERIC);
      setState(1745);
      raw_scale_and_precision();
      break;
    }

    case 9: {
      enterOuterAlt(_localctx, 9);
      setState(1746);
      match(TeradataLenientParser::KW_NUMBER);
      setState(1747);
      raw_scale_and_precision();
      break;
    }

    case 10: {
      enterOuterAlt(_localctx, 10);
      setState(1748);
      match(TeradataLenientParser::KW_NUMBER);
      break;
    }

    case 11: {
      enterOuterAlt(_localctx, 11);
      setState(1749);
      match(TeradataLenientParser::KW_FLOAT);
      break;
    }

    case 12: {
      enterOuterAlt(_localctx, 12);
      setState(1750);
      match(TeradataLenientParser::KW_DOUBLE);
      setState(1751);
      match(TeradataLenientParser::KW_PRECISION);
      break;
    }

    case 13: {
      enterOuterAlt(_localctx, 13);
      setState(1752);
      match(TeradataLenientParser::KW_REAL);
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Character_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Character_data_typeContext::Character_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Character_data_type_baseContext* TeradataLenientParser::Character_data_typeContext::character_data_type_base() {
  return getRuleContext<TeradataLenientParser::Character_data_type_baseContext>(0);
}


size_t TeradataLenientParser::Character_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCharacter_data_type;
}

void TeradataLenientParser::Character_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCharacter_data_type(this);
}

void TeradataLenientParser::Character_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCharacter_data_type(this);
}

TeradataLenientParser::Character_data_typeContext* TeradataLenientParser::character_data_type() {
  Character_data_typeContext *_localctx = _tracker.createInstance<Character_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 332, TeradataLenientParser::RuleCharacter_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1755);
    character_data_type_base();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Character_data_type_baseContext ------------------------------------------------------------------

TeradataLenientParser::Character_data_type_baseContext::Character_data_type_baseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Character_data_type_baseContext::KW_VARYING() {
  return getToken(TeradataLenientParser::KW_VARYING, 0);
}

tree::TerminalNode* TeradataLenientParser::Character_data_type_baseContext::KW_CHAR() {
  return getToken(TeradataLenientParser::KW_CHAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Character_data_type_baseContext::KW_CHARACTER() {
  return getToken(TeradataLenientParser::KW_CHARACTER, 0);
}

tree::TerminalNode* TeradataLenientParser::Character_data_type_baseContext::KW_VARCHAR() {
  return getToken(TeradataLenientParser::KW_VARCHAR, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Character_data_type_baseContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Character_data_type_baseContext::KW_LONG() {
  return getToken(TeradataLenientParser::KW_LONG, 0);
}

tree::TerminalNode* TeradataLenientParser::Character_data_type_baseContext::KW_VARGRAPHIC() {
  return getToken(TeradataLenientParser::KW_VARGRAPHIC, 0);
}


size_t TeradataLenientParser::Character_data_type_baseContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCharacter_data_type_base;
}

void TeradataLenientParser::Character_data_type_baseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCharacter_data_type_base(this);
}

void TeradataLenientParser::Character_data_type_baseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCharacter_data_type_base(this);
}

TeradataLenientParser::Character_data_type_baseContext* TeradataLenientParser::character_data_type_base() {
  Character_data_type_baseContext *_localctx = _tracker.createInstance<Character_data_type_baseContext>(_ctx, getState());
  enterRule(_localctx, 334, TeradataLenientParser::RuleCharacter_data_type_base);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1773);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 209, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1762);
      _errHandler->sync(this);
      switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 207, _ctx)) {
      case 1: {
        setState(1757);
        _la = _input->LA(1);
        if (!(_la == TeradataLenientParser::KW_CHAR

        || _la == TeradataLenientParser::KW_CHARACTER)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        setState(1758);
        match(TeradataLenientParser::KW_VARYING);
        break;
      }

      case 2: {
        setState(1759);
        match(TeradataLenientParser::KW_CHAR);
        break;
      }

      case 3: {
        setState(1760);
        match(TeradataLenientParser::KW_CHARACTER);
        break;
      }

      case 4: {
        setState(1761);
        match(TeradataLenientParser::KW_VARCHAR);
        break;
      }

      }
      setState(1765);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataLenientParser::T__3) {
        setState(1764);
        raw_scale();
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1767);
      match(TeradataLenientParser::KW_LONG);
      setState(1768);
      match(TeradataLenientParser::KW_VARCHAR);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(1769);
      match(TeradataLenientParser::KW_VARGRAPHIC);
      setState(1770);
      raw_scale();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(1771);
      match(TeradataLenientParser::KW_LONG);
      setState(1772);
      match(TeradataLenientParser::KW_VARGRAPHIC);
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Character_charsetContext ------------------------------------------------------------------

TeradataLenientParser::Character_charsetContext::Character_charsetContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Character_charsetContext::KW_SET() {
  return getToken(TeradataLenientParser::KW_SET, 0);
}

TeradataLenientParser::Server_character_setContext* TeradataLenientParser::Character_charsetContext::server_character_set() {
  return getRuleContext<TeradataLenientParser::Server_character_setContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Character_charsetContext::KW_CHAR() {
  return getToken(TeradataLenientParser::KW_CHAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Character_charsetContext::KW_CHARACTER() {
  return getToken(TeradataLenientParser::KW_CHARACTER, 0);
}


size_t TeradataLenientParser::Character_charsetContext::getRuleIndex() const {
  return TeradataLenientParser::RuleCharacter_charset;
}

void TeradataLenientParser::Character_charsetContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCharacter_charset(this);
}

void TeradataLenientParser::Character_charsetContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCharacter_charset(this);
}

TeradataLenientParser::Character_charsetContext* TeradataLenientParser::character_charset() {
  Character_charsetContext *_localctx = _tracker.createInstance<Character_charsetContext>(_ctx, getState());
  enterRule(_localctx, 336, TeradataLenientParser::RuleCharacter_charset);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1775);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_CHAR

    || _la == TeradataLenientParser::KW_CHARACTER)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1776);
    match(TeradataLenientParser::KW_SET);
    setState(1777);
    server_character_set();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Server_character_setContext ------------------------------------------------------------------

TeradataLenientParser::Server_character_setContext::Server_character_setContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Server_character_setContext::KW_GRAPHIC() {
  return getToken(TeradataLenientParser::KW_GRAPHIC, 0);
}

tree::TerminalNode* TeradataLenientParser::Server_character_setContext::KW_KANJISJIS() {
  return getToken(TeradataLenientParser::KW_KANJISJIS, 0);
}

tree::TerminalNode* TeradataLenientParser::Server_character_setContext::KW_LATIN() {
  return getToken(TeradataLenientParser::KW_LATIN, 0);
}

tree::TerminalNode* TeradataLenientParser::Server_character_setContext::KW_UNICODE() {
  return getToken(TeradataLenientParser::KW_UNICODE, 0);
}


size_t TeradataLenientParser::Server_character_setContext::getRuleIndex() const {
  return TeradataLenientParser::RuleServer_character_set;
}

void TeradataLenientParser::Server_character_setContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterServer_character_set(this);
}

void TeradataLenientParser::Server_character_setContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitServer_character_set(this);
}

TeradataLenientParser::Server_character_setContext* TeradataLenientParser::server_character_set() {
  Server_character_setContext *_localctx = _tracker.createInstance<Server_character_setContext>(_ctx, getState());
  enterRule(_localctx, 338, TeradataLenientParser::RuleServer_character_set);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1779);
    _la = _input->LA(1);
    if (!(((((_la - 59) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 59)) & ((1ULL << (TeradataLenientParser::KW_GRAPHIC - 59))
      | (1ULL << (TeradataLenientParser::KW_KANJISJIS - 59))
      | (1ULL << (TeradataLenientParser::KW_LATIN - 59)))) != 0) || _la == TeradataLenientParser::KW_UNICODE)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Clob_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Clob_data_typeContext::Clob_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Clob_data_type_baseContext* TeradataLenientParser::Clob_data_typeContext::clob_data_type_base() {
  return getRuleContext<TeradataLenientParser::Clob_data_type_baseContext>(0);
}

TeradataLenientParser::Character_charsetContext* TeradataLenientParser::Clob_data_typeContext::character_charset() {
  return getRuleContext<TeradataLenientParser::Character_charsetContext>(0);
}


size_t TeradataLenientParser::Clob_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleClob_data_type;
}

void TeradataLenientParser::Clob_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterClob_data_type(this);
}

void TeradataLenientParser::Clob_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitClob_data_type(this);
}

TeradataLenientParser::Clob_data_typeContext* TeradataLenientParser::clob_data_type() {
  Clob_data_typeContext *_localctx = _tracker.createInstance<Clob_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 340, TeradataLenientParser::RuleClob_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1781);
    clob_data_type_base();
    setState(1783);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 210, _ctx)) {
    case 1: {
      setState(1782);
      character_charset();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Clob_data_type_baseContext ------------------------------------------------------------------

TeradataLenientParser::Clob_data_type_baseContext::Clob_data_type_baseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Clob_data_type_baseContext::KW_CHARACTER() {
  return getToken(TeradataLenientParser::KW_CHARACTER, 0);
}

tree::TerminalNode* TeradataLenientParser::Clob_data_type_baseContext::KW_LARGE() {
  return getToken(TeradataLenientParser::KW_LARGE, 0);
}

tree::TerminalNode* TeradataLenientParser::Clob_data_type_baseContext::KW_OBJECT() {
  return getToken(TeradataLenientParser::KW_OBJECT, 0);
}

tree::TerminalNode* TeradataLenientParser::Clob_data_type_baseContext::KW_CLOB() {
  return getToken(TeradataLenientParser::KW_CLOB, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Clob_data_type_baseContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}


size_t TeradataLenientParser::Clob_data_type_baseContext::getRuleIndex() const {
  return TeradataLenientParser::RuleClob_data_type_base;
}

void TeradataLenientParser::Clob_data_type_baseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterClob_data_type_base(this);
}

void TeradataLenientParser::Clob_data_type_baseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitClob_data_type_base(this);
}

TeradataLenientParser::Clob_data_type_baseContext* TeradataLenientParser::clob_data_type_base() {
  Clob_data_type_baseContext *_localctx = _tracker.createInstance<Clob_data_type_baseContext>(_ctx, getState());
  enterRule(_localctx, 342, TeradataLenientParser::RuleClob_data_type_base);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1789);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_CHARACTER: {
        setState(1785);
        match(TeradataLenientParser::KW_CHARACTER);
        setState(1786);
        match(TeradataLenientParser::KW_LARGE);
        setState(1787);
        match(TeradataLenientParser::KW_OBJECT);
        break;
      }

      case TeradataLenientParser::KW_CLOB: {
        setState(1788);
        match(TeradataLenientParser::KW_CLOB);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(1792);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(1791);
      raw_scale();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Blob_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Blob_data_typeContext::Blob_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Blob_data_typeContext::KW_BINARY() {
  return getToken(TeradataLenientParser::KW_BINARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Blob_data_typeContext::KW_LARGE() {
  return getToken(TeradataLenientParser::KW_LARGE, 0);
}

tree::TerminalNode* TeradataLenientParser::Blob_data_typeContext::KW_OBJECT() {
  return getToken(TeradataLenientParser::KW_OBJECT, 0);
}

tree::TerminalNode* TeradataLenientParser::Blob_data_typeContext::KW_BLOB() {
  return getToken(TeradataLenientParser::KW_BLOB, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Blob_data_typeContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}


size_t TeradataLenientParser::Blob_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleBlob_data_type;
}

void TeradataLenientParser::Blob_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterBlob_data_type(this);
}

void TeradataLenientParser::Blob_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitBlob_data_type(this);
}

TeradataLenientParser::Blob_data_typeContext* TeradataLenientParser::blob_data_type() {
  Blob_data_typeContext *_localctx = _tracker.createInstance<Blob_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 344, TeradataLenientParser::RuleBlob_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1798);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_BINARY: {
        setState(1794);
        match(TeradataLenientParser::KW_BINARY);
        setState(1795);
        match(TeradataLenientParser::KW_LARGE);
        setState(1796);
        match(TeradataLenientParser::KW_OBJECT);
        break;
      }

      case TeradataLenientParser::KW_BLOB: {
        setState(1797);
        match(TeradataLenientParser::KW_BLOB);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(1801);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(1800);
      raw_scale();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Byte_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Byte_data_typeContext::Byte_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Byte_data_typeContext::KW_BYTE() {
  return getToken(TeradataLenientParser::KW_BYTE, 0);
}

tree::TerminalNode* TeradataLenientParser::Byte_data_typeContext::KW_VARBYTE() {
  return getToken(TeradataLenientParser::KW_VARBYTE, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Byte_data_typeContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}


size_t TeradataLenientParser::Byte_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleByte_data_type;
}

void TeradataLenientParser::Byte_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterByte_data_type(this);
}

void TeradataLenientParser::Byte_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitByte_data_type(this);
}

TeradataLenientParser::Byte_data_typeContext* TeradataLenientParser::byte_data_type() {
  Byte_data_typeContext *_localctx = _tracker.createInstance<Byte_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 346, TeradataLenientParser::RuleByte_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1803);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_BYTE || _la == TeradataLenientParser::KW_VARBYTE)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1805);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(1804);
      raw_scale();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Date_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Date_data_typeContext::Date_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Date_data_typeContext::KW_DATE() {
  return getToken(TeradataLenientParser::KW_DATE, 0);
}


size_t TeradataLenientParser::Date_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleDate_data_type;
}

void TeradataLenientParser::Date_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDate_data_type(this);
}

void TeradataLenientParser::Date_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDate_data_type(this);
}

TeradataLenientParser::Date_data_typeContext* TeradataLenientParser::date_data_type() {
  Date_data_typeContext *_localctx = _tracker.createInstance<Date_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 348, TeradataLenientParser::RuleDate_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1807);
    match(TeradataLenientParser::KW_DATE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Timestamp_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Timestamp_data_typeContext::Timestamp_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Timestamp_data_typeContext::KW_TIMESTAMP() {
  return getToken(TeradataLenientParser::KW_TIMESTAMP, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Timestamp_data_typeContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Timestamp_data_typeContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Timestamp_data_typeContext::KW_TIME() {
  return getToken(TeradataLenientParser::KW_TIME, 0);
}

tree::TerminalNode* TeradataLenientParser::Timestamp_data_typeContext::KW_ZONE() {
  return getToken(TeradataLenientParser::KW_ZONE, 0);
}


size_t TeradataLenientParser::Timestamp_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTimestamp_data_type;
}

void TeradataLenientParser::Timestamp_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTimestamp_data_type(this);
}

void TeradataLenientParser::Timestamp_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTimestamp_data_type(this);
}

TeradataLenientParser::Timestamp_data_typeContext* TeradataLenientParser::timestamp_data_type() {
  Timestamp_data_typeContext *_localctx = _tracker.createInstance<Timestamp_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 350, TeradataLenientParser::RuleTimestamp_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1809);
    match(TeradataLenientParser::KW_TIMESTAMP);
    setState(1811);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(1810);
      raw_scale();
    }
    setState(1816);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 217, _ctx)) {
    case 1: {
      setState(1813);
      match(TeradataLenientParser::KW_WITH);
      setState(1814);
      match(TeradataLenientParser::KW_TIME);
      setState(1815);
      match(TeradataLenientParser::KW_ZONE);
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Time_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Time_data_typeContext::Time_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Time_data_typeContext::KW_TIME() {
  return getTokens(TeradataLenientParser::KW_TIME);
}

tree::TerminalNode* TeradataLenientParser::Time_data_typeContext::KW_TIME(size_t i) {
  return getToken(TeradataLenientParser::KW_TIME, i);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Time_data_typeContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Time_data_typeContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Time_data_typeContext::KW_ZONE() {
  return getToken(TeradataLenientParser::KW_ZONE, 0);
}


size_t TeradataLenientParser::Time_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleTime_data_type;
}

void TeradataLenientParser::Time_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTime_data_type(this);
}

void TeradataLenientParser::Time_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTime_data_type(this);
}

TeradataLenientParser::Time_data_typeContext* TeradataLenientParser::time_data_type() {
  Time_data_typeContext *_localctx = _tracker.createInstance<Time_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 352, TeradataLenientParser::RuleTime_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1818);
    match(TeradataLenientParser::KW_TIME);
    setState(1820);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::T__3) {
      setState(1819);
      raw_scale();
    }
    setState(1825);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 219, _ctx)) {
    case 1: {
      setState(1822);
      match(TeradataLenientParser::KW_WITH);
      setState(1823);
      match(TeradataLenientParser::KW_TIME);
      setState(1824);
      match(TeradataLenientParser::KW_ZONE);
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Interval_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Interval_data_typeContext::Interval_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_INTERVAL() {
  return getToken(TeradataLenientParser::KW_INTERVAL, 0);
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_YEAR() {
  return getToken(TeradataLenientParser::KW_YEAR, 0);
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_MONTH() {
  return getToken(TeradataLenientParser::KW_MONTH, 0);
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_DAY() {
  return getToken(TeradataLenientParser::KW_DAY, 0);
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_HOUR() {
  return getToken(TeradataLenientParser::KW_HOUR, 0);
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_MINUTE() {
  return getToken(TeradataLenientParser::KW_MINUTE, 0);
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_SECOND() {
  return getToken(TeradataLenientParser::KW_SECOND, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Interval_data_typeContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Interval_data_typeContext::KW_TO() {
  return getToken(TeradataLenientParser::KW_TO, 0);
}

TeradataLenientParser::Raw_scale_and_precisionContext* TeradataLenientParser::Interval_data_typeContext::raw_scale_and_precision() {
  return getRuleContext<TeradataLenientParser::Raw_scale_and_precisionContext>(0);
}


size_t TeradataLenientParser::Interval_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RuleInterval_data_type;
}

void TeradataLenientParser::Interval_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterInterval_data_type(this);
}

void TeradataLenientParser::Interval_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitInterval_data_type(this);
}

TeradataLenientParser::Interval_data_typeContext* TeradataLenientParser::interval_data_type() {
  Interval_data_typeContext *_localctx = _tracker.createInstance<Interval_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 354, TeradataLenientParser::RuleInterval_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1827);
    match(TeradataLenientParser::KW_INTERVAL);
    setState(1868);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_YEAR: {
        setState(1828);
        match(TeradataLenientParser::KW_YEAR);
        setState(1830);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1829);
          raw_scale();
        }
        setState(1834);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::KW_TO) {
          setState(1832);
          match(TeradataLenientParser::KW_TO);
          setState(1833);
          match(TeradataLenientParser::KW_MONTH);
        }
        break;
      }

      case TeradataLenientParser::KW_MONTH: {
        setState(1836);
        match(TeradataLenientParser::KW_MONTH);
        setState(1838);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1837);
          raw_scale();
        }
        break;
      }

      case TeradataLenientParser::KW_DAY: {
        setState(1840);
        match(TeradataLenientParser::KW_DAY);
        setState(1842);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1841);
          raw_scale();
        }
        setState(1846);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::KW_TO) {
          setState(1844);
          match(TeradataLenientParser::KW_TO);
          setState(1845);
          _la = _input->LA(1);
          if (!(((((_la - 61) & ~ 0x3fULL) == 0) &&
            ((1ULL << (_la - 61)) & ((1ULL << (TeradataLenientParser::KW_HOUR - 61))
            | (1ULL << (TeradataLenientParser::KW_MINUTE - 61))
            | (1ULL << (TeradataLenientParser::KW_SECOND - 61)))) != 0))) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
        }
        break;
      }

      case TeradataLenientParser::KW_HOUR: {
        setState(1848);
        match(TeradataLenientParser::KW_HOUR);
        setState(1850);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1849);
          raw_scale();
        }
        setState(1854);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::KW_TO) {
          setState(1852);
          match(TeradataLenientParser::KW_TO);
          setState(1853);
          _la = _input->LA(1);
          if (!(_la == TeradataLenientParser::KW_MINUTE

          || _la == TeradataLenientParser::KW_SECOND)) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
        }
        break;
      }

      case TeradataLenientParser::KW_MINUTE: {
        setState(1856);
        match(TeradataLenientParser::KW_MINUTE);
        setState(1858);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1857);
          raw_scale();
        }
        setState(1862);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::KW_TO) {
          setState(1860);
          match(TeradataLenientParser::KW_TO);
          setState(1861);
          match(TeradataLenientParser::KW_SECOND);
        }
        break;
      }

      case TeradataLenientParser::KW_SECOND: {
        setState(1864);
        match(TeradataLenientParser::KW_SECOND);
        setState(1866);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1865);
          raw_scale_and_precision();
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Period_data_typeContext ------------------------------------------------------------------

TeradataLenientParser::Period_data_typeContext::Period_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Period_data_typeContext::KW_PERIOD() {
  return getToken(TeradataLenientParser::KW_PERIOD, 0);
}

tree::TerminalNode* TeradataLenientParser::Period_data_typeContext::KW_DATE() {
  return getToken(TeradataLenientParser::KW_DATE, 0);
}

std::vector<tree::TerminalNode *> TeradataLenientParser::Period_data_typeContext::KW_TIME() {
  return getTokens(TeradataLenientParser::KW_TIME);
}

tree::TerminalNode* TeradataLenientParser::Period_data_typeContext::KW_TIME(size_t i) {
  return getToken(TeradataLenientParser::KW_TIME, i);
}

tree::TerminalNode* TeradataLenientParser::Period_data_typeContext::KW_TIMESTAMP() {
  return getToken(TeradataLenientParser::KW_TIMESTAMP, 0);
}

TeradataLenientParser::Raw_scaleContext* TeradataLenientParser::Period_data_typeContext::raw_scale() {
  return getRuleContext<TeradataLenientParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Period_data_typeContext::KW_WITH() {
  return getToken(TeradataLenientParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataLenientParser::Period_data_typeContext::KW_ZONE() {
  return getToken(TeradataLenientParser::KW_ZONE, 0);
}


size_t TeradataLenientParser::Period_data_typeContext::getRuleIndex() const {
  return TeradataLenientParser::RulePeriod_data_type;
}

void TeradataLenientParser::Period_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPeriod_data_type(this);
}

void TeradataLenientParser::Period_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPeriod_data_type(this);
}

TeradataLenientParser::Period_data_typeContext* TeradataLenientParser::period_data_type() {
  Period_data_typeContext *_localctx = _tracker.createInstance<Period_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 356, TeradataLenientParser::RulePeriod_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1870);
    match(TeradataLenientParser::KW_PERIOD);
    setState(1871);
    match(TeradataLenientParser::T__3);
    setState(1891);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::KW_DATE: {
        setState(1872);
        match(TeradataLenientParser::KW_DATE);
        break;
      }

      case TeradataLenientParser::KW_TIME: {
        setState(1873);
        match(TeradataLenientParser::KW_TIME);
        setState(1875);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1874);
          raw_scale();
        }
        setState(1880);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::KW_WITH) {
          setState(1877);
          match(TeradataLenientParser::KW_WITH);
          setState(1878);
          match(TeradataLenientParser::KW_TIME);
          setState(1879);
          match(TeradataLenientParser::KW_ZONE);
        }
        break;
      }

      case TeradataLenientParser::KW_TIMESTAMP: {
        setState(1882);
        match(TeradataLenientParser::KW_TIMESTAMP);
        setState(1884);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::T__3) {
          setState(1883);
          raw_scale();
        }
        setState(1889);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataLenientParser::KW_WITH) {
          setState(1886);
          match(TeradataLenientParser::KW_WITH);
          setState(1887);
          match(TeradataLenientParser::KW_TIME);
          setState(1888);
          match(TeradataLenientParser::KW_ZONE);
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(1893);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- IndexesContext ------------------------------------------------------------------

TeradataLenientParser::IndexesContext::IndexesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::IndexContext *> TeradataLenientParser::IndexesContext::index() {
  return getRuleContexts<TeradataLenientParser::IndexContext>();
}

TeradataLenientParser::IndexContext* TeradataLenientParser::IndexesContext::index(size_t i) {
  return getRuleContext<TeradataLenientParser::IndexContext>(i);
}


size_t TeradataLenientParser::IndexesContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndexes;
}

void TeradataLenientParser::IndexesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndexes(this);
}

void TeradataLenientParser::IndexesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndexes(this);
}

TeradataLenientParser::IndexesContext* TeradataLenientParser::indexes() {
  IndexesContext *_localctx = _tracker.createInstance<IndexesContext>(_ctx, getState());
  enterRule(_localctx, 358, TeradataLenientParser::RuleIndexes);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1898); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    do {
      setState(1898);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataLenientParser::KW_INDEX:
        case TeradataLenientParser::KW_PRIMARY:
        case TeradataLenientParser::KW_UNIQUE: {
          setState(1895);
          index();
          break;
        }

        case TeradataLenientParser::T__2: {
          setState(1896);
          match(TeradataLenientParser::T__2);
          setState(1897);
          index();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(1900); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while (_la == TeradataLenientParser::T__2

    || _la == TeradataLenientParser::KW_INDEX || _la == TeradataLenientParser::KW_PRIMARY

    || _la == TeradataLenientParser::KW_UNIQUE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- IndexContext ------------------------------------------------------------------

TeradataLenientParser::IndexContext::IndexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataLenientParser::Primary_indexContext* TeradataLenientParser::IndexContext::primary_index() {
  return getRuleContext<TeradataLenientParser::Primary_indexContext>(0);
}

TeradataLenientParser::Secondary_indexContext* TeradataLenientParser::IndexContext::secondary_index() {
  return getRuleContext<TeradataLenientParser::Secondary_indexContext>(0);
}


size_t TeradataLenientParser::IndexContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndex;
}

void TeradataLenientParser::IndexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex(this);
}

void TeradataLenientParser::IndexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex(this);
}

TeradataLenientParser::IndexContext* TeradataLenientParser::index() {
  IndexContext *_localctx = _tracker.createInstance<IndexContext>(_ctx, getState());
  enterRule(_localctx, 360, TeradataLenientParser::RuleIndex);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(1904);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 238, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(1902);
      primary_index();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(1903);
      secondary_index();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Primary_indexContext ------------------------------------------------------------------

TeradataLenientParser::Primary_indexContext::Primary_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Primary_indexContext::KW_PRIMARY() {
  return getToken(TeradataLenientParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataLenientParser::Primary_indexContext::KW_INDEX() {
  return getToken(TeradataLenientParser::KW_INDEX, 0);
}

TeradataLenientParser::Index_column_listContext* TeradataLenientParser::Primary_indexContext::index_column_list() {
  return getRuleContext<TeradataLenientParser::Index_column_listContext>(0);
}

TeradataLenientParser::Upi_indexContext* TeradataLenientParser::Primary_indexContext::upi_index() {
  return getRuleContext<TeradataLenientParser::Upi_indexContext>(0);
}

TeradataLenientParser::Primary_index_nameContext* TeradataLenientParser::Primary_indexContext::primary_index_name() {
  return getRuleContext<TeradataLenientParser::Primary_index_nameContext>(0);
}

TeradataLenientParser::Index_partitionsContext* TeradataLenientParser::Primary_indexContext::index_partitions() {
  return getRuleContext<TeradataLenientParser::Index_partitionsContext>(0);
}


size_t TeradataLenientParser::Primary_indexContext::getRuleIndex() const {
  return TeradataLenientParser::RulePrimary_index;
}

void TeradataLenientParser::Primary_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPrimary_index(this);
}

void TeradataLenientParser::Primary_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPrimary_index(this);
}

TeradataLenientParser::Primary_indexContext* TeradataLenientParser::primary_index() {
  Primary_indexContext *_localctx = _tracker.createInstance<Primary_indexContext>(_ctx, getState());
  enterRule(_localctx, 362, TeradataLenientParser::RulePrimary_index);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1907);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_UNIQUE) {
      setState(1906);
      upi_index();
    }
    setState(1909);
    match(TeradataLenientParser::KW_PRIMARY);
    setState(1910);
    match(TeradataLenientParser::KW_INDEX);
    setState(1912);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (((((_la - 155) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 155)) & ((1ULL << (TeradataLenientParser::IDENTIFIER - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP - 155))
      | (1ULL << (TeradataLenientParser::LW_AMP - 155))
      | (1ULL << (TeradataLenientParser::LW_BETWEEN - 155))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 155))
      | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 155))
      | (1ULL << (TeradataLenientParser::LW_CURRENT - 155))
      | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 155))
      | (1ULL << (TeradataLenientParser::LW_ERROR - 155))
      | (1ULL << (TeradataLenientParser::LW_FOREIGN - 155))
      | (1ULL << (TeradataLenientParser::LW_GENERATED - 155))
      | (1ULL << (TeradataLenientParser::LW_KEY - 155))
      | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 155))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 155))
      | (1ULL << (TeradataLenientParser::LW_QUEUE - 155))
      | (1ULL << (TeradataLenientParser::LW_REFERENCES - 155))
      | (1ULL << (TeradataLenientParser::LW_ROW - 155))
      | (1ULL << (TeradataLenientParser::LW_SCHEMA - 155))
      | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 155))
      | (1ULL << (TeradataLenientParser::LW_EXISTS - 155))
      | (1ULL << (TeradataLenientParser::LW_IF - 155))
      | (1ULL << (TeradataLenientParser::LW_REPLACE - 155)))) != 0)) {
      setState(1911);
      primary_index_name();
    }
    setState(1914);
    index_column_list();
    setState(1916);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_PARTITION) {
      setState(1915);
      index_partitions();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Upi_indexContext ------------------------------------------------------------------

TeradataLenientParser::Upi_indexContext::Upi_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Upi_indexContext::KW_UNIQUE() {
  return getToken(TeradataLenientParser::KW_UNIQUE, 0);
}


size_t TeradataLenientParser::Upi_indexContext::getRuleIndex() const {
  return TeradataLenientParser::RuleUpi_index;
}

void TeradataLenientParser::Upi_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterUpi_index(this);
}

void TeradataLenientParser::Upi_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitUpi_index(this);
}

TeradataLenientParser::Upi_indexContext* TeradataLenientParser::upi_index() {
  Upi_indexContext *_localctx = _tracker.createInstance<Upi_indexContext>(_ctx, getState());
  enterRule(_localctx, 364, TeradataLenientParser::RuleUpi_index);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1918);
    match(TeradataLenientParser::KW_UNIQUE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Secondary_indexContext ------------------------------------------------------------------

TeradataLenientParser::Secondary_indexContext::Secondary_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Secondary_indexContext::KW_INDEX() {
  return getToken(TeradataLenientParser::KW_INDEX, 0);
}

TeradataLenientParser::Index_column_listContext* TeradataLenientParser::Secondary_indexContext::index_column_list() {
  return getRuleContext<TeradataLenientParser::Index_column_listContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Secondary_indexContext::KW_UNIQUE() {
  return getToken(TeradataLenientParser::KW_UNIQUE, 0);
}

TeradataLenientParser::Index_nameContext* TeradataLenientParser::Secondary_indexContext::index_name() {
  return getRuleContext<TeradataLenientParser::Index_nameContext>(0);
}

TeradataLenientParser::Index_ordering_clauseContext* TeradataLenientParser::Secondary_indexContext::index_ordering_clause() {
  return getRuleContext<TeradataLenientParser::Index_ordering_clauseContext>(0);
}


size_t TeradataLenientParser::Secondary_indexContext::getRuleIndex() const {
  return TeradataLenientParser::RuleSecondary_index;
}

void TeradataLenientParser::Secondary_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSecondary_index(this);
}

void TeradataLenientParser::Secondary_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSecondary_index(this);
}

TeradataLenientParser::Secondary_indexContext* TeradataLenientParser::secondary_index() {
  Secondary_indexContext *_localctx = _tracker.createInstance<Secondary_indexContext>(_ctx, getState());
  enterRule(_localctx, 366, TeradataLenientParser::RuleSecondary_index);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1921);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_UNIQUE) {
      setState(1920);
      match(TeradataLenientParser::KW_UNIQUE);
    }
    setState(1923);
    match(TeradataLenientParser::KW_INDEX);
    setState(1925);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (((((_la - 155) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 155)) & ((1ULL << (TeradataLenientParser::IDENTIFIER - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_SUFFIX - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP_MARK - 155))
      | (1ULL << (TeradataLenientParser::LENIENT_EXP - 155))
      | (1ULL << (TeradataLenientParser::LW_AMP - 155))
      | (1ULL << (TeradataLenientParser::LW_BETWEEN - 155))
      | (1ULL << (TeradataLenientParser::LW_CHECK - 155))
      | (1ULL << (TeradataLenientParser::LW_CONSTRAINT - 155))
      | (1ULL << (TeradataLenientParser::LW_CURRENT - 155))
      | (1ULL << (TeradataLenientParser::LW_DECOMPRESS - 155))
      | (1ULL << (TeradataLenientParser::LW_ERROR - 155))
      | (1ULL << (TeradataLenientParser::LW_FOREIGN - 155))
      | (1ULL << (TeradataLenientParser::LW_GENERATED - 155))
      | (1ULL << (TeradataLenientParser::LW_KEY - 155))
      | (1ULL << (TeradataLenientParser::LW_NONSEQUENCED - 155))
      | (1ULL << (TeradataLenientParser::LW_OPTION - 155))
      | (1ULL << (TeradataLenientParser::LW_QUEUE - 155))
      | (1ULL << (TeradataLenientParser::LW_REFERENCES - 155))
      | (1ULL << (TeradataLenientParser::LW_ROW - 155))
      | (1ULL << (TeradataLenientParser::LW_SCHEMA - 155))
      | (1ULL << (TeradataLenientParser::LW_SEQUENCED - 155))
      | (1ULL << (TeradataLenientParser::LW_EXISTS - 155))
      | (1ULL << (TeradataLenientParser::LW_IF - 155))
      | (1ULL << (TeradataLenientParser::LW_REPLACE - 155)))) != 0)) {
      setState(1924);
      index_name();
    }
    setState(1927);
    index_column_list();
    setState(1929);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_ORDER) {
      setState(1928);
      index_ordering_clause();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_ordering_clauseContext ------------------------------------------------------------------

TeradataLenientParser::Index_ordering_clauseContext::Index_ordering_clauseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Index_ordering_clauseContext::KW_ORDER() {
  return getToken(TeradataLenientParser::KW_ORDER, 0);
}

tree::TerminalNode* TeradataLenientParser::Index_ordering_clauseContext::KW_BY() {
  return getToken(TeradataLenientParser::KW_BY, 0);
}

TeradataLenientParser::Index_oder_column_listContext* TeradataLenientParser::Index_ordering_clauseContext::index_oder_column_list() {
  return getRuleContext<TeradataLenientParser::Index_oder_column_listContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Index_ordering_clauseContext::KW_HASH() {
  return getToken(TeradataLenientParser::KW_HASH, 0);
}

tree::TerminalNode* TeradataLenientParser::Index_ordering_clauseContext::KW_VALUES() {
  return getToken(TeradataLenientParser::KW_VALUES, 0);
}


size_t TeradataLenientParser::Index_ordering_clauseContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndex_ordering_clause;
}

void TeradataLenientParser::Index_ordering_clauseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_ordering_clause(this);
}

void TeradataLenientParser::Index_ordering_clauseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_ordering_clause(this);
}

TeradataLenientParser::Index_ordering_clauseContext* TeradataLenientParser::index_ordering_clause() {
  Index_ordering_clauseContext *_localctx = _tracker.createInstance<Index_ordering_clauseContext>(_ctx, getState());
  enterRule(_localctx, 368, TeradataLenientParser::RuleIndex_ordering_clause);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1931);
    match(TeradataLenientParser::KW_ORDER);
    setState(1932);
    match(TeradataLenientParser::KW_BY);
    setState(1933);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_HASH || _la == TeradataLenientParser::KW_VALUES)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1934);
    index_oder_column_list();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_partitionsContext ------------------------------------------------------------------

TeradataLenientParser::Index_partitionsContext::Index_partitionsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Index_partitionsContext::KW_PARTITION() {
  return getToken(TeradataLenientParser::KW_PARTITION, 0);
}

tree::TerminalNode* TeradataLenientParser::Index_partitionsContext::KW_BY() {
  return getToken(TeradataLenientParser::KW_BY, 0);
}

TeradataLenientParser::Balanced_bracketsContext* TeradataLenientParser::Index_partitionsContext::balanced_brackets() {
  return getRuleContext<TeradataLenientParser::Balanced_bracketsContext>(0);
}

TeradataLenientParser::Column_nameContext* TeradataLenientParser::Index_partitionsContext::column_name() {
  return getRuleContext<TeradataLenientParser::Column_nameContext>(0);
}

tree::TerminalNode* TeradataLenientParser::Index_partitionsContext::KW_CASE_N() {
  return getToken(TeradataLenientParser::KW_CASE_N, 0);
}

tree::TerminalNode* TeradataLenientParser::Index_partitionsContext::KW_RANGE_N() {
  return getToken(TeradataLenientParser::KW_RANGE_N, 0);
}


size_t TeradataLenientParser::Index_partitionsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndex_partitions;
}

void TeradataLenientParser::Index_partitionsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_partitions(this);
}

void TeradataLenientParser::Index_partitionsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_partitions(this);
}

TeradataLenientParser::Index_partitionsContext* TeradataLenientParser::index_partitions() {
  Index_partitionsContext *_localctx = _tracker.createInstance<Index_partitionsContext>(_ctx, getState());
  enterRule(_localctx, 370, TeradataLenientParser::RuleIndex_partitions);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1936);
    match(TeradataLenientParser::KW_PARTITION);
    setState(1937);
    match(TeradataLenientParser::KW_BY);
    setState(1939);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataLenientParser::KW_CASE_N || _la == TeradataLenientParser::KW_RANGE_N) {
      setState(1938);
      _la = _input->LA(1);
      if (!(_la == TeradataLenientParser::KW_CASE_N || _la == TeradataLenientParser::KW_RANGE_N)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
    }
    setState(1943);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataLenientParser::T__3: {
        setState(1941);
        balanced_brackets();
        break;
      }

      case TeradataLenientParser::IDENTIFIER:
      case TeradataLenientParser::LENIENT_SUFFIX:
      case TeradataLenientParser::LENIENT_EXP_MARK:
      case TeradataLenientParser::LENIENT_EXP:
      case TeradataLenientParser::LW_AMP:
      case TeradataLenientParser::LW_BETWEEN:
      case TeradataLenientParser::LW_CHECK:
      case TeradataLenientParser::LW_CONSTRAINT:
      case TeradataLenientParser::LW_CURRENT:
      case TeradataLenientParser::LW_DECOMPRESS:
      case TeradataLenientParser::LW_ERROR:
      case TeradataLenientParser::LW_FOREIGN:
      case TeradataLenientParser::LW_GENERATED:
      case TeradataLenientParser::LW_KEY:
      case TeradataLenientParser::LW_NONSEQUENCED:
      case TeradataLenientParser::LW_OPTION:
      case TeradataLenientParser::LW_QUEUE:
      case TeradataLenientParser::LW_REFERENCES:
      case TeradataLenientParser::LW_ROW:
      case TeradataLenientParser::LW_SCHEMA:
      case TeradataLenientParser::LW_SEQUENCED:
      case TeradataLenientParser::LW_EXISTS:
      case TeradataLenientParser::LW_IF:
      case TeradataLenientParser::LW_REPLACE: {
        setState(1942);
        column_name();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_column_listContext ------------------------------------------------------------------

TeradataLenientParser::Index_column_listContext::Index_column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Index_columnContext *> TeradataLenientParser::Index_column_listContext::index_column() {
  return getRuleContexts<TeradataLenientParser::Index_columnContext>();
}

TeradataLenientParser::Index_columnContext* TeradataLenientParser::Index_column_listContext::index_column(size_t i) {
  return getRuleContext<TeradataLenientParser::Index_columnContext>(i);
}


size_t TeradataLenientParser::Index_column_listContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndex_column_list;
}

void TeradataLenientParser::Index_column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_column_list(this);
}

void TeradataLenientParser::Index_column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_column_list(this);
}

TeradataLenientParser::Index_column_listContext* TeradataLenientParser::index_column_list() {
  Index_column_listContext *_localctx = _tracker.createInstance<Index_column_listContext>(_ctx, getState());
  enterRule(_localctx, 372, TeradataLenientParser::RuleIndex_column_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1945);
    match(TeradataLenientParser::T__3);
    setState(1946);
    index_column();
    setState(1951);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__2) {
      setState(1947);
      match(TeradataLenientParser::T__2);
      setState(1948);
      index_column();
      setState(1953);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(1954);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_oder_column_listContext ------------------------------------------------------------------

TeradataLenientParser::Index_oder_column_listContext::Index_oder_column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataLenientParser::Index_columnContext *> TeradataLenientParser::Index_oder_column_listContext::index_column() {
  return getRuleContexts<TeradataLenientParser::Index_columnContext>();
}

TeradataLenientParser::Index_columnContext* TeradataLenientParser::Index_oder_column_listContext::index_column(size_t i) {
  return getRuleContext<TeradataLenientParser::Index_columnContext>(i);
}


size_t TeradataLenientParser::Index_oder_column_listContext::getRuleIndex() const {
  return TeradataLenientParser::RuleIndex_oder_column_list;
}

void TeradataLenientParser::Index_oder_column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_oder_column_list(this);
}

void TeradataLenientParser::Index_oder_column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_oder_column_list(this);
}

TeradataLenientParser::Index_oder_column_listContext* TeradataLenientParser::index_oder_column_list() {
  Index_oder_column_listContext *_localctx = _tracker.createInstance<Index_oder_column_listContext>(_ctx, getState());
  enterRule(_localctx, 374, TeradataLenientParser::RuleIndex_oder_column_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1956);
    match(TeradataLenientParser::T__3);
    setState(1957);
    index_column();
    setState(1962);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataLenientParser::T__2) {
      setState(1958);
      match(TeradataLenientParser::T__2);
      setState(1959);
      index_column();
      setState(1964);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(1965);
    match(TeradataLenientParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Footer_volatile_rowsContext ------------------------------------------------------------------

TeradataLenientParser::Footer_volatile_rowsContext::Footer_volatile_rowsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataLenientParser::Footer_volatile_rowsContext::KW_ON() {
  return getToken(TeradataLenientParser::KW_ON, 0);
}

tree::TerminalNode* TeradataLenientParser::Footer_volatile_rowsContext::KW_COMMIT() {
  return getToken(TeradataLenientParser::KW_COMMIT, 0);
}

tree::TerminalNode* TeradataLenientParser::Footer_volatile_rowsContext::KW_ROWS() {
  return getToken(TeradataLenientParser::KW_ROWS, 0);
}

tree::TerminalNode* TeradataLenientParser::Footer_volatile_rowsContext::KW_DELETE() {
  return getToken(TeradataLenientParser::KW_DELETE, 0);
}

tree::TerminalNode* TeradataLenientParser::Footer_volatile_rowsContext::KW_PRESERVE() {
  return getToken(TeradataLenientParser::KW_PRESERVE, 0);
}


size_t TeradataLenientParser::Footer_volatile_rowsContext::getRuleIndex() const {
  return TeradataLenientParser::RuleFooter_volatile_rows;
}

void TeradataLenientParser::Footer_volatile_rowsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFooter_volatile_rows(this);
}

void TeradataLenientParser::Footer_volatile_rowsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataLenientListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFooter_volatile_rows(this);
}

TeradataLenientParser::Footer_volatile_rowsContext* TeradataLenientParser::footer_volatile_rows() {
  Footer_volatile_rowsContext *_localctx = _tracker.createInstance<Footer_volatile_rowsContext>(_ctx, getState());
  enterRule(_localctx, 376, TeradataLenientParser::RuleFooter_volatile_rows);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(1967);
    match(TeradataLenientParser::KW_ON);
    setState(1968);
    match(TeradataLenientParser::KW_COMMIT);
    setState(1969);
    _la = _input->LA(1);
    if (!(_la == TeradataLenientParser::KW_DELETE || _la == TeradataLenientParser::KW_PRESERVE)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(1970);
    match(TeradataLenientParser::KW_ROWS);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

// Static vars and initialization.
std::vector<dfa::DFA> TeradataLenientParser::_decisionToDFA;
atn::PredictionContextCache TeradataLenientParser::_sharedContextCache;

// We own the ATN which in turn owns the ATN states.
atn::ATN TeradataLenientParser::_atn;
std::vector<uint16_t> TeradataLenientParser::_serializedATN;

std::vector<std::string> TeradataLenientParser::_ruleNames = {
  "lenient_statement", "lenient_word", "lenient_nonword", "lenient_identifier", 
  "table_name", "database_name", "column_name", "period_from", "period_to", 
  "primary_index_name", "index_name", "index_column", "table_option", "column_data_type_attribute", 
  "lenient_group", "create_statement", "lenient_table_modifier", "widened_table_identifier", 
  "widened_database_name", "widened_table_name", "widened_table_options", 
  "lenient_any_option", "lenient_option_word", "widened_column_list", "lenient_column_run", 
  "lenient_column_item", "lenient_word_item", "widened_column_or_ext__annotation", 
  "widened_column_or_ext", "lenient_table_constraint", "lenient_item_rest", 
  "widened_column", "widened_derived_column", "widened_column_name", "widened_period_from", 
  "widened_period_to", "widened_regular_column", "widened_column_name__not_period", 
  "widened_column_name__period", "lenient_data_type", "widened_data_type", 
  "lenient_data_type_not_for", "widened_data_type__not_for", "widened_data_type_simple__not_for", 
  "widened_clob_data_type", "widened_clob_data_type_base", "widened_character_data_type", 
  "widened_character_data_type_base", "widened_json_data_type", "widened_data_type_simple", 
  "lenient_type_rest", "lenient_type_part", "lenient_first_scale", "lenient_type_part_after_scale", 
  "lenient_type_word", "widened_raw_scale", "widened_raw_scale__precision", 
  "widened_raw_scale__star", "widened_raw_scale_and_precision", "widened_raw_scale_and_precision__star", 
  "widened_scale", "widened_precision", "lenient_type_group", "lenient_after_comma", 
  "lenient_number", "lenient_group_item", "lenient_group_item_not_number", 
  "lenient_group_item_not_unsigned", "lenient_group_item_not_suffix", "lenient_group_item_not_suffix_comma", 
  "widened_column_attributes", "lenient_attribute", "lenient_constraint_name", 
  "lenient_constraint_kind", "lenient_references", "lenient_reference_target", 
  "lenient_word_not_option", "lenient_word_not_with", "lenient_storage_format", 
  "widened_column_data_type_attribute", "widened_character_charset", "widened_server_character_set", 
  "lenient_default_first", "lenient_default_after_literal", "lenient_default_literal", 
  "lenient_word_not_null", "lenient_operand", "lenient_exponent", "widened_string_val__unicode", 
  "lenient_operator", "lenient_trailer", "widened_indexes", "lenient_index_items", 
  "lenient_after_strict_index", "lenient_index_item", "widened_index__primary", 
  "widened_index__secondary", "widened_primary_index", "widened_primary_index_name", 
  "widened_index_column_list", "widened_index_column", "widened_secondary_index", 
  "lenient_secondary_item", "lenient_secondary_first", "widened_index_partitions", 
  "lenient_partition_expression", "lenient_partition_run", "lenient_partition_other", 
  "comment_statement", "widened_table_comment_statement", "widened_table_column_comment_statement", 
  "widened_column_identifier", "program", "table_comment_statement", "table_column_comment_statement", 
  "column_identifier", "comment_val", "database_statement", "collect_statement", 
  "collect_sample", "maxval_length", "collect_column", "extend_statement", 
  "extend_pair", "extend_key", "extend_val", "table_kind", "table_kind_volatile", 
  "table_kind_global_temporary", "set_multiset", "table_identifier", "table_options", 
  "cto_mergeblockratio", "cto_datablocksize", "cto_blockcompression", "cto_isolated_loading", 
  "string_val", "balanced_brackets", "no_brackets", "column_list", "column_or_ext", 
  "column", "regular_column", "derived_column", "derived_transactiontime", 
  "derived_validtime", "column_attributes", "storage_format", "nullable_attr", 
  "is_mandatory", "uppercase_attr", "casespecific_attr", "default_attr", 
  "compression_attr", "compression_val", "literal_date", "literal_timestamp", 
  "raw_scale_and_precision", "raw_scale", "scale", "precision", "data_type", 
  "json_data_type", "inline_length", "data_type_simple", "numeric_data_type", 
  "character_data_type", "character_data_type_base", "character_charset", 
  "server_character_set", "clob_data_type", "clob_data_type_base", "blob_data_type", 
  "byte_data_type", "date_data_type", "timestamp_data_type", "time_data_type", 
  "interval_data_type", "period_data_type", "indexes", "index", "primary_index", 
  "upi_index", "secondary_index", "index_ordering_clause", "index_partitions", 
  "index_column_list", "index_oder_column_list", "footer_volatile_rows"
};

std::vector<std::string> TeradataLenientParser::_literalNames = {
  "", "';'", "'.'", "','", "'('", "')'", "'U'", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", 
  "", "", "", "", "", "", "", "", "", "", "", "", "", "", "'|'", "'&'", 
  "", "", "", "", "", "", "'<'", "'>'", "'='", "'/*+'", "'--+'", "'*/'", 
  "", "", "'/**/'"
};

std::vector<std::string> TeradataLenientParser::_symbolicNames = {
  "", "", "", "", "", "", "", "KW_AFTER", "KW_ALL", "KW_ALWAYS", "KW_AND", 
  "KW_AS", "KW_AUTO", "KW_AUTOTEMP", "KW_BEFORE", "KW_BIGINT", "KW_BINARY", 
  "KW_BLOB", "KW_BLOCKCOMPRESSION", "KW_BLOCKCOMPRESSIONALGORITHM", "KW_BLOCKCOMPRESSIONLEVEL", 
  "KW_BSON", "KW_BY", "KW_BYTE", "KW_BYTEINT", "KW_BYTES", "KW_CASE_N", 
  "KW_CASESPECIFIC", "KW_CHAR", "KW_CHARACTER", "KW_CHECKSUM", "KW_CLOB", 
  "KW_COLLECT", "KW_COLOCATE", "KW_COLUMN", "KW_COMMENT", "KW_COMMIT", "KW_COMPRESS", 
  "KW_CONCURRENT", "KW_CREATE", "KW_CS", "KW_DATABASE", "KW_DATABLOCKSIZE", 
  "KW_DATE", "KW_DAY", "KW_DEC", "KW_DECIMAL", "KW_DEFAULT", "KW_DELETE", 
  "KW_DOUBLE", "KW_DUAL", "KW_ELZS_H", "KW_FALLBACK", "KW_FALSE", "KW_FLOAT", 
  "KW_FOR", "KW_FORMAT", "KW_FREESPACE", "KW_GLOBAL", "KW_GRAPHIC", "KW_HASH", 
  "KW_HOUR", "KW_IDENTITY", "KW_INDEX", "KW_INLINE", "KW_INSERT", "KW_INT", 
  "KW_INTEGER", "KW_INTERVAL", "KW_IS", "KW_ISOLATED", "KW_JOURNAL", "KW_JSON", 
  "KW_KANJI1", "KW_KANJISJIS", "KW_KBYTES", "KW_KILOBYTES", "KW_LARGE", 
  "KW_LATIN", "KW_LENGTH", "KW_LOAD", "KW_LOADING", "KW_LOCAL", "KW_LOG", 
  "KW_LONG", "KW_MANUAL", "KW_MAP", "KW_MAXIMUM", "KW_MAXVALUELENGTH", "KW_MERGEBLOCKRATIO", 
  "KW_MINIMUM", "KW_MINUTE", "KW_MONTH", "KW_MULTISET", "KW_NAMED", "KW_NEVER", 
  "KW_NO", "KW_NONE", "KW_NONTEMPORAL", "KW_NOT", "KW_NULL", "KW_NUMBER", 
  "KW_NUMERIC", "KW_OBJECT", "KW_OFF", "KW_ON", "KW_OR", "KW_ORDER", "KW_PARTITION", 
  "KW_PERCENT", "KW_PERIOD", "KW_PRECISION", "KW_PRESERVE", "KW_PRIMARY", 
  "KW_PROTECTION", "KW_RANGE_N", "KW_REAL", "KW_ROWS", "KW_SAMPLE", "KW_SYSUDTLIB", 
  "KW_SECOND", "KW_SET", "KW_SMALLINT", "KW_STATISTICS", "KW_STATS", "KW_STORAGE", 
  "KW_SUMMARY", "KW_TABLE", "KW_TEMPORARY", "KW_TIME", "KW_TIMESTAMP", "KW_TITLE", 
  "KW_TO", "KW_TRANSACTIONTIME", "KW_TRUE", "KW_UBJSON", "KW_UC", "KW_UESCAPE", 
  "KW_UNICODE", "KW_UNIQUE", "KW_UPPERCASE", "KW_USING", "KW_VALIDTIME", 
  "KW_VALUES", "KW_VARBYTE", "KW_VARCHAR", "KW_VARGRAPHIC", "KW_VARYING", 
  "KW_VOLATILE", "KW_WITH", "KW_YEAR", "KW_ZLIB", "KW_ZONE", "PIPE", "AMPERSAND", 
  "IDENTIFIER", "LEX_STRING", "UNSIGNED_INT", "INT", "FLOAT", "DIGIT", "LESS", 
  "GREATER", "EQUALS", "EXTEND_START", "LINE_EXTEND_START", "EXTEND_END", 
  "LINE_COMMENT", "C_LIKE_COMMENT", "EMPTY_COMMENT", "SIGN", "EXTEND_IDENTIFIER", 
  "EOL", "WS", "LENIENT_OTHER", "LENIENT_SUFFIX", "LENIENT_EXP_MARK", "LENIENT_EXP", 
  "LENIENT_STAR", "LW_AMP", "LW_BETWEEN", "LW_CHECK", "LW_CONSTRAINT", "LW_CURRENT", 
  "LW_DECOMPRESS", "LW_ERROR", "LW_FOREIGN", "LW_GENERATED", "LW_KEY", "LW_NONSEQUENCED", 
  "LW_OPTION", "LW_QUEUE", "LW_REFERENCES", "LW_ROW", "LW_SCHEMA", "LW_SEQUENCED", 
  "LW_EXISTS", "LW_IF", "LW_REPLACE"
};

dfa::Vocabulary TeradataLenientParser::_vocabulary(_literalNames, _symbolicNames);

std::vector<std::string> TeradataLenientParser::_tokenNames;

TeradataLenientParser::Initializer::Initializer() {
	for (size_t i = 0; i < _symbolicNames.size(); ++i) {
		std::string name = _vocabulary.getLiteralName(i);
		if (name.empty()) {
			name = _vocabulary.getSymbolicName(i);
		}

		if (name.empty()) {
			_tokenNames.push_back("<INVALID>");
		} else {
      _tokenNames.push_back(name);
    }
	}

  _serializedATN = {
    0x3, 0x608b, 0xa72a, 0x8133, 0xb9ed, 0x417c, 0x3be7, 0x7786, 0x5964, 
    0x3, 0xc8, 0x7b7, 0x4, 0x2, 0x9, 0x2, 0x4, 0x3, 0x9, 0x3, 0x4, 0x4, 
    0x9, 0x4, 0x4, 0x5, 0x9, 0x5, 0x4, 0x6, 0x9, 0x6, 0x4, 0x7, 0x9, 0x7, 
    0x4, 0x8, 0x9, 0x8, 0x4, 0x9, 0x9, 0x9, 0x4, 0xa, 0x9, 0xa, 0x4, 0xb, 
    0x9, 0xb, 0x4, 0xc, 0x9, 0xc, 0x4, 0xd, 0x9, 0xd, 0x4, 0xe, 0x9, 0xe, 
    0x4, 0xf, 0x9, 0xf, 0x4, 0x10, 0x9, 0x10, 0x4, 0x11, 0x9, 0x11, 0x4, 
    0x12, 0x9, 0x12, 0x4, 0x13, 0x9, 0x13, 0x4, 0x14, 0x9, 0x14, 0x4, 0x15, 
    0x9, 0x15, 0x4, 0x16, 0x9, 0x16, 0x4, 0x17, 0x9, 0x17, 0x4, 0x18, 0x9, 
    0x18, 0x4, 0x19, 0x9, 0x19, 0x4, 0x1a, 0x9, 0x1a, 0x4, 0x1b, 0x9, 0x1b, 
    0x4, 0x1c, 0x9, 0x1c, 0x4, 0x1d, 0x9, 0x1d, 0x4, 0x1e, 0x9, 0x1e, 0x4, 
    0x1f, 0x9, 0x1f, 0x4, 0x20, 0x9, 0x20, 0x4, 0x21, 0x9, 0x21, 0x4, 0x22, 
    0x9, 0x22, 0x4, 0x23, 0x9, 0x23, 0x4, 0x24, 0x9, 0x24, 0x4, 0x25, 0x9, 
    0x25, 0x4, 0x26, 0x9, 0x26, 0x4, 0x27, 0x9, 0x27, 0x4, 0x28, 0x9, 0x28, 
    0x4, 0x29, 0x9, 0x29, 0x4, 0x2a, 0x9, 0x2a, 0x4, 0x2b, 0x9, 0x2b, 0x4, 
    0x2c, 0x9, 0x2c, 0x4, 0x2d, 0x9, 0x2d, 0x4, 0x2e, 0x9, 0x2e, 0x4, 0x2f, 
    0x9, 0x2f, 0x4, 0x30, 0x9, 0x30, 0x4, 0x31, 0x9, 0x31, 0x4, 0x32, 0x9, 
    0x32, 0x4, 0x33, 0x9, 0x33, 0x4, 0x34, 0x9, 0x34, 0x4, 0x35, 0x9, 0x35, 
    0x4, 0x36, 0x9, 0x36, 0x4, 0x37, 0x9, 0x37, 0x4, 0x38, 0x9, 0x38, 0x4, 
    0x39, 0x9, 0x39, 0x4, 0x3a, 0x9, 0x3a, 0x4, 0x3b, 0x9, 0x3b, 0x4, 0x3c, 
    0x9, 0x3c, 0x4, 0x3d, 0x9, 0x3d, 0x4, 0x3e, 0x9, 0x3e, 0x4, 0x3f, 0x9, 
    0x3f, 0x4, 0x40, 0x9, 0x40, 0x4, 0x41, 0x9, 0x41, 0x4, 0x42, 0x9, 0x42, 
    0x4, 0x43, 0x9, 0x43, 0x4, 0x44, 0x9, 0x44, 0x4, 0x45, 0x9, 0x45, 0x4, 
    0x46, 0x9, 0x46, 0x4, 0x47, 0x9, 0x47, 0x4, 0x48, 0x9, 0x48, 0x4, 0x49, 
    0x9, 0x49, 0x4, 0x4a, 0x9, 0x4a, 0x4, 0x4b, 0x9, 0x4b, 0x4, 0x4c, 0x9, 
    0x4c, 0x4, 0x4d, 0x9, 0x4d, 0x4, 0x4e, 0x9, 0x4e, 0x4, 0x4f, 0x9, 0x4f, 
    0x4, 0x50, 0x9, 0x50, 0x4, 0x51, 0x9, 0x51, 0x4, 0x52, 0x9, 0x52, 0x4, 
    0x53, 0x9, 0x53, 0x4, 0x54, 0x9, 0x54, 0x4, 0x55, 0x9, 0x55, 0x4, 0x56, 
    0x9, 0x56, 0x4, 0x57, 0x9, 0x57, 0x4, 0x58, 0x9, 0x58, 0x4, 0x59, 0x9, 
    0x59, 0x4, 0x5a, 0x9, 0x5a, 0x4, 0x5b, 0x9, 0x5b, 0x4, 0x5c, 0x9, 0x5c, 
    0x4, 0x5d, 0x9, 0x5d, 0x4, 0x5e, 0x9, 0x5e, 0x4, 0x5f, 0x9, 0x5f, 0x4, 
    0x60, 0x9, 0x60, 0x4, 0x61, 0x9, 0x61, 0x4, 0x62, 0x9, 0x62, 0x4, 0x63, 
    0x9, 0x63, 0x4, 0x64, 0x9, 0x64, 0x4, 0x65, 0x9, 0x65, 0x4, 0x66, 0x9, 
    0x66, 0x4, 0x67, 0x9, 0x67, 0x4, 0x68, 0x9, 0x68, 0x4, 0x69, 0x9, 0x69, 
    0x4, 0x6a, 0x9, 0x6a, 0x4, 0x6b, 0x9, 0x6b, 0x4, 0x6c, 0x9, 0x6c, 0x4, 
    0x6d, 0x9, 0x6d, 0x4, 0x6e, 0x9, 0x6e, 0x4, 0x6f, 0x9, 0x6f, 0x4, 0x70, 
    0x9, 0x70, 0x4, 0x71, 0x9, 0x71, 0x4, 0x72, 0x9, 0x72, 0x4, 0x73, 0x9, 
    0x73, 0x4, 0x74, 0x9, 0x74, 0x4, 0x75, 0x9, 0x75, 0x4, 0x76, 0x9, 0x76, 
    0x4, 0x77, 0x9, 0x77, 0x4, 0x78, 0x9, 0x78, 0x4, 0x79, 0x9, 0x79, 0x4, 
    0x7a, 0x9, 0x7a, 0x4, 0x7b, 0x9, 0x7b, 0x4, 0x7c, 0x9, 0x7c, 0x4, 0x7d, 
    0x9, 0x7d, 0x4, 0x7e, 0x9, 0x7e, 0x4, 0x7f, 0x9, 0x7f, 0x4, 0x80, 0x9, 
    0x80, 0x4, 0x81, 0x9, 0x81, 0x4, 0x82, 0x9, 0x82, 0x4, 0x83, 0x9, 0x83, 
    0x4, 0x84, 0x9, 0x84, 0x4, 0x85, 0x9, 0x85, 0x4, 0x86, 0x9, 0x86, 0x4, 
    0x87, 0x9, 0x87, 0x4, 0x88, 0x9, 0x88, 0x4, 0x89, 0x9, 0x89, 0x4, 0x8a, 
    0x9, 0x8a, 0x4, 0x8b, 0x9, 0x8b, 0x4, 0x8c, 0x9, 0x8c, 0x4, 0x8d, 0x9, 
    0x8d, 0x4, 0x8e, 0x9, 0x8e, 0x4, 0x8f, 0x9, 0x8f, 0x4, 0x90, 0x9, 0x90, 
    0x4, 0x91, 0x9, 0x91, 0x4, 0x92, 0x9, 0x92, 0x4, 0x93, 0x9, 0x93, 0x4, 
    0x94, 0x9, 0x94, 0x4, 0x95, 0x9, 0x95, 0x4, 0x96, 0x9, 0x96, 0x4, 0x97, 
    0x9, 0x97, 0x4, 0x98, 0x9, 0x98, 0x4, 0x99, 0x9, 0x99, 0x4, 0x9a, 0x9, 
    0x9a, 0x4, 0x9b, 0x9, 0x9b, 0x4, 0x9c, 0x9, 0x9c, 0x4, 0x9d, 0x9, 0x9d, 
    0x4, 0x9e, 0x9, 0x9e, 0x4, 0x9f, 0x9, 0x9f, 0x4, 0xa0, 0x9, 0xa0, 0x4, 
    0xa1, 0x9, 0xa1, 0x4, 0xa2, 0x9, 0xa2, 0x4, 0xa3, 0x9, 0xa3, 0x4, 0xa4, 
    0x9, 0xa4, 0x4, 0xa5, 0x9, 0xa5, 0x4, 0xa6, 0x9, 0xa6, 0x4, 0xa7, 0x9, 
    0xa7, 0x4, 0xa8, 0x9, 0xa8, 0x4, 0xa9, 0x9, 0xa9, 0x4, 0xaa, 0x9, 0xaa, 
    0x4, 0xab, 0x9, 0xab, 0x4, 0xac, 0x9, 0xac, 0x4, 0xad, 0x9, 0xad, 0x4, 
    0xae, 0x9, 0xae, 0x4, 0xaf, 0x9, 0xaf, 0x4, 0xb0, 0x9, 0xb0, 0x4, 0xb1, 
    0x9, 0xb1, 0x4, 0xb2, 0x9, 0xb2, 0x4, 0xb3, 0x9, 0xb3, 0x4, 0xb4, 0x9, 
    0xb4, 0x4, 0xb5, 0x9, 0xb5, 0x4, 0xb6, 0x9, 0xb6, 0x4, 0xb7, 0x9, 0xb7, 
    0x4, 0xb8, 0x9, 0xb8, 0x4, 0xb9, 0x9, 0xb9, 0x4, 0xba, 0x9, 0xba, 0x4, 
    0xbb, 0x9, 0xbb, 0x4, 0xbc, 0x9, 0xbc, 0x4, 0xbd, 0x9, 0xbd, 0x4, 0xbe, 
    0x9, 0xbe, 0x3, 0x2, 0x7, 0x2, 0x17e, 0xa, 0x2, 0xc, 0x2, 0xe, 0x2, 
    0x181, 0xb, 0x2, 0x3, 0x2, 0x3, 0x2, 0x5, 0x2, 0x185, 0xa, 0x2, 0x3, 
    0x2, 0x7, 0x2, 0x188, 0xa, 0x2, 0xc, 0x2, 0xe, 0x2, 0x18b, 0xb, 0x2, 
    0x3, 0x2, 0x3, 0x2, 0x3, 0x3, 0x3, 0x3, 0x3, 0x4, 0x3, 0x4, 0x3, 0x5, 
    0x3, 0x5, 0x3, 0x6, 0x3, 0x6, 0x3, 0x7, 0x3, 0x7, 0x3, 0x8, 0x3, 0x8, 
    0x3, 0x9, 0x3, 0x9, 0x3, 0xa, 0x3, 0xa, 0x3, 0xb, 0x3, 0xb, 0x3, 0xc, 
    0x3, 0xc, 0x3, 0xd, 0x3, 0xd, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 
    0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x5, 0xe, 0x1ac, 0xa, 0xe, 0x3, 0xe, 0x3, 
    0xe, 0x5, 0xe, 0x1b0, 0xa, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 
    0x3, 0xe, 0x3, 0xe, 0x5, 0xe, 0x1b8, 0xa, 0xe, 0x3, 0xe, 0x3, 0xe, 0x5, 
    0xe, 0x1bc, 0xa, 0xe, 0x3, 0xe, 0x5, 0xe, 0x1bf, 0xa, 0xe, 0x3, 0xe, 
    0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x5, 0xe, 0x1c7, 0xa, 
    0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 
    0xe, 0x3, 0xe, 0x3, 0xe, 0x5, 0xe, 0x1d2, 0xa, 0xe, 0x3, 0xe, 0x3, 0xe, 
    0x3, 0xe, 0x3, 0xe, 0x5, 0xe, 0x1d8, 0xa, 0xe, 0x3, 0xf, 0x3, 0xf, 0x3, 
    0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 
    0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x5, 0xf, 0x1e8, 0xa, 0xf, 
    0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x3, 0xf, 0x5, 0xf, 0x1ee, 0xa, 0xf, 0x3, 
    0x10, 0x3, 0x10, 0x3, 0x10, 0x7, 0x10, 0x1f3, 0xa, 0x10, 0xc, 0x10, 
    0xe, 0x10, 0x1f6, 0xb, 0x10, 0x3, 0x10, 0x3, 0x10, 0x3, 0x11, 0x5, 0x11, 
    0x1fb, 0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0x1ff, 0xa, 0x11, 
    0x3, 0x11, 0x5, 0x11, 0x202, 0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 
    0x5, 0x11, 0x207, 0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0x20b, 
    0xa, 0x11, 0x3, 0x11, 0x5, 0x11, 0x20e, 0xa, 0x11, 0x3, 0x11, 0x5, 0x11, 
    0x211, 0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0x216, 
    0xa, 0x11, 0x3, 0x11, 0x7, 0x11, 0x219, 0xa, 0x11, 0xc, 0x11, 0xe, 0x11, 
    0x21c, 0xb, 0x11, 0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 
    0x222, 0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0x226, 0xa, 0x11, 
    0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0x22b, 0xa, 0x11, 0x3, 0x12, 
    0x3, 0x12, 0x3, 0x12, 0x3, 0x12, 0x3, 0x12, 0x3, 0x12, 0x5, 0x12, 0x233, 
    0xa, 0x12, 0x3, 0x13, 0x3, 0x13, 0x3, 0x13, 0x3, 0x13, 0x3, 0x13, 0x5, 
    0x13, 0x23a, 0xa, 0x13, 0x3, 0x14, 0x3, 0x14, 0x3, 0x15, 0x3, 0x15, 
    0x3, 0x16, 0x3, 0x16, 0x3, 0x16, 0x5, 0x16, 0x243, 0xa, 0x16, 0x6, 0x16, 
    0x245, 0xa, 0x16, 0xd, 0x16, 0xe, 0x16, 0x246, 0x3, 0x17, 0x6, 0x17, 
    0x24a, 0xa, 0x17, 0xd, 0x17, 0xe, 0x17, 0x24b, 0x3, 0x17, 0x3, 0x17, 
    0x6, 0x17, 0x250, 0xa, 0x17, 0xd, 0x17, 0xe, 0x17, 0x251, 0x3, 0x17, 
    0x3, 0x17, 0x7, 0x17, 0x256, 0xa, 0x17, 0xc, 0x17, 0xe, 0x17, 0x259, 
    0xb, 0x17, 0x3, 0x18, 0x3, 0x18, 0x3, 0x19, 0x3, 0x19, 0x3, 0x19, 0x3, 
    0x19, 0x7, 0x19, 0x261, 0xa, 0x19, 0xc, 0x19, 0xe, 0x19, 0x264, 0xb, 
    0x19, 0x3, 0x19, 0x5, 0x19, 0x267, 0xa, 0x19, 0x3, 0x19, 0x3, 0x19, 
    0x3, 0x1a, 0x3, 0x1a, 0x6, 0x1a, 0x26d, 0xa, 0x1a, 0xd, 0x1a, 0xe, 0x1a, 
    0x26e, 0x3, 0x1a, 0x3, 0x1a, 0x7, 0x1a, 0x273, 0xa, 0x1a, 0xc, 0x1a, 
    0xe, 0x1a, 0x276, 0xb, 0x1a, 0x3, 0x1a, 0x7, 0x1a, 0x279, 0xa, 0x1a, 
    0xc, 0x1a, 0xe, 0x1a, 0x27c, 0xb, 0x1a, 0x3, 0x1b, 0x3, 0x1b, 0x5, 0x1b, 
    0x280, 0xa, 0x1b, 0x3, 0x1c, 0x3, 0x1c, 0x5, 0x1c, 0x284, 0xa, 0x1c, 
    0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1e, 0x3, 0x1e, 0x3, 0x1f, 0x3, 0x1f, 0x3, 
    0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 
    0x3, 0x1f, 0x3, 0x1f, 0x5, 0x1f, 0x295, 0xa, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 
    0x3, 0x20, 0x3, 0x20, 0x7, 0x20, 0x29b, 0xa, 0x20, 0xc, 0x20, 0xe, 0x20, 
    0x29e, 0xb, 0x20, 0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 0x5, 0x21, 0x2a3, 
    0xa, 0x21, 0x3, 0x22, 0x3, 0x22, 0x3, 0x22, 0x3, 0x22, 0x3, 0x22, 0x3, 
    0x22, 0x3, 0x22, 0x3, 0x22, 0x3, 0x22, 0x3, 0x22, 0x3, 0x22, 0x5, 0x22, 
    0x2b0, 0xa, 0x22, 0x5, 0x22, 0x2b2, 0xa, 0x22, 0x3, 0x22, 0x3, 0x22, 
    0x3, 0x23, 0x3, 0x23, 0x3, 0x24, 0x3, 0x24, 0x3, 0x25, 0x3, 0x25, 0x3, 
    0x26, 0x3, 0x26, 0x3, 0x26, 0x3, 0x26, 0x3, 0x26, 0x3, 0x26, 0x3, 0x26, 
    0x3, 0x26, 0x5, 0x26, 0x2c4, 0xa, 0x26, 0x3, 0x27, 0x3, 0x27, 0x3, 0x28, 
    0x3, 0x28, 0x3, 0x29, 0x3, 0x29, 0x5, 0x29, 0x2cc, 0xa, 0x29, 0x3, 0x2a, 
    0x3, 0x2a, 0x3, 0x2a, 0x3, 0x2a, 0x5, 0x2a, 0x2d2, 0xa, 0x2a, 0x3, 0x2b, 
    0x3, 0x2b, 0x5, 0x2b, 0x2d6, 0xa, 0x2b, 0x3, 0x2c, 0x3, 0x2c, 0x3, 0x2c, 
    0x3, 0x2c, 0x5, 0x2c, 0x2dc, 0xa, 0x2c, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 
    0x3, 0x2e, 0x3, 0x2e, 0x3, 0x2f, 0x3, 0x2f, 0x3, 0x2f, 0x5, 0x2f, 0x2e6, 
    0xa, 0x2f, 0x3, 0x2f, 0x3, 0x2f, 0x3, 0x30, 0x3, 0x30, 0x3, 0x31, 0x3, 
    0x31, 0x3, 0x31, 0x3, 0x32, 0x3, 0x32, 0x3, 0x32, 0x3, 0x33, 0x3, 0x33, 
    0x3, 0x33, 0x3, 0x34, 0x3, 0x34, 0x5, 0x34, 0x2f7, 0xa, 0x34, 0x3, 0x34, 
    0x7, 0x34, 0x2fa, 0xa, 0x34, 0xc, 0x34, 0xe, 0x34, 0x2fd, 0xb, 0x34, 
    0x3, 0x34, 0x3, 0x34, 0x7, 0x34, 0x301, 0xa, 0x34, 0xc, 0x34, 0xe, 0x34, 
    0x304, 0xb, 0x34, 0x5, 0x34, 0x306, 0xa, 0x34, 0x3, 0x35, 0x3, 0x35, 
    0x3, 0x35, 0x3, 0x35, 0x3, 0x35, 0x3, 0x35, 0x3, 0x35, 0x5, 0x35, 0x30f, 
    0xa, 0x35, 0x3, 0x36, 0x3, 0x36, 0x5, 0x36, 0x313, 0xa, 0x36, 0x3, 0x37, 
    0x3, 0x37, 0x3, 0x37, 0x5, 0x37, 0x318, 0xa, 0x37, 0x3, 0x38, 0x3, 0x38, 
    0x3, 0x39, 0x3, 0x39, 0x3, 0x39, 0x3, 0x39, 0x3, 0x3a, 0x3, 0x3a, 0x3, 
    0x3a, 0x3, 0x3a, 0x3, 0x3b, 0x3, 0x3b, 0x3, 0x3b, 0x3, 0x3b, 0x3, 0x3c, 
    0x3, 0x3c, 0x3, 0x3c, 0x3, 0x3c, 0x3, 0x3c, 0x3, 0x3c, 0x3, 0x3d, 0x3, 
    0x3d, 0x3, 0x3d, 0x3, 0x3d, 0x3, 0x3d, 0x3, 0x3d, 0x3, 0x3e, 0x3, 0x3e, 
    0x5, 0x3e, 0x336, 0xa, 0x3e, 0x3, 0x3f, 0x3, 0x3f, 0x5, 0x3f, 0x33a, 
    0xa, 0x3f, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x7, 
    0x40, 0x341, 0xa, 0x40, 0xc, 0x40, 0xe, 0x40, 0x344, 0xb, 0x40, 0x3, 
    0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x7, 0x40, 
    0x34c, 0xa, 0x40, 0xc, 0x40, 0xe, 0x40, 0x34f, 0xb, 0x40, 0x3, 0x40, 
    0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 
    0x40, 0x5, 0x40, 0x359, 0xa, 0x40, 0x3, 0x41, 0x3, 0x41, 0x3, 0x41, 
    0x7, 0x41, 0x35e, 0xa, 0x41, 0xc, 0x41, 0xe, 0x41, 0x361, 0xb, 0x41, 
    0x3, 0x41, 0x3, 0x41, 0x5, 0x41, 0x365, 0xa, 0x41, 0x3, 0x41, 0x3, 0x41, 
    0x7, 0x41, 0x369, 0xa, 0x41, 0xc, 0x41, 0xe, 0x41, 0x36c, 0xb, 0x41, 
    0x5, 0x41, 0x36e, 0xa, 0x41, 0x3, 0x42, 0x3, 0x42, 0x5, 0x42, 0x372, 
    0xa, 0x42, 0x3, 0x42, 0x5, 0x42, 0x375, 0xa, 0x42, 0x3, 0x43, 0x3, 0x43, 
    0x5, 0x43, 0x379, 0xa, 0x43, 0x3, 0x44, 0x3, 0x44, 0x5, 0x44, 0x37d, 
    0xa, 0x44, 0x3, 0x45, 0x3, 0x45, 0x5, 0x45, 0x381, 0xa, 0x45, 0x3, 0x46, 
    0x3, 0x46, 0x5, 0x46, 0x385, 0xa, 0x46, 0x3, 0x47, 0x3, 0x47, 0x5, 0x47, 
    0x389, 0xa, 0x47, 0x3, 0x48, 0x7, 0x48, 0x38c, 0xa, 0x48, 0xc, 0x48, 
    0xe, 0x48, 0x38f, 0xb, 0x48, 0x3, 0x48, 0x5, 0x48, 0x392, 0xa, 0x48, 
    0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x5, 0x49, 0x399, 
    0xa, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x5, 
    0x49, 0x3a0, 0xa, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 
    0x3, 0x49, 0x5, 0x49, 0x3a7, 0xa, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 
    0x5, 0x49, 0x3ac, 0xa, 0x49, 0x3, 0x49, 0x3, 0x49, 0x5, 0x49, 0x3b0, 
    0xa, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x6, 0x49, 0x3b5, 0xa, 0x49, 
    0xd, 0x49, 0xe, 0x49, 0x3b6, 0x3, 0x49, 0x3, 0x49, 0x7, 0x49, 0x3bb, 
    0xa, 0x49, 0xc, 0x49, 0xe, 0x49, 0x3be, 0xb, 0x49, 0x3, 0x49, 0x3, 0x49, 
    0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 
    0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 
    0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x5, 0x49, 0x3d2, 0xa, 0x49, 0x5, 0x49, 
    0x3d4, 0xa, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 0x3, 0x49, 
    0x5, 0x49, 0x3db, 0xa, 0x49, 0x5, 0x49, 0x3dd, 0xa, 0x49, 0x3, 0x4a, 
    0x3, 0x4a, 0x3, 0x4b, 0x3, 0x4b, 0x3, 0x4b, 0x3, 0x4b, 0x3, 0x4b, 0x3, 
    0x4b, 0x5, 0x4b, 0x3e7, 0xa, 0x4b, 0x3, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 
    0x7, 0x4c, 0x3ec, 0xa, 0x4c, 0xc, 0x4c, 0xe, 0x4c, 0x3ef, 0xb, 0x4c, 
    0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x3f3, 0xa, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 
    0x3, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x3fa, 0xa, 0x4c, 0x3, 0x4c, 
    0x5, 0x4c, 0x3fd, 0xa, 0x4c, 0x5, 0x4c, 0x3ff, 0xa, 0x4c, 0x3, 0x4d, 
    0x3, 0x4d, 0x3, 0x4d, 0x5, 0x4d, 0x404, 0xa, 0x4d, 0x3, 0x4d, 0x5, 0x4d, 
    0x407, 0xa, 0x4d, 0x3, 0x4e, 0x3, 0x4e, 0x3, 0x4f, 0x3, 0x4f, 0x3, 0x50, 
    0x3, 0x50, 0x3, 0x51, 0x3, 0x51, 0x3, 0x52, 0x3, 0x52, 0x3, 0x52, 0x3, 
    0x52, 0x3, 0x53, 0x3, 0x53, 0x3, 0x54, 0x3, 0x54, 0x3, 0x54, 0x3, 0x54, 
    0x3, 0x54, 0x3, 0x54, 0x3, 0x54, 0x3, 0x54, 0x7, 0x54, 0x41f, 0xa, 0x54, 
    0xc, 0x54, 0xe, 0x54, 0x422, 0xb, 0x54, 0x3, 0x54, 0x3, 0x54, 0x3, 0x54, 
    0x5, 0x54, 0x427, 0xa, 0x54, 0x3, 0x54, 0x5, 0x54, 0x42a, 0xa, 0x54, 
    0x5, 0x54, 0x42c, 0xa, 0x54, 0x3, 0x55, 0x3, 0x55, 0x3, 0x55, 0x6, 0x55, 
    0x431, 0xa, 0x55, 0xd, 0x55, 0xe, 0x55, 0x432, 0x3, 0x55, 0x3, 0x55, 
    0x7, 0x55, 0x437, 0xa, 0x55, 0xc, 0x55, 0xe, 0x55, 0x43a, 0xb, 0x55, 
    0x3, 0x55, 0x3, 0x55, 0x6, 0x55, 0x43e, 0xa, 0x55, 0xd, 0x55, 0xe, 0x55, 
    0x43f, 0x3, 0x55, 0x3, 0x55, 0x6, 0x55, 0x444, 0xa, 0x55, 0xd, 0x55, 
    0xe, 0x55, 0x445, 0x5, 0x55, 0x448, 0xa, 0x55, 0x3, 0x56, 0x3, 0x56, 
    0x3, 0x56, 0x3, 0x56, 0x3, 0x56, 0x3, 0x56, 0x3, 0x56, 0x3, 0x56, 0x5, 
    0x56, 0x452, 0xa, 0x56, 0x3, 0x57, 0x3, 0x57, 0x3, 0x58, 0x3, 0x58, 
    0x3, 0x58, 0x3, 0x58, 0x3, 0x58, 0x3, 0x58, 0x5, 0x58, 0x45c, 0xa, 0x58, 
    0x3, 0x58, 0x3, 0x58, 0x3, 0x58, 0x3, 0x58, 0x3, 0x58, 0x3, 0x58, 0x7, 
    0x58, 0x464, 0xa, 0x58, 0xc, 0x58, 0xe, 0x58, 0x467, 0xb, 0x58, 0x3, 
    0x58, 0x3, 0x58, 0x3, 0x58, 0x5, 0x58, 0x46c, 0xa, 0x58, 0x3, 0x58, 
    0x5, 0x58, 0x46f, 0xa, 0x58, 0x5, 0x58, 0x471, 0xa, 0x58, 0x3, 0x59, 
    0x3, 0x59, 0x5, 0x59, 0x475, 0xa, 0x59, 0x3, 0x59, 0x5, 0x59, 0x478, 
    0xa, 0x59, 0x3, 0x59, 0x3, 0x59, 0x5, 0x59, 0x47c, 0xa, 0x59, 0x5, 0x59, 
    0x47e, 0xa, 0x59, 0x3, 0x5a, 0x3, 0x5a, 0x3, 0x5a, 0x3, 0x5a, 0x5, 0x5a, 
    0x484, 0xa, 0x5a, 0x3, 0x5b, 0x3, 0x5b, 0x3, 0x5c, 0x5, 0x5c, 0x489, 
    0xa, 0x5c, 0x3, 0x5c, 0x3, 0x5c, 0x5, 0x5c, 0x48d, 0xa, 0x5c, 0x7, 0x5c, 
    0x48f, 0xa, 0x5c, 0xc, 0x5c, 0xe, 0x5c, 0x492, 0xb, 0x5c, 0x3, 0x5d, 
    0x3, 0x5d, 0x3, 0x5e, 0x3, 0x5e, 0x5, 0x5e, 0x498, 0xa, 0x5e, 0x3, 0x5e, 
    0x3, 0x5e, 0x3, 0x5e, 0x3, 0x5e, 0x5, 0x5e, 0x49e, 0xa, 0x5e, 0x3, 0x5e, 
    0x5, 0x5e, 0x4a1, 0xa, 0x5e, 0x5, 0x5e, 0x4a3, 0xa, 0x5e, 0x3, 0x5f, 
    0x3, 0x5f, 0x5, 0x5f, 0x4a7, 0xa, 0x5f, 0x3, 0x5f, 0x3, 0x5f, 0x5, 0x5f, 
    0x4ab, 0xa, 0x5f, 0x5, 0x5f, 0x4ad, 0xa, 0x5f, 0x3, 0x60, 0x3, 0x60, 
    0x3, 0x60, 0x3, 0x60, 0x3, 0x60, 0x3, 0x60, 0x3, 0x60, 0x3, 0x60, 0x3, 
    0x60, 0x3, 0x60, 0x5, 0x60, 0x4b9, 0xa, 0x60, 0x3, 0x61, 0x3, 0x61, 
    0x3, 0x62, 0x3, 0x62, 0x3, 0x63, 0x5, 0x63, 0x4c0, 0xa, 0x63, 0x3, 0x63, 
    0x3, 0x63, 0x5, 0x63, 0x4c4, 0xa, 0x63, 0x3, 0x63, 0x5, 0x63, 0x4c7, 
    0xa, 0x63, 0x3, 0x63, 0x5, 0x63, 0x4ca, 0xa, 0x63, 0x3, 0x63, 0x3, 0x63, 
    0x5, 0x63, 0x4ce, 0xa, 0x63, 0x3, 0x64, 0x3, 0x64, 0x3, 0x65, 0x3, 0x65, 
    0x3, 0x65, 0x3, 0x65, 0x7, 0x65, 0x4d6, 0xa, 0x65, 0xc, 0x65, 0xe, 0x65, 
    0x4d9, 0xb, 0x65, 0x3, 0x65, 0x3, 0x65, 0x3, 0x66, 0x3, 0x66, 0x3, 0x67, 
    0x3, 0x67, 0x7, 0x67, 0x4e1, 0xa, 0x67, 0xc, 0x67, 0xe, 0x67, 0x4e4, 
    0xb, 0x67, 0x3, 0x67, 0x3, 0x67, 0x3, 0x67, 0x7, 0x67, 0x4e9, 0xa, 0x67, 
    0xc, 0x67, 0xe, 0x67, 0x4ec, 0xb, 0x67, 0x5, 0x67, 0x4ee, 0xa, 0x67, 
    0x5, 0x67, 0x4f0, 0xa, 0x67, 0x3, 0x68, 0x3, 0x68, 0x5, 0x68, 0x4f4, 
    0xa, 0x68, 0x3, 0x69, 0x3, 0x69, 0x5, 0x69, 0x4f8, 0xa, 0x69, 0x3, 0x6a, 
    0x3, 0x6a, 0x3, 0x6a, 0x3, 0x6a, 0x3, 0x6b, 0x6, 0x6b, 0x4ff, 0xa, 0x6b, 
    0xd, 0x6b, 0xe, 0x6b, 0x500, 0x3, 0x6b, 0x7, 0x6b, 0x504, 0xa, 0x6b, 
    0xc, 0x6b, 0xe, 0x6b, 0x507, 0xb, 0x6b, 0x3, 0x6b, 0x7, 0x6b, 0x50a, 
    0xa, 0x6b, 0xc, 0x6b, 0xe, 0x6b, 0x50d, 0xb, 0x6b, 0x3, 0x6b, 0x6, 0x6b, 
    0x510, 0xa, 0x6b, 0xd, 0x6b, 0xe, 0x6b, 0x511, 0x3, 0x6b, 0x7, 0x6b, 
    0x515, 0xa, 0x6b, 0xc, 0x6b, 0xe, 0x6b, 0x518, 0xb, 0x6b, 0x3, 0x6b, 
    0x6, 0x6b, 0x51b, 0xa, 0x6b, 0xd, 0x6b, 0xe, 0x6b, 0x51c, 0x5, 0x6b, 
    0x51f, 0xa, 0x6b, 0x3, 0x6c, 0x7, 0x6c, 0x522, 0xa, 0x6c, 0xc, 0x6c, 
    0xe, 0x6c, 0x525, 0xb, 0x6c, 0x3, 0x6c, 0x3, 0x6c, 0x7, 0x6c, 0x529, 
    0xa, 0x6c, 0xc, 0x6c, 0xe, 0x6c, 0x52c, 0xb, 0x6c, 0x3, 0x6d, 0x3, 0x6d, 
    0x5, 0x6d, 0x530, 0xa, 0x6d, 0x3, 0x6e, 0x3, 0x6e, 0x3, 0x6e, 0x3, 0x6e, 
    0x5, 0x6e, 0x536, 0xa, 0x6e, 0x3, 0x6f, 0x3, 0x6f, 0x3, 0x6f, 0x3, 0x6f, 
    0x3, 0x6f, 0x3, 0x6f, 0x3, 0x6f, 0x3, 0x70, 0x3, 0x70, 0x3, 0x70, 0x3, 
    0x70, 0x3, 0x70, 0x3, 0x70, 0x3, 0x70, 0x3, 0x71, 0x3, 0x71, 0x3, 0x71, 
    0x3, 0x71, 0x3, 0x71, 0x3, 0x71, 0x3, 0x71, 0x3, 0x71, 0x3, 0x71, 0x3, 
    0x71, 0x5, 0x71, 0x550, 0xa, 0x71, 0x3, 0x72, 0x3, 0x72, 0x3, 0x72, 
    0x3, 0x72, 0x3, 0x72, 0x5, 0x72, 0x557, 0xa, 0x72, 0x3, 0x72, 0x5, 0x72, 
    0x55a, 0xa, 0x72, 0x6, 0x72, 0x55c, 0xa, 0x72, 0xd, 0x72, 0xe, 0x72, 
    0x55d, 0x3, 0x73, 0x3, 0x73, 0x3, 0x73, 0x3, 0x73, 0x3, 0x73, 0x3, 0x73, 
    0x3, 0x73, 0x3, 0x74, 0x3, 0x74, 0x3, 0x74, 0x3, 0x74, 0x3, 0x74, 0x3, 
    0x74, 0x3, 0x74, 0x3, 0x75, 0x3, 0x75, 0x3, 0x75, 0x3, 0x75, 0x3, 0x75, 
    0x3, 0x75, 0x3, 0x75, 0x3, 0x75, 0x3, 0x75, 0x3, 0x75, 0x5, 0x75, 0x578, 
    0xa, 0x75, 0x3, 0x76, 0x3, 0x76, 0x3, 0x77, 0x3, 0x77, 0x3, 0x77, 0x3, 
    0x78, 0x3, 0x78, 0x5, 0x78, 0x581, 0xa, 0x78, 0x3, 0x78, 0x3, 0x78, 
    0x5, 0x78, 0x585, 0xa, 0x78, 0x3, 0x78, 0x3, 0x78, 0x3, 0x78, 0x7, 0x78, 
    0x58a, 0xa, 0x78, 0xc, 0x78, 0xe, 0x78, 0x58d, 0xb, 0x78, 0x3, 0x78, 
    0x5, 0x78, 0x590, 0xa, 0x78, 0x3, 0x78, 0x3, 0x78, 0x3, 0x78, 0x7, 0x78, 
    0x595, 0xa, 0x78, 0xc, 0x78, 0xe, 0x78, 0x598, 0xb, 0x78, 0x3, 0x78, 
    0x3, 0x78, 0x3, 0x78, 0x3, 0x79, 0x3, 0x79, 0x3, 0x79, 0x3, 0x79, 0x3, 
    0x7a, 0x3, 0x7a, 0x3, 0x7a, 0x3, 0x7b, 0x3, 0x7b, 0x3, 0x7b, 0x3, 0x7b, 
    0x3, 0x7b, 0x3, 0x7b, 0x3, 0x7b, 0x3, 0x7b, 0x5, 0x7b, 0x5ac, 0xa, 0x7b, 
    0x5, 0x7b, 0x5ae, 0xa, 0x7b, 0x3, 0x7c, 0x3, 0x7c, 0x6, 0x7c, 0x5b2, 
    0xa, 0x7c, 0xd, 0x7c, 0xe, 0x7c, 0x5b3, 0x3, 0x7c, 0x3, 0x7c, 0x3, 0x7c, 
    0x3, 0x7c, 0x3, 0x7c, 0x5, 0x7c, 0x5bb, 0xa, 0x7c, 0x5, 0x7c, 0x5bd, 
    0xa, 0x7c, 0x3, 0x7d, 0x3, 0x7d, 0x3, 0x7d, 0x3, 0x7d, 0x3, 0x7e, 0x3, 
    0x7e, 0x5, 0x7e, 0x5c5, 0xa, 0x7e, 0x3, 0x7f, 0x3, 0x7f, 0x3, 0x7f, 
    0x3, 0x7f, 0x3, 0x7f, 0x3, 0x7f, 0x5, 0x7f, 0x5cd, 0xa, 0x7f, 0x3, 0x80, 
    0x3, 0x80, 0x5, 0x80, 0x5d1, 0xa, 0x80, 0x3, 0x81, 0x3, 0x81, 0x3, 0x82, 
    0x3, 0x82, 0x3, 0x82, 0x3, 0x83, 0x3, 0x83, 0x3, 0x84, 0x3, 0x84, 0x3, 
    0x84, 0x3, 0x84, 0x3, 0x84, 0x5, 0x84, 0x5df, 0xa, 0x84, 0x3, 0x85, 
    0x3, 0x85, 0x3, 0x85, 0x3, 0x85, 0x7, 0x85, 0x5e5, 0xa, 0x85, 0xc, 0x85, 
    0xe, 0x85, 0x5e8, 0xb, 0x85, 0x3, 0x86, 0x3, 0x86, 0x3, 0x86, 0x3, 0x86, 
    0x3, 0x86, 0x3, 0x86, 0x3, 0x86, 0x3, 0x86, 0x5, 0x86, 0x5f2, 0xa, 0x86, 
    0x3, 0x87, 0x3, 0x87, 0x3, 0x87, 0x3, 0x87, 0x5, 0x87, 0x5f8, 0xa, 0x87, 
    0x3, 0x87, 0x3, 0x87, 0x5, 0x87, 0x5fc, 0xa, 0x87, 0x3, 0x88, 0x3, 0x88, 
    0x3, 0x88, 0x3, 0x88, 0x3, 0x88, 0x3, 0x88, 0x3, 0x88, 0x5, 0x88, 0x605, 
    0xa, 0x88, 0x3, 0x88, 0x3, 0x88, 0x3, 0x88, 0x3, 0x88, 0x5, 0x88, 0x60b, 
    0xa, 0x88, 0x3, 0x89, 0x3, 0x89, 0x5, 0x89, 0x60f, 0xa, 0x89, 0x3, 0x89, 
    0x5, 0x89, 0x612, 0xa, 0x89, 0x3, 0x89, 0x3, 0x89, 0x3, 0x89, 0x3, 0x89, 
    0x5, 0x89, 0x618, 0xa, 0x89, 0x3, 0x8a, 0x3, 0x8a, 0x3, 0x8a, 0x5, 0x8a, 
    0x61d, 0xa, 0x8a, 0x3, 0x8a, 0x3, 0x8a, 0x3, 0x8a, 0x5, 0x8a, 0x622, 
    0xa, 0x8a, 0x5, 0x8a, 0x624, 0xa, 0x8a, 0x3, 0x8b, 0x3, 0x8b, 0x3, 0x8b, 
    0x6, 0x8b, 0x629, 0xa, 0x8b, 0xd, 0x8b, 0xe, 0x8b, 0x62a, 0x3, 0x8b, 
    0x3, 0x8b, 0x3, 0x8c, 0x6, 0x8c, 0x630, 0xa, 0x8c, 0xd, 0x8c, 0xe, 0x8c, 
    0x631, 0x3, 0x8d, 0x3, 0x8d, 0x3, 0x8d, 0x5, 0x8d, 0x637, 0xa, 0x8d, 
    0x3, 0x8d, 0x3, 0x8d, 0x7, 0x8d, 0x63b, 0xa, 0x8d, 0xc, 0x8d, 0xe, 0x8d, 
    0x63e, 0xb, 0x8d, 0x3, 0x8d, 0x3, 0x8d, 0x3, 0x8e, 0x3, 0x8e, 0x5, 0x8e, 
    0x644, 0xa, 0x8e, 0x3, 0x8f, 0x3, 0x8f, 0x5, 0x8f, 0x648, 0xa, 0x8f, 
    0x3, 0x90, 0x3, 0x90, 0x3, 0x90, 0x3, 0x90, 0x3, 0x91, 0x3, 0x91, 0x3, 
    0x91, 0x3, 0x91, 0x3, 0x91, 0x3, 0x91, 0x3, 0x91, 0x3, 0x91, 0x3, 0x91, 
    0x3, 0x91, 0x3, 0x91, 0x5, 0x91, 0x659, 0xa, 0x91, 0x3, 0x92, 0x3, 0x92, 
    0x3, 0x93, 0x3, 0x93, 0x3, 0x94, 0x7, 0x94, 0x660, 0xa, 0x94, 0xc, 0x94, 
    0xe, 0x94, 0x663, 0xb, 0x94, 0x3, 0x95, 0x3, 0x95, 0x3, 0x95, 0x3, 0x95, 
    0x3, 0x96, 0x3, 0x96, 0x5, 0x96, 0x66b, 0xa, 0x96, 0x3, 0x97, 0x3, 0x97, 
    0x3, 0x97, 0x3, 0x98, 0x3, 0x98, 0x3, 0x99, 0x5, 0x99, 0x673, 0xa, 0x99, 
    0x3, 0x99, 0x3, 0x99, 0x3, 0x9a, 0x3, 0x9a, 0x3, 0x9a, 0x3, 0x9a, 0x3, 
    0x9a, 0x3, 0x9a, 0x3, 0x9a, 0x3, 0x9a, 0x5, 0x9a, 0x67f, 0xa, 0x9a, 
    0x3, 0x9b, 0x3, 0x9b, 0x3, 0x9b, 0x3, 0x9b, 0x5, 0x9b, 0x685, 0xa, 0x9b, 
    0x5, 0x9b, 0x687, 0xa, 0x9b, 0x3, 0x9c, 0x3, 0x9c, 0x3, 0x9c, 0x3, 0x9c, 
    0x3, 0x9c, 0x3, 0x9c, 0x3, 0x9c, 0x3, 0x9c, 0x5, 0x9c, 0x691, 0xa, 0x9c, 
    0x3, 0x9d, 0x3, 0x9d, 0x3, 0x9d, 0x3, 0x9e, 0x3, 0x9e, 0x3, 0x9e, 0x3, 
    0x9f, 0x3, 0x9f, 0x3, 0x9f, 0x3, 0x9f, 0x3, 0x9f, 0x3, 0x9f, 0x5, 0x9f, 
    0x69f, 0xa, 0x9f, 0x3, 0x9f, 0x3, 0x9f, 0x3, 0xa0, 0x3, 0xa0, 0x3, 0xa0, 
    0x3, 0xa0, 0x3, 0xa1, 0x3, 0xa1, 0x3, 0xa2, 0x3, 0xa2, 0x3, 0xa3, 0x3, 
    0xa3, 0x3, 0xa3, 0x3, 0xa3, 0x5, 0xa3, 0x6af, 0xa, 0xa3, 0x3, 0xa4, 
    0x3, 0xa4, 0x5, 0xa4, 0x6b3, 0xa, 0xa4, 0x3, 0xa4, 0x3, 0xa4, 0x5, 0xa4, 
    0x6b7, 0xa, 0xa4, 0x3, 0xa4, 0x5, 0xa4, 0x6ba, 0xa, 0xa4, 0x3, 0xa5, 
    0x3, 0xa5, 0x3, 0xa5, 0x3, 0xa5, 0x3, 0xa6, 0x3, 0xa6, 0x3, 0xa6, 0x3, 
    0xa6, 0x3, 0xa6, 0x3, 0xa6, 0x3, 0xa6, 0x3, 0xa6, 0x5, 0xa6, 0x6c8, 
    0xa, 0xa6, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 
    0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 
    0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x3, 0xa7, 0x5, 
    0xa7, 0x6dc, 0xa, 0xa7, 0x3, 0xa8, 0x3, 0xa8, 0x3, 0xa9, 0x3, 0xa9, 
    0x3, 0xa9, 0x3, 0xa9, 0x3, 0xa9, 0x5, 0xa9, 0x6e5, 0xa, 0xa9, 0x3, 0xa9, 
    0x5, 0xa9, 0x6e8, 0xa, 0xa9, 0x3, 0xa9, 0x3, 0xa9, 0x3, 0xa9, 0x3, 0xa9, 
    0x3, 0xa9, 0x3, 0xa9, 0x5, 0xa9, 0x6f0, 0xa, 0xa9, 0x3, 0xaa, 0x3, 0xaa, 
    0x3, 0xaa, 0x3, 0xaa, 0x3, 0xab, 0x3, 0xab, 0x3, 0xac, 0x3, 0xac, 0x5, 
    0xac, 0x6fa, 0xa, 0xac, 0x3, 0xad, 0x3, 0xad, 0x3, 0xad, 0x3, 0xad, 
    0x5, 0xad, 0x700, 0xa, 0xad, 0x3, 0xad, 0x5, 0xad, 0x703, 0xa, 0xad, 
    0x3, 0xae, 0x3, 0xae, 0x3, 0xae, 0x3, 0xae, 0x5, 0xae, 0x709, 0xa, 0xae, 
    0x3, 0xae, 0x5, 0xae, 0x70c, 0xa, 0xae, 0x3, 0xaf, 0x3, 0xaf, 0x5, 0xaf, 
    0x710, 0xa, 0xaf, 0x3, 0xb0, 0x3, 0xb0, 0x3, 0xb1, 0x3, 0xb1, 0x5, 0xb1, 
    0x716, 0xa, 0xb1, 0x3, 0xb1, 0x3, 0xb1, 0x3, 0xb1, 0x5, 0xb1, 0x71b, 
    0xa, 0xb1, 0x3, 0xb2, 0x3, 0xb2, 0x5, 0xb2, 0x71f, 0xa, 0xb2, 0x3, 0xb2, 
    0x3, 0xb2, 0x3, 0xb2, 0x5, 0xb2, 0x724, 0xa, 0xb2, 0x3, 0xb3, 0x3, 0xb3, 
    0x3, 0xb3, 0x5, 0xb3, 0x729, 0xa, 0xb3, 0x3, 0xb3, 0x3, 0xb3, 0x5, 0xb3, 
    0x72d, 0xa, 0xb3, 0x3, 0xb3, 0x3, 0xb3, 0x5, 0xb3, 0x731, 0xa, 0xb3, 
    0x3, 0xb3, 0x3, 0xb3, 0x5, 0xb3, 0x735, 0xa, 0xb3, 0x3, 0xb3, 0x3, 0xb3, 
    0x5, 0xb3, 0x739, 0xa, 0xb3, 0x3, 0xb3, 0x3, 0xb3, 0x5, 0xb3, 0x73d, 
    0xa, 0xb3, 0x3, 0xb3, 0x3, 0xb3, 0x5, 0xb3, 0x741, 0xa, 0xb3, 0x3, 0xb3, 
    0x3, 0xb3, 0x5, 0xb3, 0x745, 0xa, 0xb3, 0x3, 0xb3, 0x3, 0xb3, 0x5, 0xb3, 
    0x749, 0xa, 0xb3, 0x3, 0xb3, 0x3, 0xb3, 0x5, 0xb3, 0x74d, 0xa, 0xb3, 
    0x5, 0xb3, 0x74f, 0xa, 0xb3, 0x3, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 
    0x3, 0xb4, 0x5, 0xb4, 0x756, 0xa, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 
    0x5, 0xb4, 0x75b, 0xa, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 0x5, 0xb4, 0x75f, 
    0xa, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 0x5, 0xb4, 0x764, 0xa, 0xb4, 
    0x5, 0xb4, 0x766, 0xa, 0xb4, 0x3, 0xb4, 0x3, 0xb4, 0x3, 0xb5, 0x3, 0xb5, 
    0x3, 0xb5, 0x6, 0xb5, 0x76d, 0xa, 0xb5, 0xd, 0xb5, 0xe, 0xb5, 0x76e, 
    0x3, 0xb6, 0x3, 0xb6, 0x5, 0xb6, 0x773, 0xa, 0xb6, 0x3, 0xb7, 0x5, 0xb7, 
    0x776, 0xa, 0xb7, 0x3, 0xb7, 0x3, 0xb7, 0x3, 0xb7, 0x5, 0xb7, 0x77b, 
    0xa, 0xb7, 0x3, 0xb7, 0x3, 0xb7, 0x5, 0xb7, 0x77f, 0xa, 0xb7, 0x3, 0xb8, 
    0x3, 0xb8, 0x3, 0xb9, 0x5, 0xb9, 0x784, 0xa, 0xb9, 0x3, 0xb9, 0x3, 0xb9, 
    0x5, 0xb9, 0x788, 0xa, 0xb9, 0x3, 0xb9, 0x3, 0xb9, 0x5, 0xb9, 0x78c, 
    0xa, 0xb9, 0x3, 0xba, 0x3, 0xba, 0x3, 0xba, 0x3, 0xba, 0x3, 0xba, 0x3, 
    0xbb, 0x3, 0xbb, 0x3, 0xbb, 0x5, 0xbb, 0x796, 0xa, 0xbb, 0x3, 0xbb, 
    0x3, 0xbb, 0x5, 0xbb, 0x79a, 0xa, 0xbb, 0x3, 0xbc, 0x3, 0xbc, 0x3, 0xbc, 
    0x3, 0xbc, 0x7, 0xbc, 0x7a0, 0xa, 0xbc, 0xc, 0xbc, 0xe, 0xbc, 0x7a3, 
    0xb, 0xbc, 0x3, 0xbc, 0x3, 0xbc, 0x3, 0xbd, 0x3, 0xbd, 0x3, 0xbd, 0x3, 
    0xbd, 0x7, 0xbd, 0x7ab, 0xa, 0xbd, 0xc, 0xbd, 0xe, 0xbd, 0x7ae, 0xb, 
    0xbd, 0x3, 0xbd, 0x3, 0xbd, 0x3, 0xbe, 0x3, 0xbe, 0x3, 0xbe, 0x3, 0xbe, 
    0x3, 0xbe, 0x3, 0xbe, 0x2, 0x2, 0xbf, 0x2, 0x4, 0x6, 0x8, 0xa, 0xc, 
    0xe, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1a, 0x1c, 0x1e, 0x20, 0x22, 0x24, 
    0x26, 0x28, 0x2a, 0x2c, 0x2e, 0x30, 0x32, 0x34, 0x36, 0x38, 0x3a, 0x3c, 
    0x3e, 0x40, 0x42, 0x44, 0x46, 0x48, 0x4a, 0x4c, 0x4e, 0x50, 0x52, 0x54, 
    0x56, 0x58, 0x5a, 0x5c, 0x5e, 0x60, 0x62, 0x64, 0x66, 0x68, 0x6a, 0x6c, 
    0x6e, 0x70, 0x72, 0x74, 0x76, 0x78, 0x7a, 0x7c, 0x7e, 0x80, 0x82, 0x84, 
    0x86, 0x88, 0x8a, 0x8c, 0x8e, 0x90, 0x92, 0x94, 0x96, 0x98, 0x9a, 0x9c, 
    0x9e, 0xa0, 0xa2, 0xa4, 0xa6, 0xa8, 0xaa, 0xac, 0xae, 0xb0, 0xb2, 0xb4, 
    0xb6, 0xb8, 0xba, 0xbc, 0xbe, 0xc0, 0xc2, 0xc4, 0xc6, 0xc8, 0xca, 0xcc, 
    0xce, 0xd0, 0xd2, 0xd4, 0xd6, 0xd8, 0xda, 0xdc, 0xde, 0xe0, 0xe2, 0xe4, 
    0xe6, 0xe8, 0xea, 0xec, 0xee, 0xf0, 0xf2, 0xf4, 0xf6, 0xf8, 0xfa, 0xfc, 
    0xfe, 0x100, 0x102, 0x104, 0x106, 0x108, 0x10a, 0x10c, 0x10e, 0x110, 
    0x112, 0x114, 0x116, 0x118, 0x11a, 0x11c, 0x11e, 0x120, 0x122, 0x124, 
    0x126, 0x128, 0x12a, 0x12c, 0x12e, 0x130, 0x132, 0x134, 0x136, 0x138, 
    0x13a, 0x13c, 0x13e, 0x140, 0x142, 0x144, 0x146, 0x148, 0x14a, 0x14c, 
    0x14e, 0x150, 0x152, 0x154, 0x156, 0x158, 0x15a, 0x15c, 0x15e, 0x160, 
    0x162, 0x164, 0x166, 0x168, 0x16a, 0x16c, 0x16e, 0x170, 0x172, 0x174, 
    0x176, 0x178, 0x17a, 0x2, 0x3d, 0x6, 0x2, 0x3, 0x8, 0x9b, 0x9c, 0x9e, 
    0xb0, 0xb4, 0xb4, 0x8, 0x2, 0x3, 0x8, 0x9b, 0x9c, 0x9e, 0xa8, 0xac, 
    0xad, 0xb0, 0xb0, 0xb4, 0xb4, 0x5, 0x2, 0x9d, 0x9d, 0xb1, 0xb3, 0xb5, 
    0xc8, 0x4, 0x2, 0x34, 0x34, 0x62, 0x62, 0x4, 0x2, 0x31, 0x31, 0x6a, 
    0x6b, 0x5, 0x2, 0x3, 0x3, 0x6, 0x7, 0x29, 0x29, 0x9, 0x2, 0x3, 0x3, 
    0x5, 0x6, 0xd, 0xd, 0x29, 0x29, 0x8f, 0x8f, 0x9e, 0x9e, 0xb0, 0xb0, 
    0x5, 0x2, 0xb9, 0xb9, 0xbf, 0xbf, 0xc5, 0xc5, 0x4, 0x2, 0x87, 0x87, 
    0x90, 0x90, 0x5, 0x2, 0x3, 0x3, 0x5, 0x7, 0x29, 0x29, 0x7, 0x2, 0x3, 
    0x8, 0x70, 0x70, 0x9b, 0x9c, 0x9e, 0xb0, 0xb4, 0xb4, 0x7, 0x2, 0x3, 
    0x8, 0x39, 0x39, 0x9b, 0x9c, 0x9e, 0xb0, 0xb4, 0xb4, 0x6, 0x2, 0x1e, 
    0x1f, 0x3d, 0x3d, 0x56, 0x56, 0x93, 0x94, 0xc, 0x2, 0x2e, 0x2e, 0x3f, 
    0x3f, 0x4f, 0x4f, 0x5d, 0x5e, 0x69, 0x69, 0x71, 0x71, 0x7a, 0x7a, 0x86, 
    0x86, 0x95, 0x95, 0x98, 0x98, 0x7, 0x2, 0x3, 0x3, 0x6, 0x7, 0x29, 0x29, 
    0x9f, 0x9f, 0xb4, 0xb4, 0x6, 0x2, 0x3, 0x3, 0x6, 0x7, 0x29, 0x29, 0x9f, 
    0x9f, 0x6, 0x2, 0x3, 0x3, 0x6, 0x7, 0x29, 0x29, 0xb1, 0xb1, 0x6, 0x2, 
    0x3, 0x3, 0x5, 0x7, 0x29, 0x29, 0xb1, 0xb1, 0x4, 0x2, 0x27, 0x27, 0xba, 
    0xba, 0xa, 0x2, 0x3, 0x8, 0x73, 0x73, 0x8d, 0x8d, 0x9b, 0x9c, 0x9e, 
    0xb0, 0xb4, 0xb4, 0xb7, 0xb7, 0xc2, 0xc2, 0x7, 0x2, 0x3, 0x8, 0x9b, 
    0x9c, 0x9e, 0xb0, 0xb4, 0xb4, 0xc0, 0xc0, 0x7, 0x2, 0x3, 0x8, 0x97, 
    0x97, 0x9b, 0x9c, 0x9e, 0xb0, 0xb4, 0xb4, 0x8, 0x2, 0x3, 0x8, 0x17, 
    0x17, 0x89, 0x89, 0x9b, 0x9c, 0x9e, 0xb0, 0xb4, 0xb4, 0x3, 0x2, 0x1e, 
    0x1f, 0x4, 0x2, 0xac, 0xac, 0xb4, 0xb4, 0x4, 0x2, 0x9f, 0x9f, 0xa1, 
    0xa1, 0x4, 0x2, 0x70, 0x70, 0x83, 0x83, 0x3, 0x2, 0x9f, 0xa1, 0x4, 0x2, 
    0x2d, 0x2d, 0x84, 0x84, 0x7, 0x2, 0x3, 0x8, 0x66, 0x66, 0x9b, 0x9c, 
    0x9e, 0xb0, 0xb4, 0xb4, 0x5, 0x2, 0x2d, 0x2d, 0x70, 0x70, 0x83, 0x84, 
    0x5, 0x2, 0xa0, 0xa0, 0xac, 0xac, 0xb4, 0xb4, 0x6, 0x2, 0x9b, 0x9b, 
    0xac, 0xac, 0xb0, 0xb0, 0xb4, 0xb4, 0x7, 0x2, 0x3, 0x8, 0x9b, 0x9c, 
    0x9e, 0xb0, 0xb4, 0xb4, 0xbe, 0xbe, 0x5, 0x2, 0x3, 0x3, 0x5, 0x6, 0x29, 
    0x29, 0x6, 0x2, 0x3, 0x3, 0x5, 0x6, 0x29, 0x29, 0x73, 0x73, 0xe, 0x2, 
    0x3, 0x3, 0x5, 0x6, 0x22, 0x22, 0x25, 0x26, 0x29, 0x29, 0x2b, 0x2b, 
    0x41, 0x41, 0x64, 0x64, 0x6b, 0x6b, 0x73, 0x73, 0x8d, 0x8d, 0xa6, 0xa7, 
    0x4, 0x2, 0xd, 0xd, 0x47, 0x47, 0x3, 0x2, 0x7d, 0x7e, 0x3, 0x2, 0xa0, 
    0xa1, 0x3, 0x2, 0x9f, 0xa0, 0x4, 0x2, 0x5f, 0x5f, 0x7b, 0x7b, 0x4, 0x2, 
    0x1b, 0x1b, 0x4d, 0x4e, 0x5, 0x2, 0x31, 0x31, 0x59, 0x59, 0x5c, 0x5c, 
    0x7, 0x2, 0xb, 0xb, 0xf, 0xf, 0x31, 0x31, 0x57, 0x57, 0x61, 0x61, 0x5, 
    0x2, 0x31, 0x31, 0x35, 0x35, 0x99, 0x99, 0x4, 0x2, 0x31, 0x31, 0x9f, 
    0x9f, 0x5, 0x2, 0xa, 0xa, 0x43, 0x43, 0x63, 0x63, 0x3, 0x2, 0x6, 0x7, 
    0x4, 0x2, 0x17, 0x17, 0x89, 0x89, 0x4, 0x2, 0x8a, 0x8a, 0x8e, 0x8e, 
    0x4, 0x2, 0x1d, 0x1d, 0x2a, 0x2a, 0x6, 0x2, 0x3d, 0x3d, 0x4c, 0x4c, 
    0x50, 0x50, 0x8c, 0x8c, 0x4, 0x2, 0x19, 0x19, 0x92, 0x92, 0x5, 0x2, 
    0x3f, 0x3f, 0x5d, 0x5d, 0x7a, 0x7a, 0x4, 0x2, 0x5d, 0x5d, 0x7a, 0x7a, 
    0x4, 0x2, 0x3e, 0x3e, 0x91, 0x91, 0x4, 0x2, 0x1c, 0x1c, 0x75, 0x75, 
    0x4, 0x2, 0x32, 0x32, 0x72, 0x72, 0x2, 0x871, 0x2, 0x17f, 0x3, 0x2, 
    0x2, 0x2, 0x4, 0x18e, 0x3, 0x2, 0x2, 0x2, 0x6, 0x190, 0x3, 0x2, 0x2, 
    0x2, 0x8, 0x192, 0x3, 0x2, 0x2, 0x2, 0xa, 0x194, 0x3, 0x2, 0x2, 0x2, 
    0xc, 0x196, 0x3, 0x2, 0x2, 0x2, 0xe, 0x198, 0x3, 0x2, 0x2, 0x2, 0x10, 
    0x19a, 0x3, 0x2, 0x2, 0x2, 0x12, 0x19c, 0x3, 0x2, 0x2, 0x2, 0x14, 0x19e, 
    0x3, 0x2, 0x2, 0x2, 0x16, 0x1a0, 0x3, 0x2, 0x2, 0x2, 0x18, 0x1a2, 0x3, 
    0x2, 0x2, 0x2, 0x1a, 0x1d7, 0x3, 0x2, 0x2, 0x2, 0x1c, 0x1ed, 0x3, 0x2, 
    0x2, 0x2, 0x1e, 0x1ef, 0x3, 0x2, 0x2, 0x2, 0x20, 0x22a, 0x3, 0x2, 0x2, 
    0x2, 0x22, 0x232, 0x3, 0x2, 0x2, 0x2, 0x24, 0x239, 0x3, 0x2, 0x2, 0x2, 
    0x26, 0x23b, 0x3, 0x2, 0x2, 0x2, 0x28, 0x23d, 0x3, 0x2, 0x2, 0x2, 0x2a, 
    0x244, 0x3, 0x2, 0x2, 0x2, 0x2c, 0x257, 0x3, 0x2, 0x2, 0x2, 0x2e, 0x25a, 
    0x3, 0x2, 0x2, 0x2, 0x30, 0x25c, 0x3, 0x2, 0x2, 0x2, 0x32, 0x26a, 0x3, 
    0x2, 0x2, 0x2, 0x34, 0x27f, 0x3, 0x2, 0x2, 0x2, 0x36, 0x283, 0x3, 0x2, 
    0x2, 0x2, 0x38, 0x285, 0x3, 0x2, 0x2, 0x2, 0x3a, 0x287, 0x3, 0x2, 0x2, 
    0x2, 0x3c, 0x294, 0x3, 0x2, 0x2, 0x2, 0x3e, 0x29c, 0x3, 0x2, 0x2, 0x2, 
    0x40, 0x2a2, 0x3, 0x2, 0x2, 0x2, 0x42, 0x2a4, 0x3, 0x2, 0x2, 0x2, 0x44, 
    0x2b5, 0x3, 0x2, 0x2, 0x2, 0x46, 0x2b7, 0x3, 0x2, 0x2, 0x2, 0x48, 0x2b9, 
    0x3, 0x2, 0x2, 0x2, 0x4a, 0x2c3, 0x3, 0x2, 0x2, 0x2, 0x4c, 0x2c5, 0x3, 
    0x2, 0x2, 0x2, 0x4e, 0x2c7, 0x3, 0x2, 0x2, 0x2, 0x50, 0x2cb, 0x3, 0x2, 
    0x2, 0x2, 0x52, 0x2d1, 0x3, 0x2, 0x2, 0x2, 0x54, 0x2d5, 0x3, 0x2, 0x2, 
    0x2, 0x56, 0x2db, 0x3, 0x2, 0x2, 0x2, 0x58, 0x2dd, 0x3, 0x2, 0x2, 0x2, 
    0x5a, 0x2e0, 0x3, 0x2, 0x2, 0x2, 0x5c, 0x2e5, 0x3, 0x2, 0x2, 0x2, 0x5e, 
    0x2e9, 0x3, 0x2, 0x2, 0x2, 0x60, 0x2eb, 0x3, 0x2, 0x2, 0x2, 0x62, 0x2ee, 
    0x3, 0x2, 0x2, 0x2, 0x64, 0x2f1, 0x3, 0x2, 0x2, 0x2, 0x66, 0x2f6, 0x3, 
    0x2, 0x2, 0x2, 0x68, 0x30e, 0x3, 0x2, 0x2, 0x2, 0x6a, 0x312, 0x3, 0x2, 
    0x2, 0x2, 0x6c, 0x317, 0x3, 0x2, 0x2, 0x2, 0x6e, 0x319, 0x3, 0x2, 0x2, 
    0x2, 0x70, 0x31b, 0x3, 0x2, 0x2, 0x2, 0x72, 0x31f, 0x3, 0x2, 0x2, 0x2, 
    0x74, 0x323, 0x3, 0x2, 0x2, 0x2, 0x76, 0x327, 0x3, 0x2, 0x2, 0x2, 0x78, 
    0x32d, 0x3, 0x2, 0x2, 0x2, 0x7a, 0x333, 0x3, 0x2, 0x2, 0x2, 0x7c, 0x337, 
    0x3, 0x2, 0x2, 0x2, 0x7e, 0x358, 0x3, 0x2, 0x2, 0x2, 0x80, 0x36d, 0x3, 
    0x2, 0x2, 0x2, 0x82, 0x374, 0x3, 0x2, 0x2, 0x2, 0x84, 0x378, 0x3, 0x2, 
    0x2, 0x2, 0x86, 0x37c, 0x3, 0x2, 0x2, 0x2, 0x88, 0x380, 0x3, 0x2, 0x2, 
    0x2, 0x8a, 0x384, 0x3, 0x2, 0x2, 0x2, 0x8c, 0x388, 0x3, 0x2, 0x2, 0x2, 
    0x8e, 0x38d, 0x3, 0x2, 0x2, 0x2, 0x90, 0x3dc, 0x3, 0x2, 0x2, 0x2, 0x92, 
    0x3de, 0x3, 0x2, 0x2, 0x2, 0x94, 0x3e6, 0x3, 0x2, 0x2, 0x2, 0x96, 0x3fe, 
    0x3, 0x2, 0x2, 0x2, 0x98, 0x400, 0x3, 0x2, 0x2, 0x2, 0x9a, 0x408, 0x3, 
    0x2, 0x2, 0x2, 0x9c, 0x40a, 0x3, 0x2, 0x2, 0x2, 0x9e, 0x40c, 0x3, 0x2, 
    0x2, 0x2, 0xa0, 0x40e, 0x3, 0x2, 0x2, 0x2, 0xa2, 0x410, 0x3, 0x2, 0x2, 
    0x2, 0xa4, 0x414, 0x3, 0x2, 0x2, 0x2, 0xa6, 0x42b, 0x3, 0x2, 0x2, 0x2, 
    0xa8, 0x447, 0x3, 0x2, 0x2, 0x2, 0xaa, 0x451, 0x3, 0x2, 0x2, 0x2, 0xac, 
    0x453, 0x3, 0x2, 0x2, 0x2, 0xae, 0x470, 0x3, 0x2, 0x2, 0x2, 0xb0, 0x47d, 
    0x3, 0x2, 0x2, 0x2, 0xb2, 0x47f, 0x3, 0x2, 0x2, 0x2, 0xb4, 0x485, 0x3, 
    0x2, 0x2, 0x2, 0xb6, 0x488, 0x3, 0x2, 0x2, 0x2, 0xb8, 0x493, 0x3, 0x2, 
    0x2, 0x2, 0xba, 0x4a2, 0x3, 0x2, 0x2, 0x2, 0xbc, 0x4ac, 0x3, 0x2, 0x2, 
    0x2, 0xbe, 0x4b8, 0x3, 0x2, 0x2, 0x2, 0xc0, 0x4ba, 0x3, 0x2, 0x2, 0x2, 
    0xc2, 0x4bc, 0x3, 0x2, 0x2, 0x2, 0xc4, 0x4bf, 0x3, 0x2, 0x2, 0x2, 0xc6, 
    0x4cf, 0x3, 0x2, 0x2, 0x2, 0xc8, 0x4d1, 0x3, 0x2, 0x2, 0x2, 0xca, 0x4dc, 
    0x3, 0x2, 0x2, 0x2, 0xcc, 0x4ef, 0x3, 0x2, 0x2, 0x2, 0xce, 0x4f3, 0x3, 
    0x2, 0x2, 0x2, 0xd0, 0x4f7, 0x3, 0x2, 0x2, 0x2, 0xd2, 0x4f9, 0x3, 0x2, 
    0x2, 0x2, 0xd4, 0x51e, 0x3, 0x2, 0x2, 0x2, 0xd6, 0x523, 0x3, 0x2, 0x2, 
    0x2, 0xd8, 0x52f, 0x3, 0x2, 0x2, 0x2, 0xda, 0x535, 0x3, 0x2, 0x2, 0x2, 
    0xdc, 0x537, 0x3, 0x2, 0x2, 0x2, 0xde, 0x53e, 0x3, 0x2, 0x2, 0x2, 0xe0, 
    0x54f, 0x3, 0x2, 0x2, 0x2, 0xe2, 0x55b, 0x3, 0x2, 0x2, 0x2, 0xe4, 0x55f, 
    0x3, 0x2, 0x2, 0x2, 0xe6, 0x566, 0x3, 0x2, 0x2, 0x2, 0xe8, 0x577, 0x3, 
    0x2, 0x2, 0x2, 0xea, 0x579, 0x3, 0x2, 0x2, 0x2, 0xec, 0x57b, 0x3, 0x2, 
    0x2, 0x2, 0xee, 0x57e, 0x3, 0x2, 0x2, 0x2, 0xf0, 0x59c, 0x3, 0x2, 0x2, 
    0x2, 0xf2, 0x5a0, 0x3, 0x2, 0x2, 0x2, 0xf4, 0x5ad, 0x3, 0x2, 0x2, 0x2, 
    0xf6, 0x5bc, 0x3, 0x2, 0x2, 0x2, 0xf8, 0x5be, 0x3, 0x2, 0x2, 0x2, 0xfa, 
    0x5c4, 0x3, 0x2, 0x2, 0x2, 0xfc, 0x5cc, 0x3, 0x2, 0x2, 0x2, 0xfe, 0x5d0, 
    0x3, 0x2, 0x2, 0x2, 0x100, 0x5d2, 0x3, 0x2, 0x2, 0x2, 0x102, 0x5d4, 
    0x3, 0x2, 0x2, 0x2, 0x104, 0x5d7, 0x3, 0x2, 0x2, 0x2, 0x106, 0x5de, 
    0x3, 0x2, 0x2, 0x2, 0x108, 0x5e0, 0x3, 0x2, 0x2, 0x2, 0x10a, 0x5f1, 
    0x3, 0x2, 0x2, 0x2, 0x10c, 0x5f3, 0x3, 0x2, 0x2, 0x2, 0x10e, 0x5fd, 
    0x3, 0x2, 0x2, 0x2, 0x110, 0x60c, 0x3, 0x2, 0x2, 0x2, 0x112, 0x623, 
    0x3, 0x2, 0x2, 0x2, 0x114, 0x625, 0x3, 0x2, 0x2, 0x2, 0x116, 0x62f, 
    0x3, 0x2, 0x2, 0x2, 0x118, 0x633, 0x3, 0x2, 0x2, 0x2, 0x11a, 0x643, 
    0x3, 0x2, 0x2, 0x2, 0x11c, 0x647, 0x3, 0x2, 0x2, 0x2, 0x11e, 0x649, 
    0x3, 0x2, 0x2, 0x2, 0x120, 0x64d, 0x3, 0x2, 0x2, 0x2, 0x122, 0x65a, 
    0x3, 0x2, 0x2, 0x2, 0x124, 0x65c, 0x3, 0x2, 0x2, 0x2, 0x126, 0x661, 
    0x3, 0x2, 0x2, 0x2, 0x128, 0x664, 0x3, 0x2, 0x2, 0x2, 0x12a, 0x66a, 
    0x3, 0x2, 0x2, 0x2, 0x12c, 0x66c, 0x3, 0x2, 0x2, 0x2, 0x12e, 0x66f, 
    0x3, 0x2, 0x2, 0x2, 0x130, 0x672, 0x3, 0x2, 0x2, 0x2, 0x132, 0x676, 
    0x3, 0x2, 0x2, 0x2, 0x134, 0x686, 0x3, 0x2, 0x2, 0x2, 0x136, 0x690, 
    0x3, 0x2, 0x2, 0x2, 0x138, 0x692, 0x3, 0x2, 0x2, 0x2, 0x13a, 0x695, 
    0x3, 0x2, 0x2, 0x2, 0x13c, 0x698, 0x3, 0x2, 0x2, 0x2, 0x13e, 0x6a2, 
    0x3, 0x2, 0x2, 0x2, 0x140, 0x6a6, 0x3, 0x2, 0x2, 0x2, 0x142, 0x6a8, 
    0x3, 0x2, 0x2, 0x2, 0x144, 0x6ae, 0x3, 0x2, 0x2, 0x2, 0x146, 0x6b2, 
    0x3, 0x2, 0x2, 0x2, 0x148, 0x6bb, 0x3, 0x2, 0x2, 0x2, 0x14a, 0x6c7, 
    0x3, 0x2, 0x2, 0x2, 0x14c, 0x6db, 0x3, 0x2, 0x2, 0x2, 0x14e, 0x6dd, 
    0x3, 0x2, 0x2, 0x2, 0x150, 0x6ef, 0x3, 0x2, 0x2, 0x2, 0x152, 0x6f1, 
    0x3, 0x2, 0x2, 0x2, 0x154, 0x6f5, 0x3, 0x2, 0x2, 0x2, 0x156, 0x6f7, 
    0x3, 0x2, 0x2, 0x2, 0x158, 0x6ff, 0x3, 0x2, 0x2, 0x2, 0x15a, 0x708, 
    0x3, 0x2, 0x2, 0x2, 0x15c, 0x70d, 0x3, 0x2, 0x2, 0x2, 0x15e, 0x711, 
    0x3, 0x2, 0x2, 0x2, 0x160, 0x713, 0x3, 0x2, 0x2, 0x2, 0x162, 0x71c, 
    0x3, 0x2, 0x2, 0x2, 0x164, 0x725, 0x3, 0x2, 0x2, 0x2, 0x166, 0x750, 
    0x3, 0x2, 0x2, 0x2, 0x168, 0x76c, 0x3, 0x2, 0x2, 0x2, 0x16a, 0x772, 
    0x3, 0x2, 0x2, 0x2, 0x16c, 0x775, 0x3, 0x2, 0x2, 0x2, 0x16e, 0x780, 
    0x3, 0x2, 0x2, 0x2, 0x170, 0x783, 0x3, 0x2, 0x2, 0x2, 0x172, 0x78d, 
    0x3, 0x2, 0x2, 0x2, 0x174, 0x792, 0x3, 0x2, 0x2, 0x2, 0x176, 0x79b, 
    0x3, 0x2, 0x2, 0x2, 0x178, 0x7a6, 0x3, 0x2, 0x2, 0x2, 0x17a, 0x7b1, 
    0x3, 0x2, 0x2, 0x2, 0x17c, 0x17e, 0x7, 0x3, 0x2, 0x2, 0x17d, 0x17c, 
    0x3, 0x2, 0x2, 0x2, 0x17e, 0x181, 0x3, 0x2, 0x2, 0x2, 0x17f, 0x17d, 
    0x3, 0x2, 0x2, 0x2, 0x17f, 0x180, 0x3, 0x2, 0x2, 0x2, 0x180, 0x184, 
    0x3, 0x2, 0x2, 0x2, 0x181, 0x17f, 0x3, 0x2, 0x2, 0x2, 0x182, 0x185, 
    0x5, 0x20, 0x11, 0x2, 0x183, 0x185, 0x5, 0xda, 0x6e, 0x2, 0x184, 0x182, 
    0x3, 0x2, 0x2, 0x2, 0x184, 0x183, 0x3, 0x2, 0x2, 0x2, 0x185, 0x189, 
    0x3, 0x2, 0x2, 0x2, 0x186, 0x188, 0x7, 0x3, 0x2, 0x2, 0x187, 0x186, 
    0x3, 0x2, 0x2, 0x2, 0x188, 0x18b, 0x3, 0x2, 0x2, 0x2, 0x189, 0x187, 
    0x3, 0x2, 0x2, 0x2, 0x189, 0x18a, 0x3, 0x2, 0x2, 0x2, 0x18a, 0x18c, 
    0x3, 0x2, 0x2, 0x2, 0x18b, 0x189, 0x3, 0x2, 0x2, 0x2, 0x18c, 0x18d, 
    0x7, 0x2, 0x2, 0x3, 0x18d, 0x3, 0x3, 0x2, 0x2, 0x2, 0x18e, 0x18f, 0xa, 
    0x2, 0x2, 0x2, 0x18f, 0x5, 0x3, 0x2, 0x2, 0x2, 0x190, 0x191, 0x9, 0x3, 
    0x2, 0x2, 0x191, 0x7, 0x3, 0x2, 0x2, 0x2, 0x192, 0x193, 0x9, 0x4, 0x2, 
    0x2, 0x193, 0x9, 0x3, 0x2, 0x2, 0x2, 0x194, 0x195, 0x5, 0x8, 0x5, 0x2, 
    0x195, 0xb, 0x3, 0x2, 0x2, 0x2, 0x196, 0x197, 0x5, 0x8, 0x5, 0x2, 0x197, 
    0xd, 0x3, 0x2, 0x2, 0x2, 0x198, 0x199, 0x5, 0x8, 0x5, 0x2, 0x199, 0xf, 
    0x3, 0x2, 0x2, 0x2, 0x19a, 0x19b, 0x5, 0x8, 0x5, 0x2, 0x19b, 0x11, 0x3, 
    0x2, 0x2, 0x2, 0x19c, 0x19d, 0x5, 0x8, 0x5, 0x2, 0x19d, 0x13, 0x3, 0x2, 
    0x2, 0x2, 0x19e, 0x19f, 0x5, 0x8, 0x5, 0x2, 0x19f, 0x15, 0x3, 0x2, 0x2, 
    0x2, 0x1a0, 0x1a1, 0x5, 0x8, 0x5, 0x2, 0x1a1, 0x17, 0x3, 0x2, 0x2, 0x2, 
    0x1a2, 0x1a3, 0x5, 0x8, 0x5, 0x2, 0x1a3, 0x19, 0x3, 0x2, 0x2, 0x2, 0x1a4, 
    0x1a5, 0x7, 0x58, 0x2, 0x2, 0x1a5, 0x1a6, 0x7, 0xa5, 0x2, 0x2, 0x1a6, 
    0x1d8, 0x5, 0x8, 0x5, 0x2, 0x1a7, 0x1a8, 0x7, 0x23, 0x2, 0x2, 0x1a8, 
    0x1a9, 0x7, 0x8f, 0x2, 0x2, 0x1a9, 0x1d8, 0x5, 0x8, 0x5, 0x2, 0x1aa, 
    0x1ac, 0x7, 0x62, 0x2, 0x2, 0x1ab, 0x1aa, 0x3, 0x2, 0x2, 0x2, 0x1ab, 
    0x1ac, 0x3, 0x2, 0x2, 0x2, 0x1ac, 0x1ad, 0x3, 0x2, 0x2, 0x2, 0x1ad, 
    0x1af, 0x7, 0x36, 0x2, 0x2, 0x1ae, 0x1b0, 0x7, 0x74, 0x2, 0x2, 0x1af, 
    0x1ae, 0x3, 0x2, 0x2, 0x2, 0x1af, 0x1b0, 0x3, 0x2, 0x2, 0x2, 0x1b0, 
    0x1d8, 0x3, 0x2, 0x2, 0x2, 0x1b1, 0x1b2, 0x7, 0x97, 0x2, 0x2, 0x1b2, 
    0x1b3, 0x7, 0x49, 0x2, 0x2, 0x1b3, 0x1b4, 0x7, 0x81, 0x2, 0x2, 0x1b4, 
    0x1b5, 0x7, 0xa5, 0x2, 0x2, 0x1b5, 0x1d8, 0x5, 0x106, 0x84, 0x2, 0x1b6, 
    0x1b8, 0x7, 0x62, 0x2, 0x2, 0x1b7, 0x1b6, 0x3, 0x2, 0x2, 0x2, 0x1b7, 
    0x1b8, 0x3, 0x2, 0x2, 0x2, 0x1b8, 0x1b9, 0x3, 0x2, 0x2, 0x2, 0x1b9, 
    0x1d8, 0x7, 0x55, 0x2, 0x2, 0x1ba, 0x1bc, 0x9, 0x5, 0x2, 0x2, 0x1bb, 
    0x1ba, 0x3, 0x2, 0x2, 0x2, 0x1bb, 0x1bc, 0x3, 0x2, 0x2, 0x2, 0x1bc, 
    0x1be, 0x3, 0x2, 0x2, 0x2, 0x1bd, 0x1bf, 0x7, 0x10, 0x2, 0x2, 0x1be, 
    0x1bd, 0x3, 0x2, 0x2, 0x2, 0x1be, 0x1bf, 0x3, 0x2, 0x2, 0x2, 0x1bf, 
    0x1c0, 0x3, 0x2, 0x2, 0x2, 0x1c0, 0x1d8, 0x7, 0x49, 0x2, 0x2, 0x1c1, 
    0x1c7, 0x7, 0x62, 0x2, 0x2, 0x1c2, 0x1c7, 0x7, 0x34, 0x2, 0x2, 0x1c3, 
    0x1c7, 0x7, 0x54, 0x2, 0x2, 0x1c4, 0x1c5, 0x7, 0x65, 0x2, 0x2, 0x1c5, 
    0x1c7, 0x7, 0x54, 0x2, 0x2, 0x1c6, 0x1c1, 0x3, 0x2, 0x2, 0x2, 0x1c6, 
    0x1c2, 0x3, 0x2, 0x2, 0x2, 0x1c6, 0x1c3, 0x3, 0x2, 0x2, 0x2, 0x1c6, 
    0x1c4, 0x3, 0x2, 0x2, 0x2, 0x1c6, 0x1c7, 0x3, 0x2, 0x2, 0x2, 0x1c7, 
    0x1c8, 0x3, 0x2, 0x2, 0x2, 0x1c8, 0x1c9, 0x7, 0x9, 0x2, 0x2, 0x1c9, 
    0x1d8, 0x7, 0x49, 0x2, 0x2, 0x1ca, 0x1cb, 0x7, 0x20, 0x2, 0x2, 0x1cb, 
    0x1cc, 0x7, 0xa5, 0x2, 0x2, 0x1cc, 0x1d8, 0x9, 0x6, 0x2, 0x2, 0x1cd, 
    0x1ce, 0x7, 0x3b, 0x2, 0x2, 0x1ce, 0x1cf, 0x7, 0xa5, 0x2, 0x2, 0x1cf, 
    0x1d1, 0x7, 0x9f, 0x2, 0x2, 0x1d0, 0x1d2, 0x7, 0x6f, 0x2, 0x2, 0x1d1, 
    0x1d0, 0x3, 0x2, 0x2, 0x2, 0x1d1, 0x1d2, 0x3, 0x2, 0x2, 0x2, 0x1d2, 
    0x1d8, 0x3, 0x2, 0x2, 0x2, 0x1d3, 0x1d8, 0x5, 0x10a, 0x86, 0x2, 0x1d4, 
    0x1d8, 0x5, 0x10c, 0x87, 0x2, 0x1d5, 0x1d8, 0x5, 0x10e, 0x88, 0x2, 0x1d6, 
    0x1d8, 0x5, 0x110, 0x89, 0x2, 0x1d7, 0x1a4, 0x3, 0x2, 0x2, 0x2, 0x1d7, 
    0x1a7, 0x3, 0x2, 0x2, 0x2, 0x1d7, 0x1ab, 0x3, 0x2, 0x2, 0x2, 0x1d7, 
    0x1b1, 0x3, 0x2, 0x2, 0x2, 0x1d7, 0x1b7, 0x3, 0x2, 0x2, 0x2, 0x1d7, 
    0x1bb, 0x3, 0x2, 0x2, 0x2, 0x1d7, 0x1c6, 0x3, 0x2, 0x2, 0x2, 0x1d7, 
    0x1ca, 0x3, 0x2, 0x2, 0x2, 0x1d7, 0x1cd, 0x3, 0x2, 0x2, 0x2, 0x1d7, 
    0x1d3, 0x3, 0x2, 0x2, 0x2, 0x1d7, 0x1d4, 0x3, 0x2, 0x2, 0x2, 0x1d7, 
    0x1d5, 0x3, 0x2, 0x2, 0x2, 0x1d7, 0x1d6, 0x3, 0x2, 0x2, 0x2, 0x1d8, 
    0x1b, 0x3, 0x2, 0x2, 0x2, 0x1d9, 0x1ee, 0x5, 0x12e, 0x98, 0x2, 0x1da, 
    0x1ee, 0x5, 0x130, 0x99, 0x2, 0x1db, 0x1dc, 0x7, 0x3a, 0x2, 0x2, 0x1dc, 
    0x1ee, 0x5, 0x112, 0x8a, 0x2, 0x1dd, 0x1de, 0x7, 0x85, 0x2, 0x2, 0x1de, 
    0x1ee, 0x5, 0x112, 0x8a, 0x2, 0x1df, 0x1e0, 0x7, 0x60, 0x2, 0x2, 0x1e0, 
    0x1ee, 0x5, 0x8, 0x5, 0x2, 0x1e1, 0x1ee, 0x5, 0x132, 0x9a, 0x2, 0x1e2, 
    0x1e3, 0x7, 0x97, 0x2, 0x2, 0x1e3, 0x1ee, 0x7, 0x31, 0x2, 0x2, 0x1e4, 
    0x1ee, 0x5, 0x152, 0xaa, 0x2, 0x1e5, 0x1ee, 0x5, 0x12a, 0x96, 0x2, 0x1e6, 
    0x1e8, 0x7, 0x65, 0x2, 0x2, 0x1e7, 0x1e6, 0x3, 0x2, 0x2, 0x2, 0x1e7, 
    0x1e8, 0x3, 0x2, 0x2, 0x2, 0x1e8, 0x1e9, 0x3, 0x2, 0x2, 0x2, 0x1e9, 
    0x1ea, 0x7, 0xe, 0x2, 0x2, 0x1ea, 0x1ee, 0x7, 0x24, 0x2, 0x2, 0x1eb, 
    0x1ee, 0x5, 0x134, 0x9b, 0x2, 0x1ec, 0x1ee, 0x5, 0x128, 0x95, 0x2, 0x1ed, 
    0x1d9, 0x3, 0x2, 0x2, 0x2, 0x1ed, 0x1da, 0x3, 0x2, 0x2, 0x2, 0x1ed, 
    0x1db, 0x3, 0x2, 0x2, 0x2, 0x1ed, 0x1dd, 0x3, 0x2, 0x2, 0x2, 0x1ed, 
    0x1df, 0x3, 0x2, 0x2, 0x2, 0x1ed, 0x1e1, 0x3, 0x2, 0x2, 0x2, 0x1ed, 
    0x1e2, 0x3, 0x2, 0x2, 0x2, 0x1ed, 0x1e4, 0x3, 0x2, 0x2, 0x2, 0x1ed, 
    0x1e5, 0x3, 0x2, 0x2, 0x2, 0x1ed, 0x1e7, 0x3, 0x2, 0x2, 0x2, 0x1ed, 
    0x1eb, 0x3, 0x2, 0x2, 0x2, 0x1ed, 0x1ec, 0x3, 0x2, 0x2, 0x2, 0x1ee, 
    0x1d, 0x3, 0x2, 0x2, 0x2, 0x1ef, 0x1f4, 0x7, 0x6, 0x2, 0x2, 0x1f0, 0x1f3, 
    0x5, 0x1e, 0x10, 0x2, 0x1f1, 0x1f3, 0xa, 0x7, 0x2, 0x2, 0x1f2, 0x1f0, 
    0x3, 0x2, 0x2, 0x2, 0x1f2, 0x1f1, 0x3, 0x2, 0x2, 0x2, 0x1f3, 0x1f6, 
    0x3, 0x2, 0x2, 0x2, 0x1f4, 0x1f2, 0x3, 0x2, 0x2, 0x2, 0x1f4, 0x1f5, 
    0x3, 0x2, 0x2, 0x2, 0x1f5, 0x1f7, 0x3, 0x2, 0x2, 0x2, 0x1f6, 0x1f4, 
    0x3, 0x2, 0x2, 0x2, 0x1f7, 0x1f8, 0x7, 0x7, 0x2, 0x2, 0x1f8, 0x1f, 0x3, 
    0x2, 0x2, 0x2, 0x1f9, 0x1fb, 0x7, 0x64, 0x2, 0x2, 0x1fa, 0x1f9, 0x3, 
    0x2, 0x2, 0x2, 0x1fa, 0x1fb, 0x3, 0x2, 0x2, 0x2, 0x1fb, 0x1fc, 0x3, 
    0x2, 0x2, 0x2, 0x1fc, 0x1fe, 0x7, 0x29, 0x2, 0x2, 0x1fd, 0x1ff, 0x5, 
    0x104, 0x83, 0x2, 0x1fe, 0x1fd, 0x3, 0x2, 0x2, 0x2, 0x1fe, 0x1ff, 0x3, 
    0x2, 0x2, 0x2, 0x1ff, 0x201, 0x3, 0x2, 0x2, 0x2, 0x200, 0x202, 0x5, 
    0xfe, 0x80, 0x2, 0x201, 0x200, 0x3, 0x2, 0x2, 0x2, 0x201, 0x202, 0x3, 
    0x2, 0x2, 0x2, 0x202, 0x203, 0x3, 0x2, 0x2, 0x2, 0x203, 0x204, 0x7, 
    0x81, 0x2, 0x2, 0x204, 0x206, 0x5, 0x106, 0x84, 0x2, 0x205, 0x207, 0x5, 
    0x108, 0x85, 0x2, 0x206, 0x205, 0x3, 0x2, 0x2, 0x2, 0x206, 0x207, 0x3, 
    0x2, 0x2, 0x2, 0x207, 0x208, 0x3, 0x2, 0x2, 0x2, 0x208, 0x20a, 0x5, 
    0x118, 0x8d, 0x2, 0x209, 0x20b, 0x5, 0x168, 0xb5, 0x2, 0x20a, 0x209, 
    0x3, 0x2, 0x2, 0x2, 0x20a, 0x20b, 0x3, 0x2, 0x2, 0x2, 0x20b, 0x20d, 
    0x3, 0x2, 0x2, 0x2, 0x20c, 0x20e, 0x5, 0x17a, 0xbe, 0x2, 0x20d, 0x20c, 
    0x3, 0x2, 0x2, 0x2, 0x20d, 0x20e, 0x3, 0x2, 0x2, 0x2, 0x20e, 0x22b, 
    0x3, 0x2, 0x2, 0x2, 0x20f, 0x211, 0x7, 0x64, 0x2, 0x2, 0x210, 0x20f, 
    0x3, 0x2, 0x2, 0x2, 0x210, 0x211, 0x3, 0x2, 0x2, 0x2, 0x211, 0x212, 
    0x3, 0x2, 0x2, 0x2, 0x212, 0x215, 0x7, 0x29, 0x2, 0x2, 0x213, 0x214, 
    0x7, 0x6c, 0x2, 0x2, 0x214, 0x216, 0x7, 0xc8, 0x2, 0x2, 0x215, 0x213, 
    0x3, 0x2, 0x2, 0x2, 0x215, 0x216, 0x3, 0x2, 0x2, 0x2, 0x216, 0x21a, 
    0x3, 0x2, 0x2, 0x2, 0x217, 0x219, 0x5, 0x22, 0x12, 0x2, 0x218, 0x217, 
    0x3, 0x2, 0x2, 0x2, 0x219, 0x21c, 0x3, 0x2, 0x2, 0x2, 0x21a, 0x218, 
    0x3, 0x2, 0x2, 0x2, 0x21a, 0x21b, 0x3, 0x2, 0x2, 0x2, 0x21b, 0x21d, 
    0x3, 0x2, 0x2, 0x2, 0x21c, 0x21a, 0x3, 0x2, 0x2, 0x2, 0x21d, 0x221, 
    0x7, 0x81, 0x2, 0x2, 0x21e, 0x21f, 0x7, 0xc7, 0x2, 0x2, 0x21f, 0x220, 
    0x7, 0x65, 0x2, 0x2, 0x220, 0x222, 0x7, 0xc6, 0x2, 0x2, 0x221, 0x21e, 
    0x3, 0x2, 0x2, 0x2, 0x221, 0x222, 0x3, 0x2, 0x2, 0x2, 0x222, 0x223, 
    0x3, 0x2, 0x2, 0x2, 0x223, 0x225, 0x5, 0x24, 0x13, 0x2, 0x224, 0x226, 
    0x5, 0x2a, 0x16, 0x2, 0x225, 0x224, 0x3, 0x2, 0x2, 0x2, 0x225, 0x226, 
    0x3, 0x2, 0x2, 0x2, 0x226, 0x227, 0x3, 0x2, 0x2, 0x2, 0x227, 0x228, 
    0x5, 0x30, 0x19, 0x2, 0x228, 0x229, 0x5, 0xb6, 0x5c, 0x2, 0x229, 0x22b, 
    0x3, 0x2, 0x2, 0x2, 0x22a, 0x1fa, 0x3, 0x2, 0x2, 0x2, 0x22a, 0x210, 
    0x3, 0x2, 0x2, 0x2, 0x22b, 0x21, 0x3, 0x2, 0x2, 0x2, 0x22c, 0x233, 0x5, 
    0x104, 0x83, 0x2, 0x22d, 0x233, 0x5, 0xfe, 0x80, 0x2, 0x22e, 0x233, 
    0x7, 0xbc, 0x2, 0x2, 0x22f, 0x233, 0x7, 0x82, 0x2, 0x2, 0x230, 0x233, 
    0x7, 0xc1, 0x2, 0x2, 0x231, 0x233, 0x7, 0xbb, 0x2, 0x2, 0x232, 0x22c, 
    0x3, 0x2, 0x2, 0x2, 0x232, 0x22d, 0x3, 0x2, 0x2, 0x2, 0x232, 0x22e, 
    0x3, 0x2, 0x2, 0x2, 0x232, 0x22f, 0x3, 0x2, 0x2, 0x2, 0x232, 0x230, 
    0x3, 0x2, 0x2, 0x2, 0x232, 0x231, 0x3, 0x2, 0x2, 0x2, 0x233, 0x23, 0x3, 
    0x2, 0x2, 0x2, 0x234, 0x235, 0x5, 0x26, 0x14, 0x2, 0x235, 0x236, 0x7, 
    0x4, 0x2, 0x2, 0x236, 0x237, 0x5, 0x28, 0x15, 0x2, 0x237, 0x23a, 0x3, 
    0x2, 0x2, 0x2, 0x238, 0x23a, 0x5, 0x28, 0x15, 0x2, 0x239, 0x234, 0x3, 
    0x2, 0x2, 0x2, 0x239, 0x238, 0x3, 0x2, 0x2, 0x2, 0x23a, 0x25, 0x3, 0x2, 
    0x2, 0x2, 0x23b, 0x23c, 0x5, 0x4, 0x3, 0x2, 0x23c, 0x27, 0x3, 0x2, 0x2, 
    0x2, 0x23d, 0x23e, 0x5, 0x4, 0x3, 0x2, 0x23e, 0x29, 0x3, 0x2, 0x2, 0x2, 
    0x23f, 0x242, 0x7, 0x5, 0x2, 0x2, 0x240, 0x243, 0x5, 0x1a, 0xe, 0x2, 
    0x241, 0x243, 0x5, 0x2c, 0x17, 0x2, 0x242, 0x240, 0x3, 0x2, 0x2, 0x2, 
    0x242, 0x241, 0x3, 0x2, 0x2, 0x2, 0x243, 0x245, 0x3, 0x2, 0x2, 0x2, 
    0x244, 0x23f, 0x3, 0x2, 0x2, 0x2, 0x245, 0x246, 0x3, 0x2, 0x2, 0x2, 
    0x246, 0x244, 0x3, 0x2, 0x2, 0x2, 0x246, 0x247, 0x3, 0x2, 0x2, 0x2, 
    0x247, 0x2b, 0x3, 0x2, 0x2, 0x2, 0x248, 0x24a, 0x7, 0x8f, 0x2, 0x2, 
    0x249, 0x248, 0x3, 0x2, 0x2, 0x2, 0x24a, 0x24b, 0x3, 0x2, 0x2, 0x2, 
    0x24b, 0x249, 0x3, 0x2, 0x2, 0x2, 0x24b, 0x24c, 0x3, 0x2, 0x2, 0x2, 
    0x24c, 0x24d, 0x3, 0x2, 0x2, 0x2, 0x24d, 0x256, 0x5, 0x1e, 0x10, 0x2, 
    0x24e, 0x250, 0x7, 0x8f, 0x2, 0x2, 0x24f, 0x24e, 0x3, 0x2, 0x2, 0x2, 
    0x250, 0x251, 0x3, 0x2, 0x2, 0x2, 0x251, 0x24f, 0x3, 0x2, 0x2, 0x2, 
    0x251, 0x252, 0x3, 0x2, 0x2, 0x2, 0x252, 0x253, 0x3, 0x2, 0x2, 0x2, 
    0x253, 0x256, 0x5, 0x2e, 0x18, 0x2, 0x254, 0x256, 0x5, 0x2e, 0x18, 0x2, 
    0x255, 0x249, 0x3, 0x2, 0x2, 0x2, 0x255, 0x24f, 0x3, 0x2, 0x2, 0x2, 
    0x255, 0x254, 0x3, 0x2, 0x2, 0x2, 0x256, 0x259, 0x3, 0x2, 0x2, 0x2, 
    0x257, 0x255, 0x3, 0x2, 0x2, 0x2, 0x257, 0x258, 0x3, 0x2, 0x2, 0x2, 
    0x258, 0x2d, 0x3, 0x2, 0x2, 0x2, 0x259, 0x257, 0x3, 0x2, 0x2, 0x2, 0x25a, 
    0x25b, 0xa, 0x8, 0x2, 0x2, 0x25b, 0x2f, 0x3, 0x2, 0x2, 0x2, 0x25c, 0x25d, 
    0x7, 0x6, 0x2, 0x2, 0x25d, 0x262, 0x5, 0x32, 0x1a, 0x2, 0x25e, 0x25f, 
    0x7, 0x5, 0x2, 0x2, 0x25f, 0x261, 0x5, 0x32, 0x1a, 0x2, 0x260, 0x25e, 
    0x3, 0x2, 0x2, 0x2, 0x261, 0x264, 0x3, 0x2, 0x2, 0x2, 0x262, 0x260, 
    0x3, 0x2, 0x2, 0x2, 0x262, 0x263, 0x3, 0x2, 0x2, 0x2, 0x263, 0x266, 
    0x3, 0x2, 0x2, 0x2, 0x264, 0x262, 0x3, 0x2, 0x2, 0x2, 0x265, 0x267, 
    0x7, 0x5, 0x2, 0x2, 0x266, 0x265, 0x3, 0x2, 0x2, 0x2, 0x266, 0x267, 
    0x3, 0x2, 0x2, 0x2, 0x267, 0x268, 0x3, 0x2, 0x2, 0x2, 0x268, 0x269, 
    0x7, 0x7, 0x2, 0x2, 0x269, 0x31, 0x3, 0x2, 0x2, 0x2, 0x26a, 0x274, 0x5, 
    0x34, 0x1b, 0x2, 0x26b, 0x26d, 0x5, 0xf6, 0x7c, 0x2, 0x26c, 0x26b, 0x3, 
    0x2, 0x2, 0x2, 0x26d, 0x26e, 0x3, 0x2, 0x2, 0x2, 0x26e, 0x26c, 0x3, 
    0x2, 0x2, 0x2, 0x26e, 0x26f, 0x3, 0x2, 0x2, 0x2, 0x26f, 0x270, 0x3, 
    0x2, 0x2, 0x2, 0x270, 0x271, 0x5, 0x36, 0x1c, 0x2, 0x271, 0x273, 0x3, 
    0x2, 0x2, 0x2, 0x272, 0x26c, 0x3, 0x2, 0x2, 0x2, 0x273, 0x276, 0x3, 
    0x2, 0x2, 0x2, 0x274, 0x272, 0x3, 0x2, 0x2, 0x2, 0x274, 0x275, 0x3, 
    0x2, 0x2, 0x2, 0x275, 0x27a, 0x3, 0x2, 0x2, 0x2, 0x276, 0x274, 0x3, 
    0x2, 0x2, 0x2, 0x277, 0x279, 0x5, 0xf6, 0x7c, 0x2, 0x278, 0x277, 0x3, 
    0x2, 0x2, 0x2, 0x279, 0x27c, 0x3, 0x2, 0x2, 0x2, 0x27a, 0x278, 0x3, 
    0x2, 0x2, 0x2, 0x27a, 0x27b, 0x3, 0x2, 0x2, 0x2, 0x27b, 0x33, 0x3, 0x2, 
    0x2, 0x2, 0x27c, 0x27a, 0x3, 0x2, 0x2, 0x2, 0x27d, 0x280, 0x5, 0x38, 
    0x1d, 0x2, 0x27e, 0x280, 0x5, 0x36, 0x1c, 0x2, 0x27f, 0x27d, 0x3, 0x2, 
    0x2, 0x2, 0x27f, 0x27e, 0x3, 0x2, 0x2, 0x2, 0x280, 0x35, 0x3, 0x2, 0x2, 
    0x2, 0x281, 0x284, 0x5, 0x3c, 0x1f, 0x2, 0x282, 0x284, 0x5, 0x3a, 0x1e, 
    0x2, 0x283, 0x281, 0x3, 0x2, 0x2, 0x2, 0x283, 0x282, 0x3, 0x2, 0x2, 
    0x2, 0x284, 0x37, 0x3, 0x2, 0x2, 0x2, 0x285, 0x286, 0x5, 0xf6, 0x7c, 
    0x2, 0x286, 0x39, 0x3, 0x2, 0x2, 0x2, 0x287, 0x288, 0x5, 0x40, 0x21, 
    0x2, 0x288, 0x3b, 0x3, 0x2, 0x2, 0x2, 0x289, 0x295, 0x7, 0xb8, 0x2, 
    0x2, 0x28a, 0x28b, 0x7, 0x73, 0x2, 0x2, 0x28b, 0x295, 0x7, 0xbe, 0x2, 
    0x2, 0x28c, 0x28d, 0x7, 0x8d, 0x2, 0x2, 0x28d, 0x295, 0x5, 0x1e, 0x10, 
    0x2, 0x28e, 0x28f, 0x7, 0xbc, 0x2, 0x2, 0x28f, 0x295, 0x7, 0xbe, 0x2, 
    0x2, 0x290, 0x291, 0x7, 0xb7, 0x2, 0x2, 0x291, 0x295, 0x5, 0x1e, 0x10, 
    0x2, 0x292, 0x293, 0x9, 0x9, 0x2, 0x2, 0x293, 0x295, 0x9, 0xa, 0x2, 
    0x2, 0x294, 0x289, 0x3, 0x2, 0x2, 0x2, 0x294, 0x28a, 0x3, 0x2, 0x2, 
    0x2, 0x294, 0x28c, 0x3, 0x2, 0x2, 0x2, 0x294, 0x28e, 0x3, 0x2, 0x2, 
    0x2, 0x294, 0x290, 0x3, 0x2, 0x2, 0x2, 0x294, 0x292, 0x3, 0x2, 0x2, 
    0x2, 0x295, 0x296, 0x3, 0x2, 0x2, 0x2, 0x296, 0x297, 0x5, 0x3e, 0x20, 
    0x2, 0x297, 0x3d, 0x3, 0x2, 0x2, 0x2, 0x298, 0x29b, 0x5, 0x1e, 0x10, 
    0x2, 0x299, 0x29b, 0xa, 0xb, 0x2, 0x2, 0x29a, 0x298, 0x3, 0x2, 0x2, 
    0x2, 0x29a, 0x299, 0x3, 0x2, 0x2, 0x2, 0x29b, 0x29e, 0x3, 0x2, 0x2, 
    0x2, 0x29c, 0x29a, 0x3, 0x2, 0x2, 0x2, 0x29c, 0x29d, 0x3, 0x2, 0x2, 
    0x2, 0x29d, 0x3f, 0x3, 0x2, 0x2, 0x2, 0x29e, 0x29c, 0x3, 0x2, 0x2, 0x2, 
    0x29f, 0x2a3, 0x5, 0x120, 0x91, 0x2, 0x2a0, 0x2a3, 0x5, 0x42, 0x22, 
    0x2, 0x2a1, 0x2a3, 0x5, 0x4a, 0x26, 0x2, 0x2a2, 0x29f, 0x3, 0x2, 0x2, 
    0x2, 0x2a2, 0x2a0, 0x3, 0x2, 0x2, 0x2, 0x2a2, 0x2a1, 0x3, 0x2, 0x2, 
    0x2, 0x2a3, 0x41, 0x3, 0x2, 0x2, 0x2, 0x2a4, 0x2a5, 0x7, 0x70, 0x2, 
    0x2, 0x2a5, 0x2a6, 0x7, 0x39, 0x2, 0x2, 0x2a6, 0x2a7, 0x5, 0x44, 0x23, 
    0x2, 0x2a7, 0x2a8, 0x7, 0x6, 0x2, 0x2, 0x2a8, 0x2a9, 0x5, 0x46, 0x24, 
    0x2, 0x2a9, 0x2aa, 0x7, 0x5, 0x2, 0x2, 0x2aa, 0x2ab, 0x5, 0x48, 0x25, 
    0x2, 0x2ab, 0x2b1, 0x7, 0x7, 0x2, 0x2, 0x2ac, 0x2af, 0x7, 0xd, 0x2, 
    0x2, 0x2ad, 0x2b0, 0x5, 0x122, 0x92, 0x2, 0x2ae, 0x2b0, 0x5, 0x124, 
    0x93, 0x2, 0x2af, 0x2ad, 0x3, 0x2, 0x2, 0x2, 0x2af, 0x2ae, 0x3, 0x2, 
    0x2, 0x2, 0x2b0, 0x2b2, 0x3, 0x2, 0x2, 0x2, 0x2b1, 0x2ac, 0x3, 0x2, 
    0x2, 0x2, 0x2b1, 0x2b2, 0x3, 0x2, 0x2, 0x2, 0x2b2, 0x2b3, 0x3, 0x2, 
    0x2, 0x2, 0x2b3, 0x2b4, 0x5, 0x3e, 0x20, 0x2, 0x2b4, 0x43, 0x3, 0x2, 
    0x2, 0x2, 0x2b5, 0x2b6, 0x5, 0x4, 0x3, 0x2, 0x2b6, 0x45, 0x3, 0x2, 0x2, 
    0x2, 0x2b7, 0x2b8, 0x5, 0x4, 0x3, 0x2, 0x2b8, 0x47, 0x3, 0x2, 0x2, 0x2, 
    0x2b9, 0x2ba, 0x5, 0x4, 0x3, 0x2, 0x2ba, 0x49, 0x3, 0x2, 0x2, 0x2, 0x2bb, 
    0x2bc, 0x5, 0x4c, 0x27, 0x2, 0x2bc, 0x2bd, 0x5, 0x50, 0x29, 0x2, 0x2bd, 
    0x2be, 0x5, 0x8e, 0x48, 0x2, 0x2be, 0x2c4, 0x3, 0x2, 0x2, 0x2, 0x2bf, 
    0x2c0, 0x5, 0x4e, 0x28, 0x2, 0x2c0, 0x2c1, 0x5, 0x54, 0x2b, 0x2, 0x2c1, 
    0x2c2, 0x5, 0x8e, 0x48, 0x2, 0x2c2, 0x2c4, 0x3, 0x2, 0x2, 0x2, 0x2c3, 
    0x2bb, 0x3, 0x2, 0x2, 0x2, 0x2c3, 0x2bf, 0x3, 0x2, 0x2, 0x2, 0x2c4, 
    0x4b, 0x3, 0x2, 0x2, 0x2, 0x2c5, 0x2c6, 0xa, 0xc, 0x2, 0x2, 0x2c6, 0x4d, 
    0x3, 0x2, 0x2, 0x2, 0x2c7, 0x2c8, 0x7, 0x70, 0x2, 0x2, 0x2c8, 0x4f, 
    0x3, 0x2, 0x2, 0x2, 0x2c9, 0x2cc, 0x5, 0x144, 0xa3, 0x2, 0x2ca, 0x2cc, 
    0x5, 0x52, 0x2a, 0x2, 0x2cb, 0x2c9, 0x3, 0x2, 0x2, 0x2, 0x2cb, 0x2ca, 
    0x3, 0x2, 0x2, 0x2, 0x2cc, 0x51, 0x3, 0x2, 0x2, 0x2, 0x2cd, 0x2d2, 0x5, 
    0x5a, 0x2e, 0x2, 0x2ce, 0x2d2, 0x5, 0x5e, 0x30, 0x2, 0x2cf, 0x2d2, 0x5, 
    0x62, 0x32, 0x2, 0x2d0, 0x2d2, 0x5, 0x64, 0x33, 0x2, 0x2d1, 0x2cd, 0x3, 
    0x2, 0x2, 0x2, 0x2d1, 0x2ce, 0x3, 0x2, 0x2, 0x2, 0x2d1, 0x2cf, 0x3, 
    0x2, 0x2, 0x2, 0x2d1, 0x2d0, 0x3, 0x2, 0x2, 0x2, 0x2d2, 0x53, 0x3, 0x2, 
    0x2, 0x2, 0x2d3, 0x2d6, 0x5, 0x144, 0xa3, 0x2, 0x2d4, 0x2d6, 0x5, 0x56, 
    0x2c, 0x2, 0x2d5, 0x2d3, 0x3, 0x2, 0x2, 0x2, 0x2d5, 0x2d4, 0x3, 0x2, 
    0x2, 0x2, 0x2d6, 0x55, 0x3, 0x2, 0x2, 0x2, 0x2d7, 0x2dc, 0x5, 0x5a, 
    0x2e, 0x2, 0x2d8, 0x2dc, 0x5, 0x5e, 0x30, 0x2, 0x2d9, 0x2dc, 0x5, 0x62, 
    0x32, 0x2, 0x2da, 0x2dc, 0x5, 0x58, 0x2d, 0x2, 0x2db, 0x2d7, 0x3, 0x2, 
    0x2, 0x2, 0x2db, 0x2d8, 0x3, 0x2, 0x2, 0x2, 0x2db, 0x2d9, 0x3, 0x2, 
    0x2, 0x2, 0x2db, 0x2da, 0x3, 0x2, 0x2, 0x2, 0x2dc, 0x57, 0x3, 0x2, 0x2, 
    0x2, 0x2dd, 0x2de, 0xa, 0xd, 0x2, 0x2, 0x2de, 0x2df, 0x5, 0x66, 0x34, 
    0x2, 0x2df, 0x59, 0x3, 0x2, 0x2, 0x2, 0x2e0, 0x2e1, 0x5, 0x5c, 0x2f, 
    0x2, 0x2e1, 0x5b, 0x3, 0x2, 0x2, 0x2, 0x2e2, 0x2e6, 0x7, 0x21, 0x2, 
    0x2, 0x2e3, 0x2e4, 0x7, 0x1f, 0x2, 0x2, 0x2e4, 0x2e6, 0x7, 0x4f, 0x2, 
    0x2, 0x2e5, 0x2e2, 0x3, 0x2, 0x2, 0x2, 0x2e5, 0x2e3, 0x3, 0x2, 0x2, 
    0x2, 0x2e6, 0x2e7, 0x3, 0x2, 0x2, 0x2, 0x2e7, 0x2e8, 0x5, 0x66, 0x34, 
    0x2, 0x2e8, 0x5d, 0x3, 0x2, 0x2, 0x2, 0x2e9, 0x2ea, 0x5, 0x60, 0x31, 
    0x2, 0x2ea, 0x5f, 0x3, 0x2, 0x2, 0x2, 0x2eb, 0x2ec, 0x9, 0xe, 0x2, 0x2, 
    0x2ec, 0x2ed, 0x5, 0x66, 0x34, 0x2, 0x2ed, 0x61, 0x3, 0x2, 0x2, 0x2, 
    0x2ee, 0x2ef, 0x7, 0x4a, 0x2, 0x2, 0x2ef, 0x2f0, 0x5, 0x66, 0x34, 0x2, 
    0x2f0, 0x63, 0x3, 0x2, 0x2, 0x2, 0x2f1, 0x2f2, 0x5, 0x4, 0x3, 0x2, 0x2f2, 
    0x2f3, 0x5, 0x66, 0x34, 0x2, 0x2f3, 0x65, 0x3, 0x2, 0x2, 0x2, 0x2f4, 
    0x2f5, 0x7, 0x4, 0x2, 0x2, 0x2f5, 0x2f7, 0x5, 0x4, 0x3, 0x2, 0x2f6, 
    0x2f4, 0x3, 0x2, 0x2, 0x2, 0x2f6, 0x2f7, 0x3, 0x2, 0x2, 0x2, 0x2f7, 
    0x2fb, 0x3, 0x2, 0x2, 0x2, 0x2f8, 0x2fa, 0x5, 0x68, 0x35, 0x2, 0x2f9, 
    0x2f8, 0x3, 0x2, 0x2, 0x2, 0x2fa, 0x2fd, 0x3, 0x2, 0x2, 0x2, 0x2fb, 
    0x2f9, 0x3, 0x2, 0x2, 0x2, 0x2fb, 0x2fc, 0x3, 0x2, 0x2, 0x2, 0x2fc, 
    0x305, 0x3, 0x2, 0x2, 0x2, 0x2fd, 0x2fb, 0x3, 0x2, 0x2, 0x2, 0x2fe, 
    0x302, 0x5, 0x6a, 0x36, 0x2, 0x2ff, 0x301, 0x5, 0x6c, 0x37, 0x2, 0x300, 
    0x2ff, 0x3, 0x2, 0x2, 0x2, 0x301, 0x304, 0x3, 0x2, 0x2, 0x2, 0x302, 
    0x300, 0x3, 0x2, 0x2, 0x2, 0x302, 0x303, 0x3, 0x2, 0x2, 0x2, 0x303, 
    0x306, 0x3, 0x2, 0x2, 0x2, 0x304, 0x302, 0x3, 0x2, 0x2, 0x2, 0x305, 
    0x2fe, 0x3, 0x2, 0x2, 0x2, 0x305, 0x306, 0x3, 0x2, 0x2, 0x2, 0x306, 
    0x67, 0x3, 0x2, 0x2, 0x2, 0x307, 0x30f, 0x5, 0x6e, 0x38, 0x2, 0x308, 
    0x309, 0x7, 0x97, 0x2, 0x2, 0x309, 0x30a, 0x7, 0x83, 0x2, 0x2, 0x30a, 
    0x30f, 0x7, 0x9a, 0x2, 0x2, 0x30b, 0x30f, 0x5, 0x74, 0x3b, 0x2, 0x30c, 
    0x30f, 0x5, 0x78, 0x3d, 0x2, 0x30d, 0x30f, 0x5, 0x7e, 0x40, 0x2, 0x30e, 
    0x307, 0x3, 0x2, 0x2, 0x2, 0x30e, 0x308, 0x3, 0x2, 0x2, 0x2, 0x30e, 
    0x30b, 0x3, 0x2, 0x2, 0x2, 0x30e, 0x30c, 0x3, 0x2, 0x2, 0x2, 0x30e, 
    0x30d, 0x3, 0x2, 0x2, 0x2, 0x30f, 0x69, 0x3, 0x2, 0x2, 0x2, 0x310, 0x313, 
    0x5, 0x70, 0x39, 0x2, 0x311, 0x313, 0x5, 0x76, 0x3c, 0x2, 0x312, 0x310, 
    0x3, 0x2, 0x2, 0x2, 0x312, 0x311, 0x3, 0x2, 0x2, 0x2, 0x313, 0x6b, 0x3, 
    0x2, 0x2, 0x2, 0x314, 0x318, 0x5, 0x68, 0x35, 0x2, 0x315, 0x318, 0x5, 
    0x72, 0x3a, 0x2, 0x316, 0x318, 0x5, 0x76, 0x3c, 0x2, 0x317, 0x314, 0x3, 
    0x2, 0x2, 0x2, 0x317, 0x315, 0x3, 0x2, 0x2, 0x2, 0x317, 0x316, 0x3, 
    0x2, 0x2, 0x2, 0x318, 0x6d, 0x3, 0x2, 0x2, 0x2, 0x319, 0x31a, 0x9, 0xf, 
    0x2, 0x2, 0x31a, 0x6f, 0x3, 0x2, 0x2, 0x2, 0x31b, 0x31c, 0x7, 0x6, 0x2, 
    0x2, 0x31c, 0x31d, 0x5, 0x7a, 0x3e, 0x2, 0x31d, 0x31e, 0x7, 0x7, 0x2, 
    0x2, 0x31e, 0x71, 0x3, 0x2, 0x2, 0x2, 0x31f, 0x320, 0x7, 0x6, 0x2, 0x2, 
    0x320, 0x321, 0x5, 0x7c, 0x3f, 0x2, 0x321, 0x322, 0x7, 0x7, 0x2, 0x2, 
    0x322, 0x73, 0x3, 0x2, 0x2, 0x2, 0x323, 0x324, 0x7, 0x6, 0x2, 0x2, 0x324, 
    0x325, 0x7, 0xb4, 0x2, 0x2, 0x325, 0x326, 0x7, 0x7, 0x2, 0x2, 0x326, 
    0x75, 0x3, 0x2, 0x2, 0x2, 0x327, 0x328, 0x7, 0x6, 0x2, 0x2, 0x328, 0x329, 
    0x5, 0x7a, 0x3e, 0x2, 0x329, 0x32a, 0x7, 0x5, 0x2, 0x2, 0x32a, 0x32b, 
    0x5, 0x7c, 0x3f, 0x2, 0x32b, 0x32c, 0x7, 0x7, 0x2, 0x2, 0x32c, 0x77, 
    0x3, 0x2, 0x2, 0x2, 0x32d, 0x32e, 0x7, 0x6, 0x2, 0x2, 0x32e, 0x32f, 
    0x7, 0xb4, 0x2, 0x2, 0x32f, 0x330, 0x7, 0x5, 0x2, 0x2, 0x330, 0x331, 
    0x5, 0x7c, 0x3f, 0x2, 0x331, 0x332, 0x7, 0x7, 0x2, 0x2, 0x332, 0x79, 
    0x3, 0x2, 0x2, 0x2, 0x333, 0x335, 0x7, 0x9f, 0x2, 0x2, 0x334, 0x336, 
    0x7, 0xb1, 0x2, 0x2, 0x335, 0x334, 0x3, 0x2, 0x2, 0x2, 0x335, 0x336, 
    0x3, 0x2, 0x2, 0x2, 0x336, 0x7b, 0x3, 0x2, 0x2, 0x2, 0x337, 0x339, 0x7, 
    0x9f, 0x2, 0x2, 0x338, 0x33a, 0x7, 0xb1, 0x2, 0x2, 0x339, 0x338, 0x3, 
    0x2, 0x2, 0x2, 0x339, 0x33a, 0x3, 0x2, 0x2, 0x2, 0x33a, 0x7d, 0x3, 0x2, 
    0x2, 0x2, 0x33b, 0x33c, 0x7, 0x6, 0x2, 0x2, 0x33c, 0x359, 0x7, 0x7, 
    0x2, 0x2, 0x33d, 0x33e, 0x7, 0x6, 0x2, 0x2, 0x33e, 0x342, 0x5, 0x86, 
    0x44, 0x2, 0x33f, 0x341, 0x5, 0x84, 0x43, 0x2, 0x340, 0x33f, 0x3, 0x2, 
    0x2, 0x2, 0x341, 0x344, 0x3, 0x2, 0x2, 0x2, 0x342, 0x340, 0x3, 0x2, 
    0x2, 0x2, 0x342, 0x343, 0x3, 0x2, 0x2, 0x2, 0x343, 0x345, 0x3, 0x2, 
    0x2, 0x2, 0x344, 0x342, 0x3, 0x2, 0x2, 0x2, 0x345, 0x346, 0x7, 0x7, 
    0x2, 0x2, 0x346, 0x359, 0x3, 0x2, 0x2, 0x2, 0x347, 0x348, 0x7, 0x6, 
    0x2, 0x2, 0x348, 0x349, 0x5, 0x82, 0x42, 0x2, 0x349, 0x34d, 0x5, 0x8c, 
    0x47, 0x2, 0x34a, 0x34c, 0x5, 0x84, 0x43, 0x2, 0x34b, 0x34a, 0x3, 0x2, 
    0x2, 0x2, 0x34c, 0x34f, 0x3, 0x2, 0x2, 0x2, 0x34d, 0x34b, 0x3, 0x2, 
    0x2, 0x2, 0x34d, 0x34e, 0x3, 0x2, 0x2, 0x2, 0x34e, 0x350, 0x3, 0x2, 
    0x2, 0x2, 0x34f, 0x34d, 0x3, 0x2, 0x2, 0x2, 0x350, 0x351, 0x7, 0x7, 
    0x2, 0x2, 0x351, 0x359, 0x3, 0x2, 0x2, 0x2, 0x352, 0x353, 0x7, 0x6, 
    0x2, 0x2, 0x353, 0x354, 0x5, 0x82, 0x42, 0x2, 0x354, 0x355, 0x7, 0x5, 
    0x2, 0x2, 0x355, 0x356, 0x5, 0x80, 0x41, 0x2, 0x356, 0x357, 0x7, 0x7, 
    0x2, 0x2, 0x357, 0x359, 0x3, 0x2, 0x2, 0x2, 0x358, 0x33b, 0x3, 0x2, 
    0x2, 0x2, 0x358, 0x33d, 0x3, 0x2, 0x2, 0x2, 0x358, 0x347, 0x3, 0x2, 
    0x2, 0x2, 0x358, 0x352, 0x3, 0x2, 0x2, 0x2, 0x359, 0x7f, 0x3, 0x2, 0x2, 
    0x2, 0x35a, 0x36e, 0x3, 0x2, 0x2, 0x2, 0x35b, 0x35f, 0x5, 0x88, 0x45, 
    0x2, 0x35c, 0x35e, 0x5, 0x84, 0x43, 0x2, 0x35d, 0x35c, 0x3, 0x2, 0x2, 
    0x2, 0x35e, 0x361, 0x3, 0x2, 0x2, 0x2, 0x35f, 0x35d, 0x3, 0x2, 0x2, 
    0x2, 0x35f, 0x360, 0x3, 0x2, 0x2, 0x2, 0x360, 0x36e, 0x3, 0x2, 0x2, 
    0x2, 0x361, 0x35f, 0x3, 0x2, 0x2, 0x2, 0x362, 0x364, 0x7, 0x9f, 0x2, 
    0x2, 0x363, 0x365, 0x7, 0xb1, 0x2, 0x2, 0x364, 0x363, 0x3, 0x2, 0x2, 
    0x2, 0x364, 0x365, 0x3, 0x2, 0x2, 0x2, 0x365, 0x366, 0x3, 0x2, 0x2, 
    0x2, 0x366, 0x36a, 0x5, 0x8a, 0x46, 0x2, 0x367, 0x369, 0x5, 0x84, 0x43, 
    0x2, 0x368, 0x367, 0x3, 0x2, 0x2, 0x2, 0x369, 0x36c, 0x3, 0x2, 0x2, 
    0x2, 0x36a, 0x368, 0x3, 0x2, 0x2, 0x2, 0x36a, 0x36b, 0x3, 0x2, 0x2, 
    0x2, 0x36b, 0x36e, 0x3, 0x2, 0x2, 0x2, 0x36c, 0x36a, 0x3, 0x2, 0x2, 
    0x2, 0x36d, 0x35a, 0x3, 0x2, 0x2, 0x2, 0x36d, 0x35b, 0x3, 0x2, 0x2, 
    0x2, 0x36d, 0x362, 0x3, 0x2, 0x2, 0x2, 0x36e, 0x81, 0x3, 0x2, 0x2, 0x2, 
    0x36f, 0x371, 0x7, 0x9f, 0x2, 0x2, 0x370, 0x372, 0x7, 0xb1, 0x2, 0x2, 
    0x371, 0x370, 0x3, 0x2, 0x2, 0x2, 0x371, 0x372, 0x3, 0x2, 0x2, 0x2, 
    0x372, 0x375, 0x3, 0x2, 0x2, 0x2, 0x373, 0x375, 0x7, 0xb4, 0x2, 0x2, 
    0x374, 0x36f, 0x3, 0x2, 0x2, 0x2, 0x374, 0x373, 0x3, 0x2, 0x2, 0x2, 
    0x375, 0x83, 0x3, 0x2, 0x2, 0x2, 0x376, 0x379, 0x5, 0x1e, 0x10, 0x2, 
    0x377, 0x379, 0xa, 0x7, 0x2, 0x2, 0x378, 0x376, 0x3, 0x2, 0x2, 0x2, 
    0x378, 0x377, 0x3, 0x2, 0x2, 0x2, 0x379, 0x85, 0x3, 0x2, 0x2, 0x2, 0x37a, 
    0x37d, 0x5, 0x1e, 0x10, 0x2, 0x37b, 0x37d, 0xa, 0x10, 0x2, 0x2, 0x37c, 
    0x37a, 0x3, 0x2, 0x2, 0x2, 0x37c, 0x37b, 0x3, 0x2, 0x2, 0x2, 0x37d, 
    0x87, 0x3, 0x2, 0x2, 0x2, 0x37e, 0x381, 0x5, 0x1e, 0x10, 0x2, 0x37f, 
    0x381, 0xa, 0x11, 0x2, 0x2, 0x380, 0x37e, 0x3, 0x2, 0x2, 0x2, 0x380, 
    0x37f, 0x3, 0x2, 0x2, 0x2, 0x381, 0x89, 0x3, 0x2, 0x2, 0x2, 0x382, 0x385, 
    0x5, 0x1e, 0x10, 0x2, 0x383, 0x385, 0xa, 0x12, 0x2, 0x2, 0x384, 0x382, 
    0x3, 0x2, 0x2, 0x2, 0x384, 0x383, 0x3, 0x2, 0x2, 0x2, 0x385, 0x8b, 0x3, 
    0x2, 0x2, 0x2, 0x386, 0x389, 0x5, 0x1e, 0x10, 0x2, 0x387, 0x389, 0xa, 
    0x13, 0x2, 0x2, 0x388, 0x386, 0x3, 0x2, 0x2, 0x2, 0x388, 0x387, 0x3, 
    0x2, 0x2, 0x2, 0x389, 0x8d, 0x3, 0x2, 0x2, 0x2, 0x38a, 0x38c, 0x5, 0x90, 
    0x49, 0x2, 0x38b, 0x38a, 0x3, 0x2, 0x2, 0x2, 0x38c, 0x38f, 0x3, 0x2, 
    0x2, 0x2, 0x38d, 0x38b, 0x3, 0x2, 0x2, 0x2, 0x38d, 0x38e, 0x3, 0x2, 
    0x2, 0x2, 0x38e, 0x391, 0x3, 0x2, 0x2, 0x2, 0x38f, 0x38d, 0x3, 0x2, 
    0x2, 0x2, 0x390, 0x392, 0x7, 0xb8, 0x2, 0x2, 0x391, 0x390, 0x3, 0x2, 
    0x2, 0x2, 0x391, 0x392, 0x3, 0x2, 0x2, 0x2, 0x392, 0x8f, 0x3, 0x2, 0x2, 
    0x2, 0x393, 0x394, 0x9, 0x14, 0x2, 0x2, 0x394, 0x395, 0x7, 0x8f, 0x2, 
    0x2, 0x395, 0x398, 0x5, 0x4, 0x3, 0x2, 0x396, 0x397, 0x7, 0x4, 0x2, 
    0x2, 0x397, 0x399, 0x5, 0x4, 0x3, 0x2, 0x398, 0x396, 0x3, 0x2, 0x2, 
    0x2, 0x398, 0x399, 0x3, 0x2, 0x2, 0x2, 0x399, 0x3dd, 0x3, 0x2, 0x2, 
    0x2, 0x39a, 0x3dd, 0x5, 0x1c, 0xf, 0x2, 0x39b, 0x3dd, 0x5, 0xa0, 0x51, 
    0x2, 0x39c, 0x39d, 0x7, 0xb8, 0x2, 0x2, 0x39d, 0x3dd, 0x5, 0x92, 0x4a, 
    0x2, 0x39e, 0x3a0, 0x7, 0xb8, 0x2, 0x2, 0x39f, 0x39e, 0x3, 0x2, 0x2, 
    0x2, 0x39f, 0x3a0, 0x3, 0x2, 0x2, 0x2, 0x3a0, 0x3a1, 0x3, 0x2, 0x2, 
    0x2, 0x3a1, 0x3dd, 0x5, 0x94, 0x4b, 0x2, 0x3a2, 0x3a6, 0x7, 0xbd, 0x2, 
    0x2, 0x3a3, 0x3a7, 0x7, 0xb, 0x2, 0x2, 0x3a4, 0x3a5, 0x7, 0x18, 0x2, 
    0x2, 0x3a5, 0x3a7, 0x7, 0x31, 0x2, 0x2, 0x3a6, 0x3a3, 0x3, 0x2, 0x2, 
    0x2, 0x3a6, 0x3a4, 0x3, 0x2, 0x2, 0x2, 0x3a7, 0x3a8, 0x3, 0x2, 0x2, 
    0x2, 0x3a8, 0x3af, 0x7, 0xd, 0x2, 0x2, 0x3a9, 0x3ab, 0x7, 0x40, 0x2, 
    0x2, 0x3aa, 0x3ac, 0x5, 0x1e, 0x10, 0x2, 0x3ab, 0x3aa, 0x3, 0x2, 0x2, 
    0x2, 0x3ab, 0x3ac, 0x3, 0x2, 0x2, 0x2, 0x3ac, 0x3b0, 0x3, 0x2, 0x2, 
    0x2, 0x3ad, 0x3ae, 0x7, 0xc3, 0x2, 0x2, 0x3ae, 0x3b0, 0x5, 0x4, 0x3, 
    0x2, 0x3af, 0x3a9, 0x3, 0x2, 0x2, 0x2, 0x3af, 0x3ad, 0x3, 0x2, 0x2, 
    0x2, 0x3b0, 0x3dd, 0x3, 0x2, 0x2, 0x2, 0x3b1, 0x3b2, 0x7, 0x31, 0x2, 
    0x2, 0x3b2, 0x3bc, 0x5, 0xa6, 0x54, 0x2, 0x3b3, 0x3b5, 0x5, 0xb4, 0x5b, 
    0x2, 0x3b4, 0x3b3, 0x3, 0x2, 0x2, 0x2, 0x3b5, 0x3b6, 0x3, 0x2, 0x2, 
    0x2, 0x3b6, 0x3b4, 0x3, 0x2, 0x2, 0x2, 0x3b6, 0x3b7, 0x3, 0x2, 0x2, 
    0x2, 0x3b7, 0x3b8, 0x3, 0x2, 0x2, 0x2, 0x3b8, 0x3b9, 0x5, 0xae, 0x58, 
    0x2, 0x3b9, 0x3bb, 0x3, 0x2, 0x2, 0x2, 0x3ba, 0x3b4, 0x3, 0x2, 0x2, 
    0x2, 0x3bb, 0x3be, 0x3, 0x2, 0x2, 0x2, 0x3bc, 0x3ba, 0x3, 0x2, 0x2, 
    0x2, 0x3bc, 0x3bd, 0x3, 0x2, 0x2, 0x2, 0x3bd, 0x3dd, 0x3, 0x2, 0x2, 
    0x2, 0x3be, 0x3bc, 0x3, 0x2, 0x2, 0x2, 0x3bf, 0x3c0, 0x7, 0x31, 0x2, 
    0x2, 0x3c0, 0x3dd, 0x5, 0xa8, 0x55, 0x2, 0x3c1, 0x3c2, 0x7, 0xb6, 0x2, 
    0x2, 0x3c2, 0x3c3, 0x5, 0xae, 0x58, 0x2, 0x3c3, 0x3c4, 0x7, 0xc, 0x2, 
    0x2, 0x3c4, 0x3c5, 0x5, 0xae, 0x58, 0x2, 0x3c5, 0x3dd, 0x3, 0x2, 0x2, 
    0x2, 0x3c6, 0x3c7, 0x7, 0x42, 0x2, 0x2, 0x3c7, 0x3c8, 0x7, 0x51, 0x2, 
    0x2, 0x3c8, 0x3dd, 0x7, 0x9f, 0x2, 0x2, 0x3c9, 0x3ca, 0x7, 0x7f, 0x2, 
    0x2, 0x3ca, 0x3cb, 0x7, 0x3a, 0x2, 0x2, 0x3cb, 0x3d3, 0x5, 0x9e, 0x50, 
    0x2, 0x3cc, 0x3cd, 0x7, 0x97, 0x2, 0x2, 0x3cd, 0x3ce, 0x7, 0xc4, 0x2, 
    0x2, 0x3ce, 0x3d1, 0x5, 0x4, 0x3, 0x2, 0x3cf, 0x3d0, 0x7, 0x4, 0x2, 
    0x2, 0x3d0, 0x3d2, 0x5, 0x4, 0x3, 0x2, 0x3d1, 0x3cf, 0x3, 0x2, 0x2, 
    0x2, 0x3d1, 0x3d2, 0x3, 0x2, 0x2, 0x2, 0x3d2, 0x3d4, 0x3, 0x2, 0x2, 
    0x2, 0x3d3, 0x3cc, 0x3, 0x2, 0x2, 0x2, 0x3d3, 0x3d4, 0x3, 0x2, 0x2, 
    0x2, 0x3d4, 0x3dd, 0x3, 0x2, 0x2, 0x2, 0x3d5, 0x3d6, 0x9, 0x9, 0x2, 
    0x2, 0x3d6, 0x3dd, 0x9, 0xa, 0x2, 0x2, 0x3d7, 0x3da, 0x7, 0xd, 0x2, 
    0x2, 0x3d8, 0x3db, 0x5, 0x124, 0x93, 0x2, 0x3d9, 0x3db, 0x5, 0x122, 
    0x92, 0x2, 0x3da, 0x3d8, 0x3, 0x2, 0x2, 0x2, 0x3da, 0x3d9, 0x3, 0x2, 
    0x2, 0x2, 0x3db, 0x3dd, 0x3, 0x2, 0x2, 0x2, 0x3dc, 0x393, 0x3, 0x2, 
    0x2, 0x2, 0x3dc, 0x39a, 0x3, 0x2, 0x2, 0x2, 0x3dc, 0x39b, 0x3, 0x2, 
    0x2, 0x2, 0x3dc, 0x39c, 0x3, 0x2, 0x2, 0x2, 0x3dc, 0x39f, 0x3, 0x2, 
    0x2, 0x2, 0x3dc, 0x3a2, 0x3, 0x2, 0x2, 0x2, 0x3dc, 0x3b1, 0x3, 0x2, 
    0x2, 0x2, 0x3dc, 0x3bf, 0x3, 0x2, 0x2, 0x2, 0x3dc, 0x3c1, 0x3, 0x2, 
    0x2, 0x2, 0x3dc, 0x3c6, 0x3, 0x2, 0x2, 0x2, 0x3dc, 0x3c9, 0x3, 0x2, 
    0x2, 0x2, 0x3dc, 0x3d5, 0x3, 0x2, 0x2, 0x2, 0x3dc, 0x3d7, 0x3, 0x2, 
    0x2, 0x2, 0x3dd, 0x91, 0x3, 0x2, 0x2, 0x2, 0x3de, 0x3df, 0xa, 0x15, 
    0x2, 0x2, 0x3df, 0x93, 0x3, 0x2, 0x2, 0x2, 0x3e0, 0x3e1, 0x7, 0x73, 
    0x2, 0x2, 0x3e1, 0x3e7, 0x7, 0xbe, 0x2, 0x2, 0x3e2, 0x3e7, 0x7, 0x8d, 
    0x2, 0x2, 0x3e3, 0x3e4, 0x7, 0xb7, 0x2, 0x2, 0x3e4, 0x3e7, 0x5, 0x1e, 
    0x10, 0x2, 0x3e5, 0x3e7, 0x5, 0x96, 0x4c, 0x2, 0x3e6, 0x3e0, 0x3, 0x2, 
    0x2, 0x2, 0x3e6, 0x3e2, 0x3, 0x2, 0x2, 0x2, 0x3e6, 0x3e3, 0x3, 0x2, 
    0x2, 0x2, 0x3e6, 0x3e5, 0x3, 0x2, 0x2, 0x2, 0x3e7, 0x95, 0x3, 0x2, 0x2, 
    0x2, 0x3e8, 0x3e9, 0x7, 0xc2, 0x2, 0x2, 0x3e9, 0x3ed, 0x7, 0x97, 0x2, 
    0x2, 0x3ea, 0x3ec, 0x5, 0x9a, 0x4e, 0x2, 0x3eb, 0x3ea, 0x3, 0x2, 0x2, 
    0x2, 0x3ec, 0x3ef, 0x3, 0x2, 0x2, 0x2, 0x3ed, 0x3eb, 0x3, 0x2, 0x2, 
    0x2, 0x3ed, 0x3ee, 0x3, 0x2, 0x2, 0x2, 0x3ee, 0x3f2, 0x3, 0x2, 0x2, 
    0x2, 0x3ef, 0x3ed, 0x3, 0x2, 0x2, 0x2, 0x3f0, 0x3f3, 0x7, 0xc0, 0x2, 
    0x2, 0x3f1, 0x3f3, 0x5, 0x6, 0x4, 0x2, 0x3f2, 0x3f0, 0x3, 0x2, 0x2, 
    0x2, 0x3f2, 0x3f1, 0x3, 0x2, 0x2, 0x2, 0x3f3, 0x3f4, 0x3, 0x2, 0x2, 
    0x2, 0x3f4, 0x3ff, 0x5, 0x98, 0x4d, 0x2, 0x3f5, 0x3f6, 0x7, 0xc2, 0x2, 
    0x2, 0x3f6, 0x3f9, 0x5, 0x9c, 0x4f, 0x2, 0x3f7, 0x3f8, 0x7, 0x4, 0x2, 
    0x2, 0x3f8, 0x3fa, 0x5, 0x4, 0x3, 0x2, 0x3f9, 0x3f7, 0x3, 0x2, 0x2, 
    0x2, 0x3f9, 0x3fa, 0x3, 0x2, 0x2, 0x2, 0x3fa, 0x3fc, 0x3, 0x2, 0x2, 
    0x2, 0x3fb, 0x3fd, 0x5, 0x1e, 0x10, 0x2, 0x3fc, 0x3fb, 0x3, 0x2, 0x2, 
    0x2, 0x3fc, 0x3fd, 0x3, 0x2, 0x2, 0x2, 0x3fd, 0x3ff, 0x3, 0x2, 0x2, 
    0x2, 0x3fe, 0x3e8, 0x3, 0x2, 0x2, 0x2, 0x3fe, 0x3f5, 0x3, 0x2, 0x2, 
    0x2, 0x3ff, 0x97, 0x3, 0x2, 0x2, 0x2, 0x400, 0x403, 0x5, 0x4, 0x3, 0x2, 
    0x401, 0x402, 0x7, 0x4, 0x2, 0x2, 0x402, 0x404, 0x5, 0x4, 0x3, 0x2, 
    0x403, 0x401, 0x3, 0x2, 0x2, 0x2, 0x403, 0x404, 0x3, 0x2, 0x2, 0x2, 
    0x404, 0x406, 0x3, 0x2, 0x2, 0x2, 0x405, 0x407, 0x5, 0x1e, 0x10, 0x2, 
    0x406, 0x405, 0x3, 0x2, 0x2, 0x2, 0x406, 0x407, 0x3, 0x2, 0x2, 0x2, 
    0x407, 0x99, 0x3, 0x2, 0x2, 0x2, 0x408, 0x409, 0xa, 0x16, 0x2, 0x2, 
    0x409, 0x9b, 0x3, 0x2, 0x2, 0x2, 0x40a, 0x40b, 0xa, 0x17, 0x2, 0x2, 
    0x40b, 0x9d, 0x3, 0x2, 0x2, 0x2, 0x40c, 0x40d, 0xa, 0x18, 0x2, 0x2, 
    0x40d, 0x9f, 0x3, 0x2, 0x2, 0x2, 0x40e, 0x40f, 0x5, 0xa2, 0x52, 0x2, 
    0x40f, 0xa1, 0x3, 0x2, 0x2, 0x2, 0x410, 0x411, 0x9, 0x19, 0x2, 0x2, 
    0x411, 0x412, 0x7, 0x7b, 0x2, 0x2, 0x412, 0x413, 0x5, 0xa4, 0x53, 0x2, 
    0x413, 0xa3, 0x3, 0x2, 0x2, 0x2, 0x414, 0x415, 0x5, 0x4, 0x3, 0x2, 0x415, 
    0xa5, 0x3, 0x2, 0x2, 0x2, 0x416, 0x42c, 0x5, 0x1e, 0x10, 0x2, 0x417, 
    0x418, 0x9, 0x1a, 0x2, 0x2, 0x418, 0x42c, 0x9, 0x1b, 0x2, 0x2, 0x419, 
    0x41a, 0x9, 0x1c, 0x2, 0x2, 0x41a, 0x42c, 0x7, 0x9e, 0x2, 0x2, 0x41b, 
    0x41c, 0x7, 0x46, 0x2, 0x2, 0x41c, 0x420, 0x7, 0x9e, 0x2, 0x2, 0x41d, 
    0x41f, 0x5, 0x6e, 0x38, 0x2, 0x41e, 0x41d, 0x3, 0x2, 0x2, 0x2, 0x41f, 
    0x422, 0x3, 0x2, 0x2, 0x2, 0x420, 0x41e, 0x3, 0x2, 0x2, 0x2, 0x420, 
    0x421, 0x3, 0x2, 0x2, 0x2, 0x421, 0x42c, 0x3, 0x2, 0x2, 0x2, 0x422, 
    0x420, 0x3, 0x2, 0x2, 0x2, 0x423, 0x426, 0x5, 0xac, 0x57, 0x2, 0x424, 
    0x425, 0x7, 0x4, 0x2, 0x2, 0x425, 0x427, 0x5, 0x4, 0x3, 0x2, 0x426, 
    0x424, 0x3, 0x2, 0x2, 0x2, 0x426, 0x427, 0x3, 0x2, 0x2, 0x2, 0x427, 
    0x429, 0x3, 0x2, 0x2, 0x2, 0x428, 0x42a, 0x5, 0x1e, 0x10, 0x2, 0x429, 
    0x428, 0x3, 0x2, 0x2, 0x2, 0x429, 0x42a, 0x3, 0x2, 0x2, 0x2, 0x42a, 
    0x42c, 0x3, 0x2, 0x2, 0x2, 0x42b, 0x416, 0x3, 0x2, 0x2, 0x2, 0x42b, 
    0x417, 0x3, 0x2, 0x2, 0x2, 0x42b, 0x419, 0x3, 0x2, 0x2, 0x2, 0x42b, 
    0x41b, 0x3, 0x2, 0x2, 0x2, 0x42b, 0x423, 0x3, 0x2, 0x2, 0x2, 0x42c, 
    0xa7, 0x3, 0x2, 0x2, 0x2, 0x42d, 0x42e, 0x9, 0x1d, 0x2, 0x2, 0x42e, 
    0x438, 0x5, 0xb0, 0x59, 0x2, 0x42f, 0x431, 0x5, 0xb4, 0x5b, 0x2, 0x430, 
    0x42f, 0x3, 0x2, 0x2, 0x2, 0x431, 0x432, 0x3, 0x2, 0x2, 0x2, 0x432, 
    0x430, 0x3, 0x2, 0x2, 0x2, 0x432, 0x433, 0x3, 0x2, 0x2, 0x2, 0x433, 
    0x434, 0x3, 0x2, 0x2, 0x2, 0x434, 0x435, 0x5, 0xae, 0x58, 0x2, 0x435, 
    0x437, 0x3, 0x2, 0x2, 0x2, 0x436, 0x430, 0x3, 0x2, 0x2, 0x2, 0x437, 
    0x43a, 0x3, 0x2, 0x2, 0x2, 0x438, 0x436, 0x3, 0x2, 0x2, 0x2, 0x438, 
    0x439, 0x3, 0x2, 0x2, 0x2, 0x439, 0x448, 0x3, 0x2, 0x2, 0x2, 0x43a, 
    0x438, 0x3, 0x2, 0x2, 0x2, 0x43b, 0x443, 0x5, 0xaa, 0x56, 0x2, 0x43c, 
    0x43e, 0x5, 0xb4, 0x5b, 0x2, 0x43d, 0x43c, 0x3, 0x2, 0x2, 0x2, 0x43e, 
    0x43f, 0x3, 0x2, 0x2, 0x2, 0x43f, 0x43d, 0x3, 0x2, 0x2, 0x2, 0x43f, 
    0x440, 0x3, 0x2, 0x2, 0x2, 0x440, 0x441, 0x3, 0x2, 0x2, 0x2, 0x441, 
    0x442, 0x5, 0xae, 0x58, 0x2, 0x442, 0x444, 0x3, 0x2, 0x2, 0x2, 0x443, 
    0x43d, 0x3, 0x2, 0x2, 0x2, 0x444, 0x445, 0x3, 0x2, 0x2, 0x2, 0x445, 
    0x443, 0x3, 0x2, 0x2, 0x2, 0x445, 0x446, 0x3, 0x2, 0x2, 0x2, 0x446, 
    0x448, 0x3, 0x2, 0x2, 0x2, 0x447, 0x42d, 0x3, 0x2, 0x2, 0x2, 0x447, 
    0x43b, 0x3, 0x2, 0x2, 0x2, 0x448, 0xa9, 0x3, 0x2, 0x2, 0x2, 0x449, 0x452, 
    0x7, 0x9e, 0x2, 0x2, 0x44a, 0x452, 0x5, 0xb2, 0x5a, 0x2, 0x44b, 0x452, 
    0x7, 0x9f, 0x2, 0x2, 0x44c, 0x452, 0x7, 0xa0, 0x2, 0x2, 0x44d, 0x452, 
    0x7, 0xa1, 0x2, 0x2, 0x44e, 0x44f, 0x9, 0x1e, 0x2, 0x2, 0x44f, 0x452, 
    0x7, 0x9e, 0x2, 0x2, 0x450, 0x452, 0x7, 0x66, 0x2, 0x2, 0x451, 0x449, 
    0x3, 0x2, 0x2, 0x2, 0x451, 0x44a, 0x3, 0x2, 0x2, 0x2, 0x451, 0x44b, 
    0x3, 0x2, 0x2, 0x2, 0x451, 0x44c, 0x3, 0x2, 0x2, 0x2, 0x451, 0x44d, 
    0x3, 0x2, 0x2, 0x2, 0x451, 0x44e, 0x3, 0x2, 0x2, 0x2, 0x451, 0x450, 
    0x3, 0x2, 0x2, 0x2, 0x452, 0xab, 0x3, 0x2, 0x2, 0x2, 0x453, 0x454, 0xa, 
    0x1f, 0x2, 0x2, 0x454, 0xad, 0x3, 0x2, 0x2, 0x2, 0x455, 0x471, 0x5, 
    0x1e, 0x10, 0x2, 0x456, 0x457, 0x9, 0x1a, 0x2, 0x2, 0x457, 0x471, 0x9, 
    0x1b, 0x2, 0x2, 0x458, 0x471, 0x7, 0x9e, 0x2, 0x2, 0x459, 0x45b, 0x9, 
    0x1d, 0x2, 0x2, 0x45a, 0x45c, 0x5, 0xb0, 0x59, 0x2, 0x45b, 0x45a, 0x3, 
    0x2, 0x2, 0x2, 0x45b, 0x45c, 0x3, 0x2, 0x2, 0x2, 0x45c, 0x471, 0x3, 
    0x2, 0x2, 0x2, 0x45d, 0x471, 0x5, 0xb2, 0x5a, 0x2, 0x45e, 0x45f, 0x9, 
    0x20, 0x2, 0x2, 0x45f, 0x471, 0x7, 0x9e, 0x2, 0x2, 0x460, 0x461, 0x7, 
    0x46, 0x2, 0x2, 0x461, 0x465, 0x7, 0x9e, 0x2, 0x2, 0x462, 0x464, 0x5, 
    0x6e, 0x38, 0x2, 0x463, 0x462, 0x3, 0x2, 0x2, 0x2, 0x464, 0x467, 0x3, 
    0x2, 0x2, 0x2, 0x465, 0x463, 0x3, 0x2, 0x2, 0x2, 0x465, 0x466, 0x3, 
    0x2, 0x2, 0x2, 0x466, 0x471, 0x3, 0x2, 0x2, 0x2, 0x467, 0x465, 0x3, 
    0x2, 0x2, 0x2, 0x468, 0x46b, 0x5, 0x4, 0x3, 0x2, 0x469, 0x46a, 0x7, 
    0x4, 0x2, 0x2, 0x46a, 0x46c, 0x5, 0x4, 0x3, 0x2, 0x46b, 0x469, 0x3, 
    0x2, 0x2, 0x2, 0x46b, 0x46c, 0x3, 0x2, 0x2, 0x2, 0x46c, 0x46e, 0x3, 
    0x2, 0x2, 0x2, 0x46d, 0x46f, 0x5, 0x1e, 0x10, 0x2, 0x46e, 0x46d, 0x3, 
    0x2, 0x2, 0x2, 0x46e, 0x46f, 0x3, 0x2, 0x2, 0x2, 0x46f, 0x471, 0x3, 
    0x2, 0x2, 0x2, 0x470, 0x455, 0x3, 0x2, 0x2, 0x2, 0x470, 0x456, 0x3, 
    0x2, 0x2, 0x2, 0x470, 0x458, 0x3, 0x2, 0x2, 0x2, 0x470, 0x459, 0x3, 
    0x2, 0x2, 0x2, 0x470, 0x45d, 0x3, 0x2, 0x2, 0x2, 0x470, 0x45e, 0x3, 
    0x2, 0x2, 0x2, 0x470, 0x460, 0x3, 0x2, 0x2, 0x2, 0x470, 0x468, 0x3, 
    0x2, 0x2, 0x2, 0x471, 0xaf, 0x3, 0x2, 0x2, 0x2, 0x472, 0x474, 0x7, 0xb2, 
    0x2, 0x2, 0x473, 0x475, 0x9, 0x21, 0x2, 0x2, 0x474, 0x473, 0x3, 0x2, 
    0x2, 0x2, 0x474, 0x475, 0x3, 0x2, 0x2, 0x2, 0x475, 0x477, 0x3, 0x2, 
    0x2, 0x2, 0x476, 0x478, 0x7, 0x9f, 0x2, 0x2, 0x477, 0x476, 0x3, 0x2, 
    0x2, 0x2, 0x477, 0x478, 0x3, 0x2, 0x2, 0x2, 0x478, 0x47e, 0x3, 0x2, 
    0x2, 0x2, 0x479, 0x47b, 0x7, 0xb3, 0x2, 0x2, 0x47a, 0x47c, 0x7, 0x9f, 
    0x2, 0x2, 0x47b, 0x47a, 0x3, 0x2, 0x2, 0x2, 0x47b, 0x47c, 0x3, 0x2, 
    0x2, 0x2, 0x47c, 0x47e, 0x3, 0x2, 0x2, 0x2, 0x47d, 0x472, 0x3, 0x2, 
    0x2, 0x2, 0x47d, 0x479, 0x3, 0x2, 0x2, 0x2, 0x47e, 0xb1, 0x3, 0x2, 0x2, 
    0x2, 0x47f, 0x480, 0x7, 0x8, 0x2, 0x2, 0x480, 0x483, 0x7, 0x9e, 0x2, 
    0x2, 0x481, 0x482, 0x7, 0x8b, 0x2, 0x2, 0x482, 0x484, 0x7, 0x9e, 0x2, 
    0x2, 0x483, 0x481, 0x3, 0x2, 0x2, 0x2, 0x483, 0x484, 0x3, 0x2, 0x2, 
    0x2, 0x484, 0xb3, 0x3, 0x2, 0x2, 0x2, 0x485, 0x486, 0x9, 0x22, 0x2, 
    0x2, 0x486, 0xb5, 0x3, 0x2, 0x2, 0x2, 0x487, 0x489, 0x5, 0xb8, 0x5d, 
    0x2, 0x488, 0x487, 0x3, 0x2, 0x2, 0x2, 0x488, 0x489, 0x3, 0x2, 0x2, 
    0x2, 0x489, 0x490, 0x3, 0x2, 0x2, 0x2, 0x48a, 0x48c, 0x5, 0x17a, 0xbe, 
    0x2, 0x48b, 0x48d, 0x5, 0xb8, 0x5d, 0x2, 0x48c, 0x48b, 0x3, 0x2, 0x2, 
    0x2, 0x48c, 0x48d, 0x3, 0x2, 0x2, 0x2, 0x48d, 0x48f, 0x3, 0x2, 0x2, 
    0x2, 0x48e, 0x48a, 0x3, 0x2, 0x2, 0x2, 0x48f, 0x492, 0x3, 0x2, 0x2, 
    0x2, 0x490, 0x48e, 0x3, 0x2, 0x2, 0x2, 0x490, 0x491, 0x3, 0x2, 0x2, 
    0x2, 0x491, 0xb7, 0x3, 0x2, 0x2, 0x2, 0x492, 0x490, 0x3, 0x2, 0x2, 0x2, 
    0x493, 0x494, 0x5, 0xba, 0x5e, 0x2, 0x494, 0xb9, 0x3, 0x2, 0x2, 0x2, 
    0x495, 0x497, 0x5, 0x16a, 0xb6, 0x2, 0x496, 0x498, 0x5, 0xbc, 0x5f, 
    0x2, 0x497, 0x496, 0x3, 0x2, 0x2, 0x2, 0x497, 0x498, 0x3, 0x2, 0x2, 
    0x2, 0x498, 0x4a3, 0x3, 0x2, 0x2, 0x2, 0x499, 0x49e, 0x5, 0xd2, 0x6a, 
    0x2, 0x49a, 0x49b, 0x7, 0x8f, 0x2, 0x2, 0x49b, 0x49e, 0x5, 0x1e, 0x10, 
    0x2, 0x49c, 0x49e, 0x5, 0xbe, 0x60, 0x2, 0x49d, 0x499, 0x3, 0x2, 0x2, 
    0x2, 0x49d, 0x49a, 0x3, 0x2, 0x2, 0x2, 0x49d, 0x49c, 0x3, 0x2, 0x2, 
    0x2, 0x49e, 0x4a0, 0x3, 0x2, 0x2, 0x2, 0x49f, 0x4a1, 0x5, 0xba, 0x5e, 
    0x2, 0x4a0, 0x49f, 0x3, 0x2, 0x2, 0x2, 0x4a0, 0x4a1, 0x3, 0x2, 0x2, 
    0x2, 0x4a1, 0x4a3, 0x3, 0x2, 0x2, 0x2, 0x4a2, 0x495, 0x3, 0x2, 0x2, 
    0x2, 0x4a2, 0x49d, 0x3, 0x2, 0x2, 0x2, 0x4a3, 0xbb, 0x3, 0x2, 0x2, 0x2, 
    0x4a4, 0x4a6, 0x5, 0x16a, 0xb6, 0x2, 0x4a5, 0x4a7, 0x5, 0xbc, 0x5f, 
    0x2, 0x4a6, 0x4a5, 0x3, 0x2, 0x2, 0x2, 0x4a6, 0x4a7, 0x3, 0x2, 0x2, 
    0x2, 0x4a7, 0x4ad, 0x3, 0x2, 0x2, 0x2, 0x4a8, 0x4aa, 0x5, 0xbe, 0x60, 
    0x2, 0x4a9, 0x4ab, 0x5, 0xba, 0x5e, 0x2, 0x4aa, 0x4a9, 0x3, 0x2, 0x2, 
    0x2, 0x4aa, 0x4ab, 0x3, 0x2, 0x2, 0x2, 0x4ab, 0x4ad, 0x3, 0x2, 0x2, 
    0x2, 0x4ac, 0x4a4, 0x3, 0x2, 0x2, 0x2, 0x4ac, 0x4a8, 0x3, 0x2, 0x2, 
    0x2, 0x4ad, 0xbd, 0x3, 0x2, 0x2, 0x2, 0x4ae, 0x4b9, 0x7, 0x5, 0x2, 0x2, 
    0x4af, 0x4b0, 0x7, 0x62, 0x2, 0x2, 0x4b0, 0x4b1, 0x7, 0x73, 0x2, 0x2, 
    0x4b1, 0x4b9, 0x7, 0x41, 0x2, 0x2, 0x4b2, 0x4b3, 0x7, 0x73, 0x2, 0x2, 
    0x4b3, 0x4b4, 0x7, 0x83, 0x2, 0x2, 0x4b4, 0x4b5, 0x7, 0x41, 0x2, 0x2, 
    0x4b5, 0x4b9, 0x5, 0x1e, 0x10, 0x2, 0x4b6, 0x4b9, 0x5, 0xc0, 0x61, 0x2, 
    0x4b7, 0x4b9, 0x5, 0xc2, 0x62, 0x2, 0x4b8, 0x4ae, 0x3, 0x2, 0x2, 0x2, 
    0x4b8, 0x4af, 0x3, 0x2, 0x2, 0x2, 0x4b8, 0x4b2, 0x3, 0x2, 0x2, 0x2, 
    0x4b8, 0x4b6, 0x3, 0x2, 0x2, 0x2, 0x4b8, 0x4b7, 0x3, 0x2, 0x2, 0x2, 
    0x4b9, 0xbf, 0x3, 0x2, 0x2, 0x2, 0x4ba, 0x4bb, 0x5, 0xc4, 0x63, 0x2, 
    0x4bb, 0xc1, 0x3, 0x2, 0x2, 0x2, 0x4bc, 0x4bd, 0x5, 0xcc, 0x67, 0x2, 
    0x4bd, 0xc3, 0x3, 0x2, 0x2, 0x2, 0x4be, 0x4c0, 0x5, 0x16e, 0xb8, 0x2, 
    0x4bf, 0x4be, 0x3, 0x2, 0x2, 0x2, 0x4bf, 0x4c0, 0x3, 0x2, 0x2, 0x2, 
    0x4c0, 0x4c1, 0x3, 0x2, 0x2, 0x2, 0x4c1, 0x4c3, 0x7, 0x73, 0x2, 0x2, 
    0x4c2, 0x4c4, 0x7, 0xb5, 0x2, 0x2, 0x4c3, 0x4c2, 0x3, 0x2, 0x2, 0x2, 
    0x4c3, 0x4c4, 0x3, 0x2, 0x2, 0x2, 0x4c4, 0x4c6, 0x3, 0x2, 0x2, 0x2, 
    0x4c5, 0x4c7, 0x7, 0x41, 0x2, 0x2, 0x4c6, 0x4c5, 0x3, 0x2, 0x2, 0x2, 
    0x4c6, 0x4c7, 0x3, 0x2, 0x2, 0x2, 0x4c7, 0x4c9, 0x3, 0x2, 0x2, 0x2, 
    0x4c8, 0x4ca, 0x5, 0xc6, 0x64, 0x2, 0x4c9, 0x4c8, 0x3, 0x2, 0x2, 0x2, 
    0x4c9, 0x4ca, 0x3, 0x2, 0x2, 0x2, 0x4ca, 0x4cb, 0x3, 0x2, 0x2, 0x2, 
    0x4cb, 0x4cd, 0x5, 0xc8, 0x65, 0x2, 0x4cc, 0x4ce, 0x5, 0xd2, 0x6a, 0x2, 
    0x4cd, 0x4cc, 0x3, 0x2, 0x2, 0x2, 0x4cd, 0x4ce, 0x3, 0x2, 0x2, 0x2, 
    0x4ce, 0xc5, 0x3, 0x2, 0x2, 0x2, 0x4cf, 0x4d0, 0xa, 0x23, 0x2, 0x2, 
    0x4d0, 0xc7, 0x3, 0x2, 0x2, 0x2, 0x4d1, 0x4d2, 0x7, 0x6, 0x2, 0x2, 0x4d2, 
    0x4d7, 0x5, 0xca, 0x66, 0x2, 0x4d3, 0x4d4, 0x7, 0x5, 0x2, 0x2, 0x4d4, 
    0x4d6, 0x5, 0xca, 0x66, 0x2, 0x4d5, 0x4d3, 0x3, 0x2, 0x2, 0x2, 0x4d6, 
    0x4d9, 0x3, 0x2, 0x2, 0x2, 0x4d7, 0x4d5, 0x3, 0x2, 0x2, 0x2, 0x4d7, 
    0x4d8, 0x3, 0x2, 0x2, 0x2, 0x4d8, 0x4da, 0x3, 0x2, 0x2, 0x2, 0x4d9, 
    0x4d7, 0x3, 0x2, 0x2, 0x2, 0x4da, 0x4db, 0x7, 0x7, 0x2, 0x2, 0x4db, 
    0xc9, 0x3, 0x2, 0x2, 0x2, 0x4dc, 0x4dd, 0x5, 0x4, 0x3, 0x2, 0x4dd, 0xcb, 
    0x3, 0x2, 0x2, 0x2, 0x4de, 0x4e2, 0x7, 0x41, 0x2, 0x2, 0x4df, 0x4e1, 
    0x5, 0xce, 0x68, 0x2, 0x4e0, 0x4df, 0x3, 0x2, 0x2, 0x2, 0x4e1, 0x4e4, 
    0x3, 0x2, 0x2, 0x2, 0x4e2, 0x4e0, 0x3, 0x2, 0x2, 0x2, 0x4e2, 0x4e3, 
    0x3, 0x2, 0x2, 0x2, 0x4e3, 0x4f0, 0x3, 0x2, 0x2, 0x2, 0x4e4, 0x4e2, 
    0x3, 0x2, 0x2, 0x2, 0x4e5, 0x4ed, 0x7, 0x8d, 0x2, 0x2, 0x4e6, 0x4ea, 
    0x5, 0xd0, 0x69, 0x2, 0x4e7, 0x4e9, 0x5, 0xce, 0x68, 0x2, 0x4e8, 0x4e7, 
    0x3, 0x2, 0x2, 0x2, 0x4e9, 0x4ec, 0x3, 0x2, 0x2, 0x2, 0x4ea, 0x4e8, 
    0x3, 0x2, 0x2, 0x2, 0x4ea, 0x4eb, 0x3, 0x2, 0x2, 0x2, 0x4eb, 0x4ee, 
    0x3, 0x2, 0x2, 0x2, 0x4ec, 0x4ea, 0x3, 0x2, 0x2, 0x2, 0x4ed, 0x4e6, 
    0x3, 0x2, 0x2, 0x2, 0x4ed, 0x4ee, 0x3, 0x2, 0x2, 0x2, 0x4ee, 0x4f0, 
    0x3, 0x2, 0x2, 0x2, 0x4ef, 0x4de, 0x3, 0x2, 0x2, 0x2, 0x4ef, 0x4e5, 
    0x3, 0x2, 0x2, 0x2, 0x4f0, 0xcd, 0x3, 0x2, 0x2, 0x2, 0x4f1, 0x4f4, 0x5, 
    0x1e, 0x10, 0x2, 0x4f2, 0x4f4, 0xa, 0x24, 0x2, 0x2, 0x4f3, 0x4f1, 0x3, 
    0x2, 0x2, 0x2, 0x4f3, 0x4f2, 0x3, 0x2, 0x2, 0x2, 0x4f4, 0xcf, 0x3, 0x2, 
    0x2, 0x2, 0x4f5, 0x4f8, 0x5, 0x1e, 0x10, 0x2, 0x4f6, 0x4f8, 0xa, 0x25, 
    0x2, 0x2, 0x4f7, 0x4f5, 0x3, 0x2, 0x2, 0x2, 0x4f7, 0x4f6, 0x3, 0x2, 
    0x2, 0x2, 0x4f8, 0xd1, 0x3, 0x2, 0x2, 0x2, 0x4f9, 0x4fa, 0x7, 0x6e, 
    0x2, 0x2, 0x4fa, 0x4fb, 0x7, 0x18, 0x2, 0x2, 0x4fb, 0x4fc, 0x5, 0xd4, 
    0x6b, 0x2, 0x4fc, 0xd3, 0x3, 0x2, 0x2, 0x2, 0x4fd, 0x4ff, 0x7, 0x26, 
    0x2, 0x2, 0x4fe, 0x4fd, 0x3, 0x2, 0x2, 0x2, 0x4ff, 0x500, 0x3, 0x2, 
    0x2, 0x2, 0x500, 0x4fe, 0x3, 0x2, 0x2, 0x2, 0x500, 0x501, 0x3, 0x2, 
    0x2, 0x2, 0x501, 0x505, 0x3, 0x2, 0x2, 0x2, 0x502, 0x504, 0x5, 0xd6, 
    0x6c, 0x2, 0x503, 0x502, 0x3, 0x2, 0x2, 0x2, 0x504, 0x507, 0x3, 0x2, 
    0x2, 0x2, 0x505, 0x503, 0x3, 0x2, 0x2, 0x2, 0x505, 0x506, 0x3, 0x2, 
    0x2, 0x2, 0x506, 0x50b, 0x3, 0x2, 0x2, 0x2, 0x507, 0x505, 0x3, 0x2, 
    0x2, 0x2, 0x508, 0x50a, 0x7, 0x6b, 0x2, 0x2, 0x509, 0x508, 0x3, 0x2, 
    0x2, 0x2, 0x50a, 0x50d, 0x3, 0x2, 0x2, 0x2, 0x50b, 0x509, 0x3, 0x2, 
    0x2, 0x2, 0x50b, 0x50c, 0x3, 0x2, 0x2, 0x2, 0x50c, 0x51f, 0x3, 0x2, 
    0x2, 0x2, 0x50d, 0x50b, 0x3, 0x2, 0x2, 0x2, 0x50e, 0x510, 0x5, 0xd6, 
    0x6c, 0x2, 0x50f, 0x50e, 0x3, 0x2, 0x2, 0x2, 0x510, 0x511, 0x3, 0x2, 
    0x2, 0x2, 0x511, 0x50f, 0x3, 0x2, 0x2, 0x2, 0x511, 0x512, 0x3, 0x2, 
    0x2, 0x2, 0x512, 0x516, 0x3, 0x2, 0x2, 0x2, 0x513, 0x515, 0x7, 0x6b, 
    0x2, 0x2, 0x514, 0x513, 0x3, 0x2, 0x2, 0x2, 0x515, 0x518, 0x3, 0x2, 
    0x2, 0x2, 0x516, 0x514, 0x3, 0x2, 0x2, 0x2, 0x516, 0x517, 0x3, 0x2, 
    0x2, 0x2, 0x517, 0x51f, 0x3, 0x2, 0x2, 0x2, 0x518, 0x516, 0x3, 0x2, 
    0x2, 0x2, 0x519, 0x51b, 0x7, 0x6b, 0x2, 0x2, 0x51a, 0x519, 0x3, 0x2, 
    0x2, 0x2, 0x51b, 0x51c, 0x3, 0x2, 0x2, 0x2, 0x51c, 0x51a, 0x3, 0x2, 
    0x2, 0x2, 0x51c, 0x51d, 0x3, 0x2, 0x2, 0x2, 0x51d, 0x51f, 0x3, 0x2, 
    0x2, 0x2, 0x51e, 0x4fe, 0x3, 0x2, 0x2, 0x2, 0x51e, 0x50f, 0x3, 0x2, 
    0x2, 0x2, 0x51e, 0x51a, 0x3, 0x2, 0x2, 0x2, 0x51f, 0xd5, 0x3, 0x2, 0x2, 
    0x2, 0x520, 0x522, 0x7, 0x6b, 0x2, 0x2, 0x521, 0x520, 0x3, 0x2, 0x2, 
    0x2, 0x522, 0x525, 0x3, 0x2, 0x2, 0x2, 0x523, 0x521, 0x3, 0x2, 0x2, 
    0x2, 0x523, 0x524, 0x3, 0x2, 0x2, 0x2, 0x524, 0x526, 0x3, 0x2, 0x2, 
    0x2, 0x525, 0x523, 0x3, 0x2, 0x2, 0x2, 0x526, 0x52a, 0x5, 0xd8, 0x6d, 
    0x2, 0x527, 0x529, 0x7, 0x26, 0x2, 0x2, 0x528, 0x527, 0x3, 0x2, 0x2, 
    0x2, 0x529, 0x52c, 0x3, 0x2, 0x2, 0x2, 0x52a, 0x528, 0x3, 0x2, 0x2, 
    0x2, 0x52a, 0x52b, 0x3, 0x2, 0x2, 0x2, 0x52b, 0xd7, 0x3, 0x2, 0x2, 0x2, 
    0x52c, 0x52a, 0x3, 0x2, 0x2, 0x2, 0x52d, 0x530, 0x5, 0x1e, 0x10, 0x2, 
    0x52e, 0x530, 0xa, 0x26, 0x2, 0x2, 0x52f, 0x52d, 0x3, 0x2, 0x2, 0x2, 
    0x52f, 0x52e, 0x3, 0x2, 0x2, 0x2, 0x530, 0xd9, 0x3, 0x2, 0x2, 0x2, 0x531, 
    0x536, 0x5, 0xe4, 0x73, 0x2, 0x532, 0x536, 0x5, 0xe6, 0x74, 0x2, 0x533, 
    0x536, 0x5, 0xdc, 0x6f, 0x2, 0x534, 0x536, 0x5, 0xde, 0x70, 0x2, 0x535, 
    0x531, 0x3, 0x2, 0x2, 0x2, 0x535, 0x532, 0x3, 0x2, 0x2, 0x2, 0x535, 
    0x533, 0x3, 0x2, 0x2, 0x2, 0x535, 0x534, 0x3, 0x2, 0x2, 0x2, 0x536, 
    0xdb, 0x3, 0x2, 0x2, 0x2, 0x537, 0x538, 0x7, 0x25, 0x2, 0x2, 0x538, 
    0x539, 0x7, 0x6b, 0x2, 0x2, 0x539, 0x53a, 0x7, 0x81, 0x2, 0x2, 0x53a, 
    0x53b, 0x5, 0x24, 0x13, 0x2, 0x53b, 0x53c, 0x9, 0x27, 0x2, 0x2, 0x53c, 
    0x53d, 0x5, 0xea, 0x76, 0x2, 0x53d, 0xdd, 0x3, 0x2, 0x2, 0x2, 0x53e, 
    0x53f, 0x7, 0x25, 0x2, 0x2, 0x53f, 0x540, 0x7, 0x6b, 0x2, 0x2, 0x540, 
    0x541, 0x7, 0x24, 0x2, 0x2, 0x541, 0x542, 0x5, 0xe0, 0x71, 0x2, 0x542, 
    0x543, 0x9, 0x27, 0x2, 0x2, 0x543, 0x544, 0x5, 0xea, 0x76, 0x2, 0x544, 
    0xdf, 0x3, 0x2, 0x2, 0x2, 0x545, 0x546, 0x5, 0x26, 0x14, 0x2, 0x546, 
    0x547, 0x7, 0x4, 0x2, 0x2, 0x547, 0x548, 0x5, 0x28, 0x15, 0x2, 0x548, 
    0x549, 0x7, 0x4, 0x2, 0x2, 0x549, 0x54a, 0x5, 0x44, 0x23, 0x2, 0x54a, 
    0x550, 0x3, 0x2, 0x2, 0x2, 0x54b, 0x54c, 0x5, 0x28, 0x15, 0x2, 0x54c, 
    0x54d, 0x7, 0x4, 0x2, 0x2, 0x54d, 0x54e, 0x5, 0x44, 0x23, 0x2, 0x54e, 
    0x550, 0x3, 0x2, 0x2, 0x2, 0x54f, 0x545, 0x3, 0x2, 0x2, 0x2, 0x54f, 
    0x54b, 0x3, 0x2, 0x2, 0x2, 0x550, 0xe1, 0x3, 0x2, 0x2, 0x2, 0x551, 0x557, 
    0x5, 0x20, 0x11, 0x2, 0x552, 0x557, 0x5, 0xec, 0x77, 0x2, 0x553, 0x557, 
    0x5, 0xee, 0x78, 0x2, 0x554, 0x557, 0x5, 0xda, 0x6e, 0x2, 0x555, 0x557, 
    0x5, 0xf6, 0x7c, 0x2, 0x556, 0x551, 0x3, 0x2, 0x2, 0x2, 0x556, 0x552, 
    0x3, 0x2, 0x2, 0x2, 0x556, 0x553, 0x3, 0x2, 0x2, 0x2, 0x556, 0x554, 
    0x3, 0x2, 0x2, 0x2, 0x556, 0x555, 0x3, 0x2, 0x2, 0x2, 0x557, 0x559, 
    0x3, 0x2, 0x2, 0x2, 0x558, 0x55a, 0x7, 0x3, 0x2, 0x2, 0x559, 0x558, 
    0x3, 0x2, 0x2, 0x2, 0x559, 0x55a, 0x3, 0x2, 0x2, 0x2, 0x55a, 0x55c, 
    0x3, 0x2, 0x2, 0x2, 0x55b, 0x556, 0x3, 0x2, 0x2, 0x2, 0x55c, 0x55d, 
    0x3, 0x2, 0x2, 0x2, 0x55d, 0x55b, 0x3, 0x2, 0x2, 0x2, 0x55d, 0x55e, 
    0x3, 0x2, 0x2, 0x2, 0x55e, 0xe3, 0x3, 0x2, 0x2, 0x2, 0x55f, 0x560, 0x7, 
    0x25, 0x2, 0x2, 0x560, 0x561, 0x7, 0x6b, 0x2, 0x2, 0x561, 0x562, 0x7, 
    0x81, 0x2, 0x2, 0x562, 0x563, 0x5, 0x106, 0x84, 0x2, 0x563, 0x564, 0x7, 
    0x47, 0x2, 0x2, 0x564, 0x565, 0x5, 0xea, 0x76, 0x2, 0x565, 0xe5, 0x3, 
    0x2, 0x2, 0x2, 0x566, 0x567, 0x7, 0x25, 0x2, 0x2, 0x567, 0x568, 0x7, 
    0x6b, 0x2, 0x2, 0x568, 0x569, 0x7, 0x24, 0x2, 0x2, 0x569, 0x56a, 0x5, 
    0xe8, 0x75, 0x2, 0x56a, 0x56b, 0x7, 0x47, 0x2, 0x2, 0x56b, 0x56c, 0x5, 
    0xea, 0x76, 0x2, 0x56c, 0xe7, 0x3, 0x2, 0x2, 0x2, 0x56d, 0x56e, 0x5, 
    0xc, 0x7, 0x2, 0x56e, 0x56f, 0x7, 0x4, 0x2, 0x2, 0x56f, 0x570, 0x5, 
    0xa, 0x6, 0x2, 0x570, 0x571, 0x7, 0x4, 0x2, 0x2, 0x571, 0x572, 0x5, 
    0xe, 0x8, 0x2, 0x572, 0x578, 0x3, 0x2, 0x2, 0x2, 0x573, 0x574, 0x5, 
    0xa, 0x6, 0x2, 0x574, 0x575, 0x7, 0x4, 0x2, 0x2, 0x575, 0x576, 0x5, 
    0xe, 0x8, 0x2, 0x576, 0x578, 0x3, 0x2, 0x2, 0x2, 0x577, 0x56d, 0x3, 
    0x2, 0x2, 0x2, 0x577, 0x573, 0x3, 0x2, 0x2, 0x2, 0x578, 0xe9, 0x3, 0x2, 
    0x2, 0x2, 0x579, 0x57a, 0x5, 0x112, 0x8a, 0x2, 0x57a, 0xeb, 0x3, 0x2, 
    0x2, 0x2, 0x57b, 0x57c, 0x7, 0x2b, 0x2, 0x2, 0x57c, 0x57d, 0x5, 0xc, 
    0x7, 0x2, 0x57d, 0xed, 0x3, 0x2, 0x2, 0x2, 0x57e, 0x580, 0x7, 0x22, 
    0x2, 0x2, 0x57f, 0x581, 0x7, 0x80, 0x2, 0x2, 0x580, 0x57f, 0x3, 0x2, 
    0x2, 0x2, 0x580, 0x581, 0x3, 0x2, 0x2, 0x2, 0x581, 0x582, 0x3, 0x2, 
    0x2, 0x2, 0x582, 0x584, 0x9, 0x28, 0x2, 0x2, 0x583, 0x585, 0x7, 0x8f, 
    0x2, 0x2, 0x584, 0x583, 0x3, 0x2, 0x2, 0x2, 0x584, 0x585, 0x3, 0x2, 
    0x2, 0x2, 0x585, 0x58b, 0x3, 0x2, 0x2, 0x2, 0x586, 0x58a, 0x5, 0xf0, 
    0x79, 0x2, 0x587, 0x58a, 0x7, 0xc, 0x2, 0x2, 0x588, 0x58a, 0x5, 0xf2, 
    0x7a, 0x2, 0x589, 0x586, 0x3, 0x2, 0x2, 0x2, 0x589, 0x587, 0x3, 0x2, 
    0x2, 0x2, 0x589, 0x588, 0x3, 0x2, 0x2, 0x2, 0x58a, 0x58d, 0x3, 0x2, 
    0x2, 0x2, 0x58b, 0x589, 0x3, 0x2, 0x2, 0x2, 0x58b, 0x58c, 0x3, 0x2, 
    0x2, 0x2, 0x58c, 0x58f, 0x3, 0x2, 0x2, 0x2, 0x58d, 0x58b, 0x3, 0x2, 
    0x2, 0x2, 0x58e, 0x590, 0x7, 0x6b, 0x2, 0x2, 0x58f, 0x58e, 0x3, 0x2, 
    0x2, 0x2, 0x58f, 0x590, 0x3, 0x2, 0x2, 0x2, 0x590, 0x596, 0x3, 0x2, 
    0x2, 0x2, 0x591, 0x595, 0x5, 0xf4, 0x7b, 0x2, 0x592, 0x593, 0x7, 0x5, 
    0x2, 0x2, 0x593, 0x595, 0x5, 0xf4, 0x7b, 0x2, 0x594, 0x591, 0x3, 0x2, 
    0x2, 0x2, 0x594, 0x592, 0x3, 0x2, 0x2, 0x2, 0x595, 0x598, 0x3, 0x2, 
    0x2, 0x2, 0x596, 0x594, 0x3, 0x2, 0x2, 0x2, 0x596, 0x597, 0x3, 0x2, 
    0x2, 0x2, 0x597, 0x599, 0x3, 0x2, 0x2, 0x2, 0x598, 0x596, 0x3, 0x2, 
    0x2, 0x2, 0x599, 0x59a, 0x7, 0x6b, 0x2, 0x2, 0x59a, 0x59b, 0x5, 0x106, 
    0x84, 0x2, 0x59b, 0xef, 0x3, 0x2, 0x2, 0x2, 0x59c, 0x59d, 0x7, 0x78, 
    0x2, 0x2, 0x59d, 0x59e, 0x9, 0x29, 0x2, 0x2, 0x59e, 0x59f, 0x7, 0x6f, 
    0x2, 0x2, 0x59f, 0xf1, 0x3, 0x2, 0x2, 0x2, 0x5a0, 0x5a1, 0x7, 0x5a, 
    0x2, 0x2, 0x5a1, 0x5a2, 0x9, 0x2a, 0x2, 0x2, 0x5a2, 0xf3, 0x3, 0x2, 
    0x2, 0x2, 0x5a3, 0x5a4, 0x7, 0x24, 0x2, 0x2, 0x5a4, 0x5a5, 0x7, 0x6, 
    0x2, 0x2, 0x5a5, 0x5a6, 0x7, 0x6e, 0x2, 0x2, 0x5a6, 0x5ae, 0x7, 0x7, 
    0x2, 0x2, 0x5a7, 0x5a8, 0x7, 0x24, 0x2, 0x2, 0x5a8, 0x5ab, 0x5, 0x114, 
    0x8b, 0x2, 0x5a9, 0x5aa, 0x7, 0xd, 0x2, 0x2, 0x5aa, 0x5ac, 0x7, 0x9d, 
    0x2, 0x2, 0x5ab, 0x5a9, 0x3, 0x2, 0x2, 0x2, 0x5ab, 0x5ac, 0x3, 0x2, 
    0x2, 0x2, 0x5ac, 0x5ae, 0x3, 0x2, 0x2, 0x2, 0x5ad, 0x5a3, 0x3, 0x2, 
    0x2, 0x2, 0x5ad, 0x5a7, 0x3, 0x2, 0x2, 0x2, 0x5ae, 0xf5, 0x3, 0x2, 0x2, 
    0x2, 0x5af, 0x5b1, 0x7, 0xa6, 0x2, 0x2, 0x5b0, 0x5b2, 0x5, 0xf8, 0x7d, 
    0x2, 0x5b1, 0x5b0, 0x3, 0x2, 0x2, 0x2, 0x5b2, 0x5b3, 0x3, 0x2, 0x2, 
    0x2, 0x5b3, 0x5b1, 0x3, 0x2, 0x2, 0x2, 0x5b3, 0x5b4, 0x3, 0x2, 0x2, 
    0x2, 0x5b4, 0x5b5, 0x3, 0x2, 0x2, 0x2, 0x5b5, 0x5b6, 0x7, 0xa8, 0x2, 
    0x2, 0x5b6, 0x5bd, 0x3, 0x2, 0x2, 0x2, 0x5b7, 0x5b8, 0x7, 0xa7, 0x2, 
    0x2, 0x5b8, 0x5ba, 0x5, 0xf8, 0x7d, 0x2, 0x5b9, 0x5bb, 0x7, 0xae, 0x2, 
    0x2, 0x5ba, 0x5b9, 0x3, 0x2, 0x2, 0x2, 0x5ba, 0x5bb, 0x3, 0x2, 0x2, 
    0x2, 0x5bb, 0x5bd, 0x3, 0x2, 0x2, 0x2, 0x5bc, 0x5af, 0x3, 0x2, 0x2, 
    0x2, 0x5bc, 0x5b7, 0x3, 0x2, 0x2, 0x2, 0x5bd, 0xf7, 0x3, 0x2, 0x2, 0x2, 
    0x5be, 0x5bf, 0x5, 0xfa, 0x7e, 0x2, 0x5bf, 0x5c0, 0x7, 0xa5, 0x2, 0x2, 
    0x5c0, 0x5c1, 0x5, 0xfc, 0x7f, 0x2, 0x5c1, 0xf9, 0x3, 0x2, 0x2, 0x2, 
    0x5c2, 0x5c5, 0x5, 0x112, 0x8a, 0x2, 0x5c3, 0x5c5, 0x7, 0xad, 0x2, 0x2, 
    0x5c4, 0x5c2, 0x3, 0x2, 0x2, 0x2, 0x5c4, 0x5c3, 0x3, 0x2, 0x2, 0x2, 
    0x5c5, 0xfb, 0x3, 0x2, 0x2, 0x2, 0x5c6, 0x5cd, 0x5, 0x112, 0x8a, 0x2, 
    0x5c7, 0x5cd, 0x7, 0x88, 0x2, 0x2, 0x5c8, 0x5cd, 0x7, 0x37, 0x2, 0x2, 
    0x5c9, 0x5cd, 0x7, 0xa1, 0x2, 0x2, 0x5ca, 0x5cd, 0x7, 0x9f, 0x2, 0x2, 
    0x5cb, 0x5cd, 0x7, 0xa0, 0x2, 0x2, 0x5cc, 0x5c6, 0x3, 0x2, 0x2, 0x2, 
    0x5cc, 0x5c7, 0x3, 0x2, 0x2, 0x2, 0x5cc, 0x5c8, 0x3, 0x2, 0x2, 0x2, 
    0x5cc, 0x5c9, 0x3, 0x2, 0x2, 0x2, 0x5cc, 0x5ca, 0x3, 0x2, 0x2, 0x2, 
    0x5cc, 0x5cb, 0x3, 0x2, 0x2, 0x2, 0x5cd, 0xfd, 0x3, 0x2, 0x2, 0x2, 0x5ce, 
    0x5d1, 0x5, 0x102, 0x82, 0x2, 0x5cf, 0x5d1, 0x5, 0x100, 0x81, 0x2, 0x5d0, 
    0x5ce, 0x3, 0x2, 0x2, 0x2, 0x5d0, 0x5cf, 0x3, 0x2, 0x2, 0x2, 0x5d1, 
    0xff, 0x3, 0x2, 0x2, 0x2, 0x5d2, 0x5d3, 0x7, 0x96, 0x2, 0x2, 0x5d3, 
    0x101, 0x3, 0x2, 0x2, 0x2, 0x5d4, 0x5d5, 0x7, 0x3c, 0x2, 0x2, 0x5d5, 
    0x5d6, 0x7, 0x82, 0x2, 0x2, 0x5d6, 0x103, 0x3, 0x2, 0x2, 0x2, 0x5d7, 
    0x5d8, 0x9, 0x2b, 0x2, 0x2, 0x5d8, 0x105, 0x3, 0x2, 0x2, 0x2, 0x5d9, 
    0x5da, 0x5, 0xc, 0x7, 0x2, 0x5da, 0x5db, 0x7, 0x4, 0x2, 0x2, 0x5db, 
    0x5dc, 0x5, 0xa, 0x6, 0x2, 0x5dc, 0x5df, 0x3, 0x2, 0x2, 0x2, 0x5dd, 
    0x5df, 0x5, 0xa, 0x6, 0x2, 0x5de, 0x5d9, 0x3, 0x2, 0x2, 0x2, 0x5de, 
    0x5dd, 0x3, 0x2, 0x2, 0x2, 0x5df, 0x107, 0x3, 0x2, 0x2, 0x2, 0x5e0, 
    0x5e1, 0x7, 0x5, 0x2, 0x2, 0x5e1, 0x5e6, 0x5, 0x1a, 0xe, 0x2, 0x5e2, 
    0x5e3, 0x7, 0x5, 0x2, 0x2, 0x5e3, 0x5e5, 0x5, 0x1a, 0xe, 0x2, 0x5e4, 
    0x5e2, 0x3, 0x2, 0x2, 0x2, 0x5e5, 0x5e8, 0x3, 0x2, 0x2, 0x2, 0x5e6, 
    0x5e4, 0x3, 0x2, 0x2, 0x2, 0x5e6, 0x5e7, 0x3, 0x2, 0x2, 0x2, 0x5e7, 
    0x109, 0x3, 0x2, 0x2, 0x2, 0x5e8, 0x5e6, 0x3, 0x2, 0x2, 0x2, 0x5e9, 
    0x5ea, 0x7, 0x31, 0x2, 0x2, 0x5ea, 0x5f2, 0x7, 0x5b, 0x2, 0x2, 0x5eb, 
    0x5ec, 0x7, 0x5b, 0x2, 0x2, 0x5ec, 0x5ed, 0x7, 0xa5, 0x2, 0x2, 0x5ed, 
    0x5ee, 0x7, 0x9f, 0x2, 0x2, 0x5ee, 0x5f2, 0x7, 0x6f, 0x2, 0x2, 0x5ef, 
    0x5f0, 0x7, 0x62, 0x2, 0x2, 0x5f0, 0x5f2, 0x7, 0x5b, 0x2, 0x2, 0x5f1, 
    0x5e9, 0x3, 0x2, 0x2, 0x2, 0x5f1, 0x5eb, 0x3, 0x2, 0x2, 0x2, 0x5f1, 
    0x5ef, 0x3, 0x2, 0x2, 0x2, 0x5f2, 0x10b, 0x3, 0x2, 0x2, 0x2, 0x5f3, 
    0x5f4, 0x7, 0x2c, 0x2, 0x2, 0x5f4, 0x5fb, 0x7, 0xa5, 0x2, 0x2, 0x5f5, 
    0x5f7, 0x7, 0x9f, 0x2, 0x2, 0x5f6, 0x5f8, 0x9, 0x2c, 0x2, 0x2, 0x5f7, 
    0x5f6, 0x3, 0x2, 0x2, 0x2, 0x5f7, 0x5f8, 0x3, 0x2, 0x2, 0x2, 0x5f8, 
    0x5fc, 0x3, 0x2, 0x2, 0x2, 0x5f9, 0x5fa, 0x9, 0x2d, 0x2, 0x2, 0x5fa, 
    0x5fc, 0x7, 0x2c, 0x2, 0x2, 0x5fb, 0x5f5, 0x3, 0x2, 0x2, 0x2, 0x5fb, 
    0x5f9, 0x3, 0x2, 0x2, 0x2, 0x5fc, 0x10d, 0x3, 0x2, 0x2, 0x2, 0x5fd, 
    0x5fe, 0x7, 0x14, 0x2, 0x2, 0x5fe, 0x5ff, 0x7, 0xa5, 0x2, 0x2, 0x5ff, 
    0x604, 0x9, 0x2e, 0x2, 0x2, 0x600, 0x601, 0x7, 0x5, 0x2, 0x2, 0x601, 
    0x602, 0x7, 0x15, 0x2, 0x2, 0x602, 0x603, 0x7, 0xa5, 0x2, 0x2, 0x603, 
    0x605, 0x9, 0x2f, 0x2, 0x2, 0x604, 0x600, 0x3, 0x2, 0x2, 0x2, 0x604, 
    0x605, 0x3, 0x2, 0x2, 0x2, 0x605, 0x60a, 0x3, 0x2, 0x2, 0x2, 0x606, 
    0x607, 0x7, 0x5, 0x2, 0x2, 0x607, 0x608, 0x7, 0x16, 0x2, 0x2, 0x608, 
    0x609, 0x7, 0xa5, 0x2, 0x2, 0x609, 0x60b, 0x9, 0x30, 0x2, 0x2, 0x60a, 
    0x606, 0x3, 0x2, 0x2, 0x2, 0x60a, 0x60b, 0x3, 0x2, 0x2, 0x2, 0x60b, 
    0x10f, 0x3, 0x2, 0x2, 0x2, 0x60c, 0x60e, 0x7, 0x97, 0x2, 0x2, 0x60d, 
    0x60f, 0x7, 0x62, 0x2, 0x2, 0x60e, 0x60d, 0x3, 0x2, 0x2, 0x2, 0x60e, 
    0x60f, 0x3, 0x2, 0x2, 0x2, 0x60f, 0x611, 0x3, 0x2, 0x2, 0x2, 0x610, 
    0x612, 0x7, 0x28, 0x2, 0x2, 0x611, 0x610, 0x3, 0x2, 0x2, 0x2, 0x611, 
    0x612, 0x3, 0x2, 0x2, 0x2, 0x612, 0x613, 0x3, 0x2, 0x2, 0x2, 0x613, 
    0x614, 0x7, 0x48, 0x2, 0x2, 0x614, 0x617, 0x7, 0x53, 0x2, 0x2, 0x615, 
    0x616, 0x7, 0x39, 0x2, 0x2, 0x616, 0x618, 0x9, 0x31, 0x2, 0x2, 0x617, 
    0x615, 0x3, 0x2, 0x2, 0x2, 0x617, 0x618, 0x3, 0x2, 0x2, 0x2, 0x618, 
    0x111, 0x3, 0x2, 0x2, 0x2, 0x619, 0x624, 0x7, 0x9e, 0x2, 0x2, 0x61a, 
    0x61c, 0x7, 0x8, 0x2, 0x2, 0x61b, 0x61d, 0x7, 0x9c, 0x2, 0x2, 0x61c, 
    0x61b, 0x3, 0x2, 0x2, 0x2, 0x61c, 0x61d, 0x3, 0x2, 0x2, 0x2, 0x61d, 
    0x61e, 0x3, 0x2, 0x2, 0x2, 0x61e, 0x621, 0x7, 0x9e, 0x2, 0x2, 0x61f, 
    0x620, 0x7, 0x8b, 0x2, 0x2, 0x620, 0x622, 0x7, 0x9e, 0x2, 0x2, 0x621, 
    0x61f, 0x3, 0x2, 0x2, 0x2, 0x621, 0x622, 0x3, 0x2, 0x2, 0x2, 0x622, 
    0x624, 0x3, 0x2, 0x2, 0x2, 0x623, 0x619, 0x3, 0x2, 0x2, 0x2, 0x623, 
    0x61a, 0x3, 0x2, 0x2, 0x2, 0x624, 0x113, 0x3, 0x2, 0x2, 0x2, 0x625, 
    0x628, 0x7, 0x6, 0x2, 0x2, 0x626, 0x629, 0x5, 0x116, 0x8c, 0x2, 0x627, 
    0x629, 0x5, 0x114, 0x8b, 0x2, 0x628, 0x626, 0x3, 0x2, 0x2, 0x2, 0x628, 
    0x627, 0x3, 0x2, 0x2, 0x2, 0x629, 0x62a, 0x3, 0x2, 0x2, 0x2, 0x62a, 
    0x628, 0x3, 0x2, 0x2, 0x2, 0x62a, 0x62b, 0x3, 0x2, 0x2, 0x2, 0x62b, 
    0x62c, 0x3, 0x2, 0x2, 0x2, 0x62c, 0x62d, 0x7, 0x7, 0x2, 0x2, 0x62d, 
    0x115, 0x3, 0x2, 0x2, 0x2, 0x62e, 0x630, 0xa, 0x32, 0x2, 0x2, 0x62f, 
    0x62e, 0x3, 0x2, 0x2, 0x2, 0x630, 0x631, 0x3, 0x2, 0x2, 0x2, 0x631, 
    0x62f, 0x3, 0x2, 0x2, 0x2, 0x631, 0x632, 0x3, 0x2, 0x2, 0x2, 0x632, 
    0x117, 0x3, 0x2, 0x2, 0x2, 0x633, 0x634, 0x7, 0x6, 0x2, 0x2, 0x634, 
    0x636, 0x5, 0x11a, 0x8e, 0x2, 0x635, 0x637, 0x5, 0xf6, 0x7c, 0x2, 0x636, 
    0x635, 0x3, 0x2, 0x2, 0x2, 0x636, 0x637, 0x3, 0x2, 0x2, 0x2, 0x637, 
    0x63c, 0x3, 0x2, 0x2, 0x2, 0x638, 0x639, 0x7, 0x5, 0x2, 0x2, 0x639, 
    0x63b, 0x5, 0x11a, 0x8e, 0x2, 0x63a, 0x638, 0x3, 0x2, 0x2, 0x2, 0x63b, 
    0x63e, 0x3, 0x2, 0x2, 0x2, 0x63c, 0x63a, 0x3, 0x2, 0x2, 0x2, 0x63c, 
    0x63d, 0x3, 0x2, 0x2, 0x2, 0x63d, 0x63f, 0x3, 0x2, 0x2, 0x2, 0x63e, 
    0x63c, 0x3, 0x2, 0x2, 0x2, 0x63f, 0x640, 0x7, 0x7, 0x2, 0x2, 0x640, 
    0x119, 0x3, 0x2, 0x2, 0x2, 0x641, 0x644, 0x5, 0x11c, 0x8f, 0x2, 0x642, 
    0x644, 0x5, 0xf6, 0x7c, 0x2, 0x643, 0x641, 0x3, 0x2, 0x2, 0x2, 0x643, 
    0x642, 0x3, 0x2, 0x2, 0x2, 0x644, 0x11b, 0x3, 0x2, 0x2, 0x2, 0x645, 
    0x648, 0x5, 0x120, 0x91, 0x2, 0x646, 0x648, 0x5, 0x11e, 0x90, 0x2, 0x647, 
    0x645, 0x3, 0x2, 0x2, 0x2, 0x647, 0x646, 0x3, 0x2, 0x2, 0x2, 0x648, 
    0x11d, 0x3, 0x2, 0x2, 0x2, 0x649, 0x64a, 0x5, 0xe, 0x8, 0x2, 0x64a, 
    0x64b, 0x5, 0x144, 0xa3, 0x2, 0x64b, 0x64c, 0x5, 0x126, 0x94, 0x2, 0x64c, 
    0x11f, 0x3, 0x2, 0x2, 0x2, 0x64d, 0x64e, 0x7, 0x70, 0x2, 0x2, 0x64e, 
    0x64f, 0x7, 0x39, 0x2, 0x2, 0x64f, 0x650, 0x5, 0xe, 0x8, 0x2, 0x650, 
    0x651, 0x7, 0x6, 0x2, 0x2, 0x651, 0x652, 0x5, 0x10, 0x9, 0x2, 0x652, 
    0x653, 0x7, 0x5, 0x2, 0x2, 0x653, 0x654, 0x5, 0x12, 0xa, 0x2, 0x654, 
    0x655, 0x7, 0x7, 0x2, 0x2, 0x655, 0x658, 0x7, 0xd, 0x2, 0x2, 0x656, 
    0x659, 0x5, 0x122, 0x92, 0x2, 0x657, 0x659, 0x5, 0x124, 0x93, 0x2, 0x658, 
    0x656, 0x3, 0x2, 0x2, 0x2, 0x658, 0x657, 0x3, 0x2, 0x2, 0x2, 0x659, 
    0x121, 0x3, 0x2, 0x2, 0x2, 0x65a, 0x65b, 0x7, 0x87, 0x2, 0x2, 0x65b, 
    0x123, 0x3, 0x2, 0x2, 0x2, 0x65c, 0x65d, 0x7, 0x90, 0x2, 0x2, 0x65d, 
    0x125, 0x3, 0x2, 0x2, 0x2, 0x65e, 0x660, 0x5, 0x1c, 0xf, 0x2, 0x65f, 
    0x65e, 0x3, 0x2, 0x2, 0x2, 0x660, 0x663, 0x3, 0x2, 0x2, 0x2, 0x661, 
    0x65f, 0x3, 0x2, 0x2, 0x2, 0x661, 0x662, 0x3, 0x2, 0x2, 0x2, 0x662, 
    0x127, 0x3, 0x2, 0x2, 0x2, 0x663, 0x661, 0x3, 0x2, 0x2, 0x2, 0x664, 
    0x665, 0x7, 0x7f, 0x2, 0x2, 0x665, 0x666, 0x7, 0x3a, 0x2, 0x2, 0x666, 
    0x667, 0x9, 0x33, 0x2, 0x2, 0x667, 0x129, 0x3, 0x2, 0x2, 0x2, 0x668, 
    0x66b, 0x5, 0x12c, 0x97, 0x2, 0x669, 0x66b, 0x7, 0x66, 0x2, 0x2, 0x66a, 
    0x668, 0x3, 0x2, 0x2, 0x2, 0x66a, 0x669, 0x3, 0x2, 0x2, 0x2, 0x66b, 
    0x12b, 0x3, 0x2, 0x2, 0x2, 0x66c, 0x66d, 0x7, 0x65, 0x2, 0x2, 0x66d, 
    0x66e, 0x7, 0x66, 0x2, 0x2, 0x66e, 0x12d, 0x3, 0x2, 0x2, 0x2, 0x66f, 
    0x670, 0x9, 0x34, 0x2, 0x2, 0x670, 0x12f, 0x3, 0x2, 0x2, 0x2, 0x671, 
    0x673, 0x7, 0x65, 0x2, 0x2, 0x672, 0x671, 0x3, 0x2, 0x2, 0x2, 0x672, 
    0x673, 0x3, 0x2, 0x2, 0x2, 0x673, 0x674, 0x3, 0x2, 0x2, 0x2, 0x674, 
    0x675, 0x9, 0x35, 0x2, 0x2, 0x675, 0x131, 0x3, 0x2, 0x2, 0x2, 0x676, 
    0x67e, 0x7, 0x31, 0x2, 0x2, 0x677, 0x67f, 0x7, 0x66, 0x2, 0x2, 0x678, 
    0x67f, 0x5, 0x138, 0x9d, 0x2, 0x679, 0x67f, 0x5, 0x13a, 0x9e, 0x2, 0x67a, 
    0x67f, 0x5, 0x112, 0x8a, 0x2, 0x67b, 0x67f, 0x7, 0xa1, 0x2, 0x2, 0x67c, 
    0x67f, 0x7, 0x9f, 0x2, 0x2, 0x67d, 0x67f, 0x7, 0xa0, 0x2, 0x2, 0x67e, 
    0x677, 0x3, 0x2, 0x2, 0x2, 0x67e, 0x678, 0x3, 0x2, 0x2, 0x2, 0x67e, 
    0x679, 0x3, 0x2, 0x2, 0x2, 0x67e, 0x67a, 0x3, 0x2, 0x2, 0x2, 0x67e, 
    0x67b, 0x3, 0x2, 0x2, 0x2, 0x67e, 0x67c, 0x3, 0x2, 0x2, 0x2, 0x67e, 
    0x67d, 0x3, 0x2, 0x2, 0x2, 0x67f, 0x133, 0x3, 0x2, 0x2, 0x2, 0x680, 
    0x681, 0x7, 0x62, 0x2, 0x2, 0x681, 0x687, 0x7, 0x27, 0x2, 0x2, 0x682, 
    0x684, 0x7, 0x27, 0x2, 0x2, 0x683, 0x685, 0x5, 0x136, 0x9c, 0x2, 0x684, 
    0x683, 0x3, 0x2, 0x2, 0x2, 0x684, 0x685, 0x3, 0x2, 0x2, 0x2, 0x685, 
    0x687, 0x3, 0x2, 0x2, 0x2, 0x686, 0x680, 0x3, 0x2, 0x2, 0x2, 0x686, 
    0x682, 0x3, 0x2, 0x2, 0x2, 0x687, 0x135, 0x3, 0x2, 0x2, 0x2, 0x688, 
    0x691, 0x5, 0x114, 0x8b, 0x2, 0x689, 0x691, 0x7, 0x66, 0x2, 0x2, 0x68a, 
    0x691, 0x5, 0x138, 0x9d, 0x2, 0x68b, 0x691, 0x5, 0x13a, 0x9e, 0x2, 0x68c, 
    0x691, 0x7, 0x9f, 0x2, 0x2, 0x68d, 0x691, 0x7, 0xa0, 0x2, 0x2, 0x68e, 
    0x691, 0x7, 0xa1, 0x2, 0x2, 0x68f, 0x691, 0x5, 0x112, 0x8a, 0x2, 0x690, 
    0x688, 0x3, 0x2, 0x2, 0x2, 0x690, 0x689, 0x3, 0x2, 0x2, 0x2, 0x690, 
    0x68a, 0x3, 0x2, 0x2, 0x2, 0x690, 0x68b, 0x3, 0x2, 0x2, 0x2, 0x690, 
    0x68c, 0x3, 0x2, 0x2, 0x2, 0x690, 0x68d, 0x3, 0x2, 0x2, 0x2, 0x690, 
    0x68e, 0x3, 0x2, 0x2, 0x2, 0x690, 0x68f, 0x3, 0x2, 0x2, 0x2, 0x691, 
    0x137, 0x3, 0x2, 0x2, 0x2, 0x692, 0x693, 0x7, 0x2d, 0x2, 0x2, 0x693, 
    0x694, 0x5, 0x112, 0x8a, 0x2, 0x694, 0x139, 0x3, 0x2, 0x2, 0x2, 0x695, 
    0x696, 0x7, 0x84, 0x2, 0x2, 0x696, 0x697, 0x5, 0x112, 0x8a, 0x2, 0x697, 
    0x13b, 0x3, 0x2, 0x2, 0x2, 0x698, 0x69e, 0x7, 0x6, 0x2, 0x2, 0x699, 
    0x69a, 0x5, 0x140, 0xa1, 0x2, 0x69a, 0x69b, 0x7, 0x5, 0x2, 0x2, 0x69b, 
    0x69c, 0x5, 0x142, 0xa2, 0x2, 0x69c, 0x69f, 0x3, 0x2, 0x2, 0x2, 0x69d, 
    0x69f, 0x5, 0x140, 0xa1, 0x2, 0x69e, 0x699, 0x3, 0x2, 0x2, 0x2, 0x69e, 
    0x69d, 0x3, 0x2, 0x2, 0x2, 0x69f, 0x6a0, 0x3, 0x2, 0x2, 0x2, 0x6a0, 
    0x6a1, 0x7, 0x7, 0x2, 0x2, 0x6a1, 0x13d, 0x3, 0x2, 0x2, 0x2, 0x6a2, 
    0x6a3, 0x7, 0x6, 0x2, 0x2, 0x6a3, 0x6a4, 0x5, 0x140, 0xa1, 0x2, 0x6a4, 
    0x6a5, 0x7, 0x7, 0x2, 0x2, 0x6a5, 0x13f, 0x3, 0x2, 0x2, 0x2, 0x6a6, 
    0x6a7, 0x7, 0x9f, 0x2, 0x2, 0x6a7, 0x141, 0x3, 0x2, 0x2, 0x2, 0x6a8, 
    0x6a9, 0x7, 0x9f, 0x2, 0x2, 0x6a9, 0x143, 0x3, 0x2, 0x2, 0x2, 0x6aa, 
    0x6af, 0x5, 0x14a, 0xa6, 0x2, 0x6ab, 0x6af, 0x5, 0x14e, 0xa8, 0x2, 0x6ac, 
    0x6af, 0x5, 0x156, 0xac, 0x2, 0x6ad, 0x6af, 0x5, 0x146, 0xa4, 0x2, 0x6ae, 
    0x6aa, 0x3, 0x2, 0x2, 0x2, 0x6ae, 0x6ab, 0x3, 0x2, 0x2, 0x2, 0x6ae, 
    0x6ac, 0x3, 0x2, 0x2, 0x2, 0x6ae, 0x6ad, 0x3, 0x2, 0x2, 0x2, 0x6af, 
    0x145, 0x3, 0x2, 0x2, 0x2, 0x6b0, 0x6b1, 0x7, 0x79, 0x2, 0x2, 0x6b1, 
    0x6b3, 0x7, 0x4, 0x2, 0x2, 0x6b2, 0x6b0, 0x3, 0x2, 0x2, 0x2, 0x6b2, 
    0x6b3, 0x3, 0x2, 0x2, 0x2, 0x6b3, 0x6b4, 0x3, 0x2, 0x2, 0x2, 0x6b4, 
    0x6b6, 0x7, 0x4a, 0x2, 0x2, 0x6b5, 0x6b7, 0x5, 0x13e, 0xa0, 0x2, 0x6b6, 
    0x6b5, 0x3, 0x2, 0x2, 0x2, 0x6b6, 0x6b7, 0x3, 0x2, 0x2, 0x2, 0x6b7, 
    0x6b9, 0x3, 0x2, 0x2, 0x2, 0x6b8, 0x6ba, 0x5, 0x148, 0xa5, 0x2, 0x6b9, 
    0x6b8, 0x3, 0x2, 0x2, 0x2, 0x6b9, 0x6ba, 0x3, 0x2, 0x2, 0x2, 0x6ba, 
    0x147, 0x3, 0x2, 0x2, 0x2, 0x6bb, 0x6bc, 0x7, 0x42, 0x2, 0x2, 0x6bc, 
    0x6bd, 0x7, 0x51, 0x2, 0x2, 0x6bd, 0x6be, 0x7, 0x9f, 0x2, 0x2, 0x6be, 
    0x149, 0x3, 0x2, 0x2, 0x2, 0x6bf, 0x6c8, 0x5, 0x14c, 0xa7, 0x2, 0x6c0, 
    0x6c8, 0x5, 0x15a, 0xae, 0x2, 0x6c1, 0x6c8, 0x5, 0x15c, 0xaf, 0x2, 0x6c2, 
    0x6c8, 0x5, 0x15e, 0xb0, 0x2, 0x6c3, 0x6c8, 0x5, 0x160, 0xb1, 0x2, 0x6c4, 
    0x6c8, 0x5, 0x162, 0xb2, 0x2, 0x6c5, 0x6c8, 0x5, 0x164, 0xb3, 0x2, 0x6c6, 
    0x6c8, 0x5, 0x166, 0xb4, 0x2, 0x6c7, 0x6bf, 0x3, 0x2, 0x2, 0x2, 0x6c7, 
    0x6c0, 0x3, 0x2, 0x2, 0x2, 0x6c7, 0x6c1, 0x3, 0x2, 0x2, 0x2, 0x6c7, 
    0x6c2, 0x3, 0x2, 0x2, 0x2, 0x6c7, 0x6c3, 0x3, 0x2, 0x2, 0x2, 0x6c7, 
    0x6c4, 0x3, 0x2, 0x2, 0x2, 0x6c7, 0x6c5, 0x3, 0x2, 0x2, 0x2, 0x6c7, 
    0x6c6, 0x3, 0x2, 0x2, 0x2, 0x6c8, 0x14b, 0x3, 0x2, 0x2, 0x2, 0x6c9, 
    0x6dc, 0x7, 0x1a, 0x2, 0x2, 0x6ca, 0x6dc, 0x7, 0x7c, 0x2, 0x2, 0x6cb, 
    0x6dc, 0x7, 0x44, 0x2, 0x2, 0x6cc, 0x6dc, 0x7, 0x45, 0x2, 0x2, 0x6cd, 
    0x6dc, 0x7, 0x11, 0x2, 0x2, 0x6ce, 0x6cf, 0x7, 0x2f, 0x2, 0x2, 0x6cf, 
    0x6dc, 0x5, 0x13c, 0x9f, 0x2, 0x6d0, 0x6d1, 0x7, 0x30, 0x2, 0x2, 0x6d1, 
    0x6dc, 0x5, 0x13c, 0x9f, 0x2, 0x6d2, 0x6d3, 0x7, 0x68, 0x2, 0x2, 0x6d3, 
    0x6dc, 0x5, 0x13c, 0x9f, 0x2, 0x6d4, 0x6d5, 0x7, 0x67, 0x2, 0x2, 0x6d5, 
    0x6dc, 0x5, 0x13c, 0x9f, 0x2, 0x6d6, 0x6dc, 0x7, 0x67, 0x2, 0x2, 0x6d7, 
    0x6dc, 0x7, 0x38, 0x2, 0x2, 0x6d8, 0x6d9, 0x7, 0x33, 0x2, 0x2, 0x6d9, 
    0x6dc, 0x7, 0x71, 0x2, 0x2, 0x6da, 0x6dc, 0x7, 0x76, 0x2, 0x2, 0x6db, 
    0x6c9, 0x3, 0x2, 0x2, 0x2, 0x6db, 0x6ca, 0x3, 0x2, 0x2, 0x2, 0x6db, 
    0x6cb, 0x3, 0x2, 0x2, 0x2, 0x6db, 0x6cc, 0x3, 0x2, 0x2, 0x2, 0x6db, 
    0x6cd, 0x3, 0x2, 0x2, 0x2, 0x6db, 0x6ce, 0x3, 0x2, 0x2, 0x2, 0x6db, 
    0x6d0, 0x3, 0x2, 0x2, 0x2, 0x6db, 0x6d2, 0x3, 0x2, 0x2, 0x2, 0x6db, 
    0x6d4, 0x3, 0x2, 0x2, 0x2, 0x6db, 0x6d6, 0x3, 0x2, 0x2, 0x2, 0x6db, 
    0x6d7, 0x3, 0x2, 0x2, 0x2, 0x6db, 0x6d8, 0x3, 0x2, 0x2, 0x2, 0x6db, 
    0x6da, 0x3, 0x2, 0x2, 0x2, 0x6dc, 0x14d, 0x3, 0x2, 0x2, 0x2, 0x6dd, 
    0x6de, 0x5, 0x150, 0xa9, 0x2, 0x6de, 0x14f, 0x3, 0x2, 0x2, 0x2, 0x6df, 
    0x6e0, 0x9, 0x19, 0x2, 0x2, 0x6e0, 0x6e5, 0x7, 0x95, 0x2, 0x2, 0x6e1, 
    0x6e5, 0x7, 0x1e, 0x2, 0x2, 0x6e2, 0x6e5, 0x7, 0x1f, 0x2, 0x2, 0x6e3, 
    0x6e5, 0x7, 0x93, 0x2, 0x2, 0x6e4, 0x6df, 0x3, 0x2, 0x2, 0x2, 0x6e4, 
    0x6e1, 0x3, 0x2, 0x2, 0x2, 0x6e4, 0x6e2, 0x3, 0x2, 0x2, 0x2, 0x6e4, 
    0x6e3, 0x3, 0x2, 0x2, 0x2, 0x6e5, 0x6e7, 0x3, 0x2, 0x2, 0x2, 0x6e6, 
    0x6e8, 0x5, 0x13e, 0xa0, 0x2, 0x6e7, 0x6e6, 0x3, 0x2, 0x2, 0x2, 0x6e7, 
    0x6e8, 0x3, 0x2, 0x2, 0x2, 0x6e8, 0x6f0, 0x3, 0x2, 0x2, 0x2, 0x6e9, 
    0x6ea, 0x7, 0x56, 0x2, 0x2, 0x6ea, 0x6f0, 0x7, 0x93, 0x2, 0x2, 0x6eb, 
    0x6ec, 0x7, 0x94, 0x2, 0x2, 0x6ec, 0x6f0, 0x5, 0x13e, 0xa0, 0x2, 0x6ed, 
    0x6ee, 0x7, 0x56, 0x2, 0x2, 0x6ee, 0x6f0, 0x7, 0x94, 0x2, 0x2, 0x6ef, 
    0x6e4, 0x3, 0x2, 0x2, 0x2, 0x6ef, 0x6e9, 0x3, 0x2, 0x2, 0x2, 0x6ef, 
    0x6eb, 0x3, 0x2, 0x2, 0x2, 0x6ef, 0x6ed, 0x3, 0x2, 0x2, 0x2, 0x6f0, 
    0x151, 0x3, 0x2, 0x2, 0x2, 0x6f1, 0x6f2, 0x9, 0x19, 0x2, 0x2, 0x6f2, 
    0x6f3, 0x7, 0x7b, 0x2, 0x2, 0x6f3, 0x6f4, 0x5, 0x154, 0xab, 0x2, 0x6f4, 
    0x153, 0x3, 0x2, 0x2, 0x2, 0x6f5, 0x6f6, 0x9, 0x36, 0x2, 0x2, 0x6f6, 
    0x155, 0x3, 0x2, 0x2, 0x2, 0x6f7, 0x6f9, 0x5, 0x158, 0xad, 0x2, 0x6f8, 
    0x6fa, 0x5, 0x152, 0xaa, 0x2, 0x6f9, 0x6f8, 0x3, 0x2, 0x2, 0x2, 0x6f9, 
    0x6fa, 0x3, 0x2, 0x2, 0x2, 0x6fa, 0x157, 0x3, 0x2, 0x2, 0x2, 0x6fb, 
    0x6fc, 0x7, 0x1f, 0x2, 0x2, 0x6fc, 0x6fd, 0x7, 0x4f, 0x2, 0x2, 0x6fd, 
    0x700, 0x7, 0x69, 0x2, 0x2, 0x6fe, 0x700, 0x7, 0x21, 0x2, 0x2, 0x6ff, 
    0x6fb, 0x3, 0x2, 0x2, 0x2, 0x6ff, 0x6fe, 0x3, 0x2, 0x2, 0x2, 0x700, 
    0x702, 0x3, 0x2, 0x2, 0x2, 0x701, 0x703, 0x5, 0x13e, 0xa0, 0x2, 0x702, 
    0x701, 0x3, 0x2, 0x2, 0x2, 0x702, 0x703, 0x3, 0x2, 0x2, 0x2, 0x703, 
    0x159, 0x3, 0x2, 0x2, 0x2, 0x704, 0x705, 0x7, 0x12, 0x2, 0x2, 0x705, 
    0x706, 0x7, 0x4f, 0x2, 0x2, 0x706, 0x709, 0x7, 0x69, 0x2, 0x2, 0x707, 
    0x709, 0x7, 0x13, 0x2, 0x2, 0x708, 0x704, 0x3, 0x2, 0x2, 0x2, 0x708, 
    0x707, 0x3, 0x2, 0x2, 0x2, 0x709, 0x70b, 0x3, 0x2, 0x2, 0x2, 0x70a, 
    0x70c, 0x5, 0x13e, 0xa0, 0x2, 0x70b, 0x70a, 0x3, 0x2, 0x2, 0x2, 0x70b, 
    0x70c, 0x3, 0x2, 0x2, 0x2, 0x70c, 0x15b, 0x3, 0x2, 0x2, 0x2, 0x70d, 
    0x70f, 0x9, 0x37, 0x2, 0x2, 0x70e, 0x710, 0x5, 0x13e, 0xa0, 0x2, 0x70f, 
    0x70e, 0x3, 0x2, 0x2, 0x2, 0x70f, 0x710, 0x3, 0x2, 0x2, 0x2, 0x710, 
    0x15d, 0x3, 0x2, 0x2, 0x2, 0x711, 0x712, 0x7, 0x2d, 0x2, 0x2, 0x712, 
    0x15f, 0x3, 0x2, 0x2, 0x2, 0x713, 0x715, 0x7, 0x84, 0x2, 0x2, 0x714, 
    0x716, 0x5, 0x13e, 0xa0, 0x2, 0x715, 0x714, 0x3, 0x2, 0x2, 0x2, 0x715, 
    0x716, 0x3, 0x2, 0x2, 0x2, 0x716, 0x71a, 0x3, 0x2, 0x2, 0x2, 0x717, 
    0x718, 0x7, 0x97, 0x2, 0x2, 0x718, 0x719, 0x7, 0x83, 0x2, 0x2, 0x719, 
    0x71b, 0x7, 0x9a, 0x2, 0x2, 0x71a, 0x717, 0x3, 0x2, 0x2, 0x2, 0x71a, 
    0x71b, 0x3, 0x2, 0x2, 0x2, 0x71b, 0x161, 0x3, 0x2, 0x2, 0x2, 0x71c, 
    0x71e, 0x7, 0x83, 0x2, 0x2, 0x71d, 0x71f, 0x5, 0x13e, 0xa0, 0x2, 0x71e, 
    0x71d, 0x3, 0x2, 0x2, 0x2, 0x71e, 0x71f, 0x3, 0x2, 0x2, 0x2, 0x71f, 
    0x723, 0x3, 0x2, 0x2, 0x2, 0x720, 0x721, 0x7, 0x97, 0x2, 0x2, 0x721, 
    0x722, 0x7, 0x83, 0x2, 0x2, 0x722, 0x724, 0x7, 0x9a, 0x2, 0x2, 0x723, 
    0x720, 0x3, 0x2, 0x2, 0x2, 0x723, 0x724, 0x3, 0x2, 0x2, 0x2, 0x724, 
    0x163, 0x3, 0x2, 0x2, 0x2, 0x725, 0x74e, 0x7, 0x46, 0x2, 0x2, 0x726, 
    0x728, 0x7, 0x98, 0x2, 0x2, 0x727, 0x729, 0x5, 0x13e, 0xa0, 0x2, 0x728, 
    0x727, 0x3, 0x2, 0x2, 0x2, 0x728, 0x729, 0x3, 0x2, 0x2, 0x2, 0x729, 
    0x72c, 0x3, 0x2, 0x2, 0x2, 0x72a, 0x72b, 0x7, 0x86, 0x2, 0x2, 0x72b, 
    0x72d, 0x7, 0x5e, 0x2, 0x2, 0x72c, 0x72a, 0x3, 0x2, 0x2, 0x2, 0x72c, 
    0x72d, 0x3, 0x2, 0x2, 0x2, 0x72d, 0x74f, 0x3, 0x2, 0x2, 0x2, 0x72e, 
    0x730, 0x7, 0x5e, 0x2, 0x2, 0x72f, 0x731, 0x5, 0x13e, 0xa0, 0x2, 0x730, 
    0x72f, 0x3, 0x2, 0x2, 0x2, 0x730, 0x731, 0x3, 0x2, 0x2, 0x2, 0x731, 
    0x74f, 0x3, 0x2, 0x2, 0x2, 0x732, 0x734, 0x7, 0x2e, 0x2, 0x2, 0x733, 
    0x735, 0x5, 0x13e, 0xa0, 0x2, 0x734, 0x733, 0x3, 0x2, 0x2, 0x2, 0x734, 
    0x735, 0x3, 0x2, 0x2, 0x2, 0x735, 0x738, 0x3, 0x2, 0x2, 0x2, 0x736, 
    0x737, 0x7, 0x86, 0x2, 0x2, 0x737, 0x739, 0x9, 0x38, 0x2, 0x2, 0x738, 
    0x736, 0x3, 0x2, 0x2, 0x2, 0x738, 0x739, 0x3, 0x2, 0x2, 0x2, 0x739, 
    0x74f, 0x3, 0x2, 0x2, 0x2, 0x73a, 0x73c, 0x7, 0x3f, 0x2, 0x2, 0x73b, 
    0x73d, 0x5, 0x13e, 0xa0, 0x2, 0x73c, 0x73b, 0x3, 0x2, 0x2, 0x2, 0x73c, 
    0x73d, 0x3, 0x2, 0x2, 0x2, 0x73d, 0x740, 0x3, 0x2, 0x2, 0x2, 0x73e, 
    0x73f, 0x7, 0x86, 0x2, 0x2, 0x73f, 0x741, 0x9, 0x39, 0x2, 0x2, 0x740, 
    0x73e, 0x3, 0x2, 0x2, 0x2, 0x740, 0x741, 0x3, 0x2, 0x2, 0x2, 0x741, 
    0x74f, 0x3, 0x2, 0x2, 0x2, 0x742, 0x744, 0x7, 0x5d, 0x2, 0x2, 0x743, 
    0x745, 0x5, 0x13e, 0xa0, 0x2, 0x744, 0x743, 0x3, 0x2, 0x2, 0x2, 0x744, 
    0x745, 0x3, 0x2, 0x2, 0x2, 0x745, 0x748, 0x3, 0x2, 0x2, 0x2, 0x746, 
    0x747, 0x7, 0x86, 0x2, 0x2, 0x747, 0x749, 0x7, 0x7a, 0x2, 0x2, 0x748, 
    0x746, 0x3, 0x2, 0x2, 0x2, 0x748, 0x749, 0x3, 0x2, 0x2, 0x2, 0x749, 
    0x74f, 0x3, 0x2, 0x2, 0x2, 0x74a, 0x74c, 0x7, 0x7a, 0x2, 0x2, 0x74b, 
    0x74d, 0x5, 0x13c, 0x9f, 0x2, 0x74c, 0x74b, 0x3, 0x2, 0x2, 0x2, 0x74c, 
    0x74d, 0x3, 0x2, 0x2, 0x2, 0x74d, 0x74f, 0x3, 0x2, 0x2, 0x2, 0x74e, 
    0x726, 0x3, 0x2, 0x2, 0x2, 0x74e, 0x72e, 0x3, 0x2, 0x2, 0x2, 0x74e, 
    0x732, 0x3, 0x2, 0x2, 0x2, 0x74e, 0x73a, 0x3, 0x2, 0x2, 0x2, 0x74e, 
    0x742, 0x3, 0x2, 0x2, 0x2, 0x74e, 0x74a, 0x3, 0x2, 0x2, 0x2, 0x74f, 
    0x165, 0x3, 0x2, 0x2, 0x2, 0x750, 0x751, 0x7, 0x70, 0x2, 0x2, 0x751, 
    0x765, 0x7, 0x6, 0x2, 0x2, 0x752, 0x766, 0x7, 0x2d, 0x2, 0x2, 0x753, 
    0x755, 0x7, 0x83, 0x2, 0x2, 0x754, 0x756, 0x5, 0x13e, 0xa0, 0x2, 0x755, 
    0x754, 0x3, 0x2, 0x2, 0x2, 0x755, 0x756, 0x3, 0x2, 0x2, 0x2, 0x756, 
    0x75a, 0x3, 0x2, 0x2, 0x2, 0x757, 0x758, 0x7, 0x97, 0x2, 0x2, 0x758, 
    0x759, 0x7, 0x83, 0x2, 0x2, 0x759, 0x75b, 0x7, 0x9a, 0x2, 0x2, 0x75a, 
    0x757, 0x3, 0x2, 0x2, 0x2, 0x75a, 0x75b, 0x3, 0x2, 0x2, 0x2, 0x75b, 
    0x766, 0x3, 0x2, 0x2, 0x2, 0x75c, 0x75e, 0x7, 0x84, 0x2, 0x2, 0x75d, 
    0x75f, 0x5, 0x13e, 0xa0, 0x2, 0x75e, 0x75d, 0x3, 0x2, 0x2, 0x2, 0x75e, 
    0x75f, 0x3, 0x2, 0x2, 0x2, 0x75f, 0x763, 0x3, 0x2, 0x2, 0x2, 0x760, 
    0x761, 0x7, 0x97, 0x2, 0x2, 0x761, 0x762, 0x7, 0x83, 0x2, 0x2, 0x762, 
    0x764, 0x7, 0x9a, 0x2, 0x2, 0x763, 0x760, 0x3, 0x2, 0x2, 0x2, 0x763, 
    0x764, 0x3, 0x2, 0x2, 0x2, 0x764, 0x766, 0x3, 0x2, 0x2, 0x2, 0x765, 
    0x752, 0x3, 0x2, 0x2, 0x2, 0x765, 0x753, 0x3, 0x2, 0x2, 0x2, 0x765, 
    0x75c, 0x3, 0x2, 0x2, 0x2, 0x766, 0x767, 0x3, 0x2, 0x2, 0x2, 0x767, 
    0x768, 0x7, 0x7, 0x2, 0x2, 0x768, 0x167, 0x3, 0x2, 0x2, 0x2, 0x769, 
    0x76d, 0x5, 0x16a, 0xb6, 0x2, 0x76a, 0x76b, 0x7, 0x5, 0x2, 0x2, 0x76b, 
    0x76d, 0x5, 0x16a, 0xb6, 0x2, 0x76c, 0x769, 0x3, 0x2, 0x2, 0x2, 0x76c, 
    0x76a, 0x3, 0x2, 0x2, 0x2, 0x76d, 0x76e, 0x3, 0x2, 0x2, 0x2, 0x76e, 
    0x76c, 0x3, 0x2, 0x2, 0x2, 0x76e, 0x76f, 0x3, 0x2, 0x2, 0x2, 0x76f, 
    0x169, 0x3, 0x2, 0x2, 0x2, 0x770, 0x773, 0x5, 0x16c, 0xb7, 0x2, 0x771, 
    0x773, 0x5, 0x170, 0xb9, 0x2, 0x772, 0x770, 0x3, 0x2, 0x2, 0x2, 0x772, 
    0x771, 0x3, 0x2, 0x2, 0x2, 0x773, 0x16b, 0x3, 0x2, 0x2, 0x2, 0x774, 
    0x776, 0x5, 0x16e, 0xb8, 0x2, 0x775, 0x774, 0x3, 0x2, 0x2, 0x2, 0x775, 
    0x776, 0x3, 0x2, 0x2, 0x2, 0x776, 0x777, 0x3, 0x2, 0x2, 0x2, 0x777, 
    0x778, 0x7, 0x73, 0x2, 0x2, 0x778, 0x77a, 0x7, 0x41, 0x2, 0x2, 0x779, 
    0x77b, 0x5, 0x14, 0xb, 0x2, 0x77a, 0x779, 0x3, 0x2, 0x2, 0x2, 0x77a, 
    0x77b, 0x3, 0x2, 0x2, 0x2, 0x77b, 0x77c, 0x3, 0x2, 0x2, 0x2, 0x77c, 
    0x77e, 0x5, 0x176, 0xbc, 0x2, 0x77d, 0x77f, 0x5, 0x174, 0xbb, 0x2, 0x77e, 
    0x77d, 0x3, 0x2, 0x2, 0x2, 0x77e, 0x77f, 0x3, 0x2, 0x2, 0x2, 0x77f, 
    0x16d, 0x3, 0x2, 0x2, 0x2, 0x780, 0x781, 0x7, 0x8d, 0x2, 0x2, 0x781, 
    0x16f, 0x3, 0x2, 0x2, 0x2, 0x782, 0x784, 0x7, 0x8d, 0x2, 0x2, 0x783, 
    0x782, 0x3, 0x2, 0x2, 0x2, 0x783, 0x784, 0x3, 0x2, 0x2, 0x2, 0x784, 
    0x785, 0x3, 0x2, 0x2, 0x2, 0x785, 0x787, 0x7, 0x41, 0x2, 0x2, 0x786, 
    0x788, 0x5, 0x16, 0xc, 0x2, 0x787, 0x786, 0x3, 0x2, 0x2, 0x2, 0x787, 
    0x788, 0x3, 0x2, 0x2, 0x2, 0x788, 0x789, 0x3, 0x2, 0x2, 0x2, 0x789, 
    0x78b, 0x5, 0x176, 0xbc, 0x2, 0x78a, 0x78c, 0x5, 0x172, 0xba, 0x2, 0x78b, 
    0x78a, 0x3, 0x2, 0x2, 0x2, 0x78b, 0x78c, 0x3, 0x2, 0x2, 0x2, 0x78c, 
    0x171, 0x3, 0x2, 0x2, 0x2, 0x78d, 0x78e, 0x7, 0x6d, 0x2, 0x2, 0x78e, 
    0x78f, 0x7, 0x18, 0x2, 0x2, 0x78f, 0x790, 0x9, 0x3a, 0x2, 0x2, 0x790, 
    0x791, 0x5, 0x178, 0xbd, 0x2, 0x791, 0x173, 0x3, 0x2, 0x2, 0x2, 0x792, 
    0x793, 0x7, 0x6e, 0x2, 0x2, 0x793, 0x795, 0x7, 0x18, 0x2, 0x2, 0x794, 
    0x796, 0x9, 0x3b, 0x2, 0x2, 0x795, 0x794, 0x3, 0x2, 0x2, 0x2, 0x795, 
    0x796, 0x3, 0x2, 0x2, 0x2, 0x796, 0x799, 0x3, 0x2, 0x2, 0x2, 0x797, 
    0x79a, 0x5, 0x114, 0x8b, 0x2, 0x798, 0x79a, 0x5, 0xe, 0x8, 0x2, 0x799, 
    0x797, 0x3, 0x2, 0x2, 0x2, 0x799, 0x798, 0x3, 0x2, 0x2, 0x2, 0x79a, 
    0x175, 0x3, 0x2, 0x2, 0x2, 0x79b, 0x79c, 0x7, 0x6, 0x2, 0x2, 0x79c, 
    0x7a1, 0x5, 0x18, 0xd, 0x2, 0x79d, 0x79e, 0x7, 0x5, 0x2, 0x2, 0x79e, 
    0x7a0, 0x5, 0x18, 0xd, 0x2, 0x79f, 0x79d, 0x3, 0x2, 0x2, 0x2, 0x7a0, 
    0x7a3, 0x3, 0x2, 0x2, 0x2, 0x7a1, 0x79f, 0x3, 0x2, 0x2, 0x2, 0x7a1, 
    0x7a2, 0x3, 0x2, 0x2, 0x2, 0x7a2, 0x7a4, 0x3, 0x2, 0x2, 0x2, 0x7a3, 
    0x7a1, 0x3, 0x2, 0x2, 0x2, 0x7a4, 0x7a5, 0x7, 0x7, 0x2, 0x2, 0x7a5, 
    0x177, 0x3, 0x2, 0x2, 0x2, 0x7a6, 0x7a7, 0x7, 0x6, 0x2, 0x2, 0x7a7, 
    0x7ac, 0x5, 0x18, 0xd, 0x2, 0x7a8, 0x7a9, 0x7, 0x5, 0x2, 0x2, 0x7a9, 
    0x7ab, 0x5, 0x18, 0xd, 0x2, 0x7aa, 0x7a8, 0x3, 0x2, 0x2, 0x2, 0x7ab, 
    0x7ae, 0x3, 0x2, 0x2, 0x2, 0x7ac, 0x7aa, 0x3, 0x2, 0x2, 0x2, 0x7ac, 
    0x7ad, 0x3, 0x2, 0x2, 0x2, 0x7ad, 0x7af, 0x3, 0x2, 0x2, 0x2, 0x7ae, 
    0x7ac, 0x3, 0x2, 0x2, 0x2, 0x7af, 0x7b0, 0x7, 0x7, 0x2, 0x2, 0x7b0, 
    0x179, 0x3, 0x2, 0x2, 0x2, 0x7b1, 0x7b2, 0x7, 0x6b, 0x2, 0x2, 0x7b2, 
    0x7b3, 0x7, 0x26, 0x2, 0x2, 0x7b3, 0x7b4, 0x9, 0x3c, 0x2, 0x2, 0x7b4, 
    0x7b5, 0x7, 0x77, 0x2, 0x2, 0x7b5, 0x17b, 0x3, 0x2, 0x2, 0x2, 0xfb, 
    0x17f, 0x184, 0x189, 0x1ab, 0x1af, 0x1b7, 0x1bb, 0x1be, 0x1c6, 0x1d1, 
    0x1d7, 0x1e7, 0x1ed, 0x1f2, 0x1f4, 0x1fa, 0x1fe, 0x201, 0x206, 0x20a, 
    0x20d, 0x210, 0x215, 0x21a, 0x221, 0x225, 0x22a, 0x232, 0x239, 0x242, 
    0x246, 0x24b, 0x251, 0x255, 0x257, 0x262, 0x266, 0x26e, 0x274, 0x27a, 
    0x27f, 0x283, 0x294, 0x29a, 0x29c, 0x2a2, 0x2af, 0x2b1, 0x2c3, 0x2cb, 
    0x2d1, 0x2d5, 0x2db, 0x2e5, 0x2f6, 0x2fb, 0x302, 0x305, 0x30e, 0x312, 
    0x317, 0x335, 0x339, 0x342, 0x34d, 0x358, 0x35f, 0x364, 0x36a, 0x36d, 
    0x371, 0x374, 0x378, 0x37c, 0x380, 0x384, 0x388, 0x38d, 0x391, 0x398, 
    0x39f, 0x3a6, 0x3ab, 0x3af, 0x3b6, 0x3bc, 0x3d1, 0x3d3, 0x3da, 0x3dc, 
    0x3e6, 0x3ed, 0x3f2, 0x3f9, 0x3fc, 0x3fe, 0x403, 0x406, 0x420, 0x426, 
    0x429, 0x42b, 0x432, 0x438, 0x43f, 0x445, 0x447, 0x451, 0x45b, 0x465, 
    0x46b, 0x46e, 0x470, 0x474, 0x477, 0x47b, 0x47d, 0x483, 0x488, 0x48c, 
    0x490, 0x497, 0x49d, 0x4a0, 0x4a2, 0x4a6, 0x4aa, 0x4ac, 0x4b8, 0x4bf, 
    0x4c3, 0x4c6, 0x4c9, 0x4cd, 0x4d7, 0x4e2, 0x4ea, 0x4ed, 0x4ef, 0x4f3, 
    0x4f7, 0x500, 0x505, 0x50b, 0x511, 0x516, 0x51c, 0x51e, 0x523, 0x52a, 
    0x52f, 0x535, 0x54f, 0x556, 0x559, 0x55d, 0x577, 0x580, 0x584, 0x589, 
    0x58b, 0x58f, 0x594, 0x596, 0x5ab, 0x5ad, 0x5b3, 0x5ba, 0x5bc, 0x5c4, 
    0x5cc, 0x5d0, 0x5de, 0x5e6, 0x5f1, 0x5f7, 0x5fb, 0x604, 0x60a, 0x60e, 
    0x611, 0x617, 0x61c, 0x621, 0x623, 0x628, 0x62a, 0x631, 0x636, 0x63c, 
    0x643, 0x647, 0x658, 0x661, 0x66a, 0x672, 0x67e, 0x684, 0x686, 0x690, 
    0x69e, 0x6ae, 0x6b2, 0x6b6, 0x6b9, 0x6c7, 0x6db, 0x6e4, 0x6e7, 0x6ef, 
    0x6f9, 0x6ff, 0x702, 0x708, 0x70b, 0x70f, 0x715, 0x71a, 0x71e, 0x723, 
    0x728, 0x72c, 0x730, 0x734, 0x738, 0x73c, 0x740, 0x744, 0x748, 0x74c, 
    0x74e, 0x755, 0x75a, 0x75e, 0x763, 0x765, 0x76c, 0x76e, 0x772, 0x775, 
    0x77a, 0x77e, 0x783, 0x787, 0x78b, 0x795, 0x799, 0x7a1, 0x7ac, 
  };

  atn::ATNDeserializer deserializer;
  _atn = deserializer.deserialize(_serializedATN);

  size_t count = _atn.getNumberOfDecisions();
  _decisionToDFA.reserve(count);
  for (size_t i = 0; i < count; i++) { 
    _decisionToDFA.emplace_back(_atn.getDecisionState(i), i);
  }
}

TeradataLenientParser::Initializer TeradataLenientParser::_init;
