// Error values: plain errors, the aggregate Box, Append and Annotate.

#include "lib/ombrix/ombrix.h"

namespace ombrix {

// StackErr::Text reads this when it prints, so a change also shows in errors annotated earlier;
// filePrefix is read when an annotation is made and leaves stored paths as they are.
bool showStack = true;
std::string filePrefix;

namespace {

// An error known only by its text.
class plainError final : public ErrorValue {
 public:
  explicit plainError(std::string text) : text_(std::move(text)) {}
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

constexpr std::string_view kBoxHeader = "Got %d errors:\n";
constexpr std::string_view kBoxRule = "----------------------------\n";
constexpr std::string_view kBoxEntry = "# %d\n";

}  // namespace

Error New(std::string text) { return Error(std::make_shared<plainError>(std::move(text))); }

// Throws the exception again so that the catch clauses can sort it by type. The pointer must not
// be null, which the default argument is outside a handler.
Error FromException(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return New(e.what());
  } catch (...) {
    return New("unknown failure");
  }
}

std::shared_ptr<Box> asBox(const Error& err) {
  if (err.Empty()) return std::make_shared<Box>();
  if (auto box = std::dynamic_pointer_cast<Box>(err.Value())) return box;
  auto box = std::make_shared<Box>();
  if (auto stack = std::dynamic_pointer_cast<StackErr>(err.Value())) {
    box->errLis.push_back(std::move(stack));
  } else {
    box->errLis.push_back(std::make_shared<StackErr>(err));
  }
  return box;
}

// An aggregate passed as `box` grows in place, so other handles to it see the new entries;
// otherwise a new one is made and the old handle keeps its error as it was. Appending a box of B
// and C to a plain A gives A, B, C.
Error Append(Error box, Error err) {
  if (err.Empty()) return box;
  std::shared_ptr<Box> target = asBox(box);
  if (auto inner = std::dynamic_pointer_cast<Box>(err.Value())) {
    // A copy of the list first: appending a box to itself must not read the list it grows.
    const std::vector<std::shared_ptr<StackErr>> entries = inner->errLis;
    target->errLis.insert(target->errLis.end(), entries.begin(), entries.end());
  } else if (auto stack = std::dynamic_pointer_cast<StackErr>(err.Value())) {
    target->errLis.push_back(std::move(stack));
  } else {
    target->errLis.push_back(std::make_shared<StackErr>(std::move(err)));
  }
  return Error(std::move(target));
}

namespace detail {

// Boxes and StackErr values are changed in place, but a plain error has nowhere to keep
// annotations and is wrapped in a new object, so callers need the returned handle.
Error annotateAt(Error err, std::string message, const SourceLocation& where) {
  if (err.Empty()) return err;
  if (auto box = std::dynamic_pointer_cast<Box>(err.Value())) {
    // One annotation, made once, goes to every entry.
    StackErr made{Error()};
    annotate(made, std::move(message), where);
    for (const auto& entry : box->errLis) {
      if (entry) entry->annotation.push_back(made.annotation.back());
    }
    return err;
  }
  if (auto stack = std::dynamic_pointer_cast<StackErr>(err.Value())) {
    annotate(*stack, std::move(message), where);
    return err;
  }
  auto stack = std::make_shared<StackErr>(std::move(err));
  annotate(*stack, std::move(message), where);
  return Error(std::move(stack));
}

}  // namespace detail

std::string Box::Text() const {
  std::lock_guard<std::mutex> lock(mu);
  if (errLis.empty()) return {};
  if (errLis.size() == 1) return errLis[0] ? errLis[0]->Text() : std::string();
  std::string out = Sprintf(kBoxHeader, errLis.size());
  for (size_t i = 0; i < errLis.size(); ++i) {
    out += kBoxRule;
    out += Sprintf(kBoxEntry, i + 1);
    if (errLis[i]) out += errLis[i]->Text();
    // An annotated entry already ends with a newline, so this one leaves a blank line before the
    // next rule; for a bare entry it merely ends the line.
    out += '\n';
  }
  return out;
}

}  // namespace ombrix
