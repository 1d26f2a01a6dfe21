#include "platform/physics2d/Physics2D.h"

#include "platform/Install.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <memory>
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render2d/ActiveList.h"
#include "platform/physics2d/ShapeMath2D.h"
#include "platform/physics2d/TriggerHandler2D.h"
#include "platform/system/Log.h"
#include "platform/system/Nesting.h"

namespace platform {

namespace {
// Both sides are in the world while the contact lasts: a collider leaving it ends its contacts at once
// (marking them ended), so the sides of a contact not ended are live colliders.
struct Contact {
    Collider2D* a;
    Collider2D* b;
    bool ended = false;  // ended by a collider leaving the world; the next pass drops it
};

// The current trigger contacts in key order: the two colliders' instance ids, lower first, packed into
// one number. The keys sit apart from the sides, so looking for one collider's contacts reads only them.
struct Contacts {
    std::vector<uint64_t> keys;
    std::vector<Contact> sides;
};

// A collider with its layer, as of the last change of either.
struct Listed {
    Collider2D* collider;
    const detail::ObjectLife* life;  // held by the list's reference to the collider
    uint64_t order;                  // its enable order
};

struct World {
    ActiveList<Collider2D> colliders;  // enable order
    uint64_t changes = 0;              // registrations and removals
    // The colliders by layer, each list in enable order, so a query visits only its mask's layers (those
    // of a layer out of 0..31 are listed last and always tested, as the mask test reads them).
    std::vector<Listed> listed[33];
    uint64_t listedChanges = ~uint64_t(0), listedLayers = 0;
    ActiveList<Rigidbody2D> bodies;
    uint64_t clock = 0;
    Vector2 gravity{0, -9.81f};
    bool hitTriggers = true;
    uint32_t ignore[32] = {0};
    Contacts contacts;  // sorted by the two colliders' instance ids
    // Each collider's contacts as of the last pass (indexes into `contacts`), grouped by the collider's
    // place in that pass (Collider2D::_passIndex): a collider leaving reads its own, not every key.
    // Listed when a collider first leaves after the pass (most passes see none leave).
    std::vector<uint32_t> contactsOf, contactsStart;
    uint64_t pass = 0, listedPass = 0;
    uint32_t passSize = 0;  // colliders in the pass
    size_t gridFrom = Physics2D::DefaultGridFrom;
    uint64_t ignoreChanges = 0;  // changes of the ignored pairs of layers
    bool settingsRead = false;   // the content's ignored pairs, read when the first collider comes
    // What the trigger pass keeps from one pass to the next (see Physics2D::UpdateTriggers).
    struct Kept;
    std::shared_ptr<Kept> kept;
    static inline bool gone = false;  // at exit, colliders freed after the world find nothing to leave
};

World& W() {
    static struct Holder {
        World w;
        ~Holder() { World::gone = true; }
    } holder;
    return holder.w;
}

// The colliders of a tree about to be activated join the world before any of its callbacks, in tree
// order: a component's Awake in a loaded scene sees the colliders of the whole scene.
void TakeInColliders(GameObject* g) {
    for (Collider2D* c : g->GetComponents<Collider2D>())
        if (c->enabled() && c->EnableOrder() == 0) Physics2D::Register(c);
    for (Transform* child : g->transform()->Children())
        if (child->gameObject()->activeSelf()) TakeInColliders(child->gameObject());
}

// The pairs of layers whose colliders never meet, from content "Settings/Layers":
// {"ignoreCollisions": [["Guests", "Guests"], [8, 10]]} (layer names or numbers). A malformed entry is
// logged and skipped; the others stand.
void ReadIgnoredPairs(World& w) {
    w.settingsRead = true;
    nlohmann::json data;
    if (!Resources::Exists("Settings/Layers") || !Resources::ReadJson("Settings/Layers", data) || !data.is_object() ||
        !data.contains("ignoreCollisions"))
        return;
    const nlohmann::json& pairs = data["ignoreCollisions"];
    if (!pairs.is_array()) {
        Log::Error("[Physics2D] ignoreCollisions of Settings/Layers is not a list of layer pairs; no pair is ignored.");
        return;
    }
    auto layerOf = [](const nlohmann::json& v) {
        if (v.is_number_integer()) return v.get<int64_t>() >= 0 && v.get<int64_t>() < 32 ? static_cast<int>(v.get<int64_t>()) : -1;
        return v.is_string() ? LayerMask::NameToLayer(v.get<std::string>()) : -1;
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        const nlohmann::json& pair = pairs[i];
        const int a = pair.is_array() && pair.size() == 2 ? layerOf(pair[0]) : -1;
        const int b = pair.is_array() && pair.size() == 2 ? layerOf(pair[1]) : -1;
        if (a < 0 || b < 0) {
            Log::Error("[Physics2D] Entry " + std::to_string(i) + " of ignoreCollisions in Settings/Layers is not a pair of known layers; skipped.");
            continue;
        }
        Physics2D::IgnoreLayerCollision(a, b, true);
    }
}

}  // namespace

void InstallPhysics2D() {
    Engine::RegisterBeforeActivation(TakeInColliders);
    FrameServices::Install({"physics bodies", FramePhase::FixedStep, 10, [] { Physics2D::StepBodies(Time::fixedDeltaTime()); },
                            [] { W() = World(); }});
    FrameServices::Install({"physics triggers", FramePhase::AfterFixedStep, 10, [] { Physics2D::UpdateTriggers(); }});
}

namespace {

// ---- geometry ----

using shapes::Contains;
using shapes::Overlap;

struct CastHit {
    float t;
    Vector2 normal;
};

// A ray (unit direction) against a shape; a start inside hits at 0 with the normal against the ray.
std::optional<CastHit> RayShape(Vector2 o, Vector2 d, const Shape2D& s) {
    if (Contains(s, o)) return CastHit{0, -d};
    if (s.kind == Shape2D::Kind::Circle) {
        Vector2 m = o - s.center;
        float b = Vector2::Dot(m, d);
        float c = m.sqrMagnitude() - s.radius * s.radius;
        float disc = b * b - c;
        if (disc < 0) return std::nullopt;
        float t = -b - std::sqrt(disc);
        if (t < 0) return std::nullopt;
        return CastHit{t, ((o + d * t) - s.center).normalized()};
    }
    float tEnter = -std::numeric_limits<float>::infinity(), tExit = std::numeric_limits<float>::infinity();
    Vector2 normal;
    const float oc[2] = {o.x, o.y}, dc[2] = {d.x, d.y}, lo[2] = {s.center.x - s.half.x, s.center.y - s.half.y},
                hi[2] = {s.center.x + s.half.x, s.center.y + s.half.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(dc[axis]) < 1e-12f) {
            if (oc[axis] < lo[axis] || oc[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - oc[axis]) / dc[axis], t2 = (hi[axis] - oc[axis]) / dc[axis];
        float n = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            n = 1;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            normal = axis == 0 ? Vector2(n, 0) : Vector2(0, n);
        }
        tExit = std::min(tExit, t2);
    }
    if (tEnter > tExit || tExit < 0 || tEnter < 0) return std::nullopt;
    return CastHit{tEnter, normal};
}

Shape2D Grown(const Shape2D& s, const Shape2D& mover) {
    // The collider grown by the moving shape, so that the mover's centre can be cast as a ray.
    Shape2D g = s;
    if (mover.kind == Shape2D::Kind::Circle && s.kind == Shape2D::Kind::Circle) {
        g.radius += mover.radius;
        return g;
    }
    Vector2 extra = mover.kind == Shape2D::Kind::Circle ? Vector2(mover.radius, mover.radius) : mover.half;
    if (s.kind == Shape2D::Kind::Circle) {
        g.kind = Shape2D::Kind::Box;
        g.half = Vector2(s.radius, s.radius);
    }
    g.half += extra;
    return g;
}

bool Passes(const Collider2D* c, int mask) {
    // The cheap tests first: a query's mask usually leaves out most colliders (a ground probe, the guests).
    if (!c || (mask & (1 << c->layer())) == 0) return false;
    if (c->isTrigger() && !W().hitTriggers) return false;
    return c->isActiveAndEnabled();
}

std::vector<Collider2D*> Live() { return W().colliders.Items(); }

// The colliders a query with this mask looks at, in enable order.
std::vector<Collider2D*> Passing(int mask) {
    World& w = W();
    if (w.listedChanges != w.changes || w.listedLayers != GameObject::LayerChanges()) {
        for (auto& list : w.listed) list.clear();
        w.colliders.ForEachLive([&w](Collider2D* c) {
            const int layer = c->layer();
            w.listed[layer >= 0 && layer < 32 ? layer : 32].push_back({c, c->Life().get(), c->EnableOrder()});
        });
        w.listedChanges = w.changes;
        w.listedLayers = GameObject::LayerChanges();
    }
    std::vector<const Listed*> found;
    int lists = 0;
    for (int layer = 0; layer < 33; ++layer) {
        if (layer < 32 && (mask & (1 << layer)) == 0) continue;
        const size_t before = found.size();
        for (const Listed& e : w.listed[layer])
            if (e.life->alive && Passes(e.collider, mask)) found.push_back(&e);
        lists += found.size() > before;
    }
    if (lists > 1) std::sort(found.begin(), found.end(), [](const Listed* a, const Listed* b) { return a->order < b->order; });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (const Listed* e : found) out.push_back(e->collider);
    return out;
}

std::vector<Collider2D*> OverlapAll(const Shape2D& query, int mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Passing(mask))
        if (Overlap(query, c->WorldShape())) out.push_back(c);
    return out;
}

std::vector<RaycastHit2D> CastAll(const Shape2D* mover, Vector2 origin, Vector2 direction, float distance, int mask) {
    std::vector<RaycastHit2D> out;
    Vector2 d = direction.normalized();
    bool sweep = d.sqrMagnitude() > 0 && distance > 0;
    for (Collider2D* c : Passing(mask)) {
        Shape2D shape = c->WorldShape();
        RaycastHit2D hit;
        hit.collider = c;
        if (!sweep) {
            bool touches = mover ? Overlap(*mover, shape) : Contains(shape, origin);
            if (!touches) continue;
            hit.point = origin;
            hit.normal = -d;
            out.push_back(hit);
            continue;
        }
        auto h = RayShape(origin, d, mover ? Grown(shape, *mover) : shape);
        if (!h || h->t > distance) continue;
        hit.distance = h->t;
        hit.fraction = std::isinf(distance) ? 0 : h->t / distance;
        hit.normal = h->normal;
        Vector2 centre = origin + d * h->t;
        Vector2 reach = !mover ? Vector2() : mover->kind == Shape2D::Kind::Circle ? hit.normal * -mover->radius
                                                                                  : Vector2::Scale(-hit.normal, mover->half);
        hit.point = centre + reach;
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return out;
}

Shape2D BoxShape(Vector2 c, Vector2 size) {
    Shape2D s;
    s.kind = Shape2D::Kind::Box;
    s.center = c;
    s.half = {std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    return s;
}
Shape2D CircleShape(Vector2 c, float r) {
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = c;
    s.radius = std::fabs(r);
    return s;
}

// ---- trigger messages ----

void Tell(Collider2D* self, Collider2D* other, bool enter) {
    // A copy: a callback may add or remove components. Objects destroyed meanwhile are freed only after
    // the frame, so the pointers stay safe to test.
    const auto& current = self->TriggerHandlers();
    std::pair<Behaviour*, ITriggerHandler2D*> few[4];
    std::vector<std::pair<Behaviour*, ITriggerHandler2D*>> many;
    std::span<const std::pair<Behaviour*, ITriggerHandler2D*>> handlers;
    if (current.size() <= std::size(few)) {
        std::copy(current.begin(), current.end(), few);
        handlers = {few, current.size()};
    } else {
        many = current;
        handlers = many;
    }
    for (auto [b, h] : handlers) {
        if (!IsAlive(b) || !b->isActiveAndEnabled() || !IsAlive(other)) continue;
        try {
            if (enter) h->OnTriggerEnter2D(other);
            else h->OnTriggerExit2D(other);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Physics2D] A trigger callback of \"") + b->Name() + "\" failed: " + e.what(), b->Name());
        }
    }
}

