// The CRC32 against its definition, and the retail check on synthetic images against a table of
// their own: each image is a retail-like synthetic file (header, retail values, trainer
// records with party flags 0, and a stretch of patterned bytes so that the CRC32 covers
// more than zeros), entered in the table with its CRC32 as it was made.
#include "faulty_file_ops.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kestrel {
namespace {

namespace fs = std::filesystem;
using testing::Build;

// The CRC-32 bit by bit, straight from its definition (reflected polynomial 0xEDB88320,
// register and result inverted), as the reference the table-driven one is held to.
std::uint32_t ReferenceCrc(const std::vector<std::uint8_t>& bytes, std::uint32_t crc = 0) {
    crc = ~crc;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

// ---- CRC32 ---------------------------------------------------------------------------

class Crc32Lengths : public ::testing::TestWithParam<std::size_t> {};

// Around the 16-byte steps and where the three interleaved streams start.
TEST_P(Crc32Lengths, EqualsTheDefinitionFromZeroAndContinued) {
    const std::vector<std::uint8_t> bytes = Noise(GetParam() + 3, 7);
    const std::span<const std::uint8_t> all(bytes);
    const auto data = all.subspan(3); // not aligned to 8 bytes
    const std::vector<std::uint8_t> copy(data.begin(), data.end());
    EXPECT_EQ(Crc32(data), ReferenceCrc(copy));
    EXPECT_EQ(Crc32(data, 0xDEADBEEF), ReferenceCrc(copy, 0xDEADBEEF));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Crc32Lengths,
                         ::testing::Values(0, 1, 15, 16, 17, 3 * 4096 - 1, 3 * 4096, 3 * 4096 + 47,
                                           (1 << 20) + 5));

TEST(Crc32, CheckValue) {
    const std::string text = "123456789"; // the value every CRC-32 table quotes
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(ReferenceCrc(bytes), 0xCBF43926u);
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
}

TEST(Crc32, CombineAndOneByteChangeAgreeWithTheWholeComputation) {
    std::vector<std::uint8_t> bytes = Noise(100000, 11);
    const std::span<const std::uint8_t> all(bytes);
    EXPECT_EQ(Crc32Combine(Crc32(all.first(12345)), Crc32(all.subspan(12345)), 100000 - 12345),
              Crc32(all));
    EXPECT_EQ(Crc32Combine(Crc32(all), Crc32({}), 0), Crc32(all));

    const std::uint32_t before = Crc32(all);
    for (const std::uint64_t at : {std::uint64_t{0}, std::uint64_t{4242}, std::uint64_t{99999}}) {
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 0x5A;
        EXPECT_EQ(Crc32AfterXor(before, bytes.size(), at, 0x5A), Crc32(changed)) << at;
    }
    EXPECT_EQ(Crc32AfterXor(before, bytes.size(), 3, 0), before);
}

// ---- the retail check ----------------------------------------------------------------

struct Image {
    const char* name;
    Build build;
};
void PrintTo(const Image& image, std::ostream* out) {
    *out << image.name;
}

class Fixture {
  public:
    explicit Fixture(const Build& build) : build_(build) {
        testing::MakeRetailRom(rom, build_);
        testing::PutRivalRecords(rom, build_, 0);
        const auto noise = Noise(64 * 1024, 3);
        auto file = std::fstream(rom, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0x10000);
        file.write(reinterpret_cast<const char*>(noise.data()),
                   static_cast<std::streamsize>(noise.size()));
        file.close();
        const auto bytes = testing::ReadWholeFile(rom);
        const RetailFields* fields = rse() ? &kRseRetailFields : &kFrlgRetailFields;
        // A row of another build, and one of this code in another version, around ours.
        table_ = {
            {"another game", "BPRS", 0, bytes.size(), Crc32(bytes), fields},
            {"this build", code_, build_.version, bytes.size(), Crc32(bytes), fields},
            {"a later version", code_, static_cast<std::uint8_t>(build_.version + 1), bytes.size(),
             0x12345678, fields},
        };
    }
    bool rse() const { return build_.family == "RSE"; }
    const Build& build() const { return build_; }
    std::span<const RetailImage> table() const { return table_; }
    const RetailImage& row() const { return table_[1]; }

    StarterValues Read(bool male = true) const {
        return testing::ReadValues(rom, testing::AcceptedOf(rom, male)).values;
    }
    void Write(const StarterValues& values, bool male = true) const {
        testing::WriteValues(rom, testing::AcceptedOf(rom, male), values);
    }
    RetailCheck Check() const { return *CheckRetail(rom, table_); }

    testing::TempDir dir;
    fs::path rom = dir / "rom.gba";

  private:
    Build build_;
    std::string code_ = build_.code;
    std::vector<RetailImage> table_;
};

StarterValues Edited(StarterValues v) {
    v.species = {25, 150, 384, 1, 2, 3};
    v.starterLevel = 42;
    v.heldItem = 300; // RSE: M = 255, D = 45
    v.rivalLevel = {7, 8, 9};
    v.rivalItem = {13, 0, 44};
    return v;
}

struct Edit {
    const char* name;
    std::function<void(const Fixture&)> apply;
    RetailState expected;
};
void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.name;
}

const Edit kEdits[] = {
    {"unchanged", [](const Fixture&) {}, RetailState::Clean},
    {"saved unchanged", [](const Fixture& f) { f.Write(f.Read()); },
     RetailState::KestrelFieldsChanged}, // RSE: 50 at C+5; FRLG: nothing changes
    {"one starter",
     [](const Fixture& f) {
         auto v = f.Read();
         v.species[0] = 25;
         f.Write(v);
     },
     RetailState::KestrelFieldsChanged},
    {"every field, rival items and their records' flags",
     [](const Fixture& f) { f.Write(Edited(f.Read())); }, RetailState::KestrelFieldsChanged},
    {"both rival columns",
     [](const Fixture& f) {
         f.Write(Edited(f.Read(true)), true);
         f.Write(Edited(f.Read(false)), false);
     },
     RetailState::KestrelFieldsChanged},
    {"a record's flags alone",
     [](const Fixture& f) {
         testing::PokeByte(f.rom, testing::RivalRecordOffsets(f.build(), true)[1],
                           kPartyFlagHeldItem);
     },
     RetailState::KestrelFieldsChanged},
    {"the byte a rival entry never uses",
     [](const Fixture& f) {
         testing::PokeByte(f.rom, testing::RivalPartyOffsets(f.build(), true)[0] + 3, 0x77);
     },
     RetailState::Modified},
    {"a byte far from the fields", [](const Fixture& f) { testing::PokeByte(f.rom, 0x10010, 0); },
     RetailState::Modified},
    {"a field and a byte elsewhere",
     [](const Fixture& f) {
         f.Write(Edited(f.Read()));
         testing::PokeByte(f.rom, 0x200, 1);
     },
     RetailState::Modified},
    {"one byte more at the end",
     [](const Fixture& f) { fs::resize_file(f.rom, fs::file_size(f.rom) + 1); },
     RetailState::Modified},
    {"another version byte",
     [](const Fixture& f) {
         testing::PokeByte(f.rom, kHeaderVersionOffset, f.build().version + 3);
     },
     RetailState::UnknownBuild},
};

class RetailCheckOf : public ::testing::TestWithParam<std::tuple<Image, Edit>> {};

TEST_P(RetailCheckOf, TellsCleanFromKestrelsFieldsFromModified) {
    const auto& [image, edit] = GetParam();
    const Fixture fixture(image.build);
    edit.apply(fixture);
    RetailState expected = edit.expected;
    if (std::string_view(edit.name) == "saved unchanged" && !fixture.rse())
        expected = RetailState::Clean; // an FRLG save of its own values changes no byte
    const RetailCheck check = fixture.Check();
    EXPECT_EQ(RetailStateName(check.state), std::string_view(RetailStateName(expected)));
    EXPECT_EQ(check.crc32, Crc32(testing::ReadWholeFile(fixture.rom)));
    if (expected == RetailState::UnknownBuild)
        EXPECT_EQ(check.image, nullptr);
    else
        EXPECT_EQ(check.image, &fixture.row());
}

INSTANTIATE_TEST_SUITE_P(
    Images, RetailCheckOf,
    ::testing::Combine(::testing::Values(Image{"EnglishEmerald", testing::EnglishEmerald()},
                                         Image{"EnglishRubyV1", testing::EnglishRuby(1)},
                                         Image{"EnglishFireRed", testing::EnglishFireRed()},
                                         Image{"GermanLeafGreen", testing::GermanLeafGreen()}),
                       ::testing::ValuesIn(kEdits)),
    [](const auto& info) {
        std::string name =
            std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(RetailCheck, AnImageWhoseValuesDifferFromTheTablesRetailBytesIsModifiedOnceSaved) {
    // The table's retail bytes are what tells Kestrel's own changes apart: a row whose
    // values are not the image's makes every save look like a change elsewhere.
    const Fixture fixture(testing::EnglishEmerald());
    RetailFields other = kRseRetailFields;
    other.values.rivalLevel[2] = 6;
    RetailImage row = fixture.row();
    row.fields = &other;
    EXPECT_EQ(CheckRetail(fixture.rom, std::span(&row, 1))->state, RetailState::Clean);
    fixture.Write(Edited(fixture.Read()));
    EXPECT_EQ(CheckRetail(fixture.rom, std::span(&row, 1))->state, RetailState::Modified);
}

TEST(RetailCheck, StopsWhenAskedAndReportsAFailedRead) {
    const Fixture fixture(testing::EnglishFireRed());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(CheckRetail(fixture.rom, fixture.table(), stop.get_token()));

    testing::FaultyFileOps ops;
    ops.FailAt(testing::FaultyFileOps::Step::ReadAt, 1);
    try {
        detail::CheckRetailWith(ops, fixture.rom, fixture.table());
        FAIL() << "the failed read was not reported";
    } catch (const RomError& error) {
        EXPECT_EQ(error.kind(), RomError::Kind::ReadFailed);
        EXPECT_EQ(error.path(), fixture.rom);
    }
    EXPECT_THROW(CheckRetail(fixture.dir / "missing.gba", fixture.table()), RomError);
}

// identify's check: a file that no row of the table can be is not read past its header.
TEST(RetailCheck, ReadsNothingOfAFileThatNoRowCanBe) {
    struct Case {
        const char* name;
        std::function<void(const Fixture&)> apply;
        RetailState expected; // UnknownBuild: not read
    };
    const Case cases[] = {
        {"this build and size", [](const Fixture&) {}, RetailState::Clean},
        {"one byte more at the end",
         [](const Fixture& f) { fs::resize_file(f.rom, fs::file_size(f.rom) + 1); },
         RetailState::UnknownBuild},
        {"another version byte",
         [](const Fixture& f) {
             testing::PokeByte(f.rom, kHeaderVersionOffset, f.build().version + 3);
         },
         RetailState::UnknownBuild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fixture fixture(testing::EnglishEmerald());
        c.apply(fixture);
        testing::FaultyFileOps ops;
        const RetailCheck check = *detail::CheckRetailWith(ops, fixture.rom, fixture.table(), {},
                                                           RetailRead::WhenItCanMatch);
        EXPECT_EQ(check.state, c.expected);
        const bool read = c.expected != RetailState::UnknownBuild;
        EXPECT_EQ(check.crc32Known, read);
        if (read)
            EXPECT_EQ(check.crc32, Crc32(testing::ReadWholeFile(fixture.rom)));
        else
            EXPECT_LE(ops.bytesRead(), 512u) << "more than the header was read";
    }
}

#ifndef _WIN32
// The holes of a sparse file read as zeros: the check reads its data alone and its CRC32 is
// the whole file's.
TEST(RetailCheck, ReadsOnlyTheDataOfASparseFile) {
    const Fixture fixture(testing::EnglishFireRed());
    fs::resize_file(fixture.rom, 64 << 20);
    const int fd = ::open(fixture.rom.c_str(), O_RDONLY);
    const off_t firstHole = ::lseek(fd, 0, SEEK_HOLE);
    ::close(fd);
    if (firstHole == 64 << 20)
        GTEST_SKIP() << "this file system shows no holes";
    RetailImage row = fixture.row();
    row.size = 64 << 20;
    row.crc32 = Crc32(testing::ReadWholeFile(fixture.rom));
    testing::FaultyFileOps ops;
    const RetailCheck check = *detail::CheckRetailWith(ops, fixture.rom, std::span(&row, 1));
    EXPECT_EQ(check.state, RetailState::Clean);
    EXPECT_EQ(check.crc32, row.crc32);
    EXPECT_LT(ops.bytesRead(), std::uint64_t{8} << 20);
}
#endif

TEST(RetailCheck, TheShippedTableOnImagesForgedToItsCrcs) {
    // Synthetic images whose last four bytes make their CRC32 a known retail image's.
    for (const Build& build :
         {testing::EnglishEmerald(), testing::EnglishRuby(2), testing::EnglishFireRed(1)}) {
        testing::TempDir dir;
        const fs::path rom = dir / "rom.gba";
        testing::MakeKnownRetailRom(rom, build);
        const RetailCheck clean = *CheckRetail(rom, KnownRetailImages());
        EXPECT_EQ(clean.state, RetailState::Clean) << build.code;
        ASSERT_NE(clean.image, nullptr);
        EXPECT_EQ(clean.crc32, clean.image->crc32);

        testing::WriteValues(rom, testing::AcceptedOf(rom), Edited(StarterValues{}));
        EXPECT_EQ(CheckRetail(rom, KnownRetailImages())->state, RetailState::KestrelFieldsChanged)
            << build.code;
    }
}

TEST(RetailCheck, TheShippedTableHoldsTheFifteenKnownImages) {
    const auto table = KnownRetailImages();
    ASSERT_EQ(table.size(), 15u);
    for (const RetailImage& image : table) {
        EXPECT_EQ(image.size, 16u << 20) << image.name;
        EXPECT_EQ(image.code.size(), 4u) << image.name;
        const bool rse = image.code[0] == 'A' || image.code.substr(0, 3) == "BPE";
        EXPECT_EQ(image.fields, rse ? &kRseRetailFields : &kFrlgRetailFields) << image.name;
    }
    EXPECT_EQ(table.front().crc32, 0x1F1C08FBu);
}

} // namespace
} // namespace kestrel
