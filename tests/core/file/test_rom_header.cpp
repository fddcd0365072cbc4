// The header through RomAccess: the three fields exactly as stored, and every way a file can fail
// to be a header. Nothing is ever created.
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::HeaderOf;
using testing::MakeHeaderOnly;
using testing::TempDir;

TEST(Header, ReadsTitleCodeAndVersionAtTheirOffsets) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    // The file is far longer than a header needs, so a field read too long or from the wrong place
    // returns other bytes and does not fail as too short.
    MakeHeaderOnly(rom, "POKEMON EMER", "BPEE", 0, 4096);
    // Bytes just outside each field must not leak into it.
    testing::PokeByte(rom, 0x9F, 'X');
    // 0xB0 comes right after the code, which fills the four bytes 0xAC..0xAF.
    testing::PokeByte(rom, 0xB0, 'Y');
    // 0xBB and 0xBD sit on either side of the version byte at 0xBC. Poking 0xBD also overwrites
    // the complement byte, and the header must still be read.
    testing::PokeByte(rom, 0xBB, 7);
    testing::PokeByte(rom, 0xBD, 9);

    const RomHeader header = HeaderOf(rom);
    EXPECT_EQ(header.title, "POKEMON EMER");
    EXPECT_EQ(header.code, "BPEE");
    EXPECT_EQ(header.version, "0");
}

TEST(Header, KeepsNulsAndBlanksOfAShortTitle) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    // The explicit lengths matter: built from the literal alone, a std::string would stop at the
    // first NUL. The title is 7 letters, 2 NULs, a blank and 2 NULs, 12 bytes in all.
    MakeHeaderOnly(rom, std::string("POKEMON\0\0 \0\0", 12), std::string("BP\0 ", 4), 1);

    const RomHeader header = HeaderOf(rom);
    EXPECT_EQ(header.title, std::string("POKEMON\0\0 \0\0", 12));
    EXPECT_EQ(header.title.size(), 12u);
    EXPECT_EQ(header.code, std::string("BP\0 ", 4));
    // A title padded in this way is kept as stored, but it does not count as a known one.
    EXPECT_FALSE(IdentifyBuild(header, true).titleKnown);
}

TEST(Header, KeepsEveryByteValueAsOneChar) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    // The title literal is split because a hex escape takes every hex digit that follows it:
    // unsplit, \x7F would swallow ABCDEF. Six escapes and six letters make the 12 bytes. Z is no
    // hex digit, so the code needs no split.
    MakeHeaderOnly(rom,
                   "\xC4\xD6\xDC\xFF\x01\x7F"
                   "ABCDEF",
                   "\xE9\x80\xA0Z", 2);

    const RomHeader header = HeaderOf(rom);
    // Bytes above 0x7F must come back one for one; turning them into UTF-8 would make the string
    // longer than 12.
    EXPECT_EQ(header.title, "\xC4\xD6\xDC\xFF\x01\x7F"
                            "ABCDEF");
    EXPECT_EQ(header.code, "\xE9\x80\xA0Z");
}

struct VersionCase {
    // An int, so that a failure message prints a number and not a character; the test narrows it
    // to the stored byte.
    int byte;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VersionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const VersionCase& v, std::ostream* out) {
    *out << v.byte;
}

class VersionText : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionText, IsTheDecimalTextOfTheByte) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON RUBY", "AXVE", static_cast<std::uint8_t>(GetParam().byte));
    EXPECT_EQ(HeaderOf(rom).version, GetParam().text);
}

// 10 tells decimal from hexadecimal text, and 128 and 255 would turn negative if the byte passed
// through a signed char.
INSTANTIATE_TEST_SUITE_P(Bytes, VersionText,
                         ::testing::Values(VersionCase{0, "0"}, VersionCase{1, "1"},
                                           VersionCase{2, "2"}, VersionCase{10, "10"},
                                           VersionCase{128, "128"}, VersionCase{255, "255"}),
                         [](const auto& info) { return "Byte" + std::to_string(info.param.byte); });

TEST(Header, GivesTheSameResultTwiceAndChangesNothing) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON LEAF", "BPGD", 1);
    // Taken before the first read, so that a change made by either read shows in the last
    // comparison.
    const auto before = testing::ReadWholeFile(rom);

    const RomHeader first = HeaderOf(rom);
    const RomHeader second = HeaderOf(rom);
    EXPECT_EQ(first.title, second.title);
    EXPECT_EQ(first.code, second.code);
    EXPECT_EQ(first.version, second.version);
    EXPECT_EQ(testing::ReadWholeFile(rom), before);
}

// 189 bytes are the least that hold the version byte at 188.
TEST(Header, AcceptsAFileOfExactly189Bytes) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    // The offsets run from 0 to 188, so the complement byte at 189 is just past the end. Its
    // absence must not make the read fail.
    MakeHeaderOnly(rom, "POKEMON FIRE", "BPRE", 1, 189);
    EXPECT_EQ(HeaderOf(rom).version, "1");
}

// The complement byte at 0xBD: with it, the bytes 0xA0..0xBD and 0x19 sum to 0 modulo 256.
struct ComplementCase {
    const char* name;
    std::vector<std::uint8_t> fromTitle; // the bytes from 0xA0 on
    bool matches;
};

// Builds the 30 bytes 0xA0..0xBD: 29 equal ones up to the version byte, then the complement.
std::vector<std::uint8_t> Run(std::uint8_t fill, std::uint8_t complement) {
    std::vector<std::uint8_t> bytes(29, fill);
    bytes.push_back(complement);
    return bytes;
}

class Complement : public ::testing::TestWithParam<ComplementCase> {};

TEST_P(Complement, MatchesOnlyTheSumOfAHeader) {
    EXPECT_EQ(ComplementMatches(GetParam().fromTitle), GetParam().matches);
}

