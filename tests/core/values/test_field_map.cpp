// The two field maps: every value at exactly its positions, in the write order, each
// position once. Distinct values go into every field over a background of 0xEE, and the
// whole file is compared with the bytes expected at the positions written out below.
#include "faulty_file_ops.h"
#include "kestrel_core.h"
#include "synthetic_rom.h"
#include "through_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace kestrel {
namespace {

using testing::Build;

constexpr std::uint8_t kBackground = 0xEE;

enum class B { A, B, C };

struct Expected {
    B base;
    int delta;
    std::uint8_t byte;
};

// Species 10, 300, 20, 30, 400, 40; starter level 7 with item 300; rival levels 11, 12,
// 13 with items 15, 349, 16.
StarterValues DistinctValues() {
    StarterValues v;
    v.species = {10, 300, 20, 30, 400, 40};
    v.starterLevel = 7;
    v.heldItem = 300;
    v.rivalLevel = {11, 12, 13};
    v.rivalItem = {15, 349, 16};
    return v;
}

// In write order.
const std::vector<Expected> kRseBytes{
    {B::A, 0, 10},    {B::A, 1, 0},   {B::A, 2, 45},   {B::A, 3, 1},    {B::A, 4, 20},
    {B::A, 5, 0},     {B::C, 0, 7},   {B::C, 2, 255},  {B::C, 4, 45},   {B::C, 5, 50},
    {B::B, 55, 30},   {B::B, 56, 0},  {B::B, 53, 11},  {B::B, 57, 15},  {B::B, 58, 0},
    {B::B, 111, 145}, {B::B, 112, 1}, {B::B, 109, 12}, {B::B, 113, 93}, {B::B, 114, 1},
    {B::B, -1, 40},   {B::B, 0, 0},   {B::B, -3, 13},  {B::B, 1, 16},   {B::B, 2, 0},
};

const std::vector<Expected> kFrlgBytes{
    {B::A, 0, 10},  {B::A, 1, 0},     {B::A, 461, 45}, {B::A, 462, 1},  {B::A, 515, 20},
    {B::A, 516, 0}, {B::A, 217, 7},   {B::A, 218, 44}, {B::A, 219, 1},  {B::A, 5, 30},
    {B::A, 6, 0},   {B::B, 16, 30},   {B::B, 17, 0},   {B::B, 14, 11},  {B::B, 18, 15},
    {B::B, 19, 0},  {B::A, 466, 145}, {B::A, 467, 1},  {B::B, 8, 145},  {B::B, 9, 1},
    {B::B, 6, 12},  {B::B, 10, 93},   {B::B, 11, 1},   {B::A, 520, 40}, {B::A, 521, 0},
    {B::B, 0, 40},  {B::B, 1, 0},     {B::B, -2, 13},  {B::B, 2, 16},   {B::B, 3, 0},
};

struct Target {
    const char* name;
    Build build;
    bool male;
};
void PrintTo(const Target& t, std::ostream* out) {
    *out << t.name;
}

class FieldMap : public ::testing::TestWithParam<Target> {
  protected:
    void SetUp() override {
        testing::MakeRom(rom, build());
        for (const std::int64_t base : {build().a, build().bMale, build().bFemale, build().c})
            if (base > 0)
                testing::FillBytes(rom, static_cast<std::uint64_t>(base - 16), 640, kBackground);
        testing::PutGiftCode(rom, build());
    }
    const Build& build() const { return GetParam().build; }
    bool rse() const { return build().family == "RSE"; }
    std::int64_t b() const { return GetParam().male ? build().bMale : build().bFemale; }
    AcceptedRom accepted() const { return testing::AcceptedOf(build(), GetParam().male); }

    std::uint64_t Absolute(const Expected& e) const {
        const std::int64_t base = e.base == B::A ? build().a : e.base == B::B ? b() : build().c;
        return static_cast<std::uint64_t>(base + e.delta);
    }
    const std::vector<Expected>& bytes() const { return rse() ? kRseBytes : kFrlgBytes; }

