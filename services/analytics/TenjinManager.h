#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// Starts the attribution services: tells the first one the app runs and whether the player may be tracked
// (opted out for a minor, the privacy gate's answer), and stops or resumes the second one's tracking. Its
// key comes from the boot settings. Once its connect sequence has run, every resume connects again.
class TenjinManager : public platform::Behaviour {
public:
    static constexpr const char* Tag = "[TenjinManager] ";
    // The advertising mediation service whose impression revenue the attribution service hears.
    static constexpr const char* AdRevenueSource = "LevelPlay";

    // The connect sequence has finished.
    static inline bool started = false;
    // The attribution service's key on this platform (the boot settings' Android key).
    static inline std::string tenjinSDKKey;

    // Both arguments are ignored; nothing in the game starts it yet.
    platform::Routine FirstConnect(bool firstTime, bool aTTPrePrompt);

    void Start() override;
    void OnApplicationPause(bool paused) override;

    static void ResetStatics() {
        started = false;
        tenjinSDKKey.clear();
    }
};
