// The one JSON text writer of vestrel: compact JSON written through a raw cursor into one
// std::string, with the string escapes of Go's encoding/json, and the member tables that drive
// the writing of records (one table per record, so member order lives in one place).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace jsonw {

/// Appends `text` in double quotes with the escapes of Go's encoding/json: \" \\ \n \r \t,
/// other control characters as \u00xx, < > & as \u003c \u003e \u0026, U+2028 and U+2029 as
/// \u2028 and \u2029, and each byte that is not part of valid UTF-8 as \ufffd.
void AppendQuoted(std::string& out, std::string_view text);

/// Appends the decimal form of `value`.
void AppendInt(std::string& out, int64_t value);

/// The text of a member key, made when the member table is compiled: `,"key":` (the comma
/// left out where none is due), followed by the value the member has when empty, where that is
/// known (`""`, `0`, `false`, `[]`), so that an empty member is written in one piece.
struct KeyText {
  static constexpr size_t kMaxKey = 40;
  /// Every key is copied as this many bytes, the bytes past it then cut off again: a copy of
  /// fixed size compiles to a few moves, one of varying size to a slow string instruction.
  static constexpr size_t kCopied = 63;

  char bytes[kCopied + 1] = {};
  uint8_t size = 0;       // `,"key":`; 0 for a part written in place
  uint8_t emptySize = 0;  // with the empty value; 0 where that is not known
};

/// Writes compact JSON into `out`, inserting "," between members and elements. Nesting needs
/// no stack: after a key no separator is due, after any value or closed container one is.
///
/// The text goes through a cursor into room held at the end of `out`: while the Writer writes,
/// `out` is longer than its text. Finish (or the destructor) cuts it back to the text; call it
/// before anything else reads or changes `out`. Writing may go on after it, at the end of `out`.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  ~Writer() { Finish(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  /// Cuts `out` back to the text written so far.
  void Finish() {
    if (cur_ != nullptr) sync();
  }

  void BeginObject() { open('{'); }
  void EndObject() { close('}'); }
  void BeginArray() { open('['); }
  void EndArray() { close(']'); }

  /// Writes `"key":`; the value follows with the next call.
  void Key(std::string_view key) {
    cur_ = separate(0);
    quote(key);
    char* p = room(1);
    *p = ':';
    cur_ = p + 1;
  }
  /// Writes `"key":` for a key that needs no escape (the keys of member tables).
  void PlainKey(std::string_view key) {
    char* p = separate(key.size() + 3);
    *p++ = '"';
    std::memcpy(p, key.data(), key.size());
    p += key.size();
    p[0] = '"';
    p[1] = ':';
    cur_ = p + 2;
  }
  void String(std::string_view text) {
    cur_ = separate(0);
    quote(text);
    needComma_ = true;
  }
  void Int(int64_t value) {
    cur_ = writeInt(separate(kMaxInt), value);
    needComma_ = true;
  }
  void Bool(bool value) {
    char* p = separate(5);
    if (value) {
      std::memcpy(p, "true", 4);
      cur_ = p + 4;
    } else {
      std::memcpy(p, "false", 5);
      cur_ = p + 5;
    }
    needComma_ = true;
  }
  /// Inserts a value that is already JSON text, unchanged.
  void Raw(std::string_view json) {
    char* p = separate(json.size());
    std::memcpy(p, json.data(), json.size());
    cur_ = p + json.size();
    needComma_ = true;
  }
  /// Inserts `text` as it is, with no separator before it and none made due after it: for text
  /// that continues JSON written elsewhere (the "," that joins a piece to the one before).
  void Verbatim(std::string_view text) {
    char* p = room(text.size());
    std::memcpy(p, text.data(), text.size());
    cur_ = p + text.size();
  }

  /// Writes a key rendered in advance (see KeyText); the value follows with the next call.
  void RenderedKey(const KeyText& key) {
    appendRendered(key, key.size);
    needComma_ = false;
  }
  /// Writes a key rendered in advance with the empty value of its member.
  void RenderedEmptyMember(const KeyText& key) {
    appendRendered(key, key.emptySize);
    needComma_ = true;
  }
  /// Writes members rendered in advance: `text` starts with the comma that joins them to a
  /// member before, which is left out where none is due.
  void RenderedMembers(std::string_view text) {
    if (text.empty()) return;
    Verbatim(text.substr(needComma_ ? 0 : 1));
    needComma_ = true;
  }

 private:
  friend void AppendInt(std::string& out, int64_t value);

  // The room taken at a time beyond what a piece needs: the string is resized (its new bytes
  // filled, once, and soon written over) every so many bytes, not for every piece.
  static constexpr size_t kRoomStep = size_t{16} << 10;
  static constexpr size_t kMaxInt = 20;  // "-9223372036854775808"

  // The cursor, with room for `n` more bytes behind it.
  char* room(size_t n) {
    if (static_cast<size_t>(end_ - cur_) < n) grow(n);
    return cur_;
  }
  void grow(size_t n);
  void sync();

  // The cursor past the separator, where one is due, with room for `n` more bytes.
  char* separate(size_t n) {
    char* p = room(n + 1);
    *p = ',';
    p += needComma_ ? 1 : 0;
    needComma_ = false;
    return p;
  }
  void open(char c) {
    char* p = separate(1);
    *p = c;
    cur_ = p + 1;
  }
  void close(char c) {
    char* p = room(1);
    *p = c;
    cur_ = p + 1;
    needComma_ = true;
  }
  // With room ensured, the fixed-size copy writes past the key; the cursor moves by its size.
  void appendRendered(const KeyText& key, size_t size) {
    const size_t skip = needComma_ ? 0 : 1;
    char* p = room(KeyText::kCopied);
    std::memcpy(p, key.bytes + skip, KeyText::kCopied);
    cur_ = p + size - skip;
  }
  // Writes `text` quoted at the cursor.
  void quote(std::string_view text);
  void quoteSlow(const unsigned char* begin, const unsigned char* p, const unsigned char* end);
  // Writes the decimal form of `value` at `p`, with room for kMaxInt bytes; returns its end.
  static char* writeInt(char* p, int64_t value);

  std::string& out_;
  // The cursor and the end of the room; both null while `out` is cut back to the text.
  char* cur_ = nullptr;
  char* end_ = nullptr;
  bool needComma_ = false;
};

