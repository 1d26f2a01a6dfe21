#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"

namespace platform {

// A stored object tree to instantiate: {"type": "Template", "root": {object}}.
class GameObjectTemplate : public Asset {
public:
    // The object tree stays as data: the scene builder reads it on each Instantiate.
    void Read(const AssetReader& reader) override;
    const std::shared_ptr<const nlohmann::json>& Root() const { return _root; }
    // The root object's name.
    std::string RootName() const;
    // The root object's first component record whose "type" is the registered type `typeName` or one
    // derived from it; null when there is none.
    const nlohmann::json* RootComponent(std::string_view typeName) const;

private:
    std::shared_ptr<const nlohmann::json> _root;
};

// Copies of templates and of live objects. The copy is named after its original with "(Clone)"
// appended and gets its creation callbacks before this returns (when active).
GameObject* Instantiate(const GameObjectTemplate* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObjectTemplate* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// A copy of the component's object; the copy's component of the same type.
template <typename T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false) {
    if (!original) return nullptr;
    GameObject* g = Instantiate(original->gameObject(), parent, instantiateInWorldSpace);
    return g ? g->template GetComponent<T>() : nullptr;
}
// A copy of a template, returning its root's component T (null when absent).
template <typename T>
T* InstantiateAs(const GameObjectTemplate* original, Transform* parent = nullptr) {
    GameObject* g = Instantiate(original, parent, false);
    return g ? g->template GetComponent<T>() : nullptr;
}

}  // namespace platform