void Deliver(const Contact& c, bool enter) {
    // Destroyed objects are freed only after the frame, so a side destroyed by a callback is still safe to test.
    if (!IsAlive(c.a) || !IsAlive(c.b)) return;
    Tell(c.a, c.b, enter);
    if (IsAlive(c.a) && IsAlive(c.b)) Tell(c.b, c.a, enter);
}

// A key as one number that sorts as the key does (ids of any sign).
uint64_t Packed(std::pair<int, int> key) {
    auto bits = [](int id) { return static_cast<uint64_t>(static_cast<uint32_t>(id) ^ 0x80000000u); };
    return bits(key.first) << 32 | bits(key.second);
}

}  // namespace

// Each collider's contacts of the last pass, grouped by its place in the pass. Contacts already ended are
// left out: a side of one may be freed.
void Physics2D::ListContacts() {
    World& w = W();
    const Contacts& contacts = w.contacts;
    w.contactsStart.assign(w.passSize + 1, 0);
    for (const Contact& c : contacts.sides)
        if (!c.ended) {
            ++w.contactsStart[c.a->_passIndex + 1];
            ++w.contactsStart[c.b->_passIndex + 1];
        }
    for (size_t r = 1; r < w.contactsStart.size(); ++r) w.contactsStart[r] += w.contactsStart[r - 1];
    w.contactsOf.resize(w.contactsStart.back());
    std::vector<uint32_t> at(w.contactsStart.begin(), w.contactsStart.end() - 1);
    for (uint32_t k = 0; k < contacts.sides.size(); ++k)
        if (const Contact& c = contacts.sides[k]; !c.ended) {
            w.contactsOf[at[c.a->_passIndex]++] = k;
            w.contactsOf[at[c.b->_passIndex]++] = k;
        }
    w.listedPass = w.pass;
}

