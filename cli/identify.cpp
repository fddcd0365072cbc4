// identify: for each file, its header, build, offsets, whether it is accepted, and
// whether it is an unmodified retail image.
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/rom_access.h"
#include "cli/text_output.h"

#include <algorithm>
#include <charconv>

namespace kestrel::cli {

namespace {

// The offset table's decimal texts as numbers, for JSON.
std::optional<std::uint64_t> Number(const std::optional<std::string>& decimal) {
    std::uint64_t value = 0;
    if (!decimal || decimal->empty() ||
        std::from_chars(decimal->data(), decimal->data() + decimal->size(), value).ec !=
            std::errc{})
        return std::nullopt;
    return value;
}

// Eight hexadecimal digits, as checksum lists write a CRC32.
std::string Crc32Text(std::uint32_t crc) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[crc & 0xF];
    return text;
}

void PrintText(std::ostream& out, const Identification& row) {
    out << "file:     " << AsUtf8(row.path.string()) << '\n';
    if (row.header) {
        const RomMatch& m = row.male;
        out << "title:    " << ShowHeaderBytes(row.header->title) << '\n'
            << "code:     " << ShowHeaderBytes(row.header->code) << '\n'
            << "version:  " << row.header->version << '\n'
            << "family:   " << m.family.value_or("none") << '\n'
            << "language: " << (m.language ? LanguageEnglishName(*m.language) : "none") << '\n';
        if (m.starterOffset)
            out << "starter offset:   " << *m.starterOffset << '\n';
        if (m.rivalOffset) {
            out << "rival offset:     " << *m.rivalOffset;
            if (row.female.rivalOffset && row.female.rivalOffset != m.rivalOffset)
                out << " (male), " << *row.female.rivalOffset << " (female)";
            out << '\n';
        }
        if (m.giftCodeOffset)
            out << "gift code offset: " << *m.giftCodeOffset << '\n';
    }
    out << "accepted: " << (row.reason.empty() ? "yes" : "no") << '\n';
    if (!row.reason.empty())
        out << "reason:   " << row.reason << '\n';
    if (row.retail)
        out << "retail:   " << RetailStateName(row.retail->state) << '\n'
            << "crc32:    " << Crc32Text(row.retail->crc32) << '\n';
}

void PrintJson(JsonWriter& json, const Identification& row) {
    json.BeginObject().Key("file").String(AsUtf8(row.path.string()));
    if (row.header) {
        const RomMatch& m = row.male;
        json.Key("title").String(Latin1ToUtf8(row.header->title));
        json.Key("code").String(Latin1ToUtf8(row.header->code));
        json.Key("version").NumberOrNull(Number(row.header->version));
        json.Key("family").StringOrNull(m.family);
        json.Key("language");
        if (m.language)
            json.String(LanguageEnglishName(*m.language));
        else
            json.Null();
        json.Key("offsets");
        if (m.starterOffset) {
            const bool rse = m.family == FamilyName(Family::Rse);
            json.BeginObject(JsonWriter::Layout::Inline)
                .Key("starter")
                .NumberOrNull(Number(m.starterOffset))
                .Key("rival")
                .NumberOrNull(Number(m.rivalOffset))
                .Key("rival_female")
                .NumberOrNull(rse ? Number(row.female.rivalOffset) : std::nullopt)
                .Key("gift_code")
                .NumberOrNull(Number(m.giftCodeOffset))
                .End();
        } else {
            json.Null();
        }
    } else {
        for (const char* key : {"title", "code", "version", "family", "language", "offsets"})
            json.Key(key).Null();
    }
    json.Key("accepted").Bool(row.reason.empty());
    json.Key("reason");
    if (row.reason.empty())
        json.Null();
    else
        json.String(row.reason);
    json.Key("retail");
    if (row.retail)
        json.String(RetailStateName(row.retail->state));
    else
        json.Null();
    json.Key("crc32");
    if (row.retail)
        json.String(Crc32Text(row.retail->crc32));
    else
        json.Null();
    json.End();
}

} // namespace

int RunIdentify(const Arguments& args, std::ostream& out, std::ostream& err) {
    int exitCode = kExitDone;
    JsonWriter json(out);
    if (args.json)
        json.BeginArray();
    for (std::size_t i = 0; i < args.files.size(); ++i) {
        const Identification row = Identify(args.files[i]);
        if (args.json) {
            PrintJson(json, row);
        } else {
            if (i > 0)
                out << '\n';
            PrintText(out, row);
        }
        if (!row.reason.empty())
            err << "kestrel-cli: " << row.path.string() << ": not accepted: " << row.reason << '\n';
        exitCode = std::max(exitCode, row.exitCode);
    }
    if (args.json)
        json.End();
    return exitCode;
}

} // namespace kestrel::cli
