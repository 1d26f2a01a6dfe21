#pragma once
// Shared by the food-service and guest-spawning tests: an inn whose zones have food catalogs, the guest
// catalogs, and a scene with the hotel holding its guests and food-service controllers.
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"

namespace kitchentest {

// Zones "Zones/Meadow" (food: Soup 2, Pie 3, Tea 4; Soup is the one the zone grants), "Zones/River"
// (food: Fish 5, granted by the zone) and "Zones/Cave" (no food); the default food "Food/Bread" (1);
// the normal guests Fox and Cat, the premium Owl and the unique Bear. Everything starts locked but the
// zones and the items at the paths in `unlocked`. The scene "Scenes/Hotel" holds the hotel, its guests
// controller and its food service on "Hotel" (`hotelExtra`, `guestsExtra` and `foodExtra` add fields;
// `objects` adds root objects). Load() loads it.
struct Kitchen {
    platform::testkit::World& world;

    Kitchen(platform::testkit::World& w, const std::vector<std::string>& unlocked, const std::string& foodExtra = "",
            const std::string& objects = "", const std::string& guestsExtra = "", const std::string& hotelExtra = "")
        : world(w) {
        producttest::Content()
            .Inventory("Zones", {"Meadow", "River", "Cave"})
            .Inventory("Food", {"Soup", "Pie", "Tea", "Fish", "Bread"})
            .Inventory("Guests", {"Fox", "Cat", "Owl", "Bear"})
            .Wallets()
            .Install(world);
        auto product = [](const std::string& type, const std::string& inventory, const std::string& item,
                          const std::string& amount, const std::string& extra = "") {
            return "{\"type\":\"" + type + "\",\"_unlockData\":{\"_inventoryName\":\"" + inventory +
                   "\",\"_inventoryItemName\":\"" + item +
                   "\"},\"_upgradeData\":{\"_progression\":{\"keys\":[{\"time\":0,\"value\":0},{\"time\":50,\"value\":1}]},"
                   "\"_progressionData\":[{\"_skillData\":{\"_amount\":" + amount + "}}]}" + extra + "}";
        };
        const std::vector<std::pair<std::string, std::string>> food = {{"Soup", "2"}, {"Pie", "3"}, {"Tea", "4"}, {"Fish", "5"}, {"Bread", "1"}};
        for (const auto& [name, amount] : food) world.AddAsset("Food/" + name, product("RecipeData", "Food", name, amount));
        for (const char* name : {"Fox", "Cat"}) world.AddAsset(std::string("Guests/") + name, product("NormalGuestData", "Guests", name, "0"));
        world.AddAsset("Guests/Owl", product("NormalGuestData", "Guests", "Owl", "0", ",\"_isPremium\":true"));
        world.AddAsset("Guests/Bear", product("NormalGuestData", "Guests", "Bear", "0"));
        world.AddAsset("Catalogs/MeadowFood", R"({"type":"ProductsCatalogData","_products":["Food/Soup","Food/Pie","Food/Tea"]})");
        world.AddAsset("Catalogs/RiverFood", R"({"type":"ProductsCatalogData","_products":["Food/Fish"]})");
        world.AddAsset("Catalogs/NormalGuests", R"({"type":"ProductsCatalogData","_products":["Guests/Fox","Guests/Cat","Guests/Owl"]})");
        world.AddAsset("Catalogs/UniqueGuests", R"({"type":"ProductsCatalogData","_products":["Guests/Bear"]})");
        world.AddAsset("Catalogs/Guests", R"({"type":"CatalogGroup","_catalogs":["Catalogs/NormalGuests","Catalogs/UniqueGuests"]})");
        auto zone = [](const std::string& name, const std::string& extra) {
            return "{\"type\":\"ZoneData\",\"_unlockData\":{\"_inventoryName\":\"Zones\",\"_inventoryItemName\":\"" + name +
                   "\",\"_isUnlockedByDefault\":true}" + extra + "}";
        };
        world.AddAsset("Zones/Meadow", zone("Meadow", R"(,"_foodServiceCatalog":"Catalogs/MeadowFood","_foodToUnlock":"Food/Soup")"));
        world.AddAsset("Zones/River", zone("River", R"(,"_foodServiceCatalog":"Catalogs/RiverFood","_foodToUnlock":"Food/Fish")"));
        world.AddAsset("Zones/Cave", zone("Cave", ""));
        world.AddAsset("Zones/Group", R"({"type":"ZonesGroup","_zones":["Zones/Meadow","Zones/River","Zones/Cave"]})");
        world.AddAsset("Scenes/Hotel", R"({"objects":[{"name":"Hotel","components":[
            {"type":"HotelController","_zones":"Zones/Group","_defaultZone":"Zones/Meadow","_guestsController":".",
             "_foodServiceController":".")" + hotelExtra + R"(},
            {"type":"GuestsController","_guests":"Catalogs/Guests","_normalGuestsIndex":[0])" + guestsExtra + R"(},
            {"type":"FoodServiceController")" + foodExtra + R"(}]})" + objects + "]}");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        for (const std::string& name : unlocked) Unlock(name);
    }

    static void Load() { platform::SceneManager::LoadSceneNow("Hotel"); }

    template <typename T>
    static T* Get(const std::string& path) {
        return platform::Resources::Load<T>(path);
    }
    static Fennmoor::Nookhaven::RecipeData* Recipe(const std::string& name) { return Get<Fennmoor::Nookhaven::RecipeData>("Food/" + name); }
    static Fennmoor::Nookhaven::NormalGuestData* Guest(const std::string& name) {
        return Get<Fennmoor::Nookhaven::NormalGuestData>("Guests/" + name);
    }
    static Fennmoor::Nookhaven::ZoneData* Zone(const std::string& name) { return Get<Fennmoor::Nookhaven::ZoneData>("Zones/" + name); }

    // Owns the item ("Food/<name>" or "Guests/<name>") as a purchase would, without its rewards.
    static void Unlock(const std::string& path) {
        if (path.rfind("Food/", 0) == 0) Get<Fennmoor::Nookhaven::RecipeData>(path)->UnlockData().SetUnlocked();
        else Get<Fennmoor::Nookhaven::NormalGuestData>(path)->UnlockData().SetUnlocked();
    }
};

}  // namespace kitchentest
