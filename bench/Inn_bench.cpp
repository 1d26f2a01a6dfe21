// The inn as it grows: a game-scene frame by guest count, simulation speed, and the save write.
//
// BM_InnFrame/N: one frame of the authored inn holding N guests, sent in through the spawner's own path
// (a pooled agent at a spawn point, given its data and started in the zone) and topped up to N every
// frame. Reports "guests" (the mean number of active guests), "contacts" (the mean number of trigger
// contacts: guests past the inn's room crowd its paths, so these grow faster than the guests), "colliders"
// (the mean number of enabled colliders: the trigger pass sweeps below Physics2D::DefaultGridFrom of them
// and uses its grid above) and "us_per_guest". BM_InnFrameScaled/N: the same in the inn scaled up to hold N guests (every open zone
// takes them all and its reception has a spot for each, spaced so that waiting guests do not touch).
// BM_InnFrameGrowth times 200 and 1000 guests side by side in one run, in the authored inn and in the
// scaled one, and reports the ratio "t1000_over_t200" (5 is linear).
//
// BM_InnHour: game seconds per wall second ("x_real_time") and per second of the process's CPU time
// ("x_real_time_per_cpu") for an hour of the default inn as the game scene plays it (loaded alone, no
// player), and for the inn held at 200 guests (ten minutes of game time, to keep the run short).
// BM_AppHour: the same figures for the app's own path, as `nookhaven --seed 7 --seconds 3600` runs it:
// the boot scene and the whole start-up, the headless player, the start-up watch, simulated time and the
// stored preferences in a file. BM_AppHours: ten game hours of that fresh seeded run, the CPU seconds of
// each hour printed ("hourN_cpu"), "tenth_over_second" and the whole run's "x_real_time_per_cpu".
// BM_IdleInn: the inn alone for six game hours with nobody collecting (its drops and visitors stay where
// they are), the CPU seconds of each hour and "sixth_over_first".
//
// BM_SaveWrite/N: N persistent variable records written through the save path, beside a bare
// nlohmann::json dump of the same records to a file written with the same durability (write, fsync,
// rename) and without ("bare"). Reports both times, "save_over_dump" and "save_over_bare_dump", and the
// CPU time of building each text apart from its write ("save_text_cpu_us" for the save text and the
// stored preferences' file text, "dump_text_cpu_us" for the dump, and "text_over_dump_text").
//
// The goals these figures are read against are printed after the runs (bench/Goals.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/HeadlessPlayer.h"
#include "app/RunSummary.h"
#include "bench/Goals.h"
#include "core/save/SaveText.h"
#include "core/save/VariableBase.h"
#include "economy/characters/NormalGuestData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/spawning/GuestSpawner.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/navigation/AstarGrid.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/zones/ZoneManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Grid.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/system/Random.h"
#include "platform/testing/World.h"

namespace {
using Clock = std::chrono::steady_clock;

// Seconds of CPU time the process has used (every thread).
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
using platform::TimeSpan;
constexpr double kFrame = 1.0 / 60.0;

// The game scene in a fresh world, with the inn's spawner.
struct Inn {
    std::unique_ptr<platform::testkit::World> world = std::make_unique<platform::testkit::World>();
    Wadewell::GuestSpawner* spawner = nullptr;
    Fennmoor::Nookhaven::GuestsController* guests = nullptr;