    testing::TempDir dir;
    std::filesystem::path rom = dir / "rom.gba";
};

TEST_P(FieldMap, WriteChangesExactlyTheListedBytes) {
    const auto before = testing::ReadWholeFile(rom);
    testing::WriteValues(rom, accepted(), DistinctValues());
    const auto after = testing::ReadWholeFile(rom);

    std::map<std::uint64_t, std::uint8_t> expected;
    for (const Expected& e : bytes())
        ASSERT_TRUE(expected.emplace(Absolute(e), e.byte).second) << "two positions coincide";
    std::map<std::uint64_t, std::uint8_t> changed;
    for (const std::uint64_t at : testing::DifferingOffsets(before, after))
        changed.emplace(at, after[at]);
    EXPECT_EQ(changed, expected);
}

// Each changed byte is written once, in the order of the file, adjacent ones in one
// write: no two writes touch.
TEST_P(FieldMap, WritesEachChangedByteOnceInOrder) {
    testing::FaultyFileOps ops;
    testing::WriteValues(rom, accepted(), DistinctValues(), &ops);
    std::vector<std::uint64_t> order, expected;
    for (const auto& w : ops.writes()) {
        EXPECT_TRUE(order.empty() || order.back() + 1 < w.offset) << w.offset;
        for (std::size_t i = 0; i < w.length; ++i)
            order.push_back(w.offset + i);
    }
    for (const Expected& e : bytes())
        expected.push_back(Absolute(e));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(order, expected);
    EXPECT_EQ(ops.calls(testing::FaultyFileOps::Step::Sync), 1);
}

TEST_P(FieldMap, ReadDecodesEveryFieldFromItsPositions) {
    testing::WriteValues(rom, accepted(), DistinctValues());
    if (!rse()) // the rival's species is read from A alone, never from its entry at B
        for (const int delta : {16, 8, 0})
            testing::PokeByte(rom, static_cast<std::uint64_t>(b() + delta), 99);
    const std::optional<StarterValues> values = testing::ReadValues(rom, accepted()).values;
    const StarterValues want = DistinctValues();
    EXPECT_EQ(values->species, want.species);
    EXPECT_EQ(values->starterLevel, want.starterLevel);
    EXPECT_EQ(values->heldItem, want.heldItem);
    EXPECT_EQ(values->rivalLevel, want.rivalLevel);
    EXPECT_EQ(values->rivalItem, want.rivalItem);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, FieldMap,
    ::testing::Values(Target{"EnglishEmeraldMale", testing::EnglishEmerald(), true},
                      Target{"EnglishEmeraldFemale", testing::EnglishEmerald(), false},
                      Target{"EnglishRubyV1Male", testing::EnglishRuby(1), true},
                      Target{"EnglishFireRedV0", testing::EnglishFireRed(0), true},
                      Target{"GermanLeafGreen", testing::GermanLeafGreen(), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The two worked examples, with every file offset spelled out.
TEST(FieldMapExamples, EnglishFireRedVersion0) {
    testing::TempDir dir;
    const auto rom = dir / "rom.gba";
    testing::MakeRom(rom, testing::EnglishFireRed(0));
    testing::WriteValues(rom, testing::AcceptedOf(testing::EnglishFireRed(0)), DistinctValues());
    const std::vector<std::pair<std::uint64_t, std::uint8_t>> bytes{
        {1481653, 10}, {1481654, 0}, // first starter
        {1482114, 45}, {1482115, 1}, // second: 461 and 462 after
        {1482168, 20}, {1482169, 0}, // third: 515 and 516 after
        {1481870, 7},                // starter level: 217 after
        {1481871, 44}, {1481872, 1}, // starter item: 218 and 219 after
        {2340850, 13},               // third rival entry's level: 2 before B
        {2340852, 40}, {2340853, 0}, // and its species at B
    };
    for (const auto& [offset, byte] : bytes)
        EXPECT_EQ(testing::PeekByte(rom, offset), byte) << offset;
}

TEST(FieldMapExamples, EnglishEmeraldMaleRival) {
    testing::TempDir dir;
    const auto rom = dir / "rom.gba";
    testing::MakeRom(rom, testing::EnglishEmerald());
    testing::PutGiftCode(rom, testing::EnglishEmerald());
    StarterValues values = DistinctValues();
    values.species[5] = 300; // a high byte of 1 at B itself
    testing::WriteValues(rom, testing::AcceptedOf(testing::EnglishEmerald()), values);
    const std::vector<std::pair<std::uint64_t, std::uint8_t>> bytes{
        {3201840, 45}, {3201841, 1}, // third rival species at B-1, B
        {3201838, 13},               // its level 3 before B
        {3201842, 16}, {3201843, 0}, // its item 1 and 2 after
        {725368, 7},                 // starter level at C
        {725370, 255}, {725372, 45}, // M and D
        {725373, 50},                // the fixed add opcode
    };
    for (const auto& [offset, byte] : bytes)
        EXPECT_EQ(testing::PeekByte(rom, offset), byte) << offset;
}

} // namespace
} // namespace kestrel
