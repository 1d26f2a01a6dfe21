#pragma once
#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/view/ScreenChangesReporter.h"

namespace Fennmoor::Framework::UI {

// Stretches a UI rectangle to the device's safe area (the screen free of notches and rounded corners),
// edge by edge as allowed, and again whenever the screen changes while it is enabled.
class UISafeArea : public platform::Behaviour {
public:
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Canvas> canvas;
    bool allowHorizontalMin = true;
    bool allowHorizontalMax = true;
    bool allowVerticalMin = true;
    bool allowVerticalMax = true;

    void ApplySafeArea();

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnScreenChanged(Patterns::EventBus::IEventPublisher*, const View::ScreenChangesReporter::ScreenChanged&);
};

}  // namespace Fennmoor::Framework::UI
