#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

namespace Fennmoor::Framework::Utilities::Patterns {

// Raises scene-wired events when its object is enabled or disabled.
class SceneObjectListener : public platform::Behaviour {
public:
    platform::SceneEvent<> Enabled;
    platform::SceneEvent<> Disabled;

    void OnEnable() override { Enabled.Invoke(); }
    void OnDisable() override { Disabled.Invoke(); }
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Fennmoor::Framework::Utilities::Patterns