// ---- settings ----

Vector2 Physics2D::gravity() { return W().gravity; }
void Physics2D::SetGravity(Vector2 g) { W().gravity = g; }
bool Physics2D::queriesHitTriggers() { return W().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool v) { W().hitTriggers = v; }

size_t Physics2D::gridFrom() { return W().gridFrom; }
void Physics2D::SetGridFrom(size_t colliders) { W().gridFrom = colliders; }

void Physics2D::IgnoreLayerCollision(int l1, int l2, bool ignore) {
    if (l1 < 0 || l1 >= 32 || l2 < 0 || l2 >= 32) {
        Log::Error("[Physics2D] Layers to ignore must be between 0 and 31.");
        return;
    }
    auto set = [ignore](uint32_t& bits, int l) { bits = ignore ? bits | (1u << l) : bits & ~(1u << l); };
    set(W().ignore[l1], l2);
    set(W().ignore[l2], l1);
    ++W().ignoreChanges;
}

bool Physics2D::GetIgnoreLayerCollision(int l1, int l2) {
    if (l1 < 0 || l1 >= 32 || l2 < 0 || l2 >= 32) return false;
    return (W().ignore[l1] & (1u << l2)) != 0;
}

// ---- queries ----

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Passing(mask))
        if (Contains(c->WorldShape(), p)) out.push_back(c);
    return out;
}
Collider2D* Physics2D::OverlapPoint(Vector2 p, int mask) {
    auto all = OverlapPointAll(p, mask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 p, float r, int mask) { return OverlapAll(CircleShape(p, r), mask); }
Collider2D* Physics2D::OverlapCircle(Vector2 p, float r, int mask) {
    auto all = OverlapCircleAll(p, r, mask);
    return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 p, Vector2 size, float, int mask) { return OverlapAll(BoxShape(p, size), mask); }
Collider2D* Physics2D::OverlapBox(Vector2 p, Vector2 size, float angle, int mask) {
    auto all = OverlapBoxAll(p, size, angle, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 o, Vector2 d, float dist, int mask) { return CastAll(nullptr, o, d, dist, mask); }
RaycastHit2D Physics2D::Raycast(Vector2 o, Vector2 d, float dist, int mask) {
    auto all = RaycastAll(o, d, dist, mask);
    return all.empty() ? RaycastHit2D() : all.front();
}
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 o, float r, Vector2 d, float dist, int mask) {
    Shape2D mover = CircleShape(o, r);
    return CastAll(&mover, o, d, dist, mask);
}
RaycastHit2D Physics2D::CircleCast(Vector2 o, float r, Vector2 d, float dist, int mask) {
    auto all = CircleCastAll(o, r, d, dist, mask);
    return all.empty() ? RaycastHit2D() : all.front();
}
std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 o, Vector2 size, float, Vector2 d, float dist, int mask) {
    Shape2D mover = BoxShape(o, size);
    return CastAll(&mover, o, d, dist, mask);
}
RaycastHit2D Physics2D::BoxCast(Vector2 o, Vector2 size, float angle, Vector2 d, float dist, int mask) {
    auto all = BoxCastAll(o, size, angle, d, dist, mask);
    return all.empty() ? RaycastHit2D() : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int mask) {
    std::vector<RaycastHit2D> out;
    if (std::fabs(ray.direction.z) < 1e-6f) return out;
    for (Collider2D* c : Passing(mask)) {
        float z = c->transform()->position().z;
        float t = (z - ray.origin.z) / ray.direction.z;
        if (t < 0 || t > distance) continue;
        Vector3 p = ray.GetPoint(t);
        if (!c->OverlapPoint({p.x, p.y})) continue;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = {p.x, p.y};
        hit.normal = {0, 0};
        hit.distance = t;
        hit.fraction = std::isinf(distance) ? 0 : t / distance;
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider2D*> Physics2D::Colliders() { return Live(); }

// ---- stepping ----

void Physics2D::StepBodies(float step) {
    W().bodies.ForEachActive([step](Rigidbody2D& b) { b.Step(step, W().gravity); });
}

namespace {

// What the trigger pass asks of each collider, found once per pass rather than once per pair.
struct Facts {
    bool trigger;
    GameObject* object;
    Rigidbody2D* body;
    uint32_t layerBit;     // its layer as a bit (none for a layer out of 0..31)
    uint32_t ignores;      // the layers its layer makes no contacts with
    Shape2D shape;         // as IsTouching sees it
    float lo[2], hi[2];   // its bounds, padded so that rounding never drops a pair Overlap would keep
    bool bounded;          // false when a bound is not a number: such a collider is paired with every other
    int id;                // the collider's instance id
    Collider2D* collider;
    // Whether it has trigger handlers (a contact neither side hears is not kept): found when first asked in
    // the pass, since finding them again after a change anywhere costs a look at its components.
    mutable int8_t listens = -1;
    bool Listens() const {
        if (listens < 0) listens = collider->TriggerHandlers().empty() ? 0 : 1;
        return listens != 0;
    }
};

void Bound(Facts& f) {
    const Shape2D& s = f.shape;
    const Vector2 half = s.kind == Shape2D::Kind::Circle ? Vector2(s.radius, s.radius) : s.half;
    const float c[2] = {s.center.x, s.center.y}, h[2] = {half.x, half.y};
    f.bounded = true;
    for (int axis = 0; axis < 2; ++axis) {
        const float pad = (std::fabs(c[axis]) + h[axis]) * 1e-5f + 1e-30f;
        f.lo[axis] = c[axis] - h[axis] - pad;
        f.hi[axis] = c[axis] + h[axis] + pad;
        if (!(f.lo[axis] <= f.hi[axis])) f.bounded = false;
    }
}

// Whether two colliders' bounds overlap (the padded bounds: a pair Overlap keeps always passes).
bool BoundsMeet(const Facts& a, const Facts& b) {
    return a.lo[0] <= b.hi[0] && b.lo[0] <= a.hi[0] && a.lo[1] <= b.hi[1] && b.lo[1] <= a.hi[1];
}

// Whether the two could make a contact: one is a trigger. (Whether one has a handler to hear it is asked
// last, of the pairs that overlap: finding a collider's handlers is the dearer test.)
bool MayPair(const Facts& a, const Facts& b) { return a.trigger || b.trigger; }

// The broad phase: `visit(i, j)` (i < j, by index into `facts`) for the pairs of `bounded` colliders whose
// bounds overlap, of which one at least is a trigger and one at least has a handler to hear it, each pair
// once and in no particular order (the pass puts its contacts in key order after). Two ways, which find
// the same pairs: a sort and sweep, cheapest for the few colliders of a normal inn, and a grid, which stays
// linear in a crowd.

// Sort and sweep along the axis the colliders spread most on. Two solid colliders never make a contact,
// so triggers and solid ones are kept apart in the sweep.
template <typename Add>
void SweepPairs(const std::vector<Facts>& facts, std::vector<uint32_t>& order, Add&& add) {
    float lo[2] = {Physics2D::Infinity, Physics2D::Infinity}, hi[2] = {-Physics2D::Infinity, -Physics2D::Infinity};
    for (uint32_t i : order)
        for (int axis = 0; axis < 2; ++axis) {
            lo[axis] = std::min(lo[axis], facts[i].lo[axis]);
            hi[axis] = std::max(hi[axis], facts[i].hi[axis]);
        }
    const int axis = hi[1] - lo[1] > hi[0] - lo[0] ? 1 : 0, other = 1 - axis;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return facts[a].lo[axis] < facts[b].lo[axis]; });
    // The colliders whose span along the axis may still reach the next one.
    static std::vector<uint32_t> triggers, solids;
    triggers.clear();
    solids.clear();
    auto sweep = [&](std::vector<uint32_t>& open, const Facts& f, uint32_t i) __attribute__((always_inline)) {
        std::erase_if(open, [&](uint32_t o) { return facts[o].hi[axis] < f.lo[axis]; });
        // Every pair of the sweep has a trigger.
        for (uint32_t o : open) {
            const Facts& g = facts[o];
            if (g.lo[other] <= f.hi[other] && f.lo[other] <= g.hi[other]) add(o, i);
        }
    };
    for (uint32_t i : order) {
        const Facts& f = facts[i];
        sweep(triggers, f, i);
        if (f.trigger) sweep(solids, f, i);
        (f.trigger ? triggers : solids).push_back(i);
    }
}

// A uniform grid with cells twice a typical collider's size: each collider goes into the cell of its lower
// corner, and is paired with those of its own cell and of the four neighbours after it, so a crowd costs
// what its neighbours do. Colliders larger than a cell meet the cells they reach.
template <typename Add>
void GridPairs(const std::vector<Facts>& facts, const std::vector<uint32_t>& bounded, Add&& add) {
    static std::vector<uint32_t> large;
    static std::vector<float> sides;
    large.clear();
    auto side = [&facts](uint32_t i) { return std::max(facts[i].hi[0] - facts[i].lo[0], facts[i].hi[1] - facts[i].lo[1]); };
    float cell = 1;
    if (!bounded.empty()) {
        sides.clear();
        for (uint32_t i : bounded) sides.push_back(side(i));
        // Twice the median side, or the side nine in ten colliders stay within when larger: few are then
        // tested against all.
        auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
        std::nth_element(sides.begin(), middle, sides.end());
        if (std::isfinite(*middle) && *middle > 0) cell = *middle * 2;
        auto most = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() * 9 / 10);
        std::nth_element(middle, most, sides.end());
        if (std::isfinite(*most) && *most > cell) cell = *most * 1.02f;
    }
    struct Entry {
        uint64_t key;  // the cell, as one number
        int64_t x, y;
        uint32_t i;
    };
    // Cells (within 32 bits) as one number in the order of x, then y.
    auto keyOf = [](int64_t x, int64_t y) {
        return static_cast<uint64_t>(x + 0x80000000ll) << 32 | static_cast<uint64_t>(y + 0x80000000ll);
    };
    static std::vector<Entry> entries;
    entries.clear();
    for (uint32_t i : bounded) {
        const Facts& f = facts[i];
        const double x = std::floor(static_cast<double>(f.lo[0]) / cell), y = std::floor(static_cast<double>(f.lo[1]) / cell);
        // Larger than a cell (with a margin for rounding), or so far out that the cell is no whole number of 32
        // bits: tested against all.
        if (!(side(i) <= cell * 0.99f) || !(std::fabs(x) < 2e9 && std::fabs(y) < 2e9)) {
            large.push_back(i);
            continue;
        }
        const auto cx = static_cast<int64_t>(x), cy = static_cast<int64_t>(y);
        entries.push_back({keyOf(cx, cy), cx, cy, i});
    }
    // The cells, each with its colliders: a hash table of cell runs over the entries sorted by cell.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    struct Run {
        uint64_t key;
        uint32_t from, to;
    };
    static std::vector<Run> runs;
    runs.clear();
    for (uint32_t p = 0; p < entries.size();) {
        uint32_t q = p + 1;
        while (q < entries.size() && entries[q].key == entries[p].key) ++q;
        runs.push_back({entries[p].key, p, q});
        p = q;
    }
    const size_t slots = std::bit_ceil(std::max<size_t>(16, runs.size() * 2));
    static std::vector<int32_t> table;
    table.assign(slots, -1);
    auto slotOf = [slots](uint64_t key) {
        const uint64_t h = key * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>((h ^ (h >> 31)) & (slots - 1));
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        size_t at = slotOf(runs[r].key);
        while (table[at] >= 0) at = (at + 1) & (slots - 1);
        table[at] = static_cast<int32_t>(r);
    }
    auto find = [&](int64_t x, int64_t y) -> const Run* {
        const uint64_t key = keyOf(x, y);
        for (size_t at = slotOf(key); table[at] >= 0; at = (at + 1) & (slots - 1))
            if (runs[static_cast<size_t>(table[at])].key == key) return &runs[static_cast<size_t>(table[at])];
        return nullptr;
    };
    auto pairWith = [&](const Entry& e, const Run& run, uint32_t from) {
        const Facts& f = facts[e.i];
        for (uint32_t q = from; q < run.to; ++q) {
            const Facts& g = facts[entries[q].i];
            if (MayPair(f, g) && BoundsMeet(f, g)) add(e.i, entries[q].i);
        }
    };
    // A collider no larger than a cell reaches only the next cell on each axis: its own cell's later
    // colliders, then the cells right, above-left, above and above-right of it.
    constexpr int64_t kNeighbours[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const Run& run : runs)
        for (uint32_t p = run.from; p < run.to; ++p) {
            const Entry& e = entries[p];
            pairWith(e, run, p + 1);
            for (const auto& d : kNeighbours)
                if (const Run* next = find(e.x + d[0], e.y + d[1])) pairWith(e, *next, next->from);
        }
    // A large collider meets the others whose lower corner lies in its bounds grown by a cell down and to
    // the left: the entries of that range of columns (one stretch of the entries, which are in the order
    // of x, then y), those of its rows tested. Two large ones are tested with each other.
    for (size_t l = 0; l < large.size(); ++l) {
        const uint32_t i = large[l];
        const Facts& f = facts[i];
        for (size_t m = l + 1; m < large.size(); ++m)
            if (MayPair(f, facts[large[m]]) && BoundsMeet(f, facts[large[m]])) add(i, large[m]);
        auto column = [cell](float v) { return std::clamp(std::floor(static_cast<double>(v) / cell), -2.1e9, 2.1e9); };
        const double x0 = column(f.lo[0] - cell), x1 = column(f.hi[0]), y0 = column(f.lo[1] - cell), y1 = column(f.hi[1]);
        if (!(x0 <= x1) || !(y0 <= y1)) continue;  // bounds out of every cell (not numbers)
        const uint64_t from = keyOf(static_cast<int64_t>(x0), -0x80000000ll), to = keyOf(static_cast<int64_t>(x1), 0x7fffffffll);
        auto first = std::lower_bound(entries.begin(), entries.end(), from, [](const Entry& e, uint64_t key) { return e.key < key; });
        for (auto e = first; e != entries.end() && e->key <= to; ++e) {
            const auto y = static_cast<double>(e->y);
            if (y < y0 || y > y1) continue;
            if (MayPair(f, facts[e->i]) && BoundsMeet(f, facts[e->i])) add(i, e->i);
        }
    }
}

