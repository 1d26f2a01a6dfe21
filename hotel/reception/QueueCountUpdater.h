#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Color.h"
#include "platform/system/Event.h"

class TweenUtilities;
namespace platform {
class Image;
class Sprite;
class TextGraphic;
}  // namespace platform

namespace Wadewell {

class ServiceQueue;

// The balloon over a reception: how many guests are queued, and whether the line is full. Hidden while
// the queue is empty, shown on the first guest, bouncing on each new one.
//
// Scene data: {"type": "QueueCountUpdater", "_queue": path, "_tween": path (TweenUtilities that show
// and, reversed, hide the balloon), "_bounceTween": path (TweenUtilities), "_countContainer": path,
// "_txtCount": path (text), "_balloon": path (image), "_availableSpaceSprite", "_fullSprite" (sprites),
// "_avaialableColor", "_fullColor" (colours)}.
class QueueCountUpdater : public platform::Behaviour {
public:
    // Activates the count and plays the show tween.
    void ShowCount();
    // Plays the show tween reversed.
    void HideCount();
    bool IsShowing() const { return _isShowing; }

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;

private:
    void OnCountChanged();

    platform::Ref<ServiceQueue> _queue;
    platform::Ref<TweenUtilities> _tween;
    platform::Ref<TweenUtilities> _bounceTween;
    platform::Ref<platform::GameObject> _countContainer;
    platform::Ref<platform::TextGraphic> _txtCount;
    platform::Ref<platform::Image> _balloon;
    platform::Ref<platform::Sprite> _availableSpaceSprite;
    platform::Ref<platform::Sprite> _fullSprite;
    platform::Color _avaialableColor{1, 1, 1, 1};
    platform::Color _fullColor{1, 1, 1, 1};
    bool _isShowing = true;
    int _previousCount = 0;
};

}  // namespace Wadewell
