/*
 * Brings visitors into the inn one after another from a single endless routine. Start hands the
 * scene's spawn conditions to the visitors' data and runs Appearances, which draws a visitor and
 * awaits ShowVisitor; that takes a holder from the pool, follows its Left event and records it in
 * _currentSpecial. OnVisitorLeft clears that field, which lets Appearances go on, and stamps
 * _lastTimeSpawned, which the next ShouldSpawn is given.
 */
#include "hotel/special/SpecialGuestsController.h"

#include "economy/characters/SpecialGuestData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/special/SpecialGuestController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/view/Extensions.h"
#include "shell/view/PoolManager.h"

NH_REGISTER_COMPONENT_AS(Wadewell::SpecialGuestsController, "SpecialGuestsController");

namespace Wadewell {

using Fennmoor::Nookhaven::SpecialGuestData;

namespace {
// Game seconds between two looks while a visitor is in or none is unlocked.
constexpr float kRecheckSeconds = 20;
}  // namespace

// Catalog items of another type are passed over, and without a catalog the list is empty, so
// callers need no check of their own.
std::vector<SpecialGuestData*> SpecialGuestsController::Visitors() const {
    std::vector<SpecialGuestData*> visitors;
    if (!_specialGuests) return visitors;
    for (ICatalogable* item : _specialGuests->Products())
        if (auto* visitor = dynamic_cast<SpecialGuestData*>(item)) visitors.push_back(visitor);
    return visitors;
}

const SpecialGuestInfo* SpecialGuestsController::GetInfo(const std::string& infoName) const {
    for (const SpecialGuestInfo& info : _infos)
        if (info.InfoName == infoName) return &info;
    return nullptr;
}

// Stops at the first visitor with that item, locked or not; an unknown id changes nothing and logs
// nothing.
void SpecialGuestsController::UnlockGuest(const std::string& id) {
    for (SpecialGuestData* visitor : Visitors()) {
        if (visitor->UnlockData().InventoryItemName() != id) continue;
        if (!visitor->UnlockData().IsUnlocked()) visitor->SetUnlocked();
        return;
    }
}

void SpecialGuestsController::UnlockRandom() {
    platform::Log::Error("Unlocking guest", Name());
    std::vector<SpecialGuestData*> locked;
    for (SpecialGuestData* visitor : Visitors())
        if (!visitor->UnlockData().IsUnlocked()) locked.push_back(visitor);
    if (locked.empty()) {
        platform::Log::Error("No more guests to unlock", Name());
        return;
    }
    ListExtensionMethods::Shuffle(locked);
    locked[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(locked.size())))]->SetUnlocked();
}

void SpecialGuestsController::Start() {
    // The routine still starts without a catalog: it finds no visitor and looks again every 20
    // seconds.
    if (!_specialGuests) platform::Log::Error("[SpecialGuestsController] " + Name() + " has no catalog of visitors; none will come.", Name());
    for (const SpawnCondition& c : _spawnConditions) {
        if (!c.visitor || !c.condition) {
            platform::Log::Error("[SpecialGuestsController] A spawn condition of " + Name() + " names no visitor or no condition; it is skipped.",
                                 Name());
            continue;
        }
        // Given before Appearances starts, so the first ShouldSpawn can already use it.
        c.visitor->SetSpawnCondition(c.condition);
    }
    StartCoroutine(Appearances());
}

// Adds up frame times and ends on the first frame that reaches the total: 5 seconds at 0.5 a frame
// takes 10 frames. Zero or less returns without waiting a frame.
platform::Routine SpecialGuestsController::WaitGameSeconds(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
}

