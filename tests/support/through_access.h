#pragma once

// What the window and kestrel-cli do to a file, one call each, through RomAccess: so that
// every test of reading and writing drives the one interface the program uses.
#include "kestrel_core.h"
#include "synthetic_rom.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kestrel::testing {

// The accepted ROM a build's header gives, without opening a file.
AcceptedRom AcceptedOf(const Build& build, bool maleRival = true);
// The header read through RomAccess, and the accepted ROM it gives (a test failure when
// the header is not accepted).
RomHeader HeaderOf(const std::filesystem::path& rom, detail::FileOps* ops = nullptr);
AcceptedRom AcceptedOf(const std::filesystem::path& rom, bool maleRival = true);

StarterRead ReadValues(const std::filesystem::path& rom, const AcceptedRom& accepted,
                       detail::FileOps* ops = nullptr);
// The values are planned first (a refusal leaves the file untouched, read-only mark and
// all), then written through a handle opened for writing.
void WriteValues(const std::filesystem::path& rom, const AcceptedRom& accepted,
                 const StarterValues& values, detail::FileOps* ops = nullptr);
std::vector<ByteWrite> PlanValues(const std::filesystem::path& rom, const AcceptedRom& accepted,
                                  const StarterValues& values);
std::array<std::optional<std::uint64_t>, 3> RivalRecordsOf(const std::filesystem::path& rom,
                                                           const AcceptedRom& accepted);

} // namespace kestrel::testing
