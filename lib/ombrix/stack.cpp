// Annotated errors: the text of a StackErr, adding an annotation with its call site, and the
// short function names the position lines show.

#include <array>

#include "lib/ombrix/ombrix.h"

namespace ombrix {
namespace {

// Layout of the annotation lines under a cause.
constexpr std::string_view kMarker = " +--";
constexpr std::string_view kLeadMore = " |  ";
constexpr std::string_view kLeadLast = "    ";
constexpr std::string_view kMessageLine = "%s> %s\n";
constexpr std::string_view kPositionLine = "%s@ %s:%d (%s)\n";

// Namespaces of this project that a short function name leaves out.
constexpr std::array<std::string_view, 10> kNamespaces = {
    "metadata",   "grammar", "fsutils",
    "codepage",   "debug",   "ombrix",
    "orderedmap", "jsonw",   "(anonymous namespace)",
    "{anonymous}"};

constexpr std::string_view kOperator = "operator";
constexpr std::string_view kAnonymousNamespace = "(anonymous namespace)";

bool isIdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$';
}

bool isProjectNamespace(std::string_view name) {
  for (std::string_view ns : kNamespaces) {
    if (name == ns) return true;
  }
  return false;
}

// True when the word "operator" starts at `i` of `s`.
bool operatorAt(std::string_view s, size_t i) {
  if (s.compare(i, kOperator.size(), kOperator) != 0) return false;
  if (i > 0 && isIdentChar(s[i - 1])) return false;
  const size_t end = i + kOperator.size();
  return end >= s.size() || !isIdentChar(s[end]);
}

// Skips the name of an operator function that starts with "operator" at `i`; returns the index
// just past the name ("operator()", "operator<<=", "operator bool", "operator new[]").
size_t skipOperatorName(std::string_view s, size_t i) {
  size_t j = i + kOperator.size();
  if (j >= s.size()) return j;
  if (s.compare(j, 2, "()") == 0 || s.compare(j, 2, "[]") == 0) return j + 2;
  if (s[j] == ' ') {
    // A conversion operator or operator new/delete: the name runs to the argument list.
    int depth = 0;
    for (; j < s.size(); ++j) {
      const char c = s[j];
      if (c == '<') ++depth;
      if (c == '>' && depth > 0) --depth;
      if (c == '(' && depth == 0) break;
    }
    return j;
  }
  constexpr std::string_view kSymbols = "+-*/%^&|~!=<>,";
  while (j < s.size() && kSymbols.find(s[j]) != std::string_view::npos) ++j;
  return j;
}

// The qualified name of the function in a C++ signature as g++ or clang print it, e.g.
// "ns::Type::Method" of "const std::string& ns::Type::Method(int) const". The argument list
// is the first one that follows a name at bracket depth 0, so that a lambda's signature
// ("ns::f(int)::<lambda()>") gives the function that holds it.
std::string_view qualifiedName(std::string_view sig) {
  const size_t with = sig.find(" [with ");
  if (with != std::string_view::npos) sig = sig.substr(0, with);

  int depth = 0;
  size_t start = 0;
  size_t end = sig.size();
  for (size_t i = 0; i < sig.size(); ++i) {
    const char c = sig[i];
    if (depth == 0) {
      if (c == ' ') {
        start = i + 1;
        continue;
      }
      if (operatorAt(sig, i)) {
        const size_t next = skipOperatorName(sig, i);
        if (next < sig.size() && sig[next] == '(') {
          end = next;
          break;
        }
        i = next - 1;
        continue;
      }
      if (sig.compare(i, kAnonymousNamespace.size(), kAnonymousNamespace) == 0) {
        i += kAnonymousNamespace.size() - 1;
        continue;
      }
      if (c == '(' && i > start && (isIdentChar(sig[i - 1]) || sig[i - 1] == '>')) {
        end = i;
        break;
      }
    }
    if (c == '(' || c == '<' || c == '[') {
      ++depth;
    } else if ((c == ')' || c == '>' || c == ']') && depth > 0) {
      --depth;
    }
  }
  std::string_view name = sig.substr(start, end - start);
  while (!name.empty() && (name[0] == '*' || name[0] == '&')) name.remove_prefix(1);
  return name;
}

// Splits "a::b<c::d>::e" into its components at bracket depth 0, template arguments dropped.
std::vector<std::string_view> nameComponents(std::string_view name) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  int depth = 0;
  size_t templateAt = std::string_view::npos;
  auto flush = [&](size_t endAt) {
    size_t stop = templateAt != std::string_view::npos && templateAt < endAt ? templateAt : endAt;
    if (stop > begin) parts.push_back(name.substr(begin, stop - begin));
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (depth == 0 && operatorAt(name, i)) {
      // The operator is the last component; its symbols are no brackets.
      parts.push_back(name.substr(begin));
      return parts;
    }
    if (depth == 0 && name.compare(i, kAnonymousNamespace.size(), kAnonymousNamespace) == 0) {
      i += kAnonymousNamespace.size() - 1;
      continue;
    }
    if (c == '<' || c == '(' || c == '[') {
      if (depth == 0 && c == '<' && templateAt == std::string_view::npos) templateAt = i;
      ++depth;
    } else if ((c == '>' || c == ')' || c == ']') && depth > 0) {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      flush(i);
      begin = i + 2;
      templateAt = std::string_view::npos;
      ++i;
    }
  }
  flush(name.size());
  return parts;
}

