/*
 * Passes the file layer's operations on to the real system, and makes chosen calls fail, tear or
 * stop as in a crash. Most operations go through Count, which numbers the call, runs its hooks and
 * decides whether it fails. Calls on journals are numbered and failed apart from those on other
 * files. Two handle sets, filled on opening or creating and cleared by Close, tell later calls
 * which kind a handle is. Faults and hooks must be set before the call they are meant for.
 */
#include "faulty_file_ops.h"

#include "file/journal.h"

#include <numeric>

namespace kestrel::testing {

namespace {
detail::FileOps& Real() {
    return detail::SystemFileOps();
}
} // namespace

// The journal's path comes from the file's identity, so the file has to exist. Using the real
// operations directly leaves the call numbers alone.
std::filesystem::path JournalOf(const std::filesystem::path& rom) {
    std::error_code ec;
    const int handle = Real().Open(rom, false, ec);
    if (handle < 0)
        throw std::runtime_error("no file " + rom.string());
    const detail::FileIdentity identity = Real().Identity(handle, ec);
    Real().Close(handle, ec);
    return detail::JournalPath(identity);
}

// With nth 2, calls 0 and 1 pass and call 2 fails; call 3 passes again unless andLater is set. A
// step has one slot, shared with FailWritingAt, so the later setting replaces the earlier.
void FaultyFileOps::FailAt(Step step, int nth, bool andLater, std::errc error) {
    faults_[Index(step)] = Fault{true, nth, andLater, error, false};
}

void FaultyFileOps::FailWritingAt(Step step, int nth, bool andLater, std::errc error) {
    faults_[Index(step)] = Fault{true, nth, andLater, error, true};
}

void FaultyFileOps::FailJournalAt(Step step, int nth, bool andLater, std::errc error) {
    journalFaults_[Index(step)] = Fault{true, nth, andLater, error, false};
}

void FaultyFileOps::TearWriteAt(int nth, std::function<bool(std::size_t)> lands,
                                std::function<void()> then) {
    tear_ = Tear{nth, std::move(lands), std::move(then)};
}

void FaultyFileOps::Before(Step step, int nth, std::function<void()> action) {
    hooks_.push_back({step, nth, std::move(action)});
}

std::uint64_t FaultyFileOps::bytesRead() const {
    return std::accumulate(reads_.begin(), reads_.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const Access& a) { return sum + a.length; });
}

bool FaultyFileOps::IsJournalPath(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::string suffix = ".kestrel-journal";
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// True means that the call fails, with ec set. Callers then leave out the real operation, except
// Close, which has done it by then.
bool FaultyFileOps::Count(Step step, bool journal, bool writing, std::error_code& ec) {
    // After a crash, cleanup that runs while the exception unwinds must fail too, or it would
    // change what the dead process left on disk.
    if (crashed_) {
        ec = std::make_error_code(std::errc::io_error);
        return true;
    }
    // One number runs over all counted steps, journal or not. With crashAt_ 3, calls 0 to 2 pass
    // and call 3 throws before its real operation.
    if (allCalls_++ == crashAt_) {
        crashed_ = true;
        throw Crash();
    }
    // Journal calls end here: they run no hooks and do not move the numbers of the other files.
    if (journal) {
        const int call = journalCalls_[Index(step)]++;
        return FailsAt(journalFaults_[Index(step)], call, ec);
    }
    // The number is taken before the hooks run, as a hook may make calls itself. The fault is
    // looked up after them, so a hook can still set one for this very call.
    const int any = calls_[Index(step)]++;
    for (const Hook& hook : hooks_)
        if (hook.step == step && hook.nth == any)
            hook.action();
    // If a step's first call is on a file open for reading and its second on one open for writing,
    // the second has any 1 and call 0: FailWritingAt(step, 0) hits it, where FailAt(step, 0) hits
    // the first.
    const int call = writing ? writingCalls_[Index(step)]++ : -1;
    const Fault& fault = faults_[Index(step)];
    if (fault.armed && !fault.writingOnly)
        return FailsAt(fault, any, ec);
    if (!writing)
        return false;
    return FailsAt(fault, call, ec);
}

bool FaultyFileOps::Fails(Step step, int handle, std::error_code& ec) {
    return Count(step, Journal(handle), Writing(handle), ec);
}

bool FaultyFileOps::FailsPath(Step step, const std::filesystem::path& path, bool writing,
                              std::error_code& ec) {
    return Count(step, IsJournalPath(path), writing, ec);
}

bool FaultyFileOps::FailsAt(const Fault& fault, int call, std::error_code& ec) {
    if (!fault.armed || call < fault.nth || (call > fault.nth && !fault.andLater))
        return false;
    ec = std::make_error_code(fault.error);
    return true;
}

int FaultyFileOps::Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) {
    if (FailsPath(Step::Open, path, forWriting, ec))
        return -1;
    const int handle = Real().Open(path, forWriting, ec);
    if (handle >= 0) {
        if (IsJournalPath(path))
            journalHandles_.insert(handle);
        else if (forWriting)
            writingHandles_.insert(handle);
    }
    return handle;
}

