#pragma once
#include <limits>
#include <vector>

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render2d/Ray.h"
#include "platform/render2d/Vector.h"

namespace platform {

class Rigidbody2D;
class Transform;

// A collider met by a query: where, and how far along a cast.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // distance / the cast's length (0 for an unbounded cast)
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
    explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics world of the running scene: queries over the enabled colliders, rigid bodies
// stepped at every fixed step (FramePhase::FixedStep) and trigger contacts found after it
// (FramePhase::AfterFixedStep).
//
// Order of results: overlap queries list colliders in the order they were enabled (oldest first;
// re-enabling moves a collider to the end); casts list hits nearest first, equal distances in that
// same order. A scene or template being built enables its colliders in tree order before any of its
// callbacks run, so an Awake there sees them all. The single-result forms return the first of that
// list. Trigger colliders are included while queriesHitTriggers is on (the default). A cast that
// starts inside a collider hits it at distance 0. Box queries ignore their angle (shapes are
// axis-aligned). Casts with a direction sweep the shape exactly against circles and boxes of their own
// kind and approximate the rounded corners of a circle passing a box (and a box passing a circle) by
// a box.
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool v);
    // Pairs of layers whose colliders never make trigger contacts.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::Everything);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = LayerMask::Everything);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask = LayerMask::Everything);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity, int layerMask = LayerMask::Everything);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = LayerMask::Everything);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                                   int layerMask = LayerMask::Everything);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                                                   int layerMask = LayerMask::Everything);
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = Infinity,
                                int layerMask = LayerMask::Everything);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance = Infinity, int layerMask = LayerMask::Everything);
    // A 3D ray (from a camera) against the colliders, each in the plane z of its object; nearest first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                           int layerMask = LayerMask::Everything);

    // The enabled colliders in enable order.
    static std::vector<Collider2D*> Colliders();
    // How many trigger contacts are current.
    static size_t TriggerContactCount();
    // Runs one fixed step of the world now (bodies, then trigger contacts); the frame loop does it.
    static void Simulate(float step);
    static void StepBodies(float step);
    static void UpdateTriggers();
    // From how many colliders with bounds the trigger pass finds its pairs in a grid rather than by a sort
    // and sweep (both find the same pairs; the sweep is the cheaper for the inn's ordinary crowds, the grid
    // stays linear in a large one). Each world starts at DefaultGridFrom.
    static constexpr size_t DefaultGridFrom = 400;
    static size_t gridFrom();
    static void SetGridFrom(size_t colliders);

    // Bookkeeping of colliders and bodies (their OnEnable/OnDisable call these). A collider freed while
    // still in the world (its OnDisable never ran) leaves it silently.
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider, bool tell = true);
    static void Register(Rigidbody2D* body);
    static void Unregister(Rigidbody2D* body);

private:
    // Gives the colliders of a trigger pass its number and their places in it; a list kept from the last pass
    // keeps its numbers (`kept`), and the listing of contacts by collider is made again when asked unless the
    // contacts stood (`contactsStand`).
    static void NumberPass(const std::vector<Collider2D*>& all, bool kept, bool contactsStand);
    // Keeps each collider's count of the trigger contacts it is in.
    static void CountContacts(Collider2D* a, Collider2D* b, int by);
    // Lists each collider's contacts of the last pass, for the colliders leaving before the next.
    static void ListContacts();
};

}  // namespace platform
