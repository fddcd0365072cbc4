// What a save promises against other programs and odd files: one handle from the
// identification to the sync (a file replaced under the same name is never written),
// a lock that serialises two writers, a file that is never extended, only regular files
// opened (a pipe never hangs an open), the in-place write that keeps the file's inode,
// mode and holes, and the guards of the typed interface (the RSE gift code, the FRLG
// rival's party copies, a file changed since it was loaded).
#include "faulty_file_ops.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::Build;
using testing::FaultyFileOps;
using Kind = RomError::Kind;
using Mode = RomAccess::Mode;

class Safety : public ::testing::Test {
  protected:
    void SetUp() override { testing::UseStateFolder(state.path()); }

    // A retail image with its trainer records, and the ROM its identification accepts.
    AcceptedRom Make(const fs::path& path, const Build& build, bool male = true) {
        testing::MakeRetailRom(path, build);
        testing::PutRivalRecords(path, build);
        return testing::AcceptedOf(path, male);
    }
    static StarterRead Load(const fs::path& path, const AcceptedRom& rom) {
        RomAccess access(path, Mode::Read);
        return access.Read(rom);
    }
    static void Save(const fs::path& path, const AcceptedRom& rom, const StarterValues& values,
                     const StarterRead* loaded = nullptr) {
        RomAccess access(path, Mode::Write);
        access.Write(rom, values, loaded);
        access.Close();
    }
    static Kind KindOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const RomError& e) {
            return e.kind();
        }
        ADD_FAILURE() << "no RomError";
        return Kind::NotFound;
    }

    testing::TempDir dir, state;
    fs::path rom = dir / "rom.gba";
};

// ---- One handle ------------------------------------------------------------------------

// Another program replaces the path (a copy, then a rename over it) after the save has
// identified the file: the file the save opened gets the whole write, the new one none.
TEST_F(Safety, AFileRenamedOverThePathIsNeverWritten) {
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "renamed after the open" : "renamed before the first byte");
        const AcceptedRom emerald = Make(rom, testing::EnglishEmerald());
        const fs::path kept = dir / "kept.gba"; // a second name for the file being saved
        fs::remove(kept);
        fs::create_hard_link(rom, kept);
        const fs::path other = dir / "other.gba";
        testing::MakeRetailRom(other, testing::EnglishFireRed(0));
        const auto otherBefore = testing::ReadWholeFile(other);

        StarterValues values = Load(rom, emerald).values;
        values.species = {1, 2, 3, 4, 5, 6};
        if (typed) {
            RomAccess access(rom, Mode::Write);
            const AcceptedRom now = *AcceptRom(access.Header(), true);
            fs::rename(other, rom);
            access.Write(now, values);
        } else {
            FaultyFileOps ops; // the rename comes right before the first byte is written
            ops.Before(FaultyFileOps::Step::WriteAt, 0, [&] { fs::rename(other, rom); });
            testing::WriteValues(rom, emerald, values, &ops);
        }
        EXPECT_EQ(testing::ReadWholeFile(rom), otherBefore);
        EXPECT_EQ(Load(kept, emerald).values, values);
        EXPECT_FALSE(fs::exists(testing::JournalOf(rom)));
        fs::remove(rom);
        fs::rename(kept, rom);
    }
}

