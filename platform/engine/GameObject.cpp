/*
 * Implements the tree of objects: each object owns its components, while transforms link parents
 * and children by raw pointers. A change of parent or active flag first brings the stored chain
 * flags up to date and then runs the activation callbacks, unless the engine has activation
 * suspended. World placements are worked out on request, kept per transform, and dropped for a
 * whole branch when something above changes. Edits to the tree also bump global counters, which
 * Find compares before it trusts a remembered result, so a new kind of edit that can alter a
 * lookup must bump one too.
 */
#include "platform/engine/GameObject.h"

#include <array>
#include <unordered_map>

#include "platform/engine/Lifecycle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TreeChanges.h"
#include "platform/system/Log.h"

namespace platform {

// ---- Component ----

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }
// Needs an attached component, as does CompareTag; transform() is the one that answers null
// without an object.
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(std::string_view t) const { return _gameObject->CompareTag(t); }
void Component::SetName(std::string name) {
    // The object gets a copy, because the next line moves the string away.
    if (_gameObject) _gameObject->SetName(name);
    Object::SetName(std::move(name));
}

// ---- Behaviour ----

bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject() && gameObject()->activeInHierarchy() && IsAlive(); }

// The flag is stored before the lifecycle call, so callbacks already see the new value in
// isActiveAndEnabled. On a dead behaviour, an inactive object or before Awake, only the flag and
// the counters change.
void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    ++s_enabledSets;
    if (gameObject() && gameObject()->transform()->HoldsUi()) Transform::UiChanged();
    if (!gameObject() || !gameObject()->activeInHierarchy() || !IsAlive() || !_awakeCalled) return;
    if (value) Lifecycle::Activate(this);
    else Lifecycle::Deactivate(this);
}

// The routine is registered under this behaviour, which is how StopAllCoroutines and the
// deactivation of the object find it. On an inactive object the caller gets an empty Coroutine and
// the routine never starts.
Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!IsAlive() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the the game object '" + Name() + "' is inactive!");
        return {};
    }
    return Engine::Get().Routines().Start(std::move(routine), this);
}
void Behaviour::StopCoroutine(const Coroutine& r) { Engine::Get().Routines().Stop(r); }
void Behaviour::StopAllCoroutines() { Engine::Get().Routines().StopAll(this); }

namespace {
// The action is taken by value so that the coroutine frame owns it during the wait; a reference
// would dangle once Invoke returned.
Routine DelayedCall(std::function<void()> action, float delay) {
    co_await WaitForSeconds{delay};
    action();
}
}  // namespace

// Bound by the rules of StartCoroutine: on an inactive object the action is dropped with a logged
// error, and deactivating the object stops a pending call.
void Behaviour::Invoke(std::function<void()> action, float delaySeconds) { StartCoroutine(DelayedCall(std::move(action), delaySeconds)); }

// ---- GameObject ----

GameObject::GameObject(std::string name) {
    // The name comes first because the transform copies it below. The transform is wired by hand
    // instead of through Attach, and takes the first slot of _components.
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    _transform = t.get();
    t->_gameObject = this;
    t->Object::SetName(Name());
    _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) { return Engine::Get().CreateGameObject(std::move(name), parent); }

bool GameObject::activeInHierarchy() const { return _chainActive && IsAlive(); }

// Reads the parent's stored flag, so that one must already be right: refresh from the topmost
// changed object down. Example: A holds B, B holds C, and B is switched off itself. Switching A
// off changes A, but B's chain was false already, so the walk stops there and never visits C.
void GameObject::RefreshChain() {
    const Transform* parent = _transform->parent();
    const bool now = _activeSelf && (!parent || parent->gameObject()->_chainActive);
    if (now == _chainActive) return;  // those under it depend on it alone besides their own flags
    _chainActive = now;
    for (Transform* child : _transform->_children) child->gameObject()->RefreshChain();
}

