#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SimulatedTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/SystemTimer.h"

namespace platform::testkit {

// A fresh world for one test: a new engine, in-memory preferences, a fake device clock, a manual
// timer scheduler and in-memory content overrides. Everything is restored when it goes away.
class World {
public:
    explicit World(std::string contentRoot = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() { return Engine::Get(); }
    // Runs frames of `dt` seconds.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    // Runs frames of `dt` until `seconds` of unscaled time have passed (the device clock stands still).
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    // One world clock: runs frames of `dt` for `span`, moving the fake device clock and the timer
    // scheduler with them, so routine waits, clock readings and system timers agree.
    void Advance(TimeSpan span, double dt = 1.0 / 60.0);
    // Runs frames until `done` holds, for work that ends on another thread (an HTTP reply through the
    // dispatcher): false when it still does not after `realSeconds` of wall time. Frames run in
    // simulated time meanwhile, so routine waits may pass before the reply comes.
    bool StepUntil(const std::function<bool()>& done, double realSeconds = 10);

    FakeClock& clock() { return *_clock; }
    ManualTimerScheduler& timers() { return *_timers; }
    PreferenceStore& prefs() { return *_prefs; }
    // Puts an asset file's text at a resource path.
    void AddAsset(const std::string& path, const std::string& text);

private:
    std::shared_ptr<FakeClock> _clock;
    std::shared_ptr<ManualTimerScheduler> _timers;
    std::shared_ptr<MemoryPreferenceStore> _prefs;
    std::unique_ptr<SimulatedTime> _time;
    std::string _previousRoot;
};

// A temporary folder removed with everything in it when it goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }
    void Write(const std::string& relative, const std::string& text) const;
    std::string Read(const std::string& relative) const;

private:
    std::string _path;
};

// The repository's content folder (the NH_CONTENT_DIR of the test run, else "content").
std::string RepoContentDir();

}  // namespace platform::testkit
