// The output schema and its validator (testsupport::ExpectValidOutput): the real output passes,
// and each way of breaking the output contract is caught.
#include <gtest/gtest.h>

#include "tests/support/run.h"
#include "tests/support/schema.h"

namespace {

// Both tests run the binary on examples/customer.sql and hand its standard output to
// OutputViolations, which is expected to return "" for valid text and a report otherwise. The
// second test damages copies of that output through replaced(), which swaps the first occurrence
// of a fragment. The fragments must match the compact output byte for byte. When one is absent,
// replaced() records a failure and returns the text unchanged, so a changed example is reported as
// such.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture lacks " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(OutputSchema, RealOutputIsValid) {
  auto r = testsupport::RunVestrel({"-file", "examples/customer.sql"});
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(testsupport::OutputViolations(r.out), "");
  // An empty table list with its line end is valid too.
  EXPECT_EQ(testsupport::OutputViolations("[]\n"), "");
}

TEST(OutputSchema, EveryBreachOfTheContractIsCaught) {
  auto r = testsupport::RunVestrel({"-file", "examples/customer.sql"});
  // Stops the test here, because the cases below edit this output and mean nothing without it.
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string valid = r.out;
  const std::string map = R"("AllExtensions":{"keys":[],"map":{}})";
  struct Breach {
    std::string what;
    std::string text;
    // Looked up as a substring, so the report may list further violations of the same text.
    std::string violation;  // a part of the report
  };
  // Each case names the rule that has to catch it, as a mere non-empty report could come from
  // another rule. In the case with two keys and one entry, for example, the keys are in order, so
  // the count is what is wrong.
  const Breach breaches[] = {
      {"required member missing", replaced(valid, R"(,"is_volatile":false)", ""),
       "'is_volatile' is a required property"},
      {"unknown member", replaced(valid, R"("is_volatile":false)", R"("is_volatile":false,"x":1)"),
       "Additional properties are not allowed"},
      {"wrong type", replaced(valid, R"("scale":0)", R"("scale":"0")"), "'0' is not of type"},
      {"optional member written empty",
       replaced(valid, R"("name":"CUSTOMER",)", R"("name":"CUSTOMER","comment":"",)"),
       "$[0].comment"},
      {"optional flag written false", replaced(valid, R"("primary":true)", R"("primary":false)"),
       "$[0].columns[0].primary"},
      {"members out of order",
       replaced(valid, R"("pi_name":"","pi_columns":["CUST_ID"])",
                R"("pi_columns":["CUST_ID"],"pi_name":"")"),
       "members out of order"},
      {"duplicate member", replaced(valid, R"("scale":0)", R"("scale":0,"scale":0)"),
       "appears twice"},
      {"blank between tokens", replaced(valid, R"("scale":0)", R"("scale": 0)"), "between tokens"},
      {"raw <", replaced(valid, R"("compress":"")", R"("compress":"<")"), "must be escaped"},
      {"two lines", replaced(valid, R"(,"is_volatile")", ",\n\"is_volatile\""), "one line"},
      {"no line end", valid.substr(0, valid.size() - 1), "one line"},
      {"map entries out of order",
       replaced(valid, map, R"("AllExtensions":{"keys":["+b","+a"],"map":{"+B":"1","+A":"2"}})"),
       "not ordered"},
      {"keys and entries differ",
       replaced(valid, map, R"("AllExtensions":{"keys":["+a","+b"],"map":{"+A":"1"}})"),
       "2 keys but 1 entries"},
      {"not a table list", "{}\n", "is not of type 'array'"},
  };
  // EXPECT lets the remaining cases run after one fails.
  for (const Breach& b : breaches) {
    const std::string report = testsupport::OutputViolations(b.text);
    EXPECT_NE(report.find(b.violation), std::string::npos)
        << b.what << ": expected \"" << b.violation << "\" in the report:\n"
        << report;
  }
}

}  // namespace
