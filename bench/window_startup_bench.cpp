// Start-up of `kestrel --quit-after-show` beside the bare window of bare_window.cpp: each
// run starts the program as a new process and waits for it to end. Two times are taken:
// to the first shown frame (the window painted and the event loop idle, which the program
// reports on its standard output, see quit_when_shown.h) and to the end of the process
// (which adds tearing the window down and the exit); and the process's peak resident
// memory (from wait4). The summary starts the two programs in turn, so that a change in
// the machine's load hits both alike, and gives the medians and their ratios (goal: at
// most 1.1 for the first frame and for the memory).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double shownSeconds; // to the first shown frame
    double endSeconds;   // to the end of the process
    long peakKib;
};

long long SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Run Start(const char* program, const char* argument) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const long long start = SteadyNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], 1);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const long long end = SteadyNanoseconds();
    const std::size_t at = output.find("shown ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    const long long shown = std::atoll(output.c_str() + at + 6);
    return {static_cast<double>(shown - start) * 1e-9, static_cast<double>(end - start) * 1e-9,
            usage.ru_maxrss};
}

constexpr const char* kProgram[2] = {KESTREL_BARE_WINDOW, KESTREL_PROGRAM};
constexpr const char* kArgument[2] = {nullptr, "--quit-after-show"};

void Measure(benchmark::State& state, int which) {
    for (auto _ : state) {
        const Run run = Start(kProgram[which], kArgument[which]);
        state.SetIterationTime(run.shownSeconds);
        state.counters["peak_KiB"] = static_cast<double>(run.peakKib);
        state.counters["end_ms"] = run.endSeconds * 1e3;
    }
}

void BM_BareWindowStartUp(benchmark::State& state) {
    Measure(state, 0);
}
void BM_KestrelStartUp(benchmark::State& state) {
    Measure(state, 1);
}
BENCHMARK(BM_BareWindowStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_KestrelStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Without a display the programs draw offscreen; with one they open their windows.
    setenv("QT_QPA_PLATFORM", getenv("DISPLAY") ? "xcb" : "offscreen", 0);
    setenv("KESTREL_REPORT_SHOWN", "1", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr int kPairs = 31;
    std::vector<double> shown[2], ended[2], shownRatio, endRatio, peakRatio;
    std::vector<long> peaks[2];
    for (int pair = 0; pair < kPairs; ++pair) {
        Run runs[2];
        for (int k = 0; k < 2; ++k) {
            const int i = (pair + k) % 2; // either one first in turn
            runs[i] = Start(kProgram[i], kArgument[i]);
            shown[i].push_back(runs[i].shownSeconds * 1e3);
            ended[i].push_back(runs[i].endSeconds * 1e3);
            peaks[i].push_back(runs[i].peakKib);
        }
        shownRatio.push_back(runs[1].shownSeconds / runs[0].shownSeconds);
        endRatio.push_back(runs[1].endSeconds / runs[0].endSeconds);
        peakRatio.push_back(static_cast<double>(runs[1].peakKib) / static_cast<double>(runs[0].peakKib));
    }
    std::printf("\n%s platform, medians of %d runs each, in turn\n", getenv("QT_QPA_PLATFORM"),
                kPairs);
    std::printf("                first frame   process end   peak memory\n");
    std::printf("bare window     %8.1f ms   %8.1f ms   %8ld KiB\n", Median(shown[0]),
                Median(ended[0]), Median(peaks[0]));
    std::printf("kestrel         %8.1f ms   %8.1f ms   %8ld KiB\n", Median(shown[1]),
                Median(ended[1]), Median(peaks[1]));
    const double frame = Median(shownRatio), memory = Median(peakRatio);
    std::printf("ratio           %8.2f      %8.2f      %8.2f      (goal: at most 1.10 for the "
                "first frame and the memory)%s\n",
                frame, Median(endRatio), memory,
                frame <= 1.1 && memory <= 1.1 ? "" : "  OVER GOAL");
    return 0;
}
