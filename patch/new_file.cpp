#include "new_file.h"
#include "path_text.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrel::patch {

namespace fs = std::filesystem;

namespace {

// The system calls of writing a new file, so that the steps below read the same on
// both platforms.
#ifdef _WIN32
int CreateNew(const fs::path& path) {
    int handle = -1;
    const errno_t error =
        _wsopen_s(&handle, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
                  _S_IREAD | _S_IWRITE);
    if (error != 0)
        errno = error;
    return error == 0 ? handle : -1;
}
long long WriteSomeAt(int handle, const std::uint8_t* bytes, std::size_t count,
                      std::uint64_t offset) {
    if (_lseeki64(handle, static_cast<__int64>(offset), SEEK_SET) < 0)
        return -1;
    return _write(handle, bytes, count > (1u << 30) ? (1u << 30) : static_cast<unsigned>(count));
}
int SetSize(int handle, std::uint64_t size) {
    const errno_t error = _chsize_s(handle, static_cast<__int64>(size));
    if (error != 0)
        errno = error;
    return error == 0 ? 0 : -1;
}
int SyncFile(int handle) {
    return _commit(handle);
}
int CloseFile(int handle) {
    return _close(handle);
}
// MoveFileExW with neither a copy (which could leave half a file behind) nor a return
// before the move is on the disk.
std::error_code MoveOver(const fs::path& from, const fs::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    switch (const DWORD error = GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_NOT_SAME_DEVICE:
        return std::make_error_code(std::errc::cross_device_link);
    default:
        return {static_cast<int>(error), std::system_category()};
    }
}
void SyncFolder(const fs::path&) {} // MOVEFILE_WRITE_THROUGH has made the rename last
// A temporary that its writer still has open cannot be deleted (it was opened sharing
// nothing), so whatever can be deleted was left by a writer that was killed.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::wstring prefix = target.filename().wstring() + L".";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path().empty() ? fs::path(L".")
                                                                : target.parent_path(),
                                   ec),
         end;
         !ec && it != end; it.increment(ec)) {
        const std::wstring name = it->path().filename().wstring();
        if (name.size() == prefix.size() + 6 + 8 && name.starts_with(prefix) &&
            name.ends_with(L".partial") && it->is_regular_file(ec) && !it->is_symlink(ec))
            DeleteFileW(it->path().c_str());
    }
}
int CreateNameless(const fs::path&) {
    return -1;
}
int GiveName(int, const fs::path&) {
    return -1;
}
#else
int CreateNew(const fs::path& path) {
    // O_EXCL: an existing name, a link among them, is never opened.
    const int handle =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0)
        return handle;
    // Held until the handle closes: the next write of the target tells a live temporary
    // from one whose writer was killed.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(handle, F_OFD_SETLK, &lock);
    return handle;
}
// A file in `folder` that has no name until GiveName: -1 where the system or the file
// system has no such files.
int CreateNameless(const fs::path& folder) {
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) != 0) // GiveName needs it
        return -1;
    return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    (void)folder;
    return -1;
#endif
}
// Links a nameless file at `path`, a name no file has; 0 or -1 (errno).
int GiveName(int handle, const fs::path& path) {
    // The form of linkat that needs no privilege: the handle's name in /proc.
    const std::string self = "/proc/self/fd/" + std::to_string(handle);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}
