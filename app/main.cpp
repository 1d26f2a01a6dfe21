// nookhaven: boots the game headless from its content folder and runs the frame loop.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fmt/format.h>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/AppFolders.h"
#include "app/AppOptions.h"
#include "app/DialoguePlayer.h"
#include "app/FramePacer.h"
#include "app/HeadlessPlayer.h"
#include "app/RunReport.h"
#include "app/PlayerClaims.h"
#include "app/PlayerShop.h"
#include "app/PlayerTutorial.h"
#include "app/RunSummary.h"
#include "app/UtcOffsetClock.h"
#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "platform/engine/Asset.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedTime.h"
#include "platform/engine/Time.h"
#include "platform/input/Screen.h"
#include "platform/net/HttpClient.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/render2d/Texture2D.h"
#include "platform/ui/CanvasCapture.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/system/Random.h"
#include "platform/system/SystemTimer.h"
#include "qa/replay/InputRecorder.h"
#include "qa/replay/ReplayScript.h"

namespace {
using namespace platform;
using nookhaven::AppOptions;

// Exit status: a run that went well, one that failed, and arguments that could not be used.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
// The scene the start-up ends in.
constexpr const char* kGameScene = "Game";
// The component of the boot scene that runs the start-up.
constexpr const char* kStartupComponent = "SplashScreenController";

std::atomic<bool> gInterrupted{false};
void OnSignal(int) { gInterrupted = true; }

// NH_KILL_AT=<seconds>: a simulated run kills itself with SIGKILL once its clock reaches them, after telling
// the device clock's time of the kill (the kill test compares it with the preferences journal).
void KillWhenDue(double now) {
    static const char* at = std::getenv("NH_KILL_AT");
    if (!at || now + 1e-9 < std::strtod(at, nullptr)) return;
    fmt::print("nookhaven: killed at {:.6f}\n", platform::DeviceClock::UtcNow().ToUnixSeconds());
    std::fflush(stdout);
    std::raise(SIGKILL);
}

// NH_ADS_START_FAILURES=<n>: the advertising mediation's stand-in fails its first n starts, so a run shows the
// ads manager's retries (as a phone without a network would).
void ScriptAdsStartFailures() {
    const char* n = std::getenv("NH_ADS_START_FAILURES");
    if (!n) return;
    // Scripted on the first frame, once the new world has reset the stand-ins.
    const long failures = std::strtol(n, nullptr, 10);
    Engine::Get().AddPhaseHookUntilDone(FramePhase::Input, [failures] {
        for (long i = 0; i < failures; ++i)
            platform::sdk::AdsMediation::Get().Answers().Queue("Init", platform::sdk::Answer::Failure(509, "no network"));
        return true;
    });
}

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

// Why the game scene cannot take over ("" when its data reads): a run that never reached it fails with this
// line instead of passing for one too short for the start-up.
std::string GameSceneFault() {
    std::string path;
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        const std::string candidate = SceneManager::ScenePathByBuildIndex(i);
        if (candidate == kGameScene || candidate.ends_with(std::string("/") + kGameScene)) path = candidate;
    }
    if (path.empty()) return fmt::format("the game never reached its game scene: the content's \"BuildSettings\" lists no scene \"{}\"", kGameScene);
    nlohmann::json scene;
    if (!Resources::ReadJson(path, scene) || !scene.is_object())
        return fmt::format("the game never reached its game scene: \"{}\" cannot be read from the content folder \"{}\" (the log "
                           "above says why)",
                           path, Resources::ContentRoot());
    return {};
}

// Stops what the run started (worker threads, the world) without writing anything.
void ShutDown() {
    Engine::Reset();
    TimerScheduler::ShutdownDefault();
    MainThread::Drain();
}

// The log file starts over with each run: an earlier run's lines in it are replaced, and the run says so.
bool OpenLogFile(const std::string& path, std::string& error) {
    std::error_code ec;
    const uintmax_t before = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    gLogFile = std::fopen(path.c_str(), "w");
    if (!gLogFile) {
        error = fmt::format("the log file \"{}\" cannot be opened: {}", path, std::strerror(errno));
        return false;
    }
    if (before > 0) Say(stderr, fmt::format("the log file \"{}\" held {} bytes of an earlier run; they were replaced by this run's lines", path, before));
    std::FILE* file = gLogFile;
    gLogSink = Log::AddSink([file](const LogEntry& entry) {
        fmt::print(file, "{}\n", Log::Format(entry));
        std::fflush(file);
    });
    return true;
}

