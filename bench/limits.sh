#!/usr/bin/env bash
# Physical-limit baselines for a DDL workload: how fast can anything read and scan it.
#
# usage: bench/limits.sh [-n RUNS] [-o DIR] FILE...
#
# For each FILE (UTF-8 workload from bench/gen_ddl.py), with bench/measure.sh (median of RUNS
# runs, default 5, after one warm-up run that also fills the page cache):
#   cat            cat FILE > /dev/null
#   newlines       C++: read the whole file into memory, count '\n'
#   lex-scan       C++: read the whole file, classify characters into words, numbers,
#                  strings, comments, annotation markers and punctuation (no token storage)
#   lex-tokens     as lex-scan, plus case-insensitive lookup of the 146 keywords and a token
#                  vector {type, offset, length, line}: what a hand-written lexer does
#   lex-tokens-u32 as lex-tokens, after decoding UTF-8 into a vector of code points first
#                  (the ANTLR runtime works on code points)
# Each C++ row is followed by its in-process time (read + pass, no process start-up).
# First lines: the cost of starting a process and of touching fresh memory on this machine.
# The C++ programs are compiled with g++ -O2 into DIR (default $TMPDIR, or /tmp, /vestrel-bench).
set -euo pipefail

usage() { sed -n '2,18p' "$0" >&2; exit 2; }
runs=5 work=${TMPDIR:-/tmp}/vestrel-bench
while getopts "n:o:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    o) work=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
(( $# > 0 )) || usage

here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"

cat > "$work/count_newlines.cpp" <<'EOF'
// Read the whole file into memory, count line feeds.
#include <chrono>
#include <cstdio>
#include <string>
int main(int argc, char **argv) {
  if (argc != 2) { std::fprintf(stderr, "usage: count_newlines FILE\n"); return 2; }
  auto t0 = std::chrono::steady_clock::now();
  std::FILE *f = std::fopen(argv[1], "rb");
  if (!f) { std::perror(argv[1]); return 1; }
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  std::string buf(static_cast<size_t>(size), '\0');
  if (std::fread(&buf[0], 1, buf.size(), f) != buf.size()) { std::perror("read"); return 1; }
  std::fclose(f);
  auto t1 = std::chrono::steady_clock::now();
  size_t lines = 0;
  for (unsigned char c : buf) lines += (c == '\n');
  auto t2 = std::chrono::steady_clock::now();
  std::printf("%zu\n", lines);
  std::fprintf(stderr, "read %.3f ms, pass %.3f ms\n",
               std::chrono::duration<double, std::milli>(t1 - t0).count(),
               std::chrono::duration<double, std::milli>(t2 - t1).count());
  return 0;
}
EOF

cat > "$work/lex_scan.cpp" <<'EOF'
// A tokenizer-like pass over a DDL script, close to the grammar's token rules:
// words [A-Za-z_][A-Za-z0-9_]*, numbers (digits, full stops), strings '...' with '' and
// line ends inside, -- and /* */ comments (hidden), the markers --+ /*+ */, +key
// identifiers, blanks and line ends, everything else one punctuation character.
// usage: lex_scan MODE FILE   MODE: scan | tokens | tokens-u32
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum Kind : uint8_t { WORD, KEYWORD, NUMBER, STRING, COMMENT, MARKER, EXTKEY, PUNCT, BAD, NKINDS };
struct Token { uint32_t offset, length, line; uint16_t type; uint8_t kind; };

static const char *kKeywords[] = {"AFTER", "ALL", "ALWAYS", "AND", "AS", "AUTO", "AUTOTEMP", "BEFORE",
  "BIGINT", "BINARY", "BLOB", "BLOCKCOMPRESSION", "BLOCKCOMPRESSIONALGORITHM", "BLOCKCOMPRESSIONLEVEL",
  "BSON", "BY", "BYTE", "BYTEINT", "BYTES", "CASE_N", "CASESPECIFIC", "CHAR", "CHARACTER", "CHECKSUM",
  "CLOB", "COLLECT", "COLOCATE", "COLUMN", "COMMENT", "COMMIT", "COMPRESS", "CONCURRENT", "CREATE", "CS",
  "DATABASE", "DATABLOCKSIZE", "DATE", "DAY", "DEC", "DECIMAL", "DEFAULT", "DELETE", "DOUBLE", "DUAL",
  "ELZS_H", "FALLBACK", "FALSE", "FLOAT", "FOR", "FORMAT", "FREESPACE", "GLOBAL", "GRAPHIC", "HASH",
  "HOUR", "IDENTITY", "INDEX", "INLINE", "INSERT", "INT", "INTEGER", "INTERVAL", "IS", "ISOLATED",
  "JOURNAL", "JSON", "KANJI1", "KANJISJIS", "KBYTES", "KILOBYTES", "LARGE", "LATIN", "LENGTH", "LOAD",
  "LOADING", "LOCAL", "LOG", "LONG", "MANUAL", "MAP", "MAXIMUM", "MAXVALUELENGTH", "MERGEBLOCKRATIO",
  "MINIMUM", "MINUTE", "MONTH", "MULTISET", "NAMED", "NEVER", "NO", "NONE", "NONTEMPORAL", "NOT", "NULL",
  "NUMBER", "NUMERIC", "OBJECT", "OFF", "ON", "OR", "ORDER", "PARTITION", "PERCENT", "PERIOD",
  "PRECISION", "PRESERVE", "PRIMARY", "PROTECTION", "RANGE_N", "REAL", "ROWS", "SAMPLE", "SYSUDTLIB",
  "SECOND", "SET", "SMALLINT", "STATISTICS", "STATS", "STORAGE", "SUMMARY", "TABLE", "TEMPORARY", "TIME",
  "TIMESTAMP", "TITLE", "TO", "TRANSACTIONTIME", "TRUE", "UBJSON", "UC", "UESCAPE", "UNICODE", "UNIQUE",
  "UPPERCASE", "USING", "VALIDTIME", "VALUES", "VARBYTE", "VARCHAR", "VARGRAPHIC", "VARYING", "VOLATILE",
  "WITH", "YEAR", "ZLIB", "ZONE"};

enum Cls : uint8_t { C_OTHER, C_SPACE, C_LF, C_ALPHA, C_DIGIT, C_QUOTE, C_DASH, C_SLASH, C_STAR, C_PLUS, C_HIGH };

template <typename Ch> struct Lexer {
  const Ch *b, *p, *e;
  bool store;
  std::array<Cls, 256> cls{};
  std::unordered_map<std::string_view, uint16_t> kw;
  std::vector<Token> tokens;
  size_t counts[NKINDS] = {};
  size_t line = 1;

  Lexer(const Ch *begin, const Ch *end, bool storeTokens) : b(begin), p(begin), e(end), store(storeTokens) {
    for (int c = 0; c < 256; ++c) {
      Cls k = C_OTHER;
      if (c == ' ' || c == '\t' || c == '\r') k = C_SPACE;
      else if (c == '\n') k = C_LF;
      else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') k = C_ALPHA;
      else if (c >= '0' && c <= '9') k = C_DIGIT;
      else if (c == '\'') k = C_QUOTE;
      else if (c == '-') k = C_DASH;
      else if (c == '/') k = C_SLASH;
      else if (c == '*') k = C_STAR;
      else if (c == '+') k = C_PLUS;
      else if (c >= 0x80) k = C_HIGH;
      cls[c] = k;
    }
    uint16_t t = 7;
    for (const char *w : kKeywords) kw.emplace(w, t++);
    if (store) tokens.reserve(static_cast<size_t>(e - b) / 4);
  }
  Cls at(const Ch *q) const { return *q < 256 ? cls[static_cast<unsigned>(*q)] : C_HIGH; }
  bool isWordChar(const Ch *q) const { Cls k = at(q); return k == C_ALPHA || k == C_DIGIT; }
  void emit(Kind k, const Ch *start, uint16_t type = 0) {
    ++counts[k];
    if (store) tokens.push_back({uint32_t(start - b), uint32_t(p - start), uint32_t(line), type, uint8_t(k)});
  }
  void run() {
    while (p < e) {
      const Ch *s = p;
      switch (at(p)) {
      case C_SPACE: ++p; break;
      case C_LF: ++p; ++line; break;
      case C_ALPHA: {
        while (p < e && isWordChar(p)) ++p;
        if (!store) { emit(WORD, s); break; }
        char up[32];
        size_t n = size_t(p - s);
        if (n < sizeof up) {
          for (size_t i = 0; i < n; ++i) { unsigned c = unsigned(s[i]); up[i] = char(c >= 'a' && c <= 'z' ? c - 32 : c); }
          auto it = kw.find(std::string_view(up, n));
          if (it != kw.end()) { emit(KEYWORD, s, it->second); break; }
        }
        emit(WORD, s, 155);
        break;
      }
      case C_DIGIT:
        while (p < e && (at(p) == C_DIGIT || *p == '.')) ++p;
        emit(NUMBER, s, 157);
        break;
      case C_QUOTE:
        for (++p;;) {
          if (p >= e) { emit(BAD, s); break; }
          if (*p == '\'') {
            if (p + 1 < e && p[1] == '\'') { p += 2; continue; }
            ++p; emit(STRING, s, 156); break;
          }
          if (*p == '\n') ++line;
          ++p;
        }
        break;
      case C_DASH:
        if (p + 1 < e && p[1] == '-') {
          if (p + 2 < e && p[2] == '+') { p += 3; emit(MARKER, s, 165); break; }
          const Ch *q = p + 2 < e ? p + 3 : e;  // the character after "--" is the comment's, whatever it is
          while (q < e && *q != '\n') ++q;
          if (q < e) { p = q + 1; ++line; ++counts[COMMENT]; break; }
        }
        ++p; emit(PUNCT, s, 170);
        break;
      case C_SLASH:
        if (p + 1 < e && p[1] == '*') {
          if (p + 2 < e && p[2] == '+') { p += 3; emit(MARKER, s, 164); break; }
          const Ch *q = p + 2 < e ? p + 3 : e;
          size_t nl = 0;
          while (q + 1 < e && !(q[0] == '*' && q[1] == '/')) { nl += (*q == '\n'); ++q; }
          if (q + 1 < e) { p = q + 2; line += nl; ++counts[COMMENT]; break; }
        }
        ++p; emit(PUNCT, s, 170);
        break;
      case C_STAR:
        if (p + 1 < e && p[1] == '/') { p += 2; emit(MARKER, s, 166); break; }
        ++p; emit(PUNCT, s, 170);
        break;
      case C_PLUS:
        if (p + 1 < e && (isWordChar(p + 1) || p[1] == '.' || p[1] == ':' || p[1] == '-')) {
          ++p;
          while (p < e && (isWordChar(p) || *p == '.' || *p == ':' || *p == '-')) ++p;
          emit(EXTKEY, s, 171);
          break;
        }
        ++p; emit(PUNCT, s, 170);
        break;
      case C_HIGH: ++p; emit(BAD, s); break;   // outside strings and comments: a lexer error
      default: ++p; emit(PUNCT, s, 3); break;
      }
    }
  }
};

static std::vector<char32_t> decodeUtf8(const std::string &s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  const unsigned char *p = reinterpret_cast<const unsigned char *>(s.data()), *e = p + s.size();
  while (p < e) {
    unsigned c = *p;
    if (c < 0x80) { out.push_back(c); ++p; continue; }
    int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = n == 3 ? (c & 0x07) : n == 2 ? (c & 0x0F) : (c & 0x1F);
    ++p;
    if (n == 0) { out.push_back(0xFFFD); continue; }
    for (int i = 0; i < n && p < e && (*p & 0xC0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3F);
    out.push_back(cp);
  }
  return out;
}

int main(int argc, char **argv) {
  if (argc != 3) { std::fprintf(stderr, "usage: lex_scan scan|tokens|tokens-u32 FILE\n"); return 2; }
  std::string mode = argv[1];
  auto t0 = std::chrono::steady_clock::now();
  std::FILE *f = std::fopen(argv[2], "rb");
  if (!f) { std::perror(argv[2]); return 1; }
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  std::string buf(static_cast<size_t>(size), '\0');
  if (std::fread(&buf[0], 1, buf.size(), f) != buf.size()) { std::perror("read"); return 1; }
  std::fclose(f);
  auto t1 = std::chrono::steady_clock::now();
  size_t counts[NKINDS], ntok = 0, lines = 0;
  if (mode == "tokens-u32") {
    std::vector<char32_t> cps = decodeUtf8(buf);
    Lexer<char32_t> lx(cps.data(), cps.data() + cps.size(), true);
    lx.run();
    std::memcpy(counts, lx.counts, sizeof counts); ntok = lx.tokens.size(); lines = lx.line;
  } else if (mode == "tokens" || mode == "scan") {
    Lexer<unsigned char> lx(reinterpret_cast<const unsigned char *>(buf.data()),
                            reinterpret_cast<const unsigned char *>(buf.data()) + buf.size(), mode == "tokens");
    lx.run();
    std::memcpy(counts, lx.counts, sizeof counts); ntok = lx.tokens.size(); lines = lx.line;
  } else {
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str()); return 2;
  }
  auto t2 = std::chrono::steady_clock::now();
  std::printf("lines=%zu words=%zu keywords=%zu numbers=%zu strings=%zu comments=%zu markers=%zu extkeys=%zu "
              "punct=%zu bad=%zu stored=%zu\n", lines, counts[WORD], counts[KEYWORD], counts[NUMBER],
              counts[STRING], counts[COMMENT], counts[MARKER], counts[EXTKEY], counts[PUNCT], counts[BAD], ntok);
  std::fprintf(stderr, "read %.3f ms, pass %.3f ms\n",
               std::chrono::duration<double, std::milli>(t1 - t0).count(),
               std::chrono::duration<double, std::milli>(t2 - t1).count());
  return 0;
}
EOF

cat > "$work/touch_pages.cpp" <<'EOF'
// Cost of fresh memory: map 256 MiB, write one byte per 4 KiB page, twice.
#include <chrono>
#include <cstdio>
#include <sys/mman.h>
int main() {
  const size_t n = size_t(256) << 20;
  char *p = static_cast<char *>(mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  if (p == MAP_FAILED) { std::perror("mmap"); return 1; }
  auto t0 = std::chrono::steady_clock::now();
  for (size_t i = 0; i < n; i += 4096) p[i] = 1;
  auto t1 = std::chrono::steady_clock::now();
  for (size_t i = 0; i < n; i += 4096) p[i] = 2;
  auto t2 = std::chrono::steady_clock::now();
  double first = std::chrono::duration<double, std::micro>(t1 - t0).count();
  double second = std::chrono::duration<double, std::micro>(t2 - t1).count();
  std::printf("fresh memory: first touch %.1f us per 4 KiB page (%.0f MB/s), second touch %.2f us per page\n",
              first / (n / 4096), (n / 1e6) / (first / 1e6), second / (n / 4096));
  return 0;
}
EOF

for prog in count_newlines lex_scan touch_pages; do
  if [[ ! -x $work/$prog || $work/$prog.cpp -nt $work/$prog ]]; then
    g++ -O2 -std=c++17 -o "$work/$prog" "$work/$prog.cpp"
  fi
done

# In-process timing of the C++ baselines: median over RUNS runs of the "read R ms, pass P ms"
# line they write on stderr (no process start-up in it).
inproc() {
  local bytes=$1; shift
  for ((i = 0; i < runs; i++)); do "$@" 2>&1 >/dev/null; done |
    awk -v b="$bytes" '{r[NR] = $2; p[NR] = $5}
      function med(a, n,   i, j, t) { for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
                                      return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
      END {mr = med(r, NR); mp = med(p, NR)
           printf "    in-process median: read %.1f ms + pass %.1f ms = %.1f ms | MB/s %.0f (pass alone %.0f)\n",
                  mr, mp, mr + mp, (b / 1e6) / ((mr + mp) / 1e3), (b / 1e6) / (mp / 1e3)}'
}

echo "# $(date -u +%Y-%m-%dT%H:%MZ) $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo), $(g++ --version | head -1)"
"$here/measure.sh" -n "$runs" -w 1 -l "process start-up (/bin/true, to subtract)" -- /bin/true
"$work/touch_pages"
for file in "$@"; do
  bytes=$(stat -c %s "$file")
  echo "## $(basename "$file"): $bytes bytes"
  "$work/lex_scan" tokens "$file" 2>/dev/null | sed 's/^/#   token counts: /'
  m() { "$here/measure.sh" -n "$runs" -w 1 -b "$bytes" "$@"; }
  m -l "cat > /dev/null" -- sh -c 'cat "$1" > /dev/null' sh "$file"
  m -l "newlines (C++)" -- "$work/count_newlines" "$file"
  inproc "$bytes" "$work/count_newlines" "$file"
  m -l "lex-scan (C++)" -- "$work/lex_scan" scan "$file"
  inproc "$bytes" "$work/lex_scan" scan "$file"
  m -l "lex-tokens (C++)" -- "$work/lex_scan" tokens "$file"
  inproc "$bytes" "$work/lex_scan" tokens "$file"
  m -l "lex-tokens-u32 (C++)" -- "$work/lex_scan" tokens-u32 "$file"
  inproc "$bytes" "$work/lex_scan" tokens-u32 "$file"
done
