// Every build of the offset table, each identified from its own synthetic header file.
// The expected bases are written out here on purpose, not taken from the core's table:
// a wrong digit, row or column there must show up as a failure here.
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrel {
namespace {

// The bases are decimal text, turned into numbers only where they are compared. A null c is what
// marks a row as FRLG: the tests take the family from it, and bFemale may be read only when c is
// set.
struct Row {
    const char* title;
    char letter;
    std::vector<std::string> versions; // empty: any version
    const char* a;
    const char* c;       // RSE only
    const char* bMale;   // FRLG: the one B
    const char* bFemale; // RSE only
};

// Built on the first call and kept until the program ends, so a reference to a row stays valid. A
// row's index is its test parameter, so a row added or removed here also changes the range and the
// counts further down.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        {"POKEMON RUBY", 'J', {}, "4007368", "520304", "1850049", "1850217"},
        {"POKEMON RUBY", 'E', {"0"}, "4159172", "532904", "2028213", "2028381"},
        {"POKEMON RUBY", 'E', {"1", "2"}, "4159200", "532936", "2028237", "2028405"},
        {"POKEMON RUBY", 'I', {}, "4163348", "533884", "2035537", "2035705"},
        {"POKEMON RUBY", 'S', {}, "4175116", "534116", "2047957", "2048125"},
        {"POKEMON RUBY", 'F', {}, "4191220", "534212", "2062013", "2062181"},
        {"POKEMON RUBY", 'D', {}, "4209648", "533980", "2081329", "2081497"},
        {"POKEMON SAPP", 'J', {}, "4007340", "520304", "1849937", "1850105"},
        {"POKEMON SAPP", 'E', {"0"}, "4159260", "532904", "2028101", "2028269"},
        {"POKEMON SAPP", 'E', {"1", "2"}, "4159292", "532936", "2028125", "2028293"},
        {"POKEMON SAPP", 'I', {}, "4162488", "533884", "2035425", "2035593"},
        {"POKEMON SAPP", 'S', {}, "4174408", "534116", "2047845", "2048013"},
        {"POKEMON SAPP", 'F', {}, "4189988", "534212", "2061901", "2062069"},
        {"POKEMON SAPP", 'D', {}, "4209500", "533980", "2081221", "2081389"},
        {"POKEMON EMER", 'J', {}, "5835784", "723556", "3019713", "3019881"},
        {"POKEMON EMER", 'E', {}, "5971448", "725368", "3201841", "3202009"},
        {"POKEMON EMER", 'I', {}, "5958036", "725388", "3200245", "3200413"},
        {"POKEMON EMER", 'S', {}, "5982716", "725388", "3227029", "3227197"},
        {"POKEMON EMER", 'F', {}, "5989348", "725388", "3233377", "3233545"},
        {"POKEMON EMER", 'D', {}, "6041520", "725396", "3286177", "3286345"},
        {"POKEMON FIRE", 'J', {}, "1561040", nullptr, "2076120", nullptr},
        {"POKEMON FIRE", 'E', {"0"}, "1481653", nullptr, "2340852", nullptr},
        {"POKEMON FIRE", 'E', {"1"}, "1481773", nullptr, "2340964", nullptr},
        {"POKEMON FIRE", 'I', {}, "1481568", nullptr, "2312344", nullptr},
        {"POKEMON FIRE", 'S', {}, "1481804", nullptr, "2322272", nullptr},
        {"POKEMON FIRE", 'F', {}, "1481692", nullptr, "2317312", nullptr},
        {"POKEMON FIRE", 'D', {}, "1481504", nullptr, "2340548", nullptr},
        {"POKEMON LEAF", 'J', {}, "1561004", nullptr, "2076084", nullptr},
        {"POKEMON LEAF", 'E', {"0"}, "1481617", nullptr, "2340816", nullptr},
        {"POKEMON LEAF", 'E', {"1"}, "1481737", nullptr, "2340928", nullptr},
        {"POKEMON LEAF", 'I', {}, "1481532", nullptr, "2312308", nullptr},
        {"POKEMON LEAF", 'S', {}, "1481768", nullptr, "2322236", nullptr},
        {"POKEMON LEAF", 'F', {}, "1481656", nullptr, "2317276", nullptr},
        {"POKEMON LEAF", 'D', {}, "1481468", nullptr, "2340512", nullptr},
    };
    return rows;
}

