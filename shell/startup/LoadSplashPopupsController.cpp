/*
 * Carries the consent steps over into the game scene and then clears the splash objects away. Init
 * subscribes to three events: the scene load starts WaitToShowPopups, while the other two only set
 * startLoading. The coroutine reads that flag once the controller's popups are done, so a signal
 * that arrives early still counts.
 */
#include "shell/startup/LoadSplashPopupsController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"
#include "shell/startup/BasicSetupData.h"
#include "shell/startup/CrossPromotion.h"
#include "shell/startup/SplashScreenController.h"

namespace Brackenfold::VuvodFramework {

using platform::Preferences;

void LoadSplashPopupsController::Init(SplashScreenController* splashScreenController) {
    _splashScreenController = splashScreenController;
    // The callbacks hold a Ref and not a bare this, so one that fires after the object is
    // destroyed does nothing.
    platform::Ref<LoadSplashPopupsController> self(this);
    auto signal = [self] {
        if (self) self->OnStartLoading();
    };
    _onClose = CrossPromotion::OnClose.Subscribe(signal);
    _onStart = SplashScreenController::OnStartLoading.Subscribe(signal);
    // The steps run once the game scene is there.
    const int gameScene = splashScreenController ? splashScreenController->sceneToLoad : 1;
    // Other scenes are ignored by build index, and _started keeps a repeated load of the game
    // scene from running the steps twice.
    _onSceneLoaded = platform::SceneManager::sceneLoaded.Subscribe([self, gameScene](platform::Scene scene, platform::LoadSceneMode) {
        if (!self || self->_started || scene.buildIndex() != gameScene) return;
        self->_started = true;
        self->StartCoroutine(self->WaitToShowPopups());
    });
}

void LoadSplashPopupsController::OnStartLoading() { startLoading = true; }

platform::Routine LoadSplashPopupsController::WaitToShowPopups() {
    auto* data = platform::Resources::Load<BasicSetupData>(BasicSetupData::ResourcePath);
    if (!data)
        platform::Log::Warning("SplashImageData not found in Resources/BasicPackage. Please create one using the Brackenfold/BasicPackage/Create Basic Setup Data menu");
    // Ending here skips the removal below, so both objects stay.
    if (!data || !data->showPopupsInNextScene) co_return;
    if (_splashScreenController) co_await _splashScreenController->LoadPopups();

    // The defaults differ on purpose of the test: a missing MySessions reads as 1 here, and 1 % 3
    // is not 0, so no promotion is expected; below it reads as 0 and marks the first session.
    // Counts of 3, 6 or 9 allow a promotion once the tutorial is finished.
    const bool willShowCrossPromo = Preferences::GetInt("TutorialFinished", 0) == 1 && Preferences::GetInt("MySessions", 1) % 3 == 0;
    const bool firstSession = Preferences::GetInt("MySessions", 0) == 0;
    platform::Log::Info(std::string("willShowCrossPromo : ") + (willShowCrossPromo ? "True" : "False") +
                        ", MySessions: " + std::to_string(Preferences::GetInt("MySessions", 1)));
    while ((willShowCrossPromo || firstSession) && !startLoading) co_await platform::NextFrame{};

    if (_splashScreenController) platform::Object::Destroy(_splashScreenController->gameObject());
    platform::Object::Destroy(gameObject());
}

// The events are static and outlive this object, so its handlers must be taken off them.
void LoadSplashPopupsController::OnDestroy() {
    CrossPromotion::OnClose.Unsubscribe(_onClose);
    SplashScreenController::OnStartLoading.Unsubscribe(_onStart);
    platform::SceneManager::sceneLoaded.Unsubscribe(_onSceneLoaded);
}

NH_REGISTER_COMPONENT_AS(LoadSplashPopupsController, "LoadSplashPopupsController");

}  // namespace Brackenfold::VuvodFramework
