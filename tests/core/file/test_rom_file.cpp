// The file layer: how the system's failures become RomError kinds, and the range check
// that keeps every read and write inside the file.
#include "faulty_file_ops.h"
#include "file/rom_file.h"
#include "synthetic_rom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kestrel {
namespace {

using testing::FaultyFileOps;
using Step = FaultyFileOps::Step;
using Kind = RomError::Kind;

struct OpenFailure {
    const char* name;
    std::errc error;
    bool forWriting;
    Kind kind;
};

void PrintTo(const OpenFailure& f, std::ostream* out) { *out << f.name; }

class OpenErrors : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(OpenErrors, BecomeTheKindTheUserIsTold) {
    testing::TempDir dir;
    const auto rom = dir / "rom.gba";
    testing::MakeHeaderOnly(rom, "POKEMON RUBY", "AXVE", 0);
    FaultyFileOps ops;
    ops.FailAt(Step::Open, 0, false, GetParam().error);
    try {
        detail::RomFile file(ops, rom, GetParam().forWriting);
        FAIL() << "the open did not fail";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), GetParam().kind) << KindName(e.kind());
        EXPECT_EQ(e.path(), rom);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, OpenErrors,
    ::testing::Values(
        OpenFailure{"MissingForReading", std::errc::no_such_file_or_directory, false, Kind::NotFound},
        OpenFailure{"MissingForWriting", std::errc::no_such_file_or_directory, true, Kind::NotFound},
        OpenFailure{"FolderMissing", std::errc::not_a_directory, false, Kind::NotFound},
        OpenFailure{"AccessDenied", std::errc::permission_denied, false, Kind::NoPermission},
        OpenFailure{"AccessDeniedForWriting", std::errc::permission_denied, true, Kind::NoPermission},
        OpenFailure{"NotPermitted", std::errc::operation_not_permitted, true, Kind::NoPermission},
        OpenFailure{"ReadOnlyFileSystem", std::errc::read_only_file_system, true, Kind::NoPermission},
        OpenFailure{"Busy", std::errc::text_file_busy, true, Kind::NoPermission},
        OpenFailure{"NotARegularFile", std::errc::is_a_directory, false, Kind::NotRegularFile},
        OpenFailure{"IoErrorReading", std::errc::io_error, false, Kind::ReadFailed},
        // Nothing was written when the open failed: the file is unchanged.
        OpenFailure{"IoErrorWriting", std::errc::io_error, true, Kind::NotWritten},
        OpenFailure{"Directory", std::errc::is_a_directory, true, Kind::NotRegularFile}),
    [](const auto& info) { return std::string(info.param.name); });

class OpenFile : public ::testing::Test {
protected:
    void SetUp() override { testing::MakeHeaderOnly(rom, "POKEMON RUBY", "AXVE", 0, 1000); }
    testing::TempDir dir;
    std::filesystem::path rom = dir / "rom.gba";
    FaultyFileOps ops;
};

TEST_F(OpenFile, FailedSizeIsReadFailedAndClosesTheHandle) {
    ops.FailAt(Step::Size, 0);
    try {
        detail::RomFile file(ops, rom, false);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::ReadFailed);
    }
    EXPECT_EQ(ops.calls(Step::Close), 1);
}

TEST_F(OpenFile, FailedReadIsReadFailed) {
    ops.FailAt(Step::ReadAt, 0);
    detail::RomFile file(ops, rom, false);
    try {
        file.ReadByte(10);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::ReadFailed);
    }
}

TEST_F(OpenFile, ReadsUpToTheLastByteAndNoFurther) {
    detail::RomFile file(ops, rom, false);
    EXPECT_EQ(file.size(), 1000u);
    EXPECT_NO_THROW(file.ReadByte(999));
    std::uint8_t two[2]{};
    EXPECT_THROW(file.Read(999, two), RomError);
    EXPECT_THROW(file.ReadByte(1000), RomError);
    EXPECT_EQ(ops.reads().size(), 1u); // refused runs never reach the system
}

TEST_F(OpenFile, RangeCheckDoesNotWrapAround) {
    detail::RomFile file(ops, rom, false);
    constexpr auto top = std::numeric_limits<std::uint64_t>::max();
    for (const auto& [offset, count] :
         {std::pair<std::uint64_t, std::uint64_t>{top, 1}, {top, 2}, {top - 500, 1000},
          {1, top}, {0, 1001}, {1000, 1}}) {
        try {
            file.RequireRange(offset, count);
            FAIL() << offset << "+" << count << " was taken to lie inside a 1000-byte file";
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), Kind::TooShort);
        }
    }
    EXPECT_NO_THROW(file.RequireRange(0, 1000));
}

TEST_F(OpenFile, WriteBeyondTheEndIsRefusedWithoutExtendingTheFile) {
    {
        detail::RomFile file(ops, rom, true);
        try {
            file.WriteByte(1000, 1);
            FAIL();
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), Kind::TooShort);
        }
        file.Close();
    }
    EXPECT_TRUE(ops.writes().empty());
    EXPECT_EQ(std::filesystem::file_size(rom), 1000u);
}

TEST_F(OpenFile, FailedWriteSyncAndCloseAreWriteFailed) {
    ops.FailAt(Step::WriteAt, 0);
    ops.FailAt(Step::Sync, 0);
    ops.FailAt(Step::Close, 0);
    detail::RomFile file(ops, rom, true);
    const auto expectWriteFailed = [](auto&& step) {
        try {
            step();
            FAIL();
        } catch (const RomError& e) {
            EXPECT_EQ(e.kind(), Kind::WriteFailed);
        }
    };
    expectWriteFailed([&] { file.WriteByte(5, 1); });
    expectWriteFailed([&] { file.Sync(); });
    expectWriteFailed([&] { file.Close(); });
    EXPECT_EQ(ops.calls(Step::Close), 1); // a failed close is not retried by the destructor
}

TEST_F(OpenFile, FailedCloseOfAReadIsReadFailed) {
    ops.FailAt(Step::Close, 0);
    detail::RomFile file(ops, rom, false);
    try {
        file.Close();
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), Kind::ReadFailed);
    }
}

} // namespace
} // namespace kestrel