// What the steps of one run share.
struct Run {
    AppOptions options;
    std::chrono::steady_clock::time_point processStart;
    std::string bootPath;
    std::string dataDir;
    std::string prefsPath;
    std::unique_ptr<SimulatedTime> simulated;
    std::shared_ptr<nookhaven::StartupWatch> startup;
    std::shared_ptr<nookhaven::RunReport> report;
    // Whether the game scene was ever the active one at the end of a frame.
    std::shared_ptr<bool> gameSceneReached = std::make_shared<bool>(false);
    // With --stats: the wall time from the start to the end of the first frame of the game scene.
    std::shared_ptr<std::optional<double>> bootSeconds = std::make_shared<std::optional<double>>();
    // With --replay: the macro's text and its reader; with --record: the holder of what was recorded.
    std::string macro;
    std::optional<DateTime> replayStart;  // when the replayed macro's recording started, when it says
    Ref<Brackenfold::VuvodFramework::ReplayInputsSystem::ReadReplayInputs> replay;
    Ref<Brackenfold::VuvodFramework::ReplayInputsSystem::SaveReplayInputs> recording;
    ScopedSubscription replayEnded;
    std::shared_ptr<FilePreferenceStore> store;
    ScopedSubscription saveLost;
};

// Each step returns the exit status that ends the run early, or nothing when the run goes on.
using Exit = std::optional<int>;

// The content folder: it must hold the game; --version answers from it; it names the boot scene.
Exit OpenContent(Run& run) {
    const AppOptions& options = run.options;
    if (std::string error = nookhaven::AppFolders::CheckContent(options.contentDir); !error.empty()) return Fail(error);
    Resources::SetContentRoot(options.contentDir);
    if (options.version) {
        auto* version = Resources::Load<TextAsset>("GameVersion");
        if (!version) return Fail(fmt::format("the content folder \"{}\" holds no \"GameVersion\"", options.contentDir));
        fmt::print("nookhaven {}\n", version->text);
        return kOk;
    }
    run.bootPath = SceneManager::ScenePathByBuildIndex(BootSceneIndex());
    if (run.bootPath.empty()) {
        return Fail(fmt::format("the content folder \"{}\" names no boot scene (\"BuildSettings\" lists no scene at "
                                "its \"bootScene\" index)",
                                options.contentDir));
    }
    return std::nullopt;
}

// The log file and the console's level, then the data folder (a new one with --fresh).
Exit OpenOutputs(Run& run) {
    const AppOptions& options = run.options;
    // Every file the run writes is checked now, so that a long run does not end in a write that fails, and
    // what is at its place is never replaced unless it is a regular file.
    const std::pair<const std::string*, const char*> outputs[] = {
        {&options.logFile, "the log file"}, {&options.screenshotFile, "the screenshot"}, {&options.recordFile, "the macro file"}};
    for (const auto& [path, what] : outputs)
        if (!path->empty())
            if (std::string why = nookhaven::AppFolders::CheckOutputFile(*path, what); !why.empty()) return Fail(why);
    std::string error;
    if (!options.logFile.empty() && !OpenLogFile(options.logFile, error)) return Fail(error);
    Log::SetConsoleLevel(options.verbose ? LogLevel::Debug : LogLevel::Info);

    run.dataDir = options.dataDir;
    if (options.fresh) {
        auto fresh = nookhaven::AppFolders::MakeFreshData(error);
        if (!fresh) return Fail(error);
        run.dataDir = *fresh;
        Say(stderr, fmt::format("a new player, with the new data folder \"{}\"", run.dataDir));
    }
    // The run goes on without a writable data folder (nothing is lost yet), but says so now and fails at
    // the end, when the save could not be written.
    if (std::string dataError = nookhaven::AppFolders::PrepareData(run.dataDir); !dataError.empty())
        Say(stderr, dataError + "; the run goes on, but nothing it stores will be kept");
    run.prefsPath = run.dataDir + "/preferences.json";
    return std::nullopt;
}

