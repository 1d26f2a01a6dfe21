#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "shell/view/INotifier.h"
#include "shell/view/NotifierSubscription.h"

namespace Fennmoor::View {

// One badge source made of several: it notifies while any of its sources does. It collects the
// notifiers of its listed objects when it starts and reports the aggregate whenever one of them
// changes, when it is enabled, and to each new listener at once. Scene data:
// {"type": "MultiNotificationListener", "_notifiers": ["Path/A", "Path/B"]}.
class MultiNotificationListener : public platform::Behaviour, public INotifier {
public:
    std::vector<platform::Ref<platform::GameObject>> _notifiers;

    bool ShouldNotify() const override;
    // Adds the listener and calls it at once with the current state.
    platform::EventHandle AddNotificationStateChanged(std::function<void(bool)> listener) override;
    void RemoveNotificationStateChanged(platform::EventHandle& handle) override;

    size_t SourceCount() const { return _notifiersComponents.size(); }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnSourceChanged(bool);
    std::vector<NotifierSubscription> _notifiersComponents;
    platform::Event<bool> _notificationStateChanged;
};

}  // namespace Fennmoor::View
