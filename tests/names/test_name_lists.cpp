/*
 * Checks the species and item name lists index by index and as a whole. Parameterised cases pin
 * chosen indexes to exact spellings, while the plain tests walk the lists for encoding,
 * placeholders, order, and empty or repeated names. A hash over each complete list then catches
 * changes that those checks let through. The tests share no mutable state, so they can run in any
 * order.
 */
#include "name_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using kestrel::ItemNames;
using kestrel::SpeciesNames;

struct Landmark {
    const char* list; // "species" or "item"
    int index;
    // A non-owning view; the string literals used below live for the whole program, so it stays
    // valid.
    std::string_view name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Landmark.
void PrintTo(const Landmark& l, std::ostream* os) {
    *os << l.list << ' ' << l.index << " \"" << l.name << '"';
}

// Test name suffixes may hold only letters, digits and underscores and must be unique, so the
// suffix is built from list and index, as in species_25, and a pair may appear only once.
std::string PrintLandmark(const testing::TestParamInfo<Landmark>& info) {
    return std::string(info.param.list) + "_" + std::to_string(info.param.index);
}

class NameListLandmark : public testing::TestWithParam<Landmark> {};

TEST_P(NameListLandmark, ShowsItsName) {
    const Landmark& l = GetParam();
    // Compares text rather than pointers; any value other than "species" selects the items.
    const auto names = std::string_view(l.list) == "species" ? SpeciesNames() : ItemNames();
    // ASSERT ends the test before the lookup below can read out of range. A negative index becomes
    // a huge unsigned value and fails here too.
    ASSERT_LT(static_cast<std::size_t>(l.index), names.size());
    EXPECT_EQ(names[static_cast<std::size_t>(l.index)], l.name);
}

// The boundaries, the "Default" species, the placeholder run and the names whose spelling
// differs from the games' own, which a well-meaning fix would break.
INSTANTIATE_TEST_SUITE_P(
    Lists, NameListLandmark,
    testing::Values(Landmark{"species", 0, "No Pokémon"}, Landmark{"species", 1, "Bulbasaur"},
                    Landmark{"species", 4, "Charmander"}, Landmark{"species", 7, "Squirtle"},
                    Landmark{"species", 25, "Pikachu"}, Landmark{"species", 29, "Nidoran (F)"},
                    Landmark{"species", 38, "Ninetails"}, Landmark{"species", 72, "Ventacool"},
                    Landmark{"species", 250, "Hooh"}, Landmark{"species", 251, "Celebi"},
                    Landmark{"species", 252, "252"}, Landmark{"species", 275, "275"},
                    Landmark{"species", 276, "Treecko"}, Landmark{"species", 279, "Torchic"},
                    Landmark{"species", 282, "Mudkip"}, Landmark{"species", 409, "Deoxys"},
                    Landmark{"species", 410, "Chimecho"}, Landmark{"item", 0, "--------"},
                    Landmark{"item", 4, "Poké Ball"}, Landmark{"item", 52, "????????"},
                    Landmark{"item", 265, "S.s. Ticket"}, Landmark{"item", 289, "TM01"},
                    Landmark{"item", 346, "HM08"}, Landmark{"item", 347, "????????"},
                    Landmark{"item", 348, "????????"}, Landmark{"item", 349, "Oak's Parcel"},
                    Landmark{"item", 364, "Tm Case"}, Landmark{"item", 374, "Sapphire"}),
    PrintLandmark);

TEST(NameLists, AreUtf8) {
    // The escape ends at 'm' because that is not a hex digit; a letter from a to f there would be
    // read as part of it.
    EXPECT_EQ(SpeciesNames()[0], "No Pok\xC3\xA9mon");
    EXPECT_EQ(ItemNames()[4], "Pok\xC3\xA9 Ball");
}

TEST(NameLists, PlaceholdersCarryTheirOwnIndexAndNothingElseIsANumber) {
    const auto species = SpeciesNames();
    for (std::size_t i = 0; i < species.size(); ++i) {
        const bool placeholder = i >= 252 && i <= 275;
        // all_of is true for an empty range, hence the separate empty check.
        const bool numeric =
            !species[i].empty() && std::all_of(species[i].begin(), species[i].end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
        // Works both ways: a number outside 252 to 275 fails, and so does a word inside it.
        EXPECT_EQ(numeric, placeholder) << "index " << i << ": " << species[i];
        if (placeholder) {
            EXPECT_EQ(species[i], std::to_string(i));
        }
    }
}

// A sorted list would map every index to the wrong species or item.
TEST(NameLists, KeepTheGamesOrderRatherThanTheAlphabet) {
    EXPECT_FALSE(std::is_sorted(SpeciesNames().begin(), SpeciesNames().end()));
    EXPECT_FALSE(std::is_sorted(ItemNames().begin(), ItemNames().end()));
    const auto species = SpeciesNames();
    const auto at = [&](std::string_view name) {
        // A name that isn't found yields size(), so a missing left-hand name fails its comparison.
        return std::find(species.begin(), species.end(), name) - species.begin();
    };
    EXPECT_LT(at("Bulbasaur"), at("Abra"));
    EXPECT_LT(at("Mew"), at("Chikorita"));
    EXPECT_LT(at("Celebi"), at("Absol"));
}

TEST(NameLists, NoNameIsEmptyOrRepeated) {
    std::set<std::string_view> seenSpecies;
    for (std::string_view name : SpeciesNames()) {
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(seenSpecies.insert(name).second) << name;
    }
    std::set<std::string_view> seenItems;
    for (std::string_view name : ItemNames()) {
        EXPECT_FALSE(name.empty());
        // This placeholder repeats, for example at 52, 347 and 348, so it is exempt. Species
        // placeholders are distinct numbers and need no exemption.
        if (name != "????????") {
            EXPECT_TRUE(seenItems.insert(name).second) << name;
        }
    }
}

// 64-bit FNV-1a: XOR in a byte, then multiply, with unsigned overflow wrapping as the algorithm
// expects.
std::uint64_t Fnv1a(std::span<const std::string_view> names) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (std::string_view name : names) {
        for (char c : name) {
            // Without the cast, a signed char such as 0xC3 would sign-extend and alter the upper
            // bits of the hash.
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
        }
        // Ending each name keeps boundaries in the hash: "ab", "c" and "a", "bc" feed in different
        // bytes.
        hash = (hash ^ static_cast<unsigned char>('\n')) * 0x100000001b3u;
    }
    return hash;
}

// Fingerprints of the published lists, one name a line in UTF-8: a single changed letter
// anywhere, which the landmarks above would miss, changes them.
TEST(NameLists, MatchThePublishedListsLetterForLetter) {
    // Order counts as well as spelling, so an intended edit to a list needs a new constant here.
    EXPECT_EQ(Fnv1a(SpeciesNames()), 0xb8f051539a58256eu);
    EXPECT_EQ(Fnv1a(ItemNames()), 0x3e9f863ea0433652u);
}

} // namespace
