// ReadRomHeader: the three fields exactly as stored, and every way a file can fail to be
// a header. Nothing is ever created.
#include "kestrel_core.h"
#include "synthetic_rom.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::MakeHeaderOnly;
using testing::TempDir;

// The title takes the 12 bytes from 0xA0 and the code the 4 bytes from 0xAC, with no gap between
// them. The pokes at 0x9F and 0xB0 therefore sit on the outer edges of the pair, and a slip at the
// inner border would show as a shifted letter.
TEST(ReadRomHeader, ReadsTitleCodeAndVersionAtTheirOffsets) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON EMER", "BPEE", 0, 4096);
    // Bytes just outside each field must not leak into it.
    testing::PokeByte(rom, 0x9F, 'X');
    testing::PokeByte(rom, 0xB0, 'Y');
    // These two flank the version byte at 0xBC: an offset wrong by one would give "7" or "9"
    // instead of "0".
    testing::PokeByte(rom, 0xBB, 7);
    testing::PokeByte(rom, 0xBD, 9);

    const RomHeader header = ReadRomHeader(rom);
    EXPECT_EQ(header.title, "POKEMON EMER");
    EXPECT_EQ(header.code, "BPEE");
    EXPECT_EQ(header.version, "0");
}

TEST(ReadRomHeader, KeepsNulsAndBlanksOfAShortTitle) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    // The explicit lengths matter: built from the bare literal, the title would stop at its first
    // NUL and lose five of its 12 characters.
    MakeHeaderOnly(rom, std::string("POKEMON\0\0 \0\0", 12), std::string("BP\0 ", 4), 1);

    const RomHeader header = ReadRomHeader(rom);
    EXPECT_EQ(header.title, std::string("POKEMON\0\0 \0\0", 12));
    EXPECT_EQ(header.title.size(), 12u);
    EXPECT_EQ(header.code, std::string("BP\0 ", 4));
    // Keeping the padding has a consequence: titles are compared exactly, so a padded title counts
    // as unknown.
    EXPECT_FALSE(MatchRom(header, true).titleKnown);
}

TEST(ReadRomHeader, KeepsEveryByteValueAsOneChar) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    // The literal is split after \x7F because a hex escape takes every hex digit that follows, and
    // A to F are hex digits. The Z after \xA0 is not one, so the code needs no split.
    MakeHeaderOnly(rom, "\xC4\xD6\xDC\xFF\x01\x7F" "ABCDEF", "\xE9\x80\xA0Z", 2);

    const RomHeader header = ReadRomHeader(rom);
    EXPECT_EQ(header.title, "\xC4\xD6\xDC\xFF\x01\x7F" "ABCDEF");
    EXPECT_EQ(header.code, "\xE9\x80\xA0Z");
}

struct VersionCase {
    int byte;
    const char* text;
};
// GoogleTest finds this overload by its argument's namespace and prints the number in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const VersionCase& v, std::ostream* out) { *out << v.byte; }

class VersionText : public ::testing::TestWithParam<VersionCase> {};

// Beyond the plain digits, 10 shows that the value is written in decimal with two characters, and
// 128 and 255 catch a read through a signed char, which would turn 255 into "-1".
TEST_P(VersionText, IsTheDecimalTextOfTheByte) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON RUBY", "AXVE", static_cast<std::uint8_t>(GetParam().byte));
    EXPECT_EQ(ReadRomHeader(rom).version, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Bytes, VersionText,
                         ::testing::Values(VersionCase{0, "0"}, VersionCase{1, "1"},
                                           VersionCase{2, "2"}, VersionCase{10, "10"},
                                           VersionCase{128, "128"}, VersionCase{255, "255"}),
                         [](const auto& info) { return "Byte" + std::to_string(info.param.byte); });

TEST(ReadRomHeader, GivesTheSameResultTwiceAndChangesNothing) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON LEAF", "BPGD", 1);
    // The whole file is kept, not just the header, so a stray write anywhere in it would be
    // noticed.
    const auto before = testing::ReadWholeFile(rom);

    const RomHeader first = ReadRomHeader(rom);
    const RomHeader second = ReadRomHeader(rom);
    EXPECT_EQ(first.title, second.title);
    EXPECT_EQ(first.code, second.code);
    EXPECT_EQ(first.version, second.version);
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
}

// 189 bytes are the least that hold the version byte at 188.
TEST(ReadRomHeader, AcceptsAFileOfExactly189Bytes) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON FIRE", "BPRE", 1, 189);
    EXPECT_EQ(ReadRomHeader(rom).version, "1");
}

// The parameter is the length of the file in bytes; every value is below the 189 that a header
// needs.
class ShortFile : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ShortFile, IsTooShort) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON FIRE", "BPRE", 1, GetParam());
    // FAIL() returns from the test at once, so the size check at the end runs only after the
    // expected RomError was caught.
    try {
        ReadRomHeader(rom);
        FAIL() << "a file of " << GetParam() << " bytes was read as a header";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::TooShort);
        EXPECT_EQ(e.path(), rom);
        // The message has to name the file as well, since the text may be shown without path().
        EXPECT_NE(std::string(e.what()).find(rom.string()), std::string::npos);
    }
    EXPECT_EQ(fs::file_size(rom), GetParam()); // not extended
}

// The sizes are chosen by what is cut off: at 160 the file ends right before the title, at 176
// title and code are complete but the version is absent, and at 188 only the version byte itself
// is missing.
INSTANTIATE_TEST_SUITE_P(Sizes, ShortFile, ::testing::Values(0u, 1u, 160u, 176u, 188u),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

TEST(ReadRomHeader, MissingFileIsNotFoundAndNotCreated) {
    TempDir dir;
    const auto rom = dir / "gone.gba";
    try {
        ReadRomHeader(rom);
        FAIL() << "a missing file was read";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::NotFound);
        EXPECT_EQ(e.path(), rom);
    }
    // Opening with a mode that creates files would leave an empty one behind; this check catches
    // that.
    EXPECT_FALSE(fs::exists(rom));
}

TEST(ReadRomHeader, FileInAMissingFolderIsNotFound) {
    TempDir dir;
    const auto rom = dir / "no-such-folder" / "rom.gba";
    try {
        ReadRomHeader(rom);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::NotFound);
    }
    // Looks at the folder rather than the file, because creating the missing parent would also be
    // a side effect.
    EXPECT_FALSE(fs::exists(rom.parent_path()));
}

TEST(ReadRomHeader, DirectoryIsRefused) {
    TempDir dir;
    const auto folder = dir / "folder.gba";
    fs::create_directory(folder);
    // Only the error's type is pinned here, not its kind.
    EXPECT_THROW(ReadRomHeader(folder), RomError);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(ReadRomHeader, UnreadableFileIsNoPermission) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no permission bits to take away; the file layer's tests cover "
                    "the mapping of the error";
#else
    // Root can read a file whatever its mode, so the read below would succeed and the test would
    // fail for no fault of the reader.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not apply to root; the file layer's tests cover "
                        "the mapping of the error";
#endif
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON FIRE", "BPRE", 1);
    fs::permissions(rom, fs::perms::none);
    try {
        ReadRomHeader(rom);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::NoPermission);
    }
}

} // namespace
} // namespace kestrel
