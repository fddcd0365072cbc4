// Reading and writing through RomAccess on whole synthetic files: the values of unmodified
// builds, what a read-and-write-back changes, refusals that must change nothing, and
// files that are short, missing, read-only, or not files at all.
#include "faulty_file_ops.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::Build;
using Kind = RomError::Kind;

// One ROM to test: a build and which of its two rival bases applies. The FireRed and LeafGreen
// entries leave male at its default, so RomFixture::b() takes bMale for them; only Emerald is
// tried with both values.
struct Target {
    const char* name;
    Build build;
    bool male = true;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Target. It makes a failing parameter show up by name instead of as a dump of the object's bytes.
void PrintTo(const Target& t, std::ostream* out) {
    *out << t.name;
}

// A ROM of one build and the bases its identification would give.
class RomFixture {
  public:
    // The body runs after dir, rom and target_ are all initialised, which is why it may use rom
    // and build() although target_ is declared last.
    explicit RomFixture(Target target, std::uint64_t size = 0) : target_(std::move(target)) {
        testing::MakeRetailRom(rom, build(), size);
    }
    const Build& build() const { return target_.build; }
    bool rse() const { return build().family == "RSE"; }
    // Stays signed, so that offsets can be added and maxima taken before the cast to an unsigned
    // file position.
    std::int64_t b() const { return target_.male ? build().bMale : build().bFemale; }
    std::string A() const { return std::to_string(build().a); }
    std::string Bt() const { return std::to_string(b()); }
    std::string C() const { return rse() ? std::to_string(build().c) : std::string(); }
    // The last byte the family's map touches.
    std::uint64_t highest() const {
        // This is an offset, not a size: a file of highest() bytes lacks exactly the last byte,
        // and highest() + 1 is the smallest size that holds the whole map. The two size tests of
        // BadFile stand on either side of that limit.
        return static_cast<std::uint64_t>(rse()
                                              ? std::max({build().a + 5, b() + 114, build().c + 5})
                                              : std::max(build().a + 521, b() + 19));
    }
    AcceptedRom accepted() const { return testing::AcceptedOf(build(), target_.male); }
    // Opens the file anew on each call, so a read after Write sees what is on disk and not
    // something kept in memory. A refused file raises RomError instead of giving an empty
    // optional, as the BadFile tests expect.
    std::optional<StarterValues> Read() const {
        return testing::ReadValues(rom, accepted()).values;
    }
    // Pass a FaultyFileOps as ops to count the write's file calls or make one of them fail; the
    // tests that leave it out go without that seam.
    void Write(const StarterValues& values, detail::FileOps* ops = nullptr) const {
        testing::WriteValues(rom, accepted(), values, ops);
    }
    // Turns a base letter and a distance into a file position, so at('C', 5) is build().c + 5. Any
    // letter other than A or B falls through to c, and c is meant for RSE builds alone.
    std::uint64_t at(char base, std::int64_t delta) const {
        const std::int64_t origin = base == 'A' ? build().a : base == 'B' ? b() : build().c;
        return static_cast<std::uint64_t>(origin + delta);
    }

    // Has to be declared before rom, whose initialiser builds its path from dir.
    testing::TempDir dir;
    fs::path rom = dir / "rom.gba";

