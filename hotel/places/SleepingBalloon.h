#pragma once
#include <utility>
#include <vector>

#include "hotel/places/IPlaceGuest.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/render2d/Vector.h"
#include "platform/tween/Ease.h"

class TweenGroup;
class TweenUtilities;
namespace platform {
class SpriteRenderer;
}

namespace Wadewell {

// The bubble over a sleeping place with one icon per sleeper: a lone sleeper's icon sits big in the
// centre, a second one enters small at the right while the first slides small to the left. Guests
// beyond the icon slots get no icon.
//
// Scene data: {"type": "SleepingBalloon", "_icons": [paths of sprite renderers], "_tweenGroup": path,
// "_bounceTween": path, "_smallScale": 0.36, "_bigScale": 0.5, "_centerPosition": [x, y],
// "_leftPosition": [x, y], "_rightPosition": [x, y]}.
class SleepingBalloon : public platform::Behaviour {
public:
    void AddGuest(IPlaceGuest* guest);
    void RemoveGuest(IPlaceGuest* guest);
    // The icon slot of a sleeper, or null.
    platform::SpriteRenderer* IconOf(IPlaceGuest* guest) const;

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    struct Sleeper {
        IPlaceGuest* guest;
        platform::Ref<platform::SpriteRenderer> icon;
    };
    // The icon's moves: to a position with one ease, to a scale with another, over 0.2 s.
    static void Move(platform::SpriteRenderer* icon, platform::Vector2 position, float scale, platform::Ease scaleEase);
    static void FadeIn(platform::SpriteRenderer* icon);

    std::vector<platform::Ref<platform::SpriteRenderer>> _icons;
    std::vector<platform::Ref<platform::SpriteRenderer>> _availableIcons;
    platform::Ref<TweenGroup> _tweenGroup;
    platform::Ref<TweenUtilities> _bounceTween;
    std::vector<Sleeper> _currentGuests;
    float _smallScale = 0.36f;
    float _bigScale = 0.5f;
    platform::Vector2 _centerPosition;
    platform::Vector2 _leftPosition;
    platform::Vector2 _rightPosition;
};

}  // namespace Wadewell
