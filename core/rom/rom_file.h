#pragma once

#include "rom/rom_error.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace kestrel::detail {

// The system calls the core makes on a ROM file, behind one seam so that tests can
// make any single step fail. Each call reports failure through `ec`, never throws.
class FileOps {
public:
    virtual ~FileOps() = default;
    // Opens an existing regular file; never creates one, never waits (on a FIFO). Returns
    // a handle, or -1; anything that is not a regular file fails with is_a_directory.
    virtual int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) = 0;
    virtual std::uint64_t Size(int handle, std::error_code& ec) = 0;
    // Reads or writes exactly `bytes.size()` bytes at `offset`; returns the count done.
    virtual std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                               std::error_code& ec) = 0;
    virtual std::size_t WriteAt(int handle, std::uint64_t offset,
                                std::span<const std::uint8_t> bytes, std::error_code& ec) = 0;
    virtual void Sync(int handle, std::error_code& ec) = 0;
    virtual void Close(int handle, std::error_code& ec) = 0;
    // Clears read-only the platform's way: POSIX adds the owner's write permission,
    // Windows sets the attributes to normal (clearing hidden, system and archive too).
    virtual void MakeWritable(const std::filesystem::path& path, std::error_code& ec) = 0;
};

// The real file system of the platform.
FileOps& SystemFileOps();

// One open ROM file: the one place where offsets are checked against the file's size
// (overflow-safe) and where the system's failures become RomError.
class RomFile {
public:
    RomFile(FileOps& ops, const std::filesystem::path& path, bool forWriting);
    ~RomFile(); // closes without checking; Close() is the checked form
    RomFile(const RomFile&) = delete;
    RomFile& operator=(const RomFile&) = delete;

    std::uint64_t size() const noexcept { return size_; }
    const std::filesystem::path& path() const noexcept { return path_; }

    // Throws RomError TooShort when the run does not lie inside the file.
    void RequireRange(std::uint64_t offset, std::uint64_t count) const;
    // Throws RomError (TooShort, ReadFailed).
    void Read(std::uint64_t offset, std::span<std::uint8_t> out);
    std::uint8_t ReadByte(std::uint64_t offset);
    // Throws RomError WriteFailed (the caller restores); never writes past the end.
    void WriteByte(std::uint64_t offset, std::uint8_t value);
    void Sync();  // throws RomError WriteFailed
    void Close(); // throws RomError WriteFailed when writing, ReadFailed otherwise

private:
    FileOps& ops_;
    std::filesystem::path path_;
    bool forWriting_;
    int handle_ = -1;
    std::uint64_t size_ = 0;
};

// Maps an error of opening to the kind the user is told about.
RomError::Kind OpenErrorKind(const std::error_code& ec, bool forWriting);

} // namespace kestrel::detail
