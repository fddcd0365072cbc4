// A copy of a ROM with edited bytes: the copy's bytes, its holes, the original untouched,
// and the refusals and failures that must leave nothing behind. Synthetic sparse ROMs;
// a write failure is made real with a file size limit (RLIMIT_FSIZE), which holds for
// root too.
#include "kestrel_core.h"
#include "patch_applier.h"
#include "patch_files.h"
#include "rom_copy.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kestrel::patch {
namespace {

namespace fs = std::filesystem;

class RomCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::MakeRetailRom(rom, testing::EnglishEmerald(), std::uint64_t{16} << 20);
        testing::FillBytes(rom, 0x200000, 3 * 4096 + 5, 0x5A); // data across block bounds
        original = testing::ReadWholeFile(rom);
    }
    // The copy as the window makes it: through a handle open on the source.
    static void Copy(const fs::path& source, const fs::path& target,
                     std::span<const ByteWrite> writes) {
        RomAccess file(source, RomAccess::Mode::Read);
        CopyWithWrites(file, target, writes);
    }
    // Everything in the folder but the ROM.
    std::vector<fs::path> Others() const {
        std::vector<fs::path> others;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path() != rom)
                others.push_back(entry.path().filename());
        return others;
    }

    testing::TempDir dir;
    fs::path rom = dir / "rom.gba";
    fs::path copy = dir / "copy.gba";
    std::vector<std::uint8_t> original;
    // Two writes to one byte (the later stays), one in a zero block, one at the end.
    std::vector<ByteWrite> writes{
        {10, 1}, {0x200001, 7}, {10, 2}, {0x300000, 9}, {(std::uint64_t{16} << 20) - 1, 0xEE}};
};

TEST_F(RomCopy, HoldsTheOriginalWithTheWritesAndKeepsItsHoles) {
    Copy(rom, copy, writes);
    std::vector<std::uint8_t> expected = original;
    for (const ByteWrite& w : writes)
        expected[w.offset] = w.value;
    EXPECT_EQ(testing::ReadWholeFile(copy), expected);
    EXPECT_EQ(testing::ReadWholeFile(rom), original);
    EXPECT_EQ(Others(), std::vector<fs::path>{"copy.gba"}); // no temporary file left

    const auto allocated = [](const fs::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return static_cast<std::uint64_t>(info.st_blocks) * 512;
    };
    if (allocated(rom) > std::uint64_t{1} << 20)
        GTEST_SKIP() << "the temporary folder's file system keeps no holes";
    EXPECT_LT(allocated(copy), std::uint64_t{1} << 20) << "16 MiB, nearly all holes";
}

TEST_F(RomCopy, ReplacesAFileAndALinkButNotWhatALinkPointsAt) {
    const fs::path elsewhere = dir / "elsewhere.bin";
    std::ofstream(elsewhere) << "keep";
    fs::create_symlink(elsewhere, copy);
    Copy(rom, copy, {});
    EXPECT_FALSE(fs::is_symlink(copy));
    EXPECT_EQ(testing::ReadWholeFile(copy), original);
    EXPECT_EQ(fs::file_size(elsewhere), 4u);
    Copy(rom, copy, writes); // over the copy made before
    EXPECT_EQ(testing::ReadWholeFile(copy)[10], 2);
}

TEST_F(RomCopy, RefusesTheRomItselfUnderAnyNameAndWhatIsNoFile) {
    const fs::path hardLink = dir / "same.gba";
    const fs::path softLink = dir / "link.gba";
    fs::create_hard_link(rom, hardLink);
    fs::create_symlink(rom, softLink);
    for (const fs::path& target : {rom, hardLink, softLink, dir / "." / "rom.gba"}) {
        try {
            Copy(rom, target, writes);
            ADD_FAILURE() << target << " was accepted";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), FileError::Kind::IsInput) << target;
        }
    }
    EXPECT_EQ(testing::ReadWholeFile(rom), original);

    const fs::path folder = dir / "folder.gba";
    fs::create_directory(folder);
    try {
        Copy(rom, folder, writes);
        ADD_FAILURE() << "a folder was replaced";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileError::Kind::NotRegularFile);
    }
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(RomCopy, AFailureLeavesNoFile) {
    // A write past the end is refused before anything is made.
    EXPECT_THROW(Copy(rom, copy, std::vector<ByteWrite>{{std::uint64_t{16} << 20, 1}}), RomError);
    EXPECT_THROW(Copy(dir / "missing.gba", copy, writes), RomError);
    EXPECT_THROW(Copy(rom, dir / "no-folder" / "copy.gba", writes), FileError);

    // The file system refuses the copy's third MiB.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limit = old;
    limit.rlim_cur = std::uint64_t{2} << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    try {
        Copy(rom, copy, writes);
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileError::Kind::WriteFailed);
        EXPECT_EQ(error.path(), copy);
        EXPECT_FALSE(error.reason().empty());
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(Others().empty());
    EXPECT_EQ(testing::ReadWholeFile(rom), original);
}

// Another program renames a file over the ROM's name between the plan and the copy or the
// patch: both are made of the file that was planned, read through the handle that planned
// it, never of the file now at its name.
TEST_F(RomCopy, AFileRenamedOverTheRomAfterThePlanIsNotWhatACopyOrPatchIsMadeOf) {
    const AcceptedRom emerald = testing::AcceptedOf(testing::EnglishEmerald());
    RomAccess file(rom, RomAccess::Mode::Read);
    const StarterRead loaded = file.Read(emerald);
    StarterValues values = loaded.values;
    values.species = {152, 155, 158, 1, 4, 7};
    values.rivalLevel[1] = 42;
    const std::vector<ByteWrite> plan = file.PlanSave(emerald, values, &loaded);
    const std::vector<ByteChange> changes = ChangesOf(
        plan, [&](const std::vector<std::uint64_t>& offsets) { return file.BytesAt(offsets); });
    ASSERT_FALSE(changes.empty());
    std::vector<std::uint8_t> expected = original;
    for (const ByteWrite& w : plan)
        expected[w.offset] = w.value;

    const fs::path other = dir / "other.gba";
    testing::MakeRetailRom(other, testing::EnglishFireRed(0), std::uint64_t{16} << 20);
    fs::rename(other, rom);
    const auto renamedOver = testing::ReadWholeFile(rom);

    CopyWithWrites(file, copy, plan);
    EXPECT_EQ(testing::ReadWholeFile(copy), expected);
    EXPECT_EQ(testing::ApplyIps(original, MakeEditPatch(file, changes, PatchFormat::Ips).bytes),
              expected);
    const EditPatch bps = MakeEditPatch(file, changes, PatchFormat::Bps);
    EXPECT_EQ(testing::ApplyBps(original, bps.bytes), expected);
    EXPECT_EQ(testing::ReadBpsFooter(bps.bytes).source, Crc32(original));
    EXPECT_EQ(bps.changed, changes.size());
    EXPECT_EQ(testing::ReadWholeFile(rom), renamedOver);
}

} // namespace
} // namespace kestrel::patch
