#include "hotel/spawning/GuestsController.h"

#include <algorithm>

#include "economy/characters/NormalGuestData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT_AS(Fennmoor::Nookhaven::GuestsController, "GuestsController");

namespace Fennmoor::Nookhaven {

NormalGuestData* GuestsController::GetRandomUnlockedGuest() const {
    std::vector<NormalGuestData*> alive;
    for (const auto& g : _unlockedGuests)
        if (g) alive.push_back(g.Get());
    if (alive.empty()) return nullptr;
    return alive[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(alive.size())))];
}

void GuestsController::AddNormalGuestToUnlocked(NormalGuestData* guest) {
    if (!guest) return;
    if (std::any_of(_unlockedGuests.begin(), _unlockedGuests.end(), [guest](const auto& g) { return g.Get() == guest; })) return;
    _unlockedGuests.emplace_back(guest);
}

void GuestsController::Start() {
    _allNormalGuests.clear();
    _unlockedGuests.clear();
    if (!_guests) platform::Log::Error("[GuestsController] " + Name() + " has no guest catalogs; no guest can be sent in.", Name());
    const std::vector<ProductsCatalogData*> catalogs = _guests ? _guests->Catalogs() : std::vector<ProductsCatalogData*>{};
    for (int index : _normalGuestsIndex) {
        if (index < 0 || index >= static_cast<int>(catalogs.size()) || !catalogs[static_cast<size_t>(index)]) {
            platform::Log::Error("[GuestsController] There is no guest catalog " + std::to_string(index) + ".", Name());
            continue;
        }
        for (ICatalogable* item : catalogs[static_cast<size_t>(index)]->Products()) {
            auto* guest = dynamic_cast<NormalGuestData*>(item);
            if (!guest) continue;
            _allNormalGuests.emplace_back(guest);
            if (guest->UnlockData().IsUnlocked()) AddNormalGuestToUnlocked(guest);
            else
                _unlockHandles.push_back(guest->CharacterUnlocked.Subscribe([this](CharacterData& c) { OnNormalGuestUnlocked(c); }));
        }
    }
    _isInitialized = true;
}

void GuestsController::OnNormalGuestUnlocked(CharacterData& guest) { AddNormalGuestToUnlocked(dynamic_cast<NormalGuestData*>(&guest)); }

void GuestsController::OnDestroy() {
    for (auto& h : _unlockHandles) h.Disconnect();
    _unlockHandles.clear();
}

void GuestsController::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_guests", _guests);
    r.Read("_normalGuestsIndex", _normalGuestsIndex);
}

}  // namespace Fennmoor::Nookhaven