// With --replay, the macro's text (the --record file was checked with the other outputs).
Exit OpenMacros(Run& run) {
    const AppOptions& options = run.options;
    if (!options.replayFile.empty()) {
        const std::string& path = options.replayFile;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            return Fail(fmt::format("the macro file \"{}\" cannot be read: {}", path,
                                    std::filesystem::exists(path, ec) ? "it is not a file" : "there is no such file"));
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in || in.bad()) return Fail(fmt::format("the macro file \"{}\" cannot be read: {}", path, std::strerror(errno)));
        run.macro = text.str();
        if (run.macro.find_first_not_of(" \t\r\n") == std::string::npos)
            return Fail(fmt::format("the macro file \"{}\" holds no lines to play; record one with --record {}", path, path));
        // Every line is checked before the run starts: a line it could not play fails now, not after the run.
        using Brackenfold::VuvodFramework::ReplayInputsSystem::ReplayUtils;
        if (const auto problem = ReplayUtils::CheckMacro(run.macro, Screen::width(), Screen::height()))
            return Fail(fmt::format("the macro file \"{}\", line {}: {}", path, problem->line, problem->what));
        run.replayStart = ReplayUtils::RecordedStart(run.macro);
    }
    return std::nullopt;
}

// Writes a file of the run at its end, through a temporary file renamed over it; the target is checked again
// first, so that what took its place during the run (a link, a device) is left as it is. The reason when it
// could not be written, else "".
std::string WriteOutputFile(const std::string& path, const char* what, std::string_view bytes) {
    if (std::string why = nookhaven::AppFolders::CheckOutputFile(path, what); !why.empty()) return why;
    std::string error;
    if (WriteFileAtomically(path, bytes, error)) return {};
    return fmt::format("{} \"{}\" could not be written: {}", what, path, error);
}

// The replay tools of --replay and --record, on an object kept across the start-up's scenes: the reader plays the
// macro in place of the player's touches from the first frame; the recorder writes the player's.
void StartMacros(Run& run) {
    using namespace Brackenfold::VuvodFramework::ReplayInputsSystem;
    const AppOptions& options = run.options;
    if (options.replayFile.empty() && options.recordFile.empty()) return;
    GameObject* tools = GameObject::Create("AppMacros");
    Object::DontDestroyOnLoad(tools);
    if (!options.replayFile.empty()) {
        run.replay = tools->AddComponent<ReadReplayInputs>();
        Say(stderr, fmt::format("the macro \"{}\" plays in place of the player's touches{}", options.replayFile,
                                run.replayStart && !options.realtime ? " from the moment its recording started, " + run.replayStart->ToString("u") : ""));
        run.replayEnded = ReadReplayInputs::OnReading().Subscribe([path = options.replayFile, reader = run.replay](bool reading) {
            if (!reading && reader && reader->Fault().empty())
                Say(stderr, fmt::format("the macro \"{}\" has played to its end at {:.2f} s", path, Time::timeAsDouble()));
        });
        run.replay->StartReadingFile(run.macro);
    }
    if (!options.recordFile.empty()) {
        auto* recorder = tools->AddComponent<WriteReplayInputs>();
        run.recording = tools->AddComponent<SaveReplayInputs>();
        recorder->framesExact = true;
        recorder->BeginRecording();
    }
}

// The recorded macro, written at the end of the run; the reason when it could not be.
std::string WriteRecording(const Run& run) {
    const std::string& path = run.options.recordFile;
    if (path.empty()) return {};
    const std::string text = run.recording ? run.recording->GetReplayAsString() : std::string();
    if (std::string error = WriteOutputFile(path, "the macro file", text); !error.empty()) return error;
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    Say(stderr, fmt::format("macro: {} lines of the player's touches written to \"{}\"", lines, path));
    return {};
}