void GameObject::SetActiveSelf(bool value) {
    if (_activeSelf != value) {
        ++s_activeChanges;
        if (_transform->HoldsUi()) Transform::UiChanged();
    }
    _activeSelf = value;
    RefreshChain();
}

// Compares the state in the hierarchy before and after, not the flag: under an inactive parent the
// flag flips and no callback runs.
void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    bool was = activeInHierarchy();
    SetActiveSelf(value);
    bool now = activeInHierarchy();
    if (was != now && !Engine::Get().ActivationSuspended()) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool becameActive) {
    // Collect first: callbacks may change the hierarchy.
    std::vector<Ref<GameObject>> objects;
    // A child whose own flag is off is left out with its branch: it was inactive in the hierarchy
    // before the change and still is.
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        objects.emplace_back(g);
        for (Transform* c : g->_transform->Children())
            if (c->gameObject()->_activeSelf) collect(c->gameObject());
    };
    collect(this);
    // Each ref is resolved just before use, as a callback that ran earlier in the loop may have
    // destroyed the object or behaviour.
    for (auto& ref : objects) {
        GameObject* g = ref.Get();
        if (!g) continue;
        std::vector<Ref<Behaviour>> behaviours;
        for (auto& c : g->_components)
            if (auto* b = CastComponent<Behaviour>(c.get())) behaviours.emplace_back(b);
        for (auto& bref : behaviours) {
            Behaviour* b = bref.Get();
            if (!b) continue;
            if (becameActive) {
                // A callback may have switched the object off again. That nested change did its
                // own deactivation, so the remaining behaviours must not be activated now.
                if (!g->activeInHierarchy()) break;
                Lifecycle::Activate(b);
            } else {
                Lifecycle::Deactivate(b);
                // Deactivate may have ended the behaviour, so the ref is tested again before its
                // pointer is used.
                if (bref) Engine::Get().Routines().StopAll(b);
            }
        }
    }
}

// The owner, name and type name are set before the component is indexed or activated, so callbacks
// meet a complete one. A behaviour is registered even when the object is inactive or activation is
// suspended; only Activate is held back. Transforms don't come this way, see ReplaceTransform.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    c->Object::SetName(Name());
    if (c->_typeName.empty()) c->_typeName = ComponentRegistry::NameOf(*c);
    _components.push_back(std::move(component));
    StructureChanged();
    if (_transform && _transform->HoldsUi()) Transform::UiChanged();
    Engine::Get().IndexComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Engine::Get().RegisterBehaviour(b);
        if (!Engine::Get().ActivationSuspended() && activeInHierarchy()) Lifecycle::Activate(b);
    }
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto created = ComponentRegistry::Create(typeName);
    if (!created) {
        Log::Error("[GameObject] Unknown component type \"" + std::string(typeName) + "\".");
        return nullptr;
    }
    Component* raw = created.get();
    // An object has exactly one transform, so adding one by name swaps it. Unlike the template
    // version, this replaces even a transform of the same type, and pointers to the former one go
    // stale.
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        created.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return _transform;
    }
    Attach(std::move(created));
    return raw;
}

// Puts a new transform in the place of the current one without moving anything. Each raw pointer
// to the old one has to be redirected: the children's _parent, the parent's entry for it, and
// _transform. The parent's entry is overwritten in place, which keeps the sibling order.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = _transform;
    Transform* t = replacement.get();
    t->_gameObject = this;
    t->Object::SetName(Name());
    t->_localPosition = old->_localPosition;
    t->_localRotation = old->_localRotation;
    t->_localScale = old->_localScale;
    t->_parent = old->_parent;
    t->_children = std::move(old->_children);
    for (Transform* c : t->_children) c->_parent = t;
    if (t->_parent)
        for (auto& sib : t->_parent->_children)
            if (sib == old) sib = t;
    old->_parent = nullptr;
    _transform = t;
    // Those under it kept placements under the old transform (the same values, but the new one must be
    // marked as having them below).
    t->_keptBelow = true;
    t->Invalidate();
    if (old->_rectBelow || t->_rectBelow) t->MarkUi();
    ++detail::TreeChanges();
    Transform::UiChanged();
    StructureChanged();
    for (auto& c : _components)
        if (c.get() == old) {
            // The old transform is marked dead, then handed to the engine. The new one fills the
            // emptied slot at once, so the order of components holds. The loop must end here,
            // since replacement is now empty.
            old->MarkDead();
            Engine::Get().Bury(std::move(c));
            c = std::move(replacement);
            break;
        }
    if (t->_typeName.empty()) t->_typeName = ComponentRegistry::NameOf(*t);
    Engine::Get().IndexComponent(t);
}

