#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

class CatalogGroup;
class CharacterData;
class NormalGuestData;

// The inn's guest catalogs and the normal guests that may be sent in: at start every normal guest of
// the catalogs named by _normalGuestsIndex, and those of them already unlocked; a guest unlocked later
// joins the unlocked ones.
//
// Scene data: {"type": "GuestsController", "_guests": catalog group asset, "_normalGuestsIndex": [0]}.
class GuestsController : public platform::Behaviour {
public:
    const std::vector<platform::Ref<NormalGuestData>>& UnlockedGuests() const { return _unlockedGuests; }
    const std::vector<platform::Ref<NormalGuestData>>& AllNormalGuests() const { return _allNormalGuests; }
    bool IsInitialized() const { return _isInitialized; }

    // A uniform pick among the unlocked normal guests; null when there is none.
    NormalGuestData* GetRandomUnlockedGuest() const;
    // Appends the guest unless it is already there.
    void AddNormalGuestToUnlocked(NormalGuestData* guest);

    void Start() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnNormalGuestUnlocked(CharacterData& guest);

    platform::Ref<CatalogGroup> _guests;
    std::vector<int> _normalGuestsIndex{0};
    std::vector<platform::Ref<NormalGuestData>> _unlockedGuests;
    std::vector<platform::Ref<NormalGuestData>> _allNormalGuests;
    std::vector<platform::EventHandle> _unlockHandles;
    bool _isInitialized = false;
};

}  // namespace Fennmoor::Nookhaven
