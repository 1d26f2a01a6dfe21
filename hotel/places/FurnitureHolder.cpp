/*
 * Keeps one pooled visual in step with a furniture's skin. Start subscribes to skin changes,
 * OnSkinChanged picks the drawable and requests its visual, and the delivery goes through
 * OnUpdateCurrentSkin, which swaps the visual and tells the listeners. _request ties a delivery to
 * the change that asked for it.
 */
#include "hotel/places/FurnitureHolder.h"

#include "core/patterns/AddressablesPool.h"
#include "economy/furniture/FurnitureData.h"
#include "hotel/places/FurnitureSource.h"
#include "platform/engine/SceneReader.h"

namespace Fennmoor::Nookhaven::Gameplay {

NH_REGISTER_COMPONENT(FurnitureHolder);

using AddressableTools::AddressablesPool;

Nookhaven::FurnitureData* FurnitureHolder::Furniture() const {
    if (_useFurnitureSource) return _furnitureSource ? _furnitureSource->FurnitureData() : nullptr;
    return _furnitureData.Get();
}

bool FurnitureHolder::IsUnlocked() const {
    Nookhaven::FurnitureData* furniture = Furniture();
    return furniture && furniture->UnlockData().IsUnlocked();
}

void FurnitureHolder::Start() {
    // A visual set in the scene data did not come from the pool, so it is destroyed, not released.
    if (_currentFurniture) platform::Object::Destroy(_currentFurniture.Get());
    _currentFurniture = nullptr;
    if (Nookhaven::FurnitureData* furniture = Furniture())
        Listen(furniture->SubscribeSkinChanged([this](Nookhaven::FurnitureSkinData* skin) { OnSkinChanged(skin); }));
}

void FurnitureHolder::OnSkinChanged(Nookhaven::FurnitureSkinData* skin) {
    platform::Transform* parent = _parent ? _parent.Get() : transform();
    const Data::DrawableData* drawable = nullptr;
    if (skin && _useSubSkin) {
        const auto& subSkins = skin->SubSkins();
        // An index out of range leaves the drawable null, and nothing is shown.
        if (_subSkinIndex >= 0 && static_cast<size_t>(_subSkinIndex) < subSkins.size()) drawable = &subSkins[static_cast<size_t>(_subSkinIndex)];
    } else if (skin) {
        drawable = skin->DrawableData();
    }
    // Counted even when nothing will be loaded: if request 1 is in flight and the skin is cleared,
    // the count becomes 2 and the late visual is turned away.
    const uint64_t request = ++_request;
    if (!drawable || drawable->InGameVisuals().AssetGUID().empty()) {
        ReleaseCurrent();
        return;
    }
    platform::AssetReferenceGameObject visual = drawable->InGameVisuals();
    platform::Ref<FurnitureHolder> self(this);
    // The old visual stays in place until the new one is delivered.
    AddressablesPool::RequestTemplate(visual, parent, false, [self, request](platform::GameObject* instance) {
        // A newer request (or the holder's end) makes this delivery stale: it goes back to the pool.
        if (!self || self->_request != request) {
            AddressablesPool::ReleaseInstance(instance);
            return;
        }
        self->OnUpdateCurrentSkin(instance);
    });
}

void FurnitureHolder::OnUpdateCurrentSkin(platform::GameObject* visual) {
    // If the same instance is delivered again, it must not go back to the pool while it is shown.
    if (_currentFurniture.Get() != visual) ReleaseCurrent();
    _currentFurniture = visual;
    SkinLoaded.Invoke(visual);
}

void FurnitureHolder::ReleaseCurrent() {
    if (_currentFurniture) AddressablesPool::ReleaseInstance(_currentFurniture.Get());
    _currentFurniture = nullptr;
}

void FurnitureHolder::Deserialize(platform::SceneReader& reader) {
    reader.Read("_useFurnitureSource", _useFurnitureSource);
    reader.ReadAsset("_furnitureData", _furnitureData);
    reader.ReadRef("_furnitureSource", _furnitureSource);
    reader.ReadRef("_parent", _parent);
    reader.ReadRef("_currentFurniture", _currentFurniture);
    reader.Read("_useSubSkin", _useSubSkin);
    reader.Read("_subSkinIndex", _subSkinIndex);
    reader.ReadEvent("SkinLoaded", SkinLoaded);
}

}  // namespace Fennmoor::Nookhaven::Gameplay
