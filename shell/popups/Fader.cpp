/*
 * Hides a newly loaded scene behind a cover until pending template loads are done.
 * InitializeSingleton subscribes to scene loads, OnSceneLoaded starts NewSceneFade, and that runs
 * FadeOutRoutine, the waits and FadeInRoutine in turn. The routines share the cover's canvas group
 * and IsFading, which stays true from the start of a fade-out until a fade-in finishes.
 */
#include "shell/popups/Fader.h"

#include "core/patterns/AddressablesPool.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

using platform::Log;

void Fader::InitializeSingleton() {
    SetAsPersistentSingleton();
    if (_splash) _splash->gameObject()->SetActive(false);
    SetCoverActive(false);
    _sceneLoaded = platform::SceneManager::sceneLoaded.Subscribe([this](platform::Scene scene, platform::LoadSceneMode) { OnSceneLoaded(scene); });
}

// The handler captures this, so the subscription must not outlive the object.
void Fader::OnDestroy() { _sceneLoaded.Reset(); }

void Fader::OnSceneLoaded(platform::Scene scene) {
    // The name is lowercased first, so "SplashScreen" matches too and gets no fade.
    if (platform::ToLowerInvariant(scene.name()).find("splash") != std::string::npos) return;
    SetCoverActive(true);
    StartCoroutine(NewSceneFade());
}

platform::Routine Fader::NewSceneFade() {
    co_await FadeOutRoutine();
    co_await platform::WaitForSeconds{0.3f};
    // Checked only after the 0.3-second pause, so template loads that begin during the pause are
    // waited for as well.
    co_await platform::WaitWhile{[] { return Fennmoor::AddressableTools::AddressablesPool::TemplateLoadingCount() > 0; }};
    co_await FadeInRoutine();
}

void Fader::FadeOut() { StartCoroutine(FadeOutRoutine()); }

void Fader::FadeIn() { StartCoroutine(FadeInRoutine()); }

platform::Routine Fader::FadeOutRoutine() {
    Log::Error("Fading out");
    IsFading = true;
    if (_splash) _splash->gameObject()->SetActive(true);
    // Fading out means the cover's alpha goes from 0 to 1, so the scene disappears behind it.
    FadeCover(0, 1, _fadeOutDuration);
    co_await platform::WaitForSeconds{_fadeOutDuration};
    if (_splash) _splash->gameObject()->SetActive(false);
}

platform::Routine Fader::FadeInRoutine() {
    Log::Error("Fading in");
    FadeCover(1, 0, _fadeInDuration);
    co_await platform::WaitForSeconds{_fadeInDuration};
    SetCoverActive(false);
    Log::Error("Fade finished");
    IsFading = false;
}

// Shows the cover at one alpha and tweens it to the other, replacing any tween it had.
void Fader::FadeCover(float from, float to, float duration) {
    SetCoverActive(true);
    // Without a canvas group nothing is drawn, yet the routines still wait out their durations and
    // update IsFading.
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(from);
    platform::Tweens::Kill(_canvasGroup.Get());
    platform::Tweens::Fade(_canvasGroup.Get(), to, duration);
}

void Fader::SetCoverActive(bool active) {
    if (_canvasGroup) _canvasGroup->gameObject()->SetActive(active);
}

void Fader::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.ReadRef("_splash", _splash);
    reader.ReadRef("_canvasGroup", _canvasGroup);
    reader.Read("_fadeOutDuration", _fadeOutDuration);
    reader.Read("_fadeInDuration", _fadeInDuration);
}

NH_REGISTER_COMPONENT(Fader);