// Read from the root, because SetParent doesn't rewrite the handles of the objects it moves under
// a new parent.
Scene GameObject::scene() const {
    const GameObject* root = _transform->root()->gameObject();
    return Scene{root->_sceneHandle};
}

namespace {
// The first active object of the tree with this name, in the order of the engine's walk.
GameObject* FirstNamed(GameObject* g, std::string_view name) {
    // An inactive object hides its whole branch. Starting from a root, testing the own flag on the
    // way down amounts to testing the state in the hierarchy.
    if (!g->IsAlive() || !g->activeSelf()) return nullptr;
    if (g->Name() == name) return g;
    for (Transform* child : g->transform()->Children())
        if (GameObject* found = FirstNamed(child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

namespace {
// What Find found for each name or path asked, kept while no object, parent, sibling or scene order,
// activation or name changes anywhere (a look at the screen asks for the same paths every frame).
// Names are looked up as they are passed, without a copy.
struct NameHash {
    using is_transparent = void;
    // Stored strings and the views they are looked up by must hash alike, which this single
    // operator ensures.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Found {
    // The counters under which the entries were found; the entries hold only while all seven still
    // match.
    std::array<uint64_t, 7> stamp{};
    std::unordered_map<std::string, Ref<GameObject>, NameHash, std::equal_to<>> by;
};
Found& FoundByName() {
    static Found found;
    return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine& engine = Engine::Get();
    Found& found = FoundByName();
    // Covers what FindNow reads. Tags and layers are left out because the search looks at neither.
    const std::array<uint64_t, 7> now{Engine::WorldsStarted(), detail::TreeChanges(), s_structureChanges, s_activeChanges,
                                      Object::Destroyed(), engine.WalkChanges(), Object::Renames()};
    if (found.stamp != now) {
        found.by.clear();
        found.stamp = now;
    }
    // A miss is remembered as well: a stored null answers the next call without a walk.
    if (auto it = found.by.find(nameOrPath); it != found.by.end()) return it->second.Get();
    GameObject* g = FindNow(nameOrPath);
    // Tested before the insert: with 4097 entries the map is emptied and then holds just the new
    // one.
    if (found.by.size() > 4096) found.by.clear();  // names made up on the fly never fill the memory
    found.by.emplace(std::string(nameOrPath), g);
    return g;
}

GameObject* GameObject::FindNow(std::string_view nameOrPath) {
    // The walk of ForEachGameObject (loaded scenes in load order, then the surviving one), stopping at
    // the first match: guests look up their exits by name.
    Engine& engine = Engine::Get();
    std::vector<Engine::SceneRecord*> scenes = engine.LoadedScenes();
    if (Engine::SceneRecord* kept = engine.FindScene(engine.DontDestroyOnLoadHandle())) scenes.push_back(kept);
    // Example: "/A/B/C" loses its leading slash, the root must be named "A", and Transform::Find
    // gets "B/C". "/A" still counts as a path though no slash is left, so it matches roots only,
    // while a plain "A" matches at any depth.
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    for (Engine::SceneRecord* scene : scenes)
        for (GameObject* root : scene->roots) {
            if (!isPath) {
                if (GameObject* found = FirstNamed(root, nameOrPath)) return found;
                continue;
            }
            if (!root->IsAlive() || !root->_activeSelf || root->_transform->parent() || root->Name() != path.substr(0, slash)) continue;
            Transform* t = slash == std::string_view::npos ? root->_transform : root->_transform->Find(path.substr(slash + 1));
            // Transform::Find also returns inactive objects, so the state is tested here. If it
            // fails, the search goes on with the next root.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    return nullptr;
}

// Searches anew on each call. SetTag bumps no counter, so a result couldn't be kept the way Find
// keeps one.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Get().ForEachGameObject([&](GameObject* g) {
        if (g->_tag == tag) out.push_back(g);
    }, false);
    return out;
}

// ---- Transform ----

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move, then the same for each parent. Example without rotation: x =
    // 1 with scale 2 and position 5 gives 7, and a parent at 10 with scale 1 makes it 17.
    Vector3 p = _localRotation * Vector3::Scale(local, _localScale) + _localPosition;
    return _parent ? _parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse, the topmost parent first: 17 becomes 7 under the parent at
    // 10, then (7 - 5) / 2 = 1.
    Vector3 p = _parent ? _parent->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(_localRotation) * (p - _localPosition);
    auto safe = [](float v) { return v == 0 ? 1e-20f : v; };
    return {p.x / safe(_localScale.x), p.y / safe(_localScale.y), p.z / safe(_localScale.z)};
}

// _keptBelow says that this transform or one under it may hold a kept placement. While it is false
// the branch has nothing to drop, which makes repeated changes cheap.
void Transform::Invalidate() {
    if (!_keptBelow) return;  // nothing under it keeps a placement either
    _keptBelow = false;
    _kept = 0;
    for (Transform* child : _children) child->Invalidate();
}

void Transform::NoteKept() const {
    // Can stop at the first marked transform, because marks are set all the way to the root and
    // those above it already have theirs. A placement kept without this call would survive
    // Invalidate and go stale.
    for (const Transform* t = this; t && !t->_keptBelow; t = t->_parent) t->_keptBelow = true;
}

// Each placement is worked out as it always was (the same operations in the same order), then kept.
Matrix4x4 Transform::localToWorldMatrix() const {
    // Matrix, position, rotation and scale each have their own bit in _kept, so asking for one
    // doesn't work out the others. The recursion keeps the parents' matrices as well.
    if (!(_kept & kMatrix)) {
        Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        _worldMatrix = _parent ? _parent->localToWorldMatrix() * local : local;
        _kept |= kMatrix;
        NoteKept();
    }
    return _worldMatrix;
}

Vector3 Transform::position() const {
    if (!(_kept & kPosition)) {
        // Goes through the chain of TransformPoint and not the matrix, so the two can differ by
        // rounding.
        _worldPosition = _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
        _kept |= kPosition;
        NoteKept();
    }
    return _worldPosition;
}
void Transform::SetPosition(Vector3 world) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world); }
Quaternion Transform::rotation() const {
    if (!(_kept & kRotation)) {
        _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
        _kept |= kRotation;
        NoteKept();
    }
    return _worldRotation;
}
// Takes the parent's turn off the world rotation. Example about one axis: parent 30 degrees, world
// 90, local 60.
void Transform::SetRotation(Quaternion world) { SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * world : world); }
Vector3 Transform::lossyScale() const {
    if (!(_kept & kScale)) {
        // A product per axis that leaves rotation out, so under a rotated parent with uneven scale
        // it is only an approximation.
        _worldScale = _parent ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
        _kept |= kScale;
        NoteKept();
    }
    return _worldScale;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

// Follows the first live child of each name and doesn't go back: with two children "A", a "B"
// under the second is not found by "A/B". Inactive children count. An empty path returns this
// transform, and "A/" ends at "A".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->_children)
            if (c->gameObject()->IsAlive() && c->gameObject()->Name() == part) { next = c; break; }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// True for the transform itself, which SetParent relies on to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    // A root has no parent's list, so its index is its place among the roots of its scene.
    if (_parent) list = &_parent->_children;
    else {
        for (GameObject* g : Scene{gameObject()->SceneHandle()}.GetRootGameObjects()) roots.push_back(g->transform());
        list = &roots;
    }
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] == this) return static_cast<int>(i);
    return 0;
}

