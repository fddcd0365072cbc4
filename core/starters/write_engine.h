#pragma once

// The all-or-nothing write behind WriteStarters, with its file layer as a parameter so
// that tests can make any one step fail.
#include "rom/rom_file.h"
#include "starters/field_map.h"
#include "starters/starter_io.h"

#include <span>

namespace kestrel::detail {

// Clears read-only, opens the existing file, checks that every offset lies inside it,
// reads the bytes it will replace, writes each byte once in order, syncs and closes.
// On a failure after the first write it writes the old bytes back (through a fresh
// handle) and throws WriteFailed, or RestoreFailed when that failed too.
void ApplyWrites(FileOps& ops, const std::filesystem::path& path,
                 std::span<const ByteWrite> writes);

// Reads the bytes at `offsets` from an open file in runs, gaps of up to kRunGap bytes
// joined into one read. Results are in the order of `offsets`.
inline constexpr std::uint64_t kRunGap = 4096;
std::vector<std::uint8_t> ReadInRuns(RomFile& file, std::span<const std::uint64_t> offsets);

// The bytes of the values alone, in write order, without the trainer records' flags.
// Throws RomError NoByteForm like PlanStarterWrites; reads no file.
std::vector<ByteWrite> PlanValueWrites(const std::filesystem::path& path, const FamilyMap& map,
                                       const Bases& bases, const StarterValues& values);

// WriteStarters through `ops`, in both its forms.
void WriteStartersWith(FileOps& ops, const std::filesystem::path& path, Family family,
                       const Bases& bases, const StarterValues& values);
void WriteStartersWith(FileOps& ops, const std::filesystem::path& path,
                       std::string_view family, std::string_view starterOffset,
                       std::string_view rivalOffset, std::string_view giftCodeOffset,
                       const StarterValues& values);

} // namespace kestrel::detail
