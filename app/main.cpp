// nookhaven: boots the game headless from its content folder and runs the frame loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessPlayer.h"
#include "economy/currencies/EconomyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/system/SystemTimer.h"

namespace {
std::atomic<bool> gInterrupted{false};
void OnSignal(int) { gInterrupted = true; }

int BootSceneIndex() {
    nlohmann::json settings;
    if (platform::Resources::ReadJson("BuildSettings", settings) && settings.contains("bootScene") &&
        settings["bootScene"].is_number_integer())
        return settings["bootScene"].get<int>();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace platform;
    using nookhaven::AppOptions;
    std::string error;
    auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "nookhaven: %s\n%s", error.c_str(), AppOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", AppOptions::Usage().c_str());
        return 0;
    }
    if (!std::filesystem::is_directory(options->contentDir)) {
        std::fprintf(stderr, "nookhaven: the content folder \"%s\" does not exist\n", options->contentDir.c_str());
        return 2;
    }

    MainThread::SetCurrentAsMain();
    Resources::SetContentRoot(options->contentDir);
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(options->dataDir + "/preferences.json"));
    Engine& engine = Engine::Get();
    if (!options->realtime) nookhaven::HeadlessPlayer::Install({options->playerAge, options->acceptConsent});

    std::string bootPath = SceneManager::ScenePathByBuildIndex(BootSceneIndex());
    Scene boot = bootPath.empty() ? Scene{} : SceneManager::LoadSceneNow(bootPath);
    if (!boot.IsValid()) Log::Error("[App] The boot scene could not be loaded; running an empty world.");

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    const auto wallStart = std::chrono::steady_clock::now();
    auto last = wallStart;
    while (!gInterrupted && !engine.QuitRequested()) {
        if (options->realtime) {
            auto next = last + std::chrono::duration<double>(options->fixedStep);
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            engine.Step(std::chrono::duration<double>(now - last).count());
            last = now;
        } else {
            if (engine.TimeData().unscaledTime + 1e-9 >= options->seconds) break;
            engine.Step(options->fixedStep);
        }
    }

    const auto frames = Time::frameCount();
    const double gameTime = Time::timeAsDouble();
    const int sessions = Preferences::GetInt("MySessions", 0);
    const std::string userType = Preferences::GetString("UserType", "none");
    const int age = Preferences::GetInt("PlayerAge", 999);
    const std::string activeScene = SceneManager::GetActiveScene().IsValid() ? SceneManager::GetActiveScene().name() : "none";
    using Fennmoor::Nookhaven::EconomyManager;
    double soft = 0, hard = 0, tickets = 0;
    if (EconomyManager::IsInstanceAvailable()) {
        EconomyManager* economy = EconomyManager::Instance();
        soft = economy->SoftCurrency();
        hard = economy->HardCurrency();
        tickets = economy->AdTicket();
    }
    if (!options->realtime) nookhaven::HeadlessPlayer::Remember();
    engine.Quit();
    Preferences::SaveIfChanged();
    Engine::Reset();
    TimerScheduler::ShutdownDefault();
    MainThread::Drain();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("nookhaven: frames: %lld, game time: %.2f s, wall time: %.3f s\n", static_cast<long long>(frames), gameTime, wall);
    std::printf("nookhaven: scene: %s, sessions: %d, player age: %d, user type: %s\n", activeScene.c_str(), sessions, age, userType.c_str());
    std::printf("nookhaven: wallets: soft currency %.0f, hard currency %.0f, ad tickets %.0f\n", soft, hard, tickets);
    return 0;
}
