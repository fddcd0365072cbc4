/*
 * Gathers what a patch is made from and puts the finished patch on disk. ScanWithRuns takes the
 * changes as given and Compare finds them from two files; either result goes to MakePatch, whose
 * bytes WritePatchFile stores. Both scans read through Reader in consecutive pieces, so only the
 * changed bytes add to memory as inputs grow. RefuseOverwritingInput is a separate check, to be
 * made before WritePatchFile, which does not know the inputs.
 */
#include "cli/patch_files.h"

#include "cli/failure.h"
#include "rom/rom_file.h"
#include "starters/starter_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrel::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 20;

// Takes the error number as an argument, because errno may change before the report, as when
// WritePatchFile first removes its temporary file.
[[noreturn]] void IoFailure(const fs::path& path, const std::string& what, int error) {
    throw Failure(kExitInputOutput, path.string() + ": " + what + ": " + std::strerror(error));
}

// One input read front to back through the core's file layer, which opens only regular
// files and never waits on a FIFO.
class Reader {
  public:
    explicit Reader(const fs::path& path) : path_(path), ops_(detail::SystemFileOps()) {
        std::error_code ec;
        handle_ = ops_.Open(path, false, ec);
        if (handle_ < 0 || ec) {
            const RomError::Kind kind = detail::OpenErrorKind(ec, false);
            throw RomError(kind, path, kind == RomError::Kind::NotRegularFile ? "" : ec.message());
        }
        size_ = ops_.Size(handle_, ec);
        if (ec) {
            // The destructor does not run when a constructor throws, so the handle is closed here.
            // The separate error code keeps the one from Size for the message.
            std::error_code ignored;
            ops_.Close(handle_, ignored);
            throw RomError(RomError::Kind::ReadFailed, path, ec.message());
        }
    }
    ~Reader() {
        std::error_code ignored;
        ops_.Close(handle_, ignored);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::uint64_t size() const { return size_; }
    // The next piece, empty at the end; reading past the size it had is an error.
    std::span<const std::uint8_t> Next() {
        // ReadAt fills at most the buffer's length. The returned span points into this buffer, so
        // it holds only until the next call of Next.
        buffer_.resize(kChunk);
        std::error_code ec;
        const std::size_t got = ops_.ReadAt(handle_, done_, buffer_, ec);
        if (ec)
            throw RomError(RomError::Kind::ReadFailed, path_, ec.message());
        done_ += got;
        // No bytes before size_ means the file shrank; a total above size_ means it grew. With a
        // size of 100, reading 60 and then 0 throws. Growth shows only if the caller reads on
        // until the empty piece, as both scans do.
        if ((got == 0 && done_ != size_) || done_ > size_)
            throw Failure(kExitInputOutput,
                          path_.string() + ": the file changed while it was read");
        return {buffer_.data(), got};
    }

  private:
    fs::path path_;
    detail::FileOps& ops_;
    int handle_ = -1;
    // The size at opening, against which Next checks the file.
    std::uint64_t size_ = 0;
    // The offset of the next read, which is also the count of bytes delivered so far.
    std::uint64_t done_ = 0;
    std::vector<std::uint8_t> buffer_;
};

} // namespace

