#pragma once

// How header bytes, file names and list names are written out, as text and as JSON.
#include <string>
#include <string_view>

namespace kestrel::cli {

// Header bytes (Latin-1) for a terminal: NUL as \0, a backslash as \\, other control
// bytes as \xNN, bytes from 0x80 as their Latin-1 characters in UTF-8.
std::string ShowHeaderBytes(std::string_view latin1);

// Header bytes as UTF-8 (Latin-1 converted), control bytes kept.
std::string Latin1ToUtf8(std::string_view latin1);

// A file name or list name as valid UTF-8: every invalid sequence (a surrogate, an
// overlong form, a code point above U+10FFFF, a stray or missing continuation byte)
// becomes U+FFFD, the rest is kept as it is.
std::string AsUtf8(std::string_view bytes);

// A JSON string literal, quotes included, that is valid UTF-8 whatever `utf8` holds
// (invalid sequences become U+FFFD as in AsUtf8): quote, backslash and every control
// character, C0, DEL and C1, escaped (NUL as \u0000).
std::string JsonString(std::string_view utf8);

} // namespace kestrel::cli
