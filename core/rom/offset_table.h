/*
 * Holds the tables that lead from a cartridge header to a build's file positions. MatchRom looks
 * up the first three letters of the code in kKnownPrefixes and the fourth in kLanguages, takes the
 * family from kTitles, then finds the bases in kBuilds by title, letter and version together. The
 * tables are joined by value alone: a title or letter used in kBuilds must be spelled the same in
 * kTitles or kLanguages, or the build is refused.
 */
#pragma once

// The builds Kestrel knows, as data. Offsets are decimal text exactly as documented;
// they are converted to numbers where they are used.
#include <array>
#include <string_view>

namespace kestrel::detail {

inline constexpr std::array<std::string_view, 5> kKnownPrefixes{"AXV", "AXP", "BPE", "BPR",
                                                                "BPG"};

struct LanguageRow {
    char letter;
    // Must not be 0, which kUnknownLanguage uses for a letter outside this table.
    int stringId;
    // Must view a NUL-terminated literal, because LanguageEnglishName returns its data() as a C
    // string.
    std::string_view englishName;
};

inline constexpr std::array<LanguageRow, 6> kLanguages{{
    {'J', 1018, "Japanese"},
    {'E', 1019, "English"},
    {'I', 1020, "Italian"},
    {'S', 1021, "Spanish"},
    {'F', 1022, "French"},
    {'D', 1023, "German"},
}};

struct TitleRow {
    // Compared with all 12 header bytes, so a shorter title would need its padding here too.
    std::string_view title;
    // Code that uses the family looks at the length of this text: 3 means RSE, 4 means FRLG.
    std::string_view family;
};

inline constexpr std::array<TitleRow, 5> kTitles{{
    {"POKEMON RUBY", "RSE"},
    {"POKEMON SAPP", "RSE"},
    {"POKEMON EMER", "RSE"},
    {"POKEMON FIRE", "FRLG"},
    {"POKEMON LEAF", "FRLG"},
}};

// One row per build. `versions` empty: any version. FRLG rows have no C and one B.
struct BuildRow {
    std::string_view title;
    char letter;
    // An empty first entry accepts any version, so a single version must stand first.
    std::array<std::string_view, 2> versions;
    // In each row that has both, bFemale is bMale + 168, as in 1850049 and 1850217.
    std::string_view a, c, bMale, bFemale;
};

// Fills the columns for which FRLG has no base; MatchRom does not read them for that family.
inline constexpr std::string_view kAny{};

// The first fitting row wins, so rows sharing a title and letter must not share a version. A RUBY
// title with letter E and version "3" fits no row and gets no bases. The array size must follow
// the row count: too small does not compile, too large adds blank rows.
inline constexpr std::array<BuildRow, 34> kBuilds{{
    // title           letter versions     A (starter) C (gift)  B male     B female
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
    // title           letter versions     A (starter) -         B
    {"POKEMON FIRE", 'J', {}, "1561040", kAny, "2076120", kAny},
    {"POKEMON FIRE", 'E', {"0"}, "1481653", kAny, "2340852", kAny},
    {"POKEMON FIRE", 'E', {"1"}, "1481773", kAny, "2340964", kAny},
    {"POKEMON FIRE", 'I', {}, "1481568", kAny, "2312344", kAny},
    {"POKEMON FIRE", 'S', {}, "1481804", kAny, "2322272", kAny},
    {"POKEMON FIRE", 'F', {}, "1481692", kAny, "2317312", kAny},
    {"POKEMON FIRE", 'D', {}, "1481504", kAny, "2340548", kAny},
    {"POKEMON LEAF", 'J', {}, "1561004", kAny, "2076084", kAny},
    {"POKEMON LEAF", 'E', {"0"}, "1481617", kAny, "2340816", kAny},
    {"POKEMON LEAF", 'E', {"1"}, "1481737", kAny, "2340928", kAny},
    {"POKEMON LEAF", 'I', {}, "1481532", kAny, "2312308", kAny},
    {"POKEMON LEAF", 'S', {}, "1481768", kAny, "2322236", kAny},
    {"POKEMON LEAF", 'F', {}, "1481656", kAny, "2317276", kAny},
    {"POKEMON LEAF", 'D', {}, "1481468", kAny, "2340512", kAny},
}};

} // namespace kestrel::detail
