// The differential check of the handover (test support, used by handover_diff_test and the fuzz
// target handover_fuzz): a script read as the parse run reads it (ReadScript: the fast parser, and
// after its first error the handover) against the generated parser run over the whole script,
// each walked by a listener that records every event with its node's rule, tokens and positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pkg/metadata/grammar/fast_parser/fast_parser.h"

namespace grammar {

struct HandoverCheck {
  /// Empty when the two agree: the same collected messages, the same walk (every event, with its
  /// node's rule, tokens, texts and positions), the same stop, the same refusal or failure.
  /// Otherwise what differs first.
  std::string difference;
  /// Whether the fast parser gave up, and how many stretches the generated parser read.
  bool handedOver = false;
  int64_t regions = 0;
  /// Whether the whole-script parse reported anything.
  bool reported = false;
};

/// With `options.leafNodes` false, token events are left out of both walks (the fast parser's
/// pieces then have none).
HandoverCheck CheckHandover(std::string_view source, WalkOptions options = {});

}  // namespace grammar
