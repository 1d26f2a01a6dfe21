#pragma once
#include "platform/physics2d/Rigidbody2D.h"

// The pop-and-settle of a dropped object: on enabling it pops up (and maybe left), falls under its
// authored gravity scale for a short random time, then lands and its velocity damps to rest.
class DropGravity : public platform::Behaviour {
public:
    float _horizontalDamp = 8;
    platform::Ref<platform::Rigidbody2D> _rigidBody2D;
    float _foreceMultiplier = 2;
    float _fallDurationMin = 0.1f;
    float _fallDurationMax = 0.2f;

    bool Landed() const { return _landed; }

    void OnEnable() override;
    void FixedUpdate() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine Fall();

    bool _landed = false;
    // The body's gravity scale from scene data, given back on every enabling (a pooled drop falls again).
    float _authoredGravityScale = 1;
    bool _gravityKnown = false;
};
