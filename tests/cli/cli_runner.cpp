#include "cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kestrel::testing {

namespace fs = std::filesystem;

std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// ">FILE" for a file, ">&-" to close, as written.
std::string Redirect(const char* stream, const std::string& to, const fs::path& file) {
    if (to.empty())
        return std::string(" ") + stream + ">" + Quote(file.string());
    if (to.front() == '&')
        return std::string(" ") + stream + ">" + to;
    return std::string(" ") + stream + ">" + Quote(to);
}

} // namespace

Result RunCli(const TempDir& logs, const std::vector<std::string>& args, const Shell& shell) {
    const fs::path out = logs / "stdout.txt", err = logs / "stderr.txt";
    fs::remove(out);
    fs::remove(err);
    std::string command = shell.before + " timeout 60 " + Quote(KESTREL_CLI);
    for (const std::string& arg : args) {
        command += ' ';
        command += Quote(arg);
    }
    command += Redirect("", shell.out, out) + Redirect("2", shell.err, err);
    const int status = std::system(command.c_str());
    Result result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Slurp(out);
    result.err = Slurp(err);
    return result;
}

} // namespace kestrel::testing
