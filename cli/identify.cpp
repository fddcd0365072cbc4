// identify: for each file, its header, build, offsets, whether it is accepted, and
// whether it is an unmodified retail image.
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/paths.h"
#include "cli/rom_access.h"
#include "cli/text_output.h"

#include <algorithm>
#include <charconv>

namespace kestrel::cli {

namespace {

// The header's version byte, which the header keeps as decimal text.
std::optional<std::uint64_t> Number(const std::string& decimal) {
    // Text that does not start with a digit, or a number too large for 64 bits, gives no value,
    // which the JSON shows as null. The text output prints the header's string as it is.
    std::uint64_t value = 0;
    if (std::from_chars(decimal.data(), decimal.data() + decimal.size(), value).ec != std::errc{})
        return std::nullopt;
    return value;
}

// Eight hexadecimal digits, as checksum lists write a CRC32.
std::string Crc32Text(std::uint32_t crc) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Filled from the last digit to the first, four bits at a time. The zeros put in beforehand
    // and the fixed count of eight keep leading zeros: 0x1A2B becomes "00001A2B".
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, crc >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[crc & 0xF];
    return text;
}

std::string_view FamilyText(const BuildMatch& match) {
    return match.family ? FamilyName(*match.family) : "none";
}

// The female rival's base where it differs from the male rival's (RSE).
std::optional<std::uint64_t> FemaleRival(const Identification& row) {
    // The base is returned for RSE even when it equals the male one. PrintText compares the two
    // and leaves out an equal one, while the JSON writes it either way.
    if (row.male.family != Family::Rse || !row.female.bases)
        return std::nullopt;
    return row.female.bases->rival;
}

// Shows only what could be found out: without a header the lines from title to offsets are left
// out, and without bases just the offsets. The line "accepted" is always there.
void PrintText(std::ostream& out, const Identification& row) {
    out << "file:     " << PathText(row.path) << '\n';
    if (row.header) {
        const BuildMatch& m = row.male;
        out << "title:    " << ShowHeaderBytes(row.header->title) << '\n'
            << "code:     " << ShowHeaderBytes(row.header->code) << '\n'
            << "version:  " << row.header->version << '\n'
            << "family:   " << FamilyText(m) << '\n'
            << "language: " << (m.language ? LanguageEnglishName(*m.language) : "none") << '\n';
        if (m.bases) {
            out << "starter offset:   " << m.bases->starter << '\n';
            out << "rival offset:     " << m.bases->rival;
            if (const auto female = FemaleRival(row); female && *female != m.bases->rival)
                out << " (male), " << *female << " (female)";
            out << '\n';
            if (m.family == Family::Rse)
                out << "gift code offset: " << m.bases->giftCode << '\n';
        }
    }
    // An empty reason is what marks a file as accepted; there is no separate flag, here or in the
    // JSON.
    out << "accepted: " << (row.reason.empty() ? "yes" : "no") << '\n';
    if (!row.reason.empty())
        out << "reason:   " << row.reason << '\n';
    if (row.retail) {
        out << "retail:   " << RetailStateName(row.retail->state) << '\n';
        // A CRC32 can be unknown although a retail state is given, so it is tested on its own;
        // otherwise a meaningless number would be shown as a checksum.
        if (row.retail->crc32Known)
            out << "crc32:    " << Crc32Text(row.retail->crc32) << '\n';
    }
}

// Writes the same top-level keys for every file, with null for what is unknown, so that a script
// need not test whether a key exists.
void PrintJson(JsonWriter& json, const Identification& row) {
    json.BeginObject().Key("file").String(PathText(row.path));
    if (row.header) {
        const BuildMatch& m = row.male;
        json.Key("title").String(Latin1ToUtf8(row.header->title));
        json.Key("code").String(Latin1ToUtf8(row.header->code));
        json.Key("version").NumberOrNull(Number(row.header->version));
        json.Key("family").StringOrNull(m.family ? std::optional(FamilyName(*m.family))
                                                 : std::nullopt);
        json.Key("language")
            .StringOrNull(m.language ? std::optional(LanguageEnglishName(*m.language))
                                     : std::nullopt);
        json.Key("offsets");
        if (m.bases) {
            json.BeginObject(JsonWriter::Layout::Inline)
                .Key("starter")
                .NumberOrNull(m.bases->starter)
                .Key("rival")
                .NumberOrNull(m.bases->rival)
                .Key("rival_female")
                .NumberOrNull(FemaleRival(row))
                .Key("gift_code")
                .NumberOrNull(m.family == Family::Rse ? std::optional(m.bases->giftCode)
                                                      : std::nullopt)
                .End();
        } else {
            json.Null();
        }
    } else {
        // These must be the keys of the branch above, in its order. A key added there has to be
        // added here as well, or files without a header would lack it.
        for (const char* key : {"title", "code", "version", "family", "language", "offsets"})
            json.Key(key).Null();
    }
    json.Key("accepted").Bool(row.reason.empty());
    json.Key("reason").StringOrNull(
        row.reason.empty() ? std::nullopt : std::optional<std::string_view>(row.reason));
    json.Key("retail").StringOrNull(row.retail ? std::optional<std::string_view>(
                                                     RetailStateName(row.retail->state))
                                               : std::nullopt);
    json.Key("crc32").StringOrNull(row.retail && row.retail->crc32Known
                                       ? std::optional(Crc32Text(row.retail->crc32))
                                       : std::nullopt);
    json.End();
}

} // namespace

// Goes through all files even if some are not accepted. Reports go to `out` and remarks to `err`,
// so that the JSON on `out` stays parseable.
int RunIdentify(const Arguments& args, std::ostream& out, std::ostream& err) {
    int exitCode = kExitDone;
    JsonWriter json(out);
    // The array is opened for a single file too, so the shape does not depend on how many were
    // given. It is closed after the loop.
    if (args.json)
        json.BeginArray();
    for (std::size_t i = 0; i < args.files.size(); ++i) {
        const Identification row = Identify(args.files[i]);
        if (const std::string line = RecoveryLine(row.path, row.recovery); !line.empty())
            err << "kestrel-cli: " << line << '\n';
        if (args.json) {
            PrintJson(json, row);
        } else {
            if (i > 0)
                out << '\n';
            PrintText(out, row);
        }
        if (!row.reason.empty())
            err << "kestrel-cli: " << PathText(row.path) << ": not accepted: " << row.reason
                << '\n';
        // The highest code of all files wins, whatever their order: 0, 2, 0 ends with 2, and one
        // file that cannot be read makes it 3.
        exitCode = std::max(exitCode, row.exitCode);
    }
    if (args.json)
        json.End();
    return exitCode;
}

} // namespace kestrel::cli
