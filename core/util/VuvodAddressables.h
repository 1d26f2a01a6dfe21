#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/SpriteAtlas.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Routine.h"
#include "platform/system/Log.h"

namespace VuvodFramework::VuvodAddressables {

// The sprite and atlas types the asset loader hands out.
using AddressableSprite = platform::Sprite;
using AddressableSpriteAtlas = platform::SpriteAtlas;

// Loads assets through the addressable asset loader and calls back with the result or nothing. Every
// loader but the synchronous label loader is a routine: start it on a component's routine runner; it
// waits for the loader frame by frame and calls back once (never, when stopped early). The loaders that
// address assets by key first ask for the key's locations and refuse a key without one, with an error line
// and an empty result, before any load starts. Nothing loaded here is released here: an asset stays
// loaded until its owner releases it in the loader (the audio loaders that hand on the handle give the
// means). Main thread only.
class VuvodAddressables {
public:
    template <typename T>
    using Callback = std::function<void(T*)>;
    template <typename T>
    using HandleCallback = std::function<void(T*, platform::AsyncOperationHandle<T>)>;
    template <typename T>
    using ListCallback = std::function<void(std::optional<std::vector<T*>>)>;

    // ---- validated by key ----
    static platform::Routine LoadAddressableSceneObject(std::string key, Callback<platform::GameObjectTemplate> callback);
    static platform::Routine LoadAddressableSprite(std::string key, Callback<AddressableSprite> callback);
    // The sprite named `spriteName` in the atlas at `atlasKey`; nothing (without an error) when the atlas
    // has no such sprite.
    static platform::Routine LoadAddressableSpriteObject(std::string atlasKey, std::string spriteName, Callback<AddressableSprite> callback);
    // The asset of type T at the key, or null.
    template <typename T>
    static platform::Routine LoadAddressableType(std::string key, Callback<T> callback);

    // ---- unvalidated ----
    static platform::Routine LoadAddressableAudioClip(std::string key, Callback<platform::AudioClip> callback);
    static platform::Routine LoadAddressableAudioClip(std::string key, HandleCallback<platform::AudioClip> callback);
    static platform::Routine LoadAddressableAudioClip(platform::AssetReferenceT<platform::AudioClip> reference,
                                                      HandleCallback<platform::AudioClip> callback);
    // Loads through the reference's own handle, so the reference's owner releases it there. The reference
    // is read when the routine starts and not after; it must live until then.
    static platform::Routine LoadAssetReferenceSprite(platform::AssetReferenceSprite& spriteReference, Callback<AddressableSprite> callback);

    // ---- by label ----
    // Every asset of type T carrying the label; nothing when the load fails. A null callback is allowed.
    template <typename T>
    static platform::Routine LoadAddressablesByLabelAsync(std::string label, ListCallback<T> callback);
    // The same, blocking until the load is done.
    template <typename T>
    static std::optional<std::vector<T*>> LoadAddressablesByLabel(const std::string& label);

private:
    // Whether a key may be loaded: the locations query's outcome, with the routine's error lines.
    struct KeyCheck {
        std::string routine;
        bool logQueryFailure = true;  // "<routine>, can't validate key: <key>"
        bool logInvalidKey = true;    // "<routine>, invalid key: <key>"
    };
    static bool KeyIsUsable(const platform::LocationsHandle& locations, const std::string& key, const KeyCheck& check);
    static void LogLabelFailure(const std::string& label, const platform::AsyncHandleBase& handle);

    // Shared steps of the validated loaders: query the key's locations, load a T there, call back.
    template <typename T, typename Deliver>
    static platform::Routine ValidatedLoad(std::string key, std::string infoLine, KeyCheck check, Deliver deliver);
    // Shared steps of the unvalidated clip loaders; the line is logged before the load, or after it.
    static platform::Routine AudioClipLoad(std::string key, std::string infoLine, bool logAfterLoad,
                                           HandleCallback<platform::AudioClip> callback);
};

template <typename T, typename Deliver>
platform::Routine VuvodAddressables::ValidatedLoad(std::string key, std::string infoLine, KeyCheck check, Deliver deliver) {
    platform::Log::Info(infoLine);
    auto locations = platform::Addressables::LoadResourceLocationsAsync(key);
    co_await locations.Operation();
    if (!KeyIsUsable(locations, key, check)) {
        deliver(nullptr);
        co_return;
    }
    auto load = platform::Addressables::LoadAssetAsync<T>(key);
    co_await load.Operation();
    deliver(load.Result());
    load = {};
}

template <typename T>
platform::Routine VuvodAddressables::LoadAddressableType(std::string key, Callback<T> callback) {
    std::string infoLine = "LoadAddressableType, location: " + key;
    return ValidatedLoad<T>(std::move(key), std::move(infoLine), {"LoadAddressableType", false, true}, [callback](T* asset) {
        if (callback) callback(asset);
    });
}

template <typename T>
platform::Routine VuvodAddressables::LoadAddressablesByLabelAsync(std::string label, ListCallback<T> callback) {
    auto load = platform::Addressables::LoadAssetsAsync<T>(label);
    co_await load.Operation();
    if (!load.Succeeded()) {
        LogLabelFailure(label, load);
        if (callback) callback(std::nullopt);
        co_return;
    }
    if (callback) callback(load.Result());
}

template <typename T>
std::optional<std::vector<T*>> VuvodAddressables::LoadAddressablesByLabel(const std::string& label) {
    auto load = platform::Addressables::LoadAssetsAsync<T>(label);
    load.Wait();
    if (!load.Succeeded()) {
        LogLabelFailure(label, load);
        return std::nullopt;
    }
    return load.Result();
}

}  // namespace VuvodFramework::VuvodAddressables
