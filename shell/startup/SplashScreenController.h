#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace platform {
class AudioSource;
class CanvasGroup;
class EventSystem;
class Image;
}  // namespace platform
class AnimationEnd;

namespace Brackenfold::VuvodFramework {

class BasicSetupData;
class CrossPromoDates;

// The boot scene's start-up: shows the publisher's logo animation, loads the game scene in the background
// with its activation held, walks the player through the consent steps (GDPR notice, age gate, tracking
// consent, advertising consent form, full-screen cross-promotion) while a progress bar fills, then lets the
// game scene activate, merges the boot scene into it, fades the splash out and advances "MySessions".
// With the boot settings' showPopupsInNextScene the game scene activates at once and the steps run there.
class SplashScreenController : public platform::Behaviour {
public:
    // The date form of "FirstSessionDate" ('T' and 'Z' are literal).
    static constexpr std::string_view FirstSessionDateTime = "yyyy-MM-ddTHH:mm:ssZ";
    // Raised when the game scene may take over (listeners must tolerate repeated raises).
    static inline platform::Event<> OnStartLoading;

    platform::Ref<platform::GameObject> canvasAnimation;
    platform::Ref<platform::AudioSource> animationAudioSource;
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Image> gameSplashBackground;
    platform::Ref<platform::CanvasGroup> gameSplashImage;
    platform::Ref<platform::GameObject> splashAnimation;
    platform::Ref<platform::GameObject> BFLogo;
    platform::Ref<platform::Transform> fullscreenpopup;
    platform::Ref<AnimationEnd> animationEnd;
    platform::Ref<platform::EventSystem> eventSystem;
    int sceneToLoad = 1;
    std::shared_ptr<platform::AsyncOperation> asynOperation;
    platform::Ref<BasicSetupData> data;
    platform::Ref<CrossPromoDates> fullscreenpopupDates;
    float startingTime = 0;

    // Loads the game scene additively in the background (activation held unless the steps run in the game
    // scene) and waits until the load is done.
    virtual platform::Routine LoadScene();
    // The consent steps, one after another; then the logo's canvas goes.
    platform::Routine LoadPopups();
    platform::Routine GDPR();
    platform::Routine AgeGate();
    platform::Routine ATT();
    platform::Routine UMP();
    platform::Routine CrossPromo();
    // Creates the game's splash image under its background; without one, lets the load activate when the
    // steps run in the game scene.
    void ShowSplashImage();

    // Comma-separated whole numbers ("^(\d+)(,\d+)*$").
    static bool IsValidNUmberList(std::string_view text);
    // A text of FirstSessionDateTime, in universal time, as local time; the minimum date when it does not match.
    static platform::DateTime TryParseDate(std::string_view text);
    // The hours part of the device's UTC offset (+05:30 is 5, -03:30 is -3).
    static int UtcOffsetHours();

    // The bar follows the slower of the load and a 10-second clock, within [low, high].
    void ClampProgress(float low, float high);
    bool ShowPopupsInNextScene() const;

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    platform::Routine GameLoadRoutine();
    void SetAudioMixer();
    void ShowLogo();
    static void AdvanceSessions();
    int _offsetHours = 0;
};

}  // namespace Brackenfold::VuvodFramework
