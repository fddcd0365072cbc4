#pragma once

// Reading and planning as pure functions over bytes: which offsets a read needs, what
// the bytes read there mean, and which bytes a save of some values writes. Every one is
// derived from the field map's slots and kSlotBytes; none touches a file.
#include "image/build_match.h"
#include "values/field_map.h"
#include "values/starter_values.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <vector>

namespace kestrel::detail {

// The offsets a read takes, in the order DecodeRead wants their bytes: each field's
// value bytes in the map's read order; with `guards`, then per slot in write order the
// fixed bytes of the RSE gift code and the value bytes of each FRLG party copy.
std::vector<std::uint64_t> ReadOffsets(const FamilyMap& map, const Bases& bases, bool guards);

// The values in `bytes`, read at ReadOffsets(map, bases, guards). With `guards`, a gift
// code whose fixed bytes are not there makes the starter's level and item unavailable
// (0), and a party copy that differs from the value shown is noted.
StarterRead DecodeRead(const FamilyMap& map, std::span<const std::uint8_t> bytes, bool guards);

// The bytes of the values in write order, without the trainer records' flags; without
// `giftCode`, the starter's level and item are left out. The one check of the values'
// limits: throws RomError NoByteForm naming `path` and the field for a value no byte
// can hold. Reads nothing.
std::vector<ByteWrite> PlanValueWrites(const std::filesystem::path& path, const FamilyMap& map,
                                       const Bases& bases, const StarterValues& values,
                                       bool giftCode = true);

// The rival frames whose trainer record a save of `values` sets the item flag in: a
// rival's item takes effect only when its record says the party carries items, and an
// entry without an item leaves its record as it is.
std::array<bool, 3> RecordsToFlag(const StarterValues& values);

// Every position a save of the map's values may write (the trainer records' flags
// aside), added to `out`.
void AddValuePositions(const FamilyMap& map, const Bases& bases, std::set<std::uint64_t>& out);

} // namespace kestrel::detail

namespace kestrel {

// The bytes of `values` at the positions of an accepted build, in write order, the
// trainer records' flags aside: the planner's one check of the values' limits, which a
// caller may make before it opens the file at all. Reads nothing. Throws RomError
// NoByteForm naming `path` and the field of the first value no byte can hold.
std::vector<ByteWrite> PlanValueBytes(const std::filesystem::path& path, const AcceptedRom& rom,
                                      const StarterValues& values);

} // namespace kestrel
