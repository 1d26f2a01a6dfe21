/*
 * Advances a 2D body by writing its Transform directly, which is also where position and rotation
 * are read from, so no second copy is kept here. AddForce and MovePosition leave work for Step,
 * which consumes it once; only an impulse changes the velocity at once. Enabling and disabling add
 * the body to Physics2D and take it out.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/system/Log.h"

namespace platform {

NH_REGISTER_COMPONENT(Rigidbody2D);

Vector2 Rigidbody2D::position() const { return transform()->position(); }
float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

void Rigidbody2D::MovePosition(Vector2 p) {
    _hasMoveTarget = true;
    _moveTarget = p;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Bodies that are not dynamic drop the force instead of storing it. An impulse ignores dt: 6
    // on a mass of 2 adds 3 to the velocity.
    if (_type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) _velocity += force / _mass;
    else _force += force;
}

void Rigidbody2D::Step(float dt, Vector2 gravity) {
    Vector2 force = _force;
    // Cleared before the early return, so forces gathered while not simulated cannot burst out
    // later.
    _force = {};
    if (!_simulated || _type == RigidbodyType2D::Static) {
        _hasMoveTarget = false;
        return;
    }
    Transform* t = transform();
    Vector3 pos = t->position();
    if (_type == RigidbodyType2D::Dynamic) {
        _velocity += (gravity * _gravityScale + force / _mass) * dt;
        // Dividing keeps the factor between 0 and 1: drag 100 with dt 0.02 gives 1/3, where 1 -
        // drag * dt would reverse the motion.
        if (_drag > 0) _velocity *= 1.0f / (1.0f + _drag * dt);
    }
    // A target replaces the velocity's move for this step only; the velocity itself is kept.
    if (_hasMoveTarget) {
        _hasMoveTarget = false;
        t->SetPosition({_moveTarget.x, _moveTarget.y, pos.z});
    } else if (_velocity.sqrMagnitude() > 0) {
        t->SetPosition({pos.x + _velocity.x * dt, pos.y + _velocity.y * dt, pos.z});
    }
    if (!_freezeRotation && _angularVelocity != 0) {
        Vector3 e = t->eulerAngles();
        t->SetEulerAngles({e.x, e.y, e.z + _angularVelocity * dt});
    }
}

void Rigidbody2D::OnEnable() { Physics2D::Register(this); }
void Rigidbody2D::OnDisable() { Physics2D::Unregister(this); }

void Rigidbody2D::Deserialize(SceneReader& r) {
    if (const nlohmann::json* j = r.Raw("bodyType")) {
        if (j->is_number_integer() && j->get<int>() >= 0 && j->get<int>() <= 2) _type = static_cast<RigidbodyType2D>(j->get<int>());
        else if (*j == "Dynamic") _type = RigidbodyType2D::Dynamic;
        else if (*j == "Kinematic") _type = RigidbodyType2D::Kinematic;
        else if (*j == "Static") _type = RigidbodyType2D::Static;
        else Log::Error("[Rigidbody2D] The body type " + j->dump() + " of \"" + r.Owner()->Name() + "\" is not known.");
    }
    bool kinematic = false;
    if (r.Read("isKinematic", kinematic)) SetIsKinematic(kinematic);
    r.Read("simulated", _simulated);
    r.Read("velocity", _velocity);
    r.Read("angularVelocity", _angularVelocity);
    r.Read("gravityScale", _gravityScale);
    r.Read("freezeRotation", _freezeRotation);
    r.Read("drag", _drag);
    float m = _mass;
    // SetMass ignores values not above zero, which keeps the divisions by mass valid.
    if (r.Read("mass", m)) SetMass(m);
}

}  // namespace platform
