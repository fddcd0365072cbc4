#include "image/crc32.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#endif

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

// The register (not inverted) after `n` bytes, by tables alone.
std::uint32_t Sliced(std::uint32_t reg, const std::uint8_t* p, std::size_t n) {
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
    return Advance(reg, p, n);
}

// ---- folding with carry-less multiplication (x86-64) ------------------------------------
//
// A CRC is the message modulo the polynomial, so a block of the message may be replaced by
// its product with x^d modulo the polynomial, d being its distance from a later block, and
// added to that block: the register is folded forward 128 bits (or four times 128) at a
// time by two carry-less multiplications, and only the last 128 bits are reduced to 32
// (Barrett). PCLMULQDQ does that on 128 bits and VPCLMULQDQ on four lanes of them at once.
// The processor is asked at run time; the tables above stay the path of any other.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KESTREL_CRC32_FOLDING 1

// x^n modulo the polynomial in the reflected form, shifted into the 33 bits that the
// multiplications take.
constexpr std::uint64_t FoldingConstant(unsigned n) {
    std::uint32_t power = 1u << 31; // x^0
    for (unsigned i = 0; i < n; ++i)
        power = (power & 1) ? (power >> 1) ^ kPolynomial : power >> 1;
    return std::uint64_t{power} << 1;
}
static_assert(FoldingConstant(160) == 0x1751997D0 && FoldingConstant(96) == 0x0CCAA009E);

// The polynomial with its x^32 term, and x^64 divided by it, both reflected into 33 bits.
constexpr long long kPolynomial33 = 0x1DB710641;
constexpr long long kBarrettQuotient = 0x1F7011641;

// The pair for folding a block of 128 bits forward by `distance` bits.
#define KESTREL_FOLD_CONSTANTS(distance)                                                   \
    static_cast<long long>(FoldingConstant((distance) - 32)),                             \
        static_cast<long long>(FoldingConstant((distance) + 32))

#define KESTREL_TARGET_CLMUL __attribute__((target("pclmul,sse4.1")))

KESTREL_TARGET_CLMUL inline __m128i Fold128(__m128i x, __m128i constants, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, constants, 0x00),
                                       _mm_clmulepi64_si128(x, constants, 0x11)),
                         next);
}

// The 32-bit register of the 128 bits that are left.
KESTREL_TARGET_CLMUL inline std::uint32_t Reduce128(__m128i x) {
    const __m128i by128 = _mm_set_epi64x(KESTREL_FOLD_CONSTANTS(128));
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    // 128 bits to 96, then to 64.
    x = _mm_xor_si128(_mm_srli_si128(x, 8), _mm_clmulepi64_si128(x, by128, 0x10));
    const __m128i by64 = _mm_set_epi64x(0, static_cast<long long>(FoldingConstant(64)));
    x = _mm_xor_si128(_mm_srli_si128(x, 4),
                      _mm_clmulepi64_si128(_mm_and_si128(x, low32), by64, 0x00));
    // Barrett: the quotient by the polynomial, then the remainder.
    const __m128i barrett = _mm_set_epi64x(kBarrettQuotient, kPolynomial33);
    __m128i q = _mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10);
    q = _mm_clmulepi64_si128(_mm_and_si128(q, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, q), 1));
}

__m128i Load128(const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The register after `n` bytes, n a multiple of 16 and at least 64.
KESTREL_TARGET_CLMUL std::uint32_t Folded128(std::uint32_t reg, const std::uint8_t* p,
                                             std::size_t n) {
    __m128i x0 = _mm_xor_si128(Load128(p), _mm_cvtsi32_si128(static_cast<int>(reg)));
    __m128i x1 = Load128(p + 16), x2 = Load128(p + 32), x3 = Load128(p + 48);
    const __m128i by512 = _mm_set_epi64x(KESTREL_FOLD_CONSTANTS(512));
    for (p += 64, n -= 64; n >= 64; p += 64, n -= 64) {
        x0 = Fold128(x0, by512, Load128(p));
        x1 = Fold128(x1, by512, Load128(p + 16));
        x2 = Fold128(x2, by512, Load128(p + 32));
        x3 = Fold128(x3, by512, Load128(p + 48));
    }
    const __m128i by128 = _mm_set_epi64x(KESTREL_FOLD_CONSTANTS(128));
    __m128i x = Fold128(Fold128(Fold128(x0, by128, x1), by128, x2), by128, x3);
    for (; n >= 16; p += 16, n -= 16)
        x = Fold128(x, by128, Load128(p));
    return Reduce128(x);
}

#if !defined(_WIN32) || defined(KESTREL_UNALIGNED_VECTOR_MOVES)
// Four lanes at a time. On Windows only where the assembler makes GCC's spills of 64-byte
// values unaligned moves: the system aligns the stack to 16 bytes, and the aligned moves
// GCC emits for them would fault.
#define KESTREL_CRC32_FOLDING_512 1
#define KESTREL_TARGET_VPCLMUL __attribute__((target("pclmul,sse4.1,avx512f,avx512vl,vpclmulqdq")))

KESTREL_TARGET_VPCLMUL inline __m512i Fold512(__m512i x, __m512i constants, __m512i next) {
    return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, constants, 0x00),
                                     _mm512_clmulepi64_epi128(x, constants, 0x11), next, 0x96);
}

