#pragma once
#include <memory>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace Brackenfold {

// The older boot-scene loader, without consent steps: once the logo has finished it shrinks the logo,
// fades the colour screen, lets the game scene (loaded in the background) activate, fades the game's
// splash image and merges the boot scene into the game scene. The boot scene's content starts it
// (LoadGame) and its logo animation reports the logo's end (CanLoadNextScene).
class SplashSceneLoader : public platform::Behaviour {
public:
    // The stored age default this loader writes when none is stored.
    static constexpr std::string_view ageDesignationPref = "USER_AGE";
    // The last created loader.
    static inline platform::Ref<SplashSceneLoader> Instance;

    platform::Ref<platform::Image> colorScreen;
    platform::Ref<platform::CanvasGroup> gameSplashImage;
    platform::Ref<platform::Image> progressBar;
    int sceneToLoad = 1;
    bool canContinue = false;

    // Starts GameLoadRoutine when there is a splash image, else EmpthyLoadRoutine.
    virtual void LoadGame();
    // The logo has finished.
    void CanLoadNextScene() { _logoFinished = true; }
    bool logoFinished() const { return _logoFinished; }
    // The image on the loader's own object (looked up on first use).
    platform::Image* LogoRenderer();
    std::shared_ptr<platform::AsyncOperation> loadOperation() const { return _load; }

    virtual platform::Routine GameLoadRoutine();
    platform::Routine EmpthyLoadRoutine();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void Start() override {}

private:
    bool StartLoad();
    platform::Routine ShrinkLogo(float step);
    bool _logoFinished = false;
    platform::Ref<platform::Image> _logo;
    std::shared_ptr<platform::AsyncOperation> _load;
};

}  // namespace Brackenfold
