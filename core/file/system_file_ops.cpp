// The platform's file calls. POSIX uses pread/pwrite so that no seek state is kept;
// Windows uses the C runtime's 64-bit seek with read/write on a binary handle.
#include "file/rom_file.h"

#include <cerrno>
#include <sys/stat.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#else
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace kestrel::detail {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

#ifndef _WIN32
// The size the open's own fstat saw, handed to the first Size of that handle so that an
// open costs one fstat, not two.
struct OpenedSize {
    int handle = -1;
    std::uint64_t size = 0;
};
thread_local OpenedSize openedSize;
#endif

class SystemOps final : public FileOps {
public:
#ifdef _WIN32
    static std::error_code WindowsError(DWORD err) {
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND)
            return std::make_error_code(std::errc::no_such_file_or_directory);
        if (err == ERROR_ACCESS_DENIED)
            return std::make_error_code(std::errc::permission_denied);
        if (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION)
            return std::make_error_code(std::errc::device_or_resource_busy);
        return {static_cast<int>(err), std::system_category()};
    }

    int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) override {
        // A folder cannot be opened this way; a device or pipe is refused by its type.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            ec = NotRegularFileError();
            return -1;
        }
        int handle = -1;
        const int flags = (forWriting ? _O_RDWR : _O_RDONLY) | _O_BINARY | _O_NOINHERIT;
        const errno_t err = _wsopen_s(&handle, path.c_str(), flags, _SH_DENYNO, 0);
        if (err != 0) {
            ec = {err, std::generic_category()};
            return -1;
        }
        const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
        if (GetFileType(h) != FILE_TYPE_DISK) {
            ec = NotRegularFileError();
            _close(handle);
            return -1;
        }
        return handle;
    }

    std::uint64_t Size(int handle, std::error_code& ec) override {
        struct _stat64 info {};
        if (_fstat64(handle, &info) != 0) {
            ec = LastError();
            return 0;
        }
        return static_cast<std::uint64_t>(info.st_size);
    }

    FileIdentity Identity(int handle, std::error_code& ec) override {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(handle)),
                                        &info)) {
            ec = WindowsError(GetLastError());
            return {};
        }
        // NTFS's file index carries a sequence number that changes when the index is
        // reused, so it tells files apart on its own: the birth is a constant that says
        // so. (The creation time is no help: it can be set by any program, and some
        // layers report the change time under its name.)
        return {info.dwVolumeSerialNumber,
                (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow, 1,
                OwnedByUser(reinterpret_cast<HANDLE>(_get_osfhandle(handle)))};
    }

    // Whether the handle's file is owned by the user this process runs as.
    static bool OwnedByUser(HANDLE file) {
        PSID owner = nullptr;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                            nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
            return false;
        bool own = false;
        HANDLE token = nullptr;
        if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            alignas(TOKEN_USER) unsigned char buffer[256];
            DWORD length = 0;
            if (GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &length))
                own = EqualSid(owner, reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid) != 0;
            if (!own) { // files made by an administrator belong to the Administrators group
                alignas(TOKEN_OWNER) unsigned char ownerBuffer[256];
                if (GetTokenInformation(token, TokenOwner, ownerBuffer, sizeof ownerBuffer,
                                        &length))
                    own = EqualSid(owner,
                                   reinterpret_cast<TOKEN_OWNER*>(ownerBuffer)->Owner) != 0;
            }
            CloseHandle(token);
        }
        LocalFree(descriptor);
        return own;
    }

    FileStatus Status(int handle, std::error_code& ec) override {
        const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
        BY_HANDLE_FILE_INFORMATION info{};
        FILE_BASIC_INFO basic{};
        if (!GetFileInformationByHandle(h, &info) ||
            !GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic)) {
            ec = WindowsError(GetLastError());
            return {};
        }
        FileStatus status;
        status.identity = Identity(handle, ec);
        status.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
        status.changed = static_cast<std::uint64_t>(basic.ChangeTime.QuadPart) * 100; // ns
        status.links = info.nNumberOfLinks;
        status.readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        return status;
    }

    std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                       std::error_code& ec) override {
        if (_lseeki64(handle, static_cast<__int64>(offset), SEEK_SET) < 0) {
            ec = LastError();
            return 0;
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const int got = _read(handle, bytes.data() + done,
                                  static_cast<unsigned>(bytes.size() - done));
            if (got < 0) {
                ec = LastError();
                return done;
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    std::size_t WriteAt(int handle, std::uint64_t offset, std::span<const std::uint8_t> bytes,
                        std::error_code& ec) override {
        if (_lseeki64(handle, static_cast<__int64>(offset), SEEK_SET) < 0) {
            ec = LastError();
            return 0;
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const int put = _write(handle, bytes.data() + done,
                                   static_cast<unsigned>(bytes.size() - done));
            if (put <= 0) {
                ec = put < 0 ? LastError() : std::make_error_code(std::errc::io_error);
                return done;
            }
            done += static_cast<std::size_t>(put);
        }
        return done;
    }

    void Sync(int handle, std::error_code& ec) override {
        if (_commit(handle) != 0)
            ec = LastError();
    }

    void Close(int handle, std::error_code& ec) override {
        if (_close(handle) != 0)
            ec = LastError();
    }

    bool TryLock(int handle, bool exclusive, std::error_code& ec) override {
        // Windows locks are mandatory for the bytes they cover, so the lock covers one
        // byte far past any ROM: it keeps other saves out without blocking readers.
        OVERLAPPED at{};
        at.OffsetHigh = 0x40000000;
        const DWORD flags =
            LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : DWORD{0});
        if (LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(handle)), flags, 0, 1, 0, &at))
            return true;
        const DWORD err = GetLastError();
        if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING)
            ec = WindowsError(err);
        return false;
    }

    void MakeReadOnly(const std::filesystem::path& path, int, std::error_code& ec) override {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES ||
            !SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_READONLY))
            ec = WindowsError(GetLastError());
    }

    bool MakeWritable(const std::filesystem::path& path, int, std::error_code& ec) override {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            ec = WindowsError(GetLastError());
            return false;
        }
        if ((attributes & FILE_ATTRIBUTE_READONLY) == 0)
            return false;
        if (!SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL)) {
            ec = WindowsError(GetLastError());
            return false;
        }
        return true;
    }

    int Create(const std::filesystem::path& path, std::error_code& ec) override {
        int handle = -1;
        const errno_t err =
            _wsopen_s(&handle, path.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_NOINHERIT,
                      _SH_DENYWR, _S_IREAD | _S_IWRITE);
        if (err != 0) {
            ec = {err, std::generic_category()};
            return -1;
        }
        return handle;
    }

    int OpenJournal(const std::filesystem::path& path, std::error_code& ec) override {
        // The reparse point itself is opened, never what it leads to.
        const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            ec = WindowsError(GetLastError());
            return -1;
        }
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(h, &info) || GetFileType(h) != FILE_TYPE_DISK ||
            (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            ec = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
                     ? std::make_error_code(std::errc::too_many_symbolic_link_levels)
                     : NotRegularFileError();
            CloseHandle(h);
            return -1;
        }
        const int handle = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
        if (handle < 0) {
            ec = LastError();
            CloseHandle(h);
        }
        return handle;
    }

    FolderCheck CheckFolder(const std::filesystem::path& folder, std::error_code& ec) override {
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return FolderCheck::Missing;
            ec = WindowsError(error);
            return FolderCheck::Unsearchable;
        }
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return FolderCheck::NotOwn;
        const HANDLE h = CreateFileW(folder.c_str(), READ_CONTROL,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                     nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            ec = WindowsError(GetLastError());
            return FolderCheck::Unsearchable;
        }
        const bool own = OwnedByUser(h);
        CloseHandle(h);
        return own ? FolderCheck::Own : FolderCheck::NotOwn;
    }

    void Remove(const std::filesystem::path& path, std::error_code& ec) override {
        if (!DeleteFileW(path.c_str()))
            ec = WindowsError(GetLastError());
    }

    void SyncFolder(const std::filesystem::path&, std::error_code&) override {
        // NTFS journals its own metadata: a created or deleted name lasts without this.
    }

    int CreateNew(const std::filesystem::path& path, std::error_code& ec) override {
        int handle = -1;
        const errno_t err = _wsopen_s(&handle, path.c_str(),
                                      _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                      _SH_DENYRW, _S_IREAD | _S_IWRITE);
        if (err != 0) {
            ec = {err, std::generic_category()};
            return -1;
        }
        return handle;
    }

    void Resize(int handle, std::uint64_t size, std::error_code& ec) override {
        if (const errno_t err = _chsize_s(handle, static_cast<__int64>(size)); err != 0)
            ec = {err, std::generic_category()};
    }

    // MoveFileExW with neither a copy (which could leave half a file behind) nor a return
    // before the move is on the disk.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& ec) override {
        if (MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return;
        switch (const DWORD error = GetLastError()) {
        case ERROR_WRITE_PROTECT:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            ec = std::make_error_code(std::errc::permission_denied);
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            ec = std::make_error_code(std::errc::no_space_on_device);
            break;
        case ERROR_NOT_SAME_DEVICE:
            ec = std::make_error_code(std::errc::cross_device_link);
            break;
        default:
            ec = WindowsError(error);
        }
    }
