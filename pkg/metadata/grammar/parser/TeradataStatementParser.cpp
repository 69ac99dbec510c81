
// Generated from TeradataStatement.g4 by ANTLR 4.7.2


#include "TeradataStatementListener.h"

#include "TeradataStatementParser.h"


using namespace antlrcpp;
using namespace tdparser;
using namespace antlr4;

TeradataStatementParser::TeradataStatementParser(TokenStream *input) : Parser(input) {
  _interpreter = new atn::ParserATNSimulator(this, _atn, _decisionToDFA, _sharedContextCache);
}

TeradataStatementParser::~TeradataStatementParser() {
  delete _interpreter;
}

std::string TeradataStatementParser::getGrammarFileName() const {
  return "TeradataStatement.g4";
}

const std::vector<std::string>& TeradataStatementParser::getRuleNames() const {
  return _ruleNames;
}

dfa::Vocabulary& TeradataStatementParser::getVocabulary() const {
  return _vocabulary;
}


//----------------- ProgramContext ------------------------------------------------------------------

TeradataStatementParser::ProgramContext::ProgramContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::Create_statementContext *> TeradataStatementParser::ProgramContext::create_statement() {
  return getRuleContexts<TeradataStatementParser::Create_statementContext>();
}

TeradataStatementParser::Create_statementContext* TeradataStatementParser::ProgramContext::create_statement(size_t i) {
  return getRuleContext<TeradataStatementParser::Create_statementContext>(i);
}

std::vector<TeradataStatementParser::Database_statementContext *> TeradataStatementParser::ProgramContext::database_statement() {
  return getRuleContexts<TeradataStatementParser::Database_statementContext>();
}

TeradataStatementParser::Database_statementContext* TeradataStatementParser::ProgramContext::database_statement(size_t i) {
  return getRuleContext<TeradataStatementParser::Database_statementContext>(i);
}

std::vector<TeradataStatementParser::Collect_statementContext *> TeradataStatementParser::ProgramContext::collect_statement() {
  return getRuleContexts<TeradataStatementParser::Collect_statementContext>();
}

TeradataStatementParser::Collect_statementContext* TeradataStatementParser::ProgramContext::collect_statement(size_t i) {
  return getRuleContext<TeradataStatementParser::Collect_statementContext>(i);
}

std::vector<TeradataStatementParser::Comment_statementContext *> TeradataStatementParser::ProgramContext::comment_statement() {
  return getRuleContexts<TeradataStatementParser::Comment_statementContext>();
}

TeradataStatementParser::Comment_statementContext* TeradataStatementParser::ProgramContext::comment_statement(size_t i) {
  return getRuleContext<TeradataStatementParser::Comment_statementContext>(i);
}

std::vector<TeradataStatementParser::Extend_statementContext *> TeradataStatementParser::ProgramContext::extend_statement() {
  return getRuleContexts<TeradataStatementParser::Extend_statementContext>();
}

TeradataStatementParser::Extend_statementContext* TeradataStatementParser::ProgramContext::extend_statement(size_t i) {
  return getRuleContext<TeradataStatementParser::Extend_statementContext>(i);
}


size_t TeradataStatementParser::ProgramContext::getRuleIndex() const {
  return TeradataStatementParser::RuleProgram;
}

void TeradataStatementParser::ProgramContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterProgram(this);
}

void TeradataStatementParser::ProgramContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitProgram(this);
}

TeradataStatementParser::ProgramContext* TeradataStatementParser::program() {
  ProgramContext *_localctx = _tracker.createInstance<ProgramContext>(_ctx, getState());
  enterRule(_localctx, 0, TeradataStatementParser::RuleProgram);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(188); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    do {
      setState(183);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataStatementParser::KW_CREATE:
        case TeradataStatementParser::KW_NONTEMPORAL: {
          setState(178);
          create_statement();
          break;
        }

        case TeradataStatementParser::KW_DATABASE: {
          setState(179);
          database_statement();
          break;
        }

        case TeradataStatementParser::KW_COLLECT: {
          setState(180);
          collect_statement();
          break;
        }

        case TeradataStatementParser::KW_COMMENT: {
          setState(181);
          comment_statement();
          break;
        }

        case TeradataStatementParser::EXTEND_START:
        case TeradataStatementParser::LINE_EXTEND_START: {
          setState(182);
          extend_statement();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(186);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::T__0) {
        setState(185);
        match(TeradataStatementParser::T__0);
      }
      setState(190); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataStatementParser::KW_COLLECT)
      | (1ULL << TeradataStatementParser::KW_COMMENT)
      | (1ULL << TeradataStatementParser::KW_CREATE)
      | (1ULL << TeradataStatementParser::KW_DATABASE))) != 0) || _la == TeradataStatementParser::KW_NONTEMPORAL || _la == TeradataStatementParser::EXTEND_START

    || _la == TeradataStatementParser::LINE_EXTEND_START);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Comment_statementContext ------------------------------------------------------------------

TeradataStatementParser::Comment_statementContext::Comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Table_comment_statementContext* TeradataStatementParser::Comment_statementContext::table_comment_statement() {
  return getRuleContext<TeradataStatementParser::Table_comment_statementContext>(0);
}

TeradataStatementParser::Table_column_comment_statementContext* TeradataStatementParser::Comment_statementContext::table_column_comment_statement() {
  return getRuleContext<TeradataStatementParser::Table_column_comment_statementContext>(0);
}


size_t TeradataStatementParser::Comment_statementContext::getRuleIndex() const {
  return TeradataStatementParser::RuleComment_statement;
}

void TeradataStatementParser::Comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterComment_statement(this);
}

void TeradataStatementParser::Comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitComment_statement(this);
}

TeradataStatementParser::Comment_statementContext* TeradataStatementParser::comment_statement() {
  Comment_statementContext *_localctx = _tracker.createInstance<Comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 2, TeradataStatementParser::RuleComment_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(194);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 3, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(192);
      table_comment_statement();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(193);
      table_column_comment_statement();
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

//----------------- Table_comment_statementContext ------------------------------------------------------------------

TeradataStatementParser::Table_comment_statementContext::Table_comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Table_comment_statementContext::KW_COMMENT() {
  return getToken(TeradataStatementParser::KW_COMMENT, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_comment_statementContext::KW_ON() {
  return getToken(TeradataStatementParser::KW_ON, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_comment_statementContext::KW_TABLE() {
  return getToken(TeradataStatementParser::KW_TABLE, 0);
}

TeradataStatementParser::Table_identifierContext* TeradataStatementParser::Table_comment_statementContext::table_identifier() {
  return getRuleContext<TeradataStatementParser::Table_identifierContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Table_comment_statementContext::KW_IS() {
  return getToken(TeradataStatementParser::KW_IS, 0);
}

TeradataStatementParser::Comment_valContext* TeradataStatementParser::Table_comment_statementContext::comment_val() {
  return getRuleContext<TeradataStatementParser::Comment_valContext>(0);
}


size_t TeradataStatementParser::Table_comment_statementContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_comment_statement;
}

void TeradataStatementParser::Table_comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_comment_statement(this);
}

void TeradataStatementParser::Table_comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_comment_statement(this);
}

TeradataStatementParser::Table_comment_statementContext* TeradataStatementParser::table_comment_statement() {
  Table_comment_statementContext *_localctx = _tracker.createInstance<Table_comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 4, TeradataStatementParser::RuleTable_comment_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(196);
    match(TeradataStatementParser::KW_COMMENT);
    setState(197);
    match(TeradataStatementParser::KW_ON);
    setState(198);
    match(TeradataStatementParser::KW_TABLE);
    setState(199);
    table_identifier();
    setState(200);
    match(TeradataStatementParser::KW_IS);
    setState(201);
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

TeradataStatementParser::Table_column_comment_statementContext::Table_column_comment_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Table_column_comment_statementContext::KW_COMMENT() {
  return getToken(TeradataStatementParser::KW_COMMENT, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_column_comment_statementContext::KW_ON() {
  return getToken(TeradataStatementParser::KW_ON, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_column_comment_statementContext::KW_COLUMN() {
  return getToken(TeradataStatementParser::KW_COLUMN, 0);
}

TeradataStatementParser::Column_identifierContext* TeradataStatementParser::Table_column_comment_statementContext::column_identifier() {
  return getRuleContext<TeradataStatementParser::Column_identifierContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Table_column_comment_statementContext::KW_IS() {
  return getToken(TeradataStatementParser::KW_IS, 0);
}

TeradataStatementParser::Comment_valContext* TeradataStatementParser::Table_column_comment_statementContext::comment_val() {
  return getRuleContext<TeradataStatementParser::Comment_valContext>(0);
}


size_t TeradataStatementParser::Table_column_comment_statementContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_column_comment_statement;
}

void TeradataStatementParser::Table_column_comment_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_column_comment_statement(this);
}

void TeradataStatementParser::Table_column_comment_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_column_comment_statement(this);
}

TeradataStatementParser::Table_column_comment_statementContext* TeradataStatementParser::table_column_comment_statement() {
  Table_column_comment_statementContext *_localctx = _tracker.createInstance<Table_column_comment_statementContext>(_ctx, getState());
  enterRule(_localctx, 6, TeradataStatementParser::RuleTable_column_comment_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(203);
    match(TeradataStatementParser::KW_COMMENT);
    setState(204);
    match(TeradataStatementParser::KW_ON);
    setState(205);
    match(TeradataStatementParser::KW_COLUMN);
    setState(206);
    column_identifier();
    setState(207);
    match(TeradataStatementParser::KW_IS);
    setState(208);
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

TeradataStatementParser::Column_identifierContext::Column_identifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Database_nameContext* TeradataStatementParser::Column_identifierContext::database_name() {
  return getRuleContext<TeradataStatementParser::Database_nameContext>(0);
}

TeradataStatementParser::Table_nameContext* TeradataStatementParser::Column_identifierContext::table_name() {
  return getRuleContext<TeradataStatementParser::Table_nameContext>(0);
}

TeradataStatementParser::Column_nameContext* TeradataStatementParser::Column_identifierContext::column_name() {
  return getRuleContext<TeradataStatementParser::Column_nameContext>(0);
}


size_t TeradataStatementParser::Column_identifierContext::getRuleIndex() const {
  return TeradataStatementParser::RuleColumn_identifier;
}

void TeradataStatementParser::Column_identifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_identifier(this);
}

void TeradataStatementParser::Column_identifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_identifier(this);
}

TeradataStatementParser::Column_identifierContext* TeradataStatementParser::column_identifier() {
  Column_identifierContext *_localctx = _tracker.createInstance<Column_identifierContext>(_ctx, getState());
  enterRule(_localctx, 8, TeradataStatementParser::RuleColumn_identifier);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(220);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 4, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(210);
      database_name();
      setState(211);
      match(TeradataStatementParser::T__1);
      setState(212);
      table_name();
      setState(213);
      match(TeradataStatementParser::T__1);
      setState(214);
      column_name();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(216);
      table_name();
      setState(217);
      match(TeradataStatementParser::T__1);
      setState(218);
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

TeradataStatementParser::Comment_valContext::Comment_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Comment_valContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}


size_t TeradataStatementParser::Comment_valContext::getRuleIndex() const {
  return TeradataStatementParser::RuleComment_val;
}

void TeradataStatementParser::Comment_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterComment_val(this);
}

void TeradataStatementParser::Comment_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitComment_val(this);
}

TeradataStatementParser::Comment_valContext* TeradataStatementParser::comment_val() {
  Comment_valContext *_localctx = _tracker.createInstance<Comment_valContext>(_ctx, getState());
  enterRule(_localctx, 10, TeradataStatementParser::RuleComment_val);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(222);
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

TeradataStatementParser::Database_statementContext::Database_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Database_statementContext::KW_DATABASE() {
  return getToken(TeradataStatementParser::KW_DATABASE, 0);
}

TeradataStatementParser::Database_nameContext* TeradataStatementParser::Database_statementContext::database_name() {
  return getRuleContext<TeradataStatementParser::Database_nameContext>(0);
}


size_t TeradataStatementParser::Database_statementContext::getRuleIndex() const {
  return TeradataStatementParser::RuleDatabase_statement;
}

void TeradataStatementParser::Database_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDatabase_statement(this);
}

void TeradataStatementParser::Database_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDatabase_statement(this);
}

TeradataStatementParser::Database_statementContext* TeradataStatementParser::database_statement() {
  Database_statementContext *_localctx = _tracker.createInstance<Database_statementContext>(_ctx, getState());
  enterRule(_localctx, 12, TeradataStatementParser::RuleDatabase_statement);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(224);
    match(TeradataStatementParser::KW_DATABASE);
    setState(225);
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

TeradataStatementParser::Collect_statementContext::Collect_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Collect_statementContext::KW_COLLECT() {
  return getToken(TeradataStatementParser::KW_COLLECT, 0);
}

std::vector<tree::TerminalNode *> TeradataStatementParser::Collect_statementContext::KW_ON() {
  return getTokens(TeradataStatementParser::KW_ON);
}

tree::TerminalNode* TeradataStatementParser::Collect_statementContext::KW_ON(size_t i) {
  return getToken(TeradataStatementParser::KW_ON, i);
}

TeradataStatementParser::Table_identifierContext* TeradataStatementParser::Collect_statementContext::table_identifier() {
  return getRuleContext<TeradataStatementParser::Table_identifierContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Collect_statementContext::KW_STATISTICS() {
  return getToken(TeradataStatementParser::KW_STATISTICS, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_statementContext::KW_STATS() {
  return getToken(TeradataStatementParser::KW_STATS, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_statementContext::KW_SUMMARY() {
  return getToken(TeradataStatementParser::KW_SUMMARY, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_statementContext::KW_USING() {
  return getToken(TeradataStatementParser::KW_USING, 0);
}

std::vector<TeradataStatementParser::Collect_sampleContext *> TeradataStatementParser::Collect_statementContext::collect_sample() {
  return getRuleContexts<TeradataStatementParser::Collect_sampleContext>();
}

TeradataStatementParser::Collect_sampleContext* TeradataStatementParser::Collect_statementContext::collect_sample(size_t i) {
  return getRuleContext<TeradataStatementParser::Collect_sampleContext>(i);
}

std::vector<tree::TerminalNode *> TeradataStatementParser::Collect_statementContext::KW_AND() {
  return getTokens(TeradataStatementParser::KW_AND);
}

tree::TerminalNode* TeradataStatementParser::Collect_statementContext::KW_AND(size_t i) {
  return getToken(TeradataStatementParser::KW_AND, i);
}

std::vector<TeradataStatementParser::Maxval_lengthContext *> TeradataStatementParser::Collect_statementContext::maxval_length() {
  return getRuleContexts<TeradataStatementParser::Maxval_lengthContext>();
}

TeradataStatementParser::Maxval_lengthContext* TeradataStatementParser::Collect_statementContext::maxval_length(size_t i) {
  return getRuleContext<TeradataStatementParser::Maxval_lengthContext>(i);
}

std::vector<TeradataStatementParser::Collect_columnContext *> TeradataStatementParser::Collect_statementContext::collect_column() {
  return getRuleContexts<TeradataStatementParser::Collect_columnContext>();
}

TeradataStatementParser::Collect_columnContext* TeradataStatementParser::Collect_statementContext::collect_column(size_t i) {
  return getRuleContext<TeradataStatementParser::Collect_columnContext>(i);
}


size_t TeradataStatementParser::Collect_statementContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCollect_statement;
}

void TeradataStatementParser::Collect_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCollect_statement(this);
}

void TeradataStatementParser::Collect_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCollect_statement(this);
}

TeradataStatementParser::Collect_statementContext* TeradataStatementParser::collect_statement() {
  Collect_statementContext *_localctx = _tracker.createInstance<Collect_statementContext>(_ctx, getState());
  enterRule(_localctx, 14, TeradataStatementParser::RuleCollect_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(227);
    match(TeradataStatementParser::KW_COLLECT);
    setState(229);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_SUMMARY) {
      setState(228);
      match(TeradataStatementParser::KW_SUMMARY);
    }
    setState(231);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_STATISTICS

    || _la == TeradataStatementParser::KW_STATS)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(233);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_USING) {
      setState(232);
      match(TeradataStatementParser::KW_USING);
    }
    setState(240);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataStatementParser::KW_AND || _la == TeradataStatementParser::KW_MAXVALUELENGTH

    || _la == TeradataStatementParser::KW_SAMPLE) {
      setState(238);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataStatementParser::KW_SAMPLE: {
          setState(235);
          collect_sample();
          break;
        }

        case TeradataStatementParser::KW_AND: {
          setState(236);
          match(TeradataStatementParser::KW_AND);
          break;
        }

        case TeradataStatementParser::KW_MAXVALUELENGTH: {
          setState(237);
          maxval_length();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(242);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(244);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 9, _ctx)) {
    case 1: {
      setState(243);
      match(TeradataStatementParser::KW_ON);
      break;
    }

    }
    setState(251);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataStatementParser::T__2

    || _la == TeradataStatementParser::KW_COLUMN) {
      setState(249);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataStatementParser::KW_COLUMN: {
          setState(246);
          collect_column();
          break;
        }

        case TeradataStatementParser::T__2: {
          setState(247);
          match(TeradataStatementParser::T__2);
          setState(248);
          collect_column();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(253);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(254);
    match(TeradataStatementParser::KW_ON);
    setState(255);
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

TeradataStatementParser::Collect_sampleContext::Collect_sampleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Collect_sampleContext::KW_SAMPLE() {
  return getToken(TeradataStatementParser::KW_SAMPLE, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_sampleContext::KW_PERCENT() {
  return getToken(TeradataStatementParser::KW_PERCENT, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_sampleContext::INT() {
  return getToken(TeradataStatementParser::INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_sampleContext::FLOAT() {
  return getToken(TeradataStatementParser::FLOAT, 0);
}


size_t TeradataStatementParser::Collect_sampleContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCollect_sample;
}

void TeradataStatementParser::Collect_sampleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCollect_sample(this);
}

void TeradataStatementParser::Collect_sampleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCollect_sample(this);
}

TeradataStatementParser::Collect_sampleContext* TeradataStatementParser::collect_sample() {
  Collect_sampleContext *_localctx = _tracker.createInstance<Collect_sampleContext>(_ctx, getState());
  enterRule(_localctx, 16, TeradataStatementParser::RuleCollect_sample);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(257);
    match(TeradataStatementParser::KW_SAMPLE);
    setState(258);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::INT

    || _la == TeradataStatementParser::FLOAT)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(259);
    match(TeradataStatementParser::KW_PERCENT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Maxval_lengthContext ------------------------------------------------------------------

TeradataStatementParser::Maxval_lengthContext::Maxval_lengthContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Maxval_lengthContext::KW_MAXVALUELENGTH() {
  return getToken(TeradataStatementParser::KW_MAXVALUELENGTH, 0);
}

tree::TerminalNode* TeradataStatementParser::Maxval_lengthContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Maxval_lengthContext::INT() {
  return getToken(TeradataStatementParser::INT, 0);
}


size_t TeradataStatementParser::Maxval_lengthContext::getRuleIndex() const {
  return TeradataStatementParser::RuleMaxval_length;
}

void TeradataStatementParser::Maxval_lengthContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterMaxval_length(this);
}

void TeradataStatementParser::Maxval_lengthContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitMaxval_length(this);
}

TeradataStatementParser::Maxval_lengthContext* TeradataStatementParser::maxval_length() {
  Maxval_lengthContext *_localctx = _tracker.createInstance<Maxval_lengthContext>(_ctx, getState());
  enterRule(_localctx, 18, TeradataStatementParser::RuleMaxval_length);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(261);
    match(TeradataStatementParser::KW_MAXVALUELENGTH);
    setState(262);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::UNSIGNED_INT

    || _la == TeradataStatementParser::INT)) {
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

TeradataStatementParser::Collect_columnContext::Collect_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Collect_columnContext::KW_COLUMN() {
  return getToken(TeradataStatementParser::KW_COLUMN, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_columnContext::KW_PARTITION() {
  return getToken(TeradataStatementParser::KW_PARTITION, 0);
}

TeradataStatementParser::Balanced_bracketsContext* TeradataStatementParser::Collect_columnContext::balanced_brackets() {
  return getRuleContext<TeradataStatementParser::Balanced_bracketsContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Collect_columnContext::KW_AS() {
  return getToken(TeradataStatementParser::KW_AS, 0);
}

tree::TerminalNode* TeradataStatementParser::Collect_columnContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Collect_columnContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCollect_column;
}

void TeradataStatementParser::Collect_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCollect_column(this);
}

void TeradataStatementParser::Collect_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCollect_column(this);
}

TeradataStatementParser::Collect_columnContext* TeradataStatementParser::collect_column() {
  Collect_columnContext *_localctx = _tracker.createInstance<Collect_columnContext>(_ctx, getState());
  enterRule(_localctx, 20, TeradataStatementParser::RuleCollect_column);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(274);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 13, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(264);
      match(TeradataStatementParser::KW_COLUMN);
      setState(265);
      match(TeradataStatementParser::T__3);
      setState(266);
      match(TeradataStatementParser::KW_PARTITION);
      setState(267);
      match(TeradataStatementParser::T__4);
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(268);
      match(TeradataStatementParser::KW_COLUMN);
      setState(269);
      balanced_brackets();
      setState(272);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_AS) {
        setState(270);
        match(TeradataStatementParser::KW_AS);
        setState(271);
        match(TeradataStatementParser::IDENTIFIER);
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

TeradataStatementParser::Extend_statementContext::Extend_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Extend_statementContext::EXTEND_START() {
  return getToken(TeradataStatementParser::EXTEND_START, 0);
}

tree::TerminalNode* TeradataStatementParser::Extend_statementContext::EXTEND_END() {
  return getToken(TeradataStatementParser::EXTEND_END, 0);
}

std::vector<TeradataStatementParser::Extend_pairContext *> TeradataStatementParser::Extend_statementContext::extend_pair() {
  return getRuleContexts<TeradataStatementParser::Extend_pairContext>();
}

TeradataStatementParser::Extend_pairContext* TeradataStatementParser::Extend_statementContext::extend_pair(size_t i) {
  return getRuleContext<TeradataStatementParser::Extend_pairContext>(i);
}

tree::TerminalNode* TeradataStatementParser::Extend_statementContext::LINE_EXTEND_START() {
  return getToken(TeradataStatementParser::LINE_EXTEND_START, 0);
}

tree::TerminalNode* TeradataStatementParser::Extend_statementContext::EOL() {
  return getToken(TeradataStatementParser::EOL, 0);
}


size_t TeradataStatementParser::Extend_statementContext::getRuleIndex() const {
  return TeradataStatementParser::RuleExtend_statement;
}

void TeradataStatementParser::Extend_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_statement(this);
}

void TeradataStatementParser::Extend_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_statement(this);
}

TeradataStatementParser::Extend_statementContext* TeradataStatementParser::extend_statement() {
  Extend_statementContext *_localctx = _tracker.createInstance<Extend_statementContext>(_ctx, getState());
  enterRule(_localctx, 22, TeradataStatementParser::RuleExtend_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(289);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::EXTEND_START: {
        enterOuterAlt(_localctx, 1);
        setState(276);
        match(TeradataStatementParser::EXTEND_START);
        setState(278); 
        _errHandler->sync(this);
        _la = _input->LA(1);
        do {
          setState(277);
          extend_pair();
          setState(280); 
          _errHandler->sync(this);
          _la = _input->LA(1);
        } while (_la == TeradataStatementParser::T__5 || _la == TeradataStatementParser::LEX_STRING

        || _la == TeradataStatementParser::EXTEND_IDENTIFIER);
        setState(282);
        match(TeradataStatementParser::EXTEND_END);
        break;
      }

      case TeradataStatementParser::LINE_EXTEND_START: {
        enterOuterAlt(_localctx, 2);
        setState(284);
        match(TeradataStatementParser::LINE_EXTEND_START);
        setState(285);
        extend_pair();
        setState(287);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::EOL) {
          setState(286);
          match(TeradataStatementParser::EOL);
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

TeradataStatementParser::Extend_pairContext::Extend_pairContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Extend_keyContext* TeradataStatementParser::Extend_pairContext::extend_key() {
  return getRuleContext<TeradataStatementParser::Extend_keyContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Extend_pairContext::EQUALS() {
  return getToken(TeradataStatementParser::EQUALS, 0);
}

TeradataStatementParser::Extend_valContext* TeradataStatementParser::Extend_pairContext::extend_val() {
  return getRuleContext<TeradataStatementParser::Extend_valContext>(0);
}


size_t TeradataStatementParser::Extend_pairContext::getRuleIndex() const {
  return TeradataStatementParser::RuleExtend_pair;
}

void TeradataStatementParser::Extend_pairContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_pair(this);
}

void TeradataStatementParser::Extend_pairContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_pair(this);
}

TeradataStatementParser::Extend_pairContext* TeradataStatementParser::extend_pair() {
  Extend_pairContext *_localctx = _tracker.createInstance<Extend_pairContext>(_ctx, getState());
  enterRule(_localctx, 24, TeradataStatementParser::RuleExtend_pair);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(291);
    extend_key();
    setState(292);
    match(TeradataStatementParser::EQUALS);
    setState(293);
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

TeradataStatementParser::Extend_keyContext::Extend_keyContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Extend_keyContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Extend_keyContext::EXTEND_IDENTIFIER() {
  return getToken(TeradataStatementParser::EXTEND_IDENTIFIER, 0);
}


size_t TeradataStatementParser::Extend_keyContext::getRuleIndex() const {
  return TeradataStatementParser::RuleExtend_key;
}

void TeradataStatementParser::Extend_keyContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_key(this);
}

void TeradataStatementParser::Extend_keyContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_key(this);
}

TeradataStatementParser::Extend_keyContext* TeradataStatementParser::extend_key() {
  Extend_keyContext *_localctx = _tracker.createInstance<Extend_keyContext>(_ctx, getState());
  enterRule(_localctx, 26, TeradataStatementParser::RuleExtend_key);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(297);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::T__5:
      case TeradataStatementParser::LEX_STRING: {
        enterOuterAlt(_localctx, 1);
        setState(295);
        string_val();
        break;
      }

      case TeradataStatementParser::EXTEND_IDENTIFIER: {
        enterOuterAlt(_localctx, 2);
        setState(296);
        match(TeradataStatementParser::EXTEND_IDENTIFIER);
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

TeradataStatementParser::Extend_valContext::Extend_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Extend_valContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Extend_valContext::KW_TRUE() {
  return getToken(TeradataStatementParser::KW_TRUE, 0);
}

tree::TerminalNode* TeradataStatementParser::Extend_valContext::KW_FALSE() {
  return getToken(TeradataStatementParser::KW_FALSE, 0);
}

tree::TerminalNode* TeradataStatementParser::Extend_valContext::FLOAT() {
  return getToken(TeradataStatementParser::FLOAT, 0);
}

tree::TerminalNode* TeradataStatementParser::Extend_valContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Extend_valContext::INT() {
  return getToken(TeradataStatementParser::INT, 0);
}


size_t TeradataStatementParser::Extend_valContext::getRuleIndex() const {
  return TeradataStatementParser::RuleExtend_val;
}

void TeradataStatementParser::Extend_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExtend_val(this);
}

void TeradataStatementParser::Extend_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExtend_val(this);
}

TeradataStatementParser::Extend_valContext* TeradataStatementParser::extend_val() {
  Extend_valContext *_localctx = _tracker.createInstance<Extend_valContext>(_ctx, getState());
  enterRule(_localctx, 28, TeradataStatementParser::RuleExtend_val);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(305);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::T__5:
      case TeradataStatementParser::LEX_STRING: {
        enterOuterAlt(_localctx, 1);
        setState(299);
        string_val();
        break;
      }

      case TeradataStatementParser::KW_TRUE: {
        enterOuterAlt(_localctx, 2);
        setState(300);
        match(TeradataStatementParser::KW_TRUE);
        break;
      }

      case TeradataStatementParser::KW_FALSE: {
        enterOuterAlt(_localctx, 3);
        setState(301);
        match(TeradataStatementParser::KW_FALSE);
        break;
      }

      case TeradataStatementParser::FLOAT: {
        enterOuterAlt(_localctx, 4);
        setState(302);
        match(TeradataStatementParser::FLOAT);
        break;
      }

      case TeradataStatementParser::UNSIGNED_INT: {
        enterOuterAlt(_localctx, 5);
        setState(303);
        match(TeradataStatementParser::UNSIGNED_INT);
        break;
      }

      case TeradataStatementParser::INT: {
        enterOuterAlt(_localctx, 6);
        setState(304);
        match(TeradataStatementParser::INT);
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

//----------------- Create_statementContext ------------------------------------------------------------------

TeradataStatementParser::Create_statementContext::Create_statementContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Create_statementContext::KW_CREATE() {
  return getToken(TeradataStatementParser::KW_CREATE, 0);
}

tree::TerminalNode* TeradataStatementParser::Create_statementContext::KW_TABLE() {
  return getToken(TeradataStatementParser::KW_TABLE, 0);
}

TeradataStatementParser::Table_identifierContext* TeradataStatementParser::Create_statementContext::table_identifier() {
  return getRuleContext<TeradataStatementParser::Table_identifierContext>(0);
}

TeradataStatementParser::Column_listContext* TeradataStatementParser::Create_statementContext::column_list() {
  return getRuleContext<TeradataStatementParser::Column_listContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Create_statementContext::KW_NONTEMPORAL() {
  return getToken(TeradataStatementParser::KW_NONTEMPORAL, 0);
}

TeradataStatementParser::Set_multisetContext* TeradataStatementParser::Create_statementContext::set_multiset() {
  return getRuleContext<TeradataStatementParser::Set_multisetContext>(0);
}

TeradataStatementParser::Table_kindContext* TeradataStatementParser::Create_statementContext::table_kind() {
  return getRuleContext<TeradataStatementParser::Table_kindContext>(0);
}

TeradataStatementParser::Table_optionsContext* TeradataStatementParser::Create_statementContext::table_options() {
  return getRuleContext<TeradataStatementParser::Table_optionsContext>(0);
}

TeradataStatementParser::IndexesContext* TeradataStatementParser::Create_statementContext::indexes() {
  return getRuleContext<TeradataStatementParser::IndexesContext>(0);
}

TeradataStatementParser::Footer_volatile_rowsContext* TeradataStatementParser::Create_statementContext::footer_volatile_rows() {
  return getRuleContext<TeradataStatementParser::Footer_volatile_rowsContext>(0);
}


size_t TeradataStatementParser::Create_statementContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCreate_statement;
}

void TeradataStatementParser::Create_statementContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCreate_statement(this);
}

void TeradataStatementParser::Create_statementContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCreate_statement(this);
}

TeradataStatementParser::Create_statementContext* TeradataStatementParser::create_statement() {
  Create_statementContext *_localctx = _tracker.createInstance<Create_statementContext>(_ctx, getState());
  enterRule(_localctx, 30, TeradataStatementParser::RuleCreate_statement);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(308);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_NONTEMPORAL) {
      setState(307);
      match(TeradataStatementParser::KW_NONTEMPORAL);
    }
    setState(310);
    match(TeradataStatementParser::KW_CREATE);
    setState(312);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_MULTISET

    || _la == TeradataStatementParser::KW_SET) {
      setState(311);
      set_multiset();
    }
    setState(315);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_GLOBAL || _la == TeradataStatementParser::KW_VOLATILE) {
      setState(314);
      table_kind();
    }
    setState(317);
    match(TeradataStatementParser::KW_TABLE);
    setState(318);
    table_identifier();
    setState(320);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__2) {
      setState(319);
      table_options();
    }
    setState(322);
    column_list();
    setState(324);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__2

    || _la == TeradataStatementParser::KW_INDEX || _la == TeradataStatementParser::KW_PRIMARY

    || _la == TeradataStatementParser::KW_UNIQUE) {
      setState(323);
      indexes();
    }
    setState(327);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_ON) {
      setState(326);
      footer_volatile_rows();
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

TeradataStatementParser::Table_kindContext::Table_kindContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Table_kind_global_temporaryContext* TeradataStatementParser::Table_kindContext::table_kind_global_temporary() {
  return getRuleContext<TeradataStatementParser::Table_kind_global_temporaryContext>(0);
}

TeradataStatementParser::Table_kind_volatileContext* TeradataStatementParser::Table_kindContext::table_kind_volatile() {
  return getRuleContext<TeradataStatementParser::Table_kind_volatileContext>(0);
}


size_t TeradataStatementParser::Table_kindContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_kind;
}

void TeradataStatementParser::Table_kindContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_kind(this);
}

void TeradataStatementParser::Table_kindContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_kind(this);
}

TeradataStatementParser::Table_kindContext* TeradataStatementParser::table_kind() {
  Table_kindContext *_localctx = _tracker.createInstance<Table_kindContext>(_ctx, getState());
  enterRule(_localctx, 32, TeradataStatementParser::RuleTable_kind);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(331);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_GLOBAL: {
        enterOuterAlt(_localctx, 1);
        setState(329);
        table_kind_global_temporary();
        break;
      }

      case TeradataStatementParser::KW_VOLATILE: {
        enterOuterAlt(_localctx, 2);
        setState(330);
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

TeradataStatementParser::Table_kind_volatileContext::Table_kind_volatileContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Table_kind_volatileContext::KW_VOLATILE() {
  return getToken(TeradataStatementParser::KW_VOLATILE, 0);
}


size_t TeradataStatementParser::Table_kind_volatileContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_kind_volatile;
}

void TeradataStatementParser::Table_kind_volatileContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_kind_volatile(this);
}

void TeradataStatementParser::Table_kind_volatileContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_kind_volatile(this);
}

TeradataStatementParser::Table_kind_volatileContext* TeradataStatementParser::table_kind_volatile() {
  Table_kind_volatileContext *_localctx = _tracker.createInstance<Table_kind_volatileContext>(_ctx, getState());
  enterRule(_localctx, 34, TeradataStatementParser::RuleTable_kind_volatile);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(333);
    match(TeradataStatementParser::KW_VOLATILE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_kind_global_temporaryContext ------------------------------------------------------------------

TeradataStatementParser::Table_kind_global_temporaryContext::Table_kind_global_temporaryContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Table_kind_global_temporaryContext::KW_GLOBAL() {
  return getToken(TeradataStatementParser::KW_GLOBAL, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_kind_global_temporaryContext::KW_TEMPORARY() {
  return getToken(TeradataStatementParser::KW_TEMPORARY, 0);
}


size_t TeradataStatementParser::Table_kind_global_temporaryContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_kind_global_temporary;
}

void TeradataStatementParser::Table_kind_global_temporaryContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_kind_global_temporary(this);
}

void TeradataStatementParser::Table_kind_global_temporaryContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_kind_global_temporary(this);
}

TeradataStatementParser::Table_kind_global_temporaryContext* TeradataStatementParser::table_kind_global_temporary() {
  Table_kind_global_temporaryContext *_localctx = _tracker.createInstance<Table_kind_global_temporaryContext>(_ctx, getState());
  enterRule(_localctx, 36, TeradataStatementParser::RuleTable_kind_global_temporary);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(335);
    match(TeradataStatementParser::KW_GLOBAL);
    setState(336);
    match(TeradataStatementParser::KW_TEMPORARY);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Set_multisetContext ------------------------------------------------------------------

TeradataStatementParser::Set_multisetContext::Set_multisetContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Set_multisetContext::KW_MULTISET() {
  return getToken(TeradataStatementParser::KW_MULTISET, 0);
}

tree::TerminalNode* TeradataStatementParser::Set_multisetContext::KW_SET() {
  return getToken(TeradataStatementParser::KW_SET, 0);
}


size_t TeradataStatementParser::Set_multisetContext::getRuleIndex() const {
  return TeradataStatementParser::RuleSet_multiset;
}

void TeradataStatementParser::Set_multisetContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSet_multiset(this);
}

void TeradataStatementParser::Set_multisetContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSet_multiset(this);
}

TeradataStatementParser::Set_multisetContext* TeradataStatementParser::set_multiset() {
  Set_multisetContext *_localctx = _tracker.createInstance<Set_multisetContext>(_ctx, getState());
  enterRule(_localctx, 38, TeradataStatementParser::RuleSet_multiset);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(338);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_MULTISET

    || _la == TeradataStatementParser::KW_SET)) {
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

TeradataStatementParser::Table_identifierContext::Table_identifierContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Database_nameContext* TeradataStatementParser::Table_identifierContext::database_name() {
  return getRuleContext<TeradataStatementParser::Database_nameContext>(0);
}

TeradataStatementParser::Table_nameContext* TeradataStatementParser::Table_identifierContext::table_name() {
  return getRuleContext<TeradataStatementParser::Table_nameContext>(0);
}


size_t TeradataStatementParser::Table_identifierContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_identifier;
}

