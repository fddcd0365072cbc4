// The baselines that command_bench times as whole processes beside kestrel-cli:
//   kestrel_bench_baseline crc FILE                CRC32 of the file with ISA-L, read in
//                                                  pieces of 1 MiB (where ISA-L was found)
//   kestrel_bench_baseline write FILE OFFSET=BYTE...    the bytes written in place with one
//                                                  pwrite per run of adjacent ones, one fsync:
//                                                  what a save costs with no safety at all
//   kestrel_bench_baseline replace FILE OFFSET=BYTE...  the whole file read, the bytes changed,
//                                                  written to a new file beside it, fsynced and
//                                                  renamed over it: an atomic whole-file replace
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef KESTREL_HAVE_ISAL
#include <isa-l/crc.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes the reason from errno, so call it straight after the call that failed, before another
// library call can overwrite it. It ends the process with 3, while bad arguments end it with 1.
[[noreturn]] void Fail(const char* what, const char* path) {
    std::fprintf(stderr, "kestrel_bench_baseline: %s: %s: %s\n", path, what, std::strerror(errno));
    std::exit(3);
}

// Reads the words from argv[3] on, after the mode and the file, and keeps their order, which Write
// needs to find its runs. No words give an empty list.
std::vector<std::pair<std::uint64_t, std::uint8_t>> Changes(int argc, char** argv) {
    std::vector<std::pair<std::uint64_t, std::uint8_t>> changes;
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        // Base 10 stops at the first character that is no digit: "4096=21" gives offset 4096 with
        // end on '=', and the value 21 is read from end + 1. "0x10=5" stops at the x and is
        // refused.
        const std::uint64_t offset = std::strtoull(argv[i], &end, 10);
        if (*end != '=') {
            std::fprintf(stderr, "kestrel_bench_baseline: not OFFSET=BYTE: %s\n", argv[i]);
            std::exit(1);
        }
        changes.emplace_back(offset, static_cast<std::uint8_t>(std::strtoul(end + 1, nullptr, 10)));
    }
    return changes;
}

int Crc(const char* path) {
#ifdef KESTREL_HAVE_ISAL
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail("open", path);
    std::vector<unsigned char> piece(std::size_t{1} << 20);
    std::uint32_t crc = 0;
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0)
            Fail("read", path);
        if (n == 0)
            break;
        // The CRC so far goes back in as the seed, so the pieces give the same result as one call
        // over the whole file. Only the n bytes just read count, so a short read does no harm.
        crc = crc32_gzip_refl(crc, piece.data(), static_cast<std::uint64_t>(n));
    }
    ::close(fd);
    std::printf("%08X\n", crc);
    return 0;
#else
    std::fprintf(stderr, "kestrel_bench_baseline: %s: built without ISA-L\n", path);
    return 1;
#endif
}

int Write(const char* path, const std::vector<std::pair<std::uint64_t, std::uint8_t>>& changes) {
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        Fail("open", path);
    for (std::size_t i = 0; i < changes.size();) {
        std::vector<std::uint8_t> run{changes[i].second};
        std::size_t j = i + 1;
        // Grows the run while each offset is one past the one before it in the list: 10, 11, 20
        // makes two writes, two bytes at 10 and one at 20. The list is not sorted, so 11 before 10
        // stays two runs.
        for (; j < changes.size() && changes[j].first == changes[j - 1].first + 1; ++j)
            run.push_back(changes[j].second);
        if (::pwrite(fd, run.data(), run.size(), static_cast<off_t>(changes[i].first)) !=
            static_cast<ssize_t>(run.size()))
            Fail("pwrite", path);
        i = j;
    }
    if (::fsync(fd) != 0)
        Fail("fsync", path);
    if (::close(fd) != 0)
        Fail("close", path);
    return 0;
}

int Replace(const char* path, const std::vector<std::pair<std::uint64_t, std::uint8_t>>& changes) {
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (in < 0 || ::fstat(in, &info) != 0)
        Fail("open", path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    // A read may return less than asked, so each one continues where the last stopped. An empty
    // file skips the loop.
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::read(in, bytes.data() + at, bytes.size() - at);
        if (n <= 0)
            Fail("read", path);
        at += static_cast<std::size_t>(n);
    }
    ::close(in);
    // at() throws for an offset past the end instead of growing the file, and this happens before
    // the new file is created. Of two values for one offset, the later wins.
    for (const auto& [offset, value] : changes)
        bytes.at(offset) = value;
    // In the same folder, so that the rename stays within one file system.
    const std::string temporary = std::string(path) + ".new";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                           info.st_mode & 07777);
    if (out < 0)
        Fail("open", temporary.c_str());
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(out, bytes.data() + at, bytes.size() - at);
        if (n <= 0)
            Fail("write", temporary.c_str());
        at += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so that the name never moves to data that has not yet reached the
    // disk.
    if (::fsync(out) != 0 || ::close(out) != 0)
        Fail("fsync", temporary.c_str());
    if (::rename(temporary.c_str(), path) != 0)
        Fail("rename", path);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // With fewer than two arguments the mode stays empty and matches nothing, so argv[2] is used
    // only when it exists.
    const std::string mode = argc >= 3 ? argv[1] : "";
    if (mode == "crc" && argc == 3)
        return Crc(argv[2]);
    if (mode == "write")
        return Write(argv[2], Changes(argc, argv));
    if (mode == "replace")
        return Replace(argv[2], Changes(argc, argv));
    std::fprintf(stderr, "usage: kestrel_bench_baseline crc FILE | write|replace FILE OFFSET=BYTE...\n");
    return 1;
}
