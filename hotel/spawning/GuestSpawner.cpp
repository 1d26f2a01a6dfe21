/*
 * Answers a request for a guest by taking a pooled agent, placing it near a spawn point and
 * handing it its guest data. Requests come from scene events bound to OnSpawnCompleted and from
 * the bus message about a newly unlocked guest, and both end in the overload that takes data. That
 * overload settles the queue's room and the guest data before it touches the pool, so a request
 * refused there leaves no agent to return. Starting the agent in its zone is left to a coroutine,
 * because its visuals may not exist yet when it is placed.
 */
#include "hotel/spawning/GuestSpawner.h"

#include "core/patterns/EventBus.h"
#include "economy/characters/NormalGuestData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "shell/view/PoolManager.h"

NH_REGISTER_COMPONENT_AS(Wadewell::GuestSpawner, "Wadewell.GuestSpawner");

namespace Wadewell {

namespace {
void RegisterSpawnerMethods() {
    // OnSpawnCompleted is overloaded, so the cast picks the overload without parameters, the one a
    // scene event without arguments can call.
    platform::ComponentRegistry::RegisterMethod("Wadewell.GuestSpawner", "OnSpawnCompleted",
                                                static_cast<void (GuestSpawner::*)()>(&GuestSpawner::OnSpawnCompleted));
}
NH_STATIC_INIT(RegisterSpawnerMethods);
}  // namespace

void GuestSpawner::Start() {
    // Each spawner subscribes for itself, so one unlock reaches all started spawners and each
    // tests its own queue.
    Listen(Fennmoor::Patterns::EventBus::EventBus::Instance().Messages<Fennmoor::Nookhaven::Events::Gameplay::NormalGuestUnlocked>(), this,
           &GuestSpawner::OnNormalGuestUnlocked);
}

void GuestSpawner::OnNormalGuestUnlocked(Fennmoor::Patterns::EventBus::IEventPublisher*,
                                         const Fennmoor::Nookhaven::Events::Gameplay::NormalGuestUnlocked& message) {
    OnSpawnCompleted(message.Guest);
}

void GuestSpawner::OnSpawnCompleted(Fennmoor::Nookhaven::NormalGuestData* visitorData) {
    if (!_spawnQueue || !_spawnQueue->HasAvailableSpace()) return;
    // Data passed in is used as it is; only a request without data draws a guest, and the draw
    // gives null when none is unlocked.
    if (!visitorData) visitorData = _guestsController ? _guestsController->GetRandomUnlockedGuest() : nullptr;
    if (!visitorData) return;
    GuestController* visitor = GetHolderInstance();
    if (!visitor) return;
    // The agent has to be fetched before the point is chosen, because IsAquatic is read from the
    // agent and not from the guest data.
    platform::Transform* point = GetSpawnPoint(visitor);
    if (!point) {
        // Nowhere to put it: the guest goes back to the pool unsent.
        visitor->RecycleInstance();
        return;
    }
    // With the default dispersion of 0.25, a point at x = -5 places the guest between -5.25 and
    // -4.75; z stays that of the point.
    visitor->transform()->SetPosition(GetDispersedPosition(point->position(), platform::Vector3(_spawnDispersion.x, _spawnDispersion.y, 0)));
    SpawnVisitor(visitor, visitorData);
}

void GuestSpawner::SpawnVisitor(GuestController* visitor, Fennmoor::Nookhaven::NormalGuestData* data) {
    visitor->LoadData(data);
    StartCoroutine(InitializeWhenVisible(platform::Ref<GuestController>(visitor)));
    // Listeners can rely on the position and the loaded data, but not on Initialize having run.
    QuonkSpawned.Invoke(visitor);
}

platform::Routine GuestSpawner::InitializeWhenVisible(platform::Ref<GuestController> visitor) {
    while (visitor && !visitor->Visuals()) co_await platform::NextFrame{};
    // Tested again because the loop also ends when the reference has become empty during the wait.
    if (visitor) visitor->Initialize(_zone.Get());
}

platform::Transform* GuestSpawner::GetSpawnPoint(GuestController* guest) const {
    // Leaves out empty references, so a list holding nothing else counts as having no points and
    // the fallback applies.
    auto live = [](const std::vector<platform::Ref<platform::Transform>>& list) {
        std::vector<platform::Transform*> points;
        for (const auto& p : list)
            if (p) points.push_back(p.Get());
        return points;
    };
    const bool aquatic = guest && guest->IsAquatic;
    std::vector<platform::Transform*> points = live(aquatic ? _waterSpawnPoints : _deckSpawnPoints);
    if (points.empty()) {
        points = live(aquatic ? _deckSpawnPoints : _waterSpawnPoints);
        if (points.empty()) {
            platform::Log::Error("[GuestSpawner] " + Name() + " has no spawn point; no guest is sent.", Name());
            return nullptr;
        }
        platform::Log::Warning("[GuestSpawner] " + Name() + " has no " + (aquatic ? "water" : "deck") +
                                   " spawn point; the guest starts at one of the other kind.",
                               Name());
    }
    // The list cannot be empty here, and the upper bound is left out of the draw: two points give
    // index 0 or 1.
    return points[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(points.size())))];
}

platform::Vector3 GuestSpawner::GetDispersedPosition(platform::Vector3 origin, platform::Vector3 dispersion) const {
    // x and y are drawn independently, so guests spread over a rectangle around the origin, not a
    // circle.
    const float x = platform::Random::Range(-dispersion.x, dispersion.x);
    const float y = platform::Random::Range(-dispersion.y, dispersion.y);
    return {origin.x + x, origin.y + y, origin.z};
}

GuestController* GuestSpawner::GetHolderInstance() const {
    if (!_holderPrefab) {
        platform::Log::Error("[GuestSpawner] " + Name() + " has no guest template.", Name());
        return nullptr;
    }
    platform::GameObject* holder = PoolManager::Instance()->GetRecycledObject(_holderPrefab->Name(), _holderPrefab.Get(), nullptr);
    GuestController* guest = holder ? holder->GetComponent<GuestController>() : nullptr;
    if (!guest) platform::Log::Error("[GuestSpawner] The template " + _holderPrefab->Name() + " gave no guest agent.", Name());
    return guest;
}

void GuestSpawner::Deserialize(platform::SceneReader& r) {
    r.ReadEvent("QuonkSpawned", QuonkSpawned);
    r.ReadRef("_zone", _zone);
    r.ReadRef("_guestsController", _guestsController);
    r.ReadRef("_spawnQueue", _spawnQueue);
    r.ReadRefs("_waterSpawnPoints", _waterSpawnPoints);
    r.ReadRefs("_deckSpawnPoints", _deckSpawnPoints);
    r.Read("_spawnDispersion", _spawnDispersion);
    r.ReadAsset("_holderPrefab", _holderPrefab);
}

}  // namespace Wadewell