// Calls `visit(i, j)` (i < j) for the pairs the broad phase finds; those without bounds are paired with all.
template <typename Visit>
void CandidatePairs(const std::vector<Facts>& facts, Visit&& visit) {
    const uint32_t n = static_cast<uint32_t>(facts.size());
    auto add = [&visit](uint32_t a, uint32_t b) __attribute__((always_inline)) { visit(std::min(a, b), std::max(a, b)); };
    // The pass's working lists keep their room from one pass to the next (the pass runs on the main thread).
    static std::vector<uint32_t> bounded, unbounded;
    bounded.clear();
    unbounded.clear();
    bounded.reserve(n);
    for (uint32_t i = 0; i < n; ++i) (facts[i].bounded ? bounded : unbounded).push_back(i);
    if (bounded.size() < W().gridFrom) SweepPairs(facts, bounded, add);
    else GridPairs(facts, bounded, add);
    for (size_t u = 0; u < unbounded.size(); ++u)
        for (uint32_t j = 0; j < n; ++j) {
            const uint32_t i = unbounded[u];
            // A pair of two unbounded colliders is added once, from the earlier of them.
            if (j == i || (!facts[j].bounded && j < i)) continue;
            if (MayPair(facts[i], facts[j])) add(i, j);
        }
}

}  // namespace

