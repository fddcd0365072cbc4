// The rival's later battles through RomAccess, on the synthetic layout of every game
// (PutLaterBattles): a save with the option changes the first battle's values and the
// rule's bytes of the shown rival's later teams and nothing else, whole files compared;
// without it a save writes what it writes in a ROM without later battles; and a save
// with it stopped dead at any call is undone by the next open, later teams included.
#include "faulty_file_ops.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::Build;

struct Game {
    const char* name;
    Build build;
    bool maleRival;
};
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

const std::vector<Game> kGames{
    {"Ruby", testing::EnglishRuby(), true},
    {"Sapphire", testing::EnglishSapphire(), false},
    {"EmeraldMale", testing::EnglishEmerald(), true},
    {"EmeraldFemale", testing::EnglishEmerald(), false},
    {"FireRed", testing::EnglishFireRed(), true},
    {"LeafGreen", testing::GermanLeafGreen(), true},
};

AcceptedRom Accepted(RomAccess& access, bool maleRival) {
    const auto rom = AcceptRom(access.Header(), maleRival);
    EXPECT_TRUE(rom);
    return *rom;
}

// The new rival species (selection indices = the game's numbers here) and their lines in
// the fixture's evolution table, stage 1 to 3: three stages, two, one.
constexpr std::array<int, 3> kNewRival{7, 100, 150};
const std::map<int, std::array<int, 3>> kLines{
    {7, {7, 8, 9}}, {100, {100, 101, 101}}, {150, {150, 150, 150}}};

class LaterBattleSave : public ::testing::TestWithParam<Game> {
  protected:
    void SetUp() override {
        testing::UseStateFolder(state.path());
        testing::MakeRetailRom(rom, build());
        layout = testing::PutLaterBattles(rom, build());
        before = testing::ReadWholeFile(rom);
    }
    const Build& build() const { return GetParam().build; }
    bool male() const { return GetParam().maleRival; }
    StarterValues NewValues() {
        RomAccess access(rom, RomAccess::Mode::Read);
        StarterValues values = access.Read(Accepted(access, male())).values;
        for (std::size_t j = 0; j < 3; ++j)
            values.species[3 + j] = kNewRival[j];
        return values;
    }
    void Save(const fs::path& path, const StarterValues& values, bool follows) {
        RomAccess access(path, RomAccess::Mode::Write);
        access.Write(Accepted(access, male()), values, nullptr, follows);
        access.Close();
    }
    LaterBattles Later(const StarterValues& shown) {
        RomAccess access(rom, RomAccess::Mode::Read);
        return access.LaterBattlesOf(Accepted(access, male()), shown);
    }

    testing::TempDir dir, state;
    fs::path rom = dir / "rom.gba";
    testing::LaterLayout layout;
    std::vector<std::uint8_t> before;
};

TEST_P(LaterBattleSave, ChangesTheFirstBattleAndTheRulesBytesAlone) {
    const StarterValues values = NewValues();
    const LaterBattles loaded = Later(values);
    ASSERT_EQ(loaded.unavailable, "");
    const Family family = build().family == "RSE" ? Family::Rse : Family::Frlg;
    const std::array<int, 3> shownBefore{DefaultValues(family).species[3],
                                         DefaultValues(family).species[4],
                                         DefaultValues(family).species[5]};
    EXPECT_FALSE(LaterBattlesFollow(Later(DefaultValues(family)), family, shownBefore))
        << "the game's own species are no choice";

    // The same save without the option, on a copy: the first battle's bytes.
    const fs::path copy = dir / "copy.gba";
    fs::copy_file(rom, copy);
    Save(copy, values, false);
    std::set<std::uint64_t> expected;
    for (const std::uint64_t offset :
         testing::DifferingOffsets(before, testing::ReadWholeFile(copy)))
        expected.insert(offset);
    std::size_t teams = 0;
    for (const testing::LaterTeam& team : layout.teams) {
        if (team.maleRival != male() && build().family == "RSE")
            continue;
        ++teams;
        const int target = kLines.at(kNewRival[static_cast<std::size_t>(
            team.frame)])[static_cast<std::size_t>(team.stage - 1)];
        for (std::uint64_t b = 0; b < 2; ++b)
            if (before[static_cast<std::size_t>(team.lastEntry + 4 + b)] !=
                static_cast<std::uint8_t>(target >> (8 * b)))
                expected.insert(team.lastEntry + 4 + b);
        if (team.flags == 1 || team.flags == 3) {
            const auto moves = testing::SyntheticMoves(target, team.level);
            const std::uint64_t at = team.lastEntry + (team.flags == 1 ? 6 : 8);
            for (std::uint64_t m = 0; m < 8; ++m)
                if (before[static_cast<std::size_t>(at + m)] !=
                    static_cast<std::uint8_t>(moves[m / 2] >> (8 * (m % 2))))
                    expected.insert(at + m);
        }
    }
    EXPECT_EQ(teams, loaded.battles.size());

    Save(rom, values, true);
    const auto after = testing::ReadWholeFile(rom);
    const auto changed = testing::DifferingOffsets(before, after);
    EXPECT_EQ(std::set<std::uint64_t>(changed.begin(), changed.end()), expected);

    const LaterBattles saved = Later(values);
    for (const LaterBattle& battle : saved.battles) {
        EXPECT_TRUE(battle.follows) << battle.trainerId;
        EXPECT_EQ(battle.species, kLines.at(kNewRival[static_cast<std::size_t>(
                                      battle.frame)])[static_cast<std::size_t>(battle.stage - 1)]);
    }
    EXPECT_TRUE(LaterBattlesFollow(saved, family, {kNewRival[0], kNewRival[1], kNewRival[2]}));

    // Saving the same once more with the option changes nothing.
    Save(rom, values, true);
    EXPECT_EQ(testing::ReadWholeFile(rom), after);
}

