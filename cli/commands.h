#pragma once

// kestrel-cli as a function, so that tests can run it in-process.
#include <ostream>
#include <span>
#include <string>

namespace kestrel::cli {

// Runs one command line (without the program's name): reports go to `out`, messages to
// `err`, one line each. Returns the exit code (see failure.h). Never throws.
int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace kestrel::cli
