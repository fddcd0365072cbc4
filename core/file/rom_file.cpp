/*
 * Does everything on one open file through one handle, and turns failed FileOps calls into
 * RomError. The constructor opens the file and takes its size; later reads and writes are checked
 * against that size before the system is asked for anything. A read is served from a recently kept
 * run where one covers it, otherwise from the file. A write first goes through PrepareToWrite,
 * which may swap a read-only handle for a writable one, and drops the kept runs. ReadInRuns builds
 * on Read to gather scattered bytes in few calls.
 */
#include "file/rom_file.h"

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <string>
#include <thread>

namespace kestrel::detail {

namespace {

class NotRegularCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "kestrel"; }
    std::string message(int) const override { return "not a regular file"; }
};

// Only these two refusals make the constructor try again for reading; a read-only file system, for
// one, is reported at once.
bool OpenRefused(const std::error_code& ec) {
    return ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted;
}

} // namespace

std::error_code NotRegularFileError() {
    // Error codes are equal only when value and category object both match, so this single static
    // object is what lets OpenErrorKind recognise the error. The value has to be nonzero, or the
    // code would read as success.
    static const NotRegularCategory category;
    return {1, category};
}

// An empty code matches none of these, so a conflict that TryLock reports without an error goes on
// to the retry in Lock.
bool LocksUnsupported(const std::error_code& ec) {
    return ec == std::errc::no_lock_available || ec == std::errc::invalid_argument ||
           ec == std::errc::operation_not_supported || ec == std::errc::function_not_supported;
}

int FileOps::CreateNameless(const std::filesystem::path&, std::error_code& ec) {
    ec = std::make_error_code(std::errc::operation_not_supported);
    return -1;
}

void FileOps::Link(int, const std::filesystem::path&, std::error_code& ec) {
    ec = std::make_error_code(std::errc::operation_not_supported);
}

bool FileOps::Exists(const std::filesystem::path& path, std::error_code& ec) {
    const int handle = Open(path, false, ec);
    if (handle >= 0) {
        std::error_code ignored;
        Close(handle, ignored);
        return true;
    }
    // A missing folder on the way proves absence as well as a missing name does. Absence is an
    // answer here, not a failure, hence the cleared code; other errors stay in ec beside the
    // answer true.
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
        ec.clear();
        return false;
    }
    return true;
}

RomError::Kind OpenErrorKind(const std::error_code& ec, bool forWriting) {
    // On POSIX, opening a pipe for writing without waiting fails with no_such_device_or_address
    // when nobody reads from it, so that code belongs here too.
    if (ec == NotRegularFileError() || ec == std::errc::is_a_directory ||
        ec == std::errc::no_such_device_or_address || ec == std::errc::no_such_device)
        return RomError::Kind::NotRegularFile;
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return RomError::Kind::NotFound;
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system || ec == std::errc::text_file_busy ||
        ec == std::errc::device_or_resource_busy)
        return RomError::Kind::NoPermission;
    return forWriting ? RomError::Kind::NotWritten : RomError::Kind::ReadFailed;
}

