#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class NotificationManager;
class RateMeManager;
class ShareManager;
namespace VuvodFramework::Cheats {
class CheatsManager;
}
namespace Brackenfold::CentrilizedManager {
class ToolAudioManager;
class ToolAdsManager;
class PopupNavigationController;
class FirebaseManager;
class TransitionController;
}  // namespace Brackenfold::CentrilizedManager
namespace Brackenfold::Particles {
class ParticleController;
}
namespace Brackenfold::TimeManager {
class NTimeManager;
}
namespace Brackenfold::Cameras::Drag {
class CameraDrag;
}

// The scene's locator of shared tools: popups, audio, ads, cheats, the remote services, transitions,
// currency particles, notifications, rate-me, sharing, the game clock and the drag camera. Every
// subsystem reaches them through its static properties. When it starts it logs the build's version text
// and initializes the popup stack, the audio tool, the cheats manager and the ads tool, in that order.
// It also writes the save at once when the application is paused, loses focus or quits.
class Vuvod : public platform::Behaviour {
public:
    // The locator of the loaded scenes (searched again once the cached one is gone); null when none.
    static Vuvod* Instance();

    static NotificationManager* Notifications();
    static RateMeManager* RateMe();
    static ShareManager* Share();
    static VuvodFramework::Cheats::CheatsManager* CheatsManager();
    static Brackenfold::CentrilizedManager::ToolAudioManager* AudioManager();
    static Brackenfold::CentrilizedManager::ToolAdsManager* Ads();
    // The locator's popup stack; when it is unset or gone, the first one of the loaded scenes, kept.
    static Brackenfold::CentrilizedManager::PopupNavigationController* PopUp();
    static Brackenfold::CentrilizedManager::FirebaseManager* Firebase();
    static Brackenfold::CentrilizedManager::TransitionController* Transitions();
    static Brackenfold::Particles::ParticleController* ParticleController();
    static Brackenfold::TimeManager::NTimeManager* TimeManager();
    // Set by the drag camera when it is created; readers get whatever was set last.
    static Brackenfold::Cameras::Drag::CameraDrag* CameraDrag();
    static void SetCameraDrag(Brackenfold::Cameras::Drag::CameraDrag* value);

    // Initializes the popup stack (a warning when it is unset), the audio tool when set, the cheats
    // manager and the ads tool, in that order. Start calls it; so may the online services.
    void InitManagers();

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    static void FlushSave();

    static inline platform::Ref<Vuvod> _instance;
    platform::Ref<NotificationManager> notificationManager;
    platform::Ref<RateMeManager> rateMeManager;
    platform::Ref<ShareManager> share;
    platform::Ref<VuvodFramework::Cheats::CheatsManager> cheatsManager;
    platform::Ref<Brackenfold::CentrilizedManager::ToolAudioManager> audioManager;
    platform::Ref<Brackenfold::CentrilizedManager::ToolAdsManager> adsManager;
    platform::Ref<Brackenfold::CentrilizedManager::PopupNavigationController> popUpManager;
    platform::Ref<Brackenfold::CentrilizedManager::FirebaseManager> firebaseManager;
    platform::Ref<Brackenfold::CentrilizedManager::TransitionController> transitionManager;
    platform::Ref<Brackenfold::Particles::ParticleController> particleController;
    platform::Ref<Brackenfold::TimeManager::NTimeManager> timeManager;
    platform::Ref<Brackenfold::Cameras::Drag::CameraDrag> cameraDrag;
};
