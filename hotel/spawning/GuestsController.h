#pragma once
#include <string>
#include <vector>

#include "core/patterns/EventListener.h"
#include "economy/recipes/IGuestsController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Wadewell {
class SpecialGuestsController;
}

namespace Fennmoor::Nookhaven {

class CatalogGroup;
class CharacterData;
class NormalGuestData;

// The inn's guest catalogs (catalog 0 the normal guests, catalog 1 the unique guests) and the normal
// guests that may be sent in: at start it sets up every guest of the catalogs, lists the normal guests
// of the catalogs named by _normalGuestsIndex and those of them already unlocked; a guest unlocked later
// is announced on the bus (NormalGuestUnlocked) and joins the unlocked ones. It answers the economy's
// request for a new random regular guest.
//
// Scene data: {"type": "GuestsController", "_guests": catalog group asset, "_normalGuestsIndex": [0],
// "_unwantedGuests": path, "_specialGuests": path (special-guests controllers)}.
class GuestsController : public platform::Behaviour,
                         public IGuestsController,
                         public Patterns::EventBus::IEventPublisher {
public:
    const std::vector<platform::Ref<NormalGuestData>>& UnlockedGuests() const { return _unlockedGuests; }
    const std::vector<platform::Ref<NormalGuestData>>& AllNormalGuests() const { return _allNormalGuests; }
    bool IsInitialized() const { return _isInitialized; }
    // The controllers of the unwanted and of the special visitors.
    Wadewell::SpecialGuestsController* UnwantedGuests() const { return _unwantedGuests.Get(); }
    Wadewell::SpecialGuestsController* SpecialGuests() const { return _specialGuests.Get(); }

    // A uniform pick among the unlocked normal guests; null when there is none.
    NormalGuestData* GetRandomUnlockedGuest() const;
    // Unlocks one random locked normal guest of catalog 0 that is not premium; logs when none is left.
    void UnlockRandomNormalGuest() override;
    // The normal guests of catalog 0 that are neither premium nor unlocked.
    int RemainingGuestsToUnlock() const;
    // Unlocks a locked guest; nothing for none or one already unlocked.
    void UnlockGuest(NormalGuestData* guest);
    // UnlockGuest on the product at that position of catalog 0 or 1 (nothing when there is no guest there).
    void UnlockNormalGuest(int indexPosition);
    void UnlockUniqueGuest(int indexPosition);
    // The first normal guest whose inventory name followed by its item name is `id`; null when none.
    NormalGuestData* GetGuestById(const std::string& id) const;
    // Appends the guest unless it is already there.
    void AddNormalGuestToUnlocked(NormalGuestData* guest);
    // A normal guest was unlocked: tells the bus, then lists it.
    void OnNormalGuestUnlocked(CharacterData& guest);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    // The guests of catalog `index` (null entries and other products left out).
    std::vector<NormalGuestData*> CatalogGuests(size_t index) const;
    void UnlockAt(size_t catalog, int indexPosition);

    platform::Ref<CatalogGroup> _guests;
    std::vector<int> _normalGuestsIndex{0};
    std::vector<platform::Ref<NormalGuestData>> _unlockedGuests;
    std::vector<platform::Ref<NormalGuestData>> _allNormalGuests;
    platform::Ref<Wadewell::SpecialGuestsController> _unwantedGuests;
    platform::Ref<Wadewell::SpecialGuestsController> _specialGuests;
    bool _isInitialized = false;
};

}  // namespace Fennmoor::Nookhaven
