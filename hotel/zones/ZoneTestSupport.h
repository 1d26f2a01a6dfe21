#pragma once
// Shared by the hotel's zone tests: a guest double, and an inn of zones built as content and scene data
// (zone assets, their group, and a scene with the hotel, one zone manager and queue per zone).
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/products/ProductTestSupport.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/zones/IZoneGuest.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"

namespace zonetest {

// The guest as the zones see it; records what the hotel asks of its state machine.
class GuestDouble : public platform::Behaviour, public Wadewell::IZoneGuest {
public:
    Wadewell::ZoneManager* CurrentZone() const override { return current; }
    Wadewell::ZoneManager* TargetZone() const override { return target; }
    void SetTargetZone(Wadewell::ZoneManager* zone) override { target = zone; }
    std::vector<Wadewell::ZoneManager*> VisitedZones() const override { return visited; }
    bool IsScared() const override { return scared; }
    void RegisterVisitedZone(Wadewell::ZoneManager* zone) override {
        current = zone;
        visited.push_back(zone);
    }
    void SetStateArriving() override { states.push_back("GSArriving"); }
    void SetStateLeaveLodgery() override { states.push_back("GSLeaveLodgery"); }

    Wadewell::ZoneManager* current = nullptr;
    Wadewell::ZoneManager* target = nullptr;
    std::vector<Wadewell::ZoneManager*> visited;
    bool scared = false;
    std::vector<std::string> states;
};

inline GuestDouble* NewGuest() { return platform::GameObject::Create("Guest")->AddComponent<GuestDouble>(); }

struct Zone {
    std::string name;
    float conversion = 0;
    int spots = 4;  // queue spots
    int limit = 30;
    bool unlocked = true;
    bool fromBundle = true;
};

// Zone assets "Zones/<name>" (owned through the inventory "Zones"), the group "Zones/Group" and the scene
// "Scenes/Hotel": the hotel on "Hotel" (the first zone by default) and a manager with its queue on
// "Inn/<name>" per zone, index = position. `hotelExtra` adds fields to the hotel, `objects` root objects.
// LoadInn loads the scene.
inline void BuildInn(platform::testkit::World& world, const std::vector<Zone>& zones, const std::string& hotelExtra = "",
                     const std::string& objects = "") {
    std::vector<std::string> items;
    for (const Zone& z : zones) items.push_back(z.name);
    producttest::Content().Inventory("Zones", items).Install(world);
    Brackenfold::VuvodFramework::SaveManager::Initialize();

    std::string paths, managers, managerPaths;
    for (size_t i = 0; i < zones.size(); ++i) {
        const Zone& z = zones[i];
        world.AddAsset("Zones/" + z.name,
                       "{\"type\":\"ZoneData\",\"_reputationData\":{\"_visitsConversion\":" + std::to_string(z.conversion) +
                           "},\"_unlockData\":{\"_inventoryName\":\"Zones\",\"_inventoryItemName\":\"" + z.name +
                           "\",\"_isUnlockedByDefault\":" + (z.unlocked ? "true" : "false") + "},\"_totalGuestsLimit\":" +
                           std::to_string(z.limit) + ",\"_unlockedFromBundle\":" + (z.fromBundle ? "true" : "false") + "}");
        std::string spots;
        for (int s = 0; s < z.spots; ++s) spots += std::string(s ? "," : "") + "[" + std::to_string(s) + ",0]";
        const std::string sep = i ? "," : "";
        paths += sep + "\"Zones/" + z.name + "\"";
        managerPaths += sep + "\"Inn/" + z.name + "\"";
        managers += sep + "{\"name\":\"" + z.name + "\",\"components\":[{\"type\":\"ServiceQueue\",\"_queueSpots\":[" + spots +
                    "]},{\"type\":\"ZoneManager\",\"_zone\":\"Zones/" + z.name + "\",\"_zoneIndex\":" + std::to_string(i) +
                    ",\"_serviceQueue\":\".\",\"_defaultDispersedEntry\":[4,2]}]}";
    }
    world.AddAsset("Zones/Group", "{\"type\":\"ZonesGroup\",\"_zones\":[" + paths + "]}");
    world.AddAsset("Scenes/Hotel", "{\"objects\":[{\"name\":\"Inn\",\"children\":[" + managers +
                                       "]},{\"name\":\"Hotel\",\"components\":[{\"type\":\"HotelController\",\"_zones\":\"Zones/Group\"," +
                                       (zones.empty() ? "" : "\"_defaultZone\":\"Zones/" + zones[0].name + "\",") +
                                       "\"_zoneManagers\":[" + managerPaths + "]" + hotelExtra + "}]}" + objects + "]}");
}
inline void LoadInn() { platform::SceneManager::LoadSceneNow("Hotel"); }

inline Wadewell::ZoneManager* Manager(const std::string& name) {
    auto* g = platform::GameObject::Find(name);
    return g ? g->GetComponent<Wadewell::ZoneManager>() : nullptr;
}

// The guest joins the zone's queue, and so the zone.
inline void Join(GuestDouble* guest, Wadewell::ZoneManager* zone) { zone->ServiceQueue()->AddToUnorderedQueue(guest); }

}  // namespace zonetest
