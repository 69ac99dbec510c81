// Where the tests' scripts come from: the repository's own (the examples and the fixtures written
// for this project), workloads made by the repository's generators (bench/gen_ddl.py,
// bench/gen_mixed_ddl.py), and, as extra inputs when they are there, the real scripts by others
// kept beside the repository (../shared/corpus/real). Without those a test runs on the first two
// and says so once.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct Script {
  std::string name;  // the path relative to the repository, for messages
  std::string path;  // the path to open
  std::string text;
};

/// The repository's own scripts: examples/, tests/fixtures/e2e/ and tests/fixtures/ddl/, each
/// folder's *.sql files by name.
const std::vector<Script>& OwnScripts();

/// The real scripts (*.sql by name) beside the repository; empty when they are not there, which
/// the first call of the process says on standard output.
const std::vector<Script>& RealScripts();

/// The folder of the real scripts, "/" ended, whether or not it is there.
std::string RealScriptFolder();

/// The own scripts, then the real ones.
std::vector<Script> AllScripts();

/// A workload of bench/GENERATOR.py (gen_ddl, gen_mixed_ddl) run with `arguments`, e.g.
/// "--size-mb 1 --seed 3 --errors 30"; what the generator wrote on standard error goes to
/// `summary`. A generator that does not run is a test failure, and gives "".
std::string Generate(const std::string& generator, const std::string& arguments,
                     std::string* summary = nullptr);

/// The bytes of a file; "" when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace testsupport
