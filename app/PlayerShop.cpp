#include "app/PlayerShop.h"

#include <fmt/format.h>
#include <optional>

#include "economy/currencies/EconomyManager.h"
#include "economy/products/CurrencyType.h"
#include "economy/shop/IapProduct.h"
#include "economy/shop/IapShopManager.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdsMediation.h"
#include "platform/system/Log.h"
#include "platform/ui/Selectable.h"
#include "progression/ads/AdsControllerBridge.h"
#include "progression/statistics/StatisticsController.h"
#include "screens/shop/IapProductView.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace nookhaven::PlayerShop {

namespace {
using Fennmoor::Nookhaven::CurrencyType;
using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::IapProduct;
using Fennmoor::Nookhaven::IapShopManager;
using Fennmoor::Nookhaven::View::IapProductView;

constexpr const char* kShopScreen = "Vuvod/Popups/ShopScreen";
constexpr const char* kShopButton = "Canvas/Hud/ShopButton";
// The player looks around the inn for half a minute before its first visit, then visits a minute apart.
constexpr double kFirstVisit = 30;
constexpr double kLookAgainAfter = 60;
constexpr double kOpeningWait = 3;

// One world's shopping: a new shop manager (a new world) starts it again.
struct State {
    platform::Ref<IapShopManager> manager;
    bool following = false;  // listening to the shop's products
    int claims = 0;
    double nextVisit = kFirstVisit;  // game time before which the shop is not opened (again)
    double openedAt = 0;     // game time of the last tap on the shop button
    std::vector<platform::ScopedSubscription> claimed;
};
State gShop;

std::vector<IapProduct*> ShopProducts() {
    std::vector<IapProduct*> products;
    if (!IapShopManager::IsInstanceAvailable() || !IapShopManager::Instance()->Products()) return products;
    for (auto* catalog : IapShopManager::Instance()->Products()->Catalogs())
        if (catalog)
            for (auto* item : catalog->Products())
                if (auto* product = dynamic_cast<IapProduct*>(item)) products.push_back(product);
    return products;
}

// Whether the player holds an ad ticket, read once for a look over many products (at the first that asks).
class Tickets {
public:
    bool Held() {
        if (!_held) _held = EconomyManager::IsInstanceAvailable() && EconomyManager::Instance()->AdTicket() > 0;
        return *_held;
    }

private:
    std::optional<bool> _held;
};

// A free offer, or one for an ad while the player holds no ad ticket (the button would spend a ticket, which
// the player keeps).
bool Takeable(IapProduct* product, Tickets& tickets) {
    const CurrencyType currency = product->PurchaseData().CurrencyType();
    const bool held = tickets.Held();
    return (currency == CurrencyType::Free || (currency == CurrencyType::AdTicket && !held)) && product->IsAvailable();
}

void Follow() {
    if (!IapShopManager::IsInstanceAvailable()) return;
    IapShopManager* manager = IapShopManager::Instance();
    if (gShop.manager.Get() != manager) {
        gShop = State{};
        gShop.manager = manager;
    }
    if (gShop.following || !manager->ProductsPrepared()) return;
    gShop.following = true;
    for (IapProduct* product : ShopProducts()) gShop.claimed.emplace_back(product->ProductClaimed.Subscribe([] { ++gShop.claims; }));
}

platform::GameObject* Shown(const char* path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// The button of a shown tile offering its product for free or for an ad; `ad` tells which.
platform::Button* OfferButton(platform::GameObject* screen, std::string& what, bool& ad) {
    Tickets tickets;
    for (IapProductView* tile : screen->GetComponentsInChildren<IapProductView>()) {
        IapProduct* product = tile->Product();
        if (!product || !Takeable(product, tickets)) continue;
        ad = product->PurchaseData().CurrencyType() == CurrencyType::AdTicket;
        platform::Transform* holder = tile->transform()->Find(ad ? "AdButton" : "BuyButton");
        auto* button = holder && holder->gameObject()->activeInHierarchy() ? holder->gameObject()->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        what = fmt::format("the shop's {} ({})", product->Name(), ad ? "an ad" : "free");
        return button;
    }
    return nullptr;
}
}  // namespace

bool Step(const TapFn& tap) {
    Follow();
    const double now = platform::Time::timeAsDouble();
    // An ad under way ends before anything else is tapped.
    if (Fennmoor::Nookhaven::AdsControllerBridge::IsPending()) return true;
    if (platform::GameObject* screen = Shown(kShopScreen)) {
        // Only the top popup takes taps.
        auto* popups = Vuvod::PopUp();
        if (popups && popups->Top() && popups->Top()->gameObject() != screen) return false;
        std::string what;
        bool ad = false;
        platform::Button* offer = OfferButton(screen, what, ad);
        // The screen takes taps once it has opened; the player waits for that, a few seconds at most.
        if (offer && !offer->IsInteractable() && now < gShop.openedAt + kOpeningWait) return true;
        if (offer && offer->IsInteractable()) {
            platform::Log::Info("[HeadlessPlayer] Takes " + what + ".");
            if (ad) platform::sdk::AdsMediation::Get().SetRewardedAvailable(true);  // the ad service has filled a video
            tap(offer, what);
            return true;
        }
        platform::Transform* close = screen->transform()->Find("Panel/CloseButton");
        if (!close) return false;
        gShop.nextVisit = now + kLookAgainAfter;
        tap(close->gameObject()->GetComponent<platform::Button>(), "the shop's close button");
        return true;
    }
    if (now < gShop.nextVisit || !IapShopManager::IsInstanceAvailable() || !IapShopManager::Instance()->StoreReady()) return false;
    auto* popups = Vuvod::PopUp();
    if (popups && popups->IsAnyPopupOpen()) return false;
    bool any = false;
    Tickets tickets;
    for (IapProduct* product : ShopProducts()) any = any || Takeable(product, tickets);
    platform::GameObject* button = any ? Shown(kShopButton) : nullptr;
    if (!button) return false;
    gShop.nextVisit = now + kLookAgainAfter;
    gShop.openedAt = now;
    tap(button->GetComponent<platform::Button>(), "the shop button");
    return true;
}

int Claims() { return gShop.claims; }

int AdsWatched() {
    return Fennmoor::Nookhaven::StatisticsController::IsInstanceAvailable()
               ? static_cast<int>(Fennmoor::Nookhaven::StatisticsController::Instance()->GetStatisticValue("WatchAds"))
               : 0;
}

std::vector<std::string> SummaryLines() { return {fmt::format("nookhaven: shop: claims {}, ads watched {}", Claims(), AdsWatched())}; }

}  // namespace nookhaven::PlayerShop