// Values of the plain member types. Record modules add AppendJSON (and, for parts written in
// place, AppendMembers) for their own types in their own namespace; the member tables below
// find them by argument-dependent lookup.
inline void AppendJSON(Writer& w, const std::string& v) { w.String(v); }
/// Any other text type that converts to std::string_view is written as a string.
inline void AppendJSON(Writer& w, std::string_view v) { w.String(v); }
inline void AppendJSON(Writer& w, int64_t v) { w.Int(v); }
inline void AppendJSON(Writer& w, bool v) { w.Bool(v); }
inline void AppendJSON(Writer& w, const std::vector<std::string>& v) {
  w.BeginArray();
  for (const std::string& s : v) w.String(s);
  w.EndArray();
}

/// Whether a member marked "omitted when empty" is left out: empty text, false, 0, no element.
inline bool IsEmpty(const std::string& v) { return v.empty(); }
inline bool IsEmpty(std::string_view v) { return v.empty(); }
inline bool IsEmpty(int64_t v) { return v == 0; }
inline bool IsEmpty(bool v) { return !v; }
template <typename T>
bool IsEmpty(const std::vector<T>& v) {
  return v.empty();
}

/// One member of a record's JSON object. A member without key is a part of the record whose
/// own members are written in its place, as members of the enclosing object.
template <typename R>
struct Member {
  KeyText key;
  // Set exactly for members omitted when empty and for those whose empty value the key text
  // holds (key.emptySize != 0).
  bool (*isEmpty)(const R&);
  void (*write)(Writer&, const R&);
  bool omitEmpty;
};

namespace detail {
// Not constexpr: calling them while a member table is built stops the compilation.
inline void keyNeedsEscape() {}
inline void keyTooLong() {}

/// The JSON of an empty value of type V, where this module writes V; empty otherwise.
template <typename V>
consteval std::string_view emptyJSON() {
  if constexpr (std::is_same_v<V, bool>) {
    return "false";
  } else if constexpr (std::is_same_v<V, int64_t>) {
    return "0";
  } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
    return "[]";
  } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
    return "\"\"";
  } else {
    return {};
  }
}

