#pragma once
#include <functional>
#include <string>

#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Graphic.h"
#include "shell/localization/LocalizedUIText.h"

namespace Fennmoor::Nookhaven::View {

class CatalogTabController;
class CatalogTabNotifier;
class CatalogTabValidator;

// One look of a tab header (on or off): its container, title, icon and fill.
struct TabState {
    platform::Ref<platform::GameObject> StateContainer;
    platform::Ref<Lexmere::LocalizedUIText> Title;
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Image> Fill;

    // Shows the catalog's title (a key, or the literal text when not localized) and visuals; with
    // autoSelectHeaderType, the icon when there is one, else the title.
    void SetTabState(const ProductsCatalogData::TabVisualData& visualData, bool shouldLocalize, const std::string& title,
                     bool autoSelectHeaderType);
    void SetOn(bool isOn);
    void Read(platform::SceneReader& reader);
};

// The header of one tab: its on and off looks, a locked icon, and the click that selects its tab.
//
// Scene data: {"type": "CatalogTabHeader", "TabClicked", "TabSelected", "TabDeselected": [persistent
// calls], "_autoSelectHeaderType": false, "_clickValidator", "_tabUnlockedValidator", "_tabNotifier":
// paths, "_lockedIcon": path, "_tabOnState", "_tabOffState": {"StateContainer", "Title", "Icon", "Fill"}}.
// Its button binds its click to "OnTabClicked".
class CatalogTabHeader : public platform::Behaviour {
public:
    using ClickAction = std::function<void(int)>;

    platform::SceneEvent<int> TabClicked;
    platform::SceneEvent<> TabSelected;
    platform::SceneEvent<> TabDeselected;
    int Index = -1;

    // Sets the header up for tab `index`. A recycled header drops the click action an earlier set-up
    // added before adding this one; listeners bound in scene data stay.
    void Initialize(CatalogTabController* tabsController, int index, ProductsCatalogData* catalogData, ClickAction clickAction);
    void SetOn(bool isOn);
    // The locked icon shows while the unlocked-validator refuses the tab; it blocks no selection.
    void ValidateTabUnlocked();
    // Raises TabClicked unless the click validator refuses.
    void OnTabClicked();

    CatalogTabController* TabsController() const { return _tabsController.Get(); }
    ProductsCatalogData* Catalog() const { return _catalog.Get(); }
    bool IsOn() const { return _isOn; }

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _autoSelectHeaderType = false;
    platform::Ref<CatalogTabValidator> _clickValidator;
    platform::Ref<CatalogTabValidator> _tabUnlockedValidator;
    platform::Ref<CatalogTabNotifier> _tabNotifier;
    platform::Ref<platform::GameObject> _lockedIcon;
    TabState _tabOnState;
    TabState _tabOffState;
    platform::Ref<ProductsCatalogData> _catalog;
    platform::Ref<CatalogTabController> _tabsController;
    platform::EventHandle _clickHandle;
    bool _isOn = false;
};

}  // namespace Fennmoor::Nookhaven::View
