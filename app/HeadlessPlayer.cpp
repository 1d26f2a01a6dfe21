#include "app/HeadlessPlayer.h"

#include "app/PlayerClaims.h"
#include "app/PlayerOffer.h"
#include "app/PlayerShop.h"
#include "app/PlayerTutorial.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/rewards/RewardsManager.h"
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

namespace nookhaven {

namespace {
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
    bool gdprLogged = false, ageLogged = false, promoLogged = false;
    // The start-up's screens are looked for until the session count moves on.
    int sessionsAtStart = kSessionsDefault;
    bool startupOver = false;
    // The inn: the guests seen walking it, the economy's figures when it started, the next progress line.
    std::vector<platform::Ref<Wadewell::GuestController>> guests;
    std::vector<platform::Ref<Wadewell::SpecialGuestController>> visitors;
    bool economyStarted = false;
    double startCoins = 0, startReputation = 0;
    double nextProgress = 0;
    HeadlessPlayer::Inn inn;
    // A one-finger drag in progress (step 0: none): from, to, and the frames it takes.
    int panStep = 0;
    platform::Vector2 panFrom, panTo;
    // The shopping: the game time of the next look at the prices, whether each hired member was serving at the
    // last frame, and the next staff line.
    double nextPurchase = 0;
    std::map<const Fennmoor::Nookhaven::CharacterData*, bool> staffWorking;
    double nextStaffReport = 0;
};
std::shared_ptr<State> gState;

void Tap(State& s, platform::Button* button, const std::string& what) {
    if (s.lastButton.Get() == button) ++s.tapsOnLast;
    else s.tapsOnLast = 1;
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
    platform::Input::QueueTap(platform::RectTransformUtility::WorldToScreenPoint(nullptr, centre));
}

// Fingers of the player's drags, apart from its taps.
constexpr int kPanFinger = 7;
constexpr int kPanFrames = 6;

// Moves the drag on by one frame; false when no drag is in progress.
bool Pan(State& s) {
    if (s.panStep == 0) return false;
    const float t = static_cast<float>(s.panStep) / kPanFrames;
    const platform::Vector2 at = s.panFrom + (s.panTo - s.panFrom) * t;
    if (s.panStep < kPanFrames) {
        platform::Input::QueueTouchMove(kPanFinger, at);
        ++s.panStep;
    } else {
        platform::Input::QueueTouchEnd(kPanFinger, s.panTo);
        s.panStep = 0;
    }
    return true;
}

// Starts a one-finger drag between two screen points.
void StartDrag(State& s, platform::Vector2 from, platform::Vector2 to) {
    s.panFrom = from;
    s.panTo = to;
    s.panStep = 1;
    platform::Input::QueueTouchBegin(kPanFinger, s.panFrom);
}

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
    if (inView) platform::Input::QueueTap({screen.x, screen.y});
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
    }
    s.inn.coinsEarned = economy->SoftCurrency() - s.startCoins;
    s.inn.reputationEarned = economy->Reputation() - s.startReputation;
}

void Report(State& s, double now) {
    if (s.choices.progressEvery <= 0 || !s.choices.progress || now + 1e-9 < s.nextProgress) return;
    s.nextProgress = now + s.choices.progressEvery;
    if (now <= 0) return;
    const double coins = Fennmoor::Nookhaven::EconomyManager::IsInstanceAvailable() ? Fennmoor::Nookhaven::EconomyManager::Instance()->SoftCurrency() : 0;
    s.choices.progress(fmt::format("progress: game time {:.0f} s, guests in the inn {}, guests served {}, coins {:.0f}", now,
                                   s.inn.guestsInInn, s.inn.guestsServed, coins));
}

// ---- shopping ----

// Seconds of game time between two looks at the prices.
constexpr double kPurchaseInterval = 1;

std::string ItemName(Fennmoor::Nookhaven::IUnlockable& product) { return product.UnlockData().InventoryItemName(); }

std::string PriceText(double price, Fennmoor::Nookhaven::CurrencyType type) {
    using Fennmoor::Nookhaven::CurrencyType;
    const char* unit = type == CurrencyType::SoftCurrency ? "coins" : type == CurrencyType::HardCurrency ? "gems" : "tickets";
    return fmt::format("{:.0f} {}", price, unit);
}

