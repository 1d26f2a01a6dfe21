#pragma once
#include <string>

#include "hotel/guests/BaseGuestController.h"
#include "hotel/special/SpecialVisit.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Color.h"
#include "platform/ui/EventData.h"

namespace platform {
class GameObjectTemplate;
}
namespace Fennmoor::Nookhaven {
class SpecialGuestData;
}

namespace Wadewell {

class SpecialGuestActions;

// A special or unwanted visitor: a guest agent the player taps to drive away. Each tap counts a hit
// (flashing the figure and playing the tap sound); with enough hits, or when its time is up and its data
// repels it by itself, it leaves in a puff and its holder goes back to the pool. Its behaviour, when it
// has one, is a SpecialGuestActions on the holder.
//
// Scene data: the BaseGuestController fields and {"Left", "HitReceived", "HealthUpdated": listeners,
// "_notifyOnSpawn": bool, "_bigPuffParticlePrefab": template asset, "_tintOnTap": true, "_tintColor":
// colour, "_actions": path, "_tapSfxName": "button_SFX"}.
class SpecialGuestController : public BaseGuestController, public platform::IPointerDownHandler {
public:
    platform::SceneEvent<> Left;
    platform::SceneEvent<> HitReceived;
    platform::SceneEvent<float> HealthUpdated;

    Fennmoor::Nookhaven::SpecialGuestData* CharacterData() const;
    // 1 - hits / the data's hits to leave (1 without data or with no hits needed).
    float CurrentHealth() const;
    int CurrentHits() const { return _visit.hits; }
    bool TimeExceeded() const { return _visit.timeExceeded; }
    SpecialGuestActions* Actions() const { return _actions.Get(); }

    // Starts the visit: hits and time cleared, the agent initialized, full health told, the stay
    // counted, the behaviour set up and, when asked, the bus told that an unwanted visitor comes.
    void Initialize(ZoneManager* currentZone) override;
    // A tap: one more hit, a flash, HitReceived, repelled at the hits limit, and the tap sound.
    void OnPointerDown(platform::PointerEventData& eventData) override;
    // Leaves, then tells the behaviour it was driven away.
    void OnRepelled();
    // A puff where it stands, the holder back to the pool, Left, and its routines stopped.
    void Leave();

    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _notifyOnSpawn = false;
    platform::Ref<platform::GameObjectTemplate> _bigPuffParticlePrefab;
    bool _tintOnTap = true;
    platform::Color _tintColor{1, 0.4f, 0.4f, 1};
    platform::Ref<SpecialGuestActions> _actions;
    std::string _tapSfxName = "button_SFX";
    SpecialVisit _visit;
};

}  // namespace Wadewell
