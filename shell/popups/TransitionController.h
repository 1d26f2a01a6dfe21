#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Color.h"
#include "platform/system/Event.h"

namespace platform {
class Material;
class Texture2D;
}  // namespace platform

namespace Brackenfold::CentrilizedManager {

// The full-screen wipe (Vuvod::Transitions()): animates one threshold of the transition material between
// 0 (screen shown) and 1 (screen covered). The look comes from the material's shader and textures; the
// controller passes its settings on, blocks UI input while a fade runs and reports the end of each fade.
// A new fade replaces the running one at once; the replaced fade raises nothing and runs no callback.
class TransitionController : public platform::Behaviour {
public:
    static constexpr const char* DefaultMaterialPath = "FadeMaterial/TransitionShaderWithTexture";

    platform::Material* FadeMaterial() const { return fadeMaterial.Get(); }
    // Also writes the current threshold into the new material.
    void SetFadeMaterial(platform::Material* value);
    platform::Texture2D* TransitionTexture() const { return transitionTexture.Get(); }
    void SetTransitionTexture(platform::Texture2D* value);
    platform::Texture2D* PatternTexture() const { return patternTexture.Get(); }
    void SetPatternTexture(platform::Texture2D* value);
    float FadeBorder() const { return fadeBorder; }
    void SetFadeBorder(float value);
    bool Negative() const { return negative; }
    void SetNegative(bool value);
    platform::Color TransitionColor() const { return transitionColor; }
    void SetTransitionColor(platform::Color value);
    bool UseColor() const { return useColor; }
    void SetUseColor(bool value);

    // The current threshold, 0..1.
    float FadeValue() const { return fadeValue; }
    bool IsFading() const { return fadeRoutine.Running(); }

    // Covers the screen in `speed` seconds, then runs the callback (may be empty).
    void FadeIn(float speed, std::function<void()> FadeInFinished = {});
    // Uncovers the screen in `speed` seconds, then runs the callback (may be empty).
    void FadeOut(float speed, std::function<void()> FadeOutFinished = {});
    // Covers the screen at once.
    void ForceTransition();

    platform::Event<> EndFadeIn;
    platform::Event<> EndFadeOut;

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnDisable() override;

private:
    void StartFade(bool fadeIn, float duration, std::function<void()> callback);
    platform::Routine Fade(bool fadeIn, float duration, std::function<void()> callback);
    void SetThreshold(float value);
    void ReleaseInput();

    platform::Coroutine fadeRoutine;
    float fadeValue = 0;
    platform::Ref<platform::GameObject> eventSystemObj;
    platform::Ref<platform::Material> fadeMaterial;
    platform::Ref<platform::Texture2D> textureToStartWith;
    bool pingPong = false;
    platform::Ref<platform::Texture2D> transitionTexture;
    platform::Ref<platform::Texture2D> patternTexture;
    float fadeBorder = 0;
    bool negative = false;
    platform::Color transitionColor = platform::Color::black();
    bool useColor = false;
    // A fade has turned the UI event dispatcher off and not yet back on.
    bool _inputBlocked = false;
};

}  // namespace Brackenfold::CentrilizedManager