  private:
    Target target_;
};

// Maps each differing offset to its new value. Comparing the whole map with an expected one checks
// two things at once: the listed bytes got the right values, and no other byte of the file moved.
std::map<std::uint64_t, std::uint8_t> Changes(const std::vector<std::uint8_t>& before,
                                              const std::vector<std::uint8_t>& after) {
    std::map<std::uint64_t, std::uint8_t> changed;
    for (const std::uint64_t at : testing::DifferingOffsets(before, after))
        changed.emplace(at, after[at]);
    return changed;
}

// What an unmodified ROM must read as. Species 0 to 2 are the three balls and 3 to 5 the rival's
// answers in the same order: in FRLG, choosing 1 at index 0 meets 4 at index 3. Items are not set
// here, so they keep the defaults of StarterValues, and those are compared as well.
StarterValues RetailValues(const Build& build) {
    StarterValues v;
    if (build.family == "RSE")
        v.species = {276, 279, 282, 279, 282, 276};
    else
        v.species = {1, 7, 4, 4, 1, 7};
    v.starterLevel = 5;
    v.rivalLevel = {5, 5, 5};
    return v;
}

// Compares field by field with EXPECT, so one run reports each field that differs. A field added
// to StarterValues must be added here too, or a wrong value in it would pass unnoticed.
void ExpectValues(const StarterValues& got, const StarterValues& want) {
    EXPECT_EQ(got.species, want.species);
    EXPECT_EQ(got.starterLevel, want.starterLevel);
    EXPECT_EQ(got.heldItem, want.heldItem);
    EXPECT_EQ(got.rivalLevel, want.rivalLevel);
    EXPECT_EQ(got.rivalItem, want.rivalItem);
}

fs::perms ModeOf(const fs::path& path) {
    return fs::status(path).permissions();
}

// Shared by the Unmodified and ReadFailure suites, so a build added here runs through both.
const auto kTargets =
    ::testing::Values(Target{"EnglishEmeraldMale", testing::EnglishEmerald(), true},
                      Target{"EnglishEmeraldFemale", testing::EnglishEmerald(), false},
                      Target{"EnglishRubyV0", testing::EnglishRuby(0), true},
                      Target{"EnglishFireRedV0", testing::EnglishFireRed(0)},
                      Target{"EnglishFireRedV1", testing::EnglishFireRed(1)},
                      Target{"GermanLeafGreen", testing::GermanLeafGreen()});
// GoogleTest uses this as the test name's suffix, so the names must be unique within a suite and
// hold only letters, digits and underscores.
const auto kTargetName = [](const auto& info) { return std::string(info.param.name); };

class Unmodified : public ::testing::TestWithParam<Target> {};

TEST_P(Unmodified, ReadsTheRetailValues) {
    RomFixture f(GetParam());
    const auto values = f.Read();
    ASSERT_TRUE(values.has_value());
    ExpectValues(*values, RetailValues(f.build()));
}

// RSE: only C+5 changes (the editor's add opcode replaces 0x23). FRLG: nothing, as the
// entries at B already hold the rival species.
TEST_P(Unmodified, WritingBackWhatWasReadChangesOnlyTheAddOpcode) {
    // The snapshot is taken before the write, and for FRLG the expected map stays empty, which
    // demands a file identical in every byte. For RSE the one entry is 50, which is 0x32.
    RomFixture f(GetParam());
    const auto before = testing::ReadWholeFile(f.rom);
    f.Write(*f.Read());
    std::map<std::uint64_t, std::uint8_t> expected;
    if (f.rse())
        expected.emplace(f.at('C', 5), 50);
    EXPECT_EQ(Changes(before, testing::ReadWholeFile(f.rom)), expected);
}

// A file of 1 GiB, almost all holes, is read and written like a small one: only the
// listed bytes are touched.
TEST_P(Unmodified, SparseGibibyteFileIsReadAndWrittenInPlace) {
    constexpr std::uint64_t gib = std::uint64_t{1} << 30;
    RomFixture f(GetParam(), gib);
    ExpectValues(*f.Read(), RetailValues(f.build()));

    StarterValues values = RetailValues(f.build());
    // One value is changed so that the write has a species to store and the final read can tell
    // the new state from the old.
    values.species[0] = 300;
    testing::FaultyFileOps ops;
    f.Write(values, &ops);
    EXPECT_EQ(fs::file_size(f.rom), gib);
    // The limit is 65536 bytes in a file of 1073741824, so a write that loaded or scanned the file
    // would fail here. The reads through f.Read() are not counted, because they do not go through
    // ops.
    EXPECT_LT(ops.bytesRead(), 64u * 1024) << "the write read far more than its positions";
    EXPECT_EQ(f.Read()->species[0], 300);
}

INSTANTIATE_TEST_SUITE_P(Builds, Unmodified, kTargets, kTargetName);

// Any one system call of a read or a plan through the handle failing (the open, the size,
// each read, the close): a RomError ReadFailed naming the file, and the file untouched.
class ReadFailure : public ::testing::TestWithParam<Target> {};

TEST_P(ReadFailure, AtAnyCallIsReadFailedAndChangesNothing) {
    using Step = testing::FaultyFileOps::Step;
    RomFixture f(GetParam());
    // The records are placed before the snapshot, so they belong to the state that must survive
    // each failure.
    testing::PutRivalRecords(f.rom, f.build(), 0);
    const auto before = testing::ReadWholeFile(f.rom);
    StarterValues values = RetailValues(f.build());
    values.rivalItem = {1, 2, 3}; // so that the plan reads the trainer records' window too
    // The sequence under test, run once to count its calls and then once per injected failure.
    // Close is called explicitly so that a failing close can be reported as an exception, which a
    // destructor could not do.
    const auto readAndPlan = [&](testing::FaultyFileOps& ops) {
        RomAccess file(ops, f.rom, RomAccess::Mode::Read);
        file.Read(f.accepted());
        file.Plan(f.accepted(), values);
        file.Close();
    };
    // A run without any fault gives the number of calls of each step. The loops below take their
    // bounds from it, so they follow the code when it starts to make more or fewer calls.
    testing::FaultyFileOps counter;
    readAndPlan(counter);
    // Keeps the test from passing emptily: with no counted reads the loop over ReadAt would have
    // nothing to check.
    ASSERT_GE(counter.calls(Step::ReadAt), 3);
    for (const Step step : {Step::Open, Step::Size, Step::ReadAt, Step::Close}) {
        for (int k = 0; k < counter.calls(step); ++k) {
            SCOPED_TRACE("call " + std::to_string(k) + " of step " +
                         std::to_string(static_cast<int>(step)));
            // A new object for each case starts the call count at 0 again, so call k here is the
            // same call that the counting run saw as number k.
            testing::FaultyFileOps ops;
            ops.FailAt(step, k);
            try {
                readAndPlan(ops);
                // ADD_FAILURE does not return, unlike FAIL, so the remaining calls are still tried
                // after one unreported failure.
                ADD_FAILURE() << "the failure was not reported";
            } catch (const RomError& e) {
                EXPECT_EQ(e.kind(), Kind::ReadFailed) << e.what();
                EXPECT_EQ(e.path(), f.rom);
                EXPECT_EQ(e.fileState(), RomError::FileState::Untouched);
            }
            // Compared after each single failure, so that the trace names the call that changed
            // the file.
            EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, ReadFailure, kTargets, kTargetName);

TEST(ReadBack, RseNormalisesSpeciesHighBytesAndTheGiftItem) {
    RomFixture f({"EnglishEmeraldMale", testing::EnglishEmerald(), true});
    testing::PokeByte(f.rom, f.at('A', 0), 0); // species 0/1: the game's 256
    testing::PokeByte(f.rom, f.at('A', 1), 1);
    testing::PokeByte(f.rom, f.at('A', 3), 2);  // a high byte of 2 reads like 1
    testing::PokeByte(f.rom, f.at('B', 57), 5); // rival item 5 with high byte 3
    testing::PokeByte(f.rom, f.at('B', 58), 3);
    testing::PokeByte(f.rom, f.at('C', 2), 10); // M = 10, D = 5: item 260, M ignored
    testing::PokeByte(f.rom, f.at('C', 4), 5);
    // Taken after the pokes, so that only the changes made by f.Write count below.
    const auto before = testing::ReadWholeFile(f.rom);

    // A species with a nonzero high byte reads as 255 plus its low byte: 0/1 gives 255 + 0 = 255,
    // and a high byte of 2 still gives 279. The gift item is likewise 255 + 5 = 260, whereas the
    // rival's item is an ordinary 256 + 5 = 261.
    const StarterValues values = *f.Read();
    EXPECT_EQ(values.species[0], 255);
    EXPECT_EQ(values.species[1], 279);
    EXPECT_EQ(values.rivalItem[0], 261);
    EXPECT_EQ(values.heldItem, 260);
    f.Write(values);

    // The write stores one fixed form of each value. 255 fits a single byte and becomes 255/0, the
    // high bytes 2 and 3 become 1, and the 10 becomes 255 so that 255 + 5 really makes the 260
    // that was read. The low bytes at B+57 and C+4 already fit and so are not listed.
    const std::map<std::uint64_t, std::uint8_t> expected{{f.at('A', 0), 255}, {f.at('A', 1), 0},
                                                         {f.at('A', 3), 1},   {f.at('B', 58), 1},
                                                         {f.at('C', 2), 255}, {f.at('C', 5), 50}};
    EXPECT_EQ(Changes(before, testing::ReadWholeFile(f.rom)), expected);
}

TEST(ReadBack, FrlgCopiesTheRivalSpeciesFromAIntoItsEntryAtB) {
    RomFixture f({"EnglishFireRedV0", testing::EnglishFireRed(0)});
    testing::PokeByte(f.rom, f.at('B', 16), 99); // first rival entry disagrees with A+5
    testing::PokeByte(f.rom, f.at('A', 467), 2); // second rival species 1 with high byte 2
    const auto before = testing::ReadWholeFile(f.rom);

    // The species at A wins over the entry at B, so 4 is read and not 99. The second rival's low
    // byte 1 with a nonzero high byte reads as 255 + 1 = 256.
    const StarterValues values = *f.Read();
    EXPECT_EQ(values.species[3], 4);
    EXPECT_EQ(values.species[4], 256);
    f.Write(values);

    // The entry at B+16 is brought back in line with A. The high byte 2 becomes 1 at A+467, and
    // the same 1 goes to B+9, because 256 now needs a high byte in the second rival's entry as
    // well; that entry's low byte was already 1.
    const std::map<std::uint64_t, std::uint8_t> expected{
        {f.at('B', 16), 4}, {f.at('A', 467), 1}, {f.at('B', 9), 1}};
    EXPECT_EQ(Changes(before, testing::ReadWholeFile(f.rom)), expected);
}

TEST(ReadBack, HighestValuesWithAByteFormAreWrittenAndReadBack) {
    for (const Target& target : {Target{"Emerald", testing::EnglishEmerald(), true},
                                 Target{"FireRed", testing::EnglishFireRed(0)}}) {
        SCOPED_TRACE(target.name);
        RomFixture f(target);
        StarterValues values;
        // Covers both ends of the range and the step between one byte and two: 255 is the last
        // value with a high byte of 0, 256 the first with 1, and 510 = 255 + 255 the highest.
        // Reading back 255 and 256 as different values shows that the two forms do not collide.
        values.species = {510, 0, 255, 256, 510, 0};
        values.starterLevel = 255;
        // The RSE gift item is a sum of two byte values, so it ends at 255 + 255 = 510; in FRLG
        // the item reaches 511.
        values.heldItem = f.rse() ? 510 : 511;
        values.rivalLevel = {0, 255, 100};
        values.rivalItem = {511, 0, 256};
        f.Write(values);
        ExpectValues(*f.Read(), values);
    }
}

// Values without a byte form are refused before the file is touched: not one byte, and
// not its read-only mark either.
struct Refusal {
    // One way to spoil otherwise good values. spoil is a plain function pointer, so its lambdas
    // cannot capture anything, and field is a piece of text that the error's detail must contain.
    const char* name;
    const char* family; // nullptr: both
    void (*spoil)(StarterValues&);
    const char* field;
};
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, ChangesNothingAndNamesTheField) {
    for (const Target& target : {Target{"Emerald", testing::EnglishEmerald(), true},
                                 Target{"FireRed", testing::EnglishFireRed(0)}}) {
        // Skips before the fixture is made, since a limit such as that of the gift item holds for
        // one family only.
        if (GetParam().family && target.build.family != GetParam().family)
            continue;
        SCOPED_TRACE(target.name);
        RomFixture f(target);
        // With the write permission gone, a write that cleared the read-only mark before checking
        // its values would show up in the mode compared at the end.
        fs::permissions(f.rom, fs::perms::owner_read | fs::perms::group_read);
        const auto before = testing::ReadWholeFile(f.rom);
        const fs::perms mode = ModeOf(f.rom);
        StarterValues values = RetailValues(f.build());
        values.rivalItem = {3, 4, 5}; // so that the rival records are looked for as well
        // Runs last, so that a spoilt rival item is not overwritten by the good ones set above.
        GetParam().spoil(values);
        try {
            f.Write(values);
            FAIL() << "a value without a byte form was written";
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), Kind::NoByteForm);
            EXPECT_EQ(e.path(), f.rom);
            EXPECT_NE(e.detail().find(GetParam().field), std::string::npos) << e.detail();
            // The field given as data and the text must agree: the detail has to begin with the
            // label of that very field, followed by a colon and a space.
            ASSERT_TRUE(e.field().has_value());
            EXPECT_TRUE(e.detail().starts_with(std::string(FieldLabel(*e.field())) + ": "))
                << e.detail();
        }
        EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
        EXPECT_EQ(ModeOf(f.rom), mode);
    }
}

