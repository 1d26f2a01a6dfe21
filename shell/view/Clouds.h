#pragma once
#include "platform/engine/Component.h"

// A cloud group drifting from a start point to an end point in cycles of random length, each cycle
// with random flips and sizes of its two clouds.
class Clouds : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> _start;
    platform::Ref<platform::Transform> _end;
    platform::Ref<platform::Transform> _clouds;
    platform::Ref<platform::Transform> _cloudLeft;
    platform::Ref<platform::Transform> _cloudRight;
    float _minDuration = 0;
    float _maxDuration = 0;
    float _minScaleSize = 5;
    float _maxScaleSize = 8;

    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Drift();
    void StartCycle();
};
