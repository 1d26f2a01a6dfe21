#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Vector.h"

namespace platform {

class SceneBuilder;

// What a component's Deserialize reads: its fields in scene or template data, with the typed reads of
// FieldReader (absent or mistyped fields leave the component's defaults standing). References to objects are
// paths ("Root/Child"; "." is the component's own object, "./Child" below it) resolved once the
// whole tree exists; references to assets are resource paths.
class SceneReader : public FieldReader {
public:
    SceneReader(const nlohmann::json& fields, GameObject* owner, SceneBuilder* builder);

    GameObject* Owner() const { return _owner; }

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
    // A component implementing I on the object at a path, or a data asset given as {"asset": path}.
    template <typename I>
    void ReadInterface(std::string_view key, InterfaceRef<I>& out) {
        const nlohmann::json* j = Raw(key);
        if (j && IsAssetReference(*j)) {
            FieldReader::ReadInterface(key, out);
            return;
        }
        Defer(key, [&out](GameObject* g) {
            out = nullptr;
            if (!g) return;
            for (const auto& c : g->Components())
                if (auto r = InterfaceRef<I>::FromObject(c.get())) {
                    out = r;
                    return;
                }
        });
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
    static bool IsAssetReference(const nlohmann::json& j);
    void Defer(std::string_view key, std::function<void(GameObject*)> set);
    void DeferList(std::string_view key, std::function<void(std::vector<GameObject*>)> set);

    GameObject* _owner;
    SceneBuilder* _builder;
};

}  // namespace platform