// Most cases sit one step past a limit: species 511 after 510, level 256 after 255, item 512 after
// 511, and 511 for the RSE gift item that ends at 510. The value -1 stands for nothing selected.
INSTANTIATE_TEST_SUITE_P(
    Values, Refused,
    ::testing::Values(
        Refusal{"FirstBallNone", nullptr, [](StarterValues& v) { v.species[0] = -1; },
                "1st Pokéball"},
        Refusal{"RivalSecondNone", nullptr, [](StarterValues& v) { v.species[4] = -1; },
                "rival's 2nd Pokémon: no species selected"},
        Refusal{"RivalThirdSpecies511", nullptr, [](StarterValues& v) { v.species[5] = 511; },
                "rival's 3rd Pokémon"},
        Refusal{"StarterLevel256", nullptr, [](StarterValues& v) { v.starterLevel = 256; },
                "starter's level"},
        Refusal{"StarterLevelNegative", nullptr, [](StarterValues& v) { v.starterLevel = -1; },
                "starter's level"},
        Refusal{"RivalLevel256", nullptr, [](StarterValues& v) { v.rivalLevel[2] = 256; },
                "rival's 3rd Pokémon's level"},
        Refusal{"RivalItem512", nullptr, [](StarterValues& v) { v.rivalItem[1] = 512; },
                "rival's 2nd Pokémon's item"},
        Refusal{"RivalItemNone", nullptr, [](StarterValues& v) { v.rivalItem[0] = -1; },
                "rival's 1st Pokémon's item"},
        Refusal{"StarterItemNone", nullptr, [](StarterValues& v) { v.heldItem = -1; },
                "starter's item"},
        Refusal{"GiftItem511", "RSE", [](StarterValues& v) { v.heldItem = 511; }, "starter's item"},
        Refusal{"StarterItem512", "FRLG", [](StarterValues& v) { v.heldItem = 512; },
                "starter's item"},
        // The last value written is checked before the first byte is.
        Refusal{"OnlyTheLastFieldSpoilt", nullptr, [](StarterValues& v) { v.rivalItem[2] = 600; },
                "rival's 3rd Pokémon's item"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that cannot be what the bases say, for reading and writing alike.
class BadFile : public ::testing::TestWithParam<Target> {};

TEST_P(BadFile, EndingBeforeTheHighestPositionIsTooShortAndUntouched) {
    RomFixture f(GetParam());
    // The file is resized before its write permission is taken away, because truncating needs that
    // permission unless the test runs as root.
    fs::resize_file(f.rom, f.highest()); // one byte short
    fs::permissions(f.rom, fs::perms::owner_read);
    const auto before = testing::ReadWholeFile(f.rom);
    const fs::perms mode = ModeOf(f.rom);

    try {
        f.Read();
        FAIL() << "read a file that ends before its highest position";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::TooShort);
    }
    // Any rival item other than 0 makes the write look for the rival's records first. That search
    // must not run ahead of the size check and report a different error, so both paths have to
    // give TooShort.
    for (const int item : {0, 3}) { // without and with the rival record search
        StarterValues values = RetailValues(f.build());
        values.rivalItem[1] = item;
        try {
            f.Write(values);
            FAIL() << "wrote a file that ends before its highest position";
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), Kind::TooShort);
        }
    }
    EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
    EXPECT_EQ(ModeOf(f.rom), mode);
}

