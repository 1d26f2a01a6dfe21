/*
 * Shows one store pick and carries a buy click through to the store. Setup binds a pick and a
 * controller to the view, and may be called again for another pick. A click first asks the pick to
 * make the purchase, then has the controller record it, and finally turns the price text into the
 * sold label.
 */
#include "economy/stores/NItemStoreController.h"

#include "core/inventory/InventoryItemData.h"
#include "economy/stores/NStoreControllerBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/NumberFormat.h"
#include "shell/localization/Localization.h"
#include "shell/localization/LocalizedTexts.h"

namespace Brackenfold::VuvodFramework {

NH_REGISTER_COMPONENT(NItemStoreControllerBase);
NH_REGISTER_COMPONENT(NItemStoreController);

void NItemStoreControllerBase::Setup(std::shared_ptr<NStoreItemBase> pick, NStoreControllerBase* storeController) {
    model = std::move(pick);
    controller = storeController;
}

void NItemStoreController::Setup(std::shared_ptr<NStoreItemBase> pick, NStoreControllerBase* storeController) {
    NItemStoreControllerBase::Setup(std::move(pick), storeController);
    _buyClick.Stop();  // a new setup replaces the click of the last one
    Inventory::InventoryItemData* item = model ? model->InventoryItem() : nullptr;
    // This path returns before a listener is attached, so the button of an empty or bought slot
    // does nothing.
    if (!item || model->Bought()) {
        if (itemImage) itemImage->SetEnabled(false);
        ShowSold();
        return;
    }
    if (price) price->SetText(platform::ToString(model->Cost()));
    if (itemImage) {
        itemImage->SetSprite(item->Icon());
        itemImage->SetEnabled(true);
    }
    if (buyButton) _buyClick = Listen(buyButton->onClick(), [this] { OnBuy(); });
}

void NItemStoreController::OnBuy() {
    // The state is tested again at click time, because the listener stays attached after a
    // purchase; a further click only redraws the label.
    if (model && !model->Bought()) {
        if (!controller || !model->OnBuy(*controller, 1)) return;
        // This runs only after the pick reports success, so a failed purchase leaves the slot's
        // stored record untouched.
        model = controller->OnBuyItem(model);
    }
    ShowSold();
}

void NItemStoreController::ShowSold() {
    if (!price) return;
    Lexmere::ApplyLanguageFont(*price, 0, false);
    price->SetText(Lexmere::Localization::Get("Store_Sold"));
}

void NItemStoreController::Deserialize(platform::SceneReader& r) {
    r.ReadRef("itemImage", itemImage);
    r.ReadRef("price", price);
    r.ReadRef("buyButton", buyButton);
}

}  // namespace Brackenfold::VuvodFramework