#else
    int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) override {
        // No O_CREAT: a missing file stays missing. O_NONBLOCK so that a pipe does not
        // wait for a writer. On a regular file the flag changes nothing for reading, so a
        // handle for reading keeps it (ReadAt copes with a file system that says EAGAIN);
        // a handle for writing has it cleared once the file is known to be a regular one.
        const int handle = ::open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC |
                                                    O_NONBLOCK | O_NOCTTY);
        if (handle < 0) {
            ec = errno == EISDIR || errno == ENXIO ? NotRegularFileError() : LastError();
            return -1;
        }
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            ec = LastError();
            ::close(handle);
            return -1;
        }
        if (!S_ISREG(info.st_mode)) {
            ec = NotRegularFileError();
            ::close(handle);
            return -1;
        }
        // F_SETFL changes only the status flags, and O_NONBLOCK is the one that was set.
        if (forWriting && ::fcntl(handle, F_SETFL, 0) != 0) {
            ec = LastError();
            ::close(handle);
            return -1;
        }
        openedSize = {handle, static_cast<std::uint64_t>(info.st_size)};
        return handle;
    }

    std::uint64_t Size(int handle, std::error_code& ec) override {
        if (openedSize.handle == handle) {
            openedSize.handle = -1;
            return openedSize.size;
        }
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            ec = LastError();
            return 0;
        }
        return static_cast<std::uint64_t>(info.st_size);
    }

    FileIdentity Identity(int handle, std::error_code& ec) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            ec = LastError();
            return {};
        }
        std::uint64_t birth = 0;