namespace {

bool SameShape(const Shape2D& a, const Shape2D& b) {
    // Exactly (the vectors' == allows a rounding's difference).
    return a.kind == b.kind && a.center.x == b.center.x && a.center.y == b.center.y && a.half.x == b.half.x && a.half.y == b.half.y &&
           a.radius == b.radius;
}

// The pair test apart from who hears it: one a trigger, on different objects and bodies, layers that
// collide, shapes that overlap (`i` the earlier in the pass).
bool Pairs(const Facts& fa, const Facts& fb) {
    if (!MayPair(fa, fb)) return false;
    if (fa.object == fb.object) return false;
    if (fa.body && fa.body == fb.body) return false;
    if (fa.ignores & fb.layerBit) return false;
    return shapes::Overlap(fa.shape, fb.shape);
}

}  // namespace

// What the trigger pass keeps between passes: each collider's facts as of the last pass, the pairs that
// overlap (whether heard or not) in key order, and a grid of the colliders' bounds. A pass tests again only
// the pairs with a side that changed (moved, resized, another layer or body, switched) or is new: a
// collider at rest costs its look-over and nothing more.
struct World::Kept {
    struct Record {
        Collider2D* collider = nullptr;  // null once it left the world (freed at the next pass)
        Facts facts{};
        uint64_t seen = 0;     // the last pass it was in
        uint64_t visited = 0;  // the last query that met it
        uint32_t passIndex = 0;
        bool changed = false;
        bool large = false;                 // in the list of large ones rather than in cells
        bool keepsCells = false;            // changed within the cells it is in: it stays in them
        int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // its cells (none when x1 < x0)
    };
    struct Overlap {
        uint64_t key;
        uint32_t a, b;  // records
    };
    std::vector<Record> records;
    std::vector<uint32_t> free;
    std::vector<Overlap> overlaps;  // in key order
    // A record in a cell, with what a query reads before the record itself: its layer's bit and whether it
    // is a trigger, so that a pair the layers or two solid sides rule out costs no look at the record.
    struct CellEntry {
        uint32_t record;
        uint32_t layerBit;
        bool trigger;
    };
    using CellList = std::vector<CellEntry>;
    // The cells that ever held a record, each with the records in it, by cell key: open addressing over
    // a power-of-two table (a lookup is a multiply and a probe or two). An emptied cell keeps its list's
    // room for the next record there.
    class CellTable {
    public:
        CellList* Find(uint64_t key) {
            if (_slots.empty()) return nullptr;
            for (size_t at = Slot(key);; at = (at + 1) & (_slots.size() - 1)) {
                Cell& c = _slots[at];
                if (!c.used) return nullptr;
                if (c.key == key) return &c.records;
            }
        }
        CellList& At(uint64_t key) {
            if ((_used + 1) * 2 > _slots.size()) Grow();
            for (size_t at = Slot(key);; at = (at + 1) & (_slots.size() - 1)) {
                Cell& c = _slots[at];
                if (c.used && c.key == key) return c.records;
                if (!c.used) {
                    c.used = true;
                    c.key = key;
                    ++_used;
                    return c.records;
                }
            }
        }
        void Clear() {
            _slots.clear();
            _used = 0;
        }

    private:
        struct Cell {
            uint64_t key = 0;
            bool used = false;
            CellList records;
        };
        size_t Slot(uint64_t key) const {
            const uint64_t h = key * 0x9E3779B97F4A7C15ull;
            return static_cast<size_t>(h ^ (h >> 29)) & (_slots.size() - 1);
        }
        void Grow() {
            std::vector<Cell> old = std::move(_slots);
            _slots.assign(std::max<size_t>(64, old.size() * 2), Cell{});
            _used = 0;
            for (Cell& c : old)
                if (c.used) {
                    CellList& to = At(c.key);
                    to = std::move(c.records);
                }
        }
        std::vector<Cell> _slots;
        size_t _used = 0;
    };
    CellTable cells;
    std::vector<uint32_t> large, unbounded;
    std::vector<uint32_t> lastSlots;  // the records of the last pass
    std::vector<Collider2D*> all;     // the colliders of the last outermost pass, kept while allKept holds
    bool allKept = false;
    uint64_t allChanges = 0, allDestroyed = 0;
    float cell = 1;
    uint64_t pass = 0, queries = 0;
    uint64_t ignoreChanges = ~uint64_t(0);
    uint64_t structure = ~uint64_t(0), destroyed = ~uint64_t(0);  // as the last pass found them
    bool built = false;

