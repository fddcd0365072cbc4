// Identify + read and write of the fourteen values, each beside a baseline of raw
// open/pread/pwrite/close calls on the same bytes, on a 32 MiB and a sparse 1 GiB
// synthetic English Emerald image. The read has two baselines: an open for the header
// and one for the values with a pread per value (the accesses the reading once made),
// and the physical limit of one open and one pread per contiguous region. The write's
// baseline is the same bytes with pwrite and one fsync: the core's save adds the lock,
// the checks through its handle, and the journal (created, written, synced, its folder
// synced; once the ROM is synced, cancelled in place with a sync of its data, removed).
// The images lie in the system's temporary folder: TMPDIR chooses the file system.
//
// Google Benchmark runs every case on its own; afterwards a summary runs each core case
// and its baseline in alternating rounds and prints the median of the per-round ratios,
// which is steadier than dividing two separate means. `--benchmark_filter=^$` shows the
// summary alone.
#include "file/rom_file.h"
#include "kestrel_core.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kestrel::ByteWrite;

// English Emerald, male rival.
constexpr std::uint64_t kA = 5971448, kB = 3201841, kC = 725368;

// Where each of the fourteen values lies: one pread each in the baseline. The gift item's
// M and D (C+2, C+4) are read as one run of three bytes.
struct Run {
    std::uint64_t offset;
    std::size_t length;
};
const std::array<Run, 14> kValueRuns{{
    {kA, 2},
    {kA + 2, 2},
    {kA + 4, 2},
    {kB + 55, 2},
    {kC, 1},
    {kC + 2, 3},
    {kB + 53, 1},
    {kB + 57, 2},
    {kB + 111, 2},
    {kB + 109, 1},
    {kB + 113, 2},
    {kB - 1, 2},
    {kB - 3, 1},
    {kB + 1, 2},
}};

void Check(bool ok, const char* what) {
    if (!ok) {
        std::perror(what);
        std::exit(1);
    }
}

void Put(int fd, std::uint64_t offset, std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> data(bytes);
    Check(::pwrite(fd, data.data(), data.size(), static_cast<off_t>(offset)) ==
              static_cast<ssize_t>(data.size()),
          "pwrite");
}

// A sparse image with the header and the values of an unmodified build.
void MakeImage(const fs::path& path, std::uint64_t size) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    Check(fd >= 0, "open");
    Check(::ftruncate(fd, static_cast<off_t>(size)) == 0, "ftruncate");
    const std::string header = "POKEMON EMERBPEE";
    Check(::pwrite(fd, header.data(), header.size(), 0xA0) == 16, "pwrite");
    Put(fd, 0xBC, {0});
    Put(fd, kA, {21, 1, 24, 1, 27, 1});
    Put(fd, kC, {0x05, 0x21, 0x00, 0x22, 0x00, 0x23});
    for (const auto& [level, species] : {std::pair{kB + 53, std::uint8_t{24}},
                                         {kB + 109, std::uint8_t{27}},
                                         {kB - 3, std::uint8_t{21}}}) {
        Put(fd, level, {5});
        Put(fd, level + 2, {species, 1, 0, 0});
    }
    Check(::close(fd) == 0, "close");
}

struct Image {
    const char* name;
    fs::path path;
};

class Images {
  public:
    Images() {
        dir_ = fs::temp_directory_path() / ("kestrel-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        images_ = {Image{"32MiB", dir_ / "emerald-32mib.gba"},
                   Image{"1GiB", dir_ / "emerald-1gib.gba"}};
        MakeImage(images_[0].path, std::uint64_t{32} << 20);
        MakeImage(images_[1].path, std::uint64_t{1} << 30);
        kestrel::RomAccess access(images_[0].path, kestrel::RomAccess::Mode::Read);
        rom_ = *kestrel::AcceptRom(access.Header(), true);
        // Two sets of values that differ at every value, saved in turn: a save that
        // changes nothing writes nothing, so the same values twice would measure nothing.
        values_[0] = access.Read(rom_).values;
        values_[1] = values_[0];
        for (int& species : values_[1].species)
            species = species == 152 ? 155 : 152;
        values_[1].starterLevel = values_[0].starterLevel == 9 ? 10 : 9;
        for (int& level : values_[1].rivalLevel)
            level = level == 9 ? 10 : 9;
        for (std::size_t i = 0; i < 2; ++i)
            writes_[i] = access.Plan(rom_, values_[i]);
    }
    ~Images() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    const Image& operator[](std::size_t i) const { return images_[i]; }
    // The values of the next save, and its bytes: each call of next() takes the other set.
    const kestrel::StarterValues& values() const { return values_[turn_]; }
    const kestrel::AcceptedRom& rom() const { return rom_; }
    const std::vector<ByteWrite>& writes() const { return writes_[turn_]; }
    void next() const { turn_ ^= 1; }

