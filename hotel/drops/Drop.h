#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/EventData.h"

namespace Wadewell {

// Something a guest left on the ground that the player taps to collect: a tap collects it with every
// drop of its kind and zone close to it (DropsManager::CollectDrop). Each kind pays out its own way.
// Drops come from the object pool and go back to it once collected.
class Drop : public platform::Behaviour, public platform::IPointerDownHandler {
public:
    // Raised with the drop after a tap or a theft.
    platform::SceneEvent<Drop*> Collected;

    // A tap: collects the drop and its neighbours (batch, paying out), then raises Collected.
    void OnPointerDown(platform::PointerEventData& e) override;
    // The kind's payout.
    virtual void CollectDrop() = 0;

    // "Collected" (persistent listeners).
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Wadewell
