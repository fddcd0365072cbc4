#pragma once

// The ROM being edited: the file, the build it was accepted as, and what it held when
// it was loaded or last saved. Loads, saves, exports and copies the edit, each through
// one open of the file.
#include "rom_export.h"

#include "kestrel_core.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace kestrel {

class RetailWatch;

// What one open of a ROM found: a save cut short that it undid, the header, and for an
// accepted build its values or why they could not be read.
struct LoadedFile {
    RecoveryNote recovery;
    RomHeader header;
    std::optional<AcceptedRom> rom;
    std::optional<StarterRead> read;
    LaterBattles later; // of the rival `read` holds
    std::optional<RomError> readError;
};

// What a save wrote.
struct SaveResult {
    std::size_t changed = 0;
    RivalRecords records{};
    std::vector<LaterBattle> skipped; // later battles the option left alone
};

class RomDocument {
  public:
    // Reads everything through one open and closes the file before any box is shown,
    // since another program's save waits while it is open. Throws RomError when the file
    // cannot be opened or its header read.
    static LoadedFile Load(const QString& path, bool maleRival);

    void accept(const QString& path, const AcceptedRom& rom, const StarterRead& read);
    void clear();
    bool isOpen() const { return rom_.has_value(); }

    const QString& path() const { return path_; }
    const AcceptedRom& rom() const { return *rom_; }
    const StarterRead& loaded() const { return *loaded_; }

    // Writes `values` with the file's exclusive lock held from reading the values again
    // to the end of the write: refuses when the file is no longer the build, or no
    // longer holds what was loaded (another program changed it), and writes nothing
    // then. `recovery` tells of a save cut short that the open undid. Throws RomError.
    // With `rivalFollows` the rival's later battles follow the rival species saved.
    SaveResult save(const StarterValues& values, bool rivalFollows, QString& recovery);
    // Export Patch and Save Copy As of `values`; see rom_export.h.
    std::optional<Written> exportPatch(QWidget* owner, const StarterValues& values,
                                       bool rivalFollows, RetailWatch& retail) const;
    std::optional<Written> saveCopy(QWidget* owner, const StarterValues& values, bool rivalFollows,
                                    const QStringList& romFilters) const;

  private:
    QString path_;
    std::optional<AcceptedRom> rom_;
    std::optional<StarterRead> loaded_;
};

} // namespace kestrel
