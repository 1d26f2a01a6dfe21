#include "app/HeadlessPlayer.h"

#include "app/PlayerClaims.h"
#include "app/PlayerDots.h"
#include "app/PlayerOffer.h"
#include "app/PlayerShop.h"
#include "app/PlayerTutorial.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>
#include <memory>
#include <unordered_set>
#include <vector>

#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/drops/Drop.h"
#include "hotel/guests/GuestController.h"
#include "hotel/special/SpecialGuestController.h"
#include "hotel/staff/StaffHolder.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/Engine.h"
#include "progression/guide/TodoGuideSystem.h"
#include "platform/engine/Transform.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/engine/Preferences.h"
#include "platform/input/Input.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/system/Log.h"
#include "services/crosspromo/CrossPromoItem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "services/consent/AgeGateNumpad.h"
#include "services/consent/GDPRPopUp.h"
#include "screens/catalog/CatalogTabController.h"
#include "screens/catalog/CatalogTabHeader.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/catalog/ProductsCatalogView.h"
#include "screens/catalog/Recruitment.h"
#include "screens/catalog/UsableView.h"
#include "screens/hotel/ServiceRequestView.h"
#include "screens/purchase/ButtonPurchase.h"
#include "screens/purchase/PurchasableView.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace nookhaven {

namespace {
namespace View = Fennmoor::Nookhaven::View;
using platform::Log;
using platform::sdk::ConsentStatus;

// The consent-form service's own record of the answer, kept between runs.
constexpr const char* kConsentRecord = "HeadlessPlayer.ConsentStatus";
// Seconds between two taps, and taps on one button before it is pressed directly.
constexpr double kTapInterval = 0.25;
constexpr int kTapsBeforePress = 4;
// Seconds of game time between two looks over the scene's guests and visitors.
constexpr double kWatchInterval = 0.1;

// The stored count of sessions, which the start-up moves on as it finishes, and its default.
constexpr const char* kSessionsKey = "MySessions";
constexpr int kSessionsDefault = 1;

// Margin of the screen, in pixels, inside which a drop counts as in view.
constexpr float kViewMargin = 40;

struct State {
    HeadlessPlayer::Choices choices;
    double nextTap = 0;
    double nextWatch = 0;  // game time of the next look over the scene's guests and visitors
    platform::Ref<platform::Button> lastButton;
    int tapsOnLast = 0;
    platform::ScopedSubscription lastClick;  // the last tapped button's click, heard
    bool lastClicked = false;                // since the last tap
    bool gdprLogged = false, ageLogged = false, promoLogged = false;
    // The start-up's screens are looked for until the session count moves on.
    int sessionsAtStart = kSessionsDefault;
    bool startupOver = false;
    // The inn: the guests seen walking it, the economy's figures when it started, the next progress line.
    std::vector<platform::Ref<Wadewell::GuestController>> guests;
    std::vector<platform::Ref<Wadewell::SpecialGuestController>> visitors;
    bool economyStarted = false;
    double startCoins = 0, startReputation = 0;
    int skinsInUseAtStart = 0;
    double nextProgress = 0;
    HeadlessPlayer::Inn inn;
    // A drag in progress (step 0: none): its fingers, each from and to.
    int panStep = 0;
    int panFingers = 0;
    platform::Vector2 panFrom[2], panTo[2];
    // The shopping: the game time of the next look at the prices, whether each hired member was serving at the
    // last frame, and the next staff line.
    double nextPurchase = 0;
    // The purchase (or the putting to work) the player is making through the screens.
    struct Errand {
        enum class Kind { None, UseManager, UseStaff, Manager, Zone, Skin, Recipe, Staff };
        Kind kind = Kind::None;
        platform::InterfaceRef<ICatalogable> product;      // what it buys or puts to work
        platform::InterfaceRef<ICatalogable> tileProduct;  // the product of the tile it taps (a skin's furniture)
        std::string what;
        double price = 0;
        Fennmoor::Nookhaven::CurrencyType currency = Fennmoor::Nookhaven::CurrencyType::None;
        int unlockedBefore = 0;  // staff unlocked when a recruit began
        int taps = 0;
        bool finished = false;  // done or given up: what it opened is closed
    };
    Errand errand;
    std::set<const Fennmoor::Nookhaven::CharacterData*> staffSeen;
    std::map<const Fennmoor::Nookhaven::CharacterData*, bool> staffWorking;
    double nextStaffReport = 0;
};
std::shared_ptr<State> gState;

// The player's fingers. While a replayed macro plays in their place the player still decides as it would (so it
// scripts the services' stand-ins as before), but its touches are not queued.
struct Fingers {
    static bool On() { return !gState || gState->choices.touches; }
    static void Tap(platform::Vector2 at) {
        if (On()) platform::Input::QueueTap(at);
    }
    static void Begin(int finger, platform::Vector2 at) {
        if (On()) platform::Input::QueueTouchBegin(finger, at);
    }
    static void Move(int finger, platform::Vector2 at) {
        if (On()) platform::Input::QueueTouchMove(finger, at);
    }
    static void End(int finger, platform::Vector2 at) {
        if (On()) platform::Input::QueueTouchEnd(finger, at);
    }
};

void Tap(State& s, platform::Button* button, const std::string& what) {
    // Taps on one button count up only while they miss: a button tapped again after its click came (the invite
    // bar, a quest tile's claim for the next level) starts again.
    if (s.lastButton.Get() == button && !s.lastClicked) {
        ++s.tapsOnLast;
    } else {
        s.tapsOnLast = 1;
        if (s.lastButton.Get() != button) {
            const std::weak_ptr<State> state = gState;
            s.lastClick = platform::ScopedSubscription(button->onClick().AddListener([state] {
                if (auto held = state.lock()) held->lastClicked = true;
            }));
        }
    }
    s.lastClicked = false;
    s.lastButton = button;
    if (s.tapsOnLast > kTapsBeforePress) {
        Log::Warning("[HeadlessPlayer] A tap on " + what + " did not land; pressing it directly.");
        button->Press();
        s.tapsOnLast = 0;
        return;
    }
    auto* rect = dynamic_cast<platform::RectTransform*>(button->transform());
    if (!rect) {
        button->Press();
        return;
    }
    auto c = rect->GetWorldCorners();
    platform::Vector3 centre = (c[0] + c[2]) * 0.5f;
    Fingers::Tap(platform::RectTransformUtility::WorldToScreenPoint(nullptr, centre));
}

// Fingers of the player's drags, apart from its taps (the second one pinches), and the frames a drag takes.
constexpr int kPanFinger = 7;
constexpr int kPanFingers = 2;
constexpr int kPanFrames = 6;

// Moves the drag's fingers on by one frame, an equal step each; false when no drag is in progress.
bool Pan(State& s) {
    if (s.panStep == 0) return false;
    const float t = static_cast<float>(s.panStep) / kPanFrames;
    for (int i = 0; i < s.panFingers; ++i) {
        if (s.panStep < kPanFrames) Fingers::Move(kPanFinger + i, s.panFrom[i] + (s.panTo[i] - s.panFrom[i]) * t);
        else Fingers::End(kPanFinger + i, s.panTo[i]);
    }
    s.panStep = s.panStep < kPanFrames ? s.panStep + 1 : 0;
    return true;
}

// Starts a drag of one finger, or of two at once (a pinch), each between two screen points.
void StartDrag(State& s, std::vector<std::pair<platform::Vector2, platform::Vector2>> fingers) {
    s.panFingers = static_cast<int>(std::min<size_t>(fingers.size(), kPanFingers));
    for (int i = 0; i < s.panFingers; ++i) {
        s.panFrom[i] = fingers[i].first;
        s.panTo[i] = fingers[i].second;
        Fingers::Begin(kPanFinger + i, s.panFrom[i]);
    }
    s.panStep = s.panFingers > 0 ? 1 : 0;
}
void StartDrag(State& s, platform::Vector2 from, platform::Vector2 to) { StartDrag(s, {{from, to}}); }

// Starts dragging the view towards a point off screen, by at most a third of the screen.
void PanTowards(State& s, platform::Vector2 offScreen) {
    const platform::Vector2 centre(platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f);
    platform::Vector2 towards = offScreen - centre;
    const float reach = std::min(platform::Screen::width(), platform::Screen::height()) / 3.0f;
    if (towards.magnitude() > reach) towards = towards.normalized() * reach;
    // The ground under the finger follows it: dragging against the drop brings the drop in.
    StartDrag(s, centre, centre - towards);
}

// Taps the thing at that point of the world when the camera shows it; otherwise drags the view towards it.
void TapOrBringIntoView(State& s, platform::Camera* camera, platform::Vector3 at) {
    const platform::Vector3 screen = camera->WorldToScreenPoint(at);
    const bool inView = screen.x >= kViewMargin && screen.y >= kViewMargin && screen.x <= platform::Screen::width() - kViewMargin &&
                        screen.y <= platform::Screen::height() - kViewMargin;
    if (inView) Fingers::Tap({screen.x, screen.y});
    else PanTowards(s, {screen.x, screen.y});
}

// Taps the first active object of the kind it sees; false when there is none.
template <typename T>
bool TapFirst(State& s) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    for (T* target : platform::Engine::Get().FindObjectsOfType<T>()) {
        if (!target->gameObject()->activeInHierarchy()) continue;
        TapOrBringIntoView(s, camera, target->transform()->position());
        return true;
    }
    return false;
}

