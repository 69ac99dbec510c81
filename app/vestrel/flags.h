// Command-line options with the conventions of the toolkit's other commands: one or two leading
// dashes, "-name value" or "-name=value", parsing stops at the first non-option or at "--",
// complaints and usage on standard error.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vestrel {

class FlagSet {
 public:
  explicit FlagSet(std::string program) : program_(std::move(program)) {}

  /// Defines a text option; `target` keeps its value (empty by default).
  void String(std::string name, std::string* target, std::string_view usage);

  /// Why a value is refused, or empty when it is taken.
  using Check = std::function<std::string(std::string_view value)>;
  /// A text option whose non-empty values must pass `check`: a refused one is an option error,
  /// "invalid value "VALUE" for flag -NAME: REASON".
  void String(std::string name, std::string* target, std::string_view usage, Check check);

  /// Why a number is refused, or empty when it is taken.
  using IntCheck = std::function<std::string(int value)>;
  /// Defines a whole-number option written in decimal ("-name 4"); a value that is none is an
  /// option error, "invalid value "VALUE" for flag -NAME: parse error", and so is one that
  /// `check` refuses, with its reason. `target` keeps its value.
  void Int(std::string name, int* target, std::string_view usage, IntCheck check = {});

  /// Defines a switch: "-name" sets it, "-name=false" (or 0, f, F, FALSE, False) clears it; it
  /// never takes the next argument as its value. `target` keeps its value (false by default).
  void Bool(std::string name, bool* target, std::string_view usage);

  /// Parses the arguments after the program name. Returns -1 when the run goes on, otherwise
  /// the exit status to end with (0 after a help request, 2 after an option error).
  int Parse(const std::vector<std::string_view>& args);

  /// The usage text: "Usage of PROGRAM:" and one entry per option, in the order of their names.
  std::string Usage() const;

  /// An option error found after Parse: `message`, a line feed and the usage text on standard
  /// error. Returns 2, the exit status to end with.
  int Fail(std::string_view message) const { return failf(std::string(message)); }

  /// The arguments after the options, once Parse has gone on: from the first that is not an
  /// option, or after "--".
  const std::vector<std::string_view>& Args() const { return rest_; }

 private:
  struct Flag {
    std::string name;
    std::string* text = nullptr;  // a text option
    bool* on = nullptr;           // a switch
    int* number = nullptr;        // a whole-number option
    std::string usage;
    Check check;  // of a text option's non-empty values
    IntCheck numberCheck;
  };

  const Flag* find(std::string_view name) const;
  int failf(const std::string& message) const;

  std::string program_;
  std::vector<Flag> flags_;
  std::vector<std::string_view> rest_;
};

}  // namespace vestrel
