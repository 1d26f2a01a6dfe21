#pragma once
#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "shell/view/ScreenChangesReporter.h"

namespace Fennmoor::Framework::UI {

// Switches a rectangle's margins between their authored values (on a screen that is all safe area)
// and the safe-area margins (on a screen with notches), and again whenever the screen changes.
// Margins map to corner offsets as left = offsetMin.x, bottom = offsetMin.y, right = -offsetMax.x,
// top = -offsetMax.y.
class MarginRemover : public platform::Behaviour {
public:
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::RectOffset _safeAreaMargin;

    const platform::RectOffset& OriginalMargin() const { return _originalMargin; }
    void SetMargins();
    void SetMarginSafeArea(const platform::RectOffset& offset);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnScreenChanged(Patterns::EventBus::IEventPublisher*, const View::ScreenChangesReporter::ScreenChanged&);
    void Subscribe();
    platform::RectOffset _originalMargin;
    bool _isInitialized = false;
};

}  // namespace Fennmoor::Framework::UI