  private:
    fs::path dir_;
    std::array<Image, 2> images_;
    std::array<kestrel::StarterValues, 2> values_;
    kestrel::AcceptedRom rom_;
    std::array<std::vector<ByteWrite>, 2> writes_;
    mutable std::size_t turn_ = 0;
};

const Images& TheImages() {
    static const Images images;
    return images;
}

// The real file layer with a sync that does nothing: the write without the disk.
class NoSyncOps final : public kestrel::detail::FileOps {
  public:
    using Ops = kestrel::detail::FileOps;
    Ops& real = kestrel::detail::SystemFileOps();
    int Open(const fs::path& p, bool w, std::error_code& ec) override {
        return real.Open(p, w, ec);
    }
    std::uint64_t Size(int h, std::error_code& ec) override { return real.Size(h, ec); }
    std::size_t ReadAt(int h, std::uint64_t o, std::span<std::uint8_t> b,
                       std::error_code& ec) override {
        return real.ReadAt(h, o, b, ec);
    }
    std::size_t WriteAt(int h, std::uint64_t o, std::span<const std::uint8_t> b,
                        std::error_code& ec) override {
        return real.WriteAt(h, o, b, ec);
    }
    kestrel::detail::FileIdentity Identity(int h, std::error_code& ec) override {
        return real.Identity(h, ec);
    }
    void Sync(int, std::error_code&) override {}
    void Close(int h, std::error_code& ec) override { real.Close(h, ec); }
    bool TryLock(int h, bool x, std::error_code& ec) override { return real.TryLock(h, x, ec); }
    kestrel::detail::FileStatus Status(int h, std::error_code& ec) override {
        return real.Status(h, ec);
    }
    void MakeReadOnly(const fs::path& p, int h, std::error_code& ec) override {
        real.MakeReadOnly(p, h, ec);
    }
    bool MakeWritable(const fs::path& p, int h, std::error_code& ec) override {
        return real.MakeWritable(p, h, ec);
    }
    int Create(const fs::path& p, std::error_code& ec) override { return real.Create(p, ec); }
    int OpenJournal(const fs::path& p, std::error_code& ec) override {
        return real.OpenJournal(p, ec);
    }
    kestrel::detail::FolderCheck CheckFolder(const fs::path& p, std::error_code& ec) override {
        return real.CheckFolder(p, ec);
    }
    void Remove(const fs::path& p, std::error_code& ec) override { real.Remove(p, ec); }
    bool Exists(const fs::path& p, std::error_code& ec) override { return real.Exists(p, ec); }
    void SyncFolder(const fs::path&, std::error_code&) override {}
    int CreateNew(const fs::path& p, std::error_code& ec) override { return real.CreateNew(p, ec); }
    void Resize(int h, std::uint64_t s, std::error_code& ec) override { real.Resize(h, s, ec); }
    void Rename(const fs::path& f, const fs::path& t, std::error_code& ec) override {
        real.Rename(f, t, ec);
    }
};

// ---- the four operations and their baselines -------------------------------------------

int CoreIdentifyAndRead(const fs::path& path) {
    kestrel::RomAccess access(path, kestrel::RomAccess::Mode::Read);
    const auto rom = kestrel::AcceptRom(access.Header(), true);
    if (!rom)
        throw std::runtime_error("the synthetic image was not recognised");
    const int species = access.Read(*rom).values.species[0];
    access.Close();
    return species;
}

int BaselineIdentifyAndRead(const fs::path& path) {
    std::uint8_t header[29];
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Check(::pread(fd, header, sizeof header, 0xA0) == sizeof header, "pread");
    ::close(fd);
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int sum = header[0];
    std::uint8_t bytes[3];
    for (const Run& run : kValueRuns) {
        Check(::pread(fd, bytes, run.length, static_cast<off_t>(run.offset)) ==
                  static_cast<ssize_t>(run.length),
              "pread");
        sum += bytes[0];
    }
    ::close(fd);
    return sum;
}

// The header, the starters at A, the gift code at C and the rival's parties around B
// are four contiguous regions.
const std::array<Run, 4> kRegions{{{0xA0, 29}, {kA, 6}, {kC, 6}, {kB - 3, 118}}};

int BaselineOneOpen(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::uint8_t bytes[128];
    int sum = 0;
    for (const Run& run : kRegions) {
        Check(::pread(fd, bytes, run.length, static_cast<off_t>(run.offset)) ==
                  static_cast<ssize_t>(run.length),
              "pread");
        sum += bytes[0];
    }
    ::close(fd);
    return sum;
}

