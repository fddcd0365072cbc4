#include "cli/commands.h"

#include "cli/arguments.h"
#include "cli/failure.h"
#include "cli/fields.h"
#include "cli/patch_files.h"
#include "cli/text_output.h"
#include "kestrel_core.h"

#include <algorithm>
#include <map>
#include <optional>

#ifndef KESTREL_VERSION
#define KESTREL_VERSION "unknown"
#endif

namespace kestrel::cli {

namespace fs = std::filesystem;

namespace {

int ExitCodeOf(RomError::Kind kind) {
    switch (kind) {
    case RomError::Kind::TooShort:
    case RomError::Kind::NoByteForm:
    case RomError::Kind::NotLoadedBuild:
        return kExitRefused;
    case RomError::Kind::NotFound:
    case RomError::Kind::NoPermission:
    case RomError::Kind::ReadFailed:
    case RomError::Kind::WriteFailed:
    case RomError::Kind::RestoreFailed:
        return kExitInputOutput;
    }
    return kExitInputOutput;
}

Failure FailureOf(const RomError& error) {
    return Failure(ExitCodeOf(error.kind()), error.what());
}

std::string PathText(const fs::path& path) {
    return AsUtf8(path.string());
}

struct GameRow {
    std::string_view title;
    std::string_view game;
};
constexpr GameRow kGames[] = {
    {"POKEMON RUBY", "Ruby"},    {"POKEMON SAPP", "Sapphire"},  {"POKEMON EMER", "Emerald"},
    {"POKEMON FIRE", "FireRed"}, {"POKEMON LEAF", "LeafGreen"},
};

// Why a header was not accepted; empty when it was.
std::string RefusalReason(const RomHeader& header, const RomMatch& match) {
    if (match.accepted())
        return {};
    std::string reason;
    auto add = [&](const std::string& part) { reason += (reason.empty() ? "" : ", ") + part; };
    if (!match.language)
        add("unknown code");
    else if (*match.language == kUnknownLanguage)
        add("unknown language letter");
    if (!match.family)
        add("unknown title");
    if (reason.empty()) {
        std::string_view game = header.title;
        for (const GameRow& row : kGames)
            if (row.title == header.title)
                game = row.game;
        add(std::string(LanguageEnglishName(*match.language)) + " " + std::string(game) +
            " version " + header.version + " has no offset row");
    }
    return reason;
}

struct LoadedRom {
    fs::path path;
    RomHeader header;
    RomMatch match;
    bool rse() const { return match.family && match.family->size() == 3; }
};

// Identifies a ROM that get and set may work on, or throws the reason it may not.
LoadedRom Load(const fs::path& path, bool maleRival) {
    LoadedRom rom{path, {}, {}};
    try {
        rom.header = ReadRomHeader(path);
    } catch (const RomError& error) {
        throw FailureOf(error);
    }
    rom.match = MatchRom(rom.header, maleRival);
    if (!rom.match.accepted())
        throw Failure(kExitRefused, path.string() + ": not a build kestrel-cli knows (" +
                                        RefusalReason(rom.header, rom.match) + ")");
    return rom;
}

StarterValues ReadValues(const LoadedRom& rom) {
    try {
        const auto values =
            ReadStarters(rom.path, *rom.match.family, *rom.match.starterOffset,
                         *rom.match.rivalOffset, rom.match.giftCodeOffset.value_or(""));
        return values.value_or(StarterValues{});
    } catch (const RomError& error) {
        throw FailureOf(error);
    }
}

std::optional<std::string_view> NameOf(ValueKind kind, int index) {
    const auto names = NamesFor(kind);
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return std::nullopt;
    return names[static_cast<std::size_t>(index)];
}

std::string Number(const std::optional<std::string>& decimal) {
    return decimal && !decimal->empty() ? *decimal : "null";
}

// ---- identify ------------------------------------------------------------------------

struct Identification {
    fs::path path;
    std::optional<RomHeader> header;
    RomMatch male, female;
    std::string reason; // empty when accepted
    int exitCode = kExitDone;
};

Identification IdentifyOne(const fs::path& path) {
    Identification row{path, std::nullopt, {}, {}, {}, kExitDone};
    try {
        row.header = ReadRomHeader(path);
    } catch (const RomError& error) {
        row.exitCode = ExitCodeOf(error.kind());
        if (error.kind() == RomError::Kind::TooShort)
            row.reason = "too short (" + error.detail() + ")";
        else
            row.reason = std::string("unreadable (") + KindName(error.kind()) +
                         (error.detail().empty() ? "" : ": " + error.detail()) + ")";
        return row;
    }
    row.male = MatchRom(*row.header, true);
    row.female = MatchRom(*row.header, false);
    row.reason = RefusalReason(*row.header, row.male);
    if (!row.reason.empty())
        row.exitCode = kExitRefused;
    return row;
}

void PrintIdentification(std::ostream& out, const Identification& row) {
    out << "file:     " << PathText(row.path) << '\n';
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
}

void PrintIdentificationJson(std::ostream& out, const Identification& row) {
    out << "  {\n    \"file\": " << JsonString(PathText(row.path)) << ",\n";
    if (row.header) {
        const RomMatch& m = row.male;
        out << "    \"title\": " << JsonString(Latin1ToUtf8(row.header->title)) << ",\n"
            << "    \"code\": " << JsonString(Latin1ToUtf8(row.header->code)) << ",\n"
            << "    \"version\": " << row.header->version << ",\n"
            << "    \"family\": " << (m.family ? JsonString(*m.family) : "null") << ",\n"
            << "    \"language\": "
            << (m.language ? JsonString(LanguageEnglishName(*m.language)) : "null") << ",\n";
        if (m.starterOffset) {
            const bool rse = m.family && m.family->size() == 3;
            out << "    \"offsets\": {\"starter\": " << *m.starterOffset
                << ", \"rival\": " << Number(m.rivalOffset)
                << ", \"rival_female\": " << (rse ? Number(row.female.rivalOffset) : "null")
                << ", \"gift_code\": " << Number(m.giftCodeOffset) << "},\n";
        } else {
            out << "    \"offsets\": null,\n";
        }
    } else {
        out << "    \"title\": null,\n    \"code\": null,\n    \"version\": null,\n"
               "    \"family\": null,\n    \"language\": null,\n    \"offsets\": null,\n";
    }
    out << "    \"accepted\": " << (row.reason.empty() ? "true" : "false") << ",\n"
        << "    \"reason\": " << (row.reason.empty() ? "null" : JsonString(row.reason)) << "\n  }";
}

int RunIdentify(const Arguments& args, std::ostream& out, std::ostream& err) {
    int exitCode = kExitDone;
    if (args.json)
        out << "[\n";
    for (std::size_t i = 0; i < args.files.size(); ++i) {
        const Identification row = IdentifyOne(args.files[i]);
        if (args.json) {
            PrintIdentificationJson(out, row);
            out << (i + 1 < args.files.size() ? ",\n" : "\n");
        } else {
            if (i > 0)
                out << '\n';
            PrintIdentification(out, row);
        }
        if (!row.reason.empty())
            err << "kestrel-cli: " << row.path.string() << ": not accepted: " << row.reason << '\n';
        exitCode = std::max(exitCode, row.exitCode);
    }
    if (args.json)
        out << "]\n";
    return exitCode;
}

// ---- get -----------------------------------------------------------------------------

// Per rival frame: whether the trainer record was found, and whether its party flags
// already make the game read the entry's held item.
struct RivalItemState {
    bool recordFound = false;
    bool takesEffect = false;
};

std::array<RivalItemState, 3> RivalItemStates(const LoadedRom& rom) {
    std::array<RivalItemState, 3> states{};
    try {
        const auto records = FindRivalRecords(rom.path, *rom.match.family, *rom.match.rivalOffset);
        std::vector<std::uint64_t> found;
        for (const auto& record : records)
            if (record)
                found.push_back(*record);
        const std::vector<std::uint8_t> flags = ReadBytesAt(rom.path, found);
        std::size_t next = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            if (!records[j])
                continue;
            states[j].recordFound = true;
            states[j].takesEffect = flags[next++] == kPartyFlagHeldItem;
        }
    } catch (const RomError& error) {
        throw FailureOf(error);
    }
    return states;
}

// The rival frame of a rival item field, or -1.
int RivalFrameOf(Field field) {
    switch (field) {
    case Field::RivalItem0: return 0;
    case Field::RivalItem1: return 1;
    case Field::RivalItem2: return 2;
    default: return -1;
    }
}

int RunGet(const Arguments& args, std::ostream& out) {
    const LoadedRom rom = Load(args.files.front(), args.maleRival);
    const StarterValues values = ReadValues(rom);
    const std::string rival = rom.rse() ? (args.maleRival ? "male" : "female") : "";
    const std::array<RivalItemState, 3> rivalItems = RivalItemStates(rom);

    if (args.json) {
        out << "{\n  \"file\": " << JsonString(PathText(rom.path)) << ",\n"
            << "  \"family\": " << JsonString(*rom.match.family) << ",\n"
            << "  \"rival\": " << (rival.empty() ? "null" : JsonString(rival)) << ",\n"
            << "  \"values\": {\n";
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const FieldSpec& fieldSpec = kFields[i];
            const int value = ValueOf(values, fieldSpec.field);
            out << "    " << JsonString(fieldSpec.name) << ": ";
            if (fieldSpec.kind == ValueKind::Level) {
                out << value;
            } else {
                const auto name = NameOf(fieldSpec.kind, value);
                out << "{\"index\": " << value
                    << ", \"name\": " << (name ? JsonString(*name) : "null");
                if (const int j = RivalFrameOf(fieldSpec.field); j >= 0) {
                    const RivalItemState& state = rivalItems[static_cast<std::size_t>(j)];
                    out << ", \"itemTakesEffect\": " << (state.takesEffect ? "true" : "false")
                        << ", \"recordFound\": " << (state.recordFound ? "true" : "false");
                }
                out << "}";
            }
            out << (i + 1 < kFields.size() ? ",\n" : "\n");
        }
        out << "  }\n}\n";
        return kExitDone;
    }

