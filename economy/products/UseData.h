#pragma once
#include <functional>

#include "platform/system/Event.h"

namespace platform {
class AssetReader;
}

namespace Fennmoor::Nookhaven::Data {

// Whether an item is in use (a skin shown on its furniture, a manager at work). The owner saves it.
class UseData {
public:
    using Listener = std::function<void(UseData&)>;

    // In use, or in use by default.
    bool IsInUse() const { return _isInUse || _useByDefault; }
    // Raises UseStateChanged when the value differs from the stored one.
    void SetIsInUse(bool value);
    // With shouldNotify false the value is stored silently; with true it behaves as SetIsInUse.
    void SetUsing(bool isUsing, bool shouldNotify);
    bool UseByDefault() const { return _useByDefault; }

    // Subscribes and calls the new listener at once with this record, so it starts from the present state.
    platform::EventHandle SubscribeUseStateChanged(Listener listener);
    // Subscribes without the immediate call.
    platform::EventHandle SubscribeSilently(Listener listener);
    void UnsubscribeUseStateChanged(platform::EventHandle& handle) { _useStateChanged.Unsubscribe(handle); }

    void Read(const platform::AssetReader& reader);

private:
    platform::Event<UseData&> _useStateChanged;
    bool _useByDefault = false;
    bool _isInUse = false;
};

}  // namespace Fennmoor::Nookhaven::Data
