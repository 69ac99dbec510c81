// Whether the default reading takes a script whole: such a script is read leniently without the
// guards, so that both readings give the same bytes.
#include "pkg/metadata/grammar/fast_parser/lenient.h"

#include "pkg/metadata/grammar/fast_parser/fast_parser.h"

namespace grammar {

bool ReadWholeByDefault(std::string_view script) {
  const FastParse parse = FastParser(script).Parse();
  return parse.ok && !parse.stoppedEarly;
}

}  // namespace grammar
