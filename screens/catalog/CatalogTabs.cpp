// The tab controller, its headers, validators and notifier.
#include <algorithm>
#include <string>

#include "core/patterns/EventBus.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"
#include "screens/catalog/CatalogTabNotifier.h"
#include "screens/catalog/CatalogTabValidator.h"
#include "screens/catalog/ProductsCatalogView.h"

namespace Fennmoor::Nookhaven::View {

// Registration ties each class to the "type" string that scene data uses to ask for it, so
// renaming a class here also means changing the scenes that name it. The abstract
// CatalogTabValidator is left out, since only its two concrete forms can be created.
NH_REGISTER_COMPONENT(CatalogTabController);
NH_REGISTER_COMPONENT(CatalogTabHeader);
NH_REGISTER_COMPONENT(CatalogTabNotifier);
NH_REGISTER_COMPONENT(ZoneUnlockedTabValidator);
NH_REGISTER_COMPONENT(ZoneUnlockedTabClickValidator);
namespace {
void RegisterTabMethods() {
    using R = platform::ComponentRegistry;
    // The strings are separate from the member pointers: renaming a method in C++ leaves the
    // registered name as it was until it is edited here.
    R::RegisterMethod("CatalogTabController", "SelectTab", &CatalogTabController::SelectTab);
    R::RegisterMethod("CatalogTabHeader", "OnTabClicked", &CatalogTabHeader::OnTabClicked);
}
}  // namespace
NH_STATIC_INIT(RegisterTabMethods);

// ---- notifier ----

void CatalogTabNotifier::Initialize(CatalogTabHeader* tab, int tabIndex) {
    // Only the link to the header is set up here. The dot's value is left alone, and no listener
    // is told anything until a selection or Notify.
    _tab = tab;
    _index = tabIndex;
}

// Raises on every selection, even when the value has not changed. With a dot showing,
// _showWhenSelected false clears it and raises false; with the flag true the dot stays and true is
// raised again.
void CatalogTabNotifier::OnTabSelected() {
    _isSelected = true;
    if (!_showWhenSelected) _shouldNotify = false;
    NotificationStateChanged.Raise(_shouldNotify);
}

// Leaves the dot as it is and raises nothing, so a dot cleared by selecting the tab does not come
// back just because the tab is left.
void CatalogTabNotifier::OnTabDeselected() { _isSelected = false; }

void CatalogTabNotifier::Deserialize(platform::SceneReader& r) { r.Read("_showWhenSelected", _showWhenSelected); }

// ---- validators ----

namespace {
// The hotel, when it has a zone at that index (a tab past the hotel's zones names none).
HotelController* HotelWithZone(int index) {
    if (!HotelController::IsInstanceAvailable()) return nullptr;
    HotelController* hotel = HotelController::Instance();
    // The negative test comes first and the size is cast to int, so the comparison is between
    // signed values. With two zones, 0 and 1 give the hotel while -1 and 2 give null.
    if (index < 0 || !hotel->Zones() || index >= static_cast<int>(hotel->Zones()->Zones().size())) return nullptr;
    return hotel;
}
}  // namespace

// No hotel, or no zone at the index, counts as locked. The check has no side effect, so the header
// can repeat it whenever its icon is refreshed.
bool ZoneUnlockedTabValidator::IsValid(int index) {
    HotelController* hotel = HotelWithZone(index);
    return hotel && hotel->IsZoneUnlocked(index);
}

// A refusal here is also an announcement: each failed call publishes an event. That suits a click
// but not a repeated state check, which is what ZoneUnlockedTabValidator is for.
bool ZoneUnlockedTabClickValidator::IsValid(int index) {
    HotelController* hotel = HotelWithZone(index);
    if (hotel && hotel->IsZoneUnlocked(index)) return true;
    // The event is published even when the index names no zone, and it then carries a null zone.
    ZoneData* zone = hotel ? hotel->GetZoneData(index) : nullptr;
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::Gameplay::ZoneLockedTriggered(zone));
    return false;
}

// ---- enable action ----

