#pragma once
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "shell/startup/CrossPromotion.h"

namespace BrackenfoldCrossPromo {

class CrossPromoItem;

// Promotes the maker's other apps inside this one. It keeps a single instance that survives scene loads.
// The start-up's consent chain asks it for the full-screen placement; the promotion prepared for a
// placement comes from the cross-promotion service (platform::sdk::CrossPromotion), which also takes the
// impressions. The configuration fetch and the other placements are the service's.
class CrossPromoManager : public platform::Behaviour, public Brackenfold::VuvodFramework::CrossPromotion {
public:
    enum class AdDirection { None = 0, Top = 1, Pop = 2 };

    platform::Ref<platform::GameObjectTemplate> fullscreenPrefabLandscape;
    platform::Ref<platform::GameObjectTemplate> fullscreenPrefabPortrait;

    static CrossPromoManager* Instance();

    // The full-screen placement under `newParent` (under the manager when null): on first use creates the
    // item from the landscape or portrait template, hands it the promotion prepared for the placement
    // (portrait when the screen is at least as high as wide) and asks it to show. True only when a
    // promotion is being shown; false, showing nothing, when none is ready or anything fails.
    bool ShowFullscreen(platform::Transform* newParent) override;

    CrossPromoItem* Fullscreen() const;

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

private:
    static inline platform::Ref<CrossPromoManager> _instance;
    platform::Ref<CrossPromoItem> _fullscreen;
};

}  // namespace BrackenfoldCrossPromo
