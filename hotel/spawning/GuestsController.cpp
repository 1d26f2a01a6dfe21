/*
 * Keeps the list of normal guests that can be sent in and extends it as guests are unlocked. The
 * unlock methods do not touch that list: they call SetUnlocked on the guest data, whose
 * CharacterUnlocked event leads to OnNormalGuestUnlocked, which publishes the bus message and
 * appends the guest. Start makes those subscriptions, so it has to run before an unlock can be
 * noticed, and it makes them only for catalogs named in _normalGuestsIndex. The random unlock and
 * the remaining count use catalog 0 whatever that list holds.
 */
#include "hotel/spawning/GuestsController.h"

#include <algorithm>

#include "core/patterns/EventBus.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/special/SpecialGuestsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "shell/view/Extensions.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Fennmoor::Nookhaven::GuestsController, "GuestsController");

namespace Fennmoor::Nookhaven {

namespace {
void RegisterGuestsMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("GuestsController", "UnlockRandomNormalGuest", &GuestsController::UnlockRandomNormalGuest);
    R::RegisterMethod("GuestsController", "UnlockNormalGuest", &GuestsController::UnlockNormalGuest);
    R::RegisterMethod("GuestsController", "UnlockUniqueGuest", &GuestsController::UnlockUniqueGuest);
}
NH_STATIC_INIT(RegisterGuestsMethods);
}  // namespace

std::vector<NormalGuestData*> GuestsController::CatalogGuests(size_t index) const {
    std::vector<NormalGuestData*> guests;
    const std::vector<ProductsCatalogData*> catalogs = _guests ? _guests->Catalogs() : std::vector<ProductsCatalogData*>{};
    if (index >= catalogs.size() || !catalogs[index]) return guests;
    // Other products are dropped, so a position in this result can differ from the position in the
    // catalog; UnlockAt reads Products() itself for that reason.
    for (ICatalogable* item : catalogs[index]->Products())
        if (auto* guest = dynamic_cast<NormalGuestData*>(item)) guests.push_back(guest);
    return guests;
}

NormalGuestData* GuestsController::GetRandomUnlockedGuest() const {
    std::vector<NormalGuestData*> alive;
    // Empty references are left out before the draw, so the remaining guests have equal chances
    // and the result is not null by accident.
    for (const auto& g : _unlockedGuests)
        if (g) alive.push_back(g.Get());
    if (alive.empty()) return nullptr;
    return alive[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(alive.size())))];
}

void GuestsController::UnlockRandomNormalGuest() {
    std::vector<NormalGuestData*> locked;
    // Premium guests are passed over here and can be unlocked only by position or through
    // UnlockGuest.
    for (NormalGuestData* guest : CatalogGuests(0))
        if (!guest->IsPremium() && !guest->UnlockData().IsUnlocked()) locked.push_back(guest);
    if (locked.empty()) {
        platform::Log::Error("[GuestsController] No more guests to unlock");
        return;
    }
    ListExtensionMethods::Shuffle(locked);
    UnlockGuest(locked[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(locked.size())))]);
}

int GuestsController::RemainingGuestsToUnlock() const {
    int remaining = 0;
    // Same filter as in UnlockRandomNormalGuest; the two must stay alike so that 0 here means that
    // method has nothing left to unlock.
    for (NormalGuestData* guest : CatalogGuests(0))
        if (!guest->IsPremium() && !guest->UnlockData().IsUnlocked()) ++remaining;
    return remaining;
}

void GuestsController::UnlockGuest(NormalGuestData* guest) {
    // The test keeps a second call from setting the guest unlocked again, which could announce it
    // and send it in twice.
    if (guest && !guest->UnlockData().IsUnlocked()) guest->SetUnlocked();
}

