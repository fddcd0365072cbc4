#include "cli/commands.h"

#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// The command line as Windows holds it (UTF-16), in the UTF-8 the commands work in:
// the narrow argv would have every character beyond the ANSI code page replaced. The C
// runtime splits it (wmain), as it splits the narrow one: the system's own splitter
// would load the shell's library, the most of what a start under Wine costs.
std::vector<std::string> Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string word(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, word.data(), size, nullptr, nullptr);
        args.push_back(std::move(word));
    }
    return args;
}

bool IsTerminal(int fd) {
    return _isatty(fd) != 0;
}
#else
std::vector<std::string> Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool IsTerminal(int fd) {
    return ::isatty(fd) == 1;
}
#endif

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
    kestrel::cli::ReserveStandardDescriptors();
    const std::vector<std::string> args = Arguments(argc, argv);
#ifdef _WIN32
    // Output is UTF-8; a console shows it as such while kestrel-cli runs, and keeps the
    // code page it had for whatever runs next.
    const UINT consolePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
#endif
    // On a terminal the report and the messages keep their order, line by line.
    kestrel::cli::Output out(1, "standard output", IsTerminal(1));
    kestrel::cli::Output err(2, "standard error", true);
    const int exitCode = kestrel::cli::Run(args, out, err);
#ifdef _WIN32
    if (consolePage != 0)
        SetConsoleOutputCP(consolePage);
#endif
    return exitCode;
}
