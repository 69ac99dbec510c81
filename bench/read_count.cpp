// The floor of a run over many scripts: every file read whole into memory of its own and its
// line ends counted, one file after the other on one thread, as a tool that reads each of its
// inputs whole must at least do (the newlines floor of the single-script runs, for a list of
// files). Prints the files, bytes, line ends and seconds.
//
// usage: read_count LIST     (LIST: a file naming one script a line)
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_count LIST\n");
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::perror(argv[1]);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  size_t files = 0, bytes = 0, lines = 0;
  for (std::string name; std::getline(list, name);) {
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (f == nullptr) {
      std::perror(name.c_str());
      return 1;
    }
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::string data(static_cast<size_t>(size), '\0');
    const size_t got = std::fread(data.data(), 1, data.size(), f);
    std::fclose(f);
    if (got != data.size()) {
      std::fprintf(stderr, "%s: short read\n", name.c_str());
      return 1;
    }
    for (const char c : data) lines += c == '\n';
    ++files;
    bytes += data.size();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu files, %zu bytes, %zu line ends, %.3f s\n", files, bytes, lines, seconds);
  return 0;
}