// The index counts after the transform is taken out. Example: in A B C D, moving A to 2 leaves B C
// D and then gives B C A D. Out-of-range values are clamped to the first or last place. Roots are
// moved the same way in their scene's own list.
void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* list = nullptr;
    if (_parent) list = &_parent->_children;
    else if (auto* rec = Engine::Get().FindScene(gameObject()->SceneHandle())) {
        auto& roots = rec->roots;
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        if (it == roots.end()) return;
        GameObject* g = *it;
        roots.erase(it);
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, g);
        Engine::Get().WalkOrderChanged();
        GameObject::StructureChanged();
        if (_rectBelow) UiChanged();
        Changed();
        return;
    }
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), this);
    if (it == list->end()) return;
    list->erase(it);
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
    Engine::Get().WalkOrderChanged();
    // Sibling order decides which of several matches Find reaches first, so its remembered results
    // must be dropped.
    GameObject::StructureChanged();
    if (_rectBelow) UiChanged();
    Changed();
}

// Relies on the clamp in SetSiblingIndex to turn the oversized index into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Names from the root down, such as "A/B/C". Where siblings share a name, Find may return another
// object for the same path.
std::string Transform::Path() const {
    std::string p = gameObject()->Name();
    for (const Transform* t = _parent; t; t = t->_parent) p = t->gameObject()->Name() + "/" + p;
    return p;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("[Transform] Cannot make an object a child of its own descendant.");
        return;
    }
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // Read before the links change, because afterwards the old world placement can't be worked out
    // any more.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    // Taken from the old root while it is still reachable: an object that becomes a root stays in
    // the scene its tree was in.
    int sceneHandle = root()->gameObject()->SceneHandle();
    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        Engine::Get().RemoveRoot(go);
    }
    _parent = parent;
    if (_rectBelow) {
        if (_parent) _parent->MarkUi();
        UiChanged();
    }
    Invalidate();  // placements kept under the old parent
    // Needs the new _parent, and must come before the second look at activeInHierarchy below.
    go->RefreshChain();
    ++detail::TreeChanges();
    GameObject::StructureChanged();
    if (parent) {
        parent->_children.push_back(this);
    } else {
        Engine::Get().AddRoot(go, sceneHandle);
    }
    if (worldPositionStays) {
        // The fields are written directly and announced once by Changed() below, after all three
        // fit together.
        _localPosition = _parent ? _parent->InverseTransformPoint(worldPos) : worldPos;
        _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * worldRot : worldRot;
        if (_parent) {
            Vector3 ps = _parent->lossyScale();
            // Example: world scale 6 under a parent scale of 2 gives 3. Under a parent scale of 0
            // no local value could restore it, so 6 is stored as it is.
            auto div = [](float a, float b) { return b == 0 ? a : a / b; };
            _localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            _localScale = worldScale;
        }
    }
    Changed();
    bool nowActive = go->activeInHierarchy();
    // Runs last, when links, placement and chain flags agree, since callbacks may look at the tree
    // or change it again.
    if (wasActive != nowActive && !Engine::Get().ActivationSuspended()) go->PropagateActivation(nowActive);
}

void Transform::DetachChildren() {
    // A copy, because SetParent erases each child from _children during the loop. The children
    // keep their world placement and become roots of the scene this tree is in.
    auto children = _children;
    for (Transform* c : children) c->SetParent(nullptr, true);
}

}  // namespace platform
