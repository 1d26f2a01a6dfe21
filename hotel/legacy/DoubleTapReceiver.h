#pragma once
#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "platform/ui/EventData.h"

namespace Bogstead {

// Tells two taps in quick succession (real time) from single ones; a third quick tap starts counting anew.
//
// Scene data: {"type": "DoubleTapReceiver", "_distanceBetweenDoubleTap": 0.17}.
class DoubleTapReceiver : public platform::Behaviour, public platform::IPointerDownHandler {
public:
    platform::Event<> DoubleTapReceived;

    void OnPointerDown(platform::PointerEventData& e) override;
    // One tap at the given real time, in seconds since start-up.
    void ReceiveTap(float realtime);
    void Deserialize(platform::SceneReader& reader) override;

private:
    float _distanceBetweenDoubleTap = 0.17f;
    float _lastTapTime = 0;
    float _tapCount = 0;
};

}  // namespace Bogstead
