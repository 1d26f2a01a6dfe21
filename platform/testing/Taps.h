#pragma once
#include "platform/engine/GameObject.h"
#include "platform/render2d/Vector.h"

namespace platform::testkit {

// The screen point at the centre of a UI object's rectangle, seen through its canvas's event camera
// (none for an overlay canvas).
Vector2 ScreenCentreOf(const GameObject* object);
// Queues a finger's tap there: a press and a release, on the next two frames.
void TapOn(const GameObject* object);

}  // namespace platform::testkit