#ifdef STATX_BTIME
        struct statx extra {};
        if (::statx(handle, "", AT_EMPTY_PATH, STATX_BTIME, &extra) == 0 &&
            (extra.stx_mask & STATX_BTIME) != 0)
            birth = static_cast<std::uint64_t>(extra.stx_btime.tv_sec) * 1000000000u +
                    extra.stx_btime.tv_nsec;
#endif
        return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                birth, info.st_uid == ::geteuid()};
    }

    FileStatus Status(int handle, std::error_code& ec) override {
        FileStatus status;
#ifdef STATX_BTIME
        // One call for all of it: a save asks after every run it writes.
        struct statx all {};
        if (::statx(handle, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &all) == 0) {
            status.identity = {makedev(all.stx_dev_major, all.stx_dev_minor), all.stx_ino,
                               (all.stx_mask & STATX_BTIME) != 0
                                   ? static_cast<std::uint64_t>(all.stx_btime.tv_sec) *
                                             1000000000u +
                                         all.stx_btime.tv_nsec
                                   : 0,
                               all.stx_uid == ::geteuid()};
            status.size = all.stx_size;
            status.changed = static_cast<std::uint64_t>(all.stx_ctime.tv_sec) * 1000000000u +
                             all.stx_ctime.tv_nsec;
            status.links = all.stx_nlink;
            status.othersMayWrite = (all.stx_mode & (S_IWGRP | S_IWOTH)) != 0;
            status.readOnly = (all.stx_mode & S_IWUSR) == 0;
            return status;
        }
        if (errno != ENOSYS) {
            ec = LastError();
            return {};
        }
#endif
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            ec = LastError();
            return {};
        }
        status.identity = Identity(handle, ec);
        status.size = static_cast<std::uint64_t>(info.st_size);
        status.changed = static_cast<std::uint64_t>(info.st_ctim.tv_sec) * 1000000000u +
                         static_cast<std::uint64_t>(info.st_ctim.tv_nsec);
        status.links = static_cast<std::uint32_t>(info.st_nlink);
        status.othersMayWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        status.readOnly = (info.st_mode & S_IWUSR) == 0;
        return status;
    }

    std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                       std::error_code& ec) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::pread(handle, bytes.data() + done, bytes.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0) {
                if (errno == EINTR || (errno == EAGAIN && SwitchToBlocking(handle)))
                    continue;
                ec = LastError();
                return done;
            }
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    // SEEK_DATA and SEEK_HOLE move the handle's offset, which pread does not use.
    DataRun DataFrom(int handle, std::uint64_t offset, std::uint64_t size) override {
#if defined(SEEK_DATA) && defined(SEEK_HOLE)
        const off_t data = ::lseek(handle, static_cast<off_t>(offset), SEEK_DATA);
        if (data < 0)
            return errno == ENXIO ? DataRun{size, size} : DataRun{offset, size};
        const off_t hole = ::lseek(handle, data, SEEK_HOLE);
        return {static_cast<std::uint64_t>(data),
                hole < 0 ? size : static_cast<std::uint64_t>(hole)};
#else
        return {offset, size};
#endif
    }

    // A file system that does honour O_NONBLOCK on a regular file (a network or user-space
    // one may) says EAGAIN; the handle then waits like any other. True when it was
    // switched and the read is worth trying again.
    static bool SwitchToBlocking(int handle) {
        const int flags = ::fcntl(handle, F_GETFL);
        return flags >= 0 && (flags & O_NONBLOCK) != 0 &&
               ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == 0;
    }

    std::size_t WriteAt(int handle, std::uint64_t offset, std::span<const std::uint8_t> bytes,
                        std::error_code& ec) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::pwrite(handle, bytes.data() + done, bytes.size() - done,
                                         static_cast<off_t>(offset + done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                ec = LastError();
                return done;
            }
            if (put == 0) {
                ec = std::make_error_code(std::errc::io_error);
                return done;
            }
            done += static_cast<std::size_t>(put);
        }
        return done;
    }

    void Sync(int handle, std::error_code& ec) override {
        // The data and what it takes to read it back (a new file's size and blocks); a
        // change of the modification time alone need not wait for the disk.
#ifdef __linux__
        if (::fdatasync(handle) != 0)
#else
        if (::fsync(handle) != 0)
#endif
            ec = LastError();
    }

    void Close(int handle, std::error_code& ec) override {
        if (openedSize.handle == handle)
            openedSize.handle = -1;
        if (::close(handle) != 0)
            ec = LastError();
    }

    bool TryLock(int handle, bool exclusive, std::error_code& ec) override {
        struct flock lock {};
        lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
        lock.l_whence = SEEK_SET; // l_start 0, l_len 0: the whole file
        if (::fcntl(handle, F_OFD_SETLK, &lock) == 0)
            return true;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            ec = LastError();
        return false;
    }

    void MakeReadOnly(const std::filesystem::path&, int handle, std::error_code& ec) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0 ||
            ::fchmod(handle, (info.st_mode & 07777) & ~static_cast<mode_t>(S_IWUSR)) != 0)
            ec = LastError();
    }

    bool MakeWritable(const std::filesystem::path&, int handle, std::error_code& ec) override {
        // Through the handle: the name may lead to another file by now.
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            ec = LastError();
            return false;
        }
        if ((info.st_mode & S_IWUSR) != 0)
            return false;
        if (info.st_uid != ::geteuid()) {
            ec = std::make_error_code(std::errc::permission_denied);
            return false;
        }
        if (::fchmod(handle, (info.st_mode & 07777) | S_IWUSR) != 0) {
            ec = LastError();
            return false;
        }
        return true;
    }

    int Create(const std::filesystem::path& path, std::error_code& ec) override {
        const int handle =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (handle < 0)
            ec = LastError();
        return handle;
    }

    int OpenJournal(const std::filesystem::path& path, std::error_code& ec) override {
        const int handle =
            ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (handle < 0) {
            ec = errno == ELOOP ? std::make_error_code(std::errc::too_many_symbolic_link_levels)
                                : errno == EISDIR || errno == ENXIO ? NotRegularFileError()
                                                                    : LastError();
            return -1;
        }
        struct stat info {};
        if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
            ec = S_ISREG(info.st_mode) ? LastError() : NotRegularFileError();
            ::close(handle);
            return -1;
        }
        return handle;
    }

    FolderCheck CheckFolder(const std::filesystem::path& folder, std::error_code& ec) override {
        struct stat info {};
        if (::lstat(folder.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return FolderCheck::Missing;
            ec = LastError();
            return FolderCheck::Unsearchable;
        }
        if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
            (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return FolderCheck::NotOwn;
        if (::access(folder.c_str(), X_OK) != 0) {
            ec = LastError();
            return FolderCheck::Unsearchable;
        }
        return FolderCheck::Own;
    }

    void Remove(const std::filesystem::path& path, std::error_code& ec) override {
        if (::unlink(path.c_str()) != 0)
            ec = LastError();
    }

    bool Exists(const std::filesystem::path& path, std::error_code& ec) override {
        // A failed open would cost a file structure too; a look at the name costs less.
        // A link at the name is something there, wherever it leads.
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0)
            return true;
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        ec = LastError();
        return true;
    }

    void SyncFolder(const std::filesystem::path& folder, std::error_code& ec) override {
        const int handle = ::open(folder.empty() ? "." : folder.c_str(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) {
            ec = LastError();
            return;
        }
        if (::fsync(handle) != 0 && errno != EINVAL) // some file systems cannot sync a folder
            ec = LastError();
        ::close(handle);
    }

    int CreateNew(const std::filesystem::path& path, std::error_code& ec) override {
        // O_EXCL: an existing name, a link among them, is never opened.
        const int handle =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle < 0) {
            ec = LastError();
            return handle;
        }
        // Held until the handle closes, so that the next new file of the same name tells
        // a temporary still being written from one whose writer was killed.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(handle, F_OFD_SETLK, &lock);
        return handle;
    }

    int CreateNameless(const std::filesystem::path& folder, std::error_code& ec) override {
#ifdef O_TMPFILE
        // Link names it through /proc, the form of linkat that needs no privilege.
        if (::access("/proc/self/fd", X_OK) == 0) {
            const int handle = ::open(folder.empty() ? "." : folder.c_str(),
                                      O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (handle >= 0) {
                // Locked as CreateNew's files are, for the moment it has a temporary name.
                struct flock lock {};
                lock.l_type = F_WRLCK;
                lock.l_whence = SEEK_SET;
                ::fcntl(handle, F_OFD_SETLK, &lock);
                return handle;
            }
        }
#endif
        (void)folder;
        ec = std::make_error_code(std::errc::operation_not_supported);
        return -1;
    }

    void Link(int handle, const std::filesystem::path& path, std::error_code& ec) override {
        const std::string self = "/proc/self/fd/" + std::to_string(handle);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0)
            ec = LastError();
    }

    void Resize(int handle, std::uint64_t size, std::error_code& ec) override {
        if (::ftruncate(handle, static_cast<off_t>(size)) != 0)
            ec = LastError();
    }

    // rename() replaces the name in one step.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& ec) override {
        if (::rename(from.c_str(), to.c_str()) != 0)
            ec = LastError();
    }
#endif
};

} // namespace

FileOps& SystemFileOps() {
    static SystemOps ops;
    return ops;
}

} // namespace kestrel::detail
