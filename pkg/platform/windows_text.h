// Inside the Windows implementation: text between UTF-8 and the UTF-16 of the wide-character
// calls, and the system's message for an error code.
#pragma once

#include <string>
#include <string_view>

namespace platform::windows {

/// `utf8` as UTF-16; ill-formed bytes become U+FFFD.
std::wstring Widen(std::string_view utf8);

/// `utf16` as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

/// The system's message for `code` (a GetLastError value) in the user's language, without the
/// line end Windows puts after it; "winapi error #N" for a code the system has no text for.
std::string SystemText(unsigned long code);

}  // namespace platform::windows
