// kestrel-cli as a user runs it, a whole process each time, beside the floor of the same
// work and beside what other ways of doing it cost:
//   identify of a 16 MiB image   beside `cat` of it to /dev/null (goal 1.3) and a program
//                                that reads it and takes ISA-L's CRC32 (where ISA-L was found);
//                                16 MiB as every retail image, so that the whole file is read;
//                                a clean one (forged to the retail CRC32), and one changed
//                                elsewhere, for which the rival's trainer records are searched
//   identify of a 32 MiB image   which no retail image can be: only its header is read
//   set of one value             beside the same bytes written in place with pwrite and one
//                                fsync, no lock, no journal (goal 1.5), and beside an atomic
//                                whole-file replace (read, new file, fsync, rename)
//   identify of a sparse 1 GiB file of an unknown build (goal: under 10 ms)
// With `--wine BUILD` (the folder of the Windows build, which holds wine-run), identify of
// the clean 16 MiB image by kestrel-cli.exe under Wine, beside bench_read_file.exe reading
// it as `cat` would (goal 1.3), and nothing else.
// Each pair runs in turn, A B A B ..., and the summary gives the medians and the median of
// the per-round ratios, which holds when the machine's speed drifts. The files lie in the
// system's temporary folder: TMPDIR chooses the file system, which for the save should be
// one with a journal.
#include "synthetic_rom.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kestrel::testing::Build;

constexpr int kRounds = 25;
constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

using Command = std::vector<std::string>;

// Wall seconds from the start of the process to its end, its output thrown away. Started
// with posix_spawn, which does not copy this process's page tables as a fork would.
double Time(const Command& command) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned == 0)
        ::waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    // identify ends with 2 for a file it does not accept; anything else is a failure.
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) > 2) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// An English Emerald with the values of a retail build, its other bytes random
// (so that every page is data and the CRC has something to do) except around the
// positions Kestrel reads, which keep what the synthetic image holds there.
void MakeImage(const fs::path& path, std::uint64_t size) {
    const Build build = kestrel::testing::EnglishEmerald();
    kestrel::testing::MakeRetailRom(path, build, size);
    kestrel::testing::PutRivalRecords(path, build);
    std::vector<std::uint8_t> bytes = kestrel::testing::ReadWholeFile(path);
    const auto kept = [&](std::uint64_t i) {
        const auto near = [i](std::int64_t at, std::uint64_t after) {
            const auto position = static_cast<std::uint64_t>(at);
            return i + 4096 >= position && i < position + after;
        };
        return i < 0x200 || near(build.a, 4096) || near(build.c, 4096) ||
               near(build.bMale, 300 << 10) || near(build.bFemale, 300 << 10);
    };
    std::mt19937_64 random(1);
    for (std::uint64_t i = 0; i < bytes.size(); ++i)
        if (!kept(i))
            bytes[i] = static_cast<std::uint8_t>(random());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bytes that differ from `before` in the file now, as OFFSET=BYTE words.
std::vector<std::string> ChangedBytes(const std::vector<std::uint8_t>& before, const fs::path& path) {
    const std::vector<std::uint8_t> after = kestrel::testing::ReadWholeFile(path);
    std::vector<std::string> words;
    for (const std::uint64_t offset : kestrel::testing::DifferingOffsets(before, after))
        words.push_back(std::to_string(offset) + "=" + std::to_string(after[offset]));
    return words;
}

Command Join(Command command, const std::vector<std::string>& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

struct Pair {
    std::string name;
    // Two commands a side, used in turn: a save undoes the previous round's change.
    Command a[2], b[2];
    double goal; // 0: no goal, shown for comparison
};

bool RunPair(const Pair& pair) {
    for (int i = 0; i < 2; ++i) { // warm the page cache and the programs
        Time(pair.a[i]);
        Time(pair.b[i]);
    }
    std::vector<double> a, b, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const int which = round % 2;
        double ta = 0, tb = 0;
        if (which == 0) {
            ta = Time(pair.a[which]);
            tb = Time(pair.b[which]);
        } else {
            tb = Time(pair.b[which]);
            ta = Time(pair.a[which]);
        }
        a.push_back(ta * 1e3);
        b.push_back(tb * 1e3);
        ratios.push_back(ta / tb);
    }
    const double ratio = Median(ratios);
    const bool within = pair.goal == 0 || ratio <= pair.goal;
    std::printf("%-44s %9.2f %9.2f %7.2f", pair.name.c_str(), Median(a), Median(b), ratio);
    if (pair.goal > 0)
        std::printf(" %6.1f%s", pair.goal, within ? "" : "  OVER GOAL");
    std::printf("\n");
    return within;
}

const char* FileSystemName(const fs::path& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0)
        return "?";
    switch (info.f_type) {
    case 0xEF53:
        return "ext2/3/4";
    case 0x01021994:
        return "tmpfs";
    case 0x9123683E:
        return "btrfs";
    case 0x58465342:
        return "xfs";
    default:
        return "other";
    }
}

