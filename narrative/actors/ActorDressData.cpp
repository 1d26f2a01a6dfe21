/*
 * Reads outfits and dated outfit events from their asset records and picks the outfit for a given
 * date.
 */
#include "narrative/actors/ActorDressData.h"

#include "platform/engine/AssetReader.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_ASSET(ActorDressData);
NH_REGISTER_ASSET(ActorDressDataCollection);

void ActorDressData::Read(const platform::AssetReader& reader) { reader.Read("visualConfigNames", visualConfigNames); }

void ActorDressDataEvent::Read(const platform::AssetReader& reader) {
    reader.Read("eventName", eventName);
    reader.ReadAsset("dressData", dressData);
    reader.ReadRecord("dateModifier", [this](const platform::AssetReader& r) { dateModifier.Read(r); });
}

ActorDressData* ActorDressDataCollection::GetCurrentEvent(platform::DateTime date) const {
    // The first available event ends the search even if its outfit reference is empty; the caller
    // then gets null, not the default. Null also comes back when no event holds and no default is
    // set.
    for (const ActorDressDataEvent& event : dressDataEvents)
        if (event.IsAvailable(date)) return event.DressData();
    return defaultDressData.Get();
}

void ActorDressDataCollection::Read(const platform::AssetReader& reader) {
    reader.ReadAsset("defaultDressData", defaultDressData);
    reader.ReadRecords("dressDataEvents", dressDataEvents);
}

}  // namespace Brackenfold::NarrativeEngine
