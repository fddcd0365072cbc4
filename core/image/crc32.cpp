#include "image/crc32.h"

#include <array>
#include <bit>
#include <cstring>

namespace kestrel {

namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320; // reflected: bit 31 is x^0
constexpr std::size_t kSlices = 16;

using Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// Slice s of byte b is b's contribution to the register when s zero bytes follow it, so
// sixteen bytes are taken in one step of sixteen independent lookups.
constexpr Tables MakeTables() {
    Tables t{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t c = b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ kPolynomial : c >> 1;
        t[0][b] = c;
    }
    for (std::size_t s = 1; s < kSlices; ++s)
        for (std::size_t b = 0; b < 256; ++b)
            t[s][b] = (t[s - 1][b] >> 8) ^ t[0][t[s - 1][b] & 0xFF];
    return t;
}

alignas(64) constexpr Tables kTables = MakeTables();

std::uint64_t Load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i, v >>= 8)
            swapped = (swapped << 8) | (v & 0xFF);
        v = swapped;
    }
    return v;
}

std::uint32_t Byte(std::uint64_t word, int index) {
    return static_cast<std::uint32_t>(word >> (8 * index)) & 0xFF;
}

// One step of sixteen bytes: `low` holds bytes 0..7 (already xored with the register),
// `high` bytes 8..15.
std::uint32_t Step16(std::uint64_t low, std::uint64_t high) {
    const auto& t = kTables;
    return t[15][Byte(low, 0)] ^ t[14][Byte(low, 1)] ^ t[13][Byte(low, 2)] ^ t[12][Byte(low, 3)] ^
           t[11][Byte(low, 4)] ^ t[10][Byte(low, 5)] ^ t[9][Byte(low, 6)] ^ t[8][Byte(low, 7)] ^
           t[7][Byte(high, 0)] ^ t[6][Byte(high, 1)] ^ t[5][Byte(high, 2)] ^ t[4][Byte(high, 3)] ^
           t[3][Byte(high, 4)] ^ t[2][Byte(high, 5)] ^ t[1][Byte(high, 6)] ^ t[0][Byte(high, 7)];
}

// The register (not inverted) after `bytes`.
std::uint32_t Advance(std::uint32_t reg, const std::uint8_t* p, std::size_t n) {
    for (; n >= 16; p += 16, n -= 16)
        reg = Step16(Load64(p) ^ reg, Load64(p + 8));
    for (; n > 0; ++p, --n)
        reg = (reg >> 8) ^ kTables[0][(reg ^ *p) & 0xFF];
    return reg;
}

// a * b modulo the polynomial, both in the reflected form.
std::uint32_t MultiplyModulo(std::uint32_t a, std::uint32_t b) {
    std::uint32_t product = 0;
    for (std::uint32_t bit = 1u << 31; bit != 0; bit >>= 1) {
        if (a & bit)
            product ^= b;
        b = (b & 1) ? (b >> 1) ^ kPolynomial : b >> 1;
    }
    return product;
}

// x^(8 * count) modulo the polynomial: what `count` zero bytes do to the register.
std::uint32_t ZeroBytesOperator(std::uint64_t count) {
    std::uint32_t result = 1u << 31;       // x^0
    std::uint32_t square = 1u << (31 - 8); // x^8
    for (; count != 0; count >>= 1) {
        if (count & 1)
            result = MultiplyModulo(square, result);
        square = MultiplyModulo(square, square);
    }
    return result;
}

constexpr std::size_t kStreamMinimum = 4096;

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    std::uint32_t reg = ~crc;
    // Three streams at a time keep the processor's loads and lookups busy while each
    // stream waits for its own register; their CRCs are joined afterwards.
    const std::size_t part = n / 3 / 16 * 16;
    if (part >= kStreamMinimum) {
        const std::uint8_t* p1 = p + part;
        const std::uint8_t* p2 = p1 + part;
        std::uint32_t r1 = ~0u, r2 = ~0u;
        for (std::size_t i = 0; i < part; i += 16) {
            const std::uint64_t a0 = Load64(p + i) ^ reg, b0 = Load64(p + i + 8);
            const std::uint64_t a1 = Load64(p1 + i) ^ r1, b1 = Load64(p1 + i + 8);
            const std::uint64_t a2 = Load64(p2 + i) ^ r2, b2 = Load64(p2 + i + 8);
            reg = Step16(a0, b0);
            r1 = Step16(a1, b1);
            r2 = Step16(a2, b2);
        }
        std::uint32_t joined = Crc32Combine(~reg, ~r1, part);
        joined = Crc32Combine(joined, ~r2, part);
        reg = ~joined;
        p += 3 * part;
        n -= 3 * part;
    }
    return ~Advance(reg, p, n);
}

std::uint32_t Crc32Combine(std::uint32_t first, std::uint32_t second, std::uint64_t secondLength) {
    return MultiplyModulo(ZeroBytesOperator(secondLength), first) ^ second;
}

std::uint32_t Crc32AfterXor(std::uint32_t crc, std::uint64_t size, std::uint64_t position,
                            std::uint8_t mask) {
    if (mask == 0 || position >= size)
        return crc;
    return crc ^ MultiplyModulo(ZeroBytesOperator(size - 1 - position), kTables[0][mask]);
}

} // namespace kestrel
