#pragma once

// The all-or-nothing write of a save, with its file layer as a parameter so that tests
// can make any one step fail.
#include "file/rom_file.h"
#include "values/starter_values.h"

#include <span>

namespace kestrel::detail {

// Writes through `file`, which is open for writing and locked exclusively: checks that
// the file (as it is now) covers every offset, reads the bytes it will replace, writes
// the journal, writes each changed byte once in order (adjacent ones in one write) and
// syncs, then removes the journal. The caller gives the positions: a transaction changes
// those and no other.
// Throws RomError TooShort or NotWritten before any byte changed (NotWritten too when
// the very first write failed having written nothing). When a later write or the sync
// fails it puts back every byte that was written (of a failed write, those the system
// reports written) and throws WriteFailed, or RestoreFailed when that failed too (the
// journal then stays for the next open).
void ApplyWrites(RomFile& file, std::span<const ByteWrite> writes);

} // namespace kestrel::detail