// Follows the active objects of a kind: `left` sees each one that went away (inactive or destroyed:
// null), `came` each new one.
template <typename T, typename Left, typename Came>
void Follow(std::vector<platform::Ref<T>>& seen, Left left, Came came) {
    for (auto it = seen.begin(); it != seen.end();) {
        if (!*it || !(*it)->gameObject()->activeInHierarchy()) {
            left(it->Get());
            it = seen.erase(it);
        } else {
            ++it;
        }
    }
    // Looked up by address, not by a walk over the list: an inn of a thousand guests sees them all each frame.
    std::unordered_set<const T*> known;
    for (const auto& o : seen) known.insert(o.Get());
    for (T* object : platform::Engine::Get().FindObjectsOfType<T>()) {
        if (!object->gameObject()->activeInHierarchy() || !known.insert(object).second) continue;
        seen.emplace_back(object);
        came(object);
    }
}

// Counts the special visitors that came, and those driven away before their time was up.
void WatchVisitors(State& s) {
    Follow(
        s.visitors,
        [&s](Wadewell::SpecialGuestController* gone) {
            if (gone && !gone->TimeExceeded()) ++s.inn.visitorsRepelled;
        },
        [&s](Wadewell::SpecialGuestController*) {
            ++s.inn.specialVisitors;
            Log::Info("[HeadlessPlayer] A special visitor came: tapping it away.");
        });
}

// Counts the guests that came and went, and the economy's gains since it started.
// The owned skins shown on their slots, over every zone.
int SkinsInUse() {
    using namespace Fennmoor::Nookhaven;
    if (!EconomyManager::IsInstanceAvailable() || !EconomyManager::Instance()->Zones()) return 0;
    int count = 0;
    for (ZoneData* zone : EconomyManager::Instance()->Zones()->Zones()) {
        ProductsCatalogData* catalog = zone ? zone->FurnitureCatalog() : nullptr;
        if (!catalog) continue;
        for (ICatalogable* item : catalog->Products())
            if (auto* slot = dynamic_cast<FurnitureData*>(item); slot && slot->CurrentSkin() && slot->CurrentSkin()->UnlockData().IsUnlocked()) ++count;
    }
    return count;
}

void Watch(State& s) {
    using Fennmoor::Nookhaven::EconomyManager;
    auto& guests = s.guests;
    Follow(
        guests,
        [&s](Wadewell::GuestController* gone) {
            if (gone) ++s.inn.guestsServed;
        },
        [](Wadewell::GuestController*) {});
    s.inn.guestsInInn = static_cast<int>(guests.size());
    if (!EconomyManager::IsInstanceAvailable()) return;
    EconomyManager* economy = EconomyManager::Instance();
    if (!s.economyStarted) {
        if (economy->Reputation() < 0) return;
        s.economyStarted = true;
        s.startCoins = economy->SoftCurrency();
        s.startReputation = economy->Reputation();
        s.skinsInUseAtStart = SkinsInUse();
    }
    s.inn.coinsEarned = economy->SoftCurrency() - s.startCoins;
    s.inn.reputationEarned = economy->Reputation() - s.startReputation;
}

