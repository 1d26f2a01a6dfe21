/*
 * Gives a reference one load handle of its own, which repeated loads share until it is released.
 */
#include "platform/assets/AssetReference.h"

#include "platform/system/Log.h"

namespace platform {

AsyncOperationHandle<Object> AssetReference::LoadAssetAsync() {
    if (_handle.IsValid()) {
        Log::Error("[AssetReference] The reference " + ToString() + " is already loaded; its handle is OperationHandle().");
        return _handle;
    }
    _handle = Addressables::LoadAssetAsync<Object>(RuntimeKey());
    return _handle;
}

void AssetReference::ReleaseAsset() {
    if (!_handle.IsValid()) {
        Log::Warning("[AssetReference] The reference " + ToString() + " cannot release an asset it has not loaded.");
        return;
    }
    Addressables::Release(_handle);
    // Lets go of the request itself, so this reference no longer keeps it or its result alive.
    _handle = {};
}

}  // namespace platform
