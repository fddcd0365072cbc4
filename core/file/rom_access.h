#pragma once

// One operation on one ROM file through one open handle: identification, reading, the
// bytes a save replaces, the save itself and any undoing go through it, never through a
// second open of the path, so that a file replaced under the same name is never
// written at another build's positions.
#include "file/recovery.h"
#include "image/build_match.h"
#include "image/rom_header.h"
#include "values/later_battles.h"
#include "values/retail_table.h"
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

// Settles the journal of a save of the file that an open left alone (see
// RecoveryNote::choice()), as the user chose: Undo puts the old bytes back, Keep leaves
// the file as it is; either removes the journal. Throws RomError like a RomAccess for
// writing, JournalKept when the journal cannot be settled so (the reason says why).
RecoveryNote SettleInterruptedSave(const std::filesystem::path& path, JournalChoice choice);
RecoveryNote SettleInterruptedSave(detail::FileOps& ops, const std::filesystem::path& path,
                                   JournalChoice choice);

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
    // The file system has no locks: other programs cannot be kept out while it is saved.
    bool lockless() const noexcept;

    RomHeader Header();
    // The values at the positions of an accepted ROM. Throws RomError: TooShort (the
    // file ends before the family's highest position), ReadFailed.
    StarterRead Read(const AcceptedRom& rom);
    // The rival's trainer records (see trainer_records.h).
    std::array<std::optional<std::uint64_t>, 3> RivalRecords(const AcceptedRom& rom);
    std::vector<std::uint8_t> BytesAt(std::span<const std::uint64_t> offsets);
    // The file's size as it was opened, and any run of its bytes: what a patch or a copy
    // is made of, so that it is made of the file that was planned. Throws RomError
    // TooShort (a run past the end), ReadFailed.
    std::uint64_t Size() const noexcept;
    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out);
    // The bytes Write would write, in its order, leaving out the starter's level and
    // item where the gift code is not known.
    std::vector<ByteWrite> Plan(const AcceptedRom& rom, const StarterValues& values,
                                bool rivalFollows = false);
    // The shown rival's later battles as the file holds them, and whether each follows
    // the rival species of `shown`. Reads the file's first 32 MiB once, for the evolution
    // table.
    // Throws RomError like Read.
    LaterBattles LaterBattlesOf(const AcceptedRom& rom, const StarterValues& shown);

    // Checks through this handle that the file is still the build of `rom`
    // (NotLoadedBuild otherwise) and, when `loaded` is given, that it still holds what
    // was loaded (ChangedOnDisk otherwise: another program changed it); then returns the
    // bytes Write would write now, in its order. In either mode, so that a patch or a
    // copy of an edit is made of exactly what a save would write; writes nothing.
    // With `rivalFollows`, the rival's later battles that pass their checks follow the
    // rival species saved (see later_battles.h), after the values' bytes; nothing more
    // where the option is unavailable (LaterBattlesOf says why).
    std::vector<ByteWrite> PlanSave(const AcceptedRom& rom, const StarterValues& values,
                                    const StarterRead* loaded = nullptr, bool rivalFollows = false);

    // Mode Write only. The checks of PlanSave, then writes its bytes all or nothing,
    // with the journal (see transaction.h). Nothing is written when a check fails.
    void Write(const AcceptedRom& rom, const StarterValues& values,
               const StarterRead* loaded = nullptr, bool rivalFollows = false);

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
