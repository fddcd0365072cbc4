/*
 * Turns a JSON text into a tree of JsonValue by recursive descent, or throws at the first byte
 * that breaks the grammar. ParseJson first checks the whole text as UTF-8, then hands it to a
 * Parser, whose methods share one cursor, at_, and move it forward only. Value calls itself for
 * nested arrays and objects, and String decodes escapes and re-encodes them as UTF-8. DecodeOne
 * serves both the check of the whole text and the reading of strings, so the two agree on what is
 * well-formed.
 */
#include "json_reader.h"

#include <stdexcept>

namespace kestrel::testing {

namespace {

// Being [[noreturn]], it lets callers treat the code after a refusal as reached by good input
// only.
[[noreturn]] void Refuse(const std::string& why, std::size_t at) {
    throw std::runtime_error("not strict JSON: " + why + " at byte " + std::to_string(at));
}

// One code point from `text` at `at`, or -1 for an ill-formed sequence: the lead byte
// gives the length, the value must need that length, and it must be a scalar value.
long DecodeOne(std::string_view text, std::size_t& at) {
    // The caller makes sure that `at` is inside the text. It moves past the sequence on success
    // and stays put on -1.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    long value = 0;
    if (lead < 0x80)
        return text[at++];
    // The high bits of the lead give the length and its low bits the top of the value. For the
    // bytes C3 89, C3 leaves 3, and 3 << 6 | 9 is U+00C9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        // A continuation byte with no lead (80 to BF), or F8 and above, which start no sequence.
        return -1;
    }
    if (at + static_cast<std::size_t>(length) > text.size())
        return -1;
    for (int k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80)
            return -1;
        value = (value << 6) | (c & 0x3F);
    }
    // Indexed by length, this refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes need. ED A0 80 gives 0xD800 and falls to the surrogate test.
    static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    at += static_cast<std::size_t>(length);
    return value;
}

// The reverse of DecodeOne; `cp` must already be a scalar value. U+00E9 becomes C3 A9: 0xC0 | 3,
// then 0x80 | 0x29.
void AppendUtf8(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Holds a view, not a copy, so the text must outlive the parser.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonValue Document() {
        JsonValue value = Value();
        Space();
        if (at_ != text_.size())
            Refuse("text after the document", at_);
        return value;
    }

  private:
    void Space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // Skips blanks first, so on return at_ is the index of the very character returned. Inside
    // strings and numbers, where blanks count, the code reads text_ directly.
    char Peek() {
        Space();
        if (at_ >= text_.size())
            Refuse("unexpected end", at_);
        return text_[at_];
    }
    void Expect(char c) {
        if (Peek() != c)
            Refuse(std::string("expected ") + c, at_);
        ++at_;
    }
    // Checks these letters only. In "nullx" the x is left over, and the caller refuses it as
    // neither a separator nor the end.
    void Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word)
            Refuse("unknown word", at_);
        at_ += word.size();
    }

    JsonValue Value() {
        JsonValue value;
        const char c = Peek();
        if (c == '{') {
            value.type = JsonValue::Type::Object;
            ++at_;
            // The empty object is settled here, so that after a comma the loop can insist on a
            // name: {"a":1,} is refused.
            if (Peek() == '}') {
                ++at_;
                return value;
            }
            // ++at_ in the condition steps over the comma; it is never zero there, so the comma
            // alone decides whether to go on. Repeated names are all kept, in order.
            do {
                if (Peek() != '"')
                    Refuse("expected a member name", at_);
                std::string name = String();
                Expect(':');
                value.members.push_back({std::move(name), Value()});
            } while (Peek() == ',' && ++at_);
            Expect('}');
        } else if (c == '[') {
            value.type = JsonValue::Type::Array;
            ++at_;
            if (Peek() == ']') {
                ++at_;
                return value;
            }
            // After a comma Value must find a value, so [1,] is refused at the bracket.
            do
                value.items.push_back(Value());
            while (Peek() == ',' && ++at_);
            Expect(']');
        } else if (c == '"') {
            value.type = JsonValue::Type::String;
            value.text = String();
        } else if (c == 't' || c == 'f' || c == 'n') {
            value.type = c == 'n' ? JsonValue::Type::Null : JsonValue::Type::Bool;
            value.text = c == 't' ? "true" : c == 'f' ? "false" : "null";
            Word(value.text);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // A leading 0 stands alone and there is no fraction or exponent: 012 stops after the 0
            // and 1.5 after the 1, and the caller refuses the rest.
            value.type = JsonValue::Type::Number;
            const std::size_t start = at_;
            if (text_[at_] == '-')
                ++at_;
            if (at_ < text_.size() && text_[at_] == '0')
                ++at_;
            else if (at_ < text_.size() && text_[at_] >= '1' && text_[at_] <= '9')
                while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                    ++at_;
            else
                Refuse("bad number", at_);
            value.text = std::string(text_.substr(start, at_ - start));
        } else {
            Refuse("unexpected character", at_);
        }
        return value;
    }

    unsigned Hex4() {
        if (at_ + 4 > text_.size())
            Refuse("short \\u escape", at_);
        unsigned value = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = text_[at_++];
            value <<= 4;
            if (h >= '0' && h <= '9')
                value |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f')
                value |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                value |= static_cast<unsigned>(h - 'A' + 10);
            else
                Refuse("bad \\u escape", at_);
        }
        return value;
    }

    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            if (at_ >= text_.size())
                Refuse("unterminated string", at_);
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return out;
            }
            // `c` is unsigned, so bytes from 0x80 up do not pass for negative values and land
            // here.
            if (c < 0x20)
                Refuse("raw control character in a string", at_);
            if (c != '\\') {
                const std::size_t start = at_;
                const long cp = DecodeOne(text_, at_);
                if (cp < 0)
                    Refuse("ill-formed UTF-8", start);
                AppendUtf8(out, cp);
                continue;
            }
            ++at_;
            if (at_ >= text_.size())
                Refuse("unterminated escape", at_);
            const char e = text_[at_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                long cp = Hex4();
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (text_.substr(at_, 2) != "\\u")
                        Refuse("lone surrogate escape", at_);
                    at_ += 2;
                    const long low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        Refuse("lone surrogate escape", at_);
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Refuse("lone surrogate escape", at_);
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                Refuse("unknown escape", at_);
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

// The first member of that name wins when it is repeated. A value that is no object has no
// members, so it throws too.
const JsonValue& JsonValue::operator[](std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name)
            return value;
    throw std::runtime_error("no member " + std::string(name));
}

// Checking the whole text first means that bad bytes outside strings are reported as bad UTF-8 and
// not as an unexpected character.
JsonValue ParseJson(std::string_view document) {
    if (!IsWellFormedUtf8(document))
        throw std::runtime_error("not strict JSON: the document is not well-formed UTF-8");
    return Parser(document).Document();
}

// An empty text counts as well-formed.
bool IsWellFormedUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size())
        if (DecodeOne(text, at) < 0)
            return false;
    return true;
}

} // namespace kestrel::testing
