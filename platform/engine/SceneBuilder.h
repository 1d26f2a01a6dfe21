#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

// Builds object trees from scene and template data. Objects get their activation callbacks only after
// the whole tree exists and its references are resolved.
class SceneBuilder {
public:
    // Builds every node of `nodes` (an array of objects) as roots of the scene, or under `parent`.
    static std::vector<GameObject*> BuildScene(const nlohmann::json& nodes, int sceneHandle);
    // Builds one tree from a node; `nameOverride` renames its root.
    static GameObject* BuildTree(const std::shared_ptr<const nlohmann::json>& node, Transform* parent,
                                 const std::string* nameOverride);

    // ---- used by SceneReader ----
    void DeferResolve(std::function<void()> fn) { _deferred.push_back(std::move(fn)); }
    GameObject* Resolve(std::string_view path, GameObject* from) const;

private:
    GameObject* CreateNode(const std::shared_ptr<const nlohmann::json>& root, const nlohmann::json& node,
                           Transform* parent, int sceneHandle);
    void Finish();
    std::vector<GameObject*> _roots;
    std::vector<std::function<void()>> _deferred;
};

}  // namespace platform
