// Start-up of `kestrel --quit-after-show` beside the bare window of bare_window.cpp:
// each iteration starts the program as a new process and waits for it to end. The wall
// time and the process's peak resident memory (from wait4) are reported per program.
// The summary at the end starts the two in turn, so that a change in the machine's load
// hits both alike, and gives the medians and their ratio (goal: at most 1.3 for both).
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
    double seconds;
    long peakKib;
};

Run Start(const char* program, const char* argument) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

constexpr const char* kProgram[2] = {KESTREL_BARE_WINDOW, KESTREL_PROGRAM};
constexpr const char* kArgument[2] = {nullptr, "--quit-after-show"};

void Measure(benchmark::State& state, int which) {
    for (auto _ : state) {
        const Run run = Start(kProgram[which], kArgument[which]);
        state.SetIterationTime(run.seconds);
        state.counters["peak_KiB"] = static_cast<double>(run.peakKib);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr int kPairs = 31;
    std::vector<double> seconds[2];
    std::vector<long> peaks[2];
    for (int pair = 0; pair < kPairs; ++pair) {
        for (int i = 0; i < 2; ++i) {
            const Run run = Start(kProgram[i], kArgument[i]);
            seconds[i].push_back(run.seconds);
            peaks[i].push_back(run.peakKib);
        }
    }
    const double time0 = Median(seconds[0]) * 1000, time1 = Median(seconds[1]) * 1000;
    const long peak0 = Median(peaks[0]), peak1 = Median(peaks[1]);
    std::printf("\nmedians of %d runs each, in turn\n", kPairs);
    std::printf("                start-up   peak memory\n");
    std::printf("bare window     %6.1f ms   %7ld KiB\n", time0, peak0);
    std::printf("kestrel         %6.1f ms   %7ld KiB\n", time1, peak1);
    std::printf("ratio           %6.2f      %7.2f      (goal: at most 1.30 each)\n", time1 / time0,
                static_cast<double>(peak1) / static_cast<double>(peak0));
    return 0;
}
