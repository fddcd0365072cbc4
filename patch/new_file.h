#pragma once

// A file that appears under its name only once it is whole: written in the same folder
// as a file without a name where the system has them (Linux's O_TMPFILE: a process
// killed meanwhile leaves nothing), else under a name no file had, locked while it is
// written; synced, then given a name and renamed over the target. A temporary of an
// earlier write of the same target that was killed before its rename (no process holds
// its lock) is removed by the next write.
#include "file_error.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace kestrel::patch {

class NewFile {
  public:
    // Refuses (NotRegularFile) a name held by anything but a regular file or a link, and
    // creates the temporary file exclusively, never through a link placed there.
    // `what` names the file in messages ("patch", "copy").
    NewFile(std::filesystem::path path, std::string what);
    // Removes the temporary file unless Commit() succeeded.
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Sets the size; bytes never written read as zeros and need take no space on disk.
    void Resize(std::uint64_t size);
    // Syncs, closes and renames; a link at the name is replaced, not followed.
    void Commit();

    const std::filesystem::path& temporary() const { return temporary_; }

  private:
    [[noreturn]] void Fail(const std::string& step, const std::error_code& error);
    // Creates the file (`create`) or links the nameless one under a name no file had,
    // `<name>.XXXXXX.partial`; false with errno.
    bool TakeFreshName(bool create);

    std::filesystem::path path_;
    std::string what_;
    std::filesystem::path temporary_; // empty while the file has no name
    int handle_ = -1;
    bool nameless_ = false;
    bool committed_ = false;
};

} // namespace kestrel::patch
