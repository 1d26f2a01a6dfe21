/*
 * Turns economy and hotel events of a running game into text lines and running totals. Install
 * hangs a State on the end-of-frame hook, and its Frame waits until the game scene, economy and
 * hotel are ready, then has Follow subscribe to them once. From then on, wallet changes record the
 * latest payment, and unlock, store and zone callbacks claim it through PriceOfNow to tell a price
 * or "free". That pairing needs the payment to come before the unlock, both in the same frame.
 * Frame also prints the periodic status line, and SoFar hands out a copy of the totals.
 */
#include "app/RunReport.h"

#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <vector>

#include "app/HeadlessPlayer.h"
#include "core/patterns/EventBus.h"
#include "economy/characters/CharacterData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/stores/NStoreObject.h"
#include "economy/zones/ProductsCatalogData.h"
#include "economy/zones/ZoneData.h"
#include "economy/zones/ZoneUnlocked.h"
#include "economy/zones/ZonesGroup.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/special/SpecialGuestController.h"
#include "hotel/special/SpecialGuestsController.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace nookhaven {

namespace {
using namespace Fennmoor::Nookhaven;
// The scene whose economy and inn are followed.
constexpr const char* kGameScene = "Game";

// Whatever is neither soft nor hard currency reads as tickets. The wallet listeners pass in three
// types, so AdTicket is the one that lands there.
const char* Unit(CurrencyType type) {
    return type == CurrencyType::SoftCurrency ? "coins" : type == CurrencyType::HardCurrency ? "gems" : "tickets";
}
}  // namespace

// Shared between the RunReport and the frame hook. The event callbacks capture a plain this, so
// the State has to stay at one address for as long as they can fire.
struct RunReport::State {
    Options options;
    Totals totals;
    // Measured on Clock()'s scale, so it is real time when wallClock is set, and is given its
    // first value once the economy is followed.
    double nextStatus = 0;
    // The wallets as last heard, and the last payment (with its frame: the product it bought unlocks in it).
    double coins = 0, gems = 0, tickets = 0;
    struct Payment {
        double amount = 0;
        CurrencyType type = CurrencyType::None;
        // A value of -1 means there is no payment left to claim.
        int64_t frame = -1;
    } lastPayment;
    // Highest level told so far, counted from zero; the event text adds one, so a level of 1 is
    // told as "player level 2".
    int level = 0;
    platform::Listeners listeners;
    std::vector<platform::ScopedSubscription> messages;

    // Decides when a status line is due, not what time it shows: the printed time stays game time.
    // At half speed with wallClock, the line due after 10 real seconds reads 5 s.
    double Clock() const {
        return options.wallClock ? platform::Time::realtimeSinceStartupAsDouble() : platform::Time::timeAsDouble();
    }
    // Without a say callback the lines are dropped, while the totals still count.
    void Say(const std::string& line) const {
        if (options.say) options.say(line);
    }
    void Happened(const std::string& what) const { Say(fmt::format("event at {:.0f} s: {}", platform::Time::timeAsDouble(), what)); }

    // The price of a product unlocked now: the payment of this frame, if any, and when the product has a price of
    // its own, only a payment of that price (a zone's opening unlocks its free recipe in the frame it is paid for).
    // A payment pays for one product.
    std::string PriceOfNow(std::optional<double> price = std::nullopt) {
        // A payment from an earlier frame belongs to something else, so it does not count for this
        // product.
        if (lastPayment.frame != platform::Time::frameCount()) return "free";
        // The half-unit margin absorbs rounding in the doubles. With 2000 coins paid this frame, a
        // recipe priced 300 or 0 is told free and the payment stays in place for the zone that it
        // opened.
        if (price && (*price <= 0 || std::abs(*price - lastPayment.amount) > 0.5)) return "free";
        // Marks the payment as used, so a second unlock in the same frame is told free instead of
        // being counted twice.
        lastPayment.frame = -1;
        return fmt::format("{:.0f} {}", lastPayment.amount, Unit(lastPayment.type));
    }

    // Works out the movement from the difference to the last balance heard, as the event carries
    // just the new balance. Going from 150 to 50 gives a change of -100, which adds 100 to spent
    // and records a payment of 100. Null totals skip the sums, as for tickets, but a ticket
    // payment is still recorded so that products bought with tickets get their price. Two payments
    // in one frame leave the later one.
    void WalletChanged(double& held, double now, CurrencyType type, double* collected, double* spent) {
        const double change = now - held;
        held = now;
        if (change > 0 && collected) *collected += change;
        if (change < 0) {
            if (spent) *spent -= change;
            lastPayment = {-change, type, platform::Time::frameCount()};
        }
    }