    Inn() {
        platform::Random::InitState(48);
        platform::SceneManager::LoadSceneNow("Scenes/Game");
        Frames(10);  // start-up work of the scene
        for (auto* s : platform::Engine::Get().FindObjectsOfType<Wadewell::GuestSpawner>()) spawner = s;
        guests = platform::Engine::Get().FindObjectOfType<Fennmoor::Nookhaven::GuestsController>();
    }
    void Frames(int n) {
        // One frame each: the clock and timers move by the frame's ticks, the frame by as many seconds.
        const TimeSpan frame = TimeSpan::FromTicks(166667);
        for (int i = 0; i < n; ++i) world->Advance(frame, static_cast<double>(frame.Ticks()) / TimeSpan::TicksPerSecond);
    }
    // The inn scaled up for n guests: every open zone holds them all, and its reception a field of queue
    // spots spaced so that waiting guests do not touch, laid over the lower part of the inn's grid.
    void ScaleUp(int n) {
        std::vector<Wadewell::ZoneManager*> open;
        for (auto* zone : platform::Engine::Get().FindObjectsOfType<Wadewell::ZoneManager>())
            if (zone->IsAvailable() && zone->ServiceQueue() && zone->ZoneData()) open.push_back(zone);
        if (open.empty()) return;
        auto* grid = platform::Engine::Get().FindObjectOfType<Bogstead::AstarGrid>();
        auto* cells = grid ? grid->GetComponent<platform::Grid>() : nullptr;
        auto walkable = [&](platform::Vector3 p) {
            auto* node = cells ? grid->GetNode(cells->WorldToCell(p)) : nullptr;
            return node && node->walkable();
        };
        constexpr float kSpacing = 0.6f;  // guests' colliders have a radius of 0.25
        constexpr int kColumns = 36;
        const int perZone = n / static_cast<int>(open.size()) + 8;
        int place = 0;  // the next position of the field, over all zones
        for (Wadewell::ZoneManager* zone : open) {
            Wadewell::ServiceQueue* queue = zone->ServiceQueue();
            zone->ZoneData()->SetTotalGuestsLimit(perZone + n);
            std::vector<platform::Vector3> spots;
            const platform::Vector3 at = queue->transform()->position();
            // Spots only on walkable cells, so that no guest is sent where it cannot stand.
            while (static_cast<int>(spots.size()) < perZone && place < 64 * kColumns) {
                const int i = place++;
                const platform::Vector3 world(-11 + static_cast<float>(i % kColumns) * kSpacing, -15 + static_cast<float>(i / kColumns) * kSpacing, 0);
                if (walkable(world)) spots.push_back(world - at);
            }
            queue->SetQueueSpots(std::move(spots));
        }
    }
    // The guests' agents (pooled ones too), found again only after an object was made or destroyed: a look
    // through the engine's index each frame would number the walk again each frame, as pooling moves guests
    // every frame, and that is the benchmark's cost rather than the game's.
    std::vector<platform::Ref<Wadewell::GuestController>> agents;
    size_t agentsObjects = ~size_t(0);
    uint64_t agentsDestroyed = ~uint64_t(0);
    int ActiveGuests() {
        platform::Engine& engine = platform::Engine::Get();
        if (agentsObjects != engine.GameObjectCount() || agentsDestroyed != platform::Object::Destroyed()) {
            agents.clear();
            for (auto* g : engine.FindObjectsOfType<Wadewell::GuestController>(true)) agents.emplace_back(g);
            agentsObjects = engine.GameObjectCount();
            agentsDestroyed = platform::Object::Destroyed();
        }
        int n = 0;
        for (const auto& agent : agents)
            if (const Wadewell::GuestController* g = agent.Get()) n += g->gameObject()->activeInHierarchy();
        return n;
    }
    // The spawner's own path without its room check: a pooled agent at a spawn point, given its data.
    void TopUp(int target) {
        if (!spawner || !guests) return;
        for (int n = ActiveGuests(); n < target; ++n) {
            auto* data = guests->GetRandomUnlockedGuest();
            Wadewell::GuestController* visitor = data ? spawner->GetHolderInstance() : nullptr;
            if (!visitor) return;
            if (platform::Transform* point = spawner->GetSpawnPoint(visitor))
                visitor->transform()->SetPosition(spawner->GetDispersedPosition(point->position(), {0.25f, 0.25f, 0}));
            spawner->SpawnVisitor(visitor, data);
        }
    }
};

double TimeFrame(Inn& inn, int guests) {
    inn.TopUp(guests);
    auto t0 = Clock::now();
    inn.Frames(1);
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Frames of the inn topped up to n guests, after `settle` frames for the guests to take their figures and walk.
void RunFrames(benchmark::State& state, Inn& inn, int n, int settle) {
    inn.TopUp(n);
    inn.Frames(settle);
    double seen = 0, contacts = 0, colliders = 0;
    const int64_t frame0 = platform::Engine::Get().TimeData().frameCount;
    const double fixed0 = platform::Engine::Get().TimeData().fixedTime;
    for (auto _ : state) {
        state.PauseTiming();
        inn.TopUp(n);
        seen += inn.ActiveGuests();
        contacts += static_cast<double>(platform::Physics2D::TriggerContactCount());
        colliders += static_cast<double>(platform::Physics2D::Colliders().size());
        state.ResumeTiming();
        inn.Frames(1);
    }
    state.counters["guests"] = seen / static_cast<double>(state.iterations());
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
    state.counters["colliders"] = colliders / static_cast<double>(state.iterations());
    const auto& t = platform::Engine::Get().TimeData();
    state.counters["frames_per_step"] = static_cast<double>(t.frameCount - frame0) / static_cast<double>(state.iterations());
    state.counters["fixed_per_step"] = (t.fixedTime - fixed0) / t.fixedDeltaTime / static_cast<double>(state.iterations());
    state.counters["us_per_guest"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The app's own runs go first, nearest to the fresh process the app runs in: after the 1000-guest frames
// the same hour reads several per cent slower in this process (the heap those left, the warmth they took).
void BM_AppHour(benchmark::State& state);
void BM_AppHours(benchmark::State& state);
void BM_IdleInn(benchmark::State& state);
BENCHMARK(BM_AppHour)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppHours)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleInn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InnFrame(benchmark::State& state) {
    Inn inn;
    RunFrames(state, inn, static_cast<int>(state.range(0)), 60);
}
BENCHMARK(BM_InnFrame)->Arg(10)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frames with the inn scaled up to hold its guests: they wait at spots of their own.
void BM_InnFrameScaled(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Inn inn;
    inn.ScaleUp(n);
    RunFrames(state, inn, n, 900);  // fifteen seconds: the line reaches its spots
}
BENCHMARK(BM_InnFrameScaled)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One world at a time (the engine is one): 200 guests, then 1000, the same number of frames each.
// BM_InnFrameGrowth/0 in the authored inn, /1 in the inn scaled up to hold its guests.
void BM_InnFrameGrowth(benchmark::State& state) {
    constexpr int kFrames = 600;
    const bool scaled = state.range(0) != 0;
    double t200 = 0, t1000 = 0;
    for (auto _ : state) {
        double pass = 0;
        for (int n : {200, 1000}) {
            Inn inn;
            if (scaled) inn.ScaleUp(n);
            inn.TopUp(n);
            inn.Frames(scaled ? 900 : 60);
            double sum = 0;
            for (int frame = 0; frame < kFrames; ++frame) sum += TimeFrame(inn, n);
            (n == 200 ? t200 : t1000) += sum / kFrames;
            pass += sum;
        }
        state.SetIterationTime(pass);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["t200_us"] = t200 / runs * 1e6;
    state.counters["t1000_us"] = t1000 / runs * 1e6;
    state.counters["t1000_over_t200"] = t200 > 0 ? t1000 / t200 : 0;
    if (scaled) {
        nh::bench::Goal("scaled inn: a 1000-guest frame at most 5.5 times a 200-guest one", "t1000_over_t200", t200 > 0 ? t1000 / t200 : 0, 5.5, false);
    } else {
        nh::bench::Goal("authored inn: a 1000-guest frame at most 3 ms", "t1000_ms", t1000 / runs * 1e3, 3, false);
    }
}
BENCHMARK(BM_InnFrameGrowth)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Game seconds per wall and per CPU second of a run.
void ReportSpeed(benchmark::State& state, double game, double wall, double cpu) {
    state.counters["game_seconds"] = game;
    state.counters["cpu_seconds"] = cpu;
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["x_real_time_per_cpu"] = cpu > 0 ? game / cpu : 0;
}

void BM_InnHour(benchmark::State& state) {
    const int held = static_cast<int>(state.range(0));
    const double seconds = held > 0 ? 600 : 3600;
    double game = 0, wall = 0, cpu = 0;
    for (auto _ : state) {
        Inn inn;
        auto t0 = Clock::now();
        const double c0 = CpuSeconds();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (held > 0) inn.TopUp(held);
            inn.Frames(1);
        }
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        cpu += CpuSeconds() - c0;
        state.SetIterationTime(took);
        game += seconds;
        wall += took;
    }
    ReportSpeed(state, game, wall, cpu);
    if (held == 200) nh::bench::Goal("an inn held at 200 guests at least 200 times real time", "x_real_time_per_cpu", cpu > 0 ? game / cpu : 0, 200, true);
}
BENCHMARK(BM_InnHour)->Arg(0)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The boot scene named by the build settings, as the app finds it.
std::string BootScene() {
    nlohmann::json settings;
    int index = 0;
    if (platform::Resources::ReadJson("BuildSettings", settings) && settings.contains("bootScene") && settings["bootScene"].is_number_integer())
        index = settings["bootScene"].get<int>();
    return platform::SceneManager::ScenePathByBuildIndex(index);
}

// A fresh world as the app starts one for `--seed 7` in a new data folder: the seed, the stored
// preferences in a file there, simulated time and the headless player (the caller loads the boot scene).
std::unique_ptr<platform::SimulatedTime> StartAppWorld(platform::testkit::TempDir& data) {
    platform::Engine::Reset();
    platform::Random::InitState(7);
    platform::Random::SeedNewGenerators(7);
    platform::Preferences::SetStore(std::make_shared<platform::FilePreferenceStore>(data.File("preferences.json")));
    auto simulated = platform::SimulatedTime::Install(platform::DeviceClock::UtcNow(), TimeSpan::FromMinutes(0));
    nookhaven::HeadlessPlayer::Install({});
    return simulated;
}

// An hour as `nookhaven --seed 7 --seconds 3600` plays it: a new player's data folder, the seed, simulated
// time, the headless player and the start-up watch, the boot scene, and frames of 1/60 s.
void BM_AppHour(benchmark::State& state) {
    constexpr double kSeconds = 3600, kStep = 1.0 / 60.0;
    double game = 0, wall = 0, cpu = 0, startup = 0;
    for (auto _ : state) {
        platform::testkit::TempDir data;
        auto t0 = Clock::now();
        const double c0 = CpuSeconds();
        auto simulated = StartAppWorld(data);
        auto watch = nookhaven::StartupWatch::Install();
        platform::SceneManager::LoadSceneNow(BootScene());
        platform::Engine& engine = platform::Engine::Get();
        while (engine.TimeData().unscaledTime + 1e-9 < kSeconds && !engine.QuitRequested()) simulated->Step(kStep);
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        cpu += CpuSeconds() - c0;
        startup = watch->FinishedAt().value_or(-1);
        platform::Engine::Reset();
        platform::Preferences::SetStore(nullptr);
        state.SetIterationTime(took);
        game += kSeconds;
        wall += took;
    }
    ReportSpeed(state, game, wall, cpu);
    state.counters["startup_finished_at"] = startup;
    nh::bench::Goal("the app's hour at least 3000 times real time per CPU second", "x_real_time_per_cpu", cpu > 0 ? game / cpu : 0, 3000, true);
}

// The CPU seconds of each game hour of a run, printed and reported as counters "hourN_cpu".
void ReportHours(benchmark::State& state, const char* name, const std::vector<double>& hours) {
    std::string line = fmt::format("{}: CPU seconds of each game hour:", name);
    for (size_t h = 0; h < hours.size(); ++h) {
        state.counters[fmt::format("hour{}_cpu", h + 1)] = hours[h];
        line += fmt::format(" {:.2f}", hours[h]);
    }
    fmt::print("{}\n", line);
}

// Ten game hours of the app's own path (as BM_AppHour), each hour's CPU seconds apart.
void BM_AppHours(benchmark::State& state) {
    constexpr int kHours = 10;
    constexpr double kStep = 1.0 / 60.0;
    std::vector<double> hours;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        hours.assign(kHours, 0);
        platform::testkit::TempDir data;
        auto t0 = Clock::now();
        double c0 = CpuSeconds();
        const double start = c0;
        auto simulated = StartAppWorld(data);
        platform::SceneManager::LoadSceneNow(BootScene());
        platform::Engine& engine = platform::Engine::Get();
        for (int h = 0; h < kHours && !engine.QuitRequested(); ++h) {
            const double end = 3600.0 * (h + 1);
            while (engine.TimeData().unscaledTime + 1e-9 < end && !engine.QuitRequested()) simulated->Step(kStep);
            const double c1 = CpuSeconds();
            hours[static_cast<size_t>(h)] = c1 - c0;
            c0 = c1;
        }
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        cpu += CpuSeconds() - start;
        platform::Engine::Reset();
        platform::Preferences::SetStore(nullptr);
        state.SetIterationTime(took);
        wall += took;
    }
    const double game = 3600.0 * kHours * static_cast<double>(state.iterations());
    ReportSpeed(state, game, wall, cpu);
    ReportHours(state, "BM_AppHours", hours);
    const double ratio = hours[1] > 0 ? hours[9] / hours[1] : 0;
    state.counters["tenth_over_second"] = ratio;
    nh::bench::Goal("the app's tenth hour at most 1.5 times its second", "tenth_over_second", ratio, 1.5, false);
    nh::bench::Goal("the app's ten hours at least 2000 times real time per CPU second", "x_real_time_per_cpu", cpu > 0 ? game / cpu : 0, 2000, true);
}

// Six game hours of the inn alone: nobody collects, so its drops and visitors pile up where they are.
void BM_IdleInn(benchmark::State& state) {
    constexpr int kHours = 6;
    std::vector<double> hours;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        hours.assign(kHours, 0);
        Inn inn;
        auto t0 = Clock::now();
        double c0 = CpuSeconds();
        const double start = c0;
        for (int h = 0; h < kHours; ++h) {
            inn.Frames(3600 * 60);
            const double c1 = CpuSeconds();
            hours[static_cast<size_t>(h)] = c1 - c0;
            c0 = c1;
        }
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        cpu += CpuSeconds() - start;
        state.SetIterationTime(took);
        wall += took;
        // What has piled up by the end, while the inn is still there.
        state.counters["colliders"] = static_cast<double>(platform::Physics2D::Colliders().size());
        state.counters["contacts"] = static_cast<double>(platform::Physics2D::TriggerContactCount());
    }
    ReportSpeed(state, 3600.0 * kHours * static_cast<double>(state.iterations()), wall, cpu);
    ReportHours(state, "BM_IdleInn", hours);
    const double ratio = hours[0] > 0 ? hours[5] / hours[0] : 0;
    state.counters["sixth_over_first"] = ratio;
    nh::bench::Goal("the idle inn's sixth hour at most 1.5 times its first", "sixth_over_first", ratio, 1.5, false);
}

std::vector<Brackenfold::VuvodFramework::UserVariableBase> Records(int n) {
    std::vector<Brackenfold::VuvodFramework::UserVariableBase> records;
    for (int i = 0; i < n; ++i)
        records.emplace_back(fmt::format("0a1b2c3d-0000-4000-8000-{:012x}", i), i % 3 == 0 ? fmt::format("{}", i * 7)
                                                                               : i % 3 == 1 ? fmt::format("{}.25", i)
                                                                                            : fmt::format("text {}", i));
    return records;
}

bool WriteFile(const std::string& path, const std::string& text, bool durable) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (durable) ::fsync(fd);
    ::close(fd);
    return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
}

