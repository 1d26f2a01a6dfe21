#pragma once
// Shared by the guest tests: a guest figure with every part of its visuals, a pooled guest template with
// its navigator, agent, visual container and a state machine double, and the characters and food they use.
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/recipes/RecipeData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/guests/IGuestStateMachine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/testing/World.h"
#include "shell/view/PoolManager.h"

namespace guesttest {

// Records what the agent asks of its state machine, into a shared log when one is given.
class StateMachineDouble : public platform::Behaviour, public Wadewell::IGuestStateMachine {
public:
    std::vector<std::string> calls;
    std::vector<std::string>* log = nullptr;
    Wadewell::BaseGuestController* agent = nullptr;
    void Run(Wadewell::BaseGuestController* a) override {
        agent = a;
        Note("Run");
    }
    void SetStateArriving() override { Note("GSArriving"); }
    void SetStateLeaveLodgery() override {
        Note("GSLeaveLodgery");
        if (agent && agent->Navigator()) speedAtLeave = agent->Navigator()->Speed();
    }
    float speedAtLeave = 0;

private:
    void Note(const std::string& what) {
        calls.push_back(what);
        if (log) log->push_back(what);
    }
};

// A figure "Figures/<name>" (GUID "<name>-guid"): the visuals on the root under a sorting group, the
// parts as children. The idle and eating tween sets each hold one endless scale tween.
inline std::string FigureTemplate(const std::string& name, const std::string& visualsExtra = "") {
    const std::string tween = R"({"type":"TweenUtilities","tweens":[{"tweenType":0,"endValue":[1.1,1.1,1],"tweenDuration":0.5,"loops":-1}]})";
    return R"({"type":"Template","root":{"name":")" + name + R"(","components":[{"type":"SortingGroup","sortingLayer":"Default"},
        {"type":"GuestVisuals","_visualContainer":"./Body","_walkingPivot":"./Body/Pivot","_groundState":"./Body/Ground",
         "_groundRenderer":"./Body/Ground/Sprite","_swimmingRenderer":"./Body/Water/Sprite","_waterState":"./Body/Water",
         "_foodRenderer":"./Body/Food","_marshmallow":"./Body/Marshmallow","_surprisedFace":"./Body/Face",
         "_sleepingParticles":"./Zzz","_splashParticles":"./Splash","_cheerSequence":"./Cheer","_holdCheerSequence":"./HoldCheer",
         "_idleTween":"./Idle","_eatingTween":"./Eating",
         "_poseIdle":"Sprites/Idle","_poseCampfire":"Sprites/Campfire","_poseMunching":"Sprites/Munching",
         "_poseLazySpotA":"Sprites/LazyA","_poseLazySpotB":"Sprites/LazyB","_poseFishing":"Sprites/Fishing",
         "_poseSwimming":"Sprites/Swimming","_walkingSwingType":3)" + visualsExtra + R"(}],
      "children":[
        {"name":"Body","children":[{"name":"Pivot"},
            {"name":"Ground","children":[{"name":"Sprite","components":[{"type":"SpriteRenderer"}]}]},
            {"name":"Water","active":false,"children":[{"name":"Sprite","components":[{"type":"SpriteRenderer"}]}]},
            {"name":"Food","active":false,"components":[{"type":"SpriteRenderer"}]},
            {"name":"Marshmallow","active":false},{"name":"Face","active":false}]},
        {"name":"Zzz","components":[{"type":"ParticleSystem","playOnAwake":false}]},
        {"name":"Splash","components":[{"type":"ParticleSystem","playOnAwake":false}]},
        {"name":"Cheer","components":[{"type":"SequenceRunner"}]},
        {"name":"HoldCheer","components":[{"type":"SequenceRunner"}]},
        {"name":"Idle","components":[)" + tween + R"(]},
        {"name":"Eating","components":[)" + tween + R"(]}]}})";
}

// The world of the guest tests: figures "Fox" and "Cat" in the addressables catalog, pose sprites, the
// guest template "Prefabs/Guest", the guests Fox (moving speed +0.5, tips x2) and Cat (no effects), the
// staff member Bea (50 % at level 0), the recipes Soup (amount 5) and Stew (amount 7, with a food icon),
// the wallets, and a state machine double on every guest.
struct GuestWorld {
    platform::testkit::World& world;