    void Follow(EconomyManager& economy, HotelController& hotel) {
        totals.followed = true;
        // The starting balances and level are read before listening, so what the player already
        // owns is not counted as collected or as a level-up.
        coins = economy.SoftCurrency();
        gems = economy.HardCurrency();
        tickets = economy.AdTicket();
        level = economy.Progression().CurrentLevel();
        listeners.Listen(economy.SoftCurrencyChanged, [this](double now) {
            WalletChanged(coins, now, CurrencyType::SoftCurrency, &totals.coinsCollected, &totals.coinsSpent);
        });
        listeners.Listen(economy.HardCurrencyChanged, [this](double now) {
            WalletChanged(gems, now, CurrencyType::HardCurrency, &totals.gemsCollected, &totals.gemsSpent);
        });
        listeners.Listen(economy.AdTicketChanged,
                         [this](double now) { WalletChanged(tickets, now, CurrencyType::AdTicket, nullptr, nullptr); });
        // A jump over several levels in one update counts as one level-up and tells the level
        // reached.
        listeners.Listen(economy.Progression().LevelUpdated, [this](Gameplay::ProgressionData& progression) {
            if (progression.CurrentLevel() <= level) return;  // raised also when the level stays
            level = progression.CurrentLevel();
            ++totals.levelUps;
            Happened(fmt::format("level-up: player level {}", level + 1));
        });
        // The products a player buys: the furniture skins of every zone, the managers and the staff members.
        if (ZonesGroup* zones = economy.Zones())
            for (ZoneData* zone : zones->Zones()) {
                ProductsCatalogData* catalog = zone ? zone->FurnitureCatalog() : nullptr;
                if (!catalog) continue;
                // The catalogs hold products of different kinds behind one interface; the casts
                // pick out furniture here and recipes below. Each text is built now and kept by
                // its listener, and the product's own price goes along so PriceOfNow can tell it
                // from another product's payment.
                for (ICatalogable* item : catalog->Products())
                    if (auto* slot = dynamic_cast<FurnitureData*>(item))
                        for (FurnitureSkinData* skin : slot->Skins())
                            FollowUnlock(skin->UnlockData(),
                                         fmt::format("purchase: {} for {}", skin->UnlockData().InventoryItemName(), slot->UnlockData().InventoryItemName()),
                                         skin->PurchaseData().Price());
                if (ProductsCatalogData* food = zone ? zone->FoodServiceCatalog() : nullptr)
                    for (ICatalogable* item : food->Products())
                        if (auto* recipe = dynamic_cast<RecipeData*>(item))
                            FollowUnlock(recipe->UnlockData(), "purchase: the recipe " + recipe->UnlockData().InventoryItemName(),
                                         recipe->PurchaseData().Price());
            }
        // What the stores sell (a dialogue's market among them).
        listeners.Listen(Brackenfold::VuvodFramework::NStoreObject::EntryBought,
                         [this](const Brackenfold::VuvodFramework::NStoreObject& store, const std::string& entry) {
                             // No own price is at hand for an entry, so it takes whatever payment
                             // this frame still holds. PriceOfNow uses the payment up, hence one
                             // call whose result serves both the count and the text.
                             const std::string price = PriceOfNow();
                             if (price != "free") ++totals.purchases;
                             Happened(fmt::format("purchase: {} at the store {}, {}", entry, store.storeName, price));
                         });
        if (WorkersController* workers = hotel.WorkersController()) {
            // Managers are matched against their own price, whereas the staff members below pass
            // none and accept the frame's payment whatever its amount.
            for (CharacterData* manager : workers->Managers())
                FollowUnlock(manager->UnlockData(), "hire: the manager " + manager->UnlockData().InventoryItemName(), manager->PurchaseData().Price());
            if (StaffTeamController* team = workers->StaffTeamController())
                for (CharacterData* member : team->Members())
                    FollowUnlock(member->UnlockData(), "hire: the staff member " + member->UnlockData().InventoryItemName());
        }
        // Looked up once, at the moment of following, so the controllers present in the scene by
        // then are the ones listened to.
        for (Wadewell::SpecialGuestsController* visitors : platform::Engine::Get().FindObjectsOfType<Wadewell::SpecialGuestsController>())
            listeners.Listen(visitors->VisitorLeft, [this](Wadewell::SpecialGuestController& visitor) {
                // A visitor whose time ran out left unaided and does not count as repelled.
                if (visitor.TimeExceeded()) return;
                SpecialGuestData* data = visitor.CharacterData();
                Happened("visitor repelled: " + (data ? data->UnlockData().InventoryItemName() : std::string("a visitor")));
            });
    }

