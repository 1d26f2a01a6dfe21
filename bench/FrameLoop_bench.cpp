// Hot paths of the headless engine: a frame over many behaviours, and invariant number text.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/system/NumberFormat.h"

namespace {
class Spinner : public platform::Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 1; }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    platform::Engine::Reset();
    for (int i = 0; i < state.range(0); ++i) platform::GameObject::Create("Spinner")->AddComponent<Spinner>();
    for (auto _ : state) platform::Engine::Get().Step(1.0 / 60.0);
    platform::Engine::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000);

void BM_DoubleToText(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) benchmark::DoNotOptimize(platform::ToString(v += 0.25));
}
BENCHMARK(BM_DoubleToText);
}  // namespace
