#include "cli/commands.h"

#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

int main(int argc, char** argv) {
    kestrel::cli::ReserveStandardDescriptors();
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef _WIN32
    const bool terminal = false;
#else
    // On a terminal the report and the messages keep their order, line by line.
    const bool terminal = ::isatty(1) == 1;
#endif
    kestrel::cli::Output out(1, "standard output", terminal);
    kestrel::cli::Output err(2, "standard error", true);
    return kestrel::cli::Run(args, out, err);
}
