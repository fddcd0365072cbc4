// The kestrel-cli executable run as a user runs it, against synthetic ROMs: every
// command line's effect on the whole file, its output and its exit code.
#include "cli_runner.h"
#include "kestrel_core.h"
#include "patch_applier.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace kestrel::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    return ReadWholeFile(path);
}

// Binary mode keeps Windows from turning each 0x0A byte into two, and truncation drops the tail of
// a longer older file.
void WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// What the core writes for these values: the reference `set` is held to.
void WriteWithCore(const fs::path& path, const Build& build, bool male,
                   const StarterValues& values) {
    testing::WriteValues(path, testing::AcceptedOf(build, male), values);
}

// Reads back through the core, so that a test can compare fields instead of bytes. `male` has to
// match the --rival given to the command, or the values come from the other rival's column.
StarterValues ReadWithCore(const fs::path& path, const Build& build, bool male) {
    return testing::ReadValues(path, testing::AcceptedOf(build, male)).values;
}

// Every line "OFFSET: OLD -> NEW" of a dry run, as the set of offsets it names.
std::set<std::uint64_t> DryRunOffsets(const std::string& out,
                                      const std::vector<std::uint8_t>& before,
                                      const std::vector<std::uint8_t>& after) {
    // Any line of another form fails the test, so a dry run may print nothing but changes.
    std::set<std::uint64_t> offsets;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::uint64_t offset = 0;
        int old = 0, now = 0;
        char colon = 0;
        std::string arrow;
        std::istringstream fields(line);
        // Extraction splits the line without further parsing: "466: 26 -> 27" gives offset 466,
        // the colon, old 26, the arrow and new 27. All numbers are decimal.
        fields >> offset >> colon >> old >> arrow >> now;
        EXPECT_TRUE(fields && colon == ':' && arrow == "->") << line;
        // at() throws for an offset beyond the file, which fails the test instead of reading
        // outside the vector. The old value is held to the untouched ROM, the new one to the
        // reference.
        EXPECT_EQ(old, before.at(offset)) << line;
        EXPECT_EQ(now, after.at(offset)) << line;
        offsets.insert(offset);
    }
    return offsets;
}

// `b` must be at least as long as `a`, since the loop runs over the length of `a` and indexes
// both.
std::set<std::uint64_t> DifferingOffsets(const std::vector<std::uint8_t>& a,
                                         const std::vector<std::uint8_t>& b) {
    std::set<std::uint64_t> offsets;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            offsets.insert(i);
    return offsets;
}

// ---- set: changes, and the dry run and patches of the same change --------------------

struct SetCase {
    // Becomes part of the GoogleTest name, so it may hold letters, digits and underscores only and
    // must be unique in the suite.
    std::string name;
    Build build;
    // False adds --rival female to the command and makes the core use the female rival's values.
    bool male;
    std::vector<std::string> assignments;
    std::function<void(StarterValues&)> expected; // applied to the ROM's values
};

// Carries no state; it ties the suite's name to its parameter type.
class SetCommand : public ::testing::TestWithParam<SetCase> {};