// The world the game boots in: the main thread, the seed, the stored preferences, the device's clock and
// offset, the headless player and the start-up watch.
void StartWorld(Run& run) {
    const AppOptions& options = run.options;
    MainThread::SetCurrentAsMain();
    if (options.seed) {
        Random::InitState(static_cast<int32_t>(*options.seed));
        Random::SeedNewGenerators(*options.seed);
    }
    auto store = std::make_shared<FilePreferenceStore>(run.prefsPath);
    Preferences::SetStore(store);
    run.store = store;
    // All progress gone is said where the summary goes too, not only on the error stream.
    if (store->Unreadable())
        Say(stdout, fmt::format("the stored preferences \"{}\" could not be read; {}, and the game starts over as a new player",
                                run.prefsPath, store->SetAsidePath().empty() ? "they could not be set aside"
                                                                             : "they were set aside as \"" + store->SetAsidePath() + "\""));
    // A simulated replay of a recording starts where the recorded run's clock started: a returning player's time
    // away (the offline earnings, the managers' skills) is then the same.
    const DateTime nowUtc = DeviceClock::UtcNow();
    const DateTime startUtc = run.replayStart && !options.realtime ? *run.replayStart : nowUtc;
    // The device's UTC offset: the chosen one, else the machine's (rounded to whole minutes).
    const TimeSpan offset = options.utcOffsetMinutes
                                ? TimeSpan::FromMinutes(*options.utcOffsetMinutes)
                                : TimeSpan::FromMinutes(std::round((DeviceClock::Now() - nowUtc).TotalMinutes()));
    // A simulated run keeps one world clock: the device clock and the system timers (the save's debounced
    // write, the game clock's tasks) follow the simulated frames. A real-time run keeps the wall clock.
    if (!options.realtime)
        run.simulated = SimulatedTime::Install(startUtc, offset);
    else if (options.utcOffsetMinutes)
        DeviceClock::SetSource(std::make_shared<nookhaven::UtcOffsetClock>(DeviceClock::Source(), offset));
    // The player's own lines on its staff every five game minutes of a simulated run.
    constexpr double kPlayerReportEvery = 300;
    ScriptAdsStartFailures();
    nookhaven::HeadlessPlayer::Choices choices{options.playerAge, options.acceptConsent, options.realtime ? 0 : kPlayerReportEvery,
                                               [](const std::string& line) { Say(stdout, line); }};
    choices.touches = options.replayFile.empty();
    nookhaven::HeadlessPlayer::Install(choices);
    StartMacros(run);
    // How the inn is doing: every game minute of a simulated run, every ten seconds of a real-time one (the
    // engine's real-time clock), and what happened to the player between.
    constexpr double kStatusEveryGameSeconds = 60;
    constexpr double kStatusEveryRealSeconds = 10;
    run.report = nookhaven::RunReport::Install({options.realtime ? kStatusEveryRealSeconds : kStatusEveryGameSeconds, options.realtime,
                                                [](const std::string& line) { Say(stdout, line); }});
    run.startup = nookhaven::StartupWatch::Install();
    // Subscribed once the world exists: a new world clears the save's events.
    run.saveLost = Brackenfold::VuvodFramework::SaveManager::OnSaveLost().Subscribe([](const std::string& where) {
        Say(stdout, fmt::format("the game's save could not be read, so its progress is lost and the game starts over; {}", where));
    });
    if (!options.playDialogue.empty())
        nookhaven::DialoguePlayer::Install(options.playDialogue, [](const std::string& line) { Say(stdout, line); });
    Engine::Get().AddPhaseHook(FramePhase::EndOfFrame, [reached = run.gameSceneReached] {
        if (!*reached && SceneManager::GetActiveScene().IsValid() && SceneManager::GetActiveScene().name() == kGameScene) *reached = true;
    });
    if (options.stats)
        Engine::Get().AddPhaseHook(FramePhase::EndOfFrame, [bootSeconds = run.bootSeconds, processStart = run.processStart] {
            if (!*bootSeconds && SceneManager::GetActiveScene().IsValid() && SceneManager::GetActiveScene().name() == kGameScene)
                *bootSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
        });
}

// The boot scene, which must hold the start-up: a scene that loads with nothing to start fails now instead of
// as a run that waits out its seconds.
Exit LoadBootScene(Run& run) {
    std::string fault;
    if (!SceneManager::LoadSceneNow(run.bootPath).IsValid())
        fault = fmt::format("the boot scene \"{}\" could not be loaded from the content folder \"{}\" (the log above says why)",
                            run.bootPath, run.options.contentDir);
    else if (!ComponentRegistry::FindFirstActive(kStartupComponent))
        fault = fmt::format("the boot scene \"{}\" of the content folder \"{}\" has nothing to start: it holds no active \"{}\"",
                            run.bootPath, run.options.contentDir, kStartupComponent);
    if (fault.empty()) return std::nullopt;
    ShutDown();
    run.simulated.reset();
    return Fail(fault);
}

// The longest a simulated frame waits for the answers of requests in flight (their own timeouts end them sooner).
constexpr double kAnswerWaitSeconds = 60;