// The plan of a patch or a copy is the save's: the same bytes, from a handle for reading.
TEST_P(LaterBattleSave, PatchAndCopyPlanWhatTheSaveWrites) {
    const StarterValues values = NewValues();
    std::vector<ByteWrite> plan;
    {
        RomAccess access(rom, RomAccess::Mode::Read);
        const AcceptedRom accepted = Accepted(access, male());
        const StarterRead loaded = access.Read(accepted);
        plan = access.PlanSave(accepted, values, &loaded, true);
    }
    std::vector<std::uint8_t> planned = before;
    for (const ByteWrite& write : plan)
        planned[static_cast<std::size_t>(write.offset)] = write.value;
    Save(rom, values, true);
    EXPECT_EQ(testing::ReadWholeFile(rom), planned);
}

// Without the option the save is the one of a ROM that has no later battles at all.
TEST_P(LaterBattleSave, WithoutTheOptionWritesWhatItWritesWithoutLaterBattles) {
    const StarterValues values = NewValues();
    Save(rom, values, false);
    const auto with = testing::DifferingOffsets(before, testing::ReadWholeFile(rom));

    const fs::path plain = dir / "plain.gba";
    testing::MakeRetailRom(plain, build());
    testing::PutRivalRecords(plain, build());
    const auto plainBefore = testing::ReadWholeFile(plain);
    Save(plain, values, false);
    EXPECT_EQ(with, testing::DifferingOffsets(plainBefore, testing::ReadWholeFile(plain)));
}

INSTANTIATE_TEST_SUITE_P(Games, LaterBattleSave, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

// Stopped dead at each call in turn: the next open finds the whole file as before or as
// after, the later teams too (the journal may list their bytes as the save's own).
class LaterBattleCrash : public LaterBattleSave {};

TEST_P(LaterBattleCrash, IsBeforeOrAfterAtTheNextOpen) {
    const StarterValues values = NewValues();
    const fs::path clean = dir / "clean.gba";
    fs::copy_file(rom, clean);
    Save(clean, values, true);
    const auto after = testing::ReadWholeFile(clean);
    fs::remove(clean);

    testing::FaultyFileOps counter;
    {
        RomAccess access(counter, rom, RomAccess::Mode::Write);
        access.Write(Accepted(access, male()), values, nullptr, true);
    }
    const int calls = counter.allCalls();
    testing::MakeRetailRom(rom, build());
    testing::PutLaterBattles(rom, build());
    int sawBefore = 0, sawAfter = 0;
    for (int k = 0; k < calls; ++k) {
        SCOPED_TRACE("stopped at call " + std::to_string(k) + " of " + std::to_string(calls));
        testing::FaultyFileOps ops;
        ops.CrashAt(k);
        try {
            RomAccess access(ops, rom, RomAccess::Mode::Write);
            access.Write(Accepted(access, male()), values, nullptr, true);
        } catch (const testing::Crash&) {
        } catch (const RomError&) {
        }
        { RomAccess again(rom, RomAccess::Mode::Read); }
        const auto now = testing::ReadWholeFile(rom);
        ASSERT_TRUE(now == before || now == after);
        (now == after ? sawAfter : sawBefore)++;
        testing::MakeRetailRom(rom, build());
        testing::PutLaterBattles(rom, build());
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, LaterBattleCrash, ::testing::Values(kGames[2], kGames[4]),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kestrel
