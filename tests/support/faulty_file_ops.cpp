#include "faulty_file_ops.h"

#include <numeric>

namespace kestrel::testing {

void FaultyFileOps::FailAt(Step step, int nth, bool andLater, std::errc error) {
    faults_[Index(step)] = Fault{true, nth, andLater, error};
}

std::uint64_t FaultyFileOps::bytesRead() const {
    return std::accumulate(reads_.begin(), reads_.end(), std::uint64_t{0},
                           [](std::uint64_t sum, const Access& a) { return sum + a.length; });
}

bool FaultyFileOps::Fails(Step step, std::error_code& ec) {
    const int call = calls_[Index(step)]++;
    const Fault& fault = faults_[Index(step)];
    if (!fault.armed || call < fault.nth || (call > fault.nth && !fault.andLater))
        return false;
    ec = std::make_error_code(fault.error);
    return true;
}

int FaultyFileOps::Open(const std::filesystem::path& path, bool forWriting, std::error_code& ec) {
    if (Fails(Step::Open, ec))
        return -1;
    return detail::SystemFileOps().Open(path, forWriting, ec);
}

std::uint64_t FaultyFileOps::Size(int handle, std::error_code& ec) {
    if (Fails(Step::Size, ec))
        return 0;
    return detail::SystemFileOps().Size(handle, ec);
}

std::size_t FaultyFileOps::ReadAt(int handle, std::uint64_t offset, std::span<std::uint8_t> bytes,
                                  std::error_code& ec) {
    reads_.push_back({offset, bytes.size()});
    if (Fails(Step::ReadAt, ec))
        return 0;
    return detail::SystemFileOps().ReadAt(handle, offset, bytes, ec);
}

std::size_t FaultyFileOps::WriteAt(int handle, std::uint64_t offset,
                                   std::span<const std::uint8_t> bytes, std::error_code& ec) {
    writes_.push_back({offset, bytes.size()});
    if (Fails(Step::WriteAt, ec))
        return 0;
    return detail::SystemFileOps().WriteAt(handle, offset, bytes, ec);
}

void FaultyFileOps::Sync(int handle, std::error_code& ec) {
    if (Fails(Step::Sync, ec) || skipSync_)
        return;
    detail::SystemFileOps().Sync(handle, ec);
}

void FaultyFileOps::Close(int handle, std::error_code& ec) {
    std::error_code real;
    detail::SystemFileOps().Close(handle, real);
    if (!Fails(Step::Close, ec))
        ec = real;
}

void FaultyFileOps::MakeWritable(const std::filesystem::path& path, std::error_code& ec) {
    if (Fails(Step::MakeWritable, ec))
        return;
    detail::SystemFileOps().MakeWritable(path, ec);
}

} // namespace kestrel::testing
