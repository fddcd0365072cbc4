/*
 * Converts between UTF-8 text and paths through char8_t strings, which std::filesystem reads as
 * UTF-8 whatever the code page.
 */
#include "cli/paths.h"

#include "cli/text_output.h"

namespace kestrel::cli {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return AsUtf8(std::string(text.begin(), text.end()));
}

} // namespace kestrel::cli
