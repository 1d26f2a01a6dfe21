/*
 * Redraws the count balloon from the queue each time CountChanged fires. The new count is compared
 * with the previous one and with the shown state to choose between showing, bouncing and hiding,
 * and both are stored for the next event only after that choice. Sprite, text and colour are
 * refreshed on every event, whichever way the choice went.
 */
#include "hotel/reception/QueueCountUpdater.h"

#include <string>

#include "hotel/reception/ServiceQueue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "shell/view/TweenUtilities.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(QueueCountUpdater);

void QueueCountUpdater::Start() {
    if (!_queue) {
        platform::Log::Error("[QueueCountUpdater] " + gameObject()->Name() + " has no queue to count.");
        return;
    }
    Listen(_queue->CountChanged, [this] { OnCountChanged(); });
    // Brings the balloon in line with the queue as it stands now; as _isShowing begins as true, an
    // empty queue plays the hide tween here.
    OnCountChanged();
}

void QueueCountUpdater::OnCountChanged() {
    ServiceQueue* queue = _queue.Get();
    if (!queue) return;
    const int count = static_cast<int>(queue->CurrentCount());
    const bool hasSpace = queue->HasAvailableSpace();
    if (count > 0) {
        // The first guest gets the show tween alone; from 1 to 2 it bounces, and from 2 to 1 it
        // does neither.
        if (!_isShowing) ShowCount();
        else if (count > _previousCount && _bounceTween) _bounceTween->TweenAll();
    } else if (_isShowing) {
        HideCount();
    }
    if (_balloon) _balloon->SetSprite(hasSpace ? _availableSpaceSprite.Get() : _fullSprite.Get());
    _previousCount = count;
    if (_txtCount) {
        _txtCount->SetText(std::to_string(count));
        _txtCount->SetColor(hasSpace ? _avaialableColor : _fullColor);
    }
    _isShowing = count > 0;
}

void QueueCountUpdater::ShowCount() {
    if (_countContainer) _countContainer->SetActive(true);
    if (_tween) _tween->TweenAll();
}

void QueueCountUpdater::HideCount() {
    // The container stays active; the tween alone hides it.
    if (_tween) _tween->TweenAllReverse();
}

void QueueCountUpdater::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_queue", _queue);
    reader.ReadRef("_tween", _tween);
    reader.ReadRef("_bounceTween", _bounceTween);
    reader.ReadRef("_countContainer", _countContainer);
    reader.ReadRef("_txtCount", _txtCount);
    reader.ReadRef("_balloon", _balloon);
    platform::ReadSprite(reader, "_availableSpaceSprite", _availableSpaceSprite);
    platform::ReadSprite(reader, "_fullSprite", _fullSprite);
    platform::ReadColor(reader, "_avaialableColor", _avaialableColor);
    platform::ReadColor(reader, "_fullColor", _fullColor);
}

}  // namespace Wadewell
