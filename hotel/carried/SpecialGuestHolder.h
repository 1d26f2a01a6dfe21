#pragma once
#include <string>

#include "hotel/carried/GuestHolder.h"
#include "hotel/special/SpecialVisit.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Color.h"
#include "platform/ui/EventData.h"

namespace platform {
class GameObjectTemplate;
class SpriteRenderer;
}  // namespace platform
namespace Wadewell {
class SpecialGuestActions;
}

namespace Fennmoor::Nookhaven {

class SpecialGuestData;

// A carried special visitor: a guest holder the player taps to drive away. Each tap counts a hit, flashes
// the figure's body and plays the tap sound; at the data's hits limit (when it repels there) it leaves in a
// puff. Its stay is timed by the data's active duration; when that runs out the time is exceeded and, when
// the data repels by itself, it leaves without telling its behaviour. Its behaviour (actions) is set up
// with no visitor agent.
//
// Scene data: the GuestHolder fields and {"type": "SpecialGuestHolder", "Left", "HitReceived",
// "HealthUpdated": listeners, "_bigPuffParticlePrefab": template asset, "_tintOnTap": true, "_tintColor":
// colour, "_actions": path, "_tapSfxName": "button_SFX"}.
class SpecialGuestHolder : public GuestHolder, public platform::IPointerDownHandler {
public:
    platform::SceneEvent<> Left;
    platform::SceneEvent<> HitReceived;
    platform::SceneEvent<float> HealthUpdated;

    // The held guest as special-guest data, or none.
    SpecialGuestData* Guest() const;
    // 1 - hits / the guest's hits to leave (1 without a guest or with no hits needed).
    float CurrentHealth() const { return _visit.Health(Guest()); }
    int CurrentHits() const { return _visit.hits; }
    bool TimeExceeded() const { return _visit.timeExceeded; }

    // Starts the stay: hits and time cleared, the holder initialized, full health told, the timer started
    // and the behaviour set up.
    void Initialize(CharacterData* guest) override;
    // A tap: one more hit, a flash, HitReceived, repelled at the hits limit, and the tap sound.
    void OnPointerDown(platform::PointerEventData& eventData) override;
    // Stops the body's flash, leaves, then tells the behaviour it was driven away.
    virtual void OnRepelled();
    // A puff where it stands, the holder deactivated (back to the pool when pooled), Left, routines stopped.
    void Leave();

    void Deserialize(platform::SceneReader& reader) override;

private:
    // The loaded figure's body renderer, or none.
    platform::SpriteRenderer* BodyRenderer() const;

    platform::Ref<platform::GameObjectTemplate> _bigPuffParticlePrefab;
    bool _tintOnTap = true;
    platform::Color _tintColor{1, 0.4f, 0.4f, 1};
    platform::Ref<Wadewell::SpecialGuestActions> _actions;
    std::string _tapSfxName = "button_SFX";
    Wadewell::SpecialVisit _visit;
};

}  // namespace Fennmoor::Nookhaven
