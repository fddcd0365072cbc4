#pragma once

// The question an open asks when the journal of an interrupted save may no longer fit
// the file: undo that save all the same, or keep the file as it is and remove the
// journal (or decide later: both stay, and saving waits).
#include <QString>

class QWidget;

namespace kestrel {

struct RecoveryNote;

// Asks, when `note` leaves the choice to the user, and settles the journal as chosen,
// telling any failure. Returns whether the file or its journal was changed, so that the
// caller loads the file again; false when there was nothing to ask or nothing was done.
bool AskAboutJournal(QWidget* owner, const QString& path, const RecoveryNote& note);

} // namespace kestrel
