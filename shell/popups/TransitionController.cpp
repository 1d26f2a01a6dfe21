/*
 * Drives a full-screen wipe by moving a material's threshold between 0 and 1. FadeIn and FadeOut
 * both go through StartFade, which replaces the running fade with a new Fade coroutine. That
 * coroutine switches UI input off, steps the threshold each frame, raises the end event, runs the
 * callback and gives input back a frame later. fadeValue mirrors the threshold and decides when
 * the loop ends. The setters store their value even without a material.
 */
#include "shell/popups/TransitionController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Material.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/Texture2D.h"
#include "platform/ui/EventSystem.h"

namespace Brackenfold::CentrilizedManager {

using platform::Material;
using platform::Texture2D;

void TransitionController::SetFadeMaterial(Material* value) {
    fadeMaterial = value;
    // Only the current threshold is carried over here; other settings reach a new material when
    // their setters are called again.
    if (value) value->SetFloat("_Threshold", fadeValue);
}

void TransitionController::SetTransitionTexture(Texture2D* value) {
    transitionTexture = value;
    if (fadeMaterial && fadeMaterial->HasProperty("_TranTex")) fadeMaterial->SetTexture("_TranTex", value);
}

void TransitionController::SetPatternTexture(Texture2D* value) {
    patternTexture = value;
    if (fadeMaterial) fadeMaterial->SetTexture("_PatternTex", value);
}

void TransitionController::SetFadeBorder(float value) {
    fadeBorder = value;
    if (fadeMaterial) fadeMaterial->SetFloat("_FadeBorder", value);
}

void TransitionController::SetNegative(bool value) {
    negative = value;
    if (fadeMaterial) fadeMaterial->SetFloat("_Negative", value ? 1.0f : 0.0f);
}

void TransitionController::SetTransitionColor(platform::Color value) {
    transitionColor = value;
    if (fadeMaterial && fadeMaterial->HasProperty("_Color")) fadeMaterial->SetColor("_Color", value);
}

void TransitionController::SetUseColor(bool value) {
    useColor = value;
    if (fadeMaterial && fadeMaterial->HasProperty("_UseColor")) fadeMaterial->SetFloat("_UseColor", value ? 1.0f : 0.0f);
}

void TransitionController::Awake() {
    // A material set in the scene wins over the default. If neither exists, fades still run and
    // report their end, but draw nothing.
    if (!fadeMaterial) fadeMaterial = platform::Resources::Load<Material>(DefaultMaterialPath);
    if (!fadeMaterial) return;
    fadeMaterial->SetFloat("_Threshold", 0);
    fadeMaterial->SetFloat("_Cutoff", fadeValue);
    fadeMaterial->SetTexture("_TranTex", textureToStartWith.Get());
    // The wipe's textures keep their proportions on any screen shape.
    const int height = platform::Screen::height();
    if (height <= 0) return;
    const float aspect = static_cast<float>(platform::Screen::width()) / static_cast<float>(height);
    for (const char* texture : {"_TranTex", "_PatternTex"}) {
        const float vertical = fadeMaterial->GetTextureScale(texture).y;
        // The horizontal scale is derived from the vertical one, so repeating this does not add
        // up. On a 1920 by 1080 screen a vertical scale of 1 gives about 1.78.
        fadeMaterial->SetTextureScale(texture, {aspect * vertical, vertical});
    }
}

// Despite its name, speed is the time the fade takes: a larger value makes a slower fade.
void TransitionController::FadeIn(float speed, std::function<void()> FadeInFinished) { StartFade(true, speed, std::move(FadeInFinished)); }

void TransitionController::FadeOut(float speed, std::function<void()> FadeOutFinished) { StartFade(false, speed, std::move(FadeOutFinished)); }

void TransitionController::ForceTransition() {
    // Covers the screen without an event or callback. A fade-in under way sees the 1 and ends on
    // its next step; a fade-out under way overwrites it with its own progress.
    fadeValue = 1;
    if (fadeMaterial) fadeMaterial->SetFloat("_Threshold", 1);
}

void TransitionController::StartFade(bool fadeIn, float duration, std::function<void()> callback) {
    // Two fades must not write the threshold together. The stopped fade does not reach its
    // callback or end event, and input it switched off stays off until the new fade releases it.
    if (fadeRoutine.Valid()) StopCoroutine(fadeRoutine);
    fadeRoutine = StartCoroutine(Fade(fadeIn, duration, std::move(callback)));
}

void TransitionController::SetThreshold(float value) {
    fadeValue = value;
    if (fadeMaterial) fadeMaterial->SetFloat("_Threshold", value);
}

platform::Routine TransitionController::Fade(bool fadeIn, float duration, std::function<void()> callback) {
    co_await platform::WaitForEndOfFrame{};
    if (!eventSystemObj) {
        // The object is kept in the field because ReleaseInput and OnDisable need it to switch
        // input back on, and later fades reuse it.
        if (platform::EventSystem* current = platform::EventSystem::current()) eventSystemObj = current->gameObject();
    }
    if (eventSystemObj) {
        eventSystemObj->SetActive(false);
        _inputBlocked = true;
    }
    // Without pingPong the direction decides this flag and overwrites what SetNegative wrote; with
    // pingPong the material keeps its value.
    if (!pingPong && fadeMaterial) fadeMaterial->SetInt("_Negative", fadeIn ? 1 : 0);

    // A fade always starts from its own end, whatever the threshold was.
    float progress = fadeIn ? 0.0f : 1.0f;
    // If the threshold is already at the target, the loop is skipped and the end is reported at
    // once.
    while ((fadeIn && fadeValue < 1) || (!fadeIn && fadeValue > 0)) {
        // A duration of zero or less finishes in one step rather than dividing by zero.
        const float step = duration > 0 ? platform::Time::deltaTime() / duration : 1.0f;
        // With a duration of 0.5 and frames of 0.125 each step is 0.25, so a fade-in goes 0.25,
        // 0.5, 0.75, 1 and ends after four steps.
        progress += fadeIn ? step : -step;
        // The clamp lands the last step exactly on 0 or 1, even after a long frame.
        SetThreshold(std::clamp(progress, 0.0f, 1.0f));
        co_await platform::NextFrame{};
    }

    if (fadeValue > 0 || fadeIn) EndFadeIn.Raise();
    else EndFadeOut.Raise();
    // Input is still off while the callback runs; it comes back after the next frame.
    if (callback) callback();

    co_await platform::NextFrame{};
    ReleaseInput();
}

// Turns UI input back on; a scene that brought its own event dispatcher keeps only the one in use.
void TransitionController::ReleaseInput() {
    _inputBlocked = false;
    if (!eventSystemObj) return;
    eventSystemObj->SetActive(true);
    auto dispatchers = platform::Engine::Get().FindObjectsOfType<platform::EventSystem>();
    // A single dispatcher is left alone; with two or more, those on other objects are destroyed.
    if (dispatchers.size() < 2) return;
    for (platform::EventSystem* dispatcher : dispatchers)
        if (dispatcher->gameObject() != eventSystemObj.Get()) platform::Object::Destroy(dispatcher->gameObject());
}

// A fade cut short by its object going away must not leave the UI without input.
void TransitionController::OnDisable() {
    // The flag is false once ReleaseInput has run, or if no fade switched input off, so an event
    // system disabled by other code is not switched on here.
    if (!_inputBlocked) return;
    _inputBlocked = false;
    if (eventSystemObj) eventSystemObj->SetActive(true);
}

void TransitionController::Deserialize(platform::SceneReader& reader) {
    // Loading only fills the fields; the material is written by Awake, the setters and the fades.
    reader.ReadAsset("fadeMaterial", fadeMaterial);
    reader.ReadAsset("textureToStartWith", textureToStartWith);
    reader.Read("pingPong", pingPong);
    reader.ReadAsset("transitionTexture", transitionTexture);
    reader.ReadAsset("patternTexture", patternTexture);
    reader.Read("fadeBorder", fadeBorder);
    reader.Read("negative", negative);
    platform::ReadColor(reader, "transitionColor", transitionColor);
    reader.Read("useColor", useColor);
    reader.ReadRef("eventSystemObj", eventSystemObj);
}

NH_REGISTER_COMPONENT(TransitionController);

}  // namespace Brackenfold::CentrilizedManager