TEST_P(BadFile, EndingAtTheHighestPositionIsEnough) {
    RomFixture f(GetParam());
    // The last valid offset equals highest(), so this is the smallest file that may be accepted. A
    // check that is off by one refuses it here, or lets the shorter file through in the test
    // above.
    fs::resize_file(f.rom, f.highest() + 1);
    StarterValues values = RetailValues(f.build());
    values.species[2] = 400;
    f.Write(values);
    EXPECT_EQ(f.Read()->species[2], 400);
    EXPECT_EQ(fs::file_size(f.rom), f.highest() + 1);
}

TEST_P(BadFile, HeaderOnlyFileIsTooShort) {
    RomFixture f(GetParam());
    fs::resize_file(f.rom, 188);
    EXPECT_THROW(f.Read(), RomError);
    EXPECT_THROW(f.Write(RetailValues(f.build())), RomError);
    // An unchanged size shows that the refused write did not extend the file to reach its
    // positions.
    EXPECT_EQ(fs::file_size(f.rom), 188u);
}

TEST_P(BadFile, MissingFileIsNotFoundAndNotCreated) {
    RomFixture f(GetParam());
    fs::remove(f.rom);
    try {
        f.Read();
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::NotFound);
        EXPECT_EQ(e.path(), f.rom);
    }
    // Both write paths are tried, since the search for rival records could be the first to open
    // the file. Neither may create it.
    for (const int item : {0, 3}) {
        StarterValues values = RetailValues(f.build());
        values.rivalItem[0] = item;
        try {
            f.Write(values);
            FAIL();
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), Kind::NotFound);
        }
    }
    EXPECT_FALSE(fs::exists(f.rom));
}

