// The platform's file calls. POSIX uses pread/pwrite so that no seek state is kept;
// Windows uses the C runtime's 64-bit seek with read/write on a binary handle.
#include "rom/rom_file.h"

#include <cerrno>
#include <sys/stat.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kestrel::detail {

namespace {

// Must run straight after the failed call, before another call can overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Holds no state of its own: all state lives in the handle. The methods set `ec` on failure but do
// not clear it on success, so a caller must pass in a cleared one.
class SystemOps final : public FileOps {
public:
#ifdef _WIN32
    int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) override {
        int handle = -1;
        // Without _O_BINARY the C runtime would translate line ends and treat a Ctrl-Z byte as the
        // end of the file, which would corrupt ROM data.
        const int flags = (forWriting ? _O_RDWR : _O_RDONLY) | _O_BINARY;
        // _SH_DENYNO lets other programs keep the file open at the same time. Without _O_CREAT a
        // missing file is an error, and the last argument has no effect.
        const errno_t err = _wsopen_s(&handle, path.c_str(), flags, _SH_DENYNO, 0);
        // The error comes as the return value, so errno is not consulted.
        if (err != 0) {
            ec = {err, std::generic_category()};
            return -1;
        }
        struct _stat64 info {};
        if (_fstat64(handle, &info) != 0 || (info.st_mode & _S_IFREG) == 0) {
            // The interface's one code for anything that is not a regular file, so a device ends
            // here too.
            ec = std::make_error_code(std::errc::is_a_directory);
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

    std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                       std::error_code& ec) override {
        // The position belongs to the handle and the loop below moves it on, so two calls on one
        // handle must not overlap.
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
            // End of file: `ec` stays clear and the count is short, so a caller must compare the
            // count with the size it asked for.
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
            // Zero counts as a failure, because retrying without progress could loop forever. As
            // errno is only set for a negative result, zero gets io_error.
            if (put <= 0) {
                ec = put < 0 ? LastError() : std::make_error_code(std::errc::io_error);
                return done;
            }
            done += static_cast<std::size_t>(put);
        }
        return done;
    }

    void Sync(int handle, std::error_code& ec) override {
        // Asks the system to put the file's buffered data on disk; a successful _write alone does
        // not promise that.
        if (_commit(handle) != 0)
            ec = LastError();
    }

    void Close(int handle, std::error_code& ec) override {
        if (_close(handle) != 0)
            ec = LastError();
    }

    void MakeWritable(const std::filesystem::path& path, std::error_code& ec) override {
        if (!SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL)) {
            // Win32 calls report through GetLastError, not errno, so LastError cannot serve here.
            // The common cases become portable codes that compare equal to the same std::errc
            // values as on POSIX; the rest keep their system number.
            const DWORD err = GetLastError();
            if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND)
                ec = std::make_error_code(std::errc::no_such_file_or_directory);
            else if (err == ERROR_ACCESS_DENIED)
                ec = std::make_error_code(std::errc::permission_denied);
            else
                ec = {static_cast<int>(err), std::system_category()};
        }
    }
#else
    int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) override {
        // No O_CREAT: a missing file stays missing. O_NONBLOCK: the open of a FIFO
        // returns at once instead of waiting for a writer; cleared once the handle is
        // known to be a regular file.
        const int handle =
            ::open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
        if (handle < 0) {
            ec = LastError();
            return -1;
        }
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            // The error is taken before the close, which could change errno.
            ec = LastError();
            ::close(handle);
            return -1;
        }
        // Tests the opened handle, not the path, so the answer holds for the very file that will
        // be used. A directory can be opened for reading and is turned away here.
        if (!S_ISREG(info.st_mode)) {
            ec = std::make_error_code(std::errc::is_a_directory);
            ::close(handle);
            return -1;
        }
        // F_SETFL replaces the whole set of status flags, so the current ones are fetched first
        // and only O_NONBLOCK is removed.
        const int flags = ::fcntl(handle, F_GETFL);
        if (flags == -1 || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == -1) {
            ec = LastError();
            ::close(handle);
            return -1;
        }
        return handle;
    }

    std::uint64_t Size(int handle, std::error_code& ec) override {
        struct stat info {};
        if (::fstat(handle, &info) != 0) {
            ec = LastError();
            return 0;
        }
        return static_cast<std::uint64_t>(info.st_size);
    }

    std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                       std::error_code& ec) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // Each round asks for the rest at a moved offset: if 10 of 16 bytes at offset 100
            // arrive, the next call wants 6 bytes at 110. The handle's own position is neither
            // used nor changed.
            const ssize_t got = ::pread(handle, bytes.data() + done, bytes.size() - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0) {
                // A signal arrived before any byte was read, so the same request is repeated.
                if (errno == EINTR)
                    continue;
                ec = LastError();
                return done;
            }
            // End of file is no error: `ec` stays clear and only the short count shows it.
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    std::size_t WriteAt(int handle, std::uint64_t offset, std::span<const std::uint8_t> bytes,
                        std::error_code& ec) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // A write may be cut short, so the loop goes on with the rest. On failure the count
            // returned tells how many bytes are already in the file.
            const ssize_t put = ::pwrite(handle, bytes.data() + done, bytes.size() - done,
                                         static_cast<off_t>(offset + done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                ec = LastError();
                return done;
            }
            // No progress and no errno: reported as io_error, since repeating it could loop
            // forever.
            if (put == 0) {
                ec = std::make_error_code(std::errc::io_error);
                return done;
            }
            done += static_cast<std::size_t>(put);
        }
        return done;
    }

    void Sync(int handle, std::error_code& ec) override {
        // A successful pwrite may still sit in the system's cache; fsync waits for it to be
        // written out and reports errors that only appear then.
        if (::fsync(handle) != 0)
            ec = LastError();
    }

    void Close(int handle, std::error_code& ec) override {
        // Not repeated on EINTR: on Linux the descriptor is already released by then, and its
        // number may belong to another open file.
        if (::close(handle) != 0)
            ec = LastError();
    }

    void MakeWritable(const std::filesystem::path& path, std::error_code& ec) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            ec = LastError();
            return;
        }
        // Leaves a file alone that already has the bit, since chmod would fail for a user who does
        // not own it. Mode 0444 becomes 0644; the other permissions stay.
        if ((info.st_mode & S_IWUSR) == 0 && ::chmod(path.c_str(), info.st_mode | S_IWUSR) != 0)
            ec = LastError();
    }
#endif
};

} // namespace

FileOps& SystemFileOps() {
    // Built on the first call, which C++ makes thread-safe, and shared by all callers; the
    // reference stays valid until the program's static objects are destroyed.
    static SystemOps ops;
    return ops;
}

} // namespace kestrel::detail
