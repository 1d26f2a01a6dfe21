// Scanning long texts for many matches: each match must cost its own length, not the whole subject
// again (the UTF-8 check is done once per scan).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/system/Regex.h"

namespace {
void BM_RegexMatchesInALongText(benchmark::State& state) {
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) text += "{%KEY} é ";
    const platform::Regex pattern(R"(\{%([^{}%\s]+)\})");
    for (auto _ : state) benchmark::DoNotOptimize(pattern.Matches(text).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RegexMatchesInALongText)->Arg(1000)->Arg(16000)->Complexity(benchmark::oN);
}  // namespace