// The core makes one reference file, and four runs of the command are held to it: the write in
// place, the dry run and one patch in each format. An error in a single path shows up as a
// disagreement with the reference.
TEST_P(SetCommand, WritesExactlyWhatTheCoreWritesAndDryRunAndPatchesAgree) {
    const SetCase& c = GetParam();
    TempDir dir;
    const fs::path original = dir / "original.gba";
    MakeRetailRom(original, c.build);
    const auto before = ReadAll(original);

    // Starting from the ROM's own values makes the reference keep every field that the case does
    // not name.
    StarterValues values = ReadWithCore(original, c.build, c.male);
    c.expected(values);
    const fs::path reference = dir / "reference.gba";
    fs::copy_file(original, reference);
    WriteWithCore(reference, c.build, c.male, values);
    const auto wanted = ReadAll(reference);
    // Guards the comparisons below: if the reference equalled the original, a command that did
    // nothing would pass.
    ASSERT_NE(wanted, before);

    // The empty second word is the place of the ROM's path, filled in before each kind of run, so
    // that the same assignments serve all of them.
    std::vector<std::string> args{"set", ""};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    // Male is what the command assumes, so male cases leave the option out and test that default.
    if (!c.male)
        args.insert(args.end(), {"--rival", "female"});

    // `set` writes in place, so it gets a copy; the original stays as the base for the dry run and
    // the patches.
    const fs::path rom = dir / "rom.gba";
    fs::copy_file(original, rom);
    args[1] = rom.string();
    const Result set = RunCli(dir, args);
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.err, "");
    // EXPECT_TRUE on the comparison, here and below, keeps GoogleTest from printing two whole ROMs
    // when they differ.
    EXPECT_TRUE(ReadAll(rom) == wanted) << "the file differs from what the core writes";

    args[1] = original.string();
    args.push_back("--dry-run");
    const Result dry = RunCli(dir, args);
    args.pop_back();
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_TRUE(ReadAll(original) == before) << "--dry-run changed the ROM";
    // Equal sets work both ways: the dry run names each byte that would change and none that would
    // stay.
    EXPECT_EQ(DryRunOffsets(dry.out, before, wanted), DifferingOffsets(before, wanted)) << dry.out;

    for (const char* patchName : {"change.ips", "change.bps"}) {
        const fs::path patch = dir / patchName;
        // Adds two words, which the resize below takes off again; otherwise the .bps run would
        // still carry the option for the .ips file.
        args.insert(args.end(), {"--patch", patch.string()});
        const Result made = RunCli(dir, args);
        args.resize(args.size() - 2);
        ASSERT_EQ(made.exitCode, 0) << made.err;
        EXPECT_TRUE(ReadAll(original) == before) << "--patch changed the ROM";
        const auto bytes = ReadAll(patch);
        const auto patched = fs::path(patchName).extension() == ".ips" ? ApplyIps(before, bytes)
                                                                       : ApplyBps(before, bytes);
        EXPECT_TRUE(patched == wanted) << patchName << " does not give what set writes";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, SetCommand,
    ::testing::Values(
        SetCase{"EmeraldMaleStarterByNameAndLevel",
                EnglishEmerald(),
                true,
                {"starter1=mudkip", "starter-level=10"},
                [](StarterValues& v) {
                    // species holds the three starters at 0 to 2 and the rival's three at 3 to 5,
                    // so starter1 is species[0]. A name and a number are mixed in one command
                    // here.
                    v.species[0] = 282;
                    v.starterLevel = 10;
                }},
        SetCase{"EmeraldFemaleRival",
                EnglishEmerald(),
                false,
                {"rival1=treecko", "rival1-level=7", "rival3-item=Master Ball", "rival2=MEW"},
                [](StarterValues& v) {
                    // rival1 is species[3], while rival3-item is rivalItem[2], as levels and items
                    // have arrays for the rival alone. "Master Ball" carries a blank through the
                    // shell, and MEW shows that case does not matter.
                    v.species[3] = 276;
                    v.rivalLevel[0] = 7;
                    v.rivalItem[2] = 1;
                    v.species[4] = 151;
                }},
        SetCase{"RubyGiftItemAbove255AndRseLastItem",
                EnglishRuby(1),
                true,
                {"starter-item=300", "rival2-item=347", "starter3=chimecho"},
                [](StarterValues& v) {
                    // 300 does not fit in one byte, so both bytes of the item must be written. 347
                    // is the highest item this family accepts; 348 is among the refusals below.
                    v.heldItem = 300;
                    v.rivalItem[1] = 347;
                    v.species[2] = 410;
                }},
        SetCase{"RubyFemaleLevels",
                EnglishRuby(0),
                false,
                {"rival2-level=100", "rival3-level=1", "STARTER2=252"},
                [](StarterValues& v) {
                    // 100 and 1 are the two ends of the accepted level range. STARTER2 shows that
                    // field names ignore case, and 252 that a species may be given by number.
                    v.rivalLevel[1] = 100;
                    v.rivalLevel[2] = 1;
                    v.species[1] = 252;
                }},
        SetCase{"FireRedRivalSpeciesAndFrlgItems",
                EnglishFireRed(),
                true,
                {"rival2=pika", "rival3=deoxys", "starter-item=oak", "rival1-item=374"},
                [](StarterValues& v) {
                    // "pika" and "oak" are the beginnings of names that fit one entry each,
                    // Pikachu and item 349, Oak's Parcel. 374 is the highest item here, where the
                    // Emerald and Ruby cases stop at 347.
                    v.species[4] = 25;
                    v.species[5] = 409;
                    v.heldItem = 349;
                    v.rivalItem[0] = 374;
                }},
        SetCase{"LeafGreenIgnoresTheRivalOption",
                GermanLeafGreen(),
                false,
                {"starter1=0", "starter-level=100", "rival1=mewtwo"},
                [](StarterValues& v) {
                    // Species 0 is the lowest index accepted and must not be taken for a missing
                    // value. The run passes --rival female because `male` is false.
                    v.species[0] = 0;
                    v.starterLevel = 100;
                    v.species[3] = 150;
                }}),
    [](const auto& info) { return info.param.name; });

TEST(SetCommand, FrlgRivalSpeciesGoesToBothPlaces) {
    TempDir dir;
    const Build build = EnglishFireRed();
    const fs::path rom = dir / "rom.gba";
    MakeRetailRom(rom, build);
    // The rival's species is stored twice in this family, once relative to each of the two
    // offsets, so one assignment has to change four bytes.
    const auto a = static_cast<std::uint64_t>(build.a), b = static_cast<std::uint64_t>(build.bMale);
    ASSERT_EQ(RunCli(dir, {"set", rom.string(), "rival2=mudkip"}).exitCode, 0);
    // Mudkip is index 282, stored as 282 - 255 with the high byte 1.
    EXPECT_EQ(PeekByte(rom, a + 466), 27);
    EXPECT_EQ(PeekByte(rom, a + 467), 1);
    EXPECT_EQ(PeekByte(rom, b + 8), 27);
    EXPECT_EQ(PeekByte(rom, b + 9), 1);
}