TEST_P(BadFile, DirectoryIsRefused) {
    RomFixture f(GetParam());
    // The directory takes over the ROM's own path, so the refusal comes from what the path names
    // and not from its spelling.
    fs::remove(f.rom);
    fs::create_directory(f.rom);
    EXPECT_THROW(f.Read(), RomError);
    EXPECT_THROW(f.Write(RetailValues(f.build())), RomError);
    EXPECT_TRUE(fs::is_directory(f.rom));
}

// The mode changes only when bytes are written to the caller's own read-only file (as
// root the open is never refused, so the refusal comes from the seam; the clearing
// itself is the real one).
TEST_P(BadFile, ReadOnlyFileIsMadeWritableAndWritten) {
    RomFixture f(GetParam());
    fs::permissions(f.rom, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    StarterValues values = RetailValues(f.build());
    values.species[0] = 152;
    testing::FaultyFileOps ops;
    // Only the first open for writing is refused. The write then has to make the file writable and
    // open it again, and that second open must succeed for the 152 to arrive.
    ops.FailWritingAt(testing::FaultyFileOps::Step::Open, 0, false, std::errc::permission_denied);
    f.Write(values, &ops);
    EXPECT_EQ(f.Read()->species[0], 152);
    const fs::perms mode = ModeOf(f.rom);
    // The added permission is still there afterwards: the write does not put the read-only mode
    // back.
    EXPECT_NE(mode & fs::perms::owner_write, fs::perms::none);
#ifndef _WIN32
    // Only the owner's write permission is added (Windows has one read-only attribute).
    EXPECT_EQ(mode & (fs::perms::group_write | fs::perms::others_write), fs::perms::none);
#endif
}

// A file that opens for writing keeps its mode: a file writable through its group or
// other bits is written without a change of mode.
TEST_P(BadFile, WritableFileKeepsItsMode) {
#ifndef _WIN32
    // The file's owner is judged by the owner bits alone, so without root the open would be
    // refused despite the group's write bit, and the case could not arise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root writes a file whose owner bits refuse it";
#endif
    RomFixture f(GetParam());
    fs::permissions(f.rom, fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write);
    const fs::perms mode = ModeOf(f.rom);
    testing::FaultyFileOps ops;
    StarterValues values = RetailValues(f.build());
    values.species[1] = 25;
    f.Write(values, &ops);
    // Whether a file is read-only is decided by a refused open, not by its mode bits. Here the
    // owner's write bit is absent, yet the open succeeds, so MakeWritable must not be called.
    EXPECT_EQ(ops.calls(testing::FaultyFileOps::Step::MakeWritable), 0);
    EXPECT_EQ(ModeOf(f.rom), mode);
    EXPECT_EQ(f.Read()->species[1], 25);
}

// As root the permission bits do not stop an open, so the refusal comes from the seam.
TEST_P(BadFile, NoPermissionToOpenIsRefusedUnchanged) {
    RomFixture f(GetParam());
    const auto before = testing::ReadWholeFile(f.rom);
    testing::FaultyFileOps ops;
    ops.FailWritingAt(testing::FaultyFileOps::Step::Open, 0, true, std::errc::permission_denied);
    try {
        // For FireRed the retail values leave no byte to change, and NoPermission is expected all
        // the same, so the refusal must come from the open itself and not from a later write.
        f.Write(RetailValues(f.build()), &ops);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::NoPermission);
    }
    // Stronger than comparing contents: it also rules out a write that stored the same bytes again
    // or was undone afterwards.
    EXPECT_TRUE(ops.writes().empty());
    EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
}

