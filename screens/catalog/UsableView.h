#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"
#include "platform/ui/Selectable.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven::View {

// What the use button of a usable product does.
class UsableSelectedAction : public platform::Behaviour {
public:
    virtual void OnUsableSelected(IUsable* usable) = 0;
};

// Shows a furniture skin on its furniture, or puts a skin group in use. Scene data: {"type": "FurnitureSkinUsed"}.
class FurnitureSkinUsed : public UsableSelectedAction {
public:
    void OnUsableSelected(IUsable* usable) override;
};

// The in-use or not-in-use container of the product and its use button.
//
// Scene data: {"type": "UsableView", "_inUseContainer", "_notInUseContainer", "_useAction", "_useButton":
// paths, "InUseChanged", "UseSelected": [persistent calls]}. The use button binds "OnUseClicked".
class UsableView : public ItemPropertyDisplayer {
public:
    platform::SceneEvent<bool> InUseChanged;
    platform::SceneEvent<> UseSelected;

    void DisplayProperty(ICatalogable* product) override { SetUsable(dynamic_cast<IUsable*>(product)); }
    void SetUsable(IUsable* usable);
    // The use action when set, else toggles the product's use; then UseSelected.
    void OnUseClicked();
    platform::Button* UseButton() const;

    void OnDestroy() override { _subscription.Reset(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::GameObject> _inUseContainer;
    platform::Ref<platform::GameObject> _notInUseContainer;
    platform::Ref<UsableSelectedAction> _useAction;
    platform::Ref<platform::Button> _useButton;
    platform::InterfaceRef<IUsable> _currentUsable;
    platform::ScopedSubscription _subscription;
};

}  // namespace Fennmoor::Nookhaven::View