void CoreWrite(const fs::path& path, bool sync) {
    NoSyncOps noSync;
    kestrel::RomAccess access(sync ? kestrel::detail::SystemFileOps() : noSync, path,
                              kestrel::RomAccess::Mode::Write);
    TheImages().next();
    access.Write(TheImages().rom(), TheImages().values());
    access.Close();
}

void BaselineWrite(const fs::path& path, bool sync) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    TheImages().next();
    for (const ByteWrite& w : TheImages().writes())
        Check(::pwrite(fd, &w.value, 1, static_cast<off_t>(w.offset)) == 1, "pwrite");
    if (sync)
        Check(::fsync(fd) == 0, "fsync");
    Check(::close(fd) == 0, "close");
}

// ---- Google Benchmark registrations ----------------------------------------------------

void BM_IdentifyRead(benchmark::State& state, std::size_t image, int who) {
    const fs::path& path = TheImages()[image].path;
    for (auto _ : state)
        benchmark::DoNotOptimize(who == 0   ? CoreIdentifyAndRead(path)
                                 : who == 1 ? BaselineIdentifyAndRead(path)
                                            : BaselineOneOpen(path));
}

void BM_Write(benchmark::State& state, std::size_t image, bool core, bool sync) {
    const fs::path& path = TheImages()[image].path;
    for (auto _ : state) {
        if (core)
            CoreWrite(path, sync);
        else
            BaselineWrite(path, sync);
    }
}

void Register() {
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string size = i == 0 ? "32MiB" : "1GiB";
        benchmark::RegisterBenchmark(("IdentifyRead/" + size + "/BaselineOneOpen").c_str(),
                                     BM_IdentifyRead, i, 2);
        for (const bool core : {true, false}) {
            const std::string who = core ? "Core" : "Baseline";
            benchmark::RegisterBenchmark(("IdentifyRead/" + size + "/" + who).c_str(),
                                         BM_IdentifyRead, i, core ? 0 : 1);
            benchmark::RegisterBenchmark(("Write/" + size + "/" + who).c_str(), BM_Write, i, core,
                                         true);
            benchmark::RegisterBenchmark(("WriteNoSync/" + size + "/" + who).c_str(), BM_Write, i,
                                         core, false);
        }
    }
}

// ---- the summary -----------------------------------------------------------------------

double Seconds(const std::function<void()>& step, int times) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Pair {
    std::string name;
    double goal;
    std::function<void()> core, baseline;
    int times; // per round and side
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

bool Summary() {
    constexpr int rounds = 21;
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < 2; ++i) {
        const fs::path path = TheImages()[i].path;
        const std::string size = TheImages()[i].name;
        pairs.push_back({"identify+read " + size, 1.5, [=] { CoreIdentifyAndRead(path); },
                         [=] { BaselineIdentifyAndRead(path); }, 400});
        pairs.push_back({"identify+read/1 open " + size, 1.2, [=] { CoreIdentifyAndRead(path); },
                         [=] { BaselineOneOpen(path); }, 400});
        pairs.push_back({"write (with sync) " + size, 3.0, [=] { CoreWrite(path, true); },
                         [=] { BaselineWrite(path, true); }, 10});
        pairs.push_back({"write (no sync) " + size, 3.0, [=] { CoreWrite(path, false); },
                         [=] { BaselineWrite(path, false); }, 200});
    }
    bool within = true;
    std::printf("\n%-28s %12s %12s %8s %6s\n", "median of 21 rounds", "core (us)", "raw (us)",
                "ratio", "goal");
    for (const Pair& pair : pairs) {
        pair.core();
        pair.baseline(); // warm the page cache and the code
        std::vector<double> ratios, core, raw;
        for (int r = 0; r < rounds; ++r) {
            // Alternate which side goes first so that neither always follows the other.
            double c = 0, b = 0;
            if (r % 2 == 0) {
                c = Seconds(pair.core, pair.times);
                b = Seconds(pair.baseline, pair.times);
            } else {
                b = Seconds(pair.baseline, pair.times);
                c = Seconds(pair.core, pair.times);
            }
            ratios.push_back(c / b);
            core.push_back(c / pair.times * 1e6);
            raw.push_back(b / pair.times * 1e6);
        }
        const double ratio = Median(ratios);
        within = within && ratio <= pair.goal;
        std::printf("%-28s %12.2f %12.2f %8.2f %6.1f%s\n", pair.name.c_str(), Median(core),
                    Median(raw), ratio, pair.goal, ratio <= pair.goal ? "" : "  OVER GOAL");
    }
    std::printf("%s\n", within ? "every ratio within its goal" : "some ratio over its goal");
    return within;
}

} // namespace

int main(int argc, char** argv) {
    TheImages();
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Summary();
    return 0;
}
