// The dialogue package's hot paths: a block of commands that continue at once (goal: 1,000 of them in
// one frame under 1 ms) and a typewriter frame over a long line (goal: under 5 us for 500 characters).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/dialogue/Block.h"
#include "platform/dialogue/Commands.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/Typewriter.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace {
using namespace platform;
using namespace platform::dialogue;

void BM_DialogueBlockOfInstantCommands(benchmark::State& state) {
    Engine::Reset();
    auto* flowchart = GameObject::Create("Flowchart")->AddComponent<Flowchart>();
    flowchart->AddVariable({"count", VariableScope::Private, VariableType::Integer, 0});
    Block* block = flowchart->AddBlock("Count");
    for (int i = 0; i < state.range(0); ++i) {
        auto* add = block->AddCommand<SetVariable>();
        add->variable = "count";
        add->setOperator = SetVariable::SetOperator::Add;
        add->value.literal = 1;
    }
    for (auto _ : state) {
        block->Execute();
        benchmark::DoNotOptimize(block->IsExecuting());
    }
    state.counters["count"] = flowchart->GetIntegerVariable("count");
    Engine::Reset();
}
BENCHMARK(BM_DialogueBlockOfInstantCommands)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DialogueTypewriterFrame(benchmark::State& state) {
    Engine::Reset();
    GameObject* g = GameObject::Create("Line");
    g->AddComponent<Text>();
    auto* typewriter = g->AddComponent<Typewriter>();
    typewriter->waitForNormalChars = typewriter->waitMiddle = typewriter->waitLong = 1.f / 120;  // two a frame
    std::string line;
    while (line.size() < static_cast<size_t>(state.range(0))) line += "A line, said. ";
    line.resize(state.range(0));
    Engine::Get().Step(1.0 / 60);  // a frame time for the updates below
    typewriter->ShowText(line);
    for (auto _ : state) {
        typewriter->Update();
        if (!typewriter->IsShowingText()) {
            state.PauseTiming();
            typewriter->ShowText(line);
            state.ResumeTiming();
        }
    }
    Engine::Reset();
}
BENCHMARK(BM_DialogueTypewriterFrame)->Arg(500);
}  // namespace
