// Printf-style formatting and Go-style quoting for the messages of the system.

#include "lib/ombrix/format.h"

#include <unicode/uchar.h>

#include "lib/ombrix/ombrix.h"

namespace ombrix {
namespace {

// Markers written where the format and the arguments do not fit together, as Go's fmt has them.
constexpr std::string_view kMissing = "(MISSING)";
// Written when the format ends right after a percent sign or its flags and width: "5%" gives
// "5%!(NOVERB)".
constexpr std::string_view kNoVerb = "%!(NOVERB)";
// Left open here; SprintfArgs appends the leftover arguments and the closing parenthesis.
constexpr std::string_view kExtra = "%!(EXTRA ";
constexpr std::string_view kNil = "<nil>";

// Marks a failed decode, yet is also a real character: properly encoded it decodes with width 3,
// so a caller must look at the width to tell the two apart.
constexpr char32_t kRuneError = 0xFFFD;
constexpr char32_t kMaxRune = 0x10FFFF;

const char kHex[] = "0123456789abcdef";

// Decodes one UTF-8 sequence at the front of `s` as Go's utf8.DecodeRuneInString does: an
// invalid or incomplete sequence (overlong, surrogate, beyond U+10FFFF) gives U+FFFD and
// width 1, so that the caller can report that single byte.
char32_t decodeRune(std::string_view s, size_t* width) {
  // `s` must not be empty, since its first byte is read unchecked.
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    *width = 1;
    return b0;
  }
  *width = 1;
  size_t need = 0;
  char32_t rune = 0;
  // Limits for the next continuation byte. Some lead bytes narrow them for the second byte: after
  // 0xE0 or 0xF0 a lower one would be overlong, after 0xED a higher one would make a surrogate,
  // after 0xF4 a value beyond U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    rune = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    rune = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    rune = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return kRuneError;
  }
  if (s.size() < need + 1) return kRuneError;
  for (size_t i = 1; i <= need; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < lo || b > hi) return kRuneError;
    // The narrowed limits hold for the second byte alone; later ones have the full range.
    lo = 0x80;
    hi = 0xBF;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    rune = (rune << 6) | (b & 0x3F);
  }
  *width = need + 1;
  return rune;
}