    static uint32_t RecordOf(uint32_t r) { return r; }
    static uint32_t RecordOf(const CellEntry& e) { return e.record; }
    static uint64_t CellKey(int64_t x, int64_t y) {
        return static_cast<uint64_t>(x + 0x80000000ll) << 32 | static_cast<uint64_t>(y + 0x80000000ll);
    }
    // The cells of bounded facts; false when they are over many cells or out of the range of whole cells.
    bool CellsOf(const Facts& f, int64_t& x0, int64_t& x1, int64_t& y0, int64_t& y1) const {
        const double fx0 = std::floor(static_cast<double>(f.lo[0]) / cell), fx1 = std::floor(static_cast<double>(f.hi[0]) / cell),
                     fy0 = std::floor(static_cast<double>(f.lo[1]) / cell), fy1 = std::floor(static_cast<double>(f.hi[1]) / cell);
        if (!(std::fabs(fx0) < 2e9 && std::fabs(fx1) < 2e9 && std::fabs(fy0) < 2e9 && std::fabs(fy1) < 2e9) || (fx1 - fx0 + 1) * (fy1 - fy0 + 1) > 16)
            return false;
        x0 = static_cast<int64_t>(fx0), x1 = static_cast<int64_t>(fx1), y0 = static_cast<int64_t>(fy0), y1 = static_cast<int64_t>(fy1);
        return true;
    }
    // Whether a placed record's new facts fall in the very cells it is in (a collider moving within them).
    bool SameCells(const Record& rec, const Facts& f) const {
        if (!rec.facts.bounded || !f.bounded || rec.large || rec.x1 < rec.x0) return false;
        int64_t x0, x1, y0, y1;
        return CellsOf(f, x0, x1, y0, y1) && x0 == rec.x0 && x1 == rec.x1 && y0 == rec.y0 && y1 == rec.y1;
    }
    void Place(uint32_t r) {
        Record& rec = records[r];
        rec.large = false;
        rec.x1 = rec.x0 - 1;
        if (!rec.facts.bounded) {
            unbounded.push_back(r);
            return;
        }
        // Over many cells, or out of the range of whole cells: tested against every one that changes.
        if (!CellsOf(rec.facts, rec.x0, rec.x1, rec.y0, rec.y1)) {
            rec.x1 = rec.x0 - 1;
            rec.large = true;
            large.push_back(r);
            return;
        }
        for (int64_t x = rec.x0; x <= rec.x1; ++x)
            for (int64_t y = rec.y0; y <= rec.y1; ++y)
                cells.At(CellKey(x, y)).push_back({r, rec.facts.layerBit, rec.facts.trigger});
    }
    void Lift(uint32_t r) {
        Record& rec = records[r];
        auto drop = [r](auto& list) {
            auto it = std::find_if(list.begin(), list.end(), [r](const auto& e) { return RecordOf(e) == r; });
            if (it == list.end()) return;
            *it = list.back();
            list.pop_back();
        };
        if (!rec.facts.bounded) drop(unbounded);
        else if (rec.large) drop(large);
        else
            for (int64_t x = rec.x0; x <= rec.x1; ++x)
                for (int64_t y = rec.y0; y <= rec.y1; ++y) {
                    CellList* list = cells.Find(CellKey(x, y));
                    if (!list) continue;
                    drop(*list);  // an emptied cell keeps its room for the next collider there
                }
        rec.x1 = rec.x0 - 1;
        rec.large = false;
    }
    void Release(uint32_t r) {
        records[r] = Record{};
        free.push_back(r);
    }
};

namespace {
World::Kept& KeptOf(World& w) {
    if (!w.kept) w.kept = std::make_shared<World::Kept>();
    return *w.kept;
}

// Puts pairs into key order. Many (a crowd's) go by two counting passes over the colliders' ranks by
// instance id, the higher side's and then (keeping that order) the lower side's: linear in the pairs.
void KeyOrder(std::vector<World::Kept::Overlap>& pairs, const std::vector<Facts>& facts, const World::Kept& k) {
    if (pairs.size() < 32 || pairs.size() < facts.size() / 4) {
        std::sort(pairs.begin(), pairs.end(), [](const World::Kept::Overlap& a, const World::Kept::Overlap& b) { return a.key < b.key; });
        return;
    }
    std::vector<uint32_t> rank(facts.size());
    {
        std::vector<uint32_t> byId(facts.size());
        std::iota(byId.begin(), byId.end(), 0u);
        std::sort(byId.begin(), byId.end(), [&facts](uint32_t x, uint32_t y) { return facts[x].id < facts[y].id; });
        for (uint32_t r = 0; r < byId.size(); ++r) rank[byId[r]] = r;
    }
    auto ranks = [&](const World::Kept::Overlap& o) {
        return std::minmax(rank[k.records[o.a].passIndex], rank[k.records[o.b].passIndex]);
    };
    std::vector<uint32_t> loStarts(facts.size() + 1, 0), hiStarts(facts.size() + 1, 0);
    for (const World::Kept::Overlap& o : pairs) {
        const auto [lo, hi] = ranks(o);
        ++loStarts[lo + 1];
        ++hiStarts[hi + 1];
    }
    for (size_t r = 1; r < loStarts.size(); ++r) {
        loStarts[r] += loStarts[r - 1];
        hiStarts[r] += hiStarts[r - 1];
    }
    std::vector<World::Kept::Overlap> byHi(pairs.size());
    for (const World::Kept::Overlap& o : pairs) byHi[hiStarts[ranks(o).second]++] = o;
    for (const World::Kept::Overlap& o : byHi) pairs[loStarts[ranks(o).first]++] = o;
}

}  // namespace

