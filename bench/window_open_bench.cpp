// "Open ROM..." with a chosen 32 MiB image, in the real window: identification, the
// fourteen values read and put into the controls through their rules. Goal: under 5 ms.
#include "main_window.h"
#include "synthetic_rom.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

void BM_OpenAndLoad32MiB(benchmark::State& state, kestrel::testing::Build build) {
    kestrel::testing::TempDir dir;
    const auto rom = dir / "rom.gba";
    kestrel::testing::MakeRetailRom(rom, build, 32 * 1024 * 1024);
    const QString path = QString::fromStdString(rom.string());
    kestrel::MainWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.OpenRomFile(path);
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_OpenAndLoad32MiB, Emerald, kestrel::testing::EnglishEmerald())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndLoad32MiB, FireRed, kestrel::testing::EnglishFireRed())
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
