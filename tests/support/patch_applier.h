#pragma once

// A small patcher written from the IPS and BPS format descriptions alone, to check that
// what kestrel-cli writes turns the original into the edited file. Throws
// std::runtime_error on anything malformed, and for BPS on a size or CRC32 mismatch.
#include <cstdint>
#include <vector>

namespace kestrel::testing {

std::vector<std::uint8_t> ApplyIps(const std::vector<std::uint8_t>& source,
                                   const std::vector<std::uint8_t>& patch);
std::vector<std::uint8_t> ApplyBps(const std::vector<std::uint8_t>& source,
                                   const std::vector<std::uint8_t>& patch);

// The three CRC32s at the end of a BPS patch: source, target, patch.
struct BpsFooter {
    std::uint32_t source, target, patch;
};
BpsFooter ReadBpsFooter(const std::vector<std::uint8_t>& patch);

} // namespace kestrel::testing
