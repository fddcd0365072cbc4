#pragma once

#include "values/rom_error.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace kestrel::detail {

// Which file an open handle reaches, so that a journal can name the very file it was
// written for, whatever path leads there later.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0; // inode; on Windows the file index
    // When the file was created (nanoseconds), where the system tells: an inode number
    // freed by a deleted file and reused for a new one does not make it the same file.
    // 0 where the system cannot tell; on Windows 1 (the file index tells files apart).
    std::uint64_t birth = 0;
    bool ownedByUser = true; // the caller's own file
    friend bool operator==(const FileIdentity& l, const FileIdentity& r) {
        return l.device == r.device && l.index == r.index && l.birth == r.birth;
    }
};

// What a journal's checks and a save's steps need to know of an open file.
struct FileStatus {
    FileIdentity identity;
    std::uint64_t size = 0;
    // When the file's data or metadata last changed (nanoseconds): any write by any
    // program moves it, and no program can set it back.
    std::uint64_t changed = 0;
    std::uint32_t links = 1;     // names the file has (hard links)
    bool othersMayWrite = false; // group or others may write it (POSIX mode bits)
    bool readOnly = false;       // its owner may not write it (the read-only mark)
};

// Whether a folder may hold journals: the user's own, reached without a link, and
// writable by nobody else, so that no other user can plant, swap or remove a name in it.
enum class FolderCheck { Own, Missing, Unsearchable, NotOwn };

// The error an open reports for a folder, a device or a pipe.
std::error_code NotRegularFileError();

// The system calls the core makes on a ROM file and on a save's journal, behind one
// seam so that tests can make any single step fail. Each call reports failure through
// `ec`, never throws.
class FileOps {
  public:
    virtual ~FileOps() = default;
    // Opens an existing regular file without waiting (a pipe never blocks the open) and
    // refuses anything else with NotRegularFileError(); never creates a file. Returns a
    // handle, or -1.
    virtual int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) = 0;
    virtual std::uint64_t Size(int handle, std::error_code& ec) = 0;
    virtual FileIdentity Identity(int handle, std::error_code& ec) = 0;
    virtual FileStatus Status(int handle, std::error_code& ec) = 0;
    // Reads or writes exactly `bytes.size()` bytes at `offset`; returns the count done.
    virtual std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                               std::error_code& ec) = 0;
    virtual std::size_t WriteAt(int handle, std::uint64_t offset,
                                std::span<const std::uint8_t> bytes, std::error_code& ec) = 0;
    virtual void Sync(int handle, std::error_code& ec) = 0;
    virtual void Close(int handle, std::error_code& ec) = 0;
    // One attempt at an advisory lock held by the handle until it is closed (POSIX
    // open-file-description locks, Windows LockFileEx). False, without an error, when
    // another handle holds a lock that conflicts; a file system without locks says
    // so through LocksUnsupported(ec).
    virtual bool TryLock(int handle, bool exclusive, std::error_code& ec) = 0;
    // Clears read-only the platform's way, and only on the caller's own file open as
    // `handle` at `path`: POSIX adds the owner's write permission through the handle,
    // Windows sets the attributes to normal (clearing hidden, system and archive too).
    // Returns whether anything changed; permission_denied for another user's file.
    virtual bool MakeWritable(const std::filesystem::path& path, int handle,
                              std::error_code& ec) = 0;
    // Sets the mark again where MakeWritable cleared it and then nothing was written.
    virtual void MakeReadOnly(const std::filesystem::path& path, int handle,
                              std::error_code& ec) = 0;

    // The journal: created exclusively (never over an existing file) for writing,
    // readable by its owner alone; removed; and its folder synced so that the creation
    // or removal lasts.
    virtual int Create(const std::filesystem::path& path, std::error_code& ec) = 0;
    // Opens an existing journal for reading and writing, never through a link (a
    // symbolic link or a reparse point at `path` fails with
    // too_many_symbolic_link_levels) and never anything but a regular file.
    virtual int OpenJournal(const std::filesystem::path& path, std::error_code& ec) = 0;
    // Looks at a folder without following a link at its name. Unsearchable carries the
    // system's reason in `ec`.
    virtual FolderCheck CheckFolder(const std::filesystem::path& folder, std::error_code& ec) = 0;
    // Whether anything lies at `path`, a link itself counting: false only when nothing
    // is there; any other failure sets `ec` and returns true (something
    // may be there). One system call where the platform has one; this default opens
    // and closes.
    virtual bool Exists(const std::filesystem::path& path, std::error_code& ec);
    virtual void Remove(const std::filesystem::path& path, std::error_code& ec) = 0;
    virtual void SyncFolder(const std::filesystem::path& folder, std::error_code& ec) = 0;

    // A new file (a patch, a copy): created exclusively for writing, never over an
    // existing name nor through a link placed there, with the permissions any new file
    // gets; its size set (bytes never written read as zeros and need take no space); and
    // renamed over another name in one step, a link there replaced, not followed, the
    // rename lasting once it returns where the platform can say so.
    virtual int CreateNew(const std::filesystem::path& path, std::error_code& ec) = 0;
    // A new file in `folder` that has no name until Link gives it one, so that a process
    // killed before leaves nothing (Linux's O_TMPFILE). This default, for a system or a
    // file system without such files, fails with operation_not_supported.
    virtual int CreateNameless(const std::filesystem::path& folder, std::error_code& ec);
    // Gives the nameless file of `handle` the name `path`, never over an existing one.
    virtual void Link(int handle, const std::filesystem::path& path, std::error_code& ec);
    virtual void Resize(int handle, std::uint64_t size, std::error_code& ec) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::error_code& ec) = 0;

    // The first run of data at or after `offset` in a file of `size` bytes: the holes of a
    // sparse file read as zeros and need not be read where the system can say where they
    // lie. `begin` is `size` when only a hole is left. This default, for a system that
    // cannot tell, takes everything from `offset` on as data.
    struct DataRun {
        std::uint64_t begin = 0, end = 0;
    };
    virtual DataRun DataFrom(int handle, std::uint64_t offset, std::uint64_t size);
};