void Physics2D::UpdateTriggers() {
    World& w = W();
    World::Kept& k = KeptOf(w);
    const uint64_t pass = ++k.pass;
    // The pass's first lists keep their room from one pass to the next; a pass run from a handler of
    // another (which nothing does today) takes lists of its own.
    struct Heard {
        uint64_t order;  // the key as one number, in the key's order
        uint32_t i, j;
    };
    struct Lists {
        std::vector<Collider2D*> all;
        std::vector<uint32_t> slots, changed, left;
        std::vector<Facts> facts;
        std::vector<World::Kept::Overlap> found, merged;
        std::vector<Heard> now;
        Contacts next;
        std::vector<Contact> ended, started;
        std::vector<std::pair<uint32_t, uint32_t>> fresh;
    };
    static Lists kept;
    static int depth = 0;
    const Nesting nested(depth);
    Lists own;
    Lists& lists = depth == 1 ? kept : own;
    // The colliders in the pass: those enabled, in enable order. They are the registered ones (a collider
    // registers when enabled and leaves when disabled or destroyed), so the outermost pass keeps its list
    // while none registered or left and no object was destroyed.
    const uint64_t structure = GameObject::StructureChanges(), destroyed = Object::Destroyed();
    std::vector<Collider2D*>& all = depth == 1 ? k.all : lists.all;
    const bool listKept = depth == 1 && k.allKept && k.allChanges == w.changes && k.allDestroyed == destroyed;
    if (!listKept) {
        all.clear();
        w.colliders.ForEachLiveAhead([&all](Collider2D* c) {
            if (c->isActiveAndEnabled()) all.push_back(c);
        }, [](Collider2D* c) { __builtin_prefetch(c->gameObject()); });
        k.allKept = depth == 1;
        k.allChanges = w.changes;
        k.allDestroyed = destroyed;
    }
    const bool componentsStand = k.structure == structure && k.destroyed == destroyed;
    // Each collider's facts, against those of its last pass.
    std::vector<uint32_t>& slots = lists.slots;
    slots.assign(all.size(), 0);
    std::vector<uint32_t>& changed = lists.changed;
    changed.clear();
    for (uint32_t i = 0; i < all.size(); ++i) {
        // What the facts of a collider a few turns ahead read: its transform and its record.
        if (i + 4 < all.size()) {
            const Collider2D* ahead = all[i + 4];
            __builtin_prefetch(ahead->gameObject()->transform());
            if (ahead->_slot < k.records.size()) __builtin_prefetch(&k.records[ahead->_slot]);
        }
        Collider2D* c = all[i];
        const int layer = c->layer();
        const bool inRange = layer >= 0 && layer < 32;
        Facts f{c->isTrigger(), c->gameObject(), c->attachedRigidbody(), inRange ? 1u << layer : 0u, inRange ? w.ignore[layer] : 0u,
                c->WorldShape(), {}, {}, true, c->GetInstanceID(), c};
        Bound(f);
        uint32_t r = c->_slot;
        const bool known = r < k.records.size() && k.records[r].collider == c;
        if (!known) {
            if (!k.free.empty()) {
                r = k.free.back();
                k.free.pop_back();
            } else {
                r = static_cast<uint32_t>(k.records.size());
                k.records.emplace_back();
            }
            c->_slot = r;
        }
        World::Kept::Record& rec = k.records[r];
        const bool same = known && rec.facts.trigger == f.trigger && rec.facts.body == f.body && rec.facts.layerBit == f.layerBit &&
                          rec.facts.ignores == f.ignores && SameShape(rec.facts.shape, f.shape);
        // A record that changed within its cells stays in them (kept only while the grid stands as built), unless
        // its layer or trigger changed: its entries in the cells carry those.
        rec.keepsCells = known && !same && k.built && rec.facts.layerBit == f.layerBit && rec.facts.trigger == f.trigger && k.SameCells(rec, f);
        if (known && !same && !rec.keepsCells) k.Lift(r);
        rec.collider = c;
        // Whether it listens stands while it and every object's components do (as its handlers' list does).
        const int8_t listens = same && componentsStand ? rec.facts.listens : int8_t(-1);
        rec.facts = f;
        rec.facts.listens = listens;
        rec.seen = pass;
        rec.passIndex = i;
        rec.changed = !same;
        if (!same) changed.push_back(r);
        slots[i] = r;
    }
    // Those of the last pass not in this one leave the grid, and their records go after their pairs.
    std::vector<uint32_t>& left = lists.left;
    left.clear();
    // Only a record of the last pass can leave (every other one was released then): those are looked at,
    // in the order of the records as ever. With the last pass's list kept, every one of them is here again.
    if (!listKept) std::sort(k.lastSlots.begin(), k.lastSlots.end());
    for (uint32_t r : listKept ? std::span<const uint32_t>() : std::span<const uint32_t>(k.lastSlots)) {
        if (r >= k.records.size()) continue;
        World::Kept::Record& rec = k.records[r];
        if (rec.seen == pass || (rec.seen == 0 && !rec.collider)) continue;
        if (rec.collider || rec.seen != 0) {
            if (rec.collider && rec.collider->_slot == r) k.Lift(r);
            left.push_back(r);
        }
    }
    auto out = [&k, pass](uint32_t r) { return k.records[r].seen != pass || k.records[r].changed; };
    // Nearly all changed (or the ignored layers did): every pair is found again, by the broad phase over
    // all; fewer are found again from the cells of those that changed, which mostly stay in their cells.
    const bool whole = !k.built || k.ignoreChanges != w.ignoreChanges || changed.size() * 10 > all.size() * 9 + 16;
    // Nothing moved, came or went, and no object gained or lost a component (a trigger handler): the
    // contacts stand as they are and nobody is told anything.
    const bool still = !whole && changed.empty() && left.empty() && k.structure == structure && k.destroyed == destroyed;
    k.structure = structure;
    k.destroyed = destroyed;
    if (still) {
        NumberPass(all, listKept, true);
        k.lastSlots.assign(slots.begin(), slots.end());
        return;
    }
    std::vector<Facts>& facts = lists.facts;  // in the pass's order, as the pair tests read them
    facts.clear();
    for (uint32_t r : slots) facts.push_back(k.records[r].facts);
    std::vector<World::Kept::Overlap>& found = lists.found;
    found.clear();
    if (whole) {
        k.cells.Clear();
        k.large.clear();
        k.unbounded.clear();
        k.overlaps.clear();
        // Cells twice a typical collider's side.
        std::vector<float> sides;
        for (const Facts& f : facts)
            if (f.bounded) sides.push_back(std::max(f.hi[0] - f.lo[0], f.hi[1] - f.lo[1]));
        k.cell = 1;
        if (!sides.empty()) {
            auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
            std::nth_element(sides.begin(), middle, sides.end());
            if (std::isfinite(*middle) && *middle > 0) k.cell = *middle * 2;
        }
        for (uint32_t r : slots) {
            k.records[r].x1 = k.records[r].x0 - 1;
            k.records[r].keepsCells = false;
            k.Place(r);
        }
        CandidatePairs(facts, [&](uint32_t i, uint32_t j) __attribute__((always_inline)) {
            if (Pairs(facts[i], facts[j])) found.push_back({Packed(std::minmax(facts[i].id, facts[j].id)), slots[i], slots[j]});
        });
        k.built = true;
        k.ignoreChanges = w.ignoreChanges;
    } else {
        // The pairs with a side that changed or left are found again; the others stand.
        std::erase_if(k.overlaps, [&out](const World::Kept::Overlap& o) { return out(o.a) || out(o.b); });
        for (uint32_t r : changed)
            if (!k.records[r].keepsCells) k.Place(r);
        for (uint32_t r : changed) {
            World::Kept::Record& rec = k.records[r];
            const uint64_t query = ++k.queries;
            rec.visited = query;
            auto meet = [&](uint32_t o) {
                World::Kept::Record& other = k.records[o];
                if (other.visited == query || other.seen != pass) return;
                other.visited = query;
                // A pair of two changed colliders is tested once, from the earlier of them.
                if (other.changed && other.passIndex < rec.passIndex) return;
                const uint32_t i = std::min(rec.passIndex, other.passIndex), j = std::max(rec.passIndex, other.passIndex);
                const Facts &fa = facts[i], &fb = facts[j];
                if (fa.bounded && fb.bounded && !BoundsMeet(fa, fb)) return;
                if (Pairs(fa, fb)) found.push_back({Packed(std::minmax(fa.id, fb.id)), slots[i], slots[j]});
            };
            if (!rec.facts.bounded) {
                for (uint32_t o : slots) meet(o);
                continue;
            }
            if (rec.large) {
                for (uint32_t o : slots) meet(o);
                continue;
            }
            for (int64_t x = rec.x0; x <= rec.x1; ++x)
                for (int64_t y = rec.y0; y <= rec.y1; ++y)
                    if (World::Kept::CellList* list = k.cells.Find(World::Kept::CellKey(x, y)))
                        for (const World::Kept::CellEntry& e : *list)
                            // Layers that never meet, or two solid sides: no pair, whoever the other is.
                            if (!(rec.facts.ignores & e.layerBit) && (rec.facts.trigger || e.trigger)) meet(e.record);
            for (uint32_t o : k.large) meet(o);
            for (uint32_t o : k.unbounded) meet(o);
        }
    }
    KeyOrder(found, facts, k);
    {
        std::vector<World::Kept::Overlap>& merged = lists.merged;
        merged.clear();
        merged.reserve(k.overlaps.size() + found.size());
        std::merge(k.overlaps.begin(), k.overlaps.end(), found.begin(), found.end(), std::back_inserter(merged),
                   [](const World::Kept::Overlap& a, const World::Kept::Overlap& b) { return a.key < b.key; });
        k.overlaps.swap(merged);
    }
    for (uint32_t r : left) k.Release(r);
    // The contacts of this pass, by key: the overlaps that a side hears (a contact nobody hears is not
    // kept); those already in contact keep their entries (and the order of their two sides), the others are new.
    std::vector<Heard>& now = lists.now;
    now.clear();
    for (const World::Kept::Overlap& o : k.overlaps) {
        const uint32_t pa = k.records[o.a].passIndex, pb = k.records[o.b].passIndex;
        const uint32_t i = std::min(pa, pb), j = std::max(pa, pb);
        const bool heard = facts[i].Listens() || facts[j].Listens();
        // What was found is kept for the next pass.
        k.records[o.a].facts.listens = facts[pa].listens;
        k.records[o.b].facts.listens = facts[pb].listens;
        if (heard) now.push_back({o.key, i, j});
    }
    Contacts& before = W().contacts;
    Contacts& next = lists.next;
    next.keys.clear();
    next.sides.clear();
    std::vector<Contact>& ended = lists.ended;
    ended.clear();
    std::vector<std::pair<uint32_t, uint32_t>>& fresh = lists.fresh;
    fresh.clear();
    size_t at = 0;
    // Contacts a collider's leaving already ended go without a second message.
    auto end = [&](size_t k) {
        if (!before.sides[k].ended) ended.push_back(std::move(before.sides[k]));
    };
    for (const Heard& f : now) {
        while (at < before.keys.size() && before.keys[at] < f.order) end(at++);
        next.keys.push_back(f.order);
        if (at < before.keys.size() && before.keys[at] == f.order && !before.sides[at].ended) {
            next.sides.push_back(std::move(before.sides[at++]));
        } else {
            if (at < before.keys.size() && before.keys[at] == f.order) ++at;
            next.sides.push_back(Contact{all[f.i], all[f.j]});
            fresh.emplace_back(f.i, f.j);
        }
    }
    while (at < before.keys.size()) end(at++);
    // New contacts in the order of the walk over all pairs: by the first collider's enable order, then the second's.
    std::sort(fresh.begin(), fresh.end());
    std::vector<Contact>& started = lists.started;
    started.clear();
    for (auto [i, j] : fresh) started.push_back(Contact{all[i], all[j]});
    for (const Contact& c : ended) CountContacts(c.a, c.b, -1);
    for (const Contact& c : started) CountContacts(c.a, c.b, 1);
    std::swap(W().contacts, next);  // the last pass's lists keep their room for the next one
    NumberPass(all, listKept, false);
    k.lastSlots.assign(slots.begin(), slots.end());
    // The handlers are told from lists of this pass alone: another pass started from one takes its own.
    for (const Contact& c : ended) Deliver(c, false);
    for (const Contact& c : started) Deliver(c, true);
}

