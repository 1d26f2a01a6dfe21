#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "shell/view/INotifier.h"

namespace Fennmoor::Nookhaven::View {

class CatalogTabHeader;

// The red-dot state of one tab. Specialised notifiers compute _shouldNotify from their tab's products
// and call Notify; selecting the tab clears the dot unless it is set to show while selected.
//
// Scene data: {"type": "CatalogTabNotifier", "_showWhenSelected": false}.
class CatalogTabNotifier : public platform::Behaviour, public Fennmoor::View::INotifier {
public:
    bool ShouldNotify() const override { return _shouldNotify; }
    platform::EventHandle AddNotificationStateChanged(std::function<void(bool)> listener) override {
        return NotificationStateChanged.Subscribe(std::move(listener));
    }
    void RemoveNotificationStateChanged(platform::EventHandle& handle) override { NotificationStateChanged.Unsubscribe(handle); }

    virtual void Initialize(CatalogTabHeader* tab, int tabIndex);
    virtual void OnTabSelected();
    virtual void OnTabDeselected();
    void Notify() { NotificationStateChanged.Raise(_shouldNotify); }

    bool IsSelected() const { return _isSelected; }
    int Index() const { return _index; }
    CatalogTabHeader* Tab() const { return _tab.Get(); }
    void Deserialize(platform::SceneReader& reader) override;

protected:
    bool _showWhenSelected = false;
    bool _isSelected = false;
    bool _shouldNotify = false;
    platform::Event<bool> NotificationStateChanged;
    int _index = -1;
    platform::Ref<CatalogTabHeader> _tab;
};

}  // namespace Fennmoor::Nookhaven::View