// A path of this system as Wine's programs see it: the root is drive Z.
std::string WinePath(const fs::path& path) {
    std::string text = "Z:" + fs::absolute(path).string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

// identify of the clean image by the Windows build under Wine, beside its plain read.
bool RunUnderWine(const fs::path& build, const fs::path& image) {
    const std::string run = (build / "wine-run").string(), file = WinePath(image);
    const Command identify{run, (build / "kestrel-cli.exe").string(), "identify", file},
        read{run, (build / "bench_read_file.exe").string(), file};
    std::printf("under Wine, from %s\n\n%-44s %9s %9s %7s %6s\n", build.c_str(),
                "whole processes, medians of 25 rounds", "A (ms)", "B (ms)", "A/B", "goal");
    return RunPair({"identify 16 MiB, clean / plain read of it", {identify, identify},
                    {read, read}, 1.3});
}

} // namespace

int main(int argc, char* argv[]) {
    const bool wine = argc == 3 && std::string(argv[1]) == "--wine";
    if (argc != 1 && !wine) {
        std::fprintf(stderr, "usage: %s [--wine WINDOWS-BUILD-FOLDER]\n", argv[0]);
        return 1;
    }
    const fs::path folder = fs::temp_directory_path() / ("kestrel-command-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string cli = KESTREL_CLI, baseline = KESTREL_BASELINE;

    const fs::path image = folder / "emerald-16mib.gba", modified = folder / "modified-16mib.gba",
                   large = folder / "emerald-32mib.gba";
    MakeImage(image, 16 * kMiB);
    kestrel::testing::ForceCrc32(image, 0x1F1C08FB); // English Emerald's
    if (wine) {
        const bool within = RunUnderWine(fs::absolute(argv[2]), image);
        std::printf("%s\n", within ? "every figure within its goal" : "some figure over its goal");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return 0;
    }
    fs::copy_file(image, modified);
    kestrel::testing::PokeByte(modified, 0x10000, 0x5A);
    MakeImage(large, 32 * kMiB);
    const fs::path saved = folder / "saved.gba", written = folder / "written.gba",
                   replaced = folder / "replaced.gba", sparse = folder / "unknown-1gib.gba";
    const fs::path savedThree = folder / "saved-three.gba",
                   writtenThree = folder / "written-three.gba";
    for (const fs::path& copy : {saved, written, replaced, savedThree, writtenThree})
        fs::copy_file(image, copy);
    kestrel::testing::MakeHeaderOnly(sparse, "KESTREL TEST", "KTST", 0, std::uint64_t{1} << 30);

    // What the two saves change, found by making them once on a copy.
    const Command set{cli, "set", saved.string()};
    std::vector<std::string> toMudkip, toTreecko;
    {
        const std::vector<std::uint8_t> original = kestrel::testing::ReadWholeFile(saved);
        Time(Join(set, {"starter1=mudkip"}));
        toMudkip = ChangedBytes(original, saved);
        const std::vector<std::uint8_t> mudkip = kestrel::testing::ReadWholeFile(saved);
        Time(Join(set, {"starter1=treecko"}));
        toTreecko = ChangedBytes(mudkip, saved);
    }
    // The three starters, each species changing both its bytes: one run of six.
    const Command setThree{cli, "set", savedThree.string()};
    const std::vector<std::string> low{"starter1=150", "starter2=151", "starter3=249"},
        high{"starter1=277", "starter2=280", "starter3=283"};
    std::vector<std::string> toLow, toHigh;
    {
        Time(Join(setThree, high));
        const std::vector<std::uint8_t> start = kestrel::testing::ReadWholeFile(savedThree);
        Time(Join(setThree, low));
        toLow = ChangedBytes(start, savedThree);
        const std::vector<std::uint8_t> lowered = kestrel::testing::ReadWholeFile(savedThree);
        Time(Join(setThree, high));
        toHigh = ChangedBytes(lowered, savedThree);
        Time(Join(Command{baseline, "write", writtenThree.string()}, toHigh));
    }

    std::vector<Pair> pairs;
    const Command identify{cli, "identify", image.string()}, cat{"/bin/cat", image.string()};
    pairs.push_back({"identify 16 MiB, clean / cat", {identify, identify}, {cat, cat}, 1.3});
#ifdef KESTREL_HAVE_ISAL
    const Command isal{baseline, "crc", image.string()};
    pairs.push_back({"identify 16 MiB, clean / ISA-L CRC32 of it", {identify, identify},
                     {isal, isal}, 0});
    pairs.push_back({"ISA-L CRC32 of the file / cat", {isal, isal}, {cat, cat}, 0});
#endif
    const Command identifyModified{cli, "identify", modified.string()},
        catModified{"/bin/cat", modified.string()};
    pairs.push_back({"identify 16 MiB, modified / cat", {identifyModified, identifyModified},
                     {catModified, catModified}, 0});
    const Command identifyLarge{cli, "identify", large.string()},
        catLarge{"/bin/cat", large.string()};
    pairs.push_back({"identify 32 MiB, no row that size / cat", {identifyLarge, identifyLarge},
                     {catLarge, catLarge}, 0});
    const Command save[2] = {Join(set, {"starter1=mudkip"}), Join(set, {"starter1=treecko"})};
    const Command write{baseline, "write", written.string()};
    const Command replace{baseline, "replace", replaced.string()};
    pairs.push_back({"set / unsafe pwrite+fsync", {save[0], save[1]},
                     {Join(write, toMudkip), Join(write, toTreecko)}, 1.5});
    const Command writeThree{baseline, "write", writtenThree.string()};
    pairs.push_back({"set of three starters / unsafe pwrite+fsync",
                     {Join(setThree, low), Join(setThree, high)},
                     {Join(writeThree, toLow), Join(writeThree, toHigh)}, 1.5});
    pairs.push_back({"set / atomic whole-file replace", {save[0], save[1]},
                     {Join(replace, toMudkip), Join(replace, toTreecko)}, 0});

    std::printf("files in %s (%s); %zu byte(s) changed by each set of one starter, %zu by "
                "each set of three\n",
                folder.c_str(), FileSystemName(folder), toMudkip.size(), toLow.size());
    std::printf("\n%-44s %9s %9s %7s %6s\n", "whole processes, medians of 25 rounds", "A (ms)",
                "B (ms)", "A/B", "goal");
    bool within = true;
    for (const Pair& pair : pairs)
        within = RunPair(pair) && within;

    const Command unknown{cli, "identify", sparse.string()};
    Time(unknown);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round)
        times.push_back(Time(unknown) * 1e3);
    const double median = Median(times);
    within = within && median < 10;
    std::printf("%-44s %9.2f %9s %7s %6s%s\n", "identify 1 GiB sparse, unknown build", median, "",
                "", "10 ms", median < 10 ? "" : "  OVER GOAL");
    std::printf("%s\n", within ? "every figure within its goal" : "some figure over its goal");

    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
