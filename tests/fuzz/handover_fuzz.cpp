// libFuzzer target: on every input, the parse run's way of reading (the fast parser, and after
// its first error the handover between the generated parser and the fast one) against the
// generated parser run over the whole script: the same collected messages, the same walk (every
// event with its node's rule, tokens, texts and positions), the same stop and the same refusal,
// walked as the parse run walks (no token nodes) and with token nodes. Any difference aborts with
// the script and what differs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pkg/metadata/grammar/testing/handover_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string source(reinterpret_cast<const char*>(data), size);
  grammar::WalkOptions asRun;
  asRun.leafNodes = false;
  grammar::WalkOptions withTokens;
  for (const grammar::WalkOptions& options : {asRun, withTokens}) {
    grammar::HandoverCheck check = grammar::CheckHandover(source, options);
    if (!check.difference.empty()) {
      std::fprintf(stderr, "handover disagrees: %s\n--- script ---\n%s\n", check.difference.c_str(),
                   source.c_str());
      std::abort();
    }
  }
  return 0;
}
