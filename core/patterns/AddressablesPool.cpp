/*
 * Shares loaded sprites and recycles template instances through one state object that all the
 * static methods use. A sprite request first raises the count of its GUID, then is served from the
 * pool, joins the load its reference already has, or starts one whose completion fills the pool.
 * An instance moves between two records: the map of those handed out, keyed by instance id, and
 * the queue of those waiting, keyed by GUID. Completions arrive later, so they look the state up
 * again instead of relying on what held when the request was made.
 */
#include "core/patterns/AddressablesPool.h"

#include <deque>
#include <map>
#include <string>

#include "platform/system/Log.h"

namespace Fennmoor::AddressableTools {
using namespace platform;

namespace {
struct PooledSprite {
    Ref<Object> asset;                    // what the load delivered (a sprite, normally)
    AsyncOperationHandle<Object> handle;  // the load that holds it in the loader
};
struct HandedOut {
    Ref<GameObject> instance;
    // Kept because ReleaseInstance receives only the object and needs the GUID to find the right
    // queue.
    std::string guid;
};
struct PoolState {
    // A GUID has an entry only while its count is at least 1; the code tests for the entry, not
    // for a number.
    std::map<std::string, int> _poolCount;
    std::map<std::string, PooledSprite> _poolReference;
    // A queue may still hold references to destroyed instances; RequestTemplate drops them as it
    // meets them.
    std::map<std::string, std::deque<Ref<GameObject>>> _poolTemplates;
    std::map<int, HandedOut> _templateReference;  // by instance id
    int TemplateLoadingCount = 0;
};
PoolState& Pool() {
    static PoolState state;
    return state;
}

// Gives null for an asset of another type, which is how a request for a non-sprite ends up
// delivering null.
AddressablesPool::Sprite* AsSprite(Object* asset) { return dynamic_cast<AddressablesPool::Sprite*>(asset); }

// A load this pool started has completed: pool its sprite and deliver it.
void OnPoolLoadCompleted(const std::string& guid, const AsyncOperationHandle<Object>& handle,
                         const std::function<void(AddressablesPool::Sprite*)>& callback) {
    if (!handle.Succeeded()) return;
    PoolState& pool = Pool();
    if (!pool._poolCount.contains(guid)) {
        // Every request was released while the load ran: nobody holds the asset.
        Addressables::Release(handle);
        return;
    }
    Object* asset = handle.Result();
    auto stored = pool._poolReference.find(guid);
    if (stored == pool._poolReference.end()) {
        // The handle is stored with the asset so that the last release can end this load even when
        // it comes through another reference.
        pool._poolReference[guid] = {asset, handle};
    } else if (!(stored->second.handle == handle)) {
        // Another reference to the same asset finished its own load first; that one holds the asset.
        Addressables::Release(handle);
    }
    // Called last, when the sprite is already pooled, so a callback that requests the same asset
    // is served from the pool.
    if (callback) callback(AsSprite(asset));
}
}  // namespace

void AddressablesPool::RequestSpriteAsset(AssetReferenceSprite& spriteAsset, std::function<void(Sprite*)> resultCallback) {
    PoolState& pool = Pool();
    const std::string guid = spriteAsset.AssetGUID();
    // Raised before a load starts, because OnPoolLoadCompleted gives back an asset whose GUID has
    // no count.
    ++pool._poolCount[guid];

    if (auto stored = pool._poolReference.find(guid); stored != pool._poolReference.end()) {
        if (Object* asset = stored->second.asset.Get()) {
            if (resultCallback) resultCallback(AsSprite(asset));
        } else {
            Log::Error("Sprite not found");
        }
        return;
    }

    AsyncOperationHandle<Object> handle = spriteAsset.AssetReference::OperationHandle();
    if (!handle.IsValid()) {
        handle = spriteAsset.AssetReference::LoadAssetAsync();
        handle.OnCompleted([guid, resultCallback](AsyncOperationHandle<Object> done) { OnPoolLoadCompleted(guid, done, resultCallback); });
        return;
    }
    // A load through this reference already ran or runs: share it (only its starter pools the sprite).
    handle.OnCompleted([resultCallback](AsyncOperationHandle<Object> done) {
        if (done.Succeeded() && resultCallback) resultCallback(AsSprite(done.Result()));
    });
}

void AddressablesPool::ReleaseSpriteAsset(AssetReferenceSprite& spriteAsset) {
    PoolState& pool = Pool();
    const std::string guid = spriteAsset.AssetGUID();
    auto count = pool._poolCount.find(guid);
    if (count == pool._poolCount.end()) {
        Log::Error("No references loaded");
        return;
    }
    // After three requests, two releases only lower the count, 3 to 2 to 1; the third goes on to
    // release the asset.
    if (count->second > 1) {
        --count->second;
        return;
    }
    // Erased rather than left at 0, since a load that is still running checks for this entry when
    // it completes.
    pool._poolCount.erase(count);
    AsyncOperationHandle<Object> pooledLoad;
    if (auto stored = pool._poolReference.find(guid); stored != pool._poolReference.end()) {
        // Copied out before the entry is erased, as it is still needed for the release below.
        pooledLoad = stored->second.handle;
        pool._poolReference.erase(stored);
    }
    if (spriteAsset.IsValid()) spriteAsset.ReleaseAsset();
    // The sprite may have been pooled by a load through another reference to the same asset.
    if (pooledLoad.IsValid()) Addressables::Release(pooledLoad);
}

void AddressablesPool::RequestTemplate(AssetReferenceGameObject& assetReference, Transform* parent, bool instantiateInWorldSpace,
                                       std::function<void(GameObject*)> callback) {
    PoolState& pool = Pool();
    const std::string guid = assetReference.AssetGUID();
    if (auto queue = pool._poolTemplates.find(guid); queue != pool._poolTemplates.end()) {
        // Takes the instance that has waited longest. Each entry is popped before it is checked,
        // so dead ones are gone for good, and an emptied queue falls through to a new
        // instantiation.
        while (!queue->second.empty()) {
            GameObject* instance = queue->second.front().Get();
            queue->second.pop_front();
            if (!instance) continue;  // destroyed with its scene while it waited
            instance->SetActive(true);
            instance->transform()->SetParent(parent, instantiateInWorldSpace);
            pool._templateReference[instance->GetInstanceID()] = {instance, guid};
            if (callback) callback(instance);
            return;
        }
    }

    ++pool.TemplateLoadingCount;
    auto handle = assetReference.InstantiateAsync(parent, instantiateInWorldSpace);
    handle.OnCompleted([guid, callback](AsyncOperationHandle<GameObject> done) {
        PoolState& pool = Pool();
        // Lowered before the outcome is checked, so a failed instantiation cannot keep a waiter on
        // the count from finishing.
        --pool.TemplateLoadingCount;
        GameObject* instance = done.Result();
        if (!done.Succeeded() || !instance) {
            std::string reason = done.OperationException();
            Log::Error("[AddressablesPool] The template [" + guid + "] could not be instantiated" + (reason.empty() ? "." : ": " + reason));
            return;
        }
        pool._templateReference[instance->GetInstanceID()] = {instance, guid};
        if (callback) callback(instance);
    });
}

void AddressablesPool::ReleaseInstance(GameObject* instance) {
    PoolState& pool = Pool();
    // Drops the records of instances destroyed while handed out; it runs on each call, even one
    // with null.
    std::erase_if(pool._templateReference, [](const auto& entry) { return !entry.second.instance; });
    if (!IsAlive(instance)) return;
    auto it = pool._templateReference.find(instance->GetInstanceID());
    // A second release ends here, because the first one erased the record.
    if (it == pool._templateReference.end() || it->second.instance.Get() != instance) return;
    // Keeps the local values, so an instance at local (1, 2, 0) stands at world (1, 2, 0) once it
    // is at the root.
    instance->transform()->SetParent(nullptr, false);
    instance->SetActive(false);
    // Has to come before the erase, which would invalidate the iterator that the GUID is read
    // through.
    pool._poolTemplates[it->second.guid].push_back(instance);
    pool._templateReference.erase(it);
}

int AddressablesPool::TemplateLoadingCount() { return Pool().TemplateLoadingCount; }

int AddressablesPool::SpriteRequestCount(const std::string& assetGuid) {
    // Uses find because operator[] would add an entry with count 0, and a completing load would
    // take that for an outstanding request.
    auto it = Pool()._poolCount.find(assetGuid);
    return it == Pool()._poolCount.end() ? 0 : it->second;
}

int AddressablesPool::PooledInstanceCount(const std::string& assetGuid) {
    auto it = Pool()._poolTemplates.find(assetGuid);
    if (it == Pool()._poolTemplates.end()) return 0;
    int alive = 0;
    // Counts live references instead of the queue's size, since destroyed instances stay queued
    // until a request meets them.
    for (const auto& instance : it->second) alive += instance ? 1 : 0;
    return alive;
}

void AddressablesPool::Reset() { Pool() = PoolState{}; }

}  // namespace Fennmoor::AddressableTools
