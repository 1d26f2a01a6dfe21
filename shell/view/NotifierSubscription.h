#pragma once
#include "platform/engine/Component.h"
#include "shell/view/INotifier.h"

namespace Fennmoor::View {

// One subscription to a notifier component, undone safely whether or not the source still exists.
struct NotifierSubscription {
    platform::Ref<platform::Component> owner;
    INotifier* notifier = nullptr;
    platform::EventHandle handle;

    // The notifier on an object, when the object carries one (besides `except`).
    static INotifier* FindOn(platform::GameObject* object, const INotifier* except = nullptr);
    static NotifierSubscription Make(INotifier* notifier, std::function<void(bool)> listener);

    bool Alive() const { return notifier && owner; }
    void Remove();
};

}  // namespace Fennmoor::View
