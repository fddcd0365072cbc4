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
#else
int CreateNew(const fs::path& path) {
    // O_EXCL: an existing name, a link among them, is never opened.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
        handle_ = CreateNew(temporary_);
        if (handle_ >= 0)
            return;
        if (errno != EEXIST)
            break;
    }
    const std::error_code error = LastError();
    temporary_.clear();
    throw FileError(FileError::Kind::CreateFailed, path_,
                    Message(path_, "cannot create the " + what_, error), error.message());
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