void TeradataStatementParser::Table_identifierContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_identifier(this);
}

void TeradataStatementParser::Table_identifierContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_identifier(this);
}

TeradataStatementParser::Table_identifierContext* TeradataStatementParser::table_identifier() {
  Table_identifierContext *_localctx = _tracker.createInstance<Table_identifierContext>(_ctx, getState());
  enterRule(_localctx, 40, TeradataStatementParser::RuleTable_identifier);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(345);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 26, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(340);
      database_name();
      setState(341);
      match(TeradataStatementParser::T__1);
      setState(342);
      table_name();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(344);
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

//----------------- Table_nameContext ------------------------------------------------------------------

TeradataStatementParser::Table_nameContext::Table_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Table_nameContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Table_nameContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_name;
}

void TeradataStatementParser::Table_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_name(this);
}

void TeradataStatementParser::Table_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_name(this);
}

TeradataStatementParser::Table_nameContext* TeradataStatementParser::table_name() {
  Table_nameContext *_localctx = _tracker.createInstance<Table_nameContext>(_ctx, getState());
  enterRule(_localctx, 42, TeradataStatementParser::RuleTable_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(347);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Database_nameContext ------------------------------------------------------------------

TeradataStatementParser::Database_nameContext::Database_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Database_nameContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Database_nameContext::getRuleIndex() const {
  return TeradataStatementParser::RuleDatabase_name;
}

void TeradataStatementParser::Database_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDatabase_name(this);
}

void TeradataStatementParser::Database_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDatabase_name(this);
}

TeradataStatementParser::Database_nameContext* TeradataStatementParser::database_name() {
  Database_nameContext *_localctx = _tracker.createInstance<Database_nameContext>(_ctx, getState());
  enterRule(_localctx, 44, TeradataStatementParser::RuleDatabase_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(349);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Table_optionsContext ------------------------------------------------------------------

TeradataStatementParser::Table_optionsContext::Table_optionsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::Table_optionContext *> TeradataStatementParser::Table_optionsContext::table_option() {
  return getRuleContexts<TeradataStatementParser::Table_optionContext>();
}

TeradataStatementParser::Table_optionContext* TeradataStatementParser::Table_optionsContext::table_option(size_t i) {
  return getRuleContext<TeradataStatementParser::Table_optionContext>(i);
}


size_t TeradataStatementParser::Table_optionsContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_options;
}

void TeradataStatementParser::Table_optionsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_options(this);
}

void TeradataStatementParser::Table_optionsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_options(this);
}

