// kestrel-cli and the rival's later battles, on the synthetic layout of every family
// (PutLaterBattles): set --rival-follows writes what the core writes with the option, its
// dry run and its patch are of the same bytes, get shows each battle, a team that is not
// as the game has it is named in a warning and left alone, and a ROM without the tables
// refuses the option and keeps every byte.
#include "cli_runner.h"
#include "json_reader.h"
#include "kestrel_core.h"
#include "patch_applier.h"
#include "synthetic_rom.h"

#include <gtest/gtest.h>

namespace kestrel::testing {
namespace {

namespace fs = std::filesystem;

struct Game {
    const char* name;
    Build build;
};
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

// The core's save with the option of the ROM's values with rival1 set to `species`.
std::vector<std::uint8_t> CoreSave(const fs::path& rom, const fs::path& copy, int species) {
    fs::copy_file(rom, copy, fs::copy_options::overwrite_existing);
    RomAccess access(copy, RomAccess::Mode::Write);
    const AcceptedRom accepted = *AcceptRom(access.Header(), true);
    StarterValues values = access.Read(accepted).values;
    values.species[3] = species;
    access.Write(accepted, values, nullptr, true);
    access.Close();
    return ReadWholeFile(copy);
}

class RivalFollows : public ::testing::TestWithParam<Game> {
  protected:
    void SetUp() override {
        MakeRetailRom(rom, GetParam().build);
        layout = PutLaterBattles(rom, GetParam().build);
        before = ReadWholeFile(rom);
    }
    TempDir dir;
    fs::path rom = dir / "rom.gba";
    LaterLayout layout;
    std::vector<std::uint8_t> before;
};

TEST_P(RivalFollows, SetWritesWhatTheCoreWritesAndGetShowsIt) {
    const auto expected = CoreSave(rom, dir / "core.gba", 7);

    const Result dry =
        RunCli(dir, {"set", rom.string(), "rival1=squirtle", "--rival-follows", "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(static_cast<std::size_t>(std::count(dry.out.begin(), dry.out.end(), '\n')),
              DifferingOffsets(before, expected).size());
    const Result patch = RunCli(dir, {"set", rom.string(), "rival1=squirtle", "--rival-follows",
                                      "--patch", (dir / "edit.bps").string()});
    ASSERT_EQ(patch.exitCode, 0) << patch.err;
    EXPECT_EQ(ApplyBps(before, ReadWholeFile(dir / "edit.bps")), expected);
    EXPECT_EQ(ReadWholeFile(rom), before);

    const Result set = RunCli(dir, {"set", rom.string(), "rival1=squirtle", "--rival-follows"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.err, "");
    EXPECT_EQ(ReadWholeFile(rom), expected);

    const Result json = RunCli(dir, {"get", "--json", rom.string()});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const JsonValue battles = ParseJson(json.out)["laterBattles"];
    ASSERT_EQ(battles.type, JsonValue::Type::Array);
    std::size_t teams = 0;
    for (const LaterTeam& team : layout.teams)
        teams += team.maleRival ? 1 : 0;
    ASSERT_EQ(battles.items.size(), teams);
    for (const JsonValue& battle : battles.items) {
        EXPECT_EQ(battle["follows"].text, "true");
        EXPECT_EQ(battle["problem"].type, JsonValue::Type::Null);
        if (battle["rival"].text == "rival1") { // the fixture's line of 7: 7, 8, 9
            EXPECT_EQ(battle["species"]["index"].text,
                      std::to_string(6 + std::stoi(battle["stage"].text)));
        }
    }
    const auto first = std::find_if(layout.teams.begin(), layout.teams.end(),
                                    [](const LaterTeam& t) { return t.maleRival && t.frame == 0; });
    EXPECT_EQ(battles.items.front()["trainerId"].text, std::to_string(first->trainerId));
    EXPECT_EQ(battles.items.front()["level"].text, std::to_string(first->level));

    const Result text = RunCli(dir, {"get", rom.string()});
    EXPECT_NE(text.out.find("trainer " + std::to_string(first->trainerId)), std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("does not follow"), std::string::npos) << text.out;
}

// Without FIELD=VALUE the later battles follow the species the ROM holds; the explicit
// --no-rival-follows after it is the default again.
TEST_P(RivalFollows, AloneItFollowsTheSpeciesHeldAndTheLastOptionCounts) {
    ASSERT_EQ(RunCli(dir, {"set", rom.string(), "rival1=squirtle"}).exitCode, 0);
    const auto firstOnly = ReadWholeFile(rom);
    const Result off =
        RunCli(dir, {"set", rom.string(), "--rival-follows", "--no-rival-follows", "rival1=7"});
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_EQ(ReadWholeFile(rom), firstOnly);
    EXPECT_EQ(RunCli(dir, {"set", rom.string()}).exitCode, 1);

    const auto expected = CoreSave(rom, dir / "core.gba", 7);
    const Result alone = RunCli(dir, {"set", rom.string(), "--rival-follows"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(ReadWholeFile(rom), expected);
}

TEST_P(RivalFollows, ATeamChangedByAnotherToolIsNamedAndLeftAlone) {
    const auto team = std::find_if(layout.teams.begin(), layout.teams.end(),
                                   [](const LaterTeam& t) { return t.maleRival && t.frame == 0; });
    PokeByte(rom, team->lastEntry + 4, 10);
    const auto damaged = ReadWholeFile(rom);
    const Result set = RunCli(dir, {"set", rom.string(), "rival1=squirtle", "--rival-follows"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_NE(set.err.find("warning"), std::string::npos) << set.err;
    EXPECT_NE(set.err.find("trainer " + std::to_string(team->trainerId)), std::string::npos)
        << set.err;
    const auto after = ReadWholeFile(rom);
    for (std::uint64_t b = 0; b < 16; ++b)
        EXPECT_EQ(after[team->lastEntry + b], damaged[team->lastEntry + b]);
    const Result get = RunCli(dir, {"get", rom.string()});
    EXPECT_NE(get.out.find("left alone by --rival-follows"), std::string::npos) << get.out;
}

INSTANTIATE_TEST_SUITE_P(Families, RivalFollows,
                         ::testing::Values(Game{"Emerald", EnglishEmerald()},
                                           Game{"FireRed", EnglishFireRed()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the trainer table (the records of PutRivalRecords do not fit FRLG's ids) or
// the evolution table, the option is refused with the reason and nothing is written.
TEST(RivalFollowsUnavailable, RefusesAndWritesNothing) {
    TempDir dir;
    for (const bool evolutions : {false, true}) {
        const fs::path rom = dir / "rom.gba";
        MakeRetailRom(rom, EnglishFireRed());
        if (evolutions)
            PokeByte(rom, PutLaterBattles(rom, EnglishFireRed()).evolutions + 40, 0);
        else
            PutRivalRecords(rom, EnglishFireRed());
        const auto before = ReadWholeFile(rom);
        const Result set = RunCli(dir, {"set", rom.string(), "rival1=squirtle", "--rival-follows"});
        EXPECT_EQ(set.exitCode, 2);
        EXPECT_NE(set.err.find(evolutions ? "evolution table" : "trainer"), std::string::npos)
            << set.err;
        EXPECT_EQ(ReadWholeFile(rom), before);
        const Result json = RunCli(dir, {"get", "--json", rom.string()});
        const JsonValue document = ParseJson(json.out);
        EXPECT_EQ(document["laterBattles"].type, JsonValue::Type::Null);
        EXPECT_FALSE(document["laterBattlesUnavailable"].text.empty());
    }
}

} // namespace
} // namespace kestrel::testing
