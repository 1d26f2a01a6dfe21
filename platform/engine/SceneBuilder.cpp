/*
 * Turns JSON descriptions of objects into live GameObjects with their components, for whole
 * scenes, for templates and for copies of live objects. Building runs in a fixed order: activation
 * is suspended, the nodes are created depth first, the queued references are resolved, and only
 * then are the objects activated. References wait because a component can name an object that
 * comes later in the data. The reader handed to a component carries the owning object and the
 * builder, so it can queue such lookups while the component reads its fields.
 */
#include "platform/engine/SceneBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {
using nlohmann::json;

namespace {
// A missing or non-numeric element takes the fallback's value, but fewer than two elements reject
// the whole array. [3, 4] with fallback (0, 0, 7) gives (3, 4, 7).
Vector3 ReadVec(const json& j, Vector3 fallback) {
    if (!j.is_array() || j.size() < 2) return fallback;
    auto f = [&](size_t i, float d) { return i < j.size() && j[i].is_number() ? platform::ToFloat(j[i]) : d; };
    return {f(0, fallback.x), f(1, fallback.y), f(2, fallback.z)};
}

// Absent keys leave that part of the transform alone, which lets a template instance override just
// its position. A short position array keeps the current z, while a short scale array takes 1 for
// the missing element.
void ApplyTransform(Transform* t, const json& node) {
    auto it = node.find("transform");
    if (it == node.end() || !it->is_object()) return;
    const json& tr = *it;
    if (tr.contains("position")) t->SetLocalPosition(ReadVec(tr["position"], t->localPosition()));
    if (tr.contains("rotation")) t->SetLocalEulerAngles(ReadVec(tr["rotation"], {}));
    if (tr.contains("scale")) t->SetLocalScale(ReadVec(tr["scale"], Vector3::one()));
}
}  // namespace

// Returns null, after logging, when the node can't be built. root must own node, because the
// object keeps a pointer into that JSON. A null parent makes a scene root.
GameObject* SceneBuilder::CreateNode(const std::shared_ptr<const json>& root, const json& node, Transform* parent,
                                     int sceneHandle) {
    if (!node.is_object()) {
        Log::Error("[SceneBuilder] An object entry is not a JSON object; skipped.");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    // A nested template instance: {"template": "Path", ...overrides}.
    if (auto t = node.find("template"); t != node.end() && t->is_string()) {
        auto* tpl = Resources::Load<GameObjectTemplate>(t->get<std::string>());
        if (!tpl || !tpl->Root()) {
            Log::Error("[SceneBuilder] Missing template \"" + t->get<std::string>() + "\".");
            return nullptr;
        }
        // Builds from the template's own JSON, which then serves as the object's source data. From
        // the referring node, only name, active and transform are applied on top.
        GameObject* g = CreateNode(tpl->Root(), *tpl->Root(), parent, sceneHandle);
        if (!g) return nullptr;
        if (node.contains("name") && node["name"].is_string()) g->SetName(node["name"].get<std::string>());
        if (node.contains("active") && node["active"].is_boolean()) {
            g->SetActiveSelf(node["active"].get<bool>());
        }
        ApplyTransform(g->transform(), node);
        return g;
    }
    std::string name = platform::Read<std::string>(node, "name", "GameObject");
    GameObject* g = engine.CreateGameObject(name, parent);
    if (!parent) {
        engine.RemoveRoot(g);
        engine.AddRoot(g, sceneHandle);
    }
    // An aliasing shared_ptr: it points at this node but shares ownership of the whole document,
    // which therefore lives as long as an object built from it. CopyLive reads it back to rebuild
    // the object.
    g->_source = std::shared_ptr<const void>(root, &node);
    if (node.contains("active") && node["active"].is_boolean()) {
        g->SetActiveSelf(node["active"].get<bool>());
    }
    if (node.contains("tag") && node["tag"].is_string()) g->SetTag(node["tag"].get<std::string>());
    if (node.contains("layer") && node["layer"].is_number_integer()) g->SetLayer(*NumberAs<int>(node["layer"]));
    if (auto rt = node.find("rectTransform"); rt != node.end() && rt->is_object()) {
        if (Component* c = g->AddComponent("RectTransform")) {
            SceneReader reader(*rt, g, this);
            c->Deserialize(reader);
        }
    }
    ApplyTransform(g->transform(), node);
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const json& c : *comps) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Log::Error("[SceneBuilder] A component entry of \"" + name + "\" has no type; skipped.");
                continue;
            }
            std::string type = c["type"].get<std::string>();
            Component* comp = g->AddComponent(type);
            if (!comp) continue;
            if (auto* b = dynamic_cast<Behaviour*>(comp); b && c.contains("enabled") && c["enabled"].is_boolean())
                b->_enabled = c["enabled"].get<bool>();
            SceneReader reader(c, g, this);
            // A component that throws stays attached with whatever it had read, and the remaining
            // components and children are still built.
            try {
                comp->Deserialize(reader);
            } catch (const std::exception& e) {
                Log::Error("[SceneBuilder] Reading " + type + " of \"" + name + "\" failed: " + e.what());
            }
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const json& k : *kids) CreateNode(root, k, g->transform(), sceneHandle);
    return g;
}