    // `price`: the product's own price, when it has one (a staff member is paid at the team's price instead).
    void FollowUnlock(Data::UnlockData& unlock, std::string what, std::optional<double> ownPrice = std::nullopt) {
        // The event also reports changes that leave the product locked, and those are ignored.
        // Counting a purchase depends on the price being other than "free".
        listeners.Listen(unlock.UnlockStateChanged, [this, what = std::move(what), ownPrice](Data::UnlockData& product) {
            if (!product.IsUnlocked()) return;
            const std::string price = PriceOfNow(ownPrice);
            if (price != "free") ++totals.purchases;
            Happened(fmt::format("{}, {}", what, price));
        });
    }

    // Counts every zone opened, but as a purchase only when a payment is left in this frame. The
    // message may carry no zone, in which case a general name is told.
    void OnZoneUnlocked(Fennmoor::Patterns::EventBus::IEventPublisher*, const Events::Gameplay::ZoneUnlocked& message) {
        ++totals.zonesOpened;
        const std::string price = PriceOfNow();
        if (price != "free") ++totals.purchases;
        Happened(fmt::format("zone opened: {}, {}", message.Zone ? message.Zone->UnlockData().InventoryItemName() : std::string("a zone"), price));
    }

    // Expects a living HotelController, which Frame checks first. Guests are listed per available
    // zone and the service queues of those zones are added up; wallets are the balances last heard
    // from the events.
    void Status() {
        HotelController* hotel = HotelController::Instance();
        std::string zones;
        int queued = 0;
        for (const auto& manager : hotel->ZoneManagers()) {
            if (!manager || !manager->IsAvailable()) continue;
            if (!zones.empty()) zones += ", ";
            zones += fmt::format("{} {}", manager->gameObject()->Name(), manager->GuestsInZoneCount());
            if (Wadewell::ServiceQueue* queue = manager->ServiceQueue()) queued += static_cast<int>(queue->CurrentCount());
        }
        const HeadlessPlayer::Inn inn = HeadlessPlayer::InnSoFar();
        Say(fmt::format("status at {:.0f} s: guests in the inn {} ({}), reception queue {}, served this session {}, wallets: coins {:.0f}, gems "
                        "{:.0f}, tickets {:.0f}",
                        platform::Time::timeAsDouble(), inn.guestsInInn, zones.empty() ? "no zone open" : zones, queued,
                        inn.guestsServed, coins, gems, tickets));
    }

    // The self argument is this same State as a shared pointer, which the bus listener needs for
    // its member callback.
    void Frame(const std::shared_ptr<State>& self) {
        if (!totals.followed) {
            // The order of the tests matters: each Instance() is touched after its availability
            // check has passed. Until everything holds, the frame ends here and the next one tries
            // again.
            const platform::Scene active = platform::SceneManager::GetActiveScene();
            if (!active.IsValid() || active.name() != kGameScene || !EconomyManager::IsInstanceAvailable() ||
                !EconomyManager::Instance()->ReputationLoaded() || !HotelController::IsInstanceAvailable() ||
                !HotelController::Instance()->IsInitialized())
                return;
            Follow(*EconomyManager::Instance(), *HotelController::Instance());
            // Kept as a member so that the subscription outlives this call.
            messages.push_back(Fennmoor::Patterns::EventBus::EventBus::Instance().Messages<Events::Gameplay::ZoneUnlocked>().Subscribe(
                Fennmoor::Patterns::EventBus::EventListener<Events::Gameplay::ZoneUnlocked>(self, &State::OnZoneUnlocked)));
            // Rounds up to the next whole multiple of the interval, so lines fall on round times:
            // with 60, a clock at 2 s gives 60 and one at 125 s gives 180.
            nextStatus = (static_cast<int64_t>(Clock() / options.every) + 1) * options.every;
        }
        // The tiny allowance lets a clock that sums up to just under the due time still count as
        // having reached it.
        if (options.every <= 0 || Clock() + 1e-9 < nextStatus || !HotelController::IsInstanceAvailable()) return;
        // Advances from the due time, not from the current clock, so late frames do not make the
        // schedule drift.
        nextStatus += options.every;
        Status();
    }
};

// The hook holds its own reference to the State, so reporting goes on even if the caller drops the
// returned report.
std::shared_ptr<RunReport> RunReport::Install(Options options) {
    auto report = std::make_shared<RunReport>();
    report->_state = std::make_shared<State>();
    report->_state->options = std::move(options);
    // At the end of the frame, once the player has looked at it.
    platform::Engine::Get().AddPhaseHook(platform::FramePhase::EndOfFrame, [state = report->_state] { state->Frame(state); });
    return report;
}

// A report made without Install has no State and yields zero totals with followed false.
RunReport::Totals RunReport::SoFar() const { return _state ? _state->totals : Totals{}; }

}  // namespace nookhaven