// The interval runs from the end of ShowVisitor, not from the visitor's leaving. With an interval
// of 90, the next look comes 110 seconds after the visitor was shown; if it is still in, looks
// follow at 130, 150 and so on.
platform::Routine SpecialGuestsController::Appearances() {
    float interval = platform::Random::Range(_minSecondsToSpawn, _maxSecondsToSpawn);
    co_await WaitGameSeconds(interval);
    while (true) {
        while (_currentSpecial) co_await platform::WaitForSeconds{kRecheckSeconds};
        interval = platform::Random::Range(_minSecondsToSpawn, _maxSecondsToSpawn);
        std::vector<SpecialGuestData*> visitors = Visitors();
        // Taking the first unlocked visitor of a shuffled list gives the unlocked ones an even
        // chance, however many locked ones lie between.
        ListExtensionMethods::Shuffle(visitors);
        SpecialGuestData* chosen = nullptr;
        for (SpecialGuestData* visitor : visitors)
            if (visitor->UnlockData().IsUnlocked()) {
                chosen = visitor;
                break;
            }
        if (!chosen) {
            co_await platform::WaitForSeconds{kRecheckSeconds};
            continue;
        }
        // Passed as a Ref because ShowVisitor may wait many frames and checks after them whether
        // the data is still there.
        co_await ShowVisitor(platform::Ref<SpecialGuestData>(chosen));
        co_await WaitGameSeconds(interval);
        co_await platform::WaitForSeconds{kRecheckSeconds};
    }
}

// Waits without limit for the chosen visitor's conditions; no other visitor is drawn in the
// meantime.
platform::Routine SpecialGuestsController::ShowVisitor(platform::Ref<SpecialGuestData> data) {
    while (data && !data->ShouldSpawn(_lastTimeSpawned)) co_await platform::NextFrame{};
    if (!data) co_return;
    platform::GameObjectTemplate* prefab = data->GuestHolderPrefab();
    if (!prefab) {
        platform::Log::Error("[SpecialGuestsController] The visitor " + data->Name() + " has no holder template; it does not come.", Name());
        co_return;
    }
    platform::GameObject* holder = PoolManager::Instance()->GetRecycledObject(prefab->Name(), prefab, nullptr);
    SpecialGuestController* visitor = holder ? holder->GetComponent<SpecialGuestController>() : nullptr;
    if (!visitor) {
        platform::Log::Error("[SpecialGuestsController] The template " + prefab->Name() + " gave no special guest; the visitor does not come.",
                             Name());
        if (auto* record = holder ? holder->GetComponent<RecycledObject>() : nullptr) record->Recycle();
        co_return;
    }
    _leftHandle.Stop();  // dropped here: only the visitor shown now is followed
    // Connected before Initialize, because a visitor may leave during its own start and
    // OnVisitorLeft has to hear of it.
    _leftHandle = Listen(visitor->Left, [this, left = platform::Ref<SpecialGuestController>(visitor)] { OnVisitorLeft(left.Get()); });
    // Loaded before the wait below, which lasts until the holder has its figure.
    visitor->LoadData(data.Get());
    platform::Ref<SpecialGuestController> shown(visitor);
    while (shown && !shown->Visuals()) co_await platform::NextFrame{};
    if (!shown) co_return;
    shown->Initialize(nullptr);
    // A visitor that left during its own start is not in the inn.
    if (shown->gameObject()->activeInHierarchy()) _currentSpecial = shown;
}

void SpecialGuestsController::OnVisitorLeft(SpecialGuestController* visitor) {
    _leftHandle.Stop();  // dropped here: a visitor is followed for its one stay (its holder goes back to the pool)
    _currentSpecial = nullptr;
    _lastTimeSpawned = platform::Time::realtimeSinceStartup();
    if (visitor) VisitorLeft.Raise(*visitor);
}

void SpecialGuestsController::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_specialGuests", _specialGuests);
    r.Read("_minSecondsToSpawn", _minSecondsToSpawn);
    r.Read("_maxSecondsToSpawn", _maxSecondsToSpawn);
    // Both lists are emptied first, so reading again replaces the records instead of adding to
    // them.
    _infos.clear();
    r.ForEachRecord("_infos", [this](platform::SceneReader& info) {
        SpecialGuestInfo record;
        info.Read("InfoName", record.InfoName);
        _infos.push_back(std::move(record));
        info.ReadRefs("Targets", _infos.back().Targets);
    });
    _spawnConditions.clear();
    r.ForEachRecord("_spawnConditions", [this](platform::SceneReader& entry) {
        SpawnCondition c;
        entry.ReadAsset("Visitor", c.visitor);
        entry.ReadInterface("Condition", c.condition);
        _spawnConditions.push_back(std::move(c));
    });
}

}  // namespace Wadewell