// Path forms: "." is the starting object, "./A/B" searches below it, "../" climbs, and other text
// begins with a root's name, with or without a leading slash. An empty path or a failed lookup
// gives null.
GameObject* SceneBuilder::Resolve(std::string_view path, GameObject* from) const {
    if (path.empty()) return nullptr;
    if (path == ".") return from;
    // "../" climbs to the parent of the object the path starts from ("..": the parent itself).
    if (path == ".." || path.rfind("../", 0) == 0) {
        Transform* up = from ? from->transform()->parent() : nullptr;
        if (!up) return nullptr;
        if (path.size() <= 3) return up->gameObject();
        const std::string_view rest = path.substr(3);
        // Climbing repeats while the rest starts with another ".."; otherwise "./" is put in
        // front, since a bare name would be looked up among the roots. "../../Door" from
        // Canvas/Panel/Button becomes "../Door" from Panel, then "./Door" from Canvas.
        return rest == ".." || rest.rfind("../", 0) == 0 ? Resolve(rest, up->gameObject()) : Resolve(std::string("./").append(rest), up->gameObject());
    }
    if (path.rfind("./", 0) == 0) {
        Transform* t = from ? from->transform()->Find(path.substr(2)) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    std::string_view p = path;
    if (p.front() == '/') p.remove_prefix(1);
    size_t slash = p.find('/');
    std::string_view first = p.substr(0, slash);
    // Objects of this build come first, so a name also used elsewhere in the loaded scenes
    // resolves to the new one. A root that has the name but lacks the rest of the path is passed
    // over.
    for (GameObject* r : _roots) {
        if (!r->IsAlive() || r->Name() != first) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform()->Find(p.substr(slash + 1))) return t->gameObject();
    }
    // Elsewhere in the loaded scenes (inactive objects included).
    GameObject* found = nullptr;
    Engine::Get().ForEachGameObject([&](GameObject* g) {
        // Once found is set, the remaining calls return at once, so the first match wins. Only
        // parentless objects qualify.
        if (found || g->transform()->parent() || g->Name() != first) return;
        Transform* t = slash == std::string_view::npos ? g->transform() : g->transform()->Find(p.substr(slash + 1));
        if (t) found = t->gameObject();
    }, true);
    return found;
}

void SceneBuilder::Finish() {
    for (auto& fn : _deferred) {
        // Each resolver has its own try, so one that throws a standard exception doesn't keep the
        // rest from running.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("[SceneBuilder] Resolving a reference failed: ") + e.what());
        }
    }
    _deferred.clear();
}

