#include "faulty_file_ops.h"

#include <numeric>

namespace kestrel::testing {

void FaultyFileOps::FailAt(Step step, int nth, bool andLater, std::errc error) {
    faults_[Index(step)] = Fault{true, nth, andLater, error, false};
}

void FaultyFileOps::FailWritingAt(Step step, int nth, bool andLater, std::errc error) {
    faults_[Index(step)] = Fault{true, nth, andLater, error, true};
}

std::uint64_t FaultyFileOps::bytesRead() const {
    return std::accumulate(reads_.begin(), reads_.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const Access& a) { return sum + a.length; });
}

bool FaultyFileOps::Fails(Step step, bool writing, std::error_code& ec) {
    const int any = calls_[Index(step)]++;
    const int call = writing ? writingCalls_[Index(step)]++ : -1;
    const Fault& fault = faults_[Index(step)];
    if (fault.armed && !fault.writingOnly)
        return FailsAt(fault, any, ec);
    if (!writing)
        return false;
    return FailsAt(fault, call, ec);
}

bool FaultyFileOps::FailsAt(const Fault& fault, int call, std::error_code& ec) {
    if (!fault.armed || call < fault.nth || (call > fault.nth && !fault.andLater))
        return false;
    ec = std::make_error_code(fault.error);
    return true;
}

int FaultyFileOps::Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) {
    if (Fails(Step::Open, forWriting, ec))
        return -1;
    const int handle = detail::SystemFileOps().Open(path, forWriting, ec);
    if (forWriting && handle >= 0)
        writingHandles_.insert(handle);
    return handle;
}

std::uint64_t FaultyFileOps::Size(int handle, std::error_code& ec) {
    if (Fails(Step::Size, Writing(handle), ec))
        return 0;
    return detail::SystemFileOps().Size(handle, ec);
}

std::size_t FaultyFileOps::ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                                  std::error_code& ec) {
    reads_.push_back({offset, bytes.size()});
    if (Fails(Step::ReadAt, Writing(handle), ec))
        return 0;
    return detail::SystemFileOps().ReadAt(handle, offset, bytes, ec);
}

std::size_t FaultyFileOps::WriteAt(int handle, std::uint64_t offset,
                                   std::span<const std::uint8_t> bytes, std::error_code& ec) {
    writes_.push_back({offset, bytes.size()});
    if (Fails(Step::WriteAt, true, ec))
        return 0;
    return detail::SystemFileOps().WriteAt(handle, offset, bytes, ec);
}

void FaultyFileOps::Sync(int handle, std::error_code& ec) {
    if (Fails(Step::Sync, true, ec) || skipSync_)
        return;
    detail::SystemFileOps().Sync(handle, ec);
}

void FaultyFileOps::Close(int handle, std::error_code& ec) {
    const bool writing = Writing(handle);
    writingHandles_.erase(handle);
    std::error_code real;
    detail::SystemFileOps().Close(handle, real);
    if (!Fails(Step::Close, writing, ec))
        ec = real;
}

void FaultyFileOps::MakeWritable(const std::filesystem::path& path, std::error_code& ec) {
    if (Fails(Step::MakeWritable, false, ec))
        return;
    detail::SystemFileOps().MakeWritable(path, ec);
}

} // namespace kestrel::testing
