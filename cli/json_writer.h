#pragma once

// One JSON document written as it is built: the writer places every comma, colon and
// line break, so that a command only says what comes next. Strings go through
// JsonString, so the document is valid UTF-8 whatever the names hold.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace kestrel::cli {

class JsonWriter {
  public:
    // Lines: one member a line, indented two spaces a level. Inline: all on one line,
    // members separated by ", ".
    enum class Layout { Lines, Inline };

    explicit JsonWriter(std::ostream& out) : out_(out) {}

    JsonWriter& BeginObject(Layout layout = Layout::Lines);
    JsonWriter& BeginArray(Layout layout = Layout::Lines);
    // Closes the innermost object or array; the document's last one ends with a newline.
    JsonWriter& End();

    // The name of the next member of the current object.
    JsonWriter& Key(std::string_view name);

    JsonWriter& String(std::string_view text);
    JsonWriter& StringOrNull(const std::optional<std::string_view>& text);
    JsonWriter& Number(std::int64_t value);
    JsonWriter& NumberOrNull(const std::optional<std::uint64_t>& value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

  private:
    struct Level {
        Layout layout;
        char close;
        bool empty = true;
    };
    void BeforeValue();
    JsonWriter& Begin(char open, char close, Layout layout);

    std::ostream& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace kestrel::cli
