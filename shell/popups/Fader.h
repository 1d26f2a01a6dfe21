#pragma once
#include "core/patterns/SceneSingleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/system/Event.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

// The scene fader: a persistent singleton that covers the screen with a canvas group whenever a scene
// whose name does not contain "splash" has loaded, and clears it once the addressable pool has made every
// object the new scene asked for.
class Fader : public Fennmoor::Framework::Utilities::Patterns::SceneSingleton<Fader> {
public:
    // From the start of a darkening to the end of the following clearing (the onboarding waits for it).
    static inline bool IsFading = false;

    // Starts the darkening alone.
    void FadeOut();
    // Starts the clearing alone.
    void FadeIn();

    void Deserialize(platform::SceneReader& reader) override;
    void OnDestroy() override;

protected:
    void InitializeSingleton() override;

private:
    void OnSceneLoaded(platform::Scene scene);
    platform::Routine NewSceneFade();
    platform::Routine FadeOutRoutine();
    platform::Routine FadeInRoutine();
    void FadeCover(float from, float to, float duration);
    void SetCoverActive(bool active);

    platform::Ref<platform::Image> _splash;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _fadeOutDuration = 1;
    float _fadeInDuration = 1;
    platform::ScopedSubscription _sceneLoaded;
};
