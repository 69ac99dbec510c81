// Text-to-value conversions of extension values, with the exact failure texts of Go's strconv
// package ("strconv.Atoi: parsing \"x\": invalid syntax"), which the tool's users know.
#pragma once

#include <cstdint>
#include <string_view>

#include "lib/ombrix/ombrix.h"

namespace metadata::strconv {

/// Accepts exactly 1 t T TRUE true True (true) and 0 f F FALSE false False (false).
/// `value` is set only on success.
ombrix::Error ParseBool(std::string_view text, bool& value);

/// An optional sign and one or more decimal digits, fitting a 64-bit signed integer; nothing
/// is trimmed. `value` is set only on success. The failure names "Atoi".
ombrix::Error Atoi(std::string_view text, int64_t& value);

/// As Atoi (base 10, 64 bits); the failure names "ParseInt".
ombrix::Error ParseInt(std::string_view text, int64_t& value);

inline constexpr std::string_view kErrSyntax = "invalid syntax";
inline constexpr std::string_view kErrRange = "value out of range";
/// Conversion name, the text as quoted by %q, reason.
inline constexpr std::string_view kNumErrorFormat = "strconv.%s: parsing %q: %s";

}  // namespace metadata::strconv
