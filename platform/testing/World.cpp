/*
 * Sets up and tears down the process-wide state a test runs against. The World constructor points
 * the global services at fakes it owns and resets the engine; the destructor undoes this. Step,
 * StepSeconds and StepUntil drive the engine directly, while Advance goes through the simulated
 * time built on the fake clock and timers. Since the services are global, two Worlds must not
 * overlap: the first to go would take the fakes from the other. TempDir separately provides real
 * files on disk.
 */
#include "platform/testing/World.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/system/Culture.h"
#include "platform/system/MainThread.h"
#include "platform/system/Random.h"

namespace platform::testkit {

std::string RepoContentDir() {
    const char* env = std::getenv("NH_CONTENT_DIR");
    // A variable that is set but empty counts as unset.
    return env && *env ? env : "content";
}

World::World(std::string contentRoot)
    : _clock(std::make_shared<FakeClock>(DateTime(2024, 3, 5, 12, 0, 0))),
      _timers(std::make_shared<ManualTimerScheduler>()),
      _prefs(std::make_shared<MemoryPreferenceStore>()),
      _time(std::make_unique<SimulatedTime>(_clock, _timers)) {
    // Must be read before SetContentRoot replaces it, or the destructor would have nothing to
    // restore.
    _previousRoot = Resources::ContentRoot();
    Resources::ClearOverrides();
    Resources::SetContentRoot(contentRoot.empty() ? RepoContentDir() : contentRoot);
    DeviceClock::SetSource(_clock);
    TimerScheduler::SetDefault(_timers);
    Preferences::SetStore(_prefs);
    MainThread::SetCurrentAsMain();
    MainThread::Clear();
    // A fixed seed makes random draws repeat from run to run.
    Random::InitState(12345);
    // Comes last, so the fresh engine starts with the fakes already in place.
    Engine::Reset();
}

World::~World() {
    // Comes first, so whatever the reset sets off still meets the test's clock, timers and
    // preferences.
    Engine::Reset();
    MainThread::Clear();
    Resources::ClearOverrides();
    Resources::SetContentRoot(_previousRoot);
    DeviceClock::SetSource(nullptr);
    TimerScheduler::SetDefault(nullptr);
    Preferences::SetStore(nullptr);
    CultureInfo::ResetCurrent();
}

void World::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Engine::Get().Step(dt);
}

void World::StepSeconds(double seconds, double dt) {
    // The small slack absorbs rounding in the summed frame times: if 60 frames of 1/60 add up to
    // 0.9999999999, no 61st frame runs.
    double end = Engine::Get().TimeData().unscaledTime + seconds - 1e-9;
    while (Engine::Get().TimeData().unscaledTime < end) Engine::Get().Step(dt);
}

bool World::StepUntil(const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        // Checked only after done() has failed, so the condition is tested at least once even with
        // a limit of zero.
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
    }
    return true;
}

void World::Advance(TimeSpan span, double dt) {
    const double seconds = static_cast<double>(span.Ticks()) / TimeSpan::TicksPerSecond;
    double done = 0;
    while (done + 1e-9 < seconds) {
        // The last frame is cut short to end on the span: 40 ms at 1/60 s runs two full frames and
        // one of about 6.7 ms.
        const double step = std::min(dt, seconds - done);
        _time->Step(step);
        done += step;
    }
}

void World::AddAsset(const std::string& path, const std::string& text) { Resources::AddOverride(path, text); }

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "nh-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, NUL-terminated buffer.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    char* made = mkdtemp(buf.data());
    _path = made ? made : tmpl;
}

TempDir::~TempDir() {
    // With an error code remove_all reports file system errors without throwing, which a
    // destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

void TempDir::Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(_path) / relative;
    // An ofstream does not create missing folders, so the parents have to exist first.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
std::string TempDir::Read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(_path) / relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace platform::testkit
