#pragma once

// A file layer that forwards to the real one but can be told to fail chosen calls, so
// that tests can break a write at any one of its steps, or stop it dead at any call as
// a killed process would stop. It also records what it was asked to do, for checking
// the order and the extent of reads and writes.
#include "file/rom_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace kestrel::testing {

// Thrown by a FaultyFileOps told to crash: nothing in the core catches it, so it leaves
// the file and its journal as a killed process would.
struct Crash : std::runtime_error {
    Crash() : std::runtime_error("crashed") {}
};

// Where a save of `rom` (an existing file) puts its journal.
std::filesystem::path JournalOf(const std::filesystem::path& rom);

class FaultyFileOps final : public detail::FileOps {
  public:
    enum class Step {
        Open,
        Size,
        ReadAt,
        WriteAt,
        Sync,
        Close,
        MakeWritable,
        Identity,
        TryLock,
        Create,
        Remove,
        SyncFolder,
        Exists,
        Status,
        CheckFolder,
        CreateNew,
        Resize,
        Rename,
    };
    static constexpr std::size_t kStepCount = 18;

    // Fails the `nth` call (counted from 0) of `step` on the ROM with `error`; with
    // `andLater`, every later call of that step fails too. A failing write writes
    // nothing; a failing close still closes, so no handle is left open. Calls on a
    // journal are not counted here (FailJournalAt).
    void FailAt(Step step, int nth, bool andLater = false, std::errc error = std::errc::io_error);
    // The same, counting only the calls on files opened for writing (Open, Size, ReadAt,
    // Close), so that a read-only look before the write does not shift the count.
    void FailWritingAt(Step step, int nth, bool andLater = false,
                       std::errc error = std::errc::io_error);
    // The same for the calls on a journal (its Exists, Open, Create, WriteAt, Sync,
    // Close, Remove, SyncFolder).
    void FailJournalAt(Step step, int nth, bool andLater = false,
                       std::errc error = std::errc::io_error);
    // Throws Crash at the `nth` call of any kind (counted from 0, journal calls too);
    // every later call fails without doing anything, as after the death of a process.
    void CrashAt(int nth) { crashAt_ = nth; }
    // Crashes now, as CrashAt does at its call.
    [[noreturn]] void Die() {
        crashed_ = true;
        throw Crash();
    }
    bool crashed() const { return crashed_; }
    int allCalls() const { return allCalls_; }
    // Runs before the `nth` call of `step` on the ROM (for a change made by "another
    // program" at that moment).
    void Before(Step step, int nth, std::function<void()> action);
    // Stops the `nth` write on the ROM part-way (counted as FailAt counts): it puts only
    // the bytes for which `lands` says so, each where it belongs, then calls `then`
    // (which may throw Crash or kill the process); when `then` returns, the write fails
    // with io_error, reporting its leading bytes that landed, as a short write does.
    void TearWriteAt(int nth, std::function<bool(std::size_t)> lands,
                     std::function<void()> then = {});
    // Sync does nothing and reports success (for measuring a write without the disk).
    void SkipSync() { skipSync_ = true; }
    // Reports no birth time, as a file system without one (ext4 with small inodes, FAT).
    void ForgetBirthTimes() { forgetBirth_ = true; }

    int calls(Step step) const { return calls_[Index(step)]; }
    int writingCalls(Step step) const { return writingCalls_[Index(step)]; }
    int journalCalls(Step step) const { return journalCalls_[Index(step)]; }
    // Every WriteAt asked for on the ROM, failed or not: offset of its first byte and
    // its length.
    struct Access {
        std::uint64_t offset;
        std::size_t length;
    };
    const std::vector<Access>& writes() const { return writes_; }
    const std::vector<Access>& reads() const { return reads_; }
    std::uint64_t bytesRead() const;

    int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) override;
    std::uint64_t Size(int handle, std::error_code& ec) override;
    detail::FileIdentity Identity(int handle, std::error_code& ec) override;
    detail::FileStatus Status(int handle, std::error_code& ec) override;
    std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                       std::error_code& ec) override;
    std::size_t WriteAt(int handle, std::uint64_t offset, std::span<const std::uint8_t> bytes,
                        std::error_code& ec) override;
    void Sync(int handle, std::error_code& ec) override;
    void Close(int handle, std::error_code& ec) override;
    bool TryLock(int handle, bool exclusive, std::error_code& ec) override;
    bool MakeWritable(const std::filesystem::path& path, int handle, std::error_code& ec) override;
    void MakeReadOnly(const std::filesystem::path& path, int handle, std::error_code& ec) override;
    int Create(const std::filesystem::path& path, std::error_code& ec) override;
    int OpenJournal(const std::filesystem::path& path, std::error_code& ec) override;
    detail::FolderCheck CheckFolder(const std::filesystem::path& folder,
                                    std::error_code& ec) override;
    void Remove(const std::filesystem::path& path, std::error_code& ec) override;
    void SyncFolder(const std::filesystem::path& folder, std::error_code& ec) override;
    bool Exists(const std::filesystem::path& path, std::error_code& ec) override;
    // Forwarded as the system answers: it changes nothing and never fails.
    DataRun DataFrom(int handle, std::uint64_t offset, std::uint64_t size) override;
    // A new file's calls count as the ROM's do (its writes, syncs and closes too).
    int CreateNew(const std::filesystem::path& path, std::error_code& ec) override;
    int CreateNameless(const std::filesystem::path& folder, std::error_code& ec) override;
    void Link(int handle, const std::filesystem::path& path, std::error_code& ec) override;
    void Resize(int handle, std::uint64_t size, std::error_code& ec) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& ec) override;

  private:
    static std::size_t Index(Step step) { return static_cast<std::size_t>(step); }
    static bool IsJournalPath(const std::filesystem::path& path);
    // Counts the call and says whether it is to fail (setting `ec`); throws Crash.
    bool Fails(Step step, int handle, std::error_code& ec);
    bool FailsPath(Step step, const std::filesystem::path& path, bool writing, std::error_code& ec);
    bool Count(Step step, bool journal, bool writing, std::error_code& ec);
    bool Writing(int handle) const { return writingHandles_.count(handle) != 0; }
    bool Journal(int handle) const { return journalHandles_.count(handle) != 0; }

    struct Fault {
        bool armed = false;
        int nth = 0;
        bool andLater = false;
        std::errc error = std::errc::io_error;
        bool writingOnly = false;
    };
    static bool FailsAt(const Fault& fault, int call, std::error_code& ec);
    std::array<Fault, kStepCount> faults_{}, journalFaults_{};
    std::array<int, kStepCount> calls_{}, writingCalls_{}, journalCalls_{};
    std::set<int> writingHandles_, journalHandles_;
    std::vector<Access> writes_, reads_;
    bool skipSync_ = false;
    bool forgetBirth_ = false;
    int crashAt_ = -1;
    int allCalls_ = 0;
    bool crashed_ = false;
    struct Hook {
        Step step;
        int nth;
        std::function<void()> action;
    };
    std::vector<Hook> hooks_;
    struct Tear {
        int nth = -1;
        std::function<bool(std::size_t)> lands;
        std::function<void()> then;
    } tear_;
};

} // namespace kestrel::testing
