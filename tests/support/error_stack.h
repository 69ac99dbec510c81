// A test's view of an ombrix error: its cause and each annotation with the function that added
// it, so that tests can compare the whole stack as one text. Header only, for module tests too.
#pragma once

#include <memory>
#include <string>

#include "lib/ombrix/ombrix.h"

namespace testsupport {

/// The cause, then per annotation "[message] function", one per line; "plain: " and the text
/// for an error without annotations.
inline std::string DescribeStack(const ombrix::Error& err) {
  auto stack = std::dynamic_pointer_cast<ombrix::StackErr>(err.Value());
  if (!stack) return "plain: " + err.Text();
  std::string out = stack->cause.Text();
  for (const auto& a : stack->annotation) out += "\n[" + a.message + "] " + a.function;
  return out;
}

}  // namespace testsupport
