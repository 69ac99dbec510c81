#include "pkg/metadata/strconv.h"

namespace metadata::strconv {
namespace {

ombrix::Error numError(std::string_view func, std::string_view text, std::string_view reason) {
  return ombrix::Errorf(kNumErrorFormat, func, text, reason);
}

// Decimal integer of 64 bits, checked the way Go's strconv checks it: the digits are scanned
// left to right against the unsigned 64-bit range and the first fault wins, then the signed
// limit is applied. So "99999999999999999999x" is out of range, while "9223372036854775808x"
// is malformed.
ombrix::Error parseDecimal(std::string_view func, std::string_view text, int64_t& value) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return numError(func, text, kErrSyntax);

  constexpr uint64_t kMax = ~uint64_t{0};
  uint64_t n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return numError(func, text, kErrSyntax);
    const auto d = static_cast<uint64_t>(c - '0');
    if (n > (kMax - d) / 10) return numError(func, text, kErrRange);
    n = n * 10 + d;
  }
  constexpr uint64_t kSignedCutoff = uint64_t{1} << 63;
  if (negative ? n > kSignedCutoff : n >= kSignedCutoff) return numError(func, text, kErrRange);
  value = negative ? static_cast<int64_t>(0 - n) : static_cast<int64_t>(n);
  return {};
}

}  // namespace

ombrix::Error ParseBool(std::string_view text, bool& value) {
  if (text == "1" || text == "t" || text == "T" || text == "TRUE" || text == "true" ||
      text == "True") {
    value = true;
    return {};
  }
  if (text == "0" || text == "f" || text == "F" || text == "FALSE" || text == "false" ||
      text == "False") {
    value = false;
    return {};
  }
  return numError("ParseBool", text, kErrSyntax);
}

ombrix::Error Atoi(std::string_view text, int64_t& value) {
  return parseDecimal("Atoi", text, value);
}

ombrix::Error ParseInt(std::string_view text, int64_t& value) {
  return parseDecimal("ParseInt", text, value);
}

}  // namespace metadata::strconv