void RunFrames(const AppOptions& options, SimulatedTime* simulated) {
    Engine& engine = Engine::Get();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (options.realtime) {
        // At the game's target frame rate when it sets one, else at the fixed step.
        nookhaven::FramePacer pacer(nookhaven::FramePacer::Steady());
        nookhaven::RunRealtime(pacer, options.fixedStep, [&] { return !gInterrupted && !engine.QuitRequested(); },
                               [&](double delta) { engine.Step(delta); });
        return;
    }
    const bool dialogue = !options.playDialogue.empty();
    while (!gInterrupted && !engine.QuitRequested() && !(dialogue && nookhaven::DialoguePlayer::Ended())) {
        if (engine.TimeData().unscaledTime + 1e-9 >= options.seconds) break;
        // The answers of the requests in flight come before the next frame, whatever the machine's load.
        if (net::HttpClient::InFlight() > 0 && !net::HttpClient::WaitForAnswers(kAnswerWaitSeconds))
            Log::Warning("[App] A request has not been answered in " + std::to_string(static_cast<int>(kAnswerWaitSeconds)) +
                         " s; the run goes on without waiting for it.");
        simulated->Step(options.fixedStep);
        KillWhenDue(engine.TimeData().unscaledTime);
    }
}

// The zones the player has opened.
size_t OpenZones(Fennmoor::Nookhaven::EconomyManager& economy) {
    size_t open = 0;
    if (auto* zones = economy.Zones())
        for (auto* zone : zones->Zones())
            if (zone && zone->UnlockData().IsUnlocked()) ++open;
    return open;
}

// What the run leaves: the frames and clock, the scene, the wallets, the economy and the inn so far.
nookhaven::RunSummary Summarize(const Run& run) {
    nookhaven::RunSummary summary;
    summary.frames = Time::frameCount();
    summary.gameTime = Time::timeAsDouble();
    // The start-up is over only once the game scene has taken over.
    if (*run.gameSceneReached) summary.startupFinishedAt = run.startup->FinishedAt();
    summary.scene = SceneManager::GetActiveScene().IsValid() ? SceneManager::GetActiveScene().name() : "";
    summary.dataDir = run.dataDir;
    using Fennmoor::Nookhaven::EconomyManager;
    if (EconomyManager::IsInstanceAvailable()) {
        EconomyManager* economy = EconomyManager::Instance();
        summary.wallets = {economy->SoftCurrency(), economy->HardCurrency(), economy->AdTicket()};
        summary.economy = nookhaven::RunSummary::Economy{economy->Zones() ? economy->Zones()->Zones().size() : 0, OpenZones(*economy),
                                                         economy->Reputation(), economy->Progression().CurrentLevel() + 1};
        const nookhaven::HeadlessPlayer::Inn inn = nookhaven::HeadlessPlayer::InnSoFar();
        const nookhaven::RunReport::Totals totals = run.report->SoFar();
        summary.inn = nookhaven::RunSummary::Inn{inn.guestsServed, totals.coinsCollected, totals.coinsSpent, totals.purchases,
                                                 inn.reputationEarned, inn.specialVisitors, inn.visitorsRepelled};
        summary.progression = nookhaven::PlayerClaims::SummaryLines();
        summary.progression.insert(summary.progression.begin(), nookhaven::HeadlessPlayer::PurchasesLine());
        for (std::string& line : nookhaven::PlayerShop::SummaryLines()) summary.progression.push_back(std::move(line));
    }
    return summary;
}

