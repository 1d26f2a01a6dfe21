/*
 * Loads the game scene beside the splash scene and times the splash animations around its
 * activation. LoadGame picks one of two coroutines, and both begin with StartLoad, which holds
 * activation back. With a game splash image, the logo and color screen go before activation; the
 * image then fades, the scenes merge and the parent object is destroyed. Without one, the logo
 * shrinks once the load reaches 0.9, and the color screen fades after activation is allowed, with
 * no merge.
 */
#include "shell/startup/SplashSceneLoader.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "shell/startup/SplashMerge.h"

namespace Brackenfold {

using platform::Log;
using platform::NextFrame;
using platform::Routine;
using platform::Vector3;
using platform::WaitForFixedUpdate;

namespace {
constexpr const char* kTag = "[SplashSceneLoader] ";

// Lowers an image's alpha by `step` each fixed-rate step until it reaches 0.
Routine FadeImage(platform::Ref<platform::Image> image, float step) {
    // The image may be destroyed during a wait, so it is tested again after each one. From alpha
    // 1, a step of 0.15 takes seven passes, the last cut off at 0.
    while (image && image->color().a > 0) {
        co_await WaitForFixedUpdate{};
        if (!image) break;
        platform::Color c = image->color();
        c.a = std::max(0.0f, c.a - step);
        image->SetColor(c);
    }
}
}  // namespace

void SplashSceneLoader::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("colorScreen", colorScreen);
    reader.ReadRef("gameSplashImage", gameSplashImage);
    reader.ReadRef("progressBar", progressBar);
    reader.Read("sceneToLoad", sceneToLoad);
}

void SplashSceneLoader::Awake() { Instance = this; }

platform::Image* SplashSceneLoader::LogoRenderer() {
    if (!_logo) _logo = GetComponent<platform::Image>();
    return _logo.Get();
}

void SplashSceneLoader::LoadGame() {
    if (gameSplashImage) StartCoroutine(GameLoadRoutine());
    else StartCoroutine(EmpthyLoadRoutine());
}

bool SplashSceneLoader::StartLoad() {
    _load = platform::SceneManager::LoadSceneAsync(sceneToLoad, platform::LoadSceneMode::Additive);
    if (!_load) {
        Log::Error(std::string(kTag) + "The game scene (build index " + std::to_string(sceneToLoad) + ") could not be loaded.");
        return false;
    }
    // Until a coroutine allows activation, the loaded scene stays inactive and the splash can
    // finish its animation.
    _load->SetAllowSceneActivation(false);
    return true;
}

Routine SplashSceneLoader::ShrinkLogo(float step) {
    platform::Image* logo = LogoRenderer();
    if (!logo) {
        Log::Warning(std::string(kTag) + "There is no logo image on \"" + gameObject()->Name() + "\" to shrink.");
        co_return;
    }
    platform::Ref<platform::Transform> t = logo->transform();
    // Each pass shrinks the scale already reached, so the logo shrinks faster and faster. With
    // step 0.12 a scale of 1.08 becomes 0.95, then 0.72; the ninth pass brings the factor to 1.08,
    // which is clamped to 1 and gives exactly zero.
    for (float factor = 0; factor <= 1;) {
        co_await WaitForFixedUpdate{};
        if (!t) co_return;
        factor += step;
        t->SetLocalScale(Vector3::Lerp(t->localScale(), Vector3::zero(), std::clamp(factor, 0.0f, 1.0f)));
    }
}

Routine SplashSceneLoader::GameLoadRoutine() {
    // Without a load there is nothing to activate or merge into; the boot scene stays as it is.
    if (!StartLoad()) co_return;
    while (!_logoFinished) co_await WaitForFixedUpdate{};

    if (gameSplashImage) gameSplashImage->gameObject()->SetActive(true);
    if (platform::Image* logo = LogoRenderer()) logo->transform()->SetLocalScale(Vector3::one() * 1.08f);
    co_await ShrinkLogo(0.12f);
    co_await FadeImage(colorScreen, 0.15f);

    const float titleMark = platform::Time::timeSinceLevelLoad();
    // Written only when the key is missing, so a stored value is kept.
    if (!platform::Preferences::HasKey(std::string(ageDesignationPref))) platform::Preferences::SetInt(std::string(ageDesignationPref), 1800);
    canContinue = true;

    // This has to come before the loop, which waits for a load that cannot complete while
    // activation is held back.
    _load->SetAllowSceneActivation(true);
    while (!_load->isDone()) {
        if (progressBar) progressBar->SetFillAmount(_load->progress());
        co_await NextFrame{};
    }
    if (progressBar) progressBar->SetFillAmount(1);
    if (titleMark - platform::Time::timeSinceLevelLoad() < 1) co_await platform::WaitForSeconds{0.5f};
    co_await NextFrame{};

    while (gameSplashImage && gameSplashImage->alpha() > 0) {
        co_await WaitForFixedUpdate{};
        // Scaled by frame time, the alpha falls by 3 a second, so a full image is gone in about a
        // third of a second.
        if (gameSplashImage) gameSplashImage->SetAlpha(gameSplashImage->alpha() - 3 * platform::Time::deltaTime());
    }
    co_await platform::WaitForSecondsRealtime{0.15f};

    Brackenfold::MergeSplashIntoGameScene(kTag);
    // Comes last because this object sits under the parent and is destroyed with it.
    if (platform::Transform* parent = transform()->parent()) platform::Object::Destroy(parent->gameObject());
}

Routine SplashSceneLoader::EmpthyLoadRoutine() {
    if (!StartLoad()) co_return;
    // The coroutine keeps its own share of the operation, so it stays valid even if _load is
    // replaced.
    const std::shared_ptr<platform::AsyncOperation> load = _load;
    while (load->progress() < 0.9f) {
        Log::Info(std::string(kTag) + "Loading the game scene: " + platform::ToString(load->progress()));
        co_await NextFrame{};
    }
    co_await ShrinkLogo(0.1f);
    load->SetAllowSceneActivation(true);
    co_await FadeImage(colorScreen, 0.06f);
    co_await WaitForFixedUpdate{};
}

NH_REGISTER_COMPONENT_AS(SplashSceneLoader, "SplashSceneLoader");
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("SplashSceneLoader", "LoadGame", &SplashSceneLoader::LoadGame);
    platform::ComponentRegistry::RegisterMethod("SplashSceneLoader", "CanLoadNextScene", &SplashSceneLoader::CanLoadNextScene);
});

}  // namespace Brackenfold
