// journal: settles the journal of an interrupted save that a command left alone.
#include "cli/commands.h"
#include "cli/paths.h"
#include "cli/rom_access.h"

namespace kestrel::cli {

int RunJournal(const Arguments& args, std::ostream& out) {
    const std::filesystem::path& path = args.files.front();
    const RecoveryNote note = SettleInterruptedSave(path, *args.journalChoice);
    out << RecoveryLine(path, note) << '\n';
    return kExitDone;
}

} // namespace kestrel::cli
