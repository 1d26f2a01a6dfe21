#pragma once
#include "platform/engine/Component.h"

class TweenUtilities;
namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace Wadewell {

// The tent of a sleeping place: open or closed, with a bounce on every change.
//
// Scene data: {"type": "SleepingSpot", "_visualsContainer": path, "_bounceTween": path, "_renderer": path,
// "_openSprite": sprite, "_closedSprite": sprite}.
class SleepingSpot : public platform::Behaviour {
public:
    void OpenTent();
    void CloseTent();
    bool IsOpen() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    void Show(platform::Sprite* sprite);

    platform::Ref<platform::Transform> _visualsContainer;
    platform::Ref<TweenUtilities> _bounceTween;
    platform::Ref<platform::SpriteRenderer> _renderer;
    platform::Ref<platform::Sprite> _openSprite;
    platform::Ref<platform::Sprite> _closedSprite;
};

}  // namespace Wadewell
