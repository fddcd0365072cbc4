// The all-or-nothing write: whichever step fails, the file ends as it was and the error
// says so (NotWritten before the first byte changed, WriteFailed after every changed
// byte was put back), or the error says it could not be put back (RestoreFailed), and
// then the next open puts it back. A save stopped dead at any call, as by a kill or a
// power cut, leaves a file that the next open finds as it was before or after the save.
#include "faulty_file_ops.h"
#include "file/journal.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::Build;
using testing::FaultyFileOps;
using Step = FaultyFileOps::Step;
using Kind = RomError::Kind;

struct Target {
    const char* name;
    Build build;
    std::int64_t b;
};
void PrintTo(const Target& t, std::ostream* out) {
    *out << t.name;
}

// Values that differ from the retail ones at nearly every byte, so that a missed restore
// shows in the file.
StarterValues NewValues() {
    StarterValues v;
    v.species = {152, 300, 158, 400, 155, 405};
    v.starterLevel = 42;
    v.heldItem = 301;
    v.rivalLevel = {11, 12, 13};
    v.rivalItem = {200, 349, 7};
    return v;
}

// Every file this save could leave behind lies in the ROM's folder or the state folder,
// both fresh for each test.
class SaveFixture {
  public:
    explicit SaveFixture(const Target& target) : target_(target) {
        testing::UseStateFolder(state.path());
        testing::MakeRetailRom(rom, build());
        testing::PutRivalRecords(rom, build());
        before = testing::ReadWholeFile(rom);
    }
    const Build& build() const { return target_.build; }

    void Write(FaultyFileOps& ops, const fs::path& path) const {
        testing::WriteValues(path, testing::AcceptedOf(build(), target_.b == build().bMale),
                             NewValues(), &ops);
    }
    // Runs the write and returns the kind it failed with.
    Kind FailingWrite(FaultyFileOps& ops) const {
        try {
            Write(ops, rom);
        } catch (const RomError& e) {
            EXPECT_EQ(e.path(), rom);
            fileState = e.fileState();
            cause = e.cause();
            return e.kind();
        }
        ADD_FAILURE() << "the write did not fail";
        return Kind::NotLoadedBuild;
    }
    // The file as a clean save leaves it.
    std::vector<std::uint8_t> After() const {
        const auto copy = dir / "clean.gba";
        fs::copy_file(rom, copy, fs::copy_options::overwrite_existing);
        testing::MakeRetailRom(copy, build());
        testing::PutRivalRecords(copy, build());
        FaultyFileOps ops;
        Write(ops, copy);
        auto after = testing::ReadWholeFile(copy);
        fs::remove(copy);
        return after;
    }
    // What another open of the file sees: it undoes a save that was cut short first.
    void OpenAgain() const { testing::HeaderOf(rom); }
    bool Unchanged() const { return testing::ReadWholeFile(rom) == before; }
    // Nothing but the ROM in its folder, nothing in the state folder.
    bool NoJournal() const {
        for (const auto& entry : fs::recursive_directory_iterator(state.path()))
            if (!entry.is_directory())
                return false;
        return std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()) == 1;
    }

    testing::TempDir dir, state;
    fs::path rom = dir / "rom.gba";
    std::vector<std::uint8_t> before;
    // What the last failing write's error said became of the file, and why it failed.
    mutable RomError::FileState fileState = RomError::FileState::Untouched;
    mutable Kind cause = Kind::NotFound;

  private:
    Target target_;
};