TeradataStatementParser::Table_optionsContext* TeradataStatementParser::table_options() {
  Table_optionsContext *_localctx = _tracker.createInstance<Table_optionsContext>(_ctx, getState());
  enterRule(_localctx, 46, TeradataStatementParser::RuleTable_options);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(351);
    match(TeradataStatementParser::T__2);
    setState(352);
    table_option();
    setState(357);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataStatementParser::T__2) {
      setState(353);
      match(TeradataStatementParser::T__2);
      setState(354);
      table_option();
      setState(359);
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

//----------------- Table_optionContext ------------------------------------------------------------------

TeradataStatementParser::Table_optionContext::Table_optionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_MAP() {
  return getToken(TeradataStatementParser::KW_MAP, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::EQUALS() {
  return getToken(TeradataStatementParser::EQUALS, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_COLOCATE() {
  return getToken(TeradataStatementParser::KW_COLOCATE, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_USING() {
  return getToken(TeradataStatementParser::KW_USING, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_FALLBACK() {
  return getToken(TeradataStatementParser::KW_FALLBACK, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_NO() {
  return getToken(TeradataStatementParser::KW_NO, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_PROTECTION() {
  return getToken(TeradataStatementParser::KW_PROTECTION, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_WITH() {
  return getToken(TeradataStatementParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_JOURNAL() {
  return getToken(TeradataStatementParser::KW_JOURNAL, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_TABLE() {
  return getToken(TeradataStatementParser::KW_TABLE, 0);
}

TeradataStatementParser::Table_identifierContext* TeradataStatementParser::Table_optionContext::table_identifier() {
  return getRuleContext<TeradataStatementParser::Table_identifierContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_LOG() {
  return getToken(TeradataStatementParser::KW_LOG, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_BEFORE() {
  return getToken(TeradataStatementParser::KW_BEFORE, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_DUAL() {
  return getToken(TeradataStatementParser::KW_DUAL, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_AFTER() {
  return getToken(TeradataStatementParser::KW_AFTER, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_LOCAL() {
  return getToken(TeradataStatementParser::KW_LOCAL, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_NOT() {
  return getToken(TeradataStatementParser::KW_NOT, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_CHECKSUM() {
  return getToken(TeradataStatementParser::KW_CHECKSUM, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_DEFAULT() {
  return getToken(TeradataStatementParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_OFF() {
  return getToken(TeradataStatementParser::KW_OFF, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_ON() {
  return getToken(TeradataStatementParser::KW_ON, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_FREESPACE() {
  return getToken(TeradataStatementParser::KW_FREESPACE, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Table_optionContext::KW_PERCENT() {
  return getToken(TeradataStatementParser::KW_PERCENT, 0);
}

TeradataStatementParser::Cto_mergeblockratioContext* TeradataStatementParser::Table_optionContext::cto_mergeblockratio() {
  return getRuleContext<TeradataStatementParser::Cto_mergeblockratioContext>(0);
}

TeradataStatementParser::Cto_datablocksizeContext* TeradataStatementParser::Table_optionContext::cto_datablocksize() {
  return getRuleContext<TeradataStatementParser::Cto_datablocksizeContext>(0);
}

TeradataStatementParser::Cto_blockcompressionContext* TeradataStatementParser::Table_optionContext::cto_blockcompression() {
  return getRuleContext<TeradataStatementParser::Cto_blockcompressionContext>(0);
}

TeradataStatementParser::Cto_isolated_loadingContext* TeradataStatementParser::Table_optionContext::cto_isolated_loading() {
  return getRuleContext<TeradataStatementParser::Cto_isolated_loadingContext>(0);
}


size_t TeradataStatementParser::Table_optionContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTable_option;
}

void TeradataStatementParser::Table_optionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTable_option(this);
}

void TeradataStatementParser::Table_optionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTable_option(this);
}

TeradataStatementParser::Table_optionContext* TeradataStatementParser::table_option() {
  Table_optionContext *_localctx = _tracker.createInstance<Table_optionContext>(_ctx, getState());
  enterRule(_localctx, 48, TeradataStatementParser::RuleTable_option);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(411);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 35, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(360);
      match(TeradataStatementParser::KW_MAP);
      setState(361);
      match(TeradataStatementParser::EQUALS);
      setState(362);
      match(TeradataStatementParser::IDENTIFIER);
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(363);
      match(TeradataStatementParser::KW_COLOCATE);
      setState(364);
      match(TeradataStatementParser::KW_USING);
      setState(365);
      match(TeradataStatementParser::IDENTIFIER);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(367);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_NO) {
        setState(366);
        match(TeradataStatementParser::KW_NO);
      }
      setState(369);
      match(TeradataStatementParser::KW_FALLBACK);
      setState(371);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_PROTECTION) {
        setState(370);
        match(TeradataStatementParser::KW_PROTECTION);
      }
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(373);
      match(TeradataStatementParser::KW_WITH);
      setState(374);
      match(TeradataStatementParser::KW_JOURNAL);
      setState(375);
      match(TeradataStatementParser::KW_TABLE);
      setState(376);
      match(TeradataStatementParser::EQUALS);
      setState(377);
      table_identifier();
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(379);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_NO) {
        setState(378);
        match(TeradataStatementParser::KW_NO);
      }
      setState(381);
      match(TeradataStatementParser::KW_LOG);
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(383);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_DUAL

      || _la == TeradataStatementParser::KW_NO) {
        setState(382);
        _la = _input->LA(1);
        if (!(_la == TeradataStatementParser::KW_DUAL

        || _la == TeradataStatementParser::KW_NO)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
      }
      setState(386);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_BEFORE) {
        setState(385);
        match(TeradataStatementParser::KW_BEFORE);
      }
      setState(388);
      match(TeradataStatementParser::KW_JOURNAL);
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(394);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataStatementParser::KW_NO: {
          setState(389);
          match(TeradataStatementParser::KW_NO);
          break;
        }

        case TeradataStatementParser::KW_DUAL: {
          setState(390);
          match(TeradataStatementParser::KW_DUAL);
          break;
        }

        case TeradataStatementParser::KW_LOCAL: {
          setState(391);
          match(TeradataStatementParser::KW_LOCAL);
          break;
        }

        case TeradataStatementParser::KW_NOT: {
          setState(392);
          match(TeradataStatementParser::KW_NOT);
          setState(393);
          match(TeradataStatementParser::KW_LOCAL);
          break;
        }

        case TeradataStatementParser::KW_AFTER: {
          break;
        }

      default:
        break;
      }
      setState(396);
      match(TeradataStatementParser::KW_AFTER);
      setState(397);
      match(TeradataStatementParser::KW_JOURNAL);
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(398);
      match(TeradataStatementParser::KW_CHECKSUM);
      setState(399);
      match(TeradataStatementParser::EQUALS);
      setState(400);
      _la = _input->LA(1);
      if (!(((((_la - 47) & ~ 0x3fULL) == 0) &&
        ((1ULL << (_la - 47)) & ((1ULL << (TeradataStatementParser::KW_DEFAULT - 47))
        | (1ULL << (TeradataStatementParser::KW_OFF - 47))
        | (1ULL << (TeradataStatementParser::KW_ON - 47)))) != 0))) {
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
      setState(401);
      match(TeradataStatementParser::KW_FREESPACE);
      setState(402);
      match(TeradataStatementParser::EQUALS);
      setState(403);
      match(TeradataStatementParser::UNSIGNED_INT);
      setState(405);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_PERCENT) {
        setState(404);
        match(TeradataStatementParser::KW_PERCENT);
      }
      break;
    }

    case 10: {
      enterOuterAlt(_localctx, 10);
      setState(407);
      cto_mergeblockratio();
      break;
    }

    case 11: {
      enterOuterAlt(_localctx, 11);
      setState(408);
      cto_datablocksize();
      break;
    }

    case 12: {
      enterOuterAlt(_localctx, 12);
      setState(409);
      cto_blockcompression();
      break;
    }

    case 13: {
      enterOuterAlt(_localctx, 13);
      setState(410);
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

//----------------- Cto_mergeblockratioContext ------------------------------------------------------------------

TeradataStatementParser::Cto_mergeblockratioContext::Cto_mergeblockratioContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Cto_mergeblockratioContext::KW_DEFAULT() {
  return getToken(TeradataStatementParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_mergeblockratioContext::KW_MERGEBLOCKRATIO() {
  return getToken(TeradataStatementParser::KW_MERGEBLOCKRATIO, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_mergeblockratioContext::EQUALS() {
  return getToken(TeradataStatementParser::EQUALS, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_mergeblockratioContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_mergeblockratioContext::KW_PERCENT() {
  return getToken(TeradataStatementParser::KW_PERCENT, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_mergeblockratioContext::KW_NO() {
  return getToken(TeradataStatementParser::KW_NO, 0);
}


size_t TeradataStatementParser::Cto_mergeblockratioContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCto_mergeblockratio;
}

void TeradataStatementParser::Cto_mergeblockratioContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_mergeblockratio(this);
}

void TeradataStatementParser::Cto_mergeblockratioContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_mergeblockratio(this);
}

TeradataStatementParser::Cto_mergeblockratioContext* TeradataStatementParser::cto_mergeblockratio() {
  Cto_mergeblockratioContext *_localctx = _tracker.createInstance<Cto_mergeblockratioContext>(_ctx, getState());
  enterRule(_localctx, 50, TeradataStatementParser::RuleCto_mergeblockratio);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(421);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_DEFAULT: {
        enterOuterAlt(_localctx, 1);
        setState(413);
        match(TeradataStatementParser::KW_DEFAULT);
        setState(414);
        match(TeradataStatementParser::KW_MERGEBLOCKRATIO);
        break;
      }

      case TeradataStatementParser::KW_MERGEBLOCKRATIO: {
        enterOuterAlt(_localctx, 2);
        setState(415);
        match(TeradataStatementParser::KW_MERGEBLOCKRATIO);
        setState(416);
        match(TeradataStatementParser::EQUALS);
        setState(417);
        match(TeradataStatementParser::UNSIGNED_INT);
        setState(418);
        match(TeradataStatementParser::KW_PERCENT);
        break;
      }

      case TeradataStatementParser::KW_NO: {
        enterOuterAlt(_localctx, 3);
        setState(419);
        match(TeradataStatementParser::KW_NO);
        setState(420);
        match(TeradataStatementParser::KW_MERGEBLOCKRATIO);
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

TeradataStatementParser::Cto_datablocksizeContext::Cto_datablocksizeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataStatementParser::Cto_datablocksizeContext::KW_DATABLOCKSIZE() {
  return getTokens(TeradataStatementParser::KW_DATABLOCKSIZE);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::KW_DATABLOCKSIZE(size_t i) {
  return getToken(TeradataStatementParser::KW_DATABLOCKSIZE, i);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::EQUALS() {
  return getToken(TeradataStatementParser::EQUALS, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::KW_DEFAULT() {
  return getToken(TeradataStatementParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::KW_MAXIMUM() {
  return getToken(TeradataStatementParser::KW_MAXIMUM, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::KW_MINIMUM() {
  return getToken(TeradataStatementParser::KW_MINIMUM, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::KW_BYTES() {
  return getToken(TeradataStatementParser::KW_BYTES, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::KW_KBYTES() {
  return getToken(TeradataStatementParser::KW_KBYTES, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_datablocksizeContext::KW_KILOBYTES() {
  return getToken(TeradataStatementParser::KW_KILOBYTES, 0);
}


size_t TeradataStatementParser::Cto_datablocksizeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCto_datablocksize;
}

void TeradataStatementParser::Cto_datablocksizeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_datablocksize(this);
}

void TeradataStatementParser::Cto_datablocksizeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_datablocksize(this);
}

TeradataStatementParser::Cto_datablocksizeContext* TeradataStatementParser::cto_datablocksize() {
  Cto_datablocksizeContext *_localctx = _tracker.createInstance<Cto_datablocksizeContext>(_ctx, getState());
  enterRule(_localctx, 52, TeradataStatementParser::RuleCto_datablocksize);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(423);
    match(TeradataStatementParser::KW_DATABLOCKSIZE);
    setState(424);
    match(TeradataStatementParser::EQUALS);
    setState(431);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::UNSIGNED_INT: {
        setState(425);
        match(TeradataStatementParser::UNSIGNED_INT);
        setState(427);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (((((_la - 25) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 25)) & ((1ULL << (TeradataStatementParser::KW_BYTES - 25))
          | (1ULL << (TeradataStatementParser::KW_KBYTES - 25))
          | (1ULL << (TeradataStatementParser::KW_KILOBYTES - 25)))) != 0)) {
          setState(426);
          _la = _input->LA(1);
          if (!(((((_la - 25) & ~ 0x3fULL) == 0) &&
            ((1ULL << (_la - 25)) & ((1ULL << (TeradataStatementParser::KW_BYTES - 25))
            | (1ULL << (TeradataStatementParser::KW_KBYTES - 25))
            | (1ULL << (TeradataStatementParser::KW_KILOBYTES - 25)))) != 0))) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
        }
        break;
      }

      case TeradataStatementParser::KW_DEFAULT:
      case TeradataStatementParser::KW_MAXIMUM:
      case TeradataStatementParser::KW_MINIMUM: {
        setState(429);
        _la = _input->LA(1);
        if (!(((((_la - 47) & ~ 0x3fULL) == 0) &&
          ((1ULL << (_la - 47)) & ((1ULL << (TeradataStatementParser::KW_DEFAULT - 47))
          | (1ULL << (TeradataStatementParser::KW_MAXIMUM - 47))
          | (1ULL << (TeradataStatementParser::KW_MINIMUM - 47)))) != 0))) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        setState(430);
        match(TeradataStatementParser::KW_DATABLOCKSIZE);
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

TeradataStatementParser::Cto_blockcompressionContext::Cto_blockcompressionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_BLOCKCOMPRESSION() {
  return getToken(TeradataStatementParser::KW_BLOCKCOMPRESSION, 0);
}

std::vector<tree::TerminalNode *> TeradataStatementParser::Cto_blockcompressionContext::EQUALS() {
  return getTokens(TeradataStatementParser::EQUALS);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::EQUALS(size_t i) {
  return getToken(TeradataStatementParser::EQUALS, i);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_ALWAYS() {
  return getToken(TeradataStatementParser::KW_ALWAYS, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_AUTOTEMP() {
  return getToken(TeradataStatementParser::KW_AUTOTEMP, 0);
}

std::vector<tree::TerminalNode *> TeradataStatementParser::Cto_blockcompressionContext::KW_DEFAULT() {
  return getTokens(TeradataStatementParser::KW_DEFAULT);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_DEFAULT(size_t i) {
  return getToken(TeradataStatementParser::KW_DEFAULT, i);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_MANUAL() {
  return getToken(TeradataStatementParser::KW_MANUAL, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_NEVER() {
  return getToken(TeradataStatementParser::KW_NEVER, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_BLOCKCOMPRESSIONALGORITHM() {
  return getToken(TeradataStatementParser::KW_BLOCKCOMPRESSIONALGORITHM, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_BLOCKCOMPRESSIONLEVEL() {
  return getToken(TeradataStatementParser::KW_BLOCKCOMPRESSIONLEVEL, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_ELZS_H() {
  return getToken(TeradataStatementParser::KW_ELZS_H, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::KW_ZLIB() {
  return getToken(TeradataStatementParser::KW_ZLIB, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_blockcompressionContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}


size_t TeradataStatementParser::Cto_blockcompressionContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCto_blockcompression;
}

void TeradataStatementParser::Cto_blockcompressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_blockcompression(this);
}

void TeradataStatementParser::Cto_blockcompressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_blockcompression(this);
}

TeradataStatementParser::Cto_blockcompressionContext* TeradataStatementParser::cto_blockcompression() {
  Cto_blockcompressionContext *_localctx = _tracker.createInstance<Cto_blockcompressionContext>(_ctx, getState());
  enterRule(_localctx, 54, TeradataStatementParser::RuleCto_blockcompression);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(433);
    match(TeradataStatementParser::KW_BLOCKCOMPRESSION);
    setState(434);
    match(TeradataStatementParser::EQUALS);
    setState(435);
    _la = _input->LA(1);
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataStatementParser::KW_ALWAYS)
      | (1ULL << TeradataStatementParser::KW_AUTOTEMP)
      | (1ULL << TeradataStatementParser::KW_DEFAULT))) != 0) || _la == TeradataStatementParser::KW_MANUAL

    || _la == TeradataStatementParser::KW_NEVER)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(440);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 39, _ctx)) {
    case 1: {
      setState(436);
      match(TeradataStatementParser::T__2);
      setState(437);
      match(TeradataStatementParser::KW_BLOCKCOMPRESSIONALGORITHM);
      setState(438);
      match(TeradataStatementParser::EQUALS);
      setState(439);
      _la = _input->LA(1);
      if (!(_la == TeradataStatementParser::KW_DEFAULT

      || _la == TeradataStatementParser::KW_ELZS_H || _la == TeradataStatementParser::KW_ZLIB)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
      break;
    }

    }
    setState(446);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 40, _ctx)) {
    case 1: {
      setState(442);
      match(TeradataStatementParser::T__2);
      setState(443);
      match(TeradataStatementParser::KW_BLOCKCOMPRESSIONLEVEL);
      setState(444);
      match(TeradataStatementParser::EQUALS);
      setState(445);
      _la = _input->LA(1);
      if (!(_la == TeradataStatementParser::KW_DEFAULT || _la == TeradataStatementParser::UNSIGNED_INT)) {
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

TeradataStatementParser::Cto_isolated_loadingContext::Cto_isolated_loadingContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_WITH() {
  return getToken(TeradataStatementParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_ISOLATED() {
  return getToken(TeradataStatementParser::KW_ISOLATED, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_LOADING() {
  return getToken(TeradataStatementParser::KW_LOADING, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_NO() {
  return getToken(TeradataStatementParser::KW_NO, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_CONCURRENT() {
  return getToken(TeradataStatementParser::KW_CONCURRENT, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_FOR() {
  return getToken(TeradataStatementParser::KW_FOR, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_ALL() {
  return getToken(TeradataStatementParser::KW_ALL, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_INSERT() {
  return getToken(TeradataStatementParser::KW_INSERT, 0);
}

tree::TerminalNode* TeradataStatementParser::Cto_isolated_loadingContext::KW_NONE() {
  return getToken(TeradataStatementParser::KW_NONE, 0);
}


size_t TeradataStatementParser::Cto_isolated_loadingContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCto_isolated_loading;
}

void TeradataStatementParser::Cto_isolated_loadingContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCto_isolated_loading(this);
}

void TeradataStatementParser::Cto_isolated_loadingContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCto_isolated_loading(this);
}

TeradataStatementParser::Cto_isolated_loadingContext* TeradataStatementParser::cto_isolated_loading() {
  Cto_isolated_loadingContext *_localctx = _tracker.createInstance<Cto_isolated_loadingContext>(_ctx, getState());
  enterRule(_localctx, 56, TeradataStatementParser::RuleCto_isolated_loading);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(448);
    match(TeradataStatementParser::KW_WITH);
    setState(450);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_NO) {
      setState(449);
      match(TeradataStatementParser::KW_NO);
    }
    setState(453);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_CONCURRENT) {
      setState(452);
      match(TeradataStatementParser::KW_CONCURRENT);
    }
    setState(455);
    match(TeradataStatementParser::KW_ISOLATED);
    setState(456);
    match(TeradataStatementParser::KW_LOADING);
    setState(459);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_FOR) {
      setState(457);
      match(TeradataStatementParser::KW_FOR);
      setState(458);
      _la = _input->LA(1);
      if (!(_la == TeradataStatementParser::KW_ALL || _la == TeradataStatementParser::KW_INSERT

      || _la == TeradataStatementParser::KW_NONE)) {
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

//----------------- Column_nameContext ------------------------------------------------------------------

TeradataStatementParser::Column_nameContext::Column_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Column_nameContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Column_nameContext::getRuleIndex() const {
  return TeradataStatementParser::RuleColumn_name;
}

void TeradataStatementParser::Column_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_name(this);
}

void TeradataStatementParser::Column_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_name(this);
}

TeradataStatementParser::Column_nameContext* TeradataStatementParser::column_name() {
  Column_nameContext *_localctx = _tracker.createInstance<Column_nameContext>(_ctx, getState());
  enterRule(_localctx, 58, TeradataStatementParser::RuleColumn_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(461);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- String_valContext ------------------------------------------------------------------

TeradataStatementParser::String_valContext::String_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataStatementParser::String_valContext::LEX_STRING() {
  return getTokens(TeradataStatementParser::LEX_STRING);
}

tree::TerminalNode* TeradataStatementParser::String_valContext::LEX_STRING(size_t i) {
  return getToken(TeradataStatementParser::LEX_STRING, i);
}

tree::TerminalNode* TeradataStatementParser::String_valContext::AMPERSAND() {
  return getToken(TeradataStatementParser::AMPERSAND, 0);
}

tree::TerminalNode* TeradataStatementParser::String_valContext::KW_UESCAPE() {
  return getToken(TeradataStatementParser::KW_UESCAPE, 0);
}


size_t TeradataStatementParser::String_valContext::getRuleIndex() const {
  return TeradataStatementParser::RuleString_val;
}

void TeradataStatementParser::String_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterString_val(this);
}

void TeradataStatementParser::String_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitString_val(this);
}

TeradataStatementParser::String_valContext* TeradataStatementParser::string_val() {
  String_valContext *_localctx = _tracker.createInstance<String_valContext>(_ctx, getState());
  enterRule(_localctx, 60, TeradataStatementParser::RuleString_val);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(473);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::LEX_STRING: {
        enterOuterAlt(_localctx, 1);
        setState(463);
        match(TeradataStatementParser::LEX_STRING);
        break;
      }

      case TeradataStatementParser::T__5: {
        enterOuterAlt(_localctx, 2);
        setState(464);
        match(TeradataStatementParser::T__5);
        setState(466);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::AMPERSAND) {
          setState(465);
          match(TeradataStatementParser::AMPERSAND);
        }
        setState(468);
        match(TeradataStatementParser::LEX_STRING);
        setState(471);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::KW_UESCAPE) {
          setState(469);
          match(TeradataStatementParser::KW_UESCAPE);
          setState(470);
          match(TeradataStatementParser::LEX_STRING);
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

TeradataStatementParser::Balanced_bracketsContext::Balanced_bracketsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::No_bracketsContext *> TeradataStatementParser::Balanced_bracketsContext::no_brackets() {
  return getRuleContexts<TeradataStatementParser::No_bracketsContext>();
}

TeradataStatementParser::No_bracketsContext* TeradataStatementParser::Balanced_bracketsContext::no_brackets(size_t i) {
  return getRuleContext<TeradataStatementParser::No_bracketsContext>(i);
}

std::vector<TeradataStatementParser::Balanced_bracketsContext *> TeradataStatementParser::Balanced_bracketsContext::balanced_brackets() {
  return getRuleContexts<TeradataStatementParser::Balanced_bracketsContext>();
}

TeradataStatementParser::Balanced_bracketsContext* TeradataStatementParser::Balanced_bracketsContext::balanced_brackets(size_t i) {
  return getRuleContext<TeradataStatementParser::Balanced_bracketsContext>(i);
}


size_t TeradataStatementParser::Balanced_bracketsContext::getRuleIndex() const {
  return TeradataStatementParser::RuleBalanced_brackets;
}

void TeradataStatementParser::Balanced_bracketsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterBalanced_brackets(this);
}

void TeradataStatementParser::Balanced_bracketsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitBalanced_brackets(this);
}

TeradataStatementParser::Balanced_bracketsContext* TeradataStatementParser::balanced_brackets() {
  Balanced_bracketsContext *_localctx = _tracker.createInstance<Balanced_bracketsContext>(_ctx, getState());
  enterRule(_localctx, 62, TeradataStatementParser::RuleBalanced_brackets);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(475);
    match(TeradataStatementParser::T__3);
    setState(478); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    do {
      setState(478);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataStatementParser::T__0:
        case TeradataStatementParser::T__1:
        case TeradataStatementParser::T__2:
        case TeradataStatementParser::T__5:
        case TeradataStatementParser::KW_AFTER:
        case TeradataStatementParser::KW_ALL:
        case TeradataStatementParser::KW_ALWAYS:
        case TeradataStatementParser::KW_AND:
        case TeradataStatementParser::KW_AS:
        case TeradataStatementParser::KW_AUTO:
        case TeradataStatementParser::KW_AUTOTEMP:
        case TeradataStatementParser::KW_BEFORE:
        case TeradataStatementParser::KW_BIGINT:
        case TeradataStatementParser::KW_BINARY:
        case TeradataStatementParser::KW_BLOB:
        case TeradataStatementParser::KW_BLOCKCOMPRESSION:
        case TeradataStatementParser::KW_BLOCKCOMPRESSIONALGORITHM:
        case TeradataStatementParser::KW_BLOCKCOMPRESSIONLEVEL:
        case TeradataStatementParser::KW_BSON:
        case TeradataStatementParser::KW_BY:
        case TeradataStatementParser::KW_BYTE:
        case TeradataStatementParser::KW_BYTEINT:
        case TeradataStatementParser::KW_BYTES:
        case TeradataStatementParser::KW_CASE_N:
        case TeradataStatementParser::KW_CASESPECIFIC:
        case TeradataStatementParser::KW_CHAR:
        case TeradataStatementParser::KW_CHARACTER:
        case TeradataStatementParser::KW_CHECKSUM:
        case TeradataStatementParser::KW_CLOB:
        case TeradataStatementParser::KW_COLLECT:
        case TeradataStatementParser::KW_COLOCATE:
        case TeradataStatementParser::KW_COLUMN:
        case TeradataStatementParser::KW_COMMENT:
        case TeradataStatementParser::KW_COMMIT:
        case TeradataStatementParser::KW_COMPRESS:
        case TeradataStatementParser::KW_CONCURRENT:
        case TeradataStatementParser::KW_CREATE:
        case TeradataStatementParser::KW_CS:
        case TeradataStatementParser::KW_DATABASE:
        case TeradataStatementParser::KW_DATABLOCKSIZE:
        case TeradataStatementParser::KW_DATE:
        case TeradataStatementParser::KW_DAY:
        case TeradataStatementParser::KW_DEC:
        case TeradataStatementParser::KW_DECIMAL:
        case TeradataStatementParser::KW_DEFAULT:
        case TeradataStatementParser::KW_DELETE:
        case TeradataStatementParser::KW_DOUBLE:
        case TeradataStatementParser::KW_DUAL:
        case TeradataStatementParser::KW_ELZS_H:
        case TeradataStatementParser::KW_FALLBACK:
        case TeradataStatementParser::KW_FALSE:
        case TeradataStatementParser::KW_FLOAT:
        case TeradataStatementParser::KW_FOR:
        case TeradataStatementParser::KW_FORMAT:
        case TeradataStatementParser::KW_FREESPACE:
        case TeradataStatementParser::KW_GLOBAL:
        case TeradataStatementParser::KW_GRAPHIC:
        case TeradataStatementParser::KW_HASH:
        case TeradataStatementParser::KW_HOUR:
        case TeradataStatementParser::KW_IDENTITY:
        case TeradataStatementParser::KW_INDEX:
        case TeradataStatementParser::KW_INLINE:
        case TeradataStatementParser::KW_INSERT:
        case TeradataStatementParser::KW_INT:
        case TeradataStatementParser::KW_INTEGER:
        case TeradataStatementParser::KW_INTERVAL:
        case TeradataStatementParser::KW_IS:
        case TeradataStatementParser::KW_ISOLATED:
        case TeradataStatementParser::KW_JOURNAL:
        case TeradataStatementParser::KW_JSON:
        case TeradataStatementParser::KW_KANJI1:
        case TeradataStatementParser::KW_KANJISJIS:
        case TeradataStatementParser::KW_KBYTES:
        case TeradataStatementParser::KW_KILOBYTES:
        case TeradataStatementParser::KW_LARGE:
        case TeradataStatementParser::KW_LATIN:
        case TeradataStatementParser::KW_LENGTH:
        case TeradataStatementParser::KW_LOAD:
        case TeradataStatementParser::KW_LOADING:
        case TeradataStatementParser::KW_LOCAL:
        case TeradataStatementParser::KW_LOG:
        case TeradataStatementParser::KW_LONG:
        case TeradataStatementParser::KW_MANUAL:
        case TeradataStatementParser::KW_MAP:
        case TeradataStatementParser::KW_MAXIMUM:
        case TeradataStatementParser::KW_MAXVALUELENGTH:
        case TeradataStatementParser::KW_MERGEBLOCKRATIO:
        case TeradataStatementParser::KW_MINIMUM:
        case TeradataStatementParser::KW_MINUTE:
        case TeradataStatementParser::KW_MONTH:
        case TeradataStatementParser::KW_MULTISET:
        case TeradataStatementParser::KW_NAMED:
        case TeradataStatementParser::KW_NEVER:
        case TeradataStatementParser::KW_NO:
        case TeradataStatementParser::KW_NONE:
        case TeradataStatementParser::KW_NONTEMPORAL:
        case TeradataStatementParser::KW_NOT:
        case TeradataStatementParser::KW_NULL:
        case TeradataStatementParser::KW_NUMBER:
        case TeradataStatementParser::KW_NUMERIC:
        case TeradataStatementParser::KW_OBJECT:
        case TeradataStatementParser::KW_OFF:
        case TeradataStatementParser::KW_ON:
        case TeradataStatementParser::KW_OR:
        case TeradataStatementParser::KW_ORDER:
        case TeradataStatementParser::KW_PARTITION:
        case TeradataStatementParser::KW_PERCENT:
        case TeradataStatementParser::KW_PERIOD:
        case TeradataStatementParser::KW_PRECISION:
        case TeradataStatementParser::KW_PRESERVE:
        case TeradataStatementParser::KW_PRIMARY:
        case TeradataStatementParser::KW_PROTECTION:
        case TeradataStatementParser::KW_RANGE_N:
        case TeradataStatementParser::KW_REAL:
        case TeradataStatementParser::KW_ROWS:
        case TeradataStatementParser::KW_SAMPLE:
        case TeradataStatementParser::KW_SYSUDTLIB:
        case TeradataStatementParser::KW_SECOND:
        case TeradataStatementParser::KW_SET:
        case TeradataStatementParser::KW_SMALLINT:
        case TeradataStatementParser::KW_STATISTICS:
        case TeradataStatementParser::KW_STATS:
        case TeradataStatementParser::KW_STORAGE:
        case TeradataStatementParser::KW_SUMMARY:
        case TeradataStatementParser::KW_TABLE:
        case TeradataStatementParser::KW_TEMPORARY:
        case TeradataStatementParser::KW_TIME:
        case TeradataStatementParser::KW_TIMESTAMP:
        case TeradataStatementParser::KW_TITLE:
        case TeradataStatementParser::KW_TO:
        case TeradataStatementParser::KW_TRANSACTIONTIME:
        case TeradataStatementParser::KW_TRUE:
        case TeradataStatementParser::KW_UBJSON:
        case TeradataStatementParser::KW_UC:
        case TeradataStatementParser::KW_UESCAPE:
        case TeradataStatementParser::KW_UNICODE:
        case TeradataStatementParser::KW_UNIQUE:
        case TeradataStatementParser::KW_UPPERCASE:
        case TeradataStatementParser::KW_USING:
        case TeradataStatementParser::KW_VALIDTIME:
        case TeradataStatementParser::KW_VALUES:
        case TeradataStatementParser::KW_VARBYTE:
        case TeradataStatementParser::KW_VARCHAR:
        case TeradataStatementParser::KW_VARGRAPHIC:
        case TeradataStatementParser::KW_VARYING:
        case TeradataStatementParser::KW_VOLATILE:
        case TeradataStatementParser::KW_WITH:
        case TeradataStatementParser::KW_YEAR:
        case TeradataStatementParser::KW_ZLIB:
        case TeradataStatementParser::KW_ZONE:
        case TeradataStatementParser::PIPE:
        case TeradataStatementParser::AMPERSAND:
        case TeradataStatementParser::IDENTIFIER:
        case TeradataStatementParser::LEX_STRING:
        case TeradataStatementParser::UNSIGNED_INT:
        case TeradataStatementParser::INT:
        case TeradataStatementParser::FLOAT:
        case TeradataStatementParser::DIGIT:
        case TeradataStatementParser::LESS:
        case TeradataStatementParser::GREATER:
        case TeradataStatementParser::EQUALS:
        case TeradataStatementParser::EXTEND_START:
        case TeradataStatementParser::LINE_EXTEND_START:
        case TeradataStatementParser::EXTEND_END:
        case TeradataStatementParser::LINE_COMMENT:
        case TeradataStatementParser::C_LIKE_COMMENT:
        case TeradataStatementParser::EMPTY_COMMENT:
        case TeradataStatementParser::SIGN:
        case TeradataStatementParser::EXTEND_IDENTIFIER:
        case TeradataStatementParser::EOL:
        case TeradataStatementParser::WS: {
          setState(476);
          no_brackets();
          break;
        }

        case TeradataStatementParser::T__3: {
          setState(477);
          balanced_brackets();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(480); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataStatementParser::T__0)
      | (1ULL << TeradataStatementParser::T__1)
      | (1ULL << TeradataStatementParser::T__2)
      | (1ULL << TeradataStatementParser::T__3)
      | (1ULL << TeradataStatementParser::T__5)
      | (1ULL << TeradataStatementParser::KW_AFTER)
      | (1ULL << TeradataStatementParser::KW_ALL)
      | (1ULL << TeradataStatementParser::KW_ALWAYS)
      | (1ULL << TeradataStatementParser::KW_AND)
      | (1ULL << TeradataStatementParser::KW_AS)
      | (1ULL << TeradataStatementParser::KW_AUTO)
      | (1ULL << TeradataStatementParser::KW_AUTOTEMP)
      | (1ULL << TeradataStatementParser::KW_BEFORE)
      | (1ULL << TeradataStatementParser::KW_BIGINT)
      | (1ULL << TeradataStatementParser::KW_BINARY)
      | (1ULL << TeradataStatementParser::KW_BLOB)
      | (1ULL << TeradataStatementParser::KW_BLOCKCOMPRESSION)
      | (1ULL << TeradataStatementParser::KW_BLOCKCOMPRESSIONALGORITHM)
      | (1ULL << TeradataStatementParser::KW_BLOCKCOMPRESSIONLEVEL)
      | (1ULL << TeradataStatementParser::KW_BSON)
      | (1ULL << TeradataStatementParser::KW_BY)
      | (1ULL << TeradataStatementParser::KW_BYTE)
      | (1ULL << TeradataStatementParser::KW_BYTEINT)
      | (1ULL << TeradataStatementParser::KW_BYTES)
      | (1ULL << TeradataStatementParser::KW_CASE_N)
      | (1ULL << TeradataStatementParser::KW_CASESPECIFIC)
      | (1ULL << TeradataStatementParser::KW_CHAR)
      | (1ULL << TeradataStatementParser::KW_CHARACTER)
      | (1ULL << TeradataStatementParser::KW_CHECKSUM)
      | (1ULL << TeradataStatementParser::KW_CLOB)
      | (1ULL << TeradataStatementParser::KW_COLLECT)
      | (1ULL << TeradataStatementParser::KW_COLOCATE)
      | (1ULL << TeradataStatementParser::KW_COLUMN)
      | (1ULL << TeradataStatementParser::KW_COMMENT)
      | (1ULL << TeradataStatementParser::KW_COMMIT)
      | (1ULL << TeradataStatementParser::KW_COMPRESS)
      | (1ULL << TeradataStatementParser::KW_CONCURRENT)
      | (1ULL << TeradataStatementParser::KW_CREATE)
      | (1ULL << TeradataStatementParser::KW_CS)
      | (1ULL << TeradataStatementParser::KW_DATABASE)
      | (1ULL << TeradataStatementParser::KW_DATABLOCKSIZE)
      | (1ULL << TeradataStatementParser::KW_DATE)
      | (1ULL << TeradataStatementParser::KW_DAY)
      | (1ULL << TeradataStatementParser::KW_DEC)
      | (1ULL << TeradataStatementParser::KW_DECIMAL)
      | (1ULL << TeradataStatementParser::KW_DEFAULT)
      | (1ULL << TeradataStatementParser::KW_DELETE)
      | (1ULL << TeradataStatementParser::KW_DOUBLE)
      | (1ULL << TeradataStatementParser::KW_DUAL)
      | (1ULL << TeradataStatementParser::KW_ELZS_H)
      | (1ULL << TeradataStatementParser::KW_FALLBACK)
      | (1ULL << TeradataStatementParser::KW_FALSE)
      | (1ULL << TeradataStatementParser::KW_FLOAT)
      | (1ULL << TeradataStatementParser::KW_FOR)
      | (1ULL << TeradataStatementParser::KW_FORMAT)
      | (1ULL << TeradataStatementParser::KW_FREESPACE)
      | (1ULL << TeradataStatementParser::KW_GLOBAL)
      | (1ULL << TeradataStatementParser::KW_GRAPHIC)
      | (1ULL << TeradataStatementParser::KW_HASH)
      | (1ULL << TeradataStatementParser::KW_HOUR)
      | (1ULL << TeradataStatementParser::KW_IDENTITY)
      | (1ULL << TeradataStatementParser::KW_INDEX))) != 0) || ((((_la - 64) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 64)) & ((1ULL << (TeradataStatementParser::KW_INLINE - 64))
      | (1ULL << (TeradataStatementParser::KW_INSERT - 64))
      | (1ULL << (TeradataStatementParser::KW_INT - 64))
      | (1ULL << (TeradataStatementParser::KW_INTEGER - 64))
      | (1ULL << (TeradataStatementParser::KW_INTERVAL - 64))
      | (1ULL << (TeradataStatementParser::KW_IS - 64))
      | (1ULL << (TeradataStatementParser::KW_ISOLATED - 64))
      | (1ULL << (TeradataStatementParser::KW_JOURNAL - 64))
      | (1ULL << (TeradataStatementParser::KW_JSON - 64))
      | (1ULL << (TeradataStatementParser::KW_KANJI1 - 64))
      | (1ULL << (TeradataStatementParser::KW_KANJISJIS - 64))
      | (1ULL << (TeradataStatementParser::KW_KBYTES - 64))
      | (1ULL << (TeradataStatementParser::KW_KILOBYTES - 64))
      | (1ULL << (TeradataStatementParser::KW_LARGE - 64))
      | (1ULL << (TeradataStatementParser::KW_LATIN - 64))
      | (1ULL << (TeradataStatementParser::KW_LENGTH - 64))
      | (1ULL << (TeradataStatementParser::KW_LOAD - 64))
      | (1ULL << (TeradataStatementParser::KW_LOADING - 64))
      | (1ULL << (TeradataStatementParser::KW_LOCAL - 64))
      | (1ULL << (TeradataStatementParser::KW_LOG - 64))
      | (1ULL << (TeradataStatementParser::KW_LONG - 64))
      | (1ULL << (TeradataStatementParser::KW_MANUAL - 64))
      | (1ULL << (TeradataStatementParser::KW_MAP - 64))
      | (1ULL << (TeradataStatementParser::KW_MAXIMUM - 64))
      | (1ULL << (TeradataStatementParser::KW_MAXVALUELENGTH - 64))
      | (1ULL << (TeradataStatementParser::KW_MERGEBLOCKRATIO - 64))
      | (1ULL << (TeradataStatementParser::KW_MINIMUM - 64))
      | (1ULL << (TeradataStatementParser::KW_MINUTE - 64))
      | (1ULL << (TeradataStatementParser::KW_MONTH - 64))
      | (1ULL << (TeradataStatementParser::KW_MULTISET - 64))
      | (1ULL << (TeradataStatementParser::KW_NAMED - 64))
      | (1ULL << (TeradataStatementParser::KW_NEVER - 64))
      | (1ULL << (TeradataStatementParser::KW_NO - 64))
      | (1ULL << (TeradataStatementParser::KW_NONE - 64))
      | (1ULL << (TeradataStatementParser::KW_NONTEMPORAL - 64))
      | (1ULL << (TeradataStatementParser::KW_NOT - 64))
      | (1ULL << (TeradataStatementParser::KW_NULL - 64))
      | (1ULL << (TeradataStatementParser::KW_NUMBER - 64))
      | (1ULL << (TeradataStatementParser::KW_NUMERIC - 64))
      | (1ULL << (TeradataStatementParser::KW_OBJECT - 64))
      | (1ULL << (TeradataStatementParser::KW_OFF - 64))
      | (1ULL << (TeradataStatementParser::KW_ON - 64))
      | (1ULL << (TeradataStatementParser::KW_OR - 64))
      | (1ULL << (TeradataStatementParser::KW_ORDER - 64))
      | (1ULL << (TeradataStatementParser::KW_PARTITION - 64))
      | (1ULL << (TeradataStatementParser::KW_PERCENT - 64))
      | (1ULL << (TeradataStatementParser::KW_PERIOD - 64))
      | (1ULL << (TeradataStatementParser::KW_PRECISION - 64))
      | (1ULL << (TeradataStatementParser::KW_PRESERVE - 64))
      | (1ULL << (TeradataStatementParser::KW_PRIMARY - 64))
      | (1ULL << (TeradataStatementParser::KW_PROTECTION - 64))
      | (1ULL << (TeradataStatementParser::KW_RANGE_N - 64))
      | (1ULL << (TeradataStatementParser::KW_REAL - 64))
      | (1ULL << (TeradataStatementParser::KW_ROWS - 64))
      | (1ULL << (TeradataStatementParser::KW_SAMPLE - 64))
      | (1ULL << (TeradataStatementParser::KW_SYSUDTLIB - 64))
      | (1ULL << (TeradataStatementParser::KW_SECOND - 64))
      | (1ULL << (TeradataStatementParser::KW_SET - 64))
      | (1ULL << (TeradataStatementParser::KW_SMALLINT - 64))
      | (1ULL << (TeradataStatementParser::KW_STATISTICS - 64))
      | (1ULL << (TeradataStatementParser::KW_STATS - 64))
      | (1ULL << (TeradataStatementParser::KW_STORAGE - 64))
      | (1ULL << (TeradataStatementParser::KW_SUMMARY - 64))
      | (1ULL << (TeradataStatementParser::KW_TABLE - 64)))) != 0) || ((((_la - 128) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 128)) & ((1ULL << (TeradataStatementParser::KW_TEMPORARY - 128))
      | (1ULL << (TeradataStatementParser::KW_TIME - 128))
      | (1ULL << (TeradataStatementParser::KW_TIMESTAMP - 128))
      | (1ULL << (TeradataStatementParser::KW_TITLE - 128))
      | (1ULL << (TeradataStatementParser::KW_TO - 128))
      | (1ULL << (TeradataStatementParser::KW_TRANSACTIONTIME - 128))
      | (1ULL << (TeradataStatementParser::KW_TRUE - 128))
      | (1ULL << (TeradataStatementParser::KW_UBJSON - 128))
      | (1ULL << (TeradataStatementParser::KW_UC - 128))
      | (1ULL << (TeradataStatementParser::KW_UESCAPE - 128))
      | (1ULL << (TeradataStatementParser::KW_UNICODE - 128))
      | (1ULL << (TeradataStatementParser::KW_UNIQUE - 128))
      | (1ULL << (TeradataStatementParser::KW_UPPERCASE - 128))
      | (1ULL << (TeradataStatementParser::KW_USING - 128))
      | (1ULL << (TeradataStatementParser::KW_VALIDTIME - 128))
      | (1ULL << (TeradataStatementParser::KW_VALUES - 128))
      | (1ULL << (TeradataStatementParser::KW_VARBYTE - 128))
      | (1ULL << (TeradataStatementParser::KW_VARCHAR - 128))
      | (1ULL << (TeradataStatementParser::KW_VARGRAPHIC - 128))
      | (1ULL << (TeradataStatementParser::KW_VARYING - 128))
      | (1ULL << (TeradataStatementParser::KW_VOLATILE - 128))
      | (1ULL << (TeradataStatementParser::KW_WITH - 128))
      | (1ULL << (TeradataStatementParser::KW_YEAR - 128))
      | (1ULL << (TeradataStatementParser::KW_ZLIB - 128))
      | (1ULL << (TeradataStatementParser::KW_ZONE - 128))
      | (1ULL << (TeradataStatementParser::PIPE - 128))
      | (1ULL << (TeradataStatementParser::AMPERSAND - 128))
      | (1ULL << (TeradataStatementParser::IDENTIFIER - 128))
      | (1ULL << (TeradataStatementParser::LEX_STRING - 128))
      | (1ULL << (TeradataStatementParser::UNSIGNED_INT - 128))
      | (1ULL << (TeradataStatementParser::INT - 128))
      | (1ULL << (TeradataStatementParser::FLOAT - 128))
      | (1ULL << (TeradataStatementParser::DIGIT - 128))
      | (1ULL << (TeradataStatementParser::LESS - 128))
      | (1ULL << (TeradataStatementParser::GREATER - 128))
      | (1ULL << (TeradataStatementParser::EQUALS - 128))
      | (1ULL << (TeradataStatementParser::EXTEND_START - 128))
      | (1ULL << (TeradataStatementParser::LINE_EXTEND_START - 128))
      | (1ULL << (TeradataStatementParser::EXTEND_END - 128))
      | (1ULL << (TeradataStatementParser::LINE_COMMENT - 128))
      | (1ULL << (TeradataStatementParser::C_LIKE_COMMENT - 128))
      | (1ULL << (TeradataStatementParser::EMPTY_COMMENT - 128))
      | (1ULL << (TeradataStatementParser::SIGN - 128))
      | (1ULL << (TeradataStatementParser::EXTEND_IDENTIFIER - 128))
      | (1ULL << (TeradataStatementParser::EOL - 128))
      | (1ULL << (TeradataStatementParser::WS - 128)))) != 0));
    setState(482);
    match(TeradataStatementParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- No_bracketsContext ------------------------------------------------------------------

TeradataStatementParser::No_bracketsContext::No_bracketsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


size_t TeradataStatementParser::No_bracketsContext::getRuleIndex() const {
  return TeradataStatementParser::RuleNo_brackets;
}

void TeradataStatementParser::No_bracketsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNo_brackets(this);
}

void TeradataStatementParser::No_bracketsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNo_brackets(this);
}

TeradataStatementParser::No_bracketsContext* TeradataStatementParser::no_brackets() {
  No_bracketsContext *_localctx = _tracker.createInstance<No_bracketsContext>(_ctx, getState());
  enterRule(_localctx, 64, TeradataStatementParser::RuleNo_brackets);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(485); 
    _errHandler->sync(this);
    alt = 1;
    do {
      switch (alt) {
        case 1: {
              setState(484);
              _la = _input->LA(1);
              if (_la == 0 || _la == Token::EOF || (_la == TeradataStatementParser::T__3

              || _la == TeradataStatementParser::T__4)) {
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
      setState(487); 
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 49, _ctx);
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

TeradataStatementParser::Column_listContext::Column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::Column_or_extContext *> TeradataStatementParser::Column_listContext::column_or_ext() {
  return getRuleContexts<TeradataStatementParser::Column_or_extContext>();
}

TeradataStatementParser::Column_or_extContext* TeradataStatementParser::Column_listContext::column_or_ext(size_t i) {
  return getRuleContext<TeradataStatementParser::Column_or_extContext>(i);
}

TeradataStatementParser::Extend_statementContext* TeradataStatementParser::Column_listContext::extend_statement() {
  return getRuleContext<TeradataStatementParser::Extend_statementContext>(0);
}


size_t TeradataStatementParser::Column_listContext::getRuleIndex() const {
  return TeradataStatementParser::RuleColumn_list;
}

void TeradataStatementParser::Column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_list(this);
}

void TeradataStatementParser::Column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_list(this);
}

TeradataStatementParser::Column_listContext* TeradataStatementParser::column_list() {
  Column_listContext *_localctx = _tracker.createInstance<Column_listContext>(_ctx, getState());
  enterRule(_localctx, 66, TeradataStatementParser::RuleColumn_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(489);
    match(TeradataStatementParser::T__3);
    setState(490);
    column_or_ext();
    setState(492);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::EXTEND_START

    || _la == TeradataStatementParser::LINE_EXTEND_START) {
      setState(491);
      extend_statement();
    }
    setState(498);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataStatementParser::T__2) {
      setState(494);
      match(TeradataStatementParser::T__2);
      setState(495);
      column_or_ext();
      setState(500);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(501);
    match(TeradataStatementParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_or_extContext ------------------------------------------------------------------

TeradataStatementParser::Column_or_extContext::Column_or_extContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::ColumnContext* TeradataStatementParser::Column_or_extContext::column() {
  return getRuleContext<TeradataStatementParser::ColumnContext>(0);
}

TeradataStatementParser::Extend_statementContext* TeradataStatementParser::Column_or_extContext::extend_statement() {
  return getRuleContext<TeradataStatementParser::Extend_statementContext>(0);
}


size_t TeradataStatementParser::Column_or_extContext::getRuleIndex() const {
  return TeradataStatementParser::RuleColumn_or_ext;
}

void TeradataStatementParser::Column_or_extContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_or_ext(this);
}

void TeradataStatementParser::Column_or_extContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_or_ext(this);
}

TeradataStatementParser::Column_or_extContext* TeradataStatementParser::column_or_ext() {
  Column_or_extContext *_localctx = _tracker.createInstance<Column_or_extContext>(_ctx, getState());
  enterRule(_localctx, 68, TeradataStatementParser::RuleColumn_or_ext);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(505);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_PERIOD:
      case TeradataStatementParser::IDENTIFIER: {
        enterOuterAlt(_localctx, 1);
        setState(503);
        column();
        break;
      }

      case TeradataStatementParser::EXTEND_START:
      case TeradataStatementParser::LINE_EXTEND_START: {
        enterOuterAlt(_localctx, 2);
        setState(504);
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

TeradataStatementParser::ColumnContext::ColumnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Derived_columnContext* TeradataStatementParser::ColumnContext::derived_column() {
  return getRuleContext<TeradataStatementParser::Derived_columnContext>(0);
}

TeradataStatementParser::Regular_columnContext* TeradataStatementParser::ColumnContext::regular_column() {
  return getRuleContext<TeradataStatementParser::Regular_columnContext>(0);
}


size_t TeradataStatementParser::ColumnContext::getRuleIndex() const {
  return TeradataStatementParser::RuleColumn;
}

void TeradataStatementParser::ColumnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn(this);
}

void TeradataStatementParser::ColumnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn(this);
}

TeradataStatementParser::ColumnContext* TeradataStatementParser::column() {
  ColumnContext *_localctx = _tracker.createInstance<ColumnContext>(_ctx, getState());
  enterRule(_localctx, 70, TeradataStatementParser::RuleColumn);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(509);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_PERIOD: {
        enterOuterAlt(_localctx, 1);
        setState(507);
        derived_column();
        break;
      }

      case TeradataStatementParser::IDENTIFIER: {
        enterOuterAlt(_localctx, 2);
        setState(508);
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

TeradataStatementParser::Regular_columnContext::Regular_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Column_nameContext* TeradataStatementParser::Regular_columnContext::column_name() {
  return getRuleContext<TeradataStatementParser::Column_nameContext>(0);
}

TeradataStatementParser::Data_typeContext* TeradataStatementParser::Regular_columnContext::data_type() {
  return getRuleContext<TeradataStatementParser::Data_typeContext>(0);
}

TeradataStatementParser::Column_attributesContext* TeradataStatementParser::Regular_columnContext::column_attributes() {
  return getRuleContext<TeradataStatementParser::Column_attributesContext>(0);
}


size_t TeradataStatementParser::Regular_columnContext::getRuleIndex() const {
  return TeradataStatementParser::RuleRegular_column;
}

void TeradataStatementParser::Regular_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterRegular_column(this);
}

void TeradataStatementParser::Regular_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitRegular_column(this);
}

TeradataStatementParser::Regular_columnContext* TeradataStatementParser::regular_column() {
  Regular_columnContext *_localctx = _tracker.createInstance<Regular_columnContext>(_ctx, getState());
  enterRule(_localctx, 72, TeradataStatementParser::RuleRegular_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(511);
    column_name();
    setState(512);
    data_type();
    setState(513);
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

TeradataStatementParser::Derived_columnContext::Derived_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Derived_columnContext::KW_PERIOD() {
  return getToken(TeradataStatementParser::KW_PERIOD, 0);
}

tree::TerminalNode* TeradataStatementParser::Derived_columnContext::KW_FOR() {
  return getToken(TeradataStatementParser::KW_FOR, 0);
}

TeradataStatementParser::Column_nameContext* TeradataStatementParser::Derived_columnContext::column_name() {
  return getRuleContext<TeradataStatementParser::Column_nameContext>(0);
}

TeradataStatementParser::Period_fromContext* TeradataStatementParser::Derived_columnContext::period_from() {
  return getRuleContext<TeradataStatementParser::Period_fromContext>(0);
}

TeradataStatementParser::Period_toContext* TeradataStatementParser::Derived_columnContext::period_to() {
  return getRuleContext<TeradataStatementParser::Period_toContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Derived_columnContext::KW_AS() {
  return getToken(TeradataStatementParser::KW_AS, 0);
}

TeradataStatementParser::Derived_transactiontimeContext* TeradataStatementParser::Derived_columnContext::derived_transactiontime() {
  return getRuleContext<TeradataStatementParser::Derived_transactiontimeContext>(0);
}

TeradataStatementParser::Derived_validtimeContext* TeradataStatementParser::Derived_columnContext::derived_validtime() {
  return getRuleContext<TeradataStatementParser::Derived_validtimeContext>(0);
}


size_t TeradataStatementParser::Derived_columnContext::getRuleIndex() const {
  return TeradataStatementParser::RuleDerived_column;
}

void TeradataStatementParser::Derived_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDerived_column(this);
}

void TeradataStatementParser::Derived_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDerived_column(this);
}

TeradataStatementParser::Derived_columnContext* TeradataStatementParser::derived_column() {
  Derived_columnContext *_localctx = _tracker.createInstance<Derived_columnContext>(_ctx, getState());
  enterRule(_localctx, 74, TeradataStatementParser::RuleDerived_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(515);
    match(TeradataStatementParser::KW_PERIOD);
    setState(516);
    match(TeradataStatementParser::KW_FOR);
    setState(517);
    column_name();
    setState(518);
    match(TeradataStatementParser::T__3);
    setState(519);
    period_from();
    setState(520);
    match(TeradataStatementParser::T__2);
    setState(521);
    period_to();
    setState(522);
    match(TeradataStatementParser::T__4);
    setState(523);
    match(TeradataStatementParser::KW_AS);
    setState(526);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_TRANSACTIONTIME: {
        setState(524);
        derived_transactiontime();
        break;
      }

      case TeradataStatementParser::KW_VALIDTIME: {
        setState(525);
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

TeradataStatementParser::Derived_transactiontimeContext::Derived_transactiontimeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Derived_transactiontimeContext::KW_TRANSACTIONTIME() {
  return getToken(TeradataStatementParser::KW_TRANSACTIONTIME, 0);
}


size_t TeradataStatementParser::Derived_transactiontimeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleDerived_transactiontime;
}

void TeradataStatementParser::Derived_transactiontimeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDerived_transactiontime(this);
}

void TeradataStatementParser::Derived_transactiontimeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDerived_transactiontime(this);
}

TeradataStatementParser::Derived_transactiontimeContext* TeradataStatementParser::derived_transactiontime() {
  Derived_transactiontimeContext *_localctx = _tracker.createInstance<Derived_transactiontimeContext>(_ctx, getState());
  enterRule(_localctx, 76, TeradataStatementParser::RuleDerived_transactiontime);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(528);
    match(TeradataStatementParser::KW_TRANSACTIONTIME);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Derived_validtimeContext ------------------------------------------------------------------

TeradataStatementParser::Derived_validtimeContext::Derived_validtimeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Derived_validtimeContext::KW_VALIDTIME() {
  return getToken(TeradataStatementParser::KW_VALIDTIME, 0);
}


size_t TeradataStatementParser::Derived_validtimeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleDerived_validtime;
}

void TeradataStatementParser::Derived_validtimeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDerived_validtime(this);
}

void TeradataStatementParser::Derived_validtimeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDerived_validtime(this);
}

TeradataStatementParser::Derived_validtimeContext* TeradataStatementParser::derived_validtime() {
  Derived_validtimeContext *_localctx = _tracker.createInstance<Derived_validtimeContext>(_ctx, getState());
  enterRule(_localctx, 78, TeradataStatementParser::RuleDerived_validtime);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(530);
    match(TeradataStatementParser::KW_VALIDTIME);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Period_fromContext ------------------------------------------------------------------

TeradataStatementParser::Period_fromContext::Period_fromContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Period_fromContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Period_fromContext::getRuleIndex() const {
  return TeradataStatementParser::RulePeriod_from;
}

void TeradataStatementParser::Period_fromContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPeriod_from(this);
}

void TeradataStatementParser::Period_fromContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPeriod_from(this);
}

TeradataStatementParser::Period_fromContext* TeradataStatementParser::period_from() {
  Period_fromContext *_localctx = _tracker.createInstance<Period_fromContext>(_ctx, getState());
  enterRule(_localctx, 80, TeradataStatementParser::RulePeriod_from);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(532);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Period_toContext ------------------------------------------------------------------

TeradataStatementParser::Period_toContext::Period_toContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Period_toContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Period_toContext::getRuleIndex() const {
  return TeradataStatementParser::RulePeriod_to;
}

void TeradataStatementParser::Period_toContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPeriod_to(this);
}

void TeradataStatementParser::Period_toContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPeriod_to(this);
}

TeradataStatementParser::Period_toContext* TeradataStatementParser::period_to() {
  Period_toContext *_localctx = _tracker.createInstance<Period_toContext>(_ctx, getState());
  enterRule(_localctx, 82, TeradataStatementParser::RulePeriod_to);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(534);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Column_attributesContext ------------------------------------------------------------------

TeradataStatementParser::Column_attributesContext::Column_attributesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::Column_data_type_attributeContext *> TeradataStatementParser::Column_attributesContext::column_data_type_attribute() {
  return getRuleContexts<TeradataStatementParser::Column_data_type_attributeContext>();
}

TeradataStatementParser::Column_data_type_attributeContext* TeradataStatementParser::Column_attributesContext::column_data_type_attribute(size_t i) {
  return getRuleContext<TeradataStatementParser::Column_data_type_attributeContext>(i);
}


size_t TeradataStatementParser::Column_attributesContext::getRuleIndex() const {
  return TeradataStatementParser::RuleColumn_attributes;
}

void TeradataStatementParser::Column_attributesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_attributes(this);
}

void TeradataStatementParser::Column_attributesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_attributes(this);
}

TeradataStatementParser::Column_attributesContext* TeradataStatementParser::column_attributes() {
  Column_attributesContext *_localctx = _tracker.createInstance<Column_attributesContext>(_ctx, getState());
  enterRule(_localctx, 84, TeradataStatementParser::RuleColumn_attributes);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(539);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << TeradataStatementParser::KW_AUTO)
      | (1ULL << TeradataStatementParser::KW_CASESPECIFIC)
      | (1ULL << TeradataStatementParser::KW_CHAR)
      | (1ULL << TeradataStatementParser::KW_CHARACTER)
      | (1ULL << TeradataStatementParser::KW_COMPRESS)
      | (1ULL << TeradataStatementParser::KW_CS)
      | (1ULL << TeradataStatementParser::KW_DEFAULT)
      | (1ULL << TeradataStatementParser::KW_FORMAT))) != 0) || ((((_la - 94) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 94)) & ((1ULL << (TeradataStatementParser::KW_NAMED - 94))
      | (1ULL << (TeradataStatementParser::KW_NO - 94))
      | (1ULL << (TeradataStatementParser::KW_NOT - 94))
      | (1ULL << (TeradataStatementParser::KW_NULL - 94))
      | (1ULL << (TeradataStatementParser::KW_STORAGE - 94))
      | (1ULL << (TeradataStatementParser::KW_TITLE - 94))
      | (1ULL << (TeradataStatementParser::KW_UC - 94))
      | (1ULL << (TeradataStatementParser::KW_UPPERCASE - 94))
      | (1ULL << (TeradataStatementParser::KW_WITH - 94)))) != 0)) {
      setState(536);
      column_data_type_attribute();
      setState(541);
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

//----------------- Column_data_type_attributeContext ------------------------------------------------------------------

TeradataStatementParser::Column_data_type_attributeContext::Column_data_type_attributeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Uppercase_attrContext* TeradataStatementParser::Column_data_type_attributeContext::uppercase_attr() {
  return getRuleContext<TeradataStatementParser::Uppercase_attrContext>(0);
}

TeradataStatementParser::Casespecific_attrContext* TeradataStatementParser::Column_data_type_attributeContext::casespecific_attr() {
  return getRuleContext<TeradataStatementParser::Casespecific_attrContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_FORMAT() {
  return getToken(TeradataStatementParser::KW_FORMAT, 0);
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Column_data_type_attributeContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_TITLE() {
  return getToken(TeradataStatementParser::KW_TITLE, 0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_NAMED() {
  return getToken(TeradataStatementParser::KW_NAMED, 0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}

TeradataStatementParser::Default_attrContext* TeradataStatementParser::Column_data_type_attributeContext::default_attr() {
  return getRuleContext<TeradataStatementParser::Default_attrContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_WITH() {
  return getToken(TeradataStatementParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_DEFAULT() {
  return getToken(TeradataStatementParser::KW_DEFAULT, 0);
}

TeradataStatementParser::Character_charsetContext* TeradataStatementParser::Column_data_type_attributeContext::character_charset() {
  return getRuleContext<TeradataStatementParser::Character_charsetContext>(0);
}

TeradataStatementParser::Nullable_attrContext* TeradataStatementParser::Column_data_type_attributeContext::nullable_attr() {
  return getRuleContext<TeradataStatementParser::Nullable_attrContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_AUTO() {
  return getToken(TeradataStatementParser::KW_AUTO, 0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_COLUMN() {
  return getToken(TeradataStatementParser::KW_COLUMN, 0);
}

tree::TerminalNode* TeradataStatementParser::Column_data_type_attributeContext::KW_NOT() {
  return getToken(TeradataStatementParser::KW_NOT, 0);
}

TeradataStatementParser::Compression_attrContext* TeradataStatementParser::Column_data_type_attributeContext::compression_attr() {
  return getRuleContext<TeradataStatementParser::Compression_attrContext>(0);
}

TeradataStatementParser::Storage_formatContext* TeradataStatementParser::Column_data_type_attributeContext::storage_format() {
  return getRuleContext<TeradataStatementParser::Storage_formatContext>(0);
}


size_t TeradataStatementParser::Column_data_type_attributeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleColumn_data_type_attribute;
}

void TeradataStatementParser::Column_data_type_attributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterColumn_data_type_attribute(this);
}

void TeradataStatementParser::Column_data_type_attributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitColumn_data_type_attribute(this);
}

TeradataStatementParser::Column_data_type_attributeContext* TeradataStatementParser::column_data_type_attribute() {
  Column_data_type_attributeContext *_localctx = _tracker.createInstance<Column_data_type_attributeContext>(_ctx, getState());
  enterRule(_localctx, 86, TeradataStatementParser::RuleColumn_data_type_attribute);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(562);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 57, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(542);
      uppercase_attr();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(543);
      casespecific_attr();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(544);
      match(TeradataStatementParser::KW_FORMAT);
      setState(545);
      string_val();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(546);
      match(TeradataStatementParser::KW_TITLE);
      setState(547);
      string_val();
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(548);
      match(TeradataStatementParser::KW_NAMED);
      setState(549);
      match(TeradataStatementParser::IDENTIFIER);
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(550);
      default_attr();
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(551);
      match(TeradataStatementParser::KW_WITH);
      setState(552);
      match(TeradataStatementParser::KW_DEFAULT);
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(553);
      character_charset();
      break;
    }

    case 9: {
      enterOuterAlt(_localctx, 9);
      setState(554);
      nullable_attr();
      break;
    }

    case 10: {
      enterOuterAlt(_localctx, 10);
      setState(556);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::KW_NOT) {
        setState(555);
        match(TeradataStatementParser::KW_NOT);
      }
      setState(558);
      match(TeradataStatementParser::KW_AUTO);
      setState(559);
      match(TeradataStatementParser::KW_COLUMN);
      break;
    }

    case 11: {
      enterOuterAlt(_localctx, 11);
      setState(560);
      compression_attr();
      break;
    }

    case 12: {
      enterOuterAlt(_localctx, 12);
      setState(561);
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

//----------------- Storage_formatContext ------------------------------------------------------------------

TeradataStatementParser::Storage_formatContext::Storage_formatContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Storage_formatContext::KW_STORAGE() {
  return getToken(TeradataStatementParser::KW_STORAGE, 0);
}

tree::TerminalNode* TeradataStatementParser::Storage_formatContext::KW_FORMAT() {
  return getToken(TeradataStatementParser::KW_FORMAT, 0);
}

tree::TerminalNode* TeradataStatementParser::Storage_formatContext::KW_BSON() {
  return getToken(TeradataStatementParser::KW_BSON, 0);
}

tree::TerminalNode* TeradataStatementParser::Storage_formatContext::KW_UBJSON() {
  return getToken(TeradataStatementParser::KW_UBJSON, 0);
}


size_t TeradataStatementParser::Storage_formatContext::getRuleIndex() const {
  return TeradataStatementParser::RuleStorage_format;
}

void TeradataStatementParser::Storage_formatContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterStorage_format(this);
}

void TeradataStatementParser::Storage_formatContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitStorage_format(this);
}

TeradataStatementParser::Storage_formatContext* TeradataStatementParser::storage_format() {
  Storage_formatContext *_localctx = _tracker.createInstance<Storage_formatContext>(_ctx, getState());
  enterRule(_localctx, 88, TeradataStatementParser::RuleStorage_format);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(564);
    match(TeradataStatementParser::KW_STORAGE);
    setState(565);
    match(TeradataStatementParser::KW_FORMAT);
    setState(566);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_BSON || _la == TeradataStatementParser::KW_UBJSON)) {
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

TeradataStatementParser::Nullable_attrContext::Nullable_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Is_mandatoryContext* TeradataStatementParser::Nullable_attrContext::is_mandatory() {
  return getRuleContext<TeradataStatementParser::Is_mandatoryContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Nullable_attrContext::KW_NULL() {
  return getToken(TeradataStatementParser::KW_NULL, 0);
}


size_t TeradataStatementParser::Nullable_attrContext::getRuleIndex() const {
  return TeradataStatementParser::RuleNullable_attr;
}

void TeradataStatementParser::Nullable_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNullable_attr(this);
}

void TeradataStatementParser::Nullable_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNullable_attr(this);
}

TeradataStatementParser::Nullable_attrContext* TeradataStatementParser::nullable_attr() {
  Nullable_attrContext *_localctx = _tracker.createInstance<Nullable_attrContext>(_ctx, getState());
  enterRule(_localctx, 90, TeradataStatementParser::RuleNullable_attr);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(570);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_NOT: {
        enterOuterAlt(_localctx, 1);
        setState(568);
        is_mandatory();
        break;
      }

      case TeradataStatementParser::KW_NULL: {
        enterOuterAlt(_localctx, 2);
        setState(569);
        match(TeradataStatementParser::KW_NULL);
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

TeradataStatementParser::Is_mandatoryContext::Is_mandatoryContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Is_mandatoryContext::KW_NOT() {
  return getToken(TeradataStatementParser::KW_NOT, 0);
}

tree::TerminalNode* TeradataStatementParser::Is_mandatoryContext::KW_NULL() {
  return getToken(TeradataStatementParser::KW_NULL, 0);
}


size_t TeradataStatementParser::Is_mandatoryContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIs_mandatory;
}

void TeradataStatementParser::Is_mandatoryContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIs_mandatory(this);
}

void TeradataStatementParser::Is_mandatoryContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIs_mandatory(this);
}

TeradataStatementParser::Is_mandatoryContext* TeradataStatementParser::is_mandatory() {
  Is_mandatoryContext *_localctx = _tracker.createInstance<Is_mandatoryContext>(_ctx, getState());
  enterRule(_localctx, 92, TeradataStatementParser::RuleIs_mandatory);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(572);
    match(TeradataStatementParser::KW_NOT);
    setState(573);
    match(TeradataStatementParser::KW_NULL);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Uppercase_attrContext ------------------------------------------------------------------

TeradataStatementParser::Uppercase_attrContext::Uppercase_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Uppercase_attrContext::KW_UC() {
  return getToken(TeradataStatementParser::KW_UC, 0);
}

tree::TerminalNode* TeradataStatementParser::Uppercase_attrContext::KW_UPPERCASE() {
  return getToken(TeradataStatementParser::KW_UPPERCASE, 0);
}


size_t TeradataStatementParser::Uppercase_attrContext::getRuleIndex() const {
  return TeradataStatementParser::RuleUppercase_attr;
}

void TeradataStatementParser::Uppercase_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterUppercase_attr(this);
}

void TeradataStatementParser::Uppercase_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitUppercase_attr(this);
}

TeradataStatementParser::Uppercase_attrContext* TeradataStatementParser::uppercase_attr() {
  Uppercase_attrContext *_localctx = _tracker.createInstance<Uppercase_attrContext>(_ctx, getState());
  enterRule(_localctx, 94, TeradataStatementParser::RuleUppercase_attr);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(575);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_UC

    || _la == TeradataStatementParser::KW_UPPERCASE)) {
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

TeradataStatementParser::Casespecific_attrContext::Casespecific_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Casespecific_attrContext::KW_CASESPECIFIC() {
  return getToken(TeradataStatementParser::KW_CASESPECIFIC, 0);
}

tree::TerminalNode* TeradataStatementParser::Casespecific_attrContext::KW_CS() {
  return getToken(TeradataStatementParser::KW_CS, 0);
}

tree::TerminalNode* TeradataStatementParser::Casespecific_attrContext::KW_NOT() {
  return getToken(TeradataStatementParser::KW_NOT, 0);
}


size_t TeradataStatementParser::Casespecific_attrContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCasespecific_attr;
}

void TeradataStatementParser::Casespecific_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCasespecific_attr(this);
}

void TeradataStatementParser::Casespecific_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCasespecific_attr(this);
}

TeradataStatementParser::Casespecific_attrContext* TeradataStatementParser::casespecific_attr() {
  Casespecific_attrContext *_localctx = _tracker.createInstance<Casespecific_attrContext>(_ctx, getState());
  enterRule(_localctx, 96, TeradataStatementParser::RuleCasespecific_attr);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(578);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_NOT) {
      setState(577);
      match(TeradataStatementParser::KW_NOT);
    }
    setState(580);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_CASESPECIFIC

    || _la == TeradataStatementParser::KW_CS)) {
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

TeradataStatementParser::Default_attrContext::Default_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Default_attrContext::KW_DEFAULT() {
  return getToken(TeradataStatementParser::KW_DEFAULT, 0);
}

tree::TerminalNode* TeradataStatementParser::Default_attrContext::KW_NULL() {
  return getToken(TeradataStatementParser::KW_NULL, 0);
}

TeradataStatementParser::Literal_dateContext* TeradataStatementParser::Default_attrContext::literal_date() {
  return getRuleContext<TeradataStatementParser::Literal_dateContext>(0);
}

TeradataStatementParser::Literal_timestampContext* TeradataStatementParser::Default_attrContext::literal_timestamp() {
  return getRuleContext<TeradataStatementParser::Literal_timestampContext>(0);
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Default_attrContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Default_attrContext::FLOAT() {
  return getToken(TeradataStatementParser::FLOAT, 0);
}

tree::TerminalNode* TeradataStatementParser::Default_attrContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Default_attrContext::INT() {
  return getToken(TeradataStatementParser::INT, 0);
}


size_t TeradataStatementParser::Default_attrContext::getRuleIndex() const {
  return TeradataStatementParser::RuleDefault_attr;
}

void TeradataStatementParser::Default_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDefault_attr(this);
}

void TeradataStatementParser::Default_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDefault_attr(this);
}

TeradataStatementParser::Default_attrContext* TeradataStatementParser::default_attr() {
  Default_attrContext *_localctx = _tracker.createInstance<Default_attrContext>(_ctx, getState());
  enterRule(_localctx, 98, TeradataStatementParser::RuleDefault_attr);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(582);
    match(TeradataStatementParser::KW_DEFAULT);
    setState(590);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_NULL: {
        setState(583);
        match(TeradataStatementParser::KW_NULL);
        break;
      }

      case TeradataStatementParser::KW_DATE: {
        setState(584);
        literal_date();
        break;
      }

      case TeradataStatementParser::KW_TIMESTAMP: {
        setState(585);
        literal_timestamp();
        break;
      }

      case TeradataStatementParser::T__5:
      case TeradataStatementParser::LEX_STRING: {
        setState(586);
        string_val();
        break;
      }

      case TeradataStatementParser::FLOAT: {
        setState(587);
        match(TeradataStatementParser::FLOAT);
        break;
      }

      case TeradataStatementParser::UNSIGNED_INT: {
        setState(588);
        match(TeradataStatementParser::UNSIGNED_INT);
        break;
      }

      case TeradataStatementParser::INT: {
        setState(589);
        match(TeradataStatementParser::INT);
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

TeradataStatementParser::Compression_attrContext::Compression_attrContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Compression_attrContext::KW_NO() {
  return getToken(TeradataStatementParser::KW_NO, 0);
}

tree::TerminalNode* TeradataStatementParser::Compression_attrContext::KW_COMPRESS() {
  return getToken(TeradataStatementParser::KW_COMPRESS, 0);
}

TeradataStatementParser::Compression_valContext* TeradataStatementParser::Compression_attrContext::compression_val() {
  return getRuleContext<TeradataStatementParser::Compression_valContext>(0);
}


size_t TeradataStatementParser::Compression_attrContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCompression_attr;
}

void TeradataStatementParser::Compression_attrContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCompression_attr(this);
}

void TeradataStatementParser::Compression_attrContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCompression_attr(this);
}

TeradataStatementParser::Compression_attrContext* TeradataStatementParser::compression_attr() {
  Compression_attrContext *_localctx = _tracker.createInstance<Compression_attrContext>(_ctx, getState());
  enterRule(_localctx, 100, TeradataStatementParser::RuleCompression_attr);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(598);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_NO: {
        enterOuterAlt(_localctx, 1);
        setState(592);
        match(TeradataStatementParser::KW_NO);
        setState(593);
        match(TeradataStatementParser::KW_COMPRESS);
        break;
      }

      case TeradataStatementParser::KW_COMPRESS: {
        enterOuterAlt(_localctx, 2);
        setState(594);
        match(TeradataStatementParser::KW_COMPRESS);
        setState(596);
        _errHandler->sync(this);

        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 61, _ctx)) {
        case 1: {
          setState(595);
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

TeradataStatementParser::Compression_valContext::Compression_valContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Balanced_bracketsContext* TeradataStatementParser::Compression_valContext::balanced_brackets() {
  return getRuleContext<TeradataStatementParser::Balanced_bracketsContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Compression_valContext::KW_NULL() {
  return getToken(TeradataStatementParser::KW_NULL, 0);
}

TeradataStatementParser::Literal_dateContext* TeradataStatementParser::Compression_valContext::literal_date() {
  return getRuleContext<TeradataStatementParser::Literal_dateContext>(0);
}

TeradataStatementParser::Literal_timestampContext* TeradataStatementParser::Compression_valContext::literal_timestamp() {
  return getRuleContext<TeradataStatementParser::Literal_timestampContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Compression_valContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Compression_valContext::INT() {
  return getToken(TeradataStatementParser::INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Compression_valContext::FLOAT() {
  return getToken(TeradataStatementParser::FLOAT, 0);
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Compression_valContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}


size_t TeradataStatementParser::Compression_valContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCompression_val;
}

void TeradataStatementParser::Compression_valContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCompression_val(this);
}

void TeradataStatementParser::Compression_valContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCompression_val(this);
}

TeradataStatementParser::Compression_valContext* TeradataStatementParser::compression_val() {
  Compression_valContext *_localctx = _tracker.createInstance<Compression_valContext>(_ctx, getState());
  enterRule(_localctx, 102, TeradataStatementParser::RuleCompression_val);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(608);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::T__3: {
        enterOuterAlt(_localctx, 1);
        setState(600);
        balanced_brackets();
        break;
      }

      case TeradataStatementParser::KW_NULL: {
        enterOuterAlt(_localctx, 2);
        setState(601);
        match(TeradataStatementParser::KW_NULL);
        break;
      }

      case TeradataStatementParser::KW_DATE: {
        enterOuterAlt(_localctx, 3);
        setState(602);
        literal_date();
        break;
      }

      case TeradataStatementParser::KW_TIMESTAMP: {
        enterOuterAlt(_localctx, 4);
        setState(603);
        literal_timestamp();
        break;
      }

      case TeradataStatementParser::UNSIGNED_INT: {
        enterOuterAlt(_localctx, 5);
        setState(604);
        match(TeradataStatementParser::UNSIGNED_INT);
        break;
      }

      case TeradataStatementParser::INT: {
        enterOuterAlt(_localctx, 6);
        setState(605);
        match(TeradataStatementParser::INT);
        break;
      }

      case TeradataStatementParser::FLOAT: {
        enterOuterAlt(_localctx, 7);
        setState(606);
        match(TeradataStatementParser::FLOAT);
        break;
      }

      case TeradataStatementParser::T__5:
      case TeradataStatementParser::LEX_STRING: {
        enterOuterAlt(_localctx, 8);
        setState(607);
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

TeradataStatementParser::Literal_dateContext::Literal_dateContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Literal_dateContext::KW_DATE() {
  return getToken(TeradataStatementParser::KW_DATE, 0);
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Literal_dateContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}


size_t TeradataStatementParser::Literal_dateContext::getRuleIndex() const {
  return TeradataStatementParser::RuleLiteral_date;
}

void TeradataStatementParser::Literal_dateContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLiteral_date(this);
}

void TeradataStatementParser::Literal_dateContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLiteral_date(this);
}

TeradataStatementParser::Literal_dateContext* TeradataStatementParser::literal_date() {
  Literal_dateContext *_localctx = _tracker.createInstance<Literal_dateContext>(_ctx, getState());
  enterRule(_localctx, 104, TeradataStatementParser::RuleLiteral_date);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(610);
    match(TeradataStatementParser::KW_DATE);
    setState(611);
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

TeradataStatementParser::Literal_timestampContext::Literal_timestampContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Literal_timestampContext::KW_TIMESTAMP() {
  return getToken(TeradataStatementParser::KW_TIMESTAMP, 0);
}

TeradataStatementParser::String_valContext* TeradataStatementParser::Literal_timestampContext::string_val() {
  return getRuleContext<TeradataStatementParser::String_valContext>(0);
}


size_t TeradataStatementParser::Literal_timestampContext::getRuleIndex() const {
  return TeradataStatementParser::RuleLiteral_timestamp;
}

void TeradataStatementParser::Literal_timestampContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLiteral_timestamp(this);
}

void TeradataStatementParser::Literal_timestampContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLiteral_timestamp(this);
}

TeradataStatementParser::Literal_timestampContext* TeradataStatementParser::literal_timestamp() {
  Literal_timestampContext *_localctx = _tracker.createInstance<Literal_timestampContext>(_ctx, getState());
  enterRule(_localctx, 106, TeradataStatementParser::RuleLiteral_timestamp);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(613);
    match(TeradataStatementParser::KW_TIMESTAMP);
    setState(614);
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

TeradataStatementParser::Raw_scale_and_precisionContext::Raw_scale_and_precisionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::ScaleContext* TeradataStatementParser::Raw_scale_and_precisionContext::scale() {
  return getRuleContext<TeradataStatementParser::ScaleContext>(0);
}

TeradataStatementParser::PrecisionContext* TeradataStatementParser::Raw_scale_and_precisionContext::precision() {
  return getRuleContext<TeradataStatementParser::PrecisionContext>(0);
}


size_t TeradataStatementParser::Raw_scale_and_precisionContext::getRuleIndex() const {
  return TeradataStatementParser::RuleRaw_scale_and_precision;
}

void TeradataStatementParser::Raw_scale_and_precisionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterRaw_scale_and_precision(this);
}

void TeradataStatementParser::Raw_scale_and_precisionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitRaw_scale_and_precision(this);
}

TeradataStatementParser::Raw_scale_and_precisionContext* TeradataStatementParser::raw_scale_and_precision() {
  Raw_scale_and_precisionContext *_localctx = _tracker.createInstance<Raw_scale_and_precisionContext>(_ctx, getState());
  enterRule(_localctx, 108, TeradataStatementParser::RuleRaw_scale_and_precision);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(616);
    match(TeradataStatementParser::T__3);
    setState(622);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 64, _ctx)) {
    case 1: {
      setState(617);
      scale();
      setState(618);
      match(TeradataStatementParser::T__2);
      setState(619);
      precision();
      break;
    }

    case 2: {
      setState(621);
      scale();
      break;
    }

    }
    setState(624);
    match(TeradataStatementParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Raw_scaleContext ------------------------------------------------------------------

TeradataStatementParser::Raw_scaleContext::Raw_scaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::ScaleContext* TeradataStatementParser::Raw_scaleContext::scale() {
  return getRuleContext<TeradataStatementParser::ScaleContext>(0);
}


size_t TeradataStatementParser::Raw_scaleContext::getRuleIndex() const {
  return TeradataStatementParser::RuleRaw_scale;
}

void TeradataStatementParser::Raw_scaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterRaw_scale(this);
}

void TeradataStatementParser::Raw_scaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitRaw_scale(this);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::raw_scale() {
  Raw_scaleContext *_localctx = _tracker.createInstance<Raw_scaleContext>(_ctx, getState());
  enterRule(_localctx, 110, TeradataStatementParser::RuleRaw_scale);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(626);
    match(TeradataStatementParser::T__3);
    setState(627);
    scale();
    setState(628);
    match(TeradataStatementParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ScaleContext ------------------------------------------------------------------

TeradataStatementParser::ScaleContext::ScaleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::ScaleContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}


size_t TeradataStatementParser::ScaleContext::getRuleIndex() const {
  return TeradataStatementParser::RuleScale;
}

void TeradataStatementParser::ScaleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterScale(this);
}

void TeradataStatementParser::ScaleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitScale(this);
}

TeradataStatementParser::ScaleContext* TeradataStatementParser::scale() {
  ScaleContext *_localctx = _tracker.createInstance<ScaleContext>(_ctx, getState());
  enterRule(_localctx, 112, TeradataStatementParser::RuleScale);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(630);
    match(TeradataStatementParser::UNSIGNED_INT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- PrecisionContext ------------------------------------------------------------------

TeradataStatementParser::PrecisionContext::PrecisionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::PrecisionContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}


size_t TeradataStatementParser::PrecisionContext::getRuleIndex() const {
  return TeradataStatementParser::RulePrecision;
}

void TeradataStatementParser::PrecisionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPrecision(this);
}

void TeradataStatementParser::PrecisionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPrecision(this);
}

TeradataStatementParser::PrecisionContext* TeradataStatementParser::precision() {
  PrecisionContext *_localctx = _tracker.createInstance<PrecisionContext>(_ctx, getState());
  enterRule(_localctx, 114, TeradataStatementParser::RulePrecision);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(632);
    match(TeradataStatementParser::UNSIGNED_INT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Data_typeContext ------------------------------------------------------------------

TeradataStatementParser::Data_typeContext::Data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Data_type_simpleContext* TeradataStatementParser::Data_typeContext::data_type_simple() {
  return getRuleContext<TeradataStatementParser::Data_type_simpleContext>(0);
}

TeradataStatementParser::Character_data_typeContext* TeradataStatementParser::Data_typeContext::character_data_type() {
  return getRuleContext<TeradataStatementParser::Character_data_typeContext>(0);
}

TeradataStatementParser::Clob_data_typeContext* TeradataStatementParser::Data_typeContext::clob_data_type() {
  return getRuleContext<TeradataStatementParser::Clob_data_typeContext>(0);
}

TeradataStatementParser::Json_data_typeContext* TeradataStatementParser::Data_typeContext::json_data_type() {
  return getRuleContext<TeradataStatementParser::Json_data_typeContext>(0);
}


size_t TeradataStatementParser::Data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleData_type;
}

void TeradataStatementParser::Data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterData_type(this);
}

void TeradataStatementParser::Data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitData_type(this);
}

TeradataStatementParser::Data_typeContext* TeradataStatementParser::data_type() {
  Data_typeContext *_localctx = _tracker.createInstance<Data_typeContext>(_ctx, getState());
  enterRule(_localctx, 116, TeradataStatementParser::RuleData_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(638);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 65, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(634);
      data_type_simple();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(635);
      character_data_type();
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(636);
      clob_data_type();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(637);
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

TeradataStatementParser::Json_data_typeContext::Json_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Json_data_typeContext::KW_JSON() {
  return getToken(TeradataStatementParser::KW_JSON, 0);
}

tree::TerminalNode* TeradataStatementParser::Json_data_typeContext::KW_SYSUDTLIB() {
  return getToken(TeradataStatementParser::KW_SYSUDTLIB, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Json_data_typeContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}

TeradataStatementParser::Inline_lengthContext* TeradataStatementParser::Json_data_typeContext::inline_length() {
  return getRuleContext<TeradataStatementParser::Inline_lengthContext>(0);
}


size_t TeradataStatementParser::Json_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleJson_data_type;
}

void TeradataStatementParser::Json_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterJson_data_type(this);
}

void TeradataStatementParser::Json_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitJson_data_type(this);
}

TeradataStatementParser::Json_data_typeContext* TeradataStatementParser::json_data_type() {
  Json_data_typeContext *_localctx = _tracker.createInstance<Json_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 118, TeradataStatementParser::RuleJson_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(642);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_SYSUDTLIB) {
      setState(640);
      match(TeradataStatementParser::KW_SYSUDTLIB);
      setState(641);
      match(TeradataStatementParser::T__1);
    }
    setState(644);
    match(TeradataStatementParser::KW_JSON);
    setState(646);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__3) {
      setState(645);
      raw_scale();
    }
    setState(649);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_INLINE) {
      setState(648);
      inline_length();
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

TeradataStatementParser::Inline_lengthContext::Inline_lengthContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Inline_lengthContext::KW_INLINE() {
  return getToken(TeradataStatementParser::KW_INLINE, 0);
}

tree::TerminalNode* TeradataStatementParser::Inline_lengthContext::KW_LENGTH() {
  return getToken(TeradataStatementParser::KW_LENGTH, 0);
}

tree::TerminalNode* TeradataStatementParser::Inline_lengthContext::UNSIGNED_INT() {
  return getToken(TeradataStatementParser::UNSIGNED_INT, 0);
}


size_t TeradataStatementParser::Inline_lengthContext::getRuleIndex() const {
  return TeradataStatementParser::RuleInline_length;
}

void TeradataStatementParser::Inline_lengthContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterInline_length(this);
}

void TeradataStatementParser::Inline_lengthContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitInline_length(this);
}

TeradataStatementParser::Inline_lengthContext* TeradataStatementParser::inline_length() {
  Inline_lengthContext *_localctx = _tracker.createInstance<Inline_lengthContext>(_ctx, getState());
  enterRule(_localctx, 120, TeradataStatementParser::RuleInline_length);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(651);
    match(TeradataStatementParser::KW_INLINE);
    setState(652);
    match(TeradataStatementParser::KW_LENGTH);
    setState(653);
    match(TeradataStatementParser::UNSIGNED_INT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Data_type_simpleContext ------------------------------------------------------------------

TeradataStatementParser::Data_type_simpleContext::Data_type_simpleContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Numeric_data_typeContext* TeradataStatementParser::Data_type_simpleContext::numeric_data_type() {
  return getRuleContext<TeradataStatementParser::Numeric_data_typeContext>(0);
}

TeradataStatementParser::Blob_data_typeContext* TeradataStatementParser::Data_type_simpleContext::blob_data_type() {
  return getRuleContext<TeradataStatementParser::Blob_data_typeContext>(0);
}

TeradataStatementParser::Byte_data_typeContext* TeradataStatementParser::Data_type_simpleContext::byte_data_type() {
  return getRuleContext<TeradataStatementParser::Byte_data_typeContext>(0);
}

TeradataStatementParser::Date_data_typeContext* TeradataStatementParser::Data_type_simpleContext::date_data_type() {
  return getRuleContext<TeradataStatementParser::Date_data_typeContext>(0);
}

TeradataStatementParser::Timestamp_data_typeContext* TeradataStatementParser::Data_type_simpleContext::timestamp_data_type() {
  return getRuleContext<TeradataStatementParser::Timestamp_data_typeContext>(0);
}

TeradataStatementParser::Time_data_typeContext* TeradataStatementParser::Data_type_simpleContext::time_data_type() {
  return getRuleContext<TeradataStatementParser::Time_data_typeContext>(0);
}

TeradataStatementParser::Interval_data_typeContext* TeradataStatementParser::Data_type_simpleContext::interval_data_type() {
  return getRuleContext<TeradataStatementParser::Interval_data_typeContext>(0);
}

TeradataStatementParser::Period_data_typeContext* TeradataStatementParser::Data_type_simpleContext::period_data_type() {
  return getRuleContext<TeradataStatementParser::Period_data_typeContext>(0);
}


size_t TeradataStatementParser::Data_type_simpleContext::getRuleIndex() const {
  return TeradataStatementParser::RuleData_type_simple;
}

void TeradataStatementParser::Data_type_simpleContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterData_type_simple(this);
}

void TeradataStatementParser::Data_type_simpleContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitData_type_simple(this);
}

TeradataStatementParser::Data_type_simpleContext* TeradataStatementParser::data_type_simple() {
  Data_type_simpleContext *_localctx = _tracker.createInstance<Data_type_simpleContext>(_ctx, getState());
  enterRule(_localctx, 122, TeradataStatementParser::RuleData_type_simple);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(663);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_BIGINT:
      case TeradataStatementParser::KW_BYTEINT:
      case TeradataStatementParser::KW_DEC:
      case TeradataStatementParser::KW_DECIMAL:
      case TeradataStatementParser::KW_DOUBLE:
      case TeradataStatementParser::KW_FLOAT:
      case TeradataStatementParser::KW_INT:
      case TeradataStatementParser::KW_INTEGER:
      case TeradataStatementParser::KW_NUMBER:
      case TeradataStatementParser::KW_NUMERIC:
      case TeradataStatementParser::KW_REAL:
      case TeradataStatementParser::KW_SMALLINT: {
        enterOuterAlt(_localctx, 1);
        setState(655);
        numeric_data_type();
        break;
      }

      case TeradataStatementParser::KW_BINARY:
      case TeradataStatementParser::KW_BLOB: {
        enterOuterAlt(_localctx, 2);
        setState(656);
        blob_data_type();
        break;
      }

      case TeradataStatementParser::KW_BYTE:
      case TeradataStatementParser::KW_VARBYTE: {
        enterOuterAlt(_localctx, 3);
        setState(657);
        byte_data_type();
        break;
      }

      case TeradataStatementParser::KW_DATE: {
        enterOuterAlt(_localctx, 4);
        setState(658);
        date_data_type();
        break;
      }

      case TeradataStatementParser::KW_TIMESTAMP: {
        enterOuterAlt(_localctx, 5);
        setState(659);
        timestamp_data_type();
        break;
      }

      case TeradataStatementParser::KW_TIME: {
        enterOuterAlt(_localctx, 6);
        setState(660);
        time_data_type();
        break;
      }

      case TeradataStatementParser::KW_INTERVAL: {
        enterOuterAlt(_localctx, 7);
        setState(661);
        interval_data_type();
        break;
      }

      case TeradataStatementParser::KW_PERIOD: {
        enterOuterAlt(_localctx, 8);
        setState(662);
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

TeradataStatementParser::Numeric_data_typeContext::Numeric_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_BYTEINT() {
  return getToken(TeradataStatementParser::KW_BYTEINT, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_SMALLINT() {
  return getToken(TeradataStatementParser::KW_SMALLINT, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_INT() {
  return getToken(TeradataStatementParser::KW_INT, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_INTEGER() {
  return getToken(TeradataStatementParser::KW_INTEGER, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_BIGINT() {
  return getToken(TeradataStatementParser::KW_BIGINT, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_DEC() {
  return getToken(TeradataStatementParser::KW_DEC, 0);
}

TeradataStatementParser::Raw_scale_and_precisionContext* TeradataStatementParser::Numeric_data_typeContext::raw_scale_and_precision() {
  return getRuleContext<TeradataStatementParser::Raw_scale_and_precisionContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_DECIMAL() {
  return getToken(TeradataStatementParser::KW_DECIMAL, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_NUMERIC() {
  return getToken(TeradataStatementParser::KW_NUMERIC, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_NUMBER() {
  return getToken(TeradataStatementParser::KW_NUMBER, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_FLOAT() {
  return getToken(TeradataStatementParser::KW_FLOAT, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_DOUBLE() {
  return getToken(TeradataStatementParser::KW_DOUBLE, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_PRECISION() {
  return getToken(TeradataStatementParser::KW_PRECISION, 0);
}

tree::TerminalNode* TeradataStatementParser::Numeric_data_typeContext::KW_REAL() {
  return getToken(TeradataStatementParser::KW_REAL, 0);
}


size_t TeradataStatementParser::Numeric_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleNumeric_data_type;
}

void TeradataStatementParser::Numeric_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNumeric_data_type(this);
}

void TeradataStatementParser::Numeric_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNumeric_data_type(this);
}

TeradataStatementParser::Numeric_data_typeContext* TeradataStatementParser::numeric_data_type() {
  Numeric_data_typeContext *_localctx = _tracker.createInstance<Numeric_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 124, TeradataStatementParser::RuleNumeric_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(683);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 70, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(665);
      match(TeradataStatementParser::KW_BYTEINT);
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(666);
      match(TeradataStatementParser::KW_SMALLINT);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(667);
      match(TeradataStatementParser::KW_INT);
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(668);
      match(TeradataStatementParser::KW_INTEGER);
      break;
    }

    case 5: {
      enterOuterAlt(_localctx, 5);
      setState(669);
      match(TeradataStatementParser::KW_BIGINT);
      break;
    }

    case 6: {
      enterOuterAlt(_localctx, 6);
      setState(670);
      match(TeradataStatementParser::KW_DEC);
      setState(671);
      raw_scale_and_precision();
      break;
    }

    case 7: {
      enterOuterAlt(_localctx, 7);
      setState(672);
      match(TeradataStatementParser::KW_DECIMAL);
      setState(673);
      raw_scale_and_precision();
      break;
    }

    case 8: {
      enterOuterAlt(_localctx, 8);
      setState(674);
      match(TeradataStatementParser::KW_NUMERIC);
      setState(675);
      raw_scale_and_precision();
      break;
    }

    case 9: {
      enterOuterAlt(_localctx, 9);
      setState(676);
      match(TeradataStatementParser::KW_NUMBER);
      setState(677);
      raw_scale_and_precision();
      break;
    }

    case 10: {
      enterOuterAlt(_localctx, 10);
      setState(678);
      match(TeradataStatementParser::KW_NUMBER);
      break;
    }

    case 11: {
      enterOuterAlt(_localctx, 11);
      setState(679);
      match(TeradataStatementParser::KW_FLOAT);
      break;
    }

    case 12: {
      enterOuterAlt(_localctx, 12);
      setState(680);
      match(TeradataStatementParser::KW_DOUBLE);
      setState(681);
      match(TeradataStatementParser::KW_PRECISION);
      break;
    }

    case 13: {
      enterOuterAlt(_localctx, 13);
      setState(682);
      match(TeradataStatementParser::KW_REAL);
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

TeradataStatementParser::Character_data_typeContext::Character_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Character_data_type_baseContext* TeradataStatementParser::Character_data_typeContext::character_data_type_base() {
  return getRuleContext<TeradataStatementParser::Character_data_type_baseContext>(0);
}


size_t TeradataStatementParser::Character_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCharacter_data_type;
}

void TeradataStatementParser::Character_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCharacter_data_type(this);
}

void TeradataStatementParser::Character_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCharacter_data_type(this);
}

TeradataStatementParser::Character_data_typeContext* TeradataStatementParser::character_data_type() {
  Character_data_typeContext *_localctx = _tracker.createInstance<Character_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 126, TeradataStatementParser::RuleCharacter_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(685);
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

TeradataStatementParser::Character_data_type_baseContext::Character_data_type_baseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Character_data_type_baseContext::KW_VARYING() {
  return getToken(TeradataStatementParser::KW_VARYING, 0);
}

tree::TerminalNode* TeradataStatementParser::Character_data_type_baseContext::KW_CHAR() {
  return getToken(TeradataStatementParser::KW_CHAR, 0);
}

tree::TerminalNode* TeradataStatementParser::Character_data_type_baseContext::KW_CHARACTER() {
  return getToken(TeradataStatementParser::KW_CHARACTER, 0);
}

tree::TerminalNode* TeradataStatementParser::Character_data_type_baseContext::KW_VARCHAR() {
  return getToken(TeradataStatementParser::KW_VARCHAR, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Character_data_type_baseContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Character_data_type_baseContext::KW_LONG() {
  return getToken(TeradataStatementParser::KW_LONG, 0);
}

tree::TerminalNode* TeradataStatementParser::Character_data_type_baseContext::KW_VARGRAPHIC() {
  return getToken(TeradataStatementParser::KW_VARGRAPHIC, 0);
}


size_t TeradataStatementParser::Character_data_type_baseContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCharacter_data_type_base;
}

void TeradataStatementParser::Character_data_type_baseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCharacter_data_type_base(this);
}

void TeradataStatementParser::Character_data_type_baseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCharacter_data_type_base(this);
}

TeradataStatementParser::Character_data_type_baseContext* TeradataStatementParser::character_data_type_base() {
  Character_data_type_baseContext *_localctx = _tracker.createInstance<Character_data_type_baseContext>(_ctx, getState());
  enterRule(_localctx, 128, TeradataStatementParser::RuleCharacter_data_type_base);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(703);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 73, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(692);
      _errHandler->sync(this);
      switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 71, _ctx)) {
      case 1: {
        setState(687);
        _la = _input->LA(1);
        if (!(_la == TeradataStatementParser::KW_CHAR

        || _la == TeradataStatementParser::KW_CHARACTER)) {
        _errHandler->recoverInline(this);
        }
        else {
          _errHandler->reportMatch(this);
          consume();
        }
        setState(688);
        match(TeradataStatementParser::KW_VARYING);
        break;
      }

      case 2: {
        setState(689);
        match(TeradataStatementParser::KW_CHAR);
        break;
      }

      case 3: {
        setState(690);
        match(TeradataStatementParser::KW_CHARACTER);
        break;
      }

      case 4: {
        setState(691);
        match(TeradataStatementParser::KW_VARCHAR);
        break;
      }

      }
      setState(695);
      _errHandler->sync(this);

      _la = _input->LA(1);
      if (_la == TeradataStatementParser::T__3) {
        setState(694);
        raw_scale();
      }
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(697);
      match(TeradataStatementParser::KW_LONG);
      setState(698);
      match(TeradataStatementParser::KW_VARCHAR);
      break;
    }

    case 3: {
      enterOuterAlt(_localctx, 3);
      setState(699);
      match(TeradataStatementParser::KW_VARGRAPHIC);
      setState(700);
      raw_scale();
      break;
    }

    case 4: {
      enterOuterAlt(_localctx, 4);
      setState(701);
      match(TeradataStatementParser::KW_LONG);
      setState(702);
      match(TeradataStatementParser::KW_VARGRAPHIC);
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

TeradataStatementParser::Character_charsetContext::Character_charsetContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Character_charsetContext::KW_SET() {
  return getToken(TeradataStatementParser::KW_SET, 0);
}

TeradataStatementParser::Server_character_setContext* TeradataStatementParser::Character_charsetContext::server_character_set() {
  return getRuleContext<TeradataStatementParser::Server_character_setContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Character_charsetContext::KW_CHAR() {
  return getToken(TeradataStatementParser::KW_CHAR, 0);
}

tree::TerminalNode* TeradataStatementParser::Character_charsetContext::KW_CHARACTER() {
  return getToken(TeradataStatementParser::KW_CHARACTER, 0);
}


size_t TeradataStatementParser::Character_charsetContext::getRuleIndex() const {
  return TeradataStatementParser::RuleCharacter_charset;
}

void TeradataStatementParser::Character_charsetContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCharacter_charset(this);
}

void TeradataStatementParser::Character_charsetContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCharacter_charset(this);
}

TeradataStatementParser::Character_charsetContext* TeradataStatementParser::character_charset() {
  Character_charsetContext *_localctx = _tracker.createInstance<Character_charsetContext>(_ctx, getState());
  enterRule(_localctx, 130, TeradataStatementParser::RuleCharacter_charset);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(705);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_CHAR

    || _la == TeradataStatementParser::KW_CHARACTER)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(706);
    match(TeradataStatementParser::KW_SET);
    setState(707);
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

TeradataStatementParser::Server_character_setContext::Server_character_setContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Server_character_setContext::KW_GRAPHIC() {
  return getToken(TeradataStatementParser::KW_GRAPHIC, 0);
}

tree::TerminalNode* TeradataStatementParser::Server_character_setContext::KW_KANJISJIS() {
  return getToken(TeradataStatementParser::KW_KANJISJIS, 0);
}

tree::TerminalNode* TeradataStatementParser::Server_character_setContext::KW_LATIN() {
  return getToken(TeradataStatementParser::KW_LATIN, 0);
}

tree::TerminalNode* TeradataStatementParser::Server_character_setContext::KW_UNICODE() {
  return getToken(TeradataStatementParser::KW_UNICODE, 0);
}


size_t TeradataStatementParser::Server_character_setContext::getRuleIndex() const {
  return TeradataStatementParser::RuleServer_character_set;
}

void TeradataStatementParser::Server_character_setContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterServer_character_set(this);
}

void TeradataStatementParser::Server_character_setContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitServer_character_set(this);
}

TeradataStatementParser::Server_character_setContext* TeradataStatementParser::server_character_set() {
  Server_character_setContext *_localctx = _tracker.createInstance<Server_character_setContext>(_ctx, getState());
  enterRule(_localctx, 132, TeradataStatementParser::RuleServer_character_set);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(709);
    _la = _input->LA(1);
    if (!(((((_la - 59) & ~ 0x3fULL) == 0) &&
      ((1ULL << (_la - 59)) & ((1ULL << (TeradataStatementParser::KW_GRAPHIC - 59))
      | (1ULL << (TeradataStatementParser::KW_KANJISJIS - 59))
      | (1ULL << (TeradataStatementParser::KW_LATIN - 59)))) != 0) || _la == TeradataStatementParser::KW_UNICODE)) {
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

TeradataStatementParser::Clob_data_typeContext::Clob_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Clob_data_type_baseContext* TeradataStatementParser::Clob_data_typeContext::clob_data_type_base() {
  return getRuleContext<TeradataStatementParser::Clob_data_type_baseContext>(0);
}

TeradataStatementParser::Character_charsetContext* TeradataStatementParser::Clob_data_typeContext::character_charset() {
  return getRuleContext<TeradataStatementParser::Character_charsetContext>(0);
}


size_t TeradataStatementParser::Clob_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleClob_data_type;
}

void TeradataStatementParser::Clob_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterClob_data_type(this);
}

void TeradataStatementParser::Clob_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitClob_data_type(this);
}

TeradataStatementParser::Clob_data_typeContext* TeradataStatementParser::clob_data_type() {
  Clob_data_typeContext *_localctx = _tracker.createInstance<Clob_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 134, TeradataStatementParser::RuleClob_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(711);
    clob_data_type_base();
    setState(713);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 74, _ctx)) {
    case 1: {
      setState(712);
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

TeradataStatementParser::Clob_data_type_baseContext::Clob_data_type_baseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Clob_data_type_baseContext::KW_CHARACTER() {
  return getToken(TeradataStatementParser::KW_CHARACTER, 0);
}

tree::TerminalNode* TeradataStatementParser::Clob_data_type_baseContext::KW_LARGE() {
  return getToken(TeradataStatementParser::KW_LARGE, 0);
}

tree::TerminalNode* TeradataStatementParser::Clob_data_type_baseContext::KW_OBJECT() {
  return getToken(TeradataStatementParser::KW_OBJECT, 0);
}

tree::TerminalNode* TeradataStatementParser::Clob_data_type_baseContext::KW_CLOB() {
  return getToken(TeradataStatementParser::KW_CLOB, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Clob_data_type_baseContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}


size_t TeradataStatementParser::Clob_data_type_baseContext::getRuleIndex() const {
  return TeradataStatementParser::RuleClob_data_type_base;
}

void TeradataStatementParser::Clob_data_type_baseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterClob_data_type_base(this);
}

void TeradataStatementParser::Clob_data_type_baseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitClob_data_type_base(this);
}

TeradataStatementParser::Clob_data_type_baseContext* TeradataStatementParser::clob_data_type_base() {
  Clob_data_type_baseContext *_localctx = _tracker.createInstance<Clob_data_type_baseContext>(_ctx, getState());
  enterRule(_localctx, 136, TeradataStatementParser::RuleClob_data_type_base);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(719);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_CHARACTER: {
        setState(715);
        match(TeradataStatementParser::KW_CHARACTER);
        setState(716);
        match(TeradataStatementParser::KW_LARGE);
        setState(717);
        match(TeradataStatementParser::KW_OBJECT);
        break;
      }

      case TeradataStatementParser::KW_CLOB: {
        setState(718);
        match(TeradataStatementParser::KW_CLOB);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(722);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__3) {
      setState(721);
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

TeradataStatementParser::Blob_data_typeContext::Blob_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Blob_data_typeContext::KW_BINARY() {
  return getToken(TeradataStatementParser::KW_BINARY, 0);
}

tree::TerminalNode* TeradataStatementParser::Blob_data_typeContext::KW_LARGE() {
  return getToken(TeradataStatementParser::KW_LARGE, 0);
}

tree::TerminalNode* TeradataStatementParser::Blob_data_typeContext::KW_OBJECT() {
  return getToken(TeradataStatementParser::KW_OBJECT, 0);
}

tree::TerminalNode* TeradataStatementParser::Blob_data_typeContext::KW_BLOB() {
  return getToken(TeradataStatementParser::KW_BLOB, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Blob_data_typeContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}


size_t TeradataStatementParser::Blob_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleBlob_data_type;
}

void TeradataStatementParser::Blob_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterBlob_data_type(this);
}

void TeradataStatementParser::Blob_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitBlob_data_type(this);
}

TeradataStatementParser::Blob_data_typeContext* TeradataStatementParser::blob_data_type() {
  Blob_data_typeContext *_localctx = _tracker.createInstance<Blob_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 138, TeradataStatementParser::RuleBlob_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(728);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_BINARY: {
        setState(724);
        match(TeradataStatementParser::KW_BINARY);
        setState(725);
        match(TeradataStatementParser::KW_LARGE);
        setState(726);
        match(TeradataStatementParser::KW_OBJECT);
        break;
      }

      case TeradataStatementParser::KW_BLOB: {
        setState(727);
        match(TeradataStatementParser::KW_BLOB);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(731);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__3) {
      setState(730);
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

TeradataStatementParser::Byte_data_typeContext::Byte_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Byte_data_typeContext::KW_BYTE() {
  return getToken(TeradataStatementParser::KW_BYTE, 0);
}

tree::TerminalNode* TeradataStatementParser::Byte_data_typeContext::KW_VARBYTE() {
  return getToken(TeradataStatementParser::KW_VARBYTE, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Byte_data_typeContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}


size_t TeradataStatementParser::Byte_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleByte_data_type;
}

void TeradataStatementParser::Byte_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterByte_data_type(this);
}

void TeradataStatementParser::Byte_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitByte_data_type(this);
}

TeradataStatementParser::Byte_data_typeContext* TeradataStatementParser::byte_data_type() {
  Byte_data_typeContext *_localctx = _tracker.createInstance<Byte_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 140, TeradataStatementParser::RuleByte_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(733);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_BYTE || _la == TeradataStatementParser::KW_VARBYTE)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(735);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__3) {
      setState(734);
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

TeradataStatementParser::Date_data_typeContext::Date_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Date_data_typeContext::KW_DATE() {
  return getToken(TeradataStatementParser::KW_DATE, 0);
}


size_t TeradataStatementParser::Date_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleDate_data_type;
}

void TeradataStatementParser::Date_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDate_data_type(this);
}

void TeradataStatementParser::Date_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDate_data_type(this);
}

TeradataStatementParser::Date_data_typeContext* TeradataStatementParser::date_data_type() {
  Date_data_typeContext *_localctx = _tracker.createInstance<Date_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 142, TeradataStatementParser::RuleDate_data_type);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(737);
    match(TeradataStatementParser::KW_DATE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Timestamp_data_typeContext ------------------------------------------------------------------

TeradataStatementParser::Timestamp_data_typeContext::Timestamp_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Timestamp_data_typeContext::KW_TIMESTAMP() {
  return getToken(TeradataStatementParser::KW_TIMESTAMP, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Timestamp_data_typeContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Timestamp_data_typeContext::KW_WITH() {
  return getToken(TeradataStatementParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataStatementParser::Timestamp_data_typeContext::KW_TIME() {
  return getToken(TeradataStatementParser::KW_TIME, 0);
}

tree::TerminalNode* TeradataStatementParser::Timestamp_data_typeContext::KW_ZONE() {
  return getToken(TeradataStatementParser::KW_ZONE, 0);
}


size_t TeradataStatementParser::Timestamp_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTimestamp_data_type;
}

void TeradataStatementParser::Timestamp_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTimestamp_data_type(this);
}

void TeradataStatementParser::Timestamp_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTimestamp_data_type(this);
}

TeradataStatementParser::Timestamp_data_typeContext* TeradataStatementParser::timestamp_data_type() {
  Timestamp_data_typeContext *_localctx = _tracker.createInstance<Timestamp_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 144, TeradataStatementParser::RuleTimestamp_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(739);
    match(TeradataStatementParser::KW_TIMESTAMP);
    setState(741);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__3) {
      setState(740);
      raw_scale();
    }
    setState(746);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 81, _ctx)) {
    case 1: {
      setState(743);
      match(TeradataStatementParser::KW_WITH);
      setState(744);
      match(TeradataStatementParser::KW_TIME);
      setState(745);
      match(TeradataStatementParser::KW_ZONE);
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

TeradataStatementParser::Time_data_typeContext::Time_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<tree::TerminalNode *> TeradataStatementParser::Time_data_typeContext::KW_TIME() {
  return getTokens(TeradataStatementParser::KW_TIME);
}

tree::TerminalNode* TeradataStatementParser::Time_data_typeContext::KW_TIME(size_t i) {
  return getToken(TeradataStatementParser::KW_TIME, i);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Time_data_typeContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Time_data_typeContext::KW_WITH() {
  return getToken(TeradataStatementParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataStatementParser::Time_data_typeContext::KW_ZONE() {
  return getToken(TeradataStatementParser::KW_ZONE, 0);
}


size_t TeradataStatementParser::Time_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleTime_data_type;
}

void TeradataStatementParser::Time_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterTime_data_type(this);
}

void TeradataStatementParser::Time_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitTime_data_type(this);
}

TeradataStatementParser::Time_data_typeContext* TeradataStatementParser::time_data_type() {
  Time_data_typeContext *_localctx = _tracker.createInstance<Time_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 146, TeradataStatementParser::RuleTime_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(748);
    match(TeradataStatementParser::KW_TIME);
    setState(750);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::T__3) {
      setState(749);
      raw_scale();
    }
    setState(755);
    _errHandler->sync(this);

    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 83, _ctx)) {
    case 1: {
      setState(752);
      match(TeradataStatementParser::KW_WITH);
      setState(753);
      match(TeradataStatementParser::KW_TIME);
      setState(754);
      match(TeradataStatementParser::KW_ZONE);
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

TeradataStatementParser::Interval_data_typeContext::Interval_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_INTERVAL() {
  return getToken(TeradataStatementParser::KW_INTERVAL, 0);
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_YEAR() {
  return getToken(TeradataStatementParser::KW_YEAR, 0);
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_MONTH() {
  return getToken(TeradataStatementParser::KW_MONTH, 0);
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_DAY() {
  return getToken(TeradataStatementParser::KW_DAY, 0);
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_HOUR() {
  return getToken(TeradataStatementParser::KW_HOUR, 0);
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_MINUTE() {
  return getToken(TeradataStatementParser::KW_MINUTE, 0);
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_SECOND() {
  return getToken(TeradataStatementParser::KW_SECOND, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Interval_data_typeContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Interval_data_typeContext::KW_TO() {
  return getToken(TeradataStatementParser::KW_TO, 0);
}

TeradataStatementParser::Raw_scale_and_precisionContext* TeradataStatementParser::Interval_data_typeContext::raw_scale_and_precision() {
  return getRuleContext<TeradataStatementParser::Raw_scale_and_precisionContext>(0);
}


size_t TeradataStatementParser::Interval_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RuleInterval_data_type;
}

void TeradataStatementParser::Interval_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterInterval_data_type(this);
}

void TeradataStatementParser::Interval_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitInterval_data_type(this);
}

TeradataStatementParser::Interval_data_typeContext* TeradataStatementParser::interval_data_type() {
  Interval_data_typeContext *_localctx = _tracker.createInstance<Interval_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 148, TeradataStatementParser::RuleInterval_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(757);
    match(TeradataStatementParser::KW_INTERVAL);
    setState(798);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_YEAR: {
        setState(758);
        match(TeradataStatementParser::KW_YEAR);
        setState(760);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(759);
          raw_scale();
        }
        setState(764);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::KW_TO) {
          setState(762);
          match(TeradataStatementParser::KW_TO);
          setState(763);
          match(TeradataStatementParser::KW_MONTH);
        }
        break;
      }

      case TeradataStatementParser::KW_MONTH: {
        setState(766);
        match(TeradataStatementParser::KW_MONTH);
        setState(768);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(767);
          raw_scale();
        }
        break;
      }

      case TeradataStatementParser::KW_DAY: {
        setState(770);
        match(TeradataStatementParser::KW_DAY);
        setState(772);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(771);
          raw_scale();
        }
        setState(776);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::KW_TO) {
          setState(774);
          match(TeradataStatementParser::KW_TO);
          setState(775);
          _la = _input->LA(1);
          if (!(((((_la - 61) & ~ 0x3fULL) == 0) &&
            ((1ULL << (_la - 61)) & ((1ULL << (TeradataStatementParser::KW_HOUR - 61))
            | (1ULL << (TeradataStatementParser::KW_MINUTE - 61))
            | (1ULL << (TeradataStatementParser::KW_SECOND - 61)))) != 0))) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
        }
        break;
      }

      case TeradataStatementParser::KW_HOUR: {
        setState(778);
        match(TeradataStatementParser::KW_HOUR);
        setState(780);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(779);
          raw_scale();
        }
        setState(784);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::KW_TO) {
          setState(782);
          match(TeradataStatementParser::KW_TO);
          setState(783);
          _la = _input->LA(1);
          if (!(_la == TeradataStatementParser::KW_MINUTE

          || _la == TeradataStatementParser::KW_SECOND)) {
          _errHandler->recoverInline(this);
          }
          else {
            _errHandler->reportMatch(this);
            consume();
          }
        }
        break;
      }

      case TeradataStatementParser::KW_MINUTE: {
        setState(786);
        match(TeradataStatementParser::KW_MINUTE);
        setState(788);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(787);
          raw_scale();
        }
        setState(792);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::KW_TO) {
          setState(790);
          match(TeradataStatementParser::KW_TO);
          setState(791);
          match(TeradataStatementParser::KW_SECOND);
        }
        break;
      }

      case TeradataStatementParser::KW_SECOND: {
        setState(794);
        match(TeradataStatementParser::KW_SECOND);
        setState(796);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(795);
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

TeradataStatementParser::Period_data_typeContext::Period_data_typeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Period_data_typeContext::KW_PERIOD() {
  return getToken(TeradataStatementParser::KW_PERIOD, 0);
}

tree::TerminalNode* TeradataStatementParser::Period_data_typeContext::KW_DATE() {
  return getToken(TeradataStatementParser::KW_DATE, 0);
}

std::vector<tree::TerminalNode *> TeradataStatementParser::Period_data_typeContext::KW_TIME() {
  return getTokens(TeradataStatementParser::KW_TIME);
}

tree::TerminalNode* TeradataStatementParser::Period_data_typeContext::KW_TIME(size_t i) {
  return getToken(TeradataStatementParser::KW_TIME, i);
}

tree::TerminalNode* TeradataStatementParser::Period_data_typeContext::KW_TIMESTAMP() {
  return getToken(TeradataStatementParser::KW_TIMESTAMP, 0);
}

TeradataStatementParser::Raw_scaleContext* TeradataStatementParser::Period_data_typeContext::raw_scale() {
  return getRuleContext<TeradataStatementParser::Raw_scaleContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Period_data_typeContext::KW_WITH() {
  return getToken(TeradataStatementParser::KW_WITH, 0);
}

tree::TerminalNode* TeradataStatementParser::Period_data_typeContext::KW_ZONE() {
  return getToken(TeradataStatementParser::KW_ZONE, 0);
}


size_t TeradataStatementParser::Period_data_typeContext::getRuleIndex() const {
  return TeradataStatementParser::RulePeriod_data_type;
}

void TeradataStatementParser::Period_data_typeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPeriod_data_type(this);
}

void TeradataStatementParser::Period_data_typeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPeriod_data_type(this);
}

TeradataStatementParser::Period_data_typeContext* TeradataStatementParser::period_data_type() {
  Period_data_typeContext *_localctx = _tracker.createInstance<Period_data_typeContext>(_ctx, getState());
  enterRule(_localctx, 150, TeradataStatementParser::RulePeriod_data_type);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(800);
    match(TeradataStatementParser::KW_PERIOD);
    setState(801);
    match(TeradataStatementParser::T__3);
    setState(821);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::KW_DATE: {
        setState(802);
        match(TeradataStatementParser::KW_DATE);
        break;
      }

      case TeradataStatementParser::KW_TIME: {
        setState(803);
        match(TeradataStatementParser::KW_TIME);
        setState(805);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(804);
          raw_scale();
        }
        setState(810);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::KW_WITH) {
          setState(807);
          match(TeradataStatementParser::KW_WITH);
          setState(808);
          match(TeradataStatementParser::KW_TIME);
          setState(809);
          match(TeradataStatementParser::KW_ZONE);
        }
        break;
      }

      case TeradataStatementParser::KW_TIMESTAMP: {
        setState(812);
        match(TeradataStatementParser::KW_TIMESTAMP);
        setState(814);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::T__3) {
          setState(813);
          raw_scale();
        }
        setState(819);
        _errHandler->sync(this);

        _la = _input->LA(1);
        if (_la == TeradataStatementParser::KW_WITH) {
          setState(816);
          match(TeradataStatementParser::KW_WITH);
          setState(817);
          match(TeradataStatementParser::KW_TIME);
          setState(818);
          match(TeradataStatementParser::KW_ZONE);
        }
        break;
      }

    default:
      throw NoViableAltException(this);
    }
    setState(823);
    match(TeradataStatementParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- IndexesContext ------------------------------------------------------------------

TeradataStatementParser::IndexesContext::IndexesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::IndexContext *> TeradataStatementParser::IndexesContext::index() {
  return getRuleContexts<TeradataStatementParser::IndexContext>();
}

TeradataStatementParser::IndexContext* TeradataStatementParser::IndexesContext::index(size_t i) {
  return getRuleContext<TeradataStatementParser::IndexContext>(i);
}


size_t TeradataStatementParser::IndexesContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndexes;
}

void TeradataStatementParser::IndexesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndexes(this);
}

void TeradataStatementParser::IndexesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndexes(this);
}

TeradataStatementParser::IndexesContext* TeradataStatementParser::indexes() {
  IndexesContext *_localctx = _tracker.createInstance<IndexesContext>(_ctx, getState());
  enterRule(_localctx, 152, TeradataStatementParser::RuleIndexes);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(828); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    do {
      setState(828);
      _errHandler->sync(this);
      switch (_input->LA(1)) {
        case TeradataStatementParser::KW_INDEX:
        case TeradataStatementParser::KW_PRIMARY:
        case TeradataStatementParser::KW_UNIQUE: {
          setState(825);
          index();
          break;
        }

        case TeradataStatementParser::T__2: {
          setState(826);
          match(TeradataStatementParser::T__2);
          setState(827);
          index();
          break;
        }

      default:
        throw NoViableAltException(this);
      }
      setState(830); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while (_la == TeradataStatementParser::T__2

    || _la == TeradataStatementParser::KW_INDEX || _la == TeradataStatementParser::KW_PRIMARY

    || _la == TeradataStatementParser::KW_UNIQUE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- IndexContext ------------------------------------------------------------------

TeradataStatementParser::IndexContext::IndexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

TeradataStatementParser::Primary_indexContext* TeradataStatementParser::IndexContext::primary_index() {
  return getRuleContext<TeradataStatementParser::Primary_indexContext>(0);
}

TeradataStatementParser::Secondary_indexContext* TeradataStatementParser::IndexContext::secondary_index() {
  return getRuleContext<TeradataStatementParser::Secondary_indexContext>(0);
}


size_t TeradataStatementParser::IndexContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndex;
}

void TeradataStatementParser::IndexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex(this);
}

void TeradataStatementParser::IndexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex(this);
}

TeradataStatementParser::IndexContext* TeradataStatementParser::index() {
  IndexContext *_localctx = _tracker.createInstance<IndexContext>(_ctx, getState());
  enterRule(_localctx, 154, TeradataStatementParser::RuleIndex);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(834);
    _errHandler->sync(this);
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 102, _ctx)) {
    case 1: {
      enterOuterAlt(_localctx, 1);
      setState(832);
      primary_index();
      break;
    }

    case 2: {
      enterOuterAlt(_localctx, 2);
      setState(833);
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

TeradataStatementParser::Primary_indexContext::Primary_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Primary_indexContext::KW_PRIMARY() {
  return getToken(TeradataStatementParser::KW_PRIMARY, 0);
}

tree::TerminalNode* TeradataStatementParser::Primary_indexContext::KW_INDEX() {
  return getToken(TeradataStatementParser::KW_INDEX, 0);
}

TeradataStatementParser::Index_column_listContext* TeradataStatementParser::Primary_indexContext::index_column_list() {
  return getRuleContext<TeradataStatementParser::Index_column_listContext>(0);
}

TeradataStatementParser::Upi_indexContext* TeradataStatementParser::Primary_indexContext::upi_index() {
  return getRuleContext<TeradataStatementParser::Upi_indexContext>(0);
}

TeradataStatementParser::Primary_index_nameContext* TeradataStatementParser::Primary_indexContext::primary_index_name() {
  return getRuleContext<TeradataStatementParser::Primary_index_nameContext>(0);
}

TeradataStatementParser::Index_partitionsContext* TeradataStatementParser::Primary_indexContext::index_partitions() {
  return getRuleContext<TeradataStatementParser::Index_partitionsContext>(0);
}


size_t TeradataStatementParser::Primary_indexContext::getRuleIndex() const {
  return TeradataStatementParser::RulePrimary_index;
}

void TeradataStatementParser::Primary_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPrimary_index(this);
}

void TeradataStatementParser::Primary_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPrimary_index(this);
}

TeradataStatementParser::Primary_indexContext* TeradataStatementParser::primary_index() {
  Primary_indexContext *_localctx = _tracker.createInstance<Primary_indexContext>(_ctx, getState());
  enterRule(_localctx, 156, TeradataStatementParser::RulePrimary_index);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(837);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_UNIQUE) {
      setState(836);
      upi_index();
    }
    setState(839);
    match(TeradataStatementParser::KW_PRIMARY);
    setState(840);
    match(TeradataStatementParser::KW_INDEX);
    setState(842);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::IDENTIFIER) {
      setState(841);
      primary_index_name();
    }
    setState(844);
    index_column_list();
    setState(846);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_PARTITION) {
      setState(845);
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

TeradataStatementParser::Upi_indexContext::Upi_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Upi_indexContext::KW_UNIQUE() {
  return getToken(TeradataStatementParser::KW_UNIQUE, 0);
}


size_t TeradataStatementParser::Upi_indexContext::getRuleIndex() const {
  return TeradataStatementParser::RuleUpi_index;
}

void TeradataStatementParser::Upi_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterUpi_index(this);
}

void TeradataStatementParser::Upi_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitUpi_index(this);
}

TeradataStatementParser::Upi_indexContext* TeradataStatementParser::upi_index() {
  Upi_indexContext *_localctx = _tracker.createInstance<Upi_indexContext>(_ctx, getState());
  enterRule(_localctx, 158, TeradataStatementParser::RuleUpi_index);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(848);
    match(TeradataStatementParser::KW_UNIQUE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Secondary_indexContext ------------------------------------------------------------------

TeradataStatementParser::Secondary_indexContext::Secondary_indexContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Secondary_indexContext::KW_INDEX() {
  return getToken(TeradataStatementParser::KW_INDEX, 0);
}

TeradataStatementParser::Index_column_listContext* TeradataStatementParser::Secondary_indexContext::index_column_list() {
  return getRuleContext<TeradataStatementParser::Index_column_listContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Secondary_indexContext::KW_UNIQUE() {
  return getToken(TeradataStatementParser::KW_UNIQUE, 0);
}

TeradataStatementParser::Index_nameContext* TeradataStatementParser::Secondary_indexContext::index_name() {
  return getRuleContext<TeradataStatementParser::Index_nameContext>(0);
}

TeradataStatementParser::Index_ordering_clauseContext* TeradataStatementParser::Secondary_indexContext::index_ordering_clause() {
  return getRuleContext<TeradataStatementParser::Index_ordering_clauseContext>(0);
}


size_t TeradataStatementParser::Secondary_indexContext::getRuleIndex() const {
  return TeradataStatementParser::RuleSecondary_index;
}

void TeradataStatementParser::Secondary_indexContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSecondary_index(this);
}

void TeradataStatementParser::Secondary_indexContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSecondary_index(this);
}

TeradataStatementParser::Secondary_indexContext* TeradataStatementParser::secondary_index() {
  Secondary_indexContext *_localctx = _tracker.createInstance<Secondary_indexContext>(_ctx, getState());
  enterRule(_localctx, 160, TeradataStatementParser::RuleSecondary_index);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(851);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_UNIQUE) {
      setState(850);
      match(TeradataStatementParser::KW_UNIQUE);
    }
    setState(853);
    match(TeradataStatementParser::KW_INDEX);
    setState(855);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::IDENTIFIER) {
      setState(854);
      index_name();
    }
    setState(857);
    index_column_list();
    setState(859);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_ORDER) {
      setState(858);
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

TeradataStatementParser::Index_ordering_clauseContext::Index_ordering_clauseContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Index_ordering_clauseContext::KW_ORDER() {
  return getToken(TeradataStatementParser::KW_ORDER, 0);
}

tree::TerminalNode* TeradataStatementParser::Index_ordering_clauseContext::KW_BY() {
  return getToken(TeradataStatementParser::KW_BY, 0);
}

TeradataStatementParser::Index_oder_column_listContext* TeradataStatementParser::Index_ordering_clauseContext::index_oder_column_list() {
  return getRuleContext<TeradataStatementParser::Index_oder_column_listContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Index_ordering_clauseContext::KW_HASH() {
  return getToken(TeradataStatementParser::KW_HASH, 0);
}

tree::TerminalNode* TeradataStatementParser::Index_ordering_clauseContext::KW_VALUES() {
  return getToken(TeradataStatementParser::KW_VALUES, 0);
}


size_t TeradataStatementParser::Index_ordering_clauseContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndex_ordering_clause;
}

void TeradataStatementParser::Index_ordering_clauseContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_ordering_clause(this);
}

void TeradataStatementParser::Index_ordering_clauseContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_ordering_clause(this);
}

TeradataStatementParser::Index_ordering_clauseContext* TeradataStatementParser::index_ordering_clause() {
  Index_ordering_clauseContext *_localctx = _tracker.createInstance<Index_ordering_clauseContext>(_ctx, getState());
  enterRule(_localctx, 162, TeradataStatementParser::RuleIndex_ordering_clause);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(861);
    match(TeradataStatementParser::KW_ORDER);
    setState(862);
    match(TeradataStatementParser::KW_BY);
    setState(863);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_HASH || _la == TeradataStatementParser::KW_VALUES)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(864);
    index_oder_column_list();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Primary_index_nameContext ------------------------------------------------------------------

TeradataStatementParser::Primary_index_nameContext::Primary_index_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Primary_index_nameContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Primary_index_nameContext::getRuleIndex() const {
  return TeradataStatementParser::RulePrimary_index_name;
}

void TeradataStatementParser::Primary_index_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPrimary_index_name(this);
}

void TeradataStatementParser::Primary_index_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPrimary_index_name(this);
}

TeradataStatementParser::Primary_index_nameContext* TeradataStatementParser::primary_index_name() {
  Primary_index_nameContext *_localctx = _tracker.createInstance<Primary_index_nameContext>(_ctx, getState());
  enterRule(_localctx, 164, TeradataStatementParser::RulePrimary_index_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(866);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_nameContext ------------------------------------------------------------------

TeradataStatementParser::Index_nameContext::Index_nameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Index_nameContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Index_nameContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndex_name;
}

void TeradataStatementParser::Index_nameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_name(this);
}

void TeradataStatementParser::Index_nameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_name(this);
}

TeradataStatementParser::Index_nameContext* TeradataStatementParser::index_name() {
  Index_nameContext *_localctx = _tracker.createInstance<Index_nameContext>(_ctx, getState());
  enterRule(_localctx, 166, TeradataStatementParser::RuleIndex_name);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(868);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_partitionsContext ------------------------------------------------------------------

TeradataStatementParser::Index_partitionsContext::Index_partitionsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Index_partitionsContext::KW_PARTITION() {
  return getToken(TeradataStatementParser::KW_PARTITION, 0);
}

tree::TerminalNode* TeradataStatementParser::Index_partitionsContext::KW_BY() {
  return getToken(TeradataStatementParser::KW_BY, 0);
}

TeradataStatementParser::Balanced_bracketsContext* TeradataStatementParser::Index_partitionsContext::balanced_brackets() {
  return getRuleContext<TeradataStatementParser::Balanced_bracketsContext>(0);
}

TeradataStatementParser::Column_nameContext* TeradataStatementParser::Index_partitionsContext::column_name() {
  return getRuleContext<TeradataStatementParser::Column_nameContext>(0);
}

tree::TerminalNode* TeradataStatementParser::Index_partitionsContext::KW_CASE_N() {
  return getToken(TeradataStatementParser::KW_CASE_N, 0);
}

tree::TerminalNode* TeradataStatementParser::Index_partitionsContext::KW_RANGE_N() {
  return getToken(TeradataStatementParser::KW_RANGE_N, 0);
}


size_t TeradataStatementParser::Index_partitionsContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndex_partitions;
}

void TeradataStatementParser::Index_partitionsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_partitions(this);
}

void TeradataStatementParser::Index_partitionsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_partitions(this);
}

TeradataStatementParser::Index_partitionsContext* TeradataStatementParser::index_partitions() {
  Index_partitionsContext *_localctx = _tracker.createInstance<Index_partitionsContext>(_ctx, getState());
  enterRule(_localctx, 168, TeradataStatementParser::RuleIndex_partitions);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(870);
    match(TeradataStatementParser::KW_PARTITION);
    setState(871);
    match(TeradataStatementParser::KW_BY);
    setState(873);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == TeradataStatementParser::KW_CASE_N || _la == TeradataStatementParser::KW_RANGE_N) {
      setState(872);
      _la = _input->LA(1);
      if (!(_la == TeradataStatementParser::KW_CASE_N || _la == TeradataStatementParser::KW_RANGE_N)) {
      _errHandler->recoverInline(this);
      }
      else {
        _errHandler->reportMatch(this);
        consume();
      }
    }
    setState(877);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case TeradataStatementParser::T__3: {
        setState(875);
        balanced_brackets();
        break;
      }

      case TeradataStatementParser::IDENTIFIER: {
        setState(876);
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

TeradataStatementParser::Index_column_listContext::Index_column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::Index_columnContext *> TeradataStatementParser::Index_column_listContext::index_column() {
  return getRuleContexts<TeradataStatementParser::Index_columnContext>();
}

TeradataStatementParser::Index_columnContext* TeradataStatementParser::Index_column_listContext::index_column(size_t i) {
  return getRuleContext<TeradataStatementParser::Index_columnContext>(i);
}


size_t TeradataStatementParser::Index_column_listContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndex_column_list;
}

void TeradataStatementParser::Index_column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_column_list(this);
}

void TeradataStatementParser::Index_column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_column_list(this);
}

TeradataStatementParser::Index_column_listContext* TeradataStatementParser::index_column_list() {
  Index_column_listContext *_localctx = _tracker.createInstance<Index_column_listContext>(_ctx, getState());
  enterRule(_localctx, 170, TeradataStatementParser::RuleIndex_column_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(879);
    match(TeradataStatementParser::T__3);
    setState(880);
    index_column();
    setState(885);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataStatementParser::T__2) {
      setState(881);
      match(TeradataStatementParser::T__2);
      setState(882);
      index_column();
      setState(887);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(888);
    match(TeradataStatementParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_oder_column_listContext ------------------------------------------------------------------

TeradataStatementParser::Index_oder_column_listContext::Index_oder_column_listContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

std::vector<TeradataStatementParser::Index_columnContext *> TeradataStatementParser::Index_oder_column_listContext::index_column() {
  return getRuleContexts<TeradataStatementParser::Index_columnContext>();
}

TeradataStatementParser::Index_columnContext* TeradataStatementParser::Index_oder_column_listContext::index_column(size_t i) {
  return getRuleContext<TeradataStatementParser::Index_columnContext>(i);
}


size_t TeradataStatementParser::Index_oder_column_listContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndex_oder_column_list;
}

void TeradataStatementParser::Index_oder_column_listContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_oder_column_list(this);
}

void TeradataStatementParser::Index_oder_column_listContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_oder_column_list(this);
}

TeradataStatementParser::Index_oder_column_listContext* TeradataStatementParser::index_oder_column_list() {
  Index_oder_column_listContext *_localctx = _tracker.createInstance<Index_oder_column_listContext>(_ctx, getState());
  enterRule(_localctx, 172, TeradataStatementParser::RuleIndex_oder_column_list);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(890);
    match(TeradataStatementParser::T__3);
    setState(891);
    index_column();
    setState(896);
    _errHandler->sync(this);
    _la = _input->LA(1);
    while (_la == TeradataStatementParser::T__2) {
      setState(892);
      match(TeradataStatementParser::T__2);
      setState(893);
      index_column();
      setState(898);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(899);
    match(TeradataStatementParser::T__4);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Index_columnContext ------------------------------------------------------------------

TeradataStatementParser::Index_columnContext::Index_columnContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Index_columnContext::IDENTIFIER() {
  return getToken(TeradataStatementParser::IDENTIFIER, 0);
}


size_t TeradataStatementParser::Index_columnContext::getRuleIndex() const {
  return TeradataStatementParser::RuleIndex_column;
}

void TeradataStatementParser::Index_columnContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIndex_column(this);
}

void TeradataStatementParser::Index_columnContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIndex_column(this);
}

TeradataStatementParser::Index_columnContext* TeradataStatementParser::index_column() {
  Index_columnContext *_localctx = _tracker.createInstance<Index_columnContext>(_ctx, getState());
  enterRule(_localctx, 174, TeradataStatementParser::RuleIndex_column);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(901);
    match(TeradataStatementParser::IDENTIFIER);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Footer_volatile_rowsContext ------------------------------------------------------------------

TeradataStatementParser::Footer_volatile_rowsContext::Footer_volatile_rowsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* TeradataStatementParser::Footer_volatile_rowsContext::KW_ON() {
  return getToken(TeradataStatementParser::KW_ON, 0);
}

tree::TerminalNode* TeradataStatementParser::Footer_volatile_rowsContext::KW_COMMIT() {
  return getToken(TeradataStatementParser::KW_COMMIT, 0);
}

tree::TerminalNode* TeradataStatementParser::Footer_volatile_rowsContext::KW_ROWS() {
  return getToken(TeradataStatementParser::KW_ROWS, 0);
}

tree::TerminalNode* TeradataStatementParser::Footer_volatile_rowsContext::KW_DELETE() {
  return getToken(TeradataStatementParser::KW_DELETE, 0);
}

tree::TerminalNode* TeradataStatementParser::Footer_volatile_rowsContext::KW_PRESERVE() {
  return getToken(TeradataStatementParser::KW_PRESERVE, 0);
}


size_t TeradataStatementParser::Footer_volatile_rowsContext::getRuleIndex() const {
  return TeradataStatementParser::RuleFooter_volatile_rows;
}

void TeradataStatementParser::Footer_volatile_rowsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFooter_volatile_rows(this);
}

void TeradataStatementParser::Footer_volatile_rowsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<TeradataStatementListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFooter_volatile_rows(this);
}

TeradataStatementParser::Footer_volatile_rowsContext* TeradataStatementParser::footer_volatile_rows() {
  Footer_volatile_rowsContext *_localctx = _tracker.createInstance<Footer_volatile_rowsContext>(_ctx, getState());
  enterRule(_localctx, 176, TeradataStatementParser::RuleFooter_volatile_rows);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(903);
    match(TeradataStatementParser::KW_ON);
    setState(904);
    match(TeradataStatementParser::KW_COMMIT);
    setState(905);
    _la = _input->LA(1);
    if (!(_la == TeradataStatementParser::KW_DELETE || _la == TeradataStatementParser::KW_PRESERVE)) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
    setState(906);
    match(TeradataStatementParser::KW_ROWS);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

// Static vars and initialization.
std::vector<dfa::DFA> TeradataStatementParser::_decisionToDFA;
atn::PredictionContextCache TeradataStatementParser::_sharedContextCache;

// We own the ATN which in turn owns the ATN states.
atn::ATN TeradataStatementParser::_atn;
std::vector<uint16_t> TeradataStatementParser::_serializedATN;

std::vector<std::string> TeradataStatementParser::_ruleNames = {
  "program", "comment_statement", "table_comment_statement", "table_column_comment_statement", 
  "column_identifier", "comment_val", "database_statement", "collect_statement", 
  "collect_sample", "maxval_length", "collect_column", "extend_statement", 
  "extend_pair", "extend_key", "extend_val", "create_statement", "table_kind", 
  "table_kind_volatile", "table_kind_global_temporary", "set_multiset", 
  "table_identifier", "table_name", "database_name", "table_options", "table_option", 
  "cto_mergeblockratio", "cto_datablocksize", "cto_blockcompression", "cto_isolated_loading", 
  "column_name", "string_val", "balanced_brackets", "no_brackets", "column_list", 
  "column_or_ext", "column", "regular_column", "derived_column", "derived_transactiontime", 
  "derived_validtime", "period_from", "period_to", "column_attributes", 
  "column_data_type_attribute", "storage_format", "nullable_attr", "is_mandatory", 
  "uppercase_attr", "casespecific_attr", "default_attr", "compression_attr", 
  "compression_val", "literal_date", "literal_timestamp", "raw_scale_and_precision", 
  "raw_scale", "scale", "precision", "data_type", "json_data_type", "inline_length", 
  "data_type_simple", "numeric_data_type", "character_data_type", "character_data_type_base", 
  "character_charset", "server_character_set", "clob_data_type", "clob_data_type_base", 
  "blob_data_type", "byte_data_type", "date_data_type", "timestamp_data_type", 
  "time_data_type", "interval_data_type", "period_data_type", "indexes", 
  "index", "primary_index", "upi_index", "secondary_index", "index_ordering_clause", 
  "primary_index_name", "index_name", "index_partitions", "index_column_list", 
  "index_oder_column_list", "index_column", "footer_volatile_rows"
};

std::vector<std::string> TeradataStatementParser::_literalNames = {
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

std::vector<std::string> TeradataStatementParser::_symbolicNames = {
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
  "EOL", "WS"
};

dfa::Vocabulary TeradataStatementParser::_vocabulary(_literalNames, _symbolicNames);

std::vector<std::string> TeradataStatementParser::_tokenNames;

TeradataStatementParser::Initializer::Initializer() {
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
    0x3, 0xaf, 0x38f, 0x4, 0x2, 0x9, 0x2, 0x4, 0x3, 0x9, 0x3, 0x4, 0x4, 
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
    0x59, 0x4, 0x5a, 0x9, 0x5a, 0x3, 0x2, 0x3, 0x2, 0x3, 0x2, 0x3, 0x2, 
    0x3, 0x2, 0x5, 0x2, 0xba, 0xa, 0x2, 0x3, 0x2, 0x5, 0x2, 0xbd, 0xa, 0x2, 
    0x6, 0x2, 0xbf, 0xa, 0x2, 0xd, 0x2, 0xe, 0x2, 0xc0, 0x3, 0x3, 0x3, 0x3, 
    0x5, 0x3, 0xc5, 0xa, 0x3, 0x3, 0x4, 0x3, 0x4, 0x3, 0x4, 0x3, 0x4, 0x3, 
    0x4, 0x3, 0x4, 0x3, 0x4, 0x3, 0x5, 0x3, 0x5, 0x3, 0x5, 0x3, 0x5, 0x3, 
    0x5, 0x3, 0x5, 0x3, 0x5, 0x3, 0x6, 0x3, 0x6, 0x3, 0x6, 0x3, 0x6, 0x3, 
    0x6, 0x3, 0x6, 0x3, 0x6, 0x3, 0x6, 0x3, 0x6, 0x3, 0x6, 0x5, 0x6, 0xdf, 
    0xa, 0x6, 0x3, 0x7, 0x3, 0x7, 0x3, 0x8, 0x3, 0x8, 0x3, 0x8, 0x3, 0x9, 
    0x3, 0x9, 0x5, 0x9, 0xe8, 0xa, 0x9, 0x3, 0x9, 0x3, 0x9, 0x5, 0x9, 0xec, 
    0xa, 0x9, 0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 0x7, 0x9, 0xf1, 0xa, 0x9, 0xc, 
    0x9, 0xe, 0x9, 0xf4, 0xb, 0x9, 0x3, 0x9, 0x5, 0x9, 0xf7, 0xa, 0x9, 0x3, 
    0x9, 0x3, 0x9, 0x3, 0x9, 0x7, 0x9, 0xfc, 0xa, 0x9, 0xc, 0x9, 0xe, 0x9, 
    0xff, 0xb, 0x9, 0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 0x3, 0xa, 0x3, 0xa, 0x3, 
    0xa, 0x3, 0xa, 0x3, 0xb, 0x3, 0xb, 0x3, 0xb, 0x3, 0xc, 0x3, 0xc, 0x3, 
    0xc, 0x3, 0xc, 0x3, 0xc, 0x3, 0xc, 0x3, 0xc, 0x3, 0xc, 0x5, 0xc, 0x113, 
    0xa, 0xc, 0x5, 0xc, 0x115, 0xa, 0xc, 0x3, 0xd, 0x3, 0xd, 0x6, 0xd, 0x119, 
    0xa, 0xd, 0xd, 0xd, 0xe, 0xd, 0x11a, 0x3, 0xd, 0x3, 0xd, 0x3, 0xd, 0x3, 
    0xd, 0x3, 0xd, 0x5, 0xd, 0x122, 0xa, 0xd, 0x5, 0xd, 0x124, 0xa, 0xd, 
    0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xe, 0x3, 0xf, 0x3, 0xf, 0x5, 0xf, 
    0x12c, 0xa, 0xf, 0x3, 0x10, 0x3, 0x10, 0x3, 0x10, 0x3, 0x10, 0x3, 0x10, 
    0x3, 0x10, 0x5, 0x10, 0x134, 0xa, 0x10, 0x3, 0x11, 0x5, 0x11, 0x137, 
    0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0x13b, 0xa, 0x11, 0x3, 0x11, 
    0x5, 0x11, 0x13e, 0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 
    0x143, 0xa, 0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0x147, 0xa, 0x11, 
    0x3, 0x11, 0x5, 0x11, 0x14a, 0xa, 0x11, 0x3, 0x12, 0x3, 0x12, 0x5, 0x12, 
    0x14e, 0xa, 0x12, 0x3, 0x13, 0x3, 0x13, 0x3, 0x14, 0x3, 0x14, 0x3, 0x14, 
    0x3, 0x15, 0x3, 0x15, 0x3, 0x16, 0x3, 0x16, 0x3, 0x16, 0x3, 0x16, 0x3, 
    0x16, 0x5, 0x16, 0x15c, 0xa, 0x16, 0x3, 0x17, 0x3, 0x17, 0x3, 0x18, 
    0x3, 0x18, 0x3, 0x19, 0x3, 0x19, 0x3, 0x19, 0x3, 0x19, 0x7, 0x19, 0x166, 
    0xa, 0x19, 0xc, 0x19, 0xe, 0x19, 0x169, 0xb, 0x19, 0x3, 0x1a, 0x3, 0x1a, 
    0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x5, 0x1a, 0x172, 
    0xa, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x5, 0x1a, 0x176, 0xa, 0x1a, 0x3, 0x1a, 
    0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x5, 0x1a, 0x17e, 
    0xa, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x5, 0x1a, 0x182, 0xa, 0x1a, 0x3, 0x1a, 
    0x5, 0x1a, 0x185, 0xa, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 
    0x3, 0x1a, 0x3, 0x1a, 0x5, 0x1a, 0x18d, 0xa, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 
    0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 
    0x1a, 0x5, 0x1a, 0x198, 0xa, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 
    0x3, 0x1a, 0x5, 0x1a, 0x19e, 0xa, 0x1a, 0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 
    0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 0x5, 0x1b, 0x1a8, 
    0xa, 0x1b, 0x3, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 0x5, 0x1c, 0x1ae, 
    0xa, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 0x5, 0x1c, 0x1b2, 0xa, 0x1c, 0x3, 0x1d, 
    0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 0x5, 
    0x1d, 0x1bb, 0xa, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 
    0x5, 0x1d, 0x1c1, 0xa, 0x1d, 0x3, 0x1e, 0x3, 0x1e, 0x5, 0x1e, 0x1c5, 
    0xa, 0x1e, 0x3, 0x1e, 0x5, 0x1e, 0x1c8, 0xa, 0x1e, 0x3, 0x1e, 0x3, 0x1e, 
    0x3, 0x1e, 0x3, 0x1e, 0x5, 0x1e, 0x1ce, 0xa, 0x1e, 0x3, 0x1f, 0x3, 0x1f, 
    0x3, 0x20, 0x3, 0x20, 0x3, 0x20, 0x5, 0x20, 0x1d5, 0xa, 0x20, 0x3, 0x20, 
    0x3, 0x20, 0x3, 0x20, 0x5, 0x20, 0x1da, 0xa, 0x20, 0x5, 0x20, 0x1dc, 
    0xa, 0x20, 0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 0x6, 0x21, 0x1e1, 0xa, 0x21, 
    0xd, 0x21, 0xe, 0x21, 0x1e2, 0x3, 0x21, 0x3, 0x21, 0x3, 0x22, 0x6, 0x22, 
    0x1e8, 0xa, 0x22, 0xd, 0x22, 0xe, 0x22, 0x1e9, 0x3, 0x23, 0x3, 0x23, 
    0x3, 0x23, 0x5, 0x23, 0x1ef, 0xa, 0x23, 0x3, 0x23, 0x3, 0x23, 0x7, 0x23, 
    0x1f3, 0xa, 0x23, 0xc, 0x23, 0xe, 0x23, 0x1f6, 0xb, 0x23, 0x3, 0x23, 
    0x3, 0x23, 0x3, 0x24, 0x3, 0x24, 0x5, 0x24, 0x1fc, 0xa, 0x24, 0x3, 0x25, 
    0x3, 0x25, 0x5, 0x25, 0x200, 0xa, 0x25, 0x3, 0x26, 0x3, 0x26, 0x3, 0x26, 
    0x3, 0x26, 0x3, 0x27, 0x3, 0x27, 0x3, 0x27, 0x3, 0x27, 0x3, 0x27, 0x3, 
    0x27, 0x3, 0x27, 0x3, 0x27, 0x3, 0x27, 0x3, 0x27, 0x3, 0x27, 0x5, 0x27, 
    0x211, 0xa, 0x27, 0x3, 0x28, 0x3, 0x28, 0x3, 0x29, 0x3, 0x29, 0x3, 0x2a, 
    0x3, 0x2a, 0x3, 0x2b, 0x3, 0x2b, 0x3, 0x2c, 0x7, 0x2c, 0x21c, 0xa, 0x2c, 
    0xc, 0x2c, 0xe, 0x2c, 0x21f, 0xb, 0x2c, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 
    0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 
    0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x5, 0x2d, 0x22f, 
    0xa, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x3, 0x2d, 0x5, 0x2d, 0x235, 
    0xa, 0x2d, 0x3, 0x2e, 0x3, 0x2e, 0x3, 0x2e, 0x3, 0x2e, 0x3, 0x2f, 0x3, 
    0x2f, 0x5, 0x2f, 0x23d, 0xa, 0x2f, 0x3, 0x30, 0x3, 0x30, 0x3, 0x30, 
    0x3, 0x31, 0x3, 0x31, 0x3, 0x32, 0x5, 0x32, 0x245, 0xa, 0x32, 0x3, 0x32, 
    0x3, 0x32, 0x3, 0x33, 0x3, 0x33, 0x3, 0x33, 0x3, 0x33, 0x3, 0x33, 0x3, 
    0x33, 0x3, 0x33, 0x3, 0x33, 0x5, 0x33, 0x251, 0xa, 0x33, 0x3, 0x34, 
    0x3, 0x34, 0x3, 0x34, 0x3, 0x34, 0x5, 0x34, 0x257, 0xa, 0x34, 0x5, 0x34, 
    0x259, 0xa, 0x34, 0x3, 0x35, 0x3, 0x35, 0x3, 0x35, 0x3, 0x35, 0x3, 0x35, 
    0x3, 0x35, 0x3, 0x35, 0x3, 0x35, 0x5, 0x35, 0x263, 0xa, 0x35, 0x3, 0x36, 
    0x3, 0x36, 0x3, 0x36, 0x3, 0x37, 0x3, 0x37, 0x3, 0x37, 0x3, 0x38, 0x3, 
    0x38, 0x3, 0x38, 0x3, 0x38, 0x3, 0x38, 0x3, 0x38, 0x5, 0x38, 0x271, 
    0xa, 0x38, 0x3, 0x38, 0x3, 0x38, 0x3, 0x39, 0x3, 0x39, 0x3, 0x39, 0x3, 
    0x39, 0x3, 0x3a, 0x3, 0x3a, 0x3, 0x3b, 0x3, 0x3b, 0x3, 0x3c, 0x3, 0x3c, 
    0x3, 0x3c, 0x3, 0x3c, 0x5, 0x3c, 0x281, 0xa, 0x3c, 0x3, 0x3d, 0x3, 0x3d, 
    0x5, 0x3d, 0x285, 0xa, 0x3d, 0x3, 0x3d, 0x3, 0x3d, 0x5, 0x3d, 0x289, 
    0xa, 0x3d, 0x3, 0x3d, 0x5, 0x3d, 0x28c, 0xa, 0x3d, 0x3, 0x3e, 0x3, 0x3e, 
    0x3, 0x3e, 0x3, 0x3e, 0x3, 0x3f, 0x3, 0x3f, 0x3, 0x3f, 0x3, 0x3f, 0x3, 
    0x3f, 0x3, 0x3f, 0x3, 0x3f, 0x3, 0x3f, 0x5, 0x3f, 0x29a, 0xa, 0x3f, 
    0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 
    0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 
    0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x3, 0x40, 0x5, 0x40, 0x2ae, 
    0xa, 0x40, 0x3, 0x41, 0x3, 0x41, 0x3, 0x42, 0x3, 0x42, 0x3, 0x42, 0x3, 
    0x42, 0x3, 0x42, 0x5, 0x42, 0x2b7, 0xa, 0x42, 0x3, 0x42, 0x5, 0x42, 
    0x2ba, 0xa, 0x42, 0x3, 0x42, 0x3, 0x42, 0x3, 0x42, 0x3, 0x42, 0x3, 0x42, 
    0x3, 0x42, 0x5, 0x42, 0x2c2, 0xa, 0x42, 0x3, 0x43, 0x3, 0x43, 0x3, 0x43, 
    0x3, 0x43, 0x3, 0x44, 0x3, 0x44, 0x3, 0x45, 0x3, 0x45, 0x5, 0x45, 0x2cc, 
    0xa, 0x45, 0x3, 0x46, 0x3, 0x46, 0x3, 0x46, 0x3, 0x46, 0x5, 0x46, 0x2d2, 
    0xa, 0x46, 0x3, 0x46, 0x5, 0x46, 0x2d5, 0xa, 0x46, 0x3, 0x47, 0x3, 0x47, 
    0x3, 0x47, 0x3, 0x47, 0x5, 0x47, 0x2db, 0xa, 0x47, 0x3, 0x47, 0x5, 0x47, 
    0x2de, 0xa, 0x47, 0x3, 0x48, 0x3, 0x48, 0x5, 0x48, 0x2e2, 0xa, 0x48, 
    0x3, 0x49, 0x3, 0x49, 0x3, 0x4a, 0x3, 0x4a, 0x5, 0x4a, 0x2e8, 0xa, 0x4a, 
    0x3, 0x4a, 0x3, 0x4a, 0x3, 0x4a, 0x5, 0x4a, 0x2ed, 0xa, 0x4a, 0x3, 0x4b, 
    0x3, 0x4b, 0x5, 0x4b, 0x2f1, 0xa, 0x4b, 0x3, 0x4b, 0x3, 0x4b, 0x3, 0x4b, 
    0x5, 0x4b, 0x2f6, 0xa, 0x4b, 0x3, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 
    0x2fb, 0xa, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x2ff, 0xa, 0x4c, 
    0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x303, 0xa, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 
    0x5, 0x4c, 0x307, 0xa, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x30b, 
    0xa, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x30f, 0xa, 0x4c, 0x3, 0x4c, 
    0x3, 0x4c, 0x5, 0x4c, 0x313, 0xa, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 
    0x317, 0xa, 0x4c, 0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x31b, 0xa, 0x4c, 
    0x3, 0x4c, 0x3, 0x4c, 0x5, 0x4c, 0x31f, 0xa, 0x4c, 0x5, 0x4c, 0x321, 
    0xa, 0x4c, 0x3, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x5, 
    0x4d, 0x328, 0xa, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x5, 0x4d, 
    0x32d, 0xa, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x5, 0x4d, 0x331, 0xa, 0x4d, 
    0x3, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x5, 0x4d, 0x336, 0xa, 0x4d, 0x5, 0x4d, 
    0x338, 0xa, 0x4d, 0x3, 0x4d, 0x3, 0x4d, 0x3, 0x4e, 0x3, 0x4e, 0x3, 0x4e, 
    0x6, 0x4e, 0x33f, 0xa, 0x4e, 0xd, 0x4e, 0xe, 0x4e, 0x340, 0x3, 0x4f, 
    0x3, 0x4f, 0x5, 0x4f, 0x345, 0xa, 0x4f, 0x3, 0x50, 0x5, 0x50, 0x348, 
    0xa, 0x50, 0x3, 0x50, 0x3, 0x50, 0x3, 0x50, 0x5, 0x50, 0x34d, 0xa, 0x50, 
    0x3, 0x50, 0x3, 0x50, 0x5, 0x50, 0x351, 0xa, 0x50, 0x3, 0x51, 0x3, 0x51, 
    0x3, 0x52, 0x5, 0x52, 0x356, 0xa, 0x52, 0x3, 0x52, 0x3, 0x52, 0x5, 0x52, 
    0x35a, 0xa, 0x52, 0x3, 0x52, 0x3, 0x52, 0x5, 0x52, 0x35e, 0xa, 0x52, 
    0x3, 0x53, 0x3, 0x53, 0x3, 0x53, 0x3, 0x53, 0x3, 0x53, 0x3, 0x54, 0x3, 
    0x54, 0x3, 0x55, 0x3, 0x55, 0x3, 0x56, 0x3, 0x56, 0x3, 0x56, 0x5, 0x56, 
    0x36c, 0xa, 0x56, 0x3, 0x56, 0x3, 0x56, 0x5, 0x56, 0x370, 0xa, 0x56, 
    0x3, 0x57, 0x3, 0x57, 0x3, 0x57, 0x3, 0x57, 0x7, 0x57, 0x376, 0xa, 0x57, 
    0xc, 0x57, 0xe, 0x57, 0x379, 0xb, 0x57, 0x3, 0x57, 0x3, 0x57, 0x3, 0x58, 
    0x3, 0x58, 0x3, 0x58, 0x3, 0x58, 0x7, 0x58, 0x381, 0xa, 0x58, 0xc, 0x58, 
    0xe, 0x58, 0x384, 0xb, 0x58, 0x3, 0x58, 0x3, 0x58, 0x3, 0x59, 0x3, 0x59, 
    0x3, 0x5a, 0x3, 0x5a, 0x3, 0x5a, 0x3, 0x5a, 0x3, 0x5a, 0x3, 0x5a, 0x2, 
    0x2, 0x5b, 0x2, 0x4, 0x6, 0x8, 0xa, 0xc, 0xe, 0x10, 0x12, 0x14, 0x16, 
    0x18, 0x1a, 0x1c, 0x1e, 0x20, 0x22, 0x24, 0x26, 0x28, 0x2a, 0x2c, 0x2e, 
    0x30, 0x32, 0x34, 0x36, 0x38, 0x3a, 0x3c, 0x3e, 0x40, 0x42, 0x44, 0x46, 
    0x48, 0x4a, 0x4c, 0x4e, 0x50, 0x52, 0x54, 0x56, 0x58, 0x5a, 0x5c, 0x5e, 
    0x60, 0x62, 0x64, 0x66, 0x68, 0x6a, 0x6c, 0x6e, 0x70, 0x72, 0x74, 0x76, 
    0x78, 0x7a, 0x7c, 0x7e, 0x80, 0x82, 0x84, 0x86, 0x88, 0x8a, 0x8c, 0x8e, 
    0x90, 0x92, 0x94, 0x96, 0x98, 0x9a, 0x9c, 0x9e, 0xa0, 0xa2, 0xa4, 0xa6, 
    0xa8, 0xaa, 0xac, 0xae, 0xb0, 0xb2, 0x2, 0x1a, 0x3, 0x2, 0x7d, 0x7e, 
    0x3, 0x2, 0xa0, 0xa1, 0x3, 0x2, 0x9f, 0xa0, 0x4, 0x2, 0x5f, 0x5f, 0x7b, 
    0x7b, 0x4, 0x2, 0x34, 0x34, 0x62, 0x62, 0x4, 0x2, 0x31, 0x31, 0x6a, 
    0x6b, 0x4, 0x2, 0x1b, 0x1b, 0x4d, 0x4e, 0x5, 0x2, 0x31, 0x31, 0x59, 
    0x59, 0x5c, 0x5c, 0x7, 0x2, 0xb, 0xb, 0xf, 0xf, 0x31, 0x31, 0x57, 0x57, 
    0x61, 0x61, 0x5, 0x2, 0x31, 0x31, 0x35, 0x35, 0x99, 0x99, 0x4, 0x2, 
    0x31, 0x31, 0x9f, 0x9f, 0x5, 0x2, 0xa, 0xa, 0x43, 0x43, 0x63, 0x63, 
    0x3, 0x2, 0x6, 0x7, 0x4, 0x2, 0x17, 0x17, 0x89, 0x89, 0x4, 0x2, 0x8a, 
    0x8a, 0x8e, 0x8e, 0x4, 0x2, 0x1d, 0x1d, 0x2a, 0x2a, 0x3, 0x2, 0x1e, 
    0x1f, 0x6, 0x2, 0x3d, 0x3d, 0x4c, 0x4c, 0x50, 0x50, 0x8c, 0x8c, 0x4, 
    0x2, 0x19, 0x19, 0x92, 0x92, 0x5, 0x2, 0x3f, 0x3f, 0x5d, 0x5d, 0x7a, 
    0x7a, 0x4, 0x2, 0x5d, 0x5d, 0x7a, 0x7a, 0x4, 0x2, 0x3e, 0x3e, 0x91, 
    0x91, 0x4, 0x2, 0x1c, 0x1c, 0x75, 0x75, 0x4, 0x2, 0x32, 0x32, 0x72, 
    0x72, 0x2, 0x3ee, 0x2, 0xbe, 0x3, 0x2, 0x2, 0x2, 0x4, 0xc4, 0x3, 0x2, 
    0x2, 0x2, 0x6, 0xc6, 0x3, 0x2, 0x2, 0x2, 0x8, 0xcd, 0x3, 0x2, 0x2, 0x2, 
    0xa, 0xde, 0x3, 0x2, 0x2, 0x2, 0xc, 0xe0, 0x3, 0x2, 0x2, 0x2, 0xe, 0xe2, 
    0x3, 0x2, 0x2, 0x2, 0x10, 0xe5, 0x3, 0x2, 0x2, 0x2, 0x12, 0x103, 0x3, 
    0x2, 0x2, 0x2, 0x14, 0x107, 0x3, 0x2, 0x2, 0x2, 0x16, 0x114, 0x3, 0x2, 
    0x2, 0x2, 0x18, 0x123, 0x3, 0x2, 0x2, 0x2, 0x1a, 0x125, 0x3, 0x2, 0x2, 
    0x2, 0x1c, 0x12b, 0x3, 0x2, 0x2, 0x2, 0x1e, 0x133, 0x3, 0x2, 0x2, 0x2, 
    0x20, 0x136, 0x3, 0x2, 0x2, 0x2, 0x22, 0x14d, 0x3, 0x2, 0x2, 0x2, 0x24, 
    0x14f, 0x3, 0x2, 0x2, 0x2, 0x26, 0x151, 0x3, 0x2, 0x2, 0x2, 0x28, 0x154, 
    0x3, 0x2, 0x2, 0x2, 0x2a, 0x15b, 0x3, 0x2, 0x2, 0x2, 0x2c, 0x15d, 0x3, 
    0x2, 0x2, 0x2, 0x2e, 0x15f, 0x3, 0x2, 0x2, 0x2, 0x30, 0x161, 0x3, 0x2, 
    0x2, 0x2, 0x32, 0x19d, 0x3, 0x2, 0x2, 0x2, 0x34, 0x1a7, 0x3, 0x2, 0x2, 
    0x2, 0x36, 0x1a9, 0x3, 0x2, 0x2, 0x2, 0x38, 0x1b3, 0x3, 0x2, 0x2, 0x2, 
    0x3a, 0x1c2, 0x3, 0x2, 0x2, 0x2, 0x3c, 0x1cf, 0x3, 0x2, 0x2, 0x2, 0x3e, 
    0x1db, 0x3, 0x2, 0x2, 0x2, 0x40, 0x1dd, 0x3, 0x2, 0x2, 0x2, 0x42, 0x1e7, 
    0x3, 0x2, 0x2, 0x2, 0x44, 0x1eb, 0x3, 0x2, 0x2, 0x2, 0x46, 0x1fb, 0x3, 
    0x2, 0x2, 0x2, 0x48, 0x1ff, 0x3, 0x2, 0x2, 0x2, 0x4a, 0x201, 0x3, 0x2, 
    0x2, 0x2, 0x4c, 0x205, 0x3, 0x2, 0x2, 0x2, 0x4e, 0x212, 0x3, 0x2, 0x2, 
    0x2, 0x50, 0x214, 0x3, 0x2, 0x2, 0x2, 0x52, 0x216, 0x3, 0x2, 0x2, 0x2, 
    0x54, 0x218, 0x3, 0x2, 0x2, 0x2, 0x56, 0x21d, 0x3, 0x2, 0x2, 0x2, 0x58, 
    0x234, 0x3, 0x2, 0x2, 0x2, 0x5a, 0x236, 0x3, 0x2, 0x2, 0x2, 0x5c, 0x23c, 
    0x3, 0x2, 0x2, 0x2, 0x5e, 0x23e, 0x3, 0x2, 0x2, 0x2, 0x60, 0x241, 0x3, 
    0x2, 0x2, 0x2, 0x62, 0x244, 0x3, 0x2, 0x2, 0x2, 0x64, 0x248, 0x3, 0x2, 
    0x2, 0x2, 0x66, 0x258, 0x3, 0x2, 0x2, 0x2, 0x68, 0x262, 0x3, 0x2, 0x2, 
    0x2, 0x6a, 0x264, 0x3, 0x2, 0x2, 0x2, 0x6c, 0x267, 0x3, 0x2, 0x2, 0x2, 
    0x6e, 0x26a, 0x3, 0x2, 0x2, 0x2, 0x70, 0x274, 0x3, 0x2, 0x2, 0x2, 0x72, 
    0x278, 0x3, 0x2, 0x2, 0x2, 0x74, 0x27a, 0x3, 0x2, 0x2, 0x2, 0x76, 0x280, 
    0x3, 0x2, 0x2, 0x2, 0x78, 0x284, 0x3, 0x2, 0x2, 0x2, 0x7a, 0x28d, 0x3, 
    0x2, 0x2, 0x2, 0x7c, 0x299, 0x3, 0x2, 0x2, 0x2, 0x7e, 0x2ad, 0x3, 0x2, 
    0x2, 0x2, 0x80, 0x2af, 0x3, 0x2, 0x2, 0x2, 0x82, 0x2c1, 0x3, 0x2, 0x2, 
    0x2, 0x84, 0x2c3, 0x3, 0x2, 0x2, 0x2, 0x86, 0x2c7, 0x3, 0x2, 0x2, 0x2, 
    0x88, 0x2c9, 0x3, 0x2, 0x2, 0x2, 0x8a, 0x2d1, 0x3, 0x2, 0x2, 0x2, 0x8c, 
    0x2da, 0x3, 0x2, 0x2, 0x2, 0x8e, 0x2df, 0x3, 0x2, 0x2, 0x2, 0x90, 0x2e3, 
    0x3, 0x2, 0x2, 0x2, 0x92, 0x2e5, 0x3, 0x2, 0x2, 0x2, 0x94, 0x2ee, 0x3, 
    0x2, 0x2, 0x2, 0x96, 0x2f7, 0x3, 0x2, 0x2, 0x2, 0x98, 0x322, 0x3, 0x2, 
    0x2, 0x2, 0x9a, 0x33e, 0x3, 0x2, 0x2, 0x2, 0x9c, 0x344, 0x3, 0x2, 0x2, 
    0x2, 0x9e, 0x347, 0x3, 0x2, 0x2, 0x2, 0xa0, 0x352, 0x3, 0x2, 0x2, 0x2, 
    0xa2, 0x355, 0x3, 0x2, 0x2, 0x2, 0xa4, 0x35f, 0x3, 0x2, 0x2, 0x2, 0xa6, 
    0x364, 0x3, 0x2, 0x2, 0x2, 0xa8, 0x366, 0x3, 0x2, 0x2, 0x2, 0xaa, 0x368, 
    0x3, 0x2, 0x2, 0x2, 0xac, 0x371, 0x3, 0x2, 0x2, 0x2, 0xae, 0x37c, 0x3, 
    0x2, 0x2, 0x2, 0xb0, 0x387, 0x3, 0x2, 0x2, 0x2, 0xb2, 0x389, 0x3, 0x2, 
    0x2, 0x2, 0xb4, 0xba, 0x5, 0x20, 0x11, 0x2, 0xb5, 0xba, 0x5, 0xe, 0x8, 
    0x2, 0xb6, 0xba, 0x5, 0x10, 0x9, 0x2, 0xb7, 0xba, 0x5, 0x4, 0x3, 0x2, 
    0xb8, 0xba, 0x5, 0x18, 0xd, 0x2, 0xb9, 0xb4, 0x3, 0x2, 0x2, 0x2, 0xb9, 
    0xb5, 0x3, 0x2, 0x2, 0x2, 0xb9, 0xb6, 0x3, 0x2, 0x2, 0x2, 0xb9, 0xb7, 
    0x3, 0x2, 0x2, 0x2, 0xb9, 0xb8, 0x3, 0x2, 0x2, 0x2, 0xba, 0xbc, 0x3, 
    0x2, 0x2, 0x2, 0xbb, 0xbd, 0x7, 0x3, 0x2, 0x2, 0xbc, 0xbb, 0x3, 0x2, 
    0x2, 0x2, 0xbc, 0xbd, 0x3, 0x2, 0x2, 0x2, 0xbd, 0xbf, 0x3, 0x2, 0x2, 
    0x2, 0xbe, 0xb9, 0x3, 0x2, 0x2, 0x2, 0xbf, 0xc0, 0x3, 0x2, 0x2, 0x2, 
    0xc0, 0xbe, 0x3, 0x2, 0x2, 0x2, 0xc0, 0xc1, 0x3, 0x2, 0x2, 0x2, 0xc1, 
    0x3, 0x3, 0x2, 0x2, 0x2, 0xc2, 0xc5, 0x5, 0x6, 0x4, 0x2, 0xc3, 0xc5, 
    0x5, 0x8, 0x5, 0x2, 0xc4, 0xc2, 0x3, 0x2, 0x2, 0x2, 0xc4, 0xc3, 0x3, 
    0x2, 0x2, 0x2, 0xc5, 0x5, 0x3, 0x2, 0x2, 0x2, 0xc6, 0xc7, 0x7, 0x25, 
    0x2, 0x2, 0xc7, 0xc8, 0x7, 0x6b, 0x2, 0x2, 0xc8, 0xc9, 0x7, 0x81, 0x2, 
    0x2, 0xc9, 0xca, 0x5, 0x2a, 0x16, 0x2, 0xca, 0xcb, 0x7, 0x47, 0x2, 0x2, 
    0xcb, 0xcc, 0x5, 0xc, 0x7, 0x2, 0xcc, 0x7, 0x3, 0x2, 0x2, 0x2, 0xcd, 
    0xce, 0x7, 0x25, 0x2, 0x2, 0xce, 0xcf, 0x7, 0x6b, 0x2, 0x2, 0xcf, 0xd0, 
    0x7, 0x24, 0x2, 0x2, 0xd0, 0xd1, 0x5, 0xa, 0x6, 0x2, 0xd1, 0xd2, 0x7, 
    0x47, 0x2, 0x2, 0xd2, 0xd3, 0x5, 0xc, 0x7, 0x2, 0xd3, 0x9, 0x3, 0x2, 
    0x2, 0x2, 0xd4, 0xd5, 0x5, 0x2e, 0x18, 0x2, 0xd5, 0xd6, 0x7, 0x4, 0x2, 
    0x2, 0xd6, 0xd7, 0x5, 0x2c, 0x17, 0x2, 0xd7, 0xd8, 0x7, 0x4, 0x2, 0x2, 
    0xd8, 0xd9, 0x5, 0x3c, 0x1f, 0x2, 0xd9, 0xdf, 0x3, 0x2, 0x2, 0x2, 0xda, 
    0xdb, 0x5, 0x2c, 0x17, 0x2, 0xdb, 0xdc, 0x7, 0x4, 0x2, 0x2, 0xdc, 0xdd, 
    0x5, 0x3c, 0x1f, 0x2, 0xdd, 0xdf, 0x3, 0x2, 0x2, 0x2, 0xde, 0xd4, 0x3, 
    0x2, 0x2, 0x2, 0xde, 0xda, 0x3, 0x2, 0x2, 0x2, 0xdf, 0xb, 0x3, 0x2, 
    0x2, 0x2, 0xe0, 0xe1, 0x5, 0x3e, 0x20, 0x2, 0xe1, 0xd, 0x3, 0x2, 0x2, 
    0x2, 0xe2, 0xe3, 0x7, 0x2b, 0x2, 0x2, 0xe3, 0xe4, 0x5, 0x2e, 0x18, 0x2, 
    0xe4, 0xf, 0x3, 0x2, 0x2, 0x2, 0xe5, 0xe7, 0x7, 0x22, 0x2, 0x2, 0xe6, 
    0xe8, 0x7, 0x80, 0x2, 0x2, 0xe7, 0xe6, 0x3, 0x2, 0x2, 0x2, 0xe7, 0xe8, 
    0x3, 0x2, 0x2, 0x2, 0xe8, 0xe9, 0x3, 0x2, 0x2, 0x2, 0xe9, 0xeb, 0x9, 
    0x2, 0x2, 0x2, 0xea, 0xec, 0x7, 0x8f, 0x2, 0x2, 0xeb, 0xea, 0x3, 0x2, 
    0x2, 0x2, 0xeb, 0xec, 0x3, 0x2, 0x2, 0x2, 0xec, 0xf2, 0x3, 0x2, 0x2, 
    0x2, 0xed, 0xf1, 0x5, 0x12, 0xa, 0x2, 0xee, 0xf1, 0x7, 0xc, 0x2, 0x2, 
    0xef, 0xf1, 0x5, 0x14, 0xb, 0x2, 0xf0, 0xed, 0x3, 0x2, 0x2, 0x2, 0xf0, 
    0xee, 0x3, 0x2, 0x2, 0x2, 0xf0, 0xef, 0x3, 0x2, 0x2, 0x2, 0xf1, 0xf4, 
    0x3, 0x2, 0x2, 0x2, 0xf2, 0xf0, 0x3, 0x2, 0x2, 0x2, 0xf2, 0xf3, 0x3, 
    0x2, 0x2, 0x2, 0xf3, 0xf6, 0x3, 0x2, 0x2, 0x2, 0xf4, 0xf2, 0x3, 0x2, 
    0x2, 0x2, 0xf5, 0xf7, 0x7, 0x6b, 0x2, 0x2, 0xf6, 0xf5, 0x3, 0x2, 0x2, 
    0x2, 0xf6, 0xf7, 0x3, 0x2, 0x2, 0x2, 0xf7, 0xfd, 0x3, 0x2, 0x2, 0x2, 
    0xf8, 0xfc, 0x5, 0x16, 0xc, 0x2, 0xf9, 0xfa, 0x7, 0x5, 0x2, 0x2, 0xfa, 
    0xfc, 0x5, 0x16, 0xc, 0x2, 0xfb, 0xf8, 0x3, 0x2, 0x2, 0x2, 0xfb, 0xf9, 
    0x3, 0x2, 0x2, 0x2, 0xfc, 0xff, 0x3, 0x2, 0x2, 0x2, 0xfd, 0xfb, 0x3, 
    0x2, 0x2, 0x2, 0xfd, 0xfe, 0x3, 0x2, 0x2, 0x2, 0xfe, 0x100, 0x3, 0x2, 
    0x2, 0x2, 0xff, 0xfd, 0x3, 0x2, 0x2, 0x2, 0x100, 0x101, 0x7, 0x6b, 0x2, 
    0x2, 0x101, 0x102, 0x5, 0x2a, 0x16, 0x2, 0x102, 0x11, 0x3, 0x2, 0x2, 
    0x2, 0x103, 0x104, 0x7, 0x78, 0x2, 0x2, 0x104, 0x105, 0x9, 0x3, 0x2, 
    0x2, 0x105, 0x106, 0x7, 0x6f, 0x2, 0x2, 0x106, 0x13, 0x3, 0x2, 0x2, 
    0x2, 0x107, 0x108, 0x7, 0x5a, 0x2, 0x2, 0x108, 0x109, 0x9, 0x4, 0x2, 
    0x2, 0x109, 0x15, 0x3, 0x2, 0x2, 0x2, 0x10a, 0x10b, 0x7, 0x24, 0x2, 
    0x2, 0x10b, 0x10c, 0x7, 0x6, 0x2, 0x2, 0x10c, 0x10d, 0x7, 0x6e, 0x2, 
    0x2, 0x10d, 0x115, 0x7, 0x7, 0x2, 0x2, 0x10e, 0x10f, 0x7, 0x24, 0x2, 
    0x2, 0x10f, 0x112, 0x5, 0x40, 0x21, 0x2, 0x110, 0x111, 0x7, 0xd, 0x2, 
    0x2, 0x111, 0x113, 0x7, 0x9d, 0x2, 0x2, 0x112, 0x110, 0x3, 0x2, 0x2, 
    0x2, 0x112, 0x113, 0x3, 0x2, 0x2, 0x2, 0x113, 0x115, 0x3, 0x2, 0x2, 
    0x2, 0x114, 0x10a, 0x3, 0x2, 0x2, 0x2, 0x114, 0x10e, 0x3, 0x2, 0x2, 
    0x2, 0x115, 0x17, 0x3, 0x2, 0x2, 0x2, 0x116, 0x118, 0x7, 0xa6, 0x2, 
    0x2, 0x117, 0x119, 0x5, 0x1a, 0xe, 0x2, 0x118, 0x117, 0x3, 0x2, 0x2, 
    0x2, 0x119, 0x11a, 0x3, 0x2, 0x2, 0x2, 0x11a, 0x118, 0x3, 0x2, 0x2, 
    0x2, 0x11a, 0x11b, 0x3, 0x2, 0x2, 0x2, 0x11b, 0x11c, 0x3, 0x2, 0x2, 
    0x2, 0x11c, 0x11d, 0x7, 0xa8, 0x2, 0x2, 0x11d, 0x124, 0x3, 0x2, 0x2, 
    0x2, 0x11e, 0x11f, 0x7, 0xa7, 0x2, 0x2, 0x11f, 0x121, 0x5, 0x1a, 0xe, 
    0x2, 0x120, 0x122, 0x7, 0xae, 0x2, 0x2, 0x121, 0x120, 0x3, 0x2, 0x2, 
    0x2, 0x121, 0x122, 0x3, 0x2, 0x2, 0x2, 0x122, 0x124, 0x3, 0x2, 0x2, 
    0x2, 0x123, 0x116, 0x3, 0x2, 0x2, 0x2, 0x123, 0x11e, 0x3, 0x2, 0x2, 
    0x2, 0x124, 0x19, 0x3, 0x2, 0x2, 0x2, 0x125, 0x126, 0x5, 0x1c, 0xf, 
    0x2, 0x126, 0x127, 0x7, 0xa5, 0x2, 0x2, 0x127, 0x128, 0x5, 0x1e, 0x10, 
    0x2, 0x128, 0x1b, 0x3, 0x2, 0x2, 0x2, 0x129, 0x12c, 0x5, 0x3e, 0x20, 
    0x2, 0x12a, 0x12c, 0x7, 0xad, 0x2, 0x2, 0x12b, 0x129, 0x3, 0x2, 0x2, 
    0x2, 0x12b, 0x12a, 0x3, 0x2, 0x2, 0x2, 0x12c, 0x1d, 0x3, 0x2, 0x2, 0x2, 
    0x12d, 0x134, 0x5, 0x3e, 0x20, 0x2, 0x12e, 0x134, 0x7, 0x88, 0x2, 0x2, 
    0x12f, 0x134, 0x7, 0x37, 0x2, 0x2, 0x130, 0x134, 0x7, 0xa1, 0x2, 0x2, 
    0x131, 0x134, 0x7, 0x9f, 0x2, 0x2, 0x132, 0x134, 0x7, 0xa0, 0x2, 0x2, 
    0x133, 0x12d, 0x3, 0x2, 0x2, 0x2, 0x133, 0x12e, 0x3, 0x2, 0x2, 0x2, 
    0x133, 0x12f, 0x3, 0x2, 0x2, 0x2, 0x133, 0x130, 0x3, 0x2, 0x2, 0x2, 
    0x133, 0x131, 0x3, 0x2, 0x2, 0x2, 0x133, 0x132, 0x3, 0x2, 0x2, 0x2, 
    0x134, 0x1f, 0x3, 0x2, 0x2, 0x2, 0x135, 0x137, 0x7, 0x64, 0x2, 0x2, 
    0x136, 0x135, 0x3, 0x2, 0x2, 0x2, 0x136, 0x137, 0x3, 0x2, 0x2, 0x2, 
    0x137, 0x138, 0x3, 0x2, 0x2, 0x2, 0x138, 0x13a, 0x7, 0x29, 0x2, 0x2, 
    0x139, 0x13b, 0x5, 0x28, 0x15, 0x2, 0x13a, 0x139, 0x3, 0x2, 0x2, 0x2, 
    0x13a, 0x13b, 0x3, 0x2, 0x2, 0x2, 0x13b, 0x13d, 0x3, 0x2, 0x2, 0x2, 
    0x13c, 0x13e, 0x5, 0x22, 0x12, 0x2, 0x13d, 0x13c, 0x3, 0x2, 0x2, 0x2, 
    0x13d, 0x13e, 0x3, 0x2, 0x2, 0x2, 0x13e, 0x13f, 0x3, 0x2, 0x2, 0x2, 
    0x13f, 0x140, 0x7, 0x81, 0x2, 0x2, 0x140, 0x142, 0x5, 0x2a, 0x16, 0x2, 
    0x141, 0x143, 0x5, 0x30, 0x19, 0x2, 0x142, 0x141, 0x3, 0x2, 0x2, 0x2, 
    0x142, 0x143, 0x3, 0x2, 0x2, 0x2, 0x143, 0x144, 0x3, 0x2, 0x2, 0x2, 
    0x144, 0x146, 0x5, 0x44, 0x23, 0x2, 0x145, 0x147, 0x5, 0x9a, 0x4e, 0x2, 
    0x146, 0x145, 0x3, 0x2, 0x2, 0x2, 0x146, 0x147, 0x3, 0x2, 0x2, 0x2, 
    0x147, 0x149, 0x3, 0x2, 0x2, 0x2, 0x148, 0x14a, 0x5, 0xb2, 0x5a, 0x2, 
    0x149, 0x148, 0x3, 0x2, 0x2, 0x2, 0x149, 0x14a, 0x3, 0x2, 0x2, 0x2, 
    0x14a, 0x21, 0x3, 0x2, 0x2, 0x2, 0x14b, 0x14e, 0x5, 0x26, 0x14, 0x2, 
    0x14c, 0x14e, 0x5, 0x24, 0x13, 0x2, 0x14d, 0x14b, 0x3, 0x2, 0x2, 0x2, 
    0x14d, 0x14c, 0x3, 0x2, 0x2, 0x2, 0x14e, 0x23, 0x3, 0x2, 0x2, 0x2, 0x14f, 
    0x150, 0x7, 0x96, 0x2, 0x2, 0x150, 0x25, 0x3, 0x2, 0x2, 0x2, 0x151, 
    0x152, 0x7, 0x3c, 0x2, 0x2, 0x152, 0x153, 0x7, 0x82, 0x2, 0x2, 0x153, 
    0x27, 0x3, 0x2, 0x2, 0x2, 0x154, 0x155, 0x9, 0x5, 0x2, 0x2, 0x155, 0x29, 
    0x3, 0x2, 0x2, 0x2, 0x156, 0x157, 0x5, 0x2e, 0x18, 0x2, 0x157, 0x158, 
    0x7, 0x4, 0x2, 0x2, 0x158, 0x159, 0x5, 0x2c, 0x17, 0x2, 0x159, 0x15c, 
    0x3, 0x2, 0x2, 0x2, 0x15a, 0x15c, 0x5, 0x2c, 0x17, 0x2, 0x15b, 0x156, 
    0x3, 0x2, 0x2, 0x2, 0x15b, 0x15a, 0x3, 0x2, 0x2, 0x2, 0x15c, 0x2b, 0x3, 
    0x2, 0x2, 0x2, 0x15d, 0x15e, 0x7, 0x9d, 0x2, 0x2, 0x15e, 0x2d, 0x3, 
    0x2, 0x2, 0x2, 0x15f, 0x160, 0x7, 0x9d, 0x2, 0x2, 0x160, 0x2f, 0x3, 
    0x2, 0x2, 0x2, 0x161, 0x162, 0x7, 0x5, 0x2, 0x2, 0x162, 0x167, 0x5, 
    0x32, 0x1a, 0x2, 0x163, 0x164, 0x7, 0x5, 0x2, 0x2, 0x164, 0x166, 0x5, 
    0x32, 0x1a, 0x2, 0x165, 0x163, 0x3, 0x2, 0x2, 0x2, 0x166, 0x169, 0x3, 
    0x2, 0x2, 0x2, 0x167, 0x165, 0x3, 0x2, 0x2, 0x2, 0x167, 0x168, 0x3, 
    0x2, 0x2, 0x2, 0x168, 0x31, 0x3, 0x2, 0x2, 0x2, 0x169, 0x167, 0x3, 0x2, 
    0x2, 0x2, 0x16a, 0x16b, 0x7, 0x58, 0x2, 0x2, 0x16b, 0x16c, 0x7, 0xa5, 
    0x2, 0x2, 0x16c, 0x19e, 0x7, 0x9d, 0x2, 0x2, 0x16d, 0x16e, 0x7, 0x23, 
    0x2, 0x2, 0x16e, 0x16f, 0x7, 0x8f, 0x2, 0x2, 0x16f, 0x19e, 0x7, 0x9d, 
    0x2, 0x2, 0x170, 0x172, 0x7, 0x62, 0x2, 0x2, 0x171, 0x170, 0x3, 0x2, 
    0x2, 0x2, 0x171, 0x172, 0x3, 0x2, 0x2, 0x2, 0x172, 0x173, 0x3, 0x2, 
    0x2, 0x2, 0x173, 0x175, 0x7, 0x36, 0x2, 0x2, 0x174, 0x176, 0x7, 0x74, 
    0x2, 0x2, 0x175, 0x174, 0x3, 0x2, 0x2, 0x2, 0x175, 0x176, 0x3, 0x2, 
    0x2, 0x2, 0x176, 0x19e, 0x3, 0x2, 0x2, 0x2, 0x177, 0x178, 0x7, 0x97, 
    0x2, 0x2, 0x178, 0x179, 0x7, 0x49, 0x2, 0x2, 0x179, 0x17a, 0x7, 0x81, 
    0x2, 0x2, 0x17a, 0x17b, 0x7, 0xa5, 0x2, 0x2, 0x17b, 0x19e, 0x5, 0x2a, 
    0x16, 0x2, 0x17c, 0x17e, 0x7, 0x62, 0x2, 0x2, 0x17d, 0x17c, 0x3, 0x2, 
    0x2, 0x2, 0x17d, 0x17e, 0x3, 0x2, 0x2, 0x2, 0x17e, 0x17f, 0x3, 0x2, 
    0x2, 0x2, 0x17f, 0x19e, 0x7, 0x55, 0x2, 0x2, 0x180, 0x182, 0x9, 0x6, 
    0x2, 0x2, 0x181, 0x180, 0x3, 0x2, 0x2, 0x2, 0x181, 0x182, 0x3, 0x2, 
    0x2, 0x2, 0x182, 0x184, 0x3, 0x2, 0x2, 0x2, 0x183, 0x185, 0x7, 0x10, 
    0x2, 0x2, 0x184, 0x183, 0x3, 0x2, 0x2, 0x2, 0x184, 0x185, 0x3, 0x2, 
    0x2, 0x2, 0x185, 0x186, 0x3, 0x2, 0x2, 0x2, 0x186, 0x19e, 0x7, 0x49, 
    0x2, 0x2, 0x187, 0x18d, 0x7, 0x62, 0x2, 0x2, 0x188, 0x18d, 0x7, 0x34, 
    0x2, 0x2, 0x189, 0x18d, 0x7, 0x54, 0x2, 0x2, 0x18a, 0x18b, 0x7, 0x65, 
    0x2, 0x2, 0x18b, 0x18d, 0x7, 0x54, 0x2, 0x2, 0x18c, 0x187, 0x3, 0x2, 
    0x2, 0x2, 0x18c, 0x188, 0x3, 0x2, 0x2, 0x2, 0x18c, 0x189, 0x3, 0x2, 
    0x2, 0x2, 0x18c, 0x18a, 0x3, 0x2, 0x2, 0x2, 0x18c, 0x18d, 0x3, 0x2, 
    0x2, 0x2, 0x18d, 0x18e, 0x3, 0x2, 0x2, 0x2, 0x18e, 0x18f, 0x7, 0x9, 
    0x2, 0x2, 0x18f, 0x19e, 0x7, 0x49, 0x2, 0x2, 0x190, 0x191, 0x7, 0x20, 
    0x2, 0x2, 0x191, 0x192, 0x7, 0xa5, 0x2, 0x2, 0x192, 0x19e, 0x9, 0x7, 
    0x2, 0x2, 0x193, 0x194, 0x7, 0x3b, 0x2, 0x2, 0x194, 0x195, 0x7, 0xa5, 
    0x2, 0x2, 0x195, 0x197, 0x7, 0x9f, 0x2, 0x2, 0x196, 0x198, 0x7, 0x6f, 
    0x2, 0x2, 0x197, 0x196, 0x3, 0x2, 0x2, 0x2, 0x197, 0x198, 0x3, 0x2, 
    0x2, 0x2, 0x198, 0x19e, 0x3, 0x2, 0x2, 0x2, 0x199, 0x19e, 0x5, 0x34, 
    0x1b, 0x2, 0x19a, 0x19e, 0x5, 0x36, 0x1c, 0x2, 0x19b, 0x19e, 0x5, 0x38, 
    0x1d, 0x2, 0x19c, 0x19e, 0x5, 0x3a, 0x1e, 0x2, 0x19d, 0x16a, 0x3, 0x2, 
    0x2, 0x2, 0x19d, 0x16d, 0x3, 0x2, 0x2, 0x2, 0x19d, 0x171, 0x3, 0x2, 
    0x2, 0x2, 0x19d, 0x177, 0x3, 0x2, 0x2, 0x2, 0x19d, 0x17d, 0x3, 0x2, 
    0x2, 0x2, 0x19d, 0x181, 0x3, 0x2, 0x2, 0x2, 0x19d, 0x18c, 0x3, 0x2, 
    0x2, 0x2, 0x19d, 0x190, 0x3, 0x2, 0x2, 0x2, 0x19d, 0x193, 0x3, 0x2, 
    0x2, 0x2, 0x19d, 0x199, 0x3, 0x2, 0x2, 0x2, 0x19d, 0x19a, 0x3, 0x2, 
    0x2, 0x2, 0x19d, 0x19b, 0x3, 0x2, 0x2, 0x2, 0x19d, 0x19c, 0x3, 0x2, 
    0x2, 0x2, 0x19e, 0x33, 0x3, 0x2, 0x2, 0x2, 0x19f, 0x1a0, 0x7, 0x31, 
    0x2, 0x2, 0x1a0, 0x1a8, 0x7, 0x5b, 0x2, 0x2, 0x1a1, 0x1a2, 0x7, 0x5b, 
    0x2, 0x2, 0x1a2, 0x1a3, 0x7, 0xa5, 0x2, 0x2, 0x1a3, 0x1a4, 0x7, 0x9f, 
    0x2, 0x2, 0x1a4, 0x1a8, 0x7, 0x6f, 0x2, 0x2, 0x1a5, 0x1a6, 0x7, 0x62, 
    0x2, 0x2, 0x1a6, 0x1a8, 0x7, 0x5b, 0x2, 0x2, 0x1a7, 0x19f, 0x3, 0x2, 
    0x2, 0x2, 0x1a7, 0x1a1, 0x3, 0x2, 0x2, 0x2, 0x1a7, 0x1a5, 0x3, 0x2, 
    0x2, 0x2, 0x1a8, 0x35, 0x3, 0x2, 0x2, 0x2, 0x1a9, 0x1aa, 0x7, 0x2c, 
    0x2, 0x2, 0x1aa, 0x1b1, 0x7, 0xa5, 0x2, 0x2, 0x1ab, 0x1ad, 0x7, 0x9f, 
    0x2, 0x2, 0x1ac, 0x1ae, 0x9, 0x8, 0x2, 0x2, 0x1ad, 0x1ac, 0x3, 0x2, 
    0x2, 0x2, 0x1ad, 0x1ae, 0x3, 0x2, 0x2, 0x2, 0x1ae, 0x1b2, 0x3, 0x2, 
    0x2, 0x2, 0x1af, 0x1b0, 0x9, 0x9, 0x2, 0x2, 0x1b0, 0x1b2, 0x7, 0x2c, 
    0x2, 0x2, 0x1b1, 0x1ab, 0x3, 0x2, 0x2, 0x2, 0x1b1, 0x1af, 0x3, 0x2, 
    0x2, 0x2, 0x1b2, 0x37, 0x3, 0x2, 0x2, 0x2, 0x1b3, 0x1b4, 0x7, 0x14, 
    0x2, 0x2, 0x1b4, 0x1b5, 0x7, 0xa5, 0x2, 0x2, 0x1b5, 0x1ba, 0x9, 0xa, 
    0x2, 0x2, 0x1b6, 0x1b7, 0x7, 0x5, 0x2, 0x2, 0x1b7, 0x1b8, 0x7, 0x15, 
    0x2, 0x2, 0x1b8, 0x1b9, 0x7, 0xa5, 0x2, 0x2, 0x1b9, 0x1bb, 0x9, 0xb, 
    0x2, 0x2, 0x1ba, 0x1b6, 0x3, 0x2, 0x2, 0x2, 0x1ba, 0x1bb, 0x3, 0x2, 
    0x2, 0x2, 0x1bb, 0x1c0, 0x3, 0x2, 0x2, 0x2, 0x1bc, 0x1bd, 0x7, 0x5, 
    0x2, 0x2, 0x1bd, 0x1be, 0x7, 0x16, 0x2, 0x2, 0x1be, 0x1bf, 0x7, 0xa5, 
    0x2, 0x2, 0x1bf, 0x1c1, 0x9, 0xc, 0x2, 0x2, 0x1c0, 0x1bc, 0x3, 0x2, 
    0x2, 0x2, 0x1c0, 0x1c1, 0x3, 0x2, 0x2, 0x2, 0x1c1, 0x39, 0x3, 0x2, 0x2, 
    0x2, 0x1c2, 0x1c4, 0x7, 0x97, 0x2, 0x2, 0x1c3, 0x1c5, 0x7, 0x62, 0x2, 
    0x2, 0x1c4, 0x1c3, 0x3, 0x2, 0x2, 0x2, 0x1c4, 0x1c5, 0x3, 0x2, 0x2, 
    0x2, 0x1c5, 0x1c7, 0x3, 0x2, 0x2, 0x2, 0x1c6, 0x1c8, 0x7, 0x28, 0x2, 
    0x2, 0x1c7, 0x1c6, 0x3, 0x2, 0x2, 0x2, 0x1c7, 0x1c8, 0x3, 0x2, 0x2, 
    0x2, 0x1c8, 0x1c9, 0x3, 0x2, 0x2, 0x2, 0x1c9, 0x1ca, 0x7, 0x48, 0x2, 
    0x2, 0x1ca, 0x1cd, 0x7, 0x53, 0x2, 0x2, 0x1cb, 0x1cc, 0x7, 0x39, 0x2, 
    0x2, 0x1cc, 0x1ce, 0x9, 0xd, 0x2, 0x2, 0x1cd, 0x1cb, 0x3, 0x2, 0x2, 
    0x2, 0x1cd, 0x1ce, 0x3, 0x2, 0x2, 0x2, 0x1ce, 0x3b, 0x3, 0x2, 0x2, 0x2, 
    0x1cf, 0x1d0, 0x7, 0x9d, 0x2, 0x2, 0x1d0, 0x3d, 0x3, 0x2, 0x2, 0x2, 
    0x1d1, 0x1dc, 0x7, 0x9e, 0x2, 0x2, 0x1d2, 0x1d4, 0x7, 0x8, 0x2, 0x2, 
    0x1d3, 0x1d5, 0x7, 0x9c, 0x2, 0x2, 0x1d4, 0x1d3, 0x3, 0x2, 0x2, 0x2, 
    0x1d4, 0x1d5, 0x3, 0x2, 0x2, 0x2, 0x1d5, 0x1d6, 0x3, 0x2, 0x2, 0x2, 
    0x1d6, 0x1d9, 0x7, 0x9e, 0x2, 0x2, 0x1d7, 0x1d8, 0x7, 0x8b, 0x2, 0x2, 
    0x1d8, 0x1da, 0x7, 0x9e, 0x2, 0x2, 0x1d9, 0x1d7, 0x3, 0x2, 0x2, 0x2, 
    0x1d9, 0x1da, 0x3, 0x2, 0x2, 0x2, 0x1da, 0x1dc, 0x3, 0x2, 0x2, 0x2, 
    0x1db, 0x1d1, 0x3, 0x2, 0x2, 0x2, 0x1db, 0x1d2, 0x3, 0x2, 0x2, 0x2, 
    0x1dc, 0x3f, 0x3, 0x2, 0x2, 0x2, 0x1dd, 0x1e0, 0x7, 0x6, 0x2, 0x2, 0x1de, 
    0x1e1, 0x5, 0x42, 0x22, 0x2, 0x1df, 0x1e1, 0x5, 0x40, 0x21, 0x2, 0x1e0, 
    0x1de, 0x3, 0x2, 0x2, 0x2, 0x1e0, 0x1df, 0x3, 0x2, 0x2, 0x2, 0x1e1, 
    0x1e2, 0x3, 0x2, 0x2, 0x2, 0x1e2, 0x1e0, 0x3, 0x2, 0x2, 0x2, 0x1e2, 
    0x1e3, 0x3, 0x2, 0x2, 0x2, 0x1e3, 0x1e4, 0x3, 0x2, 0x2, 0x2, 0x1e4, 
    0x1e5, 0x7, 0x7, 0x2, 0x2, 0x1e5, 0x41, 0x3, 0x2, 0x2, 0x2, 0x1e6, 0x1e8, 
    0xa, 0xe, 0x2, 0x2, 0x1e7, 0x1e6, 0x3, 0x2, 0x2, 0x2, 0x1e8, 0x1e9, 
    0x3, 0x2, 0x2, 0x2, 0x1e9, 0x1e7, 0x3, 0x2, 0x2, 0x2, 0x1e9, 0x1ea, 
    0x3, 0x2, 0x2, 0x2, 0x1ea, 0x43, 0x3, 0x2, 0x2, 0x2, 0x1eb, 0x1ec, 0x7, 
    0x6, 0x2, 0x2, 0x1ec, 0x1ee, 0x5, 0x46, 0x24, 0x2, 0x1ed, 0x1ef, 0x5, 
    0x18, 0xd, 0x2, 0x1ee, 0x1ed, 0x3, 0x2, 0x2, 0x2, 0x1ee, 0x1ef, 0x3, 
    0x2, 0x2, 0x2, 0x1ef, 0x1f4, 0x3, 0x2, 0x2, 0x2, 0x1f0, 0x1f1, 0x7, 
    0x5, 0x2, 0x2, 0x1f1, 0x1f3, 0x5, 0x46, 0x24, 0x2, 0x1f2, 0x1f0, 0x3, 
    0x2, 0x2, 0x2, 0x1f3, 0x1f6, 0x3, 0x2, 0x2, 0x2, 0x1f4, 0x1f2, 0x3, 
    0x2, 0x2, 0x2, 0x1f4, 0x1f5, 0x3, 0x2, 0x2, 0x2, 0x1f5, 0x1f7, 0x3, 
    0x2, 0x2, 0x2, 0x1f6, 0x1f4, 0x3, 0x2, 0x2, 0x2, 0x1f7, 0x1f8, 0x7, 
    0x7, 0x2, 0x2, 0x1f8, 0x45, 0x3, 0x2, 0x2, 0x2, 0x1f9, 0x1fc, 0x5, 0x48, 
    0x25, 0x2, 0x1fa, 0x1fc, 0x5, 0x18, 0xd, 0x2, 0x1fb, 0x1f9, 0x3, 0x2, 
    0x2, 0x2, 0x1fb, 0x1fa, 0x3, 0x2, 0x2, 0x2, 0x1fc, 0x47, 0x3, 0x2, 0x2, 
    0x2, 0x1fd, 0x200, 0x5, 0x4c, 0x27, 0x2, 0x1fe, 0x200, 0x5, 0x4a, 0x26, 
    0x2, 0x1ff, 0x1fd, 0x3, 0x2, 0x2, 0x2, 0x1ff, 0x1fe, 0x3, 0x2, 0x2, 
    0x2, 0x200, 0x49, 0x3, 0x2, 0x2, 0x2, 0x201, 0x202, 0x5, 0x3c, 0x1f, 
    0x2, 0x202, 0x203, 0x5, 0x76, 0x3c, 0x2, 0x203, 0x204, 0x5, 0x56, 0x2c, 
    0x2, 0x204, 0x4b, 0x3, 0x2, 0x2, 0x2, 0x205, 0x206, 0x7, 0x70, 0x2, 
    0x2, 0x206, 0x207, 0x7, 0x39, 0x2, 0x2, 0x207, 0x208, 0x5, 0x3c, 0x1f, 
    0x2, 0x208, 0x209, 0x7, 0x6, 0x2, 0x2, 0x209, 0x20a, 0x5, 0x52, 0x2a, 
    0x2, 0x20a, 0x20b, 0x7, 0x5, 0x2, 0x2, 0x20b, 0x20c, 0x5, 0x54, 0x2b, 
    0x2, 0x20c, 0x20d, 0x7, 0x7, 0x2, 0x2, 0x20d, 0x210, 0x7, 0xd, 0x2, 
    0x2, 0x20e, 0x211, 0x5, 0x4e, 0x28, 0x2, 0x20f, 0x211, 0x5, 0x50, 0x29, 
    0x2, 0x210, 0x20e, 0x3, 0x2, 0x2, 0x2, 0x210, 0x20f, 0x3, 0x2, 0x2, 
    0x2, 0x211, 0x4d, 0x3, 0x2, 0x2, 0x2, 0x212, 0x213, 0x7, 0x87, 0x2, 
    0x2, 0x213, 0x4f, 0x3, 0x2, 0x2, 0x2, 0x214, 0x215, 0x7, 0x90, 0x2, 
    0x2, 0x215, 0x51, 0x3, 0x2, 0x2, 0x2, 0x216, 0x217, 0x7, 0x9d, 0x2, 
    0x2, 0x217, 0x53, 0x3, 0x2, 0x2, 0x2, 0x218, 0x219, 0x7, 0x9d, 0x2, 
    0x2, 0x219, 0x55, 0x3, 0x2, 0x2, 0x2, 0x21a, 0x21c, 0x5, 0x58, 0x2d, 
    0x2, 0x21b, 0x21a, 0x3, 0x2, 0x2, 0x2, 0x21c, 0x21f, 0x3, 0x2, 0x2, 
    0x2, 0x21d, 0x21b, 0x3, 0x2, 0x2, 0x2, 0x21d, 0x21e, 0x3, 0x2, 0x2, 
    0x2, 0x21e, 0x57, 0x3, 0x2, 0x2, 0x2, 0x21f, 0x21d, 0x3, 0x2, 0x2, 0x2, 
    0x220, 0x235, 0x5, 0x60, 0x31, 0x2, 0x221, 0x235, 0x5, 0x62, 0x32, 0x2, 
    0x222, 0x223, 0x7, 0x3a, 0x2, 0x2, 0x223, 0x235, 0x5, 0x3e, 0x20, 0x2, 
    0x224, 0x225, 0x7, 0x85, 0x2, 0x2, 0x225, 0x235, 0x5, 0x3e, 0x20, 0x2, 
    0x226, 0x227, 0x7, 0x60, 0x2, 0x2, 0x227, 0x235, 0x7, 0x9d, 0x2, 0x2, 
    0x228, 0x235, 0x5, 0x64, 0x33, 0x2, 0x229, 0x22a, 0x7, 0x97, 0x2, 0x2, 
    0x22a, 0x235, 0x7, 0x31, 0x2, 0x2, 0x22b, 0x235, 0x5, 0x84, 0x43, 0x2, 
    0x22c, 0x235, 0x5, 0x5c, 0x2f, 0x2, 0x22d, 0x22f, 0x7, 0x65, 0x2, 0x2, 
    0x22e, 0x22d, 0x3, 0x2, 0x2, 0x2, 0x22e, 0x22f, 0x3, 0x2, 0x2, 0x2, 
    0x22f, 0x230, 0x3, 0x2, 0x2, 0x2, 0x230, 0x231, 0x7, 0xe, 0x2, 0x2, 
    0x231, 0x235, 0x7, 0x24, 0x2, 0x2, 0x232, 0x235, 0x5, 0x66, 0x34, 0x2, 
    0x233, 0x235, 0x5, 0x5a, 0x2e, 0x2, 0x234, 0x220, 0x3, 0x2, 0x2, 0x2, 
    0x234, 0x221, 0x3, 0x2, 0x2, 0x2, 0x234, 0x222, 0x3, 0x2, 0x2, 0x2, 
    0x234, 0x224, 0x3, 0x2, 0x2, 0x2, 0x234, 0x226, 0x3, 0x2, 0x2, 0x2, 
    0x234, 0x228, 0x3, 0x2, 0x2, 0x2, 0x234, 0x229, 0x3, 0x2, 0x2, 0x2, 
    0x234, 0x22b, 0x3, 0x2, 0x2, 0x2, 0x234, 0x22c, 0x3, 0x2, 0x2, 0x2, 
    0x234, 0x22e, 0x3, 0x2, 0x2, 0x2, 0x234, 0x232, 0x3, 0x2, 0x2, 0x2, 
    0x234, 0x233, 0x3, 0x2, 0x2, 0x2, 0x235, 0x59, 0x3, 0x2, 0x2, 0x2, 0x236, 
    0x237, 0x7, 0x7f, 0x2, 0x2, 0x237, 0x238, 0x7, 0x3a, 0x2, 0x2, 0x238, 
    0x239, 0x9, 0xf, 0x2, 0x2, 0x239, 0x5b, 0x3, 0x2, 0x2, 0x2, 0x23a, 0x23d, 
    0x5, 0x5e, 0x30, 0x2, 0x23b, 0x23d, 0x7, 0x66, 0x2, 0x2, 0x23c, 0x23a, 
    0x3, 0x2, 0x2, 0x2, 0x23c, 0x23b, 0x3, 0x2, 0x2, 0x2, 0x23d, 0x5d, 0x3, 
    0x2, 0x2, 0x2, 0x23e, 0x23f, 0x7, 0x65, 0x2, 0x2, 0x23f, 0x240, 0x7, 
    0x66, 0x2, 0x2, 0x240, 0x5f, 0x3, 0x2, 0x2, 0x2, 0x241, 0x242, 0x9, 
    0x10, 0x2, 0x2, 0x242, 0x61, 0x3, 0x2, 0x2, 0x2, 0x243, 0x245, 0x7, 
    0x65, 0x2, 0x2, 0x244, 0x243, 0x3, 0x2, 0x2, 0x2, 0x244, 0x245, 0x3, 
    0x2, 0x2, 0x2, 0x245, 0x246, 0x3, 0x2, 0x2, 0x2, 0x246, 0x247, 0x9, 
    0x11, 0x2, 0x2, 0x247, 0x63, 0x3, 0x2, 0x2, 0x2, 0x248, 0x250, 0x7, 
    0x31, 0x2, 0x2, 0x249, 0x251, 0x7, 0x66, 0x2, 0x2, 0x24a, 0x251, 0x5, 
    0x6a, 0x36, 0x2, 0x24b, 0x251, 0x5, 0x6c, 0x37, 0x2, 0x24c, 0x251, 0x5, 
    0x3e, 0x20, 0x2, 0x24d, 0x251, 0x7, 0xa1, 0x2, 0x2, 0x24e, 0x251, 0x7, 
    0x9f, 0x2, 0x2, 0x24f, 0x251, 0x7, 0xa0, 0x2, 0x2, 0x250, 0x249, 0x3, 
    0x2, 0x2, 0x2, 0x250, 0x24a, 0x3, 0x2, 0x2, 0x2, 0x250, 0x24b, 0x3, 
    0x2, 0x2, 0x2, 0x250, 0x24c, 0x3, 0x2, 0x2, 0x2, 0x250, 0x24d, 0x3, 
    0x2, 0x2, 0x2, 0x250, 0x24e, 0x3, 0x2, 0x2, 0x2, 0x250, 0x24f, 0x3, 
    0x2, 0x2, 0x2, 0x251, 0x65, 0x3, 0x2, 0x2, 0x2, 0x252, 0x253, 0x7, 0x62, 
    0x2, 0x2, 0x253, 0x259, 0x7, 0x27, 0x2, 0x2, 0x254, 0x256, 0x7, 0x27, 
    0x2, 0x2, 0x255, 0x257, 0x5, 0x68, 0x35, 0x2, 0x256, 0x255, 0x3, 0x2, 
    0x2, 0x2, 0x256, 0x257, 0x3, 0x2, 0x2, 0x2, 0x257, 0x259, 0x3, 0x2, 
    0x2, 0x2, 0x258, 0x252, 0x3, 0x2, 0x2, 0x2, 0x258, 0x254, 0x3, 0x2, 
    0x2, 0x2, 0x259, 0x67, 0x3, 0x2, 0x2, 0x2, 0x25a, 0x263, 0x5, 0x40, 
    0x21, 0x2, 0x25b, 0x263, 0x7, 0x66, 0x2, 0x2, 0x25c, 0x263, 0x5, 0x6a, 
    0x36, 0x2, 0x25d, 0x263, 0x5, 0x6c, 0x37, 0x2, 0x25e, 0x263, 0x7, 0x9f, 
    0x2, 0x2, 0x25f, 0x263, 0x7, 0xa0, 0x2, 0x2, 0x260, 0x263, 0x7, 0xa1, 
    0x2, 0x2, 0x261, 0x263, 0x5, 0x3e, 0x20, 0x2, 0x262, 0x25a, 0x3, 0x2, 
    0x2, 0x2, 0x262, 0x25b, 0x3, 0x2, 0x2, 0x2, 0x262, 0x25c, 0x3, 0x2, 
    0x2, 0x2, 0x262, 0x25d, 0x3, 0x2, 0x2, 0x2, 0x262, 0x25e, 0x3, 0x2, 
    0x2, 0x2, 0x262, 0x25f, 0x3, 0x2, 0x2, 0x2, 0x262, 0x260, 0x3, 0x2, 
    0x2, 0x2, 0x262, 0x261, 0x3, 0x2, 0x2, 0x2, 0x263, 0x69, 0x3, 0x2, 0x2, 
    0x2, 0x264, 0x265, 0x7, 0x2d, 0x2, 0x2, 0x265, 0x266, 0x5, 0x3e, 0x20, 
    0x2, 0x266, 0x6b, 0x3, 0x2, 0x2, 0x2, 0x267, 0x268, 0x7, 0x84, 0x2, 
    0x2, 0x268, 0x269, 0x5, 0x3e, 0x20, 0x2, 0x269, 0x6d, 0x3, 0x2, 0x2, 
    0x2, 0x26a, 0x270, 0x7, 0x6, 0x2, 0x2, 0x26b, 0x26c, 0x5, 0x72, 0x3a, 
    0x2, 0x26c, 0x26d, 0x7, 0x5, 0x2, 0x2, 0x26d, 0x26e, 0x5, 0x74, 0x3b, 
    0x2, 0x26e, 0x271, 0x3, 0x2, 0x2, 0x2, 0x26f, 0x271, 0x5, 0x72, 0x3a, 
    0x2, 0x270, 0x26b, 0x3, 0x2, 0x2, 0x2, 0x270, 0x26f, 0x3, 0x2, 0x2, 
    0x2, 0x271, 0x272, 0x3, 0x2, 0x2, 0x2, 0x272, 0x273, 0x7, 0x7, 0x2, 
    0x2, 0x273, 0x6f, 0x3, 0x2, 0x2, 0x2, 0x274, 0x275, 0x7, 0x6, 0x2, 0x2, 
    0x275, 0x276, 0x5, 0x72, 0x3a, 0x2, 0x276, 0x277, 0x7, 0x7, 0x2, 0x2, 
    0x277, 0x71, 0x3, 0x2, 0x2, 0x2, 0x278, 0x279, 0x7, 0x9f, 0x2, 0x2, 
    0x279, 0x73, 0x3, 0x2, 0x2, 0x2, 0x27a, 0x27b, 0x7, 0x9f, 0x2, 0x2, 
    0x27b, 0x75, 0x3, 0x2, 0x2, 0x2, 0x27c, 0x281, 0x5, 0x7c, 0x3f, 0x2, 
    0x27d, 0x281, 0x5, 0x80, 0x41, 0x2, 0x27e, 0x281, 0x5, 0x88, 0x45, 0x2, 
    0x27f, 0x281, 0x5, 0x78, 0x3d, 0x2, 0x280, 0x27c, 0x3, 0x2, 0x2, 0x2, 
    0x280, 0x27d, 0x3, 0x2, 0x2, 0x2, 0x280, 0x27e, 0x3, 0x2, 0x2, 0x2, 
    0x280, 0x27f, 0x3, 0x2, 0x2, 0x2, 0x281, 0x77, 0x3, 0x2, 0x2, 0x2, 0x282, 
    0x283, 0x7, 0x79, 0x2, 0x2, 0x283, 0x285, 0x7, 0x4, 0x2, 0x2, 0x284, 
    0x282, 0x3, 0x2, 0x2, 0x2, 0x284, 0x285, 0x3, 0x2, 0x2, 0x2, 0x285, 
    0x286, 0x3, 0x2, 0x2, 0x2, 0x286, 0x288, 0x7, 0x4a, 0x2, 0x2, 0x287, 
    0x289, 0x5, 0x70, 0x39, 0x2, 0x288, 0x287, 0x3, 0x2, 0x2, 0x2, 0x288, 
    0x289, 0x3, 0x2, 0x2, 0x2, 0x289, 0x28b, 0x3, 0x2, 0x2, 0x2, 0x28a, 
    0x28c, 0x5, 0x7a, 0x3e, 0x2, 0x28b, 0x28a, 0x3, 0x2, 0x2, 0x2, 0x28b, 
    0x28c, 0x3, 0x2, 0x2, 0x2, 0x28c, 0x79, 0x3, 0x2, 0x2, 0x2, 0x28d, 0x28e, 
    0x7, 0x42, 0x2, 0x2, 0x28e, 0x28f, 0x7, 0x51, 0x2, 0x2, 0x28f, 0x290, 
    0x7, 0x9f, 0x2, 0x2, 0x290, 0x7b, 0x3, 0x2, 0x2, 0x2, 0x291, 0x29a, 
    0x5, 0x7e, 0x40, 0x2, 0x292, 0x29a, 0x5, 0x8c, 0x47, 0x2, 0x293, 0x29a, 
    0x5, 0x8e, 0x48, 0x2, 0x294, 0x29a, 0x5, 0x90, 0x49, 0x2, 0x295, 0x29a, 
    0x5, 0x92, 0x4a, 0x2, 0x296, 0x29a, 0x5, 0x94, 0x4b, 0x2, 0x297, 0x29a, 
    0x5, 0x96, 0x4c, 0x2, 0x298, 0x29a, 0x5, 0x98, 0x4d, 0x2, 0x299, 0x291, 
    0x3, 0x2, 0x2, 0x2, 0x299, 0x292, 0x3, 0x2, 0x2, 0x2, 0x299, 0x293, 
    0x3, 0x2, 0x2, 0x2, 0x299, 0x294, 0x3, 0x2, 0x2, 0x2, 0x299, 0x295, 
    0x3, 0x2, 0x2, 0x2, 0x299, 0x296, 0x3, 0x2, 0x2, 0x2, 0x299, 0x297, 
    0x3, 0x2, 0x2, 0x2, 0x299, 0x298, 0x3, 0x2, 0x2, 0x2, 0x29a, 0x7d, 0x3, 
    0x2, 0x2, 0x2, 0x29b, 0x2ae, 0x7, 0x1a, 0x2, 0x2, 0x29c, 0x2ae, 0x7, 
    0x7c, 0x2, 0x2, 0x29d, 0x2ae, 0x7, 0x44, 0x2, 0x2, 0x29e, 0x2ae, 0x7, 
    0x45, 0x2, 0x2, 0x29f, 0x2ae, 0x7, 0x11, 0x2, 0x2, 0x2a0, 0x2a1, 0x7, 
    0x2f, 0x2, 0x2, 0x2a1, 0x2ae, 0x5, 0x6e, 0x38, 0x2, 0x2a2, 0x2a3, 0x7, 
    0x30, 0x2, 0x2, 0x2a3, 0x2ae, 0x5, 0x6e, 0x38, 0x2, 0x2a4, 0x2a5, 0x7, 
    0x68, 0x2, 0x2, 0x2a5, 0x2ae, 0x5, 0x6e, 0x38, 0x2, 0x2a6, 0x2a7, 0x7, 
    0x67, 0x2, 0x2, 0x2a7, 0x2ae, 0x5, 0x6e, 0x38, 0x2, 0x2a8, 0x2ae, 0x7, 
    0x67, 0x2, 0x2, 0x2a9, 0x2ae, 0x7, 0x38, 0x2, 0x2, 0x2aa, 0x2ab, 0x7, 
    0x33, 0x2, 0x2, 0x2ab, 0x2ae, 0x7, 0x71, 0x2, 0x2, 0x2ac, 0x2ae, 0x7, 
    0x76, 0x2, 0x2, 0x2ad, 0x29b, 0x3, 0x2, 0x2, 0x2, 0x2ad, 0x29c, 0x3, 
    0x2, 0x2, 0x2, 0x2ad, 0x29d, 0x3, 0x2, 0x2, 0x2, 0x2ad, 0x29e, 0x3, 
    0x2, 0x2, 0x2, 0x2ad, 0x29f, 0x3, 0x2, 0x2, 0x2, 0x2ad, 0x2a0, 0x3, 
    0x2, 0x2, 0x2, 0x2ad, 0x2a2, 0x3, 0x2, 0x2, 0x2, 0x2ad, 0x2a4, 0x3, 
    0x2, 0x2, 0x2, 0x2ad, 0x2a6, 0x3, 0x2, 0x2, 0x2, 0x2ad, 0x2a8, 0x3, 
    0x2, 0x2, 0x2, 0x2ad, 0x2a9, 0x3, 0x2, 0x2, 0x2, 0x2ad, 0x2aa, 0x3, 
    0x2, 0x2, 0x2, 0x2ad, 0x2ac, 0x3, 0x2, 0x2, 0x2, 0x2ae, 0x7f, 0x3, 0x2, 
    0x2, 0x2, 0x2af, 0x2b0, 0x5, 0x82, 0x42, 0x2, 0x2b0, 0x81, 0x3, 0x2, 
    0x2, 0x2, 0x2b1, 0x2b2, 0x9, 0x12, 0x2, 0x2, 0x2b2, 0x2b7, 0x7, 0x95, 
    0x2, 0x2, 0x2b3, 0x2b7, 0x7, 0x1e, 0x2, 0x2, 0x2b4, 0x2b7, 0x7, 0x1f, 
    0x2, 0x2, 0x2b5, 0x2b7, 0x7, 0x93, 0x2, 0x2, 0x2b6, 0x2b1, 0x3, 0x2, 
    0x2, 0x2, 0x2b6, 0x2b3, 0x3, 0x2, 0x2, 0x2, 0x2b6, 0x2b4, 0x3, 0x2, 
    0x2, 0x2, 0x2b6, 0x2b5, 0x3, 0x2, 0x2, 0x2, 0x2b7, 0x2b9, 0x3, 0x2, 
    0x2, 0x2, 0x2b8, 0x2ba, 0x5, 0x70, 0x39, 0x2, 0x2b9, 0x2b8, 0x3, 0x2, 
    0x2, 0x2, 0x2b9, 0x2ba, 0x3, 0x2, 0x2, 0x2, 0x2ba, 0x2c2, 0x3, 0x2, 
    0x2, 0x2, 0x2bb, 0x2bc, 0x7, 0x56, 0x2, 0x2, 0x2bc, 0x2c2, 0x7, 0x93, 
    0x2, 0x2, 0x2bd, 0x2be, 0x7, 0x94, 0x2, 0x2, 0x2be, 0x2c2, 0x5, 0x70, 
    0x39, 0x2, 0x2bf, 0x2c0, 0x7, 0x56, 0x2, 0x2, 0x2c0, 0x2c2, 0x7, 0x94, 
    0x2, 0x2, 0x2c1, 0x2b6, 0x3, 0x2, 0x2, 0x2, 0x2c1, 0x2bb, 0x3, 0x2, 
    0x2, 0x2, 0x2c1, 0x2bd, 0x3, 0x2, 0x2, 0x2, 0x2c1, 0x2bf, 0x3, 0x2, 
    0x2, 0x2, 0x2c2, 0x83, 0x3, 0x2, 0x2, 0x2, 0x2c3, 0x2c4, 0x9, 0x12, 
    0x2, 0x2, 0x2c4, 0x2c5, 0x7, 0x7b, 0x2, 0x2, 0x2c5, 0x2c6, 0x5, 0x86, 
    0x44, 0x2, 0x2c6, 0x85, 0x3, 0x2, 0x2, 0x2, 0x2c7, 0x2c8, 0x9, 0x13, 
    0x2, 0x2, 0x2c8, 0x87, 0x3, 0x2, 0x2, 0x2, 0x2c9, 0x2cb, 0x5, 0x8a, 
    0x46, 0x2, 0x2ca, 0x2cc, 0x5, 0x84, 0x43, 0x2, 0x2cb, 0x2ca, 0x3, 0x2, 
    0x2, 0x2, 0x2cb, 0x2cc, 0x3, 0x2, 0x2, 0x2, 0x2cc, 0x89, 0x3, 0x2, 0x2, 
    0x2, 0x2cd, 0x2ce, 0x7, 0x1f, 0x2, 0x2, 0x2ce, 0x2cf, 0x7, 0x4f, 0x2, 
    0x2, 0x2cf, 0x2d2, 0x7, 0x69, 0x2, 0x2, 0x2d0, 0x2d2, 0x7, 0x21, 0x2, 
    0x2, 0x2d1, 0x2cd, 0x3, 0x2, 0x2, 0x2, 0x2d1, 0x2d0, 0x3, 0x2, 0x2, 
    0x2, 0x2d2, 0x2d4, 0x3, 0x2, 0x2, 0x2, 0x2d3, 0x2d5, 0x5, 0x70, 0x39, 
    0x2, 0x2d4, 0x2d3, 0x3, 0x2, 0x2, 0x2, 0x2d4, 0x2d5, 0x3, 0x2, 0x2, 
    0x2, 0x2d5, 0x8b, 0x3, 0x2, 0x2, 0x2, 0x2d6, 0x2d7, 0x7, 0x12, 0x2, 
    0x2, 0x2d7, 0x2d8, 0x7, 0x4f, 0x2, 0x2, 0x2d8, 0x2db, 0x7, 0x69, 0x2, 
    0x2, 0x2d9, 0x2db, 0x7, 0x13, 0x2, 0x2, 0x2da, 0x2d6, 0x3, 0x2, 0x2, 
    0x2, 0x2da, 0x2d9, 0x3, 0x2, 0x2, 0x2, 0x2db, 0x2dd, 0x3, 0x2, 0x2, 
    0x2, 0x2dc, 0x2de, 0x5, 0x70, 0x39, 0x2, 0x2dd, 0x2dc, 0x3, 0x2, 0x2, 
    0x2, 0x2dd, 0x2de, 0x3, 0x2, 0x2, 0x2, 0x2de, 0x8d, 0x3, 0x2, 0x2, 0x2, 
    0x2df, 0x2e1, 0x9, 0x14, 0x2, 0x2, 0x2e0, 0x2e2, 0x5, 0x70, 0x39, 0x2, 
    0x2e1, 0x2e0, 0x3, 0x2, 0x2, 0x2, 0x2e1, 0x2e2, 0x3, 0x2, 0x2, 0x2, 
    0x2e2, 0x8f, 0x3, 0x2, 0x2, 0x2, 0x2e3, 0x2e4, 0x7, 0x2d, 0x2, 0x2, 
    0x2e4, 0x91, 0x3, 0x2, 0x2, 0x2, 0x2e5, 0x2e7, 0x7, 0x84, 0x2, 0x2, 
    0x2e6, 0x2e8, 0x5, 0x70, 0x39, 0x2, 0x2e7, 0x2e6, 0x3, 0x2, 0x2, 0x2, 
    0x2e7, 0x2e8, 0x3, 0x2, 0x2, 0x2, 0x2e8, 0x2ec, 0x3, 0x2, 0x2, 0x2, 
    0x2e9, 0x2ea, 0x7, 0x97, 0x2, 0x2, 0x2ea, 0x2eb, 0x7, 0x83, 0x2, 0x2, 
    0x2eb, 0x2ed, 0x7, 0x9a, 0x2, 0x2, 0x2ec, 0x2e9, 0x3, 0x2, 0x2, 0x2, 
    0x2ec, 0x2ed, 0x3, 0x2, 0x2, 0x2, 0x2ed, 0x93, 0x3, 0x2, 0x2, 0x2, 0x2ee, 
    0x2f0, 0x7, 0x83, 0x2, 0x2, 0x2ef, 0x2f1, 0x5, 0x70, 0x39, 0x2, 0x2f0, 
    0x2ef, 0x3, 0x2, 0x2, 0x2, 0x2f0, 0x2f1, 0x3, 0x2, 0x2, 0x2, 0x2f1, 
    0x2f5, 0x3, 0x2, 0x2, 0x2, 0x2f2, 0x2f3, 0x7, 0x97, 0x2, 0x2, 0x2f3, 
    0x2f4, 0x7, 0x83, 0x2, 0x2, 0x2f4, 0x2f6, 0x7, 0x9a, 0x2, 0x2, 0x2f5, 
    0x2f2, 0x3, 0x2, 0x2, 0x2, 0x2f5, 0x2f6, 0x3, 0x2, 0x2, 0x2, 0x2f6, 
    0x95, 0x3, 0x2, 0x2, 0x2, 0x2f7, 0x320, 0x7, 0x46, 0x2, 0x2, 0x2f8, 
    0x2fa, 0x7, 0x98, 0x2, 0x2, 0x2f9, 0x2fb, 0x5, 0x70, 0x39, 0x2, 0x2fa, 
    0x2f9, 0x3, 0x2, 0x2, 0x2, 0x2fa, 0x2fb, 0x3, 0x2, 0x2, 0x2, 0x2fb, 
    0x2fe, 0x3, 0x2, 0x2, 0x2, 0x2fc, 0x2fd, 0x7, 0x86, 0x2, 0x2, 0x2fd, 
    0x2ff, 0x7, 0x5e, 0x2, 0x2, 0x2fe, 0x2fc, 0x3, 0x2, 0x2, 0x2, 0x2fe, 
    0x2ff, 0x3, 0x2, 0x2, 0x2, 0x2ff, 0x321, 0x3, 0x2, 0x2, 0x2, 0x300, 
    0x302, 0x7, 0x5e, 0x2, 0x2, 0x301, 0x303, 0x5, 0x70, 0x39, 0x2, 0x302, 
    0x301, 0x3, 0x2, 0x2, 0x2, 0x302, 0x303, 0x3, 0x2, 0x2, 0x2, 0x303, 
    0x321, 0x3, 0x2, 0x2, 0x2, 0x304, 0x306, 0x7, 0x2e, 0x2, 0x2, 0x305, 
    0x307, 0x5, 0x70, 0x39, 0x2, 0x306, 0x305, 0x3, 0x2, 0x2, 0x2, 0x306, 
    0x307, 0x3, 0x2, 0x2, 0x2, 0x307, 0x30a, 0x3, 0x2, 0x2, 0x2, 0x308, 
    0x309, 0x7, 0x86, 0x2, 0x2, 0x309, 0x30b, 0x9, 0x15, 0x2, 0x2, 0x30a, 
    0x308, 0x3, 0x2, 0x2, 0x2, 0x30a, 0x30b, 0x3, 0x2, 0x2, 0x2, 0x30b, 
    0x321, 0x3, 0x2, 0x2, 0x2, 0x30c, 0x30e, 0x7, 0x3f, 0x2, 0x2, 0x30d, 
    0x30f, 0x5, 0x70, 0x39, 0x2, 0x30e, 0x30d, 0x3, 0x2, 0x2, 0x2, 0x30e, 
    0x30f, 0x3, 0x2, 0x2, 0x2, 0x30f, 0x312, 0x3, 0x2, 0x2, 0x2, 0x310, 
    0x311, 0x7, 0x86, 0x2, 0x2, 0x311, 0x313, 0x9, 0x16, 0x2, 0x2, 0x312, 
    0x310, 0x3, 0x2, 0x2, 0x2, 0x312, 0x313, 0x3, 0x2, 0x2, 0x2, 0x313, 
    0x321, 0x3, 0x2, 0x2, 0x2, 0x314, 0x316, 0x7, 0x5d, 0x2, 0x2, 0x315, 
    0x317, 0x5, 0x70, 0x39, 0x2, 0x316, 0x315, 0x3, 0x2, 0x2, 0x2, 0x316, 
    0x317, 0x3, 0x2, 0x2, 0x2, 0x317, 0x31a, 0x3, 0x2, 0x2, 0x2, 0x318, 
    0x319, 0x7, 0x86, 0x2, 0x2, 0x319, 0x31b, 0x7, 0x7a, 0x2, 0x2, 0x31a, 
    0x318, 0x3, 0x2, 0x2, 0x2, 0x31a, 0x31b, 0x3, 0x2, 0x2, 0x2, 0x31b, 
    0x321, 0x3, 0x2, 0x2, 0x2, 0x31c, 0x31e, 0x7, 0x7a, 0x2, 0x2, 0x31d, 
    0x31f, 0x5, 0x6e, 0x38, 0x2, 0x31e, 0x31d, 0x3, 0x2, 0x2, 0x2, 0x31e, 
    0x31f, 0x3, 0x2, 0x2, 0x2, 0x31f, 0x321, 0x3, 0x2, 0x2, 0x2, 0x320, 
    0x2f8, 0x3, 0x2, 0x2, 0x2, 0x320, 0x300, 0x3, 0x2, 0x2, 0x2, 0x320, 
    0x304, 0x3, 0x2, 0x2, 0x2, 0x320, 0x30c, 0x3, 0x2, 0x2, 0x2, 0x320, 
    0x314, 0x3, 0x2, 0x2, 0x2, 0x320, 0x31c, 0x3, 0x2, 0x2, 0x2, 0x321, 
    0x97, 0x3, 0x2, 0x2, 0x2, 0x322, 0x323, 0x7, 0x70, 0x2, 0x2, 0x323, 
    0x337, 0x7, 0x6, 0x2, 0x2, 0x324, 0x338, 0x7, 0x2d, 0x2, 0x2, 0x325, 
    0x327, 0x7, 0x83, 0x2, 0x2, 0x326, 0x328, 0x5, 0x70, 0x39, 0x2, 0x327, 
    0x326, 0x3, 0x2, 0x2, 0x2, 0x327, 0x328, 0x3, 0x2, 0x2, 0x2, 0x328, 
    0x32c, 0x3, 0x2, 0x2, 0x2, 0x329, 0x32a, 0x7, 0x97, 0x2, 0x2, 0x32a, 
    0x32b, 0x7, 0x83, 0x2, 0x2, 0x32b, 0x32d, 0x7, 0x9a, 0x2, 0x2, 0x32c, 
    0x329, 0x3, 0x2, 0x2, 0x2, 0x32c, 0x32d, 0x3, 0x2, 0x2, 0x2, 0x32d, 
    0x338, 0x3, 0x2, 0x2, 0x2, 0x32e, 0x330, 0x7, 0x84, 0x2, 0x2, 0x32f, 
    0x331, 0x5, 0x70, 0x39, 0x2, 0x330, 0x32f, 0x3, 0x2, 0x2, 0x2, 0x330, 
    0x331, 0x3, 0x2, 0x2, 0x2, 0x331, 0x335, 0x3, 0x2, 0x2, 0x2, 0x332, 
    0x333, 0x7, 0x97, 0x2, 0x2, 0x333, 0x334, 0x7, 0x83, 0x2, 0x2, 0x334, 
    0x336, 0x7, 0x9a, 0x2, 0x2, 0x335, 0x332, 0x3, 0x2, 0x2, 0x2, 0x335, 
    0x336, 0x3, 0x2, 0x2, 0x2, 0x336, 0x338, 0x3, 0x2, 0x2, 0x2, 0x337, 
    0x324, 0x3, 0x2, 0x2, 0x2, 0x337, 0x325, 0x3, 0x2, 0x2, 0x2, 0x337, 
    0x32e, 0x3, 0x2, 0x2, 0x2, 0x338, 0x339, 0x3, 0x2, 0x2, 0x2, 0x339, 
    0x33a, 0x7, 0x7, 0x2, 0x2, 0x33a, 0x99, 0x3, 0x2, 0x2, 0x2, 0x33b, 0x33f, 
    0x5, 0x9c, 0x4f, 0x2, 0x33c, 0x33d, 0x7, 0x5, 0x2, 0x2, 0x33d, 0x33f, 
    0x5, 0x9c, 0x4f, 0x2, 0x33e, 0x33b, 0x3, 0x2, 0x2, 0x2, 0x33e, 0x33c, 
    0x3, 0x2, 0x2, 0x2, 0x33f, 0x340, 0x3, 0x2, 0x2, 0x2, 0x340, 0x33e, 
    0x3, 0x2, 0x2, 0x2, 0x340, 0x341, 0x3, 0x2, 0x2, 0x2, 0x341, 0x9b, 0x3, 
    0x2, 0x2, 0x2, 0x342, 0x345, 0x5, 0x9e, 0x50, 0x2, 0x343, 0x345, 0x5, 
    0xa2, 0x52, 0x2, 0x344, 0x342, 0x3, 0x2, 0x2, 0x2, 0x344, 0x343, 0x3, 
    0x2, 0x2, 0x2, 0x345, 0x9d, 0x3, 0x2, 0x2, 0x2, 0x346, 0x348, 0x5, 0xa0, 
    0x51, 0x2, 0x347, 0x346, 0x3, 0x2, 0x2, 0x2, 0x347, 0x348, 0x3, 0x2, 
    0x2, 0x2, 0x348, 0x349, 0x3, 0x2, 0x2, 0x2, 0x349, 0x34a, 0x7, 0x73, 
    0x2, 0x2, 0x34a, 0x34c, 0x7, 0x41, 0x2, 0x2, 0x34b, 0x34d, 0x5, 0xa6, 
    0x54, 0x2, 0x34c, 0x34b, 0x3, 0x2, 0x2, 0x2, 0x34c, 0x34d, 0x3, 0x2, 
    0x2, 0x2, 0x34d, 0x34e, 0x3, 0x2, 0x2, 0x2, 0x34e, 0x350, 0x5, 0xac, 
    0x57, 0x2, 0x34f, 0x351, 0x5, 0xaa, 0x56, 0x2, 0x350, 0x34f, 0x3, 0x2, 
    0x2, 0x2, 0x350, 0x351, 0x3, 0x2, 0x2, 0x2, 0x351, 0x9f, 0x3, 0x2, 0x2, 
    0x2, 0x352, 0x353, 0x7, 0x8d, 0x2, 0x2, 0x353, 0xa1, 0x3, 0x2, 0x2, 
    0x2, 0x354, 0x356, 0x7, 0x8d, 0x2, 0x2, 0x355, 0x354, 0x3, 0x2, 0x2, 
    0x2, 0x355, 0x356, 0x3, 0x2, 0x2, 0x2, 0x356, 0x357, 0x3, 0x2, 0x2, 
    0x2, 0x357, 0x359, 0x7, 0x41, 0x2, 0x2, 0x358, 0x35a, 0x5, 0xa8, 0x55, 
    0x2, 0x359, 0x358, 0x3, 0x2, 0x2, 0x2, 0x359, 0x35a, 0x3, 0x2, 0x2, 
    0x2, 0x35a, 0x35b, 0x3, 0x2, 0x2, 0x2, 0x35b, 0x35d, 0x5, 0xac, 0x57, 
    0x2, 0x35c, 0x35e, 0x5, 0xa4, 0x53, 0x2, 0x35d, 0x35c, 0x3, 0x2, 0x2, 
    0x2, 0x35d, 0x35e, 0x3, 0x2, 0x2, 0x2, 0x35e, 0xa3, 0x3, 0x2, 0x2, 0x2, 
    0x35f, 0x360, 0x7, 0x6d, 0x2, 0x2, 0x360, 0x361, 0x7, 0x18, 0x2, 0x2, 
    0x361, 0x362, 0x9, 0x17, 0x2, 0x2, 0x362, 0x363, 0x5, 0xae, 0x58, 0x2, 
    0x363, 0xa5, 0x3, 0x2, 0x2, 0x2, 0x364, 0x365, 0x7, 0x9d, 0x2, 0x2, 
    0x365, 0xa7, 0x3, 0x2, 0x2, 0x2, 0x366, 0x367, 0x7, 0x9d, 0x2, 0x2, 
    0x367, 0xa9, 0x3, 0x2, 0x2, 0x2, 0x368, 0x369, 0x7, 0x6e, 0x2, 0x2, 
    0x369, 0x36b, 0x7, 0x18, 0x2, 0x2, 0x36a, 0x36c, 0x9, 0x18, 0x2, 0x2, 
    0x36b, 0x36a, 0x3, 0x2, 0x2, 0x2, 0x36b, 0x36c, 0x3, 0x2, 0x2, 0x2, 
    0x36c, 0x36f, 0x3, 0x2, 0x2, 0x2, 0x36d, 0x370, 0x5, 0x40, 0x21, 0x2, 
    0x36e, 0x370, 0x5, 0x3c, 0x1f, 0x2, 0x36f, 0x36d, 0x3, 0x2, 0x2, 0x2, 
    0x36f, 0x36e, 0x3, 0x2, 0x2, 0x2, 0x370, 0xab, 0x3, 0x2, 0x2, 0x2, 0x371, 
    0x372, 0x7, 0x6, 0x2, 0x2, 0x372, 0x377, 0x5, 0xb0, 0x59, 0x2, 0x373, 
    0x374, 0x7, 0x5, 0x2, 0x2, 0x374, 0x376, 0x5, 0xb0, 0x59, 0x2, 0x375, 
    0x373, 0x3, 0x2, 0x2, 0x2, 0x376, 0x379, 0x3, 0x2, 0x2, 0x2, 0x377, 
    0x375, 0x3, 0x2, 0x2, 0x2, 0x377, 0x378, 0x3, 0x2, 0x2, 0x2, 0x378, 
    0x37a, 0x3, 0x2, 0x2, 0x2, 0x379, 0x377, 0x3, 0x2, 0x2, 0x2, 0x37a, 
    0x37b, 0x7, 0x7, 0x2, 0x2, 0x37b, 0xad, 0x3, 0x2, 0x2, 0x2, 0x37c, 0x37d, 
    0x7, 0x6, 0x2, 0x2, 0x37d, 0x382, 0x5, 0xb0, 0x59, 0x2, 0x37e, 0x37f, 
    0x7, 0x5, 0x2, 0x2, 0x37f, 0x381, 0x5, 0xb0, 0x59, 0x2, 0x380, 0x37e, 
    0x3, 0x2, 0x2, 0x2, 0x381, 0x384, 0x3, 0x2, 0x2, 0x2, 0x382, 0x380, 
    0x3, 0x2, 0x2, 0x2, 0x382, 0x383, 0x3, 0x2, 0x2, 0x2, 0x383, 0x385, 
    0x3, 0x2, 0x2, 0x2, 0x384, 0x382, 0x3, 0x2, 0x2, 0x2, 0x385, 0x386, 
    0x7, 0x7, 0x2, 0x2, 0x386, 0xaf, 0x3, 0x2, 0x2, 0x2, 0x387, 0x388, 0x7, 
    0x9d, 0x2, 0x2, 0x388, 0xb1, 0x3, 0x2, 0x2, 0x2, 0x389, 0x38a, 0x7, 
    0x6b, 0x2, 0x2, 0x38a, 0x38b, 0x7, 0x26, 0x2, 0x2, 0x38b, 0x38c, 0x9, 
    0x19, 0x2, 0x2, 0x38c, 0x38d, 0x7, 0x77, 0x2, 0x2, 0x38d, 0xb3, 0x3, 
    0x2, 0x2, 0x2, 0x73, 0xb9, 0xbc, 0xc0, 0xc4, 0xde, 0xe7, 0xeb, 0xf0, 
    0xf2, 0xf6, 0xfb, 0xfd, 0x112, 0x114, 0x11a, 0x121, 0x123, 0x12b, 0x133, 
    0x136, 0x13a, 0x13d, 0x142, 0x146, 0x149, 0x14d, 0x15b, 0x167, 0x171, 
    0x175, 0x17d, 0x181, 0x184, 0x18c, 0x197, 0x19d, 0x1a7, 0x1ad, 0x1b1, 
    0x1ba, 0x1c0, 0x1c4, 0x1c7, 0x1cd, 0x1d4, 0x1d9, 0x1db, 0x1e0, 0x1e2, 
    0x1e9, 0x1ee, 0x1f4, 0x1fb, 0x1ff, 0x210, 0x21d, 0x22e, 0x234, 0x23c, 
    0x244, 0x250, 0x256, 0x258, 0x262, 0x270, 0x280, 0x284, 0x288, 0x28b, 
    0x299, 0x2ad, 0x2b6, 0x2b9, 0x2c1, 0x2cb, 0x2d1, 0x2d4, 0x2da, 0x2dd, 
    0x2e1, 0x2e7, 0x2ec, 0x2f0, 0x2f5, 0x2fa, 0x2fe, 0x302, 0x306, 0x30a, 
    0x30e, 0x312, 0x316, 0x31a, 0x31e, 0x320, 0x327, 0x32c, 0x330, 0x335, 
    0x337, 0x33e, 0x340, 0x344, 0x347, 0x34c, 0x350, 0x355, 0x359, 0x35d, 
    0x36b, 0x36f, 0x377, 0x382, 
  };

  atn::ATNDeserializer deserializer;
  _atn = deserializer.deserialize(_serializedATN);

  size_t count = _atn.getNumberOfDecisions();
  _decisionToDFA.reserve(count);
  for (size_t i = 0; i < count; i++) { 
    _decisionToDFA.emplace_back(_atn.getDecisionState(i), i);
  }
}

TeradataStatementParser::Initializer TeradataStatementParser::_init;
