/*
 * Streams JSON to the output while a stack of open levels decides the punctuation. Keys, values
 * and opening brackets first pass through BeforeValue, which writes the separator that is due; End
 * pops a level and writes its closing bracket. Callers keep the order right: a Key only inside an
 * object, followed by one value or container.
 */
#include "cli/json_writer.h"

#include "cli/text_output.h"

#include <string>

namespace kestrel::cli {

void JsonWriter::BeforeValue() {
    // The value after a key stays on the key's line; the comma and indent were written before the
    // key.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (!level.empty)
        out_ << ',';
    // Two spaces for each open level: a member of an array inside the outermost object has two
    // levels open and gets four.
    if (level.layout == Layout::Lines)
        out_ << '\n' << std::string(2 * levels_.size(), ' ');
    else if (!level.empty)
        out_ << ' ';
    level.empty = false;
}

JsonWriter& JsonWriter::Begin(char open, char close, Layout layout) {
    BeforeValue();
    out_ << open;
    // Pushed only after BeforeValue, which has to treat the bracket as a member of the enclosing
    // level.
    levels_.push_back({layout, close});
    return *this;
}

JsonWriter& JsonWriter::BeginObject(Layout layout) {
    return Begin('{', '}', layout);
}

JsonWriter& JsonWriter::BeginArray(Layout layout) {
    return Begin('[', ']', layout);
}

JsonWriter& JsonWriter::End() {
    // Copied because pop_back destroys the element; a level must be open.
    const Level level = levels_.back();
    levels_.pop_back();
    // The popped level no longer counts, so the bracket lines up with the line that opened it; an
    // empty container stays "{}" or "[]".
    if (level.layout == Layout::Lines && !level.empty)
        out_ << '\n' << std::string(2 * levels_.size(), ' ');
    out_ << level.close;
    if (levels_.empty())
        out_ << '\n';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
    BeforeValue();
    out_ << JsonString(name) << ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    out_ << JsonString(text);
    return *this;
}

JsonWriter& JsonWriter::StringOrNull(const std::optional<std::string_view>& text) {
    return text ? String(*text) : Null();
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
    BeforeValue();
    out_ << value;
    return *this;
}

JsonWriter& JsonWriter::NumberOrNull(const std::optional<std::uint64_t>& value) {
    if (!value)
        return Null();
    // Written here and not through Number, whose signed parameter cannot hold the upper half of
    // the unsigned range.
    BeforeValue();
    out_ << *value;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ << (value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ << "null";
    return *this;
}

} // namespace kestrel::cli
