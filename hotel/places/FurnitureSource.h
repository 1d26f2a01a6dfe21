#pragma once
#include "platform/engine/Component.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
}

namespace Fennmoor::Nookhaven::Gameplay {

// Names a furniture slot, directly or through another source.
//
// Scene data: {"type": "FurnitureSource", "_useSource": bool, "_source": path, "_furnitureData": asset}.
class FurnitureSource : public platform::Behaviour {
public:
    // Follows the sources while they say so and gives the last one's furniture; null on a loop.
    Nookhaven::FurnitureData* FurnitureData() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    bool _useSource = false;
    platform::Ref<FurnitureSource> _source;
    platform::Ref<Nookhaven::FurnitureData> _furnitureData;
};

}  // namespace Fennmoor::Nookhaven::Gameplay
