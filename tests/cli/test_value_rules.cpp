// Typed values against the window's rules: names by whole name or unique prefix, the
// level limit, the list ranges and the RSE item limit.
#include "cli/fields.h"
#include "cli/text_output.h"

#include <gtest/gtest.h>

namespace kestrel::cli {
namespace {

// Typed text goes through FindField and then ResolveValue, and the outcome is compared with a
// table row that holds either the expected index or a piece of the refusal text. One test body
// serves the whole table, so a further rule needs only a further row. The two plain tests after it
// stand apart from the table: one ties FindField to the entries of kFields, the other pins the
// exact bytes produced for terminal and JSON output.
struct ValueCase {
    const char* name;
    const char* field;
    const char* text;
    // Passed on as ResolveValue's third argument. It changes the item limit: "oak" gives 349 when
    // false, but is refused when true because those items end at 347.
    bool rse;
    int expected;        // -1: refused
    // Left empty in accepted rows, where it is not read. A refused row needs real text, since an
    // empty string is found in every message.
    const char* message; // part of the refusal
};

class TypedValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TypedValue, ResolvesOrIsRefused) {
    const ValueCase& c = GetParam();
    const FieldSpec* field = FindField(c.field);
    // ASSERT leaves the test here, so a misspelt field in a row fails before the pointer is
    // dereferenced below.
    ASSERT_NE(field, nullptr);
    // Zero is a valid result ("no pokemon" resolves to 0), so only a negative number can mark a
    // refusal.
    if (c.expected >= 0) {
        EXPECT_EQ(ResolveValue(*field, c.text, c.rse), c.expected);
        return;
    }
    try {
        const int index = ResolveValue(*field, c.text, c.rse);
        FAIL() << "accepted as " << index;
    } catch (const ValueRefused& refused) {
        EXPECT_NE(std::string(refused.what()).find(c.message), std::string::npos) << refused.what();
    }
}

// Limits are tested from both sides, such as species 410 and 411 or level 100 and 101. The row's
// name becomes the test's name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rules, TypedValue,
    ::testing::Values(
        ValueCase{"SpeciesByPrefix", "starter1", "mud", true, 282, ""},
        ValueCase{"SpeciesAnyCase", "RIVAL2", "mUdKiP", true, 282, ""},
        ValueCase{"WholeNameWinsOverLongerOnes", "starter1", "mew", true, 151, ""},
        ValueCase{"LongerPrefixOfTheLongerName", "starter1", "mewt", true, 150, ""},
        ValueCase{"AmbiguousPrefixListsCandidates", "starter1", "nido", true, -1,
                  "Nidoran (F) (29), Nidorina (30)"},
        ValueCase{"AmbiguousEvenWhereTheWindowTakesTheFirst", "starter2", "char", false, -1,
                  "Charmander (4)"},
        ValueCase{"UnknownName", "starter1", "zz", true, -1, "\"zz\" is no species"},
        ValueCase{"GamesSpelling", "starter1", "Ho-Oh", true, 250, ""},
        ValueCase{"FormerSpelling", "starter1", "Ninetails", true, 38, ""},
        ValueCase{"FormerSpellingAnyCase", "rival1", "HOOH", false, 250, ""},
        ValueCase{"FormerSpellingByPrefix", "rival2", "kek", true, 316, ""},
        ValueCase{"PrefixOfBothSpellingsIsOneSpecies", "starter2", "ninet", true, 38, ""},
        ValueCase{"FormerSpellingInAnAmbiguousPrefix", "starter3", "exeggc", true, -1,
                  "Exeggcute (102), Exeggutor (103)"},
        ValueCase{"FormerSpellingIsNoItem", "starter-item", "ventacool", true, -1,
                  "\"ventacool\" is no item"},
        ValueCase{"PlaceholderByIndex", "starter3", "252", true, 252, ""},
        ValueCase{"LastSpecies", "rival3", "410", true, 410, ""},
        ValueCase{"SpeciesBeyondTheList", "rival3", "411", true, -1, "out of range 0 to 410"},
        ValueCase{"NegativeSpecies", "rival3", "-1", true, -1, "out of range"},
        ValueCase{"AccentTypedPlain", "starter1", "no pokemon", true, 0, ""},
        ValueCase{"AccentAsListed", "starter-item", "Poké Ball", true, 4, ""},
        ValueCase{"SharedNameNeedsTheIndex", "starter-item", "????????", true, -1,
                  "give the index"},
        ValueCase{"SharedNameByIndex", "starter-item", "52", true, 52, ""},
        ValueCase{"RseLastItem", "rival1-item", "347", true, 347, ""},
        ValueCase{"RseItemAboveItsRange", "rival1-item", "348", true, -1, "end at 347"},
        ValueCase{"RseItemAboveByName", "starter-item", "oak", true, -1, "Oak's Parcel (349)"},
        ValueCase{"FrlgItemAbove347", "starter-item", "oak", false, 349, ""},
        ValueCase{"FrlgLastItem", "rival2-item", "sapphire", false, 374, ""},
        ValueCase{"ItemBeyondTheList", "rival2-item", "375", false, -1, "out of range 0 to 374"},
        ValueCase{"ItemPrefixAmbiguous", "rival2-item", "tm0", false, -1, "TM01 (289)"},
        ValueCase{"ItemWholeName", "rival2-item", "hm08", true, 346, ""},
        ValueCase{"LevelWithLeadingZeros", "starter-level", "007", true, 7, ""},
        ValueCase{"LevelAtTheLimit", "rival1-level", "100", true, 100, ""},
        ValueCase{"LevelAtTheBottom", "rival1-level", "1", true, 1, ""},
        ValueCase{"LevelZero", "starter-level", "0", true, -1, "out of range 1 to 100"},
        ValueCase{"LevelZeros", "rival3-level", "000", true, -1, "out of range 1 to 100"},
        ValueCase{"LevelAboveTheLimit", "rival1-level", "101", true, -1, "out of range 1 to 100"},
        ValueCase{"LevelFarTooLarge", "rival1-level", "99999999999", true, -1, "out of range"},
        ValueCase{"LevelNotANumber", "rival1-level", "five", true, -1, "not a level"},
        ValueCase{"EmptyValue", "starter1", "", true, -1, "no value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Fields, EveryFieldOnceAndUnknownNamesNotFound) {
    // Addresses are compared, so the loop variable must stay a reference. A name listed twice
    // would fail, as one lookup cannot return both entries.
    for (const FieldSpec& fieldSpec : kFields)
        EXPECT_EQ(FindField(fieldSpec.name), &fieldSpec);
    EXPECT_EQ(FindField("starter4"), nullptr);
    EXPECT_EQ(FindField("rival-level"), nullptr);
    EXPECT_EQ(FindField(""), nullptr);
}

TEST(TextOutput, HeaderBytesForTerminalAndJson) {
    // The length is explicit because the text holds a zero byte; without it the string would end
    // after "POKE".
    const std::string title("POKE\0\xE9\\\x01", 8);
    // The backslash is doubled so that it cannot be mistaken for the start of an escape.
    EXPECT_EQ(ShowHeaderBytes(title), "POKE\\0\xC3\xA9\\\\\\x01");
    EXPECT_EQ(JsonString(Latin1ToUtf8(title)), "\"POKE\\u0000\xC3\xA9\\\\\\u0001\"");
    EXPECT_EQ(JsonString("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\"");
    EXPECT_EQ(AsUtf8("Pok\xC3\xA9"), "Pok\xC3\xA9");
    // A name that is not UTF-8 is not guessed at: each bad sequence is U+FFFD.
    EXPECT_EQ(AsUtf8("Pok\xE9"), "Pok\xEF\xBF\xBD");
}

} // namespace
} // namespace kestrel::cli