// Each title's own prefix; any of the five would pass the code test.
std::string Prefix(const std::string& title) {
    if (title == "POKEMON RUBY")
        return "AXV";
    if (title == "POKEMON SAPP")
        return "AXP";
    if (title == "POKEMON EMER")
        return "BPE";
    if (title == "POKEMON FIRE")
        return "BPR";
    // Whatever is not one of the four titles above ends here, a mistyped one included. Of the
    // titles used in this file, that is POKEMON LEAF alone.
    return "BPG";
}

// Goes through a real file, so the header is the one the core reads and not one put together by
// the test. The version is stored as one byte and must lie in 0 to 255: 256 would be cast to 0.
// Each call uses the same file name in dir, and the header is returned by value, so it does not
// depend on the file afterwards.
RomHeader HeaderFromFile(const testing::TempDir& dir, const std::string& title,
                         const std::string& code, int version) {
    const auto rom = dir / "rom.gba";
    testing::MakeHeaderOnly(rom, title, code, static_cast<std::uint8_t>(version));
    return testing::HeaderOf(rom);
}

class OffsetTable : public ::testing::TestWithParam<std::size_t> {};

TEST_P(OffsetTable, RowIsChosenByItsOwnHeader) {
    const Row& row = Rows()[GetParam()];
    const bool rse = row.c != nullptr;
    // "any" rows are tried with versions no English row names as well.
    const std::vector<std::string> versions =
        row.versions.empty() ? std::vector<std::string>{"0", "1", "2", "3", "255"} : row.versions;
    testing::TempDir dir;
    for (const std::string& version : versions) {
        // The language letter is appended to the title's prefix: POKEMON RUBY with 'E' gives the
        // code "AXVE".
        const RomHeader header =
            HeaderFromFile(dir, row.title, Prefix(row.title) + row.letter, std::stoi(version));
        // FRLG rows go through both options too, and must give the same bases for each.
        for (const bool male : {true, false}) {
            SCOPED_TRACE(std::string(row.title) + " " + row.letter + " v" + version +
                         (male ? " male" : " female"));
            const BuildMatch match = IdentifyBuild(header, male);
            EXPECT_TRUE(match.codeKnown);
            EXPECT_TRUE(match.titleKnown);
            EXPECT_TRUE(match.accepted());
            const std::optional<AcceptedRom> accepted = AcceptRom(header, male);
            // The lines below dereference accepted, so a refusal has to end the test here. The
            // row's remaining versions are then not tried.
            ASSERT_TRUE(accepted.has_value());
            EXPECT_EQ(accepted->family, rse ? Family::Rse : Family::Frlg);
            // Takes the language back to its letter, so a letter read as the wrong language fails
            // even where the bases happen to be right.
            EXPECT_EQ(LanguageLetter(accepted->language), row.letter);
            EXPECT_EQ(accepted->bases.starter, std::stoull(row.a));
            // FRLG rows have a null bFemale, which must not reach stoull, so they use bMale for
            // both options. English Emerald expects 3201841 for male and 3202009 for female;
            // English FireRed version 0 expects 2340852 for both.
            EXPECT_EQ(accepted->bases.rival, std::stoull(male || !rse ? row.bMale : row.bFemale));
            // FRLG has no such base, and the core must report it as 0. The condition also keeps
            // the null c away from stoull.
            EXPECT_EQ(accepted->bases.giftCode, rse ? std::stoull(row.c) : 0u);
            EXPECT_EQ(accepted->header, header);
        }
    }
    if (rse) { // the female rival's party lies one 168-byte record after the male's
        // Both numbers come from the table above, so this catches a digit mistyped in one of the
        // two columns: for English Emerald, 3201841 + 168 = 3202009.
        EXPECT_EQ(std::stol(row.bFemale), std::stol(row.bMale) + 168);
    }
}

// The end of the range is exclusive, so the indices are 0 to 33. The 34 is written out and does
// not follow the table: with fewer rows the last tests would read past its end, with more the new
// rows would go untested.
INSTANTIATE_TEST_SUITE_P(Builds, OffsetTable, ::testing::Range<std::size_t>(0, 34),
                         [](const auto& info) {
                             const Row& row = Rows()[info.param];
                             // Drops the eight characters of "POKEMON ". The versions must be part
                             // of the name because test names have to be unique and English Ruby
                             // has two rows: they become RUBY_E_v0 and RUBY_E_v1_v2.
                             std::string name = std::string(row.title).substr(8) + "_" + row.letter;
                             for (const auto& v : row.versions)
                                 name += "_v" + v;
                             return name;
                         });

