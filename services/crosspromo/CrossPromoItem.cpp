#include "services/crosspromo/CrossPromoItem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace BrackenfoldCrossPromo {

void CrossPromoItem::SetData(const platform::sdk::CrossPromotionAd& ad) {
    _ad = ad;
    _isLoaded = !ad.picture.empty();
}

void CrossPromoItem::ShowItem(CrossPromoManager::AdDirection direction, platform::Transform* newParent) {
    if (!_isLoaded) return;
    gameObject()->SetActive(true);
    if (newParent) transform()->SetParent(newParent, true);
    else transform()->SetAsLastSibling();
    _isShowing = true;
    platform::sdk::CrossPromotion::Get().ReportImpression(_ad);
    _showDirection = CrossPromoManager::AdDirection::None;
}

void CrossPromoItem::HideItem() { HideItem(_showDirection); }

void CrossPromoItem::HideItem(CrossPromoManager::AdDirection direction) {
    if (!_isShowing) {
        gameObject()->SetActive(false);
        return;
    }
    OnCloseCrossPromo.Raise();
    gameObject()->SetActive(false);
    _isShowing = false;
}

NH_REGISTER_COMPONENT(CrossPromoItem);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("CrossPromoItem", "HideItem", static_cast<void (CrossPromoItem::*)()>(&CrossPromoItem::HideItem));
});

}  // namespace BrackenfoldCrossPromo