    explicit GuestWorld(platform::testkit::World& w) : world(w) {
        for (const char* sprite : {"Idle", "Campfire", "Munching", "LazyA", "LazyB", "Fishing", "Swimming", "Stew", "Bell"})
            world.AddAsset(std::string("Sprites/") + sprite, R"({"type":"Sprite","rect":[0,0,8,8]})");
        world.AddAsset("Figures/Fox", FigureTemplate("Fox"));
        world.AddAsset("Figures/Cat", FigureTemplate("Cat"));
        world.AddAsset("Addressables/Catalog", R"({"entries":[{"path":"Figures/Fox","guid":"Fox-guid"},
            {"path":"Figures/Cat","guid":"Cat-guid"},{"path":"Sprites/Stew","guid":"Stew-guid"}]})");
        world.AddAsset("Prefabs/Guest", R"({"type":"Template","root":{"name":"Guest","layer":0,"components":[
            {"type":"CircleCollider2D","radius":0.2,"isTrigger":true},
            {"type":"Wadewell.Navigator"},
            {"type":"GuestStateMachineDouble"},
            {"type":"Wadewell.GuestController","_stateMachine":".","_visualContainer":"./Slot","_navigator":".",
             "_collider":".","_groundMask":["Ground"],"_defaultSpeed":3,"_balloon":"./Balloon","_balloonIcon":"./Balloon/Icon"}],
          "children":[{"name":"Slot","components":[{"type":"VisualContainer"}]},
                      {"name":"Balloon","active":false,"children":[{"name":"Icon","components":[{"type":"Image"}]}]}]}})");
        world.AddAsset("Settings/Layers", R"({"layers":{"12":"Ground"}})");
        const std::string levels = R"("_upgradeData":{"_progression":{"keys":[{"time":0,"value":0},{"time":10,"value":1}]},
            "_progressionData":[{"_skillData":{"_amount":%A%,"_percentage":%P%}}]})";
        auto product = [&](const std::string& type, const std::string& item, const std::string& inventory,
                           const std::string& amount, const std::string& percentage, const std::string& extra) {
            std::string upgrade = levels;
            upgrade.replace(upgrade.find("%A%"), 3, amount);
            upgrade.replace(upgrade.find("%P%"), 3, percentage);
            return "{\"type\":\"" + type + "\",\"_unlockData\":{\"_inventoryName\":\"" + inventory + "\",\"_inventoryItemName\":\"" +
                   item + "\"}," + upgrade + extra + "}";
        };
        world.AddAsset("Guests/Fox", product("NormalGuestData", "Fox", "Guests", "0", "0",
                                             R"(,"_drawableData":{"_inGameVisuals":"Fox-guid"},
            "_generalGuestEffect":{"Effect":1,"Amount":0.5},"_regularGuestEffect":{"Effect":4,"Amount":2})"));
        world.AddAsset("Guests/Cat", product("NormalGuestData", "Cat", "Guests", "0", "0", R"(,"_drawableData":{"_inGameVisuals":"Cat-guid"})"));
        world.AddAsset("Staff/Bea", product("CharacterData", "Bea", "Staff", "0", "0.5", ""));
        world.AddAsset("Food/Soup", product("RecipeData", "Soup", "Food", "5", "0", ""));
        world.AddAsset("Food/Stew", product("RecipeData", "Stew", "Food", "7", "0", R"(,"_drawableData":{"_icon":"Stew-guid"})"));
        producttest::Content()
            .Inventory("Guests", {"Fox", "Cat"})
            .Inventory("Staff", {"Bea"})
            .Inventory("Food", {"Soup", "Stew"})
            .Wallets()
            .Install(world);
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }

    template <typename T>
    static T* Load(const std::string& path) {
        return platform::Resources::Load<T>(path);
    }
    static Fennmoor::Nookhaven::NormalGuestData* Guest(const std::string& name) {
        return Load<Fennmoor::Nookhaven::NormalGuestData>("Guests/" + name);
    }

    // A guest from the pool, as the spawner takes one.
    static Wadewell::GuestController* PooledGuest() {
        auto* prefab = Load<platform::GameObjectTemplate>("Prefabs/Guest");
        platform::GameObject* g = PoolManager::Instance()->GetRecycledObject("Guest", prefab, nullptr);
        return g ? g->GetComponent<Wadewell::GuestController>() : nullptr;
    }
    static StateMachineDouble* Machine(Wadewell::GuestController* guest) {
        return guest->gameObject()->GetComponent<StateMachineDouble>();
    }
};

}  // namespace guesttest
