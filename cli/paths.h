#pragma once

// File names as kestrel-cli keeps them: UTF-8 text, on Windows too, where the narrow
// forms of std::filesystem::path and fopen would go through the ANSI code page and lose
// every character beyond it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrel::cli {

// A path from a command-line word (UTF-8).
std::filesystem::path PathFromUtf8(std::string_view utf8);

// A path for messages and output, as UTF-8 (a POSIX name that is not valid UTF-8 is read
// as Latin-1).
std::string PathText(const std::filesystem::path& path);

// std::fopen with the path's own characters.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

} // namespace kestrel::cli
