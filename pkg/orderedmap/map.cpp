#include "pkg/orderedmap/map.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace orderedmap {

namespace {

constexpr size_t kInitialCapacity = 20;

// Maps every code point of UTF-8 text one to one: to its simple upper case (`Upper`) or its
// simple case fold. Bytes outside valid UTF-8 are kept as they are.
template <bool Upper>
std::string mapCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto n = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < n) {
    if (s[i] < 0x80) {
      const char c = static_cast<char>(s[i++]);
      if constexpr (Upper) {
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
      } else {
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
      }
      continue;
    }
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(s, i, n, c);
    const UChar32 mapped = c < 0 ? c : Upper ? u_toupper(c) : u_foldCase(c, U_FOLD_CASE_DEFAULT);
    if (mapped == c) {
      out.append(text.data() + start, static_cast<size_t>(i - start));
      continue;
    }
    uint8_t buf[U8_MAX_LENGTH];
    int32_t len = 0;
    U8_APPEND_UNSAFE(buf, len, mapped);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(len));
  }
  return out;
}

}  // namespace

std::string UpperCase(std::string_view text) { return mapCase<true>(text); }

std::string FoldCase(std::string_view text) { return mapCase<false>(text); }

StringMap::StringMap(StringMap&& other) noexcept
    : caseSensitive(other.caseSensitive), state(std::move(other.state)) {}

StringMap& StringMap::operator=(StringMap&& other) noexcept {
  if (this != &other) {
    caseSensitive = other.caseSensitive;
    state = std::move(other.state);
  }
  return *this;
}

void StringMap::setUp() {
  state = std::make_unique<State>();
  state->keys.reserve(kInitialCapacity);
  state->mp.reserve(kInitialCapacity);
}

std::string StringMap::lookupKey(std::string_view key) const {
  return caseSensitive ? std::string(key) : UpperCase(key);
}

void StringMap::Set(std::string_view key, std::string_view value) {
  if (!state) setUp();
  std::lock_guard<std::mutex> lock(state->mu);
  auto [it, added] = state->mp.try_emplace(lookupKey(key), value);
  if (!added) {
    it->second.assign(value);
    return;
  }
  state->keys.emplace_back(key);
}

std::string StringMap::Get(std::string_view key) {
  if (!state) setUp();
  std::lock_guard<std::mutex> lock(state->mu);
  auto it = state->mp.find(lookupKey(key));
  return it == state->mp.end() ? std::string() : it->second;
}

std::string StringMap::MarshalJSON() {
  if (!state) setUp();
  std::string out;
  jsonw::Writer w(out);
  AppendJSON(w);
  return out;
}

void StringMap::AppendJSON(jsonw::Writer& w) const {
  if (!state) {
    // Most maps of a script are never used.
    w.Raw(R"({"keys":[],"map":{}})");
    return;
  }
  std::lock_guard<std::mutex> lock(state->mu);
  w.BeginObject();
  w.Key("keys");
  w.BeginArray();
  for (const std::string& k : state->keys) w.String(k);
  w.EndArray();
  w.Key("map");
  w.BeginObject();
  if (!state->mp.empty()) {
    std::vector<const std::pair<const std::string, std::string>*> entries;
    entries.reserve(state->mp.size());
    for (const auto& e : state->mp) entries.push_back(&e);
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* e : entries) {
      w.Key(e->first);
      w.String(e->second);
    }
  }
  w.EndObject();
  w.EndObject();
}

std::vector<std::string> StringMap::Keys() const {
  if (!state) return {};
  std::lock_guard<std::mutex> lock(state->mu);
  return state->keys;
}

size_t StringMap::Len() const {
  if (!state) return 0;
  std::lock_guard<std::mutex> lock(state->mu);
  return state->keys.size();
}

}  // namespace orderedmap
