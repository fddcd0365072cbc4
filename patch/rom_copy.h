#pragma once

// A new copy of a ROM with edited bytes, the original untouched.
#include "file/rom_access.h"
#include "file_error.h"
#include "values/starter_values.h"

#include <filesystem>
#include <span>

namespace kestrel::patch {

// Writes the file open in `source`, read through that handle alone (so that the copy is
// of the file that was planned, whatever is at its name now), with `writes` laid over it
// to `target`, through a new file in the
// target's folder renamed into place when whole. Blocks of zeros are left unwritten, so
// the copy keeps the holes of a sparse ROM where the file system has holes.
// Throws FileError IsInput (the target is the source, under any name or link),
// NotRegularFile, CreateFailed or WriteFailed, and RomError when the source cannot be
// read (TooShort when a write lies past its end). Nothing is left at `target` or beside
// it on a failure.
void CopyWithWrites(RomAccess& source, const std::filesystem::path& target,
                    std::span<const ByteWrite> writes);

} // namespace kestrel::patch
