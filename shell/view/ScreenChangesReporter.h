#pragma once
#include <optional>

#include "core/patterns/EventListener.h"
#include "core/patterns/SceneSingleton.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Vector.h"

namespace Fennmoor::View {

// Watches the screen's size and orientation twice a second of real time and publishes ScreenChanged on
// the event bus when either changed since the last check (so the first check always publishes). It
// survives scene loads and exists only where a scene holds one.
class ScreenChangesReporter : public Framework::Utilities::Patterns::SceneSingleton<ScreenChangesReporter>,
                              public Patterns::EventBus::IEventPublisher {
public:
    // Published when the screen size or orientation changed.
    struct ScreenChanged : Patterns::EventBus::IEvent {};

    static constexpr float CheckInterval = 0.5f;

    // Compares the screen with the last check, publishes at most one message, and remembers it.
    void CheckScreen();

protected:
    void InitializeSingleton() override;

private:
    platform::Routine CheckRoutine();
    platform::Vector2 _previousScreen;
    std::optional<platform::ScreenOrientation> _previousOrientation;  // none before the first check
    ScreenChanged _screenChanged;
};

}  // namespace Fennmoor::View
