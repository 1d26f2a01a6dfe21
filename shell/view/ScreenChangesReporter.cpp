/*
 * Starts an endless routine once the singleton is set up; each pass compares the screen with the
 * stored values, publishes on a difference and stores the new ones.
 */
#include "shell/view/ScreenChangesReporter.h"

#include "core/patterns/EventBus.h"
#include "platform/engine/ComponentRegistry.h"

namespace Fennmoor::View {

NH_REGISTER_COMPONENT(ScreenChangesReporter);

void ScreenChangesReporter::InitializeSingleton() {
    SetAsPersistentSingleton();
    StartCoroutine(CheckRoutine());
}

platform::Routine ScreenChangesReporter::CheckRoutine() {
    for (;;) {
        CheckScreen();
        co_await platform::WaitForSecondsRealtime{CheckInterval};
    }
}

void ScreenChangesReporter::CheckScreen() {
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
    const platform::ScreenOrientation orientation = platform::Screen::orientation();
    // Before the first check the stored orientation is empty, and an empty optional differs from
    // every value, so that check publishes whatever the size.
    if (screen.x != _previousScreen.x || screen.y != _previousScreen.y || _previousOrientation != orientation)
        Patterns::EventBus::EventBus::Instance().PublishEvent(this, _screenChanged);
    _previousScreen = screen;
    _previousOrientation = orientation;
}

}  // namespace Fennmoor::View
