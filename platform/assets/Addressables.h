#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"

namespace platform {

// The addressable asset loader: assets by key (the address), by GUID (asset references) and by label,
// sprites inside atlases ("Atlas/Icons[coin]"), asynchronous reference-counted requests completed by the
// frame loop on a later frame (FramePhase::SceneLoads), blocking waits and instantiation of templates.
//
// Content: every resource path is a key. The catalog "Addressables/Catalog" adds addresses, GUIDs and
// labels: {"entries": [{"key": "Popups/Shop", "path": "UI/ShopPopup", "guid": "3f2a...", "labels": ["ui"]}]}
// (the key defaults to the path). A loaded asset stays loaded while any request for it is not released.
class Addressables {
public:
    // ---- locations ----
    static LocationsHandle LoadResourceLocationsAsync(std::string_view key);
    // The locations of a key at once (empty when it has none).
    static std::vector<ResourceLocation> Locate(std::string_view key);
    static bool KeyExists(std::string_view key) { return !Locate(key).empty(); }

    // ---- loads ----
    template <typename T = Object>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view key) {
        return AsyncOperationHandle<T>(MakeLoad(key, [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }));
    }
    // Every asset of type T at the label's (or key's) locations, in catalog order.
    template <typename T>
    static AsyncListHandle<T> LoadAssetsAsync(std::string_view labelOrKey) {
        return AsyncListHandle<T>(MakeLoadMany(labelOrKey, [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }));
    }
    // A new instance of the template at the key, under `parent`; the instance is released (destroyed)
    // with ReleaseInstance or by releasing the handle.
    static AsyncOperationHandle<GameObject> InstantiateAsync(std::string_view key, Transform* parent = nullptr, bool instantiateInWorldSpace = false);

    // ---- release ----
    // Gives up a request; false (logged) for a handle that is not valid. The last release of an asset
    // unloads it from the loader.
    static bool Release(const AsyncHandleBase& handle);
    // Destroys an instance made by InstantiateAsync; false for any other object.
    static bool ReleaseInstance(GameObject* instance);

    // ---- state (tests and the fader read it) ----
    // Outstanding successful requests for the asset at a key.
    static int ReferenceCount(std::string_view key);
    static bool IsLoaded(std::string_view key) { return ReferenceCount(key) > 0; }
    // Requests not yet completed.
    static int PendingCount();
    // Frames a request takes to complete (1: the next frame; 0: still the next frame's hook).
    static void SetLoadFrames(int frames);
    // Registers a catalog entry in code.
    static void AddEntry(ResourceLocation entry);

    // Completes the requests that are due; the frame hook calls this.
    static void Tick();
    // Forgets every request and count (a new world).
    static void Reset();

private:
    static std::shared_ptr<detail::AddressableOperation> MakeLoad(std::string_view key, std::function<bool(const Object*)> accepts);
    static std::shared_ptr<detail::AddressableOperation> MakeLoadMany(std::string_view key, std::function<bool(const Object*)> accepts);
};

}  // namespace platform
