#pragma once

#include <filesystem>
#include <string>

namespace kestrel {

// What an open did about a save of the file that was cut short (a crash, a kill, a
// power cut), through the journal of that save: one journal at most, named after the
// file, so this names every journal involved.
struct RecoveryNote {
    enum class Outcome {
        None,      // no journal of the file was found
        Undone,    // rolled back: the file is as it was before the interrupted save
        Finished,  // the save had written every byte: kept as it left it, journal removed
        Removed,   // a journal with nothing to undo was removed; the file was not written
        LeftAlone, // a journal (or the folder of journals) not acted on; nothing written
    };
    enum class Reason {
        None,
        // Removed
        NothingChanged, // cut short before it changed a byte, or cancelled after its save
        FileGone,       // written for a file that no longer exists (its number is reused)
        ByChoice,       // removed as the user chose, the file kept as it is
        // LeftAlone, and the user may choose: undo the save, or keep the file
        MayHaveChanged,  // the file's change time, size, header or bytes say it changed
        CannotTellFiles, // the file system keeps no creation times
        // LeftAlone, and Kestrel cannot act on it
        NotOwnJournal,      // a link, a file of several names, another user's, or others'
        NotKestrels,        // damaged, or not a journal of Kestrel
        Unreadable,         // the system failed to read it
        FolderUnsearchable, // the folder of journals cannot be searched
        FolderNotOwn,       // that folder is not the user's own, or others may write it
        CannotWrite,        // the file cannot be opened for writing to act on it
    };
    Outcome outcome = Outcome::None;
    Reason why = Reason::None;
    std::filesystem::path journal; // the journal (for the folder reasons: the folder)
    std::string reason;            // in English, with the system's detail where it helps

    // The user may settle it either way (ResolveInterruptedSave).
    bool choice() const {
        return outcome == Outcome::LeftAlone &&
               (why == Reason::MayHaveChanged || why == Reason::CannotTellFiles);
    }
};

// How the user settles a journal that an open left alone.
enum class JournalChoice {
    Undo, // put the old bytes back all the same, then remove the journal
    Keep, // keep the file as it is and remove the journal
};

} // namespace kestrel
