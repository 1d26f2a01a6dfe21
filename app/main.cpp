// nookhaven: boots the game headless from its content folder and runs the frame loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/AppFolders.h"
#include "app/AppOptions.h"
#include "app/HeadlessPlayer.h"
#include "app/RunSummary.h"
#include "app/UtcOffsetClock.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/system/SystemTimer.h"

namespace {
using namespace platform;
using nookhaven::AppOptions;

// Exit status: a run that went well, one that failed, and arguments that could not be used.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

std::atomic<bool> gInterrupted{false};
void OnSignal(int) { gInterrupted = true; }

// The log file given with --log (nullptr for none): the app's own messages go there too.
std::FILE* gLogFile = nullptr;
int gLogSink = 0;

void Say(std::FILE* stream, const std::string& line) {
    std::fflush(stdout);  // keeps the summary and the messages in the order they were made
    fmt::print(stream, "nookhaven: {}\n", line);
    if (gLogFile) {
        fmt::print(gLogFile, "nookhaven: {}\n", line);
        std::fflush(gLogFile);
    }
}

int Fail(const std::string& why) {
    Say(stderr, why);
    return kFailed;
}

int BootSceneIndex() {
    nlohmann::json settings;
    if (Resources::ReadJson("BuildSettings", settings) && settings.contains("bootScene") &&
        settings["bootScene"].is_number_integer())
        return settings["bootScene"].get<int>();
    return 0;
}

// Stops what the run started (worker threads, the world) without writing anything.
void ShutDown() {
    Engine::Reset();
    TimerScheduler::ShutdownDefault();
    MainThread::Drain();
}

bool OpenLogFile(const std::string& path, std::string& error) {
    gLogFile = std::fopen(path.c_str(), "w");
    if (!gLogFile) {
        error = fmt::format("the log file \"{}\" cannot be opened: {}", path, std::strerror(errno));
        return false;
    }
    std::FILE* file = gLogFile;
    gLogSink = Log::AddSink([file](const LogEntry& entry) {
        fmt::print(file, "{}\n", Log::Format(entry));
        std::fflush(file);
    });
    return true;
}

void RunFrames(const AppOptions& options) {
    Engine& engine = Engine::Get();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    auto last = std::chrono::steady_clock::now();
    while (!gInterrupted && !engine.QuitRequested()) {
        if (options.realtime) {
            std::this_thread::sleep_until(last + std::chrono::duration<double>(options.fixedStep));
            auto now = std::chrono::steady_clock::now();
            engine.Step(std::chrono::duration<double>(now - last).count());
            last = now;
        } else {
            if (engine.TimeData().unscaledTime + 1e-9 >= options.seconds) break;
            engine.Step(options.fixedStep);
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        fmt::print(stderr, "nookhaven: {}; try --help\n", error);
        return kUsage;
    }
    const AppOptions& options = *parsed;
    if (options.help) {
        fmt::print("{}", AppOptions::Usage());
        return kOk;
    }
    if (error = nookhaven::AppFolders::CheckContent(options.contentDir); !error.empty()) return Fail(error);
    Resources::SetContentRoot(options.contentDir);
    if (options.version) {
        auto* version = Resources::Load<TextAsset>("GameVersion");
        if (!version) return Fail(fmt::format("the content folder \"{}\" holds no \"GameVersion\"", options.contentDir));
        fmt::print("nookhaven {}\n", version->text);
        return kOk;
    }
    const std::string bootPath = SceneManager::ScenePathByBuildIndex(BootSceneIndex());
    if (bootPath.empty()) {
        return Fail(fmt::format("the content folder \"{}\" names no boot scene (\"BuildSettings\" lists no scene at "
                                "its \"bootScene\" index)",
                                options.contentDir));
    }
    if (!options.logFile.empty() && !OpenLogFile(options.logFile, error)) return Fail(error);
    Log::SetConsoleLevel(options.verbose ? LogLevel::Debug : LogLevel::Info);
    if (options.utcOffsetMinutes)
        DeviceClock::SetSource(std::make_shared<nookhaven::UtcOffsetClock>(
            DeviceClock::Source(), TimeSpan::FromMinutes(*options.utcOffsetMinutes)));

    std::string dataDir = options.dataDir;
    if (options.fresh) {
        auto fresh = nookhaven::AppFolders::MakeFreshData(error);
        if (!fresh) return Fail(error);
        dataDir = *fresh;
        Say(stderr, fmt::format("a new player, with the new data folder \"{}\"", dataDir));
    }
    // The run goes on without a writable data folder (nothing is lost yet), but says so now and fails at
    // the end, when the save could not be written.
    if (std::string dataError = nookhaven::AppFolders::PrepareData(dataDir); !dataError.empty())
        Say(stderr, dataError + "; the run goes on, but nothing it stores will be kept");

    MainThread::SetCurrentAsMain();
    const std::string prefsPath = dataDir + "/preferences.json";
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(prefsPath));
    nookhaven::HeadlessPlayer::Install({options.playerAge, options.acceptConsent});
    auto startup = nookhaven::StartupWatch::Install();

    if (!SceneManager::LoadSceneNow(bootPath).IsValid()) {
        ShutDown();
        return Fail(fmt::format("the boot scene \"{}\" could not be loaded from the content folder \"{}\" (the log "
                                "above says why)",
                                bootPath, options.contentDir));
    }

    const auto wallStart = std::chrono::steady_clock::now();
    RunFrames(options);

    nookhaven::RunSummary summary;
    summary.frames = Time::frameCount();
    summary.gameTime = Time::timeAsDouble();
    summary.startupFinishedAt = startup->FinishedAt();
    summary.scene = SceneManager::GetActiveScene().IsValid() ? SceneManager::GetActiveScene().name() : "";
    summary.dataDir = dataDir;
    nookhaven::HeadlessPlayer::Remember();
    Engine::Get().Quit();
    const bool saved = Preferences::SaveIfChanged();
    summary.ReadStored();
    ShutDown();
    summary.wallTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    for (const std::string& line : summary.Lines()) {
        fmt::print("{}\n", line);
        if (gLogFile) fmt::print(gLogFile, "{}\n", line);
    }
    if (!saved) {
        const std::string why = nookhaven::AppFolders::PrepareData(dataDir);
        return Fail(fmt::format("the stored preferences could not be saved to \"{}\"{}; the next run starts as a new player",
                                prefsPath, why.empty() ? "" : " (" + why + ")"));
    }
    if (gLogFile) {
        Log::RemoveSink(gLogSink);
        std::fclose(gLogFile);
    }
    return kOk;
}