void Report(State& s, double now) {
    if (s.choices.progressEvery <= 0 || !s.choices.progress || now + 1e-9 < s.nextProgress) return;
    s.nextProgress = now + s.choices.progressEvery;
    if (now <= 0) return;
    const double coins = Fennmoor::Nookhaven::EconomyManager::IsInstanceAvailable() ? Fennmoor::Nookhaven::EconomyManager::Instance()->SoftCurrency() : 0;
    s.choices.progress(fmt::format("progress: game time {:.0f} s, guests in the inn {}, guests served this session {}, coins {:.0f}", now,
                                   s.inn.guestsInInn, s.inn.guestsServed, coins));
}

// ---- shopping, through the screens ----
//
// The player decides from what the model says (prices, wallets, what is on sale) and then acts as a person
// would: it opens the screen by its HUD button, picks the tab, taps the tile's price, taps the confirmation's
// own button and closes what it opened. The screens do the paying, the unlocking and the hiring.

// Seconds of game time between two looks at the prices, and taps an errand may take before it is given up.
constexpr double kPurchaseInterval = 1;
// The share of the tips jar's capacity at which the player claims it, through the tips panel's ad.
constexpr double kTipsShareToClaim = 0.5;
constexpr int kErrandTapLimit = 80;

std::string ItemName(Fennmoor::Nookhaven::IUnlockable& product) { return product.UnlockData().InventoryItemName(); }

std::string PriceText(double price, Fennmoor::Nookhaven::CurrencyType type) {
    using Fennmoor::Nookhaven::CurrencyType;
    const char* unit = type == CurrencyType::SoftCurrency ? "coins" : type == CurrencyType::HardCurrency ? "gems" : "tickets";
    return fmt::format("{:.0f} {}", price, unit);
}

Brackenfold::CentrilizedManager::NavigationItem* TopPopup() {
    auto* popups = Vuvod::PopUp();
    return popups ? popups->Top() : nullptr;
}

std::string PopupNameOf(Brackenfold::CentrilizedManager::NavigationItem* item) {
    return item ? Brackenfold::CentrilizedManager::NavigationItem::PopupName(item->gameObject()) : std::string();
}

// The button at a path under an object, when it shows.
platform::Button* ButtonAt(platform::GameObject* root, const char* path) {
    if (!root) return nullptr;
    platform::Transform* t = root->transform()->Find(path);
    if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
    return t->gameObject()->GetComponent<platform::Button>();
}

// The close control of a popup: its button named "CloseButton" that shows.
platform::Button* CloseButtonOf(Brackenfold::CentrilizedManager::NavigationItem* popup) {
    if (!popup) return nullptr;
    // A confirmation has no close control: its cancel button answers no.
    for (const char* name : {"CloseButton", "CancelButton"})
        for (platform::Button* button : popup->GetComponentsInChildren<platform::Button>())
            if (button->gameObject()->Name() == name && button->gameObject()->activeInHierarchy()) return button;
    return nullptr;
}

// Closes the top popup by its close control; false when it has none.
// A popup the stack made afresh from its template, as the inn's notices are; the screens the player works
// through are cached.
bool IsNotice(const Brackenfold::CentrilizedManager::NavigationItem* popup) {
    // (A confirmation is answered by what asked for it.)
    return popup->gameObject()->Name().ends_with("(Clone)") && Brackenfold::CentrilizedManager::NavigationItem::PopupName(popup->gameObject()) != "ConfirmationPopup";
}
bool CloseTop(State& s, Brackenfold::CentrilizedManager::NavigationItem* top) {
    platform::Button* close = CloseButtonOf(top);
    if (close) Tap(s, close, "the close control of " + PopupNameOf(top));
    return close != nullptr;
}

using ErrandKind = State::Errand::Kind;

const char* CatalogOf(ErrandKind kind) {
    switch (kind) {
        case ErrandKind::Skin: return "FurnitureCatalog";
        case ErrandKind::Recipe: return "FoodCatalog";
        case ErrandKind::Zone: return "ZonesScreen";
        default: return "TeamCatalog";
    }
}

const char* HudButtonOf(ErrandKind kind) {
    switch (kind) {
        case ErrandKind::Skin: return "Hud/FurnitureButton";
        case ErrandKind::Recipe: return "Hud/FoodButton";
        case ErrandKind::Zone: return "Hud/ZonesButton";
        default: return "Hud/TeamButton";
    }
}


// Whether the errand buys something (its catalog's red dot then says whether it can).
bool IsPurchase(ErrandKind kind) {
    return kind == ErrandKind::Skin || kind == ErrandKind::Recipe || kind == ErrandKind::Manager || kind == ErrandKind::Staff;
}

// Whether the errand's screens have done what it came for.
bool ErrandDone(const State::Errand& e) {
    using namespace Fennmoor::Nookhaven;
    auto* unlockable = dynamic_cast<IUnlockable*>(e.product.Get());
    auto* usable = dynamic_cast<IUsable*>(e.product.Get());
    switch (e.kind) {
        case ErrandKind::UseManager:
        case ErrandKind::UseStaff: return usable && usable->UseData().IsInUse();
        case ErrandKind::Staff: {
            StaffTeamController* team = View::CurrentStaffTeam();
            auto* top = TopPopup();
            auto* view = top ? top->GetComponent<View::RecruitStaffView>() : nullptr;
            return team && team->GetUnlockedStaffCount() > e.unlockedBefore && !(view && view->IsSpinning());
        }
        default: return unlockable && unlockable->UnlockData().IsUnlocked();
    }
}

