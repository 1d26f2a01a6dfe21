/*
 * Keeps a renderer's material and works out which sorting an object draws with. The shared
 * material is used until material() is first called, which swaps in a private copy.
 */
#include "platform/render2d/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Material.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SortingLayer.h"

namespace platform {

void Renderer::SetSharedMaterial(Material* m) {
    _sharedMaterial = m;
    // Dropping the copy makes the next material() call copy the new material, not return the old
    // one.
    _instance = nullptr;
}

Material* Renderer::material() {
    if (!_instance) {
        _instance = Material::Create(_sharedMaterial);
        // Set directly, since SetSharedMaterial would clear the copy just made. From here
        // sharedMaterial() returns the copy too.
        _sharedMaterial = _instance;
    }
    return _instance;
}

// A box of no size at the object's position, for renderers that do not override it.
Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

SortingInfo Renderer::SortingFor(const GameObject* object) {
    SortingInfo info;
    if (!object) return info;
    // Disabled groups are passed over, and a group found on the way up wins over the object's own
    // renderer.
    for (const GameObject* g = object; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        if (auto* group = g->GetComponent<SortingGroup>(); group && group->enabled()) {
            info.layerId = group->sortingLayerID();
            info.order = group->sortingOrder();
            info.layerValue = SortingLayer::GetLayerValueFromID(info.layerId);
            return info;
        }
    if (auto* r = object->GetComponent<Renderer>()) {
        info.layerId = r->sortingLayerID();
        info.order = r->sortingOrder();
        info.layerValue = SortingLayer::GetLayerValueFromID(info.layerId);
    }
    return info;
}

void Renderer::Deserialize(SceneReader& r) {
    ReadSorting(r);
    Material* m = nullptr;
    if (r.ReadAsset("material", m)) SetSharedMaterial(m);
}

}  // namespace platform