TEST_P(BadFile, NoPermissionToClearReadOnlyIsRefusedUnchanged) {
    RomFixture f(GetParam());
    fs::permissions(f.rom, fs::perms::owner_read);
    const auto before = testing::ReadWholeFile(f.rom);
    testing::FaultyFileOps ops;
    ops.FailWritingAt(testing::FaultyFileOps::Step::Open, 0, false, std::errc::permission_denied);
    ops.FailAt(testing::FaultyFileOps::Step::MakeWritable, 0, true,
               std::errc::operation_not_permitted);
    StarterValues values = RetailValues(f.build());
    // Needed for FireRed above all, where the retail values would leave nothing to write and so no
    // reason to change the mode.
    values.species[0] = 152; // a byte to write
    try {
        f.Write(values, &ops);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::NoPermission);
    }
    EXPECT_TRUE(ops.writes().empty());
    EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
}

INSTANTIATE_TEST_SUITE_P(Builds, BadFile,
                         ::testing::Values(Target{"EnglishEmeraldFemale", testing::EnglishEmerald(),
                                                  false},
                                           Target{"EnglishFireRedV1", testing::EnglishFireRed(1)}),
                         kTargetName);

// Bases that would put a position before the file's start, or far beyond it up to the
// largest number, are refused through the handle before the file is touched: RomError
// like every other refusal.
TEST(Bases, OutsideTheFileAreRefusedUnchanged) {
    for (const Target& target : {Target{"Emerald", testing::EnglishEmerald(), true},
                                 Target{"FireRed", testing::EnglishFireRed(0)}}) {
        RomFixture f(target);
        const auto before = testing::ReadWholeFile(f.rom);
        std::vector<std::pair<bool, std::uint64_t>> bad{{true, 1}}; // B-2 or B-3 before 0
        // The largest bases test the arithmetic as well as the size check. An unsigned UINT64_MAX
        // + 5 would wrap round to 4, a position inside the file, so a check made only after the
        // addition could accept it.
        for (const std::uint64_t huge :
             {std::uint64_t{4294967296}, std::uint64_t{9223372036854775000u},
              std::uint64_t{9223372036854775807u}, UINT64_MAX})
            bad.insert(bad.end(), {{false, huge}, {true, huge}});
        for (const auto& [rival, base] : bad) {
            SCOPED_TRACE(std::string(target.name) + (rival ? " B " : " A ") + std::to_string(base));
            // A fresh copy with one base replaced; the other stays valid, so the refusal can only
            // be due to the base named in the trace.
            AcceptedRom rom = f.accepted();
            (rival ? rom.bases.rival : rom.bases.starter) = base;
            // Reading and planning each have to refuse the base on their own, since a caller may
            // plan without having read first.
            for (const auto& step : std::vector<std::function<void()>>{
                     [&] { testing::ReadValues(f.rom, rom); },
                     [&] { testing::PlanValues(f.rom, rom, RetailValues(f.build())); }}) {
                try {
                    step();
                    ADD_FAILURE() << "positions outside the file were used";
                } catch (const RomError& e) {
                    // Either kind is accepted, because a position can be refused as beyond the end
                    // of the file or as no usable offset at all.
                    EXPECT_TRUE(e.kind() == Kind::TooShort || e.kind() == Kind::BadOffset)
                        << KindName(e.kind());
                }
            }
        }
        EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
    }
}

} // namespace
} // namespace kestrel
