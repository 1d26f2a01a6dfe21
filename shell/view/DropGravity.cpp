/*
 * Drives a Rigidbody2D through two phases that share _landed. OnEnable clears the flag, launches
 * the body and starts Fall, which sets the flag after a random wait. From then on FixedUpdate
 * brakes the body.
 */
#include "shell/view/DropGravity.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"

NH_REGISTER_COMPONENT(DropGravity);

namespace {
float Toward0(float v, float step) { return v > 0 ? std::max(0.0f, v - step) : std::min(0.0f, v + step); }
}  // namespace

void DropGravity::OnEnable() {
    _landed = false;
    platform::Rigidbody2D* body = _rigidBody2D.Get();
    if (!body) return;
    // Read once, at the first enabling that has a body: Fall leaves the scale at 0, so reading it
    // again later would record 0 and the drop would no longer fall.
    if (!_gravityKnown) {
        _authoredGravityScale = body->gravityScale();
        _gravityKnown = true;
    }
    body->SetGravityScale(_authoredGravityScale);
    body->SetFreezeRotation(true);
    const float h = static_cast<float>(platform::Random::Range(-1, 1));  // -1 or 0: never to the right
    body->SetVelocity({_foreceMultiplier * h, _foreceMultiplier * 1});
    StartCoroutine(Fall());
}

platform::Routine DropGravity::Fall() {
    co_await platform::WaitForSeconds{platform::Random::Range(_fallDurationMin, _fallDurationMax)};
    _landed = true;
    if (platform::Rigidbody2D* body = _rigidBody2D.Get()) {
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
    }
}

void DropGravity::FixedUpdate() {
    // No damping before landing, so the launch and the fall keep their full speed.
    if (!_landed || !_rigidBody2D) return;
    const float step = _horizontalDamp * platform::Time::fixedDeltaTime();
    const platform::Vector2 v = _rigidBody2D->velocity();
    _rigidBody2D->SetVelocity({Toward0(v.x, step), Toward0(v.y, step)});
}

void DropGravity::Deserialize(platform::SceneReader& r) {
    r.Read("_horizontalDamp", _horizontalDamp);
    r.ReadRef("_rigidBody2D", _rigidBody2D);
    r.Read("_foreceMultiplier", _foreceMultiplier);
    r.Read("_fallDurationMin", _fallDurationMin);
    r.Read("_fallDurationMax", _fallDurationMax);
}
