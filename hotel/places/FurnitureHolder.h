#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
class FurnitureSkinData;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::Gameplay {

class FurnitureSource;

// Carries the visual just shown for a furniture's skin; scene data binds handlers to it.
class SkinLoadedEvent : public platform::SceneEvent<platform::GameObject*> {};

// Shows the in-game visual of a furniture's current skin (or one of its sub-skins) and replaces it
// whenever the skin changes. Visuals come from the pooled template loader and go back to it; when two
// requests are in flight the later one wins and an older visual that arrives late goes straight back.
//
// Scene data: {"type": "FurnitureHolder", "_useFurnitureSource": bool, "_furnitureData": asset,
// "_furnitureSource": path, "_parent": path, "_useSubSkin": bool, "_subSkinIndex": int,
// "SkinLoaded": listeners}.
class FurnitureHolder : public platform::Behaviour {
public:
    SkinLoadedEvent SkinLoaded;

    // Through the source when set to use it, else the holder's own furniture.
    Nookhaven::FurnitureData* Furniture() const;
    // The furniture's unlock record says unlocked (false without furniture).
    bool IsUnlocked() const;
    bool HasFurniture() const { return static_cast<bool>(_currentFurniture); }
    platform::GameObject* CurrentFurniture() const { return _currentFurniture.Get(); }

    void OnSkinChanged(Nookhaven::FurnitureSkinData* skin);
    void OnUpdateCurrentSkin(platform::GameObject* visual);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ReleaseCurrent();

    bool _useFurnitureSource = false;
    platform::Ref<Nookhaven::FurnitureData> _furnitureData;
    platform::Ref<FurnitureSource> _furnitureSource;
    platform::Ref<platform::Transform> _parent;
    platform::Ref<platform::GameObject> _currentFurniture;
    bool _useSubSkin = false;
    int _subSkinIndex = 0;

    uint64_t _request = 0;  // the latest request; older deliveries are given back
};

}  // namespace Fennmoor::Nookhaven::Gameplay
