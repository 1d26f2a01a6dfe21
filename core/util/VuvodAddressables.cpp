/*
 * Starts asset loads as routines and hands each result to the caller's callback. The scene object,
 * sprite and atlas loaders only assemble a log line and a KeyCheck and return the shared
 * ValidatedLoad routine, which consults KeyIsUsable between its location query and the load. The
 * audio and sprite reference loaders skip that query, so a bad key shows only in the load's
 * outcome. Callbacks may be null throughout, since each is tested before it is called.
 */
#include "core/util/VuvodAddressables.h"

namespace VuvodFramework::VuvodAddressables {
using namespace platform;

// Separates a query that failed from one that succeeded but found nothing; the result is looked at
// only after success. The switches in `check` silence the log lines alone: the key is refused
// either way.
bool VuvodAddressables::KeyIsUsable(const LocationsHandle& locations, const std::string& key, const KeyCheck& check) {
    if (!locations.Succeeded()) {
        if (check.logQueryFailure) Log::Error(check.routine + ", can't validate key: " + key);
        return false;
    }
    if (locations.Result().empty()) {
        if (check.logInvalidKey) Log::Error(check.routine + ", invalid key: " + key);
        return false;
    }
    return true;
}

void VuvodAddressables::LogLabelFailure(const std::string& label, const AsyncHandleBase& handle) {
    Log::Error("Error loading Addressable with label: " + label);
    // The exception text gets a line of its own, and only when there is one.
    if (!handle.OperationException().empty()) Log::Error(handle.OperationException());
}

Routine VuvodAddressables::LoadAddressableSceneObject(std::string key, Callback<GameObjectTemplate> callback) {
    // Built before the key is moved in the next statement; the other way round it would read a
    // moved-from string.
    std::string infoLine = "LoadAddressableSceneObject, location: " + key;
    return ValidatedLoad<GameObjectTemplate>(std::move(key), std::move(infoLine), {"LoadAddressableSceneObject"},
                                             [callback](GameObjectTemplate* asset) {
                                                 if (callback) callback(asset);
                                             });
}

Routine VuvodAddressables::LoadAddressableSprite(std::string key, Callback<AddressableSprite> callback) {
    std::string infoLine = "LoadAddressableSprite, location: " + key;
    // The flags keep a failed location query silent but still log a key without locations. The
    // callback gets null in both cases.
    return ValidatedLoad<AddressableSprite>(std::move(key), std::move(infoLine), {"LoadAddressableSprite", false, true},
                                            [callback](AddressableSprite* sprite) {
                                                if (callback) callback(sprite);
                                            });
}

Routine VuvodAddressables::LoadAddressableSpriteObject(std::string atlasKey, std::string spriteName, Callback<AddressableSprite> callback) {
    std::string infoLine = "LoadAddressableSpriteObject, atlas: " + atlasKey + ", sprite: " + spriteName;
    // The sprite name is copied into the lambda because it is needed only frames later, when this
    // function has long returned.
    return ValidatedLoad<AddressableSpriteAtlas>(std::move(atlasKey), std::move(infoLine), {"LoadAddressableSpriteObject"},
                                                 [callback, spriteName](AddressableSpriteAtlas* atlas) {
                                                     if (callback) callback(atlas ? atlas->GetSprite(spriteName) : nullptr);
                                                 });
}

Routine VuvodAddressables::AudioClipLoad(std::string key, std::string infoLine, bool logAfterLoad, HandleCallback<AudioClip> callback) {
    if (!logAfterLoad) Log::Info(infoLine);
    auto load = Addressables::LoadAssetAsync<AudioClip>(key);
    co_await load.Operation();
    if (logAfterLoad) Log::Info(infoLine);
    // Success is not checked: the callback gets whatever result the handle holds, plus the handle
    // itself to inspect or release.
    if (callback) callback(load.Result(), load);
}

Routine VuvodAddressables::LoadAddressableAudioClip(std::string key, Callback<AudioClip> callback) {
    std::string infoLine = "LoadAddressableAudioClip, location: " + key;
    // Adapts the plain callback by dropping the handle, so this caller receives the clip alone.
    return AudioClipLoad(std::move(key), std::move(infoLine), false, [callback](AudioClip* clip, AsyncOperationHandle<AudioClip>) {
        if (callback) callback(clip);
    });
}

Routine VuvodAddressables::LoadAddressableAudioClip(std::string key, HandleCallback<AudioClip> callback) {
    std::string infoLine = "LoadAddressableAudioClip, location: " + key;
    return AudioClipLoad(std::move(key), std::move(infoLine), false, std::move(callback));
}

Routine VuvodAddressables::LoadAddressableAudioClip(AssetReferenceT<AudioClip> reference, HandleCallback<AudioClip> callback) {
    // Loads by the runtime key and not through the reference's own handle, unlike the sprite
    // reference loader below. Here the info line appears only once the load has ended.
    return AudioClipLoad(reference.RuntimeKey(), "LoadAddressableAudioClipReference, location: " + reference.ToString(), true,
                         std::move(callback));
}

Routine VuvodAddressables::LoadAssetReferenceSprite(AssetReferenceSprite& spriteReference, Callback<AddressableSprite> callback) {
    // The reference is used in the first step only; afterwards the routine holds just the handle.
    auto load = spriteReference.LoadAssetAsync();
    co_await load.Operation();
    if (callback) callback(load.Result());
}

}  // namespace VuvodFramework::VuvodAddressables