std::string cppShortName(std::string_view signature) {
  const std::vector<std::string_view> parts = nameComponents(qualifiedName(signature));
  if (parts.empty()) return std::string(signature);
  size_t first = 0;
  while (first + 1 < parts.size() && isProjectNamespace(parts[first])) ++first;
  if (parts.size() - first == 1) return std::string(parts.back());
  std::string out(parts[parts.size() - 2]);
  out += '.';
  out += parts.back();
  return out;
}

// path/package.Name, path/package.Type.Method, path/package.(*Type).Method.
std::string goShortName(std::string_view name) {
  const size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
  std::string out(name);
  for (char c : {'(', '*', ')'}) {
    const size_t at = out.find(c);
    if (at != std::string::npos) out.erase(at, 1);
  }
  return out;
}

}  // namespace

std::string shortFuncName(std::string_view qualified) {
  // A C++ signature has a return type or argument list, or at least a scope operator; Go's
  // qualified names have neither spaces nor "::".
  if (qualified.find("::") == std::string_view::npos &&
      qualified.find(' ') == std::string_view::npos) {
    return goShortName(qualified);
  }
  return cppShortName(qualified);
}

std::string StackErr::Text() const {
  if (annotation.empty()) return cause.Text();
  std::string out = cause.Text();
  out += '\n';
  const size_t n = annotation.size();
  for (size_t k = 0; k < n; ++k) {
    const stackAnnotation& a = annotation[k];
    std::string_view lead = kMarker;
    if (!a.message.empty()) {
      out += Sprintf(kMessageLine, kMarker, a.message);
      lead = k + 1 < n ? kLeadMore : kLeadLast;
    }
    if (showStack && a.line > 0) out += Sprintf(kPositionLine, lead, a.file, a.line, a.function);
  }
  return out;
}

namespace detail {

std::string trimFilePrefix(std::string_view file, std::string_view prefix) {
  std::string path(file);
  if (prefix.empty()) return path;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  const size_t at = path.find(prefix);
  if (at != std::string::npos) path.erase(0, at + prefix.size());
  return path;
}

void annotate(StackErr& target, std::string message, const SourceLocation& where) {
  target.annotation.push_back(stackAnnotation{
      .message = std::move(message),
      .file = trimFilePrefix(where.file_name(), filePrefix),
      .function = shortFuncName(where.function_name()),
      .line = static_cast<int>(where.line()),
  });
}

}  // namespace detail
}  // namespace ombrix
