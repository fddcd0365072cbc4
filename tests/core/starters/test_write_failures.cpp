// The all-or-nothing write: whichever step fails, the file ends as it was and the error
// says so (WriteFailed), or the error says it could not be put back (RestoreFailed).
#include "faulty_file_ops.h"
#include "kestrel_core.h"
#include "starters/write_engine.h"
#include "synthetic_rom.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

using testing::Build;
using testing::FaultyFileOps;
using Step = FaultyFileOps::Step;
using Kind = RomError::Kind;

// One build together with the B offset to write at. Where a build has separate male and female
// offsets, b settles which one is used.
struct Target {
    const char* name;
    Build build;
    std::int64_t b;
};
void PrintTo(const Target& t, std::ostream* out) { *out << t.name; }

// Values that differ from the retail ones at nearly every byte, so that a missed restore
// shows in the file.
StarterValues NewValues() {
    // Species above 255 need a high byte of 1: 300 is stored as 45, 1 and 400 as 145, 1. Mixing
    // them with low ones changes high bytes as well as low bytes.
    StarterValues v;
    v.species = {152, 300, 158, 400, 155, 405};
    v.starterLevel = 42;
    v.heldItem = 301;
    v.rivalLevel = {11, 12, 13};
    v.rivalItem = {200, 349, 7};
    return v;
}

class WriteFailure : public ::testing::TestWithParam<Target> {
protected:
    // Runs before each test, so every one starts from a fresh ROM, its snapshot in before and the
    // number of writes to loop over.
    void SetUp() override {
        testing::MakeRetailRom(rom, build());
        before = testing::ReadWholeFile(rom);
        // One clean run on a copy tells how many single-byte writes a save makes.
        const auto copy = dir / "copy.gba";
        // The counting run must not touch rom, or before would no longer describe the file that
        // the tests compare.
        std::filesystem::copy_file(rom, copy);
        FaultyFileOps counter;
        Write(counter, copy);
        writes = counter.calls(Step::WriteAt);
        // For RSE, 25 is 12 species bytes, the starter level, 3 for the held item and 9 for rival
        // levels and items. FRLG needs 2 for the held item and stores the rival's species twice:
        // 12 + 1 + 2 + 9 + 6 = 30. Pinning the count also keeps the loops over writes from passing
        // without a single round.
        ASSERT_EQ(writes, build().family == "RSE" ? 25 : 30);
    }
    const Build& build() const { return GetParam().build; }

    // The engine takes its offsets as decimal text. C is used by the RSE family alone, so other
    // families pass an empty string for it.
    void Write(FaultyFileOps& ops, const std::filesystem::path& path) const {
        detail::WriteStartersWith(ops, path, build().family, std::to_string(build().a),
                                  std::to_string(GetParam().b),
                                  build().family == "RSE" ? std::to_string(build().c) : "",
                                  NewValues());
    }
    // Runs the write and returns the kind it failed with.
    Kind FailingWrite(FaultyFileOps& ops) const {
        try {
            Write(ops, rom);
        } catch (const RomError& e) {
            EXPECT_EQ(e.path(), rom);
            return e.kind();
        }
        // ADD_FAILURE is used because FAIL() cannot return from a function with a result. The kind
        // returned next is one that no caller expects, so the caller's comparison fails too.
        ADD_FAILURE() << "the write did not fail";
        return Kind::NotLoadedBuild;
    }
    bool Unchanged() const { return testing::ReadWholeFile(rom) == before; }

    testing::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path rom = dir / "rom.gba";
    std::vector<std::uint8_t> before;
    int writes = 0;
};

TEST_P(WriteFailure, AnyOneFailedByteLeavesTheFileAsItWas) {
    for (int k = 0; k < writes; ++k) {
        SCOPED_TRACE("write " + std::to_string(k) + " fails");
        // A new object for each round starts its call count at zero again, so k means the same
        // write every time. The ROM needs no rebuild, as the round before must have left it
        // unchanged.
        FaultyFileOps ops;
        ops.FailAt(Step::WriteAt, k);
        EXPECT_EQ(FailingWrite(ops), Kind::WriteFailed);
        EXPECT_TRUE(Unchanged());
    }
}

TEST_P(WriteFailure, WhenTheRestoreFailsTooTheErrorSaysSo) {
    for (int k = 0; k < writes; ++k) {
        SCOPED_TRACE("writes from " + std::to_string(k) + " on fail");
        FaultyFileOps ops;
        // With true, write k and all later ones fail, which includes those that put the old bytes
        // back. Even k = 0, where no byte was changed yet, is expected to end as RestoreFailed.
        ops.FailAt(Step::WriteAt, k, true);
        EXPECT_EQ(FailingWrite(ops), Kind::RestoreFailed);
        testing::MakeRetailRom(rom, build()); // the first k bytes stayed written
    }
}

