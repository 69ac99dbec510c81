#include "pkg/metadata/grammar/read_script.h"

#include <utility>

#include "pkg/machine/memory.h"
#include "pkg/metadata/grammar/diagnostic/diagnostic.h"
#include "pkg/metadata/grammar/diagnostic/handover.h"
#include "pkg/metadata/grammar/diagnostic/large_stack.h"

namespace grammar {
namespace {

// Whether the default reading takes `script` whole: the grammar reads it to its end, without a
// syntax error and without stopping early. Such a script is read leniently without the guards,
// so that both readings give the same bytes.
bool readWholeByDefault(std::string_view script) {
  const FastParse parse = FastParser(script).Parse();
  return parse.ok && !parse.stoppedEarly;
}

}  // namespace

void ReadScript(std::string_view source, TeradataStatementListener* listener,
                const WalkOptions& options, LenientReport* lenient, ScriptRead& read,
                const std::function<void()>& restartWalk) {
  FastStream fast = FastParser(source).ParseStatements(listener, options, lenient);
  // A script that the default reading takes whole gives the same bytes read leniently: where a
  // guard of the lenient reading acted (a quote or comment opener taken for stray, a statement
  // refused for holding a ';' or a CREATE), it reads such a script again without them.
  if (lenient != nullptr && lenient->guardsTaken > 0 && readWholeByDefault(source)) {
    if (restartWalk) restartWalk();
    *lenient = LenientReport{};
    lenient->guards = false;
    fast = FastParser(source).ParseStatements(listener, options, lenient);
  }
  read.fastDone = true;
  if (fast.ok) {
    read.SetOutcome(std::move(fast));
    if (read.stoppedEarly) {
      read.stopDisplay = TokenDisplay(read.stopToken.text(source), read.stopToken.type);
    }
    return;
  }
  // The generated parser reads from the statement that holds the error, the fast parser again
  // from where the generated one is back at a statement boundary: the walk so far stands, and
  // the messages, the walk and the stop are the whole-script parse's.
  read.handedOver = true;
  HandoverParse handed;
  read.stackError = RunWithLargeStack([&] {
    machine::FailAllocationAt("diagnostic");
    handed = ParseFromFirstError(source, fast, listener, options);
  });
  if (read.stackError != 0) return;
  read.regions = handed.regions;
  read.SetOutcome(std::move(handed));
}

}  // namespace grammar
