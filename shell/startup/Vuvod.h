#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "shell/startup/VuvodToolManager.h"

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
//
// The tools of the higher layers (notifications, rate-me, sharing, the remote services, the cheats and the
// drag camera) are held by lower bases; their accessors are templates whose default type is the tool's own
// class, so the cast happens in the caller, which includes that class.
class Vuvod : public platform::Behaviour {
public:
    // The locator of the loaded scenes (searched again once the cached one is gone); null when none.
    static Vuvod* Instance();

    template <typename T = NotificationManager>
    static T* Notifications() { return ToolOn<T>(&Vuvod::notificationManager); }
    template <typename T = RateMeManager>
    static T* RateMe() { return ToolOn<T>(&Vuvod::rateMeManager); }
    template <typename T = ShareManager>
    static T* Share() { return ToolOn<T>(&Vuvod::share); }
    template <typename T = VuvodFramework::Cheats::CheatsManager>
    static T* CheatsManager() { return Instance() ? dynamic_cast<T*>(Instance()->cheatsManager.Get()) : nullptr; }
    static Brackenfold::CentrilizedManager::ToolAudioManager* AudioManager();
    static Brackenfold::CentrilizedManager::ToolAdsManager* Ads();
    // The locator's popup stack; when it is unset or gone, the first one of the loaded scenes, kept.
    static Brackenfold::CentrilizedManager::PopupNavigationController* PopUp();
    template <typename T = Brackenfold::CentrilizedManager::FirebaseManager>
    static T* Firebase() { return ToolOn<T>(&Vuvod::firebaseManager); }
    static Brackenfold::CentrilizedManager::TransitionController* Transitions();
    static Brackenfold::Particles::ParticleController* ParticleController();
    static Brackenfold::TimeManager::NTimeManager* TimeManager();
    // Set by the drag camera when it is created; readers get whatever was set last.
    template <typename T = Brackenfold::Cameras::Drag::CameraDrag>
    static T* CameraDrag() { return Instance() ? dynamic_cast<T*>(Instance()->cameraDrag.Get()) : nullptr; }
    static void SetCameraDrag(platform::Behaviour* value);

    // Initializes the popup stack (a warning when it is unset), the audio tool when set, the cheats
    // manager and the ads tool, in that order. Start calls it; so may the online services.
    void InitManagers();

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    // The first T on the object a field names; null without a locator or such a component.
    template <typename T>
    static T* ToolOn(platform::Ref<platform::GameObject> Vuvod::*field) {
        Vuvod* locator = Instance();
        platform::GameObject* holder = locator ? (locator->*field).Get() : nullptr;
        return holder ? holder->GetComponent<T>() : nullptr;
    }
    static void FlushSave();

    static inline platform::Ref<Vuvod> _instance;
    platform::Ref<platform::GameObject> notificationManager;
    platform::Ref<platform::GameObject> rateMeManager;
    platform::Ref<platform::GameObject> share;
    platform::Ref<Brackenfold::CentrilizedManager::VuvodToolManager> cheatsManager;
    platform::Ref<Brackenfold::CentrilizedManager::ToolAudioManager> audioManager;
    platform::Ref<Brackenfold::CentrilizedManager::ToolAdsManager> adsManager;
    platform::Ref<Brackenfold::CentrilizedManager::PopupNavigationController> popUpManager;
    platform::Ref<platform::GameObject> firebaseManager;
    platform::Ref<Brackenfold::CentrilizedManager::TransitionController> transitionManager;
    platform::Ref<Brackenfold::Particles::ParticleController> particleController;
    platform::Ref<Brackenfold::TimeManager::NTimeManager> timeManager;
    platform::Ref<platform::Behaviour> cameraDrag;
};
