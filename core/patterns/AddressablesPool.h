#pragma once
#include <functional>

#include "core/util/VuvodAddressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/GameObject.h"

namespace Fennmoor::AddressableTools {

// A pool over the addressable asset loader, keyed by the asset GUID of the references. Sprites are
// loaded once per asset and shared with a count of requests; the last release lets the loader unload
// the asset. Instances of object templates are recycled, never destroyed: a released instance waits
// inactive at the scene root for the next request of its asset, and lives until its scene unloads.
// Memory only; main thread only (load completions arrive on the main thread through the loader).
class AddressablesPool {
public:
    using Sprite = VuvodFramework::VuvodAddressables::AddressableSprite;

    // Counts one more request of the asset and delivers the sprite: at once when it is pooled, else when
    // its load completes (a load still running is shared, not started again). A failed load calls
    // nothing and leaves the count raised. The callback gets null when the asset is not a sprite.
    static void RequestSpriteAsset(platform::AssetReferenceSprite& spriteAsset, std::function<void(Sprite*)> resultCallback);
    // Counts one request less; the last one forgets the sprite and releases the asset.
    static void ReleaseSpriteAsset(platform::AssetReferenceSprite& spriteAsset);

    // Delivers an instance of the template under `parent`: a released one when one waits (reactivated
    // and re-parented, keeping its world position when `instantiateInWorldSpace` is set), else a new one
    // once its asynchronous instantiation completes. A failed instantiation is logged and calls nothing.
    static void RequestTemplate(platform::AssetReferenceGameObject& assetReference, platform::Transform* parent,
                                bool instantiateInWorldSpace, std::function<void(platform::GameObject*)> callback);
    // Takes back an instance the pool handed out; anything else (or a second release) is ignored.
    static void ReleaseInstance(platform::GameObject* instance);

    // Instantiations started and not yet completed; the scene fader waits for this to reach 0.
    static int TemplateLoadingCount();

    // Outstanding sprite requests of an asset, and released instances waiting for it (tests read these).
    static int SpriteRequestCount(const std::string& assetGuid);
    static int PooledInstanceCount(const std::string& assetGuid);

    // Forgets everything (a new world).
    static void Reset();
};

}  // namespace Fennmoor::AddressableTools
