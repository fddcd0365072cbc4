/*
 * Constant tables that lead from the text of a ROM header to a language, a family and a build's
 * file offsets. A title is looked up in kTitles for its family, and the same title with the code's
 * letter and the version then selects a row of kBuilds. The tables are joined by equal text and
 * letters alone, so a title or letter must be spelled alike wherever it appears.
 */
#pragma once

// The builds Kestrel knows, as data: the offsets exactly as documented, in decimal.
#include "image/family.h"
#include "image/game_language.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrel::detail {

// Compared with the first three characters of a four-character code; the fourth is looked up in
// kLanguages.
inline constexpr std::array<std::string_view, 5> kKnownPrefixes{"AXV", "AXP", "BPE", "BPR", "BPG"};

struct LanguageRow {
    char letter;
    GameLanguage language;
    std::string_view englishName;
};

// GameLanguage::Unknown has no row on purpose: a failed search is what yields it.
inline constexpr std::array<LanguageRow, 6> kLanguages{{
    {'J', GameLanguage::Japanese, "Japanese"},
    {'E', GameLanguage::English, "English"},
    {'I', GameLanguage::Italian, "Italian"},
    {'S', GameLanguage::Spanish, "Spanish"},
    {'F', GameLanguage::French, "French"},
    {'D', GameLanguage::German, "German"},
}};

struct TitleRow {
    std::string_view title;
    std::string_view game;
    Family family;
};

// Titles are compared whole, so one with trailing padding would count as unknown.
inline constexpr std::array<TitleRow, 5> kTitles{{
    {"POKEMON RUBY", "Ruby", Family::Rse},
    {"POKEMON SAPP", "Sapphire", Family::Rse},
    {"POKEMON EMER", "Emerald", Family::Rse},
    {"POKEMON FIRE", "FireRed", Family::Frlg},
    {"POKEMON LEAF", "LeafGreen", Family::Frlg},
}};

// One row per build. `versions` empty: any version. FRLG rows have no C and one B.
struct BuildRow {
    std::string_view title;
    char letter;
    // {"1", "2"} accepts either version; {"0"} leaves the second entry empty, which must not be
    // taken for a version.
    std::array<std::string_view, 2> versions;
    // Rows are filled by position and these four share one type, so swapped columns would still
    // compile.
    std::uint64_t a, c, bMale, bFemale;
};

// Marks a column the family does not have; IdentifyBuild never copies it into Bases.
inline constexpr std::uint64_t kNone = 0;

// The first matching row wins, so a row for any version must not precede a narrower one of the
// same title and letter. FireRed 'E' has rows for "0" and "1" only: version "2" finds none and
// gets no bases. In every RSE row B female is B male + 168 (1850049 and 1850217 in the first), a
// quick check for an edited row. The array size must grow with a new row.
inline constexpr std::array<BuildRow, 34> kBuilds{{
    // title           letter versions     A (starter) C (gift)  B male     B female
    {"POKEMON RUBY", 'J', {}, 4007368, 520304, 1850049, 1850217},
    {"POKEMON RUBY", 'E', {"0"}, 4159172, 532904, 2028213, 2028381},
    {"POKEMON RUBY", 'E', {"1", "2"}, 4159200, 532936, 2028237, 2028405},
    {"POKEMON RUBY", 'I', {}, 4163348, 533884, 2035537, 2035705},
    {"POKEMON RUBY", 'S', {}, 4175116, 534116, 2047957, 2048125},
    {"POKEMON RUBY", 'F', {}, 4191220, 534212, 2062013, 2062181},
    {"POKEMON RUBY", 'D', {}, 4209648, 533980, 2081329, 2081497},
    {"POKEMON SAPP", 'J', {}, 4007340, 520304, 1849937, 1850105},
    {"POKEMON SAPP", 'E', {"0"}, 4159260, 532904, 2028101, 2028269},
    {"POKEMON SAPP", 'E', {"1", "2"}, 4159292, 532936, 2028125, 2028293},
    {"POKEMON SAPP", 'I', {}, 4162488, 533884, 2035425, 2035593},
    {"POKEMON SAPP", 'S', {}, 4174408, 534116, 2047845, 2048013},
    {"POKEMON SAPP", 'F', {}, 4189988, 534212, 2061901, 2062069},
    {"POKEMON SAPP", 'D', {}, 4209500, 533980, 2081221, 2081389},
    {"POKEMON EMER", 'J', {}, 5835784, 723556, 3019713, 3019881},
    {"POKEMON EMER", 'E', {}, 5971448, 725368, 3201841, 3202009},
    {"POKEMON EMER", 'I', {}, 5958036, 725388, 3200245, 3200413},
    {"POKEMON EMER", 'S', {}, 5982716, 725388, 3227029, 3227197},
    {"POKEMON EMER", 'F', {}, 5989348, 725388, 3233377, 3233545},
    {"POKEMON EMER", 'D', {}, 6041520, 725396, 3286177, 3286345},
    // title           letter versions     A (starter) -         B
    {"POKEMON FIRE", 'J', {}, 1561040, kNone, 2076120, kNone},
    {"POKEMON FIRE", 'E', {"0"}, 1481653, kNone, 2340852, kNone},
    {"POKEMON FIRE", 'E', {"1"}, 1481773, kNone, 2340964, kNone},
    {"POKEMON FIRE", 'I', {}, 1481568, kNone, 2312344, kNone},
    {"POKEMON FIRE", 'S', {}, 1481804, kNone, 2322272, kNone},
    {"POKEMON FIRE", 'F', {}, 1481692, kNone, 2317312, kNone},
    {"POKEMON FIRE", 'D', {}, 1481504, kNone, 2340548, kNone},
    {"POKEMON LEAF", 'J', {}, 1561004, kNone, 2076084, kNone},
    {"POKEMON LEAF", 'E', {"0"}, 1481617, kNone, 2340816, kNone},
    {"POKEMON LEAF", 'E', {"1"}, 1481737, kNone, 2340928, kNone},
    {"POKEMON LEAF", 'I', {}, 1481532, kNone, 2312308, kNone},
    {"POKEMON LEAF", 'S', {}, 1481768, kNone, 2322236, kNone},
    {"POKEMON LEAF", 'F', {}, 1481656, kNone, 2317276, kNone},
    {"POKEMON LEAF", 'D', {}, 1481468, kNone, 2340512, kNone},
}};

} // namespace kestrel::detail
