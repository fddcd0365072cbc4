#pragma once

// The all-or-nothing write behind WriteStarters, with its file layer as a parameter so
// that tests can make any one step fail.
#include "file/rom_access.h"
#include "file/rom_file.h"
#include "file/starter_io.h"
#include "values/field_map.h"

#include <memory>
#include <span>

namespace kestrel::detail {

// Writes through `file`, which is open for writing and locked exclusively: checks that
// the file (as it is now) covers every offset, reads the bytes it will replace, writes
// the journal, writes each byte once in order and syncs, then removes the journal.
// Throws RomError TooShort or NotWritten before any byte changed (NotWritten too when
// the very first write failed). When a later write or the sync fails it puts back every
// byte that was written, skipping the write that failed, and throws WriteFailed, or
// RestoreFailed when that failed too (the journal then stays for the next open).
void ApplyWrites(RomFile& file, std::span<const ByteWrite> writes);

// The file of one operation: opened once, locked (shared for reading, exclusive for
// writing), and any save of it that was cut short undone first. Reading, when it finds
// a journal, opens the file for writing instead to undo that save and goes on with that
// handle. Writing refuses (JournalKept) when a journal cannot be honoured.
class OpenedRom {
public:
    OpenedRom(FileOps& ops, const std::filesystem::path& path, bool forWriting);
    RomFile& file() { return *file_; }
    const RecoveryNote& recovery() const { return note_; }

private:
    std::unique_ptr<RomFile> file_;
    RecoveryNote note_;
};

// The values at a family's positions; with `guards`, also the gift-code check (RSE)
// and the rival's party copies (FRLG).
StarterRead ReadStartersFrom(RomFile& file, const FamilyMap& map, const Bases& bases,
                             bool guards);
// The bytes of a save in order: the values', then the rival's trainer record flags.
// Without `giftCode`, the starter's level and item are left out.
std::vector<ByteWrite> PlanWritesFrom(RomFile& file, const FamilyMap& map, const Bases& bases,
                                      const StarterValues& values, bool giftCode);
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