// Encodes without checking `r`, so a surrogate would come out as invalid UTF-8; appendEscapedRune
// calls it just for runes that isPrint accepts, which leaves surrogates out. U+00E9 takes the
// two-byte branch and gives C3 A9.
void appendRuneUTF8(std::string& out, char32_t r) {
  if (r < 0x80) {
    out += static_cast<char>(r);
  } else if (r < 0x800) {
    out += static_cast<char>(0xC0 | (r >> 6));
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else if (r < 0x10000) {
    out += static_cast<char>(0xE0 | (r >> 12));
    out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (r >> 18));
    out += static_cast<char>(0x80 | ((r >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  }
}

bool validRune(char32_t r) { return r <= kMaxRune && !(r >= 0xD800 && r <= 0xDFFF); }

// Go's unicode.IsPrint: letters, marks, numbers, punctuation, symbols and the ASCII space.
bool isPrint(char32_t r) {
  if (r < 0x80) return r >= 0x20 && r < 0x7F;
  constexpr uint32_t kPrintable =
      U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
  return (U_GET_GC_MASK(static_cast<UChar32>(r)) & kPrintable) != 0;
}

// Writes exactly `digits` digits, high one first, with leading zeros: 10 in two digits is "0a".
// Higher bits of `value` are dropped.
void appendHex(std::string& out, uint32_t value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

void appendEscapedRune(std::string& out, char32_t r, char quote) {
  // Tested before isPrint because both characters are printable and would otherwise be written
  // bare. The other kind of quote needs no escape, so it passes through as it is.
  if (r == static_cast<char32_t>(quote) || r == '\\') {
    out += '\\';
    out += static_cast<char>(r);
    return;
  }
  if (isPrint(r)) {
    appendRuneUTF8(out, r);
    return;
  }
  switch (r) {
    case '\a':
      out += "\\a";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\v':
      out += "\\v";
      return;
    default:
      break;
  }
  // The named escapes have returned by now; what is left of ASCII takes two digits, as 0x1B gives
  // \x1b, while U+0085 goes on to the four-digit form.
  if (r < ' ' || r == 0x7F) {
    out += "\\x";
    appendHex(out, r, 2);
  } else if (!validRune(r)) {
    out += "\\u";
    appendHex(out, kRuneError, 4);
  } else if (r < 0x10000) {
    out += "\\u";
    appendHex(out, r, 4);
  } else {
    out += "\\U";
    appendHex(out, r, 8);
  }
}

// Go's %q of an integer: the character as a quoted rune literal.
std::string quoteRune(int64_t value) {
  char32_t r = kRuneError;
  // The range is tested on the 64-bit value before the cast; a narrowed 0x100000041 would pass for
  // 'A'. Whatever is no character is quoted as U+FFFD.
  if (value >= 0 && value <= static_cast<int64_t>(kMaxRune) &&
      validRune(static_cast<char32_t>(value))) {
    r = static_cast<char32_t>(value);
  }
  std::string out = "'";
  appendEscapedRune(out, r, '\'');
  out += '\'';
  return out;
}

std::string_view typeName(const FormatArg& arg) {
  switch (arg.kind()) {
    case FormatArg::Kind::Text:
      return "string";
    case FormatArg::Kind::Int:
      return "int";
    case FormatArg::Kind::Bool:
      return "bool";
    case FormatArg::Kind::Error:
      return "error";
  }
  return "?";
}

// The argument as %v prints it; the empty error as "<nil>".
std::string plainValue(const FormatArg& arg) {
  switch (arg.kind()) {
    case FormatArg::Kind::Text:
      return std::string(arg.text());
    case FormatArg::Kind::Int:
      return std::to_string(arg.integer());
    case FormatArg::Kind::Bool:
      return arg.integer() ? "true" : "false";
    case FormatArg::Kind::Error:
      return arg.error()->Empty() ? std::string(kNil) : arg.error()->Text();
  }
  return {};
}

// Go's marker for a verb that does not suit its argument: %!d(string=abc), %!s(<nil>).
void appendBadVerb(std::string& out, char verb, const FormatArg& arg) {
  out += "%!";
  out += verb;
  out += '(';
  // An empty error has no value to name a type for, so the marker holds the bare "<nil>".
  if (arg.kind() == FormatArg::Kind::Error && arg.error()->Empty()) {
    out += kNil;
  } else {
    out += typeName(arg);
    out += '=';
    out += plainValue(arg);
  }
  out += ')';
}

// What stands between a percent sign and its verb, started afresh for each verb. Space and '#' are
// accepted by the parser but not recorded.
struct verbFlags {
  bool minus = false;  // pad on the right
  bool zero = false;   // pad numbers with zeros
  bool plus = false;   // sign of numbers always shown
  size_t width = 0;
};

// Counts characters rather than bytes, so that padding lines up for non-ASCII text; an invalid
// byte counts as one.
size_t runeCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    size_t w = 1;
    decodeRune(s.substr(i), &w);
    i += w;
    ++n;
  }
  return n;
}

void appendPadded(std::string& out, std::string_view text, const verbFlags& flags, bool numeric) {
  const size_t len = runeCount(text);
  // Text at or over the width is written whole, never cut. This also keeps the unsigned
  // subtraction below from wrapping.
  if (flags.width <= len) {
    out += text;
    return;
  }
  const size_t pad = flags.width - len;
  // '-' wins over '0', as zeros on the right would change a number.
  if (flags.minus) {
    out += text;
    out.append(pad, ' ');
  } else if (flags.zero && numeric) {
    // Zeros go between sign and digits: "-42" in width 6 becomes "-00042".
    size_t sign = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    out += text.substr(0, sign);
    out.append(pad, '0');
    out += text.substr(sign);
  } else {
    out.append(pad, ' ');
    out += text;
  }
}

// Writes one verb with its argument, or Go's marker when the verb does not suit the argument.
void appendVerb(std::string& out, char verb, const verbFlags& flags, const FormatArg& arg) {
  // Cases that do not accept the argument break out of the switch to the bad-verb marker at the
  // end; the empty error does so for %s, %w and %q, while %v prints it.
  const bool emptyError = arg.kind() == FormatArg::Kind::Error && arg.error()->Empty();
  switch (verb) {
    case 'v':
      appendPadded(out, plainValue(arg), flags, arg.kind() == FormatArg::Kind::Int);
      return;
    case 's':
    case 'w':
      if (arg.kind() == FormatArg::Kind::Bool || emptyError) break;
      appendPadded(out, plainValue(arg), flags, arg.kind() == FormatArg::Kind::Int);
      return;
    case 'd':
      if (arg.kind() != FormatArg::Kind::Int) break;
      {
        std::string digits;
        // The sign is part of the text before padding, so it counts towards the width: %+05d of 7
        // gives "+0007".
        if (flags.plus && arg.integer() >= 0) digits += '+';
        digits += std::to_string(arg.integer());
        appendPadded(out, digits, flags, true);
      }
      return;
    case 'q':
      if (arg.kind() == FormatArg::Kind::Int) {
        appendPadded(out, quoteRune(arg.integer()), flags, false);
        return;
      }
      if (arg.kind() == FormatArg::Kind::Bool || emptyError) break;
      appendPadded(out, Quote(plainValue(arg)), flags, false);
      return;
    default:
      break;
  }
  appendBadVerb(out, verb, arg);
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // Plain ASCII is copied without decoding; quotes, backslashes and everything else take the
    // slower path.
    if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    size_t width = 1;
    const char32_t r = decodeRune(text.substr(i), &width);
    // Width 1 tells a bad byte from a genuine U+FFFD. The byte itself is written, so 0xFF appears
    // as \xff and stays recognizable.
    if (width == 1 && r == kRuneError) {
      out += "\\x";
      appendHex(out, b, 2);
    } else {
      appendEscapedRune(out, r, '"');
    }
    i += width;
  }
  out += '"';
  return out;
}

// Copies literal text up to each percent sign, then reads flags, width and verb in that order.
// Arguments are taken strictly from left to right, one for each verb except %%. `args` may be null
// when `count` is 0.
std::string SprintfArgs(std::string_view format, const FormatArg* args, size_t count) {
  std::string out;
  out.reserve(format.size() + 16 * count);
  size_t argNum = 0;
  size_t i = 0;
  while (i < format.size()) {
    const size_t percent = format.find('%', i);
    if (percent == std::string_view::npos) {
      out += format.substr(i);
      break;
    }
    out += format.substr(i, percent - i);
    i = percent + 1;

    verbFlags flags;
    // A zero is a flag only ahead of the width: in "%05d" it sets zero padding, in "%10d" the 1
    // ends this loop and the 0 belongs to the width.
    for (; i < format.size(); ++i) {
      const char c = format[i];
      if (c == '-') {
        flags.minus = true;
      } else if (c == '0') {
        flags.zero = true;
      } else if (c == '+') {
        flags.plus = true;
      } else if (c != ' ' && c != '#') {
        break;
      }
    }
    // Width digits; a width beyond any sensible line is capped rather than overflowing.
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      // Digits past the cap are still consumed, or the next one would be taken for the verb.
      if (flags.width < 1000000)
        flags.width = flags.width * 10 + static_cast<size_t>(format[i] - '0');
      ++i;
    }
    if (i >= format.size()) {
      out += kNoVerb;
      break;
    }
    // The verb is one character; a multi-byte character is taken whole so the marker stays
    // valid UTF-8.
    size_t verbWidth = 1;
    decodeRune(format.substr(i), &verbWidth);
    const std::string_view verb = format.substr(i, verbWidth);
    i += verbWidth;

    // Handled before the argument check, so it uses up no argument; flags and width are ignored.
    if (verb == "%") {
      out += '%';
      continue;
    }
    // The loop goes on after the marker, so the rest of the format is still printed.
    if (argNum >= count) {
      out += "%!";
      out += verb;
      out += kMissing;
      continue;
    }
    // The argument is used up even if the verb turns out not to suit it, which keeps later verbs
    // matched to theirs.
    const FormatArg& arg = args[argNum++];
    // appendVerb takes a single char, so the marker for a longer verb is put together here.
    if (verb.size() != 1) {
      out += "%!";
      out += verb;
      out += '(';
      out += typeName(arg);
      out += '=';
      out += plainValue(arg);
      out += ')';
      continue;
    }
    appendVerb(out, verb[0], flags, arg);
  }
  // Reached after a missing verb too. Sprintf("a", 1, "x") gives "a%!(EXTRA int=1, string=x)".
  if (argNum < count) {
    out += kExtra;
    for (size_t k = argNum; k < count; ++k) {
      if (k > argNum) out += ", ";
      if (args[k].kind() == FormatArg::Kind::Error && args[k].error()->Empty()) {
        out += kNil;
      } else {
        out += typeName(args[k]);
        out += '=';
        out += plainValue(args[k]);
      }
    }
    out += ')';
  }
  return out;
}

}  // namespace ombrix