// A manager the player owns but has not put to work goes to work, as the manager screen's switch does; else
// the first manager on offer whose price the wallet covers is bought, as the manager screen does.
bool BuyManager(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::WorkersController& workers) {
    using namespace Fennmoor::Nookhaven;
    const std::vector<CharacterData*> managers = workers.Managers();
    for (CharacterData* manager : managers) {
        if (!manager->UnlockData().IsUnlocked() || manager->UseData().IsInUse()) continue;
        manager->SetUsing(true, true);
        ++s.inn.managersAtWork;
        Log::Info("[HeadlessPlayer] Put the manager " + ItemName(*manager) + " to work.");
        return true;
    }
    for (CharacterData* manager : managers) {
        if (manager->UnlockData().IsUnlocked() || manager->UnlockData().Status() == Data::AvailableStatus::Locked) continue;
        const double price = manager->PurchaseData().Price();
        const CurrencyType type = manager->PurchaseData().CurrencyType();
        if (!economy.HasEnoughCurrency(price, type) || !economy.SpendCurrency(price, type)) continue;
        workers.UnlockManager(manager);
        ++s.inn.managersAtWork;
        Log::Info("[HeadlessPlayer] Hired the manager " + ItemName(*manager) + " for " + PriceText(price, type) + ".");
        return true;
    }
    return false;
}

