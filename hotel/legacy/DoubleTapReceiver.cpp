/*
 * Counts taps by the real-time gap between them and raises an event on the second of a quick pair.
 */
#include "hotel/legacy/DoubleTapReceiver.h"

#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"

namespace Bogstead {

NH_REGISTER_COMPONENT(DoubleTapReceiver);

void DoubleTapReceiver::OnPointerDown(platform::PointerEventData&) { ReceiveTap(platform::Time::realtimeSinceStartup()); }

void DoubleTapReceiver::ReceiveTap(float realtime) {
    // Taps at 1.0, 1.1, 1.2 and 1.3 count 1, 2, 1, 2, since a finished pair is cleared before the
    // next gap is judged.
    if (_tapCount >= 2) _tapCount = 0;
    if (realtime - _lastTapTime <= _distanceBetweenDoubleTap) {
        _tapCount += 1;
        if (_tapCount >= 2) DoubleTapReceived();
    } else {
        _tapCount = 1;
    }
    _lastTapTime = realtime;
}

void DoubleTapReceiver::Deserialize(platform::SceneReader& reader) {
    reader.Read("_distanceBetweenDoubleTap", _distanceBetweenDoubleTap);
}

}  // namespace Bogstead
