#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/system/Event.h"
#include "services/crosspromo/CrossPromoManager.h"

namespace BrackenfoldCrossPromo {

// The on-screen view of one cross-promotion placement. Hidden is inactive, shown is active. Its picture,
// store link and show and exit animations come with the promotion data; until an item has been handed a
// picture it does not show. Each show reports an impression to the cross-promotion service.
class CrossPromoItem : public platform::Behaviour {
public:
    // Raised when a shown item is hidden without an exit animation, just before it is deactivated: the
    // start-up's cross-promotion close event.
    static inline platform::Event<>& OnCloseCrossPromo = Brackenfold::VuvodFramework::CrossPromotion::OnClose;

    // The promotion to show; an item is loaded once it has a picture.
    void SetData(const platform::sdk::CrossPromotionAd& ad);

    // Shows the item (when it has a picture), under `newParent` when given.
    void ShowItem(CrossPromoManager::AdDirection direction, platform::Transform* newParent);
    // Hides with the direction of the current show (the template's close control).
    void HideItem();
    void HideItem(CrossPromoManager::AdDirection direction);

    bool IsShowing() const { return _isShowing; }
    bool IsLoaded() const { return _isLoaded; }
    CrossPromoManager::AdDirection ShowDirection() const { return _showDirection; }

private:
    platform::sdk::CrossPromotionAd _ad;
    bool _isLoaded = false;
    bool _isShowing = false;
    CrossPromoManager::AdDirection _showDirection = CrossPromoManager::AdDirection::None;
};

}  // namespace BrackenfoldCrossPromo