int FurnitureShopEnableAction::GetIndex(IProductCatalogGroup*) {
    // The group argument is ignored; the result is the current zone's position among the hotel's
    // zones. With zones Meadow and Riverside and Riverside current it is 1. Each failed lookup
    // gives 0, the first tab.
    if (!HotelController::IsInstanceAvailable()) return 0;
    HotelController* hotel = HotelController::Instance();
    if (!hotel->Zones() || !hotel->CurrentZone()) return 0;
    const auto& zones = hotel->Zones()->Zones();
    auto it = std::find(zones.begin(), zones.end(), hotel->CurrentZone());
    return it == zones.end() ? 0 : static_cast<int>(it - zones.begin());
}

// ---- header ----

void TabState::SetTabState(const ProductsCatalogData::TabVisualData& visualData, bool shouldLocalize, const std::string& title,
                           bool autoSelectHeaderType) {
    platform::Sprite* icon = visualData.Icon.Get();
    if (icon && Icon) Icon->SetSprite(icon);
    if (Title) {
        Title->textApply = shouldLocalize;
        // The same title string serves two ways: as a localisation key when shouldLocalize is set,
        // otherwise as the literal text of the label.
        if (shouldLocalize) Title->SetKey(title);
        else if (auto* label = Title->TextElement()) label->SetText(title);
    }
    // Icon and title stand in for each other: a tab whose visuals have an icon shows the icon and
    // hides the title, and one without does the reverse. With the flag off, both keep the active
    // state they had.
    if (autoSelectHeaderType) {
        if (Icon) Icon->gameObject()->SetActive(icon != nullptr);
        if (Title) Title->gameObject()->SetActive(icon == nullptr);
    }
    if (Fill) Fill->SetColor(visualData.BackgroundColor);
    if (Title)
        if (auto* label = Title->TextElement()) label->SetColor(visualData.TitleColor);
}

void TabState::SetOn(bool isOn) {
    if (StateContainer) StateContainer->SetActive(isOn);
}

void TabState::Read(platform::SceneReader& r) {
    r.ReadRef("StateContainer", StateContainer);
    r.ReadRef("Title", Title);
    r.ReadRef("Icon", Icon);
    r.ReadRef("Fill", Fill);
}

// Runs for a new header and again for a reused one, so it must overwrite what the earlier tab
// left. Null catalogData is allowed and leaves the current icon, title and colours in place.
void CatalogTabHeader::Initialize(CatalogTabController* tabsController, int index, ProductsCatalogData* catalogData,
                                  ClickAction clickAction) {
    _tabsController = tabsController;
    _catalog = catalogData;
    Index = index;
    if (_tabNotifier) _tabNotifier->Initialize(this, index);
    if (catalogData) {
        _tabOnState.SetTabState(catalogData->TabOnVisuals(), catalogData->ShouldLocalize(), catalogData->CatalogName(), _autoSelectHeaderType);
        _tabOffState.SetTabState(catalogData->TabOffVisuals(), catalogData->ShouldLocalize(), catalogData->CatalogName(), _autoSelectHeaderType);
    }
    // Has to follow the assignment of Index, because the validator is asked about that index.
    ValidateTabUnlocked();
    // A recycled header is set up again: its earlier click action goes first, or one click selects twice.
    TabClicked.RemoveListener(_clickHandle);
    if (clickAction) _clickHandle = TabClicked.AddListener(std::move(clickAction));
}

// The containers and the notifier are updated before the events fire, so a TabSelected listener
// sees the header already in its new state. Nothing checks for a change: turning off a header that
// is already off still invokes TabDeselected.
void CatalogTabHeader::SetOn(bool isOn) {
    _isOn = isOn;
    _tabOffState.SetOn(!isOn);
    _tabOnState.SetOn(isOn);
    if (_tabNotifier) {
        if (isOn) _tabNotifier->OnTabSelected();
        else _tabNotifier->OnTabDeselected();
    }
    if (isOn) TabSelected.Invoke();
    else TabDeselected.Invoke();
}

