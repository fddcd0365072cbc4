#include "cli/commands.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

namespace {

// The command line as Windows holds it (UTF-16), in the UTF-8 the commands work in:
// the narrow argv would have every character beyond the ANSI code page replaced.
std::vector<std::string> Utf8Arguments() {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; words != nullptr && i < count; ++i) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, words[i], -1, nullptr, 0, nullptr, nullptr);
        std::string word(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, words[i], -1, word.data(), size, nullptr, nullptr);
        args.push_back(std::move(word));
    }
    LocalFree(words);
    return args;
}

} // namespace

int main() {
    // Output is UTF-8; a console shows it as such.
    SetConsoleOutputCP(CP_UTF8);
    return kestrel::cli::Run(Utf8Arguments(), std::cout, std::cerr);
}
#else
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return kestrel::cli::Run(args, std::cout, std::cerr);
}
#endif
