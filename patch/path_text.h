#pragma once

// A path as messages name it: UTF-8 on every system (the narrow form on Windows would go
// through the ANSI code page and lose every character beyond it).
#include <filesystem>
#include <string>

namespace kestrel::patch {

inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace kestrel::patch
