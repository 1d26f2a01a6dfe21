/*
 * Keeps entries that pair an event kind with listeners, filled by code or from scene records, and
 * invokes those whose kind matches when an event arrives.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace platform {

NH_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::AddListener(EventTriggerType id, std::function<void(BaseEventData*)> fn) {
    _triggers.emplace_back();
    _triggers.back().eventID = id;
    _triggers.back().callback.AddListener(std::move(fn));
}

void EventTrigger::Run(EventTriggerType id, BaseEventData& e) {
    // Entries may be replaced by a listener; walk by index over the current list.
    for (size_t i = 0; i < _triggers.size(); ++i)
        if (_triggers[i].eventID == id) _triggers[i].callback.Invoke(&e);
}

void EventTrigger::Deserialize(SceneReader& r) {
    r.ForEachRecord("triggers", [this](SceneReader& t) {
        // Records are appended behind the entries already held; nothing is cleared first, so
        // reading again adds to the list.
        _triggers.emplace_back();
        t.Read("eventID", _triggers.back().eventID);
        t.ReadEvent("callback", _triggers.back().callback);
    });
}

}  // namespace platform
