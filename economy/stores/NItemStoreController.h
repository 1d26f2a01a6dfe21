#pragma once
#include <cstdint>
#include <memory>

#include "economy/stores/NStoreItemBase.h"
#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Brackenfold::VuvodFramework {

class NStoreControllerBase;

// The view of one pick of the store screen.
class NItemStoreControllerBase : public platform::Behaviour {
public:
    std::shared_ptr<NStoreItemBase> model;
    platform::Ref<NStoreControllerBase> controller;

    const std::shared_ptr<NStoreItemBase>& Model() const { return model; }
    virtual void Setup(std::shared_ptr<NStoreItemBase> pick, NStoreControllerBase* storeController);
};

// A pick with its picture, its cost and a buy button; a bought or empty slot shows "Store_Sold".
// Scene fields: "itemImage" (Image), "price" (rich text), "buyButton" (Button), by object path.
class NItemStoreController : public NItemStoreControllerBase {
public:
    platform::Ref<platform::Image> itemImage;
    platform::Ref<platform::RichText> price;
    platform::Ref<platform::Button> buyButton;

    void Setup(std::shared_ptr<NStoreItemBase> pick, NStoreControllerBase* storeController) override;
    // Buys one through the store; only when that succeeds is the slot marked bought and shown sold.
    virtual void OnBuy();

    void Deserialize(platform::SceneReader& reader) override;

private:
    void ShowSold();
    platform::Listening _buyClick;
};

}  // namespace Brackenfold::VuvodFramework