void CountErrand(State& s, const State::Errand& e) {
    using namespace Fennmoor::Nookhaven;
    switch (e.kind) {
        case ErrandKind::UseManager: ++s.inn.managersAtWork; break;
        case ErrandKind::UseStaff: ++s.inn.staffHired; break;
        case ErrandKind::Manager: ++s.inn.managersAtWork; ++s.inn.managersHired; break;
        case ErrandKind::Zone: ++s.inn.zonesOpened; break;
        case ErrandKind::Skin: ++s.inn.productsBought; break;
        case ErrandKind::Recipe: ++s.inn.recipesBought; break;
        case ErrandKind::Staff: ++s.inn.staffHired; ++s.inn.staffRecruited; break;
        case ErrandKind::None: break;
    }
    std::string what = e.what;
    if (e.kind == ErrandKind::Staff) {
        StaffTeamController* team = View::CurrentStaffTeam();
        for (CharacterData* member : team ? team->Members() : std::vector<CharacterData*>{})
            if (member->UnlockData().IsUnlocked() && !s.staffSeen.contains(member)) what = "Recruited the staff member " + ItemName(*member);
    }
    Log::Info("[HeadlessPlayer] " + what + (e.price > 0 ? " for " + PriceText(e.price, e.currency) : std::string()) + ".");
}

// A popup is still opening or closing: a person waits for it before the next tap (a popup taken again while it
// closes would end its close hidden).
bool PopupsSettling() {
    auto* popups = Vuvod::PopUp();
    if (!popups) return false;
    for (auto* item : popups->GetComponentsInChildren<Brackenfold::CentrilizedManager::NavigationItem>())
        if (item->animating) return true;
    return false;
}

// The screens an errand opens or may meet on its way: the catalogs, the confirmations, the roulette, the mini shop.
const std::set<std::string> kErrandScreens = {"FurnitureCatalog", "FoodCatalog", "TeamCatalog", "ZonesScreen", "WarningBuySkinConfirmation",
                                              "PurchaseFoodConfirmationPopUp", "PurchaseManagerConfirmationPopUp", "WarningPurchaseZone",
                                              "RecruitStaffPopUp", "CurrencyMiniShop"};

// One tap of the errand in progress; false when there is none (or while a popup of something else is on top).
bool RunErrand(State& s) {
    using namespace Fennmoor::Nookhaven;
    State::Errand& e = s.errand;
    if (e.kind == ErrandKind::None) return false;
    auto* top = TopPopup();
    const std::string name = PopupNameOf(top);
    // A popup of something else over the errand's screens (a level-up, a notice of the inn) is the rest of the
    // player's to claim or close; the errand goes on below it once it is gone.
    if (top && !kErrandScreens.contains(name)) return false;
    if (!e.finished && ErrandDone(e)) {
        CountErrand(s, e);
        e.finished = true;
    }
    if (!e.finished && ++e.taps > kErrandTapLimit) {
        Log::Warning("[HeadlessPlayer] Gave up: " + e.what + ".");
        e.finished = true;
    }
    if (e.finished) {
        // What the errand opened is closed; a popup of something else is left to the rest of the player.
        if (top && CloseTop(s, top)) return true;
        e = {};
        return false;
    }
    if (PopupsSettling()) return true;
    if (!top) {
        platform::Button* hud = ButtonAt(platform::GameObject::Find("Canvas"), HudButtonOf(e.kind));
        // A purchase opens its catalog only while the button's red dot says something can be bought there.
        if (hud && (!IsPurchase(e.kind) || PlayerDots::DotAllows(hud->gameObject()))) Tap(s, hud, "the HUD's " + std::string(CatalogOf(e.kind)));
        else e.finished = true;
        return true;
    }
    platform::GameObject* popup = top->gameObject();
    // The confirmations.
    if (name == "WarningBuySkinConfirmation" && e.kind == ErrandKind::Skin) {
        if (platform::Button* b = ButtonAt(popup, "Panel/Confirm/Price/Button")) Tap(s, b, "the skin confirmation's price");
        return true;
    }
    if ((name == "PurchaseFoodConfirmationPopUp" && e.kind == ErrandKind::Recipe) ||
        (name == "PurchaseManagerConfirmationPopUp" && e.kind == ErrandKind::Manager)) {
        if (platform::Button* b = ButtonAt(popup, "Panel/Price/Button")) Tap(s, b, "the confirmation's price");
        return true;
    }
    if (name == "WarningPurchaseZone" && e.kind == ErrandKind::Zone) {
        platform::Button* b = ButtonAt(popup, "Panel/DiscountButton");
        if (!b) b = ButtonAt(popup, "Panel/NormalButton");
        if (b) Tap(s, b, "the zone confirmation's price");
        return true;
    }
    if (name == "RecruitStaffPopUp" && e.kind == ErrandKind::Staff) {
        auto* view = popup->GetComponent<View::RecruitStaffView>();
        if (view && view->IsSpinning()) return true;  // the roulette turns
        if (platform::Button* b = ButtonAt(popup, "Panel/RecruitButton")) Tap(s, b, "the recruit button");
        else e.finished = true;
        return true;
    }
    if (name != CatalogOf(e.kind)) {
        // Another screen of the purchases (the mini shop after all, another catalog): closed, and the errand with it.
        Log::Info("[HeadlessPlayer] " + name + " came up while shopping: closing it.");
        e.finished = true;
        CloseTop(s, top);
        return true;
    }
    // The catalog: the errand's tab, its tile, the tile's price or use button.
    if (e.kind == ErrandKind::Staff) {
        // The recruit button slides in on the staff tab.
        if (platform::Button* b = ButtonAt(popup, "Panel/Recruit/RecruitButton")) {
            Tap(s, b, "the team's recruit button");
            return true;
        }
        auto* tabs = popup->GetComponent<View::CatalogTabController>();
        StaffTeamController* team = View::CurrentStaffTeam();
        const std::vector<CharacterData*> members = team ? team->Members() : std::vector<CharacterData*>{};
        const int tab = tabs && !members.empty() ? tabs->GetTabByProduct(members.front()) : -1;
        if (tab < 0 || tab >= static_cast<int>(tabs->TabHeaders().size()) || !tabs->TabHeaders()[tab]) e.finished = true;
        else if (tabs->CurrentTab() != tabs->TabHeaders()[tab].Get())
            if (auto* header = tabs->TabHeaders()[tab]->GetComponent<platform::Button>()) Tap(s, header, "the staff tab");
        return true;
    }
    if (e.kind == ErrandKind::Zone) {
        auto* zone = dynamic_cast<ZoneData*>(e.product.Get());
        platform::Button* b = zone ? ButtonAt(popup, ("Panel/" + ItemName(*zone) + "/Locked/Promo/Coins").c_str()) : nullptr;
        if (!b && zone) b = ButtonAt(popup, ("Panel/" + ItemName(*zone) + "/Locked/Normal/Coins").c_str());
        if (b) Tap(s, b, "the zone board's price");
        else e.finished = true;
        return true;
    }
    auto* page = popup->GetComponentInChildren<View::ProductsCatalogView>();
    View::ProductCatalogViewItem* tile = page ? page->GetItemByProduct(e.tileProduct.Get()) : nullptr;
    if (tile) {
        platform::Button* b = nullptr;
        if (e.kind == ErrandKind::UseManager || e.kind == ErrandKind::UseStaff) {
            if (auto* use = tile->GetComponentInChildren<View::UsableView>()) b = use->UseButton();
        } else if (auto* price = tile->GetComponentInChildren<View::PurchasableView>(); price && price->PurchaseButton() &&
                   PlayerDots::DotAllows(tile->gameObject())) {
            b = price->PurchaseButton()->Button();  // a tile with a red dot is bought only while it shows
        }
        if (b && b->gameObject()->activeInHierarchy()) Tap(s, b, "the tile of " + e.what);
        else e.finished = true;
        return true;
    }
    auto* tabs = popup->GetComponent<View::CatalogTabController>();
    const int tab = tabs ? tabs->GetTabByProduct(e.tileProduct.Get()) : -1;
    if (tab < 0 || tab >= static_cast<int>(tabs->TabHeaders().size()) || !tabs->TabHeaders()[tab] ||
        tabs->CurrentTab() == tabs->TabHeaders()[tab].Get()) {
        e.finished = true;
        return true;
    }
    if (auto* header = tabs->TabHeaders()[tab]->GetComponent<platform::Button>()) Tap(s, header, "a tab of " + name);
    else e.finished = true;
    return true;
}

