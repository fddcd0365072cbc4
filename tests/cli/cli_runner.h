#pragma once

// Runs the kestrel-cli executable through the shell, as a script would.
#include "synthetic_rom.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kestrel::testing {

struct Result {
    int exitCode = -1;
    std::string out, err; // empty when sent elsewhere than the log folder
};

// How the shell runs it: words before the program ("ulimit -f 0;"), and where standard
// output and standard error go ("/dev/full", "&-"); by default to files in `logs`.
struct Shell {
    std::string before;
    std::string out;
    std::string err;
};

// Every run is bounded by a timeout, so that a program waiting on a FIFO fails the test
// instead of hanging it.
Result RunCli(const TempDir& logs, const std::vector<std::string>& args, const Shell& shell = {});

std::string Slurp(const std::filesystem::path& path);
std::string Quote(const std::string& text);

} // namespace kestrel::testing