// Removes `<target>.XXXXXX.partial` files that an earlier write of the target left when
// it was killed between naming its file and the rename: the user's own regular files
// that no process holds locked.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + ".";
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path().empty() ? fs::path(".")
                                                                : target.parent_path(),
                                   ec),
         end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + 6 + 8 || !name.starts_with(prefix) ||
            !name.ends_with(".partial"))
            continue;
        const int handle = ::open(it->path().c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            continue;
        struct stat opened {}, named {};
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (::fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) &&
            opened.st_uid == ::geteuid() && opened.st_nlink == 1 &&
            ::fcntl(handle, F_OFD_SETLK, &lock) == 0 && ::lstat(it->path().c_str(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(it->path().c_str());
        ::close(handle);
    }
}
long long WriteSomeAt(int handle, const std::uint8_t* bytes, std::size_t count,
                      std::uint64_t offset) {
    return ::pwrite(handle, bytes, count, static_cast<off_t>(offset));
}
int SetSize(int handle, std::uint64_t size) {
    return ::ftruncate(handle, static_cast<off_t>(size));
}
int SyncFile(int handle) {
    return ::fsync(handle);
}
int CloseFile(int handle) {
    return ::close(handle);
}
// rename() replaces the name in one step.
std::error_code MoveOver(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0)
        return {};
    return {errno, std::generic_category()};
}
// Makes the rename last through a power cut. Best effort: the file is complete either
// way, and some file systems cannot sync a folder.
void SyncFolder(const fs::path& folder) {
    const int handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}
#endif

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::string Message(const fs::path& path, const std::string& step, const std::error_code& ec) {
    return PathText(path) + ": " + step + ": " + ec.message();
}

} // namespace

NewFile::NewFile(fs::path path, std::string what) : path_(std::move(path)), what_(std::move(what)) {
    // An existing target must be a file or a link to be replaced; a directory, FIFO or
    // device at that name is someone else's.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path_, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status))
        throw FileError(
            FileError::Kind::NotRegularFile, path_,
            PathText(path_) + ": not a regular file; a " + what_ + " replaces only a file", "");

    RemoveStaleTemporaries(path_);
    handle_ = CreateNameless(path_.parent_path());
    if (handle_ >= 0) {
        nameless_ = true;
        return;
    }
    if (!TakeFreshName(true)) {
        const std::error_code error = LastError();
        temporary_.clear();
        throw FileError(FileError::Kind::CreateFailed, path_,
                        Message(path_, "cannot create the " + what_, error), error.message());
    }
}

bool NewFile::TakeFreshName(bool create) {
    // Like mkstemp, but with the permissions any new file gets (mkstemp's are the
    // owner's alone).
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::mt19937_64 random((std::uint64_t{device()} << 32) ^ device());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[letter(random)];
        temporary_ = path_;
        temporary_ += name + ".partial";
        if (create) {
            handle_ = CreateNew(temporary_);
            if (handle_ >= 0)
                return true;
        } else if (GiveName(handle_, temporary_) == 0) {
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

NewFile::~NewFile() {
    if (handle_ >= 0)
        CloseFile(handle_);
    if (!committed_ && !temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
}

void NewFile::Fail(const std::string& step, const std::error_code& error) {
    if (handle_ >= 0)
        CloseFile(handle_);
    handle_ = -1;
    std::error_code ignored;
    fs::remove(temporary_, ignored);
    temporary_.clear();
    throw FileError(FileError::Kind::WriteFailed, path_, Message(path_, step, error),
                    error.message());
}

void NewFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const long long put =
            WriteSomeAt(handle_, bytes.data() + done, bytes.size() - done, offset + done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            Fail("cannot write the " + what_,
                 put < 0 ? LastError() : std::make_error_code(std::errc::io_error));
        done += static_cast<std::size_t>(put);
    }
}

void NewFile::Resize(std::uint64_t size) {
    if (SetSize(handle_, size) != 0)
        Fail("cannot write the " + what_, LastError());
}

void NewFile::Commit() {
    if (SyncFile(handle_) != 0)
        Fail("cannot write the " + what_, LastError());
    // Named only now that it is whole; the rename follows at once.
    if (nameless_ && !TakeFreshName(false)) {
        temporary_.clear();
        Fail("cannot write the " + what_, LastError());
    }
    const int handle = handle_;
    handle_ = -1;
    if (CloseFile(handle) != 0)
        Fail("cannot write the " + what_, LastError());
    if (const std::error_code ec = MoveOver(temporary_, path_))
        Fail("cannot write the " + what_, ec);
    committed_ = true;
    SyncFolder(path_.parent_path());
}

} // namespace kestrel::patch
