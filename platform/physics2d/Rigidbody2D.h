#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/render2d/Vector.h"

namespace platform {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A simple body stepped once per fixed step (at FramePhase::FixedStep): a dynamic body's velocity
// gains gravity x gravityScale and the forces added since the last step, is slowed by drag, and moves
// the object; a kinematic body moves by its velocity alone (or to the point MovePosition asked for);
// a static body stays. Rotation turns by the angular velocity (degrees per second) unless frozen.
// Bodies do not collide with one another; colliders report trigger contacts only.
class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D t) { _type = t; }
    bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool v) { _type = v ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    bool simulated() const { return _simulated; }
    void SetSimulated(bool v) { _simulated = v; }
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    float angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float s) { _gravityScale = s; }
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool v) { _freezeRotation = v; }
    float drag() const { return _drag; }
    void SetDrag(float d) { _drag = d; }
    float mass() const { return _mass; }
    void SetMass(float m) { _mass = m > 0 ? m : _mass; }

    Vector2 position() const;
    float rotation() const;  // degrees about z
    // Moves a kinematic (or any) body to the point at the next fixed step.
    void MovePosition(Vector2 position);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // One fixed step of `dt` seconds with the world's gravity.
    void Step(float dt, Vector2 gravity);

    void OnEnable() override;
    void OnDisable() override;
    // "bodyType" (0 dynamic, 1 kinematic, 2 static, or the name), "isKinematic", "simulated",
    // "velocity", "angularVelocity", "gravityScale", "freezeRotation", "drag", "mass".
    void Deserialize(SceneReader& reader) override;

private:
    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    Vector2 _velocity;
    float _angularVelocity = 0;
    float _gravityScale = 1;
    bool _freezeRotation = false;
    float _drag = 0;
    float _mass = 1;
    Vector2 _force;
    bool _hasMoveTarget = false;
    Vector2 _moveTarget;
};

}  // namespace platform