void CatalogTabHeader::ValidateTabUnlocked() {
    // This drives the icon alone and does not block selection. Without an unlock validator the tab
    // counts as unlocked and the icon is hidden.
    if (_lockedIcon) _lockedIcon->SetActive(_tabUnlockedValidator && !_tabUnlockedValidator->IsValid(Index));
}

// The only place where a click can be refused; SelectTab called from code never asks the
// validator. A header without a click validator accepts each click.
void CatalogTabHeader::OnTabClicked() {
    if (!_clickValidator || _clickValidator->IsValid(Index)) TabClicked.Invoke(Index);
}

void CatalogTabHeader::OnEnable() {
    // A zone may have been unlocked while the header was inactive, so the icon is checked again. A
    // negative index means there is no tab to ask about yet.
    if (Index >= 0) ValidateTabUnlocked();
}

void CatalogTabHeader::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("TabClicked", TabClicked);
    r.ReadEvent("TabSelected", TabSelected);
    r.ReadEvent("TabDeselected", TabDeselected);
    r.Read("_autoSelectHeaderType", _autoSelectHeaderType);
    r.ReadRef("_clickValidator", _clickValidator);
    r.ReadRef("_tabUnlockedValidator", _tabUnlockedValidator);
    r.ReadRef("_tabNotifier", _tabNotifier);
    r.ReadRef("_lockedIcon", _lockedIcon);
    r.ReadRecord("_tabOnState", [this](platform::SceneReader& s) { _tabOnState.Read(s); });
    r.ReadRecord("_tabOffState", [this](platform::SceneReader& s) { _tabOffState.Read(s); });
}

// ---- controller ----

std::vector<ProductsCatalogData*> CatalogTabController::CatalogDatas() const {
    // Tab indices throughout the controller are positions in this filtered list, not in the group.
    // With a group of First, Hidden and Third, where Hidden is not for the UI, Third is tab 1. The
    // list is built anew on each call, so it follows the group's current content.
    std::vector<ProductsCatalogData*> shown;
    if (!_catalogsGroup) return shown;
    for (ProductsCatalogData* c : _catalogsGroup->Catalogs())
        if (c && c->IsForUI()) shown.push_back(c);
    return shown;
}

void CatalogTabController::SelectTab(int tabIndex) {
    // OnEnable may select a tab before Start has run, so the first selection can be what
    // initialises the controller. Without _autoInitialize the request is dropped.
    if (!_isInitialized) {
        if (!_autoInitialize) return;
        Initialize();
    }
    const std::vector<ProductsCatalogData*> catalogs = CatalogDatas();
    if (tabIndex < 0 || tabIndex >= static_cast<int>(catalogs.size())) tabIndex = 0;
    // All pages go off before one goes on, because several entries may share a container. Hiding
    // the others afterwards could hide the chosen page again.
    for (const TabData& d : _tabDatas)
        if (d.TabContainer) d.TabContainer->SetActive(false);
    if (_tabDatas.empty()) {
        platform::Log::Error("[CatalogTabController] \"" + gameObject()->Name() + "\" has no tab data; tab " + std::to_string(tabIndex) +
                             " shows no page.");
    } else {
        // The first entry is the fallback for a tab with no entry of its own. A single entry with
        // Index -1 never matches a tab and so serves them all.
        const TabData* entry = &_tabDatas.front();
        for (const TabData& d : _tabDatas)
            if (d.Index == tabIndex) {
                entry = &d;
                break;
            }
        // The page is filled before its container is shown. With no catalogs the index is 0 but
        // there is nothing at that position, so the page keeps its content.
        if (entry->Catalog && !catalogs.empty()) {
            ProductsCatalogData* catalog = catalogs[static_cast<size_t>(tabIndex)];
            entry->Catalog->SetCatalog(catalog->Products(), catalog);
        }
        if (entry->TabContainer) entry->TabContainer->SetActive(true);
    }
    // The old header goes off before the new one goes on, even when they are the same, so
    // reselecting a tab gives a deselect followed by a select.
    if (_currentTab) _currentTab->SetOn(false);
    if (tabIndex < static_cast<int>(_tabHeaders.size()) && _tabHeaders[static_cast<size_t>(tabIndex)]) {
        _currentTab = _tabHeaders[static_cast<size_t>(tabIndex)];
        _currentTab->SetOn(true);
    } else {
        _currentTab = nullptr;
        platform::Log::Error("[CatalogTabController] \"" + gameObject()->Name() + "\" has no header for tab " + std::to_string(tabIndex) + ".");
    }
    // Comes last, so listeners find the page and the current tab already switched. The index
    // passed is the corrected one: asking for tab 5 of 2 reports 0.
    TabChanged.Invoke(tabIndex);
}

