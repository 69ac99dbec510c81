/*
 * Compares the summary's texts with whole expected strings, so a change of key order, spacing or
 * wording shows up here. The outcomes() helper supplies one script for each of the statuses 0, 3
 * and 1, and both the JSON and the line tests draw on it. The exit status and the progress line
 * are tested on values set by hand.
 */
#include "pkg/batch/summary.h"

#include <gtest/gtest.h>

namespace {

std::vector<batch::Outcome> outcomes() {
  batch::Outcome whole;
  whole.path = "ddl/a.sql";
  whole.output = "a.sql.json";
  whole.tables = 2;
  whole.bytes = 120;
  whole.seconds = 0.25;
  batch::Outcome leftOut;
  leftOut.path = "ddl/b <&>.sql";
  leftOut.output = "b <&>.sql.json";
  leftOut.status = 3;
  leftOut.tables = 1;
  leftOut.leftOut = {{"CREATE TABLE d.\"t\"", 4, "line 4:16 unexpected ')'; the table is left out"},
                     {"CREATE TABLE d.u", 9, "it stands inside ..."}};
  leftOut.problems = 2;
  // Copied from the list, so `leftOut` has to be filled first; `problems` likewise matches its two
  // entries.
  leftOut.firstProblem = leftOut.leftOut[0].problem;
  leftOut.bytes = 300;
  leftOut.seconds = 0.5;
  batch::Outcome failed;
  failed.path = "ddl/sub/c.ddl";
  failed.output = "sub/c.ddl.err";
  failed.status = 1;
  failed.problems = 3;
  failed.firstProblem = "invalid syntax: line 1:0 extraneous input 'X'";
  failed.bytes = 40;
  // A value without a finite decimal form, to show the rounding to six places: 0.333333.
  failed.seconds = 1.0 / 3;
  return {whole, leftOut, failed};
}

TEST(Summary, JSON) {
  // The totals follow from the records: 2 + 1 + 0 tables and 120 + 300 + 40 = 460 bytes. The 1.5
  // seconds are the argument, while the scripts' own times add up to about 1.08.
  EXPECT_EQ(
      batch::SummaryJSON(outcomes(), 1.5),
      "{\"scripts\":[\n"
      "{\"path\":\"ddl/a.sql\",\"output\":\"a.sql.json\",\"status\":0,\"tables\":2,\"left_out\":[],"
      "\"problems\":0,\"first_problem\":null,\"bytes\":120,\"seconds\":0.250000},\n"
      "{\"path\":\"ddl/b \\u003c\\u0026\\u003e.sql\",\"output\":\"b "
      "\\u003c\\u0026\\u003e.sql.json\","
      "\"status\":3,\"tables\":1,\"left_out\":[{\"name\":\"CREATE TABLE d.\\\"t\\\"\",\"line\":4,"
      "\"problem\":\"line 4:16 unexpected ')'; the table is left out\"},{\"name\":\"CREATE TABLE "
      "d.u\",\"line\":9,\"problem\":\"it stands inside ...\"}],\"problems\":2,\"first_problem\":"
      "\"line 4:16 unexpected ')'; the table is left out\",\"bytes\":300,\"seconds\":0.500000},\n"
      "{\"path\":\"ddl/sub/c.ddl\",\"output\":\"sub/c.ddl.err\",\"status\":1,\"tables\":0,"
      "\"left_out\":[],\"problems\":3,\"first_problem\":\"invalid syntax: line 1:0 extraneous "
      "input 'X'\",\"bytes\":40,\"seconds\":0.333333}\n"
      "],\n"
      "\"totals\":{\"scripts\":3,\"read_whole\":1,\"tables_left_out\":1,\"failed\":1,\"tables\":3,"
      "\"bytes\":460,\"seconds\":1.500000}}\n");
  // With no scripts the array still spans two lines and the totals are all written as zeros.
  EXPECT_EQ(batch::SummaryJSON({}, 0),
            "{\"scripts\":[\n],\n\"totals\":{\"scripts\":0,\"read_whole\":0,\"tables_left_out\":0,"
            "\"failed\":0,\"tables\":0,\"bytes\":0,\"seconds\":0.000000}}\n");
}

TEST(Summary, LinesAndStatus) {
  // The script with status 3 is counted but gets no line of its own; the failed one does, with the
  // first of its three problems.
  EXPECT_EQ(batch::SummaryLines(outcomes(), {"ddl/locked: permission denied"}, "out", 1.5),
            (std::vector<std::string>{
                "vestrel: 3 scripts: 1 read whole, 1 with tables left out, 1 failed",
                "vestrel: failed: ddl/sub/c.ddl: invalid syntax: line 1:0 extraneous input 'X'",
                "vestrel: folder not read: ddl/locked: permission denied",
                "vestrel: 3 tables written to out in 1.50 s",
            }));
  std::vector<batch::Outcome> one = outcomes();
  // Leaves the script read whole, and one table, so that both nouns take their singular form;
  // 0.004 s rounds to 0.00.
  one.resize(1);
  one[0].tables = 1;
  EXPECT_EQ(batch::SummaryLines(one, {}, "o/", 0.004),
            (std::vector<std::string>{
                "vestrel: 1 script: 1 read whole, 0 with tables left out, 0 failed",
                "vestrel: 1 table written to o/ in 0.00 s",
            }));

  // A failure outweighs tables left out (5, 2, 1 gives 1), and `other` alone is enough for 1 even
  // when the scripts were read whole.
  const struct {
    int64_t readWhole, leftOut, failed;
    bool other;
    int status;
  } cases[] = {
      {0, 0, 0, false, 0}, {5, 0, 0, false, 0}, {5, 2, 0, false, 3},
      {5, 2, 1, false, 1}, {5, 0, 0, true, 1},  {0, 1, 0, true, 1},
  };
  for (const auto& c : cases) {
    // The scripts count stays 0, as ExitStatus looks at `failed` and `tablesLeftOut` alone.
    batch::Totals totals;
    totals.readWhole = c.readWhole;
    totals.tablesLeftOut = c.leftOut;
    totals.failed = c.failed;
    EXPECT_EQ(batch::ExitStatus(totals, c.other), c.status)
        << c.readWhole << " " << c.leftOut << " " << c.failed << " " << c.other;
  }
}

TEST(Summary, ProgressLine) {
  batch::Progress p;
  p.done = 12;
  p.total = 2000;
  p.tables = 345;
  p.bytes = 50'000'000;
  p.seconds = 2;
  // This part is 47 characters wide and is the base for the widths below.
  EXPECT_EQ(batch::ProgressLine(p, 80), "vestrel: 12/2000 scripts, 345 tables, 25.0 MB/s");
  // 27 characters but 31 bytes, as four letters take two bytes; a cut counted in bytes would come
  // out shorter.
  p.slowest = "warehouse/big/\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd.sql";  // žluťoučký
  p.slowestSeconds = 3.26;
  EXPECT_EQ(batch::ProgressLine(p, 120),
            "vestrel: 12/2000 scripts, 345 tables, 25.0 MB/s, slowest now "
            "warehouse/big/\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd.sql (3.3 s)");
  // Cut short from the left, by characters rather than bytes, to one less than the width.
  const std::string cut = batch::ProgressLine(p, 80);
  EXPECT_EQ(cut,
            "vestrel: 12/2000 scripts, 345 tables, 25.0 MB/s, slowest now "
            "...\xc4\x8dk\xc3\xbd.sql (3.3 s)");
  // Too narrow for any of the path: left out; narrower still: the line's start.
  EXPECT_EQ(batch::ProgressLine(p, 60), "vestrel: 12/2000 scripts, 345 tables, 25.0 MB/s");
  EXPECT_EQ(batch::ProgressLine(p, 11), "vestrel: 1");
  // Covers two edges at once: no time passed, which must not divide by zero, and no columns, which
  // leaves an empty line.
  p.seconds = 0;
  p.slowest.clear();
  EXPECT_EQ(batch::ProgressLine(p, 0), "");
}

}  // namespace
