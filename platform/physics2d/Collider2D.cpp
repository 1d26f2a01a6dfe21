#include "platform/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/ShapeMath2D.h"
#include "platform/physics2d/TriggerHandler2D.h"

namespace platform {

NH_REGISTER_COMPONENT(BoxCollider2D);
NH_REGISTER_COMPONENT(CircleCollider2D);

int Collider2D::layer() const { return gameObject()->layer(); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Asked of each collider by every trigger pass and of each side of every contact message.
    if (_bodyStructure != GameObject::StructureChanges() || _bodyDestroyed != Object::Destroyed()) {
        _body = gameObject()->GetComponentInParent<Rigidbody2D>(true);
        _bodyStructure = GameObject::StructureChanges();
        _bodyDestroyed = Object::Destroyed();
    }
    return _body;
}

const std::vector<std::pair<Behaviour*, ITriggerHandler2D*>>& Collider2D::TriggerHandlers() const {
    // Asked for each side of every contact message; the components change far less often.
    if (_handlersStructure != GameObject::StructureChanges() || _handlersDestroyed != Object::Destroyed()) {
        _handlers.clear();
        auto take = [this](GameObject* g) {
            for (Behaviour* b : g->GetComponents<Behaviour>())
                if (auto* h = CastComponent<ITriggerHandler2D>(b)) _handlers.emplace_back(b, h);
        };
        take(gameObject());
        if (Rigidbody2D* body = attachedRigidbody(); body && body->gameObject() != gameObject()) take(body->gameObject());
        _handlersStructure = GameObject::StructureChanges();
        _handlersDestroyed = Object::Destroyed();
    }
    return _handlers;
}

Vector2 Collider2D::WorldCenter() const {
    const Transform* t = transform();
    // Without an offset the centre is the transform's position, which it keeps between changes: placing
    // the zero point gives the same value (up to the sign of a zero) for any finite placement of its own.
    if (_offset.x == 0 && _offset.y == 0) {
        const Vector3 s = t->localScale();
        const Quaternion q = t->localRotation();
        if (std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
            std::isfinite(q.w))
            return t->position();
    }
    return t->TransformPoint(Vector3(_offset));
}

Vector2 Collider2D::WorldScale() const {
    Vector3 s = transform()->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

Bounds Collider2D::bounds() const {
    Shape2D s = WorldShape();
    Vector2 half = s.kind == Shape2D::Kind::Circle ? Vector2(s.radius, s.radius) : s.half;
    return Bounds(Vector3(s.center.x, s.center.y, transform()->position().z), Vector3(half.x * 2, half.y * 2, 0));
}

bool Collider2D::OverlapPoint(Vector2 p) const { return shapes::Contains(WorldShape(), p); }

bool Collider2D::IsTouching(const Collider2D& other) const { return shapes::Overlap(WorldShape(), other.WorldShape()); }

void Collider2D::OnEnable() {
    // Colliders of a loaded tree are already in the world (Physics2D takes them in before activation).
    if (_enableOrder == 0) Physics2D::Register(this);
}
void Collider2D::OnDisable() { Physics2D::Unregister(this); }
Collider2D::~Collider2D() {
    // No contact may keep pointing at it.
    if (_enableOrder != 0) Physics2D::Unregister(this, false);
}

void Collider2D::Deserialize(SceneReader& r) {
    r.Read("offset", _offset);
    r.Read("isTrigger", _isTrigger);
}

Shape2D BoxCollider2D::WorldShape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.center = WorldCenter();
    Vector2 scale = WorldScale();
    s.half = {std::fabs(_size.x) * scale.x / 2, std::fabs(_size.y) * scale.y / 2};
    return s;
}

void BoxCollider2D::Deserialize(SceneReader& r) {
    Collider2D::Deserialize(r);
    r.Read("size", _size);
}

Shape2D CircleCollider2D::WorldShape() const {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = WorldCenter();
    Vector2 scale = WorldScale();
    s.radius = std::fabs(_radius) * std::max(scale.x, scale.y);
    return s;
}

void CircleCollider2D::Deserialize(SceneReader& r) {
    Collider2D::Deserialize(r);
    r.Read("radius", _radius);
}

}  // namespace platform
