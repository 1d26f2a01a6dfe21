#pragma once
#include "core/patterns/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/Event.h"

namespace Brackenfold::VuvodFramework {

class SplashScreenController;

// Runs the start-up's consent steps in the game scene, for boot settings with showPopupsInNextScene: the
// splash controller creates it on an object "LoadPopups"; once the game scene has loaded it runs the steps,
// waits for the start-loading signal when a cross-promotion may show (or in the first session), then
// removes the splash controller and itself.
class LoadSplashPopupsController : public ::VuvodFramework::VuvodFirebase::Utils::Singleton<LoadSplashPopupsController> {
public:
    bool startLoading = false;

    // Remembers the controller and listens for the start-loading signal and the cross-promotion's close;
    // the steps start when the controller's game scene has loaded.
    void Init(SplashScreenController* splashScreenController);
    void OnStartLoading();
    platform::Routine WaitToShowPopups();

    void OnDestroy() override;

private:
    platform::Ref<SplashScreenController> _splashScreenController;
    platform::EventHandle _onClose, _onStart, _onSceneLoaded;
    bool _started = false;
};

}  // namespace Brackenfold::VuvodFramework