std::vector<GameObject*> SceneBuilder::BuildScene(const json& nodes, int sceneHandle) {
    SceneBuilder b;
    Engine& engine = Engine::Get();
    // The built objects share this copy as their source data, so they don't depend on the caller
    // keeping nodes alive.
    auto shared = std::make_shared<const json>(nodes);
    engine.SuspendActivation();
    if (shared->is_array())
        for (const json& n : *shared)
            if (GameObject* g = b.CreateNode(shared, n, nullptr, sceneHandle)) b._roots.push_back(g);
    b.Finish();
    engine.ResumeActivation();
    engine.Activate(b._roots);
    return b._roots;
}

// node must not be null. The tree goes into the active scene; parent and nameOverride may be null,
// and the result is null when the root can't be built.
GameObject* SceneBuilder::BuildTree(const std::shared_ptr<const json>& node, Transform* parent, const std::string* nameOverride) {
    SceneBuilder b;
    Engine& engine = Engine::Get();
    engine.SuspendActivation();
    GameObject* g = b.CreateNode(node, *node, parent, engine.ActiveSceneHandle());
    if (g) b._roots.push_back(g);
    b.Finish();  // references use the authored names
    // Renaming earlier would upset paths that start with the root's name: "Door/Handle" doesn't
    // match a root called "Door(Clone)".
    if (g && nameOverride) g->SetName(*nameOverride);
    engine.ResumeActivation();
    if (g && g->IsAlive()) engine.Activate(g);
    return g;
}

// ---- templates and copies ----

NH_REGISTER_ASSET_AS(GameObjectTemplate, "Template");

void GameObjectTemplate::Read(const AssetReader& r) {
    const json* root = r.Kind("root") == FieldKind::Record ? r.Raw("root") : &r.Fields();
    _root = std::make_shared<const json>(*root);
}

std::string GameObjectTemplate::RootName() const {
    return _root && _root->is_object() ? platform::Read<std::string>(*_root, "name", "GameObject") : std::string();
}

// Looks at the data only, without building anything, and only at the root's own component list.
// The result points into the template's JSON, so it must not be kept longer than that.
const json* GameObjectTemplate::RootComponent(std::string_view typeName) const {
    if (!_root || !_root->is_object()) return nullptr;
    auto components = _root->find("components");
    if (components == _root->end() || !components->is_array()) return nullptr;
    for (const json& c : *components) {
        if (!c.is_object()) continue;
        auto type = c.find("type");
        if (type != c.end() && type->is_string() && ComponentRegistry::IsTypeOrDerived(type->get<std::string>(), typeName))
            return &c;
    }
    return nullptr;
}

namespace {
GameObject* Place(GameObject* g, Transform* parent, bool worldSpace, const Vector3* pos, const Quaternion* rot) {
    if (!g) return nullptr;
    if (parent && worldSpace) {
        // The stored placement is a world placement: convert it to the parent's space.
        Vector3 p = g->transform()->localPosition();
        // BuildTree applied the authored position as a local one; the same numbers now become the
        // world position. Authored (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0) goes
        // from world (6, 0, 0) back to (1, 0, 0).
        g->transform()->SetPosition(p);
    }
    if (pos) g->transform()->SetPosition(*pos);
    if (rot) g->transform()->SetRotation(*rot);
    return g;
}
}  // namespace

GameObject* Instantiate(const GameObjectTemplate* original, Transform* parent, bool worldSpace) {
    if (!original || !original->Root()) {
        Log::Error("[Instantiate] The template to copy is missing.");
        return nullptr;
    }
    std::string name = original->RootName() + "(Clone)";
    return Place(SceneBuilder::BuildTree(original->Root(), parent, &name), parent, worldSpace, nullptr, nullptr);
}

GameObject* Instantiate(const GameObjectTemplate* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original || !original->Root()) {
        Log::Error("[Instantiate] The template to copy is missing.");
        return nullptr;
    }
    std::string name = original->RootName() + "(Clone)";
    return Place(SceneBuilder::BuildTree(original->Root(), parent, &name), parent, false, &position, &rotation);
}

