/*
 * Gives a gtest fixture a small furniture economy held in memory. The constructor installs
 * inventories and save records, writes skins, slots and zones as JSON assets that point to one
 * another by path, and only then starts the save manager, the recorder and the zones. The static
 * lookups load objects by those same paths, so a test needs only the short names.
 */
#pragma once
// Shared by the skin group and bundle tests: two zones of dressed slots, built in code and initialized.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/furniture/FurnitureSkinGroup.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"

namespace skinsettest {

// Notes every credited share instead of waiting for particles.
class RecordingRewards : public Fennmoor::Nookhaven::RewardsManager {
public:
    std::vector<std::pair<double, Fennmoor::Nookhaven::CurrencyType>> claims;
    // Does not call the base class, so the amount goes into the list and nowhere else, one entry
    // per call and in call order.
    void AddCurrencyCallback(double amount, Fennmoor::Nookhaven::CurrencyType type) override { claims.emplace_back(amount, type); }
    double Paid(Fennmoor::Nookhaven::CurrencyType type) const {
        double sum = 0;
        for (const auto& [amount, t] : claims)
            if (t == type) sum += amount;
        return sum;
    }
};

// Zone "Camp" (owned) with the slots Tent (TentA 100 soft, TentB 250 soft, TentC 400 soft), Fire (FireA
// 100 hard, FireB) and Bench (BenchA); zone "Dock" (locked) with Pier (PierA, PierB). Every skin's
// reputation is its number in `kReputation`.
struct SkinSetTest : ::testing::Test {
    platform::testkit::World world;
    RecordingRewards* rewards = nullptr;

    SkinSetTest() {
        // A zone's inventory lists its slots and their skins side by side. These names have to
        // match the _inventoryItemName texts written into the assets below, so a new slot or skin
        // needs an entry here too.
        producttest::Content()
            .Inventory("Zones", {"Camp", "Dock"})
            .Inventory("Camp", {"Tent", "TentA", "TentB", "TentC", "Fire", "FireA", "FireB", "Bench", "BenchA"})
            .Inventory("Dock", {"Pier", "PierA", "PierB"})
            .Record(producttest::Id('f', 1), "FurnitureCurrentSkin", "Tent")
            .Record(producttest::Id('f', 2), "FurnitureCurrentSkin", "Fire")
            .Record(producttest::Id('f', 3), "FurnitureCurrentSkin", "Bench")
            .Record(producttest::Id('f', 4), "FurnitureCurrentSkin", "Pier")
            .Wallets()
            .Install(world);
        // TentA and FireA pass their own unlock text to add a needed reputation, 5 and 30; the
        // other skins take the default that Skin builds from their name.
        Skin("TentA", 100, 0, 10, R"(,"_unlockData":{"_inventoryItemName":"TentA","_reputationNeeded":5})");
        Skin("TentB", 250, 0, 15);
        Skin("TentC", 400, 0, 20);
        Skin("FireA", 100, 1, 7, R"(,"_unlockData":{"_inventoryItemName":"FireA","_reputationNeeded":30})");
        Skin("FireB", 120, 1, 8);
        Skin("BenchA", 50, 0, 3);
        Skin("PierA", 60, 0, 15);
        Skin("PierB", 70, 0, 4);
        // The third argument must match the number in the Record calls above: Tent's 1 becomes
        // producttest::Id('f', 1), the key of the record that names Tent.
        Slot("Tent", "Camp", 1, {"TentA", "TentB", "TentC"});
        Slot("Fire", "Camp", 2, {"FireA", "FireB"});
        Slot("Bench", "Camp", 3, {"BenchA"});
        Slot("Pier", "Dock", 4, {"PierA", "PierB"});
        Zone("Camp", {"Tent", "Fire", "Bench"});
        Zone("Dock", {"Pier"});
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        rewards = platform::GameObject::Create("Rewards")->AddComponent<RecordingRewards>();
        // Camp is unlocked before either zone is initialized, so its Initialize already runs as an
        // owned zone; the recorder exists by then too.
        Fennmoor::Nookhaven::Data::UnlockData("Zones", "Camp").SetUnlocked();
        ZoneOf("Camp")->Initialize();
        ZoneOf("Dock")->Initialize();
    }

