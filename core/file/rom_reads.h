#pragma once

// The values layer's reading and planning applied to an open file: each function reads
// the bytes the pure function asks for through the one handle and hands them over.
#include "file/rom_file.h"
#include "image/rom_header.h"
#include "values/field_map.h"
#include "values/starter_values.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace kestrel::detail {

// The header, in one read. Throws RomError TooShort (no header), ReadFailed.
RomHeader HeaderFrom(RomFile& file);

// The values at a family's positions; with `guards`, also the gift-code check (RSE)
// and the rival's party copies (FRLG). Throws RomError BadOffset, TooShort, ReadFailed.
StarterRead ReadStartersFrom(RomFile& file, const FamilyMap& map, const Bases& bases, bool guards);

// The records of the rival frames marked in `wanted`, from one read of their window.
std::array<std::optional<std::uint64_t>, 3> FindRivalRecordsIn(RomFile& file, const FamilyMap& map,
                                                               const Bases& bases,
                                                               std::array<bool, 3> wanted);

// The bytes of a save in order: the values', then the rival's trainer record flags.
// Without `giftCode`, the starter's level and item are left out. Throws RomError
// NoByteForm before anything is read.
std::vector<ByteWrite> PlanWritesFrom(RomFile& file, const FamilyMap& map, const Bases& bases,
                                      const StarterValues& values, bool giftCode);

// Every position a save of the file's build writes, for either rival option: the values'
// bytes and the flags of the rival's trainer records. What a journal of it may list.
std::set<std::uint64_t> SavePositionsOf(RomFile& file);

} // namespace kestrel::detail
