// Code-page detection and conversion: turns the raw bytes of a DDL script (UTF-8 with or
// without byte-order mark, UTF-16 with byte-order mark, or a single-byte Windows code page)
// into UTF-8 text. Detection ranks candidate charsets as ICU's charset detector does.
#pragma once

#include <unicode/utypes.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "lib/ombrix/ombrix.h"

namespace codepage {

/// Detects the charset of `data` and converts it to UTF-8 without a leading byte-order mark.
/// On success fills `text` and `label` ("UTF-8", "UTF-16LE", "UTF-16BE" or "Windows-1250");
/// on failure leaves both empty. `data` is taken by value so that text that is already UTF-8
/// is moved through, not copied.
ombrix::Error DecodeBytes(std::string data, std::string& text, std::string& label);
/// As above; when the text was read as Windows-1250 for want of a Unicode answer and holds bytes
/// above 0x7F, `otherGuess` (when given) receives the code page that the detector takes its
/// letters for, if that is neither windows-1250 nor ISO-8859-2 (see otherCodePage); otherwise,
/// and on failure, it is left empty.
ombrix::Error DecodeBytes(std::string data, std::string& text, std::string& label,
                          std::string* otherGuess);

/// Whether ICU has a converter of the name or alias `label`, compared as ICU compares converter
/// names (letter case, spaces, "-" and "_" aside): the code pages DecodeBytesAs takes.
bool KnownEncoding(std::string_view label);

/// Converts `data` from the code page that `label` names (KnownEncoding) to UTF-8, without the
/// detection, and drops a leading byte-order mark of the result as DecodeBytes does: a mark
/// that the code page decodes as U+FEFF. Bytes that ICU finds invalid or unassigned in that
/// code page become U+FFFD; UTF-8, UTF-16LE, UTF-16BE and windows-1250 are decoded exactly
/// as DecodeBytes decodes them.
ombrix::Error DecodeBytesAs(std::string data, std::string_view label, std::string& text);

// Inside the package; declared here for the tests.

/// Decodes `strBytes` from the charset that the WHATWG Encoding Standard label `origEncoding`
/// names into UTF-8. Only the labels of UTF-8, UTF-16LE, UTF-16BE and windows-1250 are
/// decoded; every other label fails with "unsupported charset".
ombrix::Error convertBytes(std::string_view strBytes, std::string_view origEncoding,
                           std::string& out);

/// Whether a status of ICU's detector means that no charset matched (the text is then "not
/// detected"); any other failing status is a failure of the library itself.
bool detectorFoundNone(UErrorCode status);

/// Confidence (0 to 100) that `data` is UTF-8, counted as ICU's UTF-8 recogniser counts.
int utf8Confidence(std::string_view data);

/// Confidence (0 to 100) that `data` is UTF-32 in the given byte order, as ICU scores it.
int utf32Confidence(std::string_view data, bool bigEndian);

/// The name of the charset that ranks first for `data`, as DecodeBytes decides it; fails with
/// "Charset not detected." when no charset has a confidence above 0. When a single-byte
/// charset wins on the detector's prefix alone, the name is the best of those.
ombrix::Error detectCharset(std::string_view data, std::string& name);

/// The words of `data` that hold a byte above 0x7F (runs of ASCII letters and such bytes),
/// joined by single spaces and cut at 4096 bytes.
std::string upperHalfWords(std::string_view data);

/// The code page that ICU's detector ranks first for the upper-half words of `data`, by the
/// detector's name for it, when it is a guess worth telling: above the confidence of 10 that
/// the multi-byte recognisers give any text without their sequences, a name DecodeBytesAs
/// takes, and no windows-1250 or ISO-8859-2 candidate as high. Empty otherwise.
std::string otherCodePage(std::string_view data);

}  // namespace codepage