    out << "file:   " << PathText(rom.path) << '\n'
        << "family: " << *rom.match.family << '\n'
        << "rival:  " << (rival.empty() ? "the only one (FRLG)" : rival) << '\n';
    for (const FieldSpec& fieldSpec : kFields) {
        const int value = ValueOf(values, fieldSpec.field);
        std::string line(fieldSpec.name);
        line.resize(15, ' ');
        line += std::to_string(value);
        if (fieldSpec.kind != ValueKind::Level) {
            line.resize(20, ' ');
            const auto name = NameOf(fieldSpec.kind, value);
            line += name ? std::string(*name) : "(outside the list)";
        }
        if (const int j = RivalFrameOf(fieldSpec.field); j >= 0) {
            const RivalItemState& state = rivalItems[static_cast<std::size_t>(j)];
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
    return kExitDone;
}

// ---- set and patch -------------------------------------------------------------------

// What the write would change: each offset once, its last planned value, and only where
// the file holds something else.
std::vector<ByteChange> PlannedChanges(const LoadedRom& rom, const StarterValues& values) {
    try {
        const auto plan = PlanStarterWrites(rom.path, *rom.match.family, *rom.match.starterOffset,
                                            *rom.match.rivalOffset,
                                            rom.match.giftCodeOffset.value_or(""), values);
        std::map<std::uint64_t, std::uint8_t> last;
        for (const ByteWrite& write : plan)
            last[write.offset] = write.value;
        std::vector<std::uint64_t> offsets;
        offsets.reserve(last.size());
        for (const auto& entry : last)
            offsets.push_back(entry.first);
        const std::vector<std::uint8_t> before = ReadBytesAt(rom.path, offsets);
        std::vector<ByteChange> changes;
        std::size_t i = 0;
        for (const auto& [offset, after] : last) {
            if (before[i] != after)
                changes.push_back({offset, before[i], after});
            ++i;
        }
        return changes;
    } catch (const RomError& error) {
        throw FailureOf(error);
    }
}

void RefuseOverwritingInput(const fs::path& patch, std::initializer_list<fs::path> inputs) {
    for (const fs::path& input : inputs) {
        std::error_code ec;
        if (fs::equivalent(patch, input, ec))
            throw Failure(kExitUsage,
                          patch.string() + ": the patch would replace " + input.string());
    }
}

std::string Bytes(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

struct PreparedSet {
    LoadedRom rom;
    StarterValues values;
    std::vector<ByteChange> changes;
};

// Everything set checks before it writes: the build, the values read, every typed value.
PreparedSet PrepareSet(const Arguments& args) {
    const fs::path& path = args.files.front();
    PreparedSet prepared{Load(path, args.maleRival), {}, {}};
    prepared.values = ReadValues(prepared.rom);
    for (const Assignment& assignment : args.assignments) {
        try {
            ValueOf(prepared.values, assignment.field->field) =
                ResolveValue(*assignment.field, assignment.value, prepared.rom.rse());
        } catch (const ValueRefused& refused) {
            throw Failure(kExitRefused, path.string() + ": " + std::string(assignment.field->name) +
                                            ": " + refused.what());
        }
    }
    prepared.changes = PlannedChanges(prepared.rom, prepared.values);
    return prepared;
}

int RunSet(const Arguments& args, std::ostream& out) {
    const fs::path& path = args.files.front();
    const bool writesRom = !args.dryRun && !args.patchOut;
    std::optional<PreparedSet> prepared;
    try {
        prepared = PrepareSet(args);
    } catch (const Failure& failure) {
        if (writesRom)
            throw Failure(failure.exitCode(),
                          std::string(failure.what()) + "; nothing was written");
        throw;
    }
    const LoadedRom& rom = prepared->rom;
    const std::vector<ByteChange>& changes = prepared->changes;

    if (args.dryRun) {
        if (changes.empty())
            out << "no byte would change\n";
        for (const ByteChange& change : changes)
            out << change.offset << ": " << int{change.before} << " -> " << int{change.after}
                << '\n';
        return kExitDone;
    }
    if (args.patchOut) {
        RefuseOverwritingInput(*args.patchOut, {path});
        // Only BPS needs the whole file, for its CRC32s.
        const PatchInput input = *args.patchFormat == PatchFormat::Bps
                                     ? ScanWithRuns(path, RunsOf(changes))
                                     : PatchInput{fs::file_size(path), RunsOf(changes), 0, 0};
        WriteWholeFile(*args.patchOut, MakePatch(*args.patchFormat, input, path));
        out << PathText(*args.patchOut) << ": patch written, " << Bytes(changes.size())
            << " changed\n";
        return kExitDone;
    }
    try {
        WriteStarters(path, *rom.match.family, *rom.match.starterOffset, *rom.match.rivalOffset,
                      rom.match.giftCodeOffset.value_or(""), prepared->values);
    } catch (const RomError& error) {
        const auto kind = error.kind();
        if (kind == RomError::Kind::WriteFailed || kind == RomError::Kind::RestoreFailed)
            throw FailureOf(error);
        throw Failure(ExitCodeOf(kind), std::string(error.what()) + "; nothing was written");
    }
    out << PathText(path) << ": " << Bytes(changes.size()) << " changed\n";
    return kExitDone;
}

int RunPatch(const Arguments& args, std::ostream& out) {
    const fs::path& original = args.files[0];
    const fs::path& edited = args.files[1];
    const fs::path& patch = args.files[2];
    RefuseOverwritingInput(patch, {original, edited});
    const PatchInput input = Compare(original, edited);
    std::size_t changed = 0;
    for (const ChangeRun& run : input.runs)
        changed += run.bytes.size();
    WriteWholeFile(patch, MakePatch(*args.patchFormat, input, original));
    out << PathText(patch) << ": patch written, " << Bytes(changed) << " changed\n";
    return kExitDone;
}

} // namespace

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        const Arguments parsed = ParseArguments(args);
        switch (parsed.command) {
        case Command::Help:
            out << HelpText();
            return kExitDone;
        case Command::Version:
            out << "kestrel-cli " KESTREL_VERSION "\n";
            return kExitDone;
        case Command::Identify:
            return RunIdentify(parsed, out, err);
        case Command::Get:
            return RunGet(parsed, out);
        case Command::Set:
            return RunSet(parsed, out);
        case Command::Patch:
            return RunPatch(parsed, out);
        }
        return kExitUsage;
    } catch (const Failure& failure) {
        err << "kestrel-cli: " << failure.what() << '\n';
        return failure.exitCode();
    } catch (const std::exception& error) {
        err << "kestrel-cli: " << error.what() << '\n';
        return kExitInputOutput;
    }
}

} // namespace kestrel::cli