// Worked sums, each with the 0x19 added: 0xE7 + 0x19 is 0x100, so all zeros match. 29 times 0xFF
// is 7395, and with 4 and 25 that makes 7424, or 29 times 256. With 29 bytes there is no
// complement to check, so the zeros alone do not match.
INSTANTIATE_TEST_SUITE_P(Headers, Complement,
                         ::testing::Values(ComplementCase{"AllZero", Run(0, 0xE7), true},
                                           ComplementCase{"AllZeroOneOff", Run(0, 0xE6), false},
                                           ComplementCase{"SumWrapsAround", Run(0xFF, 0x04), true},
                                           ComplementCase{"OneTitleByte",
                                                          [] {
                                                              // 0x19 + 0xCE + 0x19 is 0x100: a title byte raised
                                                              // by 0x19 lowers the complement from 0xE7 by as
                                                              // much.
                                                              auto b = Run(0, 0xCE);
                                                              b[0] = 0x19;
                                                              return b;
                                                          }(),
                                                          true},
                                           ComplementCase{"TextFile",
                                                          [] {
                                                              // Exactly 30 characters, so the sum decides and not
                                                              // the length: 2910 + 25 leaves 119 modulo 256.
                                                              const std::string text =
                                                                  "the quick brown fox jumps over";
                                                              return std::vector<std::uint8_t>(
                                                                  text.begin(), text.end());
                                                          }(),
                                                          false},
                                           ComplementCase{"EndsBeforeTheComplement",
                                                          std::vector<std::uint8_t>(29, 0), false},
                                           ComplementCase{"MoreBytesAfterIt",
                                                          [] {
                                                              auto b = Run(0, 0xE7);
                                                              // Bytes past the 30th must stay out of the sum;
                                                              // counted, these three would add 6 and break the
                                                              // match.
                                                              b.insert(b.end(), {1, 2, 3});
                                                              return b;
                                                          }(),
                                                          true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Read from the file: a synthetic header carries its complement; a changed byte or a
// file that ends at the version byte has none, and the build's header is equal either way.
TEST(Header, TellsWhetherTheComplementMatches) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON EMER", "BPEE", 0, 4096);
    const RomHeader header = HeaderOf(rom);
    EXPECT_TRUE(header.complementMatches);

    testing::PokeByte(rom, 0xB5, 1); // inside the sum, outside the three fields
    const RomHeader changed = HeaderOf(rom);
    EXPECT_FALSE(changed.complementMatches);
    // The two flags differ here, so this holds only while the comparison of headers leaves
    // complementMatches out.
    EXPECT_EQ(changed, header);

    const auto shortest = dir / "short.gba";
    MakeHeaderOnly(shortest, "POKEMON EMER", "BPEE", 0, 189);
    EXPECT_FALSE(HeaderOf(shortest).complementMatches);
}

class ShortFile : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ShortFile, IsTooShort) {
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON FIRE", "BPRE", 1, GetParam());
    // A try block and not EXPECT_THROW, because the kind, path and message of the error are
    // checked too. FAIL returns from the test, and an exception of another type escapes the catch
    // and fails it as well.
    try {
        HeaderOf(rom);
        FAIL() << "a file of " << GetParam() << " bytes was read as a header";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::TooShort);
        EXPECT_EQ(e.path(), rom);
        EXPECT_NE(std::string(e.what()).find(rom.string()), std::string::npos);
    }
    EXPECT_EQ(fs::file_size(rom), GetParam()); // not extended
}

// The sizes sit on field borders: 160 ends right before the title, 176 right after the code, and
// 188 is one byte short of the version.
INSTANTIATE_TEST_SUITE_P(Sizes, ShortFile, ::testing::Values(0u, 1u, 160u, 176u, 188u),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

TEST(Header, MissingFileIsNotFoundAndNotCreated) {
    TempDir dir;
    const auto rom = dir / "gone.gba";
    try {
        HeaderOf(rom);
        FAIL() << "a missing file was read";
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::NotFound);
        EXPECT_EQ(e.path(), rom);
    }
    EXPECT_FALSE(fs::exists(rom));
}

TEST(Header, FileInAMissingFolderIsNotFound) {
    TempDir dir;
    // Here the parent is missing too. The error must be the same as for a missing file, and the
    // folder must not be made on the way.
    const auto rom = dir / "no-such-folder" / "rom.gba";
    try {
        HeaderOf(rom);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::NotFound);
    }
    EXPECT_FALSE(fs::exists(rom.parent_path()));
}

TEST(Header, DirectoryIsRefused) {
    TempDir dir;
    const auto folder = dir / "folder.gba";
    fs::create_directory(folder);
    // Only the type of the error is checked here; the OddFiles tests in test_safety.cpp pin its
    // kind to NotRegularFile.
    EXPECT_THROW(HeaderOf(folder), RomError);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(Header, UnreadableFileIsNoPermission) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no permission bits to take away; the file layer's tests cover "
                    "the mapping of the error";
#else
    // Root can open a file whatever its mode, so the read below would succeed and the test would
    // fail for no fault of the code.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not apply to root; the file layer's tests cover "
                        "the mapping of the error";
#endif
    TempDir dir;
    const auto rom = dir / "rom.gba";
    MakeHeaderOnly(rom, "POKEMON FIRE", "BPRE", 1);
    // Comes after the header is written, since with no bits left the file could not be opened for
    // writing either.
    fs::permissions(rom, fs::perms::none);
    try {
        HeaderOf(rom);
        FAIL();
    } catch (const RomError& e) {
        EXPECT_EQ(e.kind(), RomError::Kind::NoPermission);
    }
}

} // namespace
} // namespace kestrel
