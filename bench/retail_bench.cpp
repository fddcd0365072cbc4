// The retail check on a 32 MiB image beside the least a CRC32 of the file can cost: one
// read of the whole file into a buffer kept between runs, then zlib's crc32 of it; and
// the core's CRC32 beside zlib's, and ISA-L's where it was found, on the same buffer in
// memory. The summary runs each pair in alternating rounds and prints the median of the
// per-round ratios (goal 1.2 beside zlib).
#include "kestrel_core.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#ifdef KESTREL_HAVE_ISAL
#include <isa-l/crc.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 32 << 20 is 33,554,432 bytes. The size must stay a multiple of 8, because the constructor of
// TheImage fills the bytes eight at a time, and must fit zlib's uInt.
constexpr std::size_t kSize = std::size_t{32} << 20;

// perror prints the reason held in errno, so call this straight after the system call it judges. A
// failure ends the whole run with status 1.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::perror(what);
        std::exit(1);
    }
}

// An English Emerald header over bytes that are not zeros, so that every page is data.
class TheImage {
public:
    // Puts the same bytes in the file and in bytes_, so that the checks by path and those in
    // memory work on equal data. The fixed seed gives the same image on every run, and the process
    // id in the name keeps two runs at once apart.
    TheImage() {
        path_ = fs::temp_directory_path() / ("kestrel-retail-bench-" + std::to_string(::getpid()));
        std::mt19937_64 random(1);
        bytes_.resize(kSize);
        for (std::size_t i = 0; i < kSize; i += 8) {
            const std::uint64_t r = random();
            std::copy_n(reinterpret_cast<const std::uint8_t*>(&r), 8, bytes_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Written after the random fill, which would overwrite it. The 16 characters cover 0xA0 to
        // 0xAF: twelve of title, then the game code BPEE at 0xAC.
        const std::string header = "POKEMON EMERBPEE";
        std::copy(header.begin(), header.end(), bytes_.begin() + 0xA0);
        bytes_[0xBC] = 0;
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Check(fd >= 0, "open");
        Check(::write(fd, bytes_.data(), kSize) == static_cast<ssize_t>(kSize), "write");
        Check(::close(fd) == 0, "close");
        // Sized here so that ReadThenZlib never pays for allocating or first touching these pages.
        buffer_.resize(kSize);
    }
    // The error_code overload reports a failure without throwing; an exception leaving a
    // destructor would end the program.
    ~TheImage() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& buffer() { return buffer_; }

private:
    fs::path path_;
    std::vector<std::uint8_t> bytes_, buffer_;
};

// The image is built on the first call and shared by every step after that; main makes that call
// before any timing.
TheImage& Image() {
    static TheImage image;
    return image;
}

std::uint32_t CoreCheck() {
    return kestrel::CheckRetail(Image().path(), kestrel::KnownRetailImages())->crc32;
}

std::uint32_t ReadThenZlib() {
    std::vector<std::uint8_t>& buffer = Image().buffer();
    const int fd = ::open(Image().path().c_str(), O_RDONLY | O_CLOEXEC);
    // One call must bring all 32 MiB. A short read ends the program, since the rest of the buffer
    // would still hold bytes of an earlier run.
    Check(::read(fd, buffer.data(), kSize) == static_cast<ssize_t>(kSize), "read");
    ::close(fd);
    return static_cast<std::uint32_t>(crc32(0, buffer.data(), static_cast<uInt>(kSize)));
}

std::uint32_t CoreCrc() {
    return kestrel::Crc32(Image().bytes());
}

#ifdef KESTREL_HAVE_ISAL
// Uses the same reflected polynomial as zlib's crc32, so with a start value of 0 the two results
// can be compared directly.
std::uint32_t IsalCrc() {
    return crc32_gzip_refl(0, Image().bytes().data(), Image().bytes().size());
}
#endif

std::uint32_t ZlibCrc() {
    return static_cast<std::uint32_t>(
        crc32(0, Image().bytes().data(), static_cast<uInt>(Image().bytes().size())));
}

void BM(benchmark::State& state, std::uint32_t (*step)()) {
    for (auto _ : state)
        benchmark::DoNotOptimize(step());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(kSize));
}

// Gives the total for all the calls, not the time of one; Summary divides by times where it needs
// that.
double Seconds(std::uint32_t (*step)(), int times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        benchmark::DoNotOptimize(step());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because it sorts. The vector must not be empty; 21 values give index 10, with ten
// on either side.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Compares the results of every pair before timing any, since a speed ratio means nothing if the
// two sides compute different values.
bool Summary() {
    struct Pair {
        const char* name;
        std::uint32_t (*core)();
        std::uint32_t (*baseline)();
        double goal; // 0: none, shown for comparison
    };
    const Pair pairs[] = {
        {"retail check / read + zlib", CoreCheck, ReadThenZlib, 1.2},
        {"CRC32 in memory / zlib", CoreCrc, ZlibCrc, 1.2},
#ifdef KESTREL_HAVE_ISAL
        {"CRC32 in memory / ISA-L", CoreCrc, IsalCrc, 0},
#endif
    };
    constexpr int rounds = 21, times = 10;
    for (const Pair& pair : pairs) {
        if (pair.core() != pair.baseline()) {
            std::printf("%s: the CRC32s differ\n", pair.name);
            return false;
        }
    }
    bool within = true;
    // The 32 MiB and the 21 in this heading are plain text: change them along with kSize and
    // rounds.
    std::printf("\n32 MiB, %-24s %10s %10s %7s %5s\n", "median of 21 rounds", "core (ms)",
                "other (ms)", "ratio", "goal");
    for (const Pair& pair : pairs) {
        std::vector<double> ratios, core, base;
        for (int r = 0; r < rounds; ++r) {
            double c = 0, b = 0;
            // Even rounds time the core first and odd rounds the baseline, so that neither side
            // always gains from going second.
            if (r % 2 == 0) {
                c = Seconds(pair.core, times);
                b = Seconds(pair.baseline, times);
            } else {
                b = Seconds(pair.baseline, times);
                c = Seconds(pair.core, times);
            }
            ratios.push_back(c / b);
            core.push_back(c / times * 1e3);
            base.push_back(b / times * 1e3);
        }
        // Being the median of the rounds' own ratios, this can differ slightly from the quotient
        // of the two medians printed beside it.
        const double ratio = Median(ratios);
        const bool ok = pair.goal == 0 || ratio <= pair.goal;
        within = within && ok;
        std::printf("%-32s %10.2f %10.2f %7.2f", pair.name, Median(core), Median(base), ratio);
        if (pair.goal > 0)
            std::printf(" %5.1f%s", pair.goal, ok ? "" : "  OVER GOAL");
        // Milliseconds times 1e6 are nanoseconds, and bytes per nanosecond are GB/s: 33,554,432
        // bytes in 4 ms print as 8.4.
        std::printf("   %5.1f GB/s\n", static_cast<double>(kSize) / (Median(core) * 1e6));
    }
    std::printf("%s\n", within ? "every ratio within its goal" : "some ratio over its goal");
    return within;
}

} // namespace

int main(int argc, char** argv) {
    Image();
    benchmark::RegisterBenchmark("RetailCheck/32MiB/Core", BM, CoreCheck);
    benchmark::RegisterBenchmark("RetailCheck/32MiB/ReadThenZlib", BM, ReadThenZlib);
    benchmark::RegisterBenchmark("Crc32/32MiB/Core", BM, CoreCrc);
    benchmark::RegisterBenchmark("Crc32/32MiB/Zlib", BM, ZlibCrc);
#ifdef KESTREL_HAVE_ISAL
    benchmark::RegisterBenchmark("Crc32/32MiB/IsaL", BM, IsalCrc);
#endif
    // Takes the library's own flags out of argv, so whatever is left for the next check is a
    // mistake.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Summary() ? 0 : 1;
}