// The cheapest skin in coins on sale in the zone (the first skin of a slot not owned yet, or the next one of an
// owned slot), when the wallet covers it: paid, given to its slot and shown there, and its reputation paid as a
// reward, as the purchase popup does.
bool BuyFurniture(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::ZoneData& zone) {
    using namespace Fennmoor::Nookhaven;
    ProductsCatalogData* catalog = zone.FurnitureCatalog();
    if (!catalog) return false;
    FurnitureData* bestSlot = nullptr;
    FurnitureSkinData* best = nullptr;
    for (ICatalogable* item : catalog->Products()) {
        auto* slot = dynamic_cast<FurnitureData*>(item);
        if (!slot) continue;
        // A slot's skins are on sale in order: the first one not owned.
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
    if (!best) return false;
    const double price = best->PurchaseData().Price();
    const CurrencyType type = best->PurchaseData().CurrencyType();
    if (!economy.HasEnoughCurrency(price, type) || !economy.SpendCurrency(price, type)) return false;
    bestSlot->BuySkin(best, true);
    if (const double reputation = best->ReputationData().ReputationIncrease(); reputation > 0)
        RewardsManager::Instance()->ClaimReward(reputation, CurrencyType::Reputation, {0, 0}, 1);
    ++s.inn.productsBought;
    Log::Info("[HeadlessPlayer] Bought " + ItemName(*best) + " for " + ItemName(*bestSlot) + " for " + PriceText(price, type) + ".");
    return true;
}

// The next zone, once reputation has made it available: the player saves up for it (nothing else is bought
// meanwhile) and, once the wallet covers it, opens it and goes there, as the zone tab's purchase does. True
// while it saves up or when it bought.
bool BuyNextZone(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::HotelController& hotel) {
    using namespace Fennmoor::Nookhaven;
    ZonesGroup* zones = economy.Zones();
    if (!zones) return false;
    for (ZoneData* zone : zones->Zones()) {
        if (!zone || zone->UnlockData().IsUnlocked()) continue;
        if (zone->UnlockData().Status() == Data::AvailableStatus::Locked) return false;
        const double price = zone->PurchaseData().Price();
        const CurrencyType type = zone->PurchaseData().CurrencyType();
        if (!economy.HasEnoughCurrency(price, type)) return true;
        if (!economy.SpendCurrency(price, type)) return false;
        zone->SetUnlocked();
        hotel.SelectZone(zone);
        Log::Info("[HeadlessPlayer] Opened the zone " + ItemName(*zone) + " for " + PriceText(price, type) + ".");
        return true;
    }
    return false;
}

// While fewer than six work: a staff member the player owns but has not put to work goes to work, as the staff
// screen's switch does; else one drawn from those not hired yet is hired at the staff team's price in gems.
bool HireStaff(State& s, Fennmoor::Nookhaven::EconomyManager& economy, Fennmoor::Nookhaven::StaffTeamController& team) {
    using namespace Fennmoor::Nookhaven;
    constexpr int kTeamLimit = 6;
    if (team.GetActiveStaffCount() >= kTeamLimit) return false;
    for (CharacterData* member : team.Members()) {
        if (!member->UnlockData().IsUnlocked() || member->UseData().IsInUse()) continue;
        member->SetUsing(true, true);
        ++s.inn.staffHired;
        Log::Info("[HeadlessPlayer] Put the staff member " + ItemName(*member) + " to work.");
        return true;
    }
    if (!team.HasStaffToUnlock()) return false;
    const double price = team.StaffCost();
    if (!economy.HasEnoughCurrency(price, CurrencyType::StaffCost) || !economy.SpendCurrency(price, CurrencyType::HardCurrency)) return false;
    CharacterData* hire = team.GetRandomLockedStaff();
    if (!hire) return false;
    team.UnlockStaff(hire);
    ++s.inn.staffHired;
    Log::Info("[HeadlessPlayer] Hired the staff member " + ItemName(*hire) + " for " + PriceText(price, CurrencyType::HardCurrency) + ".");
    return true;
}

// One purchase at most per look, once the economy has started.
void Shop(State& s) {
    using namespace Fennmoor::Nookhaven;
    if (!s.economyStarted || !HotelController::IsInstanceAvailable()) return;
    const double now = platform::Engine::Get().TimeData().time;
    if (now < s.nextPurchase) return;
    s.nextPurchase = now + kPurchaseInterval;
    HotelController* hotel = HotelController::Instance();
    WorkersController* workers = hotel->WorkersController();
    EconomyManager& economy = *EconomyManager::Instance();
    if (workers && BuyManager(s, economy, *workers)) return;
    if (BuyNextZone(s, economy, *hotel)) return;
    if (ZoneData* zone = hotel->CurrentZone(); zone && BuyFurniture(s, economy, *zone)) return;
    if (workers && workers->StaffTeamController()) HireStaff(s, economy, *workers->StaffTeamController());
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
    s.choices.progress(fmt::format("staff: managers at work {}, furniture bought {}, staff hired {}, staff services {}", s.inn.managersAtWork,
                                   s.inn.productsBought, s.inn.staffHired, s.inn.staffServices));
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
    Shop(s);
    WatchStaff(s);
    ReportStaff(s, platform::Engine::Get().TimeData().time);
    if (Pan(s)) return;
    if (now < s.nextTap) return;
    s.nextTap = now + kTapInterval;
    // The consent screens are looked for only until the start-up has finished.
    if (!s.startupOver && platform::Preferences::GetInt(kSessionsKey, kSessionsDefault) != s.sessionsAtStart) s.startupOver = true;
    // The main tutorial's hand first, while it runs.
    if (s.startupOver && PlayerTutorial::Step({[&s](platform::Button* button, const std::string& what) { Tap(s, button, what); },
                                               [&s](platform::Vector3 at) {
                                                   if (platform::Camera* camera = platform::Camera::main()) TapOrBringIntoView(s, camera, at);
                                               },
                                               [&s](platform::Vector2 from, platform::Vector2 to) { StartDrag(s, from, to); }}))
        return;
    if (s.startupOver && PlayerOffer::Step([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); })) return;
    if (s.startupOver && PlayerClaims::Step([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); })) return;
    // No shop visit while the tutorial runs: its hand may point at the HUD next.
    if (s.startupOver && !PlayerTutorial::Running() && PlayerShop::Step([&s](platform::Button* button, const std::string& what) { Tap(s, button, what); })) return;
    if (s.startupOver || !AnswerStartup(s)) {
        // A visitor first: an unwanted one scares guests away.
        if (!TapFirst<Wadewell::SpecialGuestController>(s)) TapFirst<Wadewell::Drop>(s);
    }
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

void HeadlessPlayer::Remember() {
    const ConsentStatus status = platform::sdk::ConsentForm::Get().Status();
    if (status == ConsentStatus::Obtained) platform::Preferences::SetString(kConsentRecord, "Obtained");
}

}  // namespace nookhaven
