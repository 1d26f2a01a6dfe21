#include "platform/render2d/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Material.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/render2d/SortingGroup.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/system/Log.h"

namespace platform {

void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("[Renderer] There is no sorting layer with id " + std::to_string(id) + "; \"" + Name() + "\" keeps its layer.");
        return;
    }
    _sortingLayerId = id;
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }

void Renderer::SetSortingLayerName(std::string_view name) {
    for (const auto& l : SortingLayer::layers())
        if (l.name == name) {
            _sortingLayerId = l.id;
            return;
        }
    Log::Warning("[Renderer] There is no sorting layer \"" + std::string(name) + "\"; \"" + Name() + "\" keeps its layer.");
}

void Renderer::SetSharedMaterial(Material* m) {
    _sharedMaterial = m;
    _instance = nullptr;
}

Material* Renderer::material() {
    if (!_instance) {
        _instance = Material::Create(_sharedMaterial);
        _sharedMaterial = _instance;
    }
    return _instance;
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

SortingInfo Renderer::SortingFor(const GameObject* object) {
    SortingInfo info;
    if (!object) return info;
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
    ReadSortingLayer(r, "sortingLayer", _sortingLayerId);
    r.Read("sortingOrder", _sortingOrder);
    Material* m = nullptr;
    if (r.ReadAsset("material", m)) SetSharedMaterial(m);
}

}  // namespace platform