std::uint64_t FaultyFileOps::Size(int handle, std::error_code& ec) {
    if (Fails(Step::Size, handle, ec))
        return 0;
    return Real().Size(handle, ec);
}

detail::FileIdentity FaultyFileOps::Identity(int handle, std::error_code& ec) {
    if (Fails(Step::Identity, handle, ec))
        return {};
    detail::FileIdentity identity = Real().Identity(handle, ec);
    if (forgetBirth_)
        identity.birth = 0;
    return identity;
}

detail::FileStatus FaultyFileOps::Status(int handle, std::error_code& ec) {
    if (Fails(Step::Status, handle, ec))
        return {};
    detail::FileStatus status = Real().Status(handle, ec);
    if (forgetBirth_)
        status.identity.birth = 0;
    return status;
}

std::size_t FaultyFileOps::ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                                  std::error_code& ec) {
    // Noted before the fault check, so a failed read is in the list too.
    if (!Journal(handle))
        reads_.push_back({offset, bytes.size()});
    if (Fails(Step::ReadAt, handle, ec))
        return 0;
    return Real().ReadAt(handle, offset, bytes, ec);
}

detail::FileOps::DataRun FaultyFileOps::DataFrom(int handle, std::uint64_t offset,
                                                 std::uint64_t size) {
    // Not counted, so no fault reaches it and it moves no call number.
    return Real().DataFrom(handle, offset, size);
}

std::size_t FaultyFileOps::WriteAt(int handle, std::uint64_t offset,
                                   std::span<const std::uint8_t> bytes, std::error_code& ec) {
    const bool journal = Journal(handle);
    if (!journal)
        writes_.push_back({offset, bytes.size()});
    if (Count(Step::WriteAt, journal, true, ec))
        return 0;
    // Count has already raised the number, so one less is this call.
    if (!journal && tear_.lands && calls_[Index(Step::WriteAt)] - 1 == tear_.nth) {
        // leading counts the bytes before the first one lost. If bytes 0, 1 and 3 land, three are
        // written but 2 is returned.
        std::size_t leading = 0;
        bool prefix = true;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const bool lands = tear_.lands(i);
            if (lands)
                Real().WriteAt(handle, offset + i, bytes.subspan(i, 1), ec);
            prefix = prefix && lands;
            leading += prefix ? 1 : 0;
        }
        if (tear_.then)
            tear_.then();
        ec = std::make_error_code(std::errc::io_error);
        return leading;
    }
    return Real().WriteAt(handle, offset, bytes, ec);
}

void FaultyFileOps::Sync(int handle, std::error_code& ec) {
    // Count comes first, so a skipped sync still takes a number and can still fail.
    if (Count(Step::Sync, Journal(handle), true, ec) || skipSync_)
        return;
    Real().Sync(handle, ec);
}

void FaultyFileOps::Close(int handle, std::error_code& ec) {
    // Both are read before the sets are cleared. Clearing matters because the system may give the
    // same handle number to the next file.
    const bool writing = Writing(handle), journal = Journal(handle);
    writingHandles_.erase(handle);
    journalHandles_.erase(handle);
    std::error_code real;
    Real().Close(handle, real); // a dead process's handles close too
    if (crashed_)
        return;
    if (allCalls_ == crashAt_) {
        // Closes run in destructors too, so the death comes right after this one.
        ++allCalls_;
        crashed_ = true;
        return;
    }
    // A set fault wins over the real result. Hooks for Close run here, when the handle is already
    // closed.
    if (!Count(Step::Close, journal, writing, ec))
        ec = real;
}

