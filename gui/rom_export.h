#pragma once

// "Export Patch..." and "Save Copy As...": the edited values written somewhere else than
// into the ROM, which stays untouched.
#include "rom/rom_match.h"
#include "starters/starter_values.h"

#include <QString>

#include <functional>

class QWidget;

namespace kestrel {

class RetailWatch;

// The ROM being edited and the values its controls hold, once they passed Save's checks.
struct EditedRom {
    QString path;
    AcceptedRom rom;
    StarterValues values;
    // Whether the file still is the ROM that was loaded; asked again after the dialog.
    std::function<bool()> stillLoaded;
};

// The patch of exactly the bytes Save would write now (a rival's trainer record flags
// included), against the file as it is: says so and writes nothing when it would change
// nothing; asks first when the file is a known build but not a clean retail image; then
// asks where, writes the patch through a new file renamed into place, and says where it
// went and how many bytes it changes. Every failure ends in a message; nothing is left.
void ExportPatch(QWidget* owner, const EditedRom& edited, RetailWatch& retail);

// A new copy of the ROM with the values written into it, made through a new file in the
// target's folder renamed into place. Refuses the ROM's own path. Returns whether the
// copy was written; every failure ends in a message and leaves no file.
bool SaveCopy(QWidget* owner, const EditedRom& edited);

// The save dialog's filters of "Export Patch...", BPS first.
QStringList PatchFilters();

} // namespace kestrel
