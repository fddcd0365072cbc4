#pragma once

// File names as kestrel-cli keeps them: UTF-8 text, on Windows too, where the narrow
// form of std::filesystem::path would go through the ANSI code page and lose every
// character beyond it. Files themselves are opened by the path's own (wide) characters.
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrel::cli {

// A path from a command-line word (UTF-8).
std::filesystem::path PathFromUtf8(std::string_view utf8);

// A path for messages and output, as valid UTF-8: a POSIX name that is not valid UTF-8
// shows U+FFFD for each invalid sequence, as AsUtf8 does.
std::string PathText(const std::filesystem::path& path);

} // namespace kestrel::cli