TEST(OffsetTableSize, HasTwentyRseAndFourteenFrlgRows) {
    // Ties the table's size to the range above; the two must change together.
    ASSERT_EQ(Rows().size(), 34u);
    EXPECT_EQ(std::count_if(Rows().begin(), Rows().end(), [](const Row& r) { return r.c; }), 20);
}

// English builds whose version no row names pass both tests but have no offsets; they
// must be refused, never read or written at offsets kept from somewhere else.
struct Unlisted {
    const char* title;
    int version;
    const char* family;
};

// Without this, GoogleTest would describe a failing parameter by its raw bytes.
void PrintTo(const Unlisted& u, std::ostream* out) {
    *out << u.title << " v" << u.version;
}

class UnlistedVersion : public ::testing::TestWithParam<Unlisted> {};

// The title still gives the family and the code still gives the language. Only the bases are
// missing, and that alone must be enough to refuse the ROM.
TEST_P(UnlistedVersion, IsRefusedWithoutOffsets) {
    testing::TempDir dir;
    const RomHeader header =
        HeaderFromFile(dir, GetParam().title, Prefix(GetParam().title) + "E", GetParam().version);
    for (const bool male : {true, false}) {
        const BuildMatch match = IdentifyBuild(header, male);
        EXPECT_TRUE(match.codeKnown);
        EXPECT_TRUE(match.titleKnown);
        EXPECT_EQ(match.language, GameLanguage::English);
        // The next line dereferences the family, so the test cannot go on without one.
        ASSERT_TRUE(match.family.has_value());
        EXPECT_EQ(FamilyName(*match.family), GetParam().family);
        EXPECT_EQ(match.bases, std::nullopt);
        EXPECT_FALSE(match.accepted());
    }
}

// Ruby and Sapphire rows name versions 0 to 2, FireRed and LeafGreen 0 and 1, so 3 and 2 are the
// first ones past them, and 255 is the largest a byte holds. 10 and 20 contain the digit of a
// listed version and would pass a partial match. Emerald is absent because its English row takes
// any version.
INSTANTIATE_TEST_SUITE_P(
    Versions, UnlistedVersion,
    ::testing::Values(Unlisted{"POKEMON RUBY", 3, "RSE"}, Unlisted{"POKEMON RUBY", 255, "RSE"},
                      Unlisted{"POKEMON SAPP", 3, "RSE"}, Unlisted{"POKEMON SAPP", 10, "RSE"},
                      Unlisted{"POKEMON FIRE", 2, "FRLG"}, Unlisted{"POKEMON FIRE", 255, "FRLG"},
                      Unlisted{"POKEMON LEAF", 2, "FRLG"}, Unlisted{"POKEMON LEAF", 20, "FRLG"}),
    [](const auto& info) {
        return std::string(info.param.title).substr(8) + "_v" + std::to_string(info.param.version);
    });

// Version text is compared whole: "2" is a version of English Ruby, "02" or "20" is not.
TEST(OffsetTableVersion, IsComparedAsWholeText) {
    // Filled in by hand because HeaderFromFile takes the version as a number and could not carry
    // text such as "02" or " 2".
    RomHeader header{"POKEMON RUBY", "AXVE", "2"};
    // Shows first that this title and code are accepted with "2", so the refusals below can only
    // come from the version text.
    ASSERT_TRUE(IdentifyBuild(header, true).bases.has_value());
    EXPECT_EQ(IdentifyBuild(header, true).bases->starter, 4159200u);
    // Compared as numbers, "02", " 2" and "1 " would pass as 2, 2 and 1; compared by the first
    // character, "20" would. The empty text must not count as "any version" either.
    for (const char* version : {"02", "20", "", " 2", "1 "}) {
        header.version = version;
        EXPECT_FALSE(IdentifyBuild(header, true).accepted()) << '"' << version << '"';
        EXPECT_EQ(IdentifyBuild(header, true).bases, std::nullopt);
    }
}

} // namespace
} // namespace kestrel
