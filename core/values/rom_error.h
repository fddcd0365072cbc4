#pragma once

#include "values/starter_values.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace kestrel {

// The one error of Kestrel. Every file problem, every value that has no byte form, and
// the failures of the patch library and kestrel-cli (as classes derived from it) end
// here: its kind, what became of the file, the field at fault where one is, and the
// path. Callers turn the kind into a message of their own language.
class RomError : public std::runtime_error {
  public:
    enum class Kind {
        NotFound,         // the file does not exist (nothing is ever created)
        NoPermission,     // the file exists but cannot be opened as asked
        TooShort,         // the file ends before a position that must be read or written
        ReadFailed,       // the system reported an error while reading
        WriteFailed,      // a write, sync or close failed; every byte was put back
        RestoreFailed,    // a write failed and putting the old bytes back failed too
        NoByteForm,       // a value that no byte can hold (such as -1, no selection)
        NotLoadedBuild,   // the file is no longer the build that was identified
        Busy,             // another program holds the file's lock for a save
        NotWritten,       // a save failed before the first byte changed; the file is unchanged
        ChangedOnDisk,    // the file no longer holds the values that were loaded
        JournalKept,      // an interrupted save's journal that cannot be honoured blocks a save
        BadOffset,        // an offset text that is no decimal number, or a position outside
                          // the file offsets: the caller's mistake, the file is not touched
        NotRegularFile,   // a directory, FIFO, device: anything but a plain file
        IsInput,          // a patch or copy would replace the file it is made from
        PatchRefused,     // a patch cannot carry the change, or its files differ in size
        ChangedWhileRead, // a file changed while a patch was made of it
        Refused,          // kestrel-cli refused a command line or a value; the message says why
    };

    // What became of the file the error names.
    enum class FileState {
        Untouched,   // not one byte of it changed
        PutBack,     // a write failed and every byte was put back
        JournalKept, // a write failed and putting the bytes back did too: the journal stays,
                     // and the next open puts them back
    };

    RomError(Kind kind, std::filesystem::path path, const std::string& detail);
    // A value the file cannot hold, or any error that one field is at fault for.
    RomError(Kind kind, std::filesystem::path path, const std::string& detail, Field field);

    Kind kind() const noexcept { return kind_; }
    // What went wrong, apart from what became of the file: WriteFailed for a failed write
    // whether the file was left untouched (NotWritten), put back (WriteFailed) or left to
    // its journal (RestoreFailed); the kind itself otherwise.
    Kind cause() const noexcept;
    FileState fileState() const noexcept;
    const std::filesystem::path& path() const noexcept { return path_; }
    // The reason without the path: the system's error text, or the field and value.
    const std::string& detail() const noexcept { return detail_; }
    // The field at fault, where one is.
    const std::optional<Field>& field() const noexcept { return field_; }

  protected:
    // For the derived errors, whose one-line English message is their own.
    RomError(Kind kind, std::filesystem::path path, const std::string& detail,
             const std::string& message, std::optional<Field> field);

  private:
    Kind kind_;
    std::filesystem::path path_;
    std::string detail_;
    std::optional<Field> field_;
};

const char* KindName(RomError::Kind kind);

} // namespace kestrel