// The runs must be in ascending order of offset: the loops below stop at the first run beyond the
// piece, and the final check looks only at the last one.
PatchInput ScanWithRuns(const fs::path& source, std::vector<ChangeRun> runs) {
    Reader reader(source);
    PatchInput input;
    input.size = reader.size();
    input.runs = std::move(runs);
    std::vector<std::uint8_t> target;
    std::uint64_t at = 0;
    std::size_t first = 0; // the first run that may still reach into a later piece
    for (auto piece = reader.Next(); !piece.empty(); piece = reader.Next()) {
        // Each checksum continues from the previous piece's value, so the result covers the whole
        // file.
        input.sourceCrc = Crc32(piece, input.sourceCrc);
        target.assign(piece.begin(), piece.end());
        const std::uint64_t end = at + piece.size();
        // Runs that end at or before this piece are finished for good; skipping them keeps the
        // scan from starting at the first run for every piece.
        while (first < input.runs.size() &&
               input.runs[first].offset + input.runs[first].bytes.size() <= at)
            ++first;
        for (std::size_t r = first; r < input.runs.size() && input.runs[r].offset < end; ++r) {
            const ChangeRun& run = input.runs[r];
            // Clips the run to this piece. With full pieces of 1048576 bytes, a 4-byte run at
            // 1048574 gives its first two bytes to the first piece and bytes[2] and bytes[3] to
            // the second.
            const std::uint64_t from = std::max(run.offset, at);
            const std::uint64_t to = std::min<std::uint64_t>(run.offset + run.bytes.size(), end);
            for (std::uint64_t o = from; o < to; ++o)
                target[o - at] = run.bytes[o - run.offset];
        }
        input.targetCrc = Crc32(target, input.targetCrc);
        at = end;
    }
    // The clipping above silently drops bytes beyond the end, so without this check targetCrc
    // would describe a file that lacks part of the change.
    if (!input.runs.empty() &&
        input.runs.back().offset + input.runs.back().bytes.size() > input.size)
        throw Failure(kExitRefused,
                      source.string() + ": the change reaches past the end of the file");
    return input;
}

PatchInput Compare(const fs::path& original, const fs::path& edited) {
    Reader source(original);
    Reader target(edited);
    // Both sizes are known from opening, so a mismatch is refused before any content is read.
    if (source.size() != target.size())
        throw Failure(kExitRefused, edited.string() + ": has " + std::to_string(target.size()) +
                                        " bytes, " + original.string() + " has " +
                                        std::to_string(source.size()) +
                                        "; a patch is made only between files of the same size");
    PatchInput input;
    input.size = source.size();
    std::uint64_t at = 0;
    for (;;) {
        const auto a = source.Next(); // each reader has its own buffer
        const auto b = target.Next();
        // The loop below indexes both pieces with the same i, so their lengths must agree.
        if (a.size() != b.size())
            throw Failure(kExitInputOutput,
                          edited.string() + ": the files changed while they were read");
        if (b.empty())
            break;
        input.sourceCrc = Crc32(a, input.sourceCrc);
        input.targetCrc = Crc32(b, input.targetCrc);
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (a[i] == b[i])
                continue;
            const std::uint64_t offset = at + i;
            // A run grows only while differences touch: changes at 5, 6 and 9 give a run of two
            // bytes at 5 and one of one byte at 9. Offsets count from the start of the file, so a
            // run continues across pieces.
            if (input.runs.empty() ||
                input.runs.back().offset + input.runs.back().bytes.size() != offset)
                input.runs.push_back({offset, {}});
            input.runs.back().bytes.push_back(b[i]);
        }
        at += b.size();
    }
    return input;
}

std::vector<std::uint8_t> MakePatch(PatchFormat format, const PatchInput& input,
                                    const fs::path& source) {
    // BPS takes the size and both checksums; IPS takes only the runs and a way to look up a source
    // byte.
    if (format == PatchFormat::Bps)
        return MakeBps(input.size, input.runs, input.sourceCrc, input.targetCrc);
    try {
        // The lookup opens the source by name again, after the scan, so the file must still be in
        // place with the same content.
        return MakeIps(input.runs,
                       [&](std::uint64_t offset) { return ReadBytesAt(source, {offset}).front(); });
    } catch (const PatchRefused& refused) {
        // Adds the file name to the refusal; other exceptions, such as a failed read in the
        // lookup, pass through unchanged.
        throw Failure(kExitRefused, source.string() + ": " + refused.what());
    }
}

void RefuseOverwritingInput(const fs::path& patch, std::initializer_list<fs::path> inputs) {
    for (const fs::path& input : inputs) {
        std::error_code ec;
        // An error, as for a patch name that does not exist yet, counts as no match, so only an
        // established match refuses.
        if (fs::equivalent(patch, input, ec))
            throw Failure(kExitUsage,
                          patch.string() + ": the patch would replace " + input.string());
    }
}