// The real file system of the platform.
FileOps& SystemFileOps();

// Whether a lock failed because the file system has none (NFS without its lock daemon,
// some FUSE and network mounts), not because another program holds one.
bool LocksUnsupported(const std::error_code& ec);

// How long an open waits for another program's save to end before it gives up.
inline constexpr std::chrono::milliseconds kLockWait{2000};

// One open ROM file: the one place where offsets are checked against the file's size
// (overflow-safe) and where the system's failures become RomError. Everything one
// operation does to the file goes through this one handle.
class RomFile {
public:
    // For writing, an open that is refused on the caller's own read-only file opens it
    // for reading instead (unless `clearReadOnly` is false): the read-only mark is
    // cleared by PrepareToWrite, right before the first byte is written, so that a save
    // that writes nothing leaves the mode as it was.
    RomFile(FileOps& ops, const std::filesystem::path& path, bool forWriting,
            bool clearReadOnly = true);
    ~RomFile(); // closes without checking; Close() is the checked form
    RomFile(const RomFile&) = delete;
    RomFile& operator=(const RomFile&) = delete;

    std::uint64_t size() const noexcept { return size_; }
    const std::filesystem::path& path() const noexcept { return path_; }
    bool forWriting() const noexcept { return forWriting_; }
    FileOps& ops() const noexcept { return ops_; }
    FileIdentity Identity();
    FileStatus Status(); // throws RomError ReadFailed

    // Waits up to kLockWait for the lock; throws RomError Busy when another program
    // still holds one. Exclusive is taken as shared on a file still waiting for
    // PrepareToWrite. On a file system without locks it goes on without one
    // (lockless() then says so): reading never needs a lock.
    void Lock(bool exclusive);
    bool lockless() const noexcept { return lockless_; }
    // Whether the handle can write; false while a read-only file waits for
    // PrepareToWrite.
    bool writable() const noexcept { return forWriting_ && !readOnlyHandle_; }
    // Makes the handle writable where the open left it read-only: clears the caller's
    // own read-only mark through the handle, opens the same file (checked by identity)
    // for writing and takes the exclusive lock on it. Throws RomError NoPermission,
    // NotWritten, Busy; the file's bytes are unchanged.
    void PrepareToWrite();
    // Puts the read-only mark back where PrepareToWrite cleared it and no byte was
    // written after all. Never throws.
    void RestoreReadOnly() noexcept;
    // Takes the file's size again (another program may have cut it since the open).
    void RefreshSize();

    // FileOps::DataFrom of this file, within its size; never fails (a file system that
    // cannot tell gives everything from `offset` on).
    FileOps::DataRun DataFrom(std::uint64_t offset);

    // Throws RomError TooShort when the run does not lie inside the file.
    void RequireRange(std::uint64_t offset, std::uint64_t count) const;
    // Throws RomError (TooShort, ReadFailed). A run of up to kKeptRunLength bytes is kept
    // until the next write or change of size, and a read inside a kept run is served from
    // it: one operation reads the header, each region of values and the trainer records'
    // window once, however many of its steps look at them.
    void Read(std::uint64_t offset, std::span<std::uint8_t> out);
    // As Read, but the run is not kept: a pass over the whole file, whose pieces are read
    // once each and would cost a copy apiece and push out the runs worth keeping.
    void ReadPassing(std::uint64_t offset, std::span<std::uint8_t> out);
    std::uint8_t ReadByte(std::uint64_t offset);
    // Throws RomError WriteFailed (the caller restores); never writes past the end. A
    // failed write may have put its first bytes in the file: `reached`, when given, says
    // how many the system reports written.
    void WriteByte(std::uint64_t offset, std::uint8_t value);
    void Write(std::uint64_t offset, std::span<const std::uint8_t> bytes,
               std::size_t* reached = nullptr);
    void Sync();  // throws RomError WriteFailed
    void Close(); // throws RomError WriteFailed when writing, ReadFailed otherwise

    static constexpr std::size_t kKeptRunLength = std::size_t{512} << 10;

  private:
    struct KeptRun {
        std::uint64_t offset;
        std::vector<std::uint8_t> bytes;
    };
    bool ReadKept(std::uint64_t offset, std::span<std::uint8_t> out) const;
    void ReadFromFile(std::uint64_t offset, std::span<std::uint8_t> out);

    FileOps& ops_;
    std::filesystem::path path_;
    bool forWriting_;
    bool readOnlyHandle_ = false; // for writing, but open read-only until PrepareToWrite
    bool lockless_ = false;
    bool clearedReadOnly_ = false; // by PrepareToWrite
    int handle_ = -1;
    std::uint64_t size_ = 0;
    std::vector<KeptRun> kept_; // a few, newest last
};

// Reads the bytes at `offsets` from an open file in runs, gaps of up to kRunGap bytes
// joined into one read. Results are in the order of `offsets`.
inline constexpr std::uint64_t kRunGap = 4096;
std::vector<std::uint8_t> ReadInRuns(RomFile& file, std::span<const std::uint64_t> offsets);

// Maps an error of opening to the kind the user is told about. Nothing has been
// written when an open fails, so a failed open for writing is NotWritten.
RomError::Kind OpenErrorKind(const std::error_code& ec, bool forWriting);

} // namespace kestrel::detail
