// The narrative engine's lookups, rules and selection: an activity by id in a database of 100 scenes of 100
// activities (goal: under 1 us), the unlock rules of one scene's 100 activities (goal: under 0.5 ms), and one
// scene's selection over 300 candidates (goal: under 2 ms, every run taking the same draws from the stream).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/Goals.h"
#include "core/util/VuvodRandom.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/selection/NActivitiesFilter.h"
#include "platform/system/Random.h"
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

constexpr int kCandidates = 300;

// One scene of 300 activities open all day, as a busy scene is authored: two in three are conversations among
// 40 characters (one, or a pair in either order, so many share a group), one in five is shown by chance,
// every 25th needs the one before it and every 30th excludes the one after it.
std::unique_ptr<platform::testkit::World> BusyScene() {
    auto world = std::make_unique<platform::testkit::World>();
    std::string activities;
    auto name = [](int i) { return "\"C" + std::to_string(i % 40) + "\""; };
    for (int a = 1; a <= kCandidates; ++a) {
        const int id = 1000 + a;
        const std::string path = "Bench/Busy" + std::to_string(id);
        std::string members = R"("type": "NBasicActivityData")";
        if (a % 3 != 0) {
            const std::string characters = a % 4 == 0 ? name(a) : a % 2 ? name(a) + ", " + name(a + 1) : name(a + 1) + ", " + name(a);
            members = R"("type": "NCharacterActivityData", "characters": [)" + characters + "]";
        }
        std::string rules = R"("timeInterval": {"intervals": [{"executionRange": {"start": 0, "end": 23}}]})";
        if (a % 5 == 0) rules += R"(, "alwaysShow": false, "showProbability": 60)";
        if (a % 25 == 0) rules += R"(, "requiredActivities": ["Bench/Busy)" + std::to_string(id - 1) + "\"]";
        if (a % 30 == 0 && a < kCandidates) rules += R"(, "excludedActivities": ["Bench/Busy)" + std::to_string(id + 1) + "\"]";
        world->AddAsset(path, "{" + members + R"(, "id": )" + std::to_string(id) + R"(, "scene": "Bench/Busy", "exclusions": {)" + rules + "}}");
        activities += (activities.empty() ? "\"" : ", \"") + path + "\"";
    }
    world->AddAsset("Bench/Busy", R"({"type": "NBasicSceneData", "id": 1, "dataName": "1_Busy",
        "runtimeData": {"guid": "24ad8a0b-edc2-480b-a4db-04f2dde6e61c"}, "exclusions": {"vipCharacters": ["C7"]}, "activities": [)" +
                                      activities + "]}");
    world->AddAsset("ActivityDatabase/ActivityDatabase", R"({"type": "NActivityDatabase", "scenes": ["Bench/Busy"]})");
    NActivityDatabase::GetAllActivities();  // loads every asset before the timing
    platform::Random::InitState(3);
    NSceneController::RuntimeData::Initialize();
    return world;
}

void BM_SceneSelection(benchmark::State& state) {
    auto world = BusyScene();
    NSceneData* scene = NActivityDatabase::GetSceneById(1);
    Brackenfold::VuvodRandom::Block& stream = *Brackenfold::VuvodRandom::GetBlock("Activities");
    int32_t draws = -1;
    size_t shown = 0;
    double totalMs = 0;
    for (auto _ : state) {
        // Each run enters the scene afresh: the stream back at the scene's step, the same draws again.
        stream.SetSeedStep(0);
        platform::Random::InitState(3);
        const auto start = std::chrono::steady_clock::now();
        NActivitiesFilter filter(scene, std::nullopt, true);
        const auto picked = filter.AutomaticFilter(false);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (draws >= 0 && stream.LastStep() != draws) {
            state.SkipWithError("a run took another number of draws from the stream");
            return;
        }
        draws = stream.LastStep();
        shown = picked ? picked->size() : 0;
        benchmark::DoNotOptimize(shown);
    }
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["draws"] = draws;
    state.counters["shown"] = static_cast<double>(shown);
    state.counters["selection_ms"] = ms;
    nh::bench::Goal("one scene's selection over 300 candidates under 2 ms", "selection_ms", ms, 2, false);
}
BENCHMARK(BM_SceneSelection)->Unit(benchmark::kMicrosecond);

}  // namespace
