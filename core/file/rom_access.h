#pragma once

// One operation on one ROM file through one open handle: identification, reading, the
// bytes a save replaces, the save itself and any undoing go through it, never through a
// second open of the path, so that a file replaced under the same name is never
// written at another build's positions.
#include "file/recovery.h"
#include "file/retail_check.h"
#include "file/starter_io.h"
#include "image/rom_header.h"
#include "image/rom_match.h"
#include "values/starter_values.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace kestrel {

namespace detail {
class FileOps;
class OpenedRom;
} // namespace detail

// The values of a file and what it lets be edited.
struct StarterRead {
    StarterValues values;
    // RSE: the starter's level and item are operands of three instructions at C. When
    // C+1, C+3 and C+5 do not hold those instructions (another tool changed the code),
    // the two values are unavailable: read as 0, and never written.
    bool giftCodeKnown = true;
    // FRLG: for each rival frame, the species its party at B holds where that differs
    // from the copy at A that is shown (a save writes the shown one to both).
    std::array<std::optional<int>, 3> rivalPartySpecies{};

    bool operator==(const StarterRead&) const = default;
};

class RomAccess {
  public:
    enum class Mode {
        Read,  // waits (bounded) while another program saves the file
        Write, // holds the file's exclusive lock until closed
    };

    // Opens the file (for writing: clearing the caller's own read-only mark only when
    // the open is refused), takes the lock, and looks for a save of it that was cut
    // short (recovery() tells what was done). Throws RomError: NotFound, NoPermission,
    // NotRegularFile, Busy, ReadFailed, NotWritten; for writing also JournalKept when a
    // journal that cannot be honoured is in the way; RestoreFailed when undoing a save
    // that was cut short failed.
    RomAccess(const std::filesystem::path& path, Mode mode);
    RomAccess(detail::FileOps& ops, const std::filesystem::path& path, Mode mode);
    ~RomAccess();
    RomAccess(const RomAccess&) = delete;
    RomAccess& operator=(const RomAccess&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    const RecoveryNote& recovery() const noexcept;

    RomHeader Header();
    // The values at the positions of an accepted ROM. Throws RomError like
    // ReadStarters.
    StarterRead Read(const AcceptedRom& rom);
    // The rival's trainer records (see trainer_records.h).
    std::array<std::optional<std::uint64_t>, 3> RivalRecords(const AcceptedRom& rom);
    std::vector<std::uint8_t> BytesAt(std::span<const std::uint64_t> offsets);
    // The bytes Write would write, in its order, leaving out the starter's level and
    // item where the gift code is not known.
    std::vector<ByteWrite> Plan(const AcceptedRom& rom, const StarterValues& values);

    // Checks through this handle that the file is still the build of `rom`
    // (NotLoadedBuild otherwise) and, when `loaded` is given, that it still holds what
    // was loaded (ChangedOnDisk otherwise: another program changed it); then returns the
    // bytes Write would write now, in its order. In either mode, so that a patch or a
    // copy of an edit is made of exactly what a save would write; writes nothing.
    std::vector<ByteWrite> PlanSave(const AcceptedRom& rom, const StarterValues& values,
                                    const StarterRead* loaded = nullptr);

    // Mode Write only. The checks of PlanSave, then writes its bytes like WriteStarters,
    // with the journal. Nothing is written when a check fails.
    void Write(const AcceptedRom& rom, const StarterValues& values,
               const StarterRead* loaded = nullptr);

    // CheckRetail of this file, read through this handle.
    std::optional<RetailCheck> CheckRetail(std::span<const RetailImage> table,
                                           std::stop_token stop = {},
                                           RetailRead read = RetailRead::Always);

    // Checked close; the destructor closes unchecked.
    void Close();

  private:
    std::filesystem::path path_;
    std::unique_ptr<detail::OpenedRom> opened_;
};

} // namespace kestrel
