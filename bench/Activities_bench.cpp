// The narrative engine's lookups and rules: an activity by id in a database of 100 scenes of 100 activities
// (goal: under 1 us) and the unlock rules of one scene's 100 activities (goal: under 0.5 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/Goals.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/testing/World.h"

namespace {
using namespace Brackenfold::NarrativeEngine;

constexpr int kScenes = 100;
constexpr int kActivities = 100;

// Scenes 1..100, each with activities n*1000+1 .. n*1000+100 open all day.
std::unique_ptr<platform::testkit::World> Database() {
    auto world = std::make_unique<platform::testkit::World>();
    std::string scenes;
    for (int s = 1; s <= kScenes; ++s) {
        std::string activities;
        for (int a = 1; a <= kActivities; ++a) {
            const int id = s * 1000 + a;
            const std::string path = "Bench/A" + std::to_string(id);
            world->AddAsset(path, R"({"type": "NBasicActivityData", "id": )" + std::to_string(id) +
                                      R"(, "exclusions": {"timeInterval": {"intervals": [{"executionRange": {"start": 0, "end": 23}}]}}})");
            activities += (activities.empty() ? "\"" : ", \"") + path + "\"";
        }
        const std::string scene = "Bench/S" + std::to_string(s);
        world->AddAsset(scene, R"({"type": "NBasicSceneData", "id": )" + std::to_string(s) + R"(, "activities": [)" + activities + "]}");
        scenes += (scenes.empty() ? "\"" : ", \"") + scene + "\"";
    }
    world->AddAsset("ActivityDatabase/ActivityDatabase", R"({"type": "NActivityDatabase", "scenes": [)" + scenes + "]}");
    NActivityDatabase::GetAllActivities();  // loads every asset before the timing
    return world;
}

void BM_ActivityById(benchmark::State& state) {
    auto world = Database();
    int i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Late scenes and late activities: the walk's worst part.
        const int id = (kScenes - i % 10) * 1000 + kActivities - i % 7;
        benchmark::DoNotOptimize(NActivityDatabase::GetActivityById(id));
        ++i;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["lookup_us"] = us;
    nh::bench::Goal("an activity by id among 100 scenes of 100 activities under 1 us", "lookup_us", us, 1, false);
}
BENCHMARK(BM_ActivityById)->Unit(benchmark::kNanosecond);

void BM_SceneUnlockRules(benchmark::State& state) {
    auto world = Database();
    NSceneData* scene = NActivityDatabase::GetSceneById(kScenes);
    int unlocked = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        unlocked = 0;
        for (NActivityData* activity : scene->Activities()) unlocked += activity->ExclusionDependencies().IsUnlocked() ? 1 : 0;
        benchmark::DoNotOptimize(unlocked);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["unlocked"] = unlocked;
    state.counters["scene_ms"] = ms;
    nh::bench::Goal("the unlock rules of one scene's 100 activities under 0.5 ms", "scene_ms", ms, 0.5, false);
}
BENCHMARK(BM_SceneUnlockRules)->Unit(benchmark::kMicrosecond);

}  // namespace