// With --screenshot: the last frame as a picture, written as PNG; the reason when it could not be. The world's
// cameras draw their sprite renderers (FrameBuffer), the screen-space canvases their images and texts on top.
std::string WriteScreenshot(const Run& run) {
    const std::string& path = run.options.screenshotFile;
    if (path.empty()) return {};
    PixelBuffer frame = FrameBuffer::Screen();
    std::vector<FrameBuffer::DrawnRect> drawn = FrameBuffer::ScreenRectangles();
    CanvasCapture::DrawScreenCanvases(frame, &drawn);
    for (const FrameBuffer::DrawnRect& rect : drawn)
        Log::Debug(fmt::format("[Screenshot] drew \"{}\" at {} {} size {} {} (sprite \"{}\", world {} {})", rect.name, rect.pixels.x, rect.pixels.y,
                               rect.pixels.width, rect.pixels.height, rect.sprite, rect.world.x, rect.world.y));
    Texture2D* shot = Texture2D::Create(frame.width, frame.height, TextureFormat::RGB24, false, "Screenshot");
    shot->SetPixels32(frame.pixels);
    shot->Apply();
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    Object::DestroyImmediate(shot);
    if (png.empty()) return fmt::format("the screenshot \"{}\" could not be written: the frame could not be encoded", path);
    const std::string error = WriteOutputFile(path, "the screenshot", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (error.empty()) Say(stdout, fmt::format("screenshot: the last frame, {} x {}, written to \"{}\"", frame.width, frame.height, path));
    return error;
}

// Ends the world (the game paused, then closed, with a last save), prints the summary and fails when the save
// could not be written.
int Finish(Run& run, std::chrono::steady_clock::time_point wallStart) {
    const std::string screenshotError = WriteScreenshot(run);
    nookhaven::RunSummary summary = Summarize(run);
    const std::string recordingError = WriteRecording(run);
    // A macro that halted or stopped on a line it could not play fails the run; one longer than the run does not.
    const std::string replayFault =
        run.replay && !run.replay->Fault().empty() ? fmt::format("the macro \"{}\" could not be played: {}", run.options.replayFile, run.replay->Fault()) : "";
    if (replayFault.empty() && run.replay && run.replay->IsReading())
        Say(stderr, fmt::format("the run ended before the macro \"{}\" did", run.options.replayFile));
    const std::string sceneFault = *run.gameSceneReached ? std::string() : GameSceneFault();
    const std::string tutorialFault = nookhaven::PlayerTutorial::Fault();
    nookhaven::HeadlessPlayer::Remember();
    // The player leaves as from a phone: the game goes to the background (its reminders are scheduled and the
    // save written), then it is closed. The summary's values above are those the run left.
    summary.leftAt = DeviceClock::UtcNow();
    Engine::Get().SendApplicationPause(true);
    Engine::Get().Quit();
    const bool saved = Preferences::SaveIfChanged();
    Log::Debug(fmt::format("[Preferences] \"{}\" was written {} times, {} bytes in all", run.prefsPath, run.store->Writes(),
                           run.store->BytesWritten()));
    summary.ReadStored();
    ShutDown();
    run.simulated.reset();
    summary.wallTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (run.options.stats) summary.stats = nookhaven::RunSummary::Stats{*run.bootSeconds, nookhaven::PeakMemoryMb()};
    for (const std::string& line : summary.Lines()) {
        fmt::print("{}\n", line);
        if (gLogFile) fmt::print(gLogFile, "{}\n", line);
    }
    if (!sceneFault.empty()) return Fail(sceneFault);
    if (!saved) {
        // What the next run finds: the file an earlier write left, or none.
        const std::string why = nookhaven::AppFolders::PrepareData(run.dataDir);
        std::error_code ec;
        const bool kept = std::filesystem::is_regular_file(run.prefsPath, ec);
        return Fail(fmt::format("the stored preferences could not be saved to \"{}\"{}; {}", run.prefsPath, why.empty() ? "" : " (" + why + ")",
                                kept ? "the file as last written is kept, and the next run goes on from it without what this run "
                                       "stored since"
                                     : "nothing is stored, so the next run starts as a new player"));
    }
    if (!screenshotError.empty()) return Fail(screenshotError);
    if (!recordingError.empty()) return Fail(recordingError);
    if (!replayFault.empty()) return Fail(replayFault);
    if (!tutorialFault.empty()) return Fail(tutorialFault);
    if (!run.options.playDialogue.empty())
        if (std::string fault = nookhaven::DialoguePlayer::Fault(); !fault.empty()) return Fail(fault);
    if (gLogFile) {
        Log::RemoveSink(gLogSink);
        std::fclose(gLogFile);
    }
    return kOk;
}
}  // namespace

// Installs every module, in layer order (generated by the build).
void NhInstallModules();

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    NhInstallModules();
    std::string error;
    auto parsed = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        fmt::print(stderr, "nookhaven: {}; try --help\n", error);
        return kUsage;
    }
    parsed->ApplyToPlatform();
    if (parsed->help) {
        fmt::print("{}", AppOptions::Usage());
        return kOk;
    }
    Run run{.options = *parsed, .processStart = processStart};
    if (Exit exit = OpenContent(run)) return *exit;
    if (!run.options.playDialogue.empty())
        if (std::string error = nookhaven::DialoguePlayer::CheckContent(run.options.playDialogue); !error.empty()) return Fail(error);
    if (Exit exit = OpenOutputs(run)) return *exit;
    if (Exit exit = OpenMacros(run)) return *exit;
    StartWorld(run);
    if (Exit exit = LoadBootScene(run)) return *exit;
    const auto wallStart = std::chrono::steady_clock::now();
    RunFrames(run.options, run.simulated.get());
    return Finish(run, wallStart);
}