void Begin(State& s, ErrandKind kind, ICatalogable* product, ICatalogable* tileProduct, std::string what, double price,
           Fennmoor::Nookhaven::CurrencyType currency) {
    State::Errand e;
    e.kind = kind;
    e.product = View::HoldProduct(product);
    e.tileProduct = View::HoldProduct(tileProduct ? tileProduct : product);
    e.what = std::move(what);
    e.price = price;
    e.currency = currency;
    if (Fennmoor::Nookhaven::StaffTeamController* team = View::CurrentStaffTeam()) {
        e.unlockedBefore = team->GetUnlockedStaffCount();
        s.staffSeen.clear();
        for (auto* member : team->Members())
            if (member->UnlockData().IsUnlocked()) s.staffSeen.insert(member);
    }
    s.errand = std::move(e);
}

// A manager the player owns but has not put to work goes to work; else the first manager on offer whose price
// the wallet covers is bought.
bool ChooseManager(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::WorkersController& workers) {
    using namespace Fennmoor::Nookhaven;
    const std::vector<CharacterData*> managers = workers.Managers();
    for (CharacterData* manager : managers) {
        if (!manager->UnlockData().IsUnlocked() || manager->UseData().IsInUse()) continue;
        Begin(s, ErrandKind::UseManager, manager, nullptr, "Put the manager " + ItemName(*manager) + " to work", 0, CurrencyType::None);
        return true;
    }
    for (CharacterData* manager : managers) {
        if (manager->UnlockData().IsUnlocked() || manager->UnlockData().Status() == Data::AvailableStatus::Locked) continue;
        const double price = manager->PurchaseData().Price();
        const CurrencyType type = manager->PurchaseData().CurrencyType();
        if (!economy.HasEnoughCurrency(price, type)) continue;
        Begin(s, ErrandKind::Manager, manager, nullptr, "Hired the manager " + ItemName(*manager), price, type);
        return true;
    }
    return false;
}

// The zones the player has opened, the current one first (it wins a tie of prices).
std::vector<Fennmoor::Nookhaven::ZoneData*> OpenZones(Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::HotelController& hotel) {
    using namespace Fennmoor::Nookhaven;
    std::vector<ZoneData*> open;
    if (ZoneData* current = hotel.CurrentZone()) open.push_back(current);
    if (ZonesGroup* zones = economy.Zones())
        for (ZoneData* zone : zones->Zones())
            if (zone && zone != hotel.CurrentZone() && zone->UnlockData().IsUnlocked()) open.push_back(zone);
    return open;
}

// The cheapest skin in coins on sale in an open zone (the next skin of each slot), when the wallet covers it.
bool ChooseSkin(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::HotelController& hotel) {
    using namespace Fennmoor::Nookhaven;
    FurnitureData* bestSlot = nullptr;
    FurnitureSkinData* best = nullptr;
    for (ZoneData* zone : OpenZones(economy, hotel)) {
        ProductsCatalogData* catalog = zone->FurnitureCatalog();
        if (!catalog) continue;
        for (ICatalogable* item : catalog->Products()) {
            auto* slot = dynamic_cast<FurnitureData*>(item);
            if (!slot) continue;
            for (FurnitureSkinData* skin : slot->Skins()) {
                if (skin->UnlockData().IsUnlocked()) continue;
                if (skin->CanBePurchased() && skin->IsAvailable() && skin->UnlockData().Status() != Data::AvailableStatus::Locked &&
                    skin->PurchaseData().CurrencyType() == CurrencyType::SoftCurrency &&
                    (!best || skin->PurchaseData().Price() < best->PurchaseData().Price())) {
                    best = skin;
                    bestSlot = slot;
                }
                break;
            }
        }
    }
    if (!best || !economy.HasEnoughCurrency(best->PurchaseData().Price(), best->PurchaseData().CurrencyType())) return false;
    // The catalog opens on the current zone's tab: the errand taps the tab of the skin's zone.
    Begin(s, ErrandKind::Skin, best, bestSlot, "Bought " + ItemName(*best) + " for " + ItemName(*bestSlot), best->PurchaseData().Price(),
          best->PurchaseData().CurrencyType());
    return true;
}

