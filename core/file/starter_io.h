#pragma once

#include "image/family.h"
#include "values/starter_values.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kestrel {

// Reads the fourteen values at the family's positions, reading only those bytes.
// Throws RomError: NotFound, NoPermission, TooShort (the file ends before the family's
// highest position), ReadFailed; BadOffset for bases that put a position before the
// start of the file or beyond the largest offset.
StarterValues ReadStarters(const std::filesystem::path& path, Family family, const Bases& bases);

// Writes the values in place, one byte at each position, nothing else.
// All or nothing: throws RomError BadOffset, NoByteForm, NotFound, NoPermission or
// TooShort before any byte is written; WriteFailed when a write, the sync or the close
// failed and every byte was put back; RestoreFailed when putting them back failed too.
// Clears read-only first.
void WriteStarters(const std::filesystem::path& path, Family family, const Bases& bases,
                   const StarterValues& values);

// The fields in the order ReadStarters reads them for the family, so that a caller can
// show them in that order too.
std::span<const Field> ReadOrder(Family family);

// One byte of a write, at a file offset.
struct ByteWrite {
    std::uint64_t offset;
    std::uint8_t value;
};

// The bytes WriteStarters writes, in its order: the values' bytes, then party flag 2 in
// the trainer record of each rival entry that has an item and a record that can be
// found (see trainer_records.h). Reads the file only to find those records. Throws
// RomError NoByteForm (naming `path` and the field) for a value without a byte form,
// BadOffset as ReadStarters does, and like ReadStarters when the file cannot be read.
std::vector<ByteWrite> PlanStarterWrites(const std::filesystem::path& path, Family family,
                                         const Bases& bases, const StarterValues& values);

// The bytes at the given offsets (in that order), read in as few runs as is cheap.
// Throws RomError like ReadStarters.
std::vector<std::uint8_t> ReadBytesAt(const std::filesystem::path& path,
                                      const std::vector<std::uint64_t>& offsets);

// ---- The text interface, kept for the code built on it -------------------------------
// The family is the text MatchRom gives (three characters: RSE, four: FRLG) and the
// bases are its decimal texts; a base that is not decimal text throws RomError BadOffset.

// Returns nothing for a family of neither length.
std::optional<StarterValues> ReadStarters(const std::filesystem::path& path,
                                          std::string_view family,
                                          std::string_view starterOffset,
                                          std::string_view rivalOffset,
                                          std::string_view giftCodeOffset);

// Clears read-only for a family of neither length too, which writes nothing.
void WriteStarters(const std::filesystem::path& path, std::string_view family,
                   std::string_view starterOffset, std::string_view rivalOffset,
                   std::string_view giftCodeOffset, const StarterValues& values);

// Empty for a family of neither length.
std::span<const Field> ReadOrder(std::string_view family);

// Nothing to write for a family of neither length.
std::vector<ByteWrite> PlanStarterWrites(const std::filesystem::path& path,
                                         std::string_view family,
                                         std::string_view starterOffset,
                                         std::string_view rivalOffset,
                                         std::string_view giftCodeOffset,
                                         const StarterValues& values);

} // namespace kestrel