bool FaultyFileOps::TryLock(int handle, bool exclusive, std::error_code& ec) {
    if (Fails(Step::TryLock, handle, ec))
        return false;
    return Real().TryLock(handle, exclusive, ec);
}

bool FaultyFileOps::MakeWritable(const std::filesystem::path& path, int handle,
                                 std::error_code& ec) {
    if (FailsPath(Step::MakeWritable, path, false, ec))
        return false;
    return Real().MakeWritable(path, handle, ec);
}

void FaultyFileOps::MakeReadOnly(const std::filesystem::path& path, int handle,
                                 std::error_code& ec) {
    Real().MakeReadOnly(path, handle, ec); // not counted: it only undoes MakeWritable
}

int FaultyFileOps::OpenJournal(const std::filesystem::path& path, std::error_code& ec) {
    if (Count(Step::Open, true, true, ec))
        return -1;
    const int handle = Real().OpenJournal(path, ec);
    if (handle >= 0)
        journalHandles_.insert(handle);
    return handle;
}

detail::FolderCheck FaultyFileOps::CheckFolder(const std::filesystem::path& folder,
                                               std::error_code& ec) {
    if (Count(Step::CheckFolder, true, false, ec))
        return detail::FolderCheck::Unsearchable;
    return Real().CheckFolder(folder, ec);
}

int FaultyFileOps::Create(const std::filesystem::path& path, std::error_code& ec) {
    if (Count(Step::Create, true, true, ec))
        return -1;
    const int handle = Real().Create(path, ec);
    if (handle >= 0)
        journalHandles_.insert(handle);
    return handle;
}

void FaultyFileOps::Remove(const std::filesystem::path& path, std::error_code& ec) {
    // Counted as a journal call for any path, so FailJournalAt is what makes it fail.
    if (Count(Step::Remove, true, true, ec))
        return;
    Real().Remove(path, ec);
}

void FaultyFileOps::SyncFolder(const std::filesystem::path& folder, std::error_code& ec) {
    if (Count(Step::SyncFolder, true, true, ec) || skipSync_)
        return;
    Real().SyncFolder(folder, ec);
}

bool FaultyFileOps::Exists(const std::filesystem::path& path, std::error_code& ec) {
    if (FailsPath(Step::Exists, path, false, ec))
        return true; // a look that fails may hide a journal
    return Real().Exists(path, ec);
}

int FaultyFileOps::CreateNew(const std::filesystem::path& path, std::error_code& ec) {
    if (FailsPath(Step::CreateNew, path, true, ec))
        return -1;
    const int handle = Real().CreateNew(path, ec);
    if (handle >= 0)
        writingHandles_.insert(handle);
    return handle;
}

int FaultyFileOps::CreateNameless(const std::filesystem::path& folder, std::error_code& ec) {
    // Shares its step with CreateNew, so one fault covers both ways to make a new file.
    if (FailsPath(Step::CreateNew, folder, true, ec))
        return -1;
    const int handle = Real().CreateNameless(folder, ec);
    if (handle >= 0)
        writingHandles_.insert(handle);
    return handle;
}

// Where a file is linked and then renamed, Link is call 0 of Step::Rename and Rename is call 1.
void FaultyFileOps::Link(int handle, const std::filesystem::path& path, std::error_code& ec) {
    if (FailsPath(Step::Rename, path, true, ec)) // the first of the two steps that name it
        return;
    Real().Link(handle, path, ec);
}

void FaultyFileOps::Resize(int handle, std::uint64_t size, std::error_code& ec) {
    if (Fails(Step::Resize, handle, ec))
        return;
    Real().Resize(handle, size, ec);
}

void FaultyFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::error_code& ec) {
    // The old name, not the new one, decides whether this counts as a journal call.
    if (FailsPath(Step::Rename, from, true, ec))
        return;
    Real().Rename(from, to, ec);
}

} // namespace kestrel::testing
