/*
 * Fills a character's slot with a pooled figure. Either LoadVisuals overload ends in a pool
 * request whose callback hands the figure to OnVisualsArrived, which swaps it in and raises
 * VisualsLoaded. A pooled instance can answer during the request, so listeners may run before
 * LoadVisuals returns.
 */
#include "hotel/guests/VisualContainer.h"

#include "core/patterns/AddressablesPool.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"

// Scene data names the component by this string, so changing it breaks scenes that use it.
NH_REGISTER_COMPONENT_AS(Wadewell::VisualContainer, "VisualContainer");

namespace Wadewell {

using namespace platform;
using Fennmoor::AddressableTools::AddressablesPool;

void VisualContainer::Awake() { ClearSlot(); }

// Does its work once. Awake and the first load both call it, so a load made before Awake still
// removes the placed figure, and the later Awake leaves the loaded one alone. The placed figure
// did not come from the pool, so it is destroyed, not released.
void VisualContainer::ClearSlot() {
    if (_isInitialized) return;
    if (_currentVisuals) Object::Destroy(_currentVisuals.Get());
    _currentVisuals = nullptr;
    _isInitialized = true;
}

void VisualContainer::LoadVisuals(Fennmoor::Nookhaven::IDrawable* drawable, const std::string& name) {
    if (!drawable) {
        Log::Error("[VisualContainer] Nothing to show was given to " + Name() + ".", Name());
        return;
    }
    LoadVisuals(drawable->DrawableData(), name);
}

void VisualContainer::LoadVisuals(const Fennmoor::Nookhaven::Data::DrawableData* drawableData, const std::string&) {
    if (!drawableData) {
        Log::Error("[VisualContainer] The product given to " + Name() + " has no drawable record.", Name());
        return;
    }
    ClearSlot();
    if (!_parent) _parent = transform();
    // The pool keeps the reference's loads and instances by its GUID; a copy asks for the same asset.
    AssetReferenceGameObject visuals = drawableData->InGameVisuals();
    Ref<VisualContainer> self(this);
    AddressablesPool::RequestTemplate(visuals, _parent.Get(), false, [self](GameObject* instance) {
        if (self) {
            self->OnVisualsArrived(instance);
            return;
        }
        // The slot went away while the figure loaded: the figure goes back rather than lingering.
        AddressablesPool::ReleaseInstance(instance);
    });
}

void VisualContainer::OnVisualsArrived(GameObject* visuals) {
    // With Fox and Cat both loading, Fox arrives and is shown, then Cat arrives and Fox returns to
    // the pool; VisualsLoaded is raised twice.
    if (_currentVisuals) AddressablesPool::ReleaseInstance(_currentVisuals.Get());
    _currentVisuals = visuals;
    VisualsLoaded.Invoke();
}

void VisualContainer::ReleaseCurrentVisuals() {
    if (!_currentVisuals) return;
    AddressablesPool::ReleaseInstance(_currentVisuals.Get());
    _currentVisuals = nullptr;
}

void VisualContainer::UnloadVisuals() {
    // The reference stays; once the instance is destroyed it reads as null.
    if (_currentVisuals) Addressables::ReleaseInstance(_currentVisuals.Get());
}

void VisualContainer::Deserialize(SceneReader& r) {
    r.ReadRef("_parent", _parent);
    r.ReadRef("_currentVisuals", _currentVisuals);
    r.ReadEvent("VisualsLoaded", VisualsLoaded);
}

}  // namespace Wadewell
