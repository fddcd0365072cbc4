#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kestrel::patch {

// A patch or copy that could not be written. Nothing is left at the target's name or
// beside it: the old file there, if any, is as it was.
class FileError : public std::runtime_error {
  public:
    enum class Kind {
        IsInput,        // the target is the file the patch or copy is made from
        NotRegularFile, // a directory, FIFO or device is at the target's name
        CreateFailed,   // the new file could not be made in the target's folder
        WriteFailed,    // a write, the sync, the close or the rename failed
    };

    // `what` is the English message, "<target>: <step>: <system's reason>".
    FileError(Kind kind, std::filesystem::path path, const std::string& what, std::string reason)
        : std::runtime_error(what), kind_(kind), path_(std::move(path)),
          reason_(std::move(reason)) {}

    Kind kind() const noexcept { return kind_; }
    const std::filesystem::path& path() const noexcept { return path_; }
    // The system's text for the failure, empty for IsInput and NotRegularFile.
    const std::string& reason() const noexcept { return reason_; }

  private:
    Kind kind_;
    std::filesystem::path path_;
    std::string reason_;
};

} // namespace kestrel::patch