std::string BareDump(const std::vector<Brackenfold::VuvodFramework::UserVariableBase>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : records) list.push_back({{"value", r.value ? nlohmann::json(*r.value) : nlohmann::json(nullptr)}, {"IdVariable", r.idVariable}});
    return list.dump();
}

void BM_SaveWrite(benchmark::State& state) {
    const auto records = Records(static_cast<int>(state.range(0)));
    platform::testkit::TempDir dir;
    auto store = std::make_shared<platform::FilePreferenceStore>(dir.File("preferences.json"));
    platform::Preferences::SetStore(store);
    const std::string dumpPath = dir.File("dump.json");
    double save = 0, dump = 0, bare = 0, saveText = 0, dumpText = 0;
    for (auto _ : state) {
        // The text building's CPU time apart from the writes: the save text and the stored preferences'
        // file text, against the dump's text.
        {
            const double c0 = CpuSeconds();
            platform::Preferences::SetString("CollectionN", Brackenfold::VuvodFramework::SaveText::Write(records));
            benchmark::DoNotOptimize(platform::FilePreferenceStore::WriteText(store->values));
            const double c1 = CpuSeconds();
            benchmark::DoNotOptimize(BareDump(records));
            saveText += c1 - c0;
            dumpText += CpuSeconds() - c1;
        }
        auto t0 = Clock::now();
        platform::Preferences::SetString("CollectionN", Brackenfold::VuvodFramework::SaveText::Write(records));
        benchmark::DoNotOptimize(platform::Preferences::Save());
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(WriteFile(dumpPath, BareDump(records), true));
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(WriteFile(dumpPath, BareDump(records), false));
        auto t3 = Clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count(), b = std::chrono::duration<double>(t2 - t1).count(),
                     c = std::chrono::duration<double>(t3 - t2).count();
        save += a;
        dump += b;
        bare += c;
        state.SetIterationTime(a);
    }
    platform::Preferences::SetStore(nullptr);
    const double runs = static_cast<double>(state.iterations());
    state.counters["save_us"] = save / runs * 1e6;
    state.counters["dump_us"] = dump / runs * 1e6;
    state.counters["bare_dump_us"] = bare / runs * 1e6;
    state.counters["save_over_dump"] = dump > 0 ? save / dump : 0;
    state.counters["save_over_bare_dump"] = bare > 0 ? save / bare : 0;
    state.counters["save_text_cpu_us"] = saveText / runs * 1e6;
    state.counters["dump_text_cpu_us"] = dumpText / runs * 1e6;
    state.counters["text_over_dump_text"] = dumpText > 0 ? saveText / dumpText : 0;
}
BENCHMARK(BM_SaveWrite)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace
