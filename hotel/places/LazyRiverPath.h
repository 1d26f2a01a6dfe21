#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
}
namespace platform {
class SplineContainer;
}

// Carries a river's boats around a closed path: as many boats as the river furniture's level value are
// out, spread evenly around the loop, moving at the speed set for the furniture's level (loop fractions
// per second). Levels past the speed table keep its last speed; a level value above the boats puts
// every boat out.
//
// Scene data: {"type": "LazyRiverPath", "_furniture": asset, "_splineContainer": path of an object with a
// SplineContainer, "_speedByLevel": [..], "_boats": [paths]}.
class LazyRiverPath : public platform::Behaviour {
public:
    // The speed of the furniture's current level; 0 without speeds.
    float Speed() const;
    // How many boats are out.
    int ActiveBoats() const { return _activeBoats; }
    const std::vector<float>& Offsets() const { return _offsets; }
    float Progress() const { return _progress; }

    void Start() override;
    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void UpdateBoats();
    void PlaceBoats();

    platform::Ref<Fennmoor::Nookhaven::FurnitureData> _furniture;
    platform::Ref<platform::GameObject> _splineContainer;
    platform::Ref<platform::SplineContainer> _spline;
    std::vector<float> _speedByLevel;
    std::vector<platform::Ref<platform::Transform>> _boats;
    std::vector<float> _offsets;
    float _progress = 0;
    int _activeBoats = 0;
};
