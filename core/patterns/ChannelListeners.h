#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/system/Log.h"

namespace VuvodFramework::Events {

// The listener list of an event channel asset, in registration order. Listeners are held by Ref, so
// one whose object is gone is skipped rather than called.
template <typename L>
class ChannelListeners {
public:
    // Appends; a listener registered twice is called twice.
    void Register(L* listener) { _entries.emplace_back(listener); }
    // Removes the first occurrence, if any.
    void Unregister(L* listener) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->Get() == listener) {
                _entries.erase(it);
                return;
            }
    }

    // Calls `call` for each listener from the last registered to the first, reading the list again at
    // each step: a listener may unregister itself (the positions below it stay) or several others (the
    // walk goes on from the new end), and one registered meanwhile lands where the walk has passed.
    template <typename F>
    void ForEachLastFirst(F&& call) const {
        for (std::ptrdiff_t i = std::ssize(_entries) - 1; i >= 0; --i) {
            if (i >= std::ssize(_entries)) {
                i = std::ssize(_entries);  // the next step is the new last position
                continue;
            }
            if (L* listener = _entries[i].Get()) call(*listener);
        }
    }

    // One line per listener, last first, with the listener's object as the line's context.
    void LogLines(const std::string& channelName) const {
        ForEachLastFirst([&](L& listener) {
            platform::Log::Info("<color=magenta>[" + channelName + "]</color><color=cyan>[" + listener.Name() + "]</color>",
                                listener.gameObject()->Name());
        });
    }

    const std::vector<platform::Ref<L>>& Entries() const { return _entries; }

private:
    std::vector<platform::Ref<L>> _entries;
};

}  // namespace VuvodFramework::Events
