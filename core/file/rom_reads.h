#pragma once

// The values layer's reading and planning applied to an open file: each function reads
// the bytes the pure function asks for through the one handle and hands them over.
#include "file/rom_file.h"
#include "image/build_match.h"
#include "image/rom_header.h"
#include "values/field_map.h"
#include "values/image_reader.h"
#include "values/later_battles.h"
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

// The open file as the values layer reads images.
class FileImage : public ImageReader {
  public:
    explicit FileImage(RomFile& file) : file_(file) {}
    std::uint64_t size() const override { return file_.size(); }
    void Read(std::uint64_t offset, std::span<std::uint8_t> out) override {
        file_.Read(offset, out);
    }

  private:
    RomFile& file_;
};

// What the rival's later battles of `rom` need, found in the file (see later_battles.h).
// Reads the file's first 32 MiB once. Throws RomError ReadFailed.
SetupLookup LaterBattleSetupIn(RomFile& file, const AcceptedRom& rom);

// Every position a save of the file's build writes, for either rival option and with or
// without the later battles: the values' bytes, the flags of the rival's trainer records
// and the later teams' last entries. What a journal of it may list.
std::set<std::uint64_t> SavePositionsOf(RomFile& file);

} // namespace kestrel::detail
