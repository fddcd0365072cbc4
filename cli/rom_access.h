#pragma once

// Everything kestrel-cli asks of the core, in one place: identifying a file, and for an
// accepted ROM reading its values, planning a write and making it. The commands only
// compute and print; how a ROM is opened, read and written is decided here alone.
// Functions throw RomError as the core does (the caller turns it into a message once).
#include "kestrel_core.h"
#include "patch_formats.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrel::cli {

using patch::ByteChange;

// The exit code of a core error: 2 for a file refused, 3 for one that cannot be used.
int ExitCodeOf(RomError::Kind kind);

// The one line that tells what an open did about a save that was cut short; empty when
// there was nothing to do.
std::string RecoveryLine(const std::filesystem::path& path, const RecoveryNote& note);

// What identify reports of one file.
struct Identification {
    std::filesystem::path path;
    std::optional<RomHeader> header; // none when the file could not be read
    BuildMatch male, female;         // with the male and with the female rival
    std::string reason;              // why it is not accepted; empty when it is
    int exitCode = 0;
    RecoveryNote recovery;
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

// One ROM whose build kestrel-cli knows, open from its identification to the end of the
// command: get and set work only through it, and through its one handle. Opened for
// writing it holds the file's lock all that time, so that a set's reading of the current
// values and its write are one step for any other program that locks.
class RomAccess {
  public:
    // Tells `err` in one line when the open undid a save that was cut short or left a
    // journal alone. Throws Failure (exit code 2) with the reason when the build is not
    // accepted, RomError when the file cannot be opened.
    RomAccess(const std::filesystem::path& path, bool maleRival, bool forWriting,
              std::ostream& err);

    const std::filesystem::path& path() const { return path_; }
    Family family() const { return rom_.family; }
    const RecoveryNote& recovery() const { return file_->recovery(); }

    // The values, and which of them the file lets be edited.
    const StarterRead& Values() const { return read_; }
    std::array<RivalItemState, 3> RivalItemStates();
    // What writing `values` would change: each offset once, with its last planned value,
    // and only where the file holds something else.
    // With `rivalFollows`, also the rival's later battles' (see LaterBattles).
    std::vector<ByteChange> PlannedChanges(const StarterValues& values, bool rivalFollows = false);
    // The shown rival's later battles, and whether each follows the species of `shown`.
    LaterBattles LaterBattlesOf(const StarterValues& shown) {
        return file_->LaterBattlesOf(rom_, shown);
    }
    // Whether the file is a clean retail image: reads the whole file through the handle.
    std::optional<RetailCheck> Retail() { return file_->CheckRetail(KnownRetailImages()); }
    // The one handle every read of the file goes through (a patch is made through it).
    kestrel::RomAccess& handle() { return *file_; }
    // All or nothing, as the core writes, after checking that the file is still the
    // build that was identified.
    void Write(const StarterValues& values, bool rivalFollows = false);

  private:
    std::filesystem::path path_;
    std::unique_ptr<kestrel::RomAccess> file_;
    AcceptedRom rom_;
    StarterRead read_;
};

} // namespace kestrel::cli
