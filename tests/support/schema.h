// Checks a JSON text that vestrel printed against the published output schema
// (docs/vestrel-output.schema.json) with the validator in tests/schema/validate_output.py.
#pragma once

#include <string>

namespace testsupport {

/// Adds a non-fatal test failure listing every violation when `json` (the standard output of a
/// successful run, line feed included) is not valid output: schema, member order, compact form,
/// escapes and string-map shape.
void ExpectValidOutput(const std::string& json);

/// The violations found in `json`, one per line; empty when the text is valid output.
std::string OutputViolations(const std::string& json);

}  // namespace testsupport
