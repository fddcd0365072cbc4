// IdentifyBuild's two independent tests: the code (prefix, then language letter) and the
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
    std::optional<GameLanguage> language;
    std::optional<Family> family;
    std::optional<std::uint64_t> starterOffset;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

using L = GameLanguage;
const std::optional<GameLanguage> kNoLanguage;
const std::nullopt_t kNothing = std::nullopt;

class MatchCases : public ::testing::TestWithParam<Case> {};

TEST_P(MatchCases, GiveTheFlagsLanguageFamilyAndOffsets) {
    const Case& c = GetParam();
    for (const bool male : {true, false}) {
        const BuildMatch match = IdentifyBuild(RomHeader{c.title, c.code, c.version}, male);
        EXPECT_EQ(match.codeKnown, c.codeKnown);
        EXPECT_EQ(match.titleKnown, c.titleKnown);
        EXPECT_EQ(match.language, c.language);
        EXPECT_EQ(match.family, c.family);
        EXPECT_EQ(match.bases ? std::optional(match.bases->starter) : std::nullopt,
                  c.starterOffset);
        EXPECT_EQ(match.accepted(), c.codeKnown && c.titleKnown && c.starterOffset.has_value());
    }
}

const std::string kRuby = "POKEMON RUBY";
const std::string kFire = "POKEMON FIRE";

INSTANTIATE_TEST_SUITE_P(
    Headers, MatchCases,
    ::testing::Values(
        // Another game's prefix passes the code test: the title decides.
        Case{"RubyCodeFireRedTitle_v0", kFire, "AXVE", "0", true, true, L::English, Family::Frlg,
             1481653u},
        Case{"RubyCodeFireRedTitle_v1", kFire, "AXVE", "1", true, true, L::English, Family::Frlg,
             1481773u},
        Case{"RubyCodeFireRedTitle_v2", kFire, "AXVE", "2", true, true, L::English, Family::Frlg,
             kNothing},
        Case{"FireRedCodeRubyTitle", kRuby, "BPRJ", "7", true, true, L::Japanese, Family::Rse,
             4007368u},
        // A letter outside the six: "???" and refused, though the family is known.
        Case{"UnknownLetter", kFire, "BPRX", "0", false, true, L::Unknown, Family::Frlg, kNothing},
        Case{"LowerCaseLetter", kFire, "BPRe", "0", false, true, L::Unknown, Family::Frlg,
             kNothing},
        Case{"NulLetter", kRuby, std::string("AXV\0", 4), "0", false, true, L::Unknown, Family::Rse,
             kNothing},
        // A prefix none of the five: no language at all, and the code test fails even
        // where the letter still picks a row.
        Case{"UnknownPrefix", kFire, "XYZE", "0", false, true, kNoLanguage, Family::Frlg, 1481653u},
        Case{"LowerCasePrefix", kRuby, "axvE", "0", false, true, kNoLanguage, Family::Rse,
             4159172u},
        Case{"MixedCasePrefix", kRuby, "AxVE", "0", false, true, kNoLanguage, Family::Rse,
             4159172u},
        Case{"UnknownPrefixAndLetter", kRuby, "XYZQ", "0", false, true, kNoLanguage, Family::Rse,
             kNothing},
        // A title other than the five: both flags false, nothing else but the language.
        Case{"UnknownTitle", "POKEMON BLUE", "BPEE", "0", false, false, L::English, kNothing,
             kNothing},
        Case{"TitleInOtherCase", "Pokemon Ruby", "AXVE", "0", false, false, L::English, kNothing,
             kNothing},
        Case{"TitleOneLetterLowerCase", "POKEMON RUBy", "AXVE", "0", false, false, L::English,
             kNothing, kNothing},
        Case{"TitlePaddedWithNul", std::string("POKEMON RUB\0", 12), "AXVE", "0", false, false,
             L::English, kNothing, kNothing},
        Case{"TitleWithTrailingBlank", "POKEMON RUBY ", "AXVE", "0", false, false, L::English,
             kNothing, kNothing},
        Case{"TitleShort", "POKEMON RUB", "AXVE", "0", false, false, L::English, kNothing,
             kNothing},
        Case{"TitleAndPrefixUnknown", "POKEMON BLUE", "ABCE", "0", false, false, kNoLanguage,
             kNothing, kNothing},
        Case{"UnknownTitleUnknownLetter", "POKEMON BLUE", "BPEZ", "0", false, false, L::Unknown,
             kNothing, kNothing},
        // Headers no file can produce must not trip the code test either.
        Case{"EmptyHeader", "", "", "", false, false, kNoLanguage, kNothing, kNothing},
        Case{"ThreeCharacterCode", kRuby, "AXV", "0", false, true, kNoLanguage, Family::Rse,
             kNothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdentifyBuild, RivalOptionChoosesTheColumnOfBAlone) {
    const RomHeader header{"POKEMON EMER", "BPEE", "0"};
    const BuildMatch male = IdentifyBuild(header, true);
    const BuildMatch female = IdentifyBuild(header, false);
    ASSERT_TRUE(male.bases && female.bases);
    EXPECT_EQ(male.bases->rival, 3201841u);
    EXPECT_EQ(female.bases->rival, 3202009u);
    EXPECT_EQ(male.bases->starter, female.bases->starter);
    EXPECT_EQ(male.bases->giftCode, female.bases->giftCode);
    EXPECT_EQ(male.language, female.language);
}

} // namespace
} // namespace kestrel
