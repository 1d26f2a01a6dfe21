#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render2d/Bounds.h"
#include "platform/render2d/Vector.h"

namespace platform {

class Rigidbody2D;
class ITriggerHandler2D;

// A collider's shape in world space: an axis-aligned box (centre, half size) or a circle.
struct Shape2D {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vector2 center;
    Vector2 half;     // box
    float radius = 0; // circle
};

// A 2D collider on an object, in the object's layer and with its tag. Shapes follow the transform's
// position and scale; rotation is not modelled (boxes stay axis-aligned). An enabled collider of an
// active object takes part in queries and trigger contacts; Physics2D lists colliders in the order
// they were enabled, which is the order queries report hits in. The colliders of a scene or template
// being built are enabled in tree order before any callback of that build runs.
class Collider2D : public Behaviour {
public:
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 o) { _offset = o; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool v) { _isTrigger = v; }
    int layer() const;
    // The rigid body on this object or above it, if any.
    Rigidbody2D* attachedRigidbody() const;
    // The components told of its trigger contacts: the handlers on its object, then those on the
    // attached body's object when that is another, in component order.
    const std::vector<std::pair<Behaviour*, ITriggerHandler2D*>>& TriggerHandlers() const;

    virtual Shape2D WorldShape() const = 0;
    Bounds bounds() const;
    // Whether the world point lies in the shape (edges included).
    bool OverlapPoint(Vector2 point) const;
    // Whether the two shapes overlap (touching edges do not count).
    bool IsTouching(const Collider2D& other) const;
    // When it was last enabled, in the physics world's order (0 while disabled).
    uint64_t EnableOrder() const { return _enableOrder; }

    ~Collider2D() override;
    void OnEnable() override;
    void OnDisable() override;
    // "offset" [x, y], "isTrigger".
    void Deserialize(SceneReader& reader) override;

protected:
    Vector2 WorldCenter() const;
    Vector2 WorldScale() const;

private:
    friend class Physics2D;
    Vector2 _offset;
    bool _isTrigger = false;
    uint64_t _enableOrder = 0;
    int _contactCount = 0;  // trigger contacts it is in (never fewer): one with none has none to end
    uint64_t _pass = 0;       // the last trigger pass it was in, and its place in that pass
    uint32_t _passIndex = 0;
    uint32_t _slot = UINT32_MAX;  // its record in the trigger pass's grid, while it has one
    // The attached body as last found, and the engine's counts of changes then.
    mutable Rigidbody2D* _body = nullptr;
    mutable uint64_t _bodyStructure = ~uint64_t(0), _bodyDestroyed = ~uint64_t(0);
    // The trigger handlers as last found, likewise.
    mutable std::vector<std::pair<Behaviour*, ITriggerHandler2D*>> _handlers;
    mutable uint64_t _handlersStructure = ~uint64_t(0), _handlersDestroyed = ~uint64_t(0);
};

// A box of `size` (before scale) around the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 s) { _size = s; }
    Shape2D WorldShape() const override;
    // Collider fields and "size" [w, h].
    void Deserialize(SceneReader& reader) override;

private:
    Vector2 _size{1, 1};
};

// A circle of `radius` around the offset, scaled by the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    Shape2D WorldShape() const override;
    // Collider fields and "radius".
    void Deserialize(SceneReader& reader) override;

private:
    float _radius = 0.5f;
};

}  // namespace platform
