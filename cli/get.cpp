// get: the fourteen values of an accepted ROM, as text or JSON.
#include "cli/commands.h"
#include "cli/fields.h"
#include "cli/json_writer.h"
#include "cli/paths.h"
#include "cli/rom_access.h"

namespace kestrel::cli {

namespace {

// A ROM can hold an index beyond the list, so a missing name is an ordinary result that the
// printers have to handle. Levels have no list and never get a name.
std::optional<std::string_view> NameOf(ValueKind kind, int index) {
    const auto names = NamesFor(kind);
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return std::nullopt;
    return names[static_cast<std::size_t>(index)];
}

// The rival frame of a rival item field, or -1.
int RivalFrameOf(Field field) {
    // The result also serves as the index into Report::rivalItems, so it has to stay within 0 to 2
    // for the three item fields.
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

// Everything the two printers show, gathered before either starts, so that text and JSON come from
// the same reading. RunGet fills it by position: a member added or moved here must be added or
// moved there too.
struct Report {
    std::string file;
    std::string_view family;
    std::string rival; // empty for FRLG, which has one rival
    StarterRead read;
    std::array<RivalItemState, 3> rivalItems;
    LaterBattles later;

    // RSE: the starter's level and item where the game code holding them was changed.
    bool Unavailable(Field field) const {
        return !read.giftCodeKnown && (field == Field::StarterLevel || field == Field::HeldItem);
    }
    // FRLG: the species the rival's party holds where it differs from the one shown.
    std::optional<int> PartyCopy(Field field) const {
        // The subtraction needs Species3, Species4 and Species5 to follow one another in Field:
        // Species4 gives 1, the second rival's entry. Any other field falls outside 0 to 2 and has
        // no copy.
        const int j = static_cast<int>(field) - static_cast<int>(Field::Species3);
        if (j < 0 || j > 2)
            return std::nullopt;
        return read.rivalPartySpecies[static_cast<std::size_t>(j)];
    }
};

bool IsRivalSpecies(Field field) {
    return field == Field::Species3 || field == Field::Species4 || field == Field::Species5;
}

// The later battles of the shown rival, or null and the reason where the ROM has none.
void PrintLaterBattlesJson(JsonWriter& json, const LaterBattles& later) {
    // The key laterBattles is written in both cases, so a script can test it for null. The key
    // with the reason appears only beside a null.
    json.Key("laterBattles");
    if (!later.unavailable.empty()) {
        json.Null();
        json.Key("laterBattlesUnavailable").String(later.unavailable);
    } else {
        json.BeginArray();
        for (const LaterBattle& battle : later.battles) {
            // battle.frame counts from 0 while the fields are named from 1, so frame 0 is written
            // as "rival1", the name that get and set use.
            json.BeginObject(JsonWriter::Layout::Inline)
                .Key("rival")
                .String("rival" + std::to_string(battle.frame + 1))
                .Key("battle")
                .String(battle.place)
                .Key("trainerId")
                .Number(battle.trainerId)
                .Key("stage")
                .Number(battle.stage)
                .Key("species");
            // A battle without a species keeps its entry with a null here; its level, follows and
            // problem are still written after it.
            if (battle.species)
                json.BeginObject(JsonWriter::Layout::Inline)
                    .Key("index")
                    .Number(*battle.species)
                    .Key("name")
                    .StringOrNull(NameOf(ValueKind::Species, *battle.species))
                    .End();
            else
                json.Null();
            json.Key("level").Number(battle.level).Key("follows").Bool(battle.follows);
            json.Key("problem");
            if (battle.problem.empty())
                json.Null();
            else
                json.String(battle.problem);
            json.End();
        }
        json.End();
    }
}

// The order of calls is the order of the output, and each BeginObject needs its End. A value is a
// plain number for a level, an object for a species or item, and null where it cannot be read.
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
        const int value = ValueOf(report.read.values, fieldSpec.field);
        json.Key(fieldSpec.name);
        // The key has been written already, so a null must follow before the loop goes on.
        // Printing the number instead would pass off as real a value whose place in the game code
        // is not known.
        if (report.Unavailable(fieldSpec.field)) {
            json.Null();
            continue;
        }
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
        // In FRLG the key is there for each rival species, null when no differing copy was
        // reported; in RSE it is left out altogether.
        if (report.family == FamilyName(Family::Frlg) && IsRivalSpecies(fieldSpec.field)) {
            json.Key("partyCopy");
            if (const auto copy = report.PartyCopy(fieldSpec.field))
                json.BeginObject(JsonWriter::Layout::Inline)
                    .Key("index")
                    .Number(*copy)
                    .Key("name")
                    .StringOrNull(NameOf(ValueKind::Species, *copy))
                    .End();
            else
                json.Null();
        }
        json.End();
    }
    json.End();
    PrintLaterBattlesJson(json, report.later);
    json.End();
}

void PrintLaterBattles(std::ostream& out, const LaterBattles& later) {
    if (!later.unavailable.empty()) {
        out << "later battles: (unavailable: " << later.unavailable << ")\n";
        return;
    }
    out << "later battles:\n";
    for (const LaterBattle& battle : later.battles) {
        std::string line =
            "  rival" + std::to_string(battle.frame + 1) + "  " + std::string(battle.place);
        // Pads the place to 18 columns so that the trainer numbers line up: a place of 12
        // characters gets 6 spaces. One of 18 or more gets a single space, so the columns shift
        // but the words never run together.
        line.resize(line.size() + (battle.place.size() < 18 ? 18 - battle.place.size() : 1), ' ');
        line += "trainer " + std::to_string(battle.trainerId) + "  ";
        // Without a species there is no level or name worth a column, so the line ends with the
        // problem as its reason.
        if (!battle.species) {
            out << line << "(left alone by --rival-follows: " << battle.problem << ")\n";
            continue;
        }
        const auto name = NameOf(ValueKind::Species, *battle.species);
        line += "level " + std::to_string(battle.level) + "  " + std::to_string(*battle.species) +
                " " + (name ? std::string(*name) : "(outside the list)");
        // A problem takes precedence over battle.follows, which is shown only for battles that
        // have none.
        if (!battle.problem.empty())
            line += "  (left alone by --rival-follows: " + battle.problem + ")";
        else
            line += battle.follows ? "  follows" : "  does not follow";
        out << line << '\n';
    }
}

void PrintText(std::ostream& out, const Report& report) {
    out << "file:   " << report.file << '\n'
        << "family: " << report.family << '\n'
        << "rival:  " << (report.rival.empty() ? "the only one (FRLG)" : report.rival) << '\n';
    for (const FieldSpec& fieldSpec : kFields) {
        const int value = ValueOf(report.read.values, fieldSpec.field);
        std::string line(fieldSpec.name);
        // The values start in column 16. The longest name, "starter-level", has 13 characters;
        // resize would cut a name longer than 15, so a new field with such a name needs a wider
        // column here.
        line.resize(15, ' ');
        if (report.Unavailable(fieldSpec.field)) {
            out << line
                << "(unavailable: the game code that holds it was changed by another tool)\n";
            continue;
        }
        line += std::to_string(value);
        if (fieldSpec.kind != ValueKind::Level) {
            // Fills up to column 20, so names start in column 21: the index 25 is followed by
            // three spaces, 252 by two.
            line.resize(20, ' ');
            const auto name = NameOf(fieldSpec.kind, value);
            line += name ? std::string(*name) : "(outside the list)";
        }
        if (const int j = RivalFrameOf(fieldSpec.field); j >= 0) {
            const RivalItemState& state = report.rivalItems[static_cast<std::size_t>(j)];
            // The order of the tests decides the remark: an item in effect first, then a missing
            // trainer record, then an item that is stored but ignored. A value of 0 with its
            // record found and no effect gets no remark, as there is no item to be ignored.
            if (state.takesEffect)
                line += "  (the game uses it)";
            else if (!state.recordFound)
                line += value != 0 ? "  (the game ignores it: no trainer record found)"
                                   : "  (no trainer record found)";
            else if (value != 0)
                line += "  (the game ignores it until it is set again)";
        }
        // Unlike the JSON, this does not test the family: where no copy is reported, the line
        // simply ends without the remark.
        if (const auto copy = report.PartyCopy(fieldSpec.field)) {
            const auto name = NameOf(ValueKind::Species, *copy);
            line += "  (the rival's party holds " + std::to_string(*copy) + " " +
                    (name ? std::string(*name) : "(outside the list)") +
                    "; a set writes the one shown to both)";
        }
        out << line << '\n';
    }
    PrintLaterBattles(out, report.later);
}

} // namespace

// Needs at least one entry in args.files and uses the first. The whole report is read before
// anything is printed, so a read that throws leaves `out` without half a report.
int RunGet(const Arguments& args, std::ostream& out, std::ostream& err) {
    RomAccess rom(args.files.front(), args.maleRival, false, err);
    const bool rse = rom.family() == Family::Rse;
    const Report report{PathText(rom.path()),
                        FamilyName(rom.family()),
                        rse ? (args.maleRival ? "male" : "female") : "",
                        rom.Values(),
                        rom.RivalItemStates(),
                        rom.LaterBattlesOf(rom.Values().values)};
    if (args.json)
        PrintJson(out, report);
    else
        PrintText(out, report);
    return kExitDone;
}

} // namespace kestrel::cli
