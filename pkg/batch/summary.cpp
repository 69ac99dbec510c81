/*
 * Turns the outcomes of a run into its exit status, the text of summary.json and the closing
 * lines, and formats the progress line. Count derives the totals afresh for both SummaryJSON and
 * SummaryLines, so the two agree when given the same outcomes. The functions build and return
 * values without printing or writing files. Widths are measured in code points, so the progress
 * line is never cut inside a UTF-8 character.
 */
#include "pkg/batch/summary.h"

#include <cstdio>

#include "lib/ombrix/format.h"
#include "pkg/jsonw/jsonw.h"

namespace batch {

namespace {

// The summary on standard error.
constexpr std::string_view kCounts =
    "vestrel: %d %s: %d read whole, %d with tables left out, %d failed";
constexpr std::string_view kFailed = "vestrel: failed: %s: %s";
constexpr std::string_view kFolderUnread = "vestrel: folder not read: %s";
constexpr std::string_view kWritten = "vestrel: %d %s written to %s in %s s";
// The progress line.
constexpr std::string_view kProgress = "vestrel: %d/%d scripts, %d tables, %s MB/s";
constexpr std::string_view kSlowest = ", slowest now %s (%s s)";
constexpr std::string_view kCutShort = "...";

std::string decimal(double value, int places) {
  char text[64];
  // snprintf cuts the text to the buffer, here 63 characters; with six places that leaves 56 for
  // the digits before the point.
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

const char* plural(int64_t n, const char* one, const char* many) { return n == 1 ? one : many; }

// The last `keep` code points of `text`.
std::string_view lastCodePoints(std::string_view text, size_t keep) {
  size_t seen = 0;
  size_t at = text.size();
  while (at > 0 && seen < keep) {
    --at;
    // Continuation bytes have the form 10xxxxxx and are not counted, so the walk back stops on a
    // character's first byte.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) ++seen;
  }
  return text.substr(at);
}

// The first `keep` code points of `text`.
std::string firstCodePoints(std::string_view text, size_t keep) {
  size_t seen = 0;
  size_t at = 0;
  for (; at < text.size(); ++at) {
    // `seen` moves on first bytes alone, and the break comes at the first byte of character `keep`
    // + 1, so the last one kept has all its bytes. With `keep` 0 the result is empty.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == keep) break;
  }
  return std::string(text.substr(0, at));
}

}  // namespace

size_t TextWidth(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

Totals Count(const std::vector<Outcome>& outcomes) {
  Totals totals;
  for (const Outcome& o : outcomes) {
    // A status other than 0, 1 or 3 would count here but in none of the three groups below.
    ++totals.scripts;
    if (o.status == 0) ++totals.readWhole;
    if (o.status == 3) ++totals.tablesLeftOut;
    if (o.status == 1) ++totals.failed;
    totals.tables += o.tables;
    totals.bytes += o.bytes;
  }
  return totals;
}

int ExitStatus(const Totals& totals, bool otherFailure) {
  if (totals.failed > 0 || otherFailure) return 1;
  return totals.tablesLeftOut > 0 ? 3 : 0;
}

std::string SummaryJSON(const std::vector<Outcome>& outcomes, double seconds) {
  std::string text = "{\"scripts\":[";
  bool first = true;
  for (const Outcome& o : outcomes) {
    text += first ? "\n" : ",\n";
    first = false;
    // One writer per record, appending to `text`; the line feeds and commas between records are
    // added directly, after the previous writer's Finish().
    jsonw::Writer w(text);
    w.BeginObject();
    w.PlainKey("path");
    w.String(o.path);
    w.PlainKey("output");
    w.String(o.output);
    w.PlainKey("status");
    w.Int(o.status);
    w.PlainKey("tables");
    w.Int(o.tables);
    w.PlainKey("left_out");
    w.BeginArray();
    for (const metadata::LeftOutTable& left : o.leftOut) {
      w.BeginObject();
      w.PlainKey("name");
      w.String(left.name);
      w.PlainKey("line");
      w.Int(left.line);
      w.PlainKey("problem");
      w.String(left.problem);
      w.EndObject();
    }
    w.EndArray();
    w.PlainKey("problems");
    w.Int(o.problems);
    w.PlainKey("first_problem");
    // null tells a script without problems apart from one whose problem has a text.
    if (o.firstProblem.empty()) {
      w.Raw("null");
    } else {
      w.String(o.firstProblem);
    }
    w.PlainKey("bytes");
    w.Int(static_cast<int64_t>(o.bytes));
    w.PlainKey("seconds");
    w.Raw(decimal(o.seconds, 6));
    w.EndObject();
    w.Finish();
  }
  const Totals totals = Count(outcomes);
  text += "\n],\n\"totals\":";
  jsonw::Writer w(text);
  w.BeginObject();
  w.PlainKey("scripts");
  w.Int(totals.scripts);
  w.PlainKey("read_whole");
  w.Int(totals.readWhole);
  w.PlainKey("tables_left_out");
  w.Int(totals.tablesLeftOut);
  w.PlainKey("failed");
  w.Int(totals.failed);
  w.PlainKey("tables");
  w.Int(totals.tables);
  w.PlainKey("bytes");
  w.Int(static_cast<int64_t>(totals.bytes));
  w.PlainKey("seconds");
  // The time passed in, not the sum of the scripts' own seconds.
  w.Raw(decimal(seconds, 6));
  w.EndObject();
  w.Finish();
  text += "}\n";
  return text;
}

std::vector<std::string> SummaryLines(const std::vector<Outcome>& outcomes,
                                      const std::vector<std::string>& unreadable,
                                      std::string_view outDir, double seconds) {
  const Totals totals = Count(outcomes);
  std::vector<std::string> lines;
  lines.push_back(ombrix::Sprintf(kCounts, totals.scripts,
                                  plural(totals.scripts, "script", "scripts"), totals.readWhole,
                                  totals.tablesLeftOut, totals.failed));
  for (const Outcome& o : outcomes) {
    // Scripts with tables left out are not named here; they show in the counts and in
    // summary.json.
    if (o.status == 1) lines.push_back(ombrix::Sprintf(kFailed, o.path, o.firstProblem));
  }
  for (const std::string& folder : unreadable) {
    lines.push_back(ombrix::Sprintf(kFolderUnread, folder));
  }
  lines.push_back(ombrix::Sprintf(kWritten, totals.tables, plural(totals.tables, "table", "tables"),
                                  outDir, decimal(seconds, 2)));
  return lines;
}

std::string ProgressLine(const Progress& p, int columns) {
  const double mb = static_cast<double>(p.bytes) / 1e6;
  // MB are millions of bytes: 50,000,000 bytes in 2 s give "25.0". At 0 s the rate is shown as 0
  // rather than divided by zero.
  std::string line = ombrix::Sprintf(kProgress, p.done, p.total, p.tables,
                                     decimal(p.seconds > 0 ? mb / p.seconds : 0, 1));
  // The test comes before the cast because a negative width would become a huge size_t.
  const size_t room = columns > 1 ? static_cast<size_t>(columns - 1) : 0;
  if (!p.slowest.empty()) {
    std::string slowest = ombrix::Sprintf(kSlowest, p.slowest, decimal(p.slowestSeconds, 1));
    const size_t over = TextWidth(line) + TextWidth(slowest);
    if (over > room) {
      // Cut the path short from the left; its end names the script best.
      const size_t pathWidth = TextWidth(p.slowest);
      // What is over, plus the room for "...". With 80 columns, a line of 47 and a slowest part of
      // 49, 96 - 79 + 3 = 20 characters go; a path of 27 keeps its last 7, and the whole is
      // exactly 79 wide. If nothing of the path would remain, the slowest part is dropped.
      const size_t cut = over - room + kCutShort.size();
      if (cut < pathWidth) {
        const std::string shorter =
            std::string(kCutShort) + std::string(lastCodePoints(p.slowest, pathWidth - cut));
        slowest = ombrix::Sprintf(kSlowest, shorter, decimal(p.slowestSeconds, 1));
      } else {
        slowest.clear();
      }
    }
    line += slowest;
  }
  // Reached with a line too long when the counts alone do not fit, as a shortened path already
  // fills `room` exactly.
  if (TextWidth(line) > room) line = firstCodePoints(line, room);
  return line;
}

}  // namespace batch
