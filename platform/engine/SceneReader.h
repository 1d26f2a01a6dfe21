#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace platform {

class SceneBuilder;

// What a component's Deserialize reads: its fields in scene or template data. Absent or mistyped
// fields leave the target unchanged (the component's defaults stand). References to objects are
// paths ("Root/Child"; "." is the component's own object, "./Child" below it) resolved once the
// whole tree exists; references to assets are resource paths.
class SceneReader {
public:
    SceneReader(const nlohmann::json& fields, GameObject* owner, SceneBuilder* builder);

    GameObject* Owner() const { return _owner; }
    const nlohmann::json& Fields() const { return _fields; }
    bool Has(std::string_view key) const;
    const nlohmann::json* Raw(std::string_view key) const;

    bool Read(std::string_view key, bool& out) const;
    bool Read(std::string_view key, int& out) const;
    bool Read(std::string_view key, int64_t& out) const;
    bool Read(std::string_view key, float& out) const;
    bool Read(std::string_view key, double& out) const;
    bool Read(std::string_view key, std::string& out) const;
    bool Read(std::string_view key, Vector2& out) const;
    bool Read(std::string_view key, Vector3& out) const;
    bool Read(std::string_view key, std::vector<int>& out) const;
    bool Read(std::string_view key, std::vector<float>& out) const;
    bool Read(std::string_view key, std::vector<std::string>& out) const;
    template <typename E>
        requires std::is_enum_v<E>
    bool Read(std::string_view key, E& out) const {
        int v;
        if (!Read(key, v)) return false;
        out = static_cast<E>(v);
        return true;
    }

    // An object-valued field (a record), or each element of an array of records.
    bool ReadRecord(std::string_view key, const std::function<void(SceneReader&)>& fn) const;
    void ForEachRecord(std::string_view key, const std::function<void(SceneReader&)>& fn) const;

    template <typename T>
    void ReadRef(std::string_view key, Ref<T>& out) {
        Defer(key, [&out](GameObject* g) { out = Pick<T>(g); });
    }
    template <typename T>
    void ReadRefs(std::string_view key, std::vector<Ref<T>>& out) {
        DeferList(key, [&out](std::vector<GameObject*> list) {
            out.clear();
            for (GameObject* g : list) out.push_back(Pick<T>(g));
        });
    }
    template <typename T>
    bool ReadAsset(std::string_view key, T*& out) const {
        std::string path;
        if (!Read(key, path)) return false;
        out = path.empty() ? nullptr : Resources::Load<T>(path);
        return true;
    }
    template <typename T>
    bool ReadAsset(std::string_view key, Ref<T>& out) const {
        T* p = nullptr;
        if (!ReadAsset(key, p)) return false;
        out = p;
        return true;
    }
    // Persistent listeners: [{"target": path, "component": type, "method": name, "arg": value}].
    void ReadEvent(std::string_view key, SceneEventBase& event);

    // Resolves a path now, within the tree being built (or the loaded scenes).
    GameObject* ResolvePath(std::string_view path) const;

private:
    template <typename T>
    static T* Pick(GameObject* g) {
        if (!g) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return g;
        else return g->GetComponent<T>();
    }
    void Defer(std::string_view key, std::function<void(GameObject*)> set);
    void DeferList(std::string_view key, std::function<void(std::vector<GameObject*>)> set);

    const nlohmann::json& _fields;
    GameObject* _owner;
    SceneBuilder* _builder;
};

}  // namespace platform
