#pragma once

// "Export Patch..." and "Save Copy As...": the edited values written somewhere else than
// into the ROM, which stays untouched.
#include "kestrel_core.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace kestrel {

class RetailWatch;

// The ROM being edited and the values its controls hold, once they passed Save's checks
// of the controls.
struct EditedRom {
    QString path;
    AcceptedRom rom;
    StarterValues values;
    // What the file held when it was loaded (or last saved): like Save, both commands
    // refuse when the file no longer holds it or is no longer the build.
    StarterRead loaded;
    bool rivalFollows = false; // the rival's later battles follow its species
};

// The rival's trainer records where an item needs them, as Save finds them.
using RivalRecords = std::array<std::optional<std::uint64_t>, 3>;

// A file a command wrote, and how many of the ROM's bytes its edit changes.
struct Written {
    QString file;
    std::size_t changed = 0;
    RivalRecords records{}; // a copy's, as Save finds them
    std::vector<LaterBattle> skipped; // later battles the option left alone
};

// The patch of exactly the bytes Save would write now (a rival's trainer record flags
// included), planned through one open of the file for reading with Save's checks: says
// so and writes nothing when it would change nothing; asks first when the file is a
// known build but not a clean retail image; then asks where, plans again (the file may
// have changed while the dialog was open), writes the patch through a new file renamed
// into place, and says where it went and how many bytes it changes. Every failure ends
// in a message; nothing is left. The ROM is never opened for writing. Returns the patch
// written.
std::optional<Written> ExportPatch(QWidget* owner, const EditedRom& edited, RetailWatch& retail);

// A new copy of the ROM with exactly the bytes Save would write now laid over it, made
// through a new file in the target's folder renamed into place. Refuses the ROM's own
// path. `romFilters` are the save dialog's choices. Returns the copy written; every
// failure ends in a message and leaves no file.
std::optional<Written> SaveCopy(QWidget* owner, const EditedRom& edited,
                                const QStringList& romFilters);

// The save dialog's filters of "Export Patch...", BPS first.
QStringList PatchFilters();

} // namespace kestrel
