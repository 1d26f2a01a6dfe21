#pragma once
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneEvent.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render2d/Vector.h"

// Scenery that reacts to a tap: puffs its particles from the pool and raises TapReceived.
class RandomTapReceiver : public platform::Behaviour {
public:
    const platform::GameObjectTemplate* _tapParticles = nullptr;
    float _duration = 0.6f;
    platform::SceneEvent<> TapReceived;

    // Shows the particles at (x, y) for _duration seconds, then raises TapReceived.
    void OnClickReceived(platform::Vector3 worldPosition);
    void Deserialize(platform::SceneReader& reader) override;
};

// Turns taps on the scenery (a press and release within 0.2 world units, not over the UI) into a
// receiver's reaction, or default particles where no receiver of the mask is hit.
class RandomTapSensor : public platform::Behaviour {
public:
    platform::LayerMask _collisionMask;
    const platform::GameObjectTemplate* _defaultParticles = nullptr;
    float _duration = 0.6f;

    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Vector3 _downPosition;
};