// RunCli takes its words as UTF-8 on every platform, whereas path.string() on Windows gives the
// ANSI code page, which cannot hold these names.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Names as a user's folders have them: blanks, accents, and characters that no single
// Windows code page holds.
TEST(Paths, NamesWithBlanksAndCharactersBeyondOneCodePage) {
    TempDir dir;
    const Build build = EnglishFireRed();
    // Accented Latin, Japanese and Cyrillic letters stand in one folder name, so converting it to
    // any one code page would lose some of them.
    const fs::path folder = dir.path() / fs::path(u8"Pok\u00e9mon \u65e5\u672c \u0436");
    fs::create_directory(folder);
    // Parentheses mean something to the shell, so this name also depends on the quoting of each
    // word.
    const fs::path rom = folder / fs::path(u8"Rouge Feu (copie).gba");
    const fs::path copy = folder / fs::path(u8"avant \u00e9.gba");
    const fs::path patch = folder / fs::path(u8"\u00c4nderung \u0436.ips");
    MakeRetailRom(rom, build);
    // Taken before `set` runs, so that it can serve as the unchanged base of the patch.
    fs::copy_file(rom, copy);

    const Result identify = RunCli(dir, {"identify", Utf8(rom)});
    EXPECT_EQ(identify.exitCode, 0) << identify.err;
    // The report must repeat the path unchanged, which tests the way out as well as the way in.
    EXPECT_NE(identify.out.find(Utf8(rom)), std::string::npos) << identify.out;

    ASSERT_EQ(RunCli(dir, {"set", Utf8(rom), "rival2=mudkip"}).exitCode, 0);
    // Shows that the write reached this file: 27 is the low byte of Mudkip's index, 282 - 255.
    EXPECT_EQ(PeekByte(rom, static_cast<std::uint64_t>(build.a) + 466), 27);
    const Result made = RunCli(dir, {"patch", Utf8(copy), Utf8(rom), Utf8(patch)});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_TRUE(ApplyIps(ReadAll(copy), ReadAll(patch)) == ReadAll(rom));

    // A missing file takes the error path, where the name must come through standard error intact.
    const fs::path missing = folder / fs::path(u8"fehlt \u0436.gba");
    const Result refused = RunCli(dir, {"identify", Utf8(missing)});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_NE(refused.err.find(Utf8(missing)), std::string::npos) << refused.err;
}

TEST(SetCommand, UnnamedFieldsKeepValuesOutsideTheLists) {
    TempDir dir;
    const Build build = EnglishEmerald();
    const fs::path rom = dir / "rom.gba";
    MakeRetailRom(rom, build);
    const auto b = static_cast<std::uint64_t>(build.bMale);
    // A species with high byte 1 is the low byte plus 255, so 200 gives 455. An item's high byte
    // counts 256: the 104 and 1 below give 360.
    PokeByte(rom, b + 55, 200); // rival's 1st Pokémon: species 455
    PokeByte(rom, b + 56, 1);
    // 150 is above the 100 that `set` accepts, so the command could not have written it; it can
    // only survive by being left alone.
    PokeByte(rom, b + 53, 150);  // its level, above what the window shows
    PokeByte(rom, b + 113, 104); // rival's 2nd Pokémon's item: 360
    PokeByte(rom, b + 114, 1);
    ASSERT_EQ(RunCli(dir, {"set", rom.string(), "starter1=mudkip"}).exitCode, 0);
    const StarterValues values = ReadWithCore(rom, build, true);
    // Only the named field may change. The three planted values must come back as they were,
    // neither clamped to the lists nor refused, although the command would not take them as input.
    EXPECT_EQ(values.species[0], 282);
    EXPECT_EQ(values.species[3], 455);
    EXPECT_EQ(values.rivalLevel[0], 150);
    EXPECT_EQ(values.rivalItem[1], 360);

    const Result get = RunCli(dir, {"get", rom.string()});
    // An index without a name is still shown: the text marks it as outside the list, and the JSON
    // keeps the number and gives null for the name.
    EXPECT_NE(get.out.find("rival1         455  (outside the list)"), std::string::npos) << get.out;
    const Result json = RunCli(dir, {"get", "--json", rom.string()});
    EXPECT_NE(json.out.find(R"("rival1": {"index": 455, "name": null})"), std::string::npos)
        << json.out;
}

// Six species took the games' spelling; scripts that use the former one keep working.
TEST(SetCommand, FormerSpellingsAreAcceptedAndTheGamesSpellingsPrinted) {
    TempDir dir;
    const Build build = EnglishEmerald();
    const fs::path rom = dir / "rom.gba";
    MakeRetailRom(rom, build);
    // The six former names are spread over all six species fields and typed in mixed case, so the
    // old spellings are matched as loosely as the current ones.
    ASSERT_EQ(
        RunCli(dir, {"set", rom.string(), "starter1=Ninetails", "starter2=hooh", "starter3=KEKLEON",
                     "rival1=ventacool", "rival2=Victreebell", "rival3=exeggcutor"})
            .exitCode,
        0);
    const StarterValues values = ReadWithCore(rom, build, true);
    // Starters first, then the rival's: Ninetales 38, Ho-Oh 250, Kecleon 316, Tentacool 72,
    // Victreebel 71, Exeggutor 103.
    EXPECT_EQ(values.species, (std::array<int, 6>{38, 250, 316, 72, 71, 103}));

    const Result get = RunCli(dir, {"get", rom.string()});
    for (const char* name :
         {"Ninetales", "Ho-Oh", "Kecleon", "Tentacool", "Victreebel", "Exeggutor"})
        EXPECT_NE(get.out.find(name), std::string::npos) << name << "\n" << get.out;
    // This second search is needed because Victreebel is also the beginning of Victreebell: the
    // loop above would be content with the former spelling.
    for (const char* former :
         {"Ninetails", "Hooh", "Kekleon", "Ventacool", "Victreebell", "Exeggcutor"})
        EXPECT_EQ(get.out.find(former), std::string::npos) << former << "\n" << get.out;
    const Result json = RunCli(dir, {"get", "--json", rom.string()});
    EXPECT_NE(json.out.find(R"("starter2": {"index": 250, "name": "Ho-Oh"})"), std::string::npos)
        << json.out;
}

