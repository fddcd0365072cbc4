// The IPS and BPS writers against a patcher written from the format descriptions, on
// in-memory files small enough to compare whole.
#include "patch_formats.h"
#include "patch_applier.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <numeric>

namespace kestrel::patch {
namespace {

using testing::ApplyBps;
using testing::ApplyIps;

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, but byte 256 is 1792 +
// 1, which is 1 in eight bits. A byte taken from the wrong offset then tends to show.
std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

std::uint32_t CrcOf(const std::vector<std::uint8_t>& bytes) {
    return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Changes the bytes at [offset, offset + count) to values that differ from the source.
std::vector<ByteChange> Flip(const std::vector<std::uint8_t>& source, std::uint64_t offset,
                             std::uint64_t count) {
    std::vector<ByteChange> changes;
    // The mask is not zero, so RunsOf has no unchanged byte to drop. The range must lie inside
    // source, as source[o] is not checked.
    for (std::uint64_t o = offset; o < offset + count; ++o)
        changes.push_back({o, source[o], static_cast<std::uint8_t>(source[o] ^ 0x5A)});
    return changes;
}

std::vector<std::uint8_t> Applied(std::vector<std::uint8_t> bytes,
                                  const std::vector<ByteChange>& changes) {
    for (const ByteChange& change : changes)
        bytes[change.offset] = change.after;
    return bytes;
}

struct PatchCase {
    const char* name;
    std::size_t size;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> changed; // offset, count
};

class BothFormats : public ::testing::TestWithParam<PatchCase> {};

TEST_P(BothFormats, ApplyingThePatchGivesTheTarget) {
    const PatchCase& c = GetParam();
    const auto source = Pattern(c.size);
    std::vector<ByteChange> changes;
    for (const auto& [offset, count] : c.changed) {
        const auto more = Flip(source, offset, count);
        changes.insert(changes.end(), more.begin(), more.end());
    }
    const auto target = Applied(source, changes);
    const auto runs = RunsOf(changes);

    // at() throws if MakeIps asks for a byte past the end of the source, which fails the test;
    // source[o] would read on unnoticed.
    const auto ips = MakeIps(runs, [&](std::uint64_t o) { return source.at(o); });
    EXPECT_EQ(ApplyIps(source, ips), target);

    const auto bps = MakeBps(source.size(), runs, CrcOf(source), CrcOf(target));
    EXPECT_EQ(ApplyBps(source, bps), target);
}

constexpr std::uint64_t kEof = kIpsEofOffset;

// IPS lengths have 16 bits, so 140000 bytes need at least three records, such as 65535, 65535 and
// 8930. The run from kEof - 0xFFFF fills one record right up to kEof, so a plain cut at the limit
// would start the next record there. In the last case kEof itself is the unchanged gap between two
// runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, BothFormats,
    ::testing::Values(
        PatchCase{"NothingChanged", 4096, {}},
        PatchCase{"FirstAndLastByte", 4096, {{0, 1}, {4095, 1}}},
        PatchCase{"AdjacentRunsAndGaps", 4096, {{10, 3}, {13, 2}, {20, 1}, {22, 1}}},
        PatchCase{"RunLongerThanOneIpsRecord", 200000, {{5, 140000}}},
        PatchCase{"RecordAtTheEofOffset", kEof + 16, {{kEof, 4}}},
        PatchCase{"EofOffsetInsideALongRunSplit", kEof + 16, {{kEof - 0xFFFF, 0xFFFF + 3}}},
        PatchCase{"ByteJustBeforeTheEofOffset", kEof + 16, {{kEof - 1, 1}, {kEof + 1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The offset bytes 45 4F 46 spell EOF, and a patcher could stop at them, so the record starts at
// kEof - 1 and carries one unchanged byte.
TEST(Ips, RecordThatWouldReadAsEofStartsOneByteEarlier) {
    const auto source = Pattern(kEof + 8);
    const auto ips =
        MakeIps(RunsOf(Flip(source, kEof, 2)), [&](std::uint64_t o) { return source.at(o); });
    // "PATCH", offset 0x454F45, length 3, the unchanged byte, the two new ones, "EOF".
    ASSERT_EQ(ips.size(), 5u + 5u + 3u + 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(ips.begin() + 5, ips.begin() + 10),
              (std::vector<std::uint8_t>{0x45, 0x4F, 0x45, 0x00, 0x03}));
    EXPECT_EQ(ips[10], source[kEof - 1]);
}

// An IPS offset has 24 bits. A change at the last offset below the limit passes and one at the
// limit throws.
TEST(Ips, ChangeAtSixteenMebibytesIsRefusedSuggestingBps) {
    const std::vector<ChangeRun> last{{kIpsOffsetLimit - 1, {1}}};
    EXPECT_NO_THROW(MakeIps(last, [](std::uint64_t) -> std::uint8_t { return 0; }));
    const std::vector<ChangeRun> beyond{{kIpsOffsetLimit, {1}}};
    try {
        MakeIps(beyond, [](std::uint64_t) -> std::uint8_t { return 0; });
        FAIL() << "no refusal";
    } catch (const PatchRefused& refused) {
        EXPECT_NE(std::string(refused.what()).find(".bps"), std::string::npos) << refused.what();
    }
}

TEST(Bps, FooterHoldsSourceTargetAndPatchCrc) {
    const auto source = Pattern(1000);
    const auto changes = Flip(source, 100, 10);
    const auto target = Applied(source, changes);
    const auto bps = MakeBps(source.size(), RunsOf(changes), CrcOf(source), CrcOf(target));
    const auto footer = testing::ReadBpsFooter(bps);
    EXPECT_EQ(footer.source, CrcOf(source));
    EXPECT_EQ(footer.target, CrcOf(target));
    // The patch CRC covers everything before itself, the other two CRCs included, so just the last
    // four bytes are left out.
    EXPECT_EQ(footer.patch, CrcOf(std::vector<std::uint8_t>(bps.begin(), bps.end() - 4)));

    auto otherSource = source;
    otherSource[0] ^= 1;
    EXPECT_THROW(ApplyBps(otherSource, bps), std::runtime_error);
}

// Each byte holds seven bits, lowest first, and the high bit marks the last byte. One is taken off
// before each further byte, so no number has two forms: 128 gives 0x00, then 128 / 128 - 1 = 0 as
// 0x80. Two bytes reach 16511, and 16512 is the first to need three.
TEST(Bps, NumbersHaveTheFormatsOneByteForms) {
    const std::vector<std::pair<std::uint64_t, std::vector<std::uint8_t>>> cases{
        {0, {0x80}},
        {1, {0x81}},
        {127, {0xFF}},
        {128, {0x00, 0x80}},
        {129, {0x01, 0x80}},
        {16511, {0x7F, 0xFF}},
        {16512, {0x00, 0x00, 0x80}}};
    for (const auto& [value, bytes] : cases) {
        std::vector<std::uint8_t> out;
        AppendBpsNumber(out, value);
        EXPECT_EQ(out, bytes) << value;
    }
}

// Offsets 10 to 12 arrive out of order and merge. The entry at 13 has the same value before and
// after, so it is dropped and splits 12 from 14.
TEST(Runs, SortedMergedAndOnlyChangedBytes) {
    const std::vector<ByteChange> changes{{12, 0, 3}, {10, 0, 1}, {11, 0, 2},
                                          {13, 5, 5}, {14, 0, 4}, {30, 1, 0}};
    const auto runs = RunsOf(changes);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].offset, 10u);
    EXPECT_EQ(runs[0].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(runs[1].offset, 14u);
    EXPECT_EQ(runs[2].offset, 30u);
}

// The last name has no dot, so bps is its stem and not an extension.
TEST(PatchFormat, ChosenByExtensionInAnyCase) {
    EXPECT_EQ(PatchFormatOf("a/mudkip.bps"), PatchFormat::Bps);
    EXPECT_EQ(PatchFormatOf("MUDKIP.IPS"), PatchFormat::Ips);
    EXPECT_EQ(PatchFormatOf("mudkip.gba"), std::nullopt);
    EXPECT_EQ(PatchFormatOf("bps"), std::nullopt);
}

} // namespace
} // namespace kestrel::patch
