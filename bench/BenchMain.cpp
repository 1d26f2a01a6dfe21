// The main of the benchmark program: every module installed (ports, world resets, frame services) as the
// app installs them, so that a benchmark's world behaves as the game's does (physics takes in a loaded
// scene's colliders before its callbacks, for one).
#include <benchmark/benchmark.h>

#include "bench/Goals.h"

#include "platform/system/Log.h"
#include "platform/system/MainThread.h"

// Installs the modules this program links, in layer order (generated per program).
void NhInstallModules();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    NhInstallModules();
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    platform::MainThread::SetCurrentAsMain();
    benchmark::RunSpecifiedBenchmarks();
    nh::bench::PrintGoals();
    benchmark::Shutdown();
    return 0;
}
