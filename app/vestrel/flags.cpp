// Option parsing: see flags.h.
#include "app/vestrel/flags.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "lib/ombrix/format.h"

namespace vestrel {

namespace {
constexpr std::string_view kBadSyntax = "bad flag syntax: ";
// The trailing dash is part of the message, because Parse strips the dashes first: an unknown
// "--foo" is reported as "-foo".
constexpr std::string_view kNotDefined = "flag provided but not defined: -";
constexpr std::string_view kNeedsArgument = "flag needs an argument: -";
// "invalid boolean value "VALUE" for -NAME: parse error"
constexpr std::string_view kBadBool = "invalid boolean value \"";
constexpr std::string_view kBadValue = "invalid value %q for flag -%s: %s";

constexpr std::string_view kParseError = "parse error";

// A decimal whole number with an optional sign that an int holds.
bool parseInt(std::string_view s, int& out) {
  const bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  // Refuses an empty value as well as a lone "+" or "-".
  if (s.empty()) return false;
  int64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // The bound is one above INT_MAX so that the magnitude of INT_MIN gets through: with a 32-bit
    // int, "-2147483648" reaches 2147483648 here and is negated below, while the same digits
    // without the sign fail the range check. Stopping inside the loop also keeps a long run of
    // digits from overflowing int64_t.
    if (value > int64_t{INT_MAX} + 1) return false;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return false;
  out = static_cast<int>(value);
  return true;
}

// The spellings of true and false that a switch's "=value" may take.
bool parseBool(std::string_view s, bool& out) {
  // The match is exact, so "tRUE" or an empty value is refused, and `out` is then left untouched.
  for (std::string_view t : {"1", "t", "T", "TRUE", "true", "True"}) {
    if (s == t) {
      out = true;
      return true;
    }
  }
  for (std::string_view f : {"0", "f", "F", "FALSE", "false", "False"}) {
    if (s == f) {
      out = false;
      return true;
    }
  }
  return false;
}
}  // namespace

void FlagSet::String(std::string name, std::string* target, std::string_view usage) {
  String(std::move(name), target, usage, {});
}

void FlagSet::String(std::string name, std::string* target, std::string_view usage, Check check) {
  // Each overload sets just one of the three target pointers, and Parse and Usage tell the kind of
  // an option by which one is not null. Parse writes through that pointer, so the target must
  // still exist then.
  flags_.push_back(Flag{.name = std::move(name),
                        .text = target,
                        .usage = std::string(usage),
                        .check = std::move(check),
                        .numberCheck = {}});
}

void FlagSet::Int(std::string name, int* target, std::string_view usage, IntCheck check) {
  flags_.push_back(Flag{.name = std::move(name),
                        .number = target,
                        .usage = std::string(usage),
                        .check = {},
                        .numberCheck = std::move(check)});
}

void FlagSet::Bool(std::string name, bool* target, std::string_view usage) {
  flags_.push_back(Flag{.name = std::move(name),
                        .on = target,
                        .usage = std::string(usage),
                        .check = {},
                        .numberCheck = {}});
}

// When a name is defined twice, the first definition wins. The pointer leads into flags_, so
// defining another option may invalidate it.
const FlagSet::Flag* FlagSet::find(std::string_view name) const {
  for (const Flag& flag : flags_) {
    if (flag.name == name) return &flag;
  }
  return nullptr;
}

std::string FlagSet::Usage() const {
  std::vector<const Flag*> sorted;
  for (const Flag& flag : flags_) sorted.push_back(&flag);
  // Sorts pointers, which leaves flags_ in the order of definition.
  std::sort(sorted.begin(), sorted.end(),
            [](const Flag* a, const Flag* b) { return a->name < b->name; });
  std::string text = "Usage of " + program_ + ":\n";
  for (const Flag* flag : sorted) {
    // "  -name string" (a switch has no type word) then the help text on its own line,
    // indented by four spaces and a tab.
    const char* type = flag->text != nullptr ? " string" : flag->number != nullptr ? " int" : "";
    text += "  -" + flag->name + type + "\n    \t" + flag->usage + "\n";
  }
  return text;
}

int FlagSet::failf(const std::string& message) const {
  std::string text = message + "\n" + Usage();
  std::fwrite(text.data(), 1, text.size(), stderr);
  return 2;
}

int FlagSet::Parse(const std::vector<std::string_view>& args) {
  // The views kept here share the caller's characters, which must outlive the use of Args().
  rest_.clear();
  // The loop header has no increment: i moves past the option once its syntax is accepted, and
  // once more when the next argument is taken as its value.
  for (size_t i = 0; i < args.size();) {
    std::string_view arg = args[i];
    // A lone "-" and an empty argument count as non-options too.
    if (arg.size() < 2 || arg[0] != '-') {  // the first non-option ends the options
      rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      return -1;
    }
    size_t dashes = 1;
    if (arg[1] == '-') {
      dashes = 2;
      if (arg.size() == 2) {  // "--" ends the options
        rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
        return -1;
      }
    }
    std::string_view name = arg.substr(dashes);
    if (name.empty() || name[0] == '-' || name[0] == '=') {
      return failf(std::string(kBadSyntax) + std::string(arg));
    }
    ++i;
    bool hasValue = false;
    std::string_view value;
    // Splits at the first "=": "-name=a=b" gives the value "a=b", and "-name=" gives an empty
    // value that still counts as given.
    if (size_t eq = name.find('=', 1); eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    const Flag* flag = find(name);
    if (flag == nullptr) {
      // Tested only after the lookup fails, so a defined option called "help" or "h" takes
      // precedence.
      if (name == "help" || name == "h") {
        std::string usage = Usage();
        std::fwrite(usage.data(), 1, usage.size(), stderr);
        return 0;
      }
      return failf(std::string(kNotDefined) + std::string(name));
    }
    // Must come before the next argument is taken: in "-version false" the word "false" stays
    // behind and ends the options.
    if (flag->on != nullptr) {
      if (!hasValue) {
        *flag->on = true;
      } else if (!parseBool(value, *flag->on)) {
        return failf(std::string(kBadBool) + std::string(value) + "\" for -" + std::string(name) +
                     ": parse error");
      }
      continue;
    }
    // The next argument is taken whatever it looks like: "-file -out" sets the file name to
    // "-out".
    if (!hasValue && i < args.size()) {
      value = args[i++];
      hasValue = true;
    }
    if (!hasValue) return failf(std::string(kNeedsArgument) + std::string(name));
    if (flag->number != nullptr) {
      // The number is stored before numberCheck sees it, so the target holds even a refused one; a
      // text target is written only after its check passes.
      if (!parseInt(value, *flag->number)) {
        return failf(ombrix::Sprintf(kBadValue, value, name, kParseError));
      }
      if (flag->numberCheck) {
        if (std::string reason = flag->numberCheck(*flag->number); !reason.empty()) {
          return failf(ombrix::Sprintf(kBadValue, value, name, reason));
        }
      }
      continue;
    }
    if (flag->check && !value.empty()) {
      if (std::string reason = flag->check(value); !reason.empty()) {
        return failf(ombrix::Sprintf(kBadValue, value, name, reason));
      }
    }
    *flag->text = std::string(value);
  }
  return -1;
}

}  // namespace vestrel
