/*
 * Lets places and activities run in a test world without a real guest agent or shipped furniture
 * content. GuestDouble turns each request into a recorded string, flag or pointer that a test
 * reads back, and the test plays the guest's side through Tap and Arrive. The furniture helpers
 * write skins and slots as JSON assets, with matching inventory and save records, and then start
 * the save. The order is InstallFurniture, LoadFurniture, then OwnSkins to raise the level.
 */
#pragma once
// Shared by the places tests: a guest double that records what places and activities ask of it, and
// furniture with levels built as content.
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/products/ProductTestSupport.h"
#include "hotel/places/IPlaceGuest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"

namespace placetest {

using Fennmoor::Nookhaven::NormalGuestData;

// The guest as places see it. Moves arrive at once (the guest stands on the target) unless `holdMoves`,
// in which case the last move waits in `pending` until Arrive().
class GuestDouble : public platform::Behaviour, public Wadewell::IPlaceGuest {
public:
    Wadewell::GuestController* Controller() override { return nullptr; }
    bool IsScared() const override { return scared; }
    void SetCurrentPlace(Wadewell::Place* p) override { place = p; }
    void SetCurrentActivity(Wadewell::PlaceActivity* a) override { activity = a; }
    // The first entry of the kind wins, so a second one for the same effect is ignored; an effect
    // the test did not list counts as 0.
    float GetEffectValue(NormalGuestData::Effect effect) override {
        for (const auto& [kind, amount] : effects)
            if (kind == effect) return amount;
        return 0;
    }
    int CurrentRecipesCount() const override { return static_cast<int>(meals.size()); }
    platform::Sprite* SleepingIcon() override { return icon; }

    void SetIdle() override { poses.push_back("Idle"); }
    void SetAtCampfire() override { poses.push_back("AtCampfire"); }
    void SetMarshamllowBurning() override { poses.push_back("MarshmallowBurning"); }
    // The three lists grow together, so meals[i] was served by servers[i], and CurrentRecipesCount
    // follows from the number of meals.
    void SetEating(Fennmoor::Nookhaven::RecipeData* food, Fennmoor::Nookhaven::CharacterData* staff) override {
        meals.push_back(food);
        servers.push_back(staff);
        poses.push_back("Eating");
    }
    void SetFishing() override { poses.push_back("Fishing"); }
    void SetSeating() override { poses.push_back("Seating"); }
    void SetResting() override { poses.push_back("Resting"); }
    void SetSleeping() override { poses.push_back("Sleeping"); }
    void Cheer() override { poses.push_back("Cheer"); }
    void LookRight(bool right) override { lookingRight = right; }

    void GoToPoint(platform::Vector3 position, Wadewell::Navigator::Callback done, bool ignoreObstacles) override {
        moves.push_back(ignoreObstacles ? "straight" : "path");
        Move(position, std::move(done));
    }
    void JumpTo(platform::Vector3 position, Wadewell::Navigator::Callback done) override {
        moves.push_back("jump");
        Move(position, std::move(done));
    }
    void SetCollisionEnabled(bool value) override { collisions = value; }

    void RequestInteraction(InteractionAction action, platform::Sprite* balloonIcon) override {
        balloon = std::move(action);
        balloonShown = true;
        requestedIcon = balloonIcon;
    }
    void HideInteraction() override { balloonShown = false; }
    void SetStateCompleteZone() override { states.push_back("GSCompleteZone"); }

    // Answers the balloon as a tap would.
    void Tap() {
        // Cleared before the callback runs, so an action that requests a new balloon leaves it
        // shown afterwards.
        balloonShown = false;
        if (balloon) balloon();
    }
    void Arrive() {
        // The callback is taken out and the slot cleared before it runs. It may start another held
        // move, which fills `pending` again; clearing afterwards would lose that move. Without a
        // held move this does nothing.
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(nullptr);
    }

