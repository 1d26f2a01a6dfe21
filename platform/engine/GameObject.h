#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Transform.h"

namespace platform {

struct Scene;

// A node of a scene: a name, an active flag, a tag and layer, a transform and components.
class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an active object with a plain transform, under `parent` or as a root of the active scene.
    // The engine owns it; it lives until destroyed or its scene unloads.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    Transform* transform() const { return _transform; }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (_layer == layer) return;
        _layer = layer;
        ++s_layerChanges;
    }
    // How many times any object's layer has changed: callers that keep objects by layer check it.
    static uint64_t LayerChanges() { return s_layerChanges; }
    // How many times a parent has changed or a component was added anywhere: with Object::Destroyed, what
    // tells a remembered GetComponentInParent that it may be stale.
    static uint64_t StructureChanges() { return s_structureChanges; }
    // How many times any object was switched on or off.
    static uint64_t ActiveChanges() { return s_activeChanges; }
    Scene scene() const;
    int SceneHandle() const { return _sceneHandle; }

    template <typename T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* existing = dynamic_cast<T*>(_transform)) return existing;
            auto owned = std::make_unique<T>();
            T* raw = owned.get();
            ReplaceTransform(std::move(owned));
            return raw;
        } else {
            auto owned = std::make_unique<T>();
            T* raw = owned.get();
            Attach(std::move(owned));
            return raw;
        }
    }
    // Adds a registered component by type name; null when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = CastComponent<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = CastComponent<T>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->Children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->_transform->parent() ? g->_transform->parent()->gameObject() : nullptr)
            if (includeInactive || g->activeInHierarchy())
                if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The scene or template data this object was built from (a json node), if any.
    const std::shared_ptr<const void>& SourceData() const { return _source; }

    // The first active object with this name in the loaded scenes (a path "A/B" matches from a root).
    static GameObject* Find(std::string_view nameOrPath);
    // The same, walking the scenes now (what Find keeps is what this found).
    static GameObject* FindNow(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class SceneBuilder;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (c->IsAlive())
                if (auto* t = CastComponent<T>(c.get())) out.push_back(t);
        for (Transform* child : _transform->Children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    // Activation bookkeeping after the hierarchy's active state may have changed.
    void PropagateActivation(bool becameActive);
    // Whether this object and all above it are active (alive or not) is stored, and worked out again for a
    // branch when an active flag or a parent in it changes: callers ask it of every collider and behaviour
    // each frame. RefreshChain works it out for this object and, where it changed, for those under it.
    void RefreshChain();
    // Sets the active flag without the activation callbacks (a build from data runs them after).
    void SetActiveSelf(bool value);
    // A parent or the components of an object changed: what is found above may have changed.
    static void StructureChanged() { ++s_structureChanges; }
    static inline uint64_t s_structureChanges = 0;
    static inline uint64_t s_activeChanges = 0;
    static inline uint64_t s_layerChanges = 0;
    bool _chainActive = true;
    // Its place in the engine's last numbering of the walk over the scenes, and that numbering's count.
    mutable uint32_t _walkOrder = 0;
    mutable uint64_t _walkNumbering = 0;

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    std::string _tag = "Untagged";
    int _layer = 0;
    int _sceneHandle = 0;
    std::shared_ptr<const void> _source;  // the data it was built from, for copies (a json node)
};

template <typename T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool i) const { return _gameObject->GetComponentInChildren<T>(i); }
template <typename T> T* Component::GetComponentInParent(bool i) const { return _gameObject->GetComponentInParent<T>(i); }
template <typename T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool i) const { return _gameObject->GetComponentsInChildren<T>(i); }

}  // namespace platform
