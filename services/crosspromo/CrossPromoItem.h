#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Event.h"
#include "services/crosspromo/LegacyCrossPromo.h"
#include "services/crosspromo/CrossPromoManager.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace BrackenfoldCrossPromo {

// The on-screen view of one cross-promotion placement: the promoted app's stored picture, optional show
// ("Top", "Pop") and exit ("Exit") animations, a tap that opens the app's store page and a close control.
// Hidden is inactive; shown is active; exiting is active while the exit animation plays. Each show
// reports the impression to the app's tracking address.
class CrossPromoItem : public platform::Behaviour {
public:
    // Raised when a shown item is hidden without an exit animation, just before it is deactivated: the
    // start-up's cross-promotion close event.
    static inline platform::Event<>& OnCloseCrossPromo = Brackenfold::VuvodFramework::CrossPromotion::OnClose;

    platform::Ref<platform::Image> promoImage;
    platform::Ref<platform::Animator> animatorController;

    // Loads the stored picture of that app and media into the image; throws when the file cannot be read.
    void SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media);
    // Shows the item when its picture decoded, under `newParent` when given (else last among its siblings).
    void ShowItem(CrossPromoManager::AdDirection direction, platform::Transform* newParent);
    // Hides with the direction of the current show (the template's close control).
    void HideItem();
    void HideItem(CrossPromoManager::AdDirection direction);
    // Opens the app's store link (the template's tap control).
    void GoToGame();
    void ReportImpression();
    static platform::Routine TrackImpression(std::string appName, std::string url);
    platform::Routine RunningExitAnimation();
    void FinishedHidingAnimation();
    bool AnimatorIsPlaying() const;

    bool IsShowing() const { return _isShowing; }
    bool IsLoaded() const { return _isLoaded; }
    CrossPromoManager::AdDirection ShowDirection() const { return _showDirection; }

    void Deserialize(platform::SceneReader& reader) override;

private:
    std::optional<CrossPromoPromotedApplication> _adApp;
    CrossPromoMedia _adMedia;
    Brackenfold::CrossPromotion::ShownPicture _picture;
    bool _isLoaded = false;
    bool _isShowing = false;
    CrossPromoManager::AdDirection _showDirection = CrossPromoManager::AdDirection::None;
};

// Scales its content to the screen: the longer screen side over `originalSize.x`, on all three axes,
// its local position multiplied by it.
class CrossPromoScaler : public platform::Behaviour {
public:
    platform::Vector2 originalSize{1024, 768};
    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// A sample panel of buttons over the manager's show operations.
class CrossPromoExample : public platform::Behaviour {
public:
    void ShowBanner();
    void ShowBannerAnimated();
    void ShowIcon();
    void ShowIconAnimated();
    void ShowRectangle(bool animated);
    void ShowPopup();
    void ShowPopupAnimated();
    void ShowFullscreen();
};

}  // namespace BrackenfoldCrossPromo
