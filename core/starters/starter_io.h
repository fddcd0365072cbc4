#pragma once

#include "starters/starter_values.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kestrel {

// Reads the fourteen values at the family's positions, reading only those bytes.
// Returns nothing for a family of neither length (3: RSE, 4: FRLG).
// Throws RomError: NotFound, NoPermission, TooShort (the file ends before the family's
// highest position), ReadFailed. Bases are the decimal texts of the offset table.
std::optional<StarterValues> ReadStarters(const std::filesystem::path& path,
                                          std::string_view family,
                                          std::string_view starterOffset,
                                          std::string_view rivalOffset,
                                          std::string_view giftCodeOffset);

// Writes the values in place, one byte at each position, nothing else.
// All or nothing: throws RomError NoByteForm, NotFound, NoPermission or TooShort before
// any byte is written; WriteFailed when a write, the sync or the close failed and every
// byte was put back; RestoreFailed when putting them back failed too.
// Clears read-only first (for a family of neither length too, which writes nothing).
void WriteStarters(const std::filesystem::path& path, std::string_view family,
                   std::string_view starterOffset, std::string_view rivalOffset,
                   std::string_view giftCodeOffset, const StarterValues& values);

// The fields in the order ReadStarters reads them for the family (empty for neither), so
// that a caller can show them in that order too.
std::span<const Field> ReadOrder(std::string_view family);

// One byte of a write, at a file offset.
struct ByteWrite {
    std::uint64_t offset;
    std::uint8_t value;
};

// The bytes WriteStarters writes, in its order: the values' bytes, then party flag 2 in
// the trainer record of each rival entry that has an item and a record that can be
// found (see trainer_records.h). Reads the file only to find those records. Throws
// RomError NoByteForm (naming `path` and the field) for a value without a byte form,
// and like ReadStarters when the file cannot be read.
std::vector<ByteWrite> PlanStarterWrites(const std::filesystem::path& path,
                                         std::string_view family,
                                         std::string_view starterOffset,
                                         std::string_view rivalOffset,
                                         std::string_view giftCodeOffset,
                                         const StarterValues& values);

// The bytes at the given offsets (in that order), read in as few runs as is cheap.
// Throws RomError like ReadStarters.
std::vector<std::uint8_t> ReadBytesAt(const std::filesystem::path& path,
                                      const std::vector<std::uint64_t>& offsets);

} // namespace kestrel
