// Species, item and gift item encodings, around the 255/256 seam where species and items
// part ways (the game's species 256 has no entry in the list).
#include "kestrel_core.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrel {
namespace {

// Bytes are listed low first, as they lie in the file, while DecodeIndex takes the high byte
// first; the two are easy to swap.
struct Stored {
    const char* name;
    std::uint8_t low, high;
    bool isItem;
    int index;
};
void PrintTo(const Stored& s, std::ostream* out) {
    *out << s.name;
}

class DecodeCases : public ::testing::TestWithParam<Stored> {};

// A high byte of 0 gives the low byte itself. Any other high byte adds 255 for a species and 256
// for an item, whatever its value: 21, 2 is species 276 just like 21, 1, and 93, 2 is item 349.
TEST_P(DecodeCases, GiveTheSelectionIndex) {
    const Stored& s = GetParam();
    EXPECT_EQ(DecodeIndex(s.high, s.low, s.isItem), s.index);
}

// Two byte pairs decode to species 255: 255, 0 and 0, 1. Decoding therefore loses which of them
// was stored.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeCases,
    ::testing::Values(
        Stored{"SpeciesZero", 0, 0, false, 0}, Stored{"Squirtle", 7, 0, false, 7},
        Stored{"Species255", 255, 0, false, 255},
        Stored{"GameSpecies256HasNoEntry", 0, 1, false, 255},
        Stored{"GameSpecies257", 1, 1, false, 256}, Stored{"Treecko", 21, 1, false, 276},
        Stored{"OutsideTheList", 200, 1, false, 455}, Stored{"SpeciesHighest", 255, 1, false, 510},
        Stored{"SpeciesHighByte2", 21, 2, false, 276},
        Stored{"SpeciesHighByte255", 21, 255, false, 276}, Stored{"ItemZero", 0, 0, true, 0},
        Stored{"Item255", 255, 0, true, 255}, Stored{"Item256", 0, 1, true, 256},
        Stored{"OaksParcel", 93, 1, true, 349}, Stored{"ItemHighest", 255, 1, true, 511},
        Stored{"ItemHighByte2", 93, 2, true, 349}),
    [](const auto& info) { return std::string(info.param.name); });

struct Encoded {
    const char* name;
    int index;
    bool isItem;
    std::uint8_t low, high;
};
void PrintTo(const Encoded& e, std::ostream* out) {
    *out << e.name;
}

class EncodeCases : public ::testing::TestWithParam<Encoded> {};

// The inverse of decoding, with a high byte of 0 or 1 only. Index 256 shows the difference between
// the kinds: as a species it is 256 - 255 = 1 with high byte 1, as an item 256 - 256 = 0 with high
// byte 1.
TEST_P(EncodeCases, GiveLowAndHighByte) {
    const Encoded& e = GetParam();
    const IndexBytes bytes = EncodeIndex(e.index, e.isItem);
    EXPECT_EQ(bytes.low, e.low);
    EXPECT_EQ(bytes.high, e.high);
}

INSTANTIATE_TEST_SUITE_P(Indices, EncodeCases,
                         ::testing::Values(Encoded{"Species0", 0, false, 0, 0},
                                           Encoded{"Species255", 255, false, 255, 0},
                                           Encoded{"Species256", 256, false, 1, 1},
                                           Encoded{"Treecko", 276, false, 21, 1},
                                           Encoded{"Species510", 510, false, 255, 1},
                                           Encoded{"Item255", 255, true, 255, 0},
                                           Encoded{"Item256", 256, true, 0, 1},
                                           Encoded{"OaksParcel", 349, true, 93, 1},
                                           Encoded{"Item511", 511, true, 255, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every index with a byte form survives the round trip; this pins both seams at once.
TEST(Encoding, EveryIndexRoundTrips) {
    // The upper bound is 255 + 255, the largest species a low byte can reach. Only index to bytes
    // and back is promised: the pair 0, 1 decodes to 255 and would be encoded as 255, 0.
    for (int i = 0; i <= 510; ++i) {
        const IndexBytes b = EncodeIndex(i, false);
        ASSERT_EQ(DecodeIndex(b.high, b.low, false), i) << "species " << i;
    }
    // Items go one further, to 256 + 255 = 511, since they have no gap at 256.
    for (int i = 0; i <= 511; ++i) {
        const IndexBytes b = EncodeIndex(i, true);
        ASSERT_EQ(DecodeIndex(b.high, b.low, true), i) << "item " << i;
    }
    // Gift items are sums of two bytes, 255 + 255 at most, so they end at 510 although ordinary
    // items reach 511.
    for (int i = 0; i <= 510; ++i) {
        const GiftItemBytes b = EncodeGiftItem(i);
        ASSERT_EQ(DecodeGiftItem(b.m, b.d), i) << "gift item " << i;
    }
}

TEST(Encoding, IndicesWithoutByteFormHaveNone) {
    // Index 511 is the telling one: it is refused as a species here and accepted as an item below.
    for (const int i : {-1, -256, 511, 512, 100000})
        EXPECT_FALSE(HasIndexByteForm(i, false)) << "species " << i;
    for (const int i : {-1, 512, 513})
        EXPECT_FALSE(HasIndexByteForm(i, true)) << "item " << i;
    for (const int i : {0, 255, 510})
        EXPECT_TRUE(HasIndexByteForm(i, false)) << "species " << i;
    EXPECT_TRUE(HasIndexByteForm(511, true));
}

// A gift item is held as two numbers, m and d, instead of a low and a high byte.
struct Gift {
    const char* name;
    std::uint8_t m, d;
    int index;
};
void PrintTo(const Gift& g, std::ostream* out) {
    *out << g.name;
}

class GiftDecode : public ::testing::TestWithParam<Gift> {};

// Once d is not zero, m plays no part: 10, 5 gives 255 + 5 = 260, not 15, and 0, 255 gives 510.
TEST_P(GiftDecode, IsMWhenDIsZeroElse255PlusD) {
    EXPECT_EQ(DecodeGiftItem(GetParam().m, GetParam().d), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Bytes, GiftDecode,
                         ::testing::Values(Gift{"Nothing", 0, 0, 0}, Gift{"M13", 13, 0, 13},
                                           Gift{"M255", 255, 0, 255}, Gift{"D1", 255, 1, 256},
                                           Gift{"D45", 255, 45, 300},
                                           Gift{"MIgnoredWithD", 10, 5, 260},
                                           Gift{"D255", 0, 255, 510}),
                         [](const auto& info) { return std::string(info.param.name); });

// Up to 255 the index goes into m and d stays 0; above that m is fixed at 255 and d takes the
// rest, so 300 becomes 255, 45. Index 260 is thus written as 255, 5 even if it was read from 10,
// 5.
TEST(GiftEncode, SplitsAt255) {
    // The index is added to each message because a failure is reported at the line inside the
    // lambda, which is the same for every call.
    const auto expect = [](int index, std::uint8_t m, std::uint8_t d) {
        const GiftItemBytes b = EncodeGiftItem(index);
        EXPECT_EQ(b.m, m) << index;
        EXPECT_EQ(b.d, d) << index;
    };
    expect(0, 0, 0);
    expect(13, 13, 0);
    expect(255, 255, 0);
    expect(256, 255, 1);
    expect(260, 255, 5);
    expect(300, 255, 45);
    expect(510, 255, 255);
}

} // namespace
} // namespace kestrel
