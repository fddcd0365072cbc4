#include "cli/text_output.h"

#include <cstdio>

namespace kestrel::cli {

namespace {

void AppendLatin1(std::string& out, unsigned char c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Hex2(unsigned value, const char* format) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The Unicode standard's practice (Table 3-7 and "U+FFFD Substitution of Maximal
// Subparts"): a lead byte and the continuation bytes that may follow it so far are one
// bad sequence, and each bad sequence becomes one U+FFFD. This refuses what a lax check
// lets through: surrogates (ED A0..BF), overlong forms (C0, C1, E0 80..9F, F0 80..8F),
// code points above U+10FFFF (F4 90.., F5..FF) and stray continuation bytes.
std::string ReplaceInvalidUtf8(std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::size_t follow = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        std::size_t end = i + 1;
        for (std::size_t k = 0; k < follow && end < text.size(); ++k, ++end) {
            const auto c = static_cast<unsigned char>(text[end]);
            if (c < (k == 0 ? low : 0x80) || c > (k == 0 ? high : 0xBF))
                break;
        }
        if (follow > 0 && end == i + 1 + follow)
            out.append(text.substr(i, follow + 1));
        else
            out += kReplacement;
        i = end;
    }
    return out;
}

} // namespace

std::string ShowHeaderBytes(std::string_view latin1) {
    std::string out;
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0)
            out += "\\0";
        else if (c == '\\')
            out += "\\\\";
        else if (c < 0x20 || c == 0x7F)
            out += Hex2(c, "\\x%02X");
        else
            AppendLatin1(out, c);
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    for (const char ch : latin1)
        AppendLatin1(out, static_cast<unsigned char>(ch));
    return out;
}

std::string AsUtf8(std::string_view bytes) {
    return ReplaceInvalidUtf8(bytes);
}

std::string JsonString(std::string_view utf8) {
    const std::string valid = ReplaceInvalidUtf8(utf8);
    std::string out = "\"";
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const char ch = valid[i];
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += Hex2(c, "\\u%04x");
            } else if (c == 0xC2 && i + 1 < valid.size() &&
                       static_cast<unsigned char>(valid[i + 1]) < 0xA0) {
                // U+0080 to U+009F, the C1 controls: escaped like the others, so that
                // no control character reaches a reader of the document raw.
                out += Hex2(static_cast<unsigned char>(valid[++i]), "\\u%04x");
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace kestrel::cli
