#pragma once
#include "platform/engine/Component.h"

namespace platform {

// Logs its own lifecycle callbacks at debug level ("[LifecycleLogger] <label>: Awake"); a diagnostic for
// the scene data of tests, never part of the shipped scenes.
class LifecycleLogger : public Behaviour {
public:
    std::string label;
    void Deserialize(SceneReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Write(const char* what) const;
};

}  // namespace platform
