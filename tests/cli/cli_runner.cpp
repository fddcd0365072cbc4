#include "cli_runner.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kestrel::testing {

namespace fs = std::filesystem;

#ifdef _WIN32
// cmd.exe's quoting: each word in double quotes (the line once more when it is run).
std::string Quote(const std::string& text) {
    return '"' + text + '"';
}
#else
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
#endif

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The UTF-8 the tests and kestrel-cli speak, on Windows too (the narrow form of a path
// there is in the ANSI code page).
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#ifdef _WIN32
std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                      wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return wide;
}
#endif

// ">FILE" for a file, ">&-" to close, as written.
std::string Redirect(const char* stream, const std::string& to, const fs::path& file) {
    if (to.empty())
        return std::string(" ") + stream + ">" + Quote(Utf8(file));
    if (to.front() == '&')
        return std::string(" ") + stream + ">" + to;
    return std::string(" ") + stream + ">" + Quote(to);
}

} // namespace

Result RunCli(const TempDir& logs, const std::vector<std::string>& args, const Shell& shell) {
    const fs::path out = logs / "stdout.txt", err = logs / "stderr.txt";
    fs::remove(out);
    fs::remove(err);
#ifdef _WIN32
    // cmd.exe has no timeout; the cases that could wait (FIFOs) are POSIX's alone.
    std::string command = shell.before + Quote(Utf8(fs::path(KESTREL_CLI).make_preferred()));
#else
    std::string command = shell.before + " timeout 60 " + Quote(KESTREL_CLI);
#endif
    for (const std::string& arg : args) {
        command += ' ';
        command += Quote(arg);
    }
    command += Redirect("", shell.out, out) + Redirect("2", shell.err, err);
    Result result;
#ifdef _WIN32
    // cmd /c drops the first and the last quote of the line: the line in quotes once more.
    // Wide, so that names beyond the ANSI code page reach kestrel-cli as they are.
    result.exitCode = _wsystem(Wide('"' + command + '"').c_str());
#else
    const int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    result.out = Slurp(out);
    result.err = Slurp(err);
#ifdef _WIN32
    // Windows' text mode ends lines in CRLF; the tests compare them as LF.
    for (std::string* text : {&result.out, &result.err})
        for (auto at = text->find("\r\n"); at != std::string::npos; at = text->find("\r\n", at))
            text->erase(at, 1);
#endif
    return result;
}

} // namespace kestrel::testing