void GuestsController::UnlockAt(size_t catalog, int indexPosition) {
    const std::vector<ProductsCatalogData*> catalogs = _guests ? _guests->Catalogs() : std::vector<ProductsCatalogData*>{};
    if (catalog >= catalogs.size() || !catalogs[catalog]) return;
    const std::vector<ICatalogable*> products = catalogs[catalog]->Products();
    // With two products, positions 0 and 1 pass, while -1 and 7 are logged and ignored.
    if (indexPosition < 0 || static_cast<size_t>(indexPosition) >= products.size()) {
        platform::Log::Error("[GuestsController] There is no guest at " + std::to_string(indexPosition) + " of catalog " +
                             std::to_string(catalog) + ".");
        return;
    }
    // A product that is not a normal guest becomes null in the cast, and UnlockGuest ignores it
    // without a log entry.
    UnlockGuest(dynamic_cast<NormalGuestData*>(products[static_cast<size_t>(indexPosition)]));
}

void GuestsController::UnlockNormalGuest(int indexPosition) { UnlockAt(0, indexPosition); }
void GuestsController::UnlockUniqueGuest(int indexPosition) { UnlockAt(1, indexPosition); }

NormalGuestData* GuestsController::GetGuestById(const std::string& id) const {
    // The two names are joined without a separator: inventory "Guests" and item "Cat" answer to
    // "GuestsCat", not to "Cat".
    for (const auto& guest : _allNormalGuests)
        if (guest && guest->UnlockData().InventoryName() + guest->UnlockData().InventoryItemName() == id) return guest.Get();
    return nullptr;
}

void GuestsController::AddNormalGuestToUnlocked(NormalGuestData* guest) {
    if (!guest) return;
    // Compares pointers. A second entry for the same guest would double its chance in
    // GetRandomUnlockedGuest.
    if (std::any_of(_unlockedGuests.begin(), _unlockedGuests.end(), [guest](const auto& g) { return g.Get() == guest; })) return;
    _unlockedGuests.emplace_back(guest);
}

void GuestsController::OnNormalGuestUnlocked(CharacterData& character) {
    auto* guest = dynamic_cast<NormalGuestData*>(&character);
    // The event also tells of a guest set up again while still locked: that is no unlock.
    if (!guest || !guest->UnlockData().IsUnlocked()) return;
    // Published before the guest is listed, so a listener must take the guest from the message and
    // not look for it in UnlockedGuests().
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::Gameplay::NormalGuestUnlocked(guest));
    AddNormalGuestToUnlocked(guest);
}

void GuestsController::Start() {
    _allNormalGuests.clear();
    _unlockedGuests.clear();
    if (!_guests) platform::Log::Error("[GuestsController] " + Name() + " has no guest catalogs; no guest can be sent in.", Name());
    const std::vector<ProductsCatalogData*> catalogs = _guests ? _guests->Catalogs() : std::vector<ProductsCatalogData*>{};
    // Sets up the characters of all catalogs, not just the indexed ones, and does so before the
    // loop below reads their unlock state or subscribes to them.
    for (ProductsCatalogData* catalog : catalogs)
        if (catalog)
            for (ICatalogable* item : catalog->Products())
                if (auto* character = dynamic_cast<CharacterData*>(item)) character->Initialize();
    for (int index : _normalGuestsIndex) {
        // A bad index is skipped alone; the catalogs named after it are still read.
        if (index < 0 || index >= static_cast<int>(catalogs.size()) || !catalogs[static_cast<size_t>(index)]) {
            platform::Log::Error("[GuestsController] There is no guest catalog " + std::to_string(index) + ".", Name());
            continue;
        }
        for (NormalGuestData* guest : CatalogGuests(static_cast<size_t>(index))) {
            _allNormalGuests.emplace_back(guest);
            // Guests already unlocked are listed without a bus message, so starting the scene does
            // not send them all in at once.
            if (guest->UnlockData().IsUnlocked()) AddNormalGuestToUnlocked(guest);
            else Listen(guest->CharacterUnlocked, [this](CharacterData& c) { OnNormalGuestUnlocked(c); });
        }
    }
    // Says that Start has run, not that it found guests: it is set even without catalogs.
    _isInitialized = true;
    platform::Log::Error("[GuestsController] Normal guests available " + std::to_string(_unlockedGuests.size()));
}

void GuestsController::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_guests", _guests);
    r.Read("_normalGuestsIndex", _normalGuestsIndex);
    r.ReadRef("_unwantedGuests", _unwantedGuests);
    r.ReadRef("_specialGuests", _specialGuests);
}

}  // namespace Fennmoor::Nookhaven
