
// Generated from TeradataStatement.g4 by ANTLR 4.7.2


#include "TeradataStatementListener.h"


using namespace tdparser;

