#pragma once

// A strict JSON reader written from RFC 8259 and the Unicode standard's definition of
// well-formed UTF-8, to hold kestrel-cli's documents to them: it refuses ill-formed UTF-8
// anywhere (surrogates, overlong forms, code points above U+10FFFF, stray or missing
// continuation bytes), raw control characters in strings, lone surrogate escapes,
// trailing commas and anything after the document. Numbers are integers only, the only
// ones kestrel-cli writes. Throws std::runtime_error.
#include <string>
#include <string_view>
#include <vector>

namespace kestrel::testing {

struct JsonMember;

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    std::string text; // a string decoded to UTF-8; a number or true/false as written
    std::vector<JsonValue> items;
    std::vector<JsonMember> members; // an object's, in their order

    // The member of that name; throws when there is none.
    const JsonValue& operator[](std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

JsonValue ParseJson(std::string_view document);

// True when `text` is well-formed UTF-8, decoded code point by code point.
bool IsWellFormedUtf8(std::string_view text);

} // namespace kestrel::testing