TEST_P(WriteFailure, FailedRestoreOpenIsRestoreFailed) {
    FaultyFileOps ops;
    // Breaks off halfway, after 12 of 25 or 15 of 30 writes, so there are changed bytes to put
    // back.
    ops.FailAt(Step::WriteAt, writes / 2);
    // Opens for writing are counted from 0: number 0 is the save's own and number 1 the restore's.
    // The permission error must not surface as its own kind, because the file is left half
    // written.
    ops.FailWritingAt(Step::Open, 1, true, std::errc::permission_denied);
    EXPECT_EQ(FailingWrite(ops), Kind::RestoreFailed);
}

struct StepFailure {
    const char* name;
    Step step;
    int nth;
    bool andLater;
    bool writingOnly; // count only the calls on the file opened for writing
    Kind kind;
    // False means that the content is not checked, not that it must differ.
    bool unchanged;
};
void PrintTo(const StepFailure& s, std::ostream* out) { *out << s.name; }

class StepFixture : public ::testing::TestWithParam<std::tuple<Target, StepFailure>> {};

TEST_P(StepFixture, EndsUnchangedOrSaysItCouldNot) {
    const auto& [target, failure] = GetParam();
    testing::TempDir dir;
    const auto rom = dir / "rom.gba";
    testing::MakeRetailRom(rom, target.build);
    const auto before = testing::ReadWholeFile(rom);
    FaultyFileOps ops;
    // The choice decides what nth counts: Open number 0 is the first look at the file when all
    // calls count, but the save's own open when only the writing handle does.
    if (failure.writingOnly)
        ops.FailWritingAt(failure.step, failure.nth, failure.andLater);
    else
        ops.FailAt(failure.step, failure.nth, failure.andLater);
    try {
        detail::WriteStartersWith(
            ops, rom, target.build.family, std::to_string(target.build.a), std::to_string(target.b),
            target.build.family == "RSE" ? std::to_string(target.build.c) : "", NewValues());
        FAIL() << "the write did not fail";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), failure.kind) << e.what();
        EXPECT_EQ(e.path(), rom);
    }
    if (failure.unchanged) {
        EXPECT_EQ(testing::ReadWholeFile(rom), before);
    }
}

// Shared by both suites. Two targets are RSE and two FRLG, so each failure meets both field maps,
// with and without C.
const auto kTargets =
    ::testing::Values(Target{"EnglishEmeraldMale", testing::EnglishEmerald(), 3201841},
                      Target{"EnglishRubyV0Female", testing::EnglishRuby(0), 2028381},
                      Target{"EnglishFireRedV0", testing::EnglishFireRed(0), 2340852},
                      Target{"GermanLeafGreen", testing::GermanLeafGreen(), 2340512});

INSTANTIATE_TEST_SUITE_P(Builds, WriteFailure, kTargets,
                         [](const auto& info) { return std::string(info.param.name); });

// Combine pairs every target with every step, 4 times 9 cases. Sync and Close come twice: failing
// once, the restore succeeds and the error is WriteFailed; failing from then on, the restore's own
// call fails too and the result is RestoreFailed.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepFixture,
    ::testing::Combine(
        kTargets,
        ::testing::Values(
            // Before the first byte: nothing to put back, the system's error as it is.
            StepFailure{"LookBeforeWriting", Step::Open, 0, false, false, Kind::ReadFailed, true},
            StepFailure{"ClearReadOnly", Step::MakeWritable, 0, false, false, Kind::WriteFailed,
                        true},
            StepFailure{"Open", Step::Open, 0, false, true, Kind::WriteFailed, true},
            StepFailure{"Size", Step::Size, 0, false, true, Kind::ReadFailed, true},
            StepFailure{"ReadOldBytes", Step::ReadAt, 0, false, true, Kind::ReadFailed, true},
            // After every byte: the old bytes go back through a fresh handle.
            StepFailure{"Sync", Step::Sync, 0, false, true, Kind::WriteFailed, true},
            StepFailure{"Close", Step::Close, 0, false, true, Kind::WriteFailed, true},
            StepFailure{"SyncAndRestoreSync", Step::Sync, 0, true, true, Kind::RestoreFailed,
                        false},
            StepFailure{"CloseAndRestoreClose", Step::Close, 0, true, true, Kind::RestoreFailed,
                        false})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
} // namespace kestrel