// The cheapest recipe in coins on sale in an open zone, when the wallet covers it.
bool ChooseRecipe(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::HotelController& hotel) {
    using namespace Fennmoor::Nookhaven;
    RecipeData* best = nullptr;
    for (ZoneData* zone : OpenZones(economy, hotel)) {
        ProductsCatalogData* catalog = zone->FoodServiceCatalog();
        if (!catalog) continue;
        for (ICatalogable* item : catalog->Products()) {
            auto* recipe = dynamic_cast<RecipeData*>(item);
            if (!recipe || recipe->UnlockData().IsUnlocked() || recipe->UnlockData().Status() == Data::AvailableStatus::Locked) continue;
            if (recipe->PurchaseData().CurrencyType() != CurrencyType::SoftCurrency) continue;
            if (!best || recipe->PurchaseData().Price() < best->PurchaseData().Price()) {
                best = recipe;
            }
        }
    }
    if (!best || !economy.HasEnoughCurrency(best->PurchaseData().Price(), best->PurchaseData().CurrencyType())) return false;
    Begin(s, ErrandKind::Recipe, best, nullptr, "Bought the recipe " + ItemName(*best), best->PurchaseData().Price(),
          best->PurchaseData().CurrencyType());
    return true;
}

// The recipe the guide's task asks for, when it is on sale in an open zone and the wallet covers it.
bool ChooseGuideRecipe(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::HotelController& hotel) {
    using namespace Fennmoor::Nookhaven;
    if (!Guide::TodoGuideSystem::IsInstanceAvailable()) return false;
    View::ITodoTask* task = Guide::TodoGuideSystem::Instance()->CurrentTask();
    RecipeData* recipe = task && task->TaskRequired() == View::TaskType::BuyRecipe ? task->RequiredRecipe() : nullptr;
    if (!recipe || recipe->UnlockData().IsUnlocked() || recipe->UnlockData().Status() == Data::AvailableStatus::Locked ||
        recipe->PurchaseData().CurrencyType() != CurrencyType::SoftCurrency ||
        !economy.HasEnoughCurrency(recipe->PurchaseData().Price(), recipe->PurchaseData().CurrencyType()))
        return false;
    for (ZoneData* zone : OpenZones(economy, hotel)) {
        ProductsCatalogData* food = zone->FoodServiceCatalog();
        if (!food) continue;
        const std::vector<ICatalogable*> products = food->Products();
        if (std::find(products.begin(), products.end(), static_cast<ICatalogable*>(recipe)) == products.end()) continue;
        Begin(s, ErrandKind::Recipe, recipe, nullptr, "Bought the recipe " + ItemName(*recipe), recipe->PurchaseData().Price(),
              recipe->PurchaseData().CurrencyType());
        return true;
    }
    return false;
}

// The next zone, once reputation has made it available: the player saves up for it (nothing else is bought
// meanwhile) and, once the wallet covers its price in coins, opens it on its board. True while it saves up or
// when it goes to buy.
bool ChooseZone(State& s, Fennmoor::Nookhaven::EconomyManager& economy) {
    using namespace Fennmoor::Nookhaven;
    ZonesGroup* zones = economy.Zones();
    if (!zones) return false;
    for (ZoneData* zone : zones->Zones()) {
        if (!zone || zone->UnlockData().IsUnlocked()) continue;
        if (zone->UnlockData().Status() == Data::AvailableStatus::Locked) return false;
        const double price = zone->PurchaseData().Price();
        const CurrencyType type = zone->PurchaseData().CurrencyType();
        if (!economy.HasEnoughCurrency(price, type)) return true;
        Begin(s, ErrandKind::Zone, zone, nullptr, "Opened the zone " + ItemName(*zone), price, type);
        return true;
    }
    return false;
}

// While fewer than six work: a staff member the player owns but has not put to work goes to work; else one is
// recruited on the roulette at the staff team's price in gems.
bool ChooseStaff(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::StaffTeamController& team) {
    using namespace Fennmoor::Nookhaven;
    constexpr int kTeamLimit = 6;
    if (team.GetActiveStaffCount() >= kTeamLimit) return false;
    for (CharacterData* member : team.Members()) {
        if (!member->UnlockData().IsUnlocked() || member->UseData().IsInUse()) continue;
        Begin(s, ErrandKind::UseStaff, member, nullptr, "Put the staff member " + ItemName(*member) + " to work", 0, CurrencyType::None);
        return true;
    }
    if (!team.HasStaffToUnlock()) return false;
    const double price = team.StaffCost();
    if (!economy.HasEnoughCurrency(price, CurrencyType::HardCurrency)) return false;
    Begin(s, ErrandKind::Staff, nullptr, nullptr, "Recruited a staff member", price, CurrencyType::HardCurrency);
    return true;
}

// Looks at the prices once the economy has started, with no popup open: at most one errand at a time.
bool Shop(State& s) {
    using namespace Fennmoor::Nookhaven;
    if (!s.economyStarted || !HotelController::IsInstanceAvailable() || TopPopup()) return false;
    const double now = platform::Engine::Get().TimeData().time;
    if (now < s.nextPurchase) return false;
    s.nextPurchase = now + kPurchaseInterval;
    HotelController* hotel = HotelController::Instance();
    WorkersController* workers = hotel->WorkersController();
    EconomyManager& economy = *EconomyManager::Instance();
    const bool chosen = [&] {
        if (workers && ChooseManager(s, economy, *workers)) return true;
        // Saving up for a zone holds back what costs coins; gems still hire.
        const bool saving = ChooseZone(s, economy);
        if (s.errand.kind != ErrandKind::None) return true;
        if (!saving && ChooseGuideRecipe(s, economy, *hotel)) return true;
        if (!saving && ChooseSkin(s, economy, *hotel)) return true;
        if (!saving && ChooseRecipe(s, economy, *hotel)) return true;
        return workers && workers->StaffTeamController() && ChooseStaff(s, economy, *workers->StaffTeamController());
    }();
    return chosen && RunErrand(s);
}