// A rival's item takes effect only with flag 2 in its trainer record; the dry run and the
// patches come from the core's write plan, so they carry that byte too. The record is
// placed as the core finds it: 40 bytes, pointing at the party, about 30 KiB later.
TEST(SetCommand, RivalItemSetsTheTrainerRecordFlagInDryRunAndPatch) {
    TempDir dir;
    const Build build = EnglishEmerald();
    const fs::path rom = dir / "rom.gba";
    MakeRetailRom(rom, build);
    // Index 1 is rival2, and false asks for the female rival, as the --rival option does in the
    // runs below.
    const std::uint64_t entry = RivalPartyOffsets(build, false)[1]; // rival2's party
    const std::uint64_t record = RivalRecordOffsets(build, false)[1];
    PokeByte(rom, record + 32, 1);
    // The game holds addresses, not file offsets, so the place of the party in the file is added
    // to the address at which the ROM is mapped.
    const auto pointer = static_cast<std::uint32_t>(kRomAddressBase + entry);
    // Stored least significant byte first, as the Game Boy Advance's processor reads it: i = 0
    // writes bits 0 to 7.
    for (std::uint64_t i = 0; i < 4; ++i)
        PokeByte(rom, record + 36 + i, static_cast<std::uint8_t>(pointer >> (8 * i)));
    // Taken after the record is planted, so that it is the true base of the dry run and of the
    // patch.
    const auto before = ReadAll(rom);

    const Result dry = RunCli(
        dir, {"set", rom.string(), "rival2-item=leftovers", "--rival", "female", "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    // The flag's own line, from 0 to 2, has to appear although the command names the item only.
    EXPECT_NE(dry.out.find(std::to_string(record) + ": 0 -> 2"), std::string::npos) << dry.out;

    const fs::path patch = dir / "item.ips";
    // --rival=female in one word here and --rival female in two above: both forms are accepted.
    ASSERT_EQ(RunCli(dir, {"set", rom.string(), "rival2-item=leftovers", "--rival=female",
                           "--patch", patch.string()})
                  .exitCode,
              0);
    // The ROM itself is untouched so far, which the check of the old state below relies on.
    EXPECT_TRUE(ReadAll(rom) == before);
    EXPECT_EQ(ApplyIps(before, ReadAll(patch))[record], 2);

    // get tells which rival items the game uses, before and after the real write.
    const auto itemState = [&](const char* field) {
        // Cuts one field's object out of the JSON, up to the first closing brace, which is enough
        // because the object holds no nested one. If the field is absent, `at` is npos and substr
        // throws, so the test fails.
        const Result json = RunCli(dir, {"get", "--json", "--rival=female", rom.string()});
        const std::size_t at = json.out.find(std::string("\"") + field + "\": {");
        return json.out.substr(at, json.out.find('}', at) - at);
    };
    // The record is found but its flag is still 0, so an item stored there would have no effect
    // yet.
    EXPECT_NE(itemState("rival2-item").find(R"("itemTakesEffect": false, "recordFound": true)"),
              std::string::npos);
    ASSERT_EQ(
        RunCli(dir, {"set", rom.string(), "rival2-item=leftovers", "--rival=female"}).exitCode, 0);
    // The real write sets the flag that the dry run and the patch announced.
    EXPECT_EQ(PeekByte(rom, record), 2);
    EXPECT_NE(itemState("rival2-item").find(R"("itemTakesEffect": true, "recordFound": true)"),
              std::string::npos);
    // No record was planted for rival1, so its state stays "not found"; writing rival2's item must
    // not alter that.
    EXPECT_NE(itemState("rival1-item").find(R"("itemTakesEffect": false, "recordFound": false)"),
              std::string::npos);
    const Result text = RunCli(dir, {"get", "--rival=female", rom.string()});
    EXPECT_NE(text.out.find("Leftovers  (the game uses it)"), std::string::npos) << text.out;
}

// ---- refusals: nothing changes, the message names the file ----------------------------

struct RefusalCase {
    std::string name;
    Build build;
    // Words are replaced only when they are exactly "ROM"; anything else reaches the command as
    // written.
    std::vector<std::string> args; // "ROM" stands for the ROM's path
    // 1 for a mistake in the command line, 2 for a value or a ROM that is refused.
    int exitCode;
    // A part of the message is enough, so a case can pin the telling words and leave the rest
    // open.
    std::string message;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

// Each case needs a ROM that is good in itself, so that the refusal can come only from the words
// of the command.
TEST_P(Refusal, LeavesTheFileByteIdentical) {
    const RefusalCase& c = GetParam();
    TempDir dir;
    const fs::path rom = dir / "rom.gba";
    MakeRetailRom(rom, c.build);
    const auto before = ReadAll(rom);
    std::vector<std::string> args = c.args;
    for (std::string& arg : args)
        if (arg == "ROM")
            arg = rom.string();
    const Result result = RunCli(dir, args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // One newline means one line of message: no usage text after it and no second complaint.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Code 2 concerns a particular ROM, so its message must name the file. Code 1 concerns the
    // command line, and there the path need not appear.
    if (c.exitCode == 2) {
        EXPECT_NE(result.err.find(rom.string()), std::string::npos) << result.err;
    }
    // Scripts read standard output, so a refusal must put nothing there.
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(ReadAll(rom) == before) << "a refused command changed the ROM";
    EXPECT_FALSE(fs::exists(dir / "out.ips"));
    EXPECT_FALSE(fs::exists(dir / "out.bps"));
}

// The two ROMs stand for the two families, whose item limits differ: 347 for Emerald and 374 for
// FireRed. A value refused for one may be good for the other.
const Build kEmerald = EnglishEmerald();
const Build kFireRed = EnglishFireRed();

// The first cases are bad values (exit code 2), the later ones bad command lines (exit code 1).
// OneBadValueAmongGoodOnes shows that all assignments are checked before the first byte is
// written, and AmbiguousPrefix that "nido" is answered with the candidates and their numbers, not
// with a guess.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(
        RefusalCase{"RseItemAbove347", kEmerald, {"set", "ROM", "starter-item=348"}, 2, "347"},
        RefusalCase{"RseItemAbove347ByName",
                    kEmerald,
                    {"set", "ROM", "rival1-item=oak's"},
                    2,
                    "Oak's Parcel (349)"},
        RefusalCase{"LevelAbove100",
                    kFireRed,
                    {"set", "ROM", "rival1-level=101"},
                    2,
                    "rival1-level: level 101 is out of range"},
        RefusalCase{"LevelZero",
                    kEmerald,
                    {"set", "ROM", "starter-level=0"},
                    2,
                    "starter-level: level 0 is out of range 1 to 100"},
        RefusalCase{"LevelEmpty",
                    kFireRed,
                    {"set", "ROM", "rival2-level="},
                    2,
                    "rival2-level: no value given"},
        RefusalCase{"SpeciesOutOfRange",
                    kFireRed,
                    {"set", "ROM", "starter1=411"},
                    2,
                    "out of range 0 to 410"},
        RefusalCase{"ItemOutOfRange",
                    kFireRed,
                    {"set", "ROM", "starter-item=375"},
                    2,
                    "out of range 0 to 374"},
        RefusalCase{"AmbiguousPrefix",
                    kEmerald,
                    {"set", "ROM", "starter1=nido"},
                    2,
                    "Nidoran (F) (29), Nidorina (30), Nidoqueen (31), Nidoran (M) (32)"},
        RefusalCase{"UnknownName", kEmerald, {"set", "ROM", "starter1=agumon"}, 2, "agumon"},
        RefusalCase{"OneBadValueAmongGoodOnes",
                    kEmerald,
                    {"set", "ROM", "starter1=mudkip", "starter-level=10", "rival2-level=x"},
                    2,
                    "nothing was written"},
        RefusalCase{"BadValueWithPatch",
                    kEmerald,
                    {"set", "ROM", "starter1=mudkip", "starter-item=999", "--patch", "out.ips"},
                    2,
                    "starter-item"},
        RefusalCase{"UnknownField",
                    kEmerald,
                    {"set", "ROM", "starter4=1"},
                    1,
                    "unknown field \"starter4\""},
        RefusalCase{
            "FieldTwice", kEmerald, {"set", "ROM", "starter1=1", "Starter1=2"}, 1, "given twice"},
        RefusalCase{"NoAssignment", kEmerald, {"set", "ROM"}, 1, "FIELD=VALUE"},
        RefusalCase{"NotAnAssignment", kEmerald, {"set", "ROM", "mudkip"}, 1, "FIELD=VALUE"},
        RefusalCase{
            "BadRival", kEmerald, {"set", "ROM", "starter1=1", "--rival", "both"}, 1, "--rival"},
        RefusalCase{"PatchExtension",
                    kEmerald,
                    {"set", "ROM", "starter1=1", "--patch", "x.gba"},
                    1,
                    ".ips or .bps"},
        RefusalCase{"PatchOverTheRom",
                    kEmerald,
                    {"set", "ROM", "starter1=1", "--patch", "ROM"},
                    1,
                    ".ips or .bps"},
        RefusalCase{"DryRunAndPatch",
                    kEmerald,
                    {"set", "ROM", "starter1=1", "--dry-run", "--patch", "out.bps"},
                    1,
                    "cannot be combined"},
        RefusalCase{"JsonOnSet",
                    kEmerald,
                    {"set", "ROM", "starter1=1", "--json"},
                    1,
                    "--json is not an option of set"},
        RefusalCase{"UnknownCommand", kEmerald, {"sett", "ROM"}, 1, "unknown command"},
        RefusalCase{"NoCommand", kEmerald, {}, 1, "no command"},
        RefusalCase{"GetTwoFiles", kEmerald, {"get", "ROM", "ROM"}, 1, "exactly one ROM"}),
    [](const auto& info) { return info.param.name; });

TEST(Refusal, UnrecognisedShortAndMissingFiles) {
    TempDir dir;
    const fs::path noRow = dir / "norow.gba", shortRom = dir / "short.gba";
    // Title and code are known, but version 2 has no row of offsets, so the file is refused
    // although it is large enough.
    MakeHeaderOnly(noRow, "POKEMON FIRE", "BPRE", 2, 4 << 20);
    MakeHeaderOnly(shortRom, "POKEMON EMER", "BPEE", 0, 1 << 20); // ends before A
    for (const fs::path& rom : {noRow, shortRom}) {
        const auto before = ReadAll(rom);
        // Reading and writing are both tried, because either would need the offsets that these two
        // files cannot provide.
        for (const std::string command : {"get", "set"}) {
            std::vector<std::string> args{command, rom.string()};
            // Without an assignment `set` would stop at the command line with exit code 1 and
            // never come to judge the ROM.
            if (command == "set")
                args.push_back("starter1=1");
            const Result result = RunCli(dir, args);
            EXPECT_EQ(result.exitCode, 2) << result.err;
            EXPECT_NE(result.err.find(rom.string()), std::string::npos) << result.err;
            EXPECT_TRUE(ReadAll(rom) == before);
        }
    }
    EXPECT_NE(RunCli(dir, {"get", noRow.string()})
                  .err.find("English FireRed version 2 has no offset row"),
              std::string::npos);
    // A file that cannot be read gives 3, unlike one that was read and refused, which gives 2.
    const fs::path missing = dir / "missing.gba";
    const Result result = RunCli(dir, {"set", missing.string(), "starter1=1"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find("missing.gba"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(missing)) << "a missing ROM was created";
}

// ---- identify ------------------------------------------------------------------------

struct IdentifyCase {
    std::string name;
    // `title` is a std::string so that it can hold NUL bytes, as one of the cases needs.
    std::string title, code;
    std::uint8_t version;
    // The whole file's length in bytes; the cases around 188 and 189 test how much of the header
    // is required.
    std::uint64_t size;
    int exitCode;
    std::string text;   // a line of the text report
    std::string reason; // JSON "reason", or empty for null
};

class Identify : public ::testing::TestWithParam<IdentifyCase> {};

// The text and the JSON report come from separate runs and must agree in exit code, so a script
// may choose either form.
TEST_P(Identify, ReportsTheBuildOrTheReason) {
    const IdentifyCase& c = GetParam();
    TempDir dir;
    const fs::path rom = dir / "rom.gba";
    MakeHeaderOnly(rom, c.title, c.code, c.version, c.size);
    const Result text = RunCli(dir, {"identify", rom.string()});
    EXPECT_EQ(text.exitCode, c.exitCode);
    EXPECT_NE(text.out.find(c.text), std::string::npos) << text.out;
    const Result json = RunCli(dir, {"identify", "--json", rom.string()});
    EXPECT_EQ(json.exitCode, c.exitCode);
    // The quotes are part of the search: null stands bare while a reason is a string, so the two
    // cannot be confused. The reasons in the table hold no character that JSON would escape.
    const std::string reason =
        c.reason.empty() ? "\"reason\": null" : "\"reason\": \"" + c.reason + "\"";
    EXPECT_NE(json.out.find(reason), std::string::npos) << json.out;
    // The JSON flag is tied to the exit code: "accepted" is true exactly when the command returns
    // 0.
    EXPECT_NE(json.out.find(c.exitCode == 0 ? "\"accepted\": true" : "\"accepted\": false"),
              std::string::npos);
}

// Byte 188 is the last one required and offsets count from 0, so a file of 188 bytes is too short
// and one of 189 will do. TitleWithNuls passes a length of 12, since the literal would otherwise
// end at its first NUL. A file can have several reasons, which are joined by commas.
INSTANTIATE_TEST_SUITE_P(
    Headers, Identify,
    ::testing::Values(IdentifyCase{"EnglishEmerald", "POKEMON EMER", "BPEE", 0, 192, 0,
                                   "rival offset:     3201841 (male), 3202009 (female)", ""},
                      IdentifyCase{"RubyVersion2LikeVersion1", "POKEMON RUBY", "AXVE", 2, 192, 0,
                                   "starter offset:   4159200", ""},
                      IdentifyCase{"FrenchLeafGreen", "POKEMON LEAF", "BPGF", 0, 192, 0,
                                   "language: French", ""},
                      IdentifyCase{"NoOffsetRow", "POKEMON FIRE", "BPRE", 2, 192, 2, "accepted: no",
                                   "English FireRed version 2 has no offset row"},
                      IdentifyCase{"UnknownCode", "POKEMON FIRE", "XYZE", 0, 192, 2,
                                   "family:   FRLG", "unknown code"},
                      IdentifyCase{"UnknownLanguageLetter", "POKEMON FIRE", "BPRX", 0, 192, 2,
                                   "language: ???", "unknown language letter"},
                      IdentifyCase{"UnknownTitle", "POKEMON RUBx", "AXVE", 0, 192, 2,
                                   "family:   none", "unknown title"},
                      IdentifyCase{"TitleWithNuls", std::string("POKEMON\0\0\0\0\0", 12), "AXVE", 0,
                                   192, 2, "title:    POKEMON\\0\\0\\0\\0\\0", "unknown title"},
                      // 189 bytes end before the complement byte at 0xBD: no Game Boy
                      // Advance header, which is said of a refused file only.
                      IdentifyCase{"NotAGameBoyAdvanceRom", "HELLO WORLD!", "ABCD", 0, 189, 2,
                                   "accepted: no",
                                   "not a Game Boy Advance ROM (its header's complement byte "
                                   "does not match), unknown code, unknown title"},
                      IdentifyCase{"KnownBuildWithoutComplement", "POKEMON EMER", "BPEE", 0, 189,
                                   0, "accepted: yes", ""},
                      IdentifyCase{"TooShort", "POKEMON EMER", "BPEE", 0, 188, 2, "accepted: no",
                                   "too short (needs byte 188, file has 188 bytes)"}),
    [](const auto& info) { return info.param.name; });

TEST(Identify, SeveralFilesMissingOneAndJsonEscapes) {
    TempDir dir;
    const fs::path good = dir / "good.gba", nul = dir / "nul-title.gba",
                   missing = dir / "missing.gba";
    MakeHeaderOnly(good, "POKEMON SAPP", "AXPE", 0, 192);
    // Twelve bytes with a NUL, a byte above 0x7F and two quotation marks, each of which the JSON
    // has to treat in its own way.
    MakeHeaderOnly(nul, std::string("POK\0\xC9MON \"X\"", 12), "AXPE", 0, 192);
    const Result json =
        RunCli(dir, {"identify", "--json", good.string(), nul.string(), missing.string()});
    // The three files would give different codes on their own; the missing one decides the code of
    // the whole run.
    EXPECT_EQ(json.exitCode, 3) << "an unreadable file is an input failure";
    // The NUL appears as an escape, the byte C9 as the UTF-8 pair C3 89, and the quotation marks
    // with backslashes. The pair stands in an ordinary literal because a raw one would not
    // interpret \x.
    EXPECT_NE(json.out.find(R"("title": "POK\u0000)"
                            "\xC3\x89"
                            R"(MON \"X\"")"),
              std::string::npos)
        << json.out;
    EXPECT_NE(
        json.out.find(
            R"("offsets": {"starter": 4159260, "rival": 2028101, "rival_female": 2028269, "gift_code": 532904})"),
        std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"reason\": \"unreadable (file not found"), std::string::npos)
        << json.out;
    // With several files the JSON is an array, so the output stays a single document.
    EXPECT_EQ(json.out.front(), '[');
    // Three files but two lines: the good one adds nothing to standard error.
    EXPECT_EQ(std::count(json.err.begin(), json.err.end(), '\n'), 2) << json.err;
}

// A synthetic Emerald image forged to the known retail CRC32, then saved, then changed
// elsewhere; and a build the table does not know.
TEST(Identify, TellsACleanRetailImageFromASavedAndAModifiedOne) {
    TempDir dir;
    const fs::path rom = dir / "rom.gba", other = dir / "other.gba";
    MakeKnownRetailRom(rom, EnglishEmerald());
    // A header with a known title and code, but a build without a known checksum, so the answer is
    // "unknown build" and not "modified".
    MakeHeaderOnly(other, "POKEMON LEAF", "BPGF", 0, 4096);

    Result text = RunCli(dir, {"identify", rom.string(), other.string()});
    // Searching for both lines in one string also fixes their order: the state first and the
    // checksum right after it.
    EXPECT_NE(text.out.find("retail:   clean\ncrc32:    1F1C08FB\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("retail:   unknown build\n"), std::string::npos) << text.out;
    const Result json = RunCli(dir, {"identify", "--json", rom.string()});
    EXPECT_NE(json.out.find(R"("retail": "clean",)"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(R"("crc32": "1F1C08FB")"), std::string::npos) << json.out;

    // Changes bytes of a known field only, which the report must tell apart from other changes.
    ASSERT_EQ(RunCli(dir, {"set", rom.string(), "starter1=pikachu"}).exitCode, 0);
    text = RunCli(dir, {"identify", rom.string()});
    EXPECT_NE(text.out.find("retail:   kestrel's fields changed\n"), std::string::npos) << text.out;
    // This byte lies outside kestrel's fields, so the answer moves on to "modified", even though
    // the starter is changed as well.
    PokeByte(rom, 0x1000, 0xFF);
    text = RunCli(dir, {"identify", rom.string()});
    EXPECT_NE(text.out.find("retail:   modified\n"), std::string::npos) << text.out;
    // A modified image is still an identified build, so the state does not affect the exit code.
    EXPECT_EQ(text.exitCode, 0);
}

// ---- get -----------------------------------------------------------------------------

TEST(Get, RivalOptionChoosesTheColumnAndJsonHasEveryField) {
    TempDir dir;
    const Build build = EnglishEmerald();
    const fs::path rom = dir / "rom.gba";
    MakeRetailRom(rom, build);
    // Only the female column is changed, so the two runs must give different species if --rival is
    // obeyed. The high byte has to be 0: with 1 the index would read as 25 + 255 = 280.
    PokeByte(rom, static_cast<std::uint64_t>(build.bFemale) + 55, 25); // female 1st: Pikachu
    PokeByte(rom, static_cast<std::uint64_t>(build.bFemale) + 56, 0);

    // No --rival here: the male column is the default and still holds Torchic, 279.
    const Result male = RunCli(dir, {"get", rom.string()});
    ASSERT_EQ(male.exitCode, 0) << male.err;
    EXPECT_NE(male.out.find("rival1         279  Torchic"), std::string::npos) << male.out;
    const Result female = RunCli(dir, {"get", "--rival=female", "--json", rom.string()});
    ASSERT_EQ(female.exitCode, 0) << female.err;
    EXPECT_NE(female.out.find(R"("rival": "female")"), std::string::npos);
    EXPECT_NE(female.out.find(R"("rival1": {"index": 25, "name": "Pikachu"})"), std::string::npos)
        << female.out;
    // The starters are the player's, so choosing the other rival leaves them as they are.
    EXPECT_NE(female.out.find(R"("starter1": {"index": 276, "name": "Treecko"})"),
              std::string::npos);
    // The comma in the search ends the number; without it, 5 would also match 50.
    EXPECT_NE(female.out.find(R"("starter-level": 5,)"), std::string::npos);
    // Item 0 means no item and has a name made of dashes. Without a trainer record in this ROM,
    // both states are false.
    EXPECT_NE(female.out.find(R"("rival3-item": {"index": 0, "name": "--------", )"
                              R"("itemTakesEffect": false, "recordFound": false})"),
              std::string::npos)
        << female.out;
}

// ---- patch ---------------------------------------------------------------------------

TEST(PatchCommand, BetweenTwoFilesOfTheSameSize) {
    TempDir dir;
    const fs::path original = dir / "a.bin", edited = dir / "b.bin";
    // More than 65536 bytes, so that offsets wider than two bytes occur in both patch formats.
    std::vector<std::uint8_t> bytes(300000);
    // A period of 253 does not line up with powers of two, so data taken from a place 256 or 65536
    // bytes off would differ and be noticed.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 253);
    WriteAll(original, bytes);
    auto changed = bytes;
    // The first byte, and below it the last one, test the two ends of the file, where an error of
    // one in a range would show.
    changed[0] ^= 1;
    // Covers 70001 bytes, from 70000 to 140000. One IPS record holds at most 65535, so the change
    // has to be spread over several.
    for (std::size_t i = 70000; i < 140001; ++i)
        changed[i] = 0;
    changed.back() ^= 0xFF;
    WriteAll(edited, changed);
    for (const char* name : {"p.ips", "p.bps"}) {
        const fs::path patch = dir / name;
        const Result result =
            RunCli(dir, {"patch", original.string(), edited.string(), patch.string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const auto applied = fs::path(name).extension() == ".ips" ? ApplyIps(bytes, ReadAll(patch))
                                                                  : ApplyBps(bytes, ReadAll(patch));
        EXPECT_TRUE(applied == changed) << name;
        // No working file may stay beside the finished patch.
        EXPECT_FALSE(fs::exists(dir / (std::string(name) + ".partial")));
    }
    // Both inputs are only read, whichever format is written.
    EXPECT_TRUE(ReadAll(original) == bytes);
    EXPECT_TRUE(ReadAll(edited) == changed);
}

TEST(PatchCommand, RefusesDifferentSizesAndIpsBeyond16MiB) {
    TempDir dir;
    const fs::path a = dir / "a.bin", b = dir / "b.bin", big = dir / "big.bin",
                   bigger = dir / "bigger.bin";
    // The same bytes but for one more at the end: the length alone must lead to the refusal.
    WriteAll(a, std::vector<std::uint8_t>(100, 1));
    WriteAll(b, std::vector<std::uint8_t>(101, 1));
    Result result = RunCli(dir, {"patch", a.string(), b.string(), (dir / "p.bps").string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("same size"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(dir / "p.bps"));

    // The byte changed below is at size - 5 = 16777221, above 16777215, the highest offset that
    // the three bytes of an IPS record can express.
    const std::uint64_t size = (16u << 20) + 10;
    MakeHeaderOnly(big, "X", "Y", 0, size);
    fs::copy_file(big, bigger);
    PokeByte(bigger, size - 5, 9);
    result = RunCli(dir, {"patch", big.string(), bigger.string(), (dir / "p.ips").string()});
    EXPECT_EQ(result.exitCode, 2);
    // The refusal has to name the format that can do it, and the next run shows that .bps does
    // work on the same pair.
    EXPECT_NE(result.err.find(".bps"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(dir / "p.ips"));
    result = RunCli(dir, {"patch", big.string(), bigger.string(), (dir / "p.bps").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(ApplyBps(ReadAll(big), ReadAll(dir / "p.bps")) == ReadAll(bigger));

    // The second input is missing: an input failure with code 3, unlike the size mismatch above,
    // which gives 2.
    result =
        RunCli(dir, {"patch", a.string(), (dir / "gone.bin").string(), (dir / "q.ips").string()});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find("gone.bin"), std::string::npos) << result.err;
}

TEST(PatchCommand, SetWarnsOnceWhenTheBaseIsAKnownBuildThatIsNotClean) {
    TempDir dir;
    const fs::path rom = dir / "rom.gba", patch = dir / "p.bps";
    // The image has to count as clean at first; otherwise the first run would already warn.
    // Writing a patch leaves the ROM as it was, so the state holds until the byte is changed
    // below.
    MakeKnownRetailRom(rom, EnglishFireRed());
    Result result = RunCli(dir, {"set", rom.string(), "starter1=1", "--patch", patch.string()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "") << "a clean base";

    // The same kind of change that makes `identify` answer "modified"; the warning quotes that
    // word.
    PokeByte(rom, 0x1000, 0xFF);
    const auto before = ReadAll(rom);
    result = RunCli(dir, {"set", rom.string(), "starter1=pikachu", "--patch", patch.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Compared as a whole and not searched, so a second warning or any further line would fail the
    // test.
    EXPECT_EQ(result.err, "kestrel-cli: warning: " + rom.string() +
                              " is English FireRed v1.0 but not a clean retail image (modified): "
                              "the patch applies to this very file only\n");
    // Built by hand from the one byte that should differ, so the patch must neither carry other
    // changes nor undo the modification at 0x1000.
    auto expected = before;
    expected[1481653] = 25; // Pikachu as the first starter
    EXPECT_TRUE(ApplyBps(before, ReadAll(patch)) == expected) << "the patch is still written";
}

TEST(PatchCommand, UnwritablePatchIsAnInputOutputFailureAndLeavesNothing) {
    TempDir dir;
    const fs::path rom = dir / "rom.gba";
    MakeRetailRom(rom, EnglishFireRed());
    const auto before = ReadAll(rom);
    // The folder in the middle does not exist, so the patch cannot be created whatever the user's
    // permissions are.
    const fs::path patch = dir / "no-such-folder" / "p.bps";
    const Result result =
        RunCli(dir, {"set", rom.string(), "starter1=1", "--patch", patch.string()});
    // The values and the ROM are good, so this is neither 1 nor 2 but the input/output code.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.err.find(patch.string()), std::string::npos) << result.err;
    EXPECT_TRUE(ReadAll(rom) == before);
    // The command must not create folders on the user's behalf.
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST(Help, DocumentsCommandsFieldsAndExitCodes) {
    TempDir dir;
    // The general help and the help asked for after a command must both hold all the words below.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"set", "--help"}}) {
        const Result help = RunCli(dir, args);
        EXPECT_EQ(help.exitCode, 0);
        // Commands, options, a field, the item limit and the exit codes: what a script's author
        // needs must be found in the help text itself. Help goes to standard output, since it was
        // asked for.
        for (const char* word :
             {"identify", "get", "set", "patch", "--dry-run", "--patch", "rival3-item", "347",
              "Exit codes", "3  input/output", "standard output or error"})
            EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
}

} // namespace
} // namespace kestrel::testing
