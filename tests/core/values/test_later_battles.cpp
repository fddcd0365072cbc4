// The rival's later battles over images held in memory: the evolution rule, the moves
// rule, finding and checking the tables, and the plan of a save on the synthetic layout
// of every game (PutLaterBattles, tests/support), compared byte by byte.
#include "synthetic_rom.h"
#include "values/later_battles.h"

#include "values/rom_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace kestrel {
namespace {

using namespace kestrel::detail;
using testing::Build;

// Checks how a save of the rival's later battles is planned, first in pieces and then as a whole.
// The small tests lay out evolution and learnset bytes by hand and compare what the parsers make
// of them, and the trainer table test works from record offsets alone. The large test makes a game
// file, reads it into memory, damages it as its case asks, finds the tables and plans the save. It
// applies the planned writes to a copy, compares that copy with the bytes before it and inspects
// it once more. The lookups read through an in-memory reader that throws when asked for bytes past
// its end.
class MemoryImage : public ImageReader {
  public:
    explicit MemoryImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    void Read(std::uint64_t offset, std::span<std::uint8_t> out) override {
        // The offset is tested first because the sizes are unsigned: with an offset past the end,
        // the subtraction would wrap to a huge number and let the read through.
        if (offset > bytes_.size() || bytes_.size() - offset < out.size())
            throw RomError(RomError::Kind::TooShort, "memory", "read beyond the end");
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
    }
    // Gives out the vector itself, so a test can damage an image after it has been built.
    std::vector<std::uint8_t>& bytes() { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Stores the low byte first and drops anything above 16 bits: 0x0900 becomes 00 09. Neither index
// is checked, so the caller must leave room for both bytes.
void PutHalf(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The shift binds tighter than the or, so this is low byte plus 256 times the high byte: 2C 01
// reads as 300.
int Half(const std::vector<std::uint8_t>& bytes, std::uint64_t at) {
    return bytes[static_cast<std::size_t>(at)] | bytes[static_cast<std::size_t>(at + 1)] << 8;
}

// Turns a game number into the index the planner takes. Numbers up to 255 stay and higher ones
// drop by one, so 283 becomes 282. 255 and 256 would both give 255; no case here uses 256.
int IndexOf(int game) {
    return game <= 255 ? game : game - 1;
}

// ---- The evolution rule ---------------------------------------------------------------

struct Entry {
    // The order is the one the braces in the tests rely on. The pad may be left out and is then 0;
    // a test sets it to have the table refused.
    int from, method, parameter, to, pad = 0;
};

// Builds a table with 40 bytes, or five entries of 8, for a species. Entries of one species fill
// its slots in the order listed, which matters because the rule takes the first that fits. Species
// not listed stay all zero. A sixth entry for one species would run into the next species' block.
std::vector<std::uint8_t> EvolutionBytes(std::initializer_list<Entry> entries) {
    std::vector<std::uint8_t> bytes(kEvolutionTableSize);
    std::array<int, kGameSpeciesCount> used{};
    for (const Entry& e : entries) {
        // The count goes up after it is used: the first entry of 133 lands at 133 * 40 = 5320, the
        // second at 5328.
        const auto at =
            static_cast<std::size_t>(e.from * 40 + used[static_cast<std::size_t>(e.from)]++ * 8);
        PutHalf(bytes, at, e.method);
        PutHalf(bytes, at + 2, e.parameter);
        PutHalf(bytes, at + 4, e.to);
        PutHalf(bytes, at + 6, e.pad);
    }
    return bytes;
}

struct StageCase {
    const char* name;
    int species;
    std::array<int, 3> stages; // the species at stage 1, 2, 3
};

class EvolutionStages : public ::testing::TestWithParam<StageCase> {};

// One table serves all the cases. Methods 5 and 7 are passed over, so 133 stays as it is, while
// 265 skips its entry to 300 and goes on to 266 and 267. Where two entries would fit, the earlier
// one wins: 236 gives 106 and not 107, 290 gives 291 and not 292.
TEST_P(EvolutionStages, FollowTheFirstLevelEvolution) {
    const auto table = EvolutionTable::Parse(EvolutionBytes({
        {1, 4, 16, 2},
        {2, 4, 32, 3},     // three stages
        {100, 4, 30, 101}, // two
        {133, 7, 96, 134},
        {133, 5, 0, 135}, // stone and trade only
        {265, 7, 95, 300},
        {265, 11, 7, 266},
        {265, 12, 7, 268},
        {266, 4, 10, 267},
        {236, 8, 20, 106},
        {236, 10, 20, 107}, // by stats: the first entry
        {290, 13, 20, 291},
        {290, 14, 20, 292}, // the line that splits
    }));
    // Fatal on failure, since the loop below dereferences the table.
    ASSERT_TRUE(table);
    const StageCase& c = GetParam();
    for (int k = 1; k <= 3; ++k) {
        // A line shorter than three stages repeats its last species, so 100 gives 100, 101, 101.
        EXPECT_EQ(table->Stage(c.species, k), c.stages[static_cast<std::size_t>(k - 1)])
            << "stage " << k;
        EXPECT_TRUE(table->InLine(c.species, c.stages[static_cast<std::size_t>(k - 1)]));
    }
    // 411 is the last species number the table has room for, and no entry above leads to it, so it
    // lies outside the line of any case.
    EXPECT_FALSE(table->InLine(c.species, 412 - 1));
}

INSTANTIATE_TEST_SUITE_P(Lines, EvolutionStages,
                         ::testing::Values(StageCase{"ThreeStages", 1, {1, 2, 3}},
                                           StageCase{"FromTheMiddle", 2, {2, 3, 3}},
                                           StageCase{"TwoStages", 100, {100, 101, 101}},
                                           StageCase{"OneStage", 150, {150, 150, 150}},
                                           StageCase{"StoneAndTradeOnly", 133, {133, 133, 133}},
                                           StageCase{"BranchedAfterAStone", 265, {265, 266, 267}},
                                           StageCase{"ByStats", 236, {236, 106, 106}},
                                           StageCase{"SplitLine", 290, {290, 291, 291}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EvolutionTable, RefusesEntriesTheGameCannotHold) {
    // Method 15 and target 411 are the highest values accepted, here in the last species' block.
    // The refusals below go one past them with method 16 and target 412. An entry that leads back
    // to its own species is accepted too.
    EXPECT_TRUE(EvolutionTable::Parse(EvolutionBytes({{411, 15, 1, 411}})));
    EXPECT_FALSE(EvolutionTable::Parse(EvolutionBytes({{1, 4, 16, 2, 1}}))); // pad
    EXPECT_FALSE(EvolutionTable::Parse(EvolutionBytes({{1, 16, 16, 2}})));   // method
    EXPECT_FALSE(EvolutionTable::Parse(EvolutionBytes({{1, 4, 16, 412}})));  // target
    // All zeros would do as entries, so it is the length, one entry short, that has this one
    // refused.
    EXPECT_FALSE(EvolutionTable::Parse(std::vector<std::uint8_t>(kEvolutionTableSize - 8)));
}

// ---- The moves rule --------------------------------------------------------------------

// An image with the learnset table at 0 and one list for species 1; every other species
// learns move 1 at level 1.
MemoryImage LearnsetImage(std::vector<int> list) {
    // Room for 412 pointers of 4 bytes, two halfwords of shared list, and the given list with its
    // end marker. A list of two entries makes 1648 + 10 = 1658 bytes.
    std::vector<std::uint8_t> bytes(412 * 4 + 2 * (list.size() + 3));
    const std::size_t shared = 412 * 4, own = shared + 4;
    // An entry keeps the level above bit 9 and the move in the low nine bits, so level 1 with move
    // 1 is 0x0201. The 0xFFFF after it ends the list.
    PutHalf(bytes, shared, 1 << 9 | 1);
    PutHalf(bytes, shared + 2, 0xFFFF);
    for (std::size_t s = 0; s < 412; ++s) {
        // Pointers count from 0x08000000, where the game sees the start of the image: the shared
        // list at offset 1648 gets 0x08000670.
        const std::uint32_t address =
            0x08000000 + static_cast<std::uint32_t>(s == 1 ? own : shared);
        // The low half goes first, which makes the two halves one little-endian word.
        PutHalf(bytes, s * 4, static_cast<int>(address & 0xFFFF));
        PutHalf(bytes, s * 4 + 2, static_cast<int>(address >> 16));
    }
    std::size_t at = own;
    for (const int entry : list) {
        PutHalf(bytes, at, entry);
        at += 2;
    }
    PutHalf(bytes, at, 0xFFFF);
    return MemoryImage(std::move(bytes));
}

// Packs a learnset entry: L(7, 45) is 7 * 512 + 45 = 3629. A move above 511 would spill into the
// level bits.
constexpr int L(int level, int move) {
    return level << 9 | move;
}

// The expected moves stand in the order learnt, with 0 in the slots left empty.
struct MovesCase {
    const char* name;
    std::vector<int> list;
    int level;
    std::array<std::uint16_t, 4> moves;
};

class LevelUpMoves : public ::testing::TestWithParam<MovesCase> {};

TEST_P(LevelUpMoves, AreTheLastFourLearntAtOrBelowTheLevel) {
    MemoryImage image = LearnsetImage(GetParam().list);
    const auto learnsets = Learnsets::Read(image, 0);
    ASSERT_TRUE(learnsets);
    EXPECT_EQ(learnsets->MovesAt(1, GetParam().level), GetParam().moves);
    // Species 2 points at the shared list, so even at level 100 it knows move 1 alone. This shows
    // that the pointer of the species asked for is the one followed.
    EXPECT_EQ(learnsets->MovesAt(2, 100), (std::array<std::uint16_t, 4>{1, 0, 0, 0}));
}

// In LastFour six moves are learnt by level 20 and the two oldest drop out, leaving 3, 4, 5, 6. A
// move learnt again keeps its first place, and reading ends at the first entry above the level,
// even if a lower one follows it. Moves 354 and 300 need the ninth bit of the move field.
INSTANTIATE_TEST_SUITE_P(
    Lists, LevelUpMoves,
    ::testing::Values(
        MovesCase{"FewerThanFour", {L(1, 33), L(7, 45)}, 9, {33, 45, 0, 0}},
        MovesCase{"AboveTheLevelLeftOut", {L(1, 33), L(7, 45), L(10, 55)}, 9, {33, 45, 0, 0}},
        MovesCase{"AtTheLevel", {L(1, 33), L(9, 45)}, 9, {33, 45, 0, 0}},
        MovesCase{"LastFour",
                  {L(1, 1), L(1, 2), L(4, 3), L(8, 4), L(12, 5), L(16, 6), L(30, 7)},
                  20,
                  {3, 4, 5, 6}},
        MovesCase{"KnownMoveSkipped", {L(1, 1), L(1, 2), L(5, 1), L(6, 3)}, 10, {1, 2, 3, 0}},
        MovesCase{"StopsAtTheFirstAbove", {L(1, 1), L(20, 2), L(5, 3)}, 10, {1, 0, 0, 0}},
        MovesCase{"HighMoveNumbers", {L(1, 354), L(2, 300)}, 5, {354, 300, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Learnsets, RefuseWhatIsNoListOfMoves) {
    for (const auto& [name, list] : std::vector<std::pair<const char*, std::vector<int>>>{
             {"level above 100", {L(101, 1)}},
             {"move 0", {L(5, 0)}},
             {"no end", std::vector<int>(64, L(5, 1))}}) {
        // For the list of 64 the end marker takes the last two bytes of the image, 1780 and 1781,
        // so overwriting it leaves no marker anywhere after the list.
        MemoryImage image = LearnsetImage(list);
        if (list.size() == 64) // the end marker dropped: the list runs on into zeros
            PutHalf(image.bytes(), image.bytes().size() - 2, L(5, 1));
        EXPECT_FALSE(Learnsets::Read(image, 0)) << name;
    }
    MemoryImage image = LearnsetImage({L(1, 1)});
    // Offset 6 is the upper half of the pointer at offset 4; the lower half stays as it was.
    PutHalf(image.bytes(), 6, 0x0900); // species 1's list at 0x09000000, beyond the image
    EXPECT_FALSE(Learnsets::Read(image, 0));
    // Four bytes are left from here, while the pointers of 412 species take 1648.
    EXPECT_FALSE(Learnsets::Read(image, image.size() - 4));
}

// The game addresses 32 MiB: a copy of the needle beyond them does not count, one within
// them makes the table one that cannot be told from other bytes.
TEST(FindEvolutions, LooksWithinTheAddressable32MiB) {
    testing::TempDir dir;
    const auto path = dir / "rom.gba";
    testing::MakeRetailRom(path, testing::EnglishFireRed());
    const testing::LaterLayout layout = testing::PutLaterBattles(path, testing::EnglishFireRed());
    std::vector<std::uint8_t> bytes = testing::ReadWholeFile(path);
    // The needle is the first entry of species 1: one block of 40 bytes into the table and 8 bytes
    // long.
    const std::uint64_t needle = layout.evolutions + 40;
    // The bits do not overlap, so this is 32 MiB plus 4096 bytes, enough to hold a copy just past
    // the limit.
    bytes.resize(32u << 20 | 4096);
    const auto copyNeedleTo = [&](std::size_t at) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(needle), 8,
                    bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // The first byte of this copy is the first one the game cannot address.
    copyNeedleTo(32u << 20);
    // The reader takes its own copy of the bytes, so the change made further down does not reach
    // it.
    MemoryImage beyond(bytes);
    const EvolutionLookup found = FindEvolutions(beyond);
    EXPECT_TRUE(found.evolutions && found.learnsets) << found.why;
    EXPECT_EQ(found.at, layout.evolutions);
    // Ends exactly on the limit, so it is the last place where a copy still counts. The table's
    // own needle is there as well, which makes two.
    copyNeedleTo((32u << 20) - 8);
    MemoryImage within(bytes);
    EXPECT_FALSE(FindEvolutions(within).evolutions);
}

// ---- The trainer table ---------------------------------------------------------------

TEST(TrainerTable, IsWhereEveryFirstRecordPutsIt) {
    // A made-up table offset. No image is read in this test, so any number will do that leaves the
    // records after it.
    constexpr std::uint64_t t = 100000;
    // Where the record of a trainer lies if the table starts at t: 40 bytes for each id, so 523
    // gives 120920.
    const auto at = [](int id) { return std::optional<std::uint64_t>(t + std::uint64_t(id) * 40); };
    struct Case {
        const char* name;
        std::string_view game;
        std::array<std::optional<std::uint64_t>, 3> male, female;
        std::optional<std::uint64_t> table;
    };
    // Each record found gives a table start, its offset less 40 times the id expected in that
    // place, and all must agree. In the swapped case the first place holds 526 where 523 belongs
    // and gives 100120, the second gives 99880. A record at offset 40 cannot be trainer 328, whose
    // record lies 13120 bytes into the table.
    const std::vector<Case> cases{
        {"RSE both rivals", "Emerald", {at(523), at(526), at(520)}, {at(532), at(535), at(529)}, t},
        {"RSE one record", "Ruby", {std::nullopt, at(526), std::nullopt}, {}, t},
        {"RSE rival columns swapped", "Sapphire", {at(526), at(523), at(520)}, {}, std::nullopt},
        {"RSE the rivals apart",
         "Emerald",
         {at(523), at(526), at(520)},
         {at(532 + 1), std::nullopt, std::nullopt},
         std::nullopt},
        {"FRLG", "FireRed", {at(328), at(327), at(326)}, {}, t},
        {"FRLG ignores a second rival",
         "LeafGreen",
         {at(328), at(327), at(326)},
         {at(1), at(2), at(3)},
         t},
        {"FRLG with RSE's spacing", "FireRed", {at(328), at(331), at(326)}, {}, std::nullopt},
        {"a record before any table",
         "FireRed",
         {std::optional<std::uint64_t>(40), std::nullopt, std::nullopt},
         {},
         std::nullopt},
        {"none found", "Emerald", {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const TrainerTableLookup lookup = TrainerTableFrom(c.game, c.male, c.female);
        EXPECT_EQ(lookup.at, c.table) << c.name;
        // A reason must be given exactly when no table is found.
        EXPECT_EQ(lookup.why.empty(), c.table.has_value()) << c.name;
    }
}

// ---- A save's plan on every game's layout ----------------------------------------------

struct Game {
    const char* name;
    // A function and not a finished Build, so the build is made when the test runs and not while
    // the static list below is set up.
    Build (*build)();
    std::string_view game;
    bool maleRival;
};

Build Ruby() {
    return testing::EnglishRuby();
}
Build Sapphire() {
    return testing::EnglishSapphire();
}
Build Emerald() {
    return testing::EnglishEmerald();
}
Build FireRed() {
    return testing::EnglishFireRed();
}
Build LeafGreen() {
    return testing::GermanLeafGreen();
}

// Emerald stands here with both rivals, since its two columns have records of their own. Combined
// with the 13 plan cases, these six make 78 tests.
const std::vector<Game> kGames{
    {"RubyMale", Ruby, "Ruby", true},          {"SapphireFemale", Sapphire, "Sapphire", false},
    {"EmeraldMale", Emerald, "Emerald", true}, {"EmeraldFemale", Emerald, "Emerald", false},
    {"FireRed", FireRed, "FireRed", true},     {"LeafGreen", LeafGreen, "LeafGreen", true},
};

// What a case does to the image before the plan, and what it expects.
enum class Damage {
    // The order of these values counts. Those before NoNeedle spoil a single trainer, which the
    // plan must skip; from NoNeedle on the whole lookup must fail, and the test tells the two
    // apart with a comparison.
    None,
    Flags,
    Species,
    Size,
    Pointer,
    NoNeedle,
    TwoNeedles,
    BadEntry,
    BadList,
    Records
};

// The cases that expect the lookup to fail leave the lines at zero, because the test returns
// before it reads them.
struct PlanCase {
    const char* name;
    std::array<int, 3> shown; // the game's numbers, by frame
    Damage damage = Damage::None;
    // The species the rule gives, by frame and stage; all zero: the case's own.
    std::array<std::array<int, 3>, 3> lines{};
};

// GoogleTest finds this by the type of its argument and prints the name instead of the raw bytes.
// It has to stay in the namespace of the type to be found.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}
void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.name;
}

struct Fixture {
    testing::TempDir dir;
    Build build;
    testing::LaterLayout layout;
    std::vector<std::uint8_t> bytes;
};

// Works out the records of the first battles from the table's known place, in the order
// FirstBattleIds gives the ids, so this test does not depend on a search for them.
std::array<std::optional<std::uint64_t>, 3> FirstRecords(const Fixture& f, std::string_view game,
                                                         bool male) {
    std::array<std::optional<std::uint64_t>, 3> records;
    const auto ids = FirstBattleIds(game, male);
    for (std::size_t j = 0; j < 3; ++j)
        records[j] = f.layout.trainers + ids[j] * 40;
    return records;
}

class LaterBattlePlans : public ::testing::TestWithParam<std::tuple<Game, PlanCase>> {};

// Plans a save on a damaged or whole image, then checks from both sides: the bytes the rule asks
// for hold the expected values, and no byte outside them has changed.
TEST_P(LaterBattlePlans, ChangeExactlyTheRulesBytes) {
    const Game& game = std::get<0>(GetParam());
    const PlanCase& c = std::get<1>(GetParam());
    Fixture f;
    f.build = game.build();
    const auto path = f.dir / "rom.gba";
    testing::MakeRetailRom(path, f.build);
    // Must come after the file is made, as it adds the later battles to it, and before the file is
    // read into memory.
    f.layout = testing::PutLaterBattles(path, f.build);
    std::vector<std::uint8_t> bytes = testing::ReadWholeFile(path);

    const bool rse = f.build.family == "RSE";
    const auto& teams = f.layout.teams;
    // The team that the single-trainer cases damage. It has to belong to the rival under test, or
    // an RSE plan would not look at it.
    const auto shownTeam =
        std::find_if(teams.begin(), teams.end(), [&](const testing::LaterTeam& t) {
            return t.maleRival == game.maleRival && t.frame == 0 && t.row == 1;
        });
    ASSERT_NE(shownTeam, teams.end());
    // Trainers the plan must leave as they are. Stays empty when nothing is damaged.
    std::set<int> damagedIds;
    switch (c.damage) {
    case Damage::None:
        break;
    case Damage::Flags:
        // Flips the held item bit, so the flags differ from the layout's whatever they were.
        bytes[shownTeam->record] ^= 2;
        damagedIds.insert(shownTeam->trainerId);
        break;
    case Damage::Species:
        // Species 10 is in none of the lines the rival starts with, so the entry looks edited.
        PutHalf(bytes, shownTeam->lastEntry + 4, 10);
        damagedIds.insert(shownTeam->trainerId);
        break;
    case Damage::Size:
        // A party holds at most six.
        bytes[shownTeam->record + 32] = 7;
        damagedIds.insert(shownTeam->trainerId);
        break;
    case Damage::Pointer:
        // The top byte of the party pointer: 0x09 in place of 0x08 moves it on by 16 MiB.
        bytes[shownTeam->record + 39] = 0x09;
        damagedIds.insert(shownTeam->trainerId);
        break;
    case Damage::NoNeedle:
        // Changes the parameter in the first entry of species 1, the very bytes the search looks
        // for.
        bytes[f.layout.evolutions + 40 + 2] = 17;
        break;
    case Damage::TwoNeedles:
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(f.layout.evolutions + 40), 8,
                    bytes.begin() + 0x1000);
        break;
    case Damage::BadEntry:
        // Sets the pad of an entry of species 400. The needle is still found, and it is the check
        // of the whole table that fails.
        PutHalf(bytes, f.layout.evolutions + 400 * 40 + 6, 1);
        break;
    case Damage::BadList:
        // The top byte of species 7's pointer, which now leads 32 MiB past the start of the image.
        bytes[f.layout.learnsets + 4 * 7 + 3] = 0x0A;
        break;
    case Damage::Records:
        // The bytes stay whole here; the record offsets are spoilt further down instead.
        break;
    }
    MemoryImage image(bytes);

    auto male = FirstRecords(f, game.game, true), female = FirstRecords(f, game.game, false);
    // Changes the column that counts for this game, the female one only for an RSE female rival.
    // Eight bytes off the 40-byte grid, the record cannot agree with the others under any id.
    if (c.damage == Damage::Records)
        (game.maleRival || !rse ? male : female)[1] = *male[0] + 8;
    const Family family = rse ? Family::Rse : Family::Frlg;
    const SetupLookup setup =
        FindLaterBattles(image, game.game, family, game.maleRival, male, female);
    const bool unavailable = c.damage >= Damage::NoNeedle;
    ASSERT_EQ(!setup.setup, unavailable) << setup.why;
    if (unavailable) {
        EXPECT_FALSE(setup.why.empty());
        // Damaged learnsets are reported as a lack of evolutions too; only disagreeing records
        // have a kind of their own.
        EXPECT_EQ(setup.lack, c.damage == Damage::Records ? LaterBattles::Lack::TrainerTable
                                                          : LaterBattles::Lack::Evolutions);
        return;
    }

    const std::array<int, 6> defaults = rse ? std::array<int, 6>{276, 279, 282, 279, 282, 276}
                                            : std::array<int, 6>{1, 7, 4, 4, 1, 7};
    // What the rival has before the save, by frame: 279, 282, 276 for RSE and 4, 1, 7 for FRLG, as
    // indexes.
    const std::array<int, 3> current{defaults[3], defaults[4], defaults[5]};
    // The planner takes indexes, while the entries hold the game's numbers: 283 is passed as 282
    // and expected in the image as 283.
    const std::array<int, 3> shown{IndexOf(c.shown[0]), IndexOf(c.shown[1]), IndexOf(c.shown[2])};
    const LaterBattlePlan plan = PlanLaterBattles(image, *setup.setup, current, shown);

    std::vector<std::uint8_t> after = bytes;
    for (const ByteWrite& write : plan.writes)
        after[static_cast<std::size_t>(write.offset)] = write.value;
    // Offsets the rule may change. A skipped team's are listed too, but its values are checked
    // against the old ones.
    std::set<std::uint64_t> allowed;
    std::size_t battles = 0;
    for (const testing::LaterTeam& team : teams) {
        // An RSE save covers the teams of the one rival; on FRLG all the teams count, whichever
        // rival they are marked with.
        if (team.maleRival != game.maleRival && rse)
            continue;
        ++battles;
        const auto frame = static_cast<std::size_t>(team.frame);
        const int target = c.lines[frame][static_cast<std::size_t>(team.stage - 1)];
        const bool skipped = damagedIds.count(team.trainerId) != 0;
        SCOPED_TRACE("trainer " + std::to_string(team.trainerId));
        // The species is the halfword at +4 of the party's last entry.
        EXPECT_EQ(Half(after, team.lastEntry + 4),
                  skipped ? Half(bytes, team.lastEntry + 4) : target);
        allowed.insert({team.lastEntry + 4, team.lastEntry + 5});
        // Entries hold moves of their own only with flags 1 or 3. With 3 a held item comes first
        // and pushes the moves from +6 to +8.
        if (team.flags == 1 || team.flags == 3) {
            const std::uint64_t moves = team.lastEntry + (team.flags == 1 ? 6 : 8);
            const auto expected = testing::SyntheticMoves(target, team.level);
            for (std::uint64_t m = 0; m < 4; ++m) {
                EXPECT_EQ(Half(after, moves + 2 * m),
                          skipped ? Half(bytes, moves + 2 * m) : expected[m]);
                allowed.insert({moves + 2 * m, moves + 2 * m + 1});
            }
        }
    }
    // Three frames for each row. Without this, a layout with teams left out would pass the loop
    // unnoticed.
    EXPECT_EQ(battles, 3 * LaterBattleRows(game.game).size());
    for (const std::uint64_t offset : testing::DifferingOffsets(bytes, after))
        EXPECT_EQ(allowed.count(offset), 1u) << "offset " << offset;
    // Together with the loop below, this ties the skipped battles to the damaged trainers, each
    // with a problem to show the user.
    ASSERT_EQ(plan.skipped.size(), damagedIds.size());
    for (const LaterBattle& battle : plan.skipped) {
        EXPECT_EQ(damagedIds.count(battle.trainerId), 1u);
        EXPECT_FALSE(battle.problem.empty());
    }

    // What the plan wrote now follows, and the positions cover every byte it wrote.
    MemoryImage saved(after);
    // The shown species now serve as the current ones as well, as they would when the saved file
    // is opened again.
    const auto inspected = InspectLaterBattles(saved, *setup.setup, shown, shown);
    for (const LaterBattle& battle : inspected)
        EXPECT_EQ(battle.follows, damagedIds.count(battle.trainerId) == 0) << battle.trainerId;
    // The positions are worked out from the saved image and the trainer table, without the plan,
    // so they can vouch for its writes.
    const auto positions = LaterBattlePositions(saved, game.game, setup.setup->trainers);
    for (const ByteWrite& write : plan.writes)
        EXPECT_NE(std::find(positions.begin(), positions.end(), write.offset), positions.end());
}

// Lines by frame: stage 1, 2, 3 of each frame's shown species (the fixture's evolutions).
const std::vector<PlanCase> kPlanCases{
    {"ThreeStages", {1, 4, 7}, Damage::None, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}},
    {"AboveTheGames256",
     {283, 277, 280},
     Damage::None,
     {{{283, 284, 285}, {277, 278, 279}, {280, 281, 282}}}},
    {"TwoAndOneStage",
     {100, 150, 101},
     Damage::None,
     {{{100, 101, 101}, {150, 150, 150}, {101, 101, 101}}}},
    {"Branched",
     {265, 133, 266},
     Damage::None,
     {{{265, 266, 267}, {133, 133, 133}, {266, 267, 267}}}},
    {"FlagsChangedByAnotherTool", {1, 4, 7}, Damage::Flags, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}},
    {"SpeciesChangedByAnotherTool",
     {1, 4, 7},
     Damage::Species,
     {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}},
    {"SizeChangedByAnotherTool", {1, 4, 7}, Damage::Size, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}},
    {"TeamMovedOutside", {1, 4, 7}, Damage::Pointer, {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}},
    {"NoEvolutionTable", {1, 4, 7}, Damage::NoNeedle},
    {"TwoEvolutionTables", {1, 4, 7}, Damage::TwoNeedles},
    {"DamagedEvolutionTable", {1, 4, 7}, Damage::BadEntry},
    {"DamagedLearnsets", {1, 4, 7}, Damage::BadList},
    {"RecordsDisagree", {1, 4, 7}, Damage::Records},
};

// GoogleTest takes only letters, digits and underscores in these names, hence the underscore
// between game and case.
INSTANTIATE_TEST_SUITE_P(Games, LaterBattlePlans,
                         ::testing::Combine(::testing::ValuesIn(kGames),
                                            ::testing::ValuesIn(kPlanCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace kestrel
