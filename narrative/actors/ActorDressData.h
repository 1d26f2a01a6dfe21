#pragma once
#include <string>
#include <vector>

#include "narrative/dates/NDateModifier.h"
#include "platform/engine/Asset.h"

namespace Brackenfold::NarrativeEngine {

// One outfit: the names of the visual configurations that make it up.
class ActorDressData : public platform::Asset {
public:
    std::vector<std::string> visualConfigNames;

    const std::vector<std::string>& VisualConfigNames() const { return visualConfigNames; }
    void SetVisualConfigNames(std::vector<std::string> names) { visualConfigNames = std::move(names); }

    void Read(const platform::AssetReader& reader) override;
};

// An outfit worn while its recurring date window holds.
struct ActorDressDataEvent {
    std::string eventName;
    platform::Ref<ActorDressData> dressData;
    NDateModifier dateModifier;

    ActorDressData* DressData() const { return dressData.Get(); }
    bool IsAvailable(platform::DateTime date) const { return dateModifier.TimeInRange(date); }

    void Read(const platform::AssetReader& reader);
};

// A character's outfits: the default one and the dated events that replace it.
class ActorDressDataCollection : public platform::Asset {
public:
    platform::Ref<ActorDressData> defaultDressData;
    std::vector<ActorDressDataEvent> dressDataEvents;

    std::vector<ActorDressDataEvent>& DressDataEvents() { return dressDataEvents; }
    void SetDressDataEvents(std::vector<ActorDressDataEvent> events) { dressDataEvents = std::move(events); }

    // The outfit of the first event, in list order, whose window holds the date (an event without groups
    // holds every date); the default outfit when none does.
    ActorDressData* GetCurrentEvent(platform::DateTime date) const;

    void Read(const platform::AssetReader& reader) override;
};

}  // namespace Brackenfold::NarrativeEngine
