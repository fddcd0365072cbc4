#pragma once

// The CRC-32 of zip, PNG and the BPS patch format (reflected polynomial 0xEDB88320),
// standard C++ only, so that the core needs no library to tell a retail image.
#include <cstdint>
#include <span>

namespace kestrel {

// The CRC32 of `bytes`, continued from `crc` (0 to start): the same value as zlib's crc32.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// The CRC32 continued from `crc` over `count` zero bytes, without going through them (the
// holes of a sparse file).
std::uint32_t Crc32Zeros(std::uint64_t count, std::uint32_t crc = 0);

// The CRC32 of A followed by B, from the CRC32s of A and B and the length of B.
std::uint32_t Crc32Combine(std::uint32_t first, std::uint32_t second, std::uint64_t secondLength);

// The CRC32 of a message of `size` bytes once the byte at `position` is xored with `mask`,
// from the message's own CRC32: a CRC is linear in the message, so one byte's change moves
// it by that byte's contribution alone, and the rest of the message need not be read again.
std::uint32_t Crc32AfterXor(std::uint32_t crc, std::uint64_t size, std::uint64_t position,
                            std::uint8_t mask);

namespace detail {

// The ways the CRC32 can be taken: tables of the bytes' contributions, which any processor
// runs; and folding by carry-less multiplication, on 128 bits or on four lanes of them,
// where the processor has the instructions. Crc32 takes the fastest of this processor's.
enum class Crc32Method { Slicing, Folding128, Folding512 };
bool Crc32Supported(Crc32Method method);
// Crc32 by the given method, which must be supported.
std::uint32_t Crc32By(Crc32Method method, std::span<const std::uint8_t> bytes,
                      std::uint32_t crc = 0);

} // namespace detail

} // namespace kestrel