void Physics2D::NumberPass(const std::vector<Collider2D*>& all, bool kept, bool contactsStand) {
    // Passes are numbered over every world, so a collider's number never matches a pass it was not in.
    static uint64_t passes = 0;
    World& w = W();
    if (kept) {
        // The same colliders in the same places as the last pass, numbered then.
        if (!contactsStand) w.listedPass = 0;  // no pass is numbered 0
        return;
    }
    w.pass = ++passes;
    w.passSize = static_cast<uint32_t>(all.size());
    for (uint32_t i = 0; i < all.size(); ++i) {
        all[i]->_pass = w.pass;
        all[i]->_passIndex = i;
    }
}

size_t Physics2D::TriggerContactCount() {
    const auto& sides = W().contacts.sides;
    return static_cast<size_t>(std::count_if(sides.begin(), sides.end(), [](const Contact& c) { return !c.ended; }));
}

void Physics2D::CountContacts(Collider2D* a, Collider2D* b, int by) {
    if (a) a->_contactCount += by;
    if (b) b->_contactCount += by;
}

void Physics2D::Simulate(float step) {
    StepBodies(step);
    UpdateTriggers();
}

// ---- bookkeeping ----

void Physics2D::Register(Collider2D* c) {
    if (!W().settingsRead) ReadIgnoredPairs(W());
    W().colliders.Add(c);
    ++W().changes;
    c->_enableOrder = ++W().clock;
}

void Physics2D::Unregister(Collider2D* c, bool tell) {
    if (World::gone) return;
    W().colliders.Remove(c);
    // Its record leaves the grid now (it may be freed before the next pass), and goes with its pairs then.
    if (World::Kept* k = W().kept.get(); k && c->_slot < k->records.size() && k->records[c->_slot].collider == c) {
        k->Lift(c->_slot);
        k->records[c->_slot].collider = nullptr;
    }
    c->_slot = UINT32_MAX;
    ++W().changes;
    c->_enableOrder = 0;
    if (c->_contactCount <= 0) return;
    // Its contacts end now, while both sides still exist. They stay listed, marked ended, until the next
    // pass drops them: that keeps this a read of the keys alone.
    const auto side = static_cast<uint32_t>(Packed({0, c->GetInstanceID()}));  // its half of a key
    World& w = W();
    Contacts& contacts = w.contacts;
    std::vector<Contact> ended;
    auto end = [&](size_t k) {
        const uint64_t key = contacts.keys[k];
        if (static_cast<uint32_t>(key) != side && static_cast<uint32_t>(key >> 32) != side) return false;
        Contact& entry = contacts.sides[k];
        if (entry.ended) return true;
        entry.ended = true;
        ended.push_back(entry);
        return true;
    };
    // Its contacts of the last pass, where it was in it; else (never expected) a read of every key.
    if (c->_pass == w.pass && w.listedPass != w.pass) ListContacts();
    bool listed = c->_pass == w.pass && c->_passIndex + 1 < w.contactsStart.size();
    if (listed)
        for (uint32_t at = w.contactsStart[c->_passIndex]; listed && at < w.contactsStart[c->_passIndex + 1]; ++at)
            listed = w.contactsOf[at] < contacts.keys.size() && end(w.contactsOf[at]);
    if (!listed)
        for (size_t k = 0; k < contacts.keys.size() && static_cast<int>(ended.size()) < c->_contactCount; ++k) end(k);
    for (const Contact& e : ended) CountContacts(e.a, e.b, -1);
    if (tell)
        for (const Contact& e : ended) Deliver(e, false);
}

void Physics2D::Register(Rigidbody2D* b) {
    W().bodies.Add(b);
}

void Physics2D::Unregister(Rigidbody2D* b) {
    W().bodies.Remove(b);
}

}  // namespace platform