namespace {
// A copy of a live object: from the data it was built from when there is any, else its structure
// with registered components at their defaults.
GameObject* CopyLive(const GameObject* original, Transform* parent) {
    std::string name = original->Name() + "(Clone)";
    if (original->SourceData()) {
        // The pointer is stored without its type, so the cast relies on CreateNode having stored a
        // json node. Component fields and children come from that data, not from the live object.
        auto node = std::static_pointer_cast<const json>(original->SourceData());
        GameObject* g = SceneBuilder::BuildTree(node, parent, &name);
        if (g) {
            g->transform()->SetLocalPosition(original->transform()->localPosition());
            g->transform()->SetLocalRotation(original->transform()->localRotation());
            g->transform()->SetLocalScale(original->transform()->localScale());
            g->SetActive(original->activeSelf());
        }
        return g;
    }
    json node;
    std::function<void(const GameObject*, json&)> describe = [&](const GameObject* o, json& n) {
        n["name"] = o->Name();
        n["active"] = o->activeSelf();
        n["tag"] = o->tag();
        n["layer"] = o->layer();
        Vector3 p = o->transform()->localPosition(), s = o->transform()->localScale(), r = o->transform()->localEulerAngles();
        n["transform"] = {{"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z}}, {"scale", {s.x, s.y, s.z}}};
        json comps = json::array();
        for (auto& c : o->Components()) {
            // Transform components are covered by the transform record above. A component without
            // a type name can't be named in the data, so it is left out.
            if (!c->IsAlive() || dynamic_cast<Transform*>(c.get())) continue;
            if (c->TypeName().empty()) continue;
            comps.push_back({{"type", c->TypeName()}});
        }
        n["components"] = comps;
        json kids = json::array();
        for (Transform* t : o->transform()->Children()) {
            json k;
            describe(t->gameObject(), k);
            kids.push_back(k);
        }
        n["children"] = kids;
    };
    describe(original, node);
    // CreateNode keeps this node as the copy's source data, so copying the copy takes the path
    // above.
    return SceneBuilder::BuildTree(std::make_shared<const json>(node), parent, &name);
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldSpace) {
    if (!original || !original->IsAlive()) {
        Log::Error("[Instantiate] The object to copy is null or destroyed.");
        return nullptr;
    }
    // Read before the copy is built. With an original at world x 3 and local x 1, a plain parent
    // at x 10 would put the copy at 11; SetPosition brings it back to 3.
    Vector3 worldPos = original->transform()->position();
    GameObject* g = CopyLive(original, parent);
    if (g && worldSpace) g->transform()->SetPosition(worldPos);
    return g;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original || !original->IsAlive()) {
        Log::Error("[Instantiate] The object to copy is null or destroyed.");
        return nullptr;
    }
    GameObject* g = CopyLive(original, parent);
    if (g) {
        g->transform()->SetPosition(position);
        g->transform()->SetRotation(rotation);
    }
    return g;
}

// ---- reader ----

SceneReader::SceneReader(const json& fields, GameObject* owner, SceneBuilder* builder)
    : FieldReader(fields), _owner(owner), _builder(builder) {}

// Returns false without calling fn when the key is missing or not an object. The nested reader
// keeps the same owner and builder, so references inside it resolve from the same object and join
// the same queue.
bool SceneReader::ReadRecord(std::string_view key, const std::function<void(SceneReader&)>& fn) const {
    const json* j = Raw(key);
    if (!j || !j->is_object()) return false;
    SceneReader r(*j, _owner, _builder);
    fn(r);
    return true;
}

void SceneReader::ForEachRecord(std::string_view key, const std::function<void(SceneReader&)>& fn) const {
    const json* j = Raw(key);
    if (!j || !j->is_array()) return;
    for (const json& e : *j) {
        SceneReader r(e, _owner, _builder);
        fn(r);
    }
}

GameObject* SceneReader::ResolvePath(std::string_view path) const {
    // Looks up at once, so during a build it can miss objects not created yet; Defer waits for
    // them. Without a builder an empty one serves: it has no roots of its own and goes on to the
    // loaded scenes.
    if (_builder) return _builder->Resolve(path, _owner);
    SceneBuilder none;
    return none.Resolve(path, _owner);
}

namespace {
std::string RefPath(const json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_object() && j.contains("path") && j["path"].is_string()) return j["path"].get<std::string>();
    return {};
}
}  // namespace

bool SceneReader::IsAssetReference(const json& j) { return j.is_object() && j.contains("asset"); }

// set isn't called when the key is absent, so the caller's value stays as it was. It gets null for
// an empty path, and null after a warning when the path names no object.
void SceneReader::Defer(std::string_view key, std::function<void(GameObject*)> set) {
    const json* j = Raw(key);
    if (!j) return;
    std::string path = RefPath(*j);
    Ref<GameObject> owner(_owner);
    auto resolve = [this_builder = _builder, path, owner, set = std::move(set)] {
        GameObject* g = nullptr;
        if (!path.empty()) {
            g = this_builder ? this_builder->Resolve(path, owner.Get()) : nullptr;
            if (!g) Log::Warning("[SceneBuilder] The reference \"" + path + "\" names no object.");
        }
        set(g);
    };
    if (_builder) _builder->DeferResolve(std::move(resolve));
    else resolve();
}

// The list keeps its positions: ["A", "", "B"] with no B found gives A, null, null and one
// warning, for B. set is called once with the whole list, and not at all when the value is not an
// array.
void SceneReader::DeferList(std::string_view key, std::function<void(std::vector<GameObject*>)> set) {
    const json* j = Raw(key);
    if (!j || !j->is_array()) return;
    std::vector<std::string> paths;
    for (const json& e : *j) paths.push_back(RefPath(e));
    Ref<GameObject> owner(_owner);
    auto resolve = [b = _builder, paths, owner, set = std::move(set)] {
        std::vector<GameObject*> list;
        for (auto& p : paths) {
            GameObject* g = b && !p.empty() ? b->Resolve(p, owner.Get()) : nullptr;
            if (!g && !p.empty()) Log::Warning("[SceneBuilder] The reference \"" + p + "\" names no object.");
            list.push_back(g);
        }
        set(std::move(list));
    };
    if (_builder) _builder->DeferResolve(std::move(resolve));
    else resolve();
}

void SceneReader::ReadEvent(std::string_view key, SceneEventBase& event) {
    const json* j = Raw(key);
    if (!j || !j->is_array()) return;
    for (const json& call : *j) {
        if (!call.is_object()) continue;
        PersistentCall pc;
        pc.componentType = platform::Read<std::string>(call, "component");
        pc.method = platform::Read<std::string>(call, "method");
        if (auto a = call.find("arg"); a != call.end()) {
            // Integers are tested before other numbers because is_number is true for both: 3 is
            // stored as an int, 3.5 as a float.
            if (a->is_boolean()) pc.argument = a->get<bool>();
            else if (a->is_number_integer()) pc.argument = *NumberAs<int>(*a);
            else if (a->is_number()) pc.argument = platform::ToFloat(*a);
            else if (a->is_string()) pc.argument = a->get<std::string>();
        }
        std::string path = call.contains("target") ? RefPath(call["target"]) : std::string(".");
        Ref<GameObject> owner(_owner);
        // The resolver keeps this address, so the event must stay in place until Finish has run.
        SceneEventBase* target = &event;
        auto resolve = [b = _builder, path, owner, pc, target]() mutable {
            pc.target = b ? b->Resolve(path, owner.Get()) : nullptr;
            if (!pc.target) Log::Warning("[SceneBuilder] The event target \"" + path + "\" names no object.");
            target->AddPersistentCall(std::move(pc));
        };
        if (_builder) _builder->DeferResolve(std::move(resolve));
        else resolve();
    }
}

}  // namespace platform