KESTREL_TARGET_VPCLMUL inline __m512i Load512(const std::uint8_t* p) {
    return _mm512_loadu_si512(p);
}

// The register after `n` bytes, n a multiple of 16 and at least 256.
KESTREL_TARGET_VPCLMUL std::uint32_t Folded512(std::uint32_t reg, const std::uint8_t* p,
                                               std::size_t n) {
    __m512i z0 = _mm512_xor_si512(
        Load512(p), _mm512_inserti32x4(_mm512_setzero_si512(),
                                    _mm_cvtsi32_si128(static_cast<int>(reg)), 0));
    __m512i z1 = Load512(p + 64), z2 = Load512(p + 128), z3 = Load512(p + 192);
    const __m512i by2048 = _mm512_set4_epi64(KESTREL_FOLD_CONSTANTS(2048), KESTREL_FOLD_CONSTANTS(2048));
    for (p += 256, n -= 256; n >= 256; p += 256, n -= 256) {
        z0 = Fold512(z0, by2048, Load512(p));
        z1 = Fold512(z1, by2048, Load512(p + 64));
        z2 = Fold512(z2, by2048, Load512(p + 128));
        z3 = Fold512(z3, by2048, Load512(p + 192));
    }
    const __m512i by512 = _mm512_set4_epi64(KESTREL_FOLD_CONSTANTS(512), KESTREL_FOLD_CONSTANTS(512));
    __m512i z = Fold512(Fold512(Fold512(z0, by512, z1), by512, z2), by512, z3);
    for (; n >= 64; p += 64, n -= 64)
        z = Fold512(z, by512, Load512(p));
    const __m128i by128 = _mm_set_epi64x(KESTREL_FOLD_CONSTANTS(128));
    std::uint8_t lanes[64];
    _mm512_storeu_si512(lanes, z);
    __m128i x = Load128(lanes);
    for (int lane = 1; lane < 4; ++lane)
        x = Fold128(x, by128, Load128(lanes + 16 * lane));
    for (; n >= 16; p += 16, n -= 16)
        x = Fold128(x, by128, Load128(p));
    return Reduce128(x);
}
#endif
#endif

// The register after `n` bytes by `method`: whole blocks of 16 folded, the rest by table.
std::uint32_t RegisterBy(detail::Crc32Method method, std::uint32_t reg, const std::uint8_t* p,
                         std::size_t n) {
    const std::size_t blocks = n / 16 * 16;
#ifdef KESTREL_CRC32_FOLDING_512
    if (method == detail::Crc32Method::Folding512 && blocks >= 256) {
        reg = Folded512(reg, p, blocks);
        return Advance(reg, p + blocks, n - blocks);
    }
#endif
#ifdef KESTREL_CRC32_FOLDING
    if (method != detail::Crc32Method::Slicing && blocks >= 64) {
        reg = Folded128(reg, p, blocks);
        return Advance(reg, p + blocks, n - blocks);
    }
#endif
    (void)method;
    return Sliced(reg, p, n);
}

#ifdef KESTREL_CRC32_FOLDING
// Asked of the processor directly: two CPUID leaves and the register state the system
// saves (XGETBV). The compiler's own detection asks for every feature it knows, each
// CPUID a trap into the host on a virtual machine, which costs a start of kestrel-cli
// more than the CRC32 of a megabyte.
detail::Crc32Method FastestMethod() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return detail::Crc32Method::Slicing;
    const bool pclmul = (ecx & bit_PCLMUL) != 0, sse41 = (ecx & bit_SSE4_1) != 0;
    const bool osxsave = (ecx & bit_OSXSAVE) != 0;
    if (!pclmul || !sse41)
        return detail::Crc32Method::Slicing;
#ifdef KESTREL_CRC32_FOLDING_512
    if (osxsave && __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) &&
        (ebx & bit_AVX512F) != 0 && (ebx & bit_AVX512VL) != 0 && (ecx & bit_VPCLMULQDQ) != 0) {
        unsigned low = 0, high = 0;
        __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
        constexpr unsigned kSseAvxAndZmmState = 0xE6; // XMM, YMM, opmasks, both ZMM halves
        if ((low & kSseAvxAndZmmState) == kSseAvxAndZmmState)
            return detail::Crc32Method::Folding512;
    }
#else
    (void)osxsave;
#endif
    return detail::Crc32Method::Folding128;
}
#else
detail::Crc32Method FastestMethod() {
    return detail::Crc32Method::Slicing;
}
#endif

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    static const detail::Crc32Method fastest = FastestMethod();
    return ~RegisterBy(fastest, ~crc, bytes.data(), bytes.size());
}

namespace detail {

bool Crc32Supported(Crc32Method method) {
    return static_cast<int>(method) <= static_cast<int>(FastestMethod());
}

std::uint32_t Crc32By(Crc32Method method, std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    return ~RegisterBy(method, ~crc, bytes.data(), bytes.size());
}

} // namespace detail

std::uint32_t Crc32Zeros(std::uint64_t count, std::uint32_t crc) {
    return ~MultiplyModulo(ZeroBytesOperator(count), ~crc);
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
