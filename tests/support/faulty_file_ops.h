#pragma once

// A file layer that forwards to the real one but can be told to fail chosen calls, so
// that tests can break a write at any one of its steps. It also records what it was
// asked to do, for checking the order and the extent of reads and writes.
#include "rom/rom_file.h"

#include <array>
#include <cstdint>
#include <set>
#include <system_error>
#include <vector>

namespace kestrel::testing {

class FaultyFileOps final : public detail::FileOps {
public:
    enum class Step { Open, Size, ReadAt, WriteAt, Sync, Close, MakeWritable };
    static constexpr std::size_t kStepCount = 7;

    // Fails the `nth` call (counted from 0) of `step` with `error`; with `andLater`, every
    // later call of that step fails too. A failing write writes nothing; a failing close
    // still closes, so no handle is left open.
    void FailAt(Step step, int nth, bool andLater = false,
                std::errc error = std::errc::io_error);
    // The same, counting only the calls on files opened for writing (Open, Size, ReadAt,
    // Close), so that a read-only look before the write does not shift the count.
    void FailWritingAt(Step step, int nth, bool andLater = false,
                       std::errc error = std::errc::io_error);
    // Sync does nothing and reports success (for measuring a write without the disk).
    void SkipSync() { skipSync_ = true; }

    int calls(Step step) const { return calls_[Index(step)]; }
    int writingCalls(Step step) const { return writingCalls_[Index(step)]; }
    // Every WriteAt asked for, failed or not: offset of its first byte and its length.
    struct Access {
        std::uint64_t offset;
        std::size_t length;
    };
    const std::vector<Access>& writes() const { return writes_; }
    const std::vector<Access>& reads() const { return reads_; }
    std::uint64_t bytesRead() const;

    int Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) override;
    std::uint64_t Size(int handle, std::error_code& ec) override;
    std::size_t ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                       std::error_code& ec) override;
    std::size_t WriteAt(int handle, std::uint64_t offset, std::span<const std::uint8_t> bytes,
                        std::error_code& ec) override;
    void Sync(int handle, std::error_code& ec) override;
    void Close(int handle, std::error_code& ec) override;
    void MakeWritable(const std::filesystem::path& path, std::error_code& ec) override;

private:
    static std::size_t Index(Step step) { return static_cast<std::size_t>(step); }
    // Counts the call and says whether it is to fail (setting `ec`).
    bool Fails(Step step, bool writing, std::error_code& ec);
    bool Writing(int handle) const { return writingHandles_.count(handle) != 0; }

    struct Fault {
        bool armed = false;
        int nth = 0;
        bool andLater = false;
        std::errc error = std::errc::io_error;
        bool writingOnly = false;
    };
    static bool FailsAt(const Fault& fault, int call, std::error_code& ec);
    std::array<Fault, kStepCount> faults_{};
    std::array<int, kStepCount> calls_{}, writingCalls_{};
    std::set<int> writingHandles_;
    std::vector<Access> writes_, reads_;
    bool skipSync_ = false;
};

} // namespace kestrel::testing