class WriteFailure : public ::testing::TestWithParam<Target> {
  protected:
    void SetUp() override {
        FaultyFileOps counter;
        fs::copy_file(f.rom, f.dir / "count.gba");
        f.Write(counter, f.dir / "count.gba");
        fs::remove(f.dir / "count.gba");
        writes = counter.calls(Step::WriteAt);
        runs = counter.writes();
        // One write per run of adjacent bytes that change (the values' and the three
        // trainer records' flags; the bytes that already hold their new value are not
        // written), in the file's order, no two runs touching.
        std::size_t bytes = 0, longest = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            bytes += runs[i].length;
            longest = std::max(longest, runs[i].length);
            if (i > 0) {
                ASSERT_LT(runs[i - 1].offset + runs[i - 1].length, runs[i].offset);
            }
        }
        ASSERT_EQ(bytes, GetParam().build.family == "RSE" ? 23u : 27u);
        ASSERT_EQ(static_cast<std::size_t>(writes), runs.size());
        ASSERT_GT(longest, 1u);
    }
    SaveFixture f{GetParam()};
    int writes = 0;
    std::vector<FaultyFileOps::Access> runs;
};

// A full disk at write k: every byte written before it goes back, the failed run never
// changed; when it is the first run, nothing changed at all.
TEST_P(WriteFailure, AnyOneFailedByteLeavesTheFileAsItWas) {
    for (int k = 0; k < writes; ++k) {
        SCOPED_TRACE("write " + std::to_string(k) + " fails");
        FaultyFileOps ops;
        ops.FailAt(Step::WriteAt, k, false, std::errc::no_space_on_device);
        EXPECT_EQ(f.FailingWrite(ops), k == 0 ? Kind::NotWritten : Kind::WriteFailed);
        EXPECT_EQ(f.fileState,
                  k == 0 ? RomError::FileState::Untouched : RomError::FileState::PutBack);
        EXPECT_EQ(f.cause, Kind::WriteFailed);
        EXPECT_TRUE(f.Unchanged());
        EXPECT_TRUE(f.NoJournal());
    }
}

// A write stopped part-way through its run. Failed with its first bytes on the disk (a
// short write), every byte goes back. Killed there, with any mix of its bytes on the
// disk, the next open puts them back.
TEST_P(WriteFailure, AWriteStoppedPartWayThroughItsRunIsUndone) {
    struct Mix {
        const char* name;
        bool (*lands)(std::size_t i, std::size_t n);
        bool prefix; // what a short write leaves
    };
    const Mix mixes[] = {
        {"its first byte", [](std::size_t i, std::size_t) { return i == 0; }, true},
        {"all but its last byte", [](std::size_t i, std::size_t n) { return i + 1 < n; }, true},
        {"its last byte", [](std::size_t i, std::size_t n) { return i + 1 == n; }, false},
        {"every other byte", [](std::size_t i, std::size_t) { return i % 2 == 1; }, false},
    };
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (runs[k].length < 2)
            continue;
        for (const Mix& mix : mixes) {
            for (const bool killed : {false, true}) {
                if (!killed && !mix.prefix)
                    continue;
                SCOPED_TRACE("write " + std::to_string(k) + " of " +
                             std::to_string(runs[k].length) + " bytes puts " + mix.name +
                             (killed ? ", then the save dies" : ", then fails"));
                FaultyFileOps ops;
                const std::size_t n = runs[k].length;
                std::function<void()> then;
                if (killed)
                    then = [&ops] { ops.Die(); };
                ops.TearWriteAt(
                    static_cast<int>(k), [&](std::size_t i) { return mix.lands(i, n); }, then);
                if (killed) {
                    EXPECT_THROW(f.Write(ops, f.rom), testing::Crash);
                    EXPECT_FALSE(f.Unchanged());
                    EXPECT_FALSE(f.NoJournal());
                    f.OpenAgain();
                } else {
                    EXPECT_EQ(f.FailingWrite(ops), Kind::WriteFailed);
                    EXPECT_EQ(f.fileState, RomError::FileState::PutBack);
                }
                EXPECT_TRUE(f.Unchanged());
                EXPECT_TRUE(f.NoJournal());
            }
        }
    }
}

