// Each way of taking the CRC32 that this processor has, against the bit-by-bit definition
// on every length around the block sizes of the folding, at every alignment of a 64-byte
// line, continued from another CRC; and against the tables on long messages whose ends
// fall anywhere in a block.
#include "image/crc32.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace kestrel {
namespace {

using detail::Crc32Method;

// Works one bit at a time with the reflected polynomial. The CRC is inverted on entry and again on
// exit, so the result for one part can be passed in as the start for the next, and an empty span
// returns crc unchanged.
std::uint32_t ReferenceCrc(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    crc = ~crc;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// The seed is fixed, so a failing length or alignment fails again with the same bytes on the next
// run.
std::vector<std::uint8_t> Noise(std::size_t size) {
    std::mt19937 random(11);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

const char* MethodName(Crc32Method method) {
    switch (method) {
    case Crc32Method::Slicing:
        return "Slicing";
    case Crc32Method::Folding128:
        return "Folding128";
    case Crc32Method::Folding512:
        return "Folding512";
    }
    return "Unknown";
}

class Crc32Methods : public ::testing::TestWithParam<Crc32Method> {
protected:
    // A skip in SetUp keeps the test body from running, so Crc32By is not called with instructions
    // this processor cannot execute.
    void SetUp() override {
        if (!detail::Crc32Supported(GetParam()))
            GTEST_SKIP() << "this processor lacks the instructions";
    }
};

TEST_P(Crc32Methods, EqualsTheDefinitionAtEveryLengthAndAlignment) {
    // The last start is 63 and the longest message 600 bytes, so the furthest end is 663, within
    // the 664 bytes. The vector's own address need not be a multiple of 64: 64 starts in a row
    // meet each position in a line once.
    const std::vector<std::uint8_t> bytes = Noise(64 + 600);
    for (std::size_t align = 0; align < 64; ++align) {
        for (std::size_t length = 0; length <= 600; ++length) {
            const auto message = std::span(bytes).subspan(align, length);
            ASSERT_EQ(detail::Crc32By(GetParam(), message, 0x9E3779B9u),
                      ReferenceCrc(message, 0x9E3779B9u))
                << "length " << length << ", alignment " << align;
        }
    }
    // The published check value of CRC-32. No start value is passed here, so this also covers the
    // default one.
    const std::string check = "123456789";
    EXPECT_EQ(detail::Crc32By(GetParam(), std::span(reinterpret_cast<const std::uint8_t*>(check.data()),
                                                    check.size())),
              0xCBF43926u);
}

TEST_P(Crc32Methods, EqualsTheTablesOnLongMessages) {
    if (GetParam() == Crc32Method::Slicing)
        GTEST_SKIP() << "the tables themselves";
    // The longest message is (1 << 20) - 64 + 256 bytes from start 63, which ends at (1 << 20) +
    // 255, inside the 320 spare bytes.
    const std::vector<std::uint8_t> bytes = Noise((1 << 20) + 320);
    for (const std::size_t align : {0u, 1u, 8u, 17u, 63u})
        for (const std::size_t tail : {0u, 1u, 15u, 16u, 48u, 63u, 64u, 200u, 255u, 256u})
            for (const std::size_t length : {std::size_t{4096}, std::size_t{1} << 20}) {
                // Both lengths are multiples of 64, so the tail alone sets where the message ends
                // in a 64-byte block: 4096 - 64 + 17 would end 17 bytes into one.
                const auto message = std::span(bytes).subspan(align, length - 64 + tail);
                ASSERT_EQ(detail::Crc32By(GetParam(), message, 7),
                          detail::Crc32By(Crc32Method::Slicing, message, 7))
                    << "length " << message.size() << ", alignment " << align;
            }
}

TEST(Crc32Zeros, EqualsTheCrcOfTheZeroBytes) {
    // As long as the largest count below, since first(count) must not run past the end.
    const std::vector<std::uint8_t> zeros((1 << 20) + 3);
    for (const std::size_t count : {0u, 1u, 15u, 4096u, (1u << 20) + 3})
        EXPECT_EQ(Crc32Zeros(count, 0x1234567u), Crc32(std::span(zeros).first(count), 0x1234567u))
            << count;
}

INSTANTIATE_TEST_SUITE_P(Methods, Crc32Methods,
                         ::testing::Values(Crc32Method::Slicing, Crc32Method::Folding128,
                                           Crc32Method::Folding512),
                         [](const auto& info) { return std::string(MethodName(info.param)); });

} // namespace

namespace detail {
// GoogleTest finds PrintTo through the namespace of the argument's type, so it has to stand in
// detail, beside the enum.
void PrintTo(Crc32Method method, std::ostream* out) {
    *out << MethodName(method);
}
} // namespace detail

} // namespace kestrel