RomFile::RomFile(FileOps& ops, const std::filesystem::path& path, bool forWriting,
                 bool clearReadOnly)
    : ops_(ops), path_(path), forWriting_(forWriting) {
    std::error_code ec;
    handle_ = ops_.Open(path_, forWriting_, ec);
    if (forWriting_ && clearReadOnly && handle_ < 0 && OpenRefused(ec)) {
        // The caller's own read-only file is read first; PrepareToWrite clears the mark
        // once bytes are to be written. Anyone else's file stays refused.
        std::error_code again;
        // This attempt reports into a code of its own: when it does not help, ec still holds the
        // first refusal, and that is what gets thrown below.
        const int reading = ops_.Open(path_, false, again);
        if (reading >= 0) {
            const FileStatus status = ops_.Status(reading, again);
            if (!again && status.identity.ownedByUser && status.readOnly) {
                handle_ = reading;
                readOnlyHandle_ = true;
                // The check below throws on a set code even when there is a handle, so the first
                // refusal has to be forgotten here.
                ec.clear();
            } else {
                std::error_code ignored;
                ops_.Close(reading, ignored);
            }
        }
    }
    if (handle_ < 0 || ec) {
        if (handle_ >= 0) {
            std::error_code ignored;
            ops_.Close(handle_, ignored);
            handle_ = -1;
        }
        const RomError::Kind kind = OpenErrorKind(ec, forWriting_);
        // The system's text would say "Is a directory" for a FIFO too.
        throw RomError(kind, path_, kind == RomError::Kind::NotRegularFile ? "" : ec.message());
    }
    size_ = ops_.Size(handle_, ec);
    if (ec) {
        // A constructor that throws never gets its destructor run, so the handle must be closed
        // here or it would leak.
        std::error_code ignored;
        ops_.Close(handle_, ignored);
        handle_ = -1;
        throw RomError(RomError::Kind::ReadFailed, path_, ec.message());
    }
}

RomFile::~RomFile() {
    if (handle_ >= 0) {
        std::error_code ignored;
        ops_.Close(handle_, ignored);
    }
}

FileIdentity RomFile::Identity() {
    std::error_code ec;
    const FileIdentity identity = ops_.Identity(handle_, ec);
    if (ec)
        throw RomError(RomError::Kind::ReadFailed, path_, ec.message());
    return identity;
}

FileStatus RomFile::Status() {
    std::error_code ec;
    const FileStatus status = ops_.Status(handle_, ec);
    if (ec)
        throw RomError(RomError::Kind::ReadFailed, path_, ec.message());
    return status;
}

