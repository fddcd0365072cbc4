#pragma once

// A file that appears under its name only once it is whole, written in the same folder:
// as a file without a name where the system has them (a write killed meanwhile leaves
// nothing), else under a name no file had (`<name>.XXXXXX.partial`), locked while it is
// written; synced, given a name, then renamed over the name. A temporary that an earlier
// write of the same name left when it was killed (nobody holds its lock) is removed by
// the next write.
#include "file/rom_file.h"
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
    // `what` names the file in messages ("patch", "copy"). Every call goes through `ops`,
    // the core's file layer, so that tests can make any step fail.
    NewFile(std::filesystem::path path, std::string what,
            detail::FileOps& ops = detail::SystemFileOps());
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
    // A name no file had, `<name>.XXXXXX.partial`, for a new file (`create`) or for the
    // nameless one; the system's error otherwise.
    std::error_code TakeFreshName(bool create);
    void RemoveStaleTemporaries();

    detail::FileOps& ops_;
    std::filesystem::path path_;
    std::string what_;
    std::filesystem::path temporary_;
    int handle_ = -1;
    bool nameless_ = false;
    bool committed_ = false;
};

} // namespace kestrel::patch
