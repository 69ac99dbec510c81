// The workload of a benchmark binary: the file named by its first argument (after
// benchmark::Initialize took its own flags) or by VESTREL_BENCH_WORKLOAD, read whole.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace bench {

/// The path of the workload, or nothing after the usage line on standard error.
inline std::optional<std::string> WorkloadPath(int argc, char** argv, const char* program) {
  const char* path = argc > 1 ? argv[1] : std::getenv("VESTREL_BENCH_WORKLOAD");
  if (path == nullptr) {
    std::fprintf(stderr, "usage: %s [benchmark flags] WORKLOAD (or set VESTREL_BENCH_WORKLOAD)\n",
                 program);
    return std::nullopt;
  }
  return std::string(path);
}

/// The bytes of the file at `path`, or nothing after a line on standard error.
inline std::optional<std::string> ReadFile(const std::string& path, const char* program) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", program, path.c_str());
    return std::nullopt;
  }
  std::ostringstream os;
  os << in.rdbuf();
  return std::move(os).str();
}

/// The workload named on the command line, read whole; nothing when there is none.
inline std::optional<std::string> ReadWorkload(int argc, char** argv, const char* program) {
  std::optional<std::string> path = WorkloadPath(argc, argv, program);
  return path ? ReadFile(*path, program) : std::nullopt;
}

}  // namespace bench