// Counts the orders the hired members serve: each time one of them sets out to a guest.
void WatchStaff(State& s) {
    using namespace Fennmoor::Nookhaven;
    if (!HotelController::IsInstanceAvailable() || !HotelController::Instance()->WorkersController()) return;
    StaffTeamController* team = HotelController::Instance()->WorkersController()->StaffTeamController();
    if (!team) return;
    for (CharacterData* member : team->ActiveStaff()) {
        Wadewell::Gameplay::StaffHolder* holder = team->FindStaffHolder(member);
        const bool working = holder && holder->IsWorking();
        bool& was = s.staffWorking[member];
        if (working && !was && ++s.inn.staffServices == 1)
            Log::Info("[HeadlessPlayer] The staff member " + ItemName(*member) + " serves a guest.");
        was = working;
    }
}

void ReportStaff(State& s, double now) {
    if (s.choices.progressEvery <= 0 || !s.choices.progress || now + 1e-9 < s.nextStaffReport) return;
    s.nextStaffReport = now + s.choices.progressEvery;
    if (now <= 0) return;
    // Those at work are read from the team: a returning player's managers and staff went on working from the save.
    int managers = 0, staff = 0;
    if (Fennmoor::Nookhaven::HotelController::IsInstanceAvailable())
        if (auto* workers = Fennmoor::Nookhaven::HotelController::Instance()->WorkersController()) {
            for (auto* manager : workers->Managers())
                if (manager->UnlockData().IsUnlocked() && manager->UseData().IsInUse()) ++managers;
            if (auto* team = workers->StaffTeamController()) staff = team->GetActiveStaffCount();
        }
    s.choices.progress(fmt::format("staff: managers at work {}, staff at work {}, furniture bought {}, staff hired {}, staff services {}", managers,
                                   staff, s.inn.productsBought, s.inn.staffHired, s.inn.staffServices));
}

// Taps on the start-up's consent screens; false when none is shown.
bool AnswerStartup(State& s) {
    for (GDPRPopUp* gdpr : platform::Engine::Get().FindObjectsOfType<GDPRPopUp>()) {
        if (!gdpr->IsGDPROn()) continue;
        auto* accept = gdpr->GetComponentInChildren<platform::Button>();
        if (!accept) continue;
        if (!s.gdprLogged) Log::Info("[HeadlessPlayer] The GDPR notice is shown: tapping \"" + accept->gameObject()->Name() + "\".");
        s.gdprLogged = true;
        Tap(s, accept, "the GDPR notice");
        return true;
    }
    // A promotion of another game: the player closes it with its own close control.
    for (auto* promo : platform::Engine::Get().FindObjectsOfType<BrackenfoldCrossPromo::CrossPromoItem>()) {
        if (!promo->IsShowing()) continue;
        for (auto* button : promo->GetComponentsInChildren<platform::Button>()) {
            if (button->gameObject()->Name() != "Close") continue;
            if (!s.promoLogged) Log::Info("[HeadlessPlayer] A promotion of another game is shown: closing it.");
            s.promoLogged = true;
            Tap(s, button, "the promotion's close control");
            return true;
        }
    }
    AgeGateNumpad* gate = platform::Engine::Get().FindObjectOfType<AgeGateNumpad>();
    if (!gate) return false;
    if (!s.ageLogged) Log::Info("[HeadlessPlayer] The age gate is shown: entering the age " + std::to_string(s.choices.age) + ".");
    s.ageLogged = true;
    // The gate keeps the last two digits typed: type the age digit by digit, clearing anything else first.
    const std::string digits = std::to_string(s.choices.age);
    if (gate->ageInt == s.choices.age) {
        if (gate->okButton) Tap(s, gate->okButton.Get(), "the age gate's OK");
        return true;
    }
    const bool onTrack = gate->ageInt == 0 || (digits.size() == 2 && gate->ageInt == digits[0] - '0');
    if (!onTrack) {
        if (gate->backButton) Tap(s, gate->backButton.Get(), "the age gate's back key");
        return true;
    }
    const char next = digits[gate->ageInt == 0 ? 0 : 1];
    const size_t index = static_cast<size_t>(next - '0');
    if (index < gate->numPadButtons.size() && gate->numPadButtons[index])
        Tap(s, gate->numPadButtons[index].Get(), std::string("the digit ") + next);
    return true;
}