    void Skin(const std::string& name, double price, int currency, double reputation, const std::string& unlock = "") {
        // Text given by the caller replaces the default whole, so it must start with its comma and
        // name the inventory item itself.
        const std::string unlockData = unlock.empty() ? R"(,"_unlockData":{"_inventoryItemName":")" + name + "\"}" : unlock;
        // std::to_string writes six decimals, so a price of 100 appears as 100.000000. Names go in
        // unescaped and must not hold quotes or backslashes.
        world.AddAsset("Skins/" + name, R"({"type":"FurnitureSkinData","_purchaseData":{"_price":)" + std::to_string(price) +
                                            R"(,"_currencyType":)" + std::to_string(currency) + R"(},"_reputationData":{"_reputationIncrease":)" +
                                            std::to_string(reputation) + R"(,"_tipsIncrease":1,"_storageAmount":10,"_extraIncome":2,"_visitsConversion":0.25})" +
                                            unlockData + "}");
    }
    void Slot(const std::string& name, const std::string& zone, int record, const std::vector<std::string>& skins) {
        world.AddAsset("Furniture/" + name, R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + producttest::Id('f', record) +
                                                R"(","_inventoryName":")" + zone + R"(","_inventoryItemName":")" + name +
                                                R"("},"_skins":)" + Paths("Skins/", skins) + "}");
    }
    void Zone(const std::string& name, const std::vector<std::string>& slots) {
        world.AddAsset("Catalogs/" + name, R"({"type":"ProductsCatalogData","_products":)" + Paths("Furniture/", slots) + "}");
        world.AddAsset("Zones/" + name, R"({"type":"ZoneData","_unlockData":{"_inventoryName":"Zones","_inventoryItemName":")" + name +
                                            R"("},"_furnitureCatalog":"Catalogs/)" + name + "\"}");
    }
    // A group asset over the slots with the skin indices given; extra fields appended.
    Fennmoor::Nookhaven::FurnitureSkinGroup* Group(const std::string& name, const std::vector<std::string>& slots, const std::string& indices,
                                                   const std::string& extra = "") {
        // The indices and the extra text are pasted in as raw JSON: indices as an array such as
        // [0,1], extra starting with a comma.
        world.AddAsset("Groups/" + name, R"({"type":"FurnitureSkinGroup","_furnitures":)" + Paths("Furniture/", slots) +
                                             R"(,"_skins":)" + indices + extra + "}");
        return platform::Resources::Load<Fennmoor::Nookhaven::FurnitureSkinGroup>("Groups/" + name);
    }

    static std::string Paths(const std::string& prefix, const std::vector<std::string>& names) {
        std::string list;
        // An empty name or one with a slash is written without the prefix, which lets a test give
        // an empty reference or a path in another folder: with "Skins/", the names TentA, an empty
        // one and Furniture/Fire give ["Skins/TentA","","Furniture/Fire"].
        for (const auto& n : names) list += (list.empty() ? "\"" : ",\"") + (n.empty() || n.find('/') != std::string::npos ? n : prefix + n) + "\"";
        return "[" + list + "]";
    }
    static Fennmoor::Nookhaven::ZoneData* ZoneOf(const std::string& name) {
        return platform::Resources::Load<Fennmoor::Nookhaven::ZoneData>("Zones/" + name);
    }
    static Fennmoor::Nookhaven::FurnitureData* SlotOf(const std::string& name) {
        return platform::Resources::Load<Fennmoor::Nookhaven::FurnitureData>("Furniture/" + name);
    }
    // The runtime skin of that asset name.
    static Fennmoor::Nookhaven::FurnitureSkinData* SkinOf(const std::string& slot, const std::string& name) {
        // The slot must be one that was added, as the loaded slot is used unchecked; an unknown
        // skin name gives null.
        for (auto* s : SlotOf(slot)->Skins())
            if (s->Name() == name) return s;
        return nullptr;
    }
    static std::vector<std::string> Names(const std::vector<Fennmoor::Nookhaven::FurnitureSkinData*>& skins) {
        std::vector<std::string> names;
        for (auto* s : skins) names.push_back(s->Name());
        return names;
    }
    // Buys through the slot itself instead of writing save records, so the slot's own purchase
    // code runs.
    static void Own(const std::string& slot, const std::string& skin) { SlotOf(slot)->BuySkin(SkinOf(slot, skin), false); }
};

}  // namespace skinsettest