// Writes from k on fail, the restore's too: the error says the file could not be put
// back, the journal stays, and the next open puts it back.
TEST_P(WriteFailure, WhenTheRestoreFailsTooTheNextOpenPutsItBack) {
    for (int k = 0; k < writes; ++k) {
        SCOPED_TRACE("writes from " + std::to_string(k) + " on fail");
        FaultyFileOps ops;
        ops.FailAt(Step::WriteAt, k, true);
        EXPECT_EQ(f.FailingWrite(ops), k == 0 ? Kind::NotWritten : Kind::RestoreFailed);
        EXPECT_EQ(f.fileState,
                  k == 0 ? RomError::FileState::Untouched : RomError::FileState::JournalKept);
        EXPECT_EQ(k == 0, f.Unchanged());
        EXPECT_EQ(k == 0, f.NoJournal());
        f.OpenAgain();
        EXPECT_TRUE(f.Unchanged());
        EXPECT_TRUE(f.NoJournal());
    }
}

// The save stopped dead at each of its calls in turn, journal calls included: the next
// open finds the file byte for byte as before or as after, never between, and no
// journal once it has looked.
TEST_P(WriteFailure, CutShortAtAnyCallIsBeforeOrAfterAtTheNextOpen) {
    const auto after = f.After();
    FaultyFileOps counter;
    fs::copy_file(f.rom, f.dir / "count.gba");
    f.Write(counter, f.dir / "count.gba");
    fs::remove(f.dir / "count.gba");
    const int calls = counter.allCalls();
    int sawBefore = 0, sawAfter = 0;
    for (int k = 0; k < calls; ++k) {
        SCOPED_TRACE("stopped at call " + std::to_string(k) + " of " + std::to_string(calls));
        FaultyFileOps ops;
        ops.CrashAt(k);
        try {
            f.Write(ops, f.rom);
        } catch (const testing::Crash&) {
        } catch (const RomError&) {
            // A close cut short ends the save with an error after the fact.
        }
        EXPECT_TRUE(ops.crashed());
        f.OpenAgain();
        const auto now = testing::ReadWholeFile(f.rom);
        EXPECT_TRUE(now == f.before || now == after);
        EXPECT_TRUE(f.NoJournal());
        (now == after ? sawAfter : sawBefore)++;
        testing::MakeRetailRom(f.rom, f.build());
        testing::PutRivalRecords(f.rom, f.build());
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
}

struct StepFailure {
    const char* name;
    Step step;
    int nth;
    bool andLater;
    enum Count { Rom, Writing, Journal } count;
    Kind kind;
    bool unchanged; // as read right after the failed save, before any other open
    std::errc error = std::errc::io_error;
};
void PrintTo(const StepFailure& s, std::ostream* out) {
    *out << s.name;
}

class StepFixture : public ::testing::TestWithParam<std::tuple<Target, StepFailure>> {};

TEST_P(StepFixture, EndsUnchangedOrSaysItCouldNot) {
    const auto& [target, failure] = GetParam();
    SaveFixture f(target);
    FaultyFileOps ops;
    switch (failure.count) {
    case StepFailure::Rom:
        ops.FailAt(failure.step, failure.nth, failure.andLater, failure.error);
        break;
    case StepFailure::Writing:
        ops.FailWritingAt(failure.step, failure.nth, failure.andLater, failure.error);
        break;
    case StepFailure::Journal:
        ops.FailJournalAt(failure.step, failure.nth, failure.andLater, failure.error);
        break;
    }
    EXPECT_EQ(f.FailingWrite(ops), failure.kind);
    EXPECT_EQ(f.Unchanged(), failure.unchanged);
    f.OpenAgain();
    EXPECT_TRUE(f.Unchanged());
    EXPECT_TRUE(f.NoJournal());
}

const auto kTargets =
    ::testing::Values(Target{"EnglishEmeraldMale", testing::EnglishEmerald(), 3201841},
                      Target{"EnglishRubyV0Female", testing::EnglishRuby(0), 2028381},
                      Target{"EnglishFireRedV0", testing::EnglishFireRed(0), 2340852},
                      Target{"GermanLeafGreen", testing::GermanLeafGreen(), 2340512});

INSTANTIATE_TEST_SUITE_P(Builds, WriteFailure, kTargets,
                         [](const auto& info) { return std::string(info.param.name); });

using S = StepFailure;
INSTANTIATE_TEST_SUITE_P(
    Steps, StepFixture,
    ::testing::Combine(
        kTargets,
        ::testing::Values(
            // Before the first byte: nothing changed, and the error says so.
            S{"Open", Step::Open, 0, false, S::Writing, Kind::NotWritten, true},
            S{"OpenRefusedOnAnotherUsersFile", Step::Open, 0, true, S::Writing, Kind::NoPermission,
              true, std::errc::permission_denied},
            S{"Size", Step::Size, 0, false, S::Writing, Kind::ReadFailed, true},
            S{"Lock", Step::TryLock, 0, false, S::Rom, Kind::NotWritten, true},
            S{"ReadOldBytes", Step::ReadAt, 0, false, S::Writing, Kind::ReadFailed, true},
            S{"Status", Step::Status, 0, false, S::Rom, Kind::ReadFailed, true},
            S{"JournalNowhere", Step::Create, 0, true, S::Journal, Kind::NotWritten, true,
              std::errc::no_space_on_device},
            S{"JournalWrite", Step::WriteAt, 0, true, S::Journal, Kind::NotWritten, true,
              std::errc::no_space_on_device},
            S{"JournalSync", Step::Sync, 0, true, S::Journal, Kind::NotWritten, true},
            S{"JournalFolderSync", Step::SyncFolder, 0, true, S::Journal, Kind::NotWritten, true},
            // After every byte: the old bytes go back through the same handle.
            S{"Sync", Step::Sync, 0, false, S::Rom, Kind::WriteFailed, true},
            // The restore's sync fails too: the old bytes are back but may not be on the
            // disk, so the journal stays for the next open.
            S{"SyncAndRestoreSync", Step::Sync, 0, true, S::Rom, Kind::RestoreFailed, true})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A close that fails after the sync and the journal's removal changes nothing: the
// bytes are on the disk, and the save stands.
TEST(CloseAfterSync, IsNotAFailedSave) {
    SaveFixture f(Target{"EnglishEmeraldMale", testing::EnglishEmerald(), 3201841});
    const auto after = f.After();
    FaultyFileOps ops;
    ops.FailWritingAt(Step::Close, 0, true);
    f.Write(ops, f.rom);
    EXPECT_EQ(testing::ReadWholeFile(f.rom), after);
    EXPECT_TRUE(f.NoJournal());
}

// A folder of journals that cannot hold one (another user's, or others may write it):
// the save is refused before the first byte changes, and nothing lands in it.
TEST(JournalFolder, ThatIsNotOwnRefusesTheSave) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX permission bits and links";
#endif
    SaveFixture f(Target{"EnglishFireRedV0", testing::EnglishFireRed(0), 2340852});
    const auto before = testing::ReadWholeFile(f.rom);
    const fs::path folder = f.state.path() / "kestrel";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
    FaultyFileOps ops;
    EXPECT_EQ(f.FailingWrite(ops), Kind::NotWritten);
    EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
    EXPECT_TRUE(fs::is_empty(folder));
    fs::permissions(folder, fs::perms::others_write, fs::perm_options::remove);
    fs::create_symlink(folder, f.state.path() / "link");
    fs::rename(f.state.path() / "link", folder.string() + ".link");
    fs::rename(folder, f.state.path() / "real");
    fs::rename(folder.string() + ".link", folder); // the folder's name is a link now
    EXPECT_EQ(f.FailingWrite(ops), Kind::NotWritten);
    EXPECT_EQ(testing::ReadWholeFile(f.rom), before);
    EXPECT_TRUE(fs::is_empty(f.state.path() / "real"));
}

} // namespace
} // namespace kestrel
