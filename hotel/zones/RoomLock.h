#pragma once
#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"

namespace Fennmoor::Nookhaven {

namespace Gameplay {
class FurnitureSource;
}

// The tappable lock on a room: asks the screens to open the catalog on the furniture behind it.
//
// Scene data: {"type": "RoomLock", "_source": path of a FurnitureSource}; the tap binds OnLockClicked.
class RoomLock : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    // Publishes OpenFurnitureRequested with the source's furniture and no skin.
    void OnLockClicked();
    // Whether a current touch lies over the UI.
    bool IsTouchOverSceneObject() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Gameplay::FurnitureSource> _source;
};

}  // namespace Fennmoor::Nookhaven