namespace {

// The system calls of writing a new file, so that the steps below read the same on
// both platforms.
#ifdef _WIN32
int CreateNew(const fs::path& path) {
    int handle = -1;
    // _O_BINARY matters: in text mode the runtime would write every 0x0A byte as 0x0D 0x0A and
    // spoil the patch.
    const errno_t error =
        _wsopen_s(&handle, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYRW,
                  _S_IREAD | _S_IWRITE);
    // CreateTemporary reads errno after a failure on either platform, so the returned code is
    // stored there.
    if (error != 0)
        errno = error;
    return error == 0 ? handle : -1;
}
long long WriteSome(int handle, const std::uint8_t* bytes, std::size_t count) {
    return _write(handle, bytes, count > (1u << 30) ? (1u << 30) : static_cast<unsigned>(count));
}
int SyncFile(int handle) {
    return _commit(handle);
}
int CloseFile(int handle) {
    return _close(handle);
}
void SyncFolder(const fs::path&) {} // a rename on NTFS is journaled with the folder
#else
// The process's umask cuts 0666 down to the permissions an ordinary new file gets.
int CreateNew(const fs::path& path) {
    // O_EXCL: an existing name, a link among them, is never opened.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
long long WriteSome(int handle, const std::uint8_t* bytes, std::size_t count) {
    return ::write(handle, bytes, count);
}
int SyncFile(int handle) {
    return ::fsync(handle);
}
int CloseFile(int handle) {
    return ::close(handle);
}
// Makes the rename last through a power cut. Best effort: the patch is complete either
// way, and some file systems cannot sync a folder.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int handle =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}
#endif

// An existing target must be a file or a link to be replaced; a directory, FIFO or
// device at that name is someone's, not a patch.
void RequireReplaceable(const fs::path& path) {
    std::error_code ec;
    // Looks at the link itself, not at its target, so a link to a folder passes as a link and is
    // replaced.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status))
        return; // missing, or the create below reports why it cannot be written
    if (!fs::is_regular_file(status) && !fs::is_symlink(status))
        throw Failure(kExitInputOutput,
                      path.string() + ": not a regular file; a patch replaces only a file");
}

// A new file beside `path` under a name that did not exist, like mkstemp, but with the
// permissions any new file gets (mkstemp's are the owner's alone).
int CreateTemporary(const fs::path& path, fs::path& temporary) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::mt19937_64 random((std::uint64_t{device()} << 32) ^ device());
    // The array has 62 characters and a closing NUL, so sizeof is 63 and the highest index drawn
    // is 61.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[letter(random)];
        // "fix.ips" becomes something like "fix.ips.aB3xY9.partial". Staying in the same folder
        // keeps the later rename within one file system.
        temporary = path;
        temporary += name + ".partial";
        const int handle = CreateNew(temporary);
        if (handle >= 0)
            return handle;
        // Only a name already taken is worth another draw; any other error would come back on each
        // attempt.
        if (errno != EEXIST)
            IoFailure(path, "cannot create the patch", errno);
    }
    IoFailure(path, "cannot create the patch", EEXIST);
}

} // namespace

// The order carries the guarantee: write, sync and close the temporary file, then rename it. Until
// the rename, whatever stood at the path is untouched, so an earlier failure costs only the
// temporary file.
void WritePatchFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    RequireReplaceable(path);
    fs::path temporary;
    const int handle = CreateTemporary(path, temporary);
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const long long put = WriteSome(handle, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        // A short write just advances done and the loop sends the rest; a write of zero bytes
        // becomes EIO, so the loop cannot spin.
        if (put <= 0)
            error = put < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(put);
    }
    // Synced before the rename, or a power cut could leave the final name on a file whose content
    // never reached the disk.
    if (error == 0 && SyncFile(handle) != 0)
        error = errno;
    // Closed after a failure too, but the first error is the one reported.
    if (CloseFile(handle) != 0 && error == 0)
        error = errno;
    std::error_code ec;
    if (error == 0) {
        fs::rename(temporary, path, ec);
        error = ec.value();
    }
    if (error != 0) {
        // Reusing ec is fine because error already holds the cause; a failed removal is ignored.
        fs::remove(temporary, ec);
        IoFailure(path, "cannot write the patch", error);
    }
    SyncFolder(path.parent_path());
}

} // namespace kestrel::cli
