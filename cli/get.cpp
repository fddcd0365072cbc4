// get: the fourteen values of an accepted ROM, as text or JSON.
#include "cli/commands.h"
#include "cli/fields.h"
#include "cli/json_writer.h"
#include "cli/rom_access.h"
#include "cli/text_output.h"

namespace kestrel::cli {

namespace {

std::optional<std::string_view> NameOf(ValueKind kind, int index) {
    const auto names = NamesFor(kind);
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return std::nullopt;
    return names[static_cast<std::size_t>(index)];
}

// The rival frame of a rival item field, or -1.
int RivalFrameOf(Field field) {
    switch (field) {
    case Field::RivalItem0:
        return 0;
    case Field::RivalItem1:
        return 1;
    case Field::RivalItem2:
        return 2;
    default:
        return -1;
    }
}

struct Report {
    std::string file;
    std::string_view family;
    std::string rival; // empty for FRLG, which has one rival
    StarterValues values;
    std::array<RivalItemState, 3> rivalItems;
};

void PrintJson(std::ostream& out, const Report& report) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("file").String(report.file);
    json.Key("family").String(report.family);
    json.Key("rival");
    if (report.rival.empty())
        json.Null();
    else
        json.String(report.rival);
    json.Key("values").BeginObject();
    for (const FieldSpec& fieldSpec : kFields) {
        const int value = ValueOf(report.values, fieldSpec.field);
        json.Key(fieldSpec.name);
        if (fieldSpec.kind == ValueKind::Level) {
            json.Number(value);
            continue;
        }
        json.BeginObject(JsonWriter::Layout::Inline)
            .Key("index")
            .Number(value)
            .Key("name")
            .StringOrNull(NameOf(fieldSpec.kind, value));
        if (const int j = RivalFrameOf(fieldSpec.field); j >= 0) {
            const RivalItemState& state = report.rivalItems[static_cast<std::size_t>(j)];
            json.Key("itemTakesEffect").Bool(state.takesEffect);
            json.Key("recordFound").Bool(state.recordFound);
        }
        json.End();
    }
    json.End().End();
}

void PrintText(std::ostream& out, const Report& report) {
    out << "file:   " << report.file << '\n'
        << "family: " << report.family << '\n'
        << "rival:  " << (report.rival.empty() ? "the only one (FRLG)" : report.rival) << '\n';
    for (const FieldSpec& fieldSpec : kFields) {
        const int value = ValueOf(report.values, fieldSpec.field);
        std::string line(fieldSpec.name);
        line.resize(15, ' ');
        line += std::to_string(value);
        if (fieldSpec.kind != ValueKind::Level) {
            line.resize(20, ' ');
            const auto name = NameOf(fieldSpec.kind, value);
            line += name ? std::string(*name) : "(outside the list)";
        }
        if (const int j = RivalFrameOf(fieldSpec.field); j >= 0) {
            const RivalItemState& state = report.rivalItems[static_cast<std::size_t>(j)];
            if (state.takesEffect)
                line += "  (the game uses it)";
            else if (!state.recordFound)
                line += value != 0 ? "  (the game ignores it: no trainer record found)"
                                   : "  (no trainer record found)";
            else if (value != 0)
                line += "  (the game ignores it until it is set again)";
        }
        out << line << '\n';
    }
}

} // namespace

int RunGet(const Arguments& args, std::ostream& out) {
    const RomAccess rom(args.files.front(), args.maleRival);
    const bool rse = rom.family() == Family::Rse;
    const Report report{AsUtf8(rom.path().string()), FamilyName(rom.family()),
                        rse ? (args.maleRival ? "male" : "female") : "", rom.ReadValues(),
                        rom.RivalItemStates()};
    if (args.json)
        PrintJson(out, report);
    else
        PrintText(out, report);
    return kExitDone;
}

} // namespace kestrel::cli
