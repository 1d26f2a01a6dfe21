#pragma once
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"

namespace Fennmoor::View::Testing {

// For tests: an event system reading injected touches and a screen-sized canvas that takes them.
inline platform::GameObject* MakeTouchCanvas() {
    platform::GameObject* es = platform::GameObject::Create("EventSystem");
    es->AddComponent<platform::EventSystem>();
    es->AddComponent<platform::StandaloneInputModule>();
    platform::GameObject* canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<platform::GraphicRaycaster>();
    return canvas;
}

}  // namespace Fennmoor::View::Testing
