// MatchRom's two independent tests: the code (prefix, then language letter) and the
// title, which alone decides the family. Every comparison is exact and case-sensitive.
#include "kestrel_core.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kestrel {
namespace {

struct Case {
    const char* name;
    std::string title, code, version;
    bool codeKnown, titleKnown;
    std::optional<int> language;
    std::optional<std::string> family, starterOffset;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::optional<int> kNoLanguage;
const std::optional<std::string> kNothing;

class MatchCases : public ::testing::TestWithParam<Case> {};

TEST_P(MatchCases, GiveTheFlagsLanguageFamilyAndOffsets) {
    const Case& c = GetParam();
    for (const bool male : {true, false}) {
        const RomMatch match = MatchRom(RomHeader{c.title, c.code, c.version}, male);
        EXPECT_EQ(match.codeKnown, c.codeKnown);
        EXPECT_EQ(match.titleKnown, c.titleKnown);
        EXPECT_EQ(match.language, c.language);
        EXPECT_EQ(match.family, c.family);
        EXPECT_EQ(match.starterOffset, c.starterOffset);
        EXPECT_EQ(match.accepted(), c.codeKnown && c.titleKnown && c.starterOffset.has_value());
        if (!c.starterOffset) {
            EXPECT_EQ(match.rivalOffset, kNothing);
            EXPECT_EQ(match.giftCodeOffset, kNothing);
        }
    }
}

const std::string kRuby = "POKEMON RUBY";
const std::string kFire = "POKEMON FIRE";

INSTANTIATE_TEST_SUITE_P(
    Headers, MatchCases,
    ::testing::Values(
        // Another game's prefix passes the code test: the title decides.
        Case{"RubyCodeFireRedTitle_v0", kFire, "AXVE", "0", true, true, 1019, "FRLG", "1481653"},
        Case{"RubyCodeFireRedTitle_v1", kFire, "AXVE", "1", true, true, 1019, "FRLG", "1481773"},
        Case{"RubyCodeFireRedTitle_v2", kFire, "AXVE", "2", true, true, 1019, "FRLG", kNothing},
        Case{"FireRedCodeRubyTitle", kRuby, "BPRJ", "7", true, true, 1018, "RSE", "4007368"},
        // A letter outside the six: "???" and refused, though the family is known.
        Case{"UnknownLetter", kFire, "BPRX", "0", false, true, kUnknownLanguage, "FRLG", kNothing},
        Case{"LowerCaseLetter", kFire, "BPRe", "0", false, true, kUnknownLanguage, "FRLG", kNothing},
        Case{"NulLetter", kRuby, std::string("AXV\0", 4), "0", false, true, kUnknownLanguage, "RSE",
             kNothing},
        // A prefix none of the five: no language at all, and the code test fails even
        // where the letter still picks a row.
        Case{"UnknownPrefix", kFire, "XYZE", "0", false, true, kNoLanguage, "FRLG", "1481653"},
        Case{"LowerCasePrefix", kRuby, "axvE", "0", false, true, kNoLanguage, "RSE", "4159172"},
        Case{"MixedCasePrefix", kRuby, "AxVE", "0", false, true, kNoLanguage, "RSE", "4159172"},
        Case{"UnknownPrefixAndLetter", kRuby, "XYZQ", "0", false, true, kNoLanguage, "RSE",
             kNothing},
        // A title other than the five: both flags false, nothing else but the language.
        Case{"UnknownTitle", "POKEMON BLUE", "BPEE", "0", false, false, 1019, kNothing, kNothing},
        Case{"TitleInOtherCase", "Pokemon Ruby", "AXVE", "0", false, false, 1019, kNothing,
             kNothing},
        Case{"TitleOneLetterLowerCase", "POKEMON RUBy", "AXVE", "0", false, false, 1019, kNothing,
             kNothing},
        Case{"TitlePaddedWithNul", std::string("POKEMON RUB\0", 12), "AXVE", "0", false, false,
             1019, kNothing, kNothing},
        Case{"TitleWithTrailingBlank", "POKEMON RUBY ", "AXVE", "0", false, false, 1019, kNothing,
             kNothing},
        Case{"TitleShort", "POKEMON RUB", "AXVE", "0", false, false, 1019, kNothing, kNothing},
        Case{"TitleAndPrefixUnknown", "POKEMON BLUE", "ABCE", "0", false, false, kNoLanguage,
             kNothing, kNothing},
        Case{"UnknownTitleUnknownLetter", "POKEMON BLUE", "BPEZ", "0", false, false,
             kUnknownLanguage, kNothing, kNothing},
        // Headers no file can produce must not trip the code test either.
        Case{"EmptyHeader", "", "", "", false, false, kNoLanguage, kNothing, kNothing},
        Case{"ThreeCharacterCode", kRuby, "AXV", "0", false, true, kNoLanguage, "RSE", kNothing}
),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchRom, RivalOptionChoosesTheColumnOfBAlone) {
    const RomHeader header{"POKEMON EMER", "BPEE", "0"};
    const RomMatch male = MatchRom(header, true);
    const RomMatch female = MatchRom(header, false);
    EXPECT_EQ(male.rivalOffset, "3201841");
    EXPECT_EQ(female.rivalOffset, "3202009");
    EXPECT_EQ(male.starterOffset, female.starterOffset);
    EXPECT_EQ(male.giftCodeOffset, female.giftCodeOffset);
    EXPECT_EQ(male.language, female.language);
}

TEST(MatchRom, AcceptedNeedsEveryBaseOfTheFamily) {
    RomMatch match;
    match.codeKnown = match.titleKnown = true;
    match.family = "RSE";
    match.starterOffset = "1";
    match.rivalOffset = "2";
    EXPECT_FALSE(match.accepted()); // RSE without C
    match.giftCodeOffset = "3";
    EXPECT_TRUE(match.accepted());
    match.family = "FRLG";
    match.giftCodeOffset.reset();
    EXPECT_TRUE(match.accepted());
    match.rivalOffset.reset();
    EXPECT_FALSE(match.accepted());
    match.rivalOffset = "2";
    match.codeKnown = false;
    EXPECT_FALSE(match.accepted());
    match.codeKnown = true;
    match.family.reset();
    EXPECT_FALSE(match.accepted());
}

} // namespace
} // namespace kestrel
