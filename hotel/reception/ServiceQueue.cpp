#include "hotel/reception/ServiceQueue.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneReader.h"

namespace Wadewell {

NH_REGISTER_COMPONENT(ServiceQueue);

void ServiceQueue::AddToUnorderedQueue(IZoneGuest* guest) {
    _unorderedQueue.push_back(platform::InterfaceRef<IZoneGuest>::FromObject(ZoneGuestObject(guest)));
    CountChanged.Invoke();
    VisitorAdded.Invoke(guest);
}

void ServiceQueue::Deserialize(platform::SceneReader& reader) {
    const nlohmann::json* spots = reader.Raw("_queueSpots");
    if (!spots || !spots->is_array()) return;
    _queueSpots.clear();
    for (const auto& s : *spots)
        if (s.is_array() && s.size() >= 2 && s[0].is_number() && s[1].is_number())
            _queueSpots.push_back({s[0].get<float>(), s[1].get<float>()});
}

}  // namespace Wadewell