// A file cut short by another program during the save: refused before the first byte,
// or stopped after the byte that found it cut, with every byte still inside the file put
// back; never extended, never reported done, no journal left.
TEST_F(Safety, AFileCutShortDuringTheSaveIsNotExtended) {
    struct Case {
        const char* name;
        FaultyFileOps::Step step; // the cut comes right before this call
        int nth;
        Kind kind;
    };
    const Case cases[] = {
        // Size 0 is the open's, Size 1 the save's look right before writing.
        {"before the first byte", FaultyFileOps::Step::Size, 1, Kind::TooShort},
        // Status 0 is the save's look before the journal, Status k the look after byte k.
        {"after the first byte", FaultyFileOps::Step::Status, 1, Kind::WriteFailed},
        {"after the fourth byte", FaultyFileOps::Step::Status, 4, Kind::WriteFailed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const AcceptedRom fireRed = Make(rom, testing::EnglishFireRed(0));
        const auto before = testing::ReadWholeFile(rom);
        const std::uint64_t cut = static_cast<std::uint64_t>(testing::EnglishFireRed(0).a + 4);
        FaultyFileOps ops;
        ops.Before(test.step, test.nth, [&] { fs::resize_file(rom, cut); });
        StarterValues values = Load(rom, fireRed).values;
        values.species = {151, 152, 153, 154, 155, 156};
        values.rivalLevel = {40, 41, 42};
        try {
            RomAccess access(ops, rom, Mode::Write);
            access.Write(fireRed, values);
            ADD_FAILURE() << "the save reported success";
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), test.kind) << e.what();
        }
        EXPECT_EQ(fs::file_size(rom), cut);
        const auto now = testing::ReadWholeFile(rom);
        EXPECT_TRUE(std::equal(now.begin(), now.end(), before.begin()));
        EXPECT_FALSE(fs::exists(testing::JournalOf(rom)));
    }
}

