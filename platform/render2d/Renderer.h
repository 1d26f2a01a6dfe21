#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/render2d/Bounds.h"
#include "platform/render2d/SortingFields.h"

namespace platform {

class Material;

// Where something draws among 2D things: its sorting layer and its order inside the layer.
struct SortingInfo {
    int layerId = 0;
    int layerValue = 0;  // the layer's place in the sorting-layer list
    int order = 0;
};

// Sorting layer, order and material of something drawn (nothing is drawn: a model tests read).
class Renderer : public Behaviour, public SortingFields {
public:
    Renderer() : SortingFields("[Renderer]") {}

    Material* sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(Material* material);
    // The renderer's own copy of its shared material, made on first use.
    Material* material();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    // The world box it covers.
    virtual Bounds bounds() const;
    bool isVisible() const { return isActiveAndEnabled(); }

    // The sorting a 2D object draws with: its nearest enabled sorting group (on it or above it), else
    // its own renderer, else the default layer at order 0.
    static SortingInfo SortingFor(const GameObject* object);

    // "sortingLayer" (name or id), "sortingOrder", "material" (resource path).
    void Deserialize(SceneReader& reader) override;

private:
    Material* _sharedMaterial = nullptr;
    Material* _instance = nullptr;
};

}  // namespace platform