// A product listed in several catalogs yields the first tab that has it. Check for -1 before
// passing the result to SelectTab, which would turn it into tab 0.
int CatalogTabController::GetTabByProduct(const ICatalogable* product) {
    const std::vector<ProductsCatalogData*> catalogs = CatalogDatas();
    for (size_t i = 0; i < catalogs.size(); ++i) {
        const std::vector<ICatalogable*> products = catalogs[i]->Products();
        if (std::find(products.begin(), products.end(), product) != products.end()) return static_cast<int>(i);
    }
    return -1;
}

// Unlike SelectTab, an index out of range is not replaced by 0 but gives an empty list.
std::vector<ICatalogable*> CatalogTabController::GetTabProducts(int tabIndex) {
    const std::vector<ProductsCatalogData*> catalogs = CatalogDatas();
    if (tabIndex < 0 || tabIndex >= static_cast<int>(catalogs.size())) return {};
    return catalogs[static_cast<size_t>(tabIndex)]->Products();
}

// Builds the tabs whatever _autoPopulate says and marks the controller initialised, so Start will
// not initialise it again. It selects no tab; that is left to the caller or the next enabling.
void CatalogTabController::ExternalInitialization(IProductCatalogGroup* group) {
    _catalogsGroup = platform::InterfaceRef<IProductCatalogGroup>::FromObject(dynamic_cast<platform::Object*>(group));
    AutoPopulateTabs();
}

void CatalogTabController::Initialize() {
    if (_autoPopulate) {
        AutoPopulateTabs();
        return;
    }
    const std::vector<ProductsCatalogData*> catalogs = CatalogDatas();
    // Headers placed in the scene are matched to catalogs by position. A surplus header gets null
    // data but still an index and a click action, and clicking it ends in SelectTab's fallback to
    // tab 0.
    for (size_t i = 0; i < _tabHeaders.size(); ++i) {
        CatalogTabHeader* header = _tabHeaders[i].Get();
        if (!header) continue;
        header->SetOn(false);
        header->Initialize(this, static_cast<int>(i), i < catalogs.size() ? catalogs[i] : nullptr, [this](int index) { SelectTab(index); });
    }
    _isInitialized = true;
}

void CatalogTabController::AutoPopulateTabs() {
    ClearTabs();
    const std::vector<ProductsCatalogData*> catalogs = CatalogDatas();
    for (size_t i = 0; i < catalogs.size(); ++i) {
        CatalogTabHeader* header = SpawnTab();
        // Stopping, rather than skipping, keeps each header's position equal to its tab index.
        if (!header) break;  // logged
        header->Initialize(this, static_cast<int>(i), catalogs[i], [this](int index) { SelectTab(index); });
        header->SetOn(false);
        _tabHeaders.emplace_back(header);
    }
    _isInitialized = true;
}

void CatalogTabController::ClearTabs() {
    // Every pass must shorten the list or the loop would not end: RecycleTab removes the header
    // from it, and a dead reference is erased directly.
    while (!_tabHeaders.empty()) {
        if (CatalogTabHeader* header = _tabHeaders.front().Get()) RecycleTab(header);
        else _tabHeaders.erase(_tabHeaders.begin());
    }
    _currentTab = nullptr;
}

