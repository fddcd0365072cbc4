#pragma once

#include "values/rom_error.h"

#include <filesystem>
#include <string>

namespace kestrel::patch {

// A patch or copy that could not be written: a RomError naming the target (IsInput,
// NotRegularFile, or NotWritten for a file that could not be made or written), with the
// patch library's own finer kind. Nothing is left at the target's name or beside it: the
// old file there, if any, is as it was.
class FileError : public RomError {
  public:
    enum class Kind {
        IsInput,        // the target is the file the patch or copy is made from
        NotRegularFile, // a directory, FIFO or device is at the target's name
        CreateFailed,   // the new file could not be made in the target's folder
        WriteFailed,    // a write, the sync, the close or the rename failed
    };

    // `what` is the English message, "<target>: <step>: <system's reason>".
    FileError(Kind kind, std::filesystem::path path, const std::string& what, std::string reason)
        : RomError(RomKindOf(kind), std::move(path), reason, what, std::nullopt), kind_(kind),
          reason_(std::move(reason)) {}

    // The finer kind; RomError::kind() gives the core's.
    Kind kind() const noexcept { return kind_; }
    // The system's text for the failure, empty for IsInput and NotRegularFile.
    const std::string& reason() const noexcept { return reason_; }

  private:
    static RomError::Kind RomKindOf(Kind kind) {
        switch (kind) {
        case Kind::IsInput:
            return RomError::Kind::IsInput;
        case Kind::NotRegularFile:
            return RomError::Kind::NotRegularFile;
        case Kind::CreateFailed:
        case Kind::WriteFailed:
            break;
        }
        return RomError::Kind::NotWritten;
    }

    Kind kind_;
    std::string reason_;
};

} // namespace kestrel::patch