void RomFile::Lock(bool exclusive) {
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
        std::error_code ec;
        // A POSIX exclusive lock needs a handle open for writing, so a handle still read-only asks
        // for a shared one.
        if (ops_.TryLock(handle_, exclusive && !readOnlyHandle_, ec))
            return;
        // Has to come before the general error check, which would otherwise turn a file system
        // without locks into a failed open.
        if (LocksUnsupported(ec)) {
            lockless_ = true;
            return;
        }
        if (ec)
            throw RomError(forWriting_ ? RomError::Kind::NotWritten : RomError::Kind::ReadFailed,
                           path_, "lock: " + ec.message());
        // The deadline is looked at only after an attempt, so at least one is made however late
        // the thread runs.
        if (std::chrono::steady_clock::now() >= giveUp)
            throw RomError(RomError::Kind::Busy, path_, {});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void RomFile::PrepareToWrite() {
    if (!readOnlyHandle_)
        return;
    std::error_code ec;
    clearedReadOnly_ = ops_.MakeWritable(path_, handle_, ec);
    if (ec)
        throw RomError(OpenErrorKind(ec, true), path_, "clearing read-only: " + ec.message());
    // The old handle stays open meanwhile: it tells which file was checked, and RestoreReadOnly
    // works through it if this open fails.
    const int writing = ops_.Open(path_, true, ec);
    if (writing < 0) {
        RestoreReadOnly();
        throw RomError(OpenErrorKind(ec, true), path_, ec.message());
    }
    // The name may lead to another file by now; only the one that was checked is written.
    std::error_code same;
    const FileIdentity now = ops_.Identity(writing, same);
    if (same || !(now == Identity())) {
        std::error_code ignored;
        ops_.Close(writing, ignored);
        RestoreReadOnly();
        throw RomError(RomError::Kind::NotWritten, path_,
                       same ? same.message() : "another file took its name meanwhile");
    }
    // Its shared lock goes with the read-only handle; the exclusive one is the new handle's.
    std::error_code ignored;
    // The old handle must be closed before Lock is called. Open-file-description locks belong to
    // each open separately, so the shared lock would conflict with the exclusive one and Lock
    // would wait until it gave up with Busy.
    ops_.Close(handle_, ignored);
    handle_ = writing;
    // Must be false before Lock runs, since Lock takes only a shared lock while it is set.
    readOnlyHandle_ = false;
    try {
        Lock(true);
    } catch (const RomError&) {
        RestoreReadOnly();
        throw;
    }
}

void RomFile::RestoreReadOnly() noexcept {
    if (!clearedReadOnly_)
        return;
    // Reset first, so that a second call does nothing.
    clearedReadOnly_ = false;
    std::error_code ignored;
    ops_.MakeReadOnly(path_, handle_, ignored);
}

void RomFile::RefreshSize() {
    std::error_code ec;
    const std::uint64_t size = ops_.Size(handle_, ec);
    if (ec)
        throw RomError(RomError::Kind::ReadFailed, path_, ec.message());
    // A different size shows that the file changed after the runs were read, so later reads go
    // back to the file.
    if (size != size_)
        kept_.clear();
    size_ = size;
}

// The count is compared first because size_ - count would wrap for a larger one. In a file of 100
// bytes, 4 bytes at offset 96 pass (96 is not above 96), while 4 at offset 97 throw.
void RomFile::RequireRange(std::uint64_t offset, std::uint64_t count) const {
    // Written so that no sum can wrap: offset + count > size  <=>  offset > size - count.
    if (count > size_ || offset > size_ - count)
        throw RomError(RomError::Kind::TooShort, path_,
                       "needs byte " + std::to_string(offset + count - 1) + ", file has " +
                           std::to_string(size_) + " bytes");
}

bool RomFile::ReadKept(std::uint64_t offset, std::span<std::uint8_t> out) const {
    // A read must lie wholly inside one run; one that spans two runs is a miss. For a run of 512
    // bytes at 1000, 16 bytes at 1400 are served from index 400, as 400 <= 512 - 16, but 16 bytes
    // at 1500 are not, as 500 > 496.
    for (const KeptRun& run : kept_) {
        if (offset >= run.offset && out.size() <= run.bytes.size() &&
            offset - run.offset <= run.bytes.size() - out.size()) {
            const auto from = run.bytes.begin() + static_cast<std::ptrdiff_t>(offset - run.offset);
            std::copy(from, from + static_cast<std::ptrdiff_t>(out.size()), out.begin());
            return true;
        }
    }
    return false;
}

FileOps::DataRun FileOps::DataFrom(int, std::uint64_t offset, std::uint64_t size) {
    return {offset, size};
}

FileOps::DataRun RomFile::DataFrom(std::uint64_t offset) {
    FileOps::DataRun run = ops_.DataFrom(handle_, offset, size_);
    // The end is bounded first because the start is then clamped to it.
    run.end = std::min(run.end, size_);
    run.begin = std::clamp(run.begin, offset, run.end);
    // With size 8192 and offset 4096, the answer {4096, 4096} becomes {4096, 8192}, whereas {8192,
    // 8192} stands: it says that only a hole is left.
    if (run.begin == run.end && run.end < size_)
        run = {offset, size_}; // an answer that makes no progress: read the rest
    return run;
}

void RomFile::Read(std::uint64_t offset, std::span<std::uint8_t> out) {
    RequireRange(offset, out.size());
    if (ReadKept(offset, out))
        return;
    ReadFromFile(offset, out);
    if (out.size() > kKeptRunLength)
        return;
    constexpr std::size_t kKeptRuns = 8;
    // The run read longest ago makes room, however recently it was used. Eight runs of at most 512
    // KiB bound the kept bytes to 4 MiB.
    if (kept_.size() == kKeptRuns)
        kept_.erase(kept_.begin());
    kept_.push_back({offset, {out.begin(), out.end()}});
}

void RomFile::ReadPassing(std::uint64_t offset, std::span<std::uint8_t> out) {
    RequireRange(offset, out.size());
    if (!ReadKept(offset, out))
        ReadFromFile(offset, out);
}

void RomFile::ReadFromFile(std::uint64_t offset, std::span<std::uint8_t> out) {
    std::error_code ec;
    const std::size_t done = ops_.ReadAt(handle_, offset, out, ec);
    if (ec)
        throw RomError(RomError::Kind::ReadFailed, path_, ec.message());
    if (done != out.size()) // the file shrank since it was opened
        throw RomError(RomError::Kind::TooShort, path_,
                       "ends before byte " + std::to_string(offset + out.size() - 1));
}

std::uint8_t RomFile::ReadByte(std::uint64_t offset) {
    std::uint8_t value = 0;
    Read(offset, std::span(&value, 1));
    return value;
}

void RomFile::WriteByte(std::uint64_t offset, std::uint8_t value) {
    Write(offset, std::span(&value, 1));
}

void RomFile::Write(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                    std::size_t* reached) {
    // Set before the checks that can throw, so that the caller reads 0 when the write was never
    // tried.
    if (reached)
        *reached = 0;
    // Checked before PrepareToWrite, so that a run outside the file does not cost it its read-only
    // mark.
    RequireRange(offset, bytes.size());
    PrepareToWrite();
    clearedReadOnly_ = false; // a byte is written: the mode stays as the write needs it
    // Dropped before the write rather than after it, because a failed write may already have
    // changed some of these bytes.
    kept_.clear();
    std::error_code ec;
    const std::size_t done = ops_.WriteAt(handle_, offset, bytes, ec);
    if (reached)
        *reached = std::min(done, bytes.size());
    // A short count is a failure even when the system gives no error.
    if (ec || done != bytes.size()) {
        const std::string which = bytes.size() == 1 ? "byte " + std::to_string(offset)
                                                    : "bytes " + std::to_string(offset) + " to " +
                                                          std::to_string(offset + bytes.size() - 1);
        throw RomError(RomError::Kind::WriteFailed, path_,
                       "writing " + which + (ec ? ": " + ec.message() : std::string()));
    }
}

void RomFile::Sync() {
    std::error_code ec;
    ops_.Sync(handle_, ec);
    if (ec)
        throw RomError(RomError::Kind::WriteFailed, path_, "sync: " + ec.message());
}

void RomFile::Close() {
    std::error_code ec;
    const int handle = handle_;
    handle_ = -1; // a failed close leaves nothing to close again
    ops_.Close(handle, ec);
    if (ec)
        throw RomError(forWriting_ ? RomError::Kind::WriteFailed : RomError::Kind::ReadFailed,
                       path_, "close: " + ec.message());
}

std::vector<std::uint8_t> ReadInRuns(RomFile& file, std::span<const std::uint64_t> offsets) {
    std::vector<std::uint8_t> result(offsets.size());
    if (offsets.empty())
        return result;
    // Checking the highest offset up front makes a file that is too short fail before anything is
    // read.
    file.RequireRange(*std::max_element(offsets.begin(), offsets.end()), 1);

    // Indices are sorted instead of the offsets themselves, so that each byte finds its way back
    // to its caller's position.
    std::vector<std::size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t l, std::size_t r) { return offsets[l] < offsets[r]; });

    std::vector<std::uint8_t> run;
    std::size_t first = 0;
    // For offsets {3000, 100, 9000} the order is {1, 0, 2}. The gap of 2900 joins the first two
    // into one read of 2901 bytes from 100, giving result[1] from run[0] and result[0] from
    // run[2900]; the gap of 6000 puts 9000 in a read of its own. Duplicates have a gap of 0 and
    // share a byte of the run. The gap is measured between neighbours, so a run has no length
    // limit of its own.
    while (first < order.size()) {
        // Grow the run while the next offset lies within kRunGap of its end.
        std::size_t last = first;
        while (last + 1 < order.size() &&
               offsets[order[last + 1]] - offsets[order[last]] <= kRunGap)
            ++last;
        const std::uint64_t start = offsets[order[first]];
        run.resize(static_cast<std::size_t>(offsets[order[last]] - start + 1));
        file.Read(start, run);
        for (std::size_t i = first; i <= last; ++i)
            result[order[i]] = run[static_cast<std::size_t>(offsets[order[i]] - start)];
        first = last + 1;
    }
    return result;
}

} // namespace kestrel::detail