void CatalogTabController::RecycleTab(CatalogTabHeader* tab) {
    if (!tab) return;
    _recycledTabs.emplace_back(tab);
    std::erase_if(_tabHeaders, [tab](const auto& h) { return h.Get() == tab; });
    tab->transform()->SetParent(nullptr);
    tab->gameObject()->SetActive(false);
}

// Reuses the most recently recycled header first, so clearing and refilling two tabs swaps their
// headers: A and B are recycled in that order, then B becomes tab 0 and A tab 1.
CatalogTabHeader* CatalogTabController::SpawnTab() {
    while (!_recycledTabs.empty()) {
        CatalogTabHeader* header = _recycledTabs.back().Get();
        _recycledTabs.pop_back();
        if (!header) continue;  // destroyed meanwhile
        header->transform()->SetParent(_headersParent.Get(), false);
        // Enabling may run the lock check with the index of the header's earlier tab; the
        // Initialize call that follows sets the new index and checks again.
        header->gameObject()->SetActive(true);
        return header;
    }
    if (!_tabHeaderTemplate) {
        platform::Log::Error("[CatalogTabController] \"" + gameObject()->Name() + "\" has no tab header template; no header is made.");
        return nullptr;
    }
    platform::GameObject* made = platform::Instantiate(_tabHeaderTemplate, _headersParent.Get());
    auto* header = made ? made->GetComponent<CatalogTabHeader>() : nullptr;
    if (made && !header) platform::Log::Error("[CatalogTabController] The tab header template of \"" + gameObject()->Name() + "\" has no CatalogTabHeader.");
    return header;
}

void CatalogTabController::OnEnable() {
    if (!_resetOnEnable) return;
    const std::vector<ProductsCatalogData*> catalogs = CatalogDatas();
    // A controller whose group arrives later through ExternalInitialization has nothing to select
    // yet, so enabling it stays quiet instead of logging errors.
    if (catalogs.empty()) return;
    SelectTab(_onEnableAction ? _onEnableAction->GetIndex(_catalogsGroup.Get()) : 0);
}

void CatalogTabController::Start() {
    // Does nothing when a selection during OnEnable has already initialised the controller; a
    // second run would rebuild the tabs and lose the current one.
    if (!_isInitialized && _autoInitialize) Initialize();
}

void CatalogTabController::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("TabChanged", TabChanged);
    r.ReadInterface("_catalogsGroup", _catalogsGroup);
    r.ForEachRecord("_tabDatas", [this](platform::SceneReader& s) {
        TabData d;
        s.Read("Index", d.Index);
        _tabDatas.push_back(d);
    });
    // The records' references resolve later, into the stored entries: read them once the list is final.
    size_t i = 0;
    // Both passes walk the same records in the same order, so the counter pairs each record with
    // the entry the first pass stored for it. This relies on _tabDatas being empty beforehand.
    r.ForEachRecord("_tabDatas", [this, &i](platform::SceneReader& s) {
        TabData& d = _tabDatas[i++];
        s.ReadRef("Catalog", d.Catalog);
        s.ReadRef("TabContainer", d.TabContainer);
    });
    r.Read("_autoInitialize", _autoInitialize);
    r.Read("_autoPopulate", _autoPopulate);
    r.ReadRef("_headersParent", _headersParent);
    r.ReadAsset("_tabHeaderTemplate", _tabHeaderTemplate);
    r.ReadRecord("_onEnableAction", [this, &r](platform::SceneReader& s) {
        std::string type;
        s.Read("type", type);
        // An unknown type leaves the action unset, and OnEnable then selects tab 0.
        if (type == "FurnitureShopEnableAction") _onEnableAction = std::make_unique<FurnitureShopEnableAction>();
        else platform::Log::Error("[CatalogTabController] Unknown enable action \"" + type + "\" on \"" + r.Owner()->Name() + "\"; none is used.");
    });
    r.ReadRefs("_tabHeaders", _tabHeaders);
    r.Read("_resetOnEnable", _resetOnEnable);
}

}  // namespace Fennmoor::Nookhaven::View