void Play(State& s) {
    const double now = platform::Engine::Get().TimeData().unscaledTime;
    // Ten looks a second over the guests and visitors the engine keeps see every visit.
    if (const double time = platform::Engine::Get().TimeData().time; time >= s.nextWatch) {
        s.nextWatch = time + kWatchInterval;
        Watch(s);
        WatchVisitors(s);
    }
    Report(s, platform::Engine::Get().TimeData().time);
    WatchStaff(s);
    ReportStaff(s, platform::Engine::Get().TimeData().time);
    if (Pan(s)) return;
    if (now < s.nextTap) return;
    s.nextTap = now + kTapInterval;
    // The consent screens are looked for only until the start-up has finished.
    if (!s.startupOver && platform::Preferences::GetInt(kSessionsKey, kSessionsDefault) != s.sessionsAtStart) s.startupOver = true;
    if (!s.startupOver && AnswerStartup(s)) return;
    // The main tutorial's hand first, while it runs; no purchase or shop visit starts meanwhile, since its hand
    // may point at the HUD next.
    bool tutorial = false;
    if (PlayerTutorial::Step({[&s](platform::Button* button, const std::string& what) { Tap(s, button, what); },
                              [&s](platform::Vector3 at) {
                                  if (platform::Camera* camera = platform::Camera::main()) TapOrBringIntoView(s, camera, at);
                              },
                              [&s](platform::Vector2 from, platform::Vector2 to) { StartDrag(s, from, to); },
                              [&s](platform::Vector2 fromA, platform::Vector2 toA, platform::Vector2 fromB, platform::Vector2 toB) {
                                  StartDrag(s, {{fromA, toA}, {fromB, toB}});
                              },
                              Fingers::On()},
                             tutorial))
        return;
    // A purchase under way first, then the floating offer and the claims, then whatever popup came up is closed,
    // then shopping.
    if (RunErrand(s)) return;
    // A notice the inn put up meanwhile (a fresh copy of its template: a manager's skill, a visitor coming, an ad
    // that could not play) is read and closed before the claims and the shop act on their screens below it.
    if (auto* top = TopPopup(); top && IsNotice(top) && CloseTop(s, top)) return;
    if (s.startupOver && PlayerOffer::Step([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); })) return;
    if (s.startupOver && PlayerClaims::Step([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); })) return;
    if (s.startupOver && !tutorial && PlayerShop::Step([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); })) return;
    if (s.startupOver && !tutorial &&
        PlayerDots::ClaimTipsStep([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); }, kTipsShareToClaim))
        return;
    if (auto* top = TopPopup(); top && CloseTop(s, top)) return;
    if (platform::GameObject* shown = platform::GameObject::Find("Vuvod/Popups/LevelUpPopUp"); shown && shown->activeInHierarchy()) return;
    // The guide's first task: guests invited by the invite bar.
    if (s.startupOver && !tutorial && !TopPopup() &&
        PlayerClaims::InviteStep([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); }))
        return;
    if (!tutorial && Shop(s)) return;
    // A visitor first (an unwanted one scares guests away), then a guest's call for service, then a drop.
    if (TapFirst<Wadewell::SpecialGuestController>(s)) return;
    if (TapFirst<Fennmoor::Nookhaven::ServiceRequestView>(s)) {
        ++s.inn.roomServiceTaps;
        return;
    }
    TapFirst<Wadewell::Drop>(s);
}

}  // namespace

void HeadlessPlayer::Install(const Choices& choices) {
    // A new world resets the services' stand-ins: make it first, so the script below stays.
    platform::Engine& engine = platform::Engine::Get();
    auto& form = platform::sdk::ConsentForm::Get();
    const std::string record = platform::Preferences::GetString(kConsentRecord, "");
    form.SetStatus(record == "Obtained" ? ConsentStatus::Obtained : ConsentStatus::Required);
    form.SetFormAvailable(true);
    form.SetStatusAfterForm(choices.acceptConsent ? ConsentStatus::Obtained : ConsentStatus::Required);
    Log::Info(std::string("[HeadlessPlayer] Plays as a player aged ") + std::to_string(choices.age) + " who " +
              (choices.acceptConsent ? "accepts" : "declines") + " the advertising consent form" +
              (record.empty() ? "." : " (answered before: " + record + ")."));

    auto state = std::make_shared<State>();
    state->choices = choices;
    state->nextProgress = choices.progressEvery;
    state->nextStaffReport = choices.progressEvery;
    state->sessionsAtStart = platform::Preferences::GetInt(kSessionsKey, kSessionsDefault);
    gState = state;
    PlayerTutorial::Reset();
    // After Update and the tweens, like a player reacting to what this frame shows.
    engine.AddPhaseHook(platform::FramePhase::AfterUpdate, [state] { Play(*state); }, 100);
}

HeadlessPlayer::Inn HeadlessPlayer::InnSoFar() { return gState ? gState->inn : Inn{}; }

// What the content has on sale now that the player does not own: skins and recipes for coins, managers and
// zones, each once its reputation has made it available.
int StillOnSale() {
    using namespace Fennmoor::Nookhaven;
    if (!EconomyManager::IsInstanceAvailable() || !EconomyManager::Instance()->Zones()) return 0;
    const auto onSale = [](const Data::UnlockData& unlock) { return !unlock.IsUnlocked() && unlock.Status() != Data::AvailableStatus::Locked; };
    int left = 0;
    for (ZoneData* zone : EconomyManager::Instance()->Zones()->Zones()) {
        if (!zone) continue;
        if (onSale(zone->UnlockData())) ++left;
        if (!zone->UnlockData().IsUnlocked()) continue;
        if (ProductsCatalogData* catalog = zone->FurnitureCatalog())
            for (ICatalogable* item : catalog->Products())
                if (auto* slot = dynamic_cast<FurnitureData*>(item))
                    for (FurnitureSkinData* skin : slot->Skins())
                        if (onSale(skin->UnlockData()) && skin->CanBePurchased() && skin->PurchaseData().CurrencyType() == CurrencyType::SoftCurrency)
                            ++left;
        if (ProductsCatalogData* food = zone->FoodServiceCatalog())
            for (ICatalogable* item : food->Products())
                if (auto* recipe = dynamic_cast<RecipeData*>(item);
                    recipe && onSale(recipe->UnlockData()) && recipe->PurchaseData().CurrencyType() == CurrencyType::SoftCurrency)
                    ++left;
    }
    if (HotelController::IsInstanceAvailable())
        if (WorkersController* workers = HotelController::Instance()->WorkersController())
            for (CharacterData* manager : workers->Managers())
                if (onSale(manager->UnlockData())) ++left;
    return left;
}

std::string HeadlessPlayer::PurchasesLine() {
    const Inn inn = InnSoFar();
    return fmt::format(
        "nookhaven: player's purchases: skins {}, recipes {}, managers {}, zones {}, staff recruited {}; room-service taps {}; skins in use {} ({} at the start); still on sale {}",
        inn.productsBought, inn.recipesBought, inn.managersHired, inn.zonesOpened, inn.staffRecruited, inn.roomServiceTaps, SkinsInUse(),
        gState ? gState->skinsInUseAtStart : 0, StillOnSale());
}

void HeadlessPlayer::Remember() {
    const ConsentStatus status = platform::sdk::ConsentForm::Get().Status();
    if (status == ConsentStatus::Obtained) platform::Preferences::SetString(kConsentRecord, "Obtained");
}

}  // namespace nookhaven