    // The fields down to `icon` are either inputs a test sets (scared, holdMoves, effects, icon)
    // or records it reads. The records are never cleared by the double, so poses and moves add up
    // over a whole test.
    bool scared = false;
    bool holdMoves = false;
    std::vector<std::pair<NormalGuestData::Effect, float>> effects;
    Wadewell::Place* place = nullptr;
    Wadewell::PlaceActivity* activity = nullptr;
    std::vector<Fennmoor::Nookhaven::RecipeData*> meals;
    std::vector<Fennmoor::Nookhaven::CharacterData*> servers;
    std::vector<std::string> poses, moves, states;
    bool lookingRight = false;
    bool collisions = false;
    bool balloonShown = false;
    platform::Sprite* requestedIcon = nullptr;
    platform::Sprite* icon = nullptr;
    InteractionAction balloon;
    Wadewell::Navigator::Callback pending;

private:
    // Both kinds of move end here. The position is set before the callback, so the callback
    // already finds the guest on its target. It receives a null Navigator unless the caller of
    // `pending` passes one. A second held move replaces the first, whose callback then never runs.
    void Move(platform::Vector3 position, Wadewell::Navigator::Callback done) {
        if (holdMoves) {
            pending = [this, position, done = std::move(done)](Wadewell::Navigator* n) {
                transform()->SetPosition(position);
                if (done) done(n);
            };
            return;
        }
        transform()->SetPosition(position);
        if (done) done(nullptr);
    }
};

inline GuestDouble* NewGuest(const std::string& name = "Guest") {
    return platform::GameObject::Create(name)->AddComponent<GuestDouble>();
}

// A furniture slot "Furniture/<name>" of `skins` skins whose levels are reached by owning 1, 2, ...
// leading skins (thresholds 1..skins), with the given level values; its record and inventory are in
// the content. Call Install, then Load after the save is initialized.
struct Furniture {
    std::string name = "Tent";
    int skins = 3;
    std::vector<int> levelValues;  // empty: value = level + 1
    bool unlocked = true;
};

// Writes everything for all slots first and initializes the save last, so that the save starts
// with the records in place. For a Tent with 3 skins the inventory items are Slot, Tent0, Tent1
// and Tent2, and the thresholds are 1,2,3. "Slot" is the item of the furniture itself, the others
// belong to its skins.
inline void InstallFurniture(platform::testkit::World& world, const std::vector<Furniture>& slots) {
    producttest::Content content;
    // Numbers the save records, so each slot of one call gets its own id. The same number must go
    // into the Record call and into _saveGUID below, or the slot would not find its record.
    int record = 1;
    for (const Furniture& f : slots) {
        std::vector<std::string> items{"Slot"};
        for (int i = 0; i < f.skins; ++i) items.push_back(f.name + std::to_string(i));
        content.Inventory(f.name, items).Record(producttest::Id('f', record), "FurnitureCurrentSkin", f.name);
        std::string skinPaths, thresholds, descriptions, values;
        for (int i = 0; i < f.skins; ++i) {
            const std::string skin = f.name + std::to_string(i);
            world.AddAsset("Skins/" + skin, R"({"type":"FurnitureSkinData","_unlockData":{"_inventoryItemName":")" + skin + "\"}}");
            const std::string sep = i ? "," : "";
            skinPaths += sep + "\"Skins/" + skin + "\"";
            thresholds += sep + std::to_string(i + 1);
        }
        // Descriptions and values are written in pairs. With no level values both arrays stay
        // empty.
        for (size_t i = 0; i < f.levelValues.size(); ++i) {
            descriptions += std::string(i ? "," : "") + "\"level" + std::to_string(i) + "\"";
            values += std::string(i ? "," : "") + std::to_string(f.levelValues[i]);
        }
        world.AddAsset("Furniture/" + f.name,
                       R"({"type":"FurnitureData","_unlockData":{"_saveGUID":")" + producttest::Id('f', record) + R"(","_inventoryName":")" +
                           f.name + R"(","_inventoryItemName":"Slot","_isUnlockedByDefault":)" + (f.unlocked ? "true" : "false") +
                           "},\"_skins\":[" + skinPaths + "],\"_requiredSkinsToLevelUp\":[" + thresholds + "],\"_levelDescriptions\":[" +
                           descriptions + "],\"_levelValues\":[" + values + "]}");
        ++record;
    }
    content.Install(world);
    Brackenfold::VuvodFramework::SaveManager::Initialize();
}

// The slot, prepared as its zone prepares it.
inline Fennmoor::Nookhaven::FurnitureData* LoadFurniture(const std::string& name) {
    // Gives null for a name that was not installed. Every call initializes the asset again.
    auto* f = platform::Resources::Load<Fennmoor::Nookhaven::FurnitureData>("Furniture/" + name);
    if (f) f->Initialize(nullptr);
    return f;
}

// Owns the first `count` skins of the slot (raising its level to `count`).
inline void OwnSkins(Fennmoor::Nookhaven::FurnitureData* f, int count) {
    // Stops at the last skin, so a larger count owns them all. Skins are bought from the front, so
    // calling it with 2 and later with 3 asks for the first two again.
    for (int i = 0; i < count && i < static_cast<int>(f->Skins().size()); ++i) f->BuySkin(f->Skins()[static_cast<size_t>(i)], false);
}

}  // namespace placetest