// Nothing to write, or a save refused before its first byte: a read-only file keeps its
// mode. A save that writes clears the mark (the owner's write permission only).
TEST_F(Safety, TheModeChangesOnlyWhenBytesAreWritten) {
    const AcceptedRom emerald = Make(rom, testing::EnglishEmerald());
    const StarterRead retail = Load(rom, emerald);
    struct Case {
        const char* name;
        std::function<void(RomAccess&)> save;
        bool writes;
    };
    StarterValues changed = retail.values;
    changed.species[0] = 152;
    StarterValues refused = retail.values;
    refused.species[0] = 9999;
    const Case cases[] = {
        {"nothing to change", [&](RomAccess& a) { a.Write(emerald, retail.values); }, false},
        {"a value refused", [&](RomAccess& a) { a.Write(emerald, refused); }, false},
        {"another build", [&](RomAccess& a) { a.Write(*AcceptRom(RomHeader{"POKEMON RUBY", "AXVE", "0"}, true), changed); }, false},
        {"changed since loaded",
         [&](RomAccess& a) {
             StarterRead other = retail;
             other.values.species[1] = 1;
             a.Write(emerald, changed, &other);
         },
         false},
        {"a byte to write", [&](RomAccess& a) { a.Write(emerald, changed); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ::chmod(rom.c_str(), 0644); // the last case's file, made again
        Make(rom, testing::EnglishEmerald());
        Save(rom, emerald, retail.values); // as a save leaves it: saving it again changes nothing
        ASSERT_EQ(::chmod(rom.c_str(), 0444), 0);
        FaultyFileOps ops; // the open for writing is refused, as for a normal user
        ops.FailWritingAt(FaultyFileOps::Step::Open, 0, false, std::errc::permission_denied);
        try {
            RomAccess access(ops, rom, Mode::Write);
            test.save(access);
            access.Close();
        } catch (const RomError&) {
        }
        struct stat info {};
        ASSERT_EQ(::stat(rom.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, test.writes ? 0644u : 0444u);
        EXPECT_EQ(ops.calls(FaultyFileOps::Step::MakeWritable), test.writes ? 1 : 0);
    }
    // A save refused for a kept journal or a busy file changes nothing either.
    ::chmod(rom.c_str(), 0644);
    Make(rom, testing::EnglishEmerald());
    ASSERT_EQ(::chmod(rom.c_str(), 0444), 0);
    fs::create_directories(testing::JournalOf(rom).parent_path());
    { std::ofstream(testing::JournalOf(rom)) << "not a journal"; }
    FaultyFileOps ops;
    ops.FailWritingAt(FaultyFileOps::Step::Open, 0, false, std::errc::permission_denied);
    EXPECT_EQ(KindOf([&] { RomAccess access(ops, rom, Mode::Write); }), Kind::JournalKept);
    fs::remove(testing::JournalOf(rom));
    {
        RomAccess holder(rom, Mode::Read); // a shared lock: a save waits, then gives up
        FaultyFileOps again;
        again.FailWritingAt(FaultyFileOps::Step::Open, 0, false, std::errc::permission_denied);
        EXPECT_EQ(KindOf([&] {
                      RomAccess access(again, rom, Mode::Write);
                      access.Write(emerald, changed);
                  }),
                  Kind::Busy);
    }
    struct stat info {};
    ASSERT_EQ(::stat(rom.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

// ---- The lock --------------------------------------------------------------------------

TEST_F(Safety, WhileASaveHoldsTheFileOthersWaitAndGiveUp) {
    const AcceptedRom emerald = Make(rom, testing::EnglishEmerald());
    const auto before = testing::ReadWholeFile(rom);
    RomAccess holder(rom, Mode::Write);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(KindOf([&] { Save(rom, emerald, Load(rom, emerald).values); }), Kind::Busy);
    EXPECT_GE(std::chrono::steady_clock::now() - start, detail::kLockWait);
    EXPECT_EQ(KindOf([&] { testing::HeaderOf(rom); }), Kind::Busy);
    holder.Close();
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
    EXPECT_NO_THROW(testing::HeaderOf(rom));
}

// Two writers, each reading the values, changing its own field and writing them back
// under the lock: neither ever loses the other's change.
TEST_F(Safety, TwoWritersLoseNothing) {
    const AcceptedRom emerald = Make(rom, testing::EnglishEmerald());
    constexpr int kRounds = 25;
    std::array<int, 2> done{};
    const auto writer = [&](std::size_t field) {
        for (int i = 0; i < kRounds; ++i) {
            try {
                RomAccess access(rom, Mode::Write);
                StarterValues values = access.Read(emerald).values;
                values.rivalLevel[field] += 1;
                access.Write(emerald, values);
                access.Close();
                ++done[field];
            } catch (const RomError& e) {
                EXPECT_EQ(e.kind(), Kind::Busy) << e.what(); // refused, never mixed
            }
        }
    };
    std::thread first(writer, 0), second(writer, 1);
    first.join();
    second.join();
    const StarterValues values = Load(rom, emerald).values;
    EXPECT_EQ(values.rivalLevel[0], 5 + done[0]);
    EXPECT_EQ(values.rivalLevel[1], 5 + done[1]);
    EXPECT_GT(done[0] + done[1], 0);
}

// ---- Regular files only ----------------------------------------------------------------

struct OddFile {
    const char* name;
    void (*make)(const fs::path&);
    bool fixed; // a path of the system, not made in the folder
    const char* path;
};
void PrintTo(const OddFile& f, std::ostream* out) {
    *out << f.name;
}

class OddFiles : public Safety, public ::testing::WithParamInterface<OddFile> {};

TEST_P(OddFiles, AreRefusedAtOnce) {
    const fs::path path = GetParam().fixed ? fs::path(GetParam().path) : dir / "rom.gba";
    if (!GetParam().fixed)
        GetParam().make(path);
    const AcceptedRom emerald = *AcceptRom(RomHeader{"POKEMON EMER", "BPEE", "0"}, true);
    const std::vector<std::function<void()>> operations{
        [&] { testing::HeaderOf(path); },
        [&] { testing::ReadValues(path, emerald); },
        [&] { RomAccess access(path, Mode::Read); },
        [&] { RomAccess access(path, Mode::Write); },
        [&] { testing::WriteValues(path, emerald, StarterValues{}); },
        [&] { CheckRetail(path, KnownRetailImages()); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        SCOPED_TRACE("operation " + std::to_string(i));
        auto result = std::async(std::launch::async, [&] { return KindOf(operations[i]); });
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the open hangs";
            std::_Exit(1); // the thread cannot be stopped
        }
        EXPECT_EQ(result.get(), Kind::NotRegularFile);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddFiles,
    ::testing::Values(
        OddFile{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false,
                nullptr},
        OddFile{"Directory", [](const fs::path& p) { fs::create_directory(p); }, false, nullptr},
        OddFile{"DevZero", nullptr, true, "/dev/zero"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- In place, nothing else created ----------------------------------------------------

TEST_F(Safety, TheSaveKeepsTheFileAndLeavesNoOtherFile) {
    const AcceptedRom emerald = Make(rom, testing::EnglishEmerald());
    fs::create_hard_link(rom, dir / "link.gba");
    ASSERT_EQ(::chmod(rom.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat(rom.c_str(), &before), 0);
    StarterValues values = Load(rom, emerald).values;
    values.species[2] = 250;
    Save(rom, emerald, values);
    struct stat after {};
    ASSERT_EQ(::stat(rom.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_LE(after.st_blocks, before.st_blocks + 8); // the holes stay holes
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<fs::path>{"link.gba", "rom.gba"}));
    for (const auto& entry : fs::recursive_directory_iterator(state.path()))
        EXPECT_TRUE(entry.is_directory()) << entry.path(); // at most the folder of journals
}

// ---- Guards of the typed interface -----------------------------------------------------

// Code at C that is not the three instructions whose operands are the starter's level
// and item: those two are unavailable and never written; the rest is saved.
TEST_F(Safety, ChangedGiftCodeIsNeitherReadNorWritten) {
    const Build emeraldBuild = testing::EnglishEmerald();
    const auto c = static_cast<std::uint64_t>(emeraldBuild.c);
    for (const std::uint64_t changed : {c + 1, c + 3, c + 5}) {
        SCOPED_TRACE("C+" + std::to_string(changed - c));
        const AcceptedRom emerald = Make(rom, emeraldBuild);
        testing::PokeByte(rom, changed, 0x48);
        const auto before = testing::ReadWholeFile(rom);
        const StarterRead read = Load(rom, emerald);
        EXPECT_FALSE(read.giftCodeKnown);
        StarterValues values = read.values;
        values.starterLevel = 77;
        values.heldItem = 300;
        values.species[0] = 152;
        Save(rom, emerald, values);
        const auto after = testing::ReadWholeFile(rom);
        EXPECT_TRUE(std::equal(after.begin() + static_cast<std::ptrdiff_t>(c),
                               after.begin() + static_cast<std::ptrdiff_t>(c + 6),
                               before.begin() + static_cast<std::ptrdiff_t>(c)));
        EXPECT_EQ(Load(rom, emerald).values.species[0], 152);
        EXPECT_EQ(testing::DifferingOffsets(before, after).size(), 2u); // species[0] only
    }
    // The retail code and the code a save leaves (50 at C+5) are both known.
    for (const std::uint8_t add : {std::uint8_t{0x23}, std::uint8_t{50}}) {
        const AcceptedRom emerald = Make(rom, emeraldBuild);
        testing::PokeByte(rom, c + 5, add);
        EXPECT_TRUE(Load(rom, emerald).giftCodeKnown);
    }
}

// The FRLG rival's species is shown from A; where its party at B holds another, the
// read says which, and a save writes the shown one to both as always.
TEST_F(Safety, DifferingRivalPartyCopiesAreShownAndBothWritten) {
    const Build fireRedBuild = testing::EnglishFireRed(0);
    const AcceptedRom fireRed = Make(rom, fireRedBuild);
    const auto b = static_cast<std::uint64_t>(fireRedBuild.bMale);
    testing::PokeByte(rom, b + 8, 25); // the second frame's party: Pikachu, A+466 says 1
    const StarterRead read = Load(rom, fireRed);
    EXPECT_EQ(read.rivalPartySpecies,
              (std::array<std::optional<int>, 3>{std::nullopt, 25, std::nullopt}));
    EXPECT_EQ(read.values.species[4], 1);
    Save(rom, fireRed, read.values);
    EXPECT_EQ(testing::PeekByte(rom, b + 8), 1);
    EXPECT_EQ(Load(rom, fireRed).rivalPartySpecies, (std::array<std::optional<int>, 3>{}));
}

// Another program changed a value since the file was loaded: the save is refused with
// nothing written, and the other program's change stays.
TEST_F(Safety, AFileChangedSinceItWasLoadedIsNotSaved) {
    const Build emeraldBuild = testing::EnglishEmerald();
    const AcceptedRom emerald = Make(rom, emeraldBuild);
    const StarterRead loaded = Load(rom, emerald);
    testing::PokeByte(rom, static_cast<std::uint64_t>(emeraldBuild.a), 3); // another program
    const auto changed = testing::ReadWholeFile(rom);
    StarterValues values = loaded.values;
    values.species[1] = 152;
    EXPECT_EQ(KindOf([&] { Save(rom, emerald, values, &loaded); }), Kind::ChangedOnDisk);
    EXPECT_EQ(testing::ReadWholeFile(rom), changed);
    // Replaced by another build of the same family: not the loaded build.
    testing::MakeRetailRom(rom, testing::EnglishRuby(0));
    EXPECT_EQ(KindOf([&] { Save(rom, emerald, values); }), Kind::NotLoadedBuild);
}

// What a patch or a copy of an edit is made of: the bytes a save would write now, planned
// through a handle opened for reading, with the save's checks, and nothing written.
TEST_F(Safety, PlanSaveIsTheSaveWithoutWriting) {
    struct Case {
        const char* name;
        Build build;
        std::uint64_t poke = 0; // a byte another tool changed first, 0 for none
        std::uint8_t value = 0;
    };
    const Build emeraldBuild = testing::EnglishEmerald();
    const Build fireRedBuild = testing::EnglishFireRed(0);
    const Case cases[] = {
        {"Emerald", emeraldBuild},
        {"Emerald, gift code changed", emeraldBuild, static_cast<std::uint64_t>(emeraldBuild.c + 3),
         0x48},
        {"FireRed, party copy differing", fireRedBuild,
         static_cast<std::uint64_t>(fireRedBuild.bMale + 8), 25},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const AcceptedRom accepted = Make(rom, test.build);
        if (test.poke != 0)
            testing::PokeByte(rom, test.poke, test.value);
        const StarterRead loaded = Load(rom, accepted);
        StarterValues values = loaded.values;
        values.species[0] = 152;
        values.starterLevel = 77;
        values.rivalLevel[1] = 42;
        values.rivalItem[2] = 1; // needs its trainer record's flag
        const auto before = testing::ReadWholeFile(rom);
        std::vector<ByteWrite> plan;
        {
            RomAccess access(rom, Mode::Read);
            plan = access.PlanSave(accepted, values, &loaded);
            access.Close();
        }
        EXPECT_EQ(testing::ReadWholeFile(rom), before);
        auto planned = before;
        for (const ByteWrite& write : plan)
            planned[static_cast<std::size_t>(write.offset)] = write.value;
        Save(rom, accepted, values, &loaded);
        EXPECT_EQ(testing::ReadWholeFile(rom), planned);
        EXPECT_NE(planned, before);
    }
    // Refused as Write refuses: changed since loaded, or no longer the build.
    const AcceptedRom emerald = Make(rom, emeraldBuild);
    const StarterRead loaded = Load(rom, emerald);
    testing::PokeByte(rom, static_cast<std::uint64_t>(emeraldBuild.a), 3);
    RomAccess access(rom, Mode::Read);
    EXPECT_EQ(KindOf([&] { access.PlanSave(emerald, loaded.values, &loaded); }),
              Kind::ChangedOnDisk);
    access.Close();
    testing::MakeRetailRom(rom, testing::EnglishRuby(0));
    RomAccess ruby(rom, Mode::Read);
    EXPECT_EQ(KindOf([&] { ruby.PlanSave(emerald, loaded.values); }), Kind::NotLoadedBuild);
}

} // namespace
} // namespace kestrel