/// Renders `,"key":` and the empty value at compile time, checking that the key needs no escape.
consteval KeyText renderKey(std::string_view key, std::string_view empty) {
  if (key.empty() || key.size() > KeyText::kMaxKey) keyTooLong();
  KeyText k;
  size_t n = 0;
  k.bytes[n++] = ',';
  k.bytes[n++] = '"';
  for (char c : key) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&') {
      keyNeedsEscape();
    }
    k.bytes[n++] = c;
  }
  k.bytes[n++] = '"';
  k.bytes[n++] = ':';
  k.size = static_cast<uint8_t>(n);
  for (char c : empty) k.bytes[n++] = c;
  k.emptySize = empty.empty() ? 0 : static_cast<uint8_t>(n);
  return k;
}

template <typename P>
struct memberPointer;
template <typename R, typename V>
struct memberPointer<V R::*> {
  using Record = R;
  using Value = V;
};
template <auto M>
using recordOf = typename memberPointer<decltype(M)>::Record;
template <auto M>
using valueOf = typename memberPointer<decltype(M)>::Value;
}  // namespace detail

/// A member always written under `key`.
template <auto M>
consteval Member<detail::recordOf<M>> Field(std::string_view key) {
  using R = detail::recordOf<M>;
  constexpr std::string_view empty = detail::emptyJSON<detail::valueOf<M>>();
  bool (*isEmpty)(const R&) = nullptr;
  if constexpr (!empty.empty()) isEmpty = [](const R& r) { return IsEmpty(r.*M); };
  return {detail::renderKey(key, empty), isEmpty,
          [](Writer& w, const R& r) { AppendJSON(w, r.*M); }, false};
}

/// A member left out when its value is empty.
template <auto M>
consteval Member<detail::recordOf<M>> FieldOmitEmpty(std::string_view key) {
  using R = detail::recordOf<M>;
  return {detail::renderKey(key, {}), [](const R& r) { return IsEmpty(r.*M); },
          [](Writer& w, const R& r) { AppendJSON(w, r.*M); }, true};
}

/// A part whose members are written in place (its type provides AppendMembers).
template <auto M>
consteval Member<detail::recordOf<M>> Inline() {
  using R = detail::recordOf<M>;
  return {{}, nullptr, [](Writer& w, const R& r) { AppendMembers(w, r.*M); }, false};
}

namespace detail {
/// Member I of a table, read at compile time, so that its calls are direct and inline.
template <const auto& Members, size_t I, typename R>
[[gnu::always_inline]] inline void writeMember(Writer& w, const R& r) {
  constexpr const auto& M = Members[I];
  constexpr auto isEmpty = M.isEmpty;
  constexpr auto write = M.write;
  // The members that have isEmpty, told by their flags: the sanitizer builds do not take a
  // comparison of function pointers as a constant expression.
  if constexpr (M.omitEmpty || M.key.emptySize != 0) {
    if (isEmpty(r)) {
      if constexpr (!M.omitEmpty) w.RenderedEmptyMember(M.key);
      return;
    }
  }
  if constexpr (M.key.size != 0) w.RenderedKey(M.key);
  write(w, r);
}
}  // namespace detail

/// Writes the members of `r` in the order of the table `Members` (a constexpr std::array of
/// Member<R>), without the enclosing braces. The table is a template argument: read at
/// compile time, member by member, its function pointers become direct calls, where a loop
/// over the array would call each one indirectly.
template <const auto& Members, typename R>
void WriteMembers(Writer& w, const R& r) {
  [&]<size_t... I>(std::index_sequence<I...>) { (detail::writeMember<Members, I>(w, r), ...); }
  (std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Members)>>>{});
}

/// Writes `r` as one object.
template <const auto& Members, typename R>
void WriteObject(Writer& w, const R& r) {
  w.BeginObject();
  WriteMembers<Members>(w, r);
  w.EndObject();
}

}  // namespace jsonw
