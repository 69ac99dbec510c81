
// Generated from TeradataLenient.g4 by ANTLR 4.7.2


#include "TeradataLenientListener.h"


using namespace tdlenient;

