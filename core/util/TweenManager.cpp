/*
 * Keeps every registered tween in one shared state and advances them in a pass that runs once per
 * frame. Create puts a tween in the registry, and the stop, pause and resume calls pick tweens by
 * id or object and change only their state. A stopped tween therefore stays registered until the
 * next pass removes it. Callbacks may call back into the manager at any point, so loops work on
 * copies of the pointers or keys rather than on the live map.
 */
#include "core/util/TweenManager.h"

#include <vector>

#include "core/Install.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace ZQV_Framework {
namespace {

struct ManagerState {
    platform::Ref<platform::GameObject> root;
    TweenManager::Registry tweens;
    // Starts below any real frame number, so the first pass is not skipped.
    int64_t lastFrame = -1;
};

ManagerState& Manager() {
    static ManagerState state;
    return state;
}

// The tweens registered now, so calls that stop or create tweens while visiting do not disturb the walk.
std::vector<TweenManager::TweenPtr> Snapshot() {
    // Shared pointers keep each tween alive during the walk even if a callback removes it from the
    // registry.
    std::vector<TweenManager::TweenPtr> out;
    for (auto& [key, tween] : Manager().tweens) out.push_back(tween);
    return out;
}

template <typename Match, typename Act>
void ForEachMatching(Match match, Act act) {
    for (auto& tween : Snapshot())
        if (match(*tween)) act(*tween);
}

bool HasId(const Tween& t, std::string_view id) { return t.CurrentConfig()->Id() == id; }
bool HasObject(const Tween& t, const platform::Ref<platform::GameObject>& ref) {
    return t.CurrentConfig()->SceneObject().Get() == ref.Get();
}

}  // namespace

NH_REGISTER_COMPONENT_AS(TweenManager, "TweenManager");
// Each fresh engine world starts without tweens (the running game has one world for the whole run).
void InstallTweenManager() {
    // Resetting the whole state also clears the last frame number, so a new world whose count
    // repeats that number still gets its pass.
    platform::Engine::RegisterWorldSetup("TweenManager", [](platform::Engine&) { Manager() = ManagerState{}; });
}

TweenManager::TweenPtr TweenManager::Create(std::shared_ptr<Tween::Config> config, EaseFunction easeFunction,
                                            Tween::Callback updateCallback, Tween::Callback finishCallback) {
    ManagerState& s = Manager();
    // The root is made again if it was destroyed; tweens already registered stay and continue with
    // the new one.
    if (!s.root) {
        platform::GameObject* go = platform::GameObject::Create("TweenManager");
        go->AddComponent<TweenManager>();
        platform::Object::DontDestroyOnLoad(go);
        s.root = go;
    }
    auto tween = std::make_shared<Tween>(std::move(config), std::move(easeFunction), std::move(updateCallback),
                                         std::move(finishCallback));
    // The key is copied at registration, so changing the config's unique id later does not move
    // the tween to another key.
    const std::string key = tween->CurrentConfig()->UniqueId();
    if (auto it = s.tweens.find(key); it != s.tweens.end()) {
        // Whoever still holds the old tween sees it as stopped, and neither of its callbacks runs.
        // It must leave the map first, because emplace would keep an existing entry.
        it->second->Discard();
        s.tweens.erase(it);
    }
    s.tweens.emplace(key, tween);
    return tween;
}

TweenManager::TweenPtr TweenManager::Create(std::shared_ptr<Tween::Config> config, Easings::All easeType,
                                            Tween::Callback updateCallback, Tween::Callback finishCallback) {
    EaseFunction ease = Easings::Functions().at(easeType);
    return Create(std::move(config), std::move(ease), std::move(updateCallback), std::move(finishCallback));
}

TweenManager::TweenPtr TweenManager::Delay(platform::GameObject* reference, std::string id, float time,
                                           bool useUnscaledTime, Tween::Callback finishCallback) {
    // The 0 to 1 range is only a carrier for the clock: with no update callback, the visible
    // effect is the finish call once the time is reached. A time of zero finishes at the first
    // pass that advances it.
    auto config = std::make_shared<Tween::Config>(reference, std::move(id), 0.0f, 1.0f, time, useUnscaledTime);
    return Create(std::move(config), Easings::All::Linear, nullptr, std::move(finishCallback));
}

void TweenManager::StopTween(std::string_view id, Tween::StopAction stopAction) {
    ForEachMatching([&](const Tween& t) { return HasId(t, id); }, [&](Tween& t) { t.Stop(stopAction); });
}

void TweenManager::StopTween(const platform::Ref<platform::GameObject>& reference, Tween::StopAction stopAction) {
    ForEachMatching([&](const Tween& t) { return HasObject(t, reference); }, [&](Tween& t) { t.Stop(stopAction); });
}

void TweenManager::PauseTween(std::string_view id) {
    ForEachMatching([&](const Tween& t) { return HasId(t, id); }, [](Tween& t) { t.Pause(); });
}

void TweenManager::PauseTween(const platform::Ref<platform::GameObject>& reference) {
    ForEachMatching([&](const Tween& t) { return HasObject(t, reference); }, [](Tween& t) { t.Pause(); });
}

void TweenManager::ResumeTween(std::string_view id) {
    ForEachMatching([&](const Tween& t) { return HasId(t, id); }, [](Tween& t) { t.Resume(); });
}

void TweenManager::ResumeTween(const platform::Ref<platform::GameObject>& reference) {
    ForEachMatching([&](const Tween& t) { return HasObject(t, reference); }, [](Tween& t) { t.Resume(); });
}

void TweenManager::RunPass() {
    ManagerState& s = Manager();
    const int64_t frame = platform::Time::frameCount();
    if (s.lastFrame == frame) return;
    // Recorded before any callback runs, so a nested call within the same frame returns at once
    // instead of advancing tweens twice.
    s.lastFrame = frame;

    // Tweens stopped since the last pass go first, which leaves Tweens() showing a finished tween
    // until the following frame.
    std::vector<std::string> keys;
    for (auto& [key, tween] : s.tweens) keys.push_back(key);
    for (const std::string& key : keys)
        if (auto it = s.tweens.find(key); it != s.tweens.end() && it->second->CurrentState() == Tween::State::Stopped)
            s.tweens.erase(it);

    keys.clear();
    // The keys are listed again after the removal. A tween that a callback creates under a new key
    // is not in this list and first advances in the next frame.
    for (auto& [key, tween] : s.tweens) keys.push_back(key);
    const float scaled = platform::Time::deltaTime();
    const float unscaled = platform::Time::unscaledDeltaTime();
    for (const std::string& key : keys) {
        // Looked up afresh, since an earlier callback may have replaced the tween under this key;
        // the replacement is then the one advanced.
        auto it = s.tweens.find(key);
        if (it == s.tweens.end()) continue;
        // Without this copy, a callback that creates a tween under the same key could destroy the
        // one still executing Update.
        TweenPtr tween = it->second;  // kept alive while its callbacks run
        tween->Update(tween->CurrentConfig()->UseUnscaledTime() ? unscaled : scaled);
    }
}

const TweenManager::Registry& TweenManager::Tweens() { return Manager().tweens; }

platform::GameObject* TweenManager::Root() { return Manager().root.Get(); }

}  // namespace ZQV_Framework
