#pragma once
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/render2d/Sprite.h"

namespace platform {

// A reference to an addressable asset by GUID (as stored in scene data), which loads through the loader
// and keeps its own load handle.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string guid, std::string subObjectName = {}) : _guid(std::move(guid)), _subObject(std::move(subObjectName)) {}

    const std::string& AssetGUID() const { return _guid; }
    const std::string& SubObjectName() const { return _subObject; }
    // The key the loader is asked with ("guid" or "guid[sprite]").
    std::string RuntimeKey() const { return _subObject.empty() ? _guid : _guid + "[" + _subObject + "]"; }
    bool RuntimeKeyIsValid() const { return !_guid.empty() && Addressables::KeyExists(_guid); }
    std::string ToString() const { return "[" + _guid + "]"; }

    // Starts loading; a second call while the handle is valid logs an error and returns the same handle.
    AsyncOperationHandle<Object> LoadAssetAsync();
    // The reference's own handle (not valid before a load or after ReleaseAsset).
    const AsyncOperationHandle<Object>& OperationHandle() const { return _handle; }
    bool IsValid() const { return _handle.IsValid(); }
    bool IsDone() const { return _handle.IsDone(); }
    Object* Asset() const { return _handle.Result(); }
    void ReleaseAsset();

    AsyncOperationHandle<GameObject> InstantiateAsync(Transform* parent = nullptr, bool instantiateInWorldSpace = false) const {
        return Addressables::InstantiateAsync(_guid, parent, instantiateInWorldSpace);
    }
    bool ReleaseInstance(GameObject* instance) const { return Addressables::ReleaseInstance(instance); }

protected:
    std::string _guid;
    std::string _subObject;
    AsyncOperationHandle<Object> _handle;
};

// A reference whose loads are typed.
template <typename T>
class AssetReferenceT : public AssetReference {
public:
    using AssetReference::AssetReference;
    AsyncOperationHandle<T> LoadAssetAsync() { return AssetReference::LoadAssetAsync().template Convert<T>(); }
    AsyncOperationHandle<T> OperationHandle() const { return _handle.template Convert<T>(); }
    T* Asset() const { return dynamic_cast<T*>(AssetReference::Asset()); }
};

using AssetReferenceSprite = AssetReferenceT<Sprite>;
using AssetReferenceGameObject = AssetReferenceT<GameObjectTemplate>;

}  // namespace platform
