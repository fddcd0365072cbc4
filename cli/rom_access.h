#pragma once

// Everything kestrel-cli asks of the core, in one place: identifying a file, and for an
// accepted ROM reading its values, planning a write and making it. The commands only
// compute and print; how a ROM is opened, read and written is decided here alone.
// Functions throw RomError as the core does (the caller turns it into a message once).
#include "kestrel_core.h"
#include "patch_formats.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrel::cli {

using patch::ByteChange;

// The exit code of a core error: 2 for a file refused, 3 for one that cannot be used.
int ExitCodeOf(RomError::Kind kind);

// What identify reports of one file.
struct Identification {
    std::filesystem::path path;
    std::optional<RomHeader> header; // none when the file could not be read
    BuildMatch male, female;         // with the male and with the female rival
    std::string reason;              // why it is not accepted; empty when it is
    int exitCode = 0;
    std::optional<RetailCheck> retail; // none when the header or the file could not be read
};

// Never throws RomError: a file that cannot be read is a row with its reason. Reads the
// whole file for the retail check.
Identification Identify(const std::filesystem::path& path);

// Per rival frame: whether the trainer record was found, and whether its party flags
// already make the game read the entry's held item.
struct RivalItemState {
    bool recordFound = false;
    bool takesEffect = false;
};

// One ROM whose build kestrel-cli knows, from its identification to the end of the
// command: get and set work only through it.
class RomAccess {
  public:
    // Throws Failure (exit code 2) with the reason when the build is not accepted.
    RomAccess(const std::filesystem::path& path, bool maleRival);

    const std::filesystem::path& path() const { return path_; }
    Family family() const { return rom_.family; }

    StarterValues ReadValues() const;
    std::array<RivalItemState, 3> RivalItemStates() const;
    // What writing `values` would change: each offset once, with its last planned value,
    // and only where the file holds something else.
    std::vector<ByteChange> PlannedChanges(const StarterValues& values) const;
    // All or nothing, as the core writes.
    void Write(const StarterValues& values) const;

  private:
    std::filesystem::path path_;
    AcceptedRom rom_;
};

} // namespace kestrel::cli
